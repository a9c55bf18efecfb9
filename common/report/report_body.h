#pragma once
#include "common/report/dialog_page.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <stdexcept>
#include <vector>

namespace report {

// The body could not be read: what is wrong with it.
class BodyError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Lengths are millimetres; font sizes points.
enum class ObjectKind { Text, Memo, Line, Barcode, Picture, CrossTab, Chart };
enum class Align { Left, Center, Right };

struct ReportObject {
    ObjectKind kind = ObjectKind::Text;
    QString name;
    double x = 0, y = 0, width = 0, height = 0;
    // Text and memo: literal text with [expression] fields. Barcode: the expression of
    // its data. Picture: unused.
    QString text;
    Align align = Align::Left;
    double fontSize = 9;
    bool bold = false;
    bool italic = false;
    bool frame = false;   // a border around the object
    bool stretch = false; // memo: the band grows with its lines
    int decimals = -1;    // fixed decimals for numbers in fields; -1 as they come
    QString barcodeType;  // "ean13" or "code39"
    QByteArray picture;   // picture bytes (PNG, JPEG ...)
    // Cross-tab and chart: the data set walked, record by record, when the band prints.
    // A cross-tab sums `values` into a cell for each pair of `rows` and `columns` (its
    // text is the corner caption, `total` the caption of the totals, none without one);
    // a chart sums `values` per `rows` value (its categories) and its text is the title.
    QString dataset;
    QString rows, columns, values; // expressions
    QString total;
    QString chartType; // "bar", "line" or "pie"
};

enum class BandKind { Title, PageHeader, Header, Data, Footer, Summary, PageFooter };

struct Band {
    BandKind kind = BandKind::Data;
    QString name;
    double height = 5;
    QString dataset; // Data: repeated once per record; empty: printed once
    QString visible; // an expression; the band prints only while it is true (empty: always)
    std::vector<ReportObject> objects;
};

struct PageTemplate {
    double width = 210, height = 297; // a height of 0 makes one page as long as its content
    double left = 10, top = 10, right = 10, bottom = 10;
    std::vector<Band> bands;
};

struct DatasetParam {
    QString name;
    QString expression; // empty: the parameter's own name
};

struct DatasetDef {
    QString name;
    QString sql;
    std::vector<DatasetParam> params;
};

struct VariableDef {
    QString name;
    QString expression;
};

// A report body as it is stored: UTF-8 XML of our own, so that its text can be searched.
struct ReportBody {
    QString name;
    QString description;
    std::vector<VariableDef> variables;
    std::vector<DatasetDef> datasets;
    QString script;
    std::vector<DialogPage> dialogs; // shown in this order before preparation
    std::vector<PageTemplate> pages;

    bool isEmpty() const { return pages.empty() && script.trimmed().isEmpty() && datasets.empty(); }
};

// Raises BodyError for text that is not a body.
ReportBody parseBody(const QByteArray& bytes);
QByteArray writeBody(const ReportBody& body);

// The file extension of design files.
inline constexpr const char* DesignFileExtension = "trp";

} // namespace report
