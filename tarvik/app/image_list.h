#pragma once
#include "tarvik/forms/UfrData.h"

namespace tarvik {

// The main window's 24x24 action images (`mm24x24`), by the image indices the frames
// and forms give their actions; indices without a picture hold an empty icon.
TImageList BuildImageList24();

}  // namespace tarvik
