/*
 * Maintains the rules of the price type catalogue and keeps their weekdays as a sum of bits in
 * DAYS_OF_WEEK. The catalogue form gives its frames their editors, fills in new rows and draws the
 * mask as day names, while the row editor turns the same mask into seven check boxes and back.
 * Grid and editor must treat masks above 127 alike, or one rule would show different days in the
 * two places. FormShow loads the boxes from the row; after that each change goes straight into the
 * row's query.
 */
#include "tarvik/catalogues/price_type_rules.h"

#include "common/types/variant_values.h"
#include "tarvik/catalogues/editor_controls.h"

#include "tarvik/catalogues/goods_catalogues.h"
#include "tarvik/catalogues/price_list.h"
#include "tarvik/catalogues/reference_dictionaries.h"
#include "tarvik/controls/UDBGrid.h"
#include "tarvik/controls/align.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/more_controls.h"
#include "tarvik/controls/ui_helpers.h"
#include "tarvik/controls/value_combo.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/forms/UfJorEx.h"

#include <QLabel>
#include <QListWidget>
#include <QStyleOptionViewItem>

#include <algorithm>

namespace tarvik {

namespace {

using namespace catalogue_controls;

// Ties the stored values 1 and 0 to the checked and unchecked state, the same values a new rule
// gets in IS_ACTIVE and IS_TIME_DISC.
TUDBCheckBox* checkBox(QWidget* parent, const char* name, const char* field, const QString& text, const QRect& r)
{
    auto* c = control<TUDBCheckBox>(parent, name, field, r);
    c->setText(text);
    c->SetValueChecked(QStringLiteral("1"));
    c->SetValueUnchecked(QStringLiteral("0"));
    return c;
}

} // namespace

// Takes off powers of two from 64 down to 1 instead of testing bits. For 21 the steps find 16, 4
// and 1: Friday, Wednesday and Monday. The difference shows above 127: 128 has none of the seven
// low bits set, yet every step still finds enough left, so all seven days come out. Zero and
// negative masks set no day.
std::array<bool, 7> UnpackDaysOfWeek(int mask)
{
    std::array<bool, 7> days{};
    // A mask above 127 leaves a remainder of at least 2^n at every step: all seven days.
    int rest = mask;
    for (int n = 6; n >= 0; --n) {
        if (rest >= (1 << n)) {
            days[static_cast<std::size_t>(n)] = true;
            rest -= 1 << n;
        }
    }
    return days;
}

TfDIC_PRICE_TYPE_RULES::TfDIC_PRICE_TYPE_RULES(QWidget* owner) : TfDicEx(owner)
{
    setObjectName(QStringLiteral("fDIC_PRICE_TYPE_RULES"));
    setWindowTitle(QStringLiteral("Price type rules"));
    // The form deletes itself when closed, so no pointer to it may be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(980, 460);
    ensureCreated();
}

void TfDIC_PRICE_TYPE_RULES::FormCreate()
{
    // The names must be there before a row is drawn, since the draw handler below reads them
    // through FillDaysOfWeek.
    DaysOfWeek = LoadWeekdayNames();
    TfDicEx::FormCreate();
    frTree->Editor = [](QWidget* o) -> QDialog* { return new TfBASE_GRP_EDITOR(o); };
    frTree->FilterEditor = [](QWidget* o) -> QDialog* { return new TfBASE_FILTER_EDITOR(o); };
    frMaster->Editor = [](QWidget* o) -> QDialog* { return new TfDIC_PRICE_TYPE_RULES_EDITOR(o); };
    // The handler already installed is copied and called first, so the rule's own defaults win
    // where both set the same column.
    const TDataSetNotify inherited = frMaster->AfterInsert;
    frMaster->AfterInsert = [inherited](dataset::Query& q) {
        if (inherited)
            inherited(q);
        // The server's day and time, not this workstation's.
        const QDateTime now = GetServerDateTime();
        // Dates and times come from one reading of the clock, so they cannot fall on different
        // sides of midnight. A new rule starts and ends today until the user widens it.
        q.setValue(QStringLiteral("DATE_FROM"), now.date());
        q.setValue(QStringLiteral("DATE_TO"), now.date());
        q.setValue(QStringLiteral("TIME_FROM"), now.time());
        q.setValue(QStringLiteral("TIME_TO"), now.time());
        q.setValue(QStringLiteral("IS_ACTIVE"), 1);
        // While this is 0 the editor keeps both time fields disabled.
        q.setValue(QStringLiteral("IS_TIME_DISC"), 0);
        // 127 is 1+2+4+8+16+32+64, so a new rule covers the whole week.
        q.setValue(QStringLiteral("DAYS_OF_WEEK"), 127);
    };
    // Chained like AfterInsert: the column settings follow the inherited ones, which therefore
    // cannot undo them.
    const TDataSetNotify afterOpen = frMaster->AfterOpen;
    frMaster->AfterOpen = [this, afterOpen](dataset::Query& q) {
        if (afterOpen)
            afterOpen(q);
        if (TUDBGrid* g = frMaster->GridDB()) {
            g->fieldDisplay(QStringLiteral("ACCUM_SUM")).visible = false;
            // The price group is a name, not a price.
            g->fieldDisplay(QStringLiteral("PRICE_GROUP")).displayFormat.clear();
        }
    };
    // Changes only the text to be painted. The number is read through the edit role, so it does
    // not depend on how the cell would display it.
    frMaster->GridOnDrawColumnCell = [this](QStyleOptionViewItem& o, const QModelIndex& i) {
        TUDBGrid* g = frMaster->GridDB();
        if (g && g->fieldNameOfColumn(i.column()).compare(QLatin1String("DAYS_OF_WEEK"), Qt::CaseInsensitive) == 0)
            o.text = FillDaysOfWeek(i.data(Qt::EditRole));
    };
}

// A Null mask gives an empty cell. Otherwise 23, being 1+2+4+16, stands for Monday to Wednesday
// and Friday, and 200 is cut to 127 and stands for the whole week.
QString TfDIC_PRICE_TYPE_RULES::FillDaysOfWeek(const QVariant& mask) const
{
    if (!isSet(mask))
        return {};
    // Shown as the editor unpacks it: above 127 every day.
    return DaysMaskToText(std::min(mask.toInt(), 127), DaysOfWeek, false);
}

TfDIC_PRICE_TYPE_RULES_EDITOR::TfDIC_PRICE_TYPE_RULES_EDITOR(QWidget* owner) : TfBASE_EDITOR(owner)
{
    setObjectName(QStringLiteral("fDIC_PRICE_TYPE_RULES_EDITOR"));
    setWindowTitle(QStringLiteral("Price type rule"));
    resize(560, 330);
    edNAME->setGeometry(8, 28, 544, 24);
    cbIS_ACTIVE = checkBox(this, "cbIS_ACTIVE", "IS_ACTIVE", QStringLiteral("Active"), QRect(8, 58, 260, 22));
    label(this, "lDATE_FROM", QStringLiteral("From"), 8, 86, 130);
    edDATE_FROM = control<TUDBDateTimeEditor>(this, "edDATE_FROM", "DATE_FROM", QRect(8, 104, 130, 24));
    label(this, "lDATE_TO", QStringLiteral("To"), 146, 86, 130);
    edDATE_TO = control<TUDBDateTimeEditor>(this, "edDATE_TO", "DATE_TO", QRect(146, 104, 130, 24));
    cbIS_TIME_DISC = checkBox(this, "cbIS_TIME_DISC", "IS_TIME_DISC", QStringLiteral("Use Time Discount"), QRect(8, 134, 268, 22));
    label(this, "lTIME_FROM", QStringLiteral("Time from"), 8, 160, 130);
    edTIME_FROM = control<TUDBTimeEditor>(this, "edTIME_FROM", "TIME_FROM", QRect(8, 178, 130, 24));
    label(this, "lTIME_TO", QStringLiteral("Time to"), 146, 160, 130);
    edTIME_TO = control<TUDBTimeEditor>(this, "edTIME_TO", "TIME_TO", QRect(146, 178, 130, 24));
    label(this, "lDays", QStringLiteral("Days of week"), 292, 58, 260);
    clbDays = new QListWidget(this);
    clbDays->setObjectName(QStringLiteral("clbDays"));
    clbDays->setGeometry(292, 76, 260, 126);
    const DayNames names = LoadWeekdayNames();
    // Names are read at 1 to 7 while the items land in rows 0 to 6, so an item's row is its bit
    // number in the mask. A missing name is replaced by the day's number.
    for (std::size_t d = 1; d <= 7; ++d) {
        auto* item = new QListWidgetItem(names[d].isEmpty() ? QString::number(d) : names[d], clbDays);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    // Connected after the loop, because giving an item its flags and check state can emit
    // itemChanged too.
    connect(clbDays, &QListWidget::itemChanged, this, [this] { daysClicked(); });
    label(this, "lTYPE_PRICE_ID", QStringLiteral("Price type"), 8, 208, 268);
    edTYPE_PRICE_ID = control<TUDBLookupCombo>(this, "edTYPE_PRICE_ID", "TYPE_PRICE_ID", QRect(8, 226, 268, 24));
    edTYPE_PRICE_ID->LookupTable = QStringLiteral("DIC_TYPE_PRICE");
    edTYPE_PRICE_ID->LookupResultField = QStringLiteral("NAME");
    label(this, "lSUBDIVISION_ID", QStringLiteral("Subdivision"), 292, 208, 260);
    cbSUBDIVISION_ID = control<TUDBComboBoxEx>(this, "cbSUBDIVISION_ID", "SUBDIVISION_ID", QRect(292, 226, 260, 24));
    FillSubdivisions(cbSUBDIVISION_ID);
    label(this, "lPRICE_GROUP_ID", QStringLiteral("Prices group"), 8, 256, 268);
    edPRICE_GROUP_ID = control<TUDBLookupCombo>(this, "edPRICE_GROUP_ID", "PRICE_GROUP_ID", QRect(8, 274, 268, 24));
    edPRICE_GROUP_ID->LookupTable = QStringLiteral("DIC_PRICE_LIST_GRP");
    edPRICE_GROUP_ID->LookupResultField = QStringLiteral("NAME");
    label(this, "lGOODS_ID", QStringLiteral("Goods"), 292, 256, 260);
    edGOODS_ID = control<TUDBLookupCombo>(this, "edGOODS_ID", "GOODS_ID", QRect(292, 274, 260, 24));
    edGOODS_ID->LookupTable = QStringLiteral("DIC_GOODS");
    edGOODS_ID->LookupResultField = QStringLiteral("NAME");

    // Each lookup picks in its catalogue; the price group is a node of the price list.
    auto pick = [this](TUDBLookupCombo* edit, const char* field, bool node, TDicClass cls) {
        // Captures by value, since the parameters of pick are gone when the button is pressed;
        // field stays valid because it points to a string literal.
        edit->OnBtnClick = [this, field, node, cls](QObject*) {
            dataset::Query* q = DataSource();
            if (!q)
                return;
            const QString name = QLatin1String(field);
            const QVariant current = q->value(name);
            const QVariant picked = node ? GetNodeEx(current, cls)
                                         : GetRecordEx(current, cls, nullptr, QString(), false, nullptr, this, false);
            // An empty result or the same entry leaves the row alone, so it is not put into edit
            // state for nothing.
            if (!isSet(picked) || picked == current)
                return;
            if (q->state() == dataset::State::Browse)
                q->edit();
            q->setValue(name, picked);
        };
    };
    pick(edTYPE_PRICE_ID, "TYPE_PRICE_ID", false, [] { return NewDicTypePrice(); });
    pick(edPRICE_GROUP_ID, "PRICE_GROUP_ID", true, [] { return NewDicPriceList(); });
    pick(edGOODS_ID, "GOODS_ID", false, [] { return NewDicGoods(); });
    // clicked is emitted for user clicks and not for setChecked, hence the separate ApplyTimeDisc
    // call in FormShow.
    connect(cbIS_TIME_DISC, &QCheckBox::clicked, this, [this] { ApplyTimeDisc(); });
    InstallAligner(this);
}

void TfDIC_PRICE_TYPE_RULES_EDITOR::FormShow()
{
    TfBASE_EDITOR::FormShow();
    dataset::Query* q = DataSource();
    const std::array<bool, 7> days = UnpackDaysOfWeek(q ? q->value(QStringLiteral("DAYS_OF_WEEK")).toInt() : 0);
    // A setCheckState that changes an item emits itemChanged. Without this flag daysClicked would
    // write half-built masks: with a stored 21, checking Monday would already put 1 into the row.
    m_unpacking = true;
    for (int i = 0; i < 7; ++i)
        clbDays->item(i)->setCheckState(days[static_cast<std::size_t>(i)] ? Qt::Checked : Qt::Unchecked);
    m_unpacking = false;
    ApplyTimeDisc();
}

// Locks the time editors without touching TIME_FROM and TIME_TO, so the stored times survive
// switching the discount off.
void TfDIC_PRICE_TYPE_RULES_EDITOR::ApplyTimeDisc()
{
    const bool on = cbIS_TIME_DISC->isChecked();
    edTIME_FROM->setEnabled(on);
    edTIME_TO->setEnabled(on);
}

// Rebuilds the mask from the seven boxes rather than adjusting the stored one, so the result lies
// between 0 and 127. A stored 200 opens with all days checked; unchecking Sunday then writes 63.
void TfDIC_PRICE_TYPE_RULES_EDITOR::daysClicked()
{
    if (m_unpacking)
        return;
    dataset::Query* q = DataSource();
    if (!q)
        return;
    int mask = 0;
    for (int i = 0; i < 7; ++i)
        if (clbDays->item(i)->checkState() == Qt::Checked)
            mask += 1 << i;
    // A row that is only browsed has to enter edit state before it takes a value; a row being
    // inserted or edited is left in its state.
    if (q->state() == dataset::State::Browse)
        q->edit();
    q->setValue(QStringLiteral("DAYS_OF_WEEK"), mask);
}

} // namespace tarvik
