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
    int resolutionQueries = 0;

private:
    QList<QPair<QString, QList<QSize>>> m_devices;
};

// Two cameras of a front desk: the desk's own and the one over the door.
inline std::shared_ptr<FakeVideoDevices> TwoDeskCameras()
{
    return std::make_shared<FakeVideoDevices>(QList<QPair<QString, QList<QSize>>>{
        {QStringLiteral("Desk camera"), {{640, 480}, {1280, 720}}},
        {QStringLiteral("Door camera"), {{320, 240}, {800, 600}, {1920, 1080}}},
    });
}

} // namespace tarvik::test
