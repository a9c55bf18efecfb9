/*
 * Adds the desk's actions to the board's menus and carries them out. The room actions write
 * through stored procedures, and the cleaning changes the marks on the board after its transaction
 * is committed. The mail action turns a stay into its reservation line, prepares the configured
 * report for that line, finds the recipient's address and passes both on for sending. Database
 * work started by these actions catches its own exceptions and shows them to the user, so none of
 * them leaves the menu handlers.
 */
#include "tarvik/hotel/chessboard_form.h"

#include "common/fbexception/db_error_translation.h"
#include "common/report/report.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/message_helpers.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/forms/picker_dialogs.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/hotel/chessboard_form_internal.h"
#include "tarvik/integrations/uEmailEx.h"
#include "tarvik/reports/report_functions.h"
#include "tarvik/reports/report_hosts.h"

#include <QDialog>
#include <QMenu>

#include <exception>

// The desk's work on the rooms and stays of the board: the cleanings done with the write-off
// of their materials, the write-off of the materials of the rooms lived in, and a stay's
// confirmation mailed to its guest or payer.
namespace tarvik {

using chessboard::id;
using chessboard::isSet;

namespace {

// May be null, so callers test the result before they use it.
TUDBDialogs* dialogs()
{
    return MainGridFrameSources().dlg;
}

// A failure as the desk reads it: a refusal of the database in the user's language.
void tell(const std::exception& e)
{
    // Raised errors carrying the RAISE$ERROR mark go to the program's own dialog. Other failures,
    // and marked ones when there is no dialog object, are offered to ShowRaisedDBError first, and
    // the raw text is shown if that returns false.
    const QString what = QString::fromUtf8(e.what());
    TUDBDialogs* d = MainGridFrameSources().dlg;
    if (d && what.contains(QLatin1String("RAISE$ERROR")))
        d->Error(RaisedErrorUserText(what).trimmed());
    else if (!ShowRaisedDBError(what, {}, &e))
        ShowErrorMessage(what);
}

// Without a dialog object the key itself is returned, so the caller still has a text to show.
QString text(const QString& key)
{
    TUDBDialogs* d = dialogs();
    return d ? d->GetMessage(key) : key;
}

} // namespace

// Expects pmResHeader, pmEvent and miDelete to exist already, because the new entries are placed
// relative to what those menus hold.
void TfCHECKBOARD::buildDeskActions()
{
    acFactClean = addFormAction(QStringLiteral("acFactClean"));
    acAllFactClean = addFormAction(QStringLiteral("acAllFactClean"));
    acWriteOffMat = addFormAction(QStringLiteral("acWriteOffMat"));
    // The room's own entries first, then those of all rooms.
    const QList<QAction*> header = pmResHeader->actions();
    // The list was taken before anything was added, so value(1) is the menu's former second entry.
    // If there is none, value() gives null and Qt appends the action at the end.
    pmResHeader->insertAction(header.value(1), acFactClean);
    pmResHeader->addSeparator();
    pmResHeader->addAction(acAllFactClean);
    pmResHeader->addSeparator();
    pmResHeader->addAction(acWriteOffMat);
    connect(acFactClean, &QAction::triggered, this, [this] { RegisterCleaning(false); });
    connect(acAllFactClean, &QAction::triggered, this, [this] { RegisterCleaning(true); });
    connect(acWriteOffMat, &QAction::triggered, this, [this] { acWriteOffMatExecute(); });
    // Recording all cleanings is offered only while a room is marked to be cleaned.
    connect(pmResHeader, &QMenu::aboutToShow, this, [this] {
        // Asked anew at each opening of the menu. A failed query leaves the flag false, so the
        // entry is disabled and the menu still opens.
        bool any = false;
        try {
            any = SqlExecValue(QStringLiteral("select first 1 1 from DIC_ROOMS_FUND where IS_CLEAN = 0")).toInt() == 1;
        } catch (const std::exception&) {
        }
        acAllFactClean->setEnabled(any);
    });

    miSendEMail = new QMenu(this);
    miSendEMail->setObjectName(QStringLiteral("miSendEMail"));
    miSendEMail->menuAction()->setObjectName(QStringLiteral("miSendEMail"));
    acSendEMailToClient = addFormAction(QStringLiteral("acSendEMailToClient"));
    acSendEMailToPayer = addFormAction(QStringLiteral("acSendEMailToPayer"));
    miSendEMail->addAction(acSendEMailToClient);
    miSendEMail->addAction(acSendEMailToPayer);
    // Between the label submenu and "Delete", each between separators.
    pmEvent->insertMenu(miDelete, miSendEMail);
    pmEvent->insertSeparator(miDelete);
    connect(acSendEMailToClient, &QAction::triggered, this, [this] { acSendEMail(false); });
    connect(acSendEMailToPayer, &QAction::triggered, this, [this] { acSendEMail(true); });
}

// Records a cleaning for the current room, or for each room marked as not clean when the flag is
// set. The employee and the time come from one dialog and apply to every room recorded in the
// call.
void TfCHECKBOARD::RegisterCleaning(bool all)
{
    // Zero means no current room, which matters just for the single-room case.
    if (!all && curr_res == 0)
        return;
    QVariant employee;
    QDateTime when;
    if (TfGetEmployee::GetEmployee(employee, when) != QDialog::Accepted)
        return;
    // The dialog can be accepted with no employee chosen; nothing may be logged without one, so
    // the user is warned before a transaction exists.
    if (!isSet(employee) || employee.toLongLong() == 0) {
        if (TUDBDialogs* d = dialogs())
            d->Warning(d->GetMessage(QStringLiteral("erEMPLOYEE_ID")));
        return;
    }
    const QString log = QStringLiteral("execute procedure Z$LOG_ROOM_CLEAN_I(:ROOM_ID, :DATE_END, :EMPLOYEE_ID)");
    const QString writeOff = QStringLiteral("execute procedure CLEAN_ROOM_WRITE_OFF(:NOW, :ROOMS)");
    // The log and the write-off stand or fall together.
    auto tr = CreateMainWriteTransaction();
    try {
        tr->start();
        if (all) {
            TResults rooms;
            // Read in the same transaction that writes, and the identifiers are collected in the
            // loop that logs them, so the write-off gets exactly the rooms logged. Rooms 3 and 7
            // give two log calls and one write-off with "3, 7".
            SqlSelectRows(QStringLiteral("select ID from DIC_ROOMS_FUND where IS_CLEAN = 0 order by ID"), {}, rooms,
                          tr.get());
            QStringList ids;
            for (const QVariantList& r : std::as_const(rooms)) {
                SqlExecValue(log, {r.value(0), when, employee}, tr.get());
                ids << QString::number(r.value(0).toLongLong());
            }
            SqlExecValue(writeOff, {when, ids.join(QStringLiteral(", "))}, tr.get());
        } else {
            // Logged first, so that the write-off goes in the name of who cleaned.
            SqlExecValue(log, {id(curr_res), when, employee}, tr.get());
            SqlExecValue(writeOff, {when, QString::number(curr_res)}, tr.get());
        }
        tr->commit();
    } catch (const std::exception& e) {
        // The transaction is not active if start() itself failed, and then there is nothing to
        // roll back.
        if (tr->isActive())
            tr->rollback();
        tell(e);
        return;
    }
    // Reached only after the commit; a failure has returned above and left the board's marks as
    // they were.
    if (all)
        SetCleanMarks(1, 1);
    else
        SetCleanMarks(1, 0);
}

// Passes every room the scheduler currently holds, joined as "3, 7, 12", together with the
// server's time and the session's employee. The success message comes only after the procedure has
// returned without an exception.
void TfCHECKBOARD::acWriteOffMatExecute()
{
    QStringList ids;
    for (const TimeGridResource& room : Scheduler->resources())
        ids << QString::number(room.id);
    try {
        SqlExecValue(QStringLiteral("execute procedure ROOMS_MAT_WRITE_OFF(:DATE, :ROOMS, :EID)"),
                     {GetServerDateTime(), ids.join(QStringLiteral(", ")), CurrentSession().EmployeeID()});
    } catch (const std::exception& e) {
        tell(e);
        return;
    }
    if (TUDBDialogs* d = dialogs())
        d->Information(d->GetMessage(QStringLiteral("sucwriteoffmt")));
}

// Mails the report named by the REP_SEND_EMAIL option about the last current stay, to its client
// or to its payer. A missing option, stay, report row or readable body ends it silently; a missing
// address is told to the user.
void TfCHECKBOARD::acSendEMail(bool toPayer)
{
    const QVariant repId = WsOption(QStringLiteral("REP_SEND_EMAIL"));
    if (!isSet(repId) || repId.toString().trimmed().isEmpty() || repId.toLongLong() <= 0)
        return;
    // Copied once, so the report and the recipient are looked up for the same stay even if the
    // selection changes meanwhile.
    const std::int64_t stay = LastCurrEvent;
    if (stay == 0)
        return;
    try {
        TParams stored;
        // No row means the option points at a report that does not exist.
        if (SqlSelectRow(QStringLiteral("select NAME from REP_REPORTS where ID = :ID"), {repId.toLongLong()}, stored) ==
            0)
            return;
        const QString reportName = stored.value(0).toString();
        const auto body =
            SqlSelectBlob(QStringLiteral("select BODY from REP_REPORTS where ID = :ID"), {repId.toLongLong()});
        // The report works on the reservation line (HD_ID of the stay) and not on the stay itself:
        // a stay 40 with HD_ID 12 is reported as 12. The value is copied to a local below, so the
        // hooks do not depend on the member afterwards.
        ReportRequestID =
            SqlExecValue(QStringLiteral("select HD_ID from JOR_HT_ACCOM where ID = :ID"), {id(stay)}).toLongLong();
        report::Report rep;
        if (!body || !rep.loadFromBytes(body->readAll()))
            return;
        PrepareMainReport(rep);
        const report::Report::FunctionHook programFunctions = ReportFunctionHook();
        const qint64 line = ReportRequestID;
        // The program's own functions are asked first; "ID" and the variable "id" are the line.
        rep.setFunctionHook([programFunctions, line](const QString& name, const QVariantList& args, QVariant& result) {
            if (programFunctions && programFunctions(name, args, result))
                return true;
            if (name.compare(QLatin1String("ID"), Qt::CaseInsensitive) != 0)
                return false;
            result = QVariant::fromValue<qint64>(line);
            return true;
        });
        rep.setValueHook([line](const QString& name, QVariant& value) {
            if (name.compare(QLatin1String("id"), Qt::CaseInsensitive) != 0)
                return false;
            value = QVariant::fromValue<qint64>(line);
            return true;
        });
        rep.setVariableValue(QStringLiteral("emp_id"), CurrentSession().EmployeeID());
        rep.setFileName(reportName);
        if (!rep.prepare(true))
            return;
        // The recipient's catalogue and name: the stay's client, or its payer by his kind.
        TParams who;
        // The payer of the line goes before that of the reservation: with 15 on the line and 20 on
        // the reservation, 15 is taken, and 20 only when the line has none.
        SqlSelectRow(QStringLiteral("select DT.CLIENT_ID, R.PAYER_TYPE_ID, coalesce(DT.PAYER_ID, R.PAYER_ID) from "
                                    "JOR_HT_ACCOM A join JOR_HT_RESERVATION_DT DT on DT.ID = A.HD_ID join "
                                    "JOR_HT_RESERVATION R on R.ID = DT.HD_ID where A.ID = :ID"),
                     {id(stay)}, who);
        // Indexed by kind: 0 organisation, 1 employee, 2 client. The first text is the table, the
        // second the column to select; both are constants, so putting them into the SQL text
        // brings in no user input.
        static const char* const tables[3][2] = {
            {"DIC_ORG", "NAME as CODE_NAME"}, {"DIC_EMPLOYEE", "CODE_NAME"}, {"DIC_CLIENT", "CODE_NAME"}};
        int kind = 2;
        QVariant recipient = who.value(0);
        if (toPayer) {
            // The null test is needed because toInt() of a null value is 0, which would be read as
            // an organisation.
            kind = who.value(1).isNull() ? -1 : who.value(1).toInt();
            recipient = who.value(2);
        }
        // Keeps the index inside the three rows of the table above.
        if (kind < 0 || kind > 2)
            return;
        QString email;
        integrations::TMailDataRow fields;
        // An unset recipient skips both lookups and leaves the address empty, so it ends in the
        // same warning as a recipient without an address.
        if (isSet(recipient)) {
            TParams name;
            SqlSelectRow(QStringLiteral("select %1 from %2 where ID = :ID")
                             .arg(QLatin1String(tables[kind][1]), QLatin1String(tables[kind][0])),
                         {recipient}, name);
            fields.append({QStringLiteral("CODE_NAME"), name.value(0).toString()});
            email =
                SqlExecValue(QStringLiteral("select EMAIL from %1 where ID = :ID").arg(QLatin1String(tables[kind][0])),
                             {recipient})
                    .toString()
                    .trimmed();
        }
        // Nothing is sent without an address, and the desk is told why.
        if (email.isEmpty()) {
            if (TUDBDialogs* d = dialogs())
                d->Warning(d->GetMessage(QStringLiteral("htmailnoaddress")));
            return;
        }
        integrations::SendReportByEMail(rep, email, fields, text(QStringLiteral("sendmailtitle")),
                                        text(QStringLiteral("sendmailhtreserv")),
                                        text(QStringLiteral("sendmailhtreservfail")), reportName);
    } catch (const std::exception& e) {
        tell(e);
    }
}

} // namespace tarvik
