// The payment window's showing and closing: the cheque closed and printed, the change
// shown, the card documents the terminal approved closed, the loyalty service told.
#include "tarvik/front/uFRONT_PAYMENT.h"

#include "common/fbexception/fbexception.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/controls/message_helpers.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/devices/terminals/bank_terminal.h"
#include "tarvik/fiscal/Fiscal.h"
#include "tarvik/fiscal/fiscal_context.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/front/cheque_sums.h"
#include "tarvik/front/front_payment_shared.h"
#include "tarvik/front/front_routines.h"
#include "tarvik/front/front_services.h"
#include "tarvik/front/front_touch_widgets.h"
#include "tarvik/front/front_values.h"
#include "tarvik/front/front_windows.h"
#include "tarvik/front/pay_check.h"
#include "tarvik/front/uFRONT_CHECK_CERTIFICATES.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>

#include <cmath>
#include <memory>
namespace tarvik {

using namespace front_payment;

namespace {

using front_values::given;
using front_values::id;

// A card part the terminal approved is recorded (JOR_CHECKS_BANK_TERMINAL) before its card
// documents are closed, so a program stopped between the two leaves them open although
// the money was taken. Per centre, the open documents that the recorded approvals
// (refunds deducted) not yet matched by closed documents cover are closed here.
void closeApprovedCardDocuments(std::int64_t cheque)
{
    TResults open;
    SqlSelectRows(QStringLiteral("select H.CENTER_RESPONSIBLE_ID, sum(D.SUM_ROW) from JOR_CARD_DT D join JOR_CARD H on "
                                 "H.ID = D.HD_ID where D.DOC_TYPE = 0 and D.DOC_ID = :CHECK_ID and H.DOC_STATE = 0 "
                                 "group by 1"),
                  {id(cheque)}, open);
    for (const QVariantList& r : open) {
        const TParams key{id(cheque), r.value(0)};
        const Money openSum = fiscal::moneyValue(r.value(1));
        const Money approved = fiscal::moneyValue(SqlExecValue(
            QStringLiteral("select coalesce(sum(iif(T.IS_RETURN = 1, -T.SUM_, T.SUM_)), 0) from "
                           "JOR_CHECKS_BANK_TERMINAL T where T.CHECK_ID = :CHECK_ID and coalesce(T.CHECK_TYPE, 0) = 0 "
                           "and T.CENTER_RESPONSIBLE_ID is not distinct from :CR"),
            key));
        const Money posted = fiscal::moneyValue(SqlExecValue(
            QStringLiteral("select coalesce(sum(D.SUM_ROW), 0) from JOR_CARD_DT D join JOR_CARD H on H.ID = D.HD_ID "
                           "where D.DOC_TYPE = 0 and D.DOC_ID = :CHECK_ID and H.DOC_STATE = 1 and "
                           "H.CENTER_RESPONSIBLE_ID is not distinct from :CR"),
            key));
        if (openSum > Money() && !(approved - posted < openSum))
            SqlExecValue(QStringLiteral("update JOR_CARD H set H.DOC_STATE = 1 where H.DOC_STATE = 0 and "
                                        "H.CENTER_RESPONSIBLE_ID is not distinct from :CR and exists (select 1 from "
                                        "JOR_CARD_DT D where D.HD_ID = H.ID and D.DOC_TYPE = 0 and D.DOC_ID = "
                                        ":CHECK_ID)"),
                         {r.value(0), id(cheque)});
    }
}

// The packages of the cheque priced by the time spent inside (CALC_PACK_PRICE), before its
// lines and sums are read for the payment; false, with the reason shown, when the
// database refused.
bool priceChequePackages(std::int64_t cheque)
{
    const TParams chk{QVariant::fromValue<qlonglong>(cheque)};
    if (SqlExecValue(QStringLiteral("select count(CD.ID) from JOR_CHECKS_DT CD, JOR_CHECKS_DT_FT_PACK CDFP where "
                                    "CD.HD_ID = :CHECK_ID and CD.ID = CDFP.CHECK_DT_ID"),
                     chk)
            .toInt() <= 0)
        return true;
    try {
        SqlExecValue(QStringLiteral("execute procedure CALC_PACK_PRICE(:CHECK_ID)"), chk);
    } catch (const std::exception& e) {
        ShowCaughtError(e);
        return false;
    }
    return true;
}

const QString& closeChequeSql()
{
    static const QString sql = QStringLiteral("update JOR_CHECKS set DOC_STATE = 1 where ID = :ID and DOC_STATE = 0");
    return sql;
}

const QString& countPrintSql()
{
    static const QString sql = QStringLiteral(
        "update JOR_CHECKS set PRINT_CNT = PRINT_CNT + 1, PRINT_TIME = current_timestamp where ID = :ID");
    return sql;
}

// Any card pay document of the cheque, open or posted, makes the cheque fiscal when the
// option FISCAL_CARD_PAY says so; without the option nothing is read.
bool cardForcesFiscal(int fiscalCardPay, std::int64_t cheque)
{
    return fiscalCardPay == 1 &&
           given(SqlExecValue(QStringLiteral("select first 1 1 from JOR_CARD_DT JCD left join JOR_CARD JC on JC.ID = "
                                             "JCD.HD_ID where JCD.DOC_ID = :CHECK_ID and JCD.DOC_TYPE = 0"),
                              {id(cheque)}));
}

// The cash received (when given), every open pay document posted and, with close, the
// cheque closed and its print counted, in one call and one transaction. True when the
// cheque was closed there; a refused close leaves the rest done.
bool postPaysAndClose(std::int64_t cheque, const QVariant& cash, const QVariant& change, bool close)
{
    std::unique_ptr<fbsql::Transaction> tr = CreateMainWriteTransaction();
    tr->setEndAction(fbsql::Transaction::EndAction::Rollback);
    tr->start();
    const QVariant closed =
        SqlExecValue(QStringLiteral("select CLOSED from FRONT_CLOSE_PAID_CHEQUE(:CHECK_ID, :CASH_SUM, "
                                    ":CHANGE_SUM, :DO_CLOSE)"),
                     {id(cheque), cash, change, close ? 1 : 0}, tr.get());
    tr->commit();
    return closed.toInt() == 1;
}

QPointer<TfFRONT_PAYMENT>& instance()
{
    static QPointer<TfFRONT_PAYMENT> w;
    return w;
}

}  // namespace

void TfFRONT_PAYMENT::FormShow()
{
    TfFRONT_TEMPLATE::FormShow();
    const std::int64_t cheque = chequeId();
    if (cheque == 0)
        QMetaObject::invokeMethod(this, [this] { done(2); }, Qt::QueuedConnection);
    const TParams chk{id(cheque)};
    const TParams chkWs{id(cheque), id(CurrentSession().WSID())};
    // A cheque whose packages cannot be priced is not offered for payment at a stale sum.
    if (cheque > 0 && !priceChequePackages(cheque)) {
        QMetaObject::invokeMethod(
            this, [this] { done(2); }, Qt::QueuedConnection);
        return;
    }
    // An approval recorded just before the program stopped left its card documents open:
    // they count as paid, so the reset below keeps them and the press charges nothing again.
    if (cheque > 0)
        closeApprovedCardDocuments(cheque);
    RefreshLines();
    FFewResp = SqlExecValue(QStringLiteral("select count(distinct CENTER_RESP_ID) from "
                                           "GET_CHECK_F_GOODS_BY_DEVICE_EX(:CHECK_ID, :WS_ID) where IS_PAYED = 0"),
                            chkWs)
                   .toInt() > 1;
    CashSum = CardSum = BankSum = BonusSum = 0;
    CertSum = Money();
    const bool fiscalLines = given(SqlExecValue(
        QStringLiteral("select first 1 1 from GET_CHECK_F_GOODS_BY_DEVICE_EX(:CHECK_ID, :WS_ID) where ALREADY_PRINTED "
                       "= 0 and FISCAL_DEVICE_ID is not null and FISCAL_DEVICE_ID > 0"),
        chkWs));
    const bool postedCard = given(SqlExecValue(
        QStringLiteral("select first 1 1 from JOR_CARD_DT JCD left join JOR_CARD JC on JC.ID = JCD.HD_ID where "
                       "JCD.DOC_ID = :CHECK_ID and JCD.DOC_TYPE = 0 and JC.DOC_STATE = 1"),
        chk));
    bool fiscal = false;
    if (fiscalLines)
        fiscal = optionInt("F_USE_DEFAULT") == 1 || (optionInt("FISCAL_CARD_PAY") == 1 && postedCard);
    setFiscalSilently(fiscal);
    FillFiscalDeviceBoxes(fpDevices, [this] { FpDeviceClick(); }, CurrentSession().WSID());
    SetFiscalDeviceBoxesChecked(fpDevices, fiscal);
    chbISFiscal->setVisible(fiscalLines && HasFrontRight(QStringLiteral("IS_FISCAL_OPERATOR")));
    chbISFiscal->setEnabled(chbISFiscal->isVisibleTo(this) && HasFrontRight(QStringLiteral("CAN_CHANGE_FP")));

    lDBAvalibleCredit->clear();
    lDBSaldo->clear();
    ClearPay(ptAll, cheque);
    const double prepaid = GetPayedSum(cheque);
    lDBPrepayment->setText(amountText(prepaid));
    const bool showPrepaid = prepaid != 0 || CurrentSession().IsAdmin();
    lDBPrepayment->setVisible(showPrepaid);
    lPrepayment->setVisible(showPrepaid);

    ResetPay(true);
    RefreshPaySums(ptAll);
    ShowPayLabels();
    ShowTotals();

    showClientLabels();
    if (TFrontCheck* c = FrontCheck()) {
        lDBNumC->setText(c->GetNum());
        lDBTable->setText(c->TableName());
        lDBEmployee->setText(c->EmployeeCodeName());
    }
    auto show = [](QWidget* w, bool on) {
        w->setVisible(on);
        w->setEnabled(on);
    };
    show(bbtPrintCheck, HasFrontRight(QStringLiteral("CAN_PRINT_CHEQUE")));
    const struct {
        QPushButton *button, *clear;
        QLabel* sum;
        const char* right;
    } kinds[] = {{bbtCash, btCashClear, lDBCash, "CAN_CASH"},
                 {bbtCard, btCardClear, lDBCard, "CAN_CARD"},
                 {Bank, btBankClear, lDBBank, "CAN_BANK"},
                 {bbtBonus, btBonusClear, lDBBonus, "CAN_BONUS"},
                 {bbtCertificate, btCertificateClear, lDBCertificate, "CAN_CERTIFICATE"}};
    for (const auto& k : kinds) {
        const bool on = HasFrontRight(QString::fromLatin1(k.right));
        show(k.button, on);
        show(k.clear, on);
        show(k.sum, on);
    }
    showChequeActions();
    if (optionInt("FRONT_DEFAULT_ROUND") == 1 && optionInt("DEF_PAY_TYPE") == ptCash)
        RoundCheque(true, nullptr, cheque, [this] { ReloadPayments(); });
    ShowChequeRoundState(cbRoundCheck, cheque);
    FillCenterRespSums(gbCenterRespSums, cheque);
}

void TfFRONT_PAYMENT::acCloseExecute()
{
    if (fbusy)
        return;
    TfFRONT_TEMPLATE::acCloseExecute();
    ClearPay(ptAll, chequeId());
}

void TfFRONT_PAYMENT::SaveCashReceived(Money received)
{
    if (CashSum <= 0)
        return;
    SqlExecValue(QStringLiteral("update JOR_CHECKS set CASH_SUM = :CS, CHANGE_SUM = :CHS where ID = :ID"),
                 {fiscal::moneyParam(received), fiscal::moneyParam(received - toMoney(CashSum)), id(chequeId())});
}

void TfFRONT_PAYMENT::ShowChange(Money received)
{
    const double change = units(received) - CashSum;
    if (CashSum <= 0 || optionInt("FRONT_SHOW_CHANGE") <= 0 || change <= 0.00001)
        return;
    if (!m_change)
        m_change = new TfFRONT_CHANGE(this);
    m_change->lDBChange->setText(amountText(change));
    m_change->exec();
}

void TfFRONT_PAYMENT::CloseCheque(std::int64_t cheque)
{
    LogPayCheckStep(QString(), 777);
    const QString& sql = closeChequeSql();
    bool closed = false;
    if (optionInt("ONL_CHK_WROFF") != 0) {
        for (int attempt = 0; attempt < 61 && !closed; ++attempt) {
            try {
                std::unique_ptr<fbsql::Transaction> tr = CreateMainWriteTransaction();
                tr->start();
                SqlExecValue(sql, {id(cheque)}, tr.get());
                tr->commit();
                closed = true;
            } catch (const std::exception&) {
                LogPayCheckStep(QStringLiteral("Lock conflict"), 0);
                QThread::msleep(200);
            }
        }
    }
    if (!closed)
        SqlExecValue(sql, {id(cheque)});
    LogPayCheckStep(QString(), 888);
}

bool TfFRONT_PAYMENT::CheckLoyaltyBonusBalance(std::int64_t client, Money bonus)
{
    const int kk = optionInt("KK_USE");
    if (kk != 2 && kk != 3)
        return true;
    const QVariant def = globalOption("DEF_CLIENT");
    if (given(def) && def.toLongLong() == client)
        return true;
    QVariant pass = SqlExecValue(QStringLiteral("select LAST_PASS from DIC_CLIENT_UP_LOYAL where CLIENT_ID = :ID"),
                                 {id(client)});
    if (!given(pass) && frontWindows().barcodeInput)
        if (const std::optional<QString> code = frontWindows().barcodeInput(QString()))
            pass = *code;
    if (!given(pass) || pass.toString().isEmpty() || !frontWindows().loyalClientInfoAndCreate)
        return false;
    Money available;
    std::int64_t c = client;
    if (!frontWindows().loyalClientInfoAndCreate(pass.toString(), available, c))
        return false;
    if (bonus > available) {
        ShowErrorMessage(QStringLiteral("uployalsaldoerr"));
        return false;
    }
    return true;
}

bool TfFRONT_PAYMENT::SendChequeToLoyaltyService(const QString& num, const QString& waiter, std::int64_t chequeId,
                                                 Money sum, Money bonus, std::int64_t client)
{
    const int kk = optionInt("KK_USE");
    if (kk != 2 && kk != 3)
        return true;
    const QVariant pass = SqlExecValue(
        QStringLiteral("select LAST_PASS from DIC_CLIENT_UP_LOYAL where CLIENT_ID = :CLIENT_ID"), {id(client)});
    if (!given(pass))
        return true;
    bool sent = false;
    if (const auto& send = frontWindows().loyalSendClientInfo) {
        const QDateTime printed =
            SqlExecValue(QStringLiteral("select PRINT_TIME from JOR_CHECKS where ID = :ID"), {id(chequeId)}).toDateTime();
        sent = send(chequeId, pass.toString(), printed, sum - bonus, bonus, num, waiter);
        // Service B gets one more try with a code the cashier asks for anew.
        if (!sent && kk == 3 && frontWindows().barcodeInput)
            if (const std::optional<QString> code = frontWindows().barcodeInput(QString()))
                sent = send(chequeId, *code, printed, sum - bonus, bonus, num, waiter);
    }
    // Service A's sender thread delivers what the payment could not.
    if (!sent && kk == 2)
        SqlExecValue(QStringLiteral("insert into JOR_CHECKS_UPLOYAL (CHECK_ID, CLIENT_ID, LAST_PASS) values "
                                    "(:CHECK_ID, :CLIENT_ID, :LAST_PASS)"),
                     {id(chequeId), id(client), pass});
    SqlExecValue(QStringLiteral("update DIC_CLIENT_UP_LOYAL set LAST_PASS = null where CLIENT_ID = :CLIENT_ID"),
                 {id(client)});
    return sent;
}

void TfFRONT_PAYMENT::bbtPrintCheckClick()
{
    const std::int64_t cheque = chequeId();
    const TPayCheckKind kind = CallType == TCallType::ctCallCenter ? TPayCheckKind::CallCenter
                                                                   : TPayCheckKind::Restaurant;
    Money received;
    TPayCheckCallbacks cb;
    cb.isBusy = [this] { return fbusy; };
    cb.setBusy = [this](bool b) { fbusy = b; };
    cb.sums = [this](Money, TPayParts& parts) {
        parts.cash = toMoney(CashSum);
        parts.card = toMoney(CardSum);
        parts.bank = toMoney(BankSum);
        parts.bonus = toMoney(BonusSum);
        parts.certificate = CertSum;
        return true;
    };
    struct Idle {
        bool& busy;
        ~Idle() { busy = false; }
    };
    if (!PayCheck(kind, chbISFiscal->isChecked(), received, cheque, clientId(), cb))
        return;
    fbusy = true;
    Idle idle{fbusy};
    const std::int64_t client = clientId();
    const bool loyal = frontWindows().loyalClientInfoAndCreate && optionInt("KK_USE") >= 2 &&
                       given(SqlExecValue(QStringLiteral("select first 1 1 from DIC_CLIENT_UP_LOYAL where CLIENT_ID = "
                                                         ":ID"),
                                          {id(client)}));
    if (loyal && BonusSum > 0 && !CheckLoyaltyBonusBalance(client, toMoney(BonusSum)))
        return;
    // Only the card money not yet approved goes to the terminal: an approved payment posts
    // its card documents at once, so a press after a failed receipt or a stopped program
    // does not charge the card again.
    if (CardSum > 0 && optionInt("PAY_TERMINAL_TYPE") > 0) {
        const Money toCharge = fiscal::moneyValue(
            SqlExecValue(QStringLiteral("select RESULT from FRONT_CARD_SUM_TO_CHARGE(:CHECK_ID)"), {id(cheque)}));
        if (toCharge.raw() > 0 &&
            !terminals::TBankTerminal::Pay(cheque, toCharge, trRestoran, true)) {
            ClearPay(ptAll, cheque);
            ShowPayLabels();
            ShowTotals();
            return;
        }
    }
    const bool fiscalPrint = chbISFiscal->isChecked();
    const bool cardFiscal = cardForcesFiscal(optionInt("FISCAL_CARD_PAY"), cheque);
    if (fiscalPrint || cardFiscal) {
        SaveCashReceived(received);
        if (cardFiscal)
            SetFiscalDeviceBoxesChecked(fpDevices, true);
        Money change = received - toMoney(CashSum);
        if (!fiscal::FiscalPrintCheck(QString(), fpDevices, cheque, change))
            return;
    }
    // The card service hears of the sale between the posting and the close, and the
    // workstation that rides out lock conflicts closes in attempts of its own: both close
    // after the call.
    const bool coolCard =
        optionInt("KK_USE") == 1 && (frontWindows().coolCardPurchase || frontWindows().coolCardBonuses);
    const bool closeInCall = !coolCard && optionInt("ONL_CHK_WROFF") == 0;
    const bool cashHere = !(fiscalPrint || cardFiscal) && CashSum > 0;
    if (closeInCall)
        LogPayCheckStep(QString(), 777);
    const bool closed =
        postPaysAndClose(cheque, cashHere ? fiscal::moneyParam(received) : QVariant(),
                         cashHere ? fiscal::moneyParam(received - toMoney(CashSum)) : QVariant(), closeInCall);
    if (coolCard) {
        // The card service is told of the sale and answers the card's new balance; when it
        // cannot be reached while bonuses are spent, it raises and the cheque stays open.
        const QString uid =
            SqlExecValue(QStringLiteral("select UID from DIC_CLIENT where ID = :ID"), {id(client)}).toString();
        std::optional<Money> b;
        if (!uid.isEmpty() && frontWindows().coolCardPurchase) {
            const QString cashier = SqlExecValue(QStringLiteral("select CODE_NAME from DIC_EMPLOYEE where ID = :ID"),
                                                 {CurrentSession().EmployeeID()})
                                        .toString();
            b = frontWindows().coolCardPurchase(uid, cashier, toMoney(BonusSum), GetChequeSum(true, nullptr, cheque));
        } else if (!uid.isEmpty()) {
            b = frontWindows().coolCardBonuses(uid);
        }
        if (b)
            SqlExecValue(QStringLiteral("update JOR_CHECKS set DESCR = :DESCR where ID = :ID"),
                         {QLocale(QLocale::C).toString(units(*b), 'f', 2), id(cheque)});
    }
    if (!closeInCall) {
        CloseCheque(cheque);
    } else if (!closed) {
        // The close the call could not make runs once more on its own; its error ends the
        // press with the pay documents posted and the cheque open.
        SqlExecValue(closeChequeSql(), {id(cheque)});
    }
    if (closeInCall)
        LogPayCheckStep(QString(), 888);
    if (!closed)
        SqlExecValue(countPrintSql(), {id(cheque)});
    if (NeedPrintNonFiscalCheque(cheque)) {
        const QVariant mayNot =
            SqlExecValue(QStringLiteral("select OPTION_VALUE from GENERAL_PRIVILEGES_GET(:USER_ID, :WS_ID, :OPTION_NAME)"),
                         {id(CurrentSession().UserID()), id(CurrentSession().WSID()),
                          QStringLiteral("CAN_NOT_PRINT_CHECK")});
        if (mayNot.toInt() != 1 || ShowConfirmMessage(QStringLiteral("askprintcheck")))
            PrintCheck(cheque, 0, false, nullptr, -1);
    }
    ShowChange(received);
    if (frontWindows().sendChequeSms)
        frontWindows().sendChequeSms(cheque);
    if (loyal) {
        const QVariant waiter = SqlExecValue(QStringLiteral("select CODE_NAME from DIC_EMPLOYEE where ID = :ID"),
                                             {id(FrontCheck() ? FrontCheck()->EmployeeID() : 0)});
        SendChequeToLoyaltyService(FrontCheck() ? FrontCheck()->GetNum() : QString(), waiter.toString(), cheque,
                                   GetChequeSum(true, nullptr, cheque), toMoney(BonusSum), client);
    }
    done(1);
}

bool FrontPaymentExists()
{
    return !instance().isNull();
}

TfFRONT_PAYMENT& FrontPayment()
{
    if (!instance()) {
        instance() = new TfFRONT_PAYMENT(nullptr);
        instance()->FormCreate();
    }
    return *instance();
}

bool ShowFrontPayment(QWidget*)
{
    TfFRONT_PAYMENT& w = FrontPayment();
    if (!w.setCheckBusy(true)) {
        ShowErrorMessage(QStringLiteral("checkiswsbusy"));
        return false;
    }
    w.exec();
    w.setCheckBusy(false);
    return true;
}

bool AutoPayCurrentCheque(bool fiscal)
{
    TfFRONT_PAYMENT& w = FrontPayment();
    const std::int64_t cheque = FrontCheck() ? FrontCheck()->ID() : 0;
    // The window's showing prices the packages; this road does not show it.
    if (cheque <= 0 || !priceChequePackages(cheque))
        return false;
    w.CashSum = w.CardSum = w.BankSum = w.BonusSum = 0;
    w.CertSum = Money();
    FillFiscalDeviceBoxes(w.fpDevices, {}, CurrentSession().WSID());
    w.chbISFiscal->setChecked(fiscal);
    SetFiscalDeviceBoxesChecked(w.fpDevices, fiscal);
    w.ResetPay(true);
    w.RefreshPaySums(ptAll);
    w.bbtPrintCheckClick();
    return SqlExecValue(QStringLiteral("select DOC_STATE from JOR_CHECKS where ID = :ID"),
                        {QVariant::fromValue<qlonglong>(cheque)})
               .toInt() == 1;
}

}  // namespace tarvik
