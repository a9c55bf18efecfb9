/*
 * Runs a small popup calculator whose buttons and keyboard both end in PressKey, which calls the
 * key hook and then lets apply change the state. That state is the display text, the first number
 * m_acc, the waiting operation m_pending and m_startNew, which tells that the next digit begins a
 * new number. The display is also the operand: values are read back from its text. Popup only
 * places and shows the window, so Reset has to come first when a start value is wanted. Confirming
 * passes the displayed value to OnResult and hides the popup.
 */
#include "tarvik/controls/calc_popup.h"

#include "common/util/text.h"

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace tarvik {

TUCalcPopup::TUCalcPopup(QWidget* parent) : QFrame(parent, Qt::Popup)
{
    setObjectName(QStringLiteral("CalcPopup"));
    setFrameStyle(QFrame::Box | QFrame::Plain);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(3);
    m_display = new QLineEdit(QStringLiteral("0"), this);
    m_display->setObjectName(QStringLiteral("edDisplay"));
    m_display->setReadOnly(true);
    m_display->setAlignment(Qt::AlignRight);
    // Neither the display nor the buttons take the focus, so typed keys keep reaching
    // keyPressEvent after a button is clicked.
    m_display->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(m_display);
    auto* grid = new QGridLayout;
    grid->setSpacing(2);
    layout->addLayout(grid);
    const QString sep(GetDecimalSeparator());
    const struct {
        const char* name;
        QString caption;
        QChar key;
    } keys[5][4] = {
        {{"btClear", QStringLiteral("C"), u'C'}, {"btBack", QStringLiteral("<-"), u'\b'},
         {"btPercent", QStringLiteral("%"), u'%'}, {"btSqrt", QStringLiteral("\u221A"), u'Q'}},
        {{"bt7", QStringLiteral("7"), u'7'}, {"bt8", QStringLiteral("8"), u'8'}, {"bt9", QStringLiteral("9"), u'9'},
         {"btDiv", QStringLiteral("/"), u'/'}},
        {{"bt4", QStringLiteral("4"), u'4'}, {"bt5", QStringLiteral("5"), u'5'}, {"bt6", QStringLiteral("6"), u'6'},
         {"btMult", QStringLiteral("*"), u'*'}},
        {{"bt1", QStringLiteral("1"), u'1'}, {"bt2", QStringLiteral("2"), u'2'}, {"bt3", QStringLiteral("3"), u'3'},
         {"btMinus", QStringLiteral("-"), u'-'}},
        {{"bt0", QStringLiteral("0"), u'0'}, {"btComma", sep, sep.at(0)}, {"btIS", QStringLiteral("="), u'='},
         {"btPlus", QStringLiteral("+"), u'+'}}};
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 4; ++c)
            grid->addWidget(button(QString::fromLatin1(keys[r][c].name), keys[r][c].caption, keys[r][c].key), r, c);
    auto* ok = button(QStringLiteral("btOk"), QStringLiteral("OK"), Enter);
    grid->addWidget(ok, 5, 0, 1, 4);
    setFixedSize(sizeHint().expandedTo(QSize(160, 0)));
}

QToolButton* TUCalcPopup::button(const QString& name, const QString& caption, QChar key)
{
    auto* b = new QToolButton(this);
    b->setObjectName(name);
    b->setText(caption);
    b->setFocusPolicy(Qt::NoFocus);
    b->setMinimumSize(34, 26);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    connect(b, &QToolButton::clicked, this, [this, key] { PressKey(key); });
    return b;
}

// Gives the shortest fixed-point text: with 3 decimals 12.5 goes from 12.500 to 12.5, and 3 from
// 3.000 to 3. Zeros are cut only after a decimal point, so 100 with 0 decimals stays 100. A tiny
// negative value rounds to -0 and is shown as 0. The separator is put in last because the trimming
// looks for a point.
QString PlainNumberText(double v, int decimals, QChar separator)
{
    if (!std::isfinite(v))
        return QStringLiteral("0");
    QString s = QString::number(v, 'f', decimals);
    if (s.contains(QLatin1Char('.'))) {
        while (s.endsWith(QLatin1Char('0')))
            s.chop(1);
        if (s.endsWith(QLatin1Char('.')))
            s.chop(1);
    }
    if (s == QLatin1String("-0"))
        s = QStringLiteral("0");
    s.replace(QLatin1Char('.'), separator);
    return s;
}

QString TUCalcPopup::NumberText(double v)
{
    return PlainNumberText(v, 10, GetDecimalSeparator());
}

bool TUCalcPopup::ParseNumber(const QString& text, double& v)
{
    QString t = text.trimmed();
    t.remove(QLatin1Char(' ')).remove(QChar(0xA0));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    v = t.toDouble(&ok);
    return ok && std::isfinite(v);
}

QString TUCalcPopup::DisplayText() const
{
    return m_display->text();
}

// Text that is no number counts as 0, such as the lone minus left after erasing the digit of a
// pasted -5.
double TUCalcPopup::DisplayValue() const
{
    double v = 0;
    return ParseNumber(m_display->text(), v) ? v : 0;
}

void TUCalcPopup::setDisplay(const QString& text)
{
    m_display->setText(text.isEmpty() ? QStringLiteral("0") : text);
}

// Drops any waiting operation. With m_startNew set, the first digit replaces the value, while an
// operator takes it as the first number.
void TUCalcPopup::Reset(double value)
{
    m_pending = QChar();
    m_acc = 0;
    m_startNew = true;
    setDisplay(NumberText(value));
}

void TUCalcPopup::Popup(QWidget* under)
{
    // The right edges line up below the control; if the popup would pass the bottom of the screen
    // it goes above instead. When the screen is too narrow, the left edge wins.
    QPoint at = under->mapToGlobal(QPoint(under->width() - width(), under->height()));
    if (const QScreen* screen = under->screen()) {
        const QRect area = screen->availableGeometry();
        if (at.y() + height() > area.bottom())
            at.setY(under->mapToGlobal(QPoint(0, 0)).y() - height());
        at.setX(std::max(area.left(), std::min(at.x(), area.right() - width())));
    }
    move(at);
    show();
}

double TUCalcPopup::compute(double a, QChar op, double b) const
{
    switch (op.unicode()) {
    case u'+':
        return a + b;
    case u'-':
        return a - b;
    case u'*':
        return a * b;
    case u'/':
        // Division by zero leaves the first number: the display never shows infinity.
        return b == 0 ? a : a / b;
    default:
        return b;
    }
}

void TUCalcPopup::PressKey(QChar key)
{
    // The hook runs before the key changes anything, and a null key goes no further.
    if (OnCalcKey)
        OnCalcKey(this, key);
    if (key.isNull())
        return;
    apply(key);
}

void TUCalcPopup::apply(QChar key)
{
    const QChar sep = GetDecimalSeparator();
    const ushort k = key.unicode();
    if (k >= u'0' && k <= u'9') {
        // A lone 0 is replaced, so 0 then 5 shows 5 and not 05.
        if (m_startNew || m_display->text() == QLatin1String("0"))
            setDisplay(QString(key));
        else
            setDisplay(m_display->text() + key);
        m_startNew = false;
        return;
    }
    if (key == sep || k == u'.' || k == u',') {
        if (m_startNew)
            setDisplay(QStringLiteral("0") + sep);
        else if (!m_display->text().contains(sep))
            setDisplay(m_display->text() + sep);
        m_startNew = false;
        return;
    }
    if (key == Paste) {
        double v = 0;
        if (ParseNumber(QApplication::clipboard()->text(), v)) {
            setDisplay(NumberText(v));
            // A pasted number counts as typed: further digits extend it and backspace shortens it.
            // Unreadable clipboard text leaves the display alone.
            m_startNew = false;
        }
        return;
    }
    switch (k) {
    case u'\b':
        // Only a number being entered can be shortened, not a result or the start value. Erasing
        // its last character shows 0 through setDisplay.
        if (!m_startNew)
            setDisplay(m_display->text().chopped(1));
        return;
    case u'C':
        Reset(0);
        return;
    case u'Q':
        // The root is taken of the absolute value, so -9 gives 3 and sqrt never yields NaN.
        setDisplay(NumberText(std::sqrt(std::fabs(DisplayValue()))));
        m_startNew = true;
        return;
    case u'%':
        // Percent of the first number: 200 + 10 % gives 200 + 20.
        setDisplay(NumberText(m_pending.isNull() ? DisplayValue() / 100 : m_acc * DisplayValue() / 100));
        m_startNew = true;
        return;
    case u'+':
    case u'-':
    case u'*':
    case u'/':
        // Operations run left to right without precedence: 2 + 3 * first makes m_acc 5, and 4 =
        // then gives 20. If no second number was typed, a new operator just replaces the waiting
        // one, so 2 + * 4 = gives 8.
        if (!m_startNew && (m_pending == u'+' || m_pending == u'-' || m_pending == u'*' || m_pending == u'/'))
            m_acc = compute(m_acc, m_pending, DisplayValue());
        else if (!m_startNew || m_pending.isNull() || m_pending == u'=' || m_pending == Enter)
            m_acc = DisplayValue();
        setDisplay(NumberText(m_acc));
        m_pending = key;
        m_startNew = true;
        return;
    case u'=':
    case u'\r':
        // The display serves as the second number even if nothing was typed after the operator: 5
        // + = gives 10. Another = leaves 10, because m_pending is then no longer an operation.
        if (m_pending == u'+' || m_pending == u'-' || m_pending == u'*' || m_pending == u'/')
            setDisplay(NumberText(compute(m_acc, m_pending, DisplayValue())));
        // The result is read back from the display, so it goes on rounded to ten decimals: 1 / 3 =
        // * 3 = gives 0.9999999999. OnResult gets the same rounded value.
        m_acc = DisplayValue();
        m_pending = key;
        m_startNew = true;
        if (k == u'\r') {
            if (OnResult)
                OnResult(DisplayValue());
            hide();
        }
        return;
    default:
        return;
    }
}

// Escape closes the popup without calling OnResult. Paste is tested before the plain characters,
// and those are refused with Ctrl or Alt held, so a shortcut is not taken for a calculator key.
// Letters are upper-cased first, so c clears and q takes the root.
void TUCalcPopup::keyPressEvent(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Escape:
        hide();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        PressKey(Enter);
        return;
    case Qt::Key_Backspace:
        PressKey(u'\b');
        return;
    case Qt::Key_Delete:
        PressKey(u'C');
        return;
    default:
        break;
    }
    if (e->matches(QKeySequence::Paste)) {
        PressKey(Paste);
        return;
    }
    const QString t = e->text();
    if (t.size() == 1 && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        const QChar c = t.at(0).toUpper();
        if (c.isDigit() || QStringLiteral("+-*/=%Q.,C").contains(c)) {
            PressKey(c);
            return;
        }
    }
    QFrame::keyPressEvent(e);
}

}  // namespace tarvik
