#pragma once
// The money rules of building and paying a hotel cheque that the windows apply before
// the database writes: the part of an outstanding service taken into a cheque line,
// which services a move of all takes, and whether a pay document may pay a cheque.
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace tarvik::hotel_cheque {

// The sums of an outstanding service or of a cheque line, in ten-thousandths.
struct ServiceSums {
    std::int64_t sum = 0;
    std::int64_t base = 0;
    std::int64_t sale = 0;
    std::int64_t touristFee = 0;
    bool operator==(const ServiceSums&) const = default;
};

// The line for an amount of a service: below the service's sum, the base, discount and
// tourist fee are scaled by amount / sum and each rounded to the kopeck digit by digit;
// an amount at or above the sum is taken as entered with the other sums whole.
ServiceSums PartOfService(const ServiceSums& service, std::int64_t amount);

// The positions of the services that a move of all takes: those of the first one's sign
// (a first sum of 0 counts as positive), never a sum of 0.
std::vector<int> ServicesToMoveAll(const std::vector<std::int64_t>& sums);

// The lines an amount makes over items still to pay (each sum above 0), walked from the
// first: each takes its whole sum while the amount covers it, the last one what is left.
// An amount of 0 or less makes no line.
std::vector<std::int64_t> SpreadOverItems(const std::vector<std::int64_t>& sums, std::int64_t amount);

// The line of a reservation cheque for a stay's sum: the base is the prepayment percent
// of it (the whole without a percent), the sum that base less the cheque's discount
// percent, to the kopeck.
ServiceSums ReservationPart(std::int64_t staySum, std::optional<double> percent, double discountPercent);

// A pay document may pay a cheque unless money would flow the wrong way: a cheque that
// owes money back (rest below 0) with an incoming document that still has money, or a
// cheque still to pay (rest above 0) with an outgoing document. Both lists need a row.
bool CanPayCheque(bool chequeRows, bool documentRows, std::int64_t chequeRest, int documentDirection,
                  std::int64_t documentRest);

// The amount the pay dialog proposes for a cheque's rest and a document's rest.
std::int64_t ProposedPayAmount(std::int64_t chequeRest, int documentDirection, std::int64_t documentRest);

// A duration in days as text: whole days with the day word, then the whole hours of the
// rest with the hours word; nothing for 0 or less.
QString DurationText(double days, const QString& dayWord, const QString& hoursWord);

} // namespace tarvik::hotel_cheque
