#pragma once
// What the application core calls in the restaurant front office and the payment
// terminals before those subsystems exist.
#include <QString>
#include <QVariant>

#include <cstdint>

class QWidget;

namespace tarvik {

// Not built yet: creates the restaurant-front windows once as global singletons.
// There are no front windows yet, so nothing is created.
void CreateFrontWindows();

// Not built yet: the restaurant front's split-cheque window, made once after the main
// window. Until the front exists there is nothing to make.
struct TfFRONT_DIV_CHEQUE {
    static void Create();
};

// The current user's front right (IS_FRONT_OPERATOR, IS_FRONT_ADMIN, IS_BACK_ALLOW).
bool HasFrontRight(const QString& key);

// Not built yet: the cash subdivision of the workstation. Answers 0 (none) until the
// front's cash settings exist.
std::int64_t GetCashSubdivisionID();

// Not built yet: the identification screen (card, PIN or code). Until it exists nothing
// can be entered there and the screen counts as cancelled.
struct TfIDENTIFY_FORM {
    int loginType = 0;
    QString Result;
    bool exec(QWidget* parent);
};

// Not built yet: the bank terminal that speaks JSON over TCP. No such connection can be
// open yet, so closing it does nothing.
struct TPrivateTerminalExV2Thread {
    static void CloseTerminal();
};

}  // namespace tarvik
