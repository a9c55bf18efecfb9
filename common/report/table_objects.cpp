#include "common/report/table_objects.h"

#include "common/report/script_value.h"

#include <algorithm>
#include <map>

namespace report {

namespace {

// The keys in the order of their first appearance, each with its position.
class Keys {
public:
    int indexOf(const QString& key)
    {
        const auto [it, added] = m_index.try_emplace(key, static_cast<int>(m_keys.size()));
        if (added)
            m_keys << key;
        return it->second;
    }
    const QStringList& keys() const { return m_keys; }

private:
    QStringList m_keys;
    std::map<QString, int> m_index;
};

// Calls each(record) for every record of the data set and puts the cursor back.
template <typename F> void walk(DataSource& data, F each)
{
    const int at = data.recNo();
    for (data.first(); !data.eof(); data.next())
        each();
    data.first();
    for (int i = 0; i < at; ++i)
        data.next();
}

// Adds a value that is not Null to a sum; a Null leaves the cell as it was.
bool addValue(const QVariant& v, double& sum)
{
    if (value::isNull(v))
        return false;
    sum += value::toDouble(v);
    return true;
}

} // namespace

QString sumText(double sum, int decimals)
{
    if (decimals >= 0)
        return QString::number(sum, 'f', decimals);
    return value::toText(QVariant(sum));
}

std::vector<PreparedObject> prepareCrossTab(const ReportObject& src, DataSource& data, const TableContext& ctx,
                                            double room)
{
    Keys rows, columns;
    std::map<std::pair<int, int>, double> cells;
    walk(data, [&] {
        const int r = rows.indexOf(value::toText(ctx.evaluate(src.rows)));
        const int c = columns.indexOf(value::toText(ctx.evaluate(src.columns)));
        // A Null value leaves its cell as it was (empty when nothing else fills it).
        double sum = cells.count({r, c}) ? cells[{r, c}] : 0;
        if (addValue(ctx.evaluate(src.values), sum))
            cells[{r, c}] = sum;
    });
    const bool totals = !src.total.isEmpty();
    const int nRows = static_cast<int>(rows.keys().size());
    const int nCols = static_cast<int>(columns.keys().size());
    const int gridCols = nCols + 1 + (totals ? 1 : 0);
    const int gridRows = nRows + 1 + (totals ? 1 : 0);

    // The table as text first: a cell per grid place, header cells bold.
    struct Cell {
        QString text;
        bool header = false;
        Align align = Align::Left;
    };
    std::vector<Cell> grid(static_cast<std::size_t>(gridCols * gridRows));
    auto at = [&](int col, int row) -> Cell& { return grid[static_cast<std::size_t>(row * gridCols + col)]; };
    at(0, 0) = {ctx.text(src.text), true, Align::Left};
    for (int c = 0; c < nCols; ++c)
        at(c + 1, 0) = {columns.keys()[c], true, Align::Center};
    if (totals)
        at(nCols + 1, 0) = {src.total, true, Align::Center};
    std::vector<double> columnSums(static_cast<std::size_t>(nCols), 0);
    double all = 0;
    for (int r = 0; r < nRows; ++r) {
        at(0, r + 1) = {rows.keys()[r], true, Align::Left};
        double rowSum = 0;
        for (int c = 0; c < nCols; ++c) {
            const auto it = cells.find({r, c});
            if (it == cells.end()) {
                at(c + 1, r + 1) = {QString(), false, Align::Right};
                continue;
            }
            at(c + 1, r + 1) = {sumText(it->second, src.decimals), false, Align::Right};
            rowSum += it->second;
            columnSums[static_cast<std::size_t>(c)] += it->second;
        }
        all += rowSum;
        if (totals)
            at(nCols + 1, r + 1) = {sumText(rowSum, src.decimals), true, Align::Right};
    }
    if (totals) {
        at(0, nRows + 1) = {src.total, true, Align::Left};
        for (int c = 0; c < nCols; ++c)
            at(c + 1, nRows + 1) = {sumText(columnSums[static_cast<std::size_t>(c)], src.decimals), true, Align::Right};
        at(nCols + 1, nRows + 1) = {sumText(all, src.decimals), true, Align::Right};
    }

    // Each column is as wide as the designed share of the object, or as its widest text
    // needs: a cell never cuts its value. A table that then runs past the room it has
    // on the page is set in a smaller font, down to MinFontSize; past that it grows on.
    const double designed = src.width / gridCols;
    double fontSize = src.fontSize;
    std::vector<double> widths;
    double pad = 0;
    auto measure = [&] {
        pad = std::min(1.0, designed / 10);
        widths.assign(static_cast<std::size_t>(gridCols), designed);
        for (int row = 0; row < gridRows; ++row)
            for (int col = 0; col < gridCols; ++col) {
                const Cell& c = at(col, row);
                if (c.text.isEmpty())
                    continue;
                const double need =
                    textWidthMm(c.text, fontSize, c.header || src.bold, src.italic) + 2 * pad + FitSlackMm;
                double& w = widths[static_cast<std::size_t>(col)];
                w = std::max(w, need);
            }
        double total = 0;
        for (const double w : widths)
            total += w;
        return total;
    };
    double total = measure();
    const double limit = std::max(src.width, room);
    while (room > 0 && total > limit + 1e-9 && fontSize > MinFontSize) {
        fontSize = std::max(MinFontSize, fontSize * limit / total * 0.98);
        total = measure();
    }

    const double h = lineHeightMm(fontSize) + 1;
    std::vector<double> left(static_cast<std::size_t>(gridCols) + 1, src.x);
    for (int c = 0; c < gridCols; ++c)
        left[static_cast<std::size_t>(c) + 1] = left[static_cast<std::size_t>(c)] + widths[static_cast<std::size_t>(c)];
    std::vector<PreparedObject> out;
    // Each cell is its framed box and, a little inside it, its text, so that the text
    // keeps off the frame.
    for (int row = 0; row < gridRows; ++row)
        for (int col = 0; col < gridCols; ++col) {
            const Cell& c = at(col, row);
            PreparedObject box;
            box.name = src.name;
            box.x = left[static_cast<std::size_t>(col)];
            box.y = src.y + h * row;
            box.width = widths[static_cast<std::size_t>(col)];
            box.height = h;
            box.fontSize = fontSize;
            box.frame = true;
            PreparedObject o = box;
            o.frame = false;
            o.x += pad;
            o.width -= 2 * pad;
            o.bold = c.header || src.bold;
            o.italic = src.italic;
            o.align = c.align;
            o.lines = {c.text};
            out.push_back(std::move(box));
            out.push_back(std::move(o));
        }
    return out;
}

PreparedObject prepareChart(const ReportObject& src, DataSource& data, const TableContext& ctx)
{
    Keys categories;
    std::vector<double> sums;
    walk(data, [&] {
        const int i = categories.indexOf(value::toText(ctx.evaluate(src.rows)));
        if (static_cast<std::size_t>(i) >= sums.size())
            sums.resize(static_cast<std::size_t>(i) + 1, 0);
        addValue(ctx.evaluate(src.values), sums[static_cast<std::size_t>(i)]);
    });
    PreparedObject o;
    o.kind = ObjectKind::Chart;
    o.name = src.name;
    o.x = src.x;
    o.y = src.y;
    o.width = src.width;
    o.height = src.height;
    o.fontSize = src.fontSize;
    o.bold = src.bold;
    o.italic = src.italic;
    o.frame = src.frame;
    o.chartType = src.chartType;
    o.lines = {ctx.text(src.text)};
    for (std::size_t i = 0; i < sums.size(); ++i) {
        ChartPoint p{categories.keys()[static_cast<qsizetype>(i)], sums[i], sumText(sums[i], src.decimals)};
        o.lines << p.label + QLatin1Char(' ') + p.text;
        o.points.push_back(std::move(p));
    }
    return o;
}

} // namespace report
