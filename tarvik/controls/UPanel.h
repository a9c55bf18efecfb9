#pragma once
#include <QFrame>
#include <QLabel>
#include <QString>
#include <QToolButton>

namespace tarvik {

// The library's panel: a frame with an optional caption text of its own.
class TUPanel : public QFrame {
    Q_OBJECT
public:
    explicit TUPanel(QWidget* parent = nullptr) : QFrame(parent) {}
    const QString& Caption() const { return m_caption; }
    void setCaption(const QString& text) { m_caption = text; }
    // The skin section the panel is drawn with (a style-sheet class).
    void setSkinSection(const QString& section) { setProperty("SkinSection", section); }

private:
    QString m_caption;
};

// The library's label.
class TULabel : public QLabel {
    Q_OBJECT
public:
    explicit TULabel(QWidget* parent = nullptr) : QLabel(parent) {}
};

// A toolbar button that knows its place in the toolbar's order; a divider is a narrow
// button without action.
class TUSpeedButton : public QToolButton {
    Q_OBJECT
public:
    explicit TUSpeedButton(QWidget* parent = nullptr) : QToolButton(parent) {}
    int Position = 0;
    bool isDivider() const { return m_divider; }
    void setDivider(bool on) { m_divider = on; }

private:
    bool m_divider = false;
};

}  // namespace tarvik
