/*
 * Builds and runs the program's message boxes, with captions and button texts read from the
 * database. MsgDlg has a form laid out by hand from the font's measures, runs it modally and
 * returns the result of the pressed button; the short methods below it fix the type and the
 * buttons and mostly reduce the answer to yes or no. Texts come through GetMsg, which falls back
 * to a built-in English and Ukrainian table when the database has none to give, so a box can be
 * shown before a connection exists. The form handles copying, Escape, the close box and the
 * folding detail part itself.
 */
#include "tarvik/controls/UDBDialogs.h"

#include "common/fbsql/connection.h"
#include "common/fbsql/statement.h"
#include "common/fbsql/transaction.h"
#include "tarvik/core/fire_data.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPair>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include <algorithm>

namespace tarvik {

namespace {

// The name becomes the button's object name, the key is looked up for its caption, and the result
// is what the dialog returns; mrNone marks a button that does not close it.
struct ButtonInfo {
    const char* name;
    const char* captionKey;
    int result;
};

// In the order the buttons are laid out.
const ButtonInfo& buttonInfo(TMsgDlgBtn b)
{
    // Indexed directly by the enum value, so the rows must follow TMsgDlgBtn exactly, from mbYes
    // to mbClose. A button added to one has to be added at the same place in the other.
    static const ButtonInfo table[] = {
        {"Yes", "SMsgDlgYes", mrYes},
        {"No", "SMsgDlgNo", mrNo},
        {"OK", "SMsgDlgOK", mrOk},
        {"Cancel", "SMsgDlgCancel", mrCancel},
        {"Abort", "SMsgDlgAbort", mrAbort},
        {"Retry", "SMsgDlgRetry", mrRetry},
        {"Ignore", "SMsgDlgIgnore", mrIgnore},
        {"All", "SMsgDlgAll", mrAll},
        {"NoToAll", "SMsgDlgNoToAll", mrNoToAll},
        {"YesToAll", "SMsgDlgYesToAll", mrYesToAll},
        {"Help", "SMsgDlgHelp", mrNone},
        {"Close", "SMsgDlgClose", mrNone},
    };
    return table[b];
}

// Null for mtCustom, whose box is titled with the application's display name instead.
const char* captionKey(TMsgDlgType t)
{
    switch (t) {
    case mtWarning: return "SMsgDlgWarning";
    case mtError: return "SMsgDlgError";
    case mtInformation: return "SMsgDlgInformation";
    case mtConfirmation: return "SMsgDlgConfirm";
    case mtCustom: break;
    }
    return nullptr;
}

QStyle::StandardPixmap icon(TMsgDlgType t)
{
    switch (t) {
    case mtWarning: return QStyle::SP_MessageBoxWarning;
    case mtError: return QStyle::SP_MessageBoxCritical;
    case mtInformation: return QStyle::SP_MessageBoxInformation;
    case mtConfirmation: return QStyle::SP_MessageBoxQuestion;
    case mtCustom: break;
    }
    // Only reached for mtCustom, and that type gets no icon label at all.
    return QStyle::SP_CustomBase;
}

// a * b / c rounded to the nearest whole number for the positive sizes used here, with a 64-bit
// product: mulDiv(50, 7, 4) is 352 / 4 = 88, where plain division would give 87.
int mulDiv(int a, int b, int c) { return static_cast<int>((static_cast<long long>(a) * b + c / 2) / c); }

const QString dashes = QString(27, QLatin1Char('-')) + QStringLiteral("\r\n");

}  // namespace

TMessageForm::TMessageForm(QWidget* parent) : QDialog(parent) {}

// Title, message and button captions in plain text between dashed lines. The ampersands that mark
// shortcut letters are removed, so "&Yes" is copied as "Yes".
QString TMessageForm::clipboardText() const
{
    QString buttons;
    for (const QPushButton* b : m_buttons)
        buttons += QString(b->text()).remove(QLatin1Char('&')) + QStringLiteral("   ");
    return dashes + windowTitle() + QStringLiteral("\r\n") + dashes + m_message + QStringLiteral("\r\n") + dashes +
           buttons + QStringLiteral("\r\n") + dashes;
}

void TMessageForm::keyPressEvent(QKeyEvent* e)
{
    // The modifiers must be exactly Ctrl; Ctrl+Shift+C and the other keys go on to QDialog, which
    // handles Enter and Escape.
    if (e->key() == Qt::Key_C && e->modifiers() == Qt::ControlModifier) {
        QApplication::beep();
        QGuiApplication::clipboard()->setText(clipboardText());
        return;
    }
    QDialog::keyPressEvent(e);
}

void TMessageForm::closeEvent(QCloseEvent* e)
{
    // The window's close box: Cancel, whatever buttons the dialog has.
    e->accept();
    // Ends the dialog through done and not through reject, because reject here depends on a cancel
    // button and could leave the box open.
    done(mrCancel);
}

// The click runs the button's own handler, so Escape returns that button's result, for example
// mrNo in a Yes/No box. Boxes built without closeOnEnter have no cancel button set and ignore
// Escape.
void TMessageForm::reject()
{
    // Escape presses the cancel button; a dialog without one stays open.
    if (m_cancelButton)
        m_cancelButton->click();
}

// The arrows in the caption are the state: ">>" means folded. The memo already lies just below the
// folded window, so growing by 100 pixels uncovers it and shrinking hides it again.
void TMessageForm::toggleDetail()
{
    if (m_detailButton->text().contains(QStringLiteral(">>"))) {
        m_detailButton->setText(m_detailCaption + QStringLiteral("<<"));
        setFixedHeight(height() + 100);
    } else if (m_detailButton->text().contains(QStringLiteral("<<"))) {
        m_detailButton->setText(m_detailCaption + QStringLiteral(">>"));
        setFixedHeight(height() - 100);
    }
}

TUDBDialogs::TUDBDialogs(QObject* parent) : QObject(parent), m_font(QFontDatabase::systemFont(QFontDatabase::GeneralFont)) {}

// The connection is kept as a bare pointer and used at each later lookup, so it must outlive its
// use here. The SQL needs parameters named by FieldID and LNG_ID and a result column named by
// FieldResult.
void TUDBDialogs::setDataSource(fbsql::Connection* connection, const QString& sql)
{
    m_connection = connection;
    m_sql = sql;
}

// Null leaves the present font in place.
void TUDBDialogs::SetNewFont(const QFont* font)
{
    if (font)
        m_font = *font;
}

QString TUDBDialogs::GetMessage(const QString& msgId) const
{
    // The language set on the object wins if it is above 0; otherwise the report language is used.
    const QVariant v = FireData().GetDataMessage(LngID > 0 ? LngID : ReportLngID, msgId);
    // A text stored as null has nothing to show: the key stands in for it.
    if (v.isNull())
        return msgId;
    return v.toString();
}

QString TUDBDialogs::BuiltInMsg(const QString& msgId)
{
    // Captions and buttons while no database text can be read (a failed start).
    static const QHash<QString, QPair<const char*, const char*>> texts{
        {QStringLiteral("SMsgDlgWarning"), {"Warning", "Попередження"}},
        {QStringLiteral("SMsgDlgError"), {"Error", "Помилка"}},
        {QStringLiteral("SMsgDlgInformation"), {"Information", "Інформація"}},
        {QStringLiteral("SMsgDlgConfirm"), {"Confirm", "Підтвердження"}},
        {QStringLiteral("SMsgDlgYes"), {"Yes", "Так"}},
        {QStringLiteral("SMsgDlgNo"), {"No", "Ні"}},
        {QStringLiteral("SMsgDlgOK"), {"OK", "OK"}},
        {QStringLiteral("SMsgDlgCancel"), {"Cancel", "Скасувати"}},
        {QStringLiteral("SMsgDlgAbort"), {"Abort", "Перервати"}},
        {QStringLiteral("SMsgDlgRetry"), {"Retry", "Повторити"}},
        {QStringLiteral("SMsgDlgIgnore"), {"Ignore", "Пропустити"}},
        {QStringLiteral("SMsgDlgAll"), {"All", "Усі"}},
        {QStringLiteral("SMsgDlgNoToAll"), {"No to All", "Ні для всіх"}},
        {QStringLiteral("SMsgDlgYesToAll"), {"Yes to All", "Так для всіх"}},
        {QStringLiteral("SMsgDlgHelp"), {"Help", "Довідка"}},
        {QStringLiteral("SMsgDlgClose"), {"Close", "Закрити"}},
        {QStringLiteral("SMsgDlgDetail"), {"Details", "Подробиці"}},
    };
    const auto it = texts.constFind(msgId);
    // An unknown key is returned as it is, so there is still something to show.
    if (it == texts.constEnd())
        return msgId;
    // The language follows the system, not LngID.
    const bool uk = QLocale::system().language() == QLocale::Ukrainian;
    return QString::fromUtf8(uk ? it->second : it->first);
}

// Reads one text in a short read transaction of its own. A missing or closed connection, no row,
// no such column and a null text all lead to the built-in table.
QString TUDBDialogs::GetMsg(const QString& msgId) const
{
    if (!m_connection || !m_connection->isOpen())
        return BuiltInMsg(msgId);
    fbsql::Transaction tr(*m_connection, fbsql::TransactionSet::Read);
    // Declared after the transaction, so it is destroyed before it.
    fbsql::Statement st(*m_connection, tr, m_sql);
    st.bindByName(FieldID, msgId);
    st.bindByName(QStringLiteral("LNG_ID"), static_cast<qlonglong>(LngID));
    st.execute();
    if (!st.fetch())
        return BuiltInMsg(msgId);
    const int col = st.columnIndex(FieldResult);
    if (col < 0 || st.isNull(col))
        return BuiltInMsg(msgId);
    return st.value(col).toString();
}

// Returns a form that is built and placed but not shown. It has no parent, so the caller owns it;
// the labels and buttons belong to the form.
TMessageForm* TUDBDialogs::CreateMessageDialog(const QString& msg, const QString& detailMsg, TMsgDlgType type,
                                               const TMsgDlgButtons& buttons, bool closeOnEnter)
{
    auto* form = new TMessageForm();
    form->setLayoutDirection(QGuiApplication::layoutDirection());
    form->m_message = msg;
    form->setFont(m_font);
    const QFontMetrics fm(m_font);

    // Average letter width over the 52 letters, at least 1. Together with the line height it forms
    // dialog units, a quarter of the width and an eighth of the height, so the layout grows with
    // the font.
    const int cx = std::max(1, fm.horizontalAdvance(
                                   QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) / 52);
    const int cy = fm.height();
    const int horzMargin = mulDiv(8, cx, 4);
    const int vertMargin = mulDiv(8, cy, 8);
    const int horzSpacing = mulDiv(10, cx, 4);
    const int vertSpacing = mulDiv(10, cy, 8);
    const int buttonSpacing = mulDiv(4, cx, 4);
    const int buttonHeight = mulDiv(14, cy, 8);
    int buttonWidth = mulDiv(50, cx, 4);

    // Caption widths per button kind, measured at first use.
    static QHash<int, int> measured;
    QList<TMsgDlgBtn> ordered;
    // Walks the enum and not the caller's set, so the buttons stand in the same order however the
    // set was written.
    for (int b = mbYes; b <= mbClose; ++b) {
        if (!buttons.contains(static_cast<TMsgDlgBtn>(b)))
            continue;
        ordered.append(static_cast<TMsgDlgBtn>(b));
        if (!measured.contains(b))
            measured.insert(b, fm.horizontalAdvance(GetMsg(QString::fromLatin1(buttonInfo(static_cast<TMsgDlgBtn>(b)).captionKey))) + 8);
        // All the buttons get the width of the widest caption, and never less than the basic
        // width.
        buttonWidth = std::max(buttonWidth, measured.value(b));
    }

    const QScreen* screen = QGuiApplication::primaryScreen();
    // The message wraps at half the screen's width, or at 640 pixels when there is no screen. The
    // rectangle's height of 0 does not limit the text; the result tells how tall it gets.
    const int halfScreen = screen ? screen->geometry().width() / 2 : 640;
    QRect textRect = fm.boundingRect(QRect(0, 0, halfScreen, 0), Qt::TextWordWrap | Qt::TextExpandTabs, msg);
    int textLeft = horzMargin;
    int textHeight = textRect.height();

    if (type != mtCustom) {
        auto* image = new QLabel(form);
        image->setObjectName(QStringLiteral("Image"));
        image->setPixmap(form->style()->standardIcon(icon(type)).pixmap(32, 32));
        image->setGeometry(horzMargin, vertMargin, 32, 32);
        textLeft += 32 + horzSpacing;
        // A one-line message is lower than the icon; the larger height keeps the buttons from
        // rising into it.
        textHeight = std::max(textHeight, 32);
    }

    const int count = static_cast<int>(ordered.size());
    // There is one gap fewer than buttons, and none without buttons. Three buttons of 88 with gaps
    // of 7 take 278. A text 200 wide beside an icon takes 250 in the same font, so the window is
    // 278 plus two margins of 14, that is 306.
    const int buttonsWidth = count * buttonWidth + std::max(0, count - 1) * buttonSpacing;
    const int clientWidth = std::max(textLeft - horzMargin + textRect.width(), buttonsWidth) + 2 * horzMargin;
    int clientHeight = textHeight + vertSpacing + buttonHeight + 2 * vertMargin;

    form->setWindowTitle(type == mtCustom ? QGuiApplication::applicationDisplayName()
                                          : GetMsg(QString::fromLatin1(captionKey(type))));

    auto* label = new QLabel(msg, form);
    label->setObjectName(QStringLiteral("Message"));
    label->setWordWrap(true);
    label->setFont(m_font);
    // In right-to-left layouts the text is measured from the right edge.
    const int labelX = form->layoutDirection() == Qt::RightToLeft ? clientWidth - textLeft - textRect.width() : textLeft;
    label->setGeometry(labelX, vertMargin, textRect.width(), textRect.height());

    int x = (clientWidth - buttonsWidth) / 2;
    const int top = vertMargin + textHeight + vertSpacing;
    QPushButton* defaultButton = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* yesButton = nullptr;
    QPushButton* retryButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* noButton = nullptr;
    for (TMsgDlgBtn b : ordered) {
        const ButtonInfo& info = buttonInfo(b);
        auto* button = new QPushButton(GetMsg(QString::fromLatin1(info.captionKey)), form);
        button->setObjectName(QString::fromLatin1(info.name));
        button->setFont(m_font);
        button->setGeometry(x, top, buttonWidth, buttonHeight);
        // Otherwise Qt could let Enter press whichever button has the focus; the default is chosen
        // explicitly below.
        button->setAutoDefault(false);
        x += buttonWidth + buttonSpacing;
        const int result = info.result;
        // Help and Close carry no result: they never close the dialog.
        if (result != mrNone)
            QObject::connect(button, &QPushButton::clicked, form, [form, result] { form->done(result); });
        // Such a box must be answered deliberately: its buttons take no focus, and no default or
        // cancel button is set below, so Enter and Escape do not close it.
        if (!closeOnEnter) {
            button->setFlat(true);
            button->setFocusPolicy(Qt::NoFocus);
        }
        form->m_buttons.append(button);
        switch (b) {
        case mbOK: okButton = button; break;
        case mbYes: yesButton = button; break;
        case mbRetry: retryButton = button; break;
        case mbCancel: cancelButton = button; break;
        case mbNo: noButton = button; break;
        default: break;
        }
    }
    if (closeOnEnter) {
        // Enter presses OK, else Yes, else Retry. A box with none of them has no default button.
        defaultButton = okButton ? okButton : yesButton ? yesButton : retryButton;
        if (defaultButton) {
            defaultButton->setDefault(true);
            defaultButton->setFocus();
        }
        // Escape means Cancel, else No, else OK. With OK alone it therefore confirms, and with
        // none of the three it does nothing.
        form->m_cancelButton = cancelButton ? cancelButton : noButton ? noButton : okButton;
    }

    // The detail button gets a row of its own under the others and does not affect their common
    // width.
    if (!detailMsg.isEmpty()) {
        form->m_detailCaption = GetMsg(QStringLiteral("SMsgDlgDetail"));
        auto* detail = new QPushButton(form->m_detailCaption + QStringLiteral(">>"), form);
        detail->setObjectName(QStringLiteral("Detail"));
        detail->setFont(m_font);
        detail->setAutoDefault(false);
        const int w = fm.horizontalAdvance(detail->text()) + 20;
        const int detailTop = top + buttonHeight + vertSpacing;
        detail->setGeometry(clientWidth - w - 20, detailTop, w, buttonHeight);
        // Replaces the height computed earlier. The memo starts exactly at this height, outside
        // the folded window; its 80 pixels fit into the 100 that unfolding adds.
        clientHeight = detailTop + 2 * buttonHeight + 10;
        auto* memo = new QPlainTextEdit(detailMsg, form);
        memo->setObjectName(QStringLiteral("DetailMemo"));
        memo->setReadOnly(true);
        memo->setGeometry(10, clientHeight, clientWidth - 20, 80);
        form->m_detailButton = detail;
        form->m_detailMemo = memo;
        // Listed with the others so that its caption appears in the copied text too.
        form->m_buttons.append(detail);
        QObject::connect(detail, &QPushButton::clicked, form, [form] { form->toggleDetail(); });
    }

    form->setFixedSize(clientWidth, clientHeight);
    if (screen) {
        // The available area leaves out task bars and docks, so the box is centred in the space
        // the user sees.
        const QRect g = screen->availableGeometry();
        form->move(g.center() - QPoint(clientWidth / 2, clientHeight / 2));
    }
    return form;
}

// Blocks until the box is answered and returns the value given to done; the form is deleted on
// return.
int TUDBDialogs::MsgDlg(const QString& msg, const QString& detailMsg, TMsgDlgType type, const TMsgDlgButtons& buttons,
                        bool closeOnEnter)
{
    std::unique_ptr<TMessageForm> form(CreateMessageDialog(msg, detailMsg, type, buttons, closeOnEnter));
    return form->exec();
}

// True for Yes alone: No, Escape, which presses No, and the close box all give false.
bool TUDBDialogs::Confirm(const QString& msg, const QString& detailMsg)
{
    return MsgDlg(msg, detailMsg, mtConfirmation, {mbYes, mbNo}) == mrYes;
}

// True when OK was pressed, also by Enter or Escape; false when the window was closed by its close
// box.
bool TUDBDialogs::Error(const QString& msg, const QString& detailMsg)
{
    return MsgDlg(msg, detailMsg, mtError, {mbOK}) == mrOk;
}

bool TUDBDialogs::Information(const QString& msg, const QString& detailMsg)
{
    return MsgDlg(msg, detailMsg, mtInformation, {mbOK}) == mrOk;
}

// With closeOnEnter false the warning needs a click on OK or the close box, so a stray key cannot
// dismiss it.
bool TUDBDialogs::Warning(const QString& msg, const QString& detailMsg, bool closeOnEnter)
{
    return MsgDlg(msg, detailMsg, mtWarning, {mbOK}, closeOnEnter) == mrOk;
}

// Returns the raw result, because the caller has to tell No from Cancel. Escape and the close box
// both give mrCancel.
int TUDBDialogs::SaveConfirm(const QString& msg, const QString& detailMsg)
{
    return MsgDlg(msg, detailMsg, mtConfirmation, {mbYes, mbNo, mbCancel});
}

// The same question as Confirm with the warning icon and title; anything but Yes is false.
bool TUDBDialogs::WarningConfirm(const QString& msg, const QString& detailMsg)
{
    return MsgDlg(msg, detailMsg, mtWarning, {mbYes, mbNo}) == mrYes;
}

}  // namespace tarvik
