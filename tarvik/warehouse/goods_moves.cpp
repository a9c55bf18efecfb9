/*
 * Builds the journal window for goods moves together with its header editor and its filter. The
 * constructor creates the extra actions, and FormCreate then puts them into the header grid's
 * menu, hands the grids their editor factories and replaces the posting handler. The line editor
 * reads stocks, date and price source from the header query through its Master pointer, so that
 * query must outlive an open line editor. The actions take the current header row as their
 * document and leave the real work to shared routines and database procedures, after which the
 * grids are read again where their rows may have changed.
 */
#include "tarvik/warehouse/goods_moves.h"

#include "common/types/variant_values.h"
#include "tarvik/catalogues/counterparties.h"
#include "tarvik/catalogues/default_node.h"
#include "tarvik/catalogues/editor_controls.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/more_controls.h"
#include "tarvik/controls/value_combo.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/forms/uLookupEdit.h"
#include "tarvik/warehouse/auto_out_prices.h"
#include "tarvik/warehouse/follow_up_documents.h"
#include "tarvik/warehouse/goods_out_editors.h"
#include "tarvik/warehouse/write_offs.h"

#include <QLineEdit>

namespace tarvik {

using namespace catalogue_controls;

namespace {

TUDBDialogs* dialogs()
{
    return MainGridFrameSources().dlg;
}

// Gives the key itself back when no dialogs object is set, so callers get a text either way.
QString message(const QString& key)
{
    TUDBDialogs* d = dialogs();
    return d ? d->GetMessage(key) : key;
}

// std::int64_t is a plain long on some platforms; going through qlonglong gives the bound
// parameter one fixed 64-bit type everywhere.
QVariant id64(std::int64_t v)
{
    return QVariant::fromValue<qlonglong>(v);
}

} // namespace

TfJOR_GOODS_MOVE::TfJOR_GOODS_MOVE(QWidget* owner) : TfJOR_GOODS_OPERATIONS_BASE(owner)
{
    setObjectName(QStringLiteral("fJOR_GOODS_MOVE"));
    setWindowTitle(QStringLiteral("Goods moves"));
    // Closing deletes the window, so it has to live on the heap and no pointer to it may be used
    // afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(1000, 620);
    numerator = QStringLiteral("JOR_GOODS_MOVE");
    acAutoCalcOutPrice = addFormAction(QStringLiteral("acAutoCalcOutPrice"));
    acAutoCalcOutPrice->setText(QStringLiteral("Automatic out prices"));
    connect(acAutoCalcOutPrice, &QAction::triggered, this, [this] {
        // The run needs the date and ID of a header row, so an empty journal ends here.
        if (!frMaster->hasRows())
            return;
        AutoCalcOutPrices(1, frMaster->qr()->value(QStringLiteral("DATE_TIME")).toDateTime(), frMaster->ID());
        // The line grid still holds the rows read before the run, so they are read again.
        frDetail->Refresh();
    });
    acMakeWriteOff = addFormAction(QStringLiteral("acMakeWriteOff"));
    acMakeWriteOff->setText(QStringLiteral("Write off at the target stock"));
    connect(acMakeWriteOff, &QAction::triggered, this, [this] { acMakeWriteOffExecute(); });
    acDocsReupAllByDoc = addFormAction(QStringLiteral("acDocsReupAllByDoc"));
    acDocsReupAllByDoc->setText(QStringLiteral("Re-post dependent documents"));
    // The 4 is the same number that StateUpExecute binds to DOC_TYPE; both places have to agree on
    // it.
    connect(acDocsReupAllByDoc, &QAction::triggered, this, [this] {
        if (frMaster->hasRows())
            ReupAllByDoc(this, 4, false, frMaster->ID());
    });
    // Comes last because FormCreate puts the three actions above into the menu, so they must exist
    // by the time it runs.
    ensureCreated();
}

void TfJOR_GOODS_MOVE::FormCreate()
{
    TfJOR_GOODS_OPERATIONS_BASE::FormCreate();
    // Drops the connections from this signal to this form before adding the new one.
    // StateUpExecute calls acStateUpExecute itself, so a handler left over from the base could
    // post the document a second time on one click.
    disconnect(acStateUp, &QAction::triggered, this, nullptr);
    connect(acStateUp, &QAction::triggered, this, [this] { StateUpExecute(); });
    frMaster->Editor = [](QWidget* o) -> QDialog* { return new TfJOR_GOODS_MOVE_EDITOR(o); };
    // The line editor gets the header query as a borrowed pointer. It takes the source and target
    // stock, the document date and OUT_PRICE_FROM_ID from there; without it the source stock would
    // be 0 and the date invalid.
    frDetail->Editor = [this](QWidget* o) -> QDialog* {
        auto* e = new TfJOR_GOODS_MOVE_DET_EDITOR(o);
        e->Master = frMaster->qr();
        return e;
    };
    frTree->FilterEditor = [](QWidget* o) -> QDialog* { return new TfJOR_GOODS_MOVE_FILTER_EDITOR(o); };
    frMaster->FilterEditor = [](QWidget* o) -> QDialog* { return new TfJOR_GOODS_MOVE_FILTER_EDITOR(o); };
    // An action on a line can also change header values that the database keeps, such as the sum,
    // so the current header record is re-read before the lines. With no header row only the lines
    // are refreshed.
    frDetail->GridOnAction = [this](QObject*, TEditAction) {
        if (frMaster->qr() && frMaster->hasRows())
            frMaster->qr()->refreshRecord();
        frDetail->Refresh();
    };
    const QList<QAction*> items = frMaster->pm->actions();
    // Picks the entry that the new ones go in front of, so the last two entries stay at the
    // bottom. With 10 entries the index is 8; with a single one, qMax turns -1 into 0. An empty
    // menu yields a null pointer, and Qt then appends instead of inserting.
    QAction* before = items.value(qMax(0, items.size() - 2));
    frMaster->pm->insertSeparator(before);
    frMaster->pm->insertAction(before, acAutoCalcOutPrice);
    frMaster->pm->insertAction(before, acMakeWriteOff);
    frMaster->pm->insertAction(before, acDocsReupAllByDoc);
    // The privilege is read once, when the form is created, so a change to it shows only in a
    // newly opened journal. A null answer converts to 0 and leaves the action disabled.
    acAutoCalcOutPrice->setEnabled(
        SqlExecValue(QStringLiteral("select OPTION_VALUE from GENERAL_PRIVILEGES_GET(null, null, "
                                    "'CAN_CALC_OUT_PRICES')"))
            .toInt() == 1);
}

void TfJOR_GOODS_MOVE::frMasterAfterInsert(dataset::Query& q)
{
    TfJOR_GOODS_OPERATIONS_BASE::frMasterAfterInsert(q);
    const QVariant last =
        SqlExecValue(QStringLiteral("select first 1 OUT_PRICE_FROM_ID from JOR_GOODS_MOVE order by id desc"));
    // In an empty table there is no newest move and the source becomes 0, the value listed for the
    // from stock. The base has filled its own defaults by now, so this value is the one that
    // stays.
    q.setValue(QStringLiteral("OUT_PRICE_FROM_ID"), isSet(last) ? last.toInt() : 0);
}

// Wraps the base posting with a check before it and a question after it. The ID is taken at the
// start so that the check and the later re-posting name the same document, even if posting or
// refreshing moves the current row. With no row the ID is 0 and the check is skipped.
void TfJOR_GOODS_MOVE::StateUpExecute()
{
    const std::int64_t id = frMaster->hasRows() ? frMaster->ID() : 0;
    const int dependent =
        id > 0 ? SqlExecValue(QStringLiteral("select RESULT from Z$CHECK_DEPENDENT_DOCS_7680(:DOC_ID, :DOC_TYPE)"),
                              {id64(id), 4})
                     .toInt()
               : 0;
    acStateUpExecute();
    frDetail->Refresh();
    // Only the result 1 leads to the question. Without a dialogs object nobody can confirm, and
    // the dependent documents are then left as they are.
    if (dependent == 1) {
        TUDBDialogs* d = dialogs();
        if (d && d->Confirm(message(QStringLiteral("reupallassigneddocs"))))
            ReupAllByDoc(this, 4, true, id);
    }
}

// Hands the write-off journal, the name of the making procedure and the starting header values to
// the shared follow-up routine. Ownership of the new journal window passes along with the
// unique_ptr.
void TfJOR_GOODS_MOVE::acMakeWriteOffExecute()
{
    dataset::Query* move = frMaster->qr();
    if (!frMaster->hasRows() || !move)
        return;
    TFollowUpDocument d;
    d.journal = QStringLiteral("JOR_WRITE_OFF");
    d.makeProcedure = QStringLiteral("MAKE_WRITE_OFF_BY_GOODS_MOVE");
    // The write-off happens where the goods arrived, so the receiving employee and the target
    // stock become its employee and stock. Its date is the server's present time, not the date of
    // the move.
    d.preValues = {{QStringLiteral("DATE_TIME"), GetServerDateTime()},
                   {QStringLiteral("EMPLOYEE_ID"), move->value(QStringLiteral("EMPLOYEE_TO_ID"))},
                   {QStringLiteral("SUBDIVISION_ID"), move->value(QStringLiteral("SUBDIVISION_TO_ID"))},
                   {QStringLiteral("CENTER_RESPONSIBLE_ID"), move->value(QStringLiteral("CENTER_RESPONSIBLE_ID"))}};
    MakeFollowUpDocument(*this, std::make_unique<TfJOR_WRITE_OFF>(this), d);
}

TfJOR_GOODS_MOVE_EDITOR::TfJOR_GOODS_MOVE_EDITOR(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fJOR_GOODS_MOVE_EDITOR"));
    setWindowTitle(QStringLiteral("Goods move"));
    resize(620, 340);
    label(this, "lNum", QStringLiteral("Number"), 8, 8, 140);
    // The number can be seen but not typed; only the external number beside it is open for input.
    control<TUDBEdit>(this, "edNum", "NUM", QRect(8, 26, 140, 24))->setEnabled(false);
    label(this, "lNumEx", QStringLiteral("External number"), 156, 8, 150);
    control<TUDBEdit>(this, "edNumEx", "NUM_EX", QRect(156, 26, 150, 24));
    label(this, "lDateTime", QStringLiteral("Date"), 314, 8, 150);
    control<TUDBDateTimeEditor>(this, "edDateTime", "DATE_TIME", QRect(314, 26, 170, 24))->SetKind(TdtKind::dtDateTime);
    label(this, "lSubdivisionFrom", QStringLiteral("From stock"), 8, 56, 300);
    lookup(
        this, "edSubdivisionFrom", "SUBDIVISION_FROM_ID", QStringLiteral("DIC_SUBDIVISION"), QStringLiteral("NAME"),
        [] { return NewDicSubdivision(); }, QRect(8, 74, 300, 24));
    label(this, "lSubdivisionTo", QStringLiteral("To stock"), 316, 56, 296);
    lookup(
        this, "edSubdivisionTo", "SUBDIVISION_TO_ID", QStringLiteral("DIC_SUBDIVISION"), QStringLiteral("NAME"),
        [] { return NewDicSubdivision(); }, QRect(316, 74, 296, 24));
    label(this, "lEmployeeFrom", QStringLiteral("Handed over by"), 8, 104, 300);
    lookup(
        this, "edEmployeeFrom", "EMPLOYEE_FROM_ID", QStringLiteral("DIC_EMPLOYEE"), QStringLiteral("CODE_NAME"),
        [] { return NewDicEmployee(); }, QRect(8, 122, 300, 24));
    label(this, "lEmployeeTo", QStringLiteral("Received by"), 316, 104, 296);
    lookup(
        this, "edEmployeeTo", "EMPLOYEE_TO_ID", QStringLiteral("DIC_EMPLOYEE"), QStringLiteral("CODE_NAME"),
        [] { return NewDicEmployee(); }, QRect(316, 122, 296, 24));
    label(this, "lCENTER_RESPONSIBLE_ID", QStringLiteral("Center Responsible"), 8, 152, 300);
    lookup(
        this, "edCENTER_RESPONSIBLE_ID", "CENTER_RESPONSIBLE_ID", QStringLiteral("DIC_ORG"), QStringLiteral("NAME"),
        [] { return NewDicOrg(); }, QRect(8, 170, 300, 24));
    label(this, "lOUT_PRICE_FROM_ID", QStringLiteral("Out price from"), 316, 152, 296);
    cbOUT_PRICE_FROM_ID =
        control<TUDBComboBoxEx>(this, "cbOUT_PRICE_FROM_ID", "OUT_PRICE_FROM_ID", QRect(316, 170, 296, 24));
    // Each item holds a caption and, after the arrow, the value kept in the field. The values
    // matter beyond this editor: LoadNewOutPrice in the line editor asks the target stock first
    // when the field is 1, and the source stock first for anything else.
    cbOUT_PRICE_FROM_ID->addItems({QStringLiteral("SubdivFrom->0"), QStringLiteral("SubdivTo->1")});
    cbOUT_PRICE_FROM_ID->Loaded();
    label(this, "lSum", QStringLiteral("Sum"), 8, 200, 150);
    control<TUDBCalcEdit>(this, "edSum", "DOC_SUM", QRect(8, 218, 150, 24))->SetReadOnly(true);
    label(this, "lDescr", QStringLiteral("Description"), 8, 248, 300);
    control<TUDBEdit>(this, "edDescr", "DESCR", QRect(8, 266, 604, 24));
}

// The base runs first, as it may replace the item texts. An arrow still present in the first item
// shows that the texts are raw, and only then are they parsed; items already split into caption
// and value are left alone.
void TfJOR_GOODS_MOVE_EDITOR::FormCreate()
{
    TfEditor::FormCreate();
    // The translated items carry their values again.
    if (cbOUT_PRICE_FROM_ID->count() > 0 && cbOUT_PRICE_FROM_ID->itemText(0).contains(QLatin1String("->")))
        cbOUT_PRICE_FROM_ID->ParseValues();
}

void TfJOR_GOODS_MOVE_EDITOR::FormShow()
{
    TfEditor::FormShow();
    // The move's price source shown among the parsed items.
    if (dataset::Query* q = DataSource()) {
        // FormCreate may have rebuilt the items, so the combo is detached and bound afresh to the
        // same query once the base has shown the form.
        cbOUT_PRICE_FROM_ID->SetDataSource(nullptr);
        cbOUT_PRICE_FROM_ID->SetDataSource(q);
    }
}

TfJOR_GOODS_MOVE_FILTER_EDITOR::TfJOR_GOODS_MOVE_FILTER_EDITOR(QWidget* owner) : TfBASE_STATE_FILTER_EDITOR(owner)
{
    setObjectName(QStringLiteral("fJOR_GOODS_MOVE_FILTER_EDITOR"));
    label(this, "lNUM", QStringLiteral("Number"), 8, 124, 120);
    auto* num = new QLineEdit(this);
    num->setObjectName(QStringLiteral("edNUM"));
    num->setGeometry(130, 120, 226, 24);
    label(this, "lNUM_EX", QStringLiteral("External number"), 8, 154, 120);
    auto* numEx = new QLineEdit(this);
    numEx->setObjectName(QStringLiteral("edNUM_EX"));
    numEx->setGeometry(130, 150, 226, 24);
    // The names in this table are tied to GetFilterForForm, which cuts off "ed" and adds "_ID" to
    // get the column. Renaming a control here means changing the list there as well, and the new
    // name must still match a column.
    const struct {
        const char* label;
        const char* text;
        const char* name;
        bool stock;
    } rows[] = {{"lSUBDIVISION_FROM", "From stock", "edSUBDIVISION_FROM", true},
                {"lSUBDIVISION_TO", "To stock", "edSUBDIVISION_TO", true},
                {"lEMPLOYEE_FROM", "Handed over by", "edEMPLOYEE_FROM", false},
                {"lEMPLOYEE_TO", "Received by", "edEMPLOYEE_TO", false}};
    // Rows are 30 pixels apart: the four lookups stand at 180, 210, 240 and 270, which leaves y at
    // 300 for the center row below them.
    int y = 180;
    for (const auto& r : rows) {
        label(this, r.label, QLatin1String(r.text), 8, y + 4, 120);
        if (r.stock)
            lookupFilter(
                this, r.name, QStringLiteral("DIC_SUBDIVISION"), QStringLiteral("NAME"),
                [] { return NewDicSubdivision(); }, QRect(130, y, 226, 24));
        else
            lookupFilter(
                this, r.name, QStringLiteral("DIC_EMPLOYEE"), QStringLiteral("CODE_NAME"),
                [] { return NewDicEmployee(); }, QRect(130, y, 226, 24));
        y += 30;
    }
    label(this, "lCENTER_RESPONSIBLE_ID", QStringLiteral("Center Responsible"), 8, y + 4, 120);
    lookupFilter(
        this, "edCENTER_RESPONSIBLE_ID", QStringLiteral("DIC_ORG"), QStringLiteral("NAME"), [] { return NewDicOrg(); },
        QRect(130, y, 226, 24));
    // Leaves 80 pixels from the top of the last row downwards, so with y at 300 the height is at
    // least 380. A window that is already taller keeps its height.
    resize(width(), qMax(height(), y + 80));
}

void TfJOR_GOODS_MOVE_FILTER_EDITOR::GetFilterForForm(QObject* component, QString& resultString)
{
    // The two stocks and employees of a move stand in columns "<name>_ID", which the base's
    // "FROM_" range rule would misread.
    static const QStringList own{QStringLiteral("edSUBDIVISION_FROM"), QStringLiteral("edSUBDIVISION_TO"),
                                 QStringLiteral("edEMPLOYEE_FROM"), QStringLiteral("edEMPLOYEE_TO")};
    // The cast below is unchecked, so these four names may be given only to TUButtonEdit controls.
    if (own.contains(component->objectName())) {
        const QVariant v = static_cast<uLookup::TUButtonEdit*>(component)->Value();
        // Dropping the first two characters turns edSUBDIVISION_FROM with the value 17 into
        // "SUBDIVISION_FROM_ID = 17 AND ". The trailing AND lets further conditions follow.
        if (isSet(v))
            resultString += QStringLiteral("%1_ID = %2 AND ").arg(component->objectName().mid(2)).arg(v.toLongLong());
        // Returns for an empty lookup too, so that the base never gets to see these four controls.
        return;
    }
    TfBASE_STATE_FILTER_EDITOR::GetFilterForForm(component, resultString);
}

} // namespace tarvik
