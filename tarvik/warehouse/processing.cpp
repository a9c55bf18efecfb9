/*
 * Shows processing documents in three stacked grids, the headers, their processed lines and the
 * products of the current line, and supplies their editors and filter. The products grid has the
 * lines' query as its master source, so opening, refreshing or scrolling the lines drives the
 * products, the label beneath them or their editing rights. Posting and making follow-up documents
 * go through helpers shared with the production journal, given document type 3 or a filled
 * TFollowUpDocument. The line editors hold a TCountUnitKeeper that rescales the count when the
 * user changes the unit.
 */
#include "tarvik/warehouse/processing.h"

#include "common/types/variant_values.h"
#include "tarvik/catalogues/counterparties.h"
#include "tarvik/catalogues/editor_controls.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/db_memo.h"
#include "tarvik/core/form_registry.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/warehouse/bill_out_journal.h"
#include "tarvik/warehouse/follow_up_documents.h"
#include "tarvik/warehouse/goods_moves.h"
#include "tarvik/warehouse/write_offs.h"

#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QSplitter>

namespace tarvik {

using namespace catalogue_controls;

namespace {

TUDBDialogs* dialogs()
{
    return MainGridFrameSources().dlg;
}

// Falls back to the key itself when there is no dialogs object, so the label and questions still
// have some text.
QString message(const QString& key)
{
    TUDBDialogs* d = dialogs();
    return d ? d->GetMessage(key) : key;
}

// The document type handed to the dependents check and to ReupAllByDoc; production passes 2 to the
// same routines, so the two must stay distinct.
constexpr int kProcessing = 3;

} // namespace

// ---- the journal ----------------------------------------------------------------------

TfJOR_PROCESSING::TfJOR_PROCESSING(QWidget* owner) : TfJOR_GOODS_OPERATIONS_BASE(owner)
{
    setObjectName(QStringLiteral("fJOR_PROCESSING"));
    setWindowTitle(QStringLiteral("Processing"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(1000, 620);
    numerator = QStringLiteral("JOR_PROCESSING");
    frDetail1 = stackDetail(spliter79898, QStringLiteral("frDetail1"), QStringLiteral("JOR_PROCESSING"));
    spliter79898->setChildrenCollapsible(false);
    // MoveThreeGridBorder reads minimum heights to decide whether a grid can still give up space,
    // so these values also set where the move buttons stop.
    for (QWidget* g : std::initializer_list<QWidget*>{frMaster, frDetail, frDetail1})
        g->setMinimumHeight(60);
    spliter79898->setSizes({240, 160, 160});
    // Under the products, inside their frame: what of the processed line is not split yet.
    pDetailInfo_NTR = new QLabel(frDetail1);
    pDetailInfo_NTR->setObjectName(QStringLiteral("pDetailInfo_NTR"));
    pDetailInfo_NTR->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    pDetailInfo_NTR->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pDetailInfo_NTR->setContentsMargins(20, 2, 2, 2);
    if (frDetail1->layout())
        frDetail1->layout()->addWidget(pDetailInfo_NTR);

    acCreateGoodsMove = addFormAction(QStringLiteral("acCreateGoodsMove"));
    acCreateGoodsMove->setText(QStringLiteral("Make Goods Move"));
    connect(acCreateGoodsMove, &QAction::triggered, this, [this] { acCreateGoodsMoveExecute(); });
    acCreateWriteOff = addFormAction(QStringLiteral("acCreateWriteOff"));
    acCreateWriteOff->setText(QStringLiteral("Make Write-off"));
    connect(acCreateWriteOff, &QAction::triggered, this, [this] { acCreateWriteOffExecute(); });
    acCreateBillOut = addFormAction(QStringLiteral("acCreateBillOut"));
    acCreateBillOut->setText(QStringLiteral("Make Return Bill"));
    connect(acCreateBillOut, &QAction::triggered, this, [this] { acCreateBillOutExecute(); });
    for (QAction* a : {acCreateGoodsMove, acCreateWriteOff, acCreateBillOut})
        a->setProperty("Category", QStringLiteral("Doc"));
    acDocsReupAllByDoc = addFormAction(QStringLiteral("acDocsReupAllByDoc"));
    acDocsReupAllByDoc->setText(QStringLiteral("Re-post dependent documents"));
    connect(acDocsReupAllByDoc, &QAction::triggered, this, [this] {
        if (frMaster->hasRows())
            ReupAllByDoc(this, kProcessing, false, frMaster->ID());
    });
    // Comes last because FormCreate uses frDetail1, the label and the actions built above without
    // checking them for null.
    ensureCreated();
}

void TfJOR_PROCESSING::FormCreate()
{
    TfJOR_GOODS_OPERATIONS_BASE::FormCreate();
    frDetail->setGenerator(QStringLiteral("GEN_JOR_PROCESSING_DT_ID"));
    // Products take their ids from the same generator as production's product lines, not from one
    // of their own.
    frDetail1->setGenerator(QStringLiteral("GEN_JOR_BILL_IN_DT_ID"));
    frDetail1->UserID = CurrentSession().UserID();
    // Ties the products to the current processed line; the handlers below then need only refresh
    // frDetail1 to show the right rows.
    if (frDetail->qr())
        frDetail1->setMasterSource(frDetail->qr());
    CreateUserFunction(frDetail1);

    // Drops the connections these actions already have to this form, since a click would otherwise
    // run the earlier handler as well as the one connected below. acStateDown is left out and
    // keeps the handler it has.
    for (QAction* a : {acStateUp, acMoveUp, acMoveDown})
        disconnect(a, &QAction::triggered, this, nullptr);
    connect(acStateUp, &QAction::triggered, this, [this] { StateUpExecute(); });
    connect(acMoveUp, &QAction::triggered, this, [this] { MoveUpExecute(); });
    connect(acMoveDown, &QAction::triggered, this, [this] { MoveDownExecute(); });

    frMaster->Editor = [](QWidget* o) -> QDialog* { return new TfJOR_PROCESSING_EDITOR(o); };
    // The header query is read when the editor is opened, not when the form is created, so the
    // editor gets the query the grid holds at that moment.
    frDetail->Editor = [this](QWidget* o) -> QDialog* {
        auto* e = new TfJOR_PROCESSING_DET_EDITOR(o);
        e->Master = frMaster->qr();
        return e;
    };
    frDetail1->Editor = [this](QWidget* o) -> QDialog* {
        auto* e = new TfJOR_PROCESSING_DT1_EDITOR(o);
        e->Master = frMaster->qr();
        return e;
    };
    frTree->FilterEditor = [](QWidget* o) -> QDialog* { return new TfJOR_PROCESSING_FILTER_EDITOR(o); };
    frMaster->FilterEditor = [](QWidget* o) -> QDialog* { return new TfJOR_PROCESSING_FILTER_EDITOR(o); };

    // A processed line's price and sum come from its batches; the document sums them.
    frDetail->GridOnAction = [this](QObject*, TEditAction action) {
        // The header record is re-read first, then the lines, whose AfterRefresh handler reloads
        // the products. After a delete the whole header grid is reloaded too.
        if (frMaster->qr() && frMaster->hasRows())
            frMaster->qr()->refreshRecord();
        frDetail->Refresh();
        if (action == eacDel)
            frMaster->Refresh();
    };
    frDetail1->GridOnAction = [this](QObject*, TEditAction action) {
        // Relies on the order of TEditAction: values up to eacDel update the rest shown in the
        // label, later ones leave it alone.
        if (action <= eacDel)
            RefreshInfo();
    };
    // The handler already set is kept and called first, because assigning AfterOpen replaces it.
    // It may be empty, hence the test before the call; the refresh and scroll handlers below do
    // the same.
    const auto linesOpened = frDetail->AfterOpen;
    frDetail->AfterOpen = [this, linesOpened](dataset::Query& q) {
        if (linesOpened)
            linesOpened(q);
        // Products are opened with the first opening of the lines; once active, they are left to
        // the master source and the refresh handler.
        if (frDetail1->qr() && !frDetail1->qr()->isActive())
            frDetail1->Open();
        RefreshInfo();
        followProcessedGrid();
    };
    const auto linesRefreshed = frDetail->AfterRefresh;
    frDetail->AfterRefresh = [this, linesRefreshed](dataset::Query& q) {
        if (linesRefreshed)
            linesRefreshed(q);
        frDetail1->Refresh();
    };
    const auto lineScrolled = frDetail->AfterScroll;
    frDetail->AfterScroll = [this, lineScrolled](dataset::Query& q) {
        if (lineScrolled)
            lineScrolled(q);
        RefreshInfo();
    };
    // Editing rights are worked out again after a refresh or a move within the products, so they
    // keep following the lines grid.
    frDetail1->AfterRefresh = [this](dataset::Query&) { followProcessedGrid(); };
    frDetail1->AfterScroll = [this](dataset::Query&) { followProcessedGrid(); };

    AddReupAllByDocItems(*this, acDocsReupAllByDoc, QStringLiteral("tbDiv15"));
    const QList<QAction*> items = frMaster->pm->actions();
    // Finds the second item from the end, so the new entries go above the last two. The re-post
    // item was added just before by the same rule, which gives: re-post, separator, goods move,
    // write-off, return bill, then the old last two. With an empty menu the value is null and Qt
    // appends instead.
    QAction* before = items.value(qMax(0, items.size() - 2));
    frMaster->pm->insertSeparator(before);
    for (QAction* a : {acCreateGoodsMove, acCreateWriteOff, acCreateBillOut})
        frMaster->pm->insertAction(before, a);
}

// Products may be changed exactly when the processed lines may: the lines' edit action is the
// single source of that right. Without such an action, insert, update and delete are all refused.
void TfJOR_PROCESSING::followProcessedGrid()
{
    const bool lines = frDetail->acEdit && frDetail->acEdit->isEnabled();
    frDetail1->setCanInsert(lines);
    frDetail1->setCanUpdate(lines);
    frDetail1->setCanDelete(lines);
}

void TfJOR_PROCESSING::UpdateStateActions()
{
    TfJOR_GOODS_OPERATIONS_BASE::UpdateStateActions();
    // frDetail1 is null until the constructor has stacked it, so an earlier state update must not
    // touch it.
    if (frDetail1)
        followProcessedGrid();
}

// Asks the database for the unsplit count of the current line, one query per call, and this runs
// on each scroll of the lines. With the query closed or no row the rest stays 0; a rest of 12.5 is
// shown as "12.500".
void TfJOR_PROCESSING::RefreshInfo()
{
    double rest = 0;
    if (frDetail->qr() && frDetail->qr()->isActive() && frDetail->hasRows())
        rest = SqlExecValue(QStringLiteral("select CNT from Z$JOR_PROCESSING_DT_INFO(:CNT)"),
                            {QVariant::fromValue<qlonglong>(frDetail->ID())})
                   .toDouble();
    pDetailInfo_NTR->setText(QString(9, u' ') + message(QStringLiteral("processingdtinfo")) + QStringLiteral(": ") +
                             QString::number(rest, 'f', 3));
}

void TfJOR_PROCESSING::StateUpExecute()
{
    // The helper posts and may re-post dependents, which can change the lines, so they are re-read
    // afterwards; their refresh handler brings the products along.
    PostAskingAboutDependents(*this, kProcessing);
    frDetail->Refresh();
}

void TfJOR_PROCESSING::MoveUpExecute()
{
    MoveThreeGridBorder(spliter79898, pData, false);
}

void TfJOR_PROCESSING::MoveDownExecute()
{
    MoveThreeGridBorder(spliter79898, pData, true);
}

void TfJOR_PROCESSING::acCreateBillOutExecute()
{
    // Checked here, although MakeFromGoodsDocument checks as well, because NUM is read from the
    // header query before that call.
    if (!frMaster->hasRows() || !frMaster->qr())
        return;
    // A return bill: the bill journal numbers it from the outgoing-bill numbering as it is
    // added; the processing's number is its external one.
    TFollowUpDocument d;
    d.journal = QStringLiteral("JOR_BILL_OUT");
    d.makeProcedure = QStringLiteral("MAKE_BILL_OUT_BY_PROCESSING");
    d.preValues = {{QStringLiteral("IS_RETURN"), 1},
                   {QStringLiteral("NUM_EX"), frMaster->qr()->value(QStringLiteral("NUM"))}};
    MakeFromGoodsDocument(*this, std::make_unique<TfJOR_BILL_OUT>(this), d, QStringLiteral("SUBDIVISION_ID"));
}

// The target journal is built before the helper looks for a selected document. If there is none,
// the helper returns and the unique_ptr destroys the unused form, which also detaches it from its
// Qt parent.
void TfJOR_PROCESSING::acCreateGoodsMoveExecute()
{
    TFollowUpDocument d;
    d.journal = QStringLiteral("JOR_GOODS_MOVE");
    d.makeProcedure = QStringLiteral("MAKE_GOODS_MOVE_BY_PROCESSING");
    // A goods move has two stocks; the processing's stock goes in as the one the goods leave.
    MakeFromGoodsDocument(*this, std::make_unique<TfJOR_GOODS_MOVE>(this), d, QStringLiteral("SUBDIVISION_FROM_ID"));
}

void TfJOR_PROCESSING::acCreateWriteOffExecute()
{
    TFollowUpDocument d;
    d.journal = QStringLiteral("JOR_WRITE_OFF");
    d.makeProcedure = QStringLiteral("MAKE_WRITE_OFF_BY_PROCESSING");
    MakeFromGoodsDocument(*this, std::make_unique<TfJOR_WRITE_OFF>(this), d, QStringLiteral("SUBDIVISION_ID"));
}

// ---- the header ------------------------------------------------------------------------

TfJOR_PROCESSING_EDITOR::TfJOR_PROCESSING_EDITOR(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fJOR_PROCESSING_EDITOR"));
    setWindowTitle(QStringLiteral("Processing"));
    resize(620, 330);
    label(this, "lNUM", QStringLiteral("Number"), 8, 8, 140);
    // The number can be seen but not typed, and the sum beside it is read-only, since the document
    // sums its lines.
    control<TUDBEdit>(this, "edNUM", "NUM", QRect(8, 26, 140, 24))->setEnabled(false);
    label(this, "lNUM_EX", QStringLiteral("External number"), 156, 8, 150);
    control<TUDBEdit>(this, "edNUM_EX", "NUM_EX", QRect(156, 26, 150, 24));
    label(this, "lDOC_SUM", QStringLiteral("Sum"), 314, 8, 150);
    control<TUDBCalcEdit>(this, "edDOC_SUM", "DOC_SUM", QRect(314, 26, 150, 24))->SetReadOnly(true);
    label(this, "lSUBDIVISION_ID", QStringLiteral("Stock"), 8, 56, 300);
    lookup(
        this, "edSUBDIVISION_ID", "SUBDIVISION_ID", QStringLiteral("DIC_SUBDIVISION"), QStringLiteral("NAME"),
        [] { return NewDicSubdivision(); }, QRect(8, 74, 300, 24));
    label(this, "lEMPLOYEE_ID", QStringLiteral("Employee"), 316, 56, 296);
    lookup(
        this, "edEMPLOYEE_ID", "EMPLOYEE_ID", QStringLiteral("DIC_EMPLOYEE"), QStringLiteral("CODE_NAME"),
        [] { return NewDicEmployee(); }, QRect(316, 74, 296, 24));
    label(this, "lCENTER_RESPONSIBLE_ID", QStringLiteral("Center Responsible"), 8, 104, 300);
    lookup(
        this, "edCENTER_RESPONSIBLE_ID", "CENTER_RESPONSIBLE_ID", QStringLiteral("DIC_ORG"), QStringLiteral("NAME"),
        [] { return NewDicOrg(); }, QRect(8, 122, 300, 24));
    label(this, "lDescr", QStringLiteral("Description"), 8, 152, 300);
    edDescr = control<TUDBMemo>(this, "edDescr", "DESCR", QRect(8, 170, 604, 100));
}

// ---- the processed line ----------------------------------------------------------------

TfJOR_PROCESSING_DET_EDITOR::TfJOR_PROCESSING_DET_EDITOR(QWidget* owner) : TfJOR_BASE_GOODS_OUT_EDITOR(owner)
{
    setObjectName(QStringLiteral("fJOR_PROCESSING_DET_EDITOR"));
    setWindowTitle(QStringLiteral("Processed goods"));
}

void TfJOR_PROCESSING_DET_EDITOR::FormShow()
{
    // The base shows the line first, then its unit is recorded as the one to convert from. Without
    // that record the first unit change would find no factor and leave the count as it was.
    TfJOR_BASE_GOODS_OUT_EDITOR::FormShow();
    Units.Shown(DataSource());
}

// Finds the write-off line that belongs to this processed line, because the batches are kept on
// the write-off. Returns 0 when there is no query or no such line yet. The lookup runs in the
// editor's work transaction, so it sees rows written there but not yet committed.
std::int64_t TfJOR_PROCESSING_DET_EDITOR::GetLineID()
{
    dataset::Query* q = DataSource();
    if (!q)
        return 0;
    return SqlExecValue(QStringLiteral("select first 1 GID from JOR_WRITE_OFF_DT where PROCESSING_DT_ID = :ID"),
                        {q->value(QStringLiteral("ID"))}, workTransaction())
        .toLongLong();
}

void TfJOR_PROCESSING_DET_EDITOR::ChangingGood()
{
    // Picking goods may also set their unit; running the base inside GoodsChange keeps that from
    // being taken for a unit change that rescales the count.
    Units.GoodsChange(DataSource(), [this] { TfJOR_BASE_GOODS_OUT_EDITOR::ChangingGood(); });
}

void TfJOR_PROCESSING_DET_EDITOR::ChangingUnit()
{
    TfJOR_BASE_GOODS_OUT_EDITOR::ChangingUnit();
    // Turns the count into the new unit: 2 with a factor of 1000 becomes 2000. An unset factor, as
    // while goods are being picked or with no earlier unit, leaves the count untouched.
    if (const QVariant k = Units.UnitChanged(DataSource()); isSet(k))
        setField("CNT", edCnt->value() * k.toDouble());
}

// ---- the product -----------------------------------------------------------------------

TfJOR_PROCESSING_DT1_EDITOR::TfJOR_PROCESSING_DT1_EDITOR(QWidget* owner) : TfJOR_BASE_GOODS_EDITOR(owner)
{
    setObjectName(QStringLiteral("fJOR_PROCESSING_DT1_EDITOR"));
    setWindowTitle(QStringLiteral("Processing product"));
}

void TfJOR_PROCESSING_DT1_EDITOR::FormShow()
{
    TfJOR_BASE_GOODS_EDITOR::FormShow();
    Units.Shown(DataSource());
}

void TfJOR_PROCESSING_DT1_EDITOR::ChangingGood()
{
    Units.GoodsChange(DataSource(), [this] { TfJOR_BASE_GOODS_EDITOR::ChangingGood(); });
    // Recomputes as if the count had been edited, after the goods and their unit have settled, so
    // the sum fits the new goods.
    ChangingCntPrices(edCnt);
}

void TfJOR_PROCESSING_DT1_EDITOR::ChangingUnit()
{
    TfJOR_BASE_GOODS_EDITOR::ChangingUnit();
    // Same conversion as for the processed line: the quantity stays the same while its unit
    // changes.
    if (const QVariant k = Units.UnitChanged(DataSource()); isSet(k))
        setField("CNT", edCnt->value() * k.toDouble());
}

// ---- the filter ------------------------------------------------------------------------

TfJOR_PROCESSING_FILTER_EDITOR::TfJOR_PROCESSING_FILTER_EDITOR(QWidget* owner) : TfJOR_PROD_FILTER_EDITOR(owner)
{
    // Fields and layout are inherited from the production filter, so a change there shows in this
    // filter too; just the object name differs.
    setObjectName(QStringLiteral("fJOR_PROCESSING_FILTER_EDITOR"));
}

void RegisterProcessingForms()
{
    // The form is created with new and frees itself on closing through WA_DeleteOnClose, so the
    // factory keeps no pointer to it.
    RegisterTableForm(QStringLiteral("JOR_PROCESSING"), [](QWidget* o) { return new TfJOR_PROCESSING(o); });
}

} // namespace tarvik
