#pragma once
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace tarvik::tax {

// The header fields of a day-result document, each stored as a parameter of its own
// name (JOR_TAX_SERVICE_PARAMS) and written as the element of that name.
const QStringList& TaxHeaderFields();
// The four totals the database supplies; the form only re-reads them.
const QStringList& TaxTotalFields();

// One goods line of section B, the columns' plain text as stored.
struct TaxDeclarationLine {
    QString NN, GOODS_NAME, RXXXXG4, RXXXXG32, RXXXXG33, RXXXXG4S, RXXXXG105_2S, RXXXXG5, RXXXXG6, RXXXXG008,
        RXXXXG009, RXXXXG010, RXXXXG11_10;
};

// The header as typed: field name to text (a missing field is empty).
using TaxHeader = QMap<QString, QString>;

// "&", the double quote, the apostrophe, "<" and ">" as character references.
QString EscapeXmlText(const QString& text);

// The file name the save dialog proposes; formFJ 1 is form J, otherwise F.
QString MakeDeclarationFileName(const TaxHeader& header, int formFJ);

// The declaration file: windows-1251, one element per line, CR LF line ends.
QByteArray DeclarationFileBytes(const TaxHeader& header, const QList<TaxDeclarationLine>& lines, int formFJ);

} // namespace tarvik::tax
