#pragma once
#include <QByteArray>
#include <QString>

namespace report {

// What a reader of a PDF file may do with it. A file that allows everything and has no
// passwords is written unencrypted; otherwise it is encrypted with the standard
// password handler (128-bit key), so that readers honour the withheld permissions.
struct PdfProtection {
    bool print = true;
    bool modify = true;
    bool copy = true;
    bool annotate = true;
    QString userPassword;  // needed to open the file; empty: anyone may open it
    QString ownerPassword; // lifts the restrictions; empty: a random one nobody knows

    bool none() const { return print && modify && copy && annotate && userPassword.isEmpty() && ownerPassword.isEmpty(); }
};

// The PDF file (with a classic cross-reference table, as the drawn outputs write it)
// encrypted with the protection's permissions and passwords. Raises std::runtime_error
// for bytes it cannot read as such a file.
QByteArray protectPdf(const QByteArray& pdf, const PdfProtection& protection);

} // namespace report
