/*
 * Small inline helpers that convert amounts and read workstation and global options by name.
 */
#pragma once
// The payment window's conversions and option readers, shared by its halves.
#include "common/money/money.h"
#include "common/sql/sql_helpers.h"
#include "tarvik/forms/uGeoGrid.h"

#include <QString>
#include <QVariant>

namespace tarvik::front_payment {

// Two decimals and a dot whatever the locale: 12.5 gives "12.50".
inline QString amountText(double v)
{
    return QString::number(v, 'f', 2);
}

inline Money toMoney(double v)
{
    return Money::fromDouble(v);
}

inline double units(Money m)
{
    return m.toDouble();
}

inline int optionInt(const char* name)
{
    return WsOptionInt(QString::fromLatin1(name));
}

// The name becomes part of the statement's text, so pass only fixed column names.
inline QVariant globalOption(const char* name)
{
    return SqlExecValue(QStringLiteral("select ") + QString::fromLatin1(name) + QStringLiteral(" from GLOBAL_OPTIONS_GET"));
}

} // namespace tarvik::front_payment
