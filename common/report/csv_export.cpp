/*
 * Turns text and memo objects of prepared pages into separated values. exportCsv groups a page's
 * objects by top edge, orders each group by left edge and quotes values through csvValue;
 * exportCsvToFile writes the finished bytes to disk. Pages follow one another with no mark between
 * them.
 */
#include "common/report/csv_export.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <map>

namespace report {

namespace {

QString csvValue(const QString& v, QChar sep)
{
    if (!v.contains(sep) && !v.contains(QLatin1Char('"')) && !v.contains(QLatin1Char('\n')) &&
        !v.contains(QLatin1Char('\r')))
        return v;
    QString q = v;
    // Inner quotes are doubled before the outer pair is added, so a"b becomes "a""b".
    q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

} // namespace

QByteArray exportCsv(const std::vector<PreparedPage>& pages, QChar separator)
{
    QString out;
    for (const PreparedPage& p : pages) {
        // Tops within a tenth of a millimetre are one row.
        const PreparedPage view = textView(p);
        // Keys are tops in rounded tenths of a millimetre: 12.31 and 12.34 share 123. The pointers
        // are into view, which must outlive the map.
        std::map<long, std::vector<const PreparedObject*>> rows;
        for (const PreparedObject& o : view.objects)
            if ((o.kind == ObjectKind::Text || o.kind == ObjectKind::Memo) && !o.lines.isEmpty())
                rows[std::lround(o.y * 10)].push_back(&o);
        for (auto& [top, objects] : rows) {
            std::stable_sort(objects.begin(), objects.end(),
                             [](const PreparedObject* a, const PreparedObject* b) { return a->x < b->x; });
            QStringList values;
            for (const PreparedObject* o : objects)
                values << csvValue(o->lines.join(QLatin1Char('\n')), separator);
            out += values.join(separator) + QStringLiteral("\r\n");
        }
    }
    return out.toUtf8();
}

bool exportCsvToFile(const std::vector<PreparedPage>& pages, const QString& path, QChar separator, QString* error)
{
    QFile f(path);
    const QByteArray bytes = exportCsv(pages, separator);
    // flush belongs to the test, as a write may only have filled QFile's buffer.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size() || !f.flush()) {
        if (error)
            *error = f.errorString();
        return false;
    }
    return true;
}

} // namespace report
