/*
 * A small calculator that works strictly from left to right, without operator precedence. Touch
 * buttons send key presses to the display, an event filter on the display hands them to
 * FormKeyDown, and keys that reach the window itself take the same way, so typing and touching
 * behave alike. FormKeyDown either consumes a key or lets the line edit insert it. The sum in
 * progress lives in BufCalc and OpCalc, while DoCalc and NextOp tell whether the display holds a
 * result or a newly entered operand. The clear button is the one touch key that bypasses the key
 * handling.
 */
#include "tarvik/front/uCalculator.h"

#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/controls/uCALC.h"
#include "tarvik/front/uNUM_PAD.h"

#include <QAction>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvik {

namespace {

// A QPointer turns null by itself when the window is deleted, so Instance() cannot return a
// dangling pointer.
QPointer<TfCalculator> g_instance;

QChar separator() { return TfNUM_PAD::DecimalSeparator(); }

double displayNumber(const QString& text)
{
    QString t = text;
    t.replace(separator(), QLatin1Char('.'));
    return t.toDouble();
}

}  // namespace

TfCalculator::TfCalculator(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("fCalculator"));
    // The window deletes itself on closing, so it has to be created with new and pointers to it
    // end with close().
    setAttribute(Qt::WA_DeleteOnClose);
    TUDBDialogs* dlg = MainDialogs();
    setWindowTitle(dlg ? dlg->GetMessage(QStringLiteral("calcex")) : QStringLiteral("calcex"));
    setFixedSize(300, 400);

    auto* layout = new QVBoxLayout(this);
    edHistory = new QLineEdit(this);
    edHistory->setObjectName(QStringLiteral("edHistory"));
    edHistory->setReadOnly(true);
    // The history takes no focus, so typed keys keep going to the display.
    edHistory->setFocusPolicy(Qt::NoFocus);
    edHistory->setAlignment(Qt::AlignRight);
    layout->addWidget(edHistory);
    edCalc = new QLineEdit(QStringLiteral("0"), this);
    edCalc->setObjectName(QStringLiteral("edCalc"));
    edCalc->setAlignment(Qt::AlignRight);
    QFont big = edCalc->font();
    big.setPointSize(big.pointSize() + 6);
    edCalc->setFont(big);
    // The filter sees a key before the line edit does, which lets FormKeyDown swallow operators
    // that would otherwise appear as text.
    edCalc->installEventFilter(this);
    layout->addWidget(edCalc);

    tkCalc = new QWidget(this);
    tkCalc->setObjectName(QStringLiteral("tkCalc"));
    auto* keys = new QGridLayout(tkCalc);
    keys->setContentsMargins(0, 0, 0, 0);
    struct Key {
        const char* caption;
        int qtKey;
        const char* text;
    };
    // A cell with key code 0 stays empty in the grid. The text is what the simulated key press
    // carries, and FormKeyDown recognises digits and operators by it.
    const Key rows[5][4] = {
        {{"7", Qt::Key_7, "7"}, {"8", Qt::Key_8, "8"}, {"9", Qt::Key_9, "9"}, {"/", Qt::Key_Slash, "/"}},
        {{"4", Qt::Key_4, "4"}, {"5", Qt::Key_5, "5"}, {"6", Qt::Key_6, "6"}, {"*", Qt::Key_Asterisk, "*"}},
        {{"1", Qt::Key_1, "1"}, {"2", Qt::Key_2, "2"}, {"3", Qt::Key_3, "3"}, {"-", Qt::Key_Minus, "-"}},
        {{"0", Qt::Key_0, "0"}, {",", Qt::Key_Comma, ","}, {"<-", Qt::Key_Backspace, ""}, {"+", Qt::Key_Plus, "+"}},
        {{"C", Qt::Key_Delete, ""}, {"", 0, ""}, {"", 0, ""}, {"=", Qt::Key_Return, "\r"}}};
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 4; ++c) {
            const Key& k = rows[r][c];
            if (!k.qtKey)
                continue;
            // The button shows the local separator but still sends a comma; FormKeyDown takes both
            // comma and point and inserts the local one.
            auto* b = new QPushButton(k.qtKey == Qt::Key_Comma ? QString(separator()) : QString::fromLatin1(k.caption),
                                      tkCalc);
            // Buttons that took the focus would take the caret away from the display.
            b->setFocusPolicy(Qt::NoFocus);
            b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
            const int qtKey = k.qtKey;
            const QString text = QString::fromLatin1(k.text);
            // A Delete key sent to the display would remove one character, so the clear button
            // calls the full reset instead.
            if (qtKey == Qt::Key_Delete)
                connect(b, &QPushButton::clicked, this, [this] { acClearExecute(); });
            else
                connect(b, &QPushButton::clicked, this, [this, qtKey, text] { sendKey(qtKey, text); });
            keys->addWidget(b, r, c);
        }
    }
    layout->addWidget(tkCalc, 1);

    acClear = new QAction(this);
    acClear->setObjectName(QStringLiteral("acClear"));
    acClear->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    acClear->setShortcutContext(Qt::WindowShortcut);
    connect(acClear, &QAction::triggered, this, &TfCalculator::acClearExecute);
    addAction(acClear);
    connect(edHistory, &QLineEdit::textChanged, this, &TfCalculator::edHistoryChange);

    g_instance = this;
}

TfCalculator::~TfCalculator()
{
    // A newer calculator may already have registered itself, and its entry must survive the end of
    // an older one.
    if (g_instance == this)
        g_instance = nullptr;
}

TfCalculator* TfCalculator::Instance() { return g_instance.data(); }

void TfCalculator::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    edCalc->setFocus();
    edCalc->setCursorPosition(1);
}

// sendEvent() delivers at once, so the event may live on the stack. It also runs the event filter,
// which leads to FormKeyDown.
void TfCalculator::sendKey(int qtKey, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier, text);
    QCoreApplication::sendEvent(edCalc, &press);
}

// Fifteen significant digits hide the noise of binary fractions: 0.1 + 0.2 shows as 0.3.
void TfCalculator::showNumber(double value)
{
    QString text = QString::number(value, 'g', 15);
    text.replace(QLatin1Char('.'), separator());
    edCalc->setText(text);
}

// The display is the right operand and BufCalc the left one; without an operator the display's
// number is the result. Typing 2 + 3 * 4 = gives 5 at the second operator and then 20. With
// keepOperand the result is shown but BufCalc stays as it was.
bool TfCalculator::applyPending(bool keepOperand)
{
    const double x = displayNumber(edCalc->text());
    double result = x;
    if (OpCalc == QLatin1String("*"))
        result = BufCalc * x;
    else if (OpCalc == QLatin1String("+"))
        result = BufCalc + x;
    else if (OpCalc == QLatin1String("-"))
        result = BufCalc - x;
    else if (OpCalc == QLatin1String("/")) {
        // Leaves before the display, BufCalc and OpCalc are touched, so another divisor can be
        // entered.
        if (x == 0)
            return false;
        result = BufCalc / x;
    }
    showNumber(result);
    if (!keepOperand)
        BufCalc = result;
    return true;
}

// The order of the checks matters: combinations with Ctrl come before the plain keys, or
// Ctrl+Delete would end in the branch that removes one character.
bool TfCalculator::FormKeyDown(QKeyEvent* e)
{
    const int key = e->key();
    const bool ctrl = e->modifiers().testFlag(Qt::ControlModifier);
    const QString text = e->text();
    const QChar sep = separator();
    if (ctrl && key == Qt::Key_Delete) {
        acClearExecute();
        return true;
    }
    if (key == Qt::Key_Escape) {
        close();
        return true;
    }
    if (ctrl && (key == Qt::Key_A || key == Qt::Key_C))
        return false;
    const bool digit = !ctrl && text.size() == 1 && text.at(0).isDigit();
    // Pasting is treated like a first digit. The line edit does the inserting after false is
    // returned; here the display is only prepared for it.
    if (digit || (ctrl && key == Qt::Key_V)) {
        if (DoCalc) {
            edCalc->clear();
            DoCalc = false;
        }
        const QString s = edCalc->text();
        // A leading zero gives way to the new digit, so 0 and then 7 reads 7, but it stays before
        // a separator, as in 0,5. The caret moves back by one with the removed character.
        if (s.startsWith(QLatin1Char('0')) && !(s.size() > 1 && s.at(1) == sep)) {
            const int caret = edCalc->cursorPosition();
            edCalc->setText(s.mid(1));
            edCalc->setCursorPosition(qMax(0, caret - 1));
        }
        NextOp = true;
        return false;
    }
    if (text == QLatin1String(",") || text == QLatin1String(".")) {
        // After a result, or on an empty display, the separator begins a new number as "0" plus
        // separator.
        if (DoCalc || edCalc->text().isEmpty()) {
            edCalc->setText(QStringLiteral("0"));
            edCalc->end(false);
            DoCalc = false;
        }
        if (!edCalc->text().contains(sep))
            edCalc->insert(QString(sep));
        return true;
    }
    if (text.size() == 1 && QStringLiteral("*+-/").contains(text.at(0))) {
        if (edCalc->text().isEmpty())
            return true;
        // Only a newly entered operand is calculated. A second operator straight after the first
        // merely replaces it: 5 + and then * turns the history from "5+" into "5*" and leaves the
        // number alone.
        if (NextOp) {
            edHistory->setText(edHistory->text() + edCalc->text() + text);
            if (!applyPending(false))
                return true;  // a division by 0 stays pending
            NextOp = false;
        } else {
            QString h = edHistory->text();
            if (!h.isEmpty())
                h.chop(1);
            edHistory->setText(h + text);
        }
        edCalc->end(false);
        DoCalc = true;
        OpCalc = text;
        return true;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (edCalc->text().isEmpty())
            return true;
        edHistory->setText(edHistory->text() + edCalc->text() + QLatin1Char('='));
        // Makes the next operator take the displayed result as its left operand, even if no digit
        // was typed since. Pressing 5 + = uses the displayed 5 on both sides and gives 10.
        NextOp = true;
        if (!applyPending(true))
            return true;
        // Without an operator the old BufCalc no longer counts; the next operator overwrites it
        // with the displayed result.
        OpCalc.clear();
        DoCalc = true;
        return true;
    }
    if (key == Qt::Key_Backspace || key == Qt::Key_Delete) {
        // Removing the last character of a typed number leaves 0 rather than an empty display.
        if (!DoCalc && edCalc->text().size() <= 1) {
            edCalc->setText(QStringLiteral("0"));
            edCalc->setCursorPosition(1);
            return true;
        }
        return false;
    }
    if (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Home || key == Qt::Key_End)
        return false;
    return true;  // "=" and every other key
}

// Returning true keeps the line edit from seeing the key at all.
bool TfCalculator::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == edCalc && event->type() == QEvent::KeyPress)
        return FormKeyDown(static_cast<QKeyEvent*>(event));
    return QDialog::eventFilter(watched, event);
}

void TfCalculator::keyPressEvent(QKeyEvent* e)
{
    // A key that reaches the window itself goes to the display as if typed there, past
    // the display's own key handling above.
    if (!FormKeyDown(e))
        static_cast<QObject*>(edCalc)->event(e);
}

// Drops the pending operation together with the number; the history line stays as it is.
void TfCalculator::acClearExecute()
{
    DoCalc = false;
    OpCalc.clear();
    BufCalc = 0;
    edCalc->setText(QStringLiteral("0"));
}

void TfCalculator::edHistoryChange()
{
    // Only the latest part of a long history stays: the first characters go.
    const QFontMetrics fm(edHistory->font());
    const int room = edHistory->contentsRect().width() - 8;
    QString text = edHistory->text();
    bool cut = false;
    while (!text.isEmpty() && fm.horizontalAdvance(text) > room) {
        text.remove(0, 1);
        cut = true;
    }
    if (cut) {
        // Setting the shortened text would emit textChanged and enter this method again.
        const QSignalBlocker block(edHistory);
        edHistory->setText(text);
    }
}

// The factory makes a window without a parent; it frees itself on closing.
void InstallFrontCalculator()
{
    setCalculatorWindowFactory([]() -> QWidget* { return new TfCalculator(nullptr); });
}

}  // namespace tarvik
