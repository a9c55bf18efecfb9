#pragma once
#include "common/report/prepared.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace report {

// The text objects of every page as rows: the objects that share a top edge form one
// row, left to right; a memo's lines are one value.
std::vector<QStringList> textRows(const PreparedPage& page);

// One page after another as positioned blocks of text, in millimetres (fixed width and
// line height, lines never wrapped by the browser; empty lines kept as the layout has
// them).
QByteArray exportHtml(const std::vector<PreparedPage>& pages, const QString& title);

// The pages as a plain XML document: <report title> with one <page> per page, one <row>
// per line of objects and one <cell> per object (its place in millimetres and its text).
QByteArray exportXml(const std::vector<PreparedPage>& pages, const QString& title);

// A rich-text document: each row a paragraph with tab stops where its objects begin,
// bold and italic as on the page, a page break between pages.
QByteArray exportRtf(const std::vector<PreparedPage>& pages, const QString& title);

// An OpenDocument text file of the same paragraphs.
bool exportOdt(const std::vector<PreparedPage>& pages, const QString& path, const QString& title,
               QString* error = nullptr);

// Writes bytes to a file, replacing it.
bool writeFile(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// Spreadsheets and DBF tables get the text rows of every page in order: the OpenDocument
// spreadsheet and the spreadsheet program's binary workbook one sheet with a cell per
// value (a number cell with the report's decimals for a value that reportNumber reads,
// a text cell for any other), the DBF table text fields COL1, COL2 ... in the Windows
// code page. Each
// has a writer from the start, which a program may replace.
// A value as the report writes a number ("-1234.50": a minus, digits, a point and
// decimals): its value and decimals. Texts a number would change are not numbers: a
// leading zero ("007"), more than 15 digits before the point, blanks or group marks.
bool reportNumber(const QString& text, double& value, int& decimals);

enum class TableFormat { Spreadsheet, LegacySpreadsheet, Dbf };
struct TableSheet {
    QString title;
    std::vector<QStringList> rows; // every page's rows in order
};
using TableFileWriter = std::function<bool(const QString& path, const TableSheet& sheet, QString* error)>;
void setTableFileWriter(TableFormat format, TableFileWriter writer);
bool hasTableFileWriter(TableFormat format);
bool exportTable(TableFormat format, const std::vector<PreparedPage>& pages, const QString& path,
                 const QString& title, QString* error = nullptr);
// Whether every value of the pages has a cell in a sheet of the format: the binary
// spreadsheet's sheet ends at 65536 rows and 256 columns, the other formats hold all.
bool tableFitsSheet(TableFormat format, const std::vector<PreparedPage>& pages);

} // namespace report
