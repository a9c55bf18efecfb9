#pragma once
// How the goods menu's buttons look by the workstation's options: the font of the goods and
// of the category buttons, the goods picture read from its blob, and the glyphs of the top
// and stop lists.
#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QString>

class QByteArray;

namespace tarvik {

// The font named by the options <prefix>_NAME ("Tahoma" when it cannot be read),
// <prefix>_SIZE (points; the base font's size when not above 0) and <prefix>_STYLE (bits:
// bold, italic, underline, strike-out), over the base font.
QFont MenuButtonFont(const QString& prefix, const QFont& base);

// A goods picture from its blob: one of the four picture kinds, else a stored image
// component's picture; empty when neither reads.
QImage GoodsPicture(const QByteArray& blob);

// The glyphs of the pseudo-groups: the top list (-1) and the stop list (other negative ids).
QPixmap TopGroupGlyph(int size);
QPixmap StopGroupGlyph(int size);

} // namespace tarvik
