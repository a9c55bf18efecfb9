#pragma once
#include "common/report/report_body.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace report {

// One object placed on a prepared page: its box on the page (millimetres from the
// page's top left corner) and what it shows, every field already evaluated.
// One value of a chart: its category, the sum and the sum as the report shows it.
struct ChartPoint {
    QString label;
    double value = 0;
    QString text;
};

struct PreparedObject {
    ObjectKind kind = ObjectKind::Text;
    QString name;
    double x = 0, y = 0, width = 0, height = 0;
    QStringList lines; // text and memo: the lines shown; barcode: its data in lines[0]
    Align align = Align::Left;
    double fontSize = 9;
    bool bold = false;
    bool italic = false;
    bool frame = false;
    QString barcodeType;
    QByteArray picture;
    // Chart: its kind and values; lines hold its title and "label value" per point, the
    // texts it shows.
    QString chartType;
    std::vector<ChartPoint> points;
};

struct PreparedPage {
    double width = 210, height = 297;
    std::vector<PreparedObject> objects;
};

// The page as text objects only: each chart becomes its title and a row per point
// (the label and the value side by side), so that text and table exports carry what
// the chart shows.
PreparedPage textView(const PreparedPage& page);

// A prepared report as a file: the pages as they were laid out, to be shown or printed
// later without the database. parsePrepared raises BodyError for bytes that are not one.
QByteArray writePrepared(const std::vector<PreparedPage>& pages);
std::vector<PreparedPage> parsePrepared(const QByteArray& bytes);

// The height of one text line of a font size, in millimetres, and the width reckoned for
// one character where no font can be measured.
double lineHeightMm(double fontSize);
double charWidthMm(double fontSize);

// How wide a text is on the page, in millimetres, for a font size in points. The drawn
// outputs install the measure of the font they draw with (page_output.h), so that
// preparation breaks lines where the drawing has room for them; without one (a program
// that draws nothing) the width is reckoned from the font size.
using TextMeasure = double (*)(const QString& text, double fontSize, bool bold, bool italic);
void setTextMeasure(TextMeasure measure);
double textWidthMm(const QString& text, double fontSize, bool bold, bool italic);

// No value is ever cut on a page. A text wider than its object widens the object, as a
// designer's auto width does: to the right when it is aligned left, to the left when
// aligned right, both ways when centred. Where that would leave the room between
// roomLeft and roomRight (the band's printable width) the object is kept inside it and
// its font made smaller, down to MinFontSize; a text that still does not fit grows past
// the room rather than be cut. Line breaks stay as they are.
inline constexpr double MinFontSize = 5;
// What a fitted text keeps free beside it, so that rounding on a device does not clip it.
inline constexpr double FitSlackMm = 0.3;
void fitToWidth(PreparedObject& object, double roomLeft, double roomRight);

} // namespace report
