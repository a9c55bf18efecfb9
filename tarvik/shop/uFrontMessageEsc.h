#pragma once
// The touch message box: one large text and a full-width "Esc" button.
#include "tarvik/front/uFRONT_TEMPLATE.h"

class QPushButton;

namespace tarvik {

class TULabel;

class TFrontMessageEsc : public TfFRONT_TEMPLATE {
    Q_OBJECT
public:
    explicit TFrontMessageEsc(QWidget* owner = nullptr);

    // Shows the text (already composed, no key lookup) modally until Esc or a touch.
    static void ShowInfo(const QString& MessageStr);

    TULabel* pMessage_NTR = nullptr;
    QPushButton* btEsc = nullptr;
    QAction* acExit = nullptr;

    void acExitExecute();
    void btEscMouseDown();

protected:
    // Comes to the top at its place once it is active.
    void FormActivate();
    bool event(QEvent* e) override;
};

} // namespace tarvik
