// The automatic payment of a client pack's fitness cheques.
#include "tarvik/fitness/fitness_payment.h"

#include "common/fbsql/transaction.h"
#include "common/money/money.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/devices/terminals/bank_terminal.h"
#include "tarvik/fiscal/FiscalHotelFitness.h"
#include "tarvik/fitness/pack_operations.h"
#include "tarvik/reports/UCustomRepExec.h"

#include <algorithm>
#include <vector>

namespace tarvik {

namespace {

// std::int64_t is long on some platforms and long long on others; the cast makes the variant hold
// qlonglong on each of them.
QVariant id(std::int64_t v)
{
    return QVariant::fromValue(static_cast<qlonglong>(v));
}

// Gives the header table; its lines table is the same name with _DT added. Type 0 and any unlisted
// number fall to JOR_CASH.
QString journalOf(int payType)
{
    switch (payType) {
    case 1:
        return QStringLiteral("JOR_CARD");
    case 2:
        return QStringLiteral("JOR_BANK");
    case 3:
        return QStringLiteral("JOR_BONUS");
    default:
        return QStringLiteral("JOR_CASH");
    }
}

double chequeRest(fbsql::Transaction& tr, std::int64_t cheque)
{
    return SqlExecValue(QStringLiteral("select REST_SUM from FT_CHECK_REST(:ID)"), {id(cheque)}, &tr).toDouble();
}

// Oldest cheque first, with ID settling equal times, so money is asked for and charged in a
// repeatable order.
std::vector<std::int64_t> packCheques(fbsql::Transaction& tr, std::int64_t clientPackId)
{
    TResults rows;
    SqlSelectRows(QStringLiteral("select ID from JOR_FT_CHECKS where CLIENT_PACK_ID = :P order by DATE_TIME, ID"),
                  {id(clientPackId)}, rows, &tr);
    std::vector<std::int64_t> ids;
    for (const TParams& r : rows)
        ids.push_back(r.value(0).toLongLong());
    return ids;
}

} // namespace

// The sum over no rows is null and reads as 0, so a cheque without card lines has no card part.
// The lines counted are the kind AutoPayClientPack inserts, DOC_TYPE 3, uncommitted ones included.
double FitnessChequeCardPart(fbsql::Transaction& tr, std::int64_t chequeId)
{
    return SqlExecValue(QStringLiteral("select sum(SUM_ROW) from JOR_CARD_DT where DOC_TYPE = 3 and FT_CHECK_ID = "
                                       ":CHECK_ID"),
                        {id(chequeId)}, &tr)
        .toDouble();
}

TFitnessAutoPay AutoPayClientPack(fbsql::Transaction& tr, std::int64_t clientId, std::int64_t clientPackId,
                                  double basePrice, double price, const TFitnessPayDocumentEditor& editor, bool fiscal)
{
    // The result starts as Cancelled, so the early return below needs no assignment.
    TFitnessAutoPay out;
    TParams covered;
    SqlSelectRow(QStringLiteral("select sum(SUM_BASE) as SUM_BASE, sum(SUM_) as SUM_ from JOR_FT_CHECKS "
                                "where CLIENT_PACK_ID = :CLIENT_PACK_ID"),
                 {id(clientPackId)}, covered, &tr);
    // With base price 3000, price 2500 and earlier cheques holding 2000 and 2000, the differences
    // are 1000 and 500. A pack without cheques gives null sums, read as 0, so the whole price is
    // the difference. Rounding keeps a floating-point residue from counting as a positive
    // difference.
    const double baseDiff = RoundToKopeck(basePrice - covered.value(0).toDouble());
    const double sumDiff = RoundToKopeck(price - covered.value(1).toDouble());
    if (baseDiff > 0 || sumDiff > 0)
        out.differenceChequeId = WriteFitnessCheque(tr, clientId, clientPackId, baseDiff, sumDiff, 1);

    // First pass: a pay document for every cheque that waits for money.
    const std::vector<std::int64_t> cheques = packCheques(tr, clientPackId);
    // The list was read after the difference cheque was written, in the same transaction, so that
    // cheque is paid here too.
    for (const std::int64_t cheque : cheques) {
        const double rest = chequeRest(tr, cheque);
        if (rest <= 0)
            continue;
        // An empty editor function counts as a cancellation, as does a sum of 0 or less.
        const std::optional<TFitnessPayDocument> doc = editor ? editor(cheque, rest) : std::nullopt;
        if (!doc || doc->sum <= 0) {
            // This also drops the difference cheque and the documents already made for earlier
            // cheques in this run.
            tr.rollback();
            return out;
        }
        const QString journal = journalOf(doc->payType);
        // The number is drawn first because the header, its line and both state updates all need
        // it. Generators stand outside transactions, so a cancelled run leaves a gap in the
        // numbers.
        const std::int64_t docId =
            SqlExecValue(QStringLiteral("select gen_id(") + PayGeneratorName(doc->payType) +
                             QStringLiteral(", 1) from RDB$DATABASE"),
                         {}, &tr)
                .toLongLong();
        SqlExecValue(QStringLiteral("execute procedure Z$FT_PAYS_I (:ID, :PAY_TYPE_ID, :DOC_TYPE_ID, "
                                    ":CONTRAGENT_TYPE_ID, :CONTRAGENT_ID, :SUM_)"),
                     {id(docId), doc->payType, 0, 2, id(clientId), doc->sum}, &tr);
        // A document smaller than the rest pays what it holds.
        const double line = std::min(rest, doc->sum);
        // A table name cannot be a bound parameter, so it is joined into the text; journalOf
        // returns only fixed names. The line is inserted between the change to state 0 and the
        // change to state 1.
        SqlExecValue(QStringLiteral("update ") + journal + QStringLiteral(" set DOC_STATE = 0 where ID = :ID"),
                     {id(docId)}, &tr);
        SqlExecValue(QStringLiteral("insert into ") + journal +
                         QStringLiteral("_DT (HD_ID, DOC_TYPE, FT_CHECK_ID, SUM_ROW) values (:HD_ID, 3, :CHECK_ID, "
                                        ":SUM_ROW)"),
                     {id(docId), id(cheque), line}, &tr);
        SqlExecValue(QStringLiteral("update ") + journal + QStringLiteral(" set DOC_STATE = 1 where ID = :ID"),
                     {id(docId)}, &tr);
        // The rest is asked again, now with the new line counted. For a rest of 1000, a document
        // of 1500 gives a line of 1000, while one of 400 gives a line of 400 and the cheque is not
        // posted here.
        if (chequeRest(tr, cheque) <= 0)
            SqlExecValue(QStringLiteral("update JOR_FT_CHECKS set DOC_STATE = 1 where ID = :ID"), {id(cheque)}, &tr);
    }

    // Second pass: the card parts are charged before anything of them is kept.
    out.result = TFitnessAutoPayResult::Paid;
    for (const std::int64_t cheque : cheques) {
        const double card = FitnessChequeCardPart(tr, cheque);
        // The terminal is called only when there is a card part; other cheques pass straight
        // through.
        if (card > 0 &&
            !terminals::TBankTerminal::Pay(cheque, Money::fromDouble(card), trFitness, true)) {
            // The refused card part is released: its lines and documents go, the cheque
            // waits for that money again.
            SqlExecValue(QStringLiteral("delete from JOR_CARD where ID in (select HD_ID from JOR_CARD_DT where "
                                        "DOC_TYPE = 3 and FT_CHECK_ID = :C)"),
                         {id(cheque)}, &tr);
            SqlExecValue(QStringLiteral("update JOR_FT_CHECKS set DOC_STATE = 1 where ID = :C"), {id(cheque)}, &tr);
            out.result = TFitnessAutoPayResult::TerminalFailed;
            break;
        }
        // After a refusal this still names the last cheque that got through, or 0 when the first
        // one was refused.
        out.lastChequeId = cheque;
    }
    // Reached after a refusal as well, so the charges already made on the terminal are kept in the
    // database.
    tr.commit();
    if (out.result != TFitnessAutoPayResult::Paid)
        return out;

    if (fiscal)
        for (const std::int64_t cheque : cheques) {
            Money change;
            // The payments are committed by now, so a failed registration cannot undo them; it
            // ends the run before the remaining cheques and the print.
            if (!fiscal::FiscalPrintFitnessCheck(cheque, change)) {
                out.result = TFitnessAutoPayResult::FiscalFailed;
                return out;
            }
        }
    if (!cheques.empty()) {
        out.lastChequeId = cheques.back();
        // The work transaction has ended, so the print time gets a short transaction of its own,
        // committed before the print starts.
        auto own = CreateMainWriteTransaction();
        SqlExecValue(QStringLiteral("update JOR_FT_CHECKS set PRINT_TIME = current_timestamp where ID = :ID"),
                     {id(out.lastChequeId)}, own.get());
        own->commit();
        TUCustomRepExec::___PrintCheck(out.lastChequeId, 8, nullptr, false);
    }
    return out;
}

} // namespace tarvik
