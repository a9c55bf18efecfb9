/*
 * Builds the catalogue of cleaning kinds with the goods each kind writes off, and the editors for
 * both. Two fields hold small numbers that are positions in the key arrays below; the editors
 * offer them as choices and the grids draw them as texts through the same arrays. The detail grid
 * depends on the master for its rows and its rights, so opening, scrolling and every update of the
 * master's actions pass through this form. The editors write dependent fields through setField,
 * which first puts the record into editing where needed.
 */
#include "tarvik/hotel/cleaning_kinds.h"

#include "tarvik/catalogues/editor_controls.h"
#include "tarvik/catalogues/goods_catalogues.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/align.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/more_controls.h"
#include "tarvik/controls/value_combo.h"
#include "tarvik/core/form_registry.h"
#include "tarvik/core/session.h"
#include "tarvik/forms/UfJorEx.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/hotel/hotel_catalogues.h"

#include <QAction>
#include <QLabel>
#include <QLayout>
#include <QSplitter>

namespace tarvik {

namespace {

using namespace catalogue_controls;

QString message(const char* key)
{
    // Without a dialogs object the key itself serves as the text, so the lists still fill.
    TUDBDialogs* d = MainGridFrameSources().dlg;
    return d ? d->GetMessage(QLatin1String(key)) : QLatin1String(key);
}

// The items of the two choices, message keys shown in the user's language.
constexpr const char* kIntervalTypes[] = {"leaving", "in", "out", "hand"};
// The position in each array is the stored value: 0 is "num" and 1 is "people". New items belong
// at the end, since reordering would change the meaning of saved rows; 0 is also the default for
// new records.
constexpr const char* kWriteOffTypes[] = {"num", "people"};

template <std::size_t N> void fillChoices(TUComboBoxEx* box, const char* const (&keys)[N])
{
    for (std::size_t i = 0; i < N; ++i)
        box->AddValue(message(keys[i]), static_cast<int>(i));
}

template <std::size_t N> QString choiceText(const QVariant& value, const char* const (&keys)[N])
{
    bool ok = false;
    const int i = value.toInt(&ok);
    // With the four interval types 3 gives "hand", while 4, a negative number or a value that is
    // no number gives an empty text, so the array is never read out of range.
    return ok && i >= 0 && i < static_cast<int>(N) ? message(keys[i]) : QString();
}

void setField(dataset::Query* q, const char* field, const QVariant& value)
{
    if (!q || !q->isActive())
        return;
    // Only a record being browsed needs edit(); one already in insert or edit keeps its state.
    // Without an open query the call does nothing.
    if (q->state() == dataset::State::Browse)
        q->edit();
    q->setValue(QLatin1String(field), value);
}

} // namespace

// ---- the catalogue --------------------------------------------------------------------

TfDIC_CLEANING::TfDIC_CLEANING(QWidget* owner) : TfDicEx(owner)
{
    setObjectName(QStringLiteral("fDIC_CLEANING"));
    setWindowTitle(QStringLiteral("Cleaning kinds"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(980, 600);
    // The detail grid has to exist before ensureCreated at the end, because FormCreate sets it up.
    frDetail = stackDetail(spDetail, QStringLiteral("frDetail"), QStringLiteral("DIC_CLEANING"));
    spDetail->setSizes({320, 220});
    // The goods of a kind are kept under the catalogue's own rights and statements.
    frDetail->setDataTableName(QStringLiteral("DIC_CLEANING_DT"));
    frDetail->setGenerator(QStringLiteral("GEN_DIC_CLEANING_DT_ID"));
    ensureCreated();
}

void TfDIC_CLEANING::FormCreate()
{
    TfDicEx::FormCreate();
    frDetail->UserID = CurrentSession().UserID();
    if (frMaster->qr())
        frDetail->setMasterSource(frMaster->qr());
    frTree->FilterEditor = [](QWidget* o) -> QDialog* { return new TfBASE_FILTER_EDITOR(o); };
    frMaster->Editor = [](QWidget* o) -> QDialog* { return new TfDIC_CLEANING_EDITOR(o); };
    frDetail->Editor = [](QWidget* o) -> QDialog* { return new TfDIC_CLEANING_DT_EDITOR(o); };
    // The base's handler is kept and run first, so these defaults are added to its work and
    // override it where both set a field. A new kind starts active, of type 0 ("leaving"), with an
    // interval of 1 day.
    const TDataSetNotify base = frMaster->AfterInsert;
    frMaster->AfterInsert = [base](dataset::Query& q) {
        if (base)
            base(q);
        q.setValue(QStringLiteral("IS_ACTIVE"), 1);
        q.setValue(QStringLiteral("INTERVAL_TYPE_ID"), 0);
        q.setValue(QStringLiteral("INTERVAL"), 1);
    };
    // The capture copies the old handler before the assignment replaces it. The goods are opened
    // after the kinds, as their master source needs an open query.
    frMaster->AfterOpen = [this, opened = frMaster->AfterOpen](dataset::Query& q) {
        if (opened)
            opened(q);
        frDetail->Open();
    };
    frDetail->AfterInsert = [this](dataset::Query& q) {
        // Ties the new line to the kind current in the master grid at that moment. Quantity starts
        // at 1 and the write-off type at 0, "num".
        q.setValue(QStringLiteral("HD_ID"), frMaster->qr()->value(QStringLiteral("ID")));
        q.setValue(QStringLiteral("CNT"), 1);
        q.setValue(QStringLiteral("WRITE_OFF_TYPE_ID"), 0);
    };
    // The two choices show as their texts (in columns of their own: id columns are hidden).
    auto shown = [](uGeoGrid::TfrGrid* grid, const char* field, auto texts) {
        // The text is painted only and the data stay as they are. For the column INTERVAL_TYPE the
        // number is read from INTERVAL_TYPE_ID of the same row, so 2 shows the message "out". The
        // field name is captured as a bare pointer, which holds because string literals live as
        // long as the program.
        grid->GridOnDrawColumnCell = [grid, field, texts](QStyleOptionViewItem& option, const QModelIndex& index) {
            dataset::Query* q = grid->qr();
            if (!q || !q->isActive() || !index.isValid()
                || grid->GridDB()->fieldNameOfColumn(index.column()) != QLatin1String(field))
                return;
            option.text = texts(q->cellValue(index.row(), q->fieldIndex(QLatin1String(field) + QStringLiteral("_ID"))));
        };
    };
    shown(frMaster, "INTERVAL_TYPE", [](const QVariant& v) { return choiceText(v, kIntervalTypes); });
    shown(frDetail, "WRITE_OFF_TYPE", [](const QVariant& v) { return choiceText(v, kWriteOffTypes); });
    // Brings the detail's rights into line now that both grids are set up.
    UpdateActions(frMaster);
}

void TfDIC_CLEANING::UpdateActions(QObject* sender)
{
    TfDicEx::UpdateActions(sender);
    // The base goes first because it may change acEdit, whose state is copied to the goods here.
    followMasterEdit();
}

void TfDIC_CLEANING::UpdateMasterRights(QObject* sender)
{
    TfDicEx::UpdateMasterRights(sender);
    followMasterEdit();
}

void TfDIC_CLEANING::followMasterEdit()
{
    // Updates that come before the detail grid is made are passed over; a missing acEdit counts as
    // no right.
    if (!frDetail)
        return;
    // The goods of a kind may change exactly when the kind may.
    const bool can = frMaster->acEdit && frMaster->acEdit->isEnabled();
    frDetail->setCanInsert(can);
    frDetail->setCanUpdate(can);
    frDetail->setCanDelete(can);
}

void TfDIC_CLEANING::frMasterAfterScroll(dataset::Query& q)
{
    TfDicEx::frMasterAfterScroll(q);
    // With no goods lines the rights stay as followMasterEdit last set them. With lines, each
    // right follows its own master action: insert follows acAdd, delete acDel, update acEdit and
    // copy acCopy.
    if (!frDetail || !frDetail->hasRows())
        return;
    auto enabled = [](QAction* a) { return a && a->isEnabled(); };
    frDetail->setCanInsert(enabled(frMaster->acAdd));
    frDetail->setCanDelete(enabled(frMaster->acDel));
    frDetail->setCanUpdate(enabled(frMaster->acEdit));
    if (frDetail->acCopy)
        frDetail->acCopy->setEnabled(enabled(frMaster->acCopy));
}

// ---- the kind editor ------------------------------------------------------------------

TfDIC_CLEANING_EDITOR::TfDIC_CLEANING_EDITOR(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fDIC_CLEANING_EDITOR"));
    setWindowTitle(QStringLiteral("Cleaning kind"));
    resize(440, 250);
    label(this, "lNAME", QStringLiteral("Name"), 8, 8, 424);
    edNAME = control<TUDBEdit>(this, "edNAME", "NAME", QRect(8, 26, 424, 24));
    label(this, "lCATEG_ID", QStringLiteral("Room category"), 8, 58, 208);
    edCATEG_ID = lookup(
        this, "edCATEG_ID", "CATEG_ID", QStringLiteral("DIC_ROOM_CAT"), QStringLiteral("NAME"),
        [] { return static_cast<TfDicEx*>(new TfDIC_ROOM_CAT(nullptr)); }, QRect(8, 76, 208, 24));
    label(this, "lROOM_ID", QStringLiteral("Room"), 224, 58, 208);
    edROOM_ID = lookup(
        this, "edROOM_ID", "ROOM_ID", QStringLiteral("DIC_ROOMS_FUND"), QStringLiteral("NAME"),
        [] { return static_cast<TfDicEx*>(new TfDIC_ROOMS_FUND(nullptr)); }, QRect(224, 76, 208, 24));
    label(this, "lINTERVAL_TYPE_ID", QStringLiteral("When due"), 8, 108, 208);
    cbINTERVAL_TYPE_ID = control<TUDBComboBoxEx>(this, "cbINTERVAL_TYPE_ID", "INTERVAL_TYPE_ID", QRect(8, 126, 208, 24));
    fillChoices(cbINTERVAL_TYPE_ID, kIntervalTypes);
    // A choice by the user passes true, the first showing of the form false; intervalTypeChanged
    // writes more sparingly in the second case.
    cbINTERVAL_TYPE_ID->OnChange = [this] { intervalTypeChanged(true); };
    lINTERVAL = label(this, "lINTERVAL", QStringLiteral("Interval, days"), 224, 108, 208);
    edINTERVAL = control<TUDBCalcEdit>(this, "edINTERVAL", "INTERVAL", QRect(224, 126, 208, 24));
    edINTERVAL->SetMaxValue(300);
    edIS_ACTIVE = control<TUDBCheckBox>(this, "edIS_ACTIVE", "IS_ACTIVE", QRect(8, 160, 424, 22));
    edIS_ACTIVE->setText(QStringLiteral("Active"));
    // These texts match the 1 that FormCreate gives IS_ACTIVE in a new kind.
    edIS_ACTIVE->SetValueChecked(QStringLiteral("1"));
    edIS_ACTIVE->SetValueUnchecked(QStringLiteral("0"));
    InstallAligner(this);
}

void TfDIC_CLEANING_EDITOR::FormShow()
{
    TfEditor::FormShow();
    // After the base has shown the form, so that the interval's visibility fits the record at
    // hand.
    intervalTypeChanged(false);
}

void TfDIC_CLEANING_EDITOR::intervalTypeChanged(bool chosen)
{
    dataset::Query* q = DataSource();
    if (!q || !q->isActive())
        return;
    const QVariant type = q->value(QStringLiteral("INTERVAL_TYPE_ID"));
    // Only a kind due during the stay counts days between its cleanings.
    const bool periodic = type.isNull() || type.toInt() == 0;
    lINTERVAL->setVisible(periodic);
    edINTERVAL->setVisible(periodic);
    // On opening, a record of type 2 with interval 0 is left alone, so merely looking at it does
    // not start an edit; with interval 5 it is set to 0. After a user's choice the 0 is written in
    // either case.
    if (!periodic && (chosen || q->value(QStringLiteral("INTERVAL")).toInt() != 0))
        setField(q, "INTERVAL", 0);
}

// ---- the goods line editor ------------------------------------------------------------

TfDIC_CLEANING_DT_EDITOR::TfDIC_CLEANING_DT_EDITOR(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fDIC_CLEANING_DT_EDITOR"));
    setWindowTitle(QStringLiteral("Goods written off"));
    resize(440, 160);
    label(this, "lGOODS_ID", QStringLiteral("Goods"), 8, 8, 424);
    edGOODS_ID = lookup(this, "edGOODS_ID", "GOODS_ID", QStringLiteral("DIC_GOODS"), QStringLiteral("NAME"),
                        [] { return NewDicGoods(); }, QRect(8, 26, 424, 24));
    // The lookup's own handler is kept and called inside the new one. The goods are compared
    // before and after it, so closing the catalogue without a choice, or picking the same goods
    // again, leaves the chosen unit alone.
    const auto pick = edGOODS_ID->OnBtnClick;
    edGOODS_ID->OnBtnClick = [this, pick](QObject* s) {
        const QVariant before = DataSource() ? DataSource()->value(QStringLiteral("GOODS_ID")) : QVariant();
        if (pick)
            pick(s);
        if (DataSource() && DataSource()->value(QStringLiteral("GOODS_ID")) != before)
            goodsChanged();
    };
    label(this, "lUNIT_ID", QStringLiteral("Unit"), 8, 58, 136);
    edUNIT_ID = control<TUDBUnitComboBox>(this, "edUNIT_ID", "UNIT_ID", QRect(8, 76, 136, 24));
    label(this, "lCNT", QStringLiteral("Quantity"), 152, 58, 136);
    edCNT = control<TUDBCalcEdit>(this, "edCNT", "CNT", QRect(152, 76, 136, 24));
    edCNT->SetMaxValue(1000000000000.0);
    label(this, "lWRITE_OFF_TYPE_ID", QStringLiteral("Written off"), 296, 58, 136);
    cbWRITE_OFF_TYPE_ID =
        control<TUDBComboBoxEx>(this, "cbWRITE_OFF_TYPE_ID", "WRITE_OFF_TYPE_ID", QRect(296, 76, 136, 24));
    fillChoices(cbWRITE_OFF_TYPE_ID, kWriteOffTypes);
    InstallAligner(this);
}

void TfDIC_CLEANING_DT_EDITOR::FormShow()
{
    TfEditor::FormShow();
    // Only the list of units is loaded here; UNIT_ID is not written, so a saved line keeps its
    // unit.
    if (dataset::Query* q = DataSource())
        edUNIT_ID->SetGoodsID(q->value(QStringLiteral("GOODS_ID")));
}

void TfDIC_CLEANING_DT_EDITOR::goodsChanged()
{
    dataset::Query* q = DataSource();
    if (!q)
        return;
    // Another goods: its own units, its first one chosen.
    edUNIT_ID->SetGoodsID(q->value(QStringLiteral("GOODS_ID")));
    // The list must already be that of the new goods, or a unit of the old ones would be stored.
    // Goods without units get a null unit.
    setField(q, "UNIT_ID", edUNIT_ID->count() > 0 ? edUNIT_ID->GetValueOfIndex(0) : QVariant());
}

void RegisterCleaningKinds()
{
    // The catalogue is created only when the registered factory is called, and it deletes itself
    // on closing.
    RegisterTableForm(QStringLiteral("DIC_CLEANING"), [](QWidget* o) { return new TfDIC_CLEANING(o); });
}

} // namespace tarvik
