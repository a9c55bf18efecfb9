/*
 * Runs the production journal, whose three grids hold documents, their products and the raw goods
 * written off for the current product, and provides helpers the processing journal uses as well.
 * Those helpers convert counts between units, shift the borders of three stacked grids, post with
 * a question about dependent documents and prepare follow-up documents. An edit in one grid makes
 * the others re-read, because the server derives raw goods and prices. Posting and unposting each
 * ask the database about later documents or batches before changing the state.
 */
#include "tarvik/warehouse/production.h"

#include "common/types/variant_values.h"
#include "tarvik/catalogues/counterparties.h"
#include "tarvik/catalogues/editor_controls.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/more_controls.h"
#include "tarvik/core/form_registry.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/forms/uLookupEdit.h"
#include "tarvik/warehouse/bill_out_journal.h"
#include "tarvik/warehouse/follow_up_documents.h"
#include "tarvik/warehouse/goods_moves.h"
#include "tarvik/warehouse/write_offs.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QSplitter>

namespace tarvik {

using namespace catalogue_controls;

namespace {

TUDBDialogs* dialogs()
{
    return MainGridFrameSources().dlg;
}

// Without a dialogs object the key stands in for the text, so callers get a non-null answer to
// show.
QString message(const QString& key)
{
    TUDBDialogs* d = dialogs();
    return d ? d->GetMessage(key) : key;
}

// std::int64_t is long on some platforms and QVariant has no constructor for that type, so ids are
// passed as qlonglong explicitly.
QVariant id64(std::int64_t v)
{
    return QVariant::fromValue<qlonglong>(v);
}

// The document type for the dependents check, ReupAllByDoc and the batch check on unposting.
// Processing uses 3 for the first two.
constexpr int kProduction = 2;

} // namespace

// Converts a count of 1, so the result is the factor to multiply a count by: from a unit to one a
// thousand times smaller it is 1000. Returns an unset value, without a query, when the goods or
// either unit is not set; callers must test for that before multiplying.
QVariant UnitConversionFactor(const QVariant& goods, const QVariant& fromUnit, const QVariant& toUnit)
{
    if (!isSet(goods) || !isSet(fromUnit) || !isSet(toUnit))
        return {};
    return SqlExecValue(QStringLiteral("select RESULT from CONVERT_UNIT(:GOODS_ID, :FROM_U, :TO_UNIT, 1)"),
                        {goods, fromUnit, toUnit});
}

// Records the line's present unit as the starting point of the next conversion; a null line clears
// it, after which no factor is found.
void TCountUnitKeeper::Shown(dataset::Query* line)
{
    OldUnit = line ? line->value(QStringLiteral("UNIT_ID")) : QVariant();
}

// Runs the change with unit handling switched off, then takes the unit the new goods brought as
// the old one. The flag is also cleared when the change throws; left set, it would make
// UnitChanged ignore later unit changes in this editor.
void TCountUnitKeeper::GoodsChange(dataset::Query* line, const std::function<void()>& change)
{
    m_changingGood = true;
    try {
        change();
    } catch (...) {
        m_changingGood = false;
        throw;
    }
    m_changingGood = false;
    Shown(line);
}

// Gives the factor from the last recorded unit to the line's present one. During a goods change it
// returns unset and leaves OldUnit alone, because GoodsChange records the unit itself at the end.
QVariant TCountUnitKeeper::UnitChanged(dataset::Query* line)
{
    if (!line || m_changingGood)
        return {};
    const QVariant unit = line->value(QStringLiteral("UNIT_ID"));
    const QVariant k = UnitConversionFactor(line->value(QStringLiteral("GOODS_ID")), OldUnit, unit);
    // Moves on even when no factor was found, so the next change starts from the unit the line now
    // has. Call it once per change, as each call uses up the old unit.
    OldUnit = unit;
    return k;
}

// Shifts 10 pixels between grids and keeps their total. Down enlarges the first grid at the cost
// of the second, or of the third once the second has no room: {240, 160, 140} becomes {250, 150,
// 140}. Up takes from the first and gives to the second: {230, 170, 140}. With no grid able to
// give, nothing happens.
void MoveThreeGridBorder(QSplitter* splitter, QWidget* panel, bool down)
{
    QList<int> s = splitter->sizes();
    if (s.size() < 3)
        return;
    // The comparison is strict and keeps a margin above the minimum height: with a minimum of 60,
    // a grid of 80 gives nothing (70 is not above 70), while one of 81 does and ends at 71.
    auto roomIn = [&](int i) { return s[i] - 10 > splitter->widget(i)->minimumHeight() + 10; };
    int giver = 0;
    if (down)
        giver = roomIn(1) ? 1 : (roomIn(2) ? 2 : -1);
    else if (!roomIn(0))
        giver = -1;
    if (giver < 0)
        return;
    // Repainting is held back while the sizes change, so the panel is redrawn once in its final
    // layout.
    panel->setUpdatesEnabled(false);
    s[giver] -= 10;
    s[down ? 0 : 1] += 10;
    splitter->setSizes(s);
    panel->setUpdatesEnabled(true);
}

void AddReupAllByDocItems(TfJorDSDetailEx& journal, QAction* reup, const QString& dividerName)
{
    uGeoGrid::TfrGrid* documents = journal.frMaster;
    // The toolbar shows it by the picture of re-reading.
    if (const TImageList* images = documents->ActionImageList(); images && images->size() > 39)
        reup->setIcon(images->at(39));
    documents->AddToolDivider(dividerName, 6);
    documents->AddToolButton(QStringLiteral("tbDocsReupAllByDoc"), 7, reup);
    // The menu gets an action of its own, owned by the menu, that passes its click on to reup. The
    // text is copied here, so reup must already have its caption when this is called.
    auto* item = new QAction(reup->text(), documents->pm);
    item->setObjectName(QStringLiteral("miDocsReupAllByDoc"));
    QObject::connect(item, &QAction::triggered, reup, &QAction::trigger);
    const QList<QAction*> items = documents->pm->actions();
    // Places the item above the last two entries present at this moment, so its position relative
    // to other added entries depends on when the caller adds them.
    documents->pm->insertAction(items.value(qMax(0, items.size() - 2)), item);
    uGeoGrid::LocalizeComponentForUser(item, &journal);
}

void PostAskingAboutDependents(TfJorDSEx& journal, int docType)
{
    // The id and the answer about dependents are taken before posting, so both concern the
    // document chosen by the user even if the current row changes during the posting. Without a
    // row the id is 0 and the check is skipped, but the posting action still runs.
    const std::int64_t id = journal.frMaster->hasRows() ? journal.frMaster->ID() : 0;
    const int dependent =
        id > 0 ? SqlExecValue(QStringLiteral("select RESULT from Z$CHECK_DEPENDENT_DOCS_7680(:DOC_ID, :DOC_TYPE)"),
                              {id64(id), docType})
                     .toInt()
               : 0;
    journal.acStateUpExecute();
    // Re-posting is offered after the document itself has been posted, and just for an answer of
    // 1. Without a dialogs object nobody can agree, so the dependents stay as they are.
    if (dependent == 1) {
        TUDBDialogs* d = dialogs();
        if (d && d->Confirm(message(QStringLiteral("reupallassigneddocs"))))
            ReupAllByDoc(&journal, docType, true, id);
    }
}

// Fills in what follow-up documents have in common and hands them on. The document is a copy, so
// the additions don't reach the caller, and values the caller set stay ahead of them. Ownership of
// the target passes in: on the early return it is destroyed, otherwise it moves on to
// MakeFollowUpDocument.
void MakeFromGoodsDocument(TfJOR_GOODS_OPERATIONS_BASE& source, std::unique_ptr<TfJOR_GOODS_OPERATIONS_BASE> target,
                           TFollowUpDocument document, const QString& stockField)
{
    dataset::Query* doc = source.frMaster->qr();
    if (!source.frMaster->hasRows() || !doc)
        return;
    // The stock field's name comes from the caller because targets differ: a goods move takes
    // SUBDIVISION_FROM_ID, bills and write-offs SUBDIVISION_ID. The date is the server's, so a
    // wrong clock on the workstation doesn't affect it.
    document.preValues << qMakePair(stockField, doc->value(QStringLiteral("SUBDIVISION_ID")))
                       << qMakePair(QStringLiteral("DATE_TIME"), QVariant(GetServerDateTime()))
                       << qMakePair(QStringLiteral("CENTER_RESPONSIBLE_ID"),
                                    doc->value(QStringLiteral("CENTER_RESPONSIBLE_ID")));
    MakeFollowUpDocument(source, std::move(target), document);
}

// ---- the journal ----------------------------------------------------------------------

TfJOR_PROD::TfJOR_PROD(QWidget* owner) : TfJOR_GOODS_OPERATIONS_BASE(owner)
{
    setObjectName(QStringLiteral("fJOR_PROD"));
    setWindowTitle(QStringLiteral("Production"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(1000, 620);
    numerator = QStringLiteral("JOR_PROD");
    frWriteOff = stackDetail(spliter79898, QStringLiteral("frWriteOff"), QStringLiteral("JOR_PROD"));
    spliter79898->setChildrenCollapsible(false);
    frDetail->setMinimumHeight(60);
    frWriteOff->setMinimumHeight(60);
    frMaster->setMinimumHeight(60);
    spliter79898->setSizes({240, 160, 140});
    acMakeGoodsMove = addFormAction(QStringLiteral("acMakeGoodsMove"));
    acMakeGoodsMove->setText(QStringLiteral("Make Goods Move"));
    connect(acMakeGoodsMove, &QAction::triggered, this, [this] { acMakeGoodsMoveExecute(); });
    acMakeWriteOff = addFormAction(QStringLiteral("acMakeWriteOff"));
    acMakeWriteOff->setText(QStringLiteral("Make Write-off"));
    connect(acMakeWriteOff, &QAction::triggered, this, [this] { acMakeWriteOffExecute(); });
    acMakeBillOut = addFormAction(QStringLiteral("acMakeBillOut"));
    acMakeBillOut->setText(QStringLiteral("Make Outgoing Bill"));
    connect(acMakeBillOut, &QAction::triggered, this, [this] { acMakeBillOutExecute(); });
    acDocsReupAllByDoc = addFormAction(QStringLiteral("acDocsReupAllByDoc"));
    acDocsReupAllByDoc->setText(QStringLiteral("Re-post dependent documents"));
    connect(acDocsReupAllByDoc, &QAction::triggered, this, [this] {
        if (frMaster->hasRows())
            ReupAllByDoc(this, kProduction, false, frMaster->ID());
    });
    // Must follow the building of frWriteOff and the actions, which FormCreate uses without null
    // checks.
    ensureCreated();
}

void TfJOR_PROD::FormCreate()
{
    TfJOR_GOODS_OPERATIONS_BASE::FormCreate();
    frDetail->setGenerator(QStringLiteral("GEN_JOR_BILL_IN_DT_ID"));
    // Raw goods lines are numbered from the write-off lines' generator and product lines from the
    // incoming bills' one.
    frWriteOff->setGenerator(QStringLiteral("GEN_JOR_WRITE_OFF_DT_ID"));
    frWriteOff->UserID = CurrentSession().UserID();
    if (frDetail->qr())
        frWriteOff->setMasterSource(frDetail->qr());
    CreateUserFunction(frWriteOff);

    // Unlike in processing, acStateDown is rewired too, because unposting a production asks about
    // later use of its batches first. Connections left in place would run beside the new ones.
    for (QAction* a : {acStateUp, acStateDown, acMoveUp, acMoveDown})
        disconnect(a, &QAction::triggered, this, nullptr);
    connect(acStateUp, &QAction::triggered, this, [this] { StateUpExecute(); });
    connect(acStateDown, &QAction::triggered, this, [this] { StateDownExecute(); });
    connect(acMoveUp, &QAction::triggered, this, [this] { MoveUpExecute(); });
    connect(acMoveDown, &QAction::triggered, this, [this] { MoveDownExecute(); });

    frMaster->Editor = [](QWidget* o) -> QDialog* {
        // The general goods header editor serves here as it is; its own object name and title tell
        // it apart from other uses.
        auto* e = new TfBASE_GOODS_EDITOR(o);
        e->setObjectName(QStringLiteral("fJOR_PROD_EDITOR"));
        e->setWindowTitle(QStringLiteral("Production"));
        return e;
    };
    frDetail->Editor = [this](QWidget* o) -> QDialog* {
        auto* e = new TfJOR_PROD_DET_EDITOR(o);
        e->Master = frMaster->qr();
        return e;
    };
    frWriteOff->Editor = [this](QWidget* o) -> QDialog* {
        auto* e = new TfJOR_PROD_WO_DET_EDITOR(o);
        e->Master = frMaster->qr();
        return e;
    };
    frTree->FilterEditor = [](QWidget* o) -> QDialog* { return new TfJOR_PROD_FILTER_EDITOR(o); };
    frMaster->FilterEditor = [](QWidget* o) -> QDialog* { return new TfJOR_PROD_FILTER_EDITOR(o); };

    // The server fills a product line's raw goods and prices it from them.
    frDetail->GridOnAction = [this](QObject*, TEditAction) {
        // The header is re-read before the products, and refreshing the products reloads the raw
        // goods through AfterRefresh below, so all three grids show what the server worked out.
        if (frMaster->qr() && frMaster->hasRows())
            frMaster->qr()->refreshRecord();
        frDetail->Refresh();
    };
    frWriteOff->GridOnAction = [this](QObject*, TEditAction) {
        // Changes travel upwards here: raw goods alter the product's price and that alters the
        // document's sum. The two upper grids re-read just their current record, then the raw
        // goods are reloaded.
        if (frDetail->qr() && frDetail->hasRows())
            frDetail->qr()->refreshRecord();
        if (frMaster->qr() && frMaster->hasRows())
            frMaster->qr()->refreshRecord();
        frWriteOff->Refresh();
    };
    // The earlier handler is saved and called first, since the assignment would otherwise discard
    // it.
    const auto productsOpened = frDetail->AfterOpen;
    frDetail->AfterOpen = [this, productsOpened](dataset::Query& q) {
        if (productsOpened)
            productsOpened(q);
        if (frWriteOff->qr() && !frWriteOff->qr()->isActive())
            frWriteOff->Open();
        followProductGrid();
    };
    const auto productsRefreshed = frDetail->AfterRefresh;
    frDetail->AfterRefresh = [this, productsRefreshed](dataset::Query& q) {
        if (productsRefreshed)
            productsRefreshed(q);
        frWriteOff->Refresh();
        followProductGrid();
    };

    // The second item from the end is found before the re-post item is added, so the order becomes
    // separator, goods move, write-off, outgoing bill, re-post, then the former last two.
    const QList<QAction*> items = frMaster->pm->actions();
    QAction* before = items.value(qMax(0, items.size() - 2));
    frMaster->pm->insertSeparator(before);
    for (QAction* a : {acMakeGoodsMove, acMakeWriteOff, acMakeBillOut})
        frMaster->pm->insertAction(before, a);
    AddReupAllByDocItems(*this, acDocsReupAllByDoc, QStringLiteral("tbDiv13"));
}

// Raw goods can be edited exactly when product lines can; a products grid without an edit action
// locks them.
void TfJOR_PROD::followProductGrid()
{
    const bool lines = frDetail->acEdit && frDetail->acEdit->isEnabled();
    frWriteOff->setCanInsert(lines);
    frWriteOff->setCanUpdate(lines);
    frWriteOff->setCanDelete(lines);
}

void TfJOR_PROD::UpdateStateActions()
{
    TfJOR_GOODS_OPERATIONS_BASE::UpdateStateActions();
    // Guards the time before the constructor has created frWriteOff.
    if (frWriteOff)
        followProductGrid();
}

void TfJOR_PROD::StateUpExecute()
{
    PostAskingAboutDependents(*this, kProduction);
    frDetail->Refresh();
    frWriteOff->Refresh();
}

void TfJOR_PROD::StateDownExecute()
{
    // Asks the database whether later outcomes use this production's batches before anything is
    // changed. A non-zero answer needs the user's consent, and without a dialogs object the
    // unposting is abandoned.
    if (!frMaster->hasRows())
        return;
    // Productions lay their batches down under their own document type.
    const int later = SqlExecValue(QStringLiteral("select result from FUTURE_BATCH_OUTCOME_EXISTS_EX(:DOC_TYPE, :ID)"),
                                   {kProduction, id64(frMaster->ID())})
                          .toInt();
    if (later != 0) {
        TUDBDialogs* d = dialogs();
        if (!d || !d->Confirm(message(QStringLiteral("futureoutcomedown"))))
            return;
    }
    // Once the state has changed, both lower grids are re-read so they don't show rows from before
    // the unposting.
    acStateDownExecute();
    frDetail->Refresh();
    frWriteOff->Refresh();
}

void TfJOR_PROD::MoveUpExecute()
{
    MoveThreeGridBorder(spliter79898, pData, false);
}

void TfJOR_PROD::MoveDownExecute()
{
    MoveThreeGridBorder(spliter79898, pData, true);
}

void TfJOR_PROD::acMakeBillOutExecute()
{
    TFollowUpDocument d;
    d.journal = QStringLiteral("JOR_BILL_OUT");
    d.makeProcedure = QStringLiteral("MAKE_BILL_OUT_BY_PROD");
    // Both fields named here are also among the values MakeFromGoodsDocument appends, so they
    // reach the bill already filled.
    d.newDocumentFields = {QStringLiteral("DATE_TIME"), QStringLiteral("SUBDIVISION_ID")};
    MakeFromGoodsDocument(*this, std::make_unique<TfJOR_BILL_OUT>(this), d, QStringLiteral("SUBDIVISION_ID"));
}

void TfJOR_PROD::acMakeGoodsMoveExecute()
{
    TFollowUpDocument d;
    d.journal = QStringLiteral("JOR_GOODS_MOVE");
    d.makeProcedure = QStringLiteral("MAKE_GOODS_MOVE_BY_PROD");
    MakeFromGoodsDocument(*this, std::make_unique<TfJOR_GOODS_MOVE>(this), d, QStringLiteral("SUBDIVISION_FROM_ID"));
}

void TfJOR_PROD::acMakeWriteOffExecute()
{
    TFollowUpDocument d;
    d.journal = QStringLiteral("JOR_WRITE_OFF");
    d.makeProcedure = QStringLiteral("MAKE_WRITE_OFF_BY_PROD");
    MakeFromGoodsDocument(*this, std::make_unique<TfJOR_WRITE_OFF>(this), d, QStringLiteral("SUBDIVISION_ID"));
}

// ---- the product line -------------------------------------------------------------------

TfJOR_PROD_DET_EDITOR::TfJOR_PROD_DET_EDITOR(QWidget* owner) : TfJOR_BASE_GOODS_EDITOR(owner)
{
    setObjectName(QStringLiteral("fJOR_PROD_DET_EDITOR"));
    setWindowTitle(QStringLiteral("Production detail"));
    // Price and sum are shown but not typed, because the server prices a product from its raw
    // goods.
    edPrice->SetReadOnly(true);
    edSUM->SetReadOnly(true);
    // Lets eventFilter below see key presses before the count edit handles them.
    edCnt->installEventFilter(this);
}

void TfJOR_PROD_DET_EDITOR::FormShow()
{
    TfJOR_BASE_GOODS_EDITOR::FormShow();
    Units.Shown(DataSource());
}

void TfJOR_PROD_DET_EDITOR::ChangingGood()
{
    Units.GoodsChange(DataSource(), [this] { TfJOR_BASE_GOODS_EDITOR::ChangingGood(); });
}

void TfJOR_PROD_DET_EDITOR::ChangingUnit()
{
    TfJOR_BASE_GOODS_EDITOR::ChangingUnit();
    // A changed unit rescales the count, for example 3 with a factor of 1000 becomes 3000; with no
    // factor the count stays.
    if (const QVariant k = Units.UnitChanged(DataSource()); isSet(k))
        setField("CNT", edCnt->value() * k.toDouble());
}

// Catches a negative count that got past the key filter, for instance by pasting. With -5 the
// field is set to 0 and the edit to "0", with the cursor at min(2, 1) = 1, just after the digit.
// The base then calculates from 0 instead of -5.
void TfJOR_PROD_DET_EDITOR::ChangingCntPrices(QObject* sender)
{
    if (sender == edCnt && edCnt->value() < 0) {
        setField("CNT", 0.0);
        edCnt->setText(QStringLiteral("0"));
        edCnt->setCursorPosition(qMin(2, edCnt->text().size()));
    }
    TfJOR_BASE_GOODS_EDITOR::ChangingCntPrices(sender);
}

bool TfJOR_PROD_DET_EDITOR::eventFilter(QObject* watched, QEvent* event)
{
    // A product's count is never negative: the minus key does nothing there.
    if (watched == edCnt && event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Minus)
        return true;
    return TfJOR_BASE_GOODS_EDITOR::eventFilter(watched, event);
}

// ---- the raw goods line ----------------------------------------------------------------

TfJOR_PROD_WO_DET_EDITOR::TfJOR_PROD_WO_DET_EDITOR(QWidget* owner) : TfJOR_WRITE_OFF_DET_EDITOR(owner)
{
    setObjectName(QStringLiteral("fJOR_PROD_WO_DET_EDITOR"));
    setWindowTitle(QStringLiteral("Raw goods written off"));
}

void TfJOR_PROD_WO_DET_EDITOR::FormShow()
{
    TfJOR_WRITE_OFF_DET_EDITOR::FormShow();
    Units.Shown(DataSource());
}

// Raw goods come out of the document's own stock, so it is read from the header query that the
// journal puts in Master. Returns 0 when that query is not set or not open.
std::int64_t TfJOR_PROD_WO_DET_EDITOR::GetSubdivisionID()
{
    return Master && Master->isActive() ? Master->value(QStringLiteral("SUBDIVISION_ID")).toLongLong() : 0;
}

void TfJOR_PROD_WO_DET_EDITOR::ChangingGood()
{
    // The unit that arrives with newly picked goods is recorded, not converted, so the typed count
    // survives the choice.
    Units.GoodsChange(DataSource(), [this] { TfJOR_WRITE_OFF_DET_EDITOR::ChangingGood(); });
}

void TfJOR_PROD_WO_DET_EDITOR::ChangingUnit()
{
    TfJOR_WRITE_OFF_DET_EDITOR::ChangingUnit();
    // The base has already handled the new unit; the count is then multiplied so that the same
    // quantity is written off.
    if (const QVariant k = Units.UnitChanged(DataSource()); isSet(k))
        setField("CNT", edCnt->value() * k.toDouble());
}

// ---- the filter ------------------------------------------------------------------------

TfJOR_PROD_FILTER_EDITOR::TfJOR_PROD_FILTER_EDITOR(QWidget* owner) : TfBASE_STATE_FILTER_EDITOR(owner)
{
    setObjectName(QStringLiteral("fJOR_PROD_FILTER_EDITOR"));
    label(this, "lNUM", QStringLiteral("Number"), 8, 124, 120);
    auto* num = new QLineEdit(this);
    num->setObjectName(QStringLiteral("edNUM"));
    num->setGeometry(130, 120, 226, 24);
    label(this, "lNUM_EX", QStringLiteral("External number"), 8, 154, 120);
    auto* numEx = new QLineEdit(this);
    numEx->setObjectName(QStringLiteral("edNUM_EX"));
    numEx->setGeometry(130, 150, 226, 24);
    label(this, "lSUBDIVISION_ID", QStringLiteral("Stock"), 8, 184, 120);
    lookupFilter(
        this, "edSUBDIVISION_ID", QStringLiteral("DIC_SUBDIVISION"), QStringLiteral("NAME"),
        [] { return NewDicSubdivision(); }, QRect(130, 180, 226, 24));
    label(this, "lEMPLOYEE_ID", QStringLiteral("Employee"), 8, 214, 120);
    lookupFilter(
        this, "edEMPLOYEE_ID", QStringLiteral("DIC_EMPLOYEE"), QStringLiteral("CODE_NAME"),
        [] { return NewDicEmployee(); }, QRect(130, 210, 226, 24));
    label(this, "lCENTER_RESPONSIBLE_ID", QStringLiteral("Center Responsible"), 8, 244, 120);
    lookupFilter(
        this, "edCENTER_RESPONSIBLE_ID", QStringLiteral("DIC_ORG"), QStringLiteral("NAME"), [] { return NewDicOrg(); },
        QRect(130, 240, 226, 24));
    // The last row ends at 240 + 24 = 264, so at least 310 is needed to show it. The form can grow
    // but not shrink here: a height of 400 stays 400.
    resize(width(), qMax(height(), 310));
}

void RegisterProductionForms()
{
    // Binds the table name to a factory; the form is made with new and deletes itself on closing.
    RegisterTableForm(QStringLiteral("JOR_PROD"), [](QWidget* o) { return new TfJOR_PROD(o); });
}

} // namespace tarvik
