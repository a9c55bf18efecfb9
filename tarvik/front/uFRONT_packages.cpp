// The order screen's packages (entry tickets started at the entrance and stopped at the
// exit, each tied to a client's card) and the cheques of a client card on the strip. What a
// package costs (CALC_PACK_PRICE) and what its entry and exit write (SET_PACK_ENTER) is the
// database's.
#include "common/dataset/query.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/UDBGrid.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/controls/main_services.h"
#include "tarvik/controls/message_helpers.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/devices/readers/card_codes.h"
#include "tarvik/front/button_flow.h"
#include "tarvik/front/front_check.h"
#include "tarvik/front/front_routines.h"
#include "tarvik/front/front_values.h"
#include "tarvik/front/uFRONT.h"


#include <QAction>
#include <QBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>

namespace tarvik {

using front_values::asId;
using front_values::given;
using front_values::id;

namespace {

// Zero covers both a missing cheque object and a cheque without an ID. The commands that write
// therefore refuse anything not above zero, and the package search compares the result with the
// cheque it asked for.
std::int64_t currentCheque()
{
    return FrontCheck() ? FrontCheck()->ID() : 0;
}

// A card read through the code entry window and cleaned; empty when nothing was read.
QString cardRead(bool handEntry)
{
    QString uid;
    // The uid goes in empty and is filled by reference, so a code that yields nothing comes back
    // as an empty string, which the callers test.
    devices::CheckClientCode(TMainServices(nullptr, {}).GetCode(handEntry), uid);
    return uid;
}

// The client of a card read: -1 an unknown card, 0 an empty code.
std::int64_t clientOfCardRead()
{
    const QString uid = cardRead(true);
    // An empty code never reaches the lookup, which keeps 0 apart from an unknown card's -1. The
    // two callers differ: the package cheque search is silent on 0 and warns on -1, while
    // assigning a client drops both without a word.
    return uid.isEmpty() ? 0 : devices::GetClientIDByUID(uid);
}

// The key names a message that the dialogs object looks up. Without that object nothing is shown,
// so callers must not rely on the user having seen the warning.
void warn(const char* key)
{
    if (TUDBDialogs* dlg = MainDialogs())
        dlg->Warning(dlg->GetMessage(QString::fromLatin1(key)));
}

// Writes a visibility or enabled state only when it changes.
void setShownOn(QAction* a, bool on)
{
    // A QAction emits changed when its state moves, and the buttons built below copy their state
    // on that signal. The tests keep repeated SetPackageButtons calls from setting off needless
    // updates.
    if (a->isVisible() != on)
        a->setVisible(on);
    if (a->isEnabled() != on)
        a->setEnabled(on);
}

// The billiard rounding mode a package line's copy takes from its B_ROUND_TO.
int roundingMode(const QVariant& roundTo)
{
    // A null B_ROUND_TO ends in the same mode as a value that is not listed. So 60 gives 2, 3600
    // gives 1, and both null and 900 give 3.
    if (!given(roundTo))
        return 3;
    switch (roundTo.toInt()) {
    case 60:
        return 2;
    case 3600:
        return 1;
    default:
        return 3;
    }
}

// Disables a widget until the scope ends, whichever way.
struct Disabled {
    // The widget is borrowed, not owned, and must outlive the guard. The destructor enables it
    // without regard to its earlier state, so two guards on one widget would release it when the
    // inner one ends. Copying is deleted because a copy's destructor would enable the widget too
    // early.
    QWidget* w;
    explicit Disabled(QWidget* widget) : w(widget) { w->setEnabled(false); }
    ~Disabled() { w->setEnabled(true); }
    Disabled(const Disabled&) = delete;
    Disabled& operator=(const Disabled&) = delete;
};

} // namespace

// The actions hold the state and the buttons only mirror it through the changed signal. Code that
// wants a button shown, disabled or renamed must alter the action, because a direct change to the
// button is overwritten at the next signal.
void TfFRONT::buildPackageButtons(QBoxLayout* column)
{
    // Each action starts hidden. It appears only when SetPackageButtons finds a line it applies
    // to.
    auto make = [this](const char* name, const char* caption) {
        QAction* a = addFormAction(QString::fromLatin1(name));
        a->setText(QString::fromLatin1(caption));
        a->setProperty("Category", QStringLiteral("AquaPark"));
        a->setVisible(false);
        return a;
    };
    acStartAquaPackage = make("acStartAquaPackage", "Start package");
    acStopAquaPackage = make("acStopAquaPackage", "Stop package");
    acShowPackageChecks = make("acShowPackageChecks", "Package cheque");
    acAssignClientToPackage = make("acAssignClientToPackage", "Assign a client");
    acAssignClientToPackage->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Insert));
    connect(acStartAquaPackage, &QAction::triggered, this, [this] { acStartAquaPackageExecute(); });
    connect(acStopAquaPackage, &QAction::triggered, this, [this] { acStopAquaPackageExecute(); });
    connect(acShowPackageChecks, &QAction::triggered, this, [this] { acShowPackageChecksExecute(); });
    connect(acAssignClientToPackage, &QAction::triggered, this, [this] { acAssignClientToPackageExecute(); });

    auto* row = new QHBoxLayout;
    // One button for the start and the stop: it carries whichever of the two is visible.
    btStartStopAquaPackage = new QPushButton(acStartAquaPackage->text(), this);
    btStartStopAquaPackage->setObjectName(QStringLiteral("btStartStopAquaPackage"));
    btStartStopAquaPackage->setMinimumHeight(40);
    btStartStopAquaPackage->setFocusPolicy(Qt::NoFocus);
    btStartStopAquaPackage->setVisible(false);
    // Stop is tested first, but the order decides nothing in practice: SetPackageButtons shows
    // start for a started value of 0 and stop for 1, so the two are never left visible together.
    connect(btStartStopAquaPackage, &QPushButton::clicked, this, [this] {
        if (acStopAquaPackage->isVisible())
            acStopAquaPackage->trigger();
        else if (acStartAquaPackage->isVisible())
            acStartAquaPackage->trigger();
    });
    // The state is worked out afresh from both actions, whichever one changed. Going from start to
    // stop, the button hides when the start action hides and returns with the stop caption once
    // that action shows. With both hidden it falls back to the start action and stays hidden.
    auto follow = [this] {
        QAction* shown = acStopAquaPackage->isVisible() ? acStopAquaPackage : acStartAquaPackage;
        btStartStopAquaPackage->setVisible(shown->isVisible());
        btStartStopAquaPackage->setEnabled(shown->isEnabled());
        btStartStopAquaPackage->setText(shown->text());
    };
    connect(acStartAquaPackage, &QAction::changed, this, follow);
    connect(acStopAquaPackage, &QAction::changed, this, follow);
    row->addWidget(btStartStopAquaPackage);
    btShowPackageChecks = new QPushButton(acShowPackageChecks->text(), this);
    btShowPackageChecks->setObjectName(QStringLiteral("btShowPackageChecks"));
    btShowPackageChecks->setMinimumHeight(40);
    btShowPackageChecks->setFocusPolicy(Qt::NoFocus);
    btShowPackageChecks->setVisible(false);
    connect(btShowPackageChecks, &QPushButton::clicked, acShowPackageChecks, &QAction::trigger);
    // The button is the context object of the connection, so Qt drops the connection when the
    // button is destroyed and the lambda can't touch a dead pointer.
    connect(acShowPackageChecks, &QAction::changed, btShowPackageChecks, [this] {
        btShowPackageChecks->setVisible(acShowPackageChecks->isVisible());
        btShowPackageChecks->setEnabled(acShowPackageChecks->isEnabled());
        btShowPackageChecks->setText(acShowPackageChecks->text());
    });
    row->addWidget(btShowPackageChecks);
    column->addLayout(row);

    // The popup menu is optional. The entry takes its caption once, here; later changes of the
    // action carry over only visibility and the enabled state.
    if (pmUID_TEMPOperations) {
        miAssignClientToPackage = pmUID_TEMPOperations->addAction(acAssignClientToPackage->text());
        miAssignClientToPackage->setObjectName(QStringLiteral("miAssignClientToPackage"));
        miAssignClientToPackage->setVisible(false);
        connect(miAssignClientToPackage, &QAction::triggered, acAssignClientToPackage, &QAction::trigger);
        connect(acAssignClientToPackage, &QAction::changed, miAssignClientToPackage, [this] {
            miAssignClientToPackage->setVisible(acAssignClientToPackage->isVisible());
            miAssignClientToPackage->setEnabled(acAssignClientToPackage->isEnabled());
        });
    }
}

void TfFRONT::buildCardCommands(TButtonFlow* commands)
{
    bbtFindCheckByUID = new QPushButton(QStringLiteral("Cheques of a card"), this);
    bbtFindCheckByUID->setObjectName(QStringLiteral("bbtFindCheckByUID"));
    // Qt flips a checkable button before it emits clicked, so btFindCheckByUIDExecute already
    // reads the new position.
    bbtFindCheckByUID->setCheckable(true);
    bbtFindCheckByUID->setMinimumHeight(60);
    bbtFindCheckByUID->setFocusPolicy(Qt::NoFocus);
    connect(bbtFindCheckByUID, &QPushButton::clicked, this, [this] { btFindCheckByUIDExecute(); });
    // The index is that of the last widget, so the button lands just before it: with five widgets
    // it takes index 4 and the last one moves to 5.
    commands->insertWidget(commands->count() - 1, bbtFindCheckByUID);
}

void TfFRONT::SetPackageButtons()
{
    // The four package actions are created together, so this one stands for all of them. Without
    // them a call does nothing.
    if (!acStartAquaPackage)
        return;
    dataset::Query* l = lines();
    // A closed or empty dataset, or a row without an ID, makes this false and hides all four
    // actions.
    const bool has = l && l->isActive() && !l->isEmpty() && given(l->value(QStringLiteral("ID")));
    const int package = has ? l->value(QStringLiteral("IS_PACKAGE")).toInt() : 0;
    const int started = has ? l->value(QStringLiteral("IS_PACKAGE_STARTED")).toInt() : 0;
    // For example, package 1 with started 0 shows the cheque, assign and start actions, while
    // package 2 with started 1 shows the cheque and stop actions. A package value above 2 leaves
    // only start or stop, and a started value other than 0 or 1 hides both of those.
    setShownOn(acShowPackageChecks, has && (package == 1 || package == 2));
    setShownOn(acAssignClientToPackage, has && package == 1);
    setShownOn(acStartAquaPackage, has && package > 0 && started == 0);
    setShownOn(acStopAquaPackage, has && package > 0 && started == 1);
}

// --- entry and exit ---

void TfFRONT::setPackEnter(int flag)
{
    // The flag is 0 for an entry and 1 for an exit, as the two commands below pass it. Database
    // errors are not caught here; those commands show them.
    dataset::Query* l = lines();
    const std::int64_t cheque = currentCheque();
    if (cheque <= 0 || !l || !l->isActive() || l->isEmpty())
        return;
    const QVariant line = l->value(QStringLiteral("ID"));
    // The count covers the whole cheque, not just the current line. One package goes through
    // without a question; with three, the user is asked whether all of them are meant. A refusal,
    // or no dialogs object, leaves only the current line.
    const int packages = SqlExecValue(QStringLiteral("select count(CD.ID) from JOR_CHECKS_DT CD, JOR_CHECKS_DT_FT_PACK "
                                                     "CDFP where CD.HD_ID = :CHECK_ID and CD.ID = CDFP.CHECK_DT_ID"),
                                      {id(cheque)}, workTransaction())
                             .toInt();
    bool whole = false;
    if (packages > 1) {
        TUDBDialogs* dlg = MainDialogs();
        whole = dlg && dlg->Confirm(dlg->GetMessage(QStringLiteral("aquastartalltimers")));
    }
    const QString flagText = QString::number(flag);
    // The procedure takes either the cheque or the line, with null in the other place, so exactly
    // one of the two is bound. The flag is written into the text as a number and comes only from
    // code.
    if (whole)
        SqlExecValue(QStringLiteral("execute procedure SET_PACK_ENTER(:CHECK_ID, null, ") + flagText +
                         QStringLiteral(")"),
                     {id(cheque)}, workTransaction());
    else
        SqlExecValue(QStringLiteral("execute procedure SET_PACK_ENTER(null, :DT_ID, ") + flagText + QStringLiteral(")"),
                     {line}, workTransaction());
    // The procedure writes in the database behind the open dataset, so the lines are read again to
    // show its result.
    reopenLinesQuietly();
}

// Pricing and rereading share one try block, so a failure in either is reported through
// failLineChange instead of reaching the caller.
void TfFRONT::pricePackagesNow()
{
    const std::int64_t cheque = currentCheque();
    if (cheque <= 0)
        return;
    try {
        SqlExecProcedure(QStringLiteral("CALC_PACK_PRICE"), {id(cheque)}, workTransaction());
        reopenLinesQuietly();
    } catch (const std::exception& e) {
        failLineChange(QStringLiteral("cantchangecnt"), e);
    }
}

// Qt does not support exceptions leaving a slot, so both package commands catch here and show the
// error.
void TfFRONT::acStartAquaPackageExecute()
{
    try {
        setPackEnter(0);
    } catch (const std::exception& e) {
        ShowCaughtError(e);
    }
}

void TfFRONT::acStopAquaPackageExecute()
{
    try {
        setPackEnter(1);
    } catch (const std::exception& e) {
        ShowCaughtError(e);
    }
}

// --- the package cheque of a card ---

void TfFRONT::acShowPackageChecksExecute()
{
    // The busy test comes before the card is asked for, so a busy form never opens the code entry
    // window.
    if (CheckFormBusy())
        return;
    const std::int64_t client = clientOfCardRead();
    if (client == 0)
        return;
    if (client < 0) {
        warn("cantfindpackcheck");
        return;
    }
    TParams row;
    // Only cheques with DOC_STATE 0 are searched. The row carries the cheque first and the package
    // line second; no row, a short row and a null cheque ID all end in the same warning.
    if (!SqlSelectRow(QStringLiteral("select first 1 C.ID as CHECK_ID, CD.ID as DT_ID from JOR_CHECKS C, JOR_CHECKS_DT "
                                     "CD, JOR_CHECKS_DT_FT_PACK CDFP where CDFP.CLIENT_ID = :CLIENT_ID and "
                                     "CDFP.CHECK_DT_ID = CD.ID and CD.HD_ID = C.ID and C.DOC_STATE = 0"),
                      {id(client)}, row) ||
        row.size() < 2 || !given(row[0])) {
        warn("cantfindpackcheck");
        return;
    }
    const std::int64_t cheque = asId(row[0]);
    // The grid stays disabled through the repaint and the reload. The guard also releases it on
    // the early return below.
    const Disabled frozen(dbgCheck);
    PaintChecks(cheque);
    // The cheque is another waiter's or of another shift when the strip could not show it.
    if (currentCheque() != cheque) {
        warn("cantfindpackcheck");
        return;
    }
    // The line found with the cheque is handed on, so the reload is asked for the client's own
    // package and not just for the cheque.
    reloadLines(asId(row[1]));
}

// --- a client's package ---

void TfFRONT::acAssignClientToPackageExecute()
{
    // The client gets a package of their own: the current line is copied as a new line and the
    // card's client is written to that copy. These first tests return before the scanners are
    // closed, so nothing has to be undone.
    const std::int64_t cheque = currentCheque();
    if (cheque <= 0 || CheckFormBusy())
        return;
    CloseScanners(BComList);
    // From here each way out, an exception included, reopens the scanners and restarts the
    // automatic closing.
    const auto reopen = qScopeGuard([this] {
        OpenScanners(BComList, [](TBComPort&) { ShowErrorMessage(QStringLiteral("wrongscaninghardware")); });
        RestartAutoClose();
    });
    try {
        if (!CanChangeCheck())
            return;
        if (CheckBusy()) {
            ShowErrorMessage(QStringLiteral("checkiswsbusy"));
            return;
        }
        const std::int64_t client = clientOfCardRead();
        // An unknown card and an empty code both end here quietly.
        if (client <= 0)
            return;
        // A client already tied to a package on this cheque is not given a second one, so reading
        // the same card twice adds one line.
        if (given(
                SqlExecValue(QStringLiteral("select first 1 1 from JOR_CHECKS_DT CD, JOR_CHECKS_DT_FT_PACK CDFP where "
                                            "CD.HD_ID = :CHECK_ID and CD.ID = CDFP.CHECK_DT_ID and CDFP.CLIENT_ID = "
                                            ":CLIENT_ID"),
                             {id(cheque), id(client)}, workTransaction())))
            return;
        dataset::Query* l = lines();
        if (!l || !l->isActive() || l->isEmpty())
            return;
        const auto v = [l](const char* name) { return l->value(QString::fromLatin1(name)); };
        // Kept before the add, so the reload has a line to go to when nothing was added.
        const std::int64_t current = asId(v("ID"));
        std::int64_t added = -1;
        {
            // The inner block ends the guard after the commit and before the reload, so the grid
            // is enabled again by the time the lines are read.
            const Disabled frozen(dbgCheck);
            // The arguments are read from the current row before the call starts, so an add that
            // moves the dataset can't mix in another line's values. The price is the row's
            // ORIGIN_PRICE.
            added = AddCheckLine(v("CODE").toString(), v("GOODS_NAME").toString(), QVariant(),
                                 v("PRINT_SUBDIVISION_ID"), v("SUBDIVISION_ID"), roundingMode(v("B_ROUND_TO")),
                                 QVariant(), 1, 0, 1, Money::fromDouble(v("ORIGIN_PRICE").toDouble()),
                                 v("PRICE_GROUP_ID").toString(), asId(v("GOODS_ID")));
            // This is an update, not an insert: the new line's JOR_CHECKS_DT_FT_PACK row must
            // exist by now, or no client is stored.
            if (added > 0)
                SqlExecValue(QStringLiteral("update JOR_CHECKS_DT_FT_PACK set CLIENT_ID = :CLIENT_ID where "
                                            "CHECK_DT_ID = :ID"),
                             {id(client), id(added)}, workTransaction());
            commitWork();
        }
        reloadLines(added > 0 ? added : current);
        SetPackageButtons();
    } catch (const std::exception& e) {
        ShowCaughtError(e);
    }
}

// --- the cheques of a card on the strip ---

void TfFRONT::btFindCheckByUIDExecute()
{
    // The button has already flipped, so down means the user has just switched the search on. A
    // busy form puts it back; setChecked emits no clicked, so this method is not entered again.
    const bool down = bbtFindCheckByUID->isChecked();
    if (CheckFormBusy()) {
        bbtFindCheckByUID->setChecked(!down);
        return;
    }
    CloseScanners(BComList);
    const auto reopen = qScopeGuard([this] {
        OpenScanners(BComList, [](TBComPort&) { ShowErrorMessage(QStringLiteral("wrongscaninghardware")); });
    });
    try {
        if (down) {
            // The cleaned code itself is kept, not a client ID. An empty one releases the button,
            // so it never stays down without a card.
            cur_uid = cardRead(false);
            if (cur_uid.isEmpty()) {
                bbtFindCheckByUID->setChecked(false);
                ShowInfoMessage(QStringLiteral("clientnotfound"));
            } else {
                ShowCheckTimes();
            }
        } else {
            cur_uid.clear();
        }
        // This runs for switching on, switching off and a failed read alike, so the strip is
        // repainted to match cur_uid in each case.
        step = 0;
        PaintChecks(0);
    } catch (const std::exception& e) {
        ShowCaughtError(e);
    }
}

} // namespace tarvik
