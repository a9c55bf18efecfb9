#pragma once
#include "common/report/report.h"

#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>

namespace tarvik {

// What a report window takes from the form it was opened from (its owner): a
// catalogue's list rows as "CurrentDataset", its marked rows, its current row and group,
// and a journal's period.

// The owner's list rows as the data set "CurrentDataset"; nothing when the owner has no
// list.
void AddOwnerDataset(report::Report& rep, QWidget* owner);
// The ids of the owner list's marked rows, joined with "." (empty when none or no list).
QString OwnerSelectedValues(QWidget* owner);
// The report variable SelectedValues: the marked ids between single quotes.
void LoadOwnerValues(report::Report& rep, QWidget* owner);
// "id", "<id>": the owner list's current row; "grp_id", "<grp_id>": its current group.
bool OwnerValue(QWidget* owner, const QString& name, QVariant& value);
// A field of the owner list's current row by its name; false when it has none.
bool OwnerFieldValue(QWidget* owner, const QString& name, QVariant& value);
// "DATEFROM" and "DATETO" of a journal owner: the dates of its period.
bool OwnerFunction(QWidget* owner, const QString& name, QVariant& result);
// The function hook of a report window: the program's functions first, then the owner's
// (an error of the owner's leaves the result as it was).
void SetOwnerFunctionHook(report::Report& rep, const QPointer<QWidget>& owner);

} // namespace tarvik
