#pragma once
// What the import file reader keeps for any bytes: no line holds a line end, every line
// splits into one field more than it has ";", no field has blanks at its ends, and
// asking past the fields fails or answers empty.
#include "tarvik/warehouse/exchange_1c_lines.h"

namespace tarvik::test {

inline bool Exchange1CReaderHolds(const QByteArray& bytes)
{
    for (const QString& line : Read1CFileLines(bytes)) {
        if (line.contains(QLatin1Char('\r')) || line.contains(QLatin1Char('\n')))
            return false;
        const QStringList fields = Split1CLine(line);
        if (fields.size() != line.count(QLatin1Char(';')) + 1)
            return false;
        for (const QString& f : fields)
            if (f != f.trimmed())
                return false;
        QString text;
        try {
            Get1CField(fields, static_cast<int>(fields.size()), text);
            return false;
        } catch (const E1CLineFields&) {
        }
        if (Get1CField(fields, static_cast<int>(fields.size()) + 1, text) || !text.isEmpty())
            return false;
    }
    return true;
}

} // namespace tarvik::test
