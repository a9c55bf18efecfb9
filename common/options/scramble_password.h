#pragma once
// The scrambling of the passwords kept among the workstation options (SMTP_PASSWORD,
// KK_PASSWORD, KK_PROXY_PASS): reversible, with a fixed 16-bit key, printable. It keeps a
// password from being read at a glance; it is no protection against whoever can read the
// options. The workstation options window writes them.
#include <QString>

namespace tarvik {

QString ScramblePassword(const QString& password);
// The password a scrambled text holds; a text that is not one (a password typed in before
// scrambling) is returned as it stands.
QString UnscramblePassword(const QString& stored);

} // namespace tarvik
