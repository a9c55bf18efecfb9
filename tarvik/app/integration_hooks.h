#pragma once
// Plugs the outside-service clients into the places the fronts and the card readers
// offer for them.
#include <functional>

namespace tarvik {

// counter: the main window's count of running background mail sends.
void InstallIntegrationHooks(std::function<void(int delta)> counter);

} // namespace tarvik
