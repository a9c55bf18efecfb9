#pragma once
#include "common/money/money.h"

#include <QLineEdit>
#include <QString>

namespace tarvik {

// The currency editor of the shop pads: a number in currency units with a fixed number
// of decimals, never empty (an empty text reads as 0), at most 10 characters. Money
// leaves it multiplied by 10000 and rounded to the nearest integer.
class TShopCurrencyEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TShopCurrencyEdit(QWidget* parent = nullptr);

    double Value() const;
    // Shows the value in the display format ("0.00": all decimals; empty: as few as needed).
    void setValue(double value);
    Money MoneyValue() const { return Money::fromDouble(Value()); }
    void setMoneyValue(Money value) { setValue(value.toDouble()); }

    int Decimals() const { return m_decimals; }
    void setDecimals(int decimals);
    const QString& DisplayFormat() const { return m_displayFormat; }
    void setDisplayFormat(const QString& format) { m_displayFormat = format; }

    // The separator the editor shows; typed "." and "," both mean it.
    static QChar DecimalSeparator();

signals:
    // The value changed, by typing or by setValue.
    void valueChanged();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    QString formatted(double value) const;
    int m_decimals = 2;
    QString m_displayFormat = QStringLiteral("0.00");
    double m_last = 0;
};

// Money in currency units with two decimals and grouped thousands, as the pads show sums.
QString ShopSumText(double value);
QString ShopSumText(Money value);

} // namespace tarvik
