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
}

// Serial card readers of this workstation's scanner rows (INTERFACE 1), each handing its
// codes to the callback; a port that does not open reports itself and is left out.
std::vector<std::unique_ptr<devices::TmyComPort>>
OpenWorkstationCardReaders(const std::function<void(const QString& code)>& onCode);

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

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::vector<std::unique_ptr<devices::TmyComPort>> m_readers;
};

// Registers the window as the program's code entry (TfMain.GetCode).
void InstallCodeEntryWindow();

} // namespace tarvik
