/*
 * Lets the user edit a free text in a modal window and hands it back only on OK. InstallFrontMemo
 * makes one lasting window and registers GetDescr as the hook the fronts call; GetDescr reuses
 * that window or builds a temporary one. The options set the font in FormCreate and decide about
 * the on-screen keyboard at each touch.
 */
#include "tarvik/front/uFRONT_MEMO.h"

#include "tarvik/core/font_wrapper.h"
#include "tarvik/core/form_services.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/front/front_touch_widgets.h"
#include "tarvik/front/front_windows.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

namespace tarvik {

namespace {

// The QPointer turns null by itself when the window is deleted, so GetDescr falls back to a
// temporary window instead of using a dead pointer.
QPointer<TfFRONT_MEMO>& memoWindow()
{
    static QPointer<TfFRONT_MEMO> w;
    return w;
}

}  // namespace

TfFRONT_MEMO::TfFRONT_MEMO(QWidget* owner) : TfFRONT_TEMPLATE(owner)
{
    setObjectName(QStringLiteral("fFRONT_MEMO"));
    setWindowTitle(QStringLiteral("Description"));
    resize(640, 400);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(8, 8, 8, 8);
    memo = new QPlainTextEdit(this);
    memo->setObjectName(QStringLiteral("memo"));
    memo->installEventFilter(this);
    // Mouse events of a text edit arrive at its viewport, so a filter on the memo alone would miss
    // touches on the text.
    memo->viewport()->installEventFilter(this);
    root->addWidget(memo, 1);
    root->addLayout(touchOkCancelRow(this, btOk, btCancel));
    connect(btOk, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(btCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
}

// An empty font name or a size of 0 or less keeps what the widget has; the style option is applied
// in either case.
void TfFRONT_MEMO::FormCreate()
{
    TfFRONT_TEMPLATE::FormCreate();
    QFont f = memo->font();
    const QString name = WsOption(QStringLiteral("FRONT_GRID_FONT_NAME")).toString();
    if (!name.isEmpty())
        f.setFamily(name);
    if (const int size = WsOptionInt(QStringLiteral("FRONT_GRID_FONT_SIZE")); size > 0)
        f.setPointSize(size);
    ApplyFontStyles(f, IntToFontStyles(WsOptionInt(QStringLiteral("FRONT_GRID_FONT_STYLE"))));
    memo->setFont(f);
}

void TfFRONT_MEMO::FormShow()
{
    TfFRONT_TEMPLATE::FormShow();
    CentreOnScreen(this);
    memo->setFocus();
}

bool TfFRONT_MEMO::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == memo || watched == memo->viewport()) && event->type() == QEvent::MouseButtonRelease &&
        WsOptionInt(QStringLiteral("SHOP_SCREEN_TYPE")) == 1 && formServices().showTouchKeyboard)
        formServices().showTouchKeyboard(memo);
    // The event goes on to the base class, so the touch that opens the keyboard is not swallowed
    // here.
    return TfFRONT_TEMPLATE::eventFilter(watched, event);
}

bool TfFRONT_MEMO::GetDescr(QString& text)
{
    std::unique_ptr<TfFRONT_MEMO> temporary;
    TfFRONT_MEMO* w = memoWindow();
    if (!w) {
        temporary = std::make_unique<TfFRONT_MEMO>(QApplication::activeWindow());
        w = temporary.get();
    }
    // The lasting window still holds the text of its previous use, so it is replaced before each
    // showing.
    w->memo->setPlainText(text);
    w->memo->moveCursor(QTextCursor::End);
    if (w->exec() != mrOk)
        return false;
    // OK with an emptied memo also returns true, with an empty text.
    text = w->memo->toPlainText();
    return true;
}

TfFRONT_MEMO* FrontMemo()
{
    return memoWindow();
}

void InstallFrontMemo()
{
    // A second call keeps the existing window and only registers the hook again.
    if (!memoWindow())
        memoWindow() = new TfFRONT_MEMO();
    frontWindows().memoGetDescr = [](QString& text) { return TfFRONT_MEMO::GetDescr(text); };
}

}  // namespace tarvik
