#include "tarvik/core/screen_windows.h"

#include <array>

namespace tarvik {

namespace {
std::array<ScreenWindow, 5>& screens()
{
    static std::array<ScreenWindow, 5> s;
    return s;
}
}  // namespace

void setScreenWindow(TScreen screen, ScreenWindow window) { screens()[static_cast<std::size_t>(screen)] = std::move(window); }

const ScreenWindow& screenWindow(TScreen screen) { return screens()[static_cast<std::size_t>(screen)]; }

MainMenuWindows& mainMenuWindows()
{
    static MainMenuWindows w;
    return w;
}

MainWindowActions& mainWindowActions()
{
    static MainWindowActions a;
    return a;
}

}  // namespace tarvik
