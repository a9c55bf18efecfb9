/*
 * Gathers, checks, posts and prints one front cash or card document, carried through all steps in
 * a TFrontCashDraft. The caller sets operationType, direction and kind; the dialogue fills in the
 * rest and may leave the draft half filled when it answers false. Posting comes next and gives the
 * id that printing needs. The balance checks belong to the dialogue alone: posting sends the draft
 * as it stands.
 */
#include "tarvik/front/front_cash_document.h"

#include "common/fbexception/fbexception.h"
#include "common/util/text.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/controls/message_helpers.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/fiscal/Fiscal.h"
#include "tarvik/fiscal/fiscal_context.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/front/front_routines.h"
#include "tarvik/front/front_services.h"
#include "tarvik/front/front_values.h"
#include "tarvik/front/uFRONT_TEMPLATE.h"

#include <QApplication>

namespace tarvik {

using front_values::asId;
using front_values::given;
using front_values::id;

namespace {

bool right(const char* name)
{
    return HasFrontRight(QString::fromLatin1(name));
}

// Shows nothing while MainDialogs() is null; the caller's refusal holds either way.
void warn(const char* key)
{
    if (TUDBDialogs* dlg = MainDialogs())
        dlg->Warning(dlg->GetMessage(QString::fromLatin1(key)));
}

}  // namespace

bool AskFrontItemAndCentre(QVariant& item, QVariant& centre)
{
    item = {};
    centre = {};
    // Without the right the question is not asked and the value stays Null. Only answer 2, the
    // list's cancel, stops the dialogue; Skip (11) goes on with Null. A list with exactly one row
    // takes that row without being shown, so it cannot be skipped.
    if (right("ASK_IO_ITEMS") &&
        FrontUniversalSelectEx(item, QStringLiteral("select ID, NAME from Z$DIC_IO_ITEMS_S(:GRP_ID)"), {0},
                               QStringLiteral("ID"), QStringLiteral("IO_ITEMS"), true, false,
                               QStringLiteral("select ID, NAME from Z$DIC_IO_ITEMS_GRP_S where ID <> 0")) == 2)
        return false;
    if (right("ASK_CENTER_RESPONSIBLE") &&
        FrontUniversalSelectEx(centre, QStringLiteral("select ID, NAME from Z$DIC_ORG_S(:GRP_ID)"), {0},
                               QStringLiteral("ID"), QStringLiteral("CENTER_RESPONSIBLE_ID"), true, false,
                               QStringLiteral("select ID, NAME from Z$DIC_ORG_GRP_S where ID <> 0")) == 2)
        return false;
    // A key of 0 or less counts as no choice and becomes Null, so that posting does not send it as
    // an id.
    if (asId(item) <= 0)
        item = {};
    if (asId(centre) <= 0)
        centre = {};
    return true;
}

bool AskFrontCashDocument(TfFRONT_TEMPLATE& owner, TFrontCashDraft& d)
{
    // Kind 3 needs a second subdivision to deal with, so a count of 0 or 1 is refused before
    // anything is asked.
    if (d.kind == 3 && SqlExecValue(QStringLiteral("select count(ID) from DIC_SUBDIVISION")).toInt() <= 1) {
        warn("onlyonesubdiv");
        return false;
    }
    const QString name = SqlExecValue(QStringLiteral("select CODE_NAME from DIC_EMPLOYEE where ID = :ID"),
                                      {CurrentSession().EmployeeID()})
                             .toString();
    const QString text = GetMessageText(QStringLiteral("frontcashdescr"));
    d.descr = FormatMessageArgs(text, {name});
    // An unchanged text means the message took no argument, so the name is appended: "Front cash"
    // and "Till 2" give "Front cash Till 2".
    if (d.descr == text)
        d.descr = text + QLatin1Char(' ') + name;
    // Cleared first because an empty list answers 0 and leaves the counterpart as it was; a draft
    // used again would otherwise keep the earlier one.
    d.counterpart = {};
    d.clientBalance = {};
    switch (d.kind) {
    case 0:
        if (FrontUniversalSelectEx(d.counterpart, QStringLiteral("select ID, NAME from Z$DIC_ORG_S(0)"), {},
                                   QStringLiteral("ID"), QStringLiteral("ORGS")) == 2)
            return false;
        break;
    case 1:
        if (FrontUniversalSelectEx(d.counterpart, QStringLiteral("select ID, CODE_NAME from Z$DIC_EMPLOYEE_S(0)"), {},
                                   QStringLiteral("ID"), QStringLiteral("EMPLOYEE")) == 2)
            return false;
        break;
    case 2:
        d.counterpart = owner.GetClient(0, true, true);
        if (asId(d.counterpart) <= 0)
            return false;
        // Stays Null when the client has no balance rows; the funds check below depends on telling
        // that apart.
        d.clientBalance =
            SqlExecValue(QStringLiteral("select sum(SUMDOH - SUMVIT) from ACC_CLIENT_SALDO where CLIENT_ID = :ID"),
                         {id(asId(d.counterpart))});
        break;
    // Kind 3 and any value not named above. The front's own subdivision is left out of the list,
    // so it cannot be its own counterpart.
    default:
        if (FrontUniversalSelectEx(d.counterpart,
                                   QStringLiteral("select ID, NAME from Z$DIC_SUBDIVISION_S(0) where ID <> ") +
                                       QString::number(FrontSubdivisionID()),
                                   {}, QStringLiteral("ID"), QStringLiteral("SUBDIVISIONS")) == 2)
            return false;
        break;
    }
    // Catches the answers other than cancel that chose nobody, such as 0 from a list without rows.
    if (asId(d.counterpart) <= 0)
        return false;
    if (!AskFrontItemAndCentre(d.item, d.centre))
        return false;
    QApplication::processEvents();
    double amount = 0;
    // The pad starts at 0, and a confirmed text that is no number leaves it there, so that case is
    // refused here too.
    if (!ShowFrontNumPad(amount, false, true) || amount <= 0)
        return false;
    d.amount = Money::fromDouble(amount);
    if (d.direction == 1) {
        const QString saldoSql = d.operationType == 0
                                     ? QStringLiteral("select SALDO_END from Z$FRONT_CASH_SALDO(:USER_ID, :WS_ID)")
                                     : QStringLiteral("select SALDO_END from Z$FRONT_CARD_SALDO(:USER_ID, :WS_ID)");
        const QVariant saldo = SqlExecValue(saldoSql, {id(CurrentSession().UserID()), id(CurrentSession().WSID())});
        // Only money out is checked. Paying out the whole balance is allowed: with 100 in the till
        // 100 passes and 101 does not. A Null balance skips this check.
        if (given(saldo) && d.amount > Money::fromDouble(saldo.toDouble())) {
            ShowErrorMessage(QStringLiteral("notenoughmoney"));
            return false;
        }
        // Here a Null balance counts as no funds, unlike the till's above. With a deposit of 50 a
        // payment of 50 passes and 80 is refused, unless the user has the right to take the client
        // below zero.
        if (d.kind == 2 && !right("CAN_CLIENT_SALDO_MINUS_DELIV") &&
            (!given(d.clientBalance) || d.clientBalance.toDouble() <= 0 ||
             Money::fromDouble(d.clientBalance.toDouble()) < d.amount)) {
            ShowErrorMessage(QStringLiteral("clienthasnotfunds"));
            return false;
        }
    }
    return true;
}

std::int64_t PostFrontCashDocument(const TFrontCashDraft& d, fbsql::Transaction* tr)
{
    // Drawn before the insert so that the same id can be posted and returned. It lies outside the
    // try: an error here reaches the caller instead of giving 0.
    const std::int64_t doc = GenID(QStringLiteral("GEN_JOR_CASH_ID"));
    try {
        SqlExecValue(QStringLiteral("execute procedure Z$FRONT_CASH_I(:ID, :OPERATION_TYPE_ID, :DOC_TYPE, "
                                    ":CENTER_RESPONSIBLE_ID, :CONTRAGENT_TYPE_ID, :CONTRAGENT_ID, :DOC_SUM, :IO_ITEM_ID, "
                                    ":DESCR)"),
                     {id(doc), d.operationType, d.direction, d.centre, d.kind, d.counterpart,
                      fiscal::moneyParam(d.amount), d.item, d.descr},
                     tr);
        // A given transaction is ended here, by commit or rollback, together with whatever else
        // the caller did in it.
        if (tr && tr->isActive())
            tr->commit();
    } catch (const std::exception& e) {
        if (tr && tr->isActive())
            tr->rollback();
        ShowCaughtError(e);
        return 0;
    }
    return doc;
}

void PrintFrontCashDocument(const TFrontCashDraft& d, std::int64_t documentId)
{
    if (d.kind != 0 && d.kind != 2)
        return;
    const Money sum = d.direction == 1 ? -d.amount : d.amount;
    // The workstation's first fiscal device registers service money.
    const std::int64_t device = asId(SqlExecValue(
        QStringLiteral("select first 1 FISCAL_DEVICE_ID from CFG_FISCALS_WORKSTATIONS where WS_ID = :WS_ID order by ID"),
        {id(CurrentSession().WSID())}));
    // With no device id above 0 the document is simply not printed, and no message appears.
    if (device > 0)
        fiscal::FiscalPrintCashDocument(d.operationType, documentId, sum, device);
}

bool FrontCashPrintsByDefault()
{
    return WsOptionInt(QStringLiteral("CASH_PRINT_FP_DEF")) != 0 && WsOptionInt(QStringLiteral("CASH_PRINT_FP")) != 0;
}

}  // namespace tarvik
