#pragma once
// Capture devices for tests on machines without a camera: each named device with the
// frame sizes it answers, in order; a name it does not hold has none.
#include "tarvik/core/video_devices.h"

#include <QPair>

namespace tarvik::test {

class FakeVideoDevices : public VideoDeviceSource {
public:
    explicit FakeVideoDevices(QList<QPair<QString, QList<QSize>>> devices) : m_devices(std::move(devices)) {}
    QStringList DeviceNames() override
    {
        QStringList names;
        for (const auto& d : m_devices)
            names << d.first;
        return names;
    }
    QList<QSize> Resolutions(const QString& deviceName) override
    {
        ++resolutionQueries;
        for (const auto& d : m_devices)
            if (d.first == deviceName)
                return d.second;
        return {};
    }
    // Every device offers these settings; a value outside a setting's range is refused.
    QList<VideoDeviceControl> Controls(const QString& deviceName) override
    {
        return DeviceNames().contains(deviceName) ? controls : QList<VideoDeviceControl>{};
    }
    bool SetControl(const QString& deviceName, std::uint32_t id, int value) override
    {
        if (!DeviceNames().contains(deviceName) || refused.contains(id))
            return false;
        for (VideoDeviceControl& c : controls) {
            if (c.id != id)
                continue;
            if (value < c.minimum || value > c.maximum)
                return false;
            c.value = value;
            sets << qMakePair(deviceName, value);
            return true;
        }
        return false;
    }
    int resolutionQueries = 0;
    QList<VideoDeviceControl> controls;
    // Settings the device refuses every value of.
    QList<std::uint32_t> refused;
    // The device and the value of each setting taken, in order.
    QList<QPair<QString, int>> sets;

private:
    QList<QPair<QString, QList<QSize>>> m_devices;
};

// Two cameras of a front desk: the desk's own and the one over the door.
inline std::shared_ptr<FakeVideoDevices> TwoDeskCameras()
{
    auto devices = std::make_shared<FakeVideoDevices>(QList<QPair<QString, QList<QSize>>>{
        {QStringLiteral("Desk camera"), {{640, 480}, {1280, 720}}},
        {QStringLiteral("Door camera"), {{320, 240}, {800, 600}, {1920, 1080}}},
    });
    VideoDeviceControl brightness;
    brightness.id = 1;
    brightness.name = QStringLiteral("Brightness");
    brightness.minimum = 0;
    brightness.maximum = 255;
    brightness.value = 128;
    VideoDeviceControl autoFocus;
    autoFocus.id = 2;
    autoFocus.name = QStringLiteral("Focus, Auto");
    autoFocus.kind = VideoDeviceControl::Kind::Boolean;
    autoFocus.maximum = 1;
    autoFocus.value = 1;
    VideoDeviceControl mains;
    mains.id = 3;
    mains.name = QStringLiteral("Power Line Frequency");
    mains.kind = VideoDeviceControl::Kind::Menu;
    mains.maximum = 2;
    mains.value = 1;
    mains.items = {{0, QStringLiteral("Disabled")}, {1, QStringLiteral("50 Hz")}, {2, QStringLiteral("60 Hz")}};
    devices->controls = {brightness, autoFocus, mains};
    return devices;
}

} // namespace tarvik::test
