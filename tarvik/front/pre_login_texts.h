#pragma once
// The texts of the windows that open before anyone has logged in (the login dialog, the
// identification screen): read for no user (user id -1), under each control's own name,
// and, for controls that have none yet, registered after the login: the login account
// stores nothing.
class QWidget;

namespace tarvik {

// The window and then each of its components, last to first. A stored row replaces
// captions, hints and the items of combo boxes and radio groups; the current texts of a
// component without one are kept for StorePreLoginTexts. Any error is ignored.
void TranslateBeforeLogin(QWidget* form);

// Registers the kept texts through the main connection, which is the working account's
// once someone has logged in; errors are ignored.
void StorePreLoginTexts();

}  // namespace tarvik
