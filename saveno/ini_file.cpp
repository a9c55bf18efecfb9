/*
 * Reads one section out of ini text line by line; section names match regardless of case, and
 * sections of the same name add up to one map.
 */
#include "saveno/ini_file.h"

#include <QList>

namespace saveno {

std::map<QString, QString> readIniSection(const QByteArray& content, const QString& section)
{
    std::map<QString, QString> values;
    bool inSection = false;
    QString text = QString::fromUtf8(content);
    // A byte order mark left in front would hide a section header on the first line.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            inSection = line.mid(1, line.size() - 2).trimmed().compare(section, Qt::CaseInsensitive) == 0;
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // Drops lines without "=" (eq is -1) or with an empty key (eq is 0).
        if (!inSection || eq <= 0)
            continue;
        const QString key = line.left(eq).trimmed().toLower();
        // The first value of a repeated key wins.
        if (values.find(key) == values.end())
            values.emplace(key, line.mid(eq + 1).trimmed());
    }
    return values;
}

}  // namespace saveno
