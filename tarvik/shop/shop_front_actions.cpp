// The shop cashier screen's actions: their keys as designed, the buttons that run them, and
// the workstation's own keys for the "SHOP" ones, kept in the shortcut file "shk".
#include "tarvik/front/front_routines.h"
#include "tarvik/front/front_services.h"
#include "tarvik/shop/uSHOP_FRONT.h"

#include <QAction>
#include <QButtonGroup>
#include <QPushButton>

#include <functional>

namespace tarvik {

namespace {

const QString kShortcutFile = QStringLiteral("shk");

} // namespace

// Fills the action members through one local helper, then ties the buttons to them. The buttons at
// the end need their actions to exist, so an action has to be added above the connections that use
// it.
void TfSHOP_FRONT::createActions()
{
    // Every action but the hold takes part in the workstation's shortcut file.
    auto action = [this](QAction*& a, const char* name, const QKeySequence& key, std::function<void()> run,
                         bool shop = true) {
        a = addFormAction(QString::fromLatin1(name), key);
        if (shop)
            a->setProperty("Category", QStringLiteral("SHOP"));
        // The handler is moved into the connection, which outlives this function; the helper's own
        // copy does not.
        connect(a, &QAction::triggered, this, [run = std::move(run)] { run(); });
    };
    action(acFindGoods, "acFindGoods", {}, [this] { acFindGoodsExecute(); });
    action(acChangeFindKind, "acChangeFindKind", QKeySequence(Qt::Key_F12), [this] {
        if (IsTouchScreen || rgFindKind->buttons().isEmpty())
            return;
        // The ids run from 0 without gaps, so the remainder wraps: with three buttons 2 is
        // followed by 0. With none checked checkedId() is -1 and the first button comes next.
        const int next = (rgFindKind->checkedId() + 1) % static_cast<int>(rgFindKind->buttons().size());
        // click() and not setChecked(), because the employee's stored kind is written on
        // idClicked, which only a click emits.
        rgFindKind->button(next)->click();
    });
    action(acFindUployalClient, "acFindUployalClient", {}, [this] { acFindUployalClientExecute(); });
    action(acEditPos, "acEditPos", QKeySequence(Qt::Key_F2), [this] { acEditPosExecute(); });
    action(acDelPos, "acDelPos", QKeySequence(Qt::Key_Delete), [this] { acDelPosExecute(); });
    action(acSetCheckDetailExcises, "acSetCheckDetailExcises", QKeySequence(Qt::CTRL | Qt::Key_F4),
           [this] { acSetCheckDetailExcisesExecute(); });
    action(acPrintSticker, "acPrintSticker", {}, [this] { acPrintStickerExecute(); });
    action(
        acHOLD, "acHOLD", QKeySequence(Qt::Key_F9), [this] { acHOLDExecute(); }, false);
    action(acDELETE, "acDELETE", QKeySequence(Qt::CTRL | Qt::Key_Delete), [this] { acDELETEExecute(); });
    // An empty argument means that no pay type was picked: the handler steps to the next one and
    // may ask first.
    action(acChangeTypePay, "acChangeTypePay", QKeySequence(Qt::Key_F5),
           [this] { acChangeTypePayExecute(std::nullopt); });
    action(acReturn, "acReturn", QKeySequence(Qt::Key_F8), [this] { acReturnExecute(); });
    action(acPrecheck, "acPrecheck", {}, [this] { acPrecheckExecute(); });
    action(acEditPrice, "acEditPrice", {}, [this] { acEditPriceExecute(); });
    action(acPAY, "acPAY", QKeySequence(Qt::Key_F11), [this] { acPAYExecute(); });
    action(acChangeF, "acChangeF", QKeySequence(Qt::CTRL | Qt::Key_F1), [this] { acChangeFExecute(); });
    action(acBackOffice, "acBackOffice", QKeySequence(Qt::CTRL | Qt::Key_B), [this] {
        if (HasFrontRight(QStringLiteral("IS_BACK_ALLOW")))
            done(QDialog::Accepted);
    });
    action(acMajorCashier, "acMajorCashier", QKeySequence(Qt::CTRL | Qt::Key_Q), [this] { acMajorCashierExecute(); });
    // The two Delete keys act only while the focus is in the widget that holds the action or in
    // one of its children; Qt's usual context would cover the whole window.
    for (QAction* a : {acDelPos, acDELETE})
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // The buttons trigger the actions instead of calling the handlers, so a key and its button run
    // the same code.
    connect(btHOLD, &QPushButton::clicked, acHOLD, &QAction::trigger);
    connect(btPrecheck, &QPushButton::clicked, acPrecheck, &QAction::trigger);
    connect(btPrintSticker, &QPushButton::clicked, acPrintSticker, &QAction::trigger);
    connect(bbBackOffice, &QPushButton::clicked, acBackOffice, &QAction::trigger);
}

void TfSHOP_FRONT::loadShortcutFile()
{
    LoadActionShortCuts(this, kShortcutFile);
    ShowActionShortCuts(this);
}

void TfSHOP_FRONT::saveShortcutFile()
{
    // A screen that was not created yet writes nothing, so an unfinished start does not replace
    // the stored keys.
    if (isCreated())
        SaveActionShortCuts(this, kShortcutFile);
}

} // namespace tarvik
