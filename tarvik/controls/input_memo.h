#pragma once
#include <QDialog>
#include <QString>

class QPlainTextEdit;

namespace tarvik {

// A text shown read-only in a memo with a vertical scroll bar, closed with OK or Cancel.
class TfInputMemo : public QDialog {
    Q_OBJECT
public:
    explicit TfInputMemo(QWidget* parent = nullptr);
    QPlainTextEdit* memo() const { return m_memo; }

    // True when the dialog is closed with OK.
    static bool ShowTextMemo(const QString& text, const QString& caption);
    // Asks a text in an editable memo; true on OK, with the text typed in text.
    static bool GetMemoText(QString& text, const QString& caption);

private:
    QPlainTextEdit* m_memo;
};

} // namespace tarvik
