#pragma once
// Small helpers the training schedule's files share (beside the record value tests of
// variant_values.h).
#include "common/types/variant_values.h"

#include <QString>
#include <QVariant>

#include <cstdint>

namespace tarvik::training {

// The text of a message key in the session's language (the key itself without texts).
QString message(const QString& key);

} // namespace tarvik::training
