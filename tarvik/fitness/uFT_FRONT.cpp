/*
 * Runs the fitness front screen: a modal window with two columns of large buttons, each tied to an
 * action that opens another window or ends the screen. A click or a shortcut triggers the action,
 * and most actions pass a short word to OpenFitnessWindow, which picks a registered hook or a form
 * from the registry. InstallFitnessScreen registers a function that builds the window, runs it and
 * hands back its result code. Hot keys are loaded in FormCreate, turned into shortcuts in FormShow
 * and saved in FormClose, so they must be loaded before the window is shown.
 */
#include "tarvik/fitness/uFT_FRONT.h"

#include "tarvik/core/form_registry.h"
#include "tarvik/core/screen_windows.h"
#include "tarvik/fitness/fitness_hot_keys.h"
#include "tarvik/fitness/fitness_windows.h"
#include "tarvik/fitness/uFT_VISIT.h"
#include "tarvik/front/front_services.h"
#include "tarvik/front/front_windows.h"

#include <QAction>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include <memory>

namespace tarvik {

namespace {

// A catalogue or journal of the form registry, modal; nothing when none is registered.
void openTable(QWidget* owner, const char* table)
{
    // Tested first because the class found below is called straight away to build the form.
    if (!TableFormRegistered(QString::fromLatin1(table)))
        return;
    // The form gets an owner as well as this pointer. That does not free it twice: a QObject
    // deleted first removes itself from its parent.
    std::unique_ptr<QWidget> w(FindTableFormClass(QString::fromLatin1(table))(owner));
    if (!w)
        return;
    // The window is ours to free: a catalogue that frees itself on closing is kept.
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    // exec returns only when the dialog is closed, so the form lives until then and is freed on
    // leaving the function.
    if (auto* d = qobject_cast<QDialog*>(w.get()))
        d->exec();
}

} // namespace

TfFT_FRONT::TfFT_FRONT(QWidget* owner) : TfTemplFrontEx(owner)
{
    setObjectName(QStringLiteral("fFT_FRONT"));
    resize(820, 640);
    // The action is taken by reference because this call fills the member pointer. The handler is
    // copied into the connection, so it outlives the constructor, and it runs inside guarded.
    // Adding the action to the window is what lets its shortcut work.
    auto action = [this](QAction*& a, const char* name, auto run) {
        a = addFormAction(QString::fromLatin1(name));
        a->setText(QString::fromLatin1(name));
        a->setProperty("Category", QStringLiteral("FitnesActions"));
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
        connect(a, &QAction::triggered, this, [run] { guarded(run); });
    };
    action(acClient, "acClient", [this] { OpenFitnessWindow(QStringLiteral("client")); });
    action(acVisit, "acVisit", [this] { OpenFitnessWindow(QStringLiteral("visit")); });
    action(acChess, "acChess", [this] { OpenFitnessWindow(QStringLiteral("chess")); });
    action(acSheduler, "acSheduler", [this] { OpenFitnessWindow(QStringLiteral("sched")); });
    action(acPaket, "acPaket", [this] { OpenFitnessWindow(QStringLiteral("pack")); });
    action(acRooms, "acRooms", [this] { OpenFitnessWindow(QStringLiteral("rooms")); });
    action(acReport, "acReport", [this] { OpenFitnessWindow(QStringLiteral("report")); });
    action(acTimeSheets, "acTimeSheets", [this] { OpenFitnessWindow(QStringLiteral("times")); });
    // Either right is enough. Rights are tested at the press, so without them the button stays
    // enabled and the press does nothing.
    action(acShifts, "acShifts", [] {
        if ((HasFrontRight(QStringLiteral("CAN_OPEN_SHIFTS")) || HasFrontRight(QStringLiteral("CAN_CLOSE_SHIFTS"))) &&
            frontWindows().showFrontShiftsFor)
            frontWindows().showFrontShiftsFor(1);
    });
    action(acCasseOperaion, "acCasseOperaion", [] {
        if (HasFrontRight(QStringLiteral("CAN_CASH_DOCS")) && frontWindows().showFrontCash)
            frontWindows().showFrontCash();
    });
    action(acFiscalPrinters, "acFiscalPrinters", [this] {
        if (HasFrontRight(QStringLiteral("IS_FISCAL_OPERATOR")) && frontWindows().showFiscalOperations)
            frontWindows().showFiscalOperations(this);
    });
    action(acPayTerminals, "acPayTerminals", [this] {
        if (frontWindows().showPayTerminals)
            frontWindows().showPayTerminals(this);
    });
    // Ends the modal run with result 1, which the function set in InstallFitnessScreen returns to
    // its caller.
    action(acBackOffice, "acBackOffice", [this] {
        if (HasFrontRight(QStringLiteral("IS_BACK_ALLOW")))
            done(1);
    });
    // A button of its own that does nothing yet.
    acRegCheck = addFormAction(QStringLiteral("acRegCheck"));
    acRegCheck->setText(QStringLiteral("acRegCheck"));
    acRegCheck->setEnabled(false);

    auto* g = new QGridLayout(this);
    // The button holds no logic: it triggers the action and copies its text and enabled state
    // whenever the action changes. The first copy is made by hand, since changed is not emitted
    // for the state the action already has.
    auto make = [this](QPushButton*& b, const char* name, QAction* a) {
        b = new QPushButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setMinimumSize(240, 64);
        QFont f = b->font();
        f.setPointSize(13);
        b->setFont(f);
        connect(b, &QPushButton::clicked, a, &QAction::trigger);
        connect(a, &QAction::changed, b, [b, a] {
            b->setText(a->text());
            b->setEnabled(a->isEnabled());
        });
        b->setText(a->text());
        b->setEnabled(a->isEnabled());
    };
    make(bbClient, "bbClient", acClient);
    make(bbVisit, "bbVisit", acVisit);
    make(bbChess, "bbChess", acChess);
    make(bbShifts, "bbShifts", acShifts);
    make(bbReports, "bbReports", acReport);
    make(bbtFiscalPrinters, "bbtFiscalPrinters", acFiscalPrinters);
    make(bbtPayTerminals, "bbtPayTerminals", acPayTerminals);
    make(bbPaket, "bbPaket", acPaket);
    make(bbScheduler, "bbScheduler", acSheduler);
    make(bbRooms, "bbRooms", acRooms);
    make(bbTimeSheets, "bbTimeSheets", acTimeSheets);
    make(bbCasseOperation, "bbCasseOperation", acCasseOperaion);
    make(bbRegCheck, "bbRegCheck", acRegCheck);
    make(bbBackOffice, "bbBackOffice", acBackOffice);
    // acClose is not created in this constructor, yet it must exist by now, because make reads its
    // text at once.
    make(bbClose, "bbClose", acClose);
    // The position in a list is the grid row, so reordering a list moves its buttons.
    const QList<QPushButton*> left{bbClient, bbVisit, bbChess, bbShifts, bbReports, bbtFiscalPrinters, bbtPayTerminals};
    const QList<QPushButton*> right{bbPaket,          bbScheduler, bbRooms,      bbTimeSheets,
                                    bbCasseOperation, bbRegCheck,  bbBackOffice, bbClose};
    for (int i = 0; i < left.size(); ++i)
        g->addWidget(left[i], i, 0);
    for (int i = 0; i < right.size(); ++i)
        g->addWidget(right[i], i, 2);
    imFitness = new QLabel(this);
    imFitness->setObjectName(QStringLiteral("imFitness"));
    imFitness->setMinimumWidth(160);
    // The label spans the rows of the right list, the longer one: 8 rows against 7 on the left.
    g->addWidget(imFitness, 0, 1, right.size(), 1);
}

void TfFT_FRONT::FormCreate()
{
    TfTemplFrontEx::FormCreate();
    LoadFitnessHotKeys();
    // The buttons follow through the changed signal connected in the constructor, so the actions
    // must already exist.
    updateEnabled();
}

void TfFT_FRONT::updateEnabled()
{
    // A window nothing registered (client card, schedule, a catalogue or a report) has no
    // button to press.
    acClient->setEnabled(static_cast<bool>(fitnessWindows().clientCard));
    acChess->setEnabled(static_cast<bool>(fitnessWindows().chess));
    acSheduler->setEnabled(TableFormRegistered(QStringLiteral("JOR_FT_SCHEDULER")));
    acPaket->setEnabled(TableFormRegistered(QStringLiteral("DIC_FT_PACK")));
    acRooms->setEnabled(TableFormRegistered(QStringLiteral("DIC_ROOMS")));
    acReport->setEnabled(static_cast<bool>(frontWindows().showFrontReports));
    acTimeSheets->setEnabled(static_cast<bool>(frontWindows().showFrontTimesheet));
}

// Only the client card and the schedule get configurable shortcuts here.
void TfFT_FRONT::FormShow()
{
    TfTemplFrontEx::FormShow();
    acClient->setShortcut(FitnessHotKeys().ClientCard);
    acSheduler->setShortcut(FitnessHotKeys().Sheduler);
}

void TfFT_FRONT::FormClose()
{
    SaveFitnessHotKeys();
    TfTemplFrontEx::FormClose();
}

// An unknown word does nothing. The hooks are tested again here, so a call that bypasses a
// disabled button never invokes an empty one.
void TfFT_FRONT::OpenFitnessWindow(const QString& word)
{
    if (word == QLatin1String("client")) {
        if (fitnessWindows().clientCard)
            fitnessWindows().clientCard(this);
    } else if (word == QLatin1String("visit")) {
        ShowFitnessVisitDesk(this);
    } else if (word == QLatin1String("chess")) {
        if (fitnessWindows().chess)
            fitnessWindows().chess(this);
    } else if (word == QLatin1String("sched")) {
        openTable(this, "JOR_FT_SCHEDULER");
    } else if (word == QLatin1String("pack")) {
        openTable(this, "DIC_FT_PACK");
    } else if (word == QLatin1String("rooms")) {
        openTable(this, "DIC_ROOMS");
    } else if (word == QLatin1String("report")) {
        if (frontWindows().showFrontReports)
            frontWindows().showFrontReports();
    } else if (word == QLatin1String("times")) {
        if (frontWindows().showFrontTimesheet)
            frontWindows().showFrontTimesheet();
    }
}

void InstallFitnessScreen()
{
    // The first registration wins: a screen already set is kept, and a repeated call changes
    // nothing.
    if (screenWindow(TScreen::Fitness))
        return;
    // A new window is built for each run and destroyed when exec returns, so no state of the
    // window itself carries over. The widget passed in is ignored and the window has no owner.
    setScreenWindow(TScreen::Fitness, [](QWidget*) {
        TfFT_FRONT front(nullptr);
        front.ensureCreated();
        return front.exec();
    });
}

} // namespace tarvik
