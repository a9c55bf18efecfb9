#pragma once
#include <QByteArray>
#include <QColor>
#include <QFont>

namespace tarvik {

// Bold, italic, underline and strike-out as the *_FONT_STYLE options store them (bits 0-3).
struct TFontStyles {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    bool operator==(const TFontStyles&) const = default;
};
// Values 0-15 by their bits; anything else reads as all four styles.
TFontStyles IntToFontStyles(int value);
int FontStylesToInt(const TFontStyles& styles);
TFontStyles FontStylesOf(const QFont& font);
void ApplyFontStyles(QFont& font, const TFontStyles& styles);

// A workstation font as the database keeps it: the binary component stream of one
// TFontWrapper whose property WFont carries the font's name, height, colour, character
// set and styles. Heights are in pixels at 96 dots per inch, as the stored data has them.
class TFontWrapper {
public:
    QFont WFont;
    QColor Color = Qt::black;

    QByteArray toBlob() const;
    // Raises ComponentStreamError when the blob is not the stream of a TFontWrapper.
    static TFontWrapper fromBlob(const QByteArray& blob);
};

// Reads a font blob and gives its font (and colour) to the target.
void LoadFontFromBlob(QFont& font, const QByteArray& blob, QColor* color = nullptr);

} // namespace tarvik
