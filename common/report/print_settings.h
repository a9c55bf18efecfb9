#pragma once
#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

namespace dataset {
class Query;
}

namespace report {

// One row of a workstation's print settings (GET_PRINT_SETTINGS): which report body to
// print on which printer, for which print subdivision, and how a matrix printer's text
// file is written.
struct PrintSetting {
    std::int64_t subdivision = 0; // null reads as 0
    bool matrix = false;
    QString printerName;
    bool useDefPrinter = false;
    QByteArray body;
    QString repName;
    int bitMask = 0;
    double scaleX = 1;
    double scaleY = 1;
    QString fileName;
};

// Every row of an open print-settings query, fetched whole; columns it lacks keep their
// defaults.
std::vector<PrintSetting> readPrintSettings(dataset::Query& q);

} // namespace report
