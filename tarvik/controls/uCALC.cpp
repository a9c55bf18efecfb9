/*
 * Provides a frameless keypad dialog and manages a separate calculator window built by a
 * registered factory. The dialog's display holds the expression as text: buttons and keys add to
 * it through typeChar, and calculate replaces it with its value. The separate window is a single
 * one, held in g_calculator; ShowCalculatorWindow creates or raises it, and
 * RecreateCalculatorWindow rebuilds it with its state. Until setCalculatorWindowFactory has been
 * given a factory, neither of them creates anything.
 */
#include "tarvik/controls/uCALC.h"

#include "common/calc/calc.h"
#include "common/util/text.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/main_dialogs.h"

#include <QGridLayout>
#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

namespace tarvik {

TfCALC::TfCALC(QWidget* parent) : QDialog(parent, Qt::FramelessWindowHint | Qt::Dialog)
{
    setObjectName(QStringLiteral("fCALC"));
    setFixedSize(247, 274);
    auto* layout = new QVBoxLayout(this);
    edNum = new QLineEdit(QStringLiteral("0"), this);
    edNum->setObjectName(QStringLiteral("edNum"));
    edNum->setReadOnly(true);
    edNum->setAlignment(Qt::AlignRight);
    // Neither the display nor the buttons take focus, so key presses reach the dialog's
    // keyPressEvent.
    edNum->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(edNum);
    auto* grid = new QGridLayout;
    layout->addLayout(grid);
    const char* const rows[4][4] = {
        {"7", "8", "9", "/"}, {"4", "5", "6", "*"}, {"1", "2", "3", "-"}, {"0", ",", "=", "+"}};
    const auto nameOf = [](QChar c) -> QString {
        switch (c.unicode()) {
        case ',':
            return QStringLiteral("btComma");
        case '+':
            return QStringLiteral("btPlus");
        case '-':
            return QStringLiteral("btMinus");
        case '*':
            return QStringLiteral("btMult");
        case '/':
            return QStringLiteral("btDiv");
        case '=':
            return QStringLiteral("btIS");
        default:
            return QStringLiteral("bt") + c;
        }
    };
    for (int r = 0; r < 4; ++r) {
        for (int col = 0; col < 4; ++col) {
            const QChar c = QLatin1Char(rows[r][col][0]);
            const auto action = c == QLatin1Char('=') ? std::function<void()>([this] { calculate(); })
                                                      : std::function<void()>([this, c] { typeChar(c); });
            // The comma key shows the workstation's separator, while its action passes a comma
            // that typeChar converts.
            const QString caption = c == QLatin1Char(',') ? QString(GetDecimalSeparator()) : QString(c);
            grid->addWidget(button(nameOf(c), caption, action), r, col);
        }
    }
    grid->addWidget(button(QStringLiteral("btBS"), QStringLiteral("<-"),
                           [this] { edNum->setText(edNum->text().chopped(edNum->text().isEmpty() ? 0 : 1)); }),
                    4, 0);
    grid->addWidget(
        button(QStringLiteral("btClear"), QStringLiteral("C"), [this] { edNum->setText(QStringLiteral("0")); }), 4, 1);
    const TUDBDialogs* texts = MainDialogs();
    const auto word = [texts](const QString& key) { return texts ? texts->GetMsg(key) : TUDBDialogs::BuiltInMsg(key); };
    grid->addWidget(button(QStringLiteral("btOk"), word(QStringLiteral("SMsgDlgOK")), [this] { accept(); }), 4, 2);
    grid->addWidget(button(QStringLiteral("btCancel"), word(QStringLiteral("SMsgDlgCancel")), [this] { reject(); }), 4, 3);
}

QToolButton* TfCALC::button(const QString& name, const QString& caption, const std::function<void()>& action)
{
    auto* b = new QToolButton(this);
    b->setObjectName(name);
    b->setText(caption);
    b->setFocusPolicy(Qt::NoFocus);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    connect(b, &QToolButton::clicked, this, action);
    return b;
}

void TfCALC::typeChar(QChar c)
{
    // Both separators type the workstation's one, so the display never mixes them.
    if (c == QLatin1Char(',') || c == QLatin1Char('.'))
        c = GetDecimalSeparator();
    // The starting 0 is replaced, not extended: 7 typed on it gives 7, not 07.
    if (edNum->text() == QLatin1String("0"))
        edNum->setText(QString(c));
    else
        edNum->setText(edNum->text() + c);
}

// Returns whether the display now holds a value. An expression that fails stays in the display for
// correction, and its error text is shown if the main dialogs exist.
bool TfCALC::calculate()
{
    try {
        const Money value = CalcExpression(edNum->text());
        // Written with the separator typeChar uses, so typing can go on from the result.
        edNum->setText(value.toPlainString(GetDecimalSeparator()));
        return true;
    } catch (const std::exception& e) {
        if (TUDBDialogs* dlg = MainDialogs())
            dlg->Error(QString::fromUtf8(e.what()));
        return false;
    }
}

void TfCALC::keyPressEvent(QKeyEvent* e)
{
    const int key = e->key();
    const bool ctrl = e->modifiers().testFlag(Qt::ControlModifier);
    // Tested ahead of the switch, where Enter would also accept the dialog; Ctrl+Enter shows the
    // result and leaves the dialog open.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && ctrl) {
        calculate();
        return;
    }
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (calculate())
            accept();
        return;
    case Qt::Key_Escape:
        reject();
        return;
    case Qt::Key_Backspace:
        if (!edNum->text().isEmpty())
            edNum->setText(edNum->text().chopped(1));
        return;
    default:
        break;
    }
    const QString text = e->text();
    if (text.size() == 1 && QStringLiteral("0123456789*+,-./").contains(text.at(0))) {
        typeChar(text.at(0));
        return;
    }
    QDialog::keyPressEvent(e);
}

void TfCALC::mousePressEvent(QMouseEvent* e)
{
    // With no title bar, the window is dragged by its body. Pressed at (510, 320) with its corner
    // at (500, 300), it keeps the offset (10, 20), so moving the mouse to (600, 400) puts the
    // corner at (590, 380).
    m_dragOffset = e->globalPosition().toPoint() - frameGeometry().topLeft();
}

void TfCALC::mouseMoveEvent(QMouseEvent* e)
{
    if (e->buttons() & Qt::LeftButton)
        move(e->globalPosition().toPoint() - m_dragOffset);
}

QPoint CalculatorWindowPosition(int left, int top, const QRect& screen, const QSize& window)
{
    // A negative coordinate counts back from the far edge to the window's own far edge: on a
    // screen 1920 wide, a window 250 wide with left -10 goes to 1920 - 10 - 250 = 1660. Zero is
    // the near edge.
    const int x = left < 0 ? screen.width() + left - window.width() : left;
    const int y = top < 0 ? screen.height() + top - window.height() : top;
    return {x, y};
}

namespace {
std::function<QWidget*()> g_calculatorFactory;
// Clears itself when the window is destroyed, also when a modal parent takes it along, so the next
// ShowCalculatorWindow makes a new one.
QPointer<QWidget> g_calculator;
} // namespace

void setCalculatorWindowFactory(std::function<QWidget*()> factory)
{
    g_calculatorFactory = std::move(factory);
}

void ShowCalculatorWindow(int left, int top)
{
    // A window already there is brought forward where it stands; left and top count just for a new
    // one.
    if (g_calculator) {
        g_calculator->raise();
        g_calculator->activateWindow();
        return;
    }
    if (!g_calculatorFactory)
        return;
    g_calculator = g_calculatorFactory();
    if (!g_calculator)
        return;
    // Called from a modal window (the senior cashier's), the calculator takes input only
    // as a window of that one: it goes with it when that window closes.
    if (QWidget* modal = QApplication::activeModalWidget(); modal && !g_calculator->parentWidget())
        g_calculator->setParent(modal, g_calculator->windowFlags() | Qt::Window);
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    g_calculator->move(CalculatorWindowPosition(left, top, area, g_calculator->size()));
    g_calculator->show();
}

void FreeCalculatorWindow()
{
    // Deleting null does nothing, so this may be called with no window open.
    delete g_calculator.data();
}

void RecreateCalculatorWindow()
{
    if (!g_calculator || !g_calculatorFactory)
        return;
    // What the window holds: its place, the stored operand, the pending operator, the
    // calculate flag and the display.
    const QPoint place = g_calculator->pos();
    const QVariant buf = g_calculator->property("BufCalc");
    const QVariant op = g_calculator->property("OpCalc");
    const QVariant doCalc = g_calculator->property("DoCalc");
    const auto* display = g_calculator->findChild<QLineEdit*>(QStringLiteral("edCalc"));
    const QString text = display ? display->text() : QString();
    delete g_calculator.data();
    g_calculator = g_calculatorFactory();
    // If the factory returns null here, the old window is already gone and its state is dropped.
    if (!g_calculator)
        return;
    g_calculator->setProperty("BufCalc", buf);
    g_calculator->setProperty("OpCalc", op);
    g_calculator->setProperty("DoCalc", doCalc);
    if (auto* d = g_calculator->findChild<QLineEdit*>(QStringLiteral("edCalc")))
        d->setText(text);
    // Moved directly, because CalculatorWindowPosition would take a negative position, as on a
    // monitor to the left, for a distance from the far edge.
    g_calculator->move(place);
    // A new window comes up above the window that was just shown.
    g_calculator->show();
    g_calculator->raise();
}

} // namespace tarvik
