#pragma once
#include "common/report/prepared.h"

class QPainter;

namespace report {

// Paints a chart object into its box (k device dots per millimetre). On the GUI thread
// of a widget application the chart is drawn by Qt Charts; elsewhere (programs with
// only a QGuiApplication, worker threads) its title and values are written as text.
void drawChart(QPainter& painter, const PreparedObject& chart, double k);

} // namespace report
