// The call centre's order editor: the order and its client, printing, paying and the
// lines.
#include "tarvik/crm/call_centre_editor.h"
#include "tarvik/crm/call_centre_parts.h"

#include "common/types/variant_values.h"
#include "tarvik/catalogues/counterparties.h"
#include "tarvik/catalogues/discounts_certificates.h"
#include "tarvik/catalogues/editor_controls.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/UDBGrid.h"
#include "tarvik/controls/db_memo.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/controls/message_helpers.h"
#include "tarvik/controls/more_controls.h"
#include "common/options/option_manager.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/core/stored_color.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/front/cheque_sums.h"
#include "tarvik/front/front_check.h"
#include "tarvik/front/front_routines.h"
#include "tarvik/front/front_services.h"
#include "tarvik/front/front_windows.h"
#include "tarvik/front/uFRONT_PAYMENT.h"
#include "tarvik/front/uFRONT_TEMPLATE.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>
#include <optional>

namespace tarvik {

using namespace catalogue_controls;
using namespace call_centre;

// ---- the order and its client ------------------------------------------------------

void TfJOR_CALL_CENTER_EDITOR_EX::setMasterValue(const char* field, const QVariant& value)
{
    // Without an open data source the call does nothing, so callers don't have to test for one
    // themselves.
    dataset::Query* q = DataSource();
    if (!q)
        return;
    // A value can be set only on a record in Edit or Insert. A browsed record is therefore put
    // into Edit first, while a new or already edited one keeps its state and its other unsaved
    // values. The change stays in the record buffer until postMaster.
    if (q->state() == dataset::State::Browse)
        q->edit();
    q->setValue(QLatin1String(field), value);
}

// Posts only a record that is being edited or inserted, so calling it again on a browsed record is
// harmless. It doesn't commit; the callers decide when the working transaction ends.
void TfJOR_CALL_CENTER_EDITOR_EX::postMaster()
{
    dataset::Query* q = DataSource();
    if (q && (q->state() == dataset::State::Edit || q->state() == dataset::State::Insert))
        q->post();
}

// Callers run this after a post or a commit, which leaves the record in Browse, so that the form
// goes on editing the same order. A record already in Edit or Insert is left as it is.
void TfJOR_CALL_CENTER_EDITOR_EX::editMaster()
{
    if (dataset::Query* q = DataSource(); q && q->state() == dataset::State::Browse)
        q->edit();
}

// Reads the lines again from the database and puts the cursor back on keepId. An unset keepId
// leaves the cursor where opening put it. The transaction is started first because a caller may
// just have committed it, as SaveOrder does, and the reopened query needs a running one.
void TfJOR_CALL_CENTER_EDITOR_EX::reopenLines(const QVariant& keepId)
{
    fbsql::Transaction* t = workTr();
    if (t && !t->isActive())
        t->start();
    frDetail->Close();
    frDetail->Open();
    if (dataset::Query* q = frDetail->qr(); q && isSet(keepId))
        q->locate(QStringLiteral("ID"), {keepId});
}

// The total comes from the database and not from the rows on screen. Reading through the working
// transaction lets it include line changes that are not committed yet. A null sum converts to 0
// and shows as 0.00.
void TfJOR_CALL_CENTER_EDITOR_EX::ShowOrderSum()
{
    const QVariant sum =
        SqlExecValue(QStringLiteral("select CHECK_SUM from Z$JOR_CALL_CENTER_S_EX(:CHECK_ID)"), {id64(CurrCheckID)}, workTr());
    lCheckSum_NTR->setText(QString::number(sum.toDouble(), 'f', 2));
}

// The order of steps matters: the client's fields and the order are written first, then a single
// commit makes both permanent. After it the order goes back into Edit and the lines are read again
// in a fresh transaction. The current line's ID is taken while the old rows are still open, since
// reopening loses the position.
void TfJOR_CALL_CENTER_EDITOR_EX::SaveOrder()
{
    SaveOrderClient();
    postMaster();
    if (fbsql::Transaction* t = workTr(); t && t->isActive())
        t->commit();
    editMaster();
    reopenLines(frDetail->qr() && frDetail->hasRows() ? frDetail->qr()->value(QStringLiteral("ID")) : QVariant());
}

// Writes the typed client fields back to the client's record. Without a client there is nothing to
// write, and the default client is skipped so that texts typed for one order don't change the
// record that other orders share.
void TfJOR_CALL_CENTER_EDITOR_EX::SaveOrderClient()
{
    if (CurrClientID <= 0 || CurrClientID == DefClient())
        return;
    // The values are matched to the statement by position: id, phone, surname, name, five feature
    // texts, number and description, eleven in all. The features go as text and not as ids, so a
    // value typed by hand is sent as well.
    TParams p{id64(CurrClientID), edPHONE->text(), edSURNAME->text(), edNAME->text()};
    for (QComboBox* c : cbAF_NTR)
        p << c->currentText();
    p << edNUM->text() << mClientDescr->toPlainText();
    SqlExecValue(QStringLiteral("execute procedure Z$JOR_CALL_CENTER_CLIENT_EX_U(:ID, :PHONE, :SURNAME, :NAME, :AF1_STR, "
                                ":AF2_STR, :AF3_STR, :AF4_STR, :AF5_STR, :NUM, :DESCR)"),
                 p, workTr());
}

// Fills the five feature lists from the groups marked AF1 to AF5 below the DIC_CLIENT group; i = 0
// reads AF1. Each list starts with an empty item without data, and LoadOrderClient relies on it
// when it selects index 0 for "no value".
void TfJOR_CALL_CENTER_EDITOR_EX::FillFeatureCombos()
{
    for (int i = 0; i < 5; ++i) {
        QComboBox* c = cbAF_NTR[i];
        c->clear();
        c->addItem(QString(), QVariant());
        TResults rows;
        SqlSelectRows(QStringLiteral("select D.ID, D.VAL from DIC_ADDITIONAL_FEATURES_GRP A1, DIC_ADDITIONAL_FEATURES_GRP "
                                     "A2, DIC_ADDITIONAL_FEATURES D where upper(A1.MARK) = upper('DIC_CLIENT') and "
                                     "upper(A2.MARK) = upper(:AF) and A1.ID = A2.PARENT_ID and D.GRP_ID = A2.ID order by 2"),
                      {QStringLiteral("AF%1").arg(i + 1)}, rows, workTr());
        // The id is stored as a 64-bit value because LoadOrderClient searches the item data with a
        // value made in the same way.
        for (const TParams& r : rows)
            c->addItem(r.value(1).toString(), id64(r.value(0).toLongLong()));
        c->setCurrentIndex(0);
    }
}

// Shows a client's data in the form; -1 stands for the order's current client. The fields are
// emptied before anything is read, so for no client, the default client or a missing row the form
// stays blank instead of showing the previous client.
void TfJOR_CALL_CENTER_EDITOR_EX::LoadOrderClient(std::int64_t clientId)
{
    if (clientId == -1)
        clientId = CurrClientID;
    for (QLineEdit* e : {edPHONE, edSURNAME, edNAME, edNUM})
        e->clear();
    mClientDescr->clear();
    for (QComboBox* c : cbAF_NTR)
        c->setCurrentIndex(0);
    lClientBonusSum_NTR->setText(QStringLiteral("0.00"));
    if (clientId <= 0 || clientId == DefClient())
        return;
    TParams row;
    if (SqlSelectRow(QStringLiteral("select CLIENT_PHONE, CLIENT_SURNAME, CLIENT_NAME, CLIENT_NUM, CLIENT_DESCR, "
                                    "CLIENT_BONUS_SUM, CLIENT_AF1_ID, CLIENT_AF2_ID, CLIENT_AF3_ID, CLIENT_AF4_ID, "
                                    "CLIENT_AF5_ID from Z$JOR_CALL_CENTER_SC_EX(:CLIENT_ID)"),
                     {id64(clientId)}, row, workTr()) == 0)
        return;
    edPHONE->setText(row.value(0).toString());
    edSURNAME->setText(row.value(1).toString());
    edNAME->setText(row.value(2).toString());
    edNUM->setText(row.value(3).toString());
    mClientDescr->setPlainText(row.value(4).toString());
    lClientBonusSum_NTR->setText(QString::number(row.value(5).toDouble(), 'f', 2));
    // The features follow the six plain columns, so column 6 belongs to the first combo and column
    // 10 to the fifth. An unset one leaves its combo on the empty item.
    for (int i = 0; i < 5; ++i) {
        const QVariant af = row.value(6 + i);
        if (!isSet(af))
            continue;
        QComboBox* c = cbAF_NTR[i];
        int at = c->findData(id64(af.toLongLong()));
        // The client may carry a feature value that the list doesn't hold. Its text is then
        // fetched by id and added at the end, so that the stored value is shown. Left blank, the
        // combo would send an empty text at the next SaveOrderClient.
        if (at < 0) {
            const QVariant val =
                SqlExecValue(QStringLiteral("select VAL from DIC_ADDITIONAL_FEATURES where ID = :ID"), {af}, workTr());
            if (!isSet(val))
                continue;
            c->addItem(val.toString(), id64(af.toLongLong()));
            at = c->count() - 1;
        }
        c->setCurrentIndex(at);
    }
}

// Makes the given client the order's client. The post has to come before the sum and the lines are
// read, because both come from the database and would otherwise still reflect the old client. An
// id of zero or below is stored as null.
void TfJOR_CALL_CENTER_EDITOR_EX::applyClient(std::int64_t clientId, bool showSum)
{
    CurrClientID = clientId;
    setMasterValue("CLIENT_ID", clientId > 0 ? id64(clientId) : QVariant());
    postMaster();
    editMaster();
    LoadOrderClient(-1);
    if (showSum)
        ShowOrderSum();
    reopenLines({});
}

// Looks for the client in two ways. With KK_USE at 2 or 3 a scanned or typed code is tried first;
// if the input is cancelled or the code finds nobody, the search by the form's fields follows.
// When that finds nobody either, the user may create a client from the same fields.
void TfJOR_CALL_CENTER_EDITOR_EX::acFindExecute()
{
    const int kk = WsOptionInt(QStringLiteral("KK_USE"));
    FrontWindows& fw = frontWindows();
    if ((kk == 2 || kk == 3) && fw.barcodeInput && fw.loyalClientInfoAndCreate) {
        const std::int64_t remembered = asId64(DataSource()->value(QStringLiteral("CLIENT_ID")));
        if (const std::optional<QString> code = fw.barcodeInput(message(QStringLiteral("getuployaluid")))) {
            Money bonus;
            std::int64_t client = 0;
            if (fw.loyalClientInfoAndCreate(*code, bonus, client)) {
                applyClient(client, true);
                return;
            }
            // The code gave no client, so the client the order had before loses its LAST_PASS
            // mark. The default client and the one the lookup itself reported are left out.
            if (remembered > 0 && remembered != DefClient() && remembered != client)
                SqlExecValue(QStringLiteral("update DIC_CLIENT_UP_LOYAL set LAST_PASS = null where CLIENT_ID = :CLIENT_ID"),
                             {id64(remembered)}, workTr());
        }
    }
    // The typed texts are values of the search, never its text.
    TParams p{edNUM->text(), edSURNAME->text(), edNAME->text()};
    // A feature gives one of three values: the id of the chosen item, -1 for typed text that isn't
    // the chosen item, or null for a blank field. Comparing the text matters because an editable
    // combo can keep its index while its text is overtyped: with "Red" chosen and "Redd" typed, -1
    // is sent and not the id of "Red".
    for (QComboBox* c : cbAF_NTR) {
        const QVariant chosen = c->currentIndex() > 0 && c->currentText() == c->itemText(c->currentIndex())
                                    ? c->currentData()
                                    : QVariant();
        if (isSet(chosen))
            p << chosen;
        else if (!c->currentText().trimmed().isEmpty())
            p << QVariant::fromValue<qlonglong>(-1);
        else
            p << QVariant();
    }
    p << edPHONE->text();
    QVariant result;
    const int answer = FrontUniversalSelectEx(
        result,
        QStringLiteral("select ID, CODE_NAME from Z$DIC_CLIENT_S_FIND(:UID, :SURNAME, :NAME, :AF1, :AF2, :AF3, :AF4, "
                       ":AF5, :PHONE)"),
        p, QStringLiteral("ID"), QStringLiteral("CLIENTS"), false, false, {}, workTr(), true);
    if (isSet(result) && result.toLongLong() > 0) {
        applyClient(result.toLongLong(), true);
        return;
    }
    // Answer 2 ends the search without the offer to create a client. The result is tested first,
    // so a picked client is taken whatever the answer was.
    if (answer == 2)
        return;
    if (ShowConfirmMessage(QStringLiteral("createclient")))
        acCreateExecute();
}

// Creates a client from the form's fields. At least one of phone, surname, name and number must be
// filled; features or a description alone are not enough.
void TfJOR_CALL_CENTER_EDITOR_EX::acCreateExecute()
{
    if (edPHONE->text().trimmed().isEmpty() && edSURNAME->text().trimmed().isEmpty() &&
        edNAME->text().trimmed().isEmpty() && edNUM->text().trimmed().isEmpty())
        return;
    // SaveOrderClient writes under CurrClientID, so the new id is drawn first. The client is
    // written before the order is posted with that id, so the order doesn't point to a client that
    // isn't there yet. Both go through the working transaction's steps, and the later reload shows
    // what was stored.
    CurrClientID = GenID(QStringLiteral("GEN_DIC_CLIENT_ID"), 1);
    SaveOrderClient();
    setMasterValue("CLIENT_ID", id64(CurrClientID));
    postMaster();
    editMaster();
    LoadOrderClient(-1);
    reopenLines({});
}

// Returns the order to the default client. If it is already current, nothing is posted and the
// lines keep their position.
void TfJOR_CALL_CENTER_EDITOR_EX::acSetDefClientExecute()
{
    const std::int64_t def = DefClient();
    if (CurrClientID == def)
        return;
    applyClient(def, true);
}

// Stores a changed SALE_ID at once, with an empty choice written as 0. The commit also makes
// permanent whatever else is pending in the working transaction. The lines are then read again, as
// what the database returns for them may depend on the new value.
void TfJOR_CALL_CENTER_EDITOR_EX::edSaleIDAfterValueChanging()
{
    dataset::Query* q = DataSource();
    if (!q)
        return;
    if (q->state() != dataset::State::Browse) {
        if (!isSet(q->value(QStringLiteral("SALE_ID"))))
            q->setValue(QStringLiteral("SALE_ID"), 0);
        q->post();
    }
    if (fbsql::Transaction* t = workTr(); t && t->isActive())
        t->commit();
    editMaster();
    reopenLines({});
}

// Tells whether a document may be printed, and warns the user if not. Kind 0 reads the option
// CALLC_CAN_PRINT_PRECHECK_EX, any other kind CALLC_CAN_PRINT_CHECK_EX. With the option at 1 no
// agent is needed; otherwise the stored order must have a shipping agent.
bool TfJOR_CALL_CENTER_EDITOR_EX::CheckShippingAgentForPrint(int documentKind)
{
    const QString option = QStringLiteral("CALLC_CAN_PRINT_") + (documentKind == 0 ? QStringLiteral("PRE") : QString()) +
                           QStringLiteral("CHECK_EX");
    if (WsOptionInt(option) == 1)
        return true;
    if (SqlExecValue(QStringLiteral("select first 1 1 from JOR_CALL_CENTER CC, JOR_CHECKS JC where JC.ID = :ID and "
                                    "JC.CALL_CENTER_DOC_ID = CC.ID and CC.SHIPPING_AGENT_ID is not null"),
                     {id64(CurrCheckID)}, workTr())
            .toInt() == 1)
        return true;
    if (TUDBDialogs* d = MainDialogs())
        d->Warning(d->GetMessage(documentKind == 0 ? QStringLiteral("canprintprewex") : QStringLiteral("canprintcheckwex")));
    return false;
}

// Saves before printing so that the document is built from what the form shows, and again
// afterwards to commit what was done through the working transaction during the print. Refusing
// the confirmation leaves the order unsaved and unprinted.
void TfJOR_CALL_CENTER_EDITOR_EX::acOrderExecute()
{
    if (!HasFrontRight(QStringLiteral("CAN_PRINT_ORDER")))
        return;
    if (!ShowConfirmMessage(QStringLiteral("saveafterprint")))
        return;
    SaveOrder();
    PrintDocument(2, false, -1, workTr(), CurrCheckID);
    SaveOrder();
}

// All refusals come before the first save, so a refused print changes nothing: first the shipping
// agent, then the right to repeat a print, the right to print at all, and lines not yet ordered.
void TfJOR_CALL_CENTER_EDITOR_EX::acPrecheckExecute()
{
    if (!CheckShippingAgentForPrint(0))
        return;
    if (!HasFrontRight(QStringLiteral("CAN_REPRINT_PREPRINT")) &&
        SqlExecValue(QStringLiteral("select PREPRINT_CNT from JOR_CHECKS where ID = :ID"), {id64(CurrCheckID)}, workTr())
                .toInt() > 0) {
        if (TUDBDialogs* d = MainDialogs())
            d->Warning(d->GetMessage(QStringLiteral("cantreprintpreprint")));
        return;
    }
    if (!HasFrontRight(QStringLiteral("CAN_PRINT_PRECHEQUE")))
        return;
    if (!HasFrontRight(QStringLiteral("CAN_PREPRINT_WITHOUT_ORDER")) && ChequeHasNotOrdered(CurrCheckID)) {
        ShowErrorMessage(QStringLiteral("notorderedcheque"));
        return;
    }
    // A true result ends the method here, before it saves, prints or counts anything itself.
    if (ShowPrecheckPrinterMenu())
        return;
    if (!ShowConfirmMessage(QStringLiteral("saveafterprint")))
        return;
    SaveOrder();
    PrintDocument(1, false, -1, workTr(), CurrCheckID);
    // The count is raised after the print, so a print that throws isn't counted. The first print
    // takes it from 0 to 1, and from then on the check above asks for the reprint right. The save
    // that follows commits the new count.
    SqlExecValue(QStringLiteral("update JOR_CHECKS set PREPRINT_CNT = PREPRINT_CNT + 1, PREPRINT_TIME = "
                                "current_timestamp where ID = :ID"),
                 {id64(CurrCheckID)}, workTr());
    SaveOrder();
}

void TfJOR_CALL_CENTER_EDITOR_EX::acPayCheckExecute()
{
    // Everything is committed before payment because the payment window works outside this
    // editor's transaction and would not see pending changes.
    SaveOrder();
    dataset::Query* q = DataSource();
    if (!q)
        return;
    // A cheque needs a shift before it can be paid. Without one the user gets an error, unless
    // CALL_AUTO_SHIFT_RESERV is 1, in which case the open shift of the order's subdivision is
    // looked up.
    if (!isSet(q->value(QStringLiteral("SHIFTS_ID")))) {
        if (WsOptionInt(QStringLiteral("CALL_AUTO_SHIFT_RESERV")) != 1) {
            ShowErrorMessage(QStringLiteral("erSHIFTS_ID"));
            return;
        }
        QVariant shift;
        try {
            shift = SqlExecValue(QStringLiteral("select ID from GET_LAST_OPEN_SHIFT_EX(:SUBDIV_ID, 1)"),
                                 {q->value(QStringLiteral("SUBDIVISION_ID"))});
        } catch (const std::exception&) {
            if (TUDBDialogs* d = MainDialogs())
                d->Error(d->GetMessage(QStringLiteral("shiftnotopened"))
                             .replace(QStringLiteral("%s"), q->value(QStringLiteral("SUBDIVISION_NAME")).toString()));
            return;
        }
        // The shift goes both into the cheque's row and into the open record, so that the two
        // agree and the test above finds it at the next payment. SaveOrder then commits it before
        // the payment window opens.
        SqlExecValue(QStringLiteral("update JOR_CHECKS set SHIFTS_ID = :SHIFTS_ID where ID = :ID"), {shift, id64(CurrCheckID)},
                     workTr());
        q->setValue(QStringLiteral("SHIFTS_ID"), shift);
        SaveOrder();
    }
    {
        TfFRONT_PAYMENT& pay = FrontPayment();
        // Remembers the payment window's settings when it is built and puts them back when the
        // block ends, also through an exception. The window is shared, so settings left behind
        // would reach its next user.
        struct CallTypeBack {
            TfFRONT_PAYMENT& w;
            TCallType type = w.CallType;
            fbsql::Transaction* tr = w.WorkTransaction;
            ~CallTypeBack()
            {
                w.CallType = type;
                w.WorkTransaction = tr;
            }
        } callTypeBack{pay};
        // Has to be built before the subdivision and employee are set below, since its members
        // take the current values at that moment. Built later, it would "restore" the order's
        // values to the session.
        FrontHandOver handOver;
        pay.CallType = TCallType::ctCallCenter;
        pay.WorkTransaction = nullptr;
        TFrontCheck& check = EnsureFrontCheck();
        check.SetCurrID(CurrCheckID);
        check.RefreshCheckData();
        FrontSubdivisionID() = asId64(q->value(QStringLiteral("SUBDIVISION_ID")));
        CurrentSession().setEmployeeID(q->value(QStringLiteral("EMPLOYEE_ID")));
        // The payment window covers the editor from the lines' panel to the right edge and leaves
        // the client's side visible. With an editor 1200 wide and the panel at 400, it starts 400
        // in and is 800 wide.
        const int left = frDetail->parentWidget() ? frDetail->parentWidget()->geometry().left() : 0;
        pay.setWindowState(Qt::WindowNoState);
        pay.setGeometry(QRect(mapToGlobal(QPoint(left, 0)), QSize(width() - left, height())));
        ShowFrontPayment(this);
    }
    // This is read outside the working transaction, to see what the payment has stored. With
    // DOC_STATE at 1 the editor closes without saving again; in any other state the order is saved
    // and stays open.
    if (SqlExecValue(QStringLiteral("select first 1 1 from JOR_CHECKS where ID = :ID and DOC_STATE = 1"),
                     {id64(CurrCheckID)})
            .toInt() == 1) {
        accept();
        return;
    }
    SaveOrder();
}

// ---- the lines ------------------------------------------------------------------------

void TfJOR_CALL_CENTER_EDITOR_EX::frDetailGridCellClick(const QString& fieldName)
{
    // Acts on the clicked column: GOODS_NAME opens the modifiers, NN deletes the line and CNT
    // changes the count. A line with an ORDER_TIME_ID has been ordered and is not changed by any
    // of the three.
    dataset::Query* q = frDetail->qr();
    if (!q || !frDetail->hasRows())
        return;
    const std::int64_t goods = asId64(q->value(QStringLiteral("GOODS_ID")));
    const bool ordered = isSet(q->value(QStringLiteral("ORDER_TIME_ID")));
    const QString f = fieldName.toUpper();
    try {
        if (f == QLatin1String("GOODS_NAME") && goods != SubdivServID && !ordered) {
            // The modifiers are chosen for this line's ID. Posting and rereading afterwards brings
            // in what the choice changed in the database, with the cursor back on the same line.
            q->edit();
            FrontUniversalSelect(q->value(QStringLiteral("ID")),
                                 QStringLiteral("select ID, CHECK_MOD, NAME from Z$DIC_MODIFIER_S_F(:GRP_ID, :USER_ID, "
                                                ":WS_ID, :PRICE_GRP_ID, :DT_ID) order by NAME"),
                                 {0, id64(CurrentSession().UserID()), id64(CurrentSession().WSID()),
                                  q->value(QStringLiteral("PRICE_GROUP_ID")), q->value(QStringLiteral("ID"))},
                                 QStringLiteral("ID"), QStringLiteral("MODIFIER"), false,
                                 QString::fromLatin1(kModifierGroupStatement), workTr(), false,
                                 asId64(q->value(QStringLiteral("ID"))));
            q->post();
            reopenLines(q->value(QStringLiteral("ID")));
            return;
        }
        if (goods == FrontServiceGoodsID() || ordered || !front().CanModifyCheque(CurrCheckID))
            return;
        if (f == QLatin1String("NN")) {
            if (!HasFrontRight(QStringLiteral("CAN_DEL_RECORD"))) {
                if (TUDBDialogs* d = MainDialogs())
                    d->Warning(d->GetMessage(QStringLiteral("cantdelrecord")));
                return;
            }
            // The subdivision's service line can't be deleted here, nor can a line with a B_TB_ID
            // while its count is other than 0.
            if (goods == SubdivServID ||
                (isSet(q->value(QStringLiteral("B_TB_ID"))) && q->value(QStringLiteral("CNT")).toDouble() != 0))
                return;
            q->deleteRecord();
            // After the delete the cursor stands on a neighbouring line, if one is left. Its ID is
            // kept so that reopening the lines doesn't throw the user back to another place.
            const QVariant next = frDetail->hasRows() ? q->value(QStringLiteral("ID")) : QVariant();
            reopenLines(next);
            ShowOrderSum();
            return;
        }
        if (f == QLatin1String("CNT")) {
            const bool canChange = HasFrontRight(QStringLiteral("CAN_CHANGE_COUNT"));
            const bool canDelete = HasFrontRight(QStringLiteral("CAN_DEL_RECORD"));
            if (!canChange && !canDelete)
                return;
            const double old = q->value(QStringLiteral("CNT")).toDouble();
            double count = old;
            // The number pad opens only with the right to change counts and for a count that isn't
            // negative. Otherwise the count keeps its old value, and cancelling the pad ends the
            // click.
            if (canChange && count >= 0 && !ShowFrontNumPad(count, false, false, QString(), 3))
                return;
            // A fractional count is accepted only for goods marked divisible: 1.5 is refused
            // unless IS_DIVISIBLE is 1, while 2 passes without a query.
            if (count != std::floor(count) &&
                SqlExecValue(QStringLiteral("select IS_DIVISIBLE from DIC_GOODS where ID = :ID"), {id64(goods)}).toInt() != 1) {
                ShowErrorMessage(QStringLiteral("goodsisnotdiv"));
                return;
            }
            // Setting a count to 0 means deleting the line. From 2 to 3 the line is updated, and
            // at a price of 120 its sum becomes 360; from 2 to 0 it goes to the delete branch,
            // which needs its own right. A line already at 0 stays in the update branch and isn't
            // deleted by confirming 0.
            if (count != 0 || old == 0) {
                if (canChange && count >= 0) {
                    q->edit();
                    q->setValue(QStringLiteral("CNT"), count);
                    q->setValue(QStringLiteral("ROW_SUM"), q->value(QStringLiteral("PRICE")).toDouble() * count);
                    q->post();
                    reopenLines(q->value(QStringLiteral("ID")));
                }
            } else if (canDelete) {
                q->deleteRecord();
                reopenLines(frDetail->hasRows() ? q->value(QStringLiteral("ID")) : QVariant());
                ShowOrderSum();
            }
        }
    } catch (const std::exception& e) {
        // A failed change may leave the line in Edit or Insert. It is cancelled before the
        // message, so that the rejected values don't stay in the row and get posted later, and the
        // sum is read again.
        if (q->state() != dataset::State::Browse)
            q->cancel();
        ShowErrorMessage(QStringLiteral("cantchangecnt"), QString::fromUtf8(e.what()));
        ShowOrderSum();
    }
}

} // namespace tarvik
