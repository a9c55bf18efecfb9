#pragma once
#include <QByteArray>
#include <QString>

#include <map>
#include <utility>

namespace xls {

// A workbook of one sheet of text and number cells in the spreadsheet program's binary format
// (BIFF8 records in a compound document): what older spreadsheet programs and readers
// open as an .xls file.
class Workbook {
public:
    static constexpr int MaxRows = 65536;
    static constexpr int MaxColumns = 256;
    // A text cell holds at most this many characters; longer texts are cut.
    static constexpr int MaxText = 255;

    explicit Workbook(QString sheetName = QStringLiteral("Sheet1"));

    // Column and row count from 0; raises std::out_of_range outside the sheet.
    void setText(int column, int row, const QString& text);
    // A number cell shown with that many decimals (0 to 15); its text is the number so
    // written. Raises as setText does.
    void setNumber(int column, int row, double value, int decimals);
    QString text(int column, int row) const;

    // The workbook stream and the whole file.
    QByteArray workbookStream() const;
    QByteArray bytes() const;
    // Replaces the file; false with the reason when it cannot be written.
    bool save(const QString& path, QString* error = nullptr) const;

private:
    QString m_sheetName;
    struct Cell {
        QString text;
        bool number = false;
        double value = 0;
        int decimals = 0;
    };
    std::map<std::pair<int, int>, Cell> m_cells; // (row, column)
};

} // namespace xls
