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

// True when ParameterizeScript would give script this shape, with quoted literals for
// every "?": the same text outside the literals, a literal wherever the shape has "?".
// The shape is one without quotes, comments, name parameters or a "?" of its own (those
// of the inserts a receiver groups). Appends the literals' values to texts then; on false
// texts is left as it was. Made for the many statements of one shape in a batch: nothing
// is built but the values.
bool MatchesShape(QStringView shape, QStringView script, LiteralTexts& texts);

} // namespace saveno
