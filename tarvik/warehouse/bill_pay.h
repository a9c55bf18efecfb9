#pragma once
// Paying a goods bill: a money document of the cash or bank journal for the bill's unpaid
// rest, with its payment line to the bill committed together with it, and posted through
// the state procedure when the user asks.
#include <QString>

class QAction;

namespace tarvik {

class TfJorDSDetailEx;

// What differs between the bills: the paid-document type of the money line (incoming bill
// 2, outgoing bill 4), the line's column that names the bill, and the money document's
// direction (DOC_TYPE_ID 0 money in, 1 money out).
struct GoodsBillPayment {
    int paidDocType = 2;
    QString billColumn;
    int moneyDirection = 1;
};

// Pays the current bill of the journal in the cash (action tag 0) or bank (tag 1) journal.
void PayGoodsBill(TfJorDSDetailEx* journal, QAction* sender, const GoodsBillPayment& payment);

} // namespace tarvik
