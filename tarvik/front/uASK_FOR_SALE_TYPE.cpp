/*
 * Asks in a modal window whether a goods comes from the remainder or is sold anew, and returns the
 * answer as the dialog's result. The constructor builds the question label and two large buttons;
 * the text is filled in when the window is shown, because the quantity is set after construction.
 */
#include "tarvik/front/uASK_FOR_SALE_TYPE.h"

#include "tarvik/front/front_touch_widgets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QPushButton>

namespace tarvik {

TfASK_FOR_SALE_TYPE::TfASK_FOR_SALE_TYPE(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("fASK_FOR_SALE_TYPE"));
    setModal(true);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(16, 16, 16, 16);
    // The question stands in the window too: a touch screen may show no title bar.
    lQuestion = new QLabel(this);
    lQuestion->setObjectName(QStringLiteral("lQuestion"));
    lQuestion->setAlignment(Qt::AlignCenter);
    QFont f = lQuestion->font();
    f.setPixelSize(20);
    lQuestion->setFont(f);
    root->addWidget(lQuestion);
    auto* row = new QHBoxLayout;
    row->setSpacing(16);
    root->addLayout(row);
    Button1 = touchButton(this, "Button1", QStringLiteral("Из остатка"), 72);
    Button2 = touchButton(this, "Button2", QStringLiteral("Новая продажа"), 72);
    for (QPushButton* b : {Button1, Button2}) {
        b->setMinimumWidth(220);
        row->addWidget(b);
    }
    // The codes are 1 and 2, so a window closed with Escape, which gives QDialog's 0, differs from
    // both answers.
    connect(Button1, &QPushButton::clicked, this, [this] { done(mrFromRemainder); });
    connect(Button2, &QPushButton::clicked, this, [this] { done(mrNewSale); });
}

void TfASK_FOR_SALE_TYPE::showEvent(QShowEvent* event)
{
    // Fifteen significant digits without trailing zeros: 2.50 reads as 2.5.
    setWindowTitle(QStringLiteral("Товар есть на остатке в количестве ") + QString::number(cnt, 'g', 15));
    lQuestion->setText(windowTitle());
    // The new text changes the width the window needs, so it is resized before it is centred.
    adjustSize();
    CentreOnScreen(this);
    QDialog::showEvent(event);
}

}  // namespace tarvik
