#pragma once
// The video-capture devices of this computer as the settings windows list them: the
// devices' names and, per device, the frame sizes it can deliver. The program installs
// the source of the platform at start; without one no device is listed.
#include <QList>
#include <QPair>
#include <QSize>
#include <QStringList>

#include <cstdint>
#include <memory>

namespace tarvik {

// One setting a capture device offers (brightness, contrast, white balance, ...).
struct VideoDeviceControl {
    enum class Kind { Integer, Boolean, Menu };
    std::uint32_t id = 0;
    QString name;
    Kind kind = Kind::Integer;
    int minimum = 0;
    int maximum = 0;
    int step = 1;
    int value = 0;
    // Menu: the values and their captions.
    QList<QPair<int, QString>> items;
};

class VideoDeviceSource {
public:
    virtual ~VideoDeviceSource() = default;
    // The names of the capture devices present now, in the platform's order.
    virtual QStringList DeviceNames() = 0;
    // The frame sizes of the named device, one per format it offers, in its own order;
    // empty when no device of that name is present.
    virtual QList<QSize> Resolutions(const QString& deviceName) = 0;
    // The settings of the named device with their present values; empty when it has none
    // or is not present.
    virtual QList<VideoDeviceControl> Controls(const QString& deviceName) = 0;
    // Gives one setting of the named device a value; false when the device refuses it.
    virtual bool SetControl(const QString& deviceName, std::uint32_t id, int value) = 0;
};

void setVideoDeviceSource(std::shared_ptr<VideoDeviceSource> source);
// The installed source; nullptr when none is.
VideoDeviceSource* videoDeviceSource();

} // namespace tarvik
