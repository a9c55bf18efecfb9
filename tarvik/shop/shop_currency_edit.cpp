/*
 * Shows and edits a number as text: setValue() formats it into the line and Value() parses it
 * back, both using the separator of the system locale. The text is the only store of the current
 * value; m_last just remembers the number last announced, so valueChanged() follows a change of
 * number, not of spelling. The validator and the parser take a point and a comma alike, and the
 * key handler turns either into the locale's own mark.
 */
#include "tarvik/shop/shop_currency_edit.h"

#include <QKeyEvent>
#include <QLocale>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

#include <cmath>

namespace tarvik {

QChar TShopCurrencyEdit::DecimalSeparator()
{
    const QString p = QLocale::system().decimalPoint();
    return p.isEmpty() ? QLatin1Char('.') : p.at(0);
}

TShopCurrencyEdit::TShopCurrencyEdit(QWidget* parent) : QLineEdit(parent)
{
    setMaxLength(10);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setDecimals(2);
    setText(formatted(0));
    connect(this, &QLineEdit::textChanged, this, [this] {
        const double v = Value();
        // Going from "1" to "1.0" changes the text but not the number, so nothing is announced.
        if (v != m_last) {
            m_last = v;
            emit valueChanged();
        }
    });
}

void TShopCurrencyEdit::setDecimals(int decimals)
{
    m_decimals = decimals;
    const QChar sep = DecimalSeparator();
    const QString own = sep == QLatin1Char('.') || sep == QLatin1Char(',') ? QString() : QString(sep);
    // Each validator is a child of the editor and setValidator() does not delete the old one, so
    // repeated calls would pile them up.
    delete validator();
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*([.,") + own +
                                                                    QStringLiteral("][0-9]{0,") +
                                                                    QString::number(decimals) + QStringLiteral("})?")),
                                                 this));
}

double TShopCurrencyEdit::Value() const
{
    QString t = text().trimmed();
    t.replace(DecimalSeparator(), QLatin1Char('.'));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    // Empty text or a lone separator does not parse and reads as 0.
    return ok ? v : 0.0;
}

QString TShopCurrencyEdit::formatted(double value) const
{
    const double scale = std::pow(10.0, m_decimals);
    const double rounded = std::round(value * scale) / scale;
    QString t = QString::number(rounded, 'f', m_displayFormat.isEmpty() ? m_decimals : 2);
    // The format is not parsed, only tested for being empty: then 2.50 becomes 2.5 and 3.00
    // becomes 3.
    if (m_displayFormat.isEmpty() && t.contains(QLatin1Char('.'))) {
        while (t.endsWith(QLatin1Char('0')))
            t.chop(1);
        if (t.endsWith(QLatin1Char('.')))
            t.chop(1);
    }
    t.replace(QLatin1Char('.'), DecimalSeparator());
    return t;
}

void TShopCurrencyEdit::setValue(double value)
{
    setText(formatted(value));
}

void TShopCurrencyEdit::keyPressEvent(QKeyEvent* e)
{
    // Either separator key types the editor's own.
    if ((e->text() == QLatin1String(".") || e->text() == QLatin1String(",")) && DecimalSeparator() != e->text().at(0)) {
        QKeyEvent own(e->type(), e->key(), e->modifiers(), QString(DecimalSeparator()));
        QLineEdit::keyPressEvent(&own);
        return;
    }
    QLineEdit::keyPressEvent(e);
}

void TShopCurrencyEdit::focusOutEvent(QFocusEvent* e)
{
    QLineEdit::focusOutEvent(e);
    // Not nullable: an emptied editor shows 0 again.
    if (text().trimmed().isEmpty())
        setValue(0);
}

QString ShopSumText(double value)
{
    QLocale l = QLocale::system();
    l.setNumberOptions(QLocale::DefaultNumberOptions);
    return l.toString(value, 'f', 2);
}

QString ShopSumText(Money value)
{
    return ShopSumText(value.toDouble());
}

} // namespace tarvik
