#pragma once
// Ending a running client pack early: the annulment refunds the unused share of its
// price, the advance moves the client to another pack from a chosen day and invoices the
// difference. Both write in the caller's transaction and commit nothing; a database
// error raises and the caller rolls everything back.
#include <QDate>
#include <QVariant>

#include <cstdint>
#include <optional>

namespace fbsql {
class Transaction;
}

namespace tarvik {

// The part of a pack still due from a day: (stop − day) / all days.
double PackRemainingShare(const QDate& stop, const QDate& from, int allDays);
// A money amount brought to the kopeck, halves away from zero.
double RoundToKopeck(double sum);

// What the early end of a pack starts from.
struct TPackRemainder {
    std::int64_t clientId = 0;
    QVariant packId;
    QVariant packPriceId;
    QDate stop;
    int allDays = 0;
    int visitsUsed = 0;
    int daysUsed = 0; // today − the pack's start
    double price = 0;
    double share = 0;     // from today
    double proposed = 0;  // price × share, to the kopeck
};

// The pack as it stands today (server date), in a transaction of its own; nothing when
// the pack is gone, has no stop date or day count, or stopped before today.
std::optional<TPackRemainder> ReadPackRemainder(std::int64_t clientPackId);

// The pay document generator of a pay type (1 card, 2 bank, 3 bonus, else cash).
QString PayGeneratorName(int payType);

// Stops the pack at the date and, for an amount above 0, refunds it: a posted negative
// cheque, an outgoing pay document of the workstation's default pay type and its line
// on the cheque. Answers the refund cheque, 0 without one.
std::int64_t AnnulClientPack(fbsql::Transaction& tr, std::int64_t clientPackId, const QDate& date, double amount);

struct TAdvanceResult {
    std::int64_t newPackId = 0;
    std::int64_t saleChequeId = 0;
    std::int64_t creditChequeId = 0; // 0 without a credit
    std::int64_t payDocId = 0;       // 0 when nothing is left to pay
    double newPrice = 0;
};

// Ends the pack the day before start and opens the variant's pack from start with the
// days and visits still due: the old pack's credit as a posted negative cheque (credit
// above 0), the new pack's prorated price (variant price × share) on a sale cheque linked
// to the credit cheque, and for what remains above the credit an incoming pay document
// of the default pay type spent on the sale cheque. Nothing without a variant or when the
// variant has no price or no days are left (std::nullopt; the caller rolls back).
std::optional<TAdvanceResult> AdvanceClientPack(fbsql::Transaction& tr, std::int64_t clientPackId,
                                                const QVariant& packPriceId, const QDate& start, double credit,
                                                double share);

// A new open or posted fitness cheque of a client pack: number of the journal
// "JOR_FT_CHECKS", the workstation's subdivision and its last open shift (the database
// refuses without one), the current employee.
std::int64_t WriteFitnessCheque(fbsql::Transaction& tr, std::int64_t clientId, std::int64_t clientPackId,
                                double sumBase, double sum, int state);

} // namespace tarvik
