#pragma once
// The web-camera page of the workstation options: the device list ("<none>" and this
// computer's capture devices, WEBCAM_NAME) and the resolution list of the chosen device
// (WEBCAM_RSLT, the line's index).
#include <QDialog>

class QLabel;
class QWidget;

namespace tarvik {

class TOptionManager;
class VideoDeviceSource;

// The settings of one camera (brightness, focus, ...): each change is given to the
// camera at once, as its own property pages do; a refused value is put back.
class TfCameraProperties : public QDialog {
    Q_OBJECT
public:
    TfCameraProperties(VideoDeviceSource& source, const QString& device, QWidget* parent = nullptr);
    QLabel* status() const { return m_status; }

private:
    QLabel* m_status = nullptr;
};

// Fills the device list from the installed video device source and refills the
// resolution list whenever another device is chosen; the button "Camera settings..."
// (btWebCamProperties) opens the chosen camera's settings.
void BuildWorkstationCameraPage(QWidget* form);
// Shows the stored camera and resolution. A camera that is not connected now stays in
// the list under its stored name, and its stored resolution stays as it is, so saving the
// window keeps both.
void LoadWorkstationCameraPage(QWidget* form, TOptionManager& options);

} // namespace tarvik
