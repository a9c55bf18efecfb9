#pragma once
// Small helpers the training schedule's files share.
#include <QString>
#include <QVariant>

#include <cstdint>

namespace tarvik::training {

QVariant id64(std::int64_t v);
bool isSet(const QVariant& v);
// The text of a message key in the session's language (the key itself without texts).
QString message(const QString& key);

} // namespace tarvik::training
