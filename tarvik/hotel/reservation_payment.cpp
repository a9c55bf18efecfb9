#include "tarvik/hotel/reservation_payment.h"

#include "common/money/money.h"
#include "tarvik/catalogues/editor_controls.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/terminal_types.h"
#include "tarvik/devices/terminals/bank_terminal.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/hotel/hotel_cheque_rules.h"
#include "tarvik/hotel/hotel_sum_dialog.h"
#include "tarvik/hotel/reservation_line_editor.h"
#include "tarvik/hotel/reservation_line_shared.h"

#include <QLineEdit>
#include <QPushButton>

namespace tarvik {

using namespace reservation_line;

namespace {

TUDBDialogs* dialogs()
{
    return MainGridFrameSources().dlg;
}

QString messageOf(const char* key)
{
    TUDBDialogs* d = dialogs();
    return d ? d->GetMessage(QLatin1String(key)) : QLatin1String(key);
}

void warningKey(const char* key)
{
    if (TUDBDialogs* d = dialogs())
        d->Warning(d->GetMessage(QLatin1String(key)));
}

// Undoes what a payment wrote when it ends without being finished.
class Savepoint {
public:
    explicit Savepoint(fbsql::Transaction* tr) : m_tr(tr)
    {
        SqlExecValue(QStringLiteral("savepoint HT_PAY"), {}, m_tr);
    }
    ~Savepoint()
    {
        if (m_done)
            return;
        try {
            SqlExecValue(QStringLiteral("rollback to savepoint HT_PAY"), {}, m_tr);
        } catch (...) {
            // The editor's transaction is rolled back whole when it is cancelled.
        }
    }
    void release()
    {
        SqlExecValue(QStringLiteral("release savepoint HT_PAY only"), {}, m_tr);
        m_done = true;
    }

private:
    fbsql::Transaction* m_tr;
    bool m_done = false;
};

} // namespace

ReservationPayments::ReservationPayments(TfJOR_HT_RESERVATION_DT_EDITOR* editor) : QObject(editor), m_editor(editor)
{
    QWidget* p = editor->tsPay;
    catalogue_controls::label(p, "lChequesForPay", FormMessage(QStringLiteral("chequesforpay")), 4, 4, 600);
    frJOR_HT_CHECKS_FOR_PAY = new uGeoGrid::TfrGrid(p);
    frJOR_HT_CHECKS_FOR_PAY->setObjectName(QStringLiteral("frJOR_HT_CHECKS_FOR_PAY"));
    frJOR_HT_CHECKS_FOR_PAY->setGeometry(4, 22, 980, 246);
    frJOR_HT_CHECKS_FOR_PAY->setCaptionVisible(false);
    btPay = new QPushButton(QStringLiteral("Pay Cheque"), p);
    btPay->setObjectName(QStringLiteral("btPay"));
    btPay->setGeometry(4, 274, 200, 32);
    btUnPay = new QPushButton(QStringLiteral("Unpay Cheque"), p);
    btUnPay->setObjectName(QStringLiteral("btUnPay"));
    btUnPay->setGeometry(212, 274, 200, 32);
    catalogue_controls::label(p, "lPayDocuments", FormMessage(QStringLiteral("paydocuments")), 4, 312, 600);
    editor->frHT_PAYS->setGeometry(4, 330, 980, 254);
    connect(btPay, &QPushButton::clicked, this, [this] { guarded([this] { Pay(); }); });
    connect(btUnPay, &QPushButton::clicked, this, [this] { guarded([this] { UnPay(); }); });
}

void ReservationPayments::setUpFrames(fbsql::Transaction* work)
{
    m_work = work;
    uGeoGrid::TfrGrid* f = frJOR_HT_CHECKS_FOR_PAY;
    f->setTr(work);
    f->setTru(work);
    f->setAutoCommit(false);
    f->setCanInsert(false);
    f->setCanUpdate(false);
    f->setCanDelete(false);
    auto params = [this](dataset::Query& q) {
        const QVariant line = m_editor->DataSource()->value(QStringLiteral("ID"));
        q.setParam(QStringLiteral("ID"), line);
        q.setParam(QStringLiteral("FILTER_"),
                   m_editor->IsGroupView() ? QVariant() : QVariant(QStringLiteral("ID = %1").arg(line.toLongLong())));
    };
    f->BeforeOpen = params;
    m_editor->frHT_PAYS->BeforeOpen = params;
    f->AfterScroll = [this](dataset::Query&) { UpdatePayButtons(); };
    m_editor->frHT_PAYS->AfterScroll = [this](dataset::Query&) { UpdatePayButtons(); };
}

void ReservationPayments::refresh()
{
    for (uGeoGrid::TfrGrid* f : {frJOR_HT_CHECKS_FOR_PAY, m_editor->frHT_PAYS}) {
        if (f->qr() && f->qr()->isActive())
            f->Refresh();
        else
            f->Open();
    }
    UpdatePayButtons();
}

bool ReservationPayments::CanPayCheque() const
{
    uGeoGrid::TfrGrid* cheques = frJOR_HT_CHECKS_FOR_PAY;
    uGeoGrid::TfrGrid* docs = m_editor->frHT_PAYS;
    const bool chequeRows = cheques->qr() && cheques->qr()->isActive() && cheques->hasRows();
    const bool docRows = docs->qr() && docs->qr()->isActive() && docs->hasRows();
    if (!chequeRows || !docRows)
        return false;
    return hotel_cheque::CanPayCheque(true, true, moneyOf(cheques->qr()->value(QStringLiteral("REST_SUM"))),
                                      docs->qr()->value(QStringLiteral("DOC_TYPE_ID")).toInt(),
                                      moneyOf(docs->qr()->value(QStringLiteral("REST_SUM"))));
}

void ReservationPayments::UpdatePayButtons()
{
    btPay->setEnabled(CanPayCheque());
    uGeoGrid::TfrGrid* cheques = frJOR_HT_CHECKS_FOR_PAY;
    btUnPay->setEnabled(cheques->qr() && cheques->qr()->isActive() && cheques->hasRows());
}

void ReservationPayments::refreshAfterPay(const QVariant& cheque)
{
    frJOR_HT_CHECKS_FOR_PAY->Refresh();
    if (cheque.isValid())
        frJOR_HT_CHECKS_FOR_PAY->qr()->locate(QStringLiteral("ID"), {cheque});
    m_editor->frHT_PAYS->Refresh();
    m_editor->RefreshSaldo();
    m_editor->frJOR_HT_CHECKS->Refresh();
    UpdatePayButtons();
}

void ReservationPayments::Pay()
{
    if (!CanPayCheque())
        return;
    dataset::Query* cheque = frJOR_HT_CHECKS_FOR_PAY->qr();
    dataset::Query* doc = m_editor->frHT_PAYS->qr();
    const QVariant chequeId = cheque->value(QStringLiteral("ID"));
    const bool samePayer = cheque->value(QStringLiteral("PAYER_TYPE_ID")).toInt() ==
                               doc->value(QStringLiteral("CONTRAGENT_TYPE_ID")).toInt() &&
                           cheque->value(QStringLiteral("PAYER_ID")).toLongLong() ==
                               doc->value(QStringLiteral("CONTRAGENT_ID")).toLongLong();
    if (!samePayer) {
        TUDBDialogs* d = dialogs();
        if (!d || !d->Confirm(messageOf("payernotmach")))
            return;
    }
    const std::int64_t chequeRest = moneyOf(cheque->value(QStringLiteral("REST_SUM")));
    const int direction = doc->value(QStringLiteral("DOC_TYPE_ID")).toInt();
    const std::int64_t proposed =
        hotel_cheque::ProposedPayAmount(chequeRest, direction, moneyOf(doc->value(QStringLiteral("REST_SUM"))));
    std::optional<std::int64_t> amount;
    {
        TfJOR_HT_VAR_PAY dialog(m_editor);
        dialog.btClear->setVisible(false);
        dialog.edSum->setText(moneyText(proposed));
        dialog.edSum->selectAll();
        if (dialog.exec() == QDialog::Accepted)
            amount = dialog.typedSum();
    }
    if (!amount) {
        refreshAfterPay(chequeId);
        HotelManualChange = true;
        return;
    }
    const int payType = doc->value(QStringLiteral("PAY_TYPE_ID")).toInt();
    // The payment is written first and undone when the card is declined, so that a card
    // that was charged never stays without its payment and a declined one leaves nothing.
    Savepoint savepoint(m_work);
    SqlExecValue(QStringLiteral("execute procedure Z$HT_CHECK_PAY(:PAY_TYPE, :PAY_ID, :SUM_, :REST_SUM, :CHECK_ID)"),
                 {payType, doc->value(QStringLiteral("ID")), moneyText(*amount), moneyText(chequeRest), chequeId},
                 m_work);
    // The hotel's card amount is charged whole on the workstation's terminal merchant: a
    // restaurant charge would look for the parts of a restaurant cheque and find none.
    if (payType == 1 && !terminals::TBankTerminal::Pay(-1, Money::fromRaw(*amount), trHotel, true))
        return;
    savepoint.release();
    refreshAfterPay(chequeId);
    HotelManualChange = true;
}

void ReservationPayments::UnPay()
{
    uGeoGrid::TfrGrid* cheques = frJOR_HT_CHECKS_FOR_PAY;
    if (!cheques->qr() || !cheques->qr()->isActive() || !cheques->hasRows())
        return;
    const QVariant chequeId = cheques->qr()->value(QStringLiteral("ID"));
    if (cheques->qr()->value(QStringLiteral("IS_FISCAL_ID")).toInt() == 1) {
        warningKey("htwasfpprintunpay");
        return;
    }
    if (cheques->qr()->value(QStringLiteral("IS_RETURN")).toInt() == 1) {
        warningKey("htwasreturned");
        return;
    }
    SqlExecValue(QStringLiteral("execute procedure Z$HT_CHECK_UNPAY(:ID)"), {chequeId}, m_work);
    refreshAfterPay(chequeId);
    HotelManualChange = true;
}

} // namespace tarvik
