/*
 * Runs receipts, reports and cash operations on a serial printer, sending one frame at a time and
 * waiting for its answer before the next. The static entry points of both classes choose the
 * printer with a flag and end in PrintCheckAs or ServiceAs, which set the error mode through a
 * short-lived object and then work through a second one. Frames go out through Send, and
 * CheckFPState turns a refusal or a missing answer into EEmarError. The two entry helpers show
 * such errors to the operator and return false. A receipt whose close got no usable answer is
 * first checked with TransactionEnded, which may raise ReceiptOutcomeUnknown to the caller.
 */
#include "tarvik/fiscal/serial/uEMAR_TEMPO_3.h"

#include "common/logging/event_viewer.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/fiscal/fiscal_context.h"
#include "tarvik/fiscal/fiscal_device.h"
#include "tarvik/fiscal/fiscal_dispatch.h"
#include "tarvik/fiscal/serial/emar_frames.h"

#include <QThread>

#include <stdexcept>
#include <vector>

namespace tarvik::fiscal {

namespace {

class EEmarError : public std::runtime_error {
public:
    // `errorNumber` is the printer's when it answered one; empty when no answer came, or
    // bytes that are none: then the printer may have done the frame.
    EEmarError(const QString& text, const QByteArray& number = {})
        : std::runtime_error(text.toStdString()), errorNumber(number)
    {
    }
    QByteArray errorNumber;
    bool answerUnknown() const { return errorNumber.isEmpty(); }
};

// One value for the whole process, shared by the objects of both printer classes; CheckFPState
// reads it at each pause, so a change takes effect at once.
std::chrono::milliseconds g_attemptPause = TEmarTempo3::kAttemptPause;

// EEmarError stores its text with toStdString, which is UTF-8, so it is read back the same way.
QString messageOf(const std::exception& e)
{
    return QString::fromUtf8(e.what());
}

QString text(dataset::Query& q, const QString& name)
{
    const auto f = q.findField(name);
    return f && !f->isNull() ? f->asString() : QString();
}

} // namespace

// Also used for failures: PrintCheckAs passes the message as the label and an empty frame. The
// empty entry at the end separates the records.
void LogSentBytes(const QString& label, const QByteArray& frame)
{
    const QString tag = QLatin1Char('<') + label + QLatin1Char('>');
    SendToEventViewer(tag + QStringLiteral("sended bytes = ") + EmarBytesDecimal(frame));
    SendToEventViewer(tag + QStringLiteral("sended str   = ") + EmarBytesText(frame, false));
    SendToEventViewer(QString());
}

int TEmarTempo3::BaudOfSpeedCode(int code)
{
    // Code 2 and any unlisted code, 0 included, mean 9600.
    switch (code) {
    case 1:
        return 4800;
    case 3:
        return 19200;
    case 4:
        return 38400;
    case 5:
        return 57600;
    case 6:
        return 115200;
    default:
        return 9600;
    }
}

TEmarTempo3::TEmarTempo3(std::uint32_t ComPort, std::uint8_t ComSpeed)
{
    SendToEventViewer(QStringLiteral("speed = ") + QString::number(ComSpeed));
    FComPort =
        std::make_unique<devices::TComPort>(static_cast<int>(ComPort), BaudOfSpeedCode(ComSpeed), devices::ParityNone);
    SendToEventViewer(QStringLiteral("set error checker"));
}

TEmarTempo3::~TEmarTempo3() = default;

// The tax number is the one frame that differs between the two printers here; SendBuyerTaxNumber
// asks this member for it, and all other steps are shared.
QByteArray TEmarTempo3::BuyerTaxNumberFrame(const QString& taxNumber) const
{
    return EmarBuyerTaxNumberFrame(taxNumber);
}

QByteArray TPosnetXL2Online::BuyerTaxNumberFrame(const QString& taxNumber) const
{
    return PosnetBuyerTaxNumberFrame(taxNumber);
}

// Returns only when the printer has answered with error number 0; otherwise EEmarError leaves it.
// Callers can therefore list their commands one after another, and the first failure stops the
// sequence.
void TEmarTempo3::Send(const char* label, const QByteArray& frame)
{
    LogSentBytes(QString::fromLatin1(label), frame);
    FComPort->Write(frame);
    CheckFPState(false);
}

// Waits for one answer, to a status request it sends itself when SendRequest is true, or else to
// the frame just written by Send. It makes kAttempts reads with a pause after each one that did
// not complete an answer, then asks the operator whether to wait for another round.
void TEmarTempo3::CheckFPState(bool SendRequest)
{
    if (SendRequest) {
        const QByteArray request = EmarStatusRequestFrame();
        LogSentBytes(QStringLiteral("check fp"), request);
        FComPort->Write(request);
    }
    // Kept outside both loops so that an answer arriving in pieces is joined across reads, and
    // across rounds when the operator chooses to wait on.
    QByteArray received;
    for (;;) {
        for (int attempt = 0; attempt < kAttempts; ++attempt) {
            std::vector<std::uint8_t> bytes;
            FComPort->Read(bytes);
            const QByteArray got = devices::AnswerBytes(bytes);
            if (got.isEmpty()) {
                SendToEventViewer(QStringLiteral("check fp state readed = empty"));
            } else {
                received += got;
                const EmarAnswer a = EmarScanAnswer(received);
                // Part of an answer frame: the rest is waited for like an answer.
                if (a.complete) {
                    // The zero put in front appears only in the decimal record, as a leading "0";
                    // the read form of the text drops it. The scan above has already been done
                    // without it.
                    const QByteArray shown = QByteArray(1, '\0') + received;
                    SendToEventViewer(QStringLiteral("check fp state readed byte str= ") + EmarBytesDecimal(shown));
                    SendToEventViewer(QStringLiteral("check fp state readed str= ") + EmarBytesText(shown, true));
                    if (a.success())
                        return;
                    // The number is passed on only from a well-formed answer. "2#Z" gives an error
                    // with number "2"; bytes without a "Z", or without digits before it, give an
                    // empty number, which answerUnknown reports as an unknown outcome.
                    throw EEmarError(QStringLiteral("Error previos command. Error code = ") +
                                         QString::fromLatin1(a.errorNumber),
                                     a.wellFormed() ? a.errorNumber : QByteArray());
                }
            }
            QThread::msleep(static_cast<unsigned long>(g_attemptPause.count()));
        }
        // Refusing to wait ends in an error without a number, since the printer may still have
        // carried out the frame.
        if (!fiscalOperator().confirm(QStringLiteral("wantwait")))
            throw EEmarError(QStringLiteral("check fp state - fp not answer"));
    }
}

void TEmarTempo3::SetErrorMode()
{
    Send("set error result state", EmarErrorModeFrame());
}

void TEmarTempo3::StartTransaction()
{
    Send("start transaction", EmarStartTransactionFrame());
}

// Must come after StartTransaction and before the goods, as PrintCheckAs calls it. A cheque
// without a client, or a client without IDN, gives a null value, and the receipt goes on without
// this frame.
void TEmarTempo3::SendBuyerTaxNumber(std::int64_t chequeId)
{
    const QVariant idn = SqlExecValue(
        QStringLiteral(
            "select DC.IDN from DIC_CLIENT DC, JOR_CHECKS JC where JC.ID = :CHECK_ID and JC.CLIENT_ID = DC.ID"),
        {QVariant::fromValue<qlonglong>(chequeId)});
    if (idn.isNull())
        return;
    Send("send nip", BuyerTaxNumberFrame(idn.toString()));
}

void TEmarTempo3::AddGood(std::uint8_t lineNumber, const QString& name, double discount, double price,
                          std::uint8_t taxGroup, double quantity)
{
    Send("add good", EmarSaleLineFrame(lineNumber, name, discount, price, taxGroup, quantity));
}

// ChangeSum is both input and output: its value goes into the frame, and it is set to zero once
// the printer accepts a close with cash. If Send throws, it keeps its value, so PrintCheckAs has
// to clear it itself when the receipt turns out to be closed.
void TEmarTempo3::CloseTransaction(Money& ChangeSum, double Total, double Cash, double Card, double Bank, double Credit)
{
    Send("pay check ex", EmarCloseTransactionFrame(Total, Cash, Card, Bank, Credit, ChangeSum.toDouble()));
    if (Cash > 0)
        ChangeSum = Money();
}

void TEmarTempo3::CancelTransaction()
{
    Send("annul transaction", EmarCancelTransactionFrame());
}

void TEmarTempo3::setAttemptPause(std::chrono::milliseconds pause)
{
    g_attemptPause = pause;
}

// Finds out whether a close with a lost answer took effect, by trying to start a new transaction.
// If the start is accepted, the old one had ended, and the trial one is cancelled. If it is
// refused with error 2, the old one is still open and is cancelled, so the result is false.
bool TEmarTempo3::TransactionEnded()
{
    try {
        StartTransaction();
    } catch (const EEmarError& e) {
        // Any other number, or again no answer, settles nothing. Returning true or false here
        // would be a guess about a receipt that may have been printed.
        if (e.errorNumber != "2")
            throw ReceiptOutcomeUnknown(QString());
        CancelTransaction();
        return false;
    }
    CancelTransaction();
    return true;
}

std::unique_ptr<TEmarTempo3> TEmarTempo3::Make(bool posnet, std::uint32_t ComPort, std::uint8_t ComSpeed)
{
    if (posnet)
        return std::make_unique<TPosnetXL2Online>(ComPort, ComSpeed);
    return std::make_unique<TEmarTempo3>(ComPort, ComSpeed);
}

// Prints one receipt: error mode, status, start, tax number, goods, close. True means the close
// was confirmed by its answer or by TransactionEnded. A false result comes after an attempt to
// cancel, if the start was reached, and a message to the operator.
bool TEmarTempo3::PrintCheckAs(bool posnet, std::int64_t CurrCheque, dataset::Query& CheckDT, double Cash, double Card,
                               double Bank, double Credit, std::int64_t DeviceID, Money& ChangeSum)
{
    // Without a device row the port and speed come from the general options, the same two for both
    // printers. This part stands before the try, so an exception raised here goes straight to the
    // caller.
    int port = 0, speed = 0;
    if (DeviceID > 0) {
        const TFiscalParams device = GetFiscalParams(DeviceID);
        port = device.comNum;
        speed = device.br;
    } else {
        port = fiscalOptionInt(QStringLiteral("F_COM_NUM"));
        speed = fiscalOptionInt(QStringLiteral("EMAP_TEMPO_3_SPEED"));
    }
    // Declared outside the try so that the handler below can still send the cancel through the
    // same object.
    std::unique_ptr<TEmarTempo3> b;
    bool started = false;
    try {
        // The temporary object is destroyed at the end of this statement, before the next line
        // makes the one that prints.
        Make(posnet, port, static_cast<std::uint8_t>(speed))->SetErrorMode();
        b = Make(posnet, port, static_cast<std::uint8_t>(speed));
        b->CheckFPState(true);
        // A start whose answer is lost may have opened the transaction: it is cancelled too.
        started = true;
        b->StartTransaction();
        b->SendBuyerTaxNumber(CurrCheque);
        std::uint8_t lineNumber = 1;
        Money total;
        for (CheckDT.first(); !CheckDT.eof(); CheckDT.next()) {
            QVariant subdivision;
            int additional = 0;
            const auto tg = static_cast<std::uint8_t>(GetPriceGroupTaxGroup(CheckDT, subdivision, additional));
            const Money cnt = fieldMoney(CheckDT, QStringLiteral("CNT"));
            const Money price = fieldMoney(CheckDT, QStringLiteral("ORIGIN_PRICE"));
            // Skipped lines are neither sent nor added to the total, and the line number does not
            // move, so the printed lines are numbered from 1 without gaps.
            if (tg == 0 || cnt <= Money() || price <= Money())
                continue;
            const Money discount = fieldMoney(CheckDT, QStringLiteral("DISCOUNT_SUMM"));
            b->AddGood(lineNumber, text(CheckDT, QStringLiteral("GOODS_NAME")), discount.toDouble(), price.toDouble(),
                       tg, cnt.toDouble());
            // Must add up the same lines and discounts as were sent, because the close frame
            // carries this total: 2 pieces at 10.00 with a discount of 3.00 add 17.00.
            total = total + price * cnt - discount;
            ++lineNumber;
        }
        try {
            b->CloseTransaction(ChangeSum, total.toDouble(), Cash, Card, Bank, Credit);
        } catch (const EEmarError& e) {
            // An error number means the printer refused the close, so the receipt is not finished
            // and the outer handler cancels it. Only a missing or unreadable answer leaves a doubt
            // worth checking.
            if (!e.answerUnknown())
                throw;
            LogSentBytes(QStringLiteral("FP Error = ") + messageOf(e), QByteArray());
            // The receipt was still open and has been cancelled; the first error is raised again
            // so that the operator sees why the close failed.
            if (!b->TransactionEnded())
                throw;
            // The close did take effect, but CloseTransaction left by exception before it could
            // clear the change.
            if (Cash > 0)
                ChangeSum = Money();
        }
        return true;
    } catch (const ReceiptOutcomeUnknown&) {
        // The caller gets the doubt as an exception: no cancel is sent and no false is returned,
        // since false would say that the receipt was not printed.
        throw;
    } catch (const std::exception& e) {
        const QString message = messageOf(e);
        LogSentBytes(QStringLiteral("FP Error = ") + message, QByteArray());
        // A failure before the start, such as a bad status, leaves nothing to cancel.
        if (started && b) {
            try {
                b->CancelTransaction();
            } catch (const std::exception& annul) {
                // A failed cancel is only logged, so the operator is shown the first error and not
                // this one.
                LogSentBytes(QStringLiteral("FP Error annul = ") + messageOf(annul), QByteArray());
            }
        }
        fiscalOperator().error(QStringLiteral("Fp error"), message);
        return false;
    }
}

// The common path of everything but receipts. The command runs before this function returns, so
// callers may pass lambdas that capture their arguments by reference. With askStatus, a printer
// that reports an error or does not answer stops the call before the command is sent.
bool TEmarTempo3::ServiceAs(bool posnet, int ComPort, int Speed, bool askStatus,
                            const std::function<void(TEmarTempo3&)>& command)
{
    try {
        Make(posnet, ComPort, static_cast<std::uint8_t>(Speed))->SetErrorMode();
        auto b = Make(posnet, ComPort, static_cast<std::uint8_t>(Speed));
        if (askStatus)
            b->CheckFPState(true);
        command(*b);
        return true;
    } catch (const std::exception& e) {
        fiscalOperator().error(QStringLiteral("Fp error"), messageOf(e));
        return false;
    }
}

bool TEmarTempo3::DayReportAs(bool posnet, int ComPort, int Speed)
{
    return ServiceAs(posnet, ComPort, Speed, true,
                     [](TEmarTempo3& fp) { fp.Send("short period report", EmarDayReportFrame()); });
}

bool TEmarTempo3::PeriodicReportAs(bool posnet, const QDate& from, const QDate& to, bool full, int ComPort, int Speed)
{
    return ServiceAs(posnet, ComPort, Speed, true,
                     [&](TEmarTempo3& fp) { fp.Send("period report", EmarPeriodicReportFrame(full, from, to)); });
}

// The direction is chosen by `in`, and the sum is passed on unchanged in both cases.
bool TEmarTempo3::CashAs(bool posnet, bool in, double sum, int ComPort, int Speed)
{
    return ServiceAs(posnet, ComPort, Speed, true, [&](TEmarTempo3& fp) {
        if (in)
            fp.Send("avans", EmarCashInFrame(sum));
        else
            fp.Send("incassation", EmarCashOutFrame(sum));
    });
}

bool TEmarTempo3::VoidAs(bool posnet, int ComPort, int Speed)
{
    // The void sends its cancel without asking the printer's status first.
    return ServiceAs(posnet, ComPort, Speed, false, [](TEmarTempo3& fp) { fp.CancelTransaction(); });
}

// The unnamed amount before DeviceID is not used: discounts come from DISCOUNT_SUMM of each line.
bool TEmarTempo3::PrintCheck(std::int64_t CurrCheque, dataset::Query& CheckDT, double Cash, double Card, double Bank,
                             double Credit, double, std::int64_t DeviceID, Money& ChangeSum)
{
    return PrintCheckAs(false, CurrCheque, CheckDT, Cash, Card, Bank, Credit, DeviceID, ChangeSum);
}

bool TEmarTempo3::PeriodicReport(const QDate& DateFrom, const QDate& DateTo, bool Full, int ComNum, int Br)
{
    return PeriodicReportAs(false, DateFrom, DateTo, Full, ComNum, Br);
}

// BaudRate is a speed code for BaudOfSpeedCode, not a rate in baud: 3 means 19200. The same holds
// for the other entry points of both classes.
bool TEmarTempo3::DayReport(int ComPort, int BaudRate)
{
    return DayReportAs(false, ComPort, BaudRate);
}

bool TEmarTempo3::Incass(double Sum, int ComNum, std::uint8_t BaudRate)
{
    return CashAs(false, false, Sum, ComNum, BaudRate);
}

bool TEmarTempo3::Avans(double Sum, int ComNum, std::uint8_t BaudRate)
{
    return CashAs(false, true, Sum, ComNum, BaudRate);
}

bool TEmarTempo3::Void(int ComPort, int BaudRate)
{
    return VoidAs(false, ComPort, BaudRate);
}

// These functions repeat the names and parameters of the EMAR class with the flag set to true, so
// that a template such as SerialFpDriver can call either class in the same way. A call through the
// wrong class name would send the EMAR's tax number frame.
bool TPosnetXL2Online::PrintCheck(std::int64_t CurrCheque, dataset::Query& CheckDT, double Cash, double Card,
                                  double Bank, double Credit, double, std::int64_t DeviceID, Money& ChangeSum)
{
    return PrintCheckAs(true, CurrCheque, CheckDT, Cash, Card, Bank, Credit, DeviceID, ChangeSum);
}

bool TPosnetXL2Online::PeriodicReport(const QDate& DateFrom, const QDate& DateTo, bool Full, int ComNum, int Br)
{
    return PeriodicReportAs(true, DateFrom, DateTo, Full, ComNum, Br);
}

bool TPosnetXL2Online::DayReport(int ComPort, int BaudRate)
{
    return DayReportAs(true, ComPort, BaudRate);
}

bool TPosnetXL2Online::Incass(double Sum, int ComNum, std::uint8_t BaudRate)
{
    return CashAs(true, false, Sum, ComNum, BaudRate);
}

bool TPosnetXL2Online::Avans(double Sum, int ComNum, std::uint8_t BaudRate)
{
    return CashAs(true, true, Sum, ComNum, BaudRate);
}

bool TPosnetXL2Online::Void(int ComPort, int BaudRate)
{
    return VoidAs(true, ComPort, BaudRate);
}

} // namespace tarvik::fiscal
