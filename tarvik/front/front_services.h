#pragma once
// What the application core calls in the restaurant front office and the payment
// terminals before those subsystems exist.
#include <QString>
#include <QVariant>

#include <cstdint>

class QWidget;

namespace tarvik {

// Creates the restaurant-front windows once as global singletons, with "Loading Front
// Windows..." on the start-up window meanwhile: the numeric pad, the order screen, the
// payment window, the universal touch list, the table choice on the hall plan, the card
// code entry window, the memo, the code dialog, the client window and the client by tax
// number.
void CreateFrontWindows();
// Creates what CreateFrontWindows left to be created later: the order screen, whose
// creation (its layout, texts, scanners and scales) waits until the start's first screen
// is chosen, so that a back office shows without waiting for it.
void CreateFrontWindowsLeft();
// The fronts' code input (frontWindows().barcodeInput): the code window without its search
// choice, with the caller's caption.
void InstallFrontCodeInput();

// The current user's front right (IS_FRONT_OPERATOR, IS_FRONT_ADMIN, IS_BACK_ALLOW).
bool HasFrontRight(const QString& key);

// The subdivision of the workstation's options; 0 when it has none. The start-up asks
// every workstation, back office included, so the front's own start tells the user
// "cashsbdnotdef" (kCashSubdivisionMissing) when it needs one.
inline constexpr const char* kCashSubdivisionMissing = "cashsbdnotdef";
std::int64_t GetCashSubdivisionID();

}  // namespace tarvik
