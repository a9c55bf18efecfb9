#include "tarvik/controls/value_compare.h"

#include <QDateTime>
#include <QString>

#include <stdexcept>

namespace tarvik {
namespace {

bool isText(const QVariant& v)
{
    return v.typeId() == QMetaType::QString || v.typeId() == QMetaType::QByteArray;
}

double asNumber(const QVariant& v)
{
    if (isText(v)) {
        bool ok = false;
        const double d = v.toString().trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        if (!ok)
            throw std::invalid_argument("the text \"" + v.toString().toStdString() + "\" is not a number");
        return d;
    }
    if (v.typeId() == QMetaType::Bool)
        return v.toBool() ? 1.0 : 0.0;
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (!ok)
        throw std::invalid_argument("the value does not convert to a number");
    return d;
}

bool isIntegral(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Short: case QMetaType::UShort: case QMetaType::Long: case QMetaType::ULong:
    case QMetaType::Char: case QMetaType::SChar: case QMetaType::UChar:
        return true;
    default:
        return false;
    }
}

}  // namespace

bool ValuesEqual(const QVariant& a, const QVariant& b)
{
    const bool an = IsNullValue(a), bn = IsNullValue(b);
    if (an || bn)
        return an && bn;
    if (isText(a) && isText(b))
        return a.toString() == b.toString();
    const int ta = a.typeId(), tb = b.typeId();
    const bool dates = ta == QMetaType::QDateTime || ta == QMetaType::QDate || ta == QMetaType::QTime;
    if (dates && ta == tb)
        return a == b;
    // Record ids are 64-bit: compare them exactly before any conversion to double.
    if (isIntegral(a) && isIntegral(b))
        return a.toLongLong() == b.toLongLong();
    return asNumber(a) == asNumber(b);
}

}  // namespace tarvik
