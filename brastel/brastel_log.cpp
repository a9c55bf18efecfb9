/*
 * Appends text to the two logs in the program folder, every writer going through append, which
 * opens and closes the file at each call.
 */
#include "brastel/brastel_log.h"

#include "common/util/text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>

namespace brastel {

namespace {

QString g_folder;

// A log that cannot be opened is passed over in silence, so logging does not stop a print job.
void append(const char* file, const QString& text)
{
    QFile f(QDir(ProgramFolder()).filePath(QString::fromLatin1(file)));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    // The system code page of this platform is UTF-8.
    f.write(text.toUtf8());
}

} // namespace

// Falls back to the application's directory, which needs a living QCoreApplication; setting an
// empty folder brings that default back.
QString ProgramFolder()
{
    if (g_folder.isEmpty())
        g_folder = QCoreApplication::applicationDirPath();
    return g_folder;
}

void setProgramFolder(const QString& folder)
{
    g_folder = folder;
}

QString FormatLogStamp(const QDateTime& dt)
{
    const QDate d = dt.date();
    const QTime t = dt.time();
    // Pads to two digits, 5 becoming "05", so stamps of four-digit years sort by time as plain
    // text.
    auto two = [](int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
    return QStringLiteral("%1_%2_%3__%4_%5_%6")
        .arg(d.year())
        .arg(two(d.month()), two(d.day()), two(t.hour()), two(t.minute()), two(t.second()));
}

bool IsBitSet(int value, int n)
{
    // Bits 0 to 30 can be asked for; the sign bit and anything outside give false, which also
    // keeps the shift within its defined range.
    return n >= 0 && n < 31 && ((value >> n) & 1) != 0;
}

void LogLine(const QString& text)
{
    append("log.txt", text + QStringLiteral("\r\n"));
}

void StampedLog(const QString& text)
{
    LogLine(FormatLogStamp(QDateTime::currentDateTime()) + QLatin1Char(' ') + text);
}

void BrastelLogToFile(const QString& text)
{
    const QLocale locale = QLocale::system();
    const QDateTime now = QDateTime::currentDateTime();
    append("fiscal.log", locale.toString(now.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
                             locale.toString(now.time(), QLocale::LongFormat) + QLatin1Char(' ') + text +
                             QStringLiteral("\r\n"));
}

void BrastelLogAppend(const QString& text)
{
    append("fiscal.log", QStringLiteral("\t\t") + text);
}

} // namespace brastel
