#pragma once
// The window that waits for a client card: a code from a serial reader of the
// workstation, typed by a keyboard-wedge scanner, or entered by hand; it closes by itself
// after the workstation's time-out.
#include <QDialog>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QPushButton;

namespace tarvik {

namespace devices {
class TmyComPort;
class TZ2Reader;
}

// Serial card readers of this workstation's scanner rows (INTERFACE 1), each handing its
// codes to the callback; a port that does not open reports itself and is left out. With
// otherKinds given, a row of another reader model (HARDWARE_TYPE_ID not 0) gets a reader
// object of that kind there instead, its scan started; without it every row is read as a
// plain serial reader.
std::vector<std::unique_ptr<devices::TmyComPort>>
OpenWorkstationCardReaders(const std::function<void(const QString& code)>& onCode,
                           std::vector<std::unique_ptr<devices::TZ2Reader>>* otherKinds = nullptr);

class TfENTER_CODE : public QDialog {
    Q_OBJECT
public:
    explicit TfENTER_CODE(QWidget* owner = nullptr);
    ~TfENTER_CODE() override;

    // The code collected so far; empty when nothing was read.
    QString Result;

    QLabel* imTarvik = nullptr;
    QPushButton* btHandEnterCode = nullptr;
    QTimer tAutoClose;
    // The hand entry (the code pad unless replaced).
    std::function<QString(const QString& caption)> handCardCode;

    void btHandEnterCodeClick();
    int readerCount() const { return static_cast<int>(m_readers.size()); }
    // Readers of other models (they open no port).
    int otherReaderCount() const { return static_cast<int>(m_otherReaders.size()); }

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::vector<std::unique_ptr<devices::TmyComPort>> m_readers;
    std::vector<std::unique_ptr<devices::TZ2Reader>> m_otherReaders;
};

// Registers the window as the program's code entry (TfMain.GetCode).
void InstallCodeEntryWindow();

} // namespace tarvik
