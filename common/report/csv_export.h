#pragma once
#include "common/report/prepared.h"

#include <QByteArray>
#include <QChar>
#include <QString>

#include <vector>

namespace report {

// The text objects of every page as rows: the objects that share a top edge form one
// row, left to right. A value holding the separator, a quote or a line break is quoted
// (quotes doubled); others are written as they are. UTF-8, lines end in CR LF.
QByteArray exportCsv(const std::vector<PreparedPage>& pages, QChar separator = QLatin1Char(';'));
bool exportCsvToFile(const std::vector<PreparedPage>& pages, const QString& path, QChar separator = QLatin1Char(';'),
                     QString* error = nullptr);

} // namespace report
