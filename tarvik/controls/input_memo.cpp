/*
 * Shows a modal dialog around one plain text memo, either to read a text or to edit it. The
 * constructor builds the read-only form, and GetMemoText lifts that before showing it. Both static
 * calls keep the dialog on the stack and block until it closes, with the active window as parent.
 */
#include "tarvik/controls/input_memo.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace tarvik {

TfInputMemo::TfInputMemo(QWidget* parent) : QDialog(parent), m_memo(new QPlainTextEdit(this))
{
    setObjectName(QStringLiteral("fInputMemo"));
    m_memo->setObjectName(QStringLiteral("mmText"));
    m_memo->setReadOnly(true);
    m_memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Long lines keep their shape and scroll sideways instead of wrapping.
    m_memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_memo);
    layout->addWidget(buttons);
    resize(640, 420);
}

bool TfInputMemo::ShowTextMemo(const QString& text, const QString& caption)
{
    TfInputMemo dlg(QApplication::activeWindow());
    dlg.setWindowTitle(caption);
    dlg.m_memo->setPlainText(text);
    return dlg.exec() == QDialog::Accepted;
}

bool TfInputMemo::GetMemoText(QString& text, const QString& caption)
{
    TfInputMemo dlg(QApplication::activeWindow());
    dlg.setWindowTitle(caption);
    dlg.m_memo->setReadOnly(false);
    dlg.m_memo->setPlainText(text);
    // Cancel, Escape and closing the window all leave the caller's text untouched.
    if (dlg.exec() != QDialog::Accepted)
        return false;
    text = dlg.m_memo->toPlainText();
    return true;
}

} // namespace tarvik
