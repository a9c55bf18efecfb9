#include "common/report/text_export.h"

#include <QFile>
#include <QHash>

#include <algorithm>
#include <cmath>
#include <map>

namespace report {

namespace {

// Code page 866, bytes 0x80 to 0xFF.
constexpr char16_t Cp866High[128] = {
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, 0x0418, 0x0419, 0x041A, 0x041B, 0x041C,
    0x041D, 0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427, 0x0428, 0x0429,
    0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F, 0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436,
    0x0437, 0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F, 0x2591, 0x2592, 0x2593, 0x2502,
    0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510, 0x2514,
    0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550,
    0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C,
    0x2588, 0x2584, 0x258C, 0x2590, 0x2580, 0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F, 0x0401, 0x0451, 0x0404, 0x0454, 0x0407,
    0x0457, 0x040E, 0x045E, 0x00B0, 0x2219, 0x00B7, 0x221A, 0x2116, 0x00A4, 0x25A0, 0x00A0,
};

const QHash<char16_t, char>& cp866Map()
{
    static const QHash<char16_t, char> map = [] {
        QHash<char16_t, char> m;
        for (int i = 0; i < 128; ++i)
            m.insert(Cp866High[i], static_cast<char>(0x80 + i));
        // Letters the code page lacks, written as the nearest ones it has.
        m.insert(u'\u0406', 'I');
        m.insert(u'\u0456', 'i');
        m.insert(u'\u0490', static_cast<char>(0x83));
        m.insert(u'\u0491', static_cast<char>(0xA3));
        m.insert(u'\u2013', '-');
        m.insert(u'\u2014', '-');
        m.insert(u'\u00AB', '"');
        m.insert(u'\u00BB', '"');
        m.insert(u'\u201C', '"');
        m.insert(u'\u201D', '"');
        m.insert(u'\u2019', '\'');
        return m;
    }();
    return map;
}

constexpr double CellWidthMm = 25.4 / 10; // 10 characters per inch
constexpr double CellHeightMm = 25.4 / 6; // 6 lines per inch

struct Grid {
    std::vector<QString> rows;

    void put(int row, int col, QChar c)
    {
        if (row < 0 || col < 0)
            return;
        if (static_cast<std::size_t>(row) >= rows.size())
            rows.resize(static_cast<std::size_t>(row) + 1);
        QString& r = rows[static_cast<std::size_t>(row)];
        if (r.size() <= col)
            r += QString(col + 1 - r.size(), QLatin1Char(' '));
        r[col] = c;
    }
    void text(int row, int col, const QString& s)
    {
        for (qsizetype i = 0; i < s.size(); ++i)
            put(row, col + static_cast<int>(i), s.at(i));
    }
};

struct BorderChars {
    QChar h, v, tl, tr, bl, br;
};

BorderChars borderChars(bool pseudographic)
{
    if (pseudographic)
        return {QChar(0x2500), QChar(0x2502), QChar(0x250C), QChar(0x2510), QChar(0x2514), QChar(0x2518)};
    return {QLatin1Char('-'), QLatin1Char('|'), QLatin1Char('+'), QLatin1Char('+'), QLatin1Char('+'), QLatin1Char('+')};
}

int cells(double mm, double cell, double scale)
{
    return static_cast<int>(std::lround(mm * scale / cell));
}

// Lines broken at blanks so that none is wider than width cells; a word longer than a
// line (which the widened columns leave to none) is split rather than dropped.
QStringList fitted(const QStringList& lines, int width)
{
    QStringList out;
    for (const QString& line : lines) {
        QString rest = line;
        bool broken = false;
        while (rest.size() > width) {
            qsizetype cut = rest.lastIndexOf(QLatin1Char(' '), width);
            if (cut <= 0)
                cut = width;
            QString head = rest.left(cut);
            while (head.endsWith(QLatin1Char(' ')))
                head.chop(1);
            out << head;
            rest = rest.mid(cut);
            while (rest.startsWith(QLatin1Char(' ')))
                rest.remove(0, 1);
            broken = true;
        }
        if (!broken || !rest.isEmpty())
            out << rest;
    }
    return out;
}

struct Placed {
    const PreparedObject* obj;
    int row, col, wCols, hRows;
    int col1; // the grid column after the object, before the columns are widened
    QStringList lines;
};

// A line that is a number as a whole (digits with their signs, points, commas and group
// blanks): it is never broken.
bool isNumberText(const QString& s)
{
    bool digit = false;
    for (const QChar c : s) {
        if (c.isDigit())
            digit = true;
        else if (!c.isSpace() && c != QLatin1Char('.') && c != QLatin1Char(',') && c != QLatin1Char('-') &&
                 c != QLatin1Char('+'))
            return false;
    }
    return digit;
}

// The cells an object's text needs side by side: a number whole, any other text its
// longest word (its lines break at blanks, as a memo's do on the page and as the
// paper of a receipt printer needs).
int neededCells(const PreparedObject& obj)
{
    qsizetype need = 0;
    for (const QString& line : obj.lines) {
        const QString t = line.trimmed();
        if (isNumberText(t)) {
            need = std::max(need, t.size());
            continue;
        }
        for (const QString& w : t.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            need = std::max(need, w.size());
    }
    return static_cast<int>(need);
}

QStringList pageLines(const PreparedPage& page, const TextExportOptions& o)
{
    Grid g;
    const BorderChars bc = borderChars(o.pseudographic);
    const double sx = o.scaleX > 0 ? o.scaleX : 1;
    const double sy = o.scaleY > 0 ? o.scaleY : 1;
    std::vector<Placed> placed;
    for (const PreparedObject& obj : page.objects) {
        if (obj.kind == ObjectKind::Picture || (obj.kind == ObjectKind::Line && !o.borders))
            continue;
        // Both edges are rounded to the grid the same way, so that objects that touch on
        // the page touch on the grid too instead of overlapping by a cell.
        const int row = cells(obj.y, CellHeightMm, sy);
        const int col = cells(obj.x, CellWidthMm, sx);
        const int wCols = std::max(1, cells(obj.x + obj.width, CellWidthMm, sx) - col);
        placed.push_back(Placed{
            &obj, row, col, wCols, std::max(1, cells(obj.y + obj.height, CellHeightMm, sy) - row), col + wCols, {}});
    }
    // A value wider than its cells at this pitch widens the grid column it ends in, and
    // so every object from there on moves right: the columns stay under each other and
    // no number is split. Each column edge moves right by the most that any object
    // ending on it needs, measured from where that object now begins.
    std::map<int, int> edge; // grid column on the page -> column in the text
    for (const Placed& p : placed) {
        edge.emplace(p.col, p.col);
        edge.emplace(p.col1, p.col1);
    }
    std::map<int, std::vector<const Placed*>> endingAt;
    for (const Placed& p : placed)
        endingAt[p.col1].push_back(&p);
    int prevPage = 0, prevText = 0;
    bool first = true;
    for (auto& [pageCol, textCol] : edge) {
        textCol = first ? pageCol : prevText + (pageCol - prevPage);
        first = false;
        for (const Placed* p : endingAt[pageCol])
            if (p->obj->kind != ObjectKind::Line)
                textCol = std::max(textCol, edge.at(p->col) + neededCells(*p->obj));
        prevPage = pageCol;
        prevText = textCol;
    }
    // Rows an object's text needs beyond its own push everything below it down, as a
    // stretching memo does on the page; objects ending on the same row share the growth.
    std::map<int, int> growthAt; // first row below an object -> rows added there
    for (Placed& p : placed) {
        const int from = edge.at(p.col), to = edge.at(p.col1);
        p.col = from;
        p.wCols = std::max(1, to - from);
        if (p.obj->kind == ObjectKind::Line)
            continue;
        p.lines = fitted(p.obj->lines, p.wCols);
        const int extra = static_cast<int>(p.lines.size()) - p.hRows;
        if (extra > 0) {
            int& grow = growthAt[p.row + p.hRows];
            grow = std::max(grow, extra);
            p.hRows += extra;
        }
    }
    auto shift = [&](int row) {
        int by = 0;
        for (const auto& [at, rows] : growthAt) {
            if (at > row)
                break;
            by += rows;
        }
        return by;
    };
    for (Placed& p : placed)
        p.row += shift(p.row);
    for (const Placed& p : placed) {
        const PreparedObject& obj = *p.obj;
        const int row = p.row, col = p.col, wCols = p.wCols, hRows = p.hRows;
        if (obj.kind == ObjectKind::Line) {
            if (obj.height < obj.width)
                for (int c = 0; c < wCols; ++c)
                    g.put(row, col + c, bc.h);
            else
                for (int r = 0; r < hRows; ++r)
                    g.put(row + r, col, bc.v);
            continue;
        }
        for (int i = 0; i < p.lines.size(); ++i) {
            const QString& line = p.lines[i];
            int at = col;
            if (obj.align == Align::Right)
                at = col + wCols - static_cast<int>(line.size());
            else if (obj.align == Align::Center)
                at = col + (wCols - static_cast<int>(line.size())) / 2;
            g.text(row + i, at, line);
        }
        if (o.borders && obj.frame) {
            const int top = row - 1;
            const int bottom = row + hRows;
            const int left = col - 1;
            const int right = col + wCols;
            for (int c = left + 1; c < right; ++c) {
                g.put(top, c, bc.h);
                g.put(bottom, c, bc.h);
            }
            for (int r = top + 1; r < bottom; ++r) {
                g.put(r, left, bc.v);
                g.put(r, right, bc.v);
            }
            g.put(top, left, bc.tl);
            g.put(top, right, bc.tr);
            g.put(bottom, left, bc.bl);
            g.put(bottom, right, bc.br);
        }
    }
    QStringList lines;
    for (QString& r : g.rows) {
        while (r.endsWith(QLatin1Char(' ')))
            r.chop(1);
        lines << r;
    }
    if (!o.leadSpaces) {
        qsizetype indent = -1;
        for (const QString& l : lines) {
            if (l.isEmpty())
                continue;
            qsizetype n = 0;
            while (n < l.size() && l.at(n) == QLatin1Char(' '))
                ++n;
            indent = indent < 0 ? n : std::min(indent, n);
        }
        if (indent > 0)
            for (QString& l : lines)
                l = l.mid(indent);
    }
    if (!o.emptyLines)
        lines.removeIf([](const QString& l) { return l.isEmpty(); });
    return lines;
}

} // namespace

TextExportOptions TextExportOptions::fromBitMask(int mask, double scaleX, double scaleY)
{
    TextExportOptions o;
    o.pageBreaks = mask & 1;
    o.oemCodepage = mask & 2;
    o.emptyLines = mask & 4;
    o.leadSpaces = mask & 8;
    o.borders = mask & 16;
    o.pseudographic = mask & 32;
    o.scaleX = scaleX > 0 ? scaleX : 1;
    o.scaleY = scaleY > 0 ? scaleY : 1;
    return o;
}

int TextExportOptions::bitMask() const
{
    return (pageBreaks ? 1 : 0) | (oemCodepage ? 2 : 0) | (emptyLines ? 4 : 0) | (leadSpaces ? 8 : 0) |
           (borders ? 16 : 0) | (pseudographic ? 32 : 0);
}

QByteArray toCp866(const QString& text)
{
    QByteArray out;
    out.reserve(text.size());
    const auto& map = cp866Map();
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            out += static_cast<char>(c.unicode());
            continue;
        }
        const auto it = map.constFind(c.unicode());
        out += it == map.constEnd() ? '?' : *it;
    }
    return out;
}

QByteArray exportText(const std::vector<PreparedPage>& pages, const TextExportOptions& options)
{
    QString all;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        for (const QString& l : pageLines(pages[p], options))
            all += l + QStringLiteral("\r\n");
        if (options.pageBreaks && p + 1 < pages.size())
            all += QLatin1Char('\f');
    }
    return options.oemCodepage ? toCp866(all) : all.toUtf8();
}

bool exportTextToFile(const std::vector<PreparedPage>& pages, const TextExportOptions& options, const QString& path,
                      QString* error)
{
    QFile f(path);
    // A device such as a printer port is opened as it is; a file is replaced.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        if (error)
            *error = f.errorString();
        return false;
    }
    const QByteArray bytes = exportText(pages, options);
    if (f.write(bytes) != bytes.size() || !f.flush()) {
        if (error)
            *error = f.errorString();
        return false;
    }
    return true;
}

} // namespace report
