#pragma once
// A stay-on-top information window that does not block the cashier.
#include "tarvik/forms/uTemplFrontEx.h"

class QLabel;

namespace tarvik {

class TfShopNotModalInfo : public TfTemplFrontEx {
    Q_OBJECT
public:
    explicit TfShopNotModalInfo(QWidget* owner = nullptr);

    // Shows the text in info (a new window without owner when none) and returns the
    // window, which the caller keeps for the next message.
    static TfShopNotModalInfo* ShowMessage(const QString& MessageStr, TfShopNotModalInfo* info);

    QLabel* lMessage = nullptr;

    // A click on the window or its text, Enter, or hiding it: OK and close.
    void CloseWindow();
    void FormHide() override;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Whether the current user holds the shop right of that key (case does not matter):
// false without a logged-in user, true for an administrator.
bool HasShopRight(const QString& key);

} // namespace tarvik
