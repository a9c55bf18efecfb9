#pragma once

namespace tarvik {

// Gives the main menu the option windows of this library (a window registered before,
// by a host of its own or a test, stays).
void InstallSettingsWindows();
// Registers the users, groups, languages and scheduler windows with the form registry.
void RegisterSecurityForms();

}  // namespace tarvik
