#include "tarvik/forms/uInputDate.h"

#include "tarvik/controls/more_controls.h"

#include <QLabel>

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
    edDateTime = new TUDateTimeEditor(this);
    edDateTime->setObjectName(QStringLiteral("edDateTime"));
    edDateTime->setGeometry(72, 39, 214, 24);
    edDateTime->SetKind(TdtKind::dtDateTime);
}

bool TfInputDateTime::InputDateTime(const QString& labelText, QDateTime& dt, bool showTime)
{
    auto f = std::make_unique<TfInputDateTime>();
    f->lLabel->setText(labelText);
    if (!showTime)
        f->edDateTime->SetKind(TdtKind::dtDate);
    f->edDateTime->SetValue(showTime ? QVariant(dt) : QVariant(dt.date()));
    if (f->exec() != QDialog::Accepted)
        return false;
    const QVariant v = f->edDateTime->Value();
    if (!v.isValid() || v.isNull())
        dt = QDateTime();
    else
        dt = showTime ? v.toDateTime() : v.toDate().startOfDay();
    return true;
}

} // namespace tarvik
