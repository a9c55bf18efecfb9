/*
 * Builds the journals of cheques and of cash shifts, with their filter and record dialogs, on top
 * of shared journal and editor base classes. Each journal's FormCreate runs the base version
 * first, then gives the frames factories for its dialogs and wraps the event handlers already in
 * place. The shift journal opens the cheque journal with ShiftsID set, and that id is joined to
 * the FILTER_ parameter before the query opens, behind a pay-type marker if the filter dialog put
 * one there. Actions that write directly to the database use a write transaction committed inside
 * the same method. The line editor keeps count, price and sum in step, with m_busy stopping its
 * own writes from starting another pass.
 */
#include "tarvik/catalogues/cheques_journal.h"
#include "tarvik/catalogues/editor_controls.h"

#include "common/fbsql/statement.h"
#include "common/sql/sql_helpers.h"
#include "common/types/variant_values.h"
#include "tarvik/catalogues/counterparties.h"
#include "tarvik/catalogues/goods_catalogues.h"
#include "tarvik/catalogues/list_filters.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/align.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/more_controls.h"
#include "tarvik/core/form_registry.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/forms/kept_reads.h"

#include <QAction>
#include <QLabel>
#include <QMenu>

namespace tarvik {

namespace {

using namespace catalogue_controls;

// Inserts the actions before the last two items of the popup, after a separator.
void addPopupItems(QMenu* pm, const QList<QAction*>& actions)
{
    const QList<QAction*> items = pm->actions();
    // With fewer than two items value() yields null, and inserting before a null action appends to
    // the menu, so a short popup still gets its entries.
    QAction* before = items.value(items.size() - 2);
    pm->insertSeparator(before);
    // Every action goes before the same anchor, so the list order is kept: a menu A, B, C given X
    // and Y becomes A, separator, X, Y, B, C.
    for (QAction* a : actions)
        pm->insertAction(before, a);
}

} // namespace

// Turns a chosen pay type into bracketed text, so 1 gives "[PAY_TYPE = 1]". An unset value gives
// an empty string, which callers take as no pay-type restriction. ChequesFilterWithShift relies on
// the closing bracket to find where the marker ends.
QString PayTypeMarker(const QVariant& payType)
{
    return isSet(payType) ? QStringLiteral("[PAY_TYPE = ") + payType.toString() + QLatin1Char(']') : QString();
}

// Joins the shift condition according to what the filter already holds. For shift 7 an empty
// filter becomes "SHIFTS_ID = 7", "[PAY_TYPE = 1]" becomes "[PAY_TYPE = 1] SHIFTS_ID = 7", and
// "DOC_STATE = 0" becomes "DOC_STATE = 0 and SHIFTS_ID = 7". A shiftsId of -1 returns the filter
// untouched.
QString ChequesFilterWithShift(const QString& filter, qint64 shiftsId)
{
    if (shiftsId == -1)
        return filter;
    const QString condition = QStringLiteral("SHIFTS_ID = ") + QString::number(shiftsId);
    // The empty case must be settled before the bracket test below: for empty text indexOf gives
    // -1 and size() - 1 is also -1, so it would pass for a lone marker.
    if (filter.isEmpty())
        return condition;
    // Text that already names SHIFTS_ID is returned as it is, so applying the function to its own
    // result adds nothing.
    if (filter.contains(QLatin1String("SHIFTS_ID")))
        return filter;
    // A filter that is only the pay-type marker takes the condition after a space.
    if (filter.indexOf(QLatin1Char(']')) == filter.size() - 1)
        return filter + QLatin1Char(' ') + condition;
    return filter + QStringLiteral(" and ") + condition;
}

// ---- cheques ------------------------------------------------------------------------

TfJOR_CHECKS::TfJOR_CHECKS(QWidget* owner) : TfJorDSDetailEx(owner)
{
    setObjectName(QStringLiteral("fJOR_CHECKS"));
    setWindowTitle(QStringLiteral("Cheques"));
    // The form destroys itself on closing, which suits an instance made with new. Code that puts
    // the journal on the stack has to clear this attribute first, as acShowChecksExecute does.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(980, 600);
    acOnTheCost = addFormAction(QStringLiteral("acOnTheCost"));
    acOnTheCost->setText(QStringLiteral("Count on cost"));
    acEnableCheck = addFormAction(QStringLiteral("acEnableCheck"));
    acEnableCheck->setText(QStringLiteral("Unblock"));
    connect(acOnTheCost, &QAction::triggered, this, &TfJOR_CHECKS::acOnTheCostExecute);
    connect(acEnableCheck, &QAction::triggered, this, &TfJOR_CHECKS::acEnableCheckExecute);
    // Stays last, because FormCreate puts both actions into the popup and they have to exist by
    // the time it runs.
    ensureCreated();
}

void TfJOR_CHECKS::FormCreate()
{
    // The base setup goes first: the popup and the AfterRefresh handler used further down are
    // taken from frMaster as they stand after it.
    TfJorDSDetailEx::FormCreate();
    // The frames keep factories rather than dialogs, so an editor is built only when its factory
    // is called, with the owner passed at that moment. Tree and list share one kind of filter
    // dialog.
    frMaster->Editor = [](QWidget* o) -> QDialog* { return new TfJOR_CHECKS_EDITOR(o); };
    frDetail->Editor = [](QWidget* o) -> QDialog* { return new TfJOR_CHECKS_DET_EDITOR(o); };
    frTree->FilterEditor = [](QWidget* o) -> QDialog* { return new TfJOR_CHECKS_FILTER_EDITOR(o); };
    frMaster->FilterEditor = [](QWidget* o) -> QDialog* { return new TfJOR_CHECKS_FILTER_EDITOR(o); };
    acOnTheCost->setObjectName(QStringLiteral("acOnTheCost"));
    addPopupItems(frMaster->pm, {acOnTheCost, acEnableCheck});
    // The handler in place is kept and called first, so the new one adds to the base behaviour
    // instead of replacing it.
    const TDataSetNotify refreshed = frMaster->AfterRefresh;
    // Lines linked to the cheques follow every refresh by themselves; detached ones (while
    // moving through the cheques) are refreshed here.
    frMaster->AfterRefresh = [this, refreshed](dataset::Query& q) {
        if (refreshed)
            refreshed(q);
        dataset::Query* lines = frDetail->qr();
        if (lines && lines->isActive() && !lines->masterSource())
            frDetail->Refresh();
    };
}

void TfJOR_CHECKS::frMasterqrBeforeOpen(dataset::Query& q)
{
    // The shift condition is joined to FILTER_ as it stands after the base call, so this order
    // matters. ShiftsID is read at each opening and must therefore be set before the data is
    // opened.
    TfJorDSDetailEx::frMasterqrBeforeOpen(q);
    q.setParam(QStringLiteral("FILTER_"),
               ChequesFilterWithShift(q.param(QStringLiteral("FILTER_")).toString(), ShiftsID));
}

// Clears IS_BLOCK of the current cheque straight in the table, in a transaction of its own.
// Nothing happens without a row or when DOC_STATE is 1; a null DOC_STATE converts to 0 and goes
// through.
void TfJOR_CHECKS::acEnableCheckExecute()
{
    dataset::Query* q = frMaster->qr();
    if (!frMaster->hasRows() || !q || q->value(QStringLiteral("DOC_STATE")).toInt() == 1)
        return;
    auto tr = CreateMainWriteTransaction();
    SqlExecValue(QStringLiteral("update JOR_CHECKS set IS_BLOCK = 0 where ID = :ID"), {id64(frMaster->ID())}, tr.get());
    tr->commit();
}

// Runs the stored procedure for the current cheque under the session's user and workstation. The
// commit lies inside the try block, so a refusal at commit is reported in the same way as one from
// the call itself, and the refreshes at the end are then skipped.
void TfJOR_CHECKS::acOnTheCostExecute()
{
    dataset::Query* q = frMaster->qr();
    if (!frMaster->hasRows() || !q)
        return;
    try {
        auto tr = CreateMainWriteTransaction();
        SqlExecProcedure(QStringLiteral("CHEQUE_COUNT_ON_COST"),
                         {id64(CurrentSession().UserID()), id64(CurrentSession().WSID()), id64(frMaster->ID())},
                         tr.get());
        tr->commit();
    } catch (...) {
        frMaster->showError(QStringLiteral("cantupdatedata"), std::current_exception());
        return;
    }
    // Cheque and lines are read again only after the commit has succeeded, so that the values
    // shown can include what the procedure wrote.
    q->refreshRecord();
    frDetail->Refresh();
}

TfJOR_CHECKS_FILTER_EDITOR::TfJOR_CHECKS_FILTER_EDITOR(QWidget* owner) : TfBASE_STATE_FILTER_EDITOR(owner)
{
    setObjectName(QStringLiteral("fJOR_CHECKS_FILTER_EDITOR"));
    // The dialog grows by 50 pixels first, and the new controls are then placed from the bottom
    // edge. If the base height were 300, it becomes 350, with the label at 264 and the combo box
    // at 282.
    resize(width(), height() + 50);
    label(this, QStringLiteral("Pay type"), 8, height() - 86, 200);
    cbPAY_TYPE = new TUComboBoxEx(this);
    cbPAY_TYPE->setObjectName(QStringLiteral("cbPAY_TYPE"));
    cbPAY_TYPE->setGeometry(8, height() - 68, 200, 24);
    // "All" carries a null value, unlike the numbered types, so the default choice at index 0 puts
    // no marker into the filter.
    cbPAY_TYPE->AddValue(QStringLiteral("All"), QVariant());
    cbPAY_TYPE->AddValue(QStringLiteral("Cash"), 0);
    cbPAY_TYPE->AddValue(QStringLiteral("Card"), 1);
    cbPAY_TYPE->AddValue(QStringLiteral("Bank"), 2);
    cbPAY_TYPE->AddValue(QStringLiteral("Bonus"), 3);
    cbPAY_TYPE->AddValue(QStringLiteral("NotPaid"), 4);
    cbPAY_TYPE->setCurrentIndex(0);
}

// Adds the pay type for its own combo box and leaves other controls to the base class. With Card
// chosen, "DOC_STATE = 0" becomes "[PAY_TYPE = 1] DOC_STATE = 0", the layout
// ChequesFilterWithShift expects.
void TfJOR_CHECKS_FILTER_EDITOR::GetFilterForForm(QObject* component, QString& resultString)
{
    if (component == cbPAY_TYPE) {
        // The marker stands in front of every other condition.
        if (const QString marker = PayTypeMarker(cbPAY_TYPE->Value()); !marker.isEmpty())
            resultString = marker + QLatin1Char(' ') + resultString;
        // Returning here also when nothing was chosen keeps the base class from handling this
        // combo box as an ordinary condition.
        return;
    }
    TfBASE_STATE_FILTER_EDITOR::GetFilterForForm(component, resultString);
}

TfJOR_CHECKS_EDITOR::TfJOR_CHECKS_EDITOR(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fJOR_CHECKS_EDITOR"));
    setWindowTitle(QStringLiteral("Cheque"));
    resize(480, 240);
    label(this, QStringLiteral("Number"), 8, 8, 150);
    control<TUDBEdit>(this, "edNUM", "NUM", QRect(8, 26, 150, 24));
    label(this, QStringLiteral("Employee"), 8, 56, 220);
    // A lookup is bound to the id field of the cheque but shows a column of the catalogue table,
    // here CODE_NAME. The lambda makes the catalogue form only when it is called.
    lookup(
        this, "edEMPLOYEE_ID", "EMPLOYEE_ID", QStringLiteral("DIC_EMPLOYEE"), QStringLiteral("CODE_NAME"),
        [] { return NewDicEmployee(); }, QRect(8, 74, 220, 24));
    label(this, QStringLiteral("Subdivision"), 240, 56, 220);
    lookup(
        this, "edSUBDIVISION_ID", "SUBDIVISION_ID", QStringLiteral("DIC_SUBDIVISION"), QStringLiteral("NAME"),
        [] { return NewDicSubdivision(); }, QRect(240, 74, 232, 24));
    label(this, QStringLiteral("Client"), 8, 104, 220);
    lookup(
        this, "edCLIENT_ID", "CLIENT_ID", QStringLiteral("DIC_CLIENT"), QStringLiteral("CODE_NAME"),
        [] { return NewDicClient(); }, QRect(8, 122, 220, 24));
    label(this, QStringLiteral("Sum"), 240, 104, 220);
    auto* sum = control<TUDBCalcEdit>(this, "edDOC_SUM", "DOC_SUM", QRect(240, 122, 232, 24));
    // The cheque total can be seen here but not typed over; sums are entered on the lines.
    sum->SetReadOnly(true);
    label(this, QStringLiteral("Description"), 8, 152, 300);
    control<TUDBEdit>(this, "edDESCR", "DESCR", QRect(8, 170, 464, 24));
    InstallAligner(this);
}

TfJOR_CHECKS_DET_EDITOR::TfJOR_CHECKS_DET_EDITOR(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fJOR_CHECKS_DET_EDITOR"));
    setWindowTitle(QStringLiteral("Cheque line"));
    resize(480, 200);
    label(this, QStringLiteral("Goods"), 8, 8, 300);
    auto* goods = lookup(
        this, "edGOODS_ID", "GOODS_ID", QStringLiteral("DIC_GOODS"), QStringLiteral("NAME"),
        [] { return NewDicGoods(); }, QRect(8, 26, 464, 24));
    label(this, QStringLiteral("Count"), 8, 56, 150);
    edCNT = control<TUDBCalcEdit>(this, "edCNT", "CNT", QRect(8, 74, 150, 24));
    label(this, QStringLiteral("Price"), 166, 56, 150);
    edPRICE = control<TUDBCalcEdit>(this, "edPRICE", "PRICE", QRect(166, 74, 150, 24));
    label(this, QStringLiteral("Sum"), 324, 56, 150);
    control<TUDBCalcEdit>(this, "edROW_SUM", "ROW_SUM", QRect(324, 74, 148, 24));
    label(this, QStringLiteral("Description"), 8, 104, 300);
    control<TUDBEdit>(this, "edDESCR", "DESCR", QRect(8, 122, 464, 24));
    InstallAligner(this);
    // textEdited is emitted for typing and not for setText, so Recalc answers to the user and not
    // to values the program puts into the boxes.
    connect(edCNT, &QLineEdit::textEdited, this, &TfJOR_CHECKS_DET_EDITOR::Recalc);
    connect(edPRICE, &QLineEdit::textEdited, this, &TfJOR_CHECKS_DET_EDITOR::Recalc);
    // Refreshes the shown goods name on a data change and, outside Browse, passes the id on to
    // GoodsChanged. Without the state test, merely viewing a stored line would overwrite its count
    // and price.
    goods->dataLink().onDataChange = [this, goods] {
        goods->setText(goods->LookupResult());
        if (dataset::Query* q = DataSource(); q && q->state() != dataset::State::Browse)
            GoodsChanged(q->value(QStringLiteral("GOODS_ID")));
    };
}

void TfJOR_CHECKS_DET_EDITOR::FormShow()
{
    TfEditor::FormShow();
    // The subdivision belongs to the cheque and not to the line, so it is fetched once through
    // HD_ID and kept for GoodsChanged. While it is null the first price query there matches no
    // row, and the search over all price lists decides.
    if (dataset::Query* q = DataSource())
        SubdivisionId = SqlExecValue(QStringLiteral("select SUBDIVISION_ID from JOR_CHECKS where ID = :HD_ID"),
                                     {q->value(QStringLiteral("HD_ID"))});
}

// Works from the texts in the boxes rather than the stored fields, so the sum follows each
// keystroke: count 3 and price 15.5 give 46.5. The numbers are parsed by the default locale. If
// either text does not parse, for instance while a box is empty, the previous sum stays.
void TfJOR_CHECKS_DET_EDITOR::Recalc()
{
    dataset::Query* q = DataSource();
    if (m_busy || !q)
        return;
    bool okCnt = false;
    bool okPrice = false;
    const double cnt = QLocale().toDouble(edCNT->text(), &okCnt);
    const double price = QLocale().toDouble(edPRICE->text(), &okPrice);
    if (!okCnt || !okPrice)
        return;
    // Raised before edit(), because once the dataset has left Browse a data change on the goods
    // lookup reaches GoodsChanged, which would put the count back to 1.
    m_busy = true;
    if (q->state() == dataset::State::Browse)
        q->edit();
    q->setValue(QStringLiteral("ROW_SUM"), price * cnt);
    m_busy = false;
}

// Fills a line from the chosen goods. A price from a list group of the cheque's subdivision wins;
// failing that, one from any price list is taken, and failing that 0. The m_busy test turns away
// notices raised by the line's own writes.
void TfJOR_CHECKS_DET_EDITOR::GoodsChanged(const QVariant& goodsId)
{
    dataset::Query* q = DataSource();
    if (m_busy || !q || !isSet(goodsId))
        return;
    QVariant price = SqlExecValue(
        QStringLiteral(
            "select first 1 DPLD.PRICE from DIC_PRICE_LIST DPL, DIC_PRICE_LIST_GRP DPLG, DIC_PRICE_LIST_DT DPLD "
            "where DPL.GOODS_ID = :GOODS_ID and DPL.ID = DPLD.HD_ID and DPL.GRP_ID = DPLG.ID and "
            "DPLG.SUBDIVISION_ID = :SUBDIVISION_ID"),
        {goodsId, SubdivisionId});
    // The second query drops the group table and the subdivision condition, so it finds goods
    // priced only for another subdivision.
    if (!isSet(price))
        price = SqlExecValue(
            QStringLiteral("select first 1 DPLD.PRICE from DIC_PRICE_LIST DPL, DIC_PRICE_LIST_DT DPLD where "
                           "DPL.GOODS_ID = :GOODS_ID and DPL.ID = DPLD.HD_ID"),
            {goodsId});
    if (!isSet(price))
        price = 0;
    // The count is reset to 1, which is why the sum can equal the price. At a price of 40 the line
    // reads 1, 40, 40; typing 3 as the count later makes the sum 120 through Recalc, while
    // ORIGIN_PRICE keeps 40.
    m_busy = true;
    q->setValue(QStringLiteral("CNT"), 1);
    q->setValue(QStringLiteral("ORIGIN_PRICE"), price);
    q->setValue(QStringLiteral("PRICE"), price);
    q->setValue(QStringLiteral("ROW_SUM"), price);
    m_busy = false;
}

// ---- shifts -------------------------------------------------------------------------

TfJOR_SHIFTS::TfJOR_SHIFTS(QWidget* owner) : TfJorDSEx(owner)
{
    setObjectName(QStringLiteral("fJOR_SHIFTS"));
    setWindowTitle(QStringLiteral("Shifts"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(900, 520);
    acShowChecks = addFormAction(QStringLiteral("acShowChecks"));
    acShowChecks->setText(QStringLiteral("Cheques of the shift"));
    connect(acShowChecks, &QAction::triggered, this, &TfJOR_SHIFTS::acShowChecksExecute);
    // Called after acShowChecks is made, since FormCreate inserts that action into the popup.
    ensureCreated();
}

// Shifts hold their state in STATE, whereas the cheques here use DOC_STATE, so the base journal
// has to be told the name.
void TfJOR_SHIFTS::InitDocStateField()
{
    DocStateField = QStringLiteral("STATE");
}

void TfJOR_SHIFTS::FormCreate()
{
    TfJorDSEx::FormCreate();
    frMaster->Editor = [](QWidget* o) -> QDialog* { return new TfJOR_SHIFTS_EDITOR(o); };
    frTree->FilterEditor = [](QWidget* o) -> QDialog* { return new TfJOR_SHIFTS_FILTER_EDITOR(o); };
    frMaster->FilterEditor = [](QWidget* o) -> QDialog* { return new TfJOR_SHIFTS_FILTER_EDITOR(o); };
    // The stored times of a filter folder are the journal's own conditions.
    frTree->OnGetGrpFilter = [](QObject*, dataset::Query& q, QString& result, bool& allowOwn) {
        // Called with one stored parameter at a time. A name such as FROM_DT_START, which
        // SetJorDate writes, contains "_DT_" and gets its condition from ShiftsPeriodCondition;
        // for other names result and allowOwn are left unchanged.
        const QString name = q.value(QStringLiteral("PARAM_NAME")).toString();
        if (!name.contains(QLatin1String("_DT_"), Qt::CaseInsensitive))
            return;
        allowOwn = false;
        result += ShiftsPeriodCondition(name, q.value(QStringLiteral("PARAM_VALUE")));
    };
    addPopupItems(frMaster->pm, {acShowChecks});
    // The earlier handler runs first, so the state 0 and the current time set afterwards win over
    // anything it put into the same fields.
    const TDataSetNotify base = frMaster->AfterInsert;
    frMaster->AfterInsert = [base](dataset::Query& q) {
        if (base)
            base(q);
        q.setValue(QStringLiteral("STATE"), 0);
        q.setValue(QStringLiteral("DT_START"), QDateTime::currentDateTime());
    };
    // Starting to edit a shift without a stop time proposes the present moment, while a stop time
    // already there is kept. Since DT_STOP is then set, accepting the editor also leads to the
    // open-cheque check in TfJOR_SHIFTS_EDITOR::done.
    const TDataSetNotify edited = frMaster->AfterEdit;
    frMaster->AfterEdit = [edited](dataset::Query& q) {
        if (edited)
            edited(q);
        if (!isSet(q.value(QStringLiteral("DT_STOP"))))
            q.setValue(QStringLiteral("DT_STOP"), QDateTime::currentDateTime());
    };
    // Copying is taken over entirely: allow is set to false so that the grid does not copy as
    // well, and the earlier handler is not called. Other actions go to that handler unchanged.
    const TBeforActionExecutedEvent before = frMaster->GridOnBeforAction;
    frMaster->GridOnBeforAction = [this, before](QObject* s, TEditAction a, bool& allow) {
        if (a == eacCopy) {
            allow = false;
            CopyShift();
            return;
        }
        if (before)
            before(s, a, allow);
    };
}

// Sets the state of the marked shifts, or of the current one when none is marked. Each shift is
// committed separately: if the second of three is refused, the first stays changed and the third
// is not tried. The exception is held until the controls are enabled again, and only then are the
// list refreshed and the message shown.
void TfJOR_SHIFTS::ChangeDocState(int docState)
{
    dataset::Query* q = frMaster->qr();
    if (!q)
        return;
    q->disableControls();
    std::exception_ptr failure;
    try {
        auto tr = CreateMainWriteTransaction();
        auto one = [&](const QVariant& id) {
            // A commit ends the transaction, so it is started again for the next shift in the
            // list.
            if (!tr->isActive())
                tr->start();
            SqlExecValue(QStringLiteral("execute procedure SHIFT_STATE_SET(:ID, :STATE)"), {id, docState}, tr.get());
            tr->commit();
        };
        if (PArVar marks = frMaster->SelectedValueMem(); marks && !marks->isEmpty()) {
            // The ids are copied first, so the loop walks its own list and not the selection
            // memory behind the frame's pointer.
            const TArVar values = *marks;
            for (const QVariant& id : values)
                one(id);
            // Controls are switched on while the marks are cleared and then off again, which keeps
            // the calls balanced with the enableControls that follows the catch block.
            q->enableControls();
            frMaster->CancelSelect(true);
            q->disableControls();
        } else {
            one(id64(frMaster->ID()));
            // A single shift needs only its own row read again; the whole list is refreshed if
            // that row cannot be re-read.
            if (!q->refreshRecord())
                frMaster->Refresh();
        }
    } catch (...) {
        failure = std::current_exception();
    }
    q->enableControls();
    if (failure) {
        // The shifts done before the refusal stay done; the list shows them so.
        frMaster->Refresh();
        frMaster->showError(docState == 1 ? QStringLiteral("cantupdocument") : QStringLiteral("cantdowndocument"),
                            failure);
    }
    UpdateStateActions();
}

// Stores the period from the two date boxes as filter parameters of the current user, in group -1.
// The matching clause makes a repeated call overwrite the same row instead of adding another. An
// unset date is skipped and its stored row is not touched. Both dates share one transaction, so
// they are saved together or not at all.
void TfJOR_SHIFTS::SetJorDate()
{
    const QString sql = QStringLiteral(
        "update or insert into INT_FILTER (USER_ID, GRP_ID, DIC_NAME, PARAM_NAME, PARAM_VALUE, PARAM_VALUE_STR) values "
        "(:USER_ID, -1, :DIC_NAME, :PARAM_NAME, :PARAM_VALUE, null) matching (USER_ID, GRP_ID, DIC_NAME, PARAM_NAME)");
    auto tr = CreateMainWriteTransaction();
    const QVariant user = id64(CurrentSession().UserID());
    if (const QVariant from = FilterDateValue(dtFROM_DATE_TIME); isSet(from))
        SqlExecValue(sql, {user, FormNameToDic(), QStringLiteral("FROM_DT_START"), from}, tr.get());
    if (const QVariant to = FilterDateValue(dtTO_DATE_TIME); isSet(to))
        SqlExecValue(sql, {user, FormNameToDic(), QStringLiteral("TO_DT_START"), to}, tr.get());
    tr->commit();
    // Reached only after a successful commit, so a failed save announces nothing.
    StoredJournalPeriodWritten(FormNameToDic());
}

void TfJOR_SHIFTS::acShowChecksExecute()
{
    if (!frMaster->hasRows())
        return;
    TfJOR_CHECKS checks(this);
    // The journal lives on the stack, so deletion on close must be off; otherwise Qt would delete
    // an object that the scope destroys itself.
    checks.setAttribute(Qt::WA_DeleteOnClose, false);
    checks.setWindowFlag(Qt::Window);
    checks.ModalMode = true;
    // Must be set before the cheques are opened, because frMasterqrBeforeOpen reads it to limit
    // the list to this shift.
    checks.ShiftsID = frMaster->ID();
    checks.exec();
}

// Makes a copy by adding a record in a second, temporary shift journal, with the source's values
// handed over as preset ones. The user thus goes through the ordinary add action, and this list is
// read again afterwards. NUM is not among the values carried over.
void TfJOR_SHIFTS::CopyShift()
{
    dataset::Query* q = frMaster->qr();
    if (!frMaster->hasRows() || !q)
        return;
    TfJOR_SHIFTS copy;
    copy.setAttribute(Qt::WA_DeleteOnClose, false);
    // The copy's journal shows no shift: only the new one is made in it.
    copy.ModalMode = true;
    // Set before OpenData, so that the temporary journal is already restricted when its query
    // runs.
    copy.setModalFilter(QStringLiteral("ID = -1"));
    copy.OpenData();
    for (const char* f : {"GRP_ID", "DT_START", "DT_STOP", "SUBDIVISION_ID", "STARTER_ID", "STOPPER_ID"})
        copy.frMaster->AddPreValue(QLatin1String(f), q->value(QLatin1String(f)));
    // The copy is given state 0 whatever state the source shift has.
    copy.frMaster->AddPreValue(QStringLiteral("STATE"), 0);
    copy.frMaster->AddPreValue(QStringLiteral("DESCR"), q->value(QStringLiteral("DESCR")));
    copy.frMaster->ExecuteGridAction(eacAdd);
    frMaster->Refresh();
}

TfJOR_SHIFTS_EDITOR::TfJOR_SHIFTS_EDITOR(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fJOR_SHIFTS_EDITOR"));
    setWindowTitle(QStringLiteral("Shifts editor"));
    resize(480, 250);
    label(this, QStringLiteral("Number"), 8, 8, 150);
    control<TUDBEdit>(this, "edNUM", "NUM", QRect(8, 26, 150, 24));
    label(this, QStringLiteral("Subdivision"), 166, 8, 300);
    lookup(
        this, "edSUBDIVISION_ID", "SUBDIVISION_ID", QStringLiteral("DIC_SUBDIVISION"), QStringLiteral("NAME"),
        [] { return NewDicSubdivision(); }, QRect(166, 26, 306, 24));
    label(this, QStringLiteral("Date start"), 8, 56, 220);
    edDT_START = control<TUDBDateTimeEditor>(this, "edDT_START", "DT_START", QRect(8, 74, 228, 24));
    // Both ends of a shift need a time of day as well as a date, since FormCreate fills them with
    // the current date and time.
    edDT_START->SetKind(TdtKind::dtDateTime);
    label(this, QStringLiteral("Date stop"), 244, 56, 220);
    edDT_STOP = control<TUDBDateTimeEditor>(this, "edDT_STOP", "DT_STOP", QRect(244, 74, 228, 24));
    edDT_STOP->SetKind(TdtKind::dtDateTime);
    label(this, QStringLiteral("Starter"), 8, 104, 220);
    lookup(
        this, "edSTARTER_ID", "STARTER_ID", QStringLiteral("DIC_EMPLOYEE"), QStringLiteral("CODE_NAME"),
        [] { return NewDicEmployee(); }, QRect(8, 122, 228, 24));
    label(this, QStringLiteral("Stopper"), 244, 104, 220);
    lookup(
        this, "edSTOPPER_ID", "STOPPER_ID", QStringLiteral("DIC_EMPLOYEE"), QStringLiteral("CODE_NAME"),
        [] { return NewDicEmployee(); }, QRect(244, 122, 228, 24));
    label(this, QStringLiteral("Description"), 8, 152, 300);
    control<TUDBEdit>(this, "edDESCR", "DESCR", QRect(8, 170, 464, 24));
    InstallAligner(this);
}

// Holds the dialog open when a shift with a stop time is accepted while its subdivision still has
// a cheque with DOC_STATE 0 tied to any shift, not just to this one. Cancelling, or accepting
// without a stop time, goes straight to the base class. When no such cheque exists the query
// result converts to 0 and the dialog closes.
void TfJOR_SHIFTS_EDITOR::done(int r)
{
    dataset::Query* q = DataSource();
    if (r == QDialog::Accepted && q && isSet(q->value(QStringLiteral("DT_STOP")))) {
        // A subdivision that still has an open cheque of a shift is not closed.
        const QVariant open =
            SqlExecValue(QStringLiteral("select first 1 1 from JOR_CHECKS C where C.DOC_STATE = 0 and "
                                        "C.SHIFTS_ID is not null and C.SUBDIVISION_ID = :SUBDIV_ID"),
                         {q->value(QStringLiteral("SUBDIVISION_ID"))});
        if (open.toInt() == 1) {
            // The message source may be null; the shift is still refused then, only without a
            // warning. Returning without calling the base done() is what keeps the dialog open.
            if (TUDBDialogs* dlg = MainGridFrameSources().dlg)
                dlg->Warning(dlg->GetMessage(QStringLiteral("shifterropenedcheck")));
            return;
        }
    }
    TfEditor::done(r);
}

// Ties each table name to a function that builds its journal, so a form is created only when that
// function is called.
void RegisterJournalForms()
{
    RegisterTableForm(QStringLiteral("JOR_CHECKS"), [](QWidget* o) { return new TfJOR_CHECKS(o); });
    RegisterTableForm(QStringLiteral("JOR_SHIFTS"), [](QWidget* o) { return new TfJOR_SHIFTS(o); });
}

} // namespace tarvik
