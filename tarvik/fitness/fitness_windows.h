#pragma once
// Windows of the fitness desk that the front window and the visit desk open and that
// other parts of the desk build: each registers itself here when it is built; until then
// the actions that open it stay disabled.
#include <QVariant>

#include <cstdint>
#include <functional>

namespace fbsql {
class Transaction;
}

class QWidget;

namespace tarvik {

struct FitnessWindows {
    // The client card (TfFT_CLIENT_CARD_EDITOR) with no client chosen, modal.
    std::function<void(QWidget* owner)> clientCard;
    // The client card of a client opened from the visit desk, modal; the client to go back
    // to the visit with, 0 when the card was closed another way.
    std::function<std::int64_t(QWidget* owner, std::int64_t clientId)> clientCardForVisit;
    // The training schedule (TfFT_CHESS) for planning, modal.
    std::function<void(QWidget* owner)> chess;
    // The training schedule for one client of the visit desk (the owner): the price-list
    // row and goods of his first prepaid service (-1 for none), his pack and himself.
    std::function<void(QWidget* owner, std::int64_t priceRowId, std::int64_t goodsId, std::int64_t clientPackId,
                       std::int64_t clientId)>
        chessForClient;
    // The training schedule for the client of a client card (the owner) and his selected
    // pack (-1 when he has none), modal; signUpUnpaid: the card's user may sign him up for
    // a paid training no pack service pays (without it such a sign-up does nothing).
    std::function<void(QWidget* owner, std::int64_t clientId, std::int64_t clientPackId, bool signUpUnpaid)>
        chessForCard;
    // The pack sale editor for a client, preset with a pack and its price variant (Null:
    // none), writing in the transaction given; true for OK.
    std::function<bool(QWidget* owner, fbsql::Transaction& tr, std::int64_t clientId, const QVariant& packId,
                       const QVariant& packPriceId)>
        packSale;
};
FitnessWindows& fitnessWindows();

} // namespace tarvik
