#pragma once
#include <QByteArray>
#include <QString>
#include <QStringView>

#include <utility>
#include <vector>

namespace saveno {

// A received statement with its literal values taken out, so that statements of one
// table and one kind that differ only in their values share one prepared statement.
struct ParameterizedScript {
    // One parameter position of the shape, in the order of appearance.
    struct Slot {
        bool blob = false; // a ":NAME" blob parameter of the original text
        QString value;     // the literal's value otherwise (quotes removed, doubled quotes undone)
    };
    // The text with every taken-out literal turned into "?"; ":NAME" parameters stay.
    QString shape;
    std::vector<Slot> params;
    // False when nothing was taken out: the text is prepared as it stands.
    bool changed = false;
};

// Quoted string literals always become parameters; unquoted numbers only where the
// accumulate builder puts an amount ("update or insert into ... N+(select coalesce(sum(").
// Comments and quoted identifiers are left as they are. Text the scanner cannot follow
// (an unterminated quote) is returned unchanged.
ParameterizedScript ParameterizeScript(const QString& script);

// Literal values as UTF-8, one after another: (offset, length) of each in bytes.
struct LiteralTexts {
    QByteArray bytes;
    std::vector<std::pair<qsizetype, qsizetype>> spans;
    void clear()
    {
        bytes.clear();
        spans.clear();
    }
    // Appends one value.
    void append(QStringView value);
};

// Tells the statements ParameterizeScript would give one shape, with quoted literals for
// every "?": the same text outside the literals, a literal wherever the shape has "?".
// The shape is one without quotes, comments, name parameters or a "?" of its own (those
// of the inserts a receiver groups). Made for the many statements of one shape in a
// batch: nothing is built but the values.
class ShapeMatcher {
public:
    explicit ShapeMatcher(QString shape);
    const QString& shape() const { return m_shape; }
    // How many literals a statement of the shape has.
    std::size_t params() const { return m_marks.size(); }
    // Appends the literals' values of script to texts when it has the shape; on false
    // texts is left as it was.
    bool matches(QStringView script, LiteralTexts& texts) const;

private:
    QString m_shape;
    std::vector<qsizetype> m_marks; // where the "?"s stand
    bool m_never = false;           // a "?" glued to a name: no literal can stand there
};

} // namespace saveno
