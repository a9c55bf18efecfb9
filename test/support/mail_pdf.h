#pragma once
// The text of the PDF a mail carries as its first attachment, as pdftotext reads it; empty
// when the mail has no attachment or the text cannot be read.
#include "test/support/pdf_text.h"

#include <QByteArray>
#include <QString>

namespace tarvik::test {

inline QString attachedPdfText(const QByteArray& mail)
{
    const qsizetype at = mail.indexOf("Content-Disposition: attachment");
    if (at < 0)
        return {};
    const qsizetype start = mail.indexOf("\r\n\r\n", at) + 4;
    const qsizetype end = mail.indexOf("\r\n--", start);
    return pdfText(QByteArray::fromBase64(mail.mid(start, end - start)));
}

} // namespace tarvik::test
