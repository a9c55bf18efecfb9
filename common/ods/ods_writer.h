#pragma once
#include <QString>
#include <QStringList>

#include <map>
#include <utility>
#include <vector>

namespace ods {

// An OpenDocument spreadsheet of text and number cells, written as the format's zip container: the
// uncompressed "mimetype" entry first, the manifest, and the sheets in content.xml.
class Spreadsheet {
public:
    Spreadsheet();

    int sheetCount() const { return static_cast<int>(m_sheets.size()); }
    void addSheet(const QString& name);
    // The cell's text; column and row count from 0. Raises std::out_of_range for a sheet
    // that does not exist or a negative position.
    void setText(int sheet, int column, int row, const QString& text);
    // A number cell: the value a spreadsheet counts with, shown with that many decimals
    // (text is what it shows). Raises as setText does.
    void setNumber(int sheet, int column, int row, double value, int decimals, const QString& text);
    QString text(int sheet, int column, int row) const;

    // The content document (content.xml) as it is stored.
    QByteArray contentXml() const;
    // Replaces the file; false with the reason when it cannot be written.
    bool save(const QString& path, QString* error = nullptr) const;

private:
    struct Cell {
        QString text;
        bool number = false;
        double value = 0;
        int decimals = 0;
    };
    struct Sheet {
        QString name;
        std::map<std::pair<int, int>, Cell> cells; // (row, column)
    };
    std::vector<Sheet> m_sheets;
};

}  // namespace ods
