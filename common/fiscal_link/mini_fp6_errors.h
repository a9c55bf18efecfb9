#pragma once
#include <QString>

namespace tarvik::fiscal {

// The text of the MINI-FP6's last error as GetLastErr_ answers it: a code of its table,
// or a status list (with a "-") giving one line for each status digit, 0 to 7 in order.
// A text that is neither gives an empty text.
QString MiniFP6ErrorText(const QString& lastErr);

} // namespace tarvik::fiscal
