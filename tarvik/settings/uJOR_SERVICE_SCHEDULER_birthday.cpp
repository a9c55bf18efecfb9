// The birthday-greeting panel of the scheduler's task editor (task kind 3).
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/settings/scheduler_panel_rows.h"
#include "tarvik/settings/uJOR_SERVICE_SCHEDULER.h"

#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>

namespace tarvik {

// Edits the greeting settings of one scheduler task and keeps them in the database through stored
// procedures. The panel is built hidden and must exist before its values are loaded or saved,
// because both steps work directly on its controls. Values and controls are matched by position
// alone, so a column added to the SQL has to be added at the same place in the code that reads or
// passes it. The password goes one way: it is written, but not read back.
void TfJOR_SERVICE_SCHEDULER_EDITOR::createBirthdayPanel()
{
    auto* p = new QGroupBox(QStringLiteral("Birthday greeting"), this);
    fwppSendingBirthdayGreeting = p;
    p->setObjectName(QStringLiteral("fwppSendingBirthdayGreeting"));
    p->setGeometry(330, 104, 300, 480);
    p->hide();
    SchedulerPanelRows rows(p);
    auto* lt = new QLabel(QStringLiteral("Greeting"), p);
    lt->setObjectName(QStringLiteral("lGreetingTemplate"));
    lt->setGeometry(8, rows.y, 280, 18);
    mGreetingTemplate = new QPlainTextEdit(p);
    mGreetingTemplate->setObjectName(QStringLiteral("mGreetingTemplate"));
    mGreetingTemplate->setGeometry(8, rows.y + 20, 282, 80);
    // Steps past the label and the 80-pixel memo, which ends at y + 100, and leaves a gap of 6
    // before the first row.
    rows.y += 106;
    edBirthdayAttachment = new QLineEdit;
    rows.row("edBirthdayAttachment", QStringLiteral("Attachment"), edBirthdayAttachment, 160);
    btSelectClientBirthdayAttachment = new QPushButton(QStringLiteral("..."), p);
    btSelectClientBirthdayAttachment->setObjectName(QStringLiteral("btSelectClientBirthdayAttachment"));
    // Placed after its row was added, so it goes 30 back from the cursor to stand beside the
    // shortened 160-wide edit.
    btSelectClientBirthdayAttachment->setGeometry(264, rows.y - 30, 26, 24);
    connect(btSelectClientBirthdayAttachment, &QPushButton::clicked, this,
            &TfJOR_SERVICE_SCHEDULER_EDITOR::btSelectClientBirthdayAttachmentClick);
    ceDaysBefore = new QSpinBox;
    ceDaysBefore->setRange(0, 365);
    rows.row("ceDaysBefore", QStringLiteral("Days before"), ceDaysBefore, 80);
    edBirthdayTheme = rows.edit("edBirthdayTheme", QStringLiteral("Subject"));
    edBirthdayFrom = rows.edit("edBirthdayFrom", QStringLiteral("From"));
    edBirthdaySmtpHost = rows.edit("edBirthdaySmtpHost", QStringLiteral("SMTP host"));
    ceBirthdaySmtpPort = new QSpinBox;
    ceBirthdaySmtpPort->setRange(0, 65535);
    rows.row("ceBirthdaySmtpPort", QStringLiteral("SMTP port"), ceBirthdaySmtpPort, 80);
    edBirthdaySmtpLogin = rows.edit("edBirthdaySmtpLogin", QStringLiteral("Login"));
    edBirthdaySmtpPassword = rows.edit("edBirthdaySmtpPassword", QStringLiteral("Password"));
    edBirthdaySmtpPassword->setEchoMode(QLineEdit::Password);
    cbBirthdayTls = new QComboBox;
    // The list order is the stored code: 0 for No, 1 for SSL, 2 for TLS. Reordering the items
    // would change the meaning of saved tasks.
    cbBirthdayTls->addItems({QStringLiteral("No"), QStringLiteral("SSL"), QStringLiteral("TLS")});
    rows.row("cbBirthdayTls", QStringLiteral("Encryption"), cbBirthdayTls, 80);
    mBirthdayDescr = new QPlainTextEdit(p);
    mBirthdayDescr->setObjectName(QStringLiteral("mBirthdayDescr"));
    mBirthdayDescr->setReadOnly(true);
    // Takes whatever height is left above a margin of 8, so it has to come after all the rows;
    // with the cursor at 400 it is 72 high.
    mBirthdayDescr->setGeometry(8, rows.y, 282, 480 - rows.y - 8);
    if (TUDBDialogs* dlg = MainGridFrameSources().dlg)
        mBirthdayDescr->setPlainText(dlg->GetMessage(QStringLiteral("clientbirthdayemaildescr")));
}

// Fills the controls from the task's row, reading the columns in the order of the select list.
void TfJOR_SERVICE_SCHEDULER_EDITOR::loadBirthday(const QVariant& id)
{
    TParams b;
    SqlSelectRow(QStringLiteral("select GREETING_TEMPLATE, FILE_ATTACHMENT, DAYS_BEFORE, MAIL_THEME, MAIL_FROM, "
                                "SMTP_HOST, SMTP_PORT, SMTP_LOGIN, USE_TLS from SDL_CLIENT_BIRTHDAY_GET(:ID)"),
                 {id}, b);
    // A task without a row keeps what the panel shows.
    if (b.isEmpty())
        return;
    mGreetingTemplate->setPlainText(b.value(0).toString());
    edBirthdayAttachment->setText(b.value(1).toString());
    // The spin box holds the number to its range of 0 to 365, so a null shows as 0 and 400 would
    // show as 365.
    ceDaysBefore->setValue(b.value(2).toInt());
    edBirthdayTheme->setText(b.value(3).toString());
    edBirthdayFrom->setText(b.value(4).toString());
    edBirthdaySmtpHost->setText(b.value(5).toString());
    ceBirthdaySmtpPort->setValue(b.value(6).toInt());
    edBirthdaySmtpLogin->setText(b.value(7).toString());
    // Brings a code outside the list to its nearest end, so that an item is always selected: -1
    // gives No, 5 gives TLS.
    cbBirthdayTls->setCurrentIndex(std::clamp(b.value(8).toInt(), 0, 2));
    // The select does not fetch the password. The edit is emptied so that text typed earlier is
    // not saved with this task.
    edBirthdaySmtpPassword->clear();
}

// Passes the eleven values in the order of the placeholders. The read-only description is not
// among them.
void TfJOR_SERVICE_SCHEDULER_EDITOR::saveBirthday(const QVariant& id)
{
    const QString password = edBirthdaySmtpPassword->text();
    SqlExecValue(QStringLiteral("execute procedure SDL_CLIENT_BIRTHDAY_SAVE(:ID, :GREETING_TEMPLATE, :FILE_ATTACHMENT, "
                                ":DAYS_BEFORE, :MAIL_THEME, :MAIL_FROM, :SMTP_HOST, :SMTP_PORT, :SMTP_LOGIN, "
                                ":SMTP_PASSWORD, :USE_TLS)"),
                 {id, mGreetingTemplate->toPlainText(), edBirthdayAttachment->text(), ceDaysBefore->value(),
                  edBirthdayTheme->text(), edBirthdayFrom->text(), edBirthdaySmtpHost->text(),
                  ceBirthdaySmtpPort->value(), edBirthdaySmtpLogin->text(),
                  password.isEmpty() ? QVariant() : QVariant(password), cbBirthdayTls->currentIndex()});
}

// Puts only the chosen path into the edit; the file itself is not opened here. Cancelling leaves
// the present path as it was.
void TfJOR_SERVICE_SCHEDULER_EDITOR::btSelectClientBirthdayAttachmentClick()
{
    QFileDialog d(this);
    d.setObjectName(QStringLiteral("odBirthdayAttachment"));
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setFileMode(QFileDialog::ExistingFile);
    if (d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty())
        edBirthdayAttachment->setText(d.selectedFiles().first());
}

}  // namespace tarvik
