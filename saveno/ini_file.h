#pragma once
#include <QByteArray>
#include <QString>

#include <map>

namespace saveno {

// The values of one section of an ini file, by key in lower case. Lines are
// "key=value"; ";" and "#" start comments; the text after "=" is kept as it is (trimmed),
// so passwords with "," or ";" inside survive.
std::map<QString, QString> readIniSection(const QByteArray& content, const QString& section);

}  // namespace saveno
