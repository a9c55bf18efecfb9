/*
 * Builds a small frameless tool window of twelve push buttons that edits a line edit by rewriting
 * its text, not by sending it key events. Button clicks and keyboard presses both end in
 * FormKeyPress, which changes Editor or, on Enter, closes the pad and clicks ButtonOK. The open
 * pad is kept in one guarded static pointer that ShowNumPadEx sets. The closing paths clear that
 * pointer before the pad is freed, so CurrentNumPadEx stops answering with a pad as soon as it
 * begins to close.
 */
#include "tarvik/front/uNUM_PAD_EX.h"

#include <QAbstractButton>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace tarvik {

namespace {

QPointer<TfNUM_PAD_EX>& padHolder()
{
    static QPointer<TfNUM_PAD_EX> pad;
    return pad;
}

}  // namespace

TfNUM_PAD_EX::TfNUM_PAD_EX(QWidget* owner) : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("fNUM_PAD_EX"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFixedSize(258, 260);
    tkNumPad = new QWidget(this);
    tkNumPad->setObjectName(QStringLiteral("tkNumPad"));
    tkNumPad->setGeometry(0, 0, 258, 260);
    auto* grid = new QGridLayout(tkNumPad);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setSpacing(4);
    struct Key {
        const char* text;
        int key;
    };
    // The "NumPad" layout: digits in three columns, Backspace and Enter beside the 0.
    static const Key keys[] = {{"7", Qt::Key_7}, {"8", Qt::Key_8}, {"9", Qt::Key_9},        {"4", Qt::Key_4},
                               {"5", Qt::Key_5}, {"6", Qt::Key_6}, {"1", Qt::Key_1},        {"2", Qt::Key_2},
                               {"3", Qt::Key_3}, {"←", Qt::Key_Backspace}, {"0", Qt::Key_0}, {"Enter", Qt::Key_Return}};
    for (int i = 0; i < 12; ++i) {
        const Key k = keys[i];
        auto* b = new QPushButton(QString::fromUtf8(k.text), tkNumPad);
        b->setObjectName(QStringLiteral("tk%1").arg(i));
        // A click must not take the focus: a focused button would get the keyboard's keys instead
        // of keyPressEvent.
        b->setFocusPolicy(Qt::NoFocus);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        QFont f = b->font();
        f.setPointSize(16);
        b->setFont(f);
        // Row by row, three to a row: the 0 has i = 10 and lands in row 3, column 1, between
        // Backspace and Enter.
        grid->addWidget(b, i / 3, i % 3);
        const QString text = k.key == Qt::Key_Backspace || k.key == Qt::Key_Return ? QString() : QString::fromUtf8(k.text);
        connect(b, &QPushButton::clicked, this, [this, k, text] { FormKeyPress(k.key, text); });
    }
    setFocusPolicy(Qt::StrongFocus);
}

TfNUM_PAD_EX::~TfNUM_PAD_EX()
{
    // Deletion is delayed, so a newer pad may already be in the holder by now; the comparison
    // keeps this one from clearing it.
    if (padHolder() == this)
        padHolder() = nullptr;
}

void TfNUM_PAD_EX::FormKeyPress(int key, const QString& text)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // Closed before the button runs: its handler may close the pad too.
        QPointer<QAbstractButton> ok = ButtonOK;
        // The pad is hidden and queued for deletion here, so this call can still finish; after the
        // click nothing of the pad is touched, whatever the handler does.
        closeLater();
        if (ok)
            ok->click();
        return;
    }
    if (!Editor)
        return;
    if (key == Qt::Key_Backspace) {
        QString t = Editor->text();
        // On an empty text chop does nothing, so Backspace is harmless there.
        t.chop(1);
        Editor->setText(t);
        return;
    }
    // Keys from the keyboard come through here too, so letters and empty texts are dropped. "12"
    // with "3" becomes "123" wherever the cursor stands.
    if (text.size() == 1 && text.at(0) >= QLatin1Char('0') && text.at(0) <= QLatin1Char('9'))
        Editor->setText(Editor->text() + text);
}

void TfNUM_PAD_EX::keyPressEvent(QKeyEvent* event)
{
    FormKeyPress(event->key(), event->text());
    event->accept();
}

// A pad already hidden by one of the closing paths ignores a later deactivation, so it is not
// closed twice.
bool TfNUM_PAD_EX::event(QEvent* event)
{
    // Losing the focus to any other window closes the pad.
    if (event->type() == QEvent::WindowDeactivate && isVisible())
        closeLater();
    return QWidget::event(event);
}

void TfNUM_PAD_EX::closeLater()
{
    if (padHolder() == this)
        padHolder() = nullptr;
    hide();
    deleteLater();
}

TfNUM_PAD_EX* CurrentNumPadEx()
{
    return padHolder();
}

TfNUM_PAD_EX* ShowNumPadEx(QLineEdit* editor, int left, int top, QAbstractButton* buttonOk)
{
    CloseNumPadEx();
    auto* pad = new TfNUM_PAD_EX(editor ? editor->window() : nullptr);
    pad->Editor = editor;
    pad->ButtonOK = buttonOk;
    padHolder() = pad;
    pad->move(left, top);
    pad->show();
    pad->raise();
    // The pad has to be active for keyboard keys to reach it and for a later deactivation to close
    // it.
    pad->activateWindow();
    return pad;
}

void CloseNumPadEx()
{
    if (TfNUM_PAD_EX* pad = padHolder()) {
        padHolder() = nullptr;
        pad->hide();
        pad->deleteLater();
    }
}

}  // namespace tarvik
