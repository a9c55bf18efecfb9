// Annulment and advance of a running client pack.
#include "tarvik/fitness/pack_operations.h"

#include "common/fbsql/transaction.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/front/front_routines.h"
#include "tarvik/front/front_services.h"

#include <cmath>

namespace tarvik {

namespace {

// std::int64_t is long on some platforms and long long on others. The cast to qlonglong gives the
// variant the same 64-bit type on each of them.
QVariant id(std::int64_t v)
{
    return QVariant::fromValue(static_cast<qlonglong>(v));
}

QVariant money(double v)
{
    return QVariant(v);
}

// An empty or non-numeric option falls back to 0, which PayGeneratorName maps to the cash
// generator.
int defaultPayType()
{
    bool ok = false;
    const int t = WsOption(QStringLiteral("DEF_PAY_TYPE")).toString().toInt(&ok);
    return ok ? t : 0;
}

// The id is drawn before the insert so that the caller can post, pay and link the cheque by it.
// Firebird generators stand outside transactions: a rollback leaves a gap in the ids but does not
// hand out the same id twice.
std::int64_t nextChequeId(fbsql::Transaction& tr)
{
    return SqlExecValue(QStringLiteral("select gen_id(GEN_JOR_FT_CHECKS_ID, 1) from RDB$DATABASE"), {}, &tr)
        .toLongLong();
}

// Writes the cheque with DOC_STATE 0; posting is a separate step in postCheque. The values are
// passed as a list, so their order must match the order of the placeholders in the statement.
void insertCheque(fbsql::Transaction& tr, std::int64_t chequeId, std::int64_t clientId, std::int64_t clientPackId,
                  double sumBase, double sum)
{
    const std::int64_t subdivision = GetCashSubdivisionID();
    const std::int64_t shift = GetLastOpenShift(1, subdivision);
    // The number is taken in the caller's transaction, together with the insert that uses it.
    const QString num = SqlExecValue(QStringLiteral("select NUMBER from GET_NUMBER(:USER_ID, :WS_ID, :JOURNAL_NAME)"),
                                     {id(CurrentSession().UserID()), id(CurrentSession().WSID()),
                                      QStringLiteral("JOR_FT_CHECKS")},
                                     &tr)
                            .toString();
    // Without an open shift SHIFTS_ID goes in as null rather than as 0 or a negative id. GRP_ID
    // stays null.
    SqlExecValue(QStringLiteral("execute procedure Z$JOR_FT_CHECKS_I (:ID, :GRP_ID, :DATE_TIME, :NUM, :DOC_STATE, "
                                ":CLIENT_ID, :EMPLOYEE_ID, :CLIENT_PACK_ID, :SUBDIVISION_ID, :SHIFTS_ID, :SUM_BASE, "
                                ":SUM_)"),
                 {id(chequeId), QVariant(), GetServerDateTime(), num, 0, id(clientId), CurrentSession().EmployeeID(),
                  id(clientPackId), id(subdivision), shift > 0 ? id(shift) : QVariant(), money(sumBase), money(sum)},
                 &tr);
}

void postCheque(fbsql::Transaction& tr, std::int64_t chequeId)
{
    SqlExecValue(QStringLiteral("update JOR_FT_CHECKS set DOC_STATE = 1 where ID = :ID"), {id(chequeId)}, &tr);
}

// A pay document of the default pay type for the client, spent on the cheque.
std::int64_t payCheque(fbsql::Transaction& tr, std::int64_t clientId, std::int64_t chequeId, int docType, double sum)
{
    // One pay type picks the generator and is passed to both procedures. They have to agree,
    // because the document is later found by its type and id together.
    const int payType = defaultPayType();
    // A generator name cannot be a bound parameter, so it is joined into the text.
    // PayGeneratorName returns one of four fixed names.
    const std::int64_t doc =
        SqlExecValue(QStringLiteral("select gen_id(") + PayGeneratorName(payType) +
                         QStringLiteral(", 1) from RDB$DATABASE"),
                     {}, &tr)
            .toLongLong();
    // The document type is 0 for money coming in and 1 for money going out. The contragent type 2
    // goes with a client id.
    SqlExecValue(QStringLiteral("execute procedure Z$FT_PAYS_I (:ID, :PAY_TYPE_ID, :DOC_TYPE_ID, "
                                ":CONTRAGENT_TYPE_ID, :CONTRAGENT_ID, :SUM_)"),
                 {id(doc), payType, docType, 2, id(clientId), money(sum)}, &tr);
    // The document was created for exactly this amount, so the sum spent and the document's rest
    // are the same number.
    SqlExecValue(QStringLiteral("execute procedure Z$FT_CHECK_PAY (:PAY_TYPE_ID, :PAY_ID, :SUM_, :REST_SUM, :CHECK_ID)"),
                 {payType, id(doc), money(sum), money(sum), id(chequeId)}, &tr);
    return doc;
}

} // namespace

// With 30 days in all and a stop 12 days after the given day the share is 12 / 30 = 0.4. The
// result is not clamped: a day after the stop gives a negative share, and a stop further away than
// the day count gives more than 1.
double PackRemainingShare(const QDate& stop, const QDate& from, int allDays)
{
    if (allDays <= 0 || !stop.isValid() || !from.isValid())
        return 0;
    return static_cast<double>(from.daysTo(stop)) / allDays;
}

// For example 1234.567 becomes 123456.7, rounds to 123457 and comes back as 1234.57.
double RoundToKopeck(double sum)
{
    return std::round(sum * 100.0) / 100.0;
}

QString PayGeneratorName(int payType)
{
    switch (payType) {
    case 1:
        return QStringLiteral("GEN_JOR_CARD_ID");
    case 2:
        return QStringLiteral("GEN_JOR_BANK_ID");
    case 3:
        return QStringLiteral("GEN_JOR_BONUS_ID");
    default:
        return QStringLiteral("GEN_JOR_CASH_ID");
    }
}

std::optional<TPackRemainder> ReadPackRemainder(std::int64_t clientPackId)
{
    auto tr = CreateMainReadTransaction();
    TParams row;
    // Today's date comes from the same query as the pack, so the days used and the share rest on
    // the server's day and not on the workstation's clock. The row is read by position, hence the
    // check for nine columns.
    if (SqlSelectRow(QStringLiteral("select P.CLIENT_ID, P.PACK_ID, P.PACK_PRICE_ID, P.DATE_STOP, P.ALL_DAYS_CNT, "
                                    "P.VISIT_CNT, P.PRICE, current_date - P.DATE_START, current_date "
                                    "from JOR_FT_CLIENT_PACK P where P.ID = :PID"),
                     {id(clientPackId)}, row, tr.get()) <= 0 ||
        row.size() < 9)
        return std::nullopt;
    TPackRemainder r;
    r.clientId = row[0].toLongLong();
    r.packId = row[1];
    r.packPriceId = row[2];
    r.stop = row[3].toDate();
    r.allDays = row[4].toInt();
    r.visitsUsed = row[5].toInt();
    r.price = row[6].toDouble();
    // A pack without a start date gives a null difference, which counts as no days used.
    r.daysUsed = row[7].isNull() ? 0 : row[7].toInt();
    const QDate today = row[8].toDate();
    // A pack that stops today still passes, with a share and a proposed sum of 0. This check also
    // keeps the day count above zero for the division.
    if (!r.stop.isValid() || r.allDays <= 0 || r.stop < today)
        return std::nullopt;
    r.share = PackRemainingShare(r.stop, today, r.allDays);
    // A price of 3000 with 12 of 30 days left gives 3000 × 0.4 = 1200.
    r.proposed = RoundToKopeck(r.price * r.share);
    return r;
}

std::int64_t WriteFitnessCheque(fbsql::Transaction& tr, std::int64_t clientId, std::int64_t clientPackId,
                                double sumBase, double sum, int state)
{
    const std::int64_t cheque = nextChequeId(tr);
    insertCheque(tr, cheque, clientId, clientPackId, sumBase, sum);
    // A state other than 1 leaves the cheque open with DOC_STATE 0.
    if (state == 1)
        postCheque(tr, cheque);
    return cheque;
}

std::int64_t AnnulClientPack(fbsql::Transaction& tr, std::int64_t clientPackId, const QDate& date, double amount)
{
    const std::int64_t client =
        SqlExecValue(QStringLiteral("select CLIENT_ID from JOR_FT_CLIENT_PACK where ID = :PID"), {id(clientPackId)},
                     &tr)
            .toLongLong();
    // The stop date moves whether or not there is a refund, so an amount of 0 ends the pack
    // without a cheque.
    SqlExecValue(QStringLiteral("update JOR_FT_CLIENT_PACK set DATE_STOP = :D where ID = :PID"),
                 {date, id(clientPackId)}, &tr);
    if (amount <= 0)
        return 0;
    // The cheque carries the refund as a negative sum, while the outgoing document takes it as a
    // positive one. A refund of 1200 gives a posted cheque of -1200 and a document of type 1 for
    // 1200.
    const std::int64_t cheque = WriteFitnessCheque(tr, client, clientPackId, -amount, -amount, 1);
    payCheque(tr, client, cheque, 1, amount);
    return cheque;
}

// The old pack is stopped and credited before the new one is checked, so std::nullopt can come
// back after rows have been written. The caller must then roll back instead of committing.
std::optional<TAdvanceResult> AdvanceClientPack(fbsql::Transaction& tr, std::int64_t clientPackId,
                                                const QVariant& packPriceId, const QDate& start, double credit,
                                                double share)
{
    TParams old;
    SqlSelectRow(QStringLiteral("select P.CLIENT_ID, P.VISIT_CNT, current_date - P.DATE_START "
                                "from JOR_FT_CLIENT_PACK P where P.ID = :PID"),
                 {id(clientPackId)}, old, &tr);
    if (old.size() < 3)
        return std::nullopt;
    const std::int64_t client = old[0].toLongLong();
    const int visitsUsed = old[1].toInt();
    const int daysUsed = old[2].isNull() ? 0 : old[2].toInt();

    TParams variant;
    if (!packPriceId.isNull())
        SqlSelectRow(QStringLiteral("select DAYS_CNT, VISIT_CNT from DIC_FT_PACK_DT where ID = :ID"), {packPriceId},
                     variant, &tr);

    // Stopping the day before start keeps the two packs from covering the same day.
    SqlExecValue(QStringLiteral("update JOR_FT_CLIENT_PACK set DATE_STOP = :D where ID = :ID"),
                 {start.addDays(-1), id(clientPackId)}, &tr);

    TAdvanceResult r;
    const std::int64_t creditId = nextChequeId(tr);
    if (credit > 0) {
        insertCheque(tr, creditId, client, clientPackId, -credit, -credit);
        postCheque(tr, creditId);
        r.creditChequeId = creditId;
    }
    if (packPriceId.isNull() || variant.size() < 2 || variant[0].isNull())
        return std::nullopt;
    // Days and visits already used are taken off the new variant: 90 days with 20 used leave 70. A
    // variant without a visit count keeps it null instead of turning into a negative number.
    const int newDays = variant[0].toInt() - daysUsed;
    const QVariant newVisits = variant[1].isNull() ? QVariant() : QVariant(variant[1].toInt() - visitsUsed);

    TParams priced;
    SqlSelectRow(QStringLiteral("select PRICE, CLIENT_CNT, HD_ID from Z$DIC_FT_PACK_DT_R(:ID)"), {packPriceId}, priced,
                 &tr);
    if (priced.size() < 3 || priced[0].isNull() || newDays <= 0)
        return std::nullopt;
    // The share comes from the caller and is not worked out again here. A variant price of 9000
    // with a share of 0.5 gives 4500.
    r.newPrice = RoundToKopeck(priced[0].toDouble() * share);
    r.newPackId =
        SqlExecValue(QStringLiteral("select gen_id(GEN_JOR_FT_CLIENT_PACK_ID, 1) from RDB$DATABASE"), {}, &tr)
            .toLongLong();
    // The new pack starts with no visits used. Its stop is start plus the days left, so
    // PackRemainingShare taken from start gives exactly 1.
    SqlExecValue(QStringLiteral("insert into JOR_FT_CLIENT_PACK (ID, CLIENT_ID, PACK_ID, PACK_PRICE_ID, VISIT_CNT, "
                                "PRICE, ALL_DAYS_CNT, ALL_VISIT_CNT, DATE_START, DATE_STOP) values (:GID, :CID, :PID, "
                                ":PPID, 0, :PRICE, :ALL_DAYS, :ALL_VISIT, :DSTART, :DSTOP)"),
                 {id(r.newPackId), id(client), priced[2], packPriceId, money(r.newPrice), newDays, newVisits, start,
                  start.addDays(newDays)},
                 &tr);
    r.saleChequeId = nextChequeId(tr);
    insertCheque(tr, r.saleChequeId, client, r.newPackId, r.newPrice, r.newPrice);
    // The sale names its credit only when there is one.
    if (r.creditChequeId > 0)
        SqlExecValue(QStringLiteral("update JOR_FT_CHECKS set FT_CHECK_ID = :FID where ID = :ID"),
                     {id(r.creditChequeId), id(r.saleChequeId)}, &tr);
    // Rounding keeps a tiny floating-point residue from producing a pay document. A price of 4500
    // less a credit of 1200 leaves 3300 to pay; a credit that covers the price leaves payDocId at
    // 0.
    const double rest = RoundToKopeck(r.newPrice - credit);
    if (rest > 0) {
        r.payDocId = payCheque(tr, client, r.saleChequeId, 0, rest);
    }
    SqlExecValue(QStringLiteral("update JOR_FT_CHECKS set PRINT_TIME = current_timestamp where ID = :ID"),
                 {id(r.saleChequeId)}, &tr);
    return r;
}

} // namespace tarvik
