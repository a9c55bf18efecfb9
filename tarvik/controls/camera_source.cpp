/*
 * Feeds camera pictures to the photo panels as images. Once InstallDeviceVideoSource has set the
 * factory, a source made by it opens a camera by name and passes the sink's frames on through the
 * frame signal until stop.
 */
#include "tarvik/controls/camera_source.h"

#include <QCamera>
#include <QCameraDevice>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoFrame>
#include <QVideoSink>

namespace tarvik {
namespace {

// A camera through the media layer; frames arrive on the GUI thread through the sink.
class DeviceVideoSource : public TVideoFrameSource {
public:
    bool start(const QString& deviceName, int resolutionIndex) override
    {
        QCameraDevice device;
        // The name may be a description, as VideoInputNames lists them, or the device id. The loop
        // has no break, so of two cameras with the same description the last one is opened.
        for (const QCameraDevice& d : QMediaDevices::videoInputs())
            if (d.description() == deviceName || QString::fromUtf8(d.id()) == deviceName)
                device = d;
        if (device.isNull())
            return false;
        m_camera = std::make_unique<QCamera>(device);
        const QList<QCameraFormat> formats = device.videoFormats();
        // An index outside the format list, such as -1, leaves the camera on its default format.
        if (resolutionIndex >= 0 && resolutionIndex < formats.size())
            m_camera->setCameraFormat(formats.at(resolutionIndex));
        m_session.setCamera(m_camera.get());
        m_session.setVideoSink(&m_sink);
        connect(&m_sink, &QVideoSink::videoFrameChanged, this,
                [this](const QVideoFrame& f) { emit frame(f.toImage()); });
        m_camera->start();
        return true;
    }
    void stop() override
    {
        // Cutting the signal first keeps late frames from going out, and keeps a later start from
        // connecting a second time.
        disconnect(&m_sink, nullptr, this, nullptr);
        if (m_camera)
            m_camera->stop();
        m_session.setCamera(nullptr);
        m_camera.reset();
    }

private:
    QMediaCaptureSession m_session;
    QVideoSink m_sink;
    std::unique_ptr<QCamera> m_camera;
};

}  // namespace

QStringList VideoInputNames()
{
    QStringList names;
    for (const QCameraDevice& d : QMediaDevices::videoInputs())
        names << d.description();
    return names;
}

void InstallDeviceVideoSource()
{
    setVideoFrameSourceFactory([] { return std::make_unique<DeviceVideoSource>(); });
}

}  // namespace tarvik
