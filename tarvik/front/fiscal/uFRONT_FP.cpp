/*
 * Builds the window in code and leads each service button to a fiscal call on a device picked for
 * that call alone; no device is remembered between clicks. Where a button has a QAction, the click
 * only triggers the action, so click and shortcut share one handler. Simple services go through
 * onDevice, while cash in and out call ChooseFiscalDevice themselves because they also need the
 * amount and the result. Their database document is written only after the device call has
 * returned true. FormCreate sets the starting dates and hides the period panels, and FormShow
 * reads from the database which family services to offer.
 */
#include "tarvik/front/fiscal/uFRONT_FP.h"

#include "tarvik/controls/message_helpers.h"
#include "tarvik/controls/uCALC.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/fiscal/Fiscal.h"
#include "tarvik/fiscal/fiscal_context.h"
#include "tarvik/front/fiscal/uFRONT_PAY_TERMINALS.h"
#include "tarvik/front/front_routines.h"
#include "tarvik/front/front_windows.h"

#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QPushButton>

#include <cmath>

namespace tarvik::fiscal {

namespace {

// std::int64_t is long on some platforms and long long on others, and QVariant holds these as
// different types. The cast gives the parameter the same type everywhere.
QVariant id(std::int64_t v)
{
    return QVariant::fromValue<qlonglong>(v);
}

QVariant ws()
{
    return id(CurrentSession().WSID());
}

// The amount in ten-thousandths, halves to the even neighbour.
Money asMoney(double amount)
{
    // With a scale of 10000, 12.34 becomes 123400 even if the double product lands a hair below
    // it, where a plain cast would cut it to 123399. nearbyint follows the current rounding mode;
    // halves go to even in the default one.
    return Money::fromRaw(static_cast<std::int64_t>(std::nearbyint(amount * Money::Scale)));
}

// The parent owns the button, and place is relative to that parent, so a button in a panel takes
// panel coordinates. NoFocus keeps a click from moving the focus away from another control.
QPushButton* button(QWidget* parent, const char* name, const QString& caption, QRect place)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(place);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QDateEdit* datePicker(QWidget* parent, const char* name, int left)
{
    auto* d = new QDateEdit(parent);
    d->setObjectName(QString::fromLatin1(name));
    d->setCalendarPopup(true);
    // The short form fits the picker at the touch font size.
    d->setDisplayFormat(QStringLiteral("dd.MM.yy"));
    d->setGeometry(left, 8, 177, 43);
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(29);
    d->setFont(f);
    return d;
}

} // namespace

// The order matters: the actions come first because bound reads their text and connects to them,
// and the style loops and connections at the end need the finished buttons.
TfFRONT_FP::TfFRONT_FP(QWidget* owner) : TfFRONT_TEMPLATE(owner)
{
    setObjectName(QStringLiteral("fFRONT_FP"));
    resize(1024, 766);
    // Fills the action field passed by reference, so the field stays null until its call below. An
    // empty {} stands for no shortcut.
    const auto action = [this](QAction*& a, const char* name, const QString& caption, const QKeySequence& key,
                               void (TfFRONT_FP::*handler)()) {
        a = addFormAction(QString::fromLatin1(name), key);
        a->setText(caption);
        a->setProperty("Category", QStringLiteral("FP"));
        connect(a, &QAction::triggered, this, handler);
    };
    action(acAvans, "acAvans", tr("Cash in"), QKeySequence(Qt::CTRL | Qt::Key_V), &TfFRONT_FP::acAvansExecute);
    action(acIncass, "acIncass", tr("Cash out"), QKeySequence(Qt::CTRL | Qt::Key_I), &TfFRONT_FP::acIncassExecute);
    action(acXRep, "acXRep", tr("X report"), QKeySequence(Qt::CTRL | Qt::Key_X), &TfFRONT_FP::acXRepExecute);
    action(acZRep, "acZRep", tr("Z report"), QKeySequence(Qt::CTRL | Qt::Key_Z), &TfFRONT_FP::acZRepExecute);
    action(acZero, "acZero", tr("Zero receipt"), QKeySequence(Qt::CTRL | Qt::Key_O), &TfFRONT_FP::acZeroExecute);
    action(acCopyCheque, "acCopyCheque", tr("Receipt copy"), {}, &TfFRONT_FP::acCopyChequeExecute);
    action(acZNullRep, "acZNullRep", tr("Null Z report"), {}, &TfFRONT_FP::acZNullRepExecute);
    action(acControlStrip, "acControlStrip", tr("Control strip"), {}, &TfFRONT_FP::acControlStripExecute);
    action(acBlockingTime, "acBlockingTime", tr("Blocking time"), {}, &TfFRONT_FP::acBlockingTimeExecute);
    action(acOpenShift, "acOpenShift", tr("Open the fiscal shift"), {}, &TfFRONT_FP::acOpenShiftExecute);

    // Clicks go to the action, and the action's changed signal copies visibility, enabled state
    // and text back. Change the action rather than the button: a state set on the button alone is
    // overwritten at the action's next change.
    const auto bound = [this](QPushButton*& b, const char* name, QAction* a, QRect place) {
        b = button(this, name, a->text(), place);
        connect(b, &QPushButton::clicked, a, &QAction::trigger);
        connect(a, &QAction::changed, b, [b, a] {
            b->setVisible(a->isVisible());
            b->setEnabled(a->isEnabled());
            b->setText(a->text());
        });
    };
    bound(btAvans, "btAvans", acAvans, {15, 15, 130, 60});
    bound(btIncass, "btIncass", acIncass, {15, 81, 130, 60});
    bound(btDayReport, "btDayReport", acXRep, {15, 147, 130, 60});
    // Buttons made here without bound have no action; their clicks are connected to handlers near
    // the end of the constructor.
    btArtReport = button(this, "btArtReport", tr("Articles Report"), {15, 213, 130, 60});
    bound(btDayClrReport, "btDayClrReport", acZRep, {15, 279, 130, 60});
    btPeriodicReport = button(this, "btPeriodicReport", tr("Periodic Report"), {15, 345, 130, 60});
    btShortPeriodicReport = button(this, "btShortPeriodicReport", tr("Short Periodic Report"), {15, 411, 130, 60});
    btVoidCheque = button(this, "btVoidCheque", tr("Void Cheque"), {15, 477, 130, 60});
    bound(btZeroCheck, "btZeroCheck", acZero, {15, 543, 130, 60});
    bound(sBitBtn1, "sBitBtn1", acCopyCheque, {15, 609, 130, 60});
    bound(sBitBtn2, "sBitBtn2", acZNullRep, {255, 15, 226, 60});
    bound(sBitBtn3, "sBitBtn3", acControlStrip, {255, 15, 226, 60});
    bound(btBlockingTime, "btBlockingTime", acBlockingTime, {255, 81, 226, 60});
    bound(sBitBtn4, "sBitBtn4", acOpenShift, {255, 147, 226, 60});
    btExit = button(this, "btExit", tr("Exit"), {956, 8, 60, 60});
    btExit->setLayoutDirection(Qt::RightToLeft);
    for (QPushButton* b : {btAvans, btIncass, btDayReport, btArtReport, btDayClrReport, btPeriodicReport,
                           btShortPeriodicReport, btVoidCheque, btZeroCheck, sBitBtn1, sBitBtn2, btExit})
        b->setProperty("SkinSection", QStringLiteral("BUTTON_BIG"));
    for (QPushButton* b : {sBitBtn3, btBlockingTime, sBitBtn4})
        b->setProperty("SkinSection", QStringLiteral("BUTTON"));
    for (QPushButton* b : {btAvans, btIncass, btDayReport, btArtReport, btDayClrReport, btPeriodicReport,
                           btShortPeriodicReport, btVoidCheque, btZeroCheck, sBitBtn1})
        b->setStyleSheet(QStringLiteral("QPushButton { text-align: center; }"));

    // The panel opens at x 151, just right of the button column, which ends at 15 + 130 = 145, and
    // top matches the button that toggles it. Inside, the pickers cover 9 to 186 and 192 to 369,
    // and OK covers 375 to 435, the panel's right edge. Widening a picker means moving what
    // follows it.
    const auto panel = [this](QWidget*& p, const char* name, int top, QDateEdit*& from, const char* fromName,
                              QDateEdit*& to, const char* toName, QPushButton*& ok, const char* okName) {
        p = new QWidget(this);
        p->setObjectName(QString::fromLatin1(name));
        p->setProperty("SkinSection", QStringLiteral("PANEL"));
        p->setGeometry(151, top, 435, 60);
        from = datePicker(p, fromName, 9);
        to = datePicker(p, toName, 192);
        ok = button(p, okName, QStringLiteral("OK"), {375, 0, 60, 60});
    };
    panel(pPeriodicReport, "pPeriodicReport", 345, dfPeriodicReport, "dfPeriodicReport", dtPeriodicReport,
          "dtPeriodicReport", btPeriodicReportOK, "btPeriodicReportOK");
    panel(pPeriodicReportShort, "pPeriodicReportShort", 411, dfPeriodicReportShort, "dfPeriodicReportShort",
          dtPeriodicReportShort, "dtPeriodicReportShort", btPeriodicReportShortOK, "btPeriodicReportShortOK");

    connect(btArtReport, &QPushButton::clicked, this, &TfFRONT_FP::btArtReportClick);
    connect(btVoidCheque, &QPushButton::clicked, this, &TfFRONT_FP::btVoidChequeClick);
    connect(btPeriodicReport, &QPushButton::clicked, this, &TfFRONT_FP::btPeriodicReportClick);
    connect(btShortPeriodicReport, &QPushButton::clicked, this, &TfFRONT_FP::btShortPeriodicReportClick);
    connect(btPeriodicReportOK, &QPushButton::clicked, this, &TfFRONT_FP::btPeriodicReportOKClick);
    connect(btPeriodicReportShortOK, &QPushButton::clicked, this, &TfFRONT_FP::btPeriodicReportShortOKClick);
    // The base's close action is preferred when there is one; otherwise reject ends the modal loop
    // directly.
    connect(btExit, &QPushButton::clicked, this, [this] {
        if (acClose)
            acClose->trigger();
        else
            reject();
    });
}

// The window lives on the stack and exec blocks until it closes, so nothing in it can be used
// after this call.
void TfFRONT_FP::ShowFrontFP(QWidget* owner)
{
    TfFRONT_FP window(owner);
    window.ensureCreated();
    window.exec();
}

// The panels need an explicit hide, since Qt shows children together with their parent. Both ends
// of each period start at today, so an untouched panel asks for a single day.
void TfFRONT_FP::FormCreate()
{
    TfFRONT_TEMPLATE::FormCreate();
    pPeriodicReport->hide();
    pPeriodicReportShort->hide();
    for (QDateEdit* d : {dfPeriodicReport, dtPeriodicReport, dfPeriodicReportShort, dtPeriodicReportShort})
        d->setDate(QDate::currentDate());
    setWindowState(Qt::WindowMaximized);
}

// types is the end of the SQL condition, an operator with its values such as "= 3", and is joined
// into the statement as text. Pass only literals written in the code. A result that does not read
// as 1 counts as false, and the condition on F.FISCAL_TYPE also drops merchants whose device is
// not found by the left join.
bool TfFRONT_FP::workstationHas(const QString& types) const
{
    return SqlExecValue(QStringLiteral("select first 1 1 from CFG_WS_CENTER_RESP_MERCHANTS M left join CFG_FISCALS F on "
                                       "F.ID = M.FP_DEVICE_ID where M.WS_ID = :WS_ID and F.FISCAL_TYPE ") +
                            types,
                        {ws()})
               .toInt() == 1;
}

void TfFRONT_FP::FormShow()
{
    TfFRONT_TEMPLATE::FormShow();
    RecreateCalculatorWindow();
    const bool family = workstationHas(QStringLiteral("in (8, 9, 12, 13)"));
    // Setting the actions is enough, as their buttons follow through the changed signal.
    for (QAction* a : {acControlStrip, acBlockingTime}) {
        a->setEnabled(family);
        a->setVisible(family);
    }
    const bool maria = workstationHas(QStringLiteral("= 3"));
    acZNullRep->setEnabled(maria);
    acZNullRep->setVisible(maria);
}

// deviceId is cleared first and is 0 whenever the result is false, so an id from an earlier choice
// cannot leak through a cancelled one.
bool TfFRONT_FP::ChooseFiscalDevice(bool familyOnly, std::int64_t& deviceId)
{
    deviceId = 0;
    // Several merchants of a workstation may share one device. With distinct, two merchants on the
    // same device give one row in the list instead of two.
    QString sql = QStringLiteral("select distinct F.ID, F.NAME from CFG_WS_CENTER_RESP_MERCHANTS M inner join CFG_FISCALS "
                                 "F on F.ID = M.FP_DEVICE_ID where M.WS_ID = :WS_ID and M.FP_DEVICE_ID is not null and "
                                 "M.FP_DEVICE_ID > 0 ");
    if (familyOnly)
        sql += QStringLiteral(" and F.FISCAL_TYPE in (8,9)");
    // The list shows also a single device: the operator sees which one is used.
    QVariant chosen;
    const int r = FrontUniversalSelectEx(chosen, sql, {ws()}, QStringLiteral("ID"), QStringLiteral("FISCALS"));
    if (r != 1 || chosen.isNull())
        return false;
    deviceId = chosen.toLongLong();
    return deviceId != 0;
}

// The service runs before this returns, so a lambda may capture this and read the window's fields.
// Whatever the service returns is dropped; a handler that needs the result has to pick the device
// itself.
template <class F> void TfFRONT_FP::onDevice(bool familyOnly, F&& service)
{
    std::int64_t device = 0;
    if (ChooseFiscalDevice(familyOnly, device))
        service(device);
}

void TfFRONT_FP::acXRepExecute()
{
    onDevice(false, [](std::int64_t d) { FiscalXReport(d); });
}

// The confirmation comes before the device list, and a refusal ends here without touching a
// device.
void TfFRONT_FP::acZRepExecute()
{
    if (!ShowConfirmMessage(QStringLiteral("zconfirm")))
        return;
    // Handles pending events, such as repainting after the confirmation closes, before the next
    // modal list opens.
    QApplication::processEvents();
    onDevice(false, [](std::int64_t d) { FiscalZReport(d); });
}

void TfFRONT_FP::acZeroExecute()
{
    onDevice(false, [](std::int64_t d) { FiscalZeroCheck(d); });
}

void TfFRONT_FP::acCopyChequeExecute()
{
    onDevice(false, [](std::int64_t d) { FiscalPrintCopy(d); });
}

void TfFRONT_FP::acZNullRepExecute()
{
    onDevice(false, [](std::int64_t d) { FiscalZeroZReport(d); });
}

void TfFRONT_FP::acControlStripExecute()
{
    onDevice(true, [](std::int64_t d) { FiscalControlStrip(d); });
}

void TfFRONT_FP::acBlockingTimeExecute()
{
    onDevice(true, [](std::int64_t d) { FiscalBlockingTime(d); });
}

void TfFRONT_FP::acOpenShiftExecute()
{
    onDevice(false, [](std::int64_t d) {
        // The call needs this variable, but its value is not read afterwards.
        bool applied = false;
        FiscalOpenShift(applied, d);
    });
}

void TfFRONT_FP::btArtReportClick()
{
    onDevice(false, [](std::int64_t d) { FiscalArticleReport(d); });
}

void TfFRONT_FP::btVoidChequeClick()
{
    onDevice(false, [](std::int64_t d) { FiscalVoidCheck(d); });
}

// Each click flips the panel. The two period panels do not know of each other, so both can be open
// at once; the report runs only from the panel's OK.
void TfFRONT_FP::btPeriodicReportClick()
{
    pPeriodicReport->setVisible(!pPeriodicReport->isVisible());
}

void TfFRONT_FP::btShortPeriodicReportClick()
{
    pPeriodicReportShort->setVisible(!pPeriodicReportShort->isVisible());
}

// The dates are read inside the lambda, after the device has been picked, and a cancelled list
// prints nothing.
void TfFRONT_FP::btPeriodicReportOKClick()
{
    onDevice(false,
             [this](std::int64_t d) { FiscalPeriodicReport(dfPeriodicReport->date(), dtPeriodicReport->date(), d); });
}

void TfFRONT_FP::btPeriodicReportShortOKClick()
{
    onDevice(false, [this](std::int64_t d) {
        FiscalPeriodicReportShort(dfPeriodicReportShort->date(), dtPeriodicReportShort->date(), d);
    });
}

// Clears the amount before the pad opens, so the pad starts from zero and not from an earlier
// entry.
bool TfFRONT_FP::askAmount(double& amount)
{
    amount = 0;
    return ShowFrontNumPad(amount, false, false, QString(), 2, false);
}

// Asks for the amount, then the device; cancelling either leaves both device and database
// untouched.
void TfFRONT_FP::acAvansExecute()
{
    double amount = 0;
    if (!askAmount(amount))
        return;
    std::int64_t device = 0;
    if (!ChooseFiscalDevice(false, device))
        return;
    // The && order keeps the document behind the device: a cash in that returns false writes
    // nothing. The device gets the rounded Money, the document the typed double.
    if (FiscalCashIn(asMoney(amount), device) && fiscalOptionInt(QStringLiteral("USE_FRONT_CASH")) == 1)
        WriteFrontCashDocument(0, device, amount);
}

// Works like acAvansExecute with one more step: with USE_FRONT_CASH at 1 the user's balance on
// this workstation is checked before a device is even offered.
void TfFRONT_FP::acIncassExecute()
{
    double amount = 0;
    if (!askAmount(amount))
        return;
    if (fiscalOptionSet(QStringLiteral("USE_FRONT_CASH")) && fiscalOptionInt(QStringLiteral("USE_FRONT_CASH")) == 1) {
        const QVariant saldo =
            SqlExecValue(QStringLiteral("select SALDO_END from Z$FRONT_CASH_SALDO(:USER_ID, :WS_ID)"),
                         {id(CurrentSession().UserID()), ws()});
        // Both sides are compared as Money, not as doubles, and the limit is strict. With a
        // balance of 100.00, taking out 100.00 passes (1000000 against 1000000), while 100.01 is
        // refused (1000100). A null balance skips the comparison.
        if (!saldo.isNull() && asMoney(amount) > moneyValue(saldo)) {
            ShowErrorMessage(QStringLiteral("notenoughmoney"));
            return;
        }
    }
    std::int64_t device = 0;
    if (!ChooseFiscalDevice(false, device))
        return;
    if (FiscalCashOut(asMoney(amount), device) && fiscalOptionInt(QStringLiteral("USE_FRONT_CASH")) == 1)
        WriteFrontCashDocument(1, device, amount);
}

// docType picks the description and the item option and is also stored in the document. Any value
// other than 0 takes the cash out texts, so pass only 0 or 1.
void TfFRONT_FP::WriteFrontCashDocument(int docType, std::int64_t deviceId, double sum)
{
    // The key is drawn from the generator beforehand because the procedure takes the id as its
    // first parameter.
    const std::int64_t docId = GenID(QStringLiteral("GEN_JOR_CASH_ID"), 1);
    const QString org = fiscalOptionString(QStringLiteral("DIC_ORG_ID"));
    const QString subdivision = fiscalOptionString(QStringLiteral("DIC_SUBDIVISION_ID"));
    QString descr = fiscalMessage(docType == 0 ? QStringLiteral("deskrfrontcashin") : QStringLiteral("deskrfrontcashout"));
    const QString item =
        fiscalOptionString(docType == 0 ? QStringLiteral("DIC_IO_ITEMS_ID") : QStringLiteral("DIC_IO_ITEMS_OUT_ID"));
    // The device's name is added in brackets after the description; without a positive id or a
    // stored name the description stays as it is.
    if (deviceId > 0) {
        const QVariant name = SqlExecValue(QStringLiteral("select NAME from CFG_FISCALS where ID = :ID"), {id(deviceId)});
        if (!name.isNull())
            descr += QStringLiteral(" (") + name.toString() + QStringLiteral(")");
    }
    // Options that are empty go to the database as NULL instead of as an empty string.
    const auto orNull = [](const QString& v) { return v.isEmpty() ? QVariant() : QVariant(v); };
    // The values carry no names and match the ten markers by position, so a new parameter needs
    // its value at the same place in the list below.
    SqlExecValue(QStringLiteral("execute procedure Z$FRONT_CASH_I(:ID, :OPERATION_TYPE_ID, :DOC_TYPE, "
                                ":CENTER_RESPONSIBLE_ID, :CONTR_TYPE_ID, :CONTR_ID, :DOC_SUM, :IO_ITEM_ID, :DESCR, "
                                ":CAN_DELETE_HID)"),
                 {id(docId), 0, docType, orNull(org), 3, orNull(subdivision), sum, orNull(item), descr, 1});
}

// Sets both hooks, for this window and for the bank terminals, and must run before a front tries
// to open either. A repeated call just replaces them with the same functions.
void InstallFrontFiscalWindow()
{
    frontWindows().showFiscalOperations = [](QWidget* owner) { TfFRONT_FP::ShowFrontFP(owner); };
    frontWindows().showPayTerminals = [](QWidget* owner) { TfFRONT_PAY_TERMINALS::ShowPayTerminals(owner); };
}

} // namespace tarvik::fiscal
