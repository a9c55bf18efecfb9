// The operator of the bank-terminal operations on the main window's dialogs, with a small
// wait window that names what the terminal is doing.
#include "tarvik/app/device_dialogs.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/controls/message_helpers.h"
#include "tarvik/devices/terminals/terminal_support.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace tarvik::terminals {

namespace {

// Passes the terminal's messages to the main window's dialogs. When MainDialogs returns null,
// plain texts are dropped and a warning question becomes an ordinary confirmation.
class DialogTerminalOperator final : public TerminalOperator {
public:
    void error(const QString& key, const QString& detail) override
    {
        // The keyed message is the fallback for a detail that ShowRaisedDBError does not report as
        // shown.
        if (!ShowRaisedDBError(detail))
            ShowErrorMessage(key, detail);
    }
    void errorText(const QString& text) override
    {
        if (TUDBDialogs* dlg = MainDialogs())
            dlg->Error(text);
    }
    void information(const QString& key) override { ShowInfoMessage(key); }
    void informationText(const QString& text) override
    {
        if (TUDBDialogs* dlg = MainDialogs())
            dlg->Information(text);
    }
    bool confirm(const QString& key, const QString& detail, bool warning) override
    {
        if (warning)
            if (TUDBDialogs* dlg = MainDialogs())
                return dlg->WarningConfirm(dlg->GetMessage(key), detail);
        return ShowConfirmMessage(key, detail);
    }
    void waitBegin(const QString& caption) override
    {
        // Closes a wait window that is still open, since the pointers below can hold just one.
        waitEnd();
        m_wait = new QDialog(QApplication::activeWindow(), Qt::Dialog | Qt::FramelessWindowHint);
        // The dialog is deleted once closed, and its label with it; the QPointers then become
        // null, so later calls find nothing to do.
        m_wait->setAttribute(Qt::WA_DeleteOnClose);
        auto* layout = new QVBoxLayout(m_wait);
        m_label = new QLabel(caption, m_wait);
        m_label->setAlignment(Qt::AlignCenter);
        m_label->setMinimumSize(320, 80);
        QFont f = m_label->font();
        f.setPointSize(f.pointSize() + 4);
        m_label->setFont(f);
        layout->addWidget(m_label);
        m_wait->setStyleSheet(QStringLiteral("QDialog { border: 2px solid palette(dark); }"));
        // show returns at once, unlike exec, so the terminal operation can go on behind the
        // window.
        m_wait->show();
    }
    void waitCaption(const QString& caption) override
    {
        if (m_label)
            m_label->setText(caption);
    }
    void waitEnd() override
    {
        if (m_wait)
            m_wait->close();
        // The deletion comes after close has returned, so the pointers are cleared here to keep a
        // late waitCaption off the closing window.
        m_wait = nullptr;
        m_label = nullptr;
    }

private:
    QPointer<QDialog> m_wait;
    QPointer<QLabel> m_label;
};

} // namespace

void installTerminalDialogs()
{
    // Static, because its address is handed over and must stay valid after this function returns.
    // An operator installed earlier is kept.
    static DialogTerminalOperator dialogs;
    if (!terminalOperatorInstalled())
        setTerminalOperator(&dialogs);
}

} // namespace tarvik::terminals
