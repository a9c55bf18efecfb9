#pragma once
// The video-capture devices of this computer as the settings windows list them: the
// devices' names and, per device, the frame sizes it can deliver. The program installs
// the source of the platform at start; without one no device is listed.
#include <QList>
#include <QSize>
#include <QStringList>

#include <memory>

namespace tarvik {

class VideoDeviceSource {
public:
    virtual ~VideoDeviceSource() = default;
    // The names of the capture devices present now, in the platform's order.
    virtual QStringList DeviceNames() = 0;
    // The frame sizes of the named device, one per format it offers, in its own order;
    // empty when no device of that name is present.
    virtual QList<QSize> Resolutions(const QString& deviceName) = 0;
};

void setVideoDeviceSource(std::shared_ptr<VideoDeviceSource> source);
// The installed source; nullptr when none is.
VideoDeviceSource* videoDeviceSource();

} // namespace tarvik
