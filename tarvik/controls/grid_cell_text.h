#pragma once
// Draws a grid's plain text cells with one text layout per cell instead of the three the
// style's item painter makes (its size hint, its elision check and its drawing each lay the
// text out again), and keeps the layouts of the cells shown so that a repaint of the same
// rows lays out nothing. Cells it cannot draw exactly as the style would (check box, icon,
// wrapped or multi-line text, text that does not fit and gets elided, the focused cell,
// a style that paints items its own way) go to the style's painter.
#include <QCache>
#include <QFont>
#include <QString>
#include <QStyleOptionViewItem>

class QPainter;
class QStyle;
class QTextLayout;

namespace tarvik {

class GridCellText {
public:
    GridCellText();
    ~GridCellText();
    GridCellText(const GridCellText&) = delete;
    GridCellText& operator=(const GridCellText&) = delete;

    // Draws the prepared item (its options already hold what the drawing rules decided) as
    // the style's CE_ItemViewItem does; true when drawn here, false when by the style.
    bool draw(QPainter* painter, const QStyleOptionViewItem& option);

    // Off: every cell goes to the style's painter (comparisons and tests).
    static void setEnabled(bool on);
    static bool enabled();

    struct Key {
        QString text;
        QFont font;
        int width = 0;
        int alignment = 0;
        int direction = 0;
        bool operator==(const Key& o) const
        {
            return width == o.width && alignment == o.alignment && direction == o.direction && text == o.text &&
                   font == o.font;
        }
    };

private:
    // True when drawn; false when the cell is the style's to draw.
    bool drawOwn(QPainter* painter, const QStyleOptionViewItem& option, bool check);
    // Whether this path draws the same pixels as the style for a sample of the options.
    bool sameAsStyle(const QStyleOptionViewItem& sample);

    QCache<Key, QTextLayout> m_layouts;
};

size_t qHash(const GridCellText::Key& key, size_t seed = 0);

}  // namespace tarvik
