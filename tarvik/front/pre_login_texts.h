#pragma once
// The texts of the windows that open before anyone has logged in (the login dialog, the
// identification screen): read and first stored for no user (user id -1), under each
// control's own name.
class QWidget;

namespace tarvik {

// The window and then each of its components, last to first. Components without a
// stored row store their current texts; a stored row replaces captions, hints and the
// items of combo boxes and radio groups. Any error is ignored.
void TranslateBeforeLogin(QWidget* form);

}  // namespace tarvik
