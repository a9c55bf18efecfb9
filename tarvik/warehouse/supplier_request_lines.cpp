// The lines of the documents built from supplier requests (each line posted and read
// again, the requests' goods moved over and taken back), and the builder's closing.
#include "tarvik/warehouse/supplier_request_builders.h"

#include "common/sql/sql_helpers.h"
#include "common/types/variant_values.h"
#include "tarvik/catalogues/counterparties.h"
#include "tarvik/catalogues/default_node.h"
#include "tarvik/catalogues/editor_controls.h"
#include "tarvik/catalogues/input_dialogs.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/align.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/more_controls.h"
#include "tarvik/controls/value_combo.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/devices/scales/scales.h"
#include "tarvik/forms/uLookupEdit.h"
#include "tarvik/warehouse/goods_line_editors.h"
#include "tarvik/warehouse/goods_out_editors.h"
#include "tarvik/warehouse/supplier_request_journal.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace tarvik {

using namespace catalogue_controls;

namespace {

// Can be null; FormCloseQuery tests for that before it asks its question.
TUDBDialogs* dialogs()
{
    return MainGridFrameSources().dlg;
}

// True while the dataset holds changes not yet posted; a null dataset counts as not editing.
bool editing(dataset::Query* q)
{
    return q && (q->state() == dataset::State::Edit || q->state() == dataset::State::Insert);
}

} // namespace

// Posts the header if it is being edited, rereads its record and puts it back into editing through
// headerEdit. A post that fails drops the header's edits, so the reread shows the values the
// database has. Returns false then, and also when no header is open; the two callers below go on
// either way.
bool TfCreateBillInOut::postAndReread()
{
    dataset::Query* h = Header();
    if (!h || !h->isActive())
        return false;
    bool ok = true;
    // The exception is kept rather than shown at once, so that the header is cancelled, reread and
    // editable again before the message appears.
    std::exception_ptr failure;
    try {
        if (editing(h))
            h->post();
    } catch (...) {
        ok = false;
        failure = std::current_exception();
        h->cancel();
    }
    // The lines are written by procedures, past this dataset, so header values the database
    // derives from the lines, such as a bill's sums, only show after a reread.
    h->refreshRecord();
    headerEdit();
    if (failure)
        frBillDT->showError(QStringLiteral("cantupdatedata"), failure);
    return ok;
}

// Writes one line of cnt pieces for the row the request list stands on, so the caller must first
// place that row and have the header in the database. Errors are thrown to the caller. Each kind
// has its own insert procedure, and all three get the request line's id, which ties the new line
// to the request.
void TfCreateBillInOut::addLine(double cnt)
{
    dataset::Query* line = frSupplierRequest->qr();
    dataset::Query* h = Header();
    // The id is drawn from the journal's own generator beforehand and handed to the insert
    // procedure.
    const QVariant lineId = id64(GenID(QStringLiteral("GEN_") + jorName + QStringLiteral("_DT_ID"), 1));
    const QVariant price = line->value(QStringLiteral("PRICE"));
    const QVariant goods = line->value(QStringLiteral("GOODS_ID"));
    const QVariant unit = line->value(QStringLiteral("UNIT_ID"));
    const QVariant requestLine = line->value(QStringLiteral("ID"));
    // A goods move names two stocks, from and to, instead of one, so there is no single stock to
    // read from its header.
    const QVariant subdivision = BillType == 2 ? QVariant() : h->value(QStringLiteral("SUBDIVISION_ID"));
    const QVariant headerId = h->value(QStringLiteral("ID"));
    // Used by incoming bills only: 3 pieces at 12 give 36.
    const double rowSum = price.toDouble() * cnt;
    if (BillType == 2) {
        // The out price of a move depends on the goods, the server's present time and both stocks,
        // and is read in the same transaction the line is written in.
        const QVariant outPrice =
            SqlExecValue(QStringLiteral("select OUT_PRICE from Z$JOR_GET_OUT_PRICE(:GOODS_ID, :DATE_TIME, "
                                        ":FIRST_SUBDIV_ID, :SECOND_SUBDIV_ID)"),
                         {goods, GetServerDateTime(), h->value(QStringLiteral("SUBDIVISION_FROM_ID")),
                          h->value(QStringLiteral("SUBDIVISION_TO_ID"))},
                         m_tr.get());
        SqlExecValue(QStringLiteral("execute procedure Z$JOR_GOODS_MOVE_DT_I(:ID, :HD_ID, :GOODS_ID, null, :UNIT_ID, "
                                    ":CNT, :PRICE, :NEW_OUT_PRICE, :SUPPLIER_REQUEST_DT_ID)"),
                     {lineId, headerId, goods, unit, cnt, price, outPrice, requestLine}, m_tr.get());
        return;
    }
    if (BillType == 0) {
        // Stays null unless the option is 1 and the goods' group has a price list entry for the
        // bill's stock. The second query runs only when the first gave 1, and a query without a
        // result counts as 0.
        QVariant outPrice;
        if (SqlExecValue(QStringLiteral("select OPTION_VALUE from GENERAL_PRIVILEGES_GET(null, null, 'CAN_CALC_OUT_PRICES')"),
                         {}, m_tr.get())
                    .toInt() == 1 &&
            SqlExecValue(QStringLiteral("select first 1 1 from DIC_PRICE_LIST_GRP PLG, DIC_GOODS G where G.GRP_ID = "
                                        "PLG.GOODS_GRP_ID and G.ID = :GOODS_ID and PLG.SUBDIVISION_ID = :SUBDIVISION_ID"),
                         {goods, subdivision}, m_tr.get())
                    .toInt() == 1)
            outPrice = SqlExecValue(QStringLiteral("select * from GET_OUT_PRICE_EX(:SUBDIV_ID, :GOODS_ID, :UNIT_ID)"),
                                    {subdivision, goods, unit}, m_tr.get());
        // The rate is read only for a bill marked IS_TAX_IN; for others 0 is passed.
        const double tax = h->value(QStringLiteral("IS_TAX_IN")).toInt() == 1
                               ? SqlExecValue(QStringLiteral("select TAX from GLOBAL_OPTIONS_GET"), {}, m_tr.get()).toDouble()
                               : 0.0;
        // Values are bound by position, so their order must follow the parameter list. The request
        // has one price, which fills the base price, the price with tax and the price; in the same
        // way rowSum fills both sums.
        SqlExecValue(QStringLiteral("execute procedure Z$JOR_BILL_IN_DT_I (:ID, :HD_ID, :GOODS_ID, :UNIT_ID, :CNT, "
                                    ":ROW_SUM, :SUM_WITH_TAX, :PRICE_BASE,:TAX, :OUT_PRICE, :MAIN_VALUE_ID, "
                                    ":PRICE_WITH_TAX, :PRICE, :SUPPLIER_REQUEST_DT_ID)"),
                     {lineId, headerId, goods, unit, cnt, rowSum, rowSum, price, tax, outPrice, 0, price, price,
                      requestLine},
                     m_tr.get());
    } else {
        // No batch is named, the cost price is passed as 0, and the request's price serves as both
        // price and base price.
        SqlExecValue(QStringLiteral("execute procedure Z$JOR_BILL_OUT_DT_I (:ID, :HD_ID, :GOODS_ID, :BATCH_ID, :UNIT_ID, "
                                    ":CNT, :PRICE, :PRICE_BASE, :COST_PRICE, :SUPPLIER_REQUEST_DT_ID)"),
                     {lineId, headerId, goods, QVariant(), unit, cnt, price, price, 0, requestLine}, m_tr.get());
    }
}

// Carries request lines into the document. With marks, each marked line goes over with all that is
// still open and nothing is asked; without marks, the count for the current line is asked. An
// error ends the loop, but nothing is rolled back here, so lines added before it stay in the
// transaction.
void TfCreateBillInOut::acMoveRightExecute()
{
    dataset::Query* lines = frSupplierRequest->qr();
    dataset::Query* h = Header();
    if (!lines || !frSupplierRequest->hasRows() || !h || !h->isActive() || !gbBillInOutEdit->isEnabled())
        return;
    try {
        // The header exists in the database before its lines.
        if (editing(h)) {
            h->post();
            // Editing is opened again at once, so the user can go on with the header while lines
            // are added.
            h->edit();
        }
        if (frSupplierRequest->SelectedMarkCount() > 0) {
            // A copy, so the loop does not depend on the grid's own selection while locate moves
            // the cursor.
            const TArVar marks = *frSupplierRequest->SelectedValueMem();
            for (const QVariant& key : marks) {
                if (!lines->locate(QStringLiteral("ID"), {key}))
                    continue;
                // Requested less already carried: 10 requested and 4 carried leave 6. A line
                // carried in full, or beyond, gives 0 or less and is passed over. A remainder
                // below 1, such as 0.4, does go over here.
                const double open = lines->value(QStringLiteral("CNT")).toDouble() -
                                    lines->value(QStringLiteral("CNT_BILL")).toDouble();
                if (open > 0)
                    addLine(open);
            }
        } else {
            const double open =
                lines->value(QStringLiteral("CNT")).toDouble() - lines->value(QStringLiteral("CNT_BILL")).toDouble();
            // Only a proposal for the dialog: 2.5 open proposes 2.5, while 0.4 open proposes 0 and
            // the user must enter a count.
            double cnt = open >= 1 ? open : 0;
            bool weight = false;
            // Without a front scale the goods is not looked up and is counted by pieces.
            if (devices::scales::IsFrontScaleSet())
                weight = SqlExecValue(QStringLiteral("select IS_WEIGHT from DIC_GOODS where ID = :ID"),
                                      {lines->value(QStringLiteral("GOODS_ID"))}, m_tr.get())
                             .toInt() == 1;
            bool asked = false;
            if (BillType == 2) {
                const QVariant from = h->value(QStringLiteral("SUBDIVISION_FROM_ID"));
                const QVariant to = h->value(QStringLiteral("SUBDIVISION_TO_ID"));
                double fromCnt = 0, toCnt = 0;
                TResults balances;
                SqlSelectRows(QStringLiteral("select * from Z$DIC_GOODS_S_BALANCE(:GOODS_ID)"),
                              {lines->value(QStringLiteral("GOODS_ID"))}, balances, m_tr.get());
                // Columns are taken by position: 0 is the stock, 2 its balance. A stock without a
                // row, or one not chosen in the header yet, shows 0; the isSet test keeps an empty
                // choice from matching a row.
                for (const auto& b : balances) {
                    if (isSet(from) && b.value(0) == from)
                        fromCnt = b.value(2).toDouble();
                    if (isSet(to) && b.value(0) == to)
                        toCnt = b.value(2).toDouble();
                }
                const auto name = [this](const QVariant& stock) {
                    return SqlExecValue(QStringLiteral("select NAME from DIC_SUBDIVISION where ID = :ID"), {stock},
                                        m_tr.get())
                        .toString();
                };
                asked = TfAskCntOrWeightForMove::GetCnt(cnt, weight, name(from), name(to), fromCnt, toCnt);
            } else {
                asked = TfAskCntOrWeight::GetCnt(cnt, weight);
            }
            // A cancelled dialog or a count that is not above zero adds nothing, so the refreshing
            // below is skipped. The header posted above stays posted.
            if (!asked || !(cnt > 0))
                return;
            addLine(cnt);
        }
    } catch (...) {
        frBillDT->showError(QStringLiteral("cantupdatedata"), std::current_exception());
    }
    // Reached after an error too, since some lines may have been added before it.
    postAndReread();
    frBillDT->Refresh();
    if (frBillDT->qr() && frBillDT->qr()->isActive())
        frBillDT->qr()->last();
    // The marks are dropped so that the next press starts from a fresh choice; the refresh then
    // brings the new carried counts.
    frSupplierRequest->CancelSelect(false);
    frSupplierRequest->Refresh();
}

// Takes the marked lines, or the current one without marks, out of the document. As when adding,
// an error ends the loop and lines deleted before it stay deleted in the transaction.
void TfCreateBillInOut::bRemoveClick()
{
    dataset::Query* lines = frBillDT->qr();
    if (!lines || !frBillDT->hasRows() || !gbBillInOutEdit->isEnabled())
        return;
    // The keys are collected before the first delete, because locate moves the cursor away from
    // the current line.
    TArVar keys;
    if (frBillDT->SelectedMarkCount() > 0)
        keys = *frBillDT->SelectedValueMem();
    else
        keys << lines->value(QStringLiteral("ID"));
    try {
        for (const QVariant& key : keys) {
            if (!lines->locate(QStringLiteral("ID"), {key}))
                continue;
            // Goods moves and outgoing bills have delete procedures of their own that also take
            // the header's id; incoming bill lines go through the general one, which is told the
            // journal's name.
            if (BillType == 2)
                SqlExecValue(QStringLiteral("execute procedure Z$JOR_GOODS_MOVE_DT_D(:ID, :HD_ID)"),
                             {lines->value(QStringLiteral("ID")), lines->value(QStringLiteral("HD_ID"))}, m_tr.get());
            else if (BillType == 1)
                SqlExecValue(QStringLiteral("execute procedure Z$JOR_BILL_OUT_DT_D(:ID, :HD_ID)"),
                             {lines->value(QStringLiteral("ID")), lines->value(QStringLiteral("HD_ID"))}, m_tr.get());
            else
                SqlExecValue(QStringLiteral("execute procedure Z$DEL_SIMPLE (:JOR_NAME, :ID)"),
                             {QStringLiteral("JOR_BILL_IN_DT"), lines->value(QStringLiteral("ID"))}, m_tr.get());
        }
    } catch (...) {
        frBillDT->showError(QStringLiteral("cantupdatedata"), std::current_exception());
    }
    postAndReread();
    frBillDT->CancelSelect(false);
    frBillDT->Refresh();
    // The request list is read again as well, so its carried counts follow the removal.
    frSupplierRequest->Refresh();
}

// Brings the editor in line with the document chosen in the list: its header is opened first, then
// its lines are read and the controls set. Only a document with DOC_STATE 0 can be changed.
void TfCreateBillInOut::listScrolled()
{
    // With the group disabled, moving and removing lines return at once, so an empty list cannot
    // change the document shown last.
    if (!frBill || !frBill->hasRows()) {
        gbBillInOutEdit->setEnabled(false);
        return;
    }
    openHeader(frBill->qr()->value(QStringLiteral("ID")));
    const bool open = !m_header->isEmpty() && m_header->value(QStringLiteral("DOC_STATE")).toInt() == 0;
    // A document in another state is never put into editing here.
    if (open)
        m_header->edit();
    frBillDT->Refresh();
    gbBillInOutEdit->setEnabled(open);
    bAdd->setEnabled(open);
    bRemove->setEnabled(open);
    for (QAction* a : {frBillDT->acAdd, frBillDT->acCopy, frBillDT->acEdit, frBillDT->acDel}) {
        if (!a)
            continue;
        a->setVisible(open);
        a->setEnabled(open);
    }
    if (isVisible())
        edContragentTypeChange(false);
}

// Kind 2 selects the goods move branches when lines are added and removed.
TfCreateGoodsMoveBySupplierReq::TfCreateGoodsMoveBySupplierReq(TfJOR_SUPPLIER_REQUEST* owner, bool showList)
    : TfCreateBillInOut(owner, showList, 2)
{
}

// The result is stored before the base class closes the window, because FormCloseQuery decides by
// it between commit and rollback.
void TfCreateBillInOut::done(int r)
{
    m_result = r;
    TfEditor::done(r);
}

// Ends the transaction in which the lines were added and removed, so they are kept or lost
// together. Acceptance commits; any other result asks first and then rolls back. A base class
// refusal ends the check with the transaction untouched.
void TfCreateBillInOut::FormCloseQuery(bool& canClose)
{
    TfEditor::FormCloseQuery(canClose);
    if (!canClose)
        return;
    if (m_result != QDialog::Accepted) {
        if (dialogs() && !dialogs()->Confirm(dialogs()->GetMessage(QStringLiteral("closewindowsdatawillnotsave")))) {
            canClose = false;
            return;
        }
        if (m_header)
            m_header->close();
        if (m_tr && m_tr->isActive())
            m_tr->rollback();
        return;
    }
    dataset::Query* h = Header();
    try {
        // With the list shown, a header whose DOC_STATE is 1 is not posted; without the list the
        // state does not matter.
        if (editing(h) && (!ShowList || h->value(QStringLiteral("DOC_STATE")).toInt() != 1))
            h->post();
        if (m_tr && m_tr->isActive())
            m_tr->commit();
    } catch (...) {
        // A failed post or commit keeps the window open, so the user sees the error and the
        // entered data is not closed away.
        canClose = false;
        frBillDT->showError(QStringLiteral("cantupdatedata"), std::current_exception());
    }
}

} // namespace tarvik
