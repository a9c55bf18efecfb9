/*
 * Drives a fiscal printer through an automation server, reached over a serial port or the network,
 * with one of two servers chosen when the object is made. Commands pass through Call(), which logs
 * them, sends them over the bridge and, where asked, keeps the answer in FLastResult; Check() then
 * turns a kept failure into an exception with the server's own error texts. A session runs from
 * Open() through the receipt or report commands to Close(). In test mode no server object exists,
 * so commands are only logged and whatever touches FFiscal directly has to test FTest first.
 */
#include "tarvik/fiscal/automation/uArtSoftUniversalDriver.h"

#include "common/logging/logs.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/fiscal/fiscal_context.h"
#include "tarvik/fiscal/fiscal_device.h"

#include <QLocale>

namespace tarvik::fiscal {

namespace {

// For log texts only: up to 15 significant digits without trailing zeros, so 0.1 + 0.2 is written
// as 0.3 and 12.50 as 12.5.
QString t(double v)
{
    return QString::number(v, 'g', 15);
}

// The spelling for the log; the arguments sent to the server use a lower-case false instead.
QString b(bool v)
{
    return v ? QStringLiteral("True") : QStringLiteral("False");
}

// Numbers on the bridge: money with two decimals, quantities with three.
QString money(double v)
{
    return BridgeLink::num(v, 2);
}

// A column of the device row; a missing row or a null reads 0 or empty.
int intField(dataset::Query& q, const char* name)
{
    if (q.isEmpty())
        return 0;
    // A column that the query does not have reads as 0 as well, so the result cannot tell an
    // absent column from a stored 0.
    const auto f = q.findField(QLatin1String(name));
    return f && !f->isNull() ? f->asInt() : 0;
}

QString textField(dataset::Query& q, const char* name)
{
    if (q.isEmpty())
        return QString();
    const auto f = q.findField(QLatin1String(name));
    return f && !f->isNull() ? f->asString() : QString();
}

// The bridge of the server: the row's port at the baud rate of its speed code, or its
// network address.
BridgeAddress bridgeOf(int connectType, int comPort, int speedCode, const QString& ip, int port)
{
    // Indexed by the speed code: 3 gives 19200, while 0 and 6 both give 115200. The range test
    // below keeps other codes, such as 7 or -1, off the table and gives them 115200 too.
    static const int bauds[] = {115200, 4800, 9600, 19200, 38400, 57600, 115200};
    BridgeAddress a;
    a.tcp = connectType == 1;
    a.comNum = comPort;
    a.baud = speedCode >= 0 && speedCode <= 6 ? bauds[speedCode] : 115200;
    a.ip = ip;
    a.port = port;
    return a;
}

} // namespace

// Reads all settings out of the query at once, so the query is not needed afterwards. Raises if
// the server object cannot be made; Open() still has to be called before the first command.
TArtSoftUniversalFiscalDriver::TArtSoftUniversalFiscalDriver(dataset::Query& QrOptions, bool IsCheckbox)
{
    // With no command judged yet, CheckError() has to find a success here.
    FLastResult = true;
    FIsCheckbox = IsCheckbox;
    FFiscalType = intField(QrOptions, "UNIVERSAL_FISCAL_TYPE");
    FComPort = static_cast<std::uint8_t>(intField(QrOptions, "COM_NUM"));
    FComSpeed = intField(QrOptions, "BR");
    FTCP_IP = textField(QrOptions, "IP");
    FConnectType = intField(QrOptions, "USE_TCP");
    FPort = intField(QrOptions, "PORT");
    FBankPayId = intField(QrOptions, "KFP_BANK_PAY_ID");
    FCertPayId = intField(QrOptions, "CERT_PAY_ID");
    FName = textField(QrOptions, "NAME");
    // The column's value gives way to 2 for this server; Open() later sends it with Start.
    if (FIsCheckbox)
        FFiscalType = 2;
    FLog = fiscalOptionInt(QStringLiteral("LOG_FP_UNIVERSAL_DRIVER")) == 1;
    FTest = testFiscalMode();
    // Test mode turns the log on whatever the option says, as the log is the only trace of the
    // commands, and leaves FFiscal empty.
    if (FTest) {
        FLog = true;
        Log(QStringLiteral(" "));
        return;
    }
    const QString progId = FIsCheckbox ? kProgIdCheckBoxFiscalPrinter : kProgIdArtSoftFiscalPrinter;
    FFiscal = CreateUniversalFiscalPrinter(progId, bridgeOf(FConnectType, FComPort, FComSpeed, FTCP_IP, FPort));
    if (!FFiscal)
        throw EUniversalFiscalError(QStringLiteral("The automation server %1 is not available").arg(progId));
}

// Sends neither ClosePort nor Stop itself; they come from Close().
TArtSoftUniversalFiscalDriver::~TArtSoftUniversalFiscalDriver() = default;

void TArtSoftUniversalFiscalDriver::Log(const QString& text) const
{
    if (FLog)
        WriteLogLine(text, QStringLiteral("ArtSoftUniversalDriver"));
}

QString TArtSoftUniversalFiscalDriver::DateToStrDDMMYY(const QDate& d)
{
    return d.toString(QStringLiteral("ddMMyy"));
}

// With setsResult true the answer replaces FLastResult and is what the next Check() judges; with
// false an earlier answer stays in place. A refusal does not raise here. In test mode the answer
// is true and FLastResult is left alone.
bool TArtSoftUniversalFiscalDriver::Call(const QString& logText, const char* member, const QStringList& args,
                                         bool setsResult, const char* resultLog)
{
    Log(logText);
    if (FTest)
        return true;
    const bool r = FFiscal->call(QLatin1String(member), args);
    if (resultLog)
        Log(QLatin1String(resultLog) + b(r));
    if (setsResult)
        FLastResult = r;
    return r;
}

void TArtSoftUniversalFiscalDriver::Check()
{
    int code = 0, codeEx = 0;
    CheckError(code, codeEx, true);
}

// Returns an empty string when the last kept answer was a success. The two codes are written only
// on a failure, so the caller has to set them beforehand, as Check() does with zeros.
QString TArtSoftUniversalFiscalDriver::CheckError(int& ErrorCode, int& ErrorCodeEx, bool RaiseError)
{
    if (FTest)
        return QString();
    Log(QStringLiteral("CheckError = ") + b(FLastResult));
    if (FLastResult)
        return QString();
    // Goes past Call() so that asking for the error does not overwrite FLastResult. The value is
    // taken right after its own call, before the next one can replace it.
    const auto read = [this](const char* member) {
        FFiscal->call(QLatin1String(member), {});
        return FFiscal->value();
    };
    // An answer that is not a whole number reads as 0; the texts below are still given as they
    // came.
    ErrorCode = read("LastError").toInt();
    ErrorCodeEx = read("LastErrorEx").toInt();
    const QString errorText = read("LastErrorText");
    const QString errorExText = read("LastErrorExText");
    const QString crlf = QStringLiteral("\r\n");
    const QString text = QStringLiteral("Помилка виконання команди ФП ") + crlf + QStringLiteral("LastError=") +
                         QString::number(ErrorCode) + crlf + QStringLiteral("LastErrorText=") + errorText + crlf +
                         QStringLiteral("LastErrorEx=") + QString::number(ErrorCodeEx) + crlf +
                         QStringLiteral("LastErrorExText=") + errorExText;
    Log(QStringLiteral("CheckError = False ") + text);
    if (RaiseError)
        throw EUniversalFiscalError(text);
    return text;
}

void TArtSoftUniversalFiscalDriver::Open()
{
    Call(QStringLiteral("Start(%1)").arg(FFiscalType), "Start", {QString::number(FFiscalType)}, true, "Start Result=");
    if (FConnectType == 1) {
        Call(QStringLiteral("OpenPortEx(%1,%2)").arg(FTCP_IP).arg(FPort), "OpenPortEx",
             {FTCP_IP, QString::number(FPort)}, true, "OpenPortEx Result=");
    } else {
        // Port number 3 becomes "COM3". The server gets the speed code as stored, while the bridge
        // works at the rate that bridgeOf() looked up for that code.
        const QString port = QStringLiteral("COM") + QString::number(FComPort);
        Call(QStringLiteral("OpenPort('%1',%2)").arg(port).arg(FComSpeed), "OpenPort",
             {port, QString::number(FComSpeed)}, true, "OpenPort Result=");
    }
    Check();
}

void TArtSoftUniversalFiscalDriver::Close()
{
    if (FTest)
        return;
    // The MG/IPOS.XM family is left with its port open: Stop alone ends the session.
    if (FFiscalType != 6)
        Call(QStringLiteral("ClosePort"), "ClosePort", {}, false, "ClosePort Result=");
    // Both closing calls leave FLastResult as it was, so the outcome of the last judged command
    // outlives them, and a failed closing raises nothing.
    Call(QStringLiteral("Stop"), "Stop", {}, false, "Stop Result = ");
}

void TArtSoftUniversalFiscalDriver::OpenCheck(TCheckType CheckType, const QString& EmployeeCodeName)
{
    const int kind = static_cast<int>(CheckType);
    Call(QStringLiteral("BeginFiscalReceipt(%1,%2)").arg(kind).arg(EmployeeCodeName), "BeginFiscalReceipt",
         {QString::number(kind), EmployeeCodeName}, false);
    Check();
}

void TArtSoftUniversalFiscalDriver::PrintComment(const QString& CommentStr)
{
    Call(QStringLiteral("PrintText(%1)").arg(CommentStr), "PrintText", {CommentStr});
    Check();
}

void TArtSoftUniversalFiscalDriver::SaleGood(const QString& GoodName, double GoodPrice, double Cnt, int Tax,
                                             double SumDiscount, double PercentDiscount, const QVariant& OnlyGoodName)
{
    // Tax 100 is sent as 12, any other value unchanged. The replacement comes before the log text
    // is built, so the log shows the number that is sent.
    if (Tax == 100)
        Tax = 12;
    // A filled OnlyGoodName wins over GoodName; null or an empty string falls back to it.
    const QString name =
        !OnlyGoodName.isNull() && !OnlyGoodName.toString().isEmpty() ? OnlyGoodName.toString() : GoodName;
    // The texts go into one arg() call, which fills all places at once: a goods name containing
    // "%2" stays as it is, where chained calls would take it for a place. The server gets fixed
    // decimals, so a price of 12.5 and a count of 0.25 go as 12.50 and 0.250.
    Call(QStringLiteral("PrintRecItem(%1,%2,%3,%4,%5,%6)")
             .arg(name, t(GoodPrice), t(Cnt), QString::number(Tax), t(SumDiscount), t(PercentDiscount)),
         "PrintRecItem",
         {name, money(GoodPrice), BridgeLink::num(Cnt, 3), QString::number(Tax), money(SumDiscount),
          money(PercentDiscount)});
    Check();
}

// Does nothing when the option is off or the barcode is null. The IsCheckbox argument, not
// FIsCheckbox, picks the member to call, so it has to match the server made in the constructor;
// the same holds for the excises, the UKTZED code and the payment.
void TArtSoftUniversalFiscalDriver::SetBarcode(const QVariant& Barcode, bool IsCheckbox)
{
    if (!fiscalOptionBool(QStringLiteral("FP_PRINT_BARCODE")) || Barcode.isNull())
        return;
    const QString code = Barcode.toString();
    if (IsCheckbox)
        Call(QStringLiteral("addBarcode(%1)").arg(code), "addBarcode", {code}, false);
    else
        Call(QStringLiteral("setB(%1, False)").arg(code), "setB", {code, QStringLiteral("false")}, false);
}

// Sends one call per row, in the order the query gives them; no id or no rows means no call. The
// answers are not kept, so a refused code does not stop the loop.
void TArtSoftUniversalFiscalDriver::SetExcises(const QVariant& CheckDetailId, bool IsCheckbox,
                                               fbsql::Transaction* WorkTr)
{
    if (CheckDetailId.isNull())
        return;
    auto q = SqlOpenQuery(QStringLiteral("select EXCISE_BARCODE from GET_FISCAL_EXCISES(:ID)"),
                          {QVariant::fromValue<qlonglong>(CheckDetailId.toLongLong())}, WorkTr);
    for (q->first(); !q->eof(); q->next()) {
        const QString code = q->value(QStringLiteral("EXCISE_BARCODE")).toString();
        if (IsCheckbox)
            Call(QStringLiteral("addExciseBarcode(%1)").arg(code), "addExciseBarcode", {code}, false);
        else
            Call(QStringLiteral("setA(%1, False)").arg(code), "setA", {code, QStringLiteral("false")}, false);
    }
}

void TArtSoftUniversalFiscalDriver::SetUKTZED(const QVariant& UKTZED, bool IsCheckbox)
{
    // The trimming serves this test alone: a code of blanks is skipped, any other goes out as
    // stored.
    if (UKTZED.isNull() || UKTZED.toString().trimmed().isEmpty())
        return;
    const QString code = UKTZED.toString();
    if (IsCheckbox)
        Call(QStringLiteral("addUktzed(%1)").arg(code), "addUktzed", {code}, false);
    else
        Call(QStringLiteral("setU(%1, False)").arg(code), "setU", {code, QStringLiteral("false")}, false);
}

// The sum goes out with the sign it came with, always with 0 as the second argument.
void TArtSoftUniversalFiscalDriver::ApplyCheckSale(double SaleSum)
{
    Call(QStringLiteral("printRecSubtotalAdjustment(%1,0)").arg(t(SaleSum)), "printRecSubtotalAdjustment",
         {money(SaleSum), QStringLiteral("0")});
    Check();
}

// Card details are sent only for type 3 with a terminal record whose RRN is not blank. Type 3
// without them, like the other types, is a plain total.
void TArtSoftUniversalFiscalDriver::PayCheck(double PaySum, int PayType, bool IsCheckbox,
                                             TTerminalTransaction* TerminalPayInfo)
{
    const bool terminal = PayType == 3 && TerminalPayInfo && !TerminalPayInfo->RRN.trimmed().isEmpty();
    const auto total = [&](int type) {
        Call(QStringLiteral("PrintRecTotal(%1,%2)").arg(t(PaySum)).arg(type), "PrintRecTotal",
             {money(PaySum), QString::number(type)});
    };
    if (!terminal) {
        total(PayType);
    } else if (IsCheckbox) {
        const TTerminalTransaction& i = *TerminalPayInfo;
        // The card data goes first and the total after it, as this server takes them in two calls.
        // The empty strings hold the places of arguments that are not filled.
        Call(QStringLiteral("FFiscal.SetCardData(%1, %2, %3, %4, %5, '', %6, '', '', False)")
                 .arg(i.Pan, i.Bankaquirer, i.ApprovalCode, i.RRN, i.IssuerName, i.TerminalId),
             "SetCardData",
             {i.Pan, i.Bankaquirer, i.ApprovalCode, i.RRN, i.IssuerName, QString(), i.TerminalId, QString(), QString(),
              QStringLiteral("false")});
        total(3);
    } else {
        // Not const: the separator of Commission is changed in the caller's own record.
        TTerminalTransaction& i = *TerminalPayInfo;
        double commission = 0;
        if (!i.Commission.isEmpty()) {
            // Whichever separator the terminal wrote, the number is read in the system's.
            const QLocale system = QLocale::system();
            const QString sep = system.decimalPoint();
            // On a system with a decimal comma "1.50" becomes "1,50" and reads as 1.5. Text that
            // is still no number counts as a commission of 0.
            i.Commission.replace(QLatin1Char('.'), sep).replace(QLatin1Char(','), sep);
            bool ok = false;
            const double v = system.toDouble(i.Commission, &ok);
            commission = ok ? v : 0;
        }
        // Sum and card data travel in one call here, so no separate total follows. The two empty
        // arguments keep the later ones in place and show as ",," in the log.
        Call(QStringLiteral("PrintRecTotalCard(%1,%2,%3,%4,,%5,,%6,%7)")
                 .arg(t(PaySum), i.Bankaquirer, i.TerminalId, t(commission), i.Pan, i.ApprovalCode, i.RRN),
             "PrintRecTotalCard",
             {money(PaySum), i.Bankaquirer, i.TerminalId, money(commission), QString(), i.Pan, QString(),
              i.ApprovalCode, i.RRN});
    }
    Check();
}

// A refused closing does not raise here: the answer is only kept, and the caller has to ask for it
// with Check() or CheckError() before another judged command replaces it.
void TArtSoftUniversalFiscalDriver::CloseCheck()
{
    Call(QStringLiteral("EndFiscalReceipt"), "EndFiscalReceipt", {}, true, "EndFiscalReceipt result=");
}

void TArtSoftUniversalFiscalDriver::RefuseCheck()
{
    Call(QStringLiteral("PrintRecVoid"), "PrintRecVoid", {});
    Check();
}

void TArtSoftUniversalFiscalDriver::CopyCheck()
{
    Call(QStringLiteral("PrintDuplicateReceipt"), "PrintDuplicateReceipt", {});
    Check();
}

void TArtSoftUniversalFiscalDriver::ZeroCheck()
{
    Call(QStringLiteral("PrintNullReceipt"), "PrintNullReceipt", {});
    Check();
}

void TArtSoftUniversalFiscalDriver::InOutSum(double Sum)
{
    Call(QStringLiteral("PrintRecCash(%1)").arg(t(Sum)), "PrintRecCash", {money(Sum)});
    Check();
}

// False means that no opening was tried, because of the other server or test mode. A refused
// opening raises in Check() instead.
bool TArtSoftUniversalFiscalDriver::ExecuteOpenShift()
{
    Log(QStringLiteral("ExecuteOpenShift"));
    if (!FIsCheckbox || FTest)
        return false;
    // A true answer ends the work without a second opening. A false one lands in FLastResult, but
    // OpenShift overwrites it before Check() looks, so a closed shift is not taken for an error.
    if (Call(QStringLiteral("GetShift"), "GetShift", {}, true, "GetShift="))
        return true;
    const bool opened = Call(QStringLiteral("OpenShift"), "OpenShift", {}, true, "OpenShift=");
    Check();
    return opened;
}

void TArtSoftUniversalFiscalDriver::ReportX()
{
    Call(QStringLiteral("PrintXReport"), "PrintXReport", {});
    Check();
}

void TArtSoftUniversalFiscalDriver::ReportZ()
{
    Call(QStringLiteral("PrintZReport"), "PrintZReport", {});
    Check();
}

void TArtSoftUniversalFiscalDriver::ReportArticule()
{
    Call(QStringLiteral("PrintReport(0)"), "PrintReport", {QStringLiteral("0")});
    Check();
}

void TArtSoftUniversalFiscalDriver::ReportShortByDate(const QDate& DateFrom, const QDate& DateTo)
{
    // Day, month and two-digit year without separators: day 5 of month 3 in 2031 gives 050331. The
    // first argument of the call tells the reports apart, 1 for this one and 0 for the full one.
    const QString from = DateToStrDDMMYY(DateFrom), to = DateToStrDDMMYY(DateTo);
    Call(QStringLiteral("PrintPeriodicReport(1, %1, %2)").arg(from, to), "PrintPeriodicReport",
         {QStringLiteral("1"), from, to});
    Check();
}

void TArtSoftUniversalFiscalDriver::ReportFullByDate(const QDate& DateFrom, const QDate& DateTo)
{
    const QString from = DateToStrDDMMYY(DateFrom), to = DateToStrDDMMYY(DateTo);
    Call(QStringLiteral("PrintPeriodicReport(0, %1, %2)").arg(from, to), "PrintPeriodicReport",
         {QStringLiteral("0"), from, to});
    Check();
}

// Expects a text, a line break and an amount. On a system with a decimal comma "Total\r\n12,50"
// shows "Total" with 12.5000. Without the break, or with a rest that is no number, such as one
// with a further line in it, the amount is 0.
void TArtSoftUniversalFiscalDriver::Indicate(const QString& S)
{
    const qsizetype br = S.indexOf(QStringLiteral("\r\n"));
    const QString text = br < 0 ? S : S.left(br);
    double amount = 0;
    if (br >= 0) {
        bool ok = false;
        const double v = QLocale::system().toDouble(S.mid(br + 2).trimmed(), &ok);
        amount = ok ? Money::fromDouble(v).toDouble() : 0;
    }
    Call(QStringLiteral("displayText(%1,%2)").arg(text, t(amount)), "displayText", {text, BridgeLink::num(amount, 4)});
    Check();
}

Money TArtSoftUniversalFiscalDriver::FiscalCash()
{
    if (FTest)
        return Money();
    Log(QStringLiteral("cash"));
    // Asked directly, so FLastResult keeps the answer of the last command and a refusal does not
    // raise. The value must have a decimal point whatever the system uses; text that is no number
    // gives 0.
    FFiscal->call(QStringLiteral("cash"), {});
    const QString v = FFiscal->value();
    Log(QStringLiteral("cash=") + v);
    return Money::fromDouble(v.toDouble());
}

int TArtSoftUniversalFiscalDriver::GetLastReceiptNum()
{
    // FFiscal is empty in test mode, so 0 is returned before it is touched. An answer that is not
    // a whole number also reads as 0.
    if (FTest)
        return 0;
    Log(QStringLiteral("LastReceiptNum"));
    FFiscal->call(QStringLiteral("LastReceiptNum"), {});
    const QString v = FFiscal->value();
    Log(QStringLiteral("LastReceiptNum=") + v);
    return v.toInt();
}

} // namespace tarvik::fiscal
