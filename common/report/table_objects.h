#pragma once
#include "common/report/data_source.h"
#include "common/report/prepared.h"
#include "common/report/report_body.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <vector>

namespace report {

// What the cross-tab and the chart need of the report while they are laid out: the
// value of an expression and a text with [expression] fields, for the current record.
struct TableContext {
    std::function<QVariant(const QString&)> evaluate;
    std::function<QString(const QString&)> text;
};

// Walks the data set from its first record (the cursor is put back where it was) and
// lays the cross-tab out as cells, each a framed box with its text inside: a header row
// with the corner caption and the columns' values, a row per rows' value with its sums,
// and with a total caption a totals column and row. Rows and columns keep the order in
// which the data set first gives them. Positions are relative to the band. A column is
// as wide as its share of the object or, when that is too narrow, as its widest text;
// a table that then needs more than room (the width from its left edge to the band's
// right edge; 0 for no limit) is set in a smaller font (see fitToWidth).
std::vector<PreparedObject> prepareCrossTab(const ReportObject& src, DataSource& data, const TableContext& ctx,
                                            double room = 0);

// The chart's title and a point per category with the sum of its values.
PreparedObject prepareChart(const ReportObject& src, DataSource& data, const TableContext& ctx);

// A sum as the report shows it: with the object's decimals, or as the value comes.
QString sumText(double sum, int decimals);

} // namespace report
