#include "tarvik/devices/terminals/terminal_support.h"

#include <QCoreApplication>
#include <QStringList>

#include <atomic>
#include <deque>
#include <mutex>
#include <thread>

namespace tarvik::terminals {

namespace {

class SilentOperator final : public TerminalOperator {
public:
    void error(const QString&, const QString&) override {}
    void errorText(const QString&) override {}
    void information(const QString&) override {}
    void informationText(const QString&) override {}
    bool confirm(const QString&, const QString&, bool) override { return false; }
    void waitBegin(const QString&) override {}
    void waitCaption(const QString&) override {}
    void waitEnd() override {}
};

SilentOperator g_silent;
TerminalOperator* g_operator = nullptr;

} // namespace

void setTerminalOperator(TerminalOperator* op)
{
    g_operator = op;
}
TerminalOperator& terminalOperator()
{
    return g_operator ? *g_operator : g_silent;
}
bool terminalOperatorInstalled()
{
    return g_operator != nullptr;
}

TerminalTimings& terminalTimings()
{
    static TerminalTimings timings;
    return timings;
}

void Pause(milliseconds ms)
{
    if (ms.count() > 0)
        std::this_thread::sleep_for(ms);
}

void GuiTick(milliseconds tick)
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
    Pause(tick);
}

void RunWorker(const std::function<void(const TLogProcedure& log)>& job, const TLogProcedure& log,
               const std::function<void()>& onTick)
{
    struct Queue {
        std::mutex mutex;
        std::deque<QString> lines;
    };
    auto queue = std::make_shared<Queue>();
    const TLogProcedure workerLog = [queue](const QString& line) {
        std::lock_guard lock(queue->mutex);
        queue->lines.push_back(line);
    };
    auto drain = [&] {
        std::deque<QString> lines;
        {
            std::lock_guard lock(queue->mutex);
            lines.swap(queue->lines);
        }
        if (log)
            for (const QString& l : lines)
                log(l);
    };
    std::atomic<bool> finished{false};
    std::thread worker([&] {
        job(workerLog);
        finished = true;
    });
    while (!finished) {
        GuiTick(terminalTimings().guiTick);
        drain();
        if (onTick)
            onTick();
    }
    worker.join();
    drain();
    if (onTick)
        onTick();
}

namespace text {

qsizetype FindKey(const QString& answer, const QString& key, bool quoted)
{
    const QString k = quoted ? QLatin1Char('"') + key + QLatin1Char('"') : key;
    qsizetype p = answer.indexOf(k);
    if (p < 0)
        p = answer.indexOf(k.toUpper());
    if (p < 0)
        p = answer.toUpper().indexOf(k.toUpper());
    return p;
}

QString StrValue(const QString& answer, const QString& key, bool quotedOnly)
{
    QString value;
    const qsizetype p = FindKey(answer, key, true);
    if (p >= 0) {
        const qsizetype open = answer.indexOf(QLatin1Char('"'), p + key.size() + 2 + 1);
        if (open >= 0) {
            const qsizetype close = answer.indexOf(QLatin1Char('"'), open + 1);
            value = close >= 0 ? answer.mid(open + 1, close - open - 1) : answer.mid(open + 1);
        }
        if (quotedOnly)
            return value;
    }
    if (key == QLatin1String("rrn") && value.isEmpty()) {
        const qsizetype bare = FindKey(answer, key, false);
        if (bare >= 0) {
            qsizetype i = bare + key.size() + 1;
            while (i < answer.size() && !answer.at(i).isDigit())
                ++i;
            qsizetype e = i;
            while (e < answer.size() && answer.at(e).isDigit())
                ++e;
            value = answer.mid(i, e - i);
        }
    }
    return value;
}

bool BoolValue(const QString& answer, const QString& key)
{
    const qsizetype p = FindKey(answer, key, true);
    if (p < 0)
        return false;
    const qsizetype colon = answer.indexOf(QLatin1Char(':'), p + key.size() + 2);
    if (colon < 0)
        return false;
    qsizetype e = colon + 1;
    while (e < answer.size() && answer.at(e) != QLatin1Char(',') && answer.at(e) != QLatin1Char(']') &&
           answer.at(e) != QLatin1Char('}'))
        ++e;
    return answer.mid(colon + 1, e - colon - 1).trimmed().compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0;
}

bool ErrorFree(const QString& answer)
{
    const qsizetype p = answer.indexOf(QLatin1String("\"error\""));
    if (p < 0)
        return false;
    return answer.mid(p + 8, 8).contains(QLatin1String("false"));
}

bool HasMarker(const QString& answer, const QString& upperWord)
{
    return answer.toUpper().contains(QLatin1Char('"') + upperWord + QLatin1Char('"'));
}

QString Amount(Money m, int decimals)
{
    return m.rounded(decimals).toPlainString(QLatin1Char('.'));
}

bool SameAmount(const QString& amount, Money m)
{
    bool ok = false;
    const double v = QString(amount).replace(QLatin1Char(','), QLatin1Char('.')).trimmed().toDouble(&ok);
    return ok && Money::fromDouble(v).rounded(2) == m.rounded(2);
}

std::int64_t MinorUnits(Money m)
{
    return m.raw() / 100;
}

QString Hex(const QByteArray& bytes)
{
    QString out;
    out.reserve(bytes.size() * 3);
    for (char c : bytes)
        out += QStringLiteral("%1 ").arg(static_cast<unsigned char>(c), 2, 16, QLatin1Char('0')).toUpper();
    return out;
}

} // namespace text

} // namespace tarvik::terminals
