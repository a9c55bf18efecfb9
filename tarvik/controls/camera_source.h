#pragma once
#include "tarvik/controls/images.h"

#include <QStringList>

namespace tarvik {

// The names of the cameras of this machine, as WEBCAM_NAME names them.
QStringList VideoInputNames();
// Makes the cameras of this machine the frame source of the photo panels.
void InstallDeviceVideoSource();

}  // namespace tarvik
