/*
 * Runs two catalogues: discount sets with their conditions, and certificates with their standard
 * nominals. In both, FormCreate hangs handlers on the grids that fill in new rows and names the
 * dialogs that edit them. The condition editor is steered by the field APPLY_TO_ID: its click
 * handlers read the stored value back, reset fields that do not fit it and show or disable
 * controls, while its two sub-lists work in the condition's own transaction. Certificate codes
 * come from CertificateBarcode, whether a row is added by hand or a batch is written by
 * GenerateCertificates.
 */
#include "tarvik/catalogues/discounts_certificates.h"
#include "tarvik/catalogues/certificate_editors.h"
#include "tarvik/catalogues/sales_count_editors.h"
#include "tarvik/catalogues/editor_controls.h"

#include "common/sql/sql_helpers.h"
#include "common/types/variant_values.h"
#include "common/util/barcode.h"
#include "common/util/text.h"
#include "tarvik/catalogues/counterparties.h"
#include "tarvik/catalogues/goods_catalogues.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/align.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/more_controls.h"
#include "tarvik/controls/ui_helpers.h"
#include "tarvik/controls/value_combo.h"
#include "tarvik/core/fire_data.h"
#include "tarvik/core/form_registry.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/forms/UfJorEx.h"
#include "tarvik/forms/form_components.h"
#include "tarvik/forms/uLookupEdit.h"

#include <QAction>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QSplitter>
#include <QVBoxLayout>

namespace tarvik {

namespace {

using namespace catalogue_controls;

// Fixes what the box stores, 1 when ticked and 0 when not, which matches the numbers the
// AfterInsert handlers set as defaults.
TUDBCheckBox* check(QWidget* parent, const char* name, const char* field, const QString& text, const QRect& bounds)
{
    auto* c = control<TUDBCheckBox>(parent, name, field, bounds);
    c->setText(text);
    c->SetValueChecked(QStringLiteral("1"));
    c->SetValueUnchecked(QStringLiteral("0"));
    return c;
}

TUDBRadioGroup* radio(QWidget* parent, const char* name, const char* field, const QStringList& items, const QRect& bounds)
{
    auto* r = control<TUDBRadioGroup>(parent, name, field, bounds);
    r->SetItems(items);
    return r;
}

// Does nothing without an active dataset, and moves a browsing one into edit before writing. A
// caller that must not turn mere viewing into a change has to test the state itself, as
// rgAPPLY_TOClick does.
void setField(dataset::Query* q, const QString& field, const QVariant& value)
{
    if (!q || !q->isActive())
        return;
    if (q->state() == dataset::State::Browse)
        q->edit();
    q->setValue(field, value);
}

} // namespace

// ---- discount sets ------------------------------------------------------------------

TfDIC_SALES::TfDIC_SALES(QWidget* owner) : TfDicEx(owner)
{
    setObjectName(QStringLiteral("fDIC_SALES"));
    setWindowTitle(QStringLiteral("Discounts"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(980, 600);
    frDetail = stackDetail(spDetail, QStringLiteral("frDetail"), QStringLiteral("DIC_SALES"));
    spDetail->setSizes({260, 240});
    addBorderMoves(spDetail, acMoveDown, acMoveUp);
    frDetail->setDataTableName(QStringLiteral("DIC_SALES_DT"));
    frDetail->setGenerator(QStringLiteral("GEN_DIC_SALES_DT_ID"));
    // frDetail has to be made and named by now, as FormCreate uses it without a check.
    ensureCreated();
}

void TfDIC_SALES::FormCreate()
{
    TfDicEx::FormCreate();
    frDetail->UserID = CurrentSession().UserID();
    if (frMaster->qr())
        frDetail->setMasterSource(frMaster->qr());
    frTree->FilterEditor = [](QWidget* o) -> QDialog* { return new TfBASE_FILTER_EDITOR(o); };
    frMaster->Editor = [](QWidget* o) -> QDialog* { return new TfDIC_SALES_EDITOR(o); };
    frDetail->Editor = [](QWidget* o) -> QDialog* { return new TfDIC_SALES_DET_EDITOR(o); };
    frDetail->AddRoundField(QStringLiteral("PRICE_GROUP"), 0);
    DaysOfWeek = LoadWeekdayNames();
    // The handler already on the grid is kept and called first. Replacing it would lose its work,
    // and where both set the same field the values below win.
    const TDataSetNotify base = frMaster->AfterInsert;
    frMaster->AfterInsert = [base](dataset::Query& q) {
        if (base)
            base(q);
        q.setValue(QStringLiteral("IS_ACTIVE"), 1);
        q.setValue(QStringLiteral("SALE_TYPE_ID"), 0);
        q.setValue(QStringLiteral("DATE_START"), QDate::currentDate());
        q.setValue(QStringLiteral("DATE_STOP"), QDate::currentDate());
    };
    // The conditions belong to the current set, so they are opened after the sets are. The handler
    // that was there before still runs first.
    frMaster->AfterOpen = [this, opened = frMaster->AfterOpen](dataset::Query& q) {
        if (opened)
            opened(q);
        frDetail->Open();
    };
    frDetail->AfterInsert = [this](dataset::Query& q) {
        // Ties the new condition to the set that is current in the upper grid.
        q.setValue(QStringLiteral("HD_ID"), frMaster->qr()->value(QStringLiteral("ID")));
        // Read once, so DATE_FROM and DATE_TO are the same day even when the row is added around
        // midnight.
        const QDate today = QDate::currentDate();
        // DAYS_OF_WEEK 127 is 1+2+4+8+16+32+64, which LoadDaysFromMask shows as seven ticked days.
        // The zeros for the radio groups stand for their first items: specification, time of
        // create, apply and percent.
        const std::pair<const char*, QVariant> defaults[] = {
            {"IS_ACTIVE", 1},       {"APPLY_SALE_ON_ID", 0}, {"DATE_FROM", today},  {"DATE_TO", today},
            {"SALE_PERCENT", 0},    {"TIME_DISC", 0},        {"DAYS_OF_WEEK", 127}, {"IS_AFTER_ENTER", 0},
            {"TYPE_ID", 0},         {"APPLY_OR_ELIMINATE_SALE_ID", 0},              {"SEX_ID", 2},
            {"APPLY_TO_ID", 0},     {"APPLY_SALE_ONE_GOOD_ID", 0},                  {"MIN_CHECK_SUM", 0},
            {"IS_BIRTHDAY", 0},     {"BIRTHDAY_CNT", 1}};
        for (const auto& [f, v] : defaults)
            q.setValue(QLatin1String(f), v);
    };
    // Gives the detail grid its first rights, which are derived from the master grid's edit
    // action.
    UpdateActions(frMaster);
}

// Uses the day names loaded in FormCreate, so it has to be called after that.
QString TfDIC_SALES::FillDaysOfWeek(int mask) const { return DaysMaskToText(mask, DaysOfWeek, false); }

void TfDIC_SALES::UpdateActions(QObject* sender)
{
    TfDicEx::UpdateActions(sender);
    if (!frDetail)
        return;
    // The conditions may change exactly when the set may.
    const bool can = frMaster->acEdit && frMaster->acEdit->isEnabled();
    // Insert, update, delete and copy share one answer, and a missing edit action counts as no.
    frDetail->setCanInsert(can);
    frDetail->setCanUpdate(can);
    frDetail->setCanDelete(can);
    if (frDetail->acCopy)
        frDetail->acCopy->setEnabled(can);
}

// Adds a look at the clients before a set is deleted. The base decides first; the look is skipped
// if it refused, if the action is not a delete or if the grid has no row.
void TfDIC_SALES::frMasterGridOnBeforAction(QObject* sender, TEditAction action, bool& allow)
{
    TfDicEx::frMasterGridOnBeforAction(sender, action, allow);
    if (!allow || action != eacDel || !frMaster->hasRows())
        return;
    const QVariant sale = id64(frMaster->ID());
    // Asks whether a client is linked at all, so the names are read just for sets in use.
    if (SqlExecValue(QStringLiteral("select first 1 1 from DIC_CLIENT_SALES where SALE_ID = :SALE_ID"), {sale}).toInt() != 1)
        return;
    TResults rows;
    SqlSelectRows(QStringLiteral("select C.CODE_NAME from DIC_CLIENT C, DIC_CLIENT_SALES CS where CS.SALE_ID = :SALE_ID and "
                                 "CS.CLIENT_ID = C.ID"),
                  {sale}, rows);
    // Each name ends in a carriage return, which keeps the clients apart in the text of the
    // warning. The warning informs the user; allow keeps the value the base gave it.
    QString names;
    for (const TParams& r : rows)
        names += r.value(0).toString() + QLatin1Char('\r');
    if (TUDBDialogs* dlg = MainGridFrameSources().dlg)
        dlg->Warning(dlg->GetMessage(QStringLiteral("salesisuseddeleteit")), names);
}

// Bound controls with no handlers behind them. A new set therefore shows the defaults of
// TfDIC_SALES: active, general, and today in both dates.
TfDIC_SALES_EDITOR::TfDIC_SALES_EDITOR(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fDIC_SALES_EDITOR"));
    setWindowTitle(QStringLiteral("Discount"));
    resize(420, 200);
    label(this, "lNAME", QStringLiteral("Name"), 8, 8, 300);
    control<TUDBEdit>(this, "edNAME", "NAME", QRect(8, 26, 404, 24));
    radio(this, "rgSALE_TYPE_ID", "SALE_TYPE_ID", {QStringLiteral("general"), QStringLiteral("clients")}, QRect(8, 56, 200, 64));
    check(this, "chIS_ACTIVE", "IS_ACTIVE", QStringLiteral("Is Active"), QRect(216, 60, 190, 22));
    label(this, "lDATE_START", QStringLiteral("From"), 8, 126, 190);
    control<TUDBEdit>(this, "edDATE_START", "DATE_START", QRect(8, 144, 190, 24));
    label(this, "lDATE_STOP", QStringLiteral("To"), 216, 126, 190);
    control<TUDBEdit>(this, "edDATE_STOP", "DATE_STOP", QRect(216, 144, 196, 24));
    InstallAligner(this);
}

// ---- the condition editor -----------------------------------------------------------

TfDIC_SALES_DET_EDITOR::TfDIC_SALES_DET_EDITOR(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fDIC_SALES_DET_EDITOR"));
    setWindowTitle(QStringLiteral("Condition"));
    resize(640, 560);
    label(this, "lNAME", QStringLiteral("Name"), 8, 8, 300);
    control<TUDBEdit>(this, "edNAME", "NAME", QRect(8, 26, 440, 24));
    check(this, "chbIsActive", "IS_ACTIVE", QStringLiteral("Is Active"), QRect(460, 26, 170, 22));
    // The order of the items carries meaning, as mode() returns their position: 0 specification, 1
    // check, 2 count, 3 countupd, 4 opt, 5 allcount. Moving an item would shift every comparison
    // in rgAPPLY_TOClick and rgTypeClick.
    rgAPPLY_TO = radio(this, "rgAPPLY_TO", "APPLY_TO_ID",
                       {QStringLiteral("specification"), QStringLiteral("check"), QStringLiteral("count"),
                        QStringLiteral("countupd"), QStringLiteral("opt"), QStringLiteral("allcount")},
                       QRect(8, 56, 150, 170));
    rgApplySaleOn = radio(this, "rgApplySaleOn", "APPLY_SALE_ON_ID", {QStringLiteral("time of  create"), QStringLiteral("time of add")},
                          QRect(166, 56, 150, 70));
    rgApplyEliminateSale = radio(this, "rgApplyEliminateSale", "APPLY_OR_ELIMINATE_SALE_ID",
                                 {QStringLiteral("apply"), QStringLiteral("eliminate")}, QRect(324, 56, 150, 70));
    rgType = radio(this, "rgType", "TYPE_ID", {QStringLiteral("percent"), QStringLiteral("sum")}, QRect(482, 56, 150, 70));
    label(this, "lDateFrom", QStringLiteral("From"), 166, 132, 100);
    control<TUDBEdit>(this, "edDateFrom", "DATE_FROM", QRect(166, 150, 100, 24));
    label(this, "lDateTo", QStringLiteral("To"), 274, 132, 100);
    control<TUDBEdit>(this, "edDateTo", "DATE_TO", QRect(274, 150, 100, 24));
    chbUseTimeDiscount = check(this, "chbUseTimeDiscount", "TIME_DISC", QStringLiteral("Use Time Discount"), QRect(382, 150, 160, 22));
    edTimeStart = control<TUDBEdit>(this, "edTimeStart", "TIME_START", QRect(382, 176, 120, 24));
    edTimeStop = control<TUDBEdit>(this, "edTimeStop", "TIME_STOP", QRect(510, 176, 120, 24));
    label(this, "lSubdivision", QStringLiteral("Subdivision"), 166, 180, 200);
    edSubdivision = lookup(this, "edSubdivision", "SUBDIVISION_ID", QStringLiteral("DIC_SUBDIVISION"), QStringLiteral("NAME"),
                           [] { return NewDicSubdivision(); }, QRect(166, 198, 208, 24));
    label(this, "lPriceList", QStringLiteral("Price list"), 8, 232, 200);
    edPriceList = lookup(this, "edPriceList", "PRICE_GROUP_ID", QStringLiteral("DIC_PRICE_LIST_GRP"), QStringLiteral("NAME"),
                         [] { return NewDicPriceList(); }, QRect(8, 250, 300, 24));
    label(this, "lGoods", QStringLiteral("Goods"), 316, 232, 200);
    edGoods = lookup(this, "edGoods", "GOODS_ID", QStringLiteral("DIC_GOODS"), QStringLiteral("NAME"), [] { return NewDicGoods(); },
                     QRect(316, 250, 316, 24));
    chbIS_AFTER_ENTER = check(this, "chbIS_AFTER_ENTER", "IS_AFTER_ENTER", QStringLiteral("Only after enter"), QRect(8, 282, 200, 22));
    label(this, "lAccumSum", QStringLiteral("Accum. Sum"), 216, 284, 100);
    edAccumSum = control<TUDBCalcEdit>(this, "edAccumSum", "ACCUM_SUM", QRect(316, 282, 120, 24));
    lSalePerc = label(this, "lSalePerc", QStringLiteral("Sale percent"), 8, 314, 150);
    // Shares the strip from x 165 to 351 with edMIN_CHECK_SUM below. Alone it is 186 wide; for the
    // check mode rgAPPLY_TOClick moves it to 261 with a width of 90, which leaves 165 to 255 for
    // the minimum sum.
    edSalePerc = control<TUDBCalcEdit>(this, "edSalePerc", "SALE_PERCENT", QRect(165, 312, 186, 24));
    edMIN_CHECK_SUM = control<TUDBCalcEdit>(this, "edMIN_CHECK_SUM", "MIN_CHECK_SUM", QRect(165, 312, 90, 24));
    clbDays = new QListWidget(this);
    clbDays->setObjectName(QStringLiteral("clbDays"));
    clbDays->setGeometry(482, 312, 150, 140);
    // The position of a day gives its bit in the mask: Monday is item 0 with value 1, Sunday item
    // 6 with value 64. The items start unticked and are set from the record in FormShow.
    for (const char* d : {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"}) {
        auto* item = new QListWidgetItem(QLatin1String(d), clbDays);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    check(this, "cbBirthday", "IS_BIRTHDAY", QStringLiteral("Birthday"), QRect(8, 344, 100, 22));
    control<TUDBCalcEdit>(this, "edBirthdayCnt", "BIRTHDAY_CNT", QRect(116, 342, 80, 24));
    lGoodsForBuy = label(this, "lGoodsForBuy", QStringLiteral("Goods for buy"), 8, 376, 110);
    edBuyCnt = control<TUDBCalcEdit>(this, "edBuyCnt", "CNT_BUY", QRect(120, 374, 80, 24));
    lGoodsForSale = label(this, "lGoodsForSale", QStringLiteral("Goods for sale"), 210, 376, 110);
    edSaleCnt = control<TUDBCalcEdit>(this, "edSaleCnt", "CNT_SALE", QRect(320, 374, 80, 24));
    // This grid and frSalesCnt take up the same rectangle, so at most one of them may be visible;
    // rgAPPLY_TOClick sees to that.
    frGoodsForBy = new uGeoGrid::TfrGrid(this);
    frGoodsForBy->setObjectName(QStringLiteral("frGoodsForBy"));
    frGoodsForBy->setGeometry(8, 404, 466, 110);
    frSalesCnt = new uGeoGrid::TfrGrid(this);
    frSalesCnt->setObjectName(QStringLiteral("frSalesCnt"));
    frSalesCnt->setGeometry(8, 404, 466, 110);
    frGoodsForBy->setGenerator(QStringLiteral("GEN_DIC_SALES_DT_CNT_ID"));
    frSalesCnt->setGenerator(QStringLiteral("GEN_DIC_SALES_CNT_UPD_ID"));
    InstallAligner(this);
    // A radio group tells of the click before it stores the new value: the handlers run
    // once it is stored.
    rgAPPLY_TO->OnClick = [this] { QMetaObject::invokeMethod(this, [this] { rgAPPLY_TOClick(); }, Qt::QueuedConnection); };
    rgType->OnClick = [this] { QMetaObject::invokeMethod(this, [this] { rgTypeClick(); }, Qt::QueuedConnection); };
    rgApplyEliminateSale->OnClick = [this] {
        QMetaObject::invokeMethod(this, [this] { rgApplyEliminateSaleClick(); }, Qt::QueuedConnection);
    };
    connect(chbUseTimeDiscount, &QCheckBox::clicked, this, &TfDIC_SALES_DET_EDITOR::chbUseTimeDiscountClick);
    // itemChanged is also sent when code sets a check state, which is why LoadDaysFromMask blocks
    // the list's signals and clbDaysClick tests m_loading.
    connect(clbDays, &QListWidget::itemChanged, this, [this] { clbDaysClick(); });
}

// Reads the field and not the radio group, so it is right before the first click too. After a
// click the new value has to be stored before this is called. An inactive dataset or a null field
// gives 0, the specification mode.
int TfDIC_SALES_DET_EDITOR::mode() const
{
    dataset::Query* q = DataSource();
    return q && q->isActive() ? q->value(QStringLiteral("APPLY_TO_ID")).toInt() : 0;
}

void TfDIC_SALES_DET_EDITOR::FormCreate()
{
    TfEditor::FormCreate();
    // The transaction that writes the condition, if there is one, is handed to both sub-lists. In
    // Firebird an uncommitted row is seen only inside its own transaction, so rows that refer to a
    // condition posted a moment ago have to be written in the same one.
    fbsql::Transaction* w = nullptr;
    if (dataset::Query* q = DataSource(); q && q->updateObject())
        w = q->updateObject()->transaction();
    struct List {
        uGeoGrid::TfrGrid* frame;
        const char* table;
    };
    for (const List& l : {List{frGoodsForBy, "DIC_SALES_DT_CNT"}, List{frSalesCnt, "DIC_SALES_CNT_UPD"}}) {
        l.frame->setDicName(QLatin1String(l.table));
        l.frame->setDataTableName(QLatin1String(l.table));
        if (w) {
            l.frame->setTr(w);
            l.frame->setTru(w);
        }
        // The lists must not commit on their own: their rows belong to the condition and are kept
        // or dropped with its transaction.
        l.frame->setAutoCommit(false);
        l.frame->setCaptionVisible(false);
        // Limits the list to this condition. The ID is read at each opening, so it is the one of
        // the row being edited at that time.
        l.frame->BeforeOpen = [this](dataset::Query& q) { q.setParam(QStringLiteral("SALE_DT_ID"), DataSource()->value(QStringLiteral("ID"))); };
        l.frame->GridOnBeforAction = [this](QObject*, TEditAction a, bool& allow) {
            // A sub-row points to the condition through SALE_DT_ID, so a condition still being
            // inserted is written first. If that fails, the add is refused.
            if (a == eacAdd && !postNewCondition())
                allow = false;
        };
    }
    frGoodsForBy->Editor = [](QWidget* o) -> QDialog* { return new TfSALES_DT_COUNT_EDITOR(o); };
    frSalesCnt->Editor = [](QWidget* o) -> QDialog* { return new TfDIC_SALES_CNT_UPD_EDITOR(o); };
    frGoodsForBy->AfterInsert = [this](dataset::Query& q) {
        q.setValue(QStringLiteral("SALE_DT_ID"), DataSource()->value(QStringLiteral("ID")));
        q.setValue(QStringLiteral("GOODS_TYPE_ID"), 0);
    };
    frSalesCnt->AfterInsert = [this](dataset::Query& q) {
        q.setValue(QStringLiteral("SALE_DT_ID"), DataSource()->value(QStringLiteral("ID")));
        q.setValue(QStringLiteral("GOODS_TYPE_ID"), 0);
        q.setValue(QStringLiteral("CNT"), 0);
        q.setValue(QStringLiteral("SALE_SUM"), 0);
    };
    // Further steps are copies of the first, which keeps their goods.
    auto stepActions = [this](dataset::Query&) {
        const bool empty = !frSalesCnt->hasRows();
        frSalesCnt->acAdd->setEnabled(empty);
        if (frSalesCnt->acCopy)
            frSalesCnt->acCopy->setEnabled(!empty);
    };
    // Opening sets the two actions for the first time; scrolling sets them again as the current
    // row moves.
    frSalesCnt->AfterOpen = stepActions;
    frSalesCnt->AfterScroll = stepActions;
}

// Writes a condition that so far exists just in the dataset. In any state but insert there is
// nothing to write and the answer is true, so adding a second sub-row does not post again.
bool TfDIC_SALES_DET_EDITOR::postNewCondition()
{
    dataset::Query* q = DataSource();
    if (!q || q->state() != dataset::State::Insert)
        return true;
    try {
        // edit() follows at once because the user is still in the dialog and goes on changing the
        // same record after the sub-row is added.
        q->post();
        q->edit();
    } catch (...) {
        // An exception stops here: it is shown and becomes false, which the caller uses to refuse
        // the add. The goods grid shows the message for both lists.
        frGoodsForBy->showError(QStringLiteral("cantinsertdata"), std::current_exception());
        return false;
    }
    return true;
}

void TfDIC_SALES_DET_EDITOR::FormShow()
{
    TfEditor::FormShow();
    // While this is set clbDaysClick writes nothing, so filling in the ticks cannot put the record
    // into edit.
    m_loading = true;
    chbUseTimeDiscountClick();
    dataset::Query* q = DataSource();
    // Without a dataset 127 ticks all seven days.
    LoadDaysFromMask(q ? q->value(QStringLiteral("DAYS_OF_WEEK")).toInt() : 127);
    m_loading = false;
    // The order of these two matters. rgAPPLY_TOClick may reset APPLY_OR_ELIMINATE_SALE_ID to 0,
    // and rgApplyEliminateSaleClick then reads that field to enable or disable its controls.
    rgAPPLY_TOClick();
    rgApplyEliminateSaleClick();
    frGoodsForBy->Open();
    frSalesCnt->Open();
}

// Takes a mask of 0 to 127 apart from the highest bit down, subtracting each bit it ticks. 65
// ticks Sunday for 64, leaves 1, passes over Saturday to Tuesday and ticks Monday.
void TfDIC_SALES_DET_EDITOR::LoadDaysFromMask(int mask)
{
    const QSignalBlocker block(clbDays);
    int rest = mask;
    for (int n = 6; n >= 0; --n) {
        const int bit = 1 << n;
        const bool on = rest >= bit;
        if (on)
            rest -= bit;
        clbDays->item(n)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    }
}

// Builds the mask anew from the ticks, so it does not matter which item changed: Monday and Friday
// give 1 + 16 = 17.
void TfDIC_SALES_DET_EDITOR::clbDaysClick()
{
    if (m_loading)
        return;
    int mask = 0;
    for (int n = 0; n < 7; ++n)
        if (clbDays->item(n)->checkState() == Qt::Checked)
            mask += 1 << n;
    setField(DataSource(), QStringLiteral("DAYS_OF_WEEK"), mask);
}

// The times are disabled, not emptied, so times entered earlier stay in the record when the box is
// cleared.
void TfDIC_SALES_DET_EDITOR::chbUseTimeDiscountClick()
{
    const bool on = chbUseTimeDiscount->isChecked();
    edTimeStart->setEnabled(on);
    edTimeStop->setEnabled(on);
}

// Fits first the record and then the controls to the mode. For mode 1 the price group and goods
// are emptied and APPLY_SALE_ON_ID becomes 1; price list, goods and the choice of time are
// disabled, and the minimum check sum appears.
void TfDIC_SALES_DET_EDITOR::rgAPPLY_TOClick()
{
    dataset::Query* q = DataSource();
    const int m = mode();
    // The resets below apply to a record already in edit or insert. Without this test setField
    // would move a browsed record into edit as soon as the form is shown.
    const bool editing = q && q->state() != dataset::State::Browse;
    // Price list and goods are disabled in these modes, so the user could not empty them by hand.
    if (editing && (m == 1 || m == 2 || m == 5)) {
        setField(q, QStringLiteral("PRICE_GROUP_ID"), QVariant());
        setField(q, QStringLiteral("GOODS_ID"), QVariant());
    }
    if (editing && m == 1)
        setField(q, QStringLiteral("APPLY_SALE_ON_ID"), 1);
    // From mode 2 on these four settings are disabled below, so they go back to neutral values and
    // leave no hidden restriction on the condition.
    if (editing && m >= 2) {
        setField(q, QStringLiteral("APPLY_OR_ELIMINATE_SALE_ID"), 0);
        setField(q, QStringLiteral("SUBDIVISION_ID"), QVariant());
        setField(q, QStringLiteral("ACCUM_SUM"), 0);
        setField(q, QStringLiteral("IS_AFTER_ENTER"), 0);
    }
    rgApplySaleOn->setEnabled(m == 0);
    edPriceList->setEnabled(m == 0);
    edGoods->setEnabled(m == 0);
    for (QWidget* w : std::initializer_list<QWidget*>{rgApplyEliminateSale, edSubdivision, edAccumSum, chbIS_AFTER_ENTER})
        w->setEnabled(m < 2);
    // Modes 2 and 5 work with the buy and sale counts and frGoodsForBy, modes 3 and 4 with
    // frSalesCnt; modes 0 and 1 show neither list.
    const bool counts = m == 2 || m == 5;
    for (QWidget* w : std::initializer_list<QWidget*>{lGoodsForBuy, edBuyCnt, lGoodsForSale, edSaleCnt, frGoodsForBy})
        w->setVisible(counts);
    frSalesCnt->setVisible(m == 3 || m == 4);
    edMIN_CHECK_SUM->setVisible(m == 1);
    if (m == 1)
        edSalePerc->setGeometry(261, edSalePerc->y(), 90, edSalePerc->height());
    else
        edSalePerc->setGeometry(165, edSalePerc->y(), 186, edSalePerc->height());
    // Goes last and is needed on a change of mode too, as the caption and visibility of the amount
    // depend on mode and type together.
    rgTypeClick();
}

// The same field holds a percent for TYPE_ID 0 and a sum otherwise, so the caption is what tells
// the user which is meant. Modes 3 and 4 hide it, as the rows of frSalesCnt have their own
// SALE_SUM.
void TfDIC_SALES_DET_EDITOR::rgTypeClick()
{
    dataset::Query* q = DataSource();
    const int t = q && q->isActive() ? q->value(QStringLiteral("TYPE_ID")).toInt() : 0;
    const int m = mode();
    if (m == 1)
        lSalePerc->setText(t == 0 ? QStringLiteral("Check sale percent") : QStringLiteral("Check sale sum"));
    else
        lSalePerc->setText(t == 0 ? QStringLiteral("Sale percent") : QStringLiteral("Sale Sum"));
    lSalePerc->setVisible(m != 3 && m != 4);
    edSalePerc->setVisible(m != 3 && m != 4);
}

// Eliminating other discounts needs no amount, so type, minimum and amount are disabled. Their
// stored values are not changed.
void TfDIC_SALES_DET_EDITOR::rgApplyEliminateSaleClick()
{
    dataset::Query* q = DataSource();
    const bool eliminate = q && q->isActive() && q->value(QStringLiteral("APPLY_OR_ELIMINATE_SALE_ID")).toInt() == 1;
    for (QWidget* w : std::initializer_list<QWidget*>{rgType, edMIN_CHECK_SUM, edSalePerc})
        w->setEnabled(!eliminate);
}

// ---- certificates -------------------------------------------------------------------

QString CertificateBarcode(const QString& code)
{
    // Twelve digits are asked for, so with the check digit the code has thirteen.
    const QString digits = MakeBarcode(QString(), code, 12, false);
    // A negative result means no check digit could be worked out; the digits are then returned
    // without one instead of with a wrong character at the end.
    const int check = BarcodeCheckDigit(digits);
    return check < 0 ? digits : digits + QString::number(check);
}

// Takes a number from GET_NUMBER for this user and workstation in the DIC_CERTIFICATES journal. It
// is the bare number; the callers pass it through CertificateBarcode before storing it.
QString NewCertificateNumber()
{
    return SqlExecValue(QStringLiteral("select NUMBER from GET_NUMBER(:USER_ID, :WS_ID, :JOURNAL_NAME)"),
                        {id64(CurrentSession().UserID()), id64(CurrentSession().WSID()), QStringLiteral("DIC_CERTIFICATES")})
        .toString();
}

namespace {

// The employee linked to the logged-in user, stored as the creator of a certificate. If several
// are linked the query takes one and sets no order among them.
QVariant sessionEmployee()
{
    return SqlExecValue(QStringLiteral("select first 1 ID from DIC_EMPLOYEE where USER_ID = :USER_ID"),
                        {id64(CurrentSession().UserID())});
}

} // namespace

TfDIC_CERTIFICATES::TfDIC_CERTIFICATES(QWidget* owner) : TfDicEx(owner)
{
    setObjectName(QStringLiteral("fDIC_CERTIFICATES"));
    setWindowTitle(QStringLiteral("Certificates"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(900, 560);
    frCertNominals = new uGeoGrid::TfrGrid(pData);
    frCertNominals->setObjectName(QStringLiteral("frCertNominals"));
    pData->layout()->addWidget(frCertNominals);
    frCertNominals->setDicName(QStringLiteral("DIC_CERTIFICATES"));
    frCertNominals->setDataTableName(QStringLiteral("DIC_CERTIFICATE_NOMINALS"));
    frCertNominals->setGenerator(QStringLiteral("GEN_DIC_CERTIFICATE_NOMINALS_ID"));
    acGenerateManyBarcodes = addFormAction(QStringLiteral("acGenerateManyBarcodes"));
    acGenerateManyBarcodes->setText(QStringLiteral("Make certificates"));
    connect(acGenerateManyBarcodes, &QAction::triggered, this, &TfDIC_CERTIFICATES::acGenerateManyBarcodesExecute);
    // The nominals grid and the menu action have to exist by now: FormCreate opens the one and
    // puts the other into the menu.
    ensureCreated();
}

void TfDIC_CERTIFICATES::FormCreate()
{
    TfDicEx::FormCreate();
    frCertNominals->UserID = CurrentSession().UserID();
    frCertNominals->AfterInsert = [](dataset::Query& q) {
        q.setValue(QStringLiteral("IS_ACTIVE"), 1);
        q.setValue(QStringLiteral("WRITE_OFF_TYPE_ID"), 0);
        q.setValue(QStringLiteral("NOMINAL"), 0);
        q.setValue(QStringLiteral("DEFAULT_VALIDITY_PERIOD"), 0);
    };
    // Keeps the grid's own handler and calls it first, so the values set below win where both fill
    // the same field.
    const TDataSetNotify base = frMaster->AfterInsert;
    frMaster->AfterInsert = [base](dataset::Query& q) {
        if (base)
            base(q);
        q.setValue(QStringLiteral("CREATE_DATE"), QDateTime::currentDateTime());
        q.setValue(QStringLiteral("WRITE_OFF_TYPE_ID"), 0);
        q.setValue(QStringLiteral("VALIDITY_PERIOD"), 0);
        q.setValue(QStringLiteral("NOMINAL"), 0);
        q.setValue(QStringLiteral("CREATE_EMPL_ID"), sessionEmployee());
        // The number is requested when the row is added, not when it is saved, so the user sees
        // the code in the editor at once.
        q.setValue(QStringLiteral("BARCODE"), CertificateBarcode(NewCertificateNumber()));
    };
    const QList<QAction*> items = frMaster->pm->actions();
    // Puts the action before the last two entries: with six entries it goes in front of the fifth.
    // With fewer than two, value() returns null, and insertAction then appends it at the end.
    frMaster->pm->insertAction(items.value(items.size() - 2), acGenerateManyBarcodes);
    frMaster->Editor = [](QWidget* o) -> QDialog* { return new TfDIC_CERTIFICATES_EDITOR(o); };
    frCertNominals->Editor = [](QWidget* o) -> QDialog* { return new TfDIC_CERTIFICATE_NOMINALS_EDITOR(o); };
    pParams = new QWidget(this);
    pParams->setObjectName(QStringLiteral("pParams"));
    pParams->setFixedWidth(220);
    QLabel* goodsCaption = label(pParams, "lCERT_GOOD_ID", QStringLiteral("Certificate goods"), 8, 8, 204);
    // Made after the form's texts were applied: its own text is applied here.
    if (const TDataComponent* e =
            FireData().GetDataComponent(CurrLng(), CutNameIndex(objectName()), goodsCaption->objectName()))
        ApplyStoredTexts(goodsCaption, e->Caption, e->Hint, e->Items);
    // One goods item for the whole catalogue, not for a single certificate. It is bound to no
    // dataset and is carried by LoadCertificateParams and SaveCertificateParams.
    edCERT_GOOD_ID = new uLookup::TUButtonEdit(pParams);
    edCERT_GOOD_ID->setObjectName(QStringLiteral("edCERT_GOOD_ID"));
    edCERT_GOOD_ID->setGeometry(8, 26, 204, 24);
    edCERT_GOOD_ID->setLookupTable(QStringLiteral("DIC_GOODS"));
    edCERT_GOOD_ID->setLookupField(QStringLiteral("NAME"));
    edCERT_GOOD_ID->LookupKeyField = QStringLiteral("ID");
    edCERT_GOOD_ID->CanMultiSelect = false;
    edCERT_GOOD_ID->setfDIC([] { return NewDicGoods(); });
    Splitter->addWidget(pParams);
    frCertNominals->Open();
}

void TfDIC_CERTIFICATES::FormShow()
{
    // The panel keeps its place whatever layout was stored.
    AddIngoreComponentSettings(pParams);
    TfDicEx::FormShow();
    LoadCertificateParams();
}

void TfDIC_CERTIFICATES::FormClose()
{
    TfDicEx::FormClose();
    // The panel has no save button, so closing the window is what stores the choice.
    SaveCertificateParams();
}

void TfDIC_CERTIFICATES::LoadCertificateParams()
{
    edCERT_GOOD_ID->setValue(SqlExecValue(QStringLiteral("select CERT_GOOD_ID from CERTIFICATE_PARAMS_GET")));
}

// Compares with a fresh reading and writes just on a difference, so merely opening and closing the
// catalogue changes nothing. Two unset values count as equal even if they are different kinds of
// empty; emptying a stored choice is a difference and is written.
void TfDIC_CERTIFICATES::SaveCertificateParams()
{
    const QVariant shown = edCERT_GOOD_ID->Value();
    const QVariant stored = SqlExecValue(QStringLiteral("select CERT_GOOD_ID from CERTIFICATE_PARAMS_GET"));
    if (shown == stored || (!isSet(shown) && !isSet(stored)))
        return;
    SqlExecValue(QStringLiteral("execute procedure CERTIFICATE_PARAMS_SET(:CERT_GOOD_ID)"), {shown});
}

// Works on the group selected in the tree. The grid is read again after a cancelled dialog as
// well, since GenerateCertificates does not report what it did.
void TfDIC_CERTIFICATES::acGenerateManyBarcodesExecute()
{
    TfDIC_CERTIFICATE_MASS_GEN_EDITOR::GenerateCertificates(treeCurrentId());
    frMaster->Refresh();
}

// The inputs are not bound to a dataset. They start with nominal 0, validity 0 and count 1, and
// GenerateCertificates reads them after the dialog is accepted.
TfDIC_CERTIFICATE_MASS_GEN_EDITOR::TfDIC_CERTIFICATE_MASS_GEN_EDITOR(QWidget* owner) : TfTemplateEx(owner)
{
    setObjectName(QStringLiteral("fDIC_CERTIFICATE_MASS_GEN_EDITOR"));
    setWindowTitle(QStringLiteral("Certificates"));
    resize(360, 300);
    label(this, "lCreateDate", QStringLiteral("Created"), 8, 8, 200);
    edCreateDate = new QDateTimeEdit(this);
    edCreateDate->setObjectName(QStringLiteral("edCreateDate"));
    edCreateDate->setGeometry(8, 26, 200, 24);
    label(this, "lNominal", QStringLiteral("Nominal"), 8, 56, 160);
    edNominal = new QLineEdit(QStringLiteral("0"), this);
    edNominal->setObjectName(QStringLiteral("edNominal"));
    edNominal->setGeometry(8, 74, 160, 24);
    label(this, "lValidity", QStringLiteral("Validity period"), 184, 56, 160);
    edValidity = new QLineEdit(QStringLiteral("0"), this);
    edValidity->setObjectName(QStringLiteral("edValidity"));
    edValidity->setGeometry(184, 74, 160, 24);
    label(this, "lCount", QStringLiteral("Count"), 8, 104, 160);
    edCount = new QLineEdit(QStringLiteral("1"), this);
    edCount->setObjectName(QStringLiteral("edCount"));
    edCount->setGeometry(8, 122, 160, 24);
    label(this, "lSetDefParams", QStringLiteral("Standard nominal"), 216, 8, 136);
    cbSetDefParams_NTR = new TUComboBoxEx(this);
    cbSetDefParams_NTR->setObjectName(QStringLiteral("cbSetDefParams_NTR"));
    cbSetDefParams_NTR->setGeometry(216, 26, 136, 24);
    // Filled before the handler is set, because the handler writes to cbWriteOffType and edGoods,
    // which are made further down.
    FillNominalCombo(cbSetDefParams_NTR, true);
    cbSetDefParams_NTR->OnChange = [this] { cbSetDefParams_NTRChange(); };
    label(this, "lWriteOffType", QStringLiteral("Write off"), 8, 184, 160);
    cbWriteOffType = new TUComboBoxEx(this);
    cbWriteOffType->setObjectName(QStringLiteral("cbWriteOffType"));
    cbWriteOffType->setGeometry(8, 202, 160, 24);
    FillWriteOffTypes(cbWriteOffType);
    cbWriteOffType->SetValue(0);
    label(this, "lGoods", QStringLiteral("Goods"), 184, 184, 160);
    edGoods = new uLookup::TUButtonEdit(this);
    edGoods->setObjectName(QStringLiteral("edGoods"));
    edGoods->setGeometry(184, 202, 160, 24);
    edGoods->setLookupTable(QStringLiteral("DIC_GOODS"));
    edGoods->setLookupField(QStringLiteral("NAME"));
    edGoods->LookupKeyField = QStringLiteral("ID");
    edGoods->CanMultiSelect = false;
    edGoods->setfDIC([] { return NewDicGoods(); });
    cbSetStartValue = new QCheckBox(QStringLiteral("Start value"), this);
    cbSetStartValue->setObjectName(QStringLiteral("cbSetStartValue"));
    cbSetStartValue->setGeometry(8, 154, 160, 22);
    lStartBarcodeValue = label(this, "lStartBarcodeValue", QStringLiteral("First code"), 184, 136, 160);
    edStartBarcodeValue = new QLineEdit(this);
    edStartBarcodeValue->setObjectName(QStringLiteral("edStartBarcodeValue"));
    edStartBarcodeValue->setGeometry(184, 154, 160, 24);
    connect(cbSetStartValue, &QCheckBox::toggled, this, &TfDIC_CERTIFICATE_MASS_GEN_EDITOR::cbSetStartValueClick);
    // The signal comes just on a change, so the first state of the code field is set by hand.
    cbSetStartValueClick();
    CreateDlgPanel();
}

// Copies a standard nominal into the inputs, where it can still be altered before generating. If
// ReadNominal finds none, what was typed stays. An unset write-off type becomes 0.
void TfDIC_CERTIFICATE_MASS_GEN_EDITOR::cbSetDefParams_NTRChange()
{
    const std::optional<NominalDefaults> n = ReadNominal(cbSetDefParams_NTR->Value());
    if (!n)
        return;
    edNominal->setText(QString::number(n->nominal.toLongLong()));
    cbWriteOffType->SetValue(isSet(n->writeOffType) ? n->writeOffType.toInt() : 0);
    edValidity->setText(QString::number(n->validity.toInt()));
    edGoods->setValue(n->goods);
}

void TfDIC_CERTIFICATE_MASS_GEN_EDITOR::cbSetStartValueClick()
{
    edStartBarcodeValue->setEnabled(cbSetStartValue->isChecked());
    lStartBarcodeValue->setEnabled(cbSetStartValue->isChecked());
}

void TfDIC_CERTIFICATE_MASS_GEN_EDITOR::GenerateCertificates(const QVariant& grpId)
{
    TUDBDialogs* dlg = MainGridFrameSources().dlg;
    // Certificates may go only into a chosen group that has no subgroups. The conditions are
    // tested from left to right, so the query is not run for an unset or zero group.
    if (!isSet(grpId) || grpId.toLongLong() == 0 ||
        SqlExecValue(QStringLiteral("select first 1 1 from DIC_CERTIFICATES_GRP where PARENT_ID = :GRP_ID"), {grpId}).toInt() == 1) {
        if (dlg)
            dlg->Error(dlg->GetMessage(QStringLiteral("wronggrp")));
        return;
    }
    TfDIC_CERTIFICATE_MASS_GEN_EDITOR f;
    // Suggests the server's time, so the date does not depend on the workstation's clock; the user
    // can change it.
    f.edCreateDate->setDateTime(GetServerDateTime());
    if (f.exec() != QDialog::Accepted)
        return;
    // Fractions of the typed numbers are cut off.
    qlonglong start = static_cast<qlonglong>(f.edStartBarcodeValue->text().replace(QLatin1Char(','), QLatin1Char('.')).toDouble());
    // A comma counts as the decimal point, so "12,7" gives 12. Text that is not a number gives 0,
    // and with a count of 0 or less the loop writes nothing.
    const int count = static_cast<int>(f.edCount->text().replace(QLatin1Char(','), QLatin1Char('.')).toDouble());
    const qlonglong nominal = static_cast<qlonglong>(f.edNominal->text().replace(QLatin1Char(','), QLatin1Char('.')).toDouble());
    const int validity = f.edValidity->text().toInt();
    // Looked up once, as the creator is the same for the whole batch.
    const QVariant employee = sessionEmployee();
    for (int i = 0; i < count; ++i) {
        QString code;
        // With a start value the codes run on from it: 500 and a count of 3 use 500, 501 and 502.
        // Without it each pass asks for a new number.
        if (f.cbSetStartValue->isChecked())
            code = QString::number(start++);
        else
            code = NewCertificateNumber();
        // Firebird generators work outside transactions, so an ID drawn here is not given back if
        // the insert below does not go through.
        const QVariant id = id64(GenID(QStringLiteral("GEN_DIC_CERTIFICATES_ID"), 1));
        // One transaction for each certificate, committed before the next begins. If the run
        // breaks off, those written so far remain.
        auto tr = CreateMainWriteTransaction();
        // The values are listed in the order in which the parameters appear in the statement, so a
        // new parameter needs its value at the same position.
        SqlExecValue(QStringLiteral("execute procedure Z$DIC_CERTIFICATES_I(:ID, :GRP_ID, :CREATE_DATE, :NOMINAL, :BARCODE, "
                                    ":WRITE_OFF_TYPE_ID, :VALIDITY_PERIOD, :CREATE_EMPL_ID, :GOODS_ID)"),
                     {id, grpId, QVariant(f.edCreateDate->dateTime()), id64(nominal), CertificateBarcode(code),
                      f.cbWriteOffType->Value().toInt(), validity, employee, f.edGoods->Value()},
                     tr.get());
        tr->commit();
    }
}

// ---- registration -------------------------------------------------------------------

void RegisterDiscountForms()
{
    // The catalogues are registered under their table names. The editors need no entry, as the
    // grids create them through their Editor functions.
    RegisterTableForm(QStringLiteral("DIC_SALES"), [](QWidget* o) { return new TfDIC_SALES(o); });
    RegisterTableForm(QStringLiteral("DIC_CERTIFICATES"), [](QWidget* o) { return new TfDIC_CERTIFICATES(o); });
}

} // namespace tarvik
