#pragma once
// The touch dialogue of one front cash or card document, shared by the order screen's
// cash button and the front cash window: the counterpart, the income or expense item
// and responsibility centre, the amount, and the balance checks before it is posted.
#include "common/money/money.h"

#include <QString>
#include <QVariant>

#include <cstdint>

namespace fbsql {
class Transaction;
}

namespace tarvik {

class TfFRONT_TEMPLATE;

struct TFrontCashDraft {
    int operationType = 0;  // 0 cash (JOR_CASH), 1 card (JOR_CARD)
    int direction = 0;      // 0 money in, 1 money out
    int kind = 0;           // counterpart: 0 organisation, 1 employee, 2 client, 3 subdivision
    QVariant counterpart;
    QVariant clientBalance;  // the client's deposit, kind 2 only
    QVariant item;
    QVariant centre;
    Money amount;
    QString descr;
};

// The item (ASK_IO_ITEMS) and the centre (ASK_CENTER_RESPONSIBLE), each skippable; false
// when either list was cancelled. Unchosen values are Null.
bool AskFrontItemAndCentre(QVariant& item, QVariant& centre);

// Asks everything of a new document of draft's kind and direction through owner's touch
// windows, with its messages; false when it was cancelled or refused ("onlyonesubdiv",
// "notenoughmoney", "clienthasnotfunds").
bool AskFrontCashDocument(TfFRONT_TEMPLATE& owner, TFrontCashDraft& draft);

// Posts the document (Z$FRONT_CASH_I) under a new GEN_JOR_CASH_ID; its id, or 0 after the
// database's refusal was shown.
std::int64_t PostFrontCashDocument(const TFrontCashDraft& draft, fbsql::Transaction* tr = nullptr);

// The document on the workstation's first fiscal device as service money: the amount,
// negated for money out. Only organisations and clients are printed; the device's answer
// is not looked at.
void PrintFrontCashDocument(const TFrontCashDraft& draft, std::int64_t documentId);

// Both CASH_PRINT_FP_DEF and CASH_PRINT_FP are on: a new document goes to the fiscal
// device unless the user unticks it.
bool FrontCashPrintsByDefault();

}  // namespace tarvik
