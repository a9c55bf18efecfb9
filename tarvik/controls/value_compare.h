#pragma once
#include <QVariant>

namespace tarvik {

// Null (or an unset value) for the controls: both stand for "no value".
inline bool IsNullValue(const QVariant& v)
{
    return !v.isValid() || v.isNull();
}

// Equality of values as the value controls use it: Null equals only Null, two texts are
// compared case-sensitively, a text and a number are compared as numbers, numbers of
// different kinds by value. A text that is not a number compared with a number raises
// std::invalid_argument.
bool ValuesEqual(const QVariant& a, const QVariant& b);

}  // namespace tarvik
