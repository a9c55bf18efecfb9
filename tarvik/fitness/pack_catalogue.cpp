/*
 * Shows packs in a master grid with their price variants in a detail grid below, and supplies the
 * editor dialogs for both. The catalogue form hooks the grids' events: opening the master opens
 * the detail, inserts receive default values, and scrolling or refreshing the actions recomputes
 * what the user may do. Those rights come from the folder of the current pack and govern its
 * variants as well. The pack editor translates between a weekday bit mask in the record and a list
 * of check boxes, with a loading flag that stops one direction from triggering the other.
 */
#include "tarvik/fitness/pack_catalogue.h"

#include "common/types/variant_values.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/align.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/more_controls.h"
#include "tarvik/controls/ui_helpers.h"
#include "tarvik/core/form_registry.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/forms/uGeoGrid.h"

#include <QAction>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QSplitter>
#include <QTabWidget>

namespace tarvik {

namespace {

// The Qt parent owns the label, so callers may ignore the returned pointer.
QLabel* label(QWidget* parent, const char* name, const QString& text, int x, int y, int w = 200)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(x, y, w, 16);
    return l;
}

// The control is tied to its column by name alone, so a field name passed here has to match the
// column of the edited record exactly. As with labels, the parent owns the result.
template <class C> C* control(QWidget* parent, const char* name, const char* field, const QRect& bounds)
{
    auto* c = new C(parent);
    c->setObjectName(QLatin1String(name));
    c->SetDataField(QLatin1String(field));
    c->setGeometry(bounds);
    return c;
}

TUDBCheckBox* check(QWidget* parent, const char* name, const char* field, const QString& text, const QRect& bounds)
{
    auto* c = control<TUDBCheckBox>(parent, name, field, bounds);
    c->setText(text);
    // The stored values are the texts 1 and 0, in line with the zeros that the insert handlers put
    // into these flag columns.
    c->SetValueChecked(QStringLiteral("1"));
    c->SetValueUnchecked(QStringLiteral("0"));
    return c;
}

// A record that is still being inserted is posted and put back into edit, so that its
// lists can refer to it.
void postInserted(dataset::Query* q)
{
    // Records in any state other than Insert pass through untouched, as does a missing or closed
    // query, so callers need no check of their own.
    if (q && q->isActive() && q->state() == dataset::State::Insert) {
        q->post();
        q->edit();
    }
}

} // namespace

// ---- the catalogue --------------------------------------------------------------------

TfDIC_FT_PACK::TfDIC_FT_PACK(QWidget* owner) : TfDicEx(owner)
{
    setObjectName(QStringLiteral("fDIC_FT_PACK"));
    setWindowTitle(QStringLiteral("Fitness packs"));
    // Qt deletes the form when it is closed, so it has to be created with new and no pointer to it
    // may be used after closing.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(980, 600);
    // The splitter pointer is null until this call fills it; the lines below depend on both it and
    // frDetail.
    frDetail = stackDetail(spDetail, QStringLiteral("frDetail"), QStringLiteral("DIC_FT_PACK"));
    spDetail->setSizes({300, 200});
    addBorderMoves(spDetail, acMoveDown, acMoveUp);
    frDetail->setDataTableName(QStringLiteral("DIC_FT_PACK_DT"));
    frDetail->setGenerator(QStringLiteral("GEN_DIC_FT_PACK_DT_ID"));
    ensureCreated();
}

// Uses frDetail without a null check, so the constructor has to build the detail grid before this
// runs. The base goes first, and the handlers it leaves on the master grid are wrapped below
// rather than replaced.
void TfDIC_FT_PACK::FormCreate()
{
    TfDicEx::FormCreate();
    frDetail->UserID = CurrentSession().UserID();
    if (frMaster->qr())
        frDetail->setMasterSource(frMaster->qr());
    frMaster->Editor = [](QWidget* o) -> QDialog* { return new TfDIC_FT_PACK_EDITOR(o); };
    frDetail->Editor = [](QWidget* o) -> QDialog* { return new TfDIC_FT_PACK_DT_EDITOR(o); };
    DaysOfWeek = LoadWeekdayNames();
    // The earlier handler is kept and called first, so its defaults survive except where the three
    // values below overwrite them.
    const TDataSetNotify base = frMaster->AfterInsert;
    frMaster->AfterInsert = [base](dataset::Query& q) {
        if (base)
            base(q);
        q.setValue(QStringLiteral("IS_ACTIVE"), 0);
        // All seven weekday bits are set, 1 + 2 + 4 + 8 + 16 + 32 + 64 = 127, so a new pack is
        // valid every day until days are unchecked.
        q.setValue(QStringLiteral("DAYS_OF_WEEK"), 127);
        q.setValue(QStringLiteral("FISCAL_GROUP"), 0);
    };
    frMaster->AfterOpen = [this, opened = frMaster->AfterOpen](dataset::Query& q) {
        if (opened)
            opened(q);
        // The detail is opened only after the master, whose current row it takes its pack from.
        frDetail->Open();
    };
    // The variants' actions follow their rows and the folder of their pack.
    frDetail->AfterOpen = [this](dataset::Query&) { applyPackRights(); };
    // Moving to another variant recomputes the rights too, which costs up to three privilege
    // queries per move.
    frDetail->AfterScroll = [this](dataset::Query&) { applyPackRights(); };
    frDetail->AfterInsert = [this](dataset::Query& q) {
        // This links the variant to the pack that is current in the master grid; the variant
        // editor has no control for HD_ID.
        q.setValue(QStringLiteral("HD_ID"), frMaster->qr()->value(QStringLiteral("ID")));
        const std::pair<const char*, QVariant> defaults[] = {
            {"NAME", QString()}, {"DAYS_CNT", 1}, {"VISIT_CNT", QVariant()}, {"CLIENT_CNT", 1},
            {"PRICE", 0},        {"MIN_STOP", 0}, {"MAX_STOP", 0},          {"IS_WRITE_OFF_GOODS_BY_END", 0}};
        // VISIT_CNT is set to null rather than 0, so an unfilled visit count stays distinguishable
        // from a count of zero.
        for (const auto& [f, v] : defaults)
            q.setValue(QLatin1String(f), v);
    };
    // The weekday mask shows as day names, Monday (bit 0) first.
    frMaster->GridOnDrawColumnCell = [this](QStyleOptionViewItem& option, const QModelIndex& index) {
        // Returning early leaves the cell's text as the grid prepared it; only the weekday column
        // is rewritten.
        dataset::Query* q = frMaster->qr();
        if (!q || !q->isActive() || !index.isValid())
            return;
        const int field = q->fieldIndex(QStringLiteral("DAYS_OF_WEEK"));
        if (field < 0 || frMaster->GridDB()->fieldNameOfColumn(index.column()) != QLatin1String("DAYS_OF_WEEK"))
            return;
        // The mask is read by the row being painted, not from the current record, because the grid
        // paints many rows while one is current.
        option.text = DaysMaskToText(q->cellValue(index.row(), field).toInt(), DaysOfWeek, false);
    };
    UpdateActions(frMaster);
}

// Asks the database on each call and caches nothing, so a changed privilege takes effect at the
// next refresh. Without an open query, a row or a folder the answer is no, and no query is sent; a
// null result also counts as no, since it converts to 0.
bool TfDIC_FT_PACK::PackFolderAllows(const char* act) const
{
    dataset::Query* q = frMaster ? frMaster->qr() : nullptr;
    if (!q || !q->isActive() || !frMaster->hasRows())
        return false;
    const QVariant folder = q->value(QStringLiteral("GRP_ID"));
    if (folder.isNull())
        return false;
    return SqlExecValue(QStringLiteral("select RESULT from GET_PRIVILEGE_FOR_USER(:TABLE_NAME, :DATA_GRP_ID, :ACT)"),
                        {QStringLiteral("DIC_FT_PACK"), folder, QString::fromLatin1(act)})
               .toInt() == 1;
}

void TfDIC_FT_PACK::UpdateActions(QObject* sender)
{
    // The base runs first so that the folder rights have the last word on the actions.
    TfDicEx::UpdateActions(sender);
    applyPackRights();
}

void TfDIC_FT_PACK::UpdateMasterRights(QObject* sender)
{
    TfDicEx::UpdateMasterRights(sender);
    applyPackRights();
}

void TfDIC_FT_PACK::applyPackRights()
{
    // The pointer is null until the constructor has built the detail grid; a call arriving before
    // that has nothing to set.
    if (!frDetail)
        return;
    const bool canDelete = PackFolderAllows("D");
    const bool canInsert = PackFolderAllows("I");
    const bool canUpdate = PackFolderAllows("U");
    // A pack in no folder, or in one the user may not change, stays as it is.
    frMaster->setCanUpdate(canUpdate);
    frMaster->setCanDelete(canDelete);
    // Changing or deleting needs an existing variant, while inserting needs only a pack. A pack
    // without variants in a folder that grants I, U and D therefore allows inserting and nothing
    // else on the detail grid.
    const bool variants = frDetail->hasRows();
    frDetail->setCanInsert(frMaster->hasRows() && canInsert);
    frDetail->setCanUpdate(variants && canUpdate);
    frDetail->setCanDelete(variants && canDelete);
    // Copying creates a new row, so it follows the insert right, but it also needs a variant to
    // copy from.
    if (frDetail->acCopy)
        frDetail->acCopy->setEnabled(variants && canInsert);
}

// ---- the pack editor ------------------------------------------------------------------

TfDIC_FT_PACK_EDITOR::TfDIC_FT_PACK_EDITOR(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fDIC_FT_PACK_EDITOR"));
    setWindowTitle(QStringLiteral("Pack"));
    resize(460, 360);
    pcMain = new QTabWidget(this);
    pcMain->setObjectName(QStringLiteral("pcMain"));
    pcMain->setGeometry(4, 4, 452, 300);
    auto* tsGeneral = new QWidget;
    tsGeneral->setObjectName(QStringLiteral("tsGeneral"));
    auto* tsFiscal = new QWidget;
    tsFiscal->setObjectName(QStringLiteral("tsFiscal"));
    pcMain->addTab(tsGeneral, QStringLiteral("General"));
    pcMain->addTab(tsFiscal, QStringLiteral("Fiscal options"));

    label(tsGeneral, "lNAME", QStringLiteral("Name"), 8, 8, 300);
    control<TUDBEdit>(tsGeneral, "edNAME", "NAME", QRect(8, 26, 430, 24));
    check(tsGeneral, "chIS_ACTIVE", "IS_ACTIVE", QStringLiteral("Is Active"), QRect(8, 58, 200, 22));
    label(tsGeneral, "lTIME_FROM", QStringLiteral("From"), 8, 88, 120);
    control<TUDBEdit>(tsGeneral, "edTIME_FROM", "TIME_FROM", QRect(8, 106, 120, 24));
    label(tsGeneral, "lTIME_TO", QStringLiteral("To"), 140, 88, 120);
    control<TUDBEdit>(tsGeneral, "edTIME_TO", "TIME_TO", QRect(140, 106, 120, 24));
    label(tsGeneral, "lDAYS_OF_WEEK", QStringLiteral("Days of week"), 280, 58, 150);
    clbDays = new QListWidget(tsGeneral);
    clbDays->setObjectName(QStringLiteral("clbDays"));
    clbDays->setGeometry(280, 76, 158, 170);
    // The list is filled before the signal is connected, so that creating the items does not write
    // a mask to the record.
    FillWeekdayChecks(clbDays);
    connect(clbDays, &QListWidget::itemChanged, this, [this] { listToDays(); });

    label(tsFiscal, "lFISCAL_GROUP", QStringLiteral("Tax group"), 8, 8, 200);
    control<TUDBEdit>(tsFiscal, "edFISCAL_GROUP", "FISCAL_GROUP", QRect(8, 26, 120, 24));
    label(tsFiscal, "lCODE", QStringLiteral("Code"), 8, 58, 200);
    control<TUDBEdit>(tsFiscal, "edCODE", "CODE", QRect(8, 76, 200, 24));

    // Leaving the general tab of a new pack stores it first.
    connect(pcMain, &QTabWidget::currentChanged, this, [this, tsGeneral](int) {
        // Returning to the general tab stores nothing, and a pack already saved is not posted by
        // switching tabs.
        if (pcMain->currentWidget() != tsGeneral)
            postInserted(DataSource());
    });
    InstallAligner(this);
}

// The weekday list is not bound to a column as the other controls are, so its checks are loaded by
// hand each time the form is shown.
void TfDIC_FT_PACK_EDITOR::FormShow()
{
    TfEditor::FormShow();
    daysToList();
}

void TfDIC_FT_PACK_EDITOR::daysToList()
{
    dataset::Query* q = DataSource();
    // A closed query or a null column yields 0, which leaves every day unchecked.
    const int mask = q && q->isActive() ? q->value(QStringLiteral("DAYS_OF_WEEK")).toInt() : 0;
    // Setting the checks emits itemChanged for items that change. Without the flag listToDays
    // would write half-loaded masks back and put the record into edit merely by showing it.
    m_loading = true;
    ShowWeekdayMask(clbDays, mask);
    m_loading = false;
}

void TfDIC_FT_PACK_EDITOR::listToDays()
{
    dataset::Query* q = DataSource();
    if (m_loading || !q || !q->isActive())
        return;
    // A browsed record is put into edit at the first real change of a check; one already in Insert
    // or Edit keeps its state.
    if (q->state() == dataset::State::Browse)
        q->edit();
    // The mask is rebuilt from the whole list, not adjusted by one bit: Monday, Wednesday and
    // Friday give 1 + 4 + 16 = 21.
    q->setValue(QStringLiteral("DAYS_OF_WEEK"), WeekdayMaskOf(clbDays));
}

// ---- the price variant editor -----------------------------------------------------------

TfDIC_FT_PACK_DT_EDITOR::TfDIC_FT_PACK_DT_EDITOR(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fDIC_FT_PACK_DT_EDITOR"));
    setWindowTitle(QStringLiteral("Price variant"));
    resize(460, 300);
    // Every input below is bound to its column, so the dialog needs no load or save code.
    // PACK_DURATION is the one column here that gets no default when the catalogue inserts a
    // variant.
    label(this, "lNAME", QStringLiteral("Name"), 8, 8, 300);
    control<TUDBEdit>(this, "edNAME", "NAME", QRect(8, 26, 444, 24));
    label(this, "lPRICE", QStringLiteral("Price"), 8, 58, 140);
    control<TUDBCalcEdit>(this, "edPRICE", "PRICE", QRect(8, 76, 140, 24));
    label(this, "lDAYS_CNT", QStringLiteral("Days"), 160, 58, 140);
    control<TUDBCalcEdit>(this, "edDAYS_CNT", "DAYS_CNT", QRect(160, 76, 140, 24));
    label(this, "lVISIT_CNT", QStringLiteral("Visits"), 312, 58, 140);
    control<TUDBCalcEdit>(this, "edVISIT_CNT", "VISIT_CNT", QRect(312, 76, 140, 24));
    label(this, "lCLIENT_CNT", QStringLiteral("Clients"), 8, 108, 140);
    control<TUDBCalcEdit>(this, "edCLIENT_CNT", "CLIENT_CNT", QRect(8, 126, 140, 24));
    label(this, "lMIN_STOP", QStringLiteral("Least stop"), 160, 108, 140);
    control<TUDBCalcEdit>(this, "edMIN_STOP", "MIN_STOP", QRect(160, 126, 140, 24));
    label(this, "lMAX_STOP", QStringLiteral("Longest stop"), 312, 108, 140);
    control<TUDBCalcEdit>(this, "edMAX_STOP", "MAX_STOP", QRect(312, 126, 140, 24));
    label(this, "lPACK_DURATION", QStringLiteral("Duration"), 8, 158, 140);
    control<TUDBCalcEdit>(this, "edPACK_DURATION", "PACK_DURATION", QRect(8, 176, 140, 24));
    check(this, "chIS_WRITE_OFF_GOODS_BY_END", "IS_WRITE_OFF_GOODS_BY_END", QStringLiteral("Write off goods at the end"),
          QRect(160, 176, 292, 22));
    InstallAligner(this);
}

void RegisterFitnessPackForms()
{
    // The factory returns a new form that frees itself on closing, so whoever opens it does not
    // delete it.
    RegisterTableForm(QStringLiteral("DIC_FT_PACK"), [](QWidget* o) { return new TfDIC_FT_PACK(o); });
}

} // namespace tarvik
