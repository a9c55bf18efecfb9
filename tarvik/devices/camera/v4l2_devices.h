#pragma once
// The video-capture devices of this computer through the kernel's video interface: each
// device node that answers as a capture device gives its card name, and its formats give
// the frame sizes the settings windows offer.
#include "tarvik/core/video_devices.h"

#include <optional>

struct v4l2_capability;
struct v4l2_frmsizeenum;
struct v4l2_queryctrl;

namespace tarvik::devices {

class V4L2DeviceSource : public VideoDeviceSource {
public:
    // The device nodes /dev/video* of this computer, in their number's order.
    V4L2DeviceSource();
    // Exactly these device paths, in this order.
    explicit V4L2DeviceSource(QStringList devicePaths);

    QStringList DeviceNames() override;
    QList<QSize> Resolutions(const QString& deviceName) override;
    QList<VideoDeviceControl> Controls(const QString& deviceName) override;
    bool SetControl(const QString& deviceName, std::uint32_t id, int value) override;

    // The device nodes of this computer: /dev/video0, /dev/video1, ... /dev/video10.
    static QStringList SystemDevicePaths();

private:
    struct Node {
        QString path;
        QString name;
    };
    QList<Node> captureNodes() const;
    QString pathOf(const QString& deviceName) const;
    QStringList m_paths;
    bool m_system = false;
};

// Whether the answer of a node names a capture device: the node's own capabilities
// when it reports them (a camera's metadata node shares the card but captures nothing),
// else those of the whole device.
bool IsCaptureNode(const v4l2_capability& cap);
// The card name of the answer (a fixed field, not always terminated).
QString CardName(const v4l2_capability& cap);
// Adds the sizes of one frame-size answer: a discrete size, or the smallest and the
// largest of a stepwise or continuous range.
void AppendFrameSizes(const v4l2_frmsizeenum& size, QList<QSize>& sizes);
// The setting a control answer describes; none for a disabled, read-only or inactive
// control and for kinds the settings window does not offer (buttons, texts, classes).
std::optional<VideoDeviceControl> ControlOf(const v4l2_queryctrl& query);

} // namespace tarvik::devices
