/*
 * Asks for the old password once and the new one twice, and has the stored procedure
 * CHANGE_PASSWORD decide the outcome. The OK button is detached from the base form's handling and
 * runs btOkClick() instead, which compares the two new entries, calls the procedure in a write
 * transaction and reads its answer. Any outcome but success leaves the dialog open for another
 * try.
 */
#include "tarvik/settings/uCHANGE_PASSWORD.h"

#include "common/digest/digest.h"
#include "common/fbsql/transaction.h"
#include "common/sql/sql_helpers.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/forms/uGeoGrid.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tarvik {

namespace {

// Takes the same y as label(), which adds 4 itself to centre its lower text on the field.
QLineEdit* passwordEdit(QWidget* parent, const char* name, int y)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->setEchoMode(QLineEdit::Password);
    e->setGeometry(150, y, 170, 24);
    return e;
}

QLabel* label(QWidget* parent, const char* name, const QString& text, int y)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(8, y + 4, 138, 16);
    return l;
}

} // namespace

TfCHANGE_PASSWORD::TfCHANGE_PASSWORD(QWidget* owner) : TfTemplateEx(owner)
{
    setObjectName(QStringLiteral("fCHANGE_PASSWORD"));
    setWindowTitle(QStringLiteral("Change password"));
    resize(330, 136);
    lOldPwd = label(this, "lOldPwd", QStringLiteral("Old Password"), 8);
    edOldPwd = passwordEdit(this, "edOldPwd", 8);
    lNewPwd1 = label(this, "lNewPwd1", QStringLiteral("New Password"), 38);
    edNewPwd1 = passwordEdit(this, "edNewPwd1", 38);
    lNewPwd2 = label(this, "lNewPwd2", QStringLiteral("Confirm"), 68);
    edNewPwd2 = passwordEdit(this, "edNewPwd2", 68);
    CreateDlgPanel();
    // Cuts every link from the button's click to this dialog, so a click no longer closes it
    // before the database has answered. It has to follow CreateDlgPanel(), after which btOk is
    // used, and precede the new connect, which it would otherwise remove too.
    disconnect(btOk, &QPushButton::clicked, this, nullptr);
    btOk->setText(QStringLiteral("OK"));
    connect(btOk, &QPushButton::clicked, this, &TfCHANGE_PASSWORD::btOkClick);
    setActiveControl(edOldPwd);
    ensureCreated();
}

void TfCHANGE_PASSWORD::btOkClick()
{
    TUDBDialogs* dlg = MainGridFrameSources().dlg;
    const auto message = [dlg](const char* key) { return dlg ? dlg->GetMessage(QLatin1String(key)) : QString(); };
    // Checked before the database is touched, so a typing slip does not count as an attempt.
    if (edNewPwd1->text() != edNewPwd2->text()) {
        if (dlg)
            dlg->Error(message("pwdnotequal"));
        return;
    }
    QVariant result;
    fbsql::Connection* db = MainGridFrameSources().DB;
    if (!db)
        return;
    try {
        // A write transaction: the check is counted against the throttle, and the new
        // password stored, only where the database can write.
        auto tr = CreateWriteTransaction(*db);
        // The values are matched to the parameters in this order: user, workstation, old digest,
        // new digest.
        result = DBExecValue(*db, QStringLiteral("select * from CHANGE_PASSWORD(:user_id, :ws_id, :old_pwd, :new_pwd)"),
                             {QVariant::fromValue<qlonglong>(CurrentSession().UserID()),
                              QVariant::fromValue<qlonglong>(CurrentSession().WSID()), MD5HexUTF8(edOldPwd->text()),
                              MD5HexUTF8(edNewPwd1->text())},
                             tr.get());
        // Committed whatever the answer is, so that the count of a refused attempt is kept as
        // well.
        tr->commit();
    } catch (const std::exception& e) {
        if (dlg)
            dlg->Error(QString::fromUtf8(e.what()));
        return;
    }
    // toInt() also gives 0 for a null or missing answer, hence the two extra tests: only a real 0
    // means a wrong old password. A null answer matches neither branch, and the dialog stays open.
    if (result.toInt() == 0 && result.isValid() && !result.isNull()) {
        if (dlg)
            dlg->Error(message("oldpwdwrong"));
    } else if (result.toInt() == 1) {
        if (dlg)
            dlg->Information(message("pwdchanged"));
        accept();
    }
}

} // namespace tarvik
