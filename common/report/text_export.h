#pragma once
#include "common/report/prepared.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace report {

// The text export for matrix printers. Objects are placed on a grid of character cells
// (10 characters per inch, 6 lines per inch, multiplied by the scales: a scale X of 1.2
// prints at 12 characters per inch, 1.7 at 17), so that a row of text objects comes out
// as one line. A number wider than its object's cells, or a word, widens the grid
// column the object ends in and moves what stands right of it (columns stay aligned,
// a number is never split); other text is broken at blanks onto further lines, and what
// lies below moves down. No text is cut off.
struct TextExportOptions {
    bool pageBreaks = false;    // a form feed between pages
    bool oemCodepage = false;   // cp866 instead of UTF-8
    bool emptyLines = false;    // keep lines with nothing on them
    bool leadSpaces = false;    // keep the left margin; off, each page starts at column 0
    bool borders = false;       // object frames and line objects
    bool pseudographic = false; // borders in box-drawing characters instead of - | +
    double scaleX = 1;
    double scaleY = 1;

    // Bits 0 to 5 in the order above.
    static TextExportOptions fromBitMask(int mask, double scaleX, double scaleY);
    int bitMask() const;
};

// Lines end in CR LF.
QByteArray exportText(const std::vector<PreparedPage>& pages, const TextExportOptions& options);
// False (with the reason) when the file cannot be written.
bool exportTextToFile(const std::vector<PreparedPage>& pages, const TextExportOptions& options, const QString& path,
                      QString* error = nullptr);

// Text in code page 866; characters it lacks become a look-alike (і, ї, ґ) or "?".
QByteArray toCp866(const QString& text);

} // namespace report
