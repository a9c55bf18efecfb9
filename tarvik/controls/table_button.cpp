/*
 * A push button that leaves its own text empty and shows its caption in a word-wrapping child
 * label, which lets mouse events through to the button.
 */
#include "tarvik/controls/table_button.h"

#include <QHBoxLayout>
#include <QLabel>

#include <algorithm>

namespace tarvik {

TTableButton::TTableButton(QWidget* owner) : QPushButton(owner)
{
    // The button draws no text of its own: a word-wrapping label inside it does.
    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("lCaption"));
    m_label->setWordWrap(true);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->addWidget(m_label);
}

void TTableButton::setCaption(const QString& text)
{
    m_label->setText(text);
    // The button's own text stays empty, so assistive tools get the caption from here.
    setAccessibleName(text);
    updateGeometry();
}

QString TTableButton::caption() const
{
    return m_label->text();
}

QSize TTableButton::sizeHint() const
{
    const QSize label = m_label->sizeHint();
    // Follows the label, but never goes below 48 wide or one text line plus 8.
    return QSize(std::max(label.width(), 40) + 8, std::max(label.height(), fontMetrics().height()) + 8);
}

QSize TTableButton::minimumSizeHint() const
{
    return QSize(24, fontMetrics().height() + 4);
}

}  // namespace tarvik
