/*
 * Converts a font with its colour and styles to and from the stored component stream, and styles
 * to and from a four-bit number. Writing reads the QFont and emits a fixed set of properties;
 * reading starts from a default wrapper and overwrites just what the stream carries in a usable
 * type. The style struct is the common step between QFont, the bit number and the stream's style
 * set.
 */
#include "tarvik/core/font_wrapper.h"

#include "tarvik/core/stored_color.h"

#include "tarvik/core/component_stream.h"

#include <cmath>

namespace tarvik {

// Bit 0 is bold, 1 italic, 2 underline, 3 strike-out, so 5 (1 + 4) gives bold and underline.
// Out-of-range input such as -1 or 16 becomes 15. FontStylesToInt must keep the same bit order, or
// stored options change meaning.
TFontStyles IntToFontStyles(int value)
{
    if (value < 0 || value > 15)
        value = 15;
    return {(value & 1) != 0, (value & 2) != 0, (value & 4) != 0, (value & 8) != 0};
}

int FontStylesToInt(const TFontStyles& s)
{
    return (s.bold ? 1 : 0) | (s.italic ? 2 : 0) | (s.underline ? 4 : 0) | (s.strikeOut ? 8 : 0);
}

TFontStyles FontStylesOf(const QFont& font)
{
    return {font.bold(), font.italic(), font.underline(), font.strikeOut()};
}

void ApplyFontStyles(QFont& font, const TFontStyles& s)
{
    font.setBold(s.bold);
    font.setItalic(s.italic);
    font.setUnderline(s.underline);
    font.setStrikeOut(s.strikeOut);
}

namespace {

// Colour names the stored streams use, as 0x00BBGGRR values; system colours map to
// their usual look.
struct NamedColor {
    const char* name;
    unsigned value;
};
// The lookup goes from name to value only, so several names may share a value. toBlob writes
// clWindowText for black, so that entry must stay 0 for black to survive a round trip.
constexpr NamedColor Colors[] = {
    {"clBlack", 0x000000},      {"clMaroon", 0x000080},  {"clGreen", 0x008000},       {"clOlive", 0x008080},
    {"clNavy", 0x800000},       {"clPurple", 0x800080},  {"clTeal", 0x808000},        {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0},     {"clRed", 0x0000FF},     {"clLime", 0x00FF00},        {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},       {"clFuchsia", 0xFF00FF}, {"clAqua", 0xFFFF00},        {"clWhite", 0xFFFFFF},
    {"clWindowText", 0x000000}, {"clBtnText", 0x000000}, {"clCaptionText", 0x000000}, {"clWindow", 0xFFFFFF},
};

QColor fromTColor(unsigned v)
{
    return ColorFromTColor(v);
}

unsigned toTColor(const QColor& c)
{
    return static_cast<unsigned>(TColorFromColor(c));
}

} // namespace

QByteArray TFontWrapper::toBlob() const
{
    TStreamedComponent c;
    c.className = "TFontWrapper";
    // QFont reports -1 when its size was set in pixels; 8 points are written then.
    const int points = WFont.pointSize() > 0 ? WFont.pointSize() : 8;
    // Whole point sizes survive the rounding: 8 points are 10.67 pixels, stored as -11, and
    // fromBlob turns 11 * 0.75 = 8.25 back into 8.
    const auto height = -static_cast<std::int64_t>(std::lround(points * 96.0 / 72.0));
    QStringList styles;
    if (WFont.bold())
        styles << QStringLiteral("fsBold");
    if (WFont.italic())
        styles << QStringLiteral("fsItalic");
    if (WFont.underline())
        styles << QStringLiteral("fsUnderline");
    if (WFont.strikeOut())
        styles << QStringLiteral("fsStrikeOut");
    c.properties = {
        {"WFont.Charset", TStreamValue::ofIdent(QStringLiteral("DEFAULT_CHARSET"))},
        {"WFont.Color", Color == QColor(Qt::black) ? TStreamValue::ofIdent(QStringLiteral("clWindowText"))
                                                   : TStreamValue::ofInt(toTColor(Color))},
        {"WFont.Height", TStreamValue::ofInt(height)},
        {"WFont.Name", TStreamValue::ofString(WFont.family())},
        {"WFont.Style", TStreamValue::ofSet(styles)},
    };
    return WriteComponentStream(c);
}

// Property names match in any letter case, the class name only exactly. A property of an
// unexpected type is skipped and leaves the default, and a repeated one overrides the earlier. The
// character set is written but not read back.
TFontWrapper TFontWrapper::fromBlob(const QByteArray& blob)
{
    const TStreamedComponent c = ReadComponentStream(blob);
    if (c.className != "TFontWrapper")
        throw ComponentStreamError("component stream: not a TFontWrapper but " + c.className.toStdString());
    TFontWrapper w;
    using T = TStreamValue::Type;
    for (const TStreamedProperty& p : c.properties) {
        const QByteArray name = p.name.toLower();
        const TStreamValue& v = p.value;
        if (name == "wfont.name" && v.type == T::String) {
            w.WFont.setFamily(v.text);
        } else if (name == "wfont.height" && v.type == T::Int) {
            // Negative: the character height; positive: the cell height, about a fifth more.
            const double pixels = v.integer < 0 ? static_cast<double>(-v.integer) : v.integer * 0.8;
            // Height 0 keeps the default size; a positive 20 counts as 16 pixels and gives 12
            // points.
            if (pixels > 0)
                w.WFont.setPointSize(static_cast<int>(std::lround(pixels * 72.0 / 96.0)));
        } else if (name == "wfont.size" && v.type == T::Int && v.integer > 0) {
            w.WFont.setPointSize(static_cast<int>(v.integer));
        } else if (name == "wfont.color") {
            if (v.type == T::Int) {
                w.Color = fromTColor(static_cast<unsigned>(v.integer));
            } else if (v.type == T::Ident) {
                // An unknown name matches nothing, and the colour keeps its earlier value, black
                // by default.
                for (const NamedColor& nc : Colors)
                    if (v.text.compare(QLatin1String(nc.name), Qt::CaseInsensitive) == 0)
                        w.Color = fromTColor(nc.value);
            }
        } else if (name == "wfont.style" && v.type == T::Set) {
            TFontStyles s;
            for (const QString& item : v.items) {
                s.bold = s.bold || item == QLatin1String("fsBold");
                s.italic = s.italic || item == QLatin1String("fsItalic");
                s.underline = s.underline || item == QLatin1String("fsUnderline");
                s.strikeOut = s.strikeOut || item == QLatin1String("fsStrikeOut");
            }
            // All four flags are set, so an empty style set yields a plain font.
            ApplyFontStyles(w.WFont, s);
        }
    }
    return w;
}

void LoadFontFromBlob(QFont& font, const QByteArray& blob, QColor* color)
{
    // Parsing comes first: if it throws, the caller's font and colour are still untouched.
    const TFontWrapper w = TFontWrapper::fromBlob(blob);
    font = w.WFont;
    if (color)
        *color = w.Color;
}

} // namespace tarvik
