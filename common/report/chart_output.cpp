/*
 * Draws one chart object of a prepared report, as a pie, a line or bars, into its box on a
 * painter. The box is given in millimetres and k is the number of device units per millimetre. A
 * QChart is laid out in a temporary scene, with room reserved for the names, and rendered into the
 * box; the names and values are then written over it with the painter, scaled by the same factor.
 * The order matters: names are measured before the layout, and their places are read from it
 * afterwards. Where charts cannot be drawn, the object's lines are written as plain text.
 */
#include "common/report/chart_output.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QPainter>
#include <QThread>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QLineSeries>
#include <QtCharts/QPieSeries>
#include <QtCharts/QValueAxis>

#include <algorithm>
#include <cmath>

namespace report {

namespace {

// The chart is laid out at screen scale and then scaled into the box, so that it keeps
// its proportions on every device.
constexpr double SceneDotsPerMm = 96 / 25.4;

// Turns points into scene pixels at 0.3528 mm a point: 10 points give 10 * 0.3528 * 3.7795 = 13.3,
// so 13 pixels. At least 1, because Qt does not accept a pixel size of zero.
QFont chartFont(double fontSize, bool bold)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(fontSize * 0.3528 * SceneDotsPerMm))));
    f.setBold(bold);
    return f;
}

bool chartsCanDraw()
{
    QCoreApplication* app = QCoreApplication::instance();
    // Charts are built on graphics widgets, which need a QApplication and its thread. Without an
    // application the cast gives null, and app->thread() is not reached.
    return qobject_cast<QApplication*>(app) && QThread::currentThread() == app->thread();
}

void drawAsText(QPainter& p, const PreparedObject& o, double k)
{
    p.save();
    const QRectF box(o.x * k, o.y * k, o.width * k, o.height * k);
    // Lines that do not fit are cut at the box and do not run over neighbouring objects.
    p.setClipRect(box);
    QFont f = chartFont(o.fontSize, false);
    // chartFont sizes for the scene; here the text goes straight to the device, so k takes the
    // place of the scene scale.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(o.fontSize * 0.3528 * k))));
    p.setFont(f);
    const double lh = lineHeightMm(o.fontSize) * k;
    for (int i = 0; i < o.lines.size(); ++i)
        p.drawText(QRectF(box.x(), box.y() + lh * i, box.width(), lh), Qt::AlignLeft | Qt::AlignVCenter, o.lines[i]);
    p.restore();
}

double maxValue(const PreparedObject& o)
{
    // Starting from 0 keeps zero in the range: values -3 and -1 give a maximum of 0 and, in
    // minValue, a minimum of -3.
    double m = 0;
    for (const ChartPoint& pt : o.points)
        m = std::max(m, pt.value);
    return m;
}

double minValue(const PreparedObject& o)
{
    double m = 0;
    for (const ChartPoint& pt : o.points)
        m = std::min(m, pt.value);
    return m;
}

// A category's name in lines no wider than width (pixels of the font), broken at blanks.
QStringList labelLines(const QString& label, const QFontMetricsF& fm, double width)
{
    // Words join a line while they fit. With a width of 60, a blank of 4 and words of 30, 20 and
    // 40, the first two make 54 and the third would make 98, so it starts a new line. A single
    // word wider than the width stays whole, and an empty label gives one empty line.
    QStringList out;
    QString line;
    for (const QString& word : label.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString joined = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (!line.isEmpty() && fm.horizontalAdvance(joined) > width) {
            out << line;
            line = word;
        } else {
            line = joined;
        }
    }
    if (!line.isEmpty() || out.isEmpty())
        out << line;
    return out;
}

} // namespace

void drawChart(QPainter& p, const PreparedObject& o, double k)
{
    if (!chartsCanDraw()) {
        drawAsText(p, o, k);
        return;
    }
    const QRectF scene(0, 0, o.width * SceneDotsPerMm, o.height * SceneDotsPerMm);
    QGraphicsScene graphics;
    auto* chart = new QChart;
    // The scene now owns the chart, and the chart will own its series and axes, so all of them go
    // when the function ends.
    graphics.addItem(chart);
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setBackgroundRoundness(0);
    chart->setMargins(QMargins(2, 2, 2, 2));
    chart->legend()->hide();
    chart->setTitleFont(chartFont(o.fontSize, true));
    // value(0) gives an empty title when the object has no lines.
    chart->setTitle(o.lines.value(0));
    const QFont font = chartFont(o.fontSize, o.bold);
    QStringList labels;
    for (const ChartPoint& pt : o.points)
        labels << pt.label;
    QAbstractSeries* series = nullptr;
    if (o.chartType == QLatin1String("pie")) {
        auto* pie = new QPieSeries;
        // A negative value becomes an empty slice, so each point still has its slice and its name.
        for (const ChartPoint& pt : o.points)
            pie->append(pt.label + QLatin1Char(' ') + pt.text, std::max(0.0, pt.value));
        pie->setPieSize(0.9);
        chart->addSeries(pie);
        series = pie;
    } else {
        auto* categories = new QBarCategoryAxis;
        categories->append(labels);
        categories->setLabelsFont(font);
        // The axis would cut a name that is wider than its category to a letter or two:
        // the names are drawn below the chart instead (see below), whole.
        categories->setLabelsVisible(false);
        auto* values = new QValueAxis;
        const double top = maxValue(o), bottom = minValue(o);
        // Room above the highest point for its value.
        values->setRange(bottom, top > bottom ? top + (top - bottom) * 0.15 : bottom + 1);
        values->setLabelsFont(font);
        values->setLabelsVisible(false);
        values->setGridLineVisible(false);
        if (o.chartType == QLatin1String("line")) {
            auto* line = new QLineSeries;
            for (std::size_t i = 0; i < o.points.size(); ++i)
                line->append(static_cast<double>(i), o.points[i].value);
            line->setPointsVisible(true);
            series = line;
        } else {
            auto* set = new QBarSet(o.lines.value(0));
            for (const ChartPoint& pt : o.points)
                *set << pt.value;
            auto* bars = new QBarSeries;
            bars->append(set);
            series = bars;
        }
        // Series and axes must belong to the chart before attachAxis can link them.
        chart->addSeries(series);
        chart->addAxis(categories, Qt::AlignBottom);
        chart->addAxis(values, Qt::AlignLeft);
        series->attachAxis(categories);
        series->attachAxis(values);
    }
    // A pie's slices are named below it, a line each, where their texts have the whole
    // width (the chart's own legend cuts them short).
    const bool pie = o.chartType == QLatin1String("pie");
    const double legendLine = QFontMetricsF(font).height() * 1.2;
    // The names take at most half the height: with a scene of 200, lines of 20 and 8 slices, 160
    // is cut to 100.
    const double legendHeight =
        pie ? std::min(scene.height() / 2, legendLine * static_cast<double>(o.points.size())) : 0;
    // Bars and lines: each category's name below it in the category's width, broken at
    // blanks, in a smaller font where one word is wider than that (never below 5 points).
    QFont labelFont = font;
    std::vector<QStringList> names;
    double namesHeight = 0;
    if (!pie && !o.points.empty()) {
        // An estimate, since the true plot width is known only after the layout, which in turn
        // needs the height of the names.
        const double slot = scene.width() * 0.9 / static_cast<double>(o.points.size());
        double widest = 0;
        for (const ChartPoint& pt : o.points)
            for (const QString& word : pt.label.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                widest = std::max(widest, QFontMetricsF(labelFont).horizontalAdvance(word));
        const int smallest = std::max(1, static_cast<int>(std::lround(5 * 0.3528 * SceneDotsPerMm)));
        // Shrinks in proportion: at 13 pixels, a widest word of 80 in a slot of 60 gives 9.75,
        // rounded down to 9.
        if (widest > slot)
            labelFont.setPixelSize(
                std::max(smallest, static_cast<int>(std::floor(labelFont.pixelSize() * slot / widest))));
        const QFontMetricsF fm(labelFont);
        std::size_t most = 1;
        for (const ChartPoint& pt : o.points) {
            names.push_back(labelLines(pt.label, fm, slot));
            most = std::max(most, static_cast<std::size_t>(names.back().size()));
        }
        // Limited to a third of the height, so that long names leave room for the plot; the bottom
        // margin below keeps this strip free.
        namesHeight = std::min(scene.height() / 3, fm.height() * static_cast<double>(most));
        chart->setMargins(QMargins(2, 2, 2, 2 + static_cast<int>(std::ceil(namesHeight))));
    }
    chart->setGeometry(QRectF(scene.x(), scene.y(), scene.width(), scene.height() - legendHeight));
    // Lays the chart out now: it is drawn at once, without an event loop.
    QCoreApplication::sendPostedEvents(chart, 0);
    // The plot area and the mapped positions read further down come from this layout.
    chart->layout()->activate();

    const QRectF box(o.x * k, o.y * k, o.width * k, o.height * k);
    p.save();
    graphics.render(&p, box, scene);
    // Box and scene have the same proportions, so one factor serves both directions.
    const double s = box.width() / scene.width();
    if (pie) {
        // The cast holds because the same chart type made the series a QPieSeries above.
        const auto slices = static_cast<QPieSeries*>(series)->slices();
        QFont f = font;
        f.setPixelSize(std::max(1, static_cast<int>(std::lround(font.pixelSize() * s))));
        p.setFont(f);
        const double lh = legendLine * s;
        const double top = box.y() + (scene.height() - legendHeight) * s;
        // Stops at the last line that fits the reserved height: 100 with lines of 20 names five
        // slices. The half unit absorbs rounding.
        for (qsizetype i = 0; i < slices.size() && (i + 1) * lh <= legendHeight * s + 0.5; ++i) {
            const double y = top + static_cast<double>(i) * lh;
            p.fillRect(QRectF(box.x() + lh * 0.2, y + lh * 0.25, lh * 0.5, lh * 0.5), slices[i]->brush());
            p.setPen(Qt::black);
            p.drawText(QRectF(box.x() + lh, y, box.width() - lh, lh), Qt::AlignLeft | Qt::AlignVCenter,
                       slices[i]->label());
        }
    } else {
        // The values as the report shows them, above their points.
        QFont f = font;
        f.setPixelSize(std::max(1, static_cast<int>(std::lround(font.pixelSize() * s))));
        p.setFont(f);
        p.setPen(Qt::black);
        const double lh = QFontMetricsF(f).height();
        // The names below the plot, centred under their categories.
        QFont nf = labelFont;
        nf.setPixelSize(std::max(1, static_cast<int>(std::lround(labelFont.pixelSize() * s))));
        const double nameLine = QFontMetricsF(nf).height();
        // Now taken from the real plot area; the lower limit of 1 avoids a division by zero when
        // there are no points.
        const double slot =
            chart->plotArea().width() * s / static_cast<double>(std::max<std::size_t>(1, o.points.size()));
        const double below = box.y() + (chart->plotArea().bottom() + 2) * s;
        p.setFont(nf);
        for (std::size_t i = 0; i < names.size(); ++i) {
            // The middle of the category: with a slot of 40, the third name is centred 100 to the
            // right of the plot's left edge.
            const double cx = box.x() + (chart->plotArea().left() * s) + slot * (static_cast<double>(i) + 0.5);
            for (qsizetype l = 0; l < names[i].size(); ++l)
                p.drawText(QRectF(cx - slot / 2, below + nameLine * static_cast<double>(l), slot, nameLine),
                           Qt::AlignCenter, names[i][l]);
        }
        p.setFont(f);
        for (std::size_t i = 0; i < o.points.size(); ++i) {
            // The x value is the point's index, the same one the line series was filled with and
            // the place of the bar's category.
            const QPointF at = chart->mapToPosition(QPointF(static_cast<double>(i), o.points[i].value), series);
            const QPointF on(box.x() + at.x() * s, box.y() + at.y() * s);
            // The rectangle is as wide as the whole box, so a long value is not squeezed into its
            // category, and it ends a tenth of a line above the point.
            p.drawText(QRectF(on.x() - box.width() / 2, on.y() - lh * 1.1, box.width(), lh), Qt::AlignCenter,
                       o.points[i].text);
        }
    }
    p.restore();
}

} // namespace report
