#pragma once
#include <QPushButton>

#include <cstdint>

class QLabel;

namespace tarvik {

// A push button whose caption wraps onto several lines (table and goods buttons of the
// touch screens); otherwise a plain button.
class TTableButton : public QPushButton {
    Q_OBJECT
public:
    explicit TTableButton(QWidget* owner = nullptr);

    // The caption; it wraps at word boundaries to the button's width.
    void setCaption(const QString& text);
    QString caption() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The table (or goods) the button stands for.
    std::int64_t ID = 0;

private:
    QLabel* m_label;
};

}  // namespace tarvik
