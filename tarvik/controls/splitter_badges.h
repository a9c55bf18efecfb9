#pragma once
#include <QColor>
#include <QString>
#include <QToolButton>
#include <QWidget>

namespace tarvik {

// A splitter among controls aligned by align.h (left or top aligned itself). Dragging it
// resizes the control in front of it; a neighbour collapsed to nothing behind the
// splitter is brought in front of it first, so that the drag can open it again.
class TUExSplitter : public QWidget {
    Q_OBJECT
public:
    explicit TUExSplitter(QWidget* parent = nullptr);
    int MinSize() const { return m_minSize; }
    void SetMinSize(int v) { m_minSize = v; }
    // The control the drag resizes (none when nothing lies in front of the splitter).
    QWidget* resizedControl() const;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    bool horizontal() const;
    QWidget* collapsedAt(const QPoint& p) const;

    QWidget* m_control = nullptr;
    QPoint m_pressPos;
    int m_startSize = 0;
    int m_minSize = 0;
};

namespace front_badges {

// A front speed button with up to two notification badges at its bottom-right corner.
class TsSpeedButton : public QToolButton {
    Q_OBJECT
public:
    explicit TsSpeedButton(QWidget* parent = nullptr);
    QString NotifyingStr() const { return m_str; }
    void SetNotifyingStr(const QString& s) { m_str = s; update(); }
    QColor NotifyingColor() const { return m_color; }
    void SetNotifyingColor(const QColor& c) { m_color = c; update(); }
    QColor NotifyingTextColor() const { return m_textColor; }
    void SetNotifyingTextColor(const QColor& c) { m_textColor = c; update(); }
    QString NotifyingStr2() const { return m_str2; }
    void SetNotifyingStr2(const QString& s) { m_str2 = s; update(); }
    QColor NotifyingColor2() const { return m_color2; }
    void SetNotifyingColor2(const QColor& c) { m_color2 = c; update(); }
    QColor NotifyingTextColor2() const { return m_textColor2; }
    void SetNotifyingTextColor2(const QColor& c) { m_textColor2 = c; update(); }
    int DeltaX() const { return m_dx; }
    void SetDeltaX(int v) { m_dx = v; update(); }
    int DeltaY() const { return m_dy; }
    void SetDeltaY(int v) { m_dy = v; update(); }

    // Where the badge circles and texts go for the button's size (for the painter and tests).
    struct Badge {
        QRect circle;
        QPoint text;
    };
    Badge firstBadge() const;
    Badge secondBadge() const;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QString m_str, m_str2;
    QColor m_color = QColor(0x00, 0x80, 0x00), m_textColor = Qt::white;
    QColor m_color2 = QColor(0x00, 0x00, 0xFF), m_textColor2 = Qt::white;
    int m_dx = 0, m_dy = 0;
};

}  // namespace front_badges

namespace kitchen_badges {

// A kitchen-screen button: one badge and a caption that wraps into a centred block.
class TsSpeedButton : public QToolButton {
    Q_OBJECT
public:
    explicit TsSpeedButton(QWidget* parent = nullptr);
    QString Caption() const { return m_caption; }
    void SetCaption(const QString& s) { m_caption = s; update(); }
    QString NotifyingStr() const { return m_str; }
    void SetNotifyingStr(const QString& s) { m_str = s; update(); }
    QColor NotifyingColor() const { return m_color; }
    void SetNotifyingColor(const QColor& c) { m_color = c; update(); }
    QColor NotifyingTextColor() const { return m_textColor; }
    void SetNotifyingTextColor(const QColor& c) { m_textColor = c; update(); }

    QRect badgeCircle() const;
    QPoint badgeTextPos() const;
    // The caption's lines as drawn: one line when it fits, else wrapped at blanks, tabs
    // and hyphens into lines that fit the button.
    QStringList captionLines() const;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QString m_caption, m_str;
    QColor m_color = QColor(0x00, 0x80, 0x00), m_textColor = Qt::white;
};

}  // namespace kitchen_badges

}  // namespace tarvik
