#pragma once
// The web-camera page of the workstation options: the device list ("<none>" and this
// computer's capture devices, WEBCAM_NAME) and the resolution list of the chosen device
// (WEBCAM_RSLT, the line's index).
class QWidget;

namespace tarvik {

class TOptionManager;

// Fills the device list from the installed video device source and refills the
// resolution list whenever another device is chosen.
void BuildWorkstationCameraPage(QWidget* form);
// Shows the stored camera and resolution. A camera that is not connected now stays in
// the list under its stored name, and its stored resolution stays as it is, so saving the
// window keeps both.
void LoadWorkstationCameraPage(QWidget* form, TOptionManager& options);

} // namespace tarvik
