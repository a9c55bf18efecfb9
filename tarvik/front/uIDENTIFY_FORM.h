#pragma once
// The identification screen of a front workstation: a staff card from a serial reader or
// a keyboard-wedge scanner, a PIN typed on the code pad, or a client card at a
// self-service workstation.
#include "tarvik/forms/uTemplate.h"

#include <QString>
#include <QTimer>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QPushButton;

namespace tarvik {

class TfFRONT_CLIENT_INFO;

namespace devices {
class TmyComPort;
}

class TfIDENTIFY_FORM : public TfTemplate {
    Q_OBJECT
public:
    explicit TfIDENTIFY_FORM(QWidget* owner = nullptr);
    ~TfIDENTIFY_FORM() override;

    // The accepted code (while keys are typed, the characters so far).
    QString Result;
    // The employee of the accepted code; Null when none was found.
    QVariant ID;
    // Set by the caller (the workstation's LOGIN_TYPE); 2 after a PIN.
    int loginType = 1;

    QLabel* imTarvik = nullptr;
    QLabel* imKelvo = nullptr;
    QPushButton* sbEnter = nullptr;
    QPushButton* sbExit = nullptr;
    // Hidden alternatives of the two buttons (a picture and a caption for Enter, a
    // picture for the close), wired to the same actions for layouts that show them.
    QLabel* imEnter = nullptr;
    QLabel* lEnter = nullptr;
    QLabel* imBtExit = nullptr;
    QTimer tAutoReqest;

    // How messages by key are shown (the main window's dialogs unless replaced).
    std::function<void(const QString& key)> showMessage;
    // The hand entry of a PIN: the code, empty when cancelled (the code pad unless replaced).
    std::function<QString(const QString& caption)> handCardCode;

    void FormCreate() override;
    void FormClose() override;

    // The card check of a code as received (TYPE_ 1): true when someone was identified
    // or a self-service client was recognised.
    void CheckCardCode(QString received);
    void sbEnterClick();
    void tAutoReqestTimer();
    // How many serial readers the screen opened.
    int readerCount() const { return static_cast<int>(m_readers.size()); }
    // The self-service client window, made at the first client card; null before.
    TfFRONT_CLIENT_INFO* clientWindow() const { return ff.get(); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // AUTHORISE with the code as name and password; "wsaccden" for a refused workstation.
    bool authorise(const QString& code, int type, QVariant& employee);
    // The client of a code at a self-service workstation; true when it was found.
    bool selfServiceCheck(QString code);
    void message(const QString& key);

    std::vector<std::unique_ptr<devices::TmyComPort>> m_readers;
    QPoint m_dragFrom;
    std::unique_ptr<TfFRONT_CLIENT_INFO> ff;
};

// The hand entry of a card code or PIN on the code pad: the code, empty when cancelled.
QString GetHandCardCode(const QString& caption);

} // namespace tarvik
