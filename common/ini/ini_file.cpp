/*
 * Turns settings text into one flat hash in a single pass and answers lookups from it. Parsing and
 * lookups build their hash key through the same helper, which is what makes names match without
 * regard to case or outer spaces.
 */
#include "common/ini/ini_file.h"

#include <QFile>

namespace tarvik {

namespace {
// A parsed line holds no newline, so the separator keeps section "a" with key "bc" apart from
// section "ab" with key "c".
QString slot(const QString& section, const QString& key)
{
    return section.trimmed().toLower() + QLatin1Char('\n') + key.trimmed().toLower();
}
}  // namespace

IniFile IniFile::parse(const QByteArray& text)
{
    IniFile ini;
    QString section;
    QByteArray data = text;
    if (data.startsWith("\xEF\xBB\xBF"))
        data.remove(0, 3);
    for (const QByteArray& raw : data.split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            const qsizetype end = line.indexOf(QLatin1Char(']'));
            // "[]" gives the empty section name; "[a" without a bracket still opens section "a".
            section = end > 0 ? line.mid(1, end - 1) : line.mid(1);
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // Skips both a line without "=" (-1) and one with an empty key (0).
        if (eq <= 0)
            continue;
        ini.m_values.insert(slot(section, line.left(eq)), line.mid(eq + 1).trimmed());
    }
    return ini;
}

IniFile IniFile::load(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return parse(f.readAll());
}

bool IniFile::contains(const QString& section, const QString& key) const { return m_values.contains(slot(section, key)); }

QString IniFile::value(const QString& section, const QString& key, const QString& fallback) const
{
    return m_values.value(slot(section, key), fallback);
}

}  // namespace tarvik
