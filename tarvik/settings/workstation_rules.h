#pragma once
class QWidget;

namespace tarvik {

// The rules by which the option pages show, hide and fill their controls: connected once
// the window is built, applied once more when it is shown (after the values are in).
void InstallWorkstationPageRules(QWidget* form);
void ApplyWorkstationPageRules(QWidget* form);

}  // namespace tarvik
