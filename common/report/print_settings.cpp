/*
 * Copies each row of a print-settings query into a plain struct, looking columns up by name so
 * that a result with fewer columns still reads.
 */
#include "common/report/print_settings.h"

#include "common/dataset/query.h"

namespace report {

std::vector<PrintSetting> readPrintSettings(dataset::Query& q)
{
    q.fetchAll();
    auto cell = [&](int row, const char* name) {
        const int f = q.fieldIndex(QString::fromLatin1(name));
        // A missing column gives a null QVariant, which the conversions below turn into 0, false
        // or empty.
        return f < 0 ? QVariant() : q.cellValue(row, f);
    };
    std::vector<PrintSetting> rows;
    for (int r = 0; r < q.rowCount(); ++r) {
        PrintSetting s;
        s.subdivision = cell(r, "SUBDIVISION_ID").toLongLong();
        s.matrix = cell(r, "IS_MATRIX").toInt() != 0;
        s.printerName = cell(r, "PRINTER_NAME").toString();
        s.useDefPrinter = cell(r, "USE_DEF_PRINTER").toInt() == 1;
        s.body = cell(r, "REP_BODY").toByteArray();
        s.repName = cell(r, "REP_NAME").toString();
        s.bitMask = cell(r, "MTR_BIT_MASK").toInt();
        const QVariant sx = cell(r, "MTR_SCALE_X");
        const QVariant sy = cell(r, "MTR_SCALE_Y");
        s.scaleX = sx.isNull() ? 1 : sx.toDouble();
        s.scaleY = sy.isNull() ? 1 : sy.toDouble();
        s.fileName = cell(r, "FILE_NAME").toString();
        rows.push_back(std::move(s));
    }
    return rows;
}

} // namespace report
