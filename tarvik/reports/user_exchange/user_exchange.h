#pragma once

namespace tarvik::reports {

// Hands the user exports, functions and import definitions to the forms and the main
// window (their menus call them through the form services).
void RegisterUserExchange();

}  // namespace tarvik::reports
