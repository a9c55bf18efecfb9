#pragma once
#include <QHash>
#include <QString>

namespace tarvik {

// A settings file of "[section]" headers and "key=value" lines. Section and key names
// compare without case; a value is the rest of its line after the first "=", trimmed,
// and is never interpreted (";", "," and "\" are ordinary characters in a value).
// Lines starting with ";" or "#" are comments; a repeated key keeps its last value.
class IniFile {
public:
    IniFile() = default;
    static IniFile parse(const QByteArray& text);
    // An unreadable or missing file reads as an empty one.
    static IniFile load(const QString& path);

    bool contains(const QString& section, const QString& key) const;
    QString value(const QString& section, const QString& key, const QString& fallback = {}) const;

private:
    QHash<QString, QString> m_values;  // "section\nkey" in lower case
};

}  // namespace tarvik
