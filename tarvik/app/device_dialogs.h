#pragma once
// The main window's dialogs as the operator of the fiscal devices and bank terminals: the
// drivers speak to an operator interface of their own and show nothing themselves.

namespace tarvik::fiscal {
// Puts the dialogs in place as the fiscal operator when no other is installed.
void installFiscalDialogs();
} // namespace tarvik::fiscal

namespace tarvik::terminals {
// The same for the bank terminals' operator (once, unless one is installed).
void installTerminalDialogs();
} // namespace tarvik::terminals
