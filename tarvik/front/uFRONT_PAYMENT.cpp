/*
 * Takes the payments of the front's current cheque by cash, card, bank, bonus and certificate.
 * AddPay stores a payment in the database, ClearPay deletes those of a type, and both end in
 * RefreshPaySums, which reads the stored sums back into CashSum, CardSum, BankSum, BonusSum and
 * CertSum. The click handlers work out a suggestion, let the user change it on the number pad and
 * store the result, after which ShowPayLabels and ShowTotals bring the window up to date. Changes
 * to rounding or to the fiscal mark can alter the cheque's sum, so their handlers clear the
 * payments and enter them again.
 */
#include "tarvik/front/uFRONT_PAYMENT.h"

#include "common/fbexception/fbexception.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/controls/message_helpers.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/devices/terminals/bank_terminal.h"
#include "tarvik/fiscal/Fiscal.h"
#include "tarvik/fiscal/cheque_pays.h"
#include "tarvik/fiscal/fiscal_context.h"
#include "tarvik/forms/form_components.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/front/cheque_sums.h"
#include "tarvik/front/front_routines.h"
#include "tarvik/front/front_services.h"
#include "tarvik/front/front_touch_widgets.h"
#include "tarvik/front/front_values.h"
#include "tarvik/front/front_payment_shared.h"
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
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>
#include <memory>
namespace tarvik {

using namespace front_payment;

namespace {

using front_values::given;
using front_values::id;

QVariant option(const char* name)
{
    return WsOption(QString::fromLatin1(name));
}

// The default stands for bonus: AddPay turns away types outside ptCash to ptBonus before it asks
// for a folder.
const char* folderOption(int payType)
{
    switch (payType) {
    case ptCash:
        return "DEF_PATH_CASH";
    case ptCard:
        return "DEF_PATH_CARD";
    case ptBank:
        return "DEF_PATH_BANK";
    default:
        return "DEF_PATH_BONUS";
    }
}

QLabel* label(QWidget* parent, const char* name, const QString& text, int pixels = 18)
{
    auto* l = new QLabel(text, parent);
    // A null name leaves the label unnamed; the totals use this for captions whose name is worked
    // out afterwards.
    if (name)
        l->setObjectName(QString::fromLatin1(name));
    QFont f = l->font();
    f.setPixelSize(pixels);
    l->setFont(f);
    return l;
}

}  // namespace

// The constructor only lays out the window, with 0.00 as the first text of lDBChange; OK closes it
// with the result 1.
TfFRONT_CHANGE::TfFRONT_CHANGE(QWidget* owner) : TfFRONT_TEMPLATE(owner)
{
    setObjectName(QStringLiteral("fFRONT_CHANGE"));
    resize(420, 260);
    auto* lay = new QVBoxLayout(this);
    lChange = label(this, "lChange", QStringLiteral("Change"), 28);
    lDBChange = label(this, "lDBChange", QStringLiteral("0.00"), 48);
    MarkShowsData(lDBChange);
    lChange->setAlignment(Qt::AlignCenter);
    lDBChange->setAlignment(Qt::AlignCenter);
    btOk = touchButton(this, "btOk", QStringLiteral("OK"));
    lay->addWidget(lChange);
    lay->addWidget(lDBChange, 1);
    lay->addWidget(btOk);
    connect(btOk, &QPushButton::clicked, this, [this] { done(1); });
}

// Builds the whole window in code: the cheque's head, lines and actions on the left, the totals,
// pay rows, side panel and closing buttons on the right. The connections come last because they
// need the widgets and actions made before them.
TfFRONT_PAYMENT::TfFRONT_PAYMENT(QWidget* owner) : TfFRONT_TEMPLATE(owner)
{
    setObjectName(QStringLiteral("fFRONT_PAYMENT"));
    // Designed to fit a 1366x768 screen with its window frame.
    resize(1280, 720);
    auto* root = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    root->addLayout(left, 3);
    root->addLayout(right, 2);

    auto* head = new QGroupBox(this);
    auto* hl = new QGridLayout(head);
    lDBNumC = label(head, "lDBNumC", {});
    lDBClient = label(head, "lDBClient", {});
    lDBTable = label(head, "lDBTable", {});
    lDBEmployee = label(head, "lDBEmployee", {});
    // Captions carry names so that the front's languages reach them.
    hl->addWidget(label(head, "lNumC", QStringLiteral("#")), 0, 0);
    hl->addWidget(lDBNumC, 0, 1);
    hl->addWidget(label(head, "lClient", QStringLiteral("Client")), 1, 0);
    hl->addWidget(lDBClient, 1, 1);
    hl->addWidget(label(head, "lTable", QStringLiteral("Table")), 2, 0);
    hl->addWidget(lDBTable, 2, 1);
    hl->addWidget(label(head, "lEmployee", QStringLiteral("Employee")), 3, 0);
    hl->addWidget(lDBEmployee, 3, 1);
    hl->setColumnStretch(1, 1);
    left->addWidget(head);
    auto* linesHolder = new QWidget(this);
    auto* actionsHolder = new QWidget(this);
    left->addWidget(linesHolder, 1);
    left->addWidget(actionsHolder);

    auto* totals = new QGroupBox(this);
    auto* tl = new QGridLayout(totals);
    int row = 0;
    // Adds one caption and value pair, hands the value label out through valueLabel and returns
    // the caption. Only the prepayment's caption is kept, in lPrepayment.
    auto total = [&](const char* name, const QString& caption, QLabel** valueLabel) {
        // The caption is named after its value: lDBSaldo's is lSaldo, lSumVal's lSum.
        QString captionName = QString::fromLatin1(name);
        captionName = QLatin1Char('l') + captionName.mid(captionName.startsWith(QLatin1String("lDB")) ? 3 : 1);
        if (captionName.endsWith(QLatin1String("Val")))
            captionName.chop(3);
        QLabel* c = label(totals, nullptr, caption);
        c->setObjectName(captionName);
        *valueLabel = label(totals, name, QStringLiteral("0.00"));
        MarkShowsData(*valueLabel);
        (*valueLabel)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Two totals a row: the window keeps its height on a 768-pixel screen.
        tl->addWidget(c, row / 2, (row % 2) * 2);
        // The sixth total, with row 5, goes to grid row 5 / 2 = 2, its caption to column 1 * 2 = 2
        // and its value to column 3.
        tl->addWidget(*valueLabel, row / 2, (row % 2) * 2 + 1);
        ++row;
        return c;
    };
    tl->setHorizontalSpacing(12);
    total("lSumVal", QStringLiteral("Total Sum:"), &lSumVal);
    total("lPayedSumVal", QStringLiteral("Payed sum:"), &lPayedSumVal);
    total("lNotPayedSumVal", QStringLiteral("Not payed sum:"), &lNotPayedSumVal);
    total("lDBSumCheque", QStringLiteral("Document sum:"), &lDBSumCheque);
    total("lDBSumSale", QStringLiteral("Discount sum:"), &lDBSumSale);
    lPrepayment = total("lDBPrepayment", QStringLiteral("Prepayment sum:"), &lDBPrepayment);
    total("lDBAvalibleCredit", QStringLiteral("Avalible Credit"), &lDBAvalibleCredit);
    total("lDBSaldo", QStringLiteral("Saldo"), &lDBSaldo);
    right->addWidget(totals);

    auto* pays = new QGroupBox(this);
    auto* pl = new QGridLayout(pays);
    // Makes one pay type's row: the button that enters a payment, the stored sum and the X that
    // clears it. The three pointers are filled for the handlers connected further down.
    auto payRow = [&](int r, const char* button, const QString& caption, const char* sumName, const char* clearName,
                      QPushButton** b, QLabel** sum, QPushButton** clear) {
        *b = touchButton(pays, button, caption);
        *sum = label(pays, sumName, QStringLiteral("0.00"), 22);
        MarkShowsData(*sum);
        (*sum)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        (*sum)->setMinimumWidth(140);
        *clear = touchButton(pays, clearName, QStringLiteral("X"));
        (*clear)->setMaximumWidth(64);
        pl->addWidget(*b, r, 0);
        pl->addWidget(*sum, r, 1);
        pl->addWidget(*clear, r, 2);
    };
    payRow(0, "bbtCash", QStringLiteral("Cash"), "lDBCash", "btCashClear", &bbtCash, &lDBCash, &btCashClear);
    payRow(1, "bbtCard", QStringLiteral("Card"), "lDBCard", "btCardClear", &bbtCard, &lDBCard, &btCardClear);
    payRow(2, "Bank", QStringLiteral("Bank"), "lDBBank", "btBankClear", &Bank, &lDBBank, &btBankClear);
    payRow(3, "bbtBonus", QStringLiteral("Bonus"), "lDBBonus", "btBonusClear", &bbtBonus, &lDBBonus, &btBonusClear);
    payRow(4, "bbtCertificate", QStringLiteral("Certificate"), "lDBCertificate", "btCertificateClear",
           &bbtCertificate, &lDBCertificate, &btCertificateClear);
    right->addWidget(pays);

    auto* side = new QWidget(this);
    auto* sl = new QVBoxLayout(side);
    chbISFiscal = new QCheckBox(QStringLiteral("Fiscal"), side);
    chbISFiscal->setObjectName(QStringLiteral("chbISFiscal"));
    cbRoundCheck = new QCheckBox(QStringLiteral("Round"), side);
    cbRoundCheck->setObjectName(QStringLiteral("cbRoundCheck"));
    for (QCheckBox* box : {chbISFiscal, cbRoundCheck}) {
        QFont f = box->font();
        f.setPixelSize(18);
        box->setFont(f);
    }
    fpDevices = new QGroupBox(side);
    fpDevices->setObjectName(QStringLiteral("fpDevices"));
    gbCenterRespSums = new QGroupBox(side);
    gbCenterRespSums->setObjectName(QStringLiteral("gbCenterRespSums"));
    sl->setContentsMargins(0, 0, 0, 0);
    auto* boxes = new QHBoxLayout;
    boxes->addWidget(chbISFiscal);
    boxes->addWidget(cbRoundCheck);
    boxes->addStretch(1);
    sl->addLayout(boxes);
    sl->addWidget(fpDevices);
    sl->addWidget(gbCenterRespSums, 1);
    // However many devices and centres it lists, the window's height stays: they scroll.
    auto* sideScroll = new QScrollArea(this);
    sideScroll->setObjectName(QStringLiteral("sbSide"));
    sideScroll->setFrameShape(QFrame::NoFrame);
    sideScroll->setWidgetResizable(true);
    sideScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sideScroll->setWidget(side);
    right->addWidget(sideScroll, 1);

    auto* bottom = new QHBoxLayout;
    bbtPrintCheck = touchButton(this, "bbtPrintCheck", QStringLiteral("Print"));
    bbtExit = touchButton(this, "btExit", QStringLiteral("Exit"));
    bottom->addStretch(1);
    bottom->addWidget(bbtPrintCheck);
    bottom->addWidget(bbtExit);
    right->addLayout(bottom);
    buildChequeActions(actionsHolder, linesHolder);

    acPrintCheque = new QAction(QStringLiteral("Print"), this);
    acPrintCheque->setObjectName(QStringLiteral("acPrintCheque"));
    acPrintCheque->setShortcut(QKeySequence(Qt::Key_F11));
    btChk = new QAction(QStringLiteral("Fiscal"), this);
    btChk->setObjectName(QStringLiteral("btChk"));
    btChk->setShortcut(QKeySequence(Qt::Key_F12));
    // A shortcut works only when its action belongs to a widget, so addAction is what makes F11
    // and F12 answer in this window.
    for (QAction* a : {acPrintCheque, btChk}) {
        a->setProperty("Category", QStringLiteral("Front"));
        addAction(a);
    }

    connect(bbtCash, &QPushButton::clicked, this, [this] { bbtCashClick(); });
    connect(bbtCard, &QPushButton::clicked, this, [this] { bbtCardClick(); });
    connect(Bank, &QPushButton::clicked, this, [this] { BankClick(); });
    connect(bbtBonus, &QPushButton::clicked, this, [this] { bbtBonusClick(); });
    connect(bbtCertificate, &QPushButton::clicked, this, [this] { btCertificateExecute(); });
    connect(btCashClear, &QPushButton::clicked, this, [this] { clearClick(ptCash); });
    connect(btCardClear, &QPushButton::clicked, this, [this] { clearClick(ptCard); });
    connect(btBankClear, &QPushButton::clicked, this, [this] { clearClick(ptBank); });
    connect(btBonusClear, &QPushButton::clicked, this, [this] { clearClick(ptBonus); });
    connect(btCertificateClear, &QPushButton::clicked, this, [this] { clearClick(ptCertificate); });
    // Both boxes are wired to clicked, which setChecked does not emit. Code can therefore set a
    // box without running its handler; only the user's own click recalculates the payments.
    connect(chbISFiscal, &QCheckBox::clicked, this, [this] { chbISFiscalClick(); });
    connect(cbRoundCheck, &QCheckBox::clicked, this, [this] { cbRoundCheckClick(); });
    connect(bbtPrintCheck, &QPushButton::clicked, this, [this] { bbtPrintCheckClick(); });
    connect(acPrintCheque, &QAction::triggered, this, [this] { bbtPrintCheckClick(); });
    connect(btChk, &QAction::triggered, this, [this] { btChkExecute(); });
    // Escape and Exit both leave through this window's close, which deletes the open pay
    // documents; the base form's close alone would leave them behind.
    disconnect(acClose, &QAction::triggered, this, nullptr);
    connect(acClose, &QAction::triggered, this, [this] { acCloseExecute(); });
    connect(bbtExit, &QPushButton::clicked, acClose, &QAction::trigger);
}

TfFRONT_PAYMENT::~TfFRONT_PAYMENT() = default;

void TfFRONT_PAYMENT::FormCreate()
{
    TfFRONT_TEMPLATE::FormCreate();
    CallType = TCallType::ctFront;
    CardNumVal = QVariant();
}

// Returns 0 when the front has no cheque; cbRoundCheckClick relies on that to do nothing.
std::int64_t TfFRONT_PAYMENT::chequeId() const
{
    return FrontCheck() ? FrontCheck()->ID() : 0;
}

std::int64_t TfFRONT_PAYMENT::clientId() const
{
    return FrontCheck() ? FrontCheck()->ClientID() : 0;
}

// Returns a reference because RefreshPaySums and chbISFiscalClick write through it. Certificates
// must not come here: their type would fall to the default and land in BonusSum, while their own
// sum is the Money value CertSum.
double& TfFRONT_PAYMENT::localSum(int payType)
{
    switch (payType) {
    case ptCash:
        return CashSum;
    case ptCard:
        return CardSum;
    case ptBank:
        return BankSum;
    default:
        return BonusSum;
    }
}

// Unlike localSum, this has a case for bonus, and its default is the certificate label.
QLabel* TfFRONT_PAYMENT::payLabel(int payType) const
{
    switch (payType) {
    case ptCash:
        return lDBCash;
    case ptCard:
        return lDBCard;
    case ptBank:
        return lDBBank;
    case ptBonus:
        return lDBBonus;
    default:
        return lDBCertificate;
    }
}

double TfFRONT_PAYMENT::GetFrontPaySum(int payType, bool notReserved, fbsql::Transaction* tr, std::int64_t cheque)
{
    return fiscal::GetFrontPaySum(payType, notReserved, tr, cheque);
}

double TfFRONT_PAYMENT::ChequeSum() const
{
    return units(GetChequeSum(true, nullptr, chequeId()));
}

// Negative when more was paid than the cheque costs: a cheque of 100 with 120 paid gives -20.
// ResetPay raises that to 0, and AskAndAddPay refuses it.
double TfFRONT_PAYMENT::UnpaidRest() const
{
    return ChequeSum() - GetPayedSum(chequeId());
}

// Stores one payment of the current cheque and re-reads that type's sum. A zero amount is dropped
// silently, as are types outside cash to bonus, so callers may pass on whatever rest they worked
// out. Failures are shown to the user here and not returned.
void TfFRONT_PAYMENT::AddPay(int payType, const QVariant& optId, double amount)
{
    if (amount == 0 || payType < ptCash || payType > ptBonus)
        return;
    // With FFewResp set, cash, card and bank exclude each other: once CardSum is 50, a cash
    // payment of 20 is refused with a warning. Bonus takes no part in the rule, and a negative
    // amount passes it.
    if (FFewResp && amount > 0) {
        const bool clash = (payType == ptCash && (CardSum > 0 || BankSum > 0)) ||
                           (payType == ptCard && (CashSum > 0 || BankSum > 0)) ||
                           (payType == ptBank && (CashSum > 0 || CardSum > 0));
        if (clash) {
            if (TUDBDialogs* dlg = MainDialogs())
                dlg->Warning(dlg->GetMessage(QStringLiteral("canpayfewfop")));
            return;
        }
    }
    const QVariant folder = option(folderOption(payType));
    if (!given(folder) || folder.toString().trimmed().isEmpty())
        ShowErrorMessage(QStringLiteral("moneygrpnotdef"));
    // The number is asked for once and then kept in CardNumVal until the card payment is cleared
    // by its button or the form is created again. Cancelling the pad does not stop the payment; it
    // is stored with an empty number.
    if (payType == ptCard && optionInt("FRONT_ASK_CARD_CODE") == 1 && CardNumVal.isNull()) {
        double number = 0;
        if (ShowFrontNumPad(number, false, true, FormMessage(QStringLiteral("cardnum"))))
            CardNumVal = number;
    }
    // Ids that are missing or not positive are passed as null, here and for the money item and
    // optId below.
    const QVariant folderId = given(folder) && folder.toLongLong() > 0 ? QVariant(folder.toLongLong()) : QVariant();
    const QVariant item = option("DEF_MONEY_ITEM");
    const QVariant opt = given(optId) && optId.toLongLong() > 0 ? QVariant(optId.toLongLong()) : QVariant();
    // Format 'f' without decimals writes all the digits; the default format would turn a long card
    // number into an exponent.
    const QString card = CardNumVal.isNull() ? QString() : QString::number(CardNumVal.toDouble(), 'f', 0);
    try {
        SqlExecValue(QStringLiteral("execute procedure FRONT_PAYS_I_FOPS(:USER_ID, :WS_ID, :TYPE_, :SUM_, :GRP_ID, "
                                    ":CHECK_ID, :IO_ITEM_ID, :P8, :P9, :P10, :OPT_ID, :CARD_NUM, :CLIENT_ID, "
                                    ":EMPLOYEE_ID)"),
                     {id(CurrentSession().UserID()), id(CurrentSession().WSID()), payType, fiscal::moneyParam(toMoney(amount)),
                      folderId, id(chequeId()), given(item) && item.toLongLong() > 0 ? QVariant(item.toLongLong()) : QVariant(),
                      QVariant(), 0, 0, opt, card, clientId() > 0 ? id(clientId()) : QVariant(),
                      CurrentSession().EmployeeID()});
    } catch (const std::exception& e) {
        const QString text = QString::fromUtf8(e.what());
        // A message raised by the database is tried first, and only if it was not shown does the
        // general text appear. Returning here leaves the cached sums as they were before the
        // attempt.
        if (!ShowRaisedDBError(text, {}, &e))
            ShowErrorMessage(QStringLiteral("cantpay"), text);
        return;
    }
    RefreshPaySums(payType);
}

// Deletes the stored payments of one type, or of all with ptAll. A negative cheque stands for the
// current one.
void TfFRONT_PAYMENT::ClearPay(int payType, std::int64_t cheque)
{
    if (cheque < 0)
        cheque = chequeId();
    try {
        SqlExecValue(QStringLiteral("execute procedure FRONT_PAYS_CLEAR(:TYPE_, :CHECK_ID)"), {payType, id(cheque)});
    } catch (const std::exception& e) {
        ShowErrorMessage(QStringLiteral("payclearerr"), QString::fromUtf8(e.what()));
    }
    // Refreshed after a failure too, so that the window shows what the database still holds. The
    // sums read are those of the current cheque, whichever cheque was passed.
    RefreshPaySums(payType);
}

// The database is the source of these sums and the members are only copies. A type from cash to
// certificate re-reads its own sum; any other value, such as ptAll, re-reads all five.
void TfFRONT_PAYMENT::RefreshPaySums(int payType)
{
    const std::int64_t cheque = chequeId();
    if (payType >= ptCash && payType <= ptBonus)
        localSum(payType) = GetFrontPaySum(payType, false, nullptr, cheque);
    else if (payType == ptCertificate)
        CertSum = toMoney(GetFrontPaySum(ptCertificate, false, nullptr, cheque));
    else {
        for (int t = ptCash; t <= ptBonus; ++t)
            localSum(t) = GetFrontPaySum(t, false, nullptr, cheque);
        CertSum = toMoney(GetFrontPaySum(ptCertificate, false, nullptr, cheque));
    }
    // Rounding is offered only while nothing is paid by card or bank; cbRoundCheckClick keeps to
    // the same condition.
    cbRoundCheck->setEnabled(CardSum == 0 && BankSum == 0);
}

// Drops all payments and, with addDefPay, enters the whole rest as the default pay type. The
// clearing has to come first, because UnpaidRest subtracts what is still stored.
void TfFRONT_PAYMENT::ResetPay(bool addDefPay)
{
    ClearPay(ptAll, chequeId());
    double rest = std::max(0.0, UnpaidRest());
    const int type = optionInt("DEF_PAY_TYPE");
    if (type == ptBonus) {
        const QVariant saldo = SqlExecValue(QStringLiteral("select RESULT from GET_CLIENT_BONUS_SALDO(:CLIENT_ID) "),
                                            {id(clientId())});
        // Without a balance the rest becomes 0, and AddPay then stores nothing.
        if (!given(saldo))
            rest = 0;
        else if (rest > saldo.toDouble())
            rest = saldo.toDouble();
        if (globalOption("USE_BONUS_MAX_PAY_PERC").toInt() == 1) {
            // For a cheque of 200 with a balance of 80 and a limit of 30 percent, the rest goes
            // from 200 to 80 and then to 60.
            const double cap = ChequeSum() * (globalOption("BONUS_MAX_PAY_PERC").toDouble() / 100.0);
            if (rest > cap)
                rest = cap;
        }
    }
    if (addDefPay)
        AddPay(type, {}, rest);
    RefreshPaySums(type);
}

// Returns true when the user confirmed the number pad, which does not say that AddPay stored the
// payment. A negative suggestion, as for an overpaid cheque, ends here without opening the pad.
bool TfFRONT_PAYMENT::AskAndAddPay(int payType, double suggestion)
{
    if (suggestion < 0 || fbusy)
        return false;
    double value = suggestion;
    const bool confirmed = ShowFrontNumPad(value, false, false);
    // Called after the pad whether it was confirmed or cancelled, so the time spent in it is
    // followed by a fresh start of the auto close.
    RestartAutoClose();
    if (!confirmed)
        return false;
    AddPay(payType, {}, value);
    return true;
}

// Serves cash, card and bank alike: checks the user's right, then suggests an amount and takes the
// payment.
void TfFRONT_PAYMENT::payTypeClick(int payType, const QString& right)
{
    if (fbusy || !HasFrontRight(right))
        return;
    double suggestion = 0;
    // A type already paid is entered anew: with 30 stored in cash the pad opens with 30, and the
    // old payment is deleted beforehand. Cancelling the pad therefore leaves that type at 0.
    if (localSum(payType) != 0) {
        suggestion = localSum(payType);
        ClearPay(payType, chequeId());
    } else
        suggestion = UnpaidRest();
    // The pad is the first condition, so the rest counts only after a confirmed card payment. The
    // fiscal box is then set without its handler, which would clear and store the payments again.
    if (AskAndAddPay(payType, suggestion) && payType == ptCard && !chbISFiscal->isChecked() &&
        optionInt("FISCAL_CARD_PAY") == 1) {
        setFiscalSilently(true);
        SetFiscalDeviceBoxesChecked(fpDevices, true);
    }
    ShowPayLabels();
    ShowTotals();
}

// The balance comes from one of three sources, chosen by KK_USE; what is suggested is the smallest
// of the unpaid rest, that balance and the percentage limit.
void TfFRONT_PAYMENT::bbtBonusClick()
{
    if (fbusy || !HasFrontRight(QStringLiteral("CAN_BONUS")))
        return;
    const double rest = UnpaidRest();
    double available = 0;
    const int kk = optionInt("KK_USE");
    if (kk == 1) {
        const QString uid = SqlExecValue(QStringLiteral("select UID from DIC_CLIENT where ID = :ID and "
                                                        "IS_COOLCARD_CLIENT = 1"),
                                         {id(clientId())})
                                .toString();
        if (!uid.isEmpty() && frontWindows().coolCardBonuses) {
            if (const std::optional<Money> b = frontWindows().coolCardBonuses(uid)) {
                available = units(*b);
                // The balance just received is written to the cheque's description, replacing the
                // text there.
                SqlExecValue(QStringLiteral("update JOR_CHECKS set DESCR = :DESCR where ID = :ID"),
                             {QString::number(available, 'g', 15), id(chequeId())});
            }
        }
    } else if (kk == 2 || kk == 3) {
        // The outside loyalty services answer through their window hooks; without them
        // the client has no bonuses here.
        QVariant pass = SqlExecValue(QStringLiteral("select LAST_PASS from DIC_CLIENT_UP_LOYAL where CLIENT_ID = :ID"),
                                     {id(clientId())});
        // The barcode is asked for only when no pass is stored for the client. Without a pass or
        // without the hook, available stays 0.
        if (!given(pass) && frontWindows().barcodeInput)
            if (const std::optional<QString> code = frontWindows().barcodeInput(QString()))
                pass = *code;
        Money bonus;
        std::int64_t client = clientId();
        if (given(pass) && !pass.toString().isEmpty() && frontWindows().loyalClientInfoAndCreate &&
            frontWindows().loyalClientInfoAndCreate(pass.toString(), bonus, client))
            available = units(bonus);
    } else {
        const QVariant saldo = SqlExecValue(QStringLiteral("select RESULT from GET_CLIENT_BONUS_SALDO(:CLIENT_ID)"),
                                            {id(clientId())});
        available = given(saldo) ? saldo.toDouble() : 0;
    }
    double suggestion = std::min(rest, available);
    if (globalOption("USE_BONUS_MAX_PAY_PERC").toInt() == 1) {
        const QVariant perc = globalOption("BONUS_MAX_PAY_PERC");
        if (given(perc)) {
            // For a cheque of 200 and 25 percent the limit is 50. A missing percentage, or one
            // that gives no positive limit, leaves the suggestion as it is.
            const double cap = ChequeSum() * (perc.toDouble() / 100.0);
            if (cap > 0)
                suggestion = std::min(suggestion, cap);
        }
    }
    // A percentage can leave fractions of a cent: 10 percent of 33.33 is 3.333 and becomes 3.33.
    suggestion = std::round(suggestion * 100.0) / 100.0;
    if (BonusSum != 0) {
        // Copied before the clearing, because ClearPay re-reads BonusSum.
        const double old = BonusSum;
        ClearPay(ptBonus, chequeId());
        AskAndAddPay(ptBonus, std::min(old, suggestion));
    } else
        AskAndAddPay(ptBonus, suggestion);
    ShowPayLabels();
    ShowTotals();
}

// Lets the certificate window settle the certificates, then lowers the other payments by whatever
// now exceeds the cheque's sum.
void TfFRONT_PAYMENT::btCertificateExecute()
{
    if (fbusy || !HasFrontRight(QStringLiteral("CAN_CERTIFICATE")))
        return;
    const Money sum = GetChequeSum(true, nullptr, chequeId());
    CertSum = TfFRONT_CHECK_CERTIFICATES::CheckCertificates(0, false, chequeId(), sum);
    lDBCertificate->setText(amountText(units(CertSum)));
    double excess = CashSum + CardSum + BankSum + BonusSum + units(CertSum) - units(sum);
    if (CertSum.raw() > 0 && excess > 0) {
        // Takes the excess from cash first, then card, bank and bonus. With an excess of 30, cash
        // of 20 and card of 50, cash is cleared, 10 remain, and card is stored again as 40.
        for (int t = ptCash; t <= ptBonus && excess > 0; ++t) {
            double& part = localSum(t);
            if (part <= 0)
                continue;
            // Both new values are worked out before ClearPay, because part refers to the member
            // that ClearPay re-reads; afterwards the old amount is gone.
            const double now = part - excess > 0 ? part - excess : 0;
            excess = part - excess > 0 ? 0 : excess - part;
            ClearPay(t, chequeId());
            if (now > 0)
                AddPay(t, {}, now);
        }
    }
    ShowPayLabels();
    ShowTotals();
}

void TfFRONT_PAYMENT::clearClick(int payType)
{
    // Indexed by the pay type, so the order must follow the constants from ptCash as 0 to
    // ptCertificate as 4.
    static const char* const rights[] = {"CAN_CASH", "CAN_CARD", "CAN_BANK", "CAN_BONUS", "CAN_CERTIFICATE"};
    if (fbusy || !HasFrontRight(QString::fromLatin1(rights[payType])))
        return;
    ClearPay(payType, chequeId());
    // Without cash the cheque goes back to its unrounded sum. The box is then set from the
    // cheque's state, and the other payments are left alone.
    if (payType == ptCash) {
        RoundCheque(false, nullptr, chequeId());
        ShowChequeRoundState(cbRoundCheck, chequeId());
    }
    // Forgetting the number makes the next card payment ask for it again, where the option wants
    // one.
    if (payType == ptCard)
        CardNumVal = QVariant();
    ShowPayLabels();
    ShowTotals();
}

void TfFRONT_PAYMENT::ShowPayLabels()
{
    for (int t = ptCash; t <= ptBonus; ++t)
        payLabel(t)->setText(amountText(localSum(t)));
    lDBCertificate->setText(amountText(units(CertSum)));
}

void TfFRONT_PAYMENT::ShowTotals()
{
    const double total = ChequeSum();
    const double paid = GetPayedSum(chequeId());
    lSumVal->setText(amountText(total));
    // Paid is shown up to the cheque's sum and unpaid not below zero: 120 paid on a cheque of 100
    // reads 100.00 and 0.00.
    lPayedSumVal->setText(amountText(std::min(paid, total)));
    lNotPayedSumVal->setText(amountText(std::max(0.0, total - paid)));
    const TParams hd{id(chequeId())};
    lDBSumCheque->setText(amountText(GetQuerySum(
        QStringLiteral("select sum(ORIG_SUM) from JOR_CHECKS_DT where HD_ID = :HD_ID and REFUSE_TIME is null"), hd)));
    lDBSumSale->setText(amountText(GetQuerySum(
        QStringLiteral("select sum(DISCOUNT_SUM) from JOR_CHECKS_DT where HD_ID = :HD_ID and REFUSE_TIME is null"), hd)));
}

// Enters the payments anew for a cheque whose sum has changed. The types in use are counted first,
// since ResetPay clears them.
void TfFRONT_PAYMENT::RepayAfterChange()
{
    int used = 0, last = ptCash;
    for (int t = ptCash; t <= ptBonus; ++t)
        if (localSum(t) > 0) {
            ++used;
            last = t;
        }
    if (used == 0)
        ResetPay(true);
    else if (used == 1) {
        // A single type is kept and takes the new rest: a cheque paid with 100 by card that now
        // costs 80 gets a card payment of 80.
        ResetPay(false);
        AddPay(last, {}, UnpaidRest());
    } else {
        // How to share a new sum between several types cannot be worked out here, so the default
        // type takes it and the user is told to enter the payments again.
        ResetPay(true);
        ShowInfoMessage(QStringLiteral("createnewpayments"));
    }
    RefreshLines();
    RefreshPaySums(ptAll);
    ShowPayLabels();
    ShowTotals();
}

// Starts the payments over from the default type; the rounding calls hand it over as their
// callback.
void TfFRONT_PAYMENT::ReloadPayments()
{
    RefreshLines();
    CashSum = CardSum = BankSum = BonusSum = 0;
    CertSum = Money();
    ClearPay(ptAll, chequeId());
    // Read between the clearing and ResetPay: what still counts as paid at this moment is the
    // prepayment. After ResetPay the default payment would be in the figure as well.
    lDBPrepayment->setText(amountText(GetPayedSum(chequeId())));
    ResetPay(true);
    RefreshPaySums(ptAll);
    ShowPayLabels();
    ShowTotals();
}

void TfFRONT_PAYMENT::setFiscalSilently(bool on)
{
    // Holds back all signals of the box while it is set, so nothing connected to it reacts.
    const QSignalBlocker block(chbISFiscal);
    chbISFiscal->setChecked(on);
}

// Applies the rounding to the cheque, fits the payments to its sum and stores them again under the
// new fiscal mark. FpDeviceClick and btChkExecute call it directly after setting the box
// themselves.
void TfFRONT_PAYMENT::chbISFiscalClick()
{
    RoundCheque(cbRoundCheck->isChecked(), nullptr, chequeId(), [this] { ReloadPayments(); });
    const double sum = ChequeSum();
    const double parts = CashSum + CardSum + BankSum + BonusSum + units(CertSum);
    if (parts > sum) {
        const double excess = parts - sum;
        // The first type larger than the excess bears all of it: cash of 100 on a cheque of 95
        // becomes 95. Only the member changes here; the database follows when the payments are
        // stored again below.
        for (int t = ptCash; t <= ptBonus; ++t)
            if (localSum(t) > excess) {
                localSum(t) -= excess;
                break;
            }
    }
    // Copied because ClearPay re-reads the members. The array is indexed by pay type, so its order
    // has to match the constants.
    const double kept[4] = {CashSum, CardSum, BankSum, BonusSum};
    ClearPay(ptAll, chequeId());
    // Set to zero so that AddPay's check for mixed types starts from nothing and sees only the
    // payments stored in this loop.
    CashSum = CardSum = BankSum = BonusSum = 0;
    for (int t = ptCash; t <= ptBonus; ++t)
        AddPay(t, {}, kept[t]);
    SetFiscalDeviceBoxesChecked(fpDevices, chbISFiscal->isChecked());
    ShowPayLabels();
    ShowTotals();
}

void TfFRONT_PAYMENT::btChkExecute()
{
    // setChecked does not emit clicked, so the handler has to be called by hand.
    chbISFiscal->setChecked(!chbISFiscal->isChecked());
    chbISFiscalClick();
    if (chbISFiscal->isChecked())
        SetFiscalDeviceBoxesChecked(fpDevices, true);
}

// Carries the device boxes over to the fiscal box: checking the first device turns it on and
// unchecking the last turns it off. Changes in between leave the payments untouched.
void TfFRONT_PAYMENT::FpDeviceClick()
{
    const bool any = AnyFiscalDeviceChecked(fpDevices);
    if (any != chbISFiscal->isChecked()) {
        setFiscalSilently(any);
        chbISFiscalClick();
    }
}

void TfFRONT_PAYMENT::cbRoundCheckClick()
{
    // Nothing is rounded without a cheque or once card or bank money is entered.
    if (chequeId() <= 0 || CardSum > 0 || BankSum > 0)
        return;
    RoundCheque(cbRoundCheck->isChecked(), nullptr, chequeId(), [this] { ReloadPayments(); });
}

}  // namespace tarvik
