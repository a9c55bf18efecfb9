/*
 * Turns a report body into positioned pages. Loading fills the variables and creates the body's
 * data sets; prepare then handles the dialog pages, opens the data sets, runs the script and lets
 * a Layout place the bands of each page template, adding finished pages to the report. Expressions
 * are compiled once per text and evaluated through ReportContext, which resolves names against
 * variables, page counters, host hooks, data sets and global functions. Text widths come from one
 * program-wide measuring function or, without it, from an estimate.
 */
#include "common/report/report.h"

#include "common/report/table_objects.h"

#include <QFile>

#include <atomic>
#include <cmath>

namespace report {

// Size 10 gives 10 * 0.3528 * 1.2 = 4.23 mm.
double lineHeightMm(double fontSize)
{
    return fontSize * 0.3528 * 1.2;
}

double charWidthMm(double fontSize)
{
    return fontSize * 0.3528 * 0.6;
}

namespace {
// Atomic because reports on several threads may measure while it is being set; null selects the
// estimate.
std::atomic<TextMeasure> g_measure{nullptr};
} // namespace

void setTextMeasure(TextMeasure measure)
{
    g_measure = measure;
}

double textWidthMm(const QString& text, double fontSize, bool bold, bool italic)
{
    // Loaded once, so the pointer tested is the pointer called even if another thread replaces it
    // in between.
    if (const TextMeasure m = g_measure.load())
        return m(text, fontSize, bold, italic);
    // The estimate gives every character the same width and ignores bold and italic: 10 characters
    // at size 10 take 21.17 mm.
    return charWidthMm(fontSize) * static_cast<double>(text.size());
}

namespace {

double widestLine(const PreparedObject& o, double fontSize)
{
    double w = 0;
    for (const QString& l : o.lines)
        w = std::max(w, textWidthMm(l, fontSize, o.bold, o.italic));
    return w;
}

} // namespace

// Makes the widest line fit by shrinking the font first, and only when the text is wider than the
// whole room, then by widening the object. An object that is already wide enough keeps its size
// and place. Both room edges use the same origin as o.x.
void fitToWidth(PreparedObject& o, double roomLeft, double roomRight)
{
    double need = widestLine(o, o.fontSize) + FitSlackMm;
    if (need <= o.width + 1e-9)
        return;
    const double room = roomRight - roomLeft;
    if (room > 0 && need > room && o.fontSize > MinFontSize) {
        // Text width is near proportional to the font size: shrink, then measure again.
        double size = o.fontSize;
        while (need > room && size > MinFontSize) {
            // The slack does not scale with the font, so it is left out of the ratio. With 100 mm
            // for text that measures 200, size 10 becomes 10 * 0.5 * 0.98 = 4.9. The factor 0.98
            // keeps the size falling where the measure is not quite proportional, and the lower
            // bound ends the loop.
            size = std::max(MinFontSize, size * (room - FitSlackMm) / (need - FitSlackMm) * 0.98);
            need = widestLine(o, size) + FitSlackMm;
        }
        o.fontSize = size;
        if (need <= o.width + 1e-9)
            return;
    }
    const double grow = need - o.width;
    // Growth keeps the aligned edge in place: x 50 and width 20 growing to 26 gives x 44 for
    // right, 47 for centre and 50 for left.
    double x = o.align == Align::Right ? o.x - grow : o.align == Align::Center ? o.x - grow / 2 : o.x;
    if (room > 0) {
        // Kept inside the room where it fits, else started at its left edge.
        x = std::min(x, roomRight - need);
        // Must follow the limit on the right: in a room of 0 to 190 a need of 200 first gives x
        // -10, and this step brings it back to 0.
        x = std::max(x, roomLeft);
    }
    o.x = x;
    o.width = need;
}

// Takes the run of letters at the start as the keyword, skips blanks and reads an ASCII
// identifier. "function GetVar(name: String):String" gives "GetVar"; another keyword, or a name
// that starts with a digit, gives an empty string.
QString declaredName(const QString& declaration)
{
    // Read by hand rather than with a shared pattern object: hosts declare on any thread.
    const QString t = declaration.trimmed();
    qsizetype i = 0;
    while (i < t.size() && t.at(i).isLetter())
        ++i;
    const QString keyword = t.left(i);
    if (keyword.compare(QLatin1String("function"), Qt::CaseInsensitive) != 0 &&
        keyword.compare(QLatin1String("procedure"), Qt::CaseInsensitive) != 0)
        return {};
    while (i < t.size() && t.at(i).isSpace())
        ++i;
    const qsizetype start = i;
    if (i >= t.size() || !(t.at(i).isLetter() || t.at(i) == QLatin1Char('_')) || t.at(i).unicode() > 127)
        return {};
    while (i < t.size() && t.at(i).unicode() < 128 && (t.at(i).isLetterOrNumber() || t.at(i) == QLatin1Char('_')))
        ++i;
    return t.mid(start, i - start);
}

GlobalScript& GlobalScript::instance()
{
    static GlobalScript g;
    return g;
}

// A name already registered, compared without case, is replaced in place, so a later registration
// wins and the list keeps its order.
void GlobalScript::registerFunction(const QString& declaration, const QString& category, const QString& description,
                                    Function fn)
{
    std::lock_guard lock(m_mutex);
    const QString name = declaredName(declaration);
    for (auto& f : m_functions)
        if (f.first.name.compare(name, Qt::CaseInsensitive) == 0) {
            f = {FunctionInfo{name, declaration, category, description}, std::move(fn)};
            return;
        }
    m_functions.emplace_back(FunctionInfo{name, declaration, category, description}, std::move(fn));
}

bool GlobalScript::call(const QString& name, const QVariantList& args, QVariant& result) const
{
    // The function is copied under the lock and run after it is released. Run under the lock, a
    // function that itself reaches GlobalScript would deadlock, since the mutex is not recursive.
    Function fn;
    {
        std::lock_guard lock(m_mutex);
        for (const auto& f : m_functions)
            if (f.first.name.compare(name, Qt::CaseInsensitive) == 0)
                fn = f.second;
    }
    if (!fn)
        return false;
    result = fn(args);
    return true;
}

std::vector<FunctionInfo> GlobalScript::functions() const
{
    std::lock_guard lock(m_mutex);
    std::vector<FunctionInfo> out;
    for (const auto& f : m_functions)
        out.push_back(f.first);
    return out;
}

// The names a report's expressions and script reach.
class ReportContext : public ScriptContext {
public:
    explicit ReportContext(Report& r) : m_r(r) {}

    bool getValue(const QString& name, QVariant& out) override
    {
        // Lookup order matters: a report variable named Page or Line hides the counter, and the
        // counter hides the host's value hook.
        if (Report::VariableSlot* v = m_r.findVariable(name)) {
            out = valueOf(*v);
            return true;
        }
        // The counter is 0 outside the layout, so there the name Page falls through to the hook.
        if (name.compare(QLatin1String("Page"), Qt::CaseInsensitive) == 0 && m_r.m_pageNo > 0) {
            out = QVariant::fromValue<qint64>(m_r.m_pageNo);
            return true;
        }
        if (name.compare(QLatin1String("Line"), Qt::CaseInsensitive) == 0 && m_r.m_lineNo > 0) {
            out = QVariant::fromValue<qint64>(m_r.m_lineNo);
            return true;
        }
        if (m_r.m_valueHook && m_r.m_valueHook(name, out))
            return true;
        return false;
    }

    bool setValue(const QString& name, const QVariant& v) override
    {
        if (Report::VariableSlot* slot = m_r.findVariable(name)) {
            // The stored value takes precedence over the expression until setVariable replaces the
            // expression.
            slot->value = v;
            return true;
        }
        return false;
    }

    bool callFunction(const QString& name, const QVariantList& args, QVariant& result) override
    {
        // The host hook comes first, then the report's declared functions, then the global ones. A
        // declared name therefore hides a global function of the same name even when the hook does
        // not answer it.
        if (m_r.m_functionHook && m_r.m_functionHook(name, args, result))
            return true;
        if (m_r.hasFunction(name)) {
            // Declared but not answered by the host: the result stays empty.
            result = QVariant();
            return true;
        }
        return GlobalScript::instance().call(name, args, result);
    }

    bool isObject(const QString& name) override { return m_r.dataSource(name) != nullptr; }

    // One budget for the whole preparation; an expression evaluated outside it has its own.
    ScriptBudget* budget() override { return m_r.m_preparing ? &m_r.m_budget : nullptr; }

    bool objectMember(const QString& object, const QString& member, const QVariantList& args, bool call,
                      QVariant& out) override
    {
        DataSource* ds = m_r.dataSource(object);
        if (!ds)
            return false;
        // The built-in members are tested before the fields, so a field that shares a name such as
        // EOF is reached through FieldByName('EOF').
        const QString m = member.toUpper();
        if (m == QLatin1String("RECORDCOUNT")) {
            out = QVariant::fromValue<qint64>(ds->recordCount());
        } else if (m == QLatin1String("RECNO")) {
            // Sources count records from 0, scripts from 1.
            out = QVariant::fromValue<qint64>(ds->recNo() + 1);
        } else if (m == QLatin1String("EOF")) {
            out = QVariant(ds->eof());
        } else if (m == QLatin1String("ISEMPTY")) {
            out = QVariant(ds->recordCount() == 0);
        } else if (m == QLatin1String("FIRST")) {
            // The moves leave out as the caller passed it. They act on the source itself, so a
            // script that moves a source a band is looping over changes that loop too.
            ds->first();
        } else if (m == QLatin1String("NEXT")) {
            ds->next();
        } else if (m == QLatin1String("PRIOR")) {
            ds->prior();
        } else if (m == QLatin1String("LAST")) {
            ds->last();
        } else if (m == QLatin1String("FIELDBYNAME") && args.size() == 1) {
            if (!ds->field(value::toText(args[0]), out))
                throw ScriptError(QStringLiteral("Field '%1' not found in '%2'").arg(value::toText(args[0]), object));
        } else if (!call || args.isEmpty()) {
            if (!ds->field(member, out))
                throw ScriptError(QStringLiteral("Field '%1' not found in '%2'").arg(member, object));
        } else {
            return false;
        }
        return true;
    }

    // A set value wins, then the expression is evaluated anew on each read; with neither, the
    // result is an empty QVariant.
    QVariant valueOf(Report::VariableSlot& v)
    {
        if (v.value)
            return *v.value;
        if (v.expression.trimmed().isEmpty())
            return {};
        // With A as "B + 1" and B as "A", reading A enters B and then A again, where the flag is
        // still set. Without this test the recursion would not end.
        if (v.evaluating)
            throw ScriptError(QStringLiteral("Variable '%1' refers to itself").arg(v.name));
        v.evaluating = true;
        // Clears the flag on a throw as well; otherwise one failed evaluation would make later
        // reads report a self-reference.
        struct Reset {
            Report::VariableSlot& v;
            ~Reset() { v.evaluating = false; }
        } reset{v};
        return m_r.compiled(v.expression).evaluate(*this);
    }

private:
    Report& m_r;
};

Report::Report(QObject* parent) : QObject(parent)
{
}

Report::~Report() = default;

bool Report::loadFromBytes(const QByteArray& bytes)
{
    if (bytes.trimmed().isEmpty()) {
        clear();
        return false;
    }
    // Parsing finishes before setBody clears anything, so a body that fails to parse leaves the
    // current report as it was.
    setBody(parseBody(bytes));
    return !m_body.isEmpty();
}

QByteArray Report::saveToBytes() const
{
    ReportBody b = m_body;
    // The live variables are in m_variables, including those the host added, so the list of the
    // loaded body is rebuilt from them. Expressions are saved, values given by setVariableValue
    // are not.
    b.variables.clear();
    for (const VariableSlot& v : m_variables)
        b.variables.push_back({v.name, v.expression});
    return writeBody(b);
}

bool Report::loadFromFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw BodyError(QStringLiteral("Cannot open %1: %2").arg(path, f.errorString()).toStdString());
    return loadFromBytes(f.readAll());
}

void Report::saveToFile(const QString& path) const
{
    QFile f(path);
    // The flush brings out buffered write errors here, while they can still be raised.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(saveToBytes()) < 0 || !f.flush())
        throw BodyError(QStringLiteral("Cannot write %1: %2").arg(path, f.errorString()).toStdString());
}

// The body is taken by value, so passing the report's own body() works although clear() empties it
// first. The data sets are created here but opened by prepare.
void Report::setBody(ReportBody body)
{
    clear();
    m_body = std::move(body);
    for (const VariableDef& v : m_body.variables)
        setVariable(v.name, v.expression);
    for (const DatasetDef& d : m_body.datasets)
        m_bodySources[d.name.toUpper()] = std::make_shared<SqlDataSource>(d.sql);
}

// Drops what belongs to the body, host-added variables included, so a host sets its variables
// after loading. Hooks, declared functions, host data sources, the database link and the file name
// stay.
void Report::clear()
{
    m_body = ReportBody{};
    m_variables.clear();
    m_bodySources.clear();
    m_script.clear();
    m_scriptCompiled = false;
    m_expressions.clear();
    m_pages.clear();
}

// The pointer leads into a vector, so it may dangle once a variable is added.
Report::VariableSlot* Report::findVariable(const QString& name)
{
    for (VariableSlot& v : m_variables)
        if (v.name.compare(name, Qt::CaseInsensitive) == 0)
            return &v;
    return nullptr;
}

void Report::setVariable(const QString& name, const QString& expression)
{
    if (VariableSlot* v = findVariable(name)) {
        v->expression = expression;
        // An older set value would otherwise hide the new expression.
        v->value.reset();
        return;
    }
    m_variables.push_back({name, expression, std::nullopt, false});
}

void Report::setVariableValue(const QString& name, const QVariant& value)
{
    if (!findVariable(name))
        setVariable(name, {});
    // Looked up again because setVariable may have just added the slot.
    findVariable(name)->value = value;
}

bool Report::hasVariable(const QString& name) const
{
    return const_cast<Report*>(this)->findVariable(name) != nullptr;
}

QVariant Report::variable(const QString& name)
{
    VariableSlot* v = findVariable(name);
    if (!v)
        throw ScriptError(QStringLiteral("Undeclared variable: '%1'").arg(name));
    ReportContext ctx(*this);
    return ctx.valueOf(*v);
}

// An unknown name or a failing expression also counts as 0, so a caller that must tell these from
// a real 0 uses variable().
double Report::numberVariable(const QString& name)
{
    try {
        const QVariant v = variable(name);
        if (value::isNull(v))
            return 0;
        return value::toDouble(v);
    } catch (const std::exception&) {
        return 0;
    }
}

QStringList Report::variableNames() const
{
    QStringList out;
    for (const VariableSlot& v : m_variables)
        out << v.name;
    return out;
}

// Doubles the inner quotes so that the text reads back as one literal: O'Brien becomes 'O''Brien'.
QString Report::quoted(const QString& text)
{
    QString t = text;
    t.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + t + QLatin1Char('\'');
}

void Report::addFunction(const QString& declaration, const QString& category, const QString& description)
{
    const QString name = declaredName(declaration);
    for (FunctionInfo& f : m_functions)
        if (f.name.compare(name, Qt::CaseInsensitive) == 0) {
            f = FunctionInfo{name, declaration, category, description};
            return;
        }
    m_functions.push_back(FunctionInfo{name, declaration, category, description});
}

bool Report::hasFunction(const QString& name) const
{
    for (const FunctionInfo& f : m_functions)
        if (f.name.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

void Report::addDataSource(const QString& name, std::shared_ptr<DataSource> source)
{
    // Keys are upper case to match the lookup in dataSource, which ignores case this way.
    m_hostSources[name.toUpper()] = std::move(source);
}

DataSource* Report::dataSource(const QString& name) const
{
    const QString up = name.toUpper();
    // A body data set hides a host source of the same name.
    if (auto it = m_bodySources.find(up); it != m_bodySources.end())
        return it->second.get();
    if (auto it = m_hostSources.find(up); it != m_hostSources.end())
        return it->second.get();
    return nullptr;
}

// Caches by the exact expression text. The reference stays valid while nested evaluations add
// entries, since the hash holds pointers to the expressions; clear() ends it.
const Expression& Report::compiled(const QString& expression)
{
    auto it = m_expressions.find(expression);
    if (it == m_expressions.end())
        it = m_expressions.insert(expression, std::make_shared<Expression>(expression));
    return **it;
}

QVariant Report::evaluate(const QString& expression)
{
    ReportContext ctx(*this);
    return compiled(expression).evaluate(ctx);
}

// "Total: [lines.SUM_]" with every [expression] replaced by its value.
QString Report::evaluateText(const QString& text, int decimals)
{
    QString out;
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('[')) {
            out += c;
            ++i;
            continue;
        }
        int depth = 0;
        qsizetype j = i;
        // Brackets inside a quoted literal do not count, and a doubled quote flips the flag twice
        // and so changes nothing. Nested brackets do count: "[a[1]]" yields the expression a[1].
        bool inString = false;
        for (; j < text.size(); ++j) {
            const QChar d = text.at(j);
            if (d == QLatin1Char('\''))
                inString = !inString;
            else if (!inString && d == QLatin1Char('['))
                ++depth;
            else if (!inString && d == QLatin1Char(']') && --depth == 0)
                break;
        }
        if (j >= text.size())
            throw ScriptError(QStringLiteral("']' expected in '%1'").arg(text));
        const QVariant v = evaluate(text.mid(i + 1, j - i - 1));
        // Fixed decimals apply to numbers but not to booleans: with 2 decimals 12.5 prints as
        // 12.50. A negative count leaves the formatting to toText.
        if (decimals >= 0 && value::isNumber(v) && v.metaType().id() != QMetaType::Bool)
            out += QString::number(value::toDouble(v), 'f', decimals);
        else
            out += value::toText(v);
        i = j + 1;
    }
    return out;
}

void Report::openDataSets()
{
    for (const DatasetDef& d : m_body.datasets) {
        std::vector<std::pair<QString, QVariant>> params;
        // A parameter without an expression takes the value of its own name, usually a variable.
        // Data sets open in body order, so the expressions of a later one can read records of an
        // earlier one.
        for (const DatasetParam& p : d.params)
            params.emplace_back(p.name, evaluate(p.expression.trimmed().isEmpty() ? p.name : p.expression));
        // Tested per data set, so a body without data sets prepares without a link.
        if (!m_link)
            throw ScriptError(QStringLiteral("Data set '%1' has no database").arg(d.name));
        m_bodySources.at(d.name.toUpper())->open(*m_link, params);
    }
}

// Lays the bands of one page template out on pages.
class Layout {
public:
    // Keeps references, so the report and the template must outlive the layout.
    Layout(Report& r, const PageTemplate& t) : m_r(r), m_t(t) {}

    // False when the report was terminated.
    bool run(const PrepareOptions& options)
    {
        m_options = &options;
        startPage();
        for (const Band& b : m_t.bands) {
            // Headers and footers are placed by startPage and finishPage, once per page, not in
            // the band sequence.
            if (b.kind == BandKind::PageHeader || b.kind == BandKind::PageFooter)
                continue;
            if (b.kind == BandKind::Data && !b.dataset.isEmpty()) {
                DataSource* ds = m_r.dataSource(b.dataset);
                if (!ds)
                    throw ScriptError(
                        QStringLiteral("Band '%1' names the unknown data set '%2'").arg(b.name, b.dataset));
                int line = 0;
                for (ds->first(); !ds->eof(); ds->next()) {
                    // Stopping here drops the page in progress; pages finished earlier stay in the
                    // report.
                    if (m_r.m_terminate || scriptsStopped())
                        return false;
                    m_r.m_lineNo = ++line;
                    printBand(b);
                }
                // Bands outside a data loop must not see the last row's number.
                m_r.m_lineNo = 0;
            } else {
                if (m_r.m_terminate || scriptsStopped())
                    return false;
                printBand(b);
            }
        }
        finishPage();
        return !m_r.m_terminate;
    }

private:
    bool endless() const { return m_t.height <= 0; }

    // Counts the designed heights, whether or not a footer is visible or grows.
    double footerHeight() const
    {
        double h = 0;
        for (const Band& b : m_t.bands)
            if (b.kind == BandKind::PageFooter)
                h += b.height;
        return h;
    }

    void startPage()
    {
        m_page = PreparedPage{};
        m_page.width = m_t.width;
        m_page.height = m_t.height;
        // Numbering goes on from the pages already in the report, across templates and, with
        // clearLast off, across preparations: after 3 pages the next is 4.
        m_r.m_pageNo = static_cast<int>(m_r.m_pages.size()) + 1;
        m_y = m_t.top;
        for (const Band& b : m_t.bands)
            if (b.kind == BandKind::PageHeader)
                place(b);
        // Marks where the content starts below the headers; place compares with it to tell whether
        // the page holds any content yet.
        m_contentTop = m_y;
    }

    void finishPage()
    {
        // Moves the footer to the bottom: height 297, bottom margin 10 and footer 15 put it at
        // 272. Content that already reaches lower pushes it further down. An endless page has no
        // bottom, so its footer follows the content and the page height is set afterwards.
        if (!endless())
            m_y = std::max(m_y, m_t.height - m_t.bottom - footerHeight());
        for (const Band& b : m_t.bands)
            if (b.kind == BandKind::PageFooter)
                place(b);
        if (endless())
            m_page.height = m_y + m_t.bottom;
        m_r.m_pages.push_back(std::move(m_page));
        if (m_options->progress)
            m_options->progress(static_cast<int>(m_r.m_pages.size()));
    }

    // A band of the content: one that does not fit starts a new page.
    void printBand(const Band& b) { place(b, true); }

    // Headers and footers come with mayBreak false; a break from inside them would call finishPage
    // and startPage again without end.
    void place(const Band& b, bool mayBreak = false)
    {
        // A hidden band takes up no height.
        if (!b.visible.trimmed().isEmpty() && !value::toBool(m_r.evaluate(b.visible)))
            return;
        std::vector<PreparedObject> objects = evaluateObjects(b);
        const double h = heightOf(b, objects);
        // With the limit at 272, a band of 15 at 260 would end at 275 and moves to a new page. The
        // last test keeps a band taller than the page from breaking again and again: at the top of
        // the content it is placed although it overflows.
        if (mayBreak && !endless() && m_y + h > m_t.height - m_t.bottom - footerHeight() && m_y > m_contentTop) {
            finishPage();
            startPage();
            // Page numbers inside the band follow the new page.
            objects = evaluateObjects(b);
        }
        put(objects);
        m_y += h;
    }

    static double heightOf(const Band& b, const std::vector<PreparedObject>& objects)
    {
        double h = b.height;
        for (const PreparedObject& o : objects)
            h = std::max(h, o.y + o.height);
        return h;
    }

    // Turns positions relative to the margin and band into page positions, and moves the objects
    // out of the list.
    void put(std::vector<PreparedObject>& objects)
    {
        for (PreparedObject& o : objects) {
            o.x += m_t.left;
            o.y += m_y;
            m_page.objects.push_back(std::move(o));
        }
    }

    std::vector<PreparedObject> evaluateObjects(const Band& b)
    {
        // Each source object gives one prepared object, a cross-tab one per cell.
        std::vector<std::vector<PreparedObject>> groups;
        for (const ReportObject& src : b.objects) {
            try {
                groups.push_back(evaluateObject(src));
            } catch (const ScriptError& e) {
                // Names the object, or its band if it has no name, and keeps the line and column
                // of the original error.
                const QString who = src.name.isEmpty() ? b.name : src.name;
                throw ScriptError(who.isEmpty() ? e.message() : who + QStringLiteral(": ") + e.message(), e.line(),
                                  e.column());
            }
        }
        // Objects below one that grew (a memo, a cross-tab) move down with it; objects
        // beside a cross-tab that widened move right with it.
        std::vector<double> shift(groups.size(), 0), shiftX(groups.size(), 0);
        for (std::size_t i = 0; i < groups.size(); ++i) {
            const ReportObject& src = b.objects[i];
            double bottom = src.y + src.height, right = src.x + src.width;
            for (const PreparedObject& o : groups[i]) {
                bottom = std::max(bottom, o.y + o.height);
                right = std::max(right, o.x + o.width);
            }
            const double grown = bottom - (src.y + src.height);
            const double widened = src.kind == ObjectKind::CrossTab ? right - (src.x + src.width) : 0;
            // Compares designed positions, so the order of the objects does not matter and shifts
            // add up: if a memo grows by 7 and one below it by 3, an object under both moves down
            // by 10.
            for (std::size_t j = 0; j < groups.size(); ++j) {
                if (j == i)
                    continue;
                const ReportObject& other = b.objects[j];
                // The tolerance counts an object that starts exactly at the lower edge as below
                // it.
                if (grown > 0 && other.y >= src.y + src.height - 1e-9)
                    shift[j] += grown;
                else if (widened > 0 && other.x >= src.x + src.width - 1e-9 && other.y < bottom &&
                         other.y + other.height > src.y)
                    shiftX[j] += widened;
            }
        }
        std::vector<PreparedObject> out;
        for (std::size_t i = 0; i < groups.size(); ++i)
            for (PreparedObject& o : groups[i]) {
                o.y += shift[i];
                o.x += shiftX[i];
                out.push_back(std::move(o));
            }
        return out;
    }

    std::vector<PreparedObject> evaluateObject(const ReportObject& src)
    {
        if (src.kind == ObjectKind::CrossTab || src.kind == ObjectKind::Chart) {
            DataSource* ds = m_r.dataSource(src.dataset);
            if (!ds)
                throw ScriptError(QStringLiteral("unknown data set '%1'").arg(src.dataset));
            // Cells and labels are evaluated with the report's names, without fixed decimals.
            const TableContext ctx{[this](const QString& e) { return m_r.evaluate(e); },
                                   [this](const QString& t) { return m_r.evaluateText(t, -1); }};
            if (src.kind == ObjectKind::CrossTab)
                return prepareCrossTab(src, *ds, ctx, roomRight() - src.x);
            return {prepareChart(src, *ds, ctx)};
        }
        PreparedObject o;
        o.kind = src.kind;
        o.name = src.name;
        o.x = src.x;
        o.y = src.y;
        o.width = src.width;
        o.height = src.height;
        o.align = src.align;
        o.fontSize = src.fontSize;
        o.bold = src.bold;
        o.italic = src.italic;
        o.frame = src.frame;
        o.barcodeType = src.barcodeType;
        o.picture = src.picture;
        if (src.kind == ObjectKind::Text || src.kind == ObjectKind::Memo) {
            const QString text = m_r.evaluateText(src.text, src.decimals);
            o.lines = text.split(QLatin1Char('\n'));
            // Splitting at the line feed leaves the carriage return of CR LF line ends, which
            // would count in the measured width.
            for (QString& l : o.lines)
                if (l.endsWith(QLatin1Char('\r')))
                    l.chop(1);
            if (src.kind == ObjectKind::Memo)
                o.lines = wrap(o.lines, src);
            // Positions are still relative to the left margin here, so the room starts at 0.
            fitToWidth(o, 0, roomRight());
            // Comes after the fit because that may have reduced the font: four lines at size 10
            // need 16.93 mm. The designed height is the minimum.
            if (src.stretch)
                o.height = std::max(src.height, lineHeightMm(o.fontSize) * static_cast<double>(o.lines.size()));
        } else if (src.kind == ObjectKind::Barcode) {
            // The whole text is one expression here, not a text with bracketed parts.
            o.lines = {value::toText(m_r.evaluate(src.text))};
        }
        return {std::move(o)};
    }

    // The printable width of the page, from the left margin.
    double roomRight() const { return m_t.width - m_t.left - m_t.right; }

    // Breaks lines at blanks so that none is wider than the object, as the font draws
    // them. A word wider than the object alone stays whole on its line (a number is
    // never split): the object then widens to it (fitToWidth).
    static QStringList wrap(const QStringList& lines, const ReportObject& o)
    {
        const auto fits = [&](const QString& s) {
            return textWidthMm(s, o.fontSize, o.bold, o.italic) <= o.width + 1e-9;
        };
        QStringList out;
        for (const QString& line : lines) {
            QString rest = line;
            while (!fits(rest)) {
                // The longest head that fits, ended at a blank where there is one.
                qsizetype n = 1, over = rest.size();
                // Binary search: a head of over characters is too wide and one of n fits, except
                // that the first character is taken without a test.
                while (over - n > 1) {
                    const qsizetype mid = n + (over - n) / 2;
                    (fits(rest.left(mid)) ? n : over) = mid;
                }
                // The search starts at n, the character after the head, so a blank right behind a
                // full head counts. With room for 6 equal characters, "aaa bbb ccc" breaks into
                // three lines.
                qsizetype cut = rest.lastIndexOf(QLatin1Char(' '), n);
                if (cut <= 0)
                    cut = rest.indexOf(QLatin1Char(' '));
                // A cut above 0 shortens the rest on each pass, which ends the loop.
                if (cut <= 0)
                    break;
                out << rest.left(cut).trimmed();
                rest = rest.mid(cut).trimmed();
            }
            out << rest;
        }
        return out;
    }

    Report& m_r;
    const PageTemplate& m_t;
    const PrepareOptions* m_options = nullptr;
    PreparedPage m_page;
    double m_y = 0;
    double m_contentTop = 0;
};

bool Report::prepare(const PrepareOptions& options)
{
    // A terminate() that came before this call is forgotten; it has to arrive while prepare runs.
    m_terminate = false;
    m_budget.reset();
    if (options.clearLast)
        m_pages.clear();
    if (m_body.isEmpty())
        return false;
    m_preparing = true;
    // Runs on each way out, errors included, so the counters and the shared budget do not stay
    // active after the preparation.
    struct Reset {
        Report& r;
        ~Reset()
        {
            r.m_pageNo = 0;
            r.m_lineNo = 0;
            r.m_preparing = false;
        }
    } reset{*this};
    // The dialog pages ask the parameters first: a cancelled page opens no data set and
    // runs no script.
    for (const DialogPage& d : m_body.dialogs) {
        if (m_dialogHook) {
            if (!m_dialogHook(*this, d))
                return false;
            continue;
        }
        // Without a hook the control's value stands for both ends of the input; labels and buttons
        // carry no input.
        for (const DialogControl& c : d.controls)
            if (c.kind != ControlKind::Label && c.kind != ControlKind::Button)
                setControlVariables(*this, c, c.value, c.value);
    }
    // Must follow the dialogs, whose variables may feed the parameters, and precede the script,
    // which may read the data.
    openDataSets();
    if (!m_scriptCompiled) {
        m_script.compile(m_body.script);
        // Set after compiling, so a script that failed to compile is tried again next time. Later
        // preparations reuse it until clear().
        m_scriptCompiled = true;
    }
    ReportContext ctx(*this);
    m_script.run(ctx);
    for (const PageTemplate& t : m_body.pages) {
        if (!Layout(*this, t).run(options))
            return false;
    }
    // Not reached when the layout was stopped or an error was raised.
    if (options.finished)
        options.finished();
    return !m_terminate;
}

} // namespace report
