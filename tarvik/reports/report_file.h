#pragma once
// The exchange file of one report: a data packet of one row with the fields rep_name
// (text, 127), system_mark (text, 64) and rep_body (the body's bytes), in the XML
// packet form or in a binary form of the same packet.
#include <QByteArray>
#include <QString>

#include <stdexcept>

namespace tarvik {

struct ReportFile {
    QString name;
    QString systemMark;
    QByteArray body;
};

// A file that is not a report packet (or is damaged).
class ReportFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// True for a file name written in the XML form: it ends in ".xml" (any case).
bool IsXmlReportFileName(const QString& fileName);

// The packet as bytes: XML or binary. Texts longer than their field are cut.
QByteArray ReportPacketXml(const ReportFile& file);
QByteArray ReportPacketBinary(const ReportFile& file);
// Reads either form, whatever the file is called; ReportFileError for anything else.
ReportFile ReadReportPacket(const QByteArray& data);

// Writes the file in the form its name asks; reads either form. Both raise
// ReportFileError (also for a file that cannot be opened or written).
void SaveReportFile(const QString& fileName, const ReportFile& file);
ReportFile LoadReportFile(const QString& fileName);

} // namespace tarvik
