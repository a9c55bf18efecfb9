#pragma once
// Paying the fitness cheques of a client pack: the cheque for what the earlier cheques do
// not cover yet, a pay document for each cheque still waiting for money, the card part
// charged on the bank terminal before it is kept, and the fiscal registration.
#include <cstdint>
#include <functional>
#include <optional>

namespace fbsql {
class Transaction;
}

namespace tarvik {

// A pay document as the operator confirmed it in its editor.
struct TFitnessPayDocument {
    int payType = 0; // 0 cash, 1 card, 2 bank, 3 bonus
    double sum = 0;
};

// The pay document editor for one cheque and its rest; nothing when cancelled.
using TFitnessPayDocumentEditor = std::function<std::optional<TFitnessPayDocument>(std::int64_t chequeId, double rest)>;

enum class TFitnessAutoPayResult {
    Cancelled,      // a pay document was cancelled: nothing of the run is kept
    Paid,           // every cheque paid (and registered when asked)
    TerminalFailed, // the terminal refused a card part: that part is not kept, the rest is
    FiscalFailed    // a registration failed: the payments are kept
};

struct TFitnessAutoPay {
    TFitnessAutoPayResult result = TFitnessAutoPayResult::Cancelled;
    std::int64_t differenceChequeId = 0; // 0 when the earlier cheques covered both prices
    std::int64_t lastChequeId = 0;
};

// The card part of a fitness cheque: its card lines (DOC_TYPE 3) in the transaction.
double FitnessChequeCardPart(fbsql::Transaction& tr, std::int64_t chequeId);

// The automatic payment of a pack in the work transaction: a difference cheque (posted)
// when basePrice or price exceeds what the pack's cheques already hold; for every cheque
// with a rest a pay document from the editor, spent on the cheque (a cheque its pay
// covers is posted). Then, cheque by cheque, the card part is charged on the terminal
// while still uncommitted: the charged part is committed with the rest, a refused one is
// taken out (its documents and lines) so that nothing says the money came, and the run
// stops there. The transaction is committed before the fiscal registration (fiscal true)
// and the print of the last cheque. A cancelled editor rolls the transaction back.
TFitnessAutoPay AutoPayClientPack(fbsql::Transaction& tr, std::int64_t clientId, std::int64_t clientPackId,
                                  double basePrice, double price, const TFitnessPayDocumentEditor& editor,
                                  bool fiscal);

} // namespace tarvik
