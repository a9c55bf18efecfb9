/*
 * Turns fiscal operations into semicolon-separated text commands and hands them to the automation
 * object in FFP. An operation opens the port, registers the cashier where it needs one, sends its
 * command through SendStr and keeps the result in a local before closing, because closing is a
 * command too. SendStr collects failures in FErrors, sets m_lastResult and, when an answer is
 * lost, reconnects once and lets judgeLost decide whether sending again would double the command.
 * That decision rests on m_receiptRest, which followReceipt updates after commands the device
 * took, and on m_drawerBefore, which cashInOut fills. SendStrIgnore does none of this bookkeeping,
 * so its callers do what they need themselves.
 */
#include "tarvik/fiscal/fp81/FiscalMINIFP81.h"

#include "common/logging/logs.h"
#include "tarvik/fiscal/fiscal_context.h"
#include "tarvik/fiscal/fiscal_device.h"

#include <QCoreApplication>
#include <QLocale>
#include <QThread>

#include <cmath>
#include <functional>

namespace tarvik::fiscal {

namespace {

// Log lines and questions of a command run in a worker thread belong to the GUI thread.
void inGuiThread(QThread* workThread, const std::function<void()>& f)
{
    QCoreApplication* app = QCoreApplication::instance();
    // Without a worker thread, without an application object, or already on the GUI thread, f runs
    // directly. The last test matters: a blocking call queued to the caller's own thread would
    // wait for itself forever.
    if (!workThread || !app || QThread::currentThread() == app->thread()) {
        f();
        return;
    }
    // The worker waits here until f has run, so lambdas may capture its locals by reference and
    // hand a result back through them, as OpenPort does with the operator's answer.
    QMetaObject::invokeMethod(app, f, Qt::BlockingQueuedConnection);
}

QString quoted(const QString& s)
{
    return QLatin1Char('"') + s + QLatin1Char('"');
}

QString stars(const QString& s)
{
    return QString(s.size(), QLatin1Char('*'));
}

} // namespace

// The first parameter is ignored; the port number comes from COM_NUM. A field that is absent or
// null leaves the member at its default, so a device row without report passwords keeps the ones
// set in the class. A missing row gives a driver with defaults only, not a null pointer.
std::unique_ptr<TMiniFP81> TMiniFP81::GetFP(std::int32_t, std::uint8_t FPType, std::int64_t DeviceID)
{
    auto fp = std::make_unique<TMiniFP81>(FPType, DeviceID);
    fp->SaveLogStr(QStringLiteral("DeviceID=%1").arg(DeviceID));
    if (auto row = LoadFiscalDeviceRow(DeviceID); row && !row->isEmpty()) {
        const auto str = [&](const char* name, QString& into) {
            const auto f = row->findField(QString::fromLatin1(name));
            if (f && !f->isNull())
                into = f->asString();
        };
        if (const auto f = row->findField(QStringLiteral("COM_NUM")); f && !f->isNull())
            fp->FComPort = f->asInt();
        if (const auto f = row->findField(QStringLiteral("USE_TCP")); f && !f->isNull())
            fp->FConnectType = static_cast<std::uint8_t>(f->asInt());
        str("IP", fp->FTcpIp);
        str("PORT", fp->FPort);
        str("PASS", fp->FPass);
        str("REPORT_PASS", fp->FReportPass);
        str("PERIODIC_REPORT_PASS", fp->FPeriodicPass);
    }
    return fp;
}

TMiniFP81::TMiniFP81(std::uint8_t FPType, std::int64_t DeviceID)
    : FFPType(FPType), FLastCommandTime(QDateTime::currentDateTime()), FDeviceID(DeviceID)
{
    // Read before the first SaveLogStr, because FlushLogStr drops the text while this flag is
    // false.
    FLogOperations = fiscalOptionInt(QStringLiteral("LOG_FP81")) == 1;
    SaveLogStr(QStringLiteral("fpType=%1").arg(FPType));
    // Types 0 to 3 get one automation class, higher ones the other. tcp() draws the same line at
    // 4, so a device of type 4 or above is opened by its COM port even if USE_TCP is 1.
    FFP = CreateEcrAutomation(FFPType < 4 ? kProgIdEcrMini : kProgIdVkg);
}

TMiniFP81::~TMiniFP81()
{
    // Operations that leave the port open, such as AddGood or DeleteAllGoods, rely on this.
    // ClosePort sends nothing when the port is already closed.
    if (FFP)
        ClosePort();
}

void TMiniFP81::SaveLogStr(const QString& logStr, QThread* WorkThread)
{
    // The text travels to the GUI thread in the member, not in the lambda. This works because
    // inGuiThread returns only after the flush, so the next text cannot overwrite it first.
    FLogStr = logStr;
    inGuiThread(WorkThread, [this] { FlushLogStr(); });
}

void TMiniFP81::FlushLogStr()
{
    if (FLogOperations)
        WriteLogLine(FLogStr, QStringLiteral("FP81"));
}

QString TMiniFP81::masked(const QString& command) const
{
    // The connection password and the report passwords never reach a log.
    QStringList f = command.split(QLatin1Char(';'));
    const QString word = f.value(0);
    // The index counts from the command word at 0: in "connect_tcp;ip;port;pass;" the password is
    // field 3. Whoever moves a password within a command, or adds a command that carries one, must
    // change the list below as well. An absent or empty field is left alone.
    const auto hide = [&](int i) {
        if (i < f.size() && !f[i].isEmpty())
            f[i] = stars(f[i]);
    };
    if (word == QLatin1String("connect_tcp"))
        hide(3);
    else if (word == QLatin1String("execute_X_report") || word == QLatin1String("execute_Z_report"))
        hide(1);
    else if (word == QLatin1String("execute_report"))
        hide(2);
    return f.join(QLatin1Char(';'));
}

namespace {

// An amount field of our own commands ("12.50", "12,50") in hundredths or thousandths.
std::int64_t amountField(const QStringList& f, int i, int scale)
{
    QString t = f.value(i).trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return std::llround(t.toDouble() * scale);
}

} // namespace

// Works only from the command text and the rest before it, so judgeLost can ask for the expected
// rest without changing anything. The field numbers follow the layouts written by Sale,
// DiscountMarkUp and Pay; a change there needs the same change here.
std::optional<std::int64_t> TMiniFP81::restAfter(const QString& command) const
{
    const QStringList f = command.split(QLatin1Char(';'));
    const QString word = f.value(0);
    if (word == QLatin1String("open_receipt"))
        return 0;
    if (!m_receiptRest)
        return std::nullopt;
    const std::int64_t rest = *m_receiptRest;
    if (word == QLatin1String("sale_plu")) {
        // Thousandths times kopecks, divided by 1000: a quantity of 1.500 at 12.50 is 1500 * 1250
        // / 1000 = 1875 kopecks.
        const double line = static_cast<double>(amountField(f, 4, 1000)) * static_cast<double>(amountField(f, 6, 100));
        return rest + std::llround(line / 1000.0);
    }
    if (word == QLatin1String("discount_surcharge")) {
        const std::int64_t v = amountField(f, 4, 100);
        return f.value(3) == QLatin1String("1") ? rest - v : rest + v;
    }
    if (word == QLatin1String("pay")) {
        // A sum of 0 stands for the whole rest, and a sum above the rest means change is given, so
        // both leave 0. With a rest of 5000, paying 20.00 leaves 3000.
        const std::int64_t sum = amountField(f, 2, 100);
        return sum == 0 || sum >= rest ? 0 : rest - sum;
    }
    return std::nullopt;
}

void TMiniFP81::followReceipt(const QString& command)
{
    const QString word = command.section(QLatin1Char(';'), 0, 0);
    if (word == QLatin1String("cancel_receipt")) {
        m_receiptRest.reset();
        return;
    }
    // Commands that do not touch the rest give nullopt and keep the stored value. Call this only
    // for a command the device is known to have taken, otherwise later lost answers are judged
    // against a wrong rest.
    if (const auto after = restAfter(command)) {
        m_receiptRest = after;
        // Paid in full: the device closed the receipt.
        if (word == QLatin1String("pay") && *after == 0)
            m_receiptRest.reset();
    }
}

std::optional<std::int64_t> TMiniFP81::statusKopecks(const QString& word, QThread* WorkThread, bool* refused)
{
    if (refused)
        *refused = false;
    // Sent without SendStr because this query also runs in the middle of SendStr's recovery: a
    // failure here must not add to FErrors, change m_lastResult or start another recovery.
    if (!SendStrIgnore(word + QLatin1Char(';'), WorkThread)) {
        const QString e = FFP ? FFP->get_last_error().trimmed() : QString();
        if (refused)
            *refused = FFP && !FFP->answerUnknown() && e != QLatin1String("301") && e != QLatin1String("305") &&
                       e != QLatin1String("308") && e != QLatin1String("309");
        return std::nullopt;
    }
    // An answer without a readable number also gives nullopt, but leaves `refused` false, so the
    // caller does not take it for a refusal.
    const QString r = FFP->Get_last_result();
    SaveLogStr(word + QStringLiteral(" result = ") + r, WorkThread);
    double value = 0;
    if (!ParseStatusNumber(r, value))
        return std::nullopt;
    return std::llround(value * 100);
}

TMiniFP81::Lost TMiniFP81::judgeLost(const QString& command, QThread* WorkThread)
{
    const QString word = command.section(QLatin1Char(';'), 0, 0);
    if (word == QLatin1String("in_out")) {
        // The drawer tells: unchanged, the device did not take it; changed by the sum, it did.
        if (!m_drawerBefore)
            return Lost::Unknown;
        // Field 4 is the direction and field 5 the sum, as cashInOut writes them. With 10000
        // kopecks before and 25.00 taken out, a drawer of 7500 means taken and 10000 means not
        // taken; another figure proves neither.
        const QStringList f = command.split(QLatin1Char(';'));
        const std::int64_t sum = amountField(f, 5, 100);
        const auto now = statusKopecks(QStringLiteral("get_cashbox_sum"), WorkThread);
        if (!now)
            return Lost::Unknown;
        if (*now == *m_drawerBefore)
            return Lost::NotTaken;
        if (*now == *m_drawerBefore + (f.value(4) == QLatin1String("1") ? -sum : sum))
            return Lost::Taken;
        return Lost::Unknown;
    }
    // NotJudged makes SendStr send the command again without asking the device. A new command that
    // moves money therefore needs its own test here before it may be repeated.
    if (word != QLatin1String("sale_plu") && word != QLatin1String("discount_surcharge") &&
        word != QLatin1String("pay"))
        return Lost::NotJudged;
    // Runs before followReceipt has seen the command, so m_receiptRest still holds the rest before
    // it. If the command would not change the rest, the subtotal cannot tell the two cases apart
    // and the answer stays Unknown.
    const auto after = restAfter(command);
    if (!m_receiptRest || !after || *after == *m_receiptRest)
        return Lost::Unknown;
    bool refused = false;
    const auto now = statusKopecks(QStringLiteral("show_subtotal"), WorkThread, &refused);
    // A device that refuses the subtotal outside a receipt: after the pay that settles the
    // whole rest, its refusal says the receipt is closed.
    if (!now && refused && word == QLatin1String("pay") && *after == 0)
        return Lost::Taken;
    if (!now)
        return Lost::Unknown;
    // The exact comparison must come before the one with a tolerance. For a line of one kopeck,
    // rest 1000 and expected 1001, a subtotal of 1000 would otherwise pass as taken.
    if (*now == *m_receiptRest)
        return Lost::NotTaken;
    // The device may round a line by a kopeck otherwise than we do.
    if (std::llabs(*now - *after) <= 1)
        return Lost::Taken;
    return Lost::Unknown;
}

bool TMiniFP81::SendStr(const QString& command, QThread* WorkThread)
{
    SaveLogStr(QStringLiteral("Send str = ") + quoted(masked(command)), WorkThread);
    bool result = FFP && FFP->command(command);
    QString e;
    if (!result) {
        // Without an automation object the command fails with the code 307, so the caller still
        // finds an entry in FErrors.
        e = FFP ? FFP->get_last_error() : QStringLiteral("307");
        bool isNumber = false;
        const int n = e.trimmed().toInt(&isNumber);
        SaveLogStr(QStringLiteral(" <<Result = ") + quoted(QString::number(isNumber ? n : 0)), WorkThread);
        // A port error on an open connection, or an answer that is none: close and
        // reopen. A receipt command is
        // sent again only when the device's subtotal shows it did not take it; when
        // the subtotal cannot tell, the command counts as failed rather than doubled.
        // A garbled answer is as good as a lost one: the device may have done the command.
        const bool unknown = n == 301 || n == 309 || (FFP && FFP->answerUnknown());
        // m_reconnects is above zero during the recovery, so the nested SendStr calls, from
        // OpenPort and from the repeat, fail plainly instead of reconnecting again. Both ways out
        // of this block lower it again. A failed connect does not enter, since FPortOpened is then
        // false.
        if (unknown && FPortOpened && m_reconnects == 0) {
            ++m_reconnects;
            SendStrIgnore(QStringLiteral("close_port;"), WorkThread);
            // Cleared whatever the close command answered; OpenPort returns at once while the flag
            // is set and no new connection would be made.
            FPortOpened = false;
            if (OpenPort()) {
                const Lost lost = judgeLost(command, WorkThread);
                bool done = false;
                if (lost == Lost::Taken) {
                    SaveLogStr(QStringLiteral("The device took \"%1\" before its answer was lost").arg(masked(command)),
                               WorkThread);
                    followReceipt(command);
                    done = true;
                } else if (lost == Lost::NotTaken || lost == Lost::NotJudged) {
                    // The repeat does its own bookkeeping: on success it updates the receipt rest,
                    // on failure it records its own error. That is why the first code `e` is added
                    // below only for Unknown.
                    done = SendStr(command, WorkThread);
                }
                --m_reconnects;
                if (lost == Lost::Unknown)
                    FErrors << e;
                // Reopening sent commands of its own and changed m_lastResult; here it becomes the
                // result of the command the caller asked for.
                m_lastResult = done;
                return done;
            }
            --m_reconnects;
        }
        FErrors << e;
    } else {
        followReceipt(command);
    }
    SaveLogStr(QStringLiteral(" <<Result = ") + quoted(result ? QString() : e), WorkThread);
    FLastCommandTime = QDateTime::currentDateTime();
    m_lastResult = result;
    return result;
}

bool TMiniFP81::SendStrIgnore(const QString& command, QThread* WorkThread)
{
    SaveLogStr(QStringLiteral("Send str ignore = ") + quoted(masked(command)), WorkThread);
    const bool result = FFP && FFP->command(command);
    const QString e = result || !FFP ? QString() : FFP->get_last_error();
    SaveLogStr(QStringLiteral("Result = ") + quoted(e), WorkThread);
    return result;
}

bool TMiniFP81::OpenPort(QThread* WorkThread)
{
    if (FPortOpened)
        return true;
    // Tries until the connection stands or the operator declines. Each failed try goes through
    // SendStr and leaves its code in FErrors, also when a later try succeeds. The result of
    // SetCutter does not decide whether the port counts as open.
    for (;;) {
        const QString cmd = tcp() ? QStringLiteral("connect_tcp;%1;%2;%3;").arg(FTcpIp, FPort, FPass)
                                  : QStringLiteral("open_port;%1;115200;").arg(FComPort);
        FPortOpened = SendStr(cmd, WorkThread);
        if (FPortOpened)
            break;
        bool again = false;
        inGuiThread(WorkThread, [&] { again = fiscalOperator().confirm(QStringLiteral("isfp54connected")); });
        FIsFiscalConnected = again;
        if (!again)
            return false;
    }
    SetCutter();
    return true;
}

bool TMiniFP81::ClosePort()
{
    if (!FPortOpened)
        return true;
    const bool r = SendStr(tcp() ? QStringLiteral("disconnect_tcp;") : QStringLiteral("close_port;"));
    // The port counts as closed even if the command failed, so a second call, for instance from
    // the destructor, sends nothing.
    FPortOpened = false;
    return r;
}

bool TMiniFP81::SetCutter()
{
    // Models without a cutter report success and send nothing, so callers need not know the model.
    // CutPaper does the same.
    if (!cutter())
        return true;
    return SendStr(QStringLiteral("set_cutter;1"));
}

bool TMiniFP81::CutPaper()
{
    if (!cutter())
        return true;
    return SendStr(QStringLiteral("cut_paper;"));
}

bool TMiniFP81::AddCashier()
{
    return SendStr(QStringLiteral("cashier_registration;1;0;"));
}

bool TMiniFP81::OpenRecepient(int TypeRecept)
{
    return SendStr(QStringLiteral("open_receipt;%1;").arg(TypeRecept));
}

QString TMiniFP81::FormatAmount(int decimals, double value)
{
    const Money m = Money::fromDouble(value).rounded(decimals);
    const std::int64_t raw = m.raw();
    // The sign is taken off first and put back as text, because the integer part alone can lose
    // it: -0.50 has the integer part 0 and would print as "0.50".
    const std::int64_t mag = raw < 0 ? -raw : raw;
    std::int64_t div = Money::Scale;
    for (int i = 0; i < decimals; ++i)
        div /= 10;
    // For 1.05 and two decimals `scaled` is 105 and `unit` 100, which gives "1" and 5, padded to
    // "05". `decimals` must stay within the digits of Money::Scale, or `div` reaches 0 and this
    // division fails.
    const std::int64_t scaled = mag / div; // value in 10^-decimals
    std::int64_t unit = 1;
    for (int i = 0; i < decimals; ++i)
        unit *= 10;
    QString s = (raw < 0 ? QStringLiteral("-") : QString()) + QString::number(scaled / unit);
    if (decimals > 0)
        s += QLocale().decimalPoint() + QStringLiteral("%1").arg(scaled % unit, decimals, 10, QLatin1Char('0'));
    return s;
}

QString TMiniFP81::CashSumText(double Sum)
{
    // The shortest form, but never with a group separator or an exponent, which the
    // device would read as another number.
    QString s = QString::number(Sum, 'f', QLocale::FloatingPointShortest);
    s.replace(QLatin1Char('.'), QLocale().decimalPoint());
    return s;
}

QString TMiniFP81::EscapeArg(const QString& text)
{
    QString s = text;
    return s.replace(QLatin1Char(';'), QStringLiteral("\\;"));
}

bool TMiniFP81::AddGood(const QString& Code, double Price, const QString& GoodName, std::int32_t TaxGroup,
                        std::int64_t Barcode, QThread* WorkThread)
{
    // Drops the codes of earlier commands, so a caller that registers goods in a loop must read
    // ErrorMsg right after the call that failed. The port stays open for the next good.
    ClearErrors();
    if (!OpenPort(WorkThread))
        return false;
    // The name goes in last, so a "%1" inside a goods name is not taken for a place that still has
    // to be filled.
    return SendStr(QStringLiteral("add_plu;%1;%2;1;0;0;1;1;%3;%4;%5;0;")
                       .arg(Code)
                       .arg(TaxGroup)
                       .arg(FormatAmount(2, Price))
                       .arg(Barcode)
                       .arg(EscapeArg(GoodName)),
                   WorkThread);
}

bool TMiniFP81::AddGood(std::int64_t Code, double Price, const QString& GoodName, std::int32_t TaxGroup,
                        std::int64_t Barcode, QThread* WorkThread)
{
    return AddGood(QString::number(Code), Price, GoodName, TaxGroup, Barcode, WorkThread);
}

bool TMiniFP81::Sale(const QString& Code, double Quantity, double Price)
{
    return SendStr(
        QStringLiteral("sale_plu;0;0;0;%1;%2;%3;").arg(FormatAmount(3, Quantity), Code, FormatAmount(2, Price)));
}

bool TMiniFP81::Sale(std::int64_t Code, double Quantity, double Price)
{
    return Sale(QString::number(Code), Quantity, Price);
}

bool TMiniFP81::DiscountMarkUp(double Value, const QString&, bool ApplyToPosition)
{
    // Nothing is sent for zero, so m_lastResult keeps the result of the previous command.
    if (Value == 0)
        return true;
    // The device gets the sign as a flag and the amount without it: -5.5 on a position becomes
    // field 3 "1" and field 4 "5.50", with the locale's separator.
    return SendStr(QStringLiteral("discount_surcharge;0;%1;%2;%3;")
                       .arg(ApplyToPosition ? QStringLiteral("0") : QStringLiteral("1"),
                            Value > 0 ? QStringLiteral("0") : QStringLiteral("1"), FormatAmount(2, std::fabs(Value))));
}

bool TMiniFP81::Pay(std::uint8_t PayType, std::uint8_t Kind, double Sum, const TTerminalTransaction* TerminalPayInfo)
{
    QString cmd = QStringLiteral("pay;%1;%2;").arg(PayType).arg(FormatAmount(2, Sum));
    if (TerminalPayInfo) {
        const TTerminalTransaction& t = *TerminalPayInfo;
        // Kind reaches the device only here, with the terminal data; without that data the command
        // ends after the sum.
        cmd += QStringLiteral("%1;%2;%3;%4;%5;%6;%7;%8;")
                   .arg(EscapeArg(t.RRN), EscapeArg(t.IssuerName), EscapeArg(t.Bankaquirer), EscapeArg(t.TerminalId))
                   .arg(Kind)
                   .arg(EscapeArg(t.Pan), EscapeArg(t.ApprovalCode),
                        t.Commission.isEmpty() ? QStringLiteral("0.00") : EscapeArg(t.Commission));
    }
    if (SendStr(cmd))
        return true;
    // The rest paid by the same type without its data: when the device takes it, the
    // receipt is paid and counts as done; the refusal stays in the error list, so that
    // the operator is told what the device said.
    const QString restCommand = QStringLiteral("pay;%1;0;").arg(PayType);
    const bool rest = SendStrIgnore(restCommand);
    // SendStrIgnore keeps no books, so the rest and the result are set by hand. If m_lastResult
    // stayed false from the refused command, the code that prints the receipt would treat a paid
    // receipt as failed.
    if (rest) {
        followReceipt(restCommand);
        m_lastResult = true;
    }
    return rest;
}

bool TMiniFP81::PrintExcise(const QString& Code)
{
    return SendStr(QStringLiteral("print_attrib_excise_stamp;%1;").arg(EscapeArg(Code)));
}

bool TMiniFP81::Comment(const QString& msg)
{
    return SendStr(QStringLiteral("comment;0;1;0;0;1;1;%1;").arg(EscapeArg(msg)));
}

bool TMiniFP81::ParseStatusNumber(const QString& result, double& value)
{
    value = 0;
    // Skips the two leading characters and reads up to the next semicolon: "0;12.50;" gives 12.50.
    // Without that semicolon, or with text that is no number, the result is false and the value 0.
    QString rest = result.mid(2);
    const int sep = rest.indexOf(QLatin1Char(';'));
    if (sep < 0)
        return false;
    rest = rest.left(sep).trimmed();
    rest.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    value = rest.toDouble(&ok);
    if (!ok)
        value = 0;
    return ok;
}

bool TMiniFP81::readStatus(const QString& command, const QString& logName, double& value)
{
    value = 0;
    // Unlike statusKopecks this goes through SendStr, so a failure lands in FErrors and the caller
    // can show it. A true result also proves that FFP exists, which the next line relies on.
    if (!SendStr(command))
        return false;
    const QString r = FFP->Get_last_result();
    SaveLogStr(logName + QStringLiteral(" result = ") + r);
    const bool ok = ParseStatusNumber(r, value);
    SaveLogStr(QString::number(value));
    return ok;
}

bool TMiniFP81::GetCurrentCheckSum(double& CheckSum)
{
    return readStatus(QStringLiteral("show_subtotal;"), QStringLiteral("show_subtotal"), CheckSum);
}

bool TMiniFP81::GetCurrentCashInCass(double& Cash)
{
    return readStatus(QStringLiteral("get_cashbox_sum;"), QStringLiteral("get_cashbox_sum"), Cash);
}

bool TMiniFP81::begin(bool cashier)
{
    if (!OpenPort())
        return false;
    // If the cashier is refused the port stays open; a later ClosePort or the destructor closes
    // it.
    return !cashier || AddCashier();
}

bool TMiniFP81::closeIfDevice()
{
    // A driver with no device ID keeps its connection for further calls. The closing command
    // overwrites m_lastResult, so callers save their own result first and return that.
    return FDeviceID > 0 ? ClosePort() : true;
}

bool TMiniFP81::DayReport()
{
    ClearErrors();
    if (!begin(true))
        return false;
    const bool r = SendStr(QStringLiteral("execute_X_report;%1;").arg(FReportPass));
    closeIfDevice();
    return r;
}

bool TMiniFP81::DayClrReport()
{
    ClearErrors();
    if (!begin(true))
        return false;
    const bool r = SendStr(QStringLiteral("execute_Z_report;%1;").arg(FReportPass));
    ClosePort();
    return r;
}

bool TMiniFP81::ArtReport()
{
    ClearErrors();
    if (!begin(true))
        return false;
    const bool r = SendStr(QStringLiteral("execute_report;X3;%1;1;16284;").arg(FReportPass));
    closeIfDevice();
    return r;
}

bool TMiniFP81::periodic(int report, const QDate& from, const QDate& to)
{
    ClearErrors();
    if (!begin(true))
        return false;
    const QString fmt = QStringLiteral("dd/MM/yyyy");
    // Sent without SendStr so that the error code can be replaced before it is recorded.
    bool r = SendStrIgnore(QStringLiteral("execute_report;%1;%2;%3;%4;")
                               .arg(report)
                               .arg(FPeriodicPass, from.toString(fmt), to.toString(fmt)));
    if (!r) {
        QString c = FFP ? FFP->get_last_error().trimmed() : QString();
        bool isNumber = false;
        const int code = c.toInt(&isNumber);
        if (!isNumber)
            return false;
        // Code 55 is looked into further: if field 3 of the status answer is not "0", the code 400
        // is recorded in its place. A shorter answer has an empty field 3 and counts the same way.
        if (code == 55) {
            if (SendStr(QStringLiteral("get_fm_status;"))) {
                const QString s = FFP->Get_last_result();
                SaveLogStr(QStringLiteral("get_fm_status = ") + s);
                if (s.split(QLatin1Char(';')).value(3) != QLatin1String("0"))
                    c = QStringLiteral("400");
            } else {
                SaveLogStr(QStringLiteral("get_fm_status = false ") + FFP->Get_last_result());
            }
        }
        FErrors << c;
    }
    // The status query may have left its own result in m_lastResult, so the result of the report
    // replaces it.
    m_lastResult = r;
    closeIfDevice();
    return r;
}

bool TMiniFP81::PeriodicReport(const QDate& date_from, const QDate& date_to)
{
    return periodic(702, date_from, date_to);
}

bool TMiniFP81::PeriodicRepShort(const QDate& date_from, const QDate& date_to)
{
    return periodic(703, date_from, date_to);
}

bool TMiniFP81::cashInOut(bool out, double Sum)
{
    ClearErrors();
    if (!begin(true))
        return false;
    // The drawer before the command: a lost answer is then judged by it rather than
    // the cash operation being made twice.
    m_drawerBefore = statusKopecks(QStringLiteral("get_cashbox_sum"));
    bool r = SendStr(QStringLiteral("in_out;0;0;0;%1;%2;;;").arg(out ? 1 : 0).arg(CashSumText(Sum)));
    // The figure is valid for this one command. If the drawer could not be read before it, a lost
    // answer is judged Unknown and counts as a failure instead of being sent again.
    m_drawerBefore.reset();
    if (r)
        r = CutPaper();
    closeIfDevice();
    return r;
}

bool TMiniFP81::Avans(double Sum)
{
    return cashInOut(false, Sum);
}

bool TMiniFP81::Incass(double Sum)
{
    return cashInOut(true, Sum);
}

bool TMiniFP81::ZeroCheck()
{
    ClearErrors();
    if (!begin(true))
        return false;
    const bool r = SendStr(QStringLiteral("print_empty_receipt;"));
    closeIfDevice();
    return r;
}

bool TMiniFP81::PrintNullCheque()
{
    ClearErrors();
    // Prints the same empty receipt as ZeroCheck but without registering the cashier.
    if (!begin(false))
        return false;
    const bool r = SendStr(QStringLiteral("print_empty_receipt;"));
    closeIfDevice();
    return r;
}

bool TMiniFP81::PrintCopy()
{
    ClearErrors();
    if (!begin(false))
        return false;
    const bool r = SendStr(QStringLiteral("print_receipt_copy;"));
    closeIfDevice();
    return r;
}

bool TMiniFP81::VoidCheck()
{
    // FErrors is not cleared here: a receipt is cancelled because something failed, and those
    // codes must still be there when the caller asks for ErrorMsg.
    if (!begin(false))
        return false;
    const bool r = SendStr(QStringLiteral("cancel_receipt;"));
    closeIfDevice();
    return r;
}

bool TMiniFP81::BlockingTime()
{
    if (!begin(false))
        return false;
    bool r = SendStr(QStringLiteral("dps;3"));
    if (r)
        r = CutPaper();
    closeIfDevice();
    return r;
}

bool TMiniFP81::ControlStrip()
{
    if (!begin(false))
        return false;
    bool r = SendStr(QStringLiteral("send_cmd;vp;53 4D 02"));
    // Code 14 is replaced by 401 in the list, so ErrorMsg looks up the text for 401. The check for
    // an empty list guards last().
    if (!r && !FErrors.isEmpty() && FErrors.last().trimmed() == QLatin1String("14"))
        FErrors.last() = QStringLiteral("401");
    if (r)
        r = CutPaper();
    closeIfDevice();
    return r;
}

bool TMiniFP81::Indicator(const QString& s, QThread* WorkThread)
{
    ClearErrors();
    if (!OpenPort(WorkThread))
        return false;
    const bool r =
        SendStr(QStringLiteral("indicate;%1;%2;").arg(EscapeArg(s.mid(0, 20)), EscapeArg(s.mid(20, 20))), WorkThread);
    closeIfDevice();
    return r;
}

bool TMiniFP81::DeleteAllGoods()
{
    ClearErrors();
    if (!begin(true))
        return false;
    return SendStr(QStringLiteral("del_plu;2;1;"));
}

} // namespace tarvik::fiscal
