// The record editors of the price list: the price group on its pages, the price row with
// its rooms and salary, a room of a price row, and a dated price.
#include "tarvik/catalogues/editor_controls.h"
#include "tarvik/catalogues/price_list.h"

#include "common/sql/sql_helpers.h"
#include "common/types/variant_values.h"
#include "tarvik/catalogues/counterparties.h"
#include "tarvik/catalogues/goods_catalogues.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/align.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/more_controls.h"
#include "tarvik/controls/value_combo.h"
#include "tarvik/core/fire_data.h"
#include "tarvik/core/main_sql.h"

#include <QAction>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tarvik {

namespace {

using namespace catalogue_controls;

// The field is read and written as the text 1 or 0, so a flag set here can be tested as a number
// elsewhere, as the price row editor does with IS_ENTER.
TUDBCheckBox* check(QWidget* parent, const char* name, const char* field, const QString& text, const QRect& r)
{
    auto* c = control<TUDBCheckBox>(parent, name, field, r);
    c->setText(text);
    c->SetValueChecked(QStringLiteral("1"));
    c->SetValueUnchecked(QStringLiteral("0"));
    return c;
}

// The object name is the key under which translateTabs looks for the page's caption; the caption
// passed here stays when no translation is found. addTab makes the tab widget the owner of the
// page, so nobody deletes it by hand.
QWidget* page(QTabWidget* tabs, const char* name, const QString& caption)
{
    auto* w = new QWidget;
    w->setObjectName(QLatin1String(name));
    tabs->addTab(w, caption);
    return w;
}

// The pages' captions in the user's language.
void translateTabs(const TfEditor* editor, QTabWidget* tabs)
{
    for (int i = 0; i < tabs->count(); ++i) {
        // The key is the language, the editor's object name and the page's object name. Renaming
        // an editor or a page therefore cuts it off from its stored caption without any error.
        const TDataComponent* c =
            FireData().GetDataComponent(editor->CurrLng(), editor->objectName(), tabs->widget(i)->objectName());
        // A missing, null or empty caption leaves the built-in one, so a gap in the translations
        // never gives a tab without text.
        if (c && isSet(c->Caption) && !c->Caption.toString().isEmpty())
            tabs->setTabText(i, c->Caption.toString());
    }
}

// Passes a factory and not a ready form, so the dictionary is created when the lookup asks for it
// and not while the editor is being built.
TUDBLookupCombo* subdivisionLookup(QWidget* parent, const char* name, const char* field, const QRect& r)
{
    return lookup(
        parent, name, field, QStringLiteral("DIC_SUBDIVISION"), QStringLiteral("NAME"),
        [] { return NewDicSubdivision(); }, r);
}

QTabWidget* mainTabs(QWidget* editor)
{
    auto* tabs = new QTabWidget(editor);
    tabs->setObjectName(QStringLiteral("pcMain"));
    SetAlign(tabs, TAlign::alClient);
    return tabs;
}

} // namespace

// ---- price group -------------------------------------------------------------------

TfDIC_PRICE_LIST_GRP_EDITOR::TfDIC_PRICE_LIST_GRP_EDITOR(QWidget* owner) : TfEditor(owner)
{
    // This name is part of the caption key in translateTabs, so it is data as much as a label.
    setObjectName(QStringLiteral("fDIC_PRICE_LIST_GRP_EDITOR"));
    setWindowTitle(QStringLiteral("Prices group"));
    resize(440, 420);
    pcMain = mainTabs(this);
    tsGeneral = page(pcMain, "tsGeneral", QStringLiteral("General"));
    tsMod = page(pcMain, "tsMod", QStringLiteral("Mod"));
    tsCalc = page(pcMain, "tsCalc", QStringLiteral("Calc"));
    tsAddParams = page(pcMain, "tsAddParams", QStringLiteral("Add Params"));
    tsSalary = page(pcMain, "tsSalary", QStringLiteral("Salary"));

    QWidget* g = tsGeneral;
    label(g, "lNAME", QStringLiteral("Name"), 8, 8, 400);
    edNAME = control<TUDBEdit>(g, "edNAME", "NAME", QRect(8, 26, 404, 24));
    label(g, "lGOODS_GRP_ID", QStringLiteral("Goods group"), 8, 56, 400);
    edGOODS_GRP_ID = control<TUDBLookupCombo>(g, "edGOODS_GRP_ID", "GOODS_GRP_ID", QRect(8, 74, 404, 24));
    edGOODS_GRP_ID->LookupTable = QStringLiteral("DIC_GOODS_GRP");
    edGOODS_GRP_ID->LookupResultField = QStringLiteral("NAME");
    // Picks the goods group from the goods tree and writes the choice to the record itself.
    // Without a data source the button does nothing.
    edGOODS_GRP_ID->OnBtnClick = [this](QObject*) {
        dataset::Query* q = DataSource();
        if (!q)
            return;
        const QVariant current = q->value(QStringLiteral("GOODS_GRP_ID"));
        const QVariant picked = GetNodeEx(current, [] { return NewDicGoods(); });
        // A cancelled pick or the same group again leaves before edit(). With group 12 stored and
        // 12 picked, the record is not put into edit mode and does not count as changed.
        if (!isSet(picked) || picked == current)
            return;
        // A record being inserted or edited can be written to already; just a browsed one has to
        // be switched over first.
        if (q->state() == dataset::State::Browse)
            q->edit();
        q->setValue(QStringLiteral("GOODS_GRP_ID"), picked);
    };
    // Emptying the goods group asks for consent first when the price group already has price rows.
    // An empty field returns at once, without a query or a question.
    edGOODS_GRP_ID->OnClearBtnClick = [this] {
        dataset::Query* q = DataSource();
        if (!q || !isSet(q->value(QStringLiteral("GOODS_GRP_ID"))))
            return;
        // One matching row is enough, hence "first 1 1". A new group whose ID is still null
        // matches nothing, because a comparison with null is not true in SQL, so it is cleared
        // without a question.
        const bool hasPrices =
            SqlExecValue(QStringLiteral("select first 1 1 from DIC_PRICE_LIST where GRP_ID = :GRP_ID"),
                         {q->value(QStringLiteral("ID"))}, WorkTransaction())
                .toInt() == 1;
        TUDBDialogs* dlg = MainGridFrameSources().dlg;
        if (hasPrices && dlg && !dlg->Confirm(dlg->GetMessage(QStringLiteral("pricelisthasprice"))))
            return;
        if (q->state() == dataset::State::Browse)
            q->edit();
        q->setValue(QStringLiteral("GOODS_GRP_ID"), QVariant());
    };
    label(g, "lSUBDIVISION_ID", QStringLiteral("Subdivision"), 8, 104, 198);
    edSUBDIVISION_ID = subdivisionLookup(g, "edSUBDIVISION_ID", "SUBDIVISION_ID", QRect(8, 122, 198, 24));
    // A copy of the handler that lookup() installed, taken before the field is overwritten. The
    // new handler wraps it; calling OnBtnClick from inside the wrapper instead would make it call
    // itself without end.
    const std::function<void(QObject*)> pickSubdivision = edSUBDIVISION_ID->OnBtnClick;
    edSUBDIVISION_ID->OnBtnClick = [this, pickSubdivision](QObject* sender) {
        dataset::Query* q = DataSource();
        // The value has to be read before the pick, since the inner handler reports nothing back
        // and the change is found by comparing the field before and after.
        const QVariant before = q ? q->value(QStringLiteral("SUBDIVISION_ID")) : QVariant();
        pickSubdivision(sender);
        // Going from subdivision 3 to 5 calls SubdivisionChosen; picking 3 again, or ending with
        // an empty field, does not. The flag limits this to the time the form is shown, between
        // FormShow and done.
        if (q && m_subdivisionLinked && isSet(q->value(QStringLiteral("SUBDIVISION_ID"))) &&
            q->value(QStringLiteral("SUBDIVISION_ID")) != before)
            SubdivisionChosen();
    };
    label(g, "lFISCAL_SUBDIVISION_ID", QStringLiteral("Additional subdivision"), 214, 104, 198);
    edFISCAL_SUBDIVISION_ID =
        subdivisionLookup(g, "edFISCAL_SUBDIVISION_ID", "FISCAL_SUBDIVISION_ID", QRect(214, 122, 198, 24));
    label(g, "lPRINT_SUBDIVISION_ID", QStringLiteral("Subdivision for printing"), 8, 152, 198);
    edPRINT_SUBDIVISION_ID =
        subdivisionLookup(g, "edPRINT_SUBDIVISION_ID", "PRINT_SUBDIVISION_ID", QRect(8, 170, 198, 24));
    label(g, "lCENTER_RESPONSIBLE_ID", QStringLiteral("Responsibility centre"), 214, 152, 198);
    edCENTER_RESPONSIBLE_ID = lookup(
        g, "edCENTER_RESPONSIBLE_ID", "CENTER_RESPONSIBLE_ID", QStringLiteral("DIC_ORG"), QStringLiteral("NAME"),
        [] { return NewDicOrg(); }, QRect(214, 170, 198, 24));
    label(g, "lFISCAL_GROUP", QStringLiteral("Tax group"), 8, 200, 198);
    cbFISCAL_GROUP = control<TUDBComboBoxEx>(g, "cbFISCAL_GROUP", "FISCAL_GROUP", QRect(8, 218, 198, 24));
    // The second argument is what the field stores and the text is what the user sees: "not
    // defined" is 0, the numbered groups store their own number and "without tax" is 100. Changing
    // a value here changes how stored groups are read.
    cbFISCAL_GROUP->AddValue(QStringLiteral("not defined"), 0);
    for (int i = 1; i <= 9; ++i)
        cbFISCAL_GROUP->AddValue(QString::number(i), i);
    cbFISCAL_GROUP->AddValue(QStringLiteral("without tax"), 100);
    label(g, "lADDITIONAL_FISCAL_GROUP", QStringLiteral("Additional tax group"), 214, 200, 198);
    cbADDITIONAL_FISCAL_GROUP =
        control<TUDBComboBoxEx>(g, "cbADDITIONAL_FISCAL_GROUP", "ADDITIONAL_FISCAL_GROUP", QRect(214, 218, 198, 24));
    // Offers 0 to 9 like the main tax group, but has no entry for 100.
    cbADDITIONAL_FISCAL_GROUP->AddValue(QStringLiteral("not def"), 0);
    for (int i = 1; i <= 9; ++i)
        cbADDITIONAL_FISCAL_GROUP->AddValue(QString::number(i), i);

    QWidget* c = tsCalc;
    label(c, "lINC_PERCENT", QStringLiteral("Increase, %"), 8, 8, 198);
    edINC_PERCENT = control<TUDBCalcEdit>(c, "edINC_PERCENT", "INC_PERCENT", QRect(8, 26, 198, 24));
    label(c, "lFRONT_SERVICE_PERCENT", QStringLiteral("Service, %"), 214, 8, 198);
    edFRONT_SERVICE_PERCENT =
        control<TUDBCalcEdit>(c, "edFRONT_SERVICE_PERCENT", "FRONT_SERVICE_PERCENT", QRect(214, 26, 198, 24));
    label(c, "lROUND_TO", QStringLiteral("Round to"), 8, 56, 198);
    edROUND_TO = control<TUDBCalcEdit>(c, "edROUND_TO", "ROUND_TO", QRect(8, 74, 198, 24));
    cbIGNORE_BILL_IN_PRICE = check(c, "cbIGNORE_BILL_IN_PRICE", "IGNORE_BILL_IN_PRICE",
                                   QStringLiteral("Bill not in the price"), QRect(8, 110, 404, 22));

    QWidget* a = tsAddParams;
    cbIS_ENTER = check(a, "cbIS_ENTER", "IS_ENTER", QStringLiteral("Entry to rooms"), QRect(8, 8, 404, 22));
    cbIS_SALES_CONTROL =
        check(a, "cbIS_SALES_CONTROL", "IS_SALES_CONTROL", QStringLiteral("Sales control"), QRect(8, 34, 404, 22));
    cbIS_FRONT_CAN_CHANGE = check(a, "cbIS_FRONT_CAN_CHANGE", "IS_FRONT_CAN_CHANGE",
                                  QStringLiteral("The front may change the price"), QRect(8, 60, 404, 22));
    label(a, "lIS_ON_TIMER", QStringLiteral("Sold by time"), 8, 92, 198);
    cbIS_ON_TIMER = control<TUDBComboBoxEx>(a, "cbIS_ON_TIMER", "IS_ON_TIMER", QRect(8, 110, 198, 24));
    // The stored value is the position in the list: None is 0, Seconds 1, Minutes 2, Hours 3.
    // Reordering the texts, or putting one in between, would give existing records another unit.
    int unit = 0;
    for (const char* text : {"None", "Seconds", "Minutes", "Hours"})
        cbIS_ON_TIMER->AddValue(QLatin1String(text), unit++);
    label(a, "lTIMER_ROUND_CNT", QStringLiteral("Timer rounding count"), 8, 140, 198);
    edTIMER_ROUND_CNT = control<TUDBSpinEdit>(a, "edTIMER_ROUND_CNT", "TIMER_ROUND_CNT", QRect(8, 158, 198, 24));
    edTIMER_ROUND_CNT->setRange(0, 1000000);
    label(a, "lTIMER_ROUND_TO", QStringLiteral("Timer round to"), 214, 140, 198);
    edTIMER_ROUND_TO = control<TUDBCalcEdit>(a, "edTIMER_ROUND_TO", "TIMER_ROUND_TO", QRect(214, 158, 198, 24));

    QWidget* s = tsSalary;
    label(s, "lSALARY_PERCENT", QStringLiteral("Salary percent"), 8, 8, 198);
    edSALARY_PERCENT = control<TUDBCalcEdit>(s, "edSALARY_PERCENT", "SALARY_PERCENT", QRect(8, 26, 198, 24));
    label(s, "lSALARY_SUM", QStringLiteral("Salary sum"), 214, 8, 198);
    edSALARY_SUM = control<TUDBCalcEdit>(s, "edSALARY_SUM", "SALARY_SUM", QRect(214, 26, 198, 24));

    // Fills the tsMod page, so it has to come after that page is created.
    createModifiers();
    // Connected after the pages are in place, because a QTabWidget emits currentChanged when its
    // first page is added, and pcMainChange should not run on a half-built form.
    connect(pcMain, &QTabWidget::currentChanged, this, &TfDIC_PRICE_LIST_GRP_EDITOR::pcMainChange);
    InstallAligner(this);
    setActiveControl(edNAME);
}

// The captions and the modifier list are filled here and not in the constructor: the list depends
// on the ID of the record in DataSource(), which the constructor does not receive.
void TfDIC_PRICE_LIST_GRP_EDITOR::FormCreate()
{
    TfEditor::FormCreate();
    translateTabs(this, pcMain);
    loadModifiers();
}

void TfDIC_PRICE_LIST_GRP_EDITOR::FormShow()
{
    TfEditor::FormShow();
    // Set after the base class has shown the form, so nothing that happens up to then can
    // overwrite the additional subdivision.
    m_subdivisionLinked = true;
}

void TfDIC_PRICE_LIST_GRP_EDITOR::done(int r)
{
    // Cleared before the base class closes the form, so the link is off during whatever closing
    // does to the record.
    m_subdivisionLinked = false;
    TfEditor::done(r);
}

// Makes the additional subdivision follow the main one after a pick by button. It replaces a value
// chosen earlier: with 7 in the additional field, picking 5 as the main subdivision leaves 5 in
// both. The user can still set the additional one apart afterwards.
void TfDIC_PRICE_LIST_GRP_EDITOR::SubdivisionChosen()
{
    dataset::Query* q = DataSource();
    if (!q || !q->isActive())
        return;
    if (q->state() == dataset::State::Browse)
        q->edit();
    // The field passes through null, so the second write is a change of value even when both
    // subdivisions were equal before.
    q->setValue(QStringLiteral("FISCAL_SUBDIVISION_ID"), QVariant());
    q->setValue(QStringLiteral("FISCAL_SUBDIVISION_ID"), q->value(QStringLiteral("SUBDIVISION_ID")));
}

// Runs on each change of page but acts just when the first page of a group still being inserted is
// left.
void TfDIC_PRICE_LIST_GRP_EDITOR::pcMainChange(int index)
{
    // The signal carries the new index alone, so the page being left is remembered in m_lastTab;
    // std::exchange stores the new index and hands back the old one.
    const int from = std::exchange(m_lastTab, index);
    dataset::Query* q = DataSource();
    // Going from page 0 to 2 during an insert stores the group. Going on from 2 to 3 returns here,
    // as from is 2. Coming back to 0 and leaving again also returns, because the state is Edit by
    // then.
    if (from != 0 || index == 0 || !q || q->state() != dataset::State::Insert)
        return;
    // A new group is stored before its other pages are worked on.
    try {
        // post() ends the insert and edit() opens the same record again, so the controls of the
        // other pages go on writing to it.
        q->post();
        q->edit();
    } catch (const std::exception& e) {
        // Going back would emit currentChanged and run this method again, so the signal is
        // blocked. With it blocked nothing updates m_lastTab, which is why it is set by hand:
        // after a failed move from 0 to 2 it holds 2, and the next attempt to leave page 0 would
        // look like a move from page 2 and skip the post.
        QSignalBlocker block(pcMain);
        pcMain->setCurrentIndex(0);
        m_lastTab = 0;
        if (TUDBDialogs* dlg = MainGridFrameSources().dlg)
            dlg->Error(dlg->GetMessage(QStringLiteral("cantinsertdata")), QString::fromUtf8(e.what()));
    }
}

// ---- price row ---------------------------------------------------------------------

TfDIC_PRICE_LIST_EDITOR::TfDIC_PRICE_LIST_EDITOR(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fDIC_PRICE_LIST_EDITOR"));
    setWindowTitle(QStringLiteral("Price editor"));
    resize(440, 330);
    pcMain = mainTabs(this);
    tsGeneral = page(pcMain, "tsGeneral", QStringLiteral("General"));
    tsRooms = page(pcMain, "tsRooms", QStringLiteral("Rooms"));
    tsSalary = page(pcMain, "tsSalary", QStringLiteral("Salary"));

    QWidget* g = tsGeneral;
    label(g, "lGOODS_NAME", QStringLiteral("Goods"), 8, 8, 404);
    edGOODS_NAME = control<TUDBEdit>(g, "edGOODS_NAME", "GOODS_NAME", QRect(8, 26, 404, 24));
    label(g, "lUNIT_NAME", QStringLiteral("Unit"), 8, 56, 130);
    edUnit_NAME = control<TUDBEdit>(g, "edUnit_NAME", "UNIT_NAME", QRect(8, 74, 130, 24));
    label(g, "lARTICLE", QStringLiteral("Article"), 146, 56, 130);
    edARTICLE = control<TUDBEdit>(g, "edARTICLE", "ARTICLE", QRect(146, 74, 130, 24));
    label(g, "lLAST_IN_PRICE", QStringLiteral("Last incoming price"), 284, 56, 128);
    edLAST_IN_PRICE = control<TUDBCalcEdit>(g, "edLAST_IN_PRICE", "LAST_IN_PRICE", QRect(284, 74, 128, 24));
    // These fields are shown for reference and cannot be typed into. The last incoming price is
    // set apart below because it is a TUDBCalcEdit, and the list in this loop holds one pointer
    // type.
    for (TUDBEdit* e : {edGOODS_NAME, edUnit_NAME, edARTICLE})
        e->SetReadOnly(true);
    edLAST_IN_PRICE->SetReadOnly(true);
    label(g, "lPRICE", QStringLiteral("Price"), 8, 104, 198);
    edPRICE = control<TUDBCalcEdit>(g, "edPRICE", "PRICE", QRect(8, 122, 198, 24));
    label(g, "lINDIVIDUAL_PERCENT", QStringLiteral("Individual percent"), 214, 104, 198);
    edINDIVIDUAL_PERCENT =
        control<TUDBCalcEdit>(g, "edINDIVIDUAL_PERCENT", "INDIVIDUAL_PERCENT", QRect(214, 122, 198, 24));
    label(g, "lPRINT_SUBDIVISION_ID", QStringLiteral("Subdivision for printing"), 8, 152, 404);
    edPRINT_SUBDIVISION_ID =
        subdivisionLookup(g, "edPRINT_SUBDIVISION_ID", "PRINT_SUBDIVISION_ID", QRect(8, 170, 404, 24));
    cbIS_ACTIVE = check(g, "cbIS_ACTIVE", "IS_ACTIVE", QStringLiteral("Active"), QRect(8, 204, 404, 22));
    cbIS_MODIFIER_MUST_BE_SPEC = check(g, "cbIS_MODIFIER_MUST_BE_SPEC", "IS_MODIFIER_MUST_BE_SPEC",
                                       QStringLiteral("A modifier must be chosen"), QRect(8, 230, 404, 22));
    cbIS_IGNORE_BILL_IN_PRICE = check(g, "cbIS_IGNORE_BILL_IN_PRICE", "IS_IGNORE_BILL_IN_PRICE",
                                      QStringLiteral("Bill not in the price"), QRect(8, 256, 404, 22));

    // Just built and laid out here; its table, transaction and handlers are given in FormCreate,
    // where the price row is known.
    frRooms = new uGeoGrid::TfrGrid(tsRooms);
    frRooms->setObjectName(QStringLiteral("frRooms"));
    auto* rl = new QVBoxLayout(tsRooms);
    rl->setContentsMargins(2, 2, 2, 2);
    rl->addWidget(frRooms);

    QWidget* s = tsSalary;
    label(s, "lSALARY_PERCENT", QStringLiteral("Salary percent"), 8, 8, 198);
    edSALARY_PERCENT = control<TUDBCalcEdit>(s, "edSALARY_PERCENT", "SALARY_PERCENT", QRect(8, 26, 198, 24));
    label(s, "lSALARY_SUM", QStringLiteral("Salary sum"), 214, 8, 198);
    edSALARY_SUM = control<TUDBCalcEdit>(s, "edSALARY_SUM", "SALARY_SUM", QRect(214, 26, 198, 24));

    connect(pcMain, &QTabWidget::currentChanged, this, &TfDIC_PRICE_LIST_EDITOR::pcMainChange);
    InstallAligner(this);
    setActiveControl(edPRICE);
}

// Finds out which row is being edited and whether its group grants entry to rooms, then sets up
// the rooms grid. The grid is configured even when its page stays hidden, but it is opened for
// entry groups alone.
void TfDIC_PRICE_LIST_EDITOR::FormCreate()
{
    TfEditor::FormCreate();
    translateTabs(this, pcMain);
    dataset::Query* q = DataSource();
    // Null when the goods stands in the list without a price row of its own. PriceRowId fills it
    // in later, and the grid handlers below read the member at the time they run, so they see the
    // new ID.
    m_rowId = q && q->isActive() ? q->value(QStringLiteral("ID")) : QVariant();
    // The rooms are those of an entry group's rows only.
    const bool entry = q && q->isActive() &&
                       SqlExecValue(QStringLiteral("select IS_ENTER from DIC_PRICE_LIST_GRP where ID = :GRP_ID"),
                                    {q->value(QStringLiteral("GRP_ID"))}, WorkTransaction())
                               .toInt() == 1;
    // The page is hidden, not removed, so tsRooms and its grid stay valid for the code below.
    pcMain->setTabVisible(pcMain->indexOf(tsRooms), entry);
    pcMain->setCurrentIndex(0);

    uGeoGrid::TfrGrid* f = frRooms;
    f->setDicName(QStringLiteral("DIC_PRICE_LIST_ROOMS"));
    f->setDataTableName(QStringLiteral("DIC_PRICE_LIST_ROOMS"));
    f->setGenerator(QStringLiteral("GEN_DIC_PRICE_LIST_ROOMS_ID"));
    // The grid reads and writes in the editor's own transaction, so the rooms and the price row
    // are kept or undone together, and a row stored by PriceRowId is visible to the grid before it
    // is committed.
    if (fbsql::Transaction* w = WorkTransaction()) {
        f->setTr(w);
        f->setTru(w);
    }
    // A commit after each room would also commit the price row in the shared transaction, and
    // Cancel could no longer take either back.
    f->setAutoCommit(false);
    f->setCaptionVisible(false);
    f->LanguageID = InterfaceLanguage();
    f->setCanInsert(true);
    f->setCanUpdate(true);
    f->setCanDelete(true);
    f->acCopy->setVisible(false);
    f->Editor = [](QWidget* o) -> QDialog* { return new TfDIC_PRICE_LIST_ROOMS_EDITOR(o); };
    // Runs at each opening, so the query gets the ID known at that moment; while there is no price
    // row the parameter is null.
    f->BeforeOpen = [this](dataset::Query& rooms) { rooms.setParam(QStringLiteral("ID"), m_rowId); };
    // Copying a room is refused outright. Adding one needs a price row to attach it to, so the row
    // is stored on demand; if that fails, PriceRowId returns null and the add is refused too.
    f->GridOnBeforAction = [this](QObject*, TEditAction a, bool& allow) {
        if (a == eacCopy)
            allow = false;
        else if (a == eacAdd && !isSet(PriceRowId(true)))
            allow = false;
    };
    // m_rowId is set by now, because GridOnBeforAction has already turned down an add without a
    // price row.
    f->AfterInsert = [this](dataset::Query& room) {
        room.setValue(QStringLiteral("PRICE_LIST_ID"), m_rowId);
        room.setValue(QStringLiteral("VISIT_TIME"), 12);
    };
    if (entry)
        f->Open();
}

// Gives the ID of the price row, storing the row first if it has none and storeFirst is true. A
// known ID is returned without touching the data, so the row is stored at most once. The result
// can still be null: with storeFirst false, without an active data source, or after a failed post.
QVariant TfDIC_PRICE_LIST_EDITOR::PriceRowId(bool storeFirst)
{
    dataset::Query* q = DataSource();
    if (isSet(m_rowId) || !storeFirst || !q || !q->isActive())
        return m_rowId;
    // A goods listed without its price row: the row is stored first, in this editor's
    // transaction, so that Cancel takes it back with its rooms.
    try {
        // A browsed record has nothing to post, so it is put into edit mode first even if the user
        // changed nothing.
        if (q->state() == dataset::State::Browse)
            q->edit();
        q->post();
        // The new row's ID is read back by its group and goods. The query must run in the work
        // transaction, as the row is not committed and another transaction would not find it.
        m_rowId = SqlExecValue(
            QStringLiteral("select first 1 ID from DIC_PRICE_LIST where GRP_ID = :GRP_ID and GOODS_ID = :GOODS_ID"),
            {q->value(QStringLiteral("GRP_ID")), q->value(QStringLiteral("GOODS_ID"))}, WorkTransaction());
        // post() has ended the editing, so it is opened again for the user, and the ID is put into
        // the record to match m_rowId.
        q->edit();
        q->setValue(QStringLiteral("ID"), m_rowId);
    } catch (...) {
        // The error is shown at the rooms grid, where the user asked for the add, and is not
        // passed on. If the post or the query threw, m_rowId is still null, which the caller takes
        // as a refusal.
        frRooms->showError(QStringLiteral("cantinsertdata"), std::current_exception());
    }
    return m_rowId;
}

void TfDIC_PRICE_LIST_EDITOR::pcMainChange(int index)
{
    // Compares the page and not its index, so the order of the pages can change. With no current
    // page the index is -1, widget() gives null and the method returns.
    if (pcMain->widget(index) != tsRooms)
        return;
    dataset::Query* rooms = frRooms->qr();
    // A grid opened earlier is refreshed; one not yet open, such as after a failed opening, is
    // opened.
    if (rooms && rooms->isActive())
        frRooms->Refresh();
    else
        frRooms->Open();
}

// ---- a room of a price row ---------------------------------------------------------

TfDIC_PRICE_LIST_ROOMS_EDITOR::TfDIC_PRICE_LIST_ROOMS_EDITOR(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fDIC_PRICE_LIST_ROOMS_EDITOR"));
    setWindowTitle(QStringLiteral("Room"));
    resize(360, 110);
    label(this, "lROOM_ID", QStringLiteral("Room"), 8, 8, 220);
    // The rooms are offered in a list of their names.
    cbROOM_ID = control<TUDBComboBoxEx>(this, "cbROOM_ID", "ROOM_ID", QRect(8, 26, 220, 24));
    TResults rows;
    // Read once, when the dialog is created. Ordering by ID after NAME keeps rooms of the same
    // name in a fixed order.
    SqlSelectRows(QStringLiteral("select ID, NAME from DIC_ROOMS order by NAME, ID"), {}, rows);
    // Column 1, the name, is what the user sees; column 0, the ID, is what goes into ROOM_ID.
    for (const TParams& r : rows)
        cbROOM_ID->AddValue(r.value(1).toString(), r.value(0));
    label(this, "lVISIT_TIME", QStringLiteral("Visit time"), 236, 8, 116);
    edVISIT_TIME = control<TUDBSpinEdit>(this, "edVISIT_TIME", "VISIT_TIME", QRect(236, 26, 116, 24));
    edVISIT_TIME->setRange(0, 1000000);
    // When the dialog is widened the room list grows with it, while the visit time keeps its width
    // and moves with the right edge.
    SetAnchors(cbROOM_ID, akLeft | akTop | akRight);
    SetAnchors(edVISIT_TIME, akTop | akRight);
    InstallAligner(this);
    setActiveControl(cbROOM_ID);
}

// Checks the room before the dialog may close with OK. Cancel goes straight to the base class, so
// an unfinished record can be left at any time.
void TfDIC_PRICE_LIST_ROOMS_EDITOR::done(int r)
{
    dataset::Query* q = DataSource();
    if (r == QDialog::Accepted && q && q->isActive() && !isSet(q->value(QStringLiteral("ROOM_ID")))) {
        if (TUDBDialogs* dlg = MainGridFrameSources().dlg)
            dlg->Warning(dlg->GetMessage(QStringLiteral("noroomchosen")));
        // Returning without calling TfEditor::done keeps the dialog open, with the focus on the
        // list that needs a choice.
        cbROOM_ID->setFocus();
        return;
    }
    // The room's name for the list, which shows rows as they were posted.
    if (r == QDialog::Accepted && q && q->isActive() && q->hasField(QStringLiteral("ROOM_NAME")))
        q->setValue(QStringLiteral("ROOM_NAME"), cbROOM_ID->currentText());
    TfEditor::done(r);
}

// ---- dated price -------------------------------------------------------------------

TfDIC_PRICE_LIST_DET_EDITOR::TfDIC_PRICE_LIST_DET_EDITOR(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fDIC_PRICE_LIST_DET_EDITOR"));
    setWindowTitle(QStringLiteral("Price editor"));
    resize(400, 150);
    label(this, "lDATE_FROM", QStringLiteral("From"), 8, 8, 180);
    edDATE_FROM = control<TUDBDateTimeEditor>(this, "edDATE_FROM", "DATE_FROM", QRect(8, 26, 180, 24));
    edDATE_FROM->SetKind(TdtKind::dtDateTime);
    label(this, "lPRICE", QStringLiteral("Price"), 200, 8, 190);
    edPRICE = control<TUDBCalcEdit>(this, "edPRICE", "PRICE", QRect(200, 26, 192, 24));
    label(this, "lTYPE_PRICE_ID", QStringLiteral("Price type"), 8, 56, 380);
    edTYPE_PRICE_ID = control<TUDBLookupCombo>(this, "edTYPE_PRICE_ID", "TYPE_PRICE_ID", QRect(8, 74, 384, 24));
    edTYPE_PRICE_ID->LookupTable = QStringLiteral("DIC_TYPE_PRICE");
    edTYPE_PRICE_ID->LookupResultField = QStringLiteral("NAME");
    // Picks the price type from its dictionary; as with the goods group, a cancelled or unchanged
    // pick leaves the record out of edit mode.
    edTYPE_PRICE_ID->OnBtnClick = [this](QObject*) {
        dataset::Query* q = DataSource();
        if (!q)
            return;
        const QVariant current = q->value(QStringLiteral("TYPE_PRICE_ID"));
        const QVariant picked = GetRecordEx(
            current, [] { return NewDicTypePrice(); }, nullptr, QString(), false, nullptr, this, false);
        if (!isSet(picked) || picked == current)
            return;
        if (q->state() == dataset::State::Browse)
            q->edit();
        q->setValue(QStringLiteral("TYPE_PRICE_ID"), picked);
    };
    InstallAligner(this);
    setActiveControl(edPRICE);
}

void TfDIC_PRICE_LIST_DET_EDITOR::FormShow()
{
    TfEditor::FormShow();
    // Only a future price chooses its start; every other one starts now.
    auto* list = qobject_cast<TfDIC_PRICE_LIST*>(FrameOwnerForm(qobject_cast<QWidget*>(parent())));
    // Show type 2 is the list's view of future prices. If the editor was opened from some other
    // form the cast gives null, and the start date is locked as for a current price.
    const bool future = list && list->cbShowType->Value().toInt() == 2;
    edDATE_FROM->setEnabled(future);
}

} // namespace tarvik
