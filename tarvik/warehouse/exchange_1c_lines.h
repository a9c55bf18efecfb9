#pragma once
// The lines of the files exchanged with the accounting program: ";"-separated fields,
// written in the workstation's ANSI code page (Windows-1251) with CR LF, read back in
// that code page or in the UTF-8 or UTF-16 that a byte-order mark announces.
#include <QByteArray>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <stdexcept>

namespace dataset {
class Query;
}

namespace tarvik {

// A line asked for a field one past its last one.
class E1CLineFields : public std::runtime_error {
public:
    E1CLineFields() : std::runtime_error("import1clinefields") {}
};

// The current row of an open query as one export line (without its line end): each
// column's text under the regional settings (numbers with their decimal separator,
// dates and times in their short forms, Null as empty text), every ";" inside a value
// turned into "_", and each value followed by ";".
QString Format1CLine(dataset::Query& query, const QLocale& locale = QLocale());

// A line as the file holds it: Windows-1251 (a character the code page lacks becomes
// "?") ended by CR LF.
QByteArray Encode1CLine(const QString& line);

// The text lines of an import file. A UTF-8 or UTF-16 byte-order mark selects that
// encoding (and is not part of the first line); otherwise the bytes are Windows-1251.
// Lines end at CR LF, LF or CR; a line end at the very end of the file makes no empty
// line after it.
QStringList Read1CFileLines(const QByteArray& bytes);

// The fields of an import line: cut at every ";", the text after the last ";" being one
// more field; each trimmed of blanks; in a non-empty field the first "," becomes ".".
QStringList Split1CLine(const QString& line);

// Field `index` (from 0) of a split line into `text`. One past the last field raises
// E1CLineFields (the line has too few fields); further on gives false and empty text.
bool Get1CField(const QStringList& fields, int index, QString& text);

} // namespace tarvik
