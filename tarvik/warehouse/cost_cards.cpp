/*
 * Shows cost cards, the dated versions of the current card and the lines of the current version as
 * three linked grids; the versions sit on two tabs, production and processing, which share the one
 * line grid. Opening the cards opens the versions of the shown tab, and these open the lines;
 * editing rights run down the same chain. Prices, copies and the check whether a version may
 * change are left to database procedures. The card editor holds a further grid of preparation
 * times that works in the editor's own transaction, if it has one.
 */
#include "tarvik/warehouse/cost_cards.h"

#include "common/fbsql/transaction.h"
#include "common/types/variant_values.h"
#include "tarvik/catalogues/editor_controls.h"
#include "tarvik/catalogues/goods_catalogues.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/db_memo.h"
#include "tarvik/controls/more_controls.h"
#include "tarvik/controls/value_combo.h"
#include "tarvik/core/fire_data.h"
#include "tarvik/core/form_registry.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/warehouse/cost_card_line_editors.h"

#include <QCheckBox>
#include <QMenu>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

#include <memory>

namespace tarvik {

using namespace catalogue_controls;

namespace {

TUDBDialogs* dialogs()
{
    return MainGridFrameSources().dlg;
}

QString message(const char* key)
{
    TUDBDialogs* d = dialogs();
    return d ? d->GetMessage(QLatin1String(key)) : QLatin1String(key);
}

// Puts the action into the menu at the position, or last when the menu is shorter.
void insertAt(QMenu* menu, int position, QAction* action)
{
    const QList<QAction*> items = menu->actions();
    if (position < items.size())
        menu->insertAction(items.at(position), action);
    else
        menu->addAction(action);
}

void insertSeparatorAt(QMenu* menu, int position)
{
    // The menu owns the separator, which takes up a position like any other entry.
    auto* s = new QAction(menu);
    s->setSeparator(true);
    insertAt(menu, position, s);
}

// The pages' captions in the user's language.
void localizeTabs(QTabWidget* tabs, const QString& form, std::int64_t lng)
{
    for (int i = 0; i < tabs->count(); ++i) {
        // Pages are looked up by object name, so renaming a page loses its translation. A missing
        // or empty caption leaves the built-in text.
        const TDataComponent* c = FireData().GetDataComponent(lng, form, tabs->widget(i)->objectName());
        if (c && isSet(c->Caption) && !c->Caption.toString().isEmpty())
            tabs->setTabText(i, c->Caption.toString());
    }
}

uGeoGrid::TfrGrid* frame(QWidget* parent, const char* name)
{
    auto* f = new uGeoGrid::TfrGrid(parent);
    // The object name is more than a label: FormCreate and the card editor pass it to setNewName
    // as the grid's own name.
    f->setObjectName(QLatin1String(name));
    return f;
}

} // namespace

TfDIC_COST_CARDS::TfDIC_COST_CARDS(QWidget* owner) : TfDicEx(owner)
{
    setObjectName(QStringLiteral("fDIC_COST_CARDS"));
    setWindowTitle(QStringLiteral("Cost cards"));
    // The form deletes itself when closed, so it has to be created with new and no pointer to it
    // may be used afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(1100, 640);

    auto* spData = new QSplitter(Qt::Vertical, pData);
    spData->setObjectName(QStringLiteral("spData"));
    auto* layout = static_cast<QVBoxLayout*>(pData->layout());
    // The card grid leaves the base form's layout and moves into the splitter, which then takes
    // its place there.
    layout->removeWidget(frMaster);
    spData->addWidget(frMaster);
    auto* spLower = new QSplitter(Qt::Horizontal, spData);
    spLower->setObjectName(QStringLiteral("spLower"));
    pcCalc = new QTabWidget(spLower);
    pcCalc->setObjectName(QStringLiteral("pcCalc"));
    // Each row describes one tab and points to the members that receive its check box and grid.
    // The order matters: ActiveDates takes index 1 for processing.
    const struct {
        const char* page;
        const char* caption;
        const char* check;
        const char* grid;
        QCheckBox** box;
        uGeoGrid::TfrGrid** dates;
    } pages[] = {{"tsProduction", "Production", "chbShowInactive", "frDates", &chbShowInactive, &frDates},
                 {"tsProcessing", "Processing", "chbShowInactiveProc", "frDatesProcessing", &chbShowInactiveProc,
                  &frDatesProcessing}};
    for (const auto& p : pages) {
        auto* page = new QWidget(pcCalc);
        page->setObjectName(QLatin1String(p.page));
        auto* v = new QVBoxLayout(page);
        v->setContentsMargins(0, 0, 0, 0);
        *p.box = new QCheckBox(QStringLiteral("Show inactive"), page);
        (*p.box)->setObjectName(QLatin1String(p.check));
        v->addWidget(*p.box);
        *p.dates = frame(page, p.grid);
        v->addWidget(*p.dates);
        pcCalc->addTab(page, QLatin1String(p.caption));
    }
    frDet = frame(spLower, "frDet");
    spLower->addWidget(pcCalc);
    spLower->addWidget(frDet);
    spLower->setStretchFactor(1, 2);
    spData->addWidget(spLower);
    spData->setStretchFactor(0, 3);
    spData->setStretchFactor(1, 2);
    layout->addWidget(spData);

    auto action = [this](const char* name, const char* text, void (TfDIC_COST_CARDS::*handler)()) {
        QAction* a = addFormAction(QLatin1String(name));
        a->setText(QLatin1String(text));
        connect(a, &QAction::triggered, this, handler);
        return a;
    };
    acCalcCostPrice = action("acCalcCostPrice", "Compute the cost price", &TfDIC_COST_CARDS::acCalcCostPriceExecute);
    acCalcAllCostPrices =
        action("acCalcAllCostPrices", "Compute all cost prices", &TfDIC_COST_CARDS::acCalcAllCostPricesExecute);
    acCopyCostCard = action("acCopyCostCard", "Copy the card for a goods", &TfDIC_COST_CARDS::acCopyCostCardExecute);
    // The two copy actions are connected by hand because CopyDate needs to be told which version
    // grid it works on, while the helper above takes handlers without arguments.
    acCopyDate = addFormAction(QStringLiteral("acCopyDate"));
    acCopyDate->setText(QStringLiteral("Copy the version"));
    connect(acCopyDate, &QAction::triggered, this, [this] { CopyDate(frDates); });
    acCopyDateProcessing = addFormAction(QStringLiteral("acCopyDateProcessing"));
    acCopyDateProcessing->setText(QStringLiteral("Copy the version"));
    connect(acCopyDateProcessing, &QAction::triggered, this, [this] { CopyDate(frDatesProcessing); });
    // Comes last because FormCreate works with the tabs, grids and actions made above.
    ensureCreated();
}

void TfDIC_COST_CARDS::bindVersions(uGeoGrid::TfrGrid* dates, QCheckBox* showInactive)
{
    // Both version grids get the same wiring and draw their ids from one generator, so they differ
    // only in the grid and the check box passed in.
    dates->setGenerator(QStringLiteral("GEN_DIC_COST_CARDS_DATE_ID"));
    dates->MasterFieldName = QStringLiteral("ID");
    dates->DetailFieldName = QStringLiteral("HD_ID");
    dates->setMasterSource(frMaster->qr());
    dates->Editor = [](QWidget* o) -> QDialog* { return new TfDIC_COST_CARDS_DATE_EDITOR(o); };
    dates->BeforeOpen = [this, showInactive](dataset::Query& q) {
        // Without a current card the id is -1, so the query does not run with the id of a card
        // shown earlier.
        q.setParam(QStringLiteral("ID"), frMaster->hasRows() ? id64(frMaster->ID()) : id64(qint64(-1)));
        q.setParam(QStringLiteral("SHOW_INACTIVE"), showInactive->isChecked() ? 1 : 0);
    };
    dates->AfterInsert = [this](dataset::Query& q) {
        q.setValue(QStringLiteral("HD_ID"), id64(frMaster->ID()));
        // The date proposed for a new version comes from the server, so workstations with
        // different clocks agree on it.
        q.setValue(QStringLiteral("DATE_FROM"), GetServerDateTime());
        q.setValue(QStringLiteral("IS_ACTIVE"), 1);
    };
    dates->AfterOpen = [this, dates](dataset::Query&) {
        // The line grid belongs to the shown tab; opening the hidden tab's versions must not
        // reload it.
        if (dates == ActiveDates())
            frDet->Open();
        ApplyLowerRights();
    };
    dates->AfterScroll = [this](dataset::Query&) { ApplyLowerRights(); };
    dates->AfterRefresh = [this](dataset::Query&) { ApplyLowerRights(); };
    dates->GridOnBeforAction = [this, dates](QObject*, TEditAction a, bool& allow) {
        // Editing and deleting touch an existing version and need the database's consent; adding
        // and copying leave the existing one alone and are not asked about.
        if ((a == eacEdit || a == eacDel) && dates->hasRows() && !VersionChangeAllowed(id64(dates->ID())))
            allow = false;
    };
    dates->GridOnAction = [dates](QObject*, TEditAction a) {
        if (a == eacAdd || a == eacCopy || a == eacEdit || a == eacDel)
            dates->Refresh();
    };
    connect(showInactive, &QCheckBox::clicked, dates, [dates] { dates->Refresh(); });
}

void TfDIC_COST_CARDS::FormCreate()
{
    const std::int64_t user = CurrentSession().UserID();
    // The three lower grids share the dictionary name and are told apart by their own names, so
    // all of this is set before anything opens them.
    for (uGeoGrid::TfrGrid* f : {frDates, frDatesProcessing, frDet}) {
        f->setDicName(QStringLiteral("DIC_COST_CARDS"));
        f->setNewName(f->objectName());
        f->UserID = user;
        f->LanguageID = InterfaceLanguage();
        f->setisDebug(MainGridFrameSources().DebugMode);
    }
    frDet->setGenerator(QStringLiteral("GEN_DIC_COST_CARDS_DT_ID"));
    TfDicEx::FormCreate();
    frMaster->Editor = [](QWidget* o) -> QDialog* { return new TfDIC_COST_CARDS_EDITOR(o); };
    localizeTabs(pcCalc, objectName(), CurrLng());
    bindVersions(frDates, chbShowInactive);
    bindVersions(frDatesProcessing, chbShowInactiveProc);
    frDet->MasterFieldName = QStringLiteral("ID");
    frDet->DetailFieldName = QStringLiteral("DATE_ID");
    frDet->BeforeOpen = [this](dataset::Query& q) {
        // The active tab is asked for at each opening, not once, so the same handler serves both
        // tabs. With no version the id is -1, as for the versions above.
        uGeoGrid::TfrGrid* d = ActiveDates();
        q.setParam(QStringLiteral("ID"), d->hasRows() ? id64(d->ID()) : id64(qint64(-1)));
    };
    frDet->AfterInsert = [this](dataset::Query& q) {
        q.setValue(QStringLiteral("DATE_ID"), id64(ActiveDates()->ID()));
        // The share starts at 0 on both tabs, though only the processing line editor has a control
        // for it.
        q.setValue(QStringLiteral("COST_PERCENT"), 0);
    };
    frDet->AfterOpen = [this](dataset::Query&) { ApplyLowerRights(); };
    frDet->AfterRefresh = [this](dataset::Query&) { ApplyLowerRights(); };
    frDet->AfterDelete = [this](dataset::Query&) { ApplyLowerRights(); };
    // The handler already in place is kept and called first; replacing it outright would lose what
    // the base form does on insert.
    const TDataSetNotify cardBase = frMaster->AfterInsert;
    frMaster->AfterInsert = [cardBase](dataset::Query& q) {
        if (cardBase)
            cardBase(q);
        // The card number comes from the database for this user and workstation and is taken on
        // insert, before the user has filled in anything.
        q.setValue(QStringLiteral("NUM"),
                   SqlExecValue(QStringLiteral("select NUMBER from GET_NUMBER(:USER_ID, :WS_ID, :JOR)"),
                                {id64(CurrentSession().UserID()), id64(CurrentSession().WSID()),
                                 QStringLiteral("DIC_COST_CARDS")}));
        // With a recipe of 1 the quantities per unit and per recipe are equal, and the line editor
        // has a divisor other than zero.
        q.setValue(QStringLiteral("RECIPE_COUNT"), 1);
    };
    const TAfterActionExecutedEvent cardAction = frMaster->GridOnAction;
    // Works together with frMasterGridOnBeforAction, which stores the unit before an edit. A unit
    // changed from 3 to 5 recomputes the price, an unchanged one does not. The flag is cleared
    // after whatever action ran, so a stored unit is not compared a second time.
    frMaster->GridOnAction = [this, cardAction](QObject* s, TEditAction a) {
        if (cardAction)
            cardAction(s, a);
        // A new unit of output changes what a unit costs.
        if (a == eacEdit && m_editing && frMaster->hasRows() && frMaster->qr()->value(QStringLiteral("UNIT_ID")) != m_oldUnit) {
            SqlExecValue(QStringLiteral("execute procedure SET_COST_CARD_INCOM_PRICE(:ID, 1)"), {id64(frMaster->ID())});
            frMaster->Refresh();
        }
        m_editing = false;
    };
    // The versions of the page shown follow the cards from their first opening on.
    const TDataSetNotify cardsOpened = frMaster->AfterOpen;
    frMaster->AfterOpen = [this, cardsOpened](dataset::Query& q) {
        if (cardsOpened)
            cardsOpened(q);
        openVersions();
    };
    for (const char* f : {"GROSS", "NET", "RECIPE_COUNT", "RECIPE_COUNT_NET"})
        frDet->AddRoundField(QLatin1String(f), 3);
    frMaster->AddRoundField(QStringLiteral("CALC_MASS"), 3);
    frMaster->AddRoundField(QStringLiteral("RECIPE_COUNT"), 3);
    frMaster->AddRoundField(QStringLiteral("PERCENTAGE_MARGIN"), 2);
    frMaster->AddRoundField(QStringLiteral("INCOM_PRICE"), 2);

    // Inserted in rising order, so each entry lands right behind the one before; another order
    // would push earlier entries away from their positions.
    insertSeparatorAt(frMaster->pm, 5);
    insertAt(frMaster->pm, 6, acCalcCostPrice);
    insertAt(frMaster->pm, 7, acCalcAllCostPrices);
    insertAt(frMaster->pm, 8, acCopyCostCard);
    for (auto [dates, copy] : {std::pair{frDates, acCopyDate}, std::pair{frDatesProcessing, acCopyDateProcessing}}) {
        insertSeparatorAt(dates->pm, 6);
        insertAt(dates->pm, 7, copy);
    }
    CreateUserFunction(frDates);
    CreateUserFunction(frDet);
    connect(pcCalc, &QTabWidget::currentChanged, this, [this] { pcCalcChange(); });
    // Called once by hand because no tab change has happened yet, and this call gives the line
    // grid its first editor and master source.
    pcCalcChange();
}

uGeoGrid::TfrGrid* TfDIC_COST_CARDS::ActiveDates() const
{
    // Any index but 1, including -1 for no current tab, counts as production.
    return pcCalc->currentIndex() == 1 ? frDatesProcessing : frDates;
}

void TfDIC_COST_CARDS::pcCalcChange()
{
    uGeoGrid::TfrGrid* dates = ActiveDates();
    const bool processing = dates == frDatesProcessing;
    dataset::Query* card = frMaster->qr();
    // Each tab needs its own line editor, so the factory is replaced on a tab change. It also
    // passes on the card's query, from which the editor reads the recipe count and the unit name.
    frDet->Editor = [processing, card](QWidget* o) -> QDialog* {
        auto* e = processing ? new TfDIC_COST_CARDS_DT_PROCESSING(o) : new TfDIC_COST_CARDS_DT(o);
        e->Card = card;
        return e;
    };
    frDet->setMasterSource(dates->qr());
    // Before the cards are open there is nothing to load; openVersions catches up once they are.
    if (frMaster->qr() && frMaster->qr()->isActive()) {
        dates->Open();
        frDet->Refresh();
    }
    ApplyLowerRights();
}

void TfDIC_COST_CARDS::ApplyMasterRights()
{
    // The base form settles the card rights first, because the lower grids derive theirs from the
    // state of the card grid's edit action.
    TfDicEx::ApplyMasterRights();
    ApplyLowerRights();
}

void TfDIC_COST_CARDS::frMasterAfterScroll(dataset::Query& q)
{
    TfDicEx::frMasterAfterScroll(q);
    openVersions();
    ApplyLowerRights();
}

void TfDIC_COST_CARDS::openVersions()
{
    uGeoGrid::TfrGrid* dates = ActiveDates();
    if (!dates || !frMaster->qr() || !frMaster->qr()->isActive())
        return;
    // Only grids that are still closed are opened, so calling this on each move between cards does
    // not reload what is already open. The line grid has its own test because the versions may be
    // open while the lines are not.
    if (!dates->qr()->isActive())
        dates->Open();
    if (!frDet->qr()->isActive())
        frDet->Open();
}

void TfDIC_COST_CARDS::frMasterAfterRefresh(dataset::Query& q)
{
    TfDicEx::frMasterAfterRefresh(q);
    ApplyLowerRights();
}

void TfDIC_COST_CARDS::ApplyLowerRights()
{
    // Rights may be applied before the lower grids exist, and then there is nothing to set.
    if (!frDates || !frDet)
        return;
    // Versions may be changed when the card itself may be edited and there is a card to attach
    // them to.
    const bool cards = frMaster->acEdit && frMaster->acEdit->isEnabled() && frMaster->hasRows();
    for (uGeoGrid::TfrGrid* d : {frDates, frDatesProcessing}) {
        d->setCanInsert(cards);
        d->setCanUpdate(cards);
        d->setCanDelete(cards);
    }
    uGeoGrid::TfrGrid* dates = ActiveDates();
    const bool versions = dates->CanUpdate();
    // A new line stores the id of its version, so adding needs a version row as well as the right.
    // With cards editable but no versions, versions can be added and lines cannot.
    frDet->setCanInsert(versions && dates->hasRows());
    frDet->setCanUpdate(versions);
    frDet->setCanDelete(versions);
    // The add action is set here as well, so that it follows the presence of a version row and not
    // just the right.
    frDet->acAdd->setEnabled(frDet->CanInsert());
}

bool TfDIC_COST_CARDS::VersionChangeAllowed(const QVariant& versionId)
{
    // The procedure refuses by raising an error. Any exception counts as a refusal, so a check
    // that could not run blocks the change too. True means the caller may go on.
    try {
        SqlExecValue(QStringLiteral("execute procedure CHECK_COST_CARD_U(:DATE_ID)"), {versionId});
    } catch (const std::exception&) {
        if (TUDBDialogs* d = dialogs())
            d->Error(message("caclusedin"));
        return false;
    }
    return true;
}

void TfDIC_COST_CARDS::frMasterGridOnBeforAction(QObject* sender, TEditAction action, bool& allow)
{
    TfDicEx::frMasterGridOnBeforAction(sender, action, allow);
    // A veto from the base form stands, and without a row there is neither a version to check nor
    // a unit to remember.
    if (!allow || !frMaster->hasRows())
        return;
    if (action == eacDel) {
        uGeoGrid::TfrGrid* dates = ActiveDates();
        if (dates->hasRows() && !VersionChangeAllowed(id64(dates->ID())))
            allow = false;
    } else if (action == eacEdit) {
        // Has to be read now: once the editor has closed, the field holds the new unit and the two
        // could no longer be compared.
        m_oldUnit = frMaster->qr()->value(QStringLiteral("UNIT_ID"));
        m_editing = true;
    }
}

void TfDIC_COST_CARDS::acCalcCostPriceExecute()
{
    TUDBDialogs* d = dialogs();
    // Without a dialogs object there is nobody to confirm, so nothing is computed.
    if (!frMaster->hasRows() || !d || !d->Confirm(message("costcardconfirm")))
        return;
    SqlExecValue(QStringLiteral("execute procedure SET_COST_CARD_INCOM_PRICE(:ID, 1)"), {id64(frMaster->ID())});
    frMaster->Refresh();
}

void TfDIC_COST_CARDS::acCalcAllCostPricesExecute()
{
    TUDBDialogs* d = dialogs();
    if (!d || !d->Confirm(message("recalcallcostcardprice")))
        return;
    SqlExecValue(QStringLiteral("execute procedure SET_ALL_COST_CARD_INC_PRICE"));
}

void TfDIC_COST_CARDS::acCopyCostCardExecute()
{
    if (!frMaster->hasRows())
        return;
    // The user picks the goods the copy is meant for; leaving without a choice gives an unset
    // value and no copy is made.
    const QVariant goods = GetRecordEx(QVariant(), [] { return NewDicGoods(); }, nullptr, QString(), true, nullptr, this,
                                       false);
    if (!isSet(goods))
        return;
    SqlExecProcedure(QStringLiteral("COST_CARD_COPY"), {id64(CurrentSession().UserID()),
                                                        id64(CurrentSession().WSID()), id64(frMaster->ID()), goods});
    frMaster->Refresh();
}

void TfDIC_COST_CARDS::CopyDate(uGeoGrid::TfrGrid* dates)
{
    // Copying adds a version, so it needs the right to insert as well as a version to copy from.
    if (!dates->hasRows() || !dates->CanInsert())
        return;
    dataset::Query* q = dates->qr();
    // Read before append(), which makes the new row current; after that the grid's id would no
    // longer be that of the source.
    const QVariant oldId = id64(dates->ID());
    q->append();
    // The copy procedure takes both ids, so the new version must have one before it is saved. The
    // generator is used only when append() has not filled it in.
    if (!isSet(q->value(QStringLiteral("ID"))))
        q->setValue(QStringLiteral("ID"), id64(GenID(QStringLiteral("GEN_DIC_COST_CARDS_DATE_ID"))));
    const QVariant newId = q->value(QStringLiteral("ID"));
    {
        // The editor is bound to the grid's query, and the block destroys it before the grids are
        // refreshed below.
        auto editor = std::make_unique<TfDIC_COST_CARDS_DATE_EDITOR>(dates);
        editor->setDataSource(q);
        fbsql::Transaction* tru = dates->tru();
        if (editor->exec() == QDialog::Accepted) {
            // The version and its copied lines are saved together: a version is never
            // left behind without the lines it was made to carry.
            try {
                // The version is posted first so that its row exists when the procedure copies
                // lines to it. Both steps use the grid's write transaction while it is active.
                q->post();
                SqlExecProcedure(QStringLiteral("COPY_COST_CARD"), {oldId, newId}, tru && tru->isActive() ? tru : nullptr);
                if (tru && tru->isActive())
                    tru->commit();
            } catch (...) {
                // If the post failed the row is still being inserted and has to be cancelled; if
                // the copying failed the row is already posted, and the rollback removes it.
                if (q->state() != dataset::State::Browse)
                    q->cancel();
                if (tru && tru->isActive())
                    tru->rollback();
                dates->showError(QStringLiteral("cantinsertdata"), std::current_exception());
                dates->Refresh();
                return;
            }
        } else {
            // The user gave up: the unsaved row is dropped and the transaction is closed without a
            // trace.
            if (q->state() != dataset::State::Browse)
                q->cancel();
            if (tru && tru->isActive())
                tru->rollback();
        }
    }
    dates->Refresh();
    // Comes after the versions, since the lines are read for whichever version is then current.
    frDet->Refresh();
}

// ---- the editors --------------------------------------------------------------------

TfDIC_COST_CARDS_EDITOR::TfDIC_COST_CARDS_EDITOR(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fDIC_COST_CARDS_EDITOR"));
    setWindowTitle(QStringLiteral("Cost card"));
    resize(640, 470);
    pcMain = new QTabWidget(this);
    pcMain->setObjectName(QStringLiteral("pcMain"));
    pcMain->setGeometry(4, 4, 632, 424);
    auto page = [this](const char* name, const char* caption) {
        auto* w = new QWidget(pcMain);
        w->setObjectName(QLatin1String(name));
        pcMain->addTab(w, QLatin1String(caption));
        return w;
    };
    QWidget* general = page("tsGeneral", "General");
    label(general, "lNUM", QStringLiteral("Number"), 8, 8, 120);
    control<TUDBEdit>(general, "edNUM", "NUM", QRect(8, 26, 120, 24));
    label(general, "lGOODS_ID", QStringLiteral("Goods"), 136, 8, 300);
    edGOODS_ID = lookup(general, "edGOODS_ID", "GOODS_ID", QStringLiteral("DIC_GOODS"), QStringLiteral("NAME"),
                        [] { return NewDicGoods(); }, QRect(136, 26, 320, 24));
    const auto pick = edGOODS_ID->OnBtnClick;
    edGOODS_ID->OnBtnClick = [this, pick](QObject* s) {
        if (pick)
            pick(s);
        if (dataset::Query* q = DataSource()) {
            // The units on offer belong to the goods, so the list is reloaded first and its first
            // unit taken, or null when it is empty.
            edUNIT_ID->SetGoodsID(q->value(QStringLiteral("GOODS_ID")));
            q->setValue(QStringLiteral("UNIT_ID"), edUNIT_ID->count() > 0 ? edUNIT_ID->GetValueOfIndex(0) : QVariant());
        }
    };
    label(general, "lUNIT_ID", QStringLiteral("Unit"), 464, 8, 150);
    edUNIT_ID = control<TUDBUnitComboBox>(general, "edUNIT_ID", "UNIT_ID", QRect(464, 26, 150, 24));
    label(general, "lRECIPE_COUNT", QStringLiteral("Recipe count"), 8, 56, 150);
    control<TUDBCalcEdit>(general, "edRECIPE_COUNT", "RECIPE_COUNT", QRect(8, 74, 150, 24));
    label(general, "lACTUAL_MASS", QStringLiteral("Actual mass"), 166, 56, 150);
    control<TUDBCalcEdit>(general, "edACTUAL_MASS", "ACTUAL_MASS", QRect(166, 74, 150, 24));
    label(general, "lPERCENTAGE_MARGIN", QStringLiteral("Margin %"), 324, 56, 150);
    control<TUDBCalcEdit>(general, "edPERCENTAGE_MARGIN", "PERCENTAGE_MARGIN", QRect(324, 74, 150, 24));
    label(general, "lAUTHOR", QStringLiteral("Author"), 8, 104, 300);
    control<TUDBEdit>(general, "edAUTHOR", "AUTHOR", QRect(8, 122, 300, 24));
    label(general, "lFOLDED", QStringLiteral("Composed by"), 316, 104, 300);
    control<TUDBEdit>(general, "edFOLDED", "FOLDED", QRect(316, 122, 298, 24));
    label(general, "lDESCR", QStringLiteral("Description"), 8, 152, 300);
    control<TUDBMemo>(general, "edDESCR", "DESCR", QRect(8, 170, 606, 70));
    label(general, "lPrepareTimes", QStringLiteral("Preparation times"), 8, 246, 300);
    frPrepareTimes = frame(general, "frPrepareTimes");
    frPrepareTimes->setGeometry(8, 264, 606, 124);

    // The memo pages, one row per page. A null caption marks a page whose single memo has no
    // label, as the tab's title already says what it is.
    const struct {
        const char* page;
        const char* caption;
        std::initializer_list<std::pair<const char*, const char*>> fields;
    } memos[] = {{"tsTechnology", "Preparation Technology", {{"PREPARATION_TECHNOLOGY", nullptr}}},
                 {"tsCharacteristic", "Characteristic", {{"CHARACTERISTIC", nullptr}}},
                 {"tsAdditionally", "Additionally",
                  {{"APPEARANCE", "Appearance"}, {"CONSISTENCY", "Consistency"}, {"SMEL_TASTE", "Smell and taste"}}},
                 {"tsIndexes", "Indexes",
                  {{"PHYSIC_CHEMICAL_INDEXES", "Physical and chemical indexes"},
                   {"MICROBIOLOGICAL_INDEXES", "Microbiological indexes"}}}};
    for (const auto& m : memos) {
        QWidget* w = page(m.page, m.caption);
        const int n = static_cast<int>(m.fields.size());
        // Shares out the page height. For three fields h = (380 - 60) / 3 = 106: the first label
        // stands at 8, its memo at 26 to 132, the next label at 136, and the last memo ends at
        // 388. A memo without a caption ignores h and gets 370.
        const int h = (380 - n * 20) / n;
        int y = 8;
        for (const auto& [f, caption] : m.fields) {
            const QByteArray name = QByteArray("ed") + f;
            if (caption) {
                label(w, (QByteArray("l") + f).constData(), QLatin1String(caption), 8, y, 400);
                y += 18;
            }
            control<TUDBMemo>(w, name.constData(), f, QRect(8, y, 606, caption ? h : 370));
            y += h + 4;
        }
    }
    // Connected after the pages are added, because adding the first one already emits
    // currentChanged.
    connect(pcMain, &QTabWidget::currentChanged, this, [this](int i) { pcMainChange(i); });
    ensureCreated();
}

void TfDIC_COST_CARDS_EDITOR::FormCreate()
{
    TfEditor::FormCreate();
    localizeTabs(pcMain, objectName(), CurrLng());
}

void TfDIC_COST_CARDS_EDITOR::FormShow()
{
    TfEditor::FormShow();
    dataset::Query* q = DataSource();
    if (!q)
        return;
    edUNIT_ID->SetGoodsID(q->value(QStringLiteral("GOODS_ID")));
    // A database set earlier is kept; otherwise the grid takes the one the main grids use.
    if (!frPrepareTimes->DataBase())
        frPrepareTimes->setDataBase(MainGridFrameSources().DB);
    frPrepareTimes->setDicName(QStringLiteral("DIC_COST_CARDS"));
    frPrepareTimes->setNewName(frPrepareTimes->objectName());
    frPrepareTimes->setGenerator(QStringLiteral("GEN_DIC_COST_CARDS_PREPARE_TIME"));
    frPrepareTimes->setToolBarVisible(false);
    // The grid reads and writes in the editor's transaction and does not commit by itself, so it
    // can see a card that is not committed yet, and its rows are kept or dropped together with
    // that card.
    if (WorkTransaction()) {
        frPrepareTimes->setTr(WorkTransaction());
        frPrepareTimes->setTru(WorkTransaction());
    }
    frPrepareTimes->setAutoCommit(false);
    frPrepareTimes->Editor = [](QWidget* o) -> QDialog* { return new TfCOST_CARD_PREPARE_TIMES_EDITOR(o); };
    // The card id is asked for at each opening, so a refresh after the card has been posted uses
    // the id it has then.
    frPrepareTimes->BeforeOpen = [this](dataset::Query& p) {
        p.setParam(QStringLiteral("COST_CARD_ID"), DataSource() ? DataSource()->value(QStringLiteral("ID")) : QVariant());
    };
    frPrepareTimes->AfterInsert = [this](dataset::Query& p) {
        p.setValue(QStringLiteral("COST_CARD_ID"), DataSource() ? DataSource()->value(QStringLiteral("ID")) : QVariant());
    };
    // Opened only after the handlers are set, since BeforeOpen supplies the query's card id.
    frPrepareTimes->Open();
    if (q->state() == dataset::State::Insert)
        edGOODS_ID->setFocus();
}

void TfDIC_COST_CARDS_EDITOR::pcMainChange(int page)
{
    dataset::Query* q = DataSource();
    // Leaving the first page saves a new card within the form and goes straight back to editing
    // it, then re-reads the preparation times. It happens once per card: afterwards the state is
    // no longer Insert.
    if (m_page == 0 && page != 0 && q && q->state() == dataset::State::Insert) {
        q->post();
        q->edit();
        frPrepareTimes->Refresh();
    }
    // The signal gives only the new page, so the page being left has to be remembered here.
    m_page = page;
}

TfDIC_COST_CARDS_DATE_EDITOR::TfDIC_COST_CARDS_DATE_EDITOR(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fDIC_COST_CARDS_DATE_EDITOR"));
    setWindowTitle(QStringLiteral("Cost card version"));
    resize(320, 110);
    label(this, "lDATE_FROM", QStringLiteral("Valid from"), 8, 8, 200);
    edDATE_FROM = control<TUDBDateTimeEditor>(this, "edDATE_FROM", "DATE_FROM", QRect(8, 26, 200, 24));
    // A version is valid from a moment, not just a day, matching the date and time proposed when
    // one is added.
    edDATE_FROM->SetKind(TdtKind::dtDateTime);
    control<TUDBCheckBox>(this, "chbIS_ACTIVE", "IS_ACTIVE", QRect(216, 26, 96, 24))->setText(QStringLiteral("Active"));
    ensureCreated();
}

// Edits one row of the card editor's preparation times: a time of day from which the given number
// of minutes applies. The grid there fills in the card id, so it has no control here.
TfCOST_CARD_PREPARE_TIMES_EDITOR::TfCOST_CARD_PREPARE_TIMES_EDITOR(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fCOST_CARD_PREPARE_TIMES_EDITOR"));
    setWindowTitle(QStringLiteral("Preparation time"));
    resize(260, 100);
    label(this, "lTIME_FROM", QStringLiteral("From"), 8, 8, 120);
    control<TUDBTimeEditor>(this, "edTIME_FROM", "TIME_FROM", QRect(8, 26, 120, 24));
    label(this, "lPREPARE_MINUTES", QStringLiteral("Minutes"), 136, 8, 116);
    control<TUDBSpinEdit>(this, "edPREPARE_MINUTES", "PREPARE_MINUTES", QRect(136, 26, 116, 24));
    ensureCreated();
}

void RegisterCostCardForms()
{
    // Ties the table name to a factory, so the registry can create the form without knowing its
    // class. Each call makes a new form, which deletes itself on closing.
    RegisterTableForm(QStringLiteral("DIC_COST_CARDS"), [](QWidget* o) { return new TfDIC_COST_CARDS(o); });
}

} // namespace tarvik
