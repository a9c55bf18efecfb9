#pragma once
// The touch memo of the fronts: a free text such as a cheque's or a line's comment, edited
// in the front grid font, with the on-screen keyboard on touch shops.
#include "tarvik/front/uFRONT_TEMPLATE.h"

class QPlainTextEdit;
class QPushButton;

namespace tarvik {

class TfFRONT_MEMO : public TfFRONT_TEMPLATE {
    Q_OBJECT
public:
    static constexpr int mrOk = 1, mrCancel = 2;

    explicit TfFRONT_MEMO(QWidget* owner = nullptr);

    QPlainTextEdit* memo = nullptr;
    QPushButton* btOk = nullptr;
    QPushButton* btCancel = nullptr;

    void FormCreate() override;
    void FormShow() override;

    // Shows the memo with the text and the caret at its end: true and the edited text on
    // OK, false and the text unchanged otherwise. Uses the front's memo window, or a
    // window of its own while that does not exist.
    static bool GetDescr(QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// The front's memo window, made by CreateFrontWindows; null before.
TfFRONT_MEMO* FrontMemo();
// Makes the memo window and registers it as the fronts' memo (frontWindows().memoGetDescr).
void InstallFrontMemo();

}  // namespace tarvik
