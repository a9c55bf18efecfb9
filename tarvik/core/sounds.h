#pragma once
#include <QString>

namespace tarvik {

// Plays one of the program's own sounds (":/sounds/NAME.wav", such as COOK_ORDER and
// COOK_REFUSE) without waiting, through the system's ALSA player. True when playing
// started; false for an unknown name or when no player can be started.
bool PlayWaveResource(const QString& name);

} // namespace tarvik
