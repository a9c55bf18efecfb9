/*
 * Asks for a date, with or without a time, in a small modal dialog. The static InputDateTime
 * builds the dialog, fits it to the prompt, starts it with the caller's value and writes the
 * answer back to the same variable. On cancel that variable keeps its old value.
 */
#include "tarvik/forms/uInputDate.h"

#include "tarvik/controls/more_controls.h"

#include <QLabel>

#include <algorithm>
#include <memory>

namespace tarvik {

TfInputDateTime::TfInputDateTime(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fInputDateTime"));
    setWindowTitle(QStringLiteral("Input Date Time"));
    resize(359, 64 + 33);
    lLabel = new QLabel(this);
    lLabel->setObjectName(QStringLiteral("lLabel"));
    lLabel->setGeometry(8, 8, 343, 25);
    lLabel->setAlignment(Qt::AlignCenter);
    lLabel->setWordWrap(true);
    edDateTime = new TUDateTimeEditor(this);
    edDateTime->setObjectName(QStringLiteral("edDateTime"));
    edDateTime->setGeometry(72, 39, 214, 24);
    edDateTime->SetKind(TdtKind::dtDateTime);
}

bool TfInputDateTime::InputDateTime(const QString& labelText, QDateTime& dt, bool showTime)
{
    auto f = std::make_unique<TfInputDateTime>();
    f->lLabel->setText(labelText);
    // A longer prompt wraps, and the window grows to show all of it.
    const int extra = std::max(0, f->lLabel->heightForWidth(f->lLabel->width()) - f->lLabel->height());
    // If the prompt needs 60 pixels instead of 25, extra is 35: the editor moves from 39 to 74 and
    // the window grows from 97 to 132.
    if (extra > 0) {
        f->lLabel->resize(f->lLabel->width(), f->lLabel->height() + extra);
        f->edDateTime->move(f->edDateTime->x(), f->edDateTime->y() + extra);
        f->resize(f->width(), f->height() + extra);
    }
    if (!showTime)
        f->edDateTime->SetKind(TdtKind::dtDate);
    f->edDateTime->SetValue(showTime ? QVariant(dt) : QVariant(dt.date()));
    if (f->exec() != QDialog::Accepted)
        return false;
    const QVariant v = f->edDateTime->Value();
    // An editor left empty still counts as OK, so callers must expect a null dt together with
    // true.
    if (!v.isValid() || v.isNull())
        dt = QDateTime();
    else
        dt = showTime ? v.toDateTime() : v.toDate().startOfDay();
    return true;
}

} // namespace tarvik
