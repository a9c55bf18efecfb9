/*
 * Finds the cameras among the V4L2 device nodes and reads or sets what they offer. Callers name a
 * camera by its card name; each query goes through the nodes again, keeps those that capture, and
 * opens the first one with that name. No descriptor or node list is kept between calls, so a
 * camera that has been unplugged simply stops being found. Failures are not reported as errors:
 * they give an empty list, a shorter one, or false.
 */
#include "tarvik/devices/camera/v4l2_devices.h"

#include <QCollator>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <linux/videodev2.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace tarvik::devices {

namespace {

// Repeats a call that a signal interrupted, so that EINTR is not mistaken for the driver's answer.
// Any other failure is returned as -1 with errno set.
int xioctl(int fd, unsigned long request, void* arg)
{
    int r;
    do
        r = ::ioctl(fd, request, arg);
    while (r == -1 && errno == EINTR);
    return r;
}

// An open device node, closed when it goes out of scope; invalid when it cannot be opened.
class NodeHandle {
public:
    // Tries to open for reading and writing and falls back to reading alone, so a node without
    // write permission can still be queried. O_CLOEXEC keeps the descriptor out of programs
    // started later.
    explicit NodeHandle(const QString& path)
    {
        const QByteArray p = QFile::encodeName(path);
        m_fd = ::open(p.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        if (m_fd < 0)
            m_fd = ::open(p.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    }
    ~NodeHandle()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    // A copy would close the same descriptor a second time, and by then the number could belong to
    // another file.
    NodeHandle(const NodeHandle&) = delete;
    NodeHandle& operator=(const NodeHandle&) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd = -1;
};

// The node's answer to the capability question; false for anything that is not a video
// device (a plain file, /dev/null, a missing path).
bool queryCapability(int fd, v4l2_capability& cap)
{
    // Clears the structure first, so its fields are defined even when the node could not be opened
    // or the query fails.
    std::memset(&cap, 0, sizeof cap);
    return fd >= 0 && xioctl(fd, VIDIOC_QUERYCAP, &cap) == 0;
}

// The capabilities field describes the whole device, while device_caps describes this node and is
// valid only when V4L2_CAP_DEVICE_CAPS is set. Without the distinction, the metadata node of a
// camera would pass for a capture node.
std::uint32_t nodeCaps(const v4l2_capability& cap)
{
    return (cap.capabilities & V4L2_CAP_DEVICE_CAPS) ? cap.device_caps : cap.capabilities;
}

} // namespace

bool IsCaptureNode(const v4l2_capability& cap)
{
    return (nodeCaps(cap) & (V4L2_CAP_VIDEO_CAPTURE | V4L2_CAP_VIDEO_CAPTURE_MPLANE)) != 0;
}

// The field holds at most 32 bytes and may lack a terminating zero, so strnlen() limits the read
// to its size.
QString CardName(const v4l2_capability& cap)
{
    const auto* card = reinterpret_cast<const char*>(cap.card);
    return QString::fromUtf8(card, static_cast<qsizetype>(strnlen(card, sizeof cap.card))).trimmed();
}

// Adds one size for a discrete entry, and the two ends of the range for a stepwise or continuous
// one; the sizes between are not listed. Entries are appended without looking for duplicates, so a
// size offered in two pixel formats appears twice.
void AppendFrameSizes(const v4l2_frmsizeenum& size, QList<QSize>& sizes)
{
    auto add = [&sizes](std::uint32_t w, std::uint32_t h) {
        const QSize s(static_cast<int>(w), static_cast<int>(h));
        // Drops sizes with a zero side, and also values too large for an int, which turn negative
        // in the conversion.
        if (s.isValid() && !s.isEmpty())
            sizes << s;
    };
    if (size.type == V4L2_FRMSIZE_TYPE_DISCRETE) {
        add(size.discrete.width, size.discrete.height);
        return;
    }
    add(size.stepwise.min_width, size.stepwise.min_height);
    // A range whose two ends are equal, such as 320x240 to 320x240, is added once.
    if (size.stepwise.max_width != size.stepwise.min_width || size.stepwise.max_height != size.stepwise.min_height)
        add(size.stepwise.max_width, size.stepwise.max_height);
}

// Translates a driver's description into a control, or returns nothing if it is disabled,
// read-only, inactive or not an integer, switch or menu. It does not touch the device, so the
// value is the default until Controls() reads the current one.
std::optional<VideoDeviceControl> ControlOf(const v4l2_queryctrl& query)
{
    if (query.flags & (V4L2_CTRL_FLAG_DISABLED | V4L2_CTRL_FLAG_READ_ONLY | V4L2_CTRL_FLAG_INACTIVE))
        return std::nullopt;
    VideoDeviceControl c;
    switch (query.type) {
    case V4L2_CTRL_TYPE_INTEGER:
        c.kind = VideoDeviceControl::Kind::Integer;
        break;
    case V4L2_CTRL_TYPE_BOOLEAN:
        c.kind = VideoDeviceControl::Kind::Boolean;
        break;
    case V4L2_CTRL_TYPE_MENU:
        c.kind = VideoDeviceControl::Kind::Menu;
        break;
    default:
        return std::nullopt;
    }
    const auto* name = reinterpret_cast<const char*>(query.name);
    c.id = query.id;
    c.name = QString::fromUtf8(name, static_cast<qsizetype>(strnlen(name, sizeof query.name))).trimmed();
    c.minimum = query.minimum;
    c.maximum = query.maximum;
    // Some controls may report a step of 0; the result carries at least 1.
    c.step = query.step > 0 ? query.step : 1;
    c.value = query.default_value;
    return c;
}

// With m_system set, the paths are read from /dev on each query, so a camera connected after
// construction is found too.
V4L2DeviceSource::V4L2DeviceSource() : m_system(true)
{
}

V4L2DeviceSource::V4L2DeviceSource(QStringList devicePaths) : m_paths(std::move(devicePaths))
{
}

QStringList V4L2DeviceSource::SystemDevicePaths()
{
    QStringList names = QDir(QStringLiteral("/dev")).entryList({QStringLiteral("video*")}, QDir::System);
    QCollator order;
    // Numeric order puts video2 before video10, where plain text order would reverse them. The
    // order matters because the first node with a given name is the one used.
    order.setNumericMode(true);
    std::sort(names.begin(), names.end(), order);
    QStringList paths;
    for (const QString& n : names)
        paths << QStringLiteral("/dev/") + n;
    return paths;
}

// Opens each path just long enough to ask for its capabilities; the handle closes at the end of
// the loop step. Nodes that cannot be opened, do not answer, do not capture or have an empty name
// are left out silently.
QList<V4L2DeviceSource::Node> V4L2DeviceSource::captureNodes() const
{
    QList<Node> nodes;
    for (const QString& path : m_system ? SystemDevicePaths() : m_paths) {
        NodeHandle node(path);
        v4l2_capability cap;
        if (!queryCapability(node.fd(), cap) || !IsCaptureNode(cap))
            continue;
        const QString name = CardName(cap);
        if (!name.isEmpty())
            nodes << Node{path, name};
    }
    return nodes;
}

QStringList V4L2DeviceSource::DeviceNames()
{
    QStringList names;
    // Two cameras of the same model report the same card name. The name is listed once, and the
    // other methods then use the first node that has it.
    for (const Node& n : captureNodes())
        if (!names.contains(n.name))
            names << n.name;
    return names;
}

QList<QSize> V4L2DeviceSource::Resolutions(const QString& deviceName)
{
    QList<QSize> sizes;
    for (const Node& n : captureNodes()) {
        if (n.name != deviceName)
            continue;
        // The handle from captureNodes() is already closed, so the node is opened again, and this
        // can fail if the device has gone in the meantime.
        NodeHandle node(n.path);
        if (node.fd() < 0)
            return sizes;
        v4l2_capability cap;
        // A multi-planar device lists its formats under its own buffer type.
        const bool mplane = queryCapability(node.fd(), cap) && !(nodeCaps(cap) & V4L2_CAP_VIDEO_CAPTURE);
        // The driver lists its formats by index from 0, and a failing call marks the end. The
        // inner loop goes through the sizes of a format in the same way.
        for (std::uint32_t f = 0;; ++f) {
            v4l2_fmtdesc fmt;
            std::memset(&fmt, 0, sizeof fmt);
            fmt.index = f;
            fmt.type = mplane ? V4L2_BUF_TYPE_VIDEO_CAPTURE_MPLANE : V4L2_BUF_TYPE_VIDEO_CAPTURE;
            if (xioctl(node.fd(), VIDIOC_ENUM_FMT, &fmt) != 0)
                break;
            for (std::uint32_t s = 0;; ++s) {
                v4l2_frmsizeenum size;
                std::memset(&size, 0, sizeof size);
                size.index = s;
                size.pixel_format = fmt.pixelformat;
                if (xioctl(node.fd(), VIDIOC_ENUM_FRAMESIZES, &size) != 0)
                    break;
                AppendFrameSizes(size, sizes);
                // A range answers once, at index 0.
                if (size.type != V4L2_FRMSIZE_TYPE_DISCRETE)
                    break;
            }
        }
        // Ends after the first node with this name, so the sizes of a second camera of the same
        // model are not mixed in.
        return sizes;
    }
    return sizes;
}

// Returns an empty path when no capture node has the name; Controls() and SetControl() test for
// that before opening anything.
QString V4L2DeviceSource::pathOf(const QString& deviceName) const
{
    for (const Node& n : captureNodes())
        if (n.name == deviceName)
            return n.path;
    return {};
}

QList<VideoDeviceControl> V4L2DeviceSource::Controls(const QString& deviceName)
{
    QList<VideoDeviceControl> controls;
    const QString path = pathOf(deviceName);
    if (path.isEmpty())
        return controls;
    NodeHandle node(path);
    if (node.fd() < 0)
        return controls;
    v4l2_queryctrl query;
    std::memset(&query, 0, sizeof query);
    // With this flag the driver answers with the next control above the given id. Starting from
    // the flag alone, which is id 0, gives the lowest control.
    query.id = V4L2_CTRL_FLAG_NEXT_CTRL;
    while (xioctl(node.fd(), VIDIOC_QUERYCTRL, &query) == 0) {
        if (std::optional<VideoDeviceControl> c = ControlOf(query)) {
            v4l2_control current{query.id, 0};
            // If the current value cannot be read, the default set by ControlOf() stays.
            if (xioctl(node.fd(), VIDIOC_G_CTRL, &current) == 0)
                c->value = current.value;
            if (c->kind == VideoDeviceControl::Kind::Menu) {
                for (int i = query.minimum; i <= query.maximum; ++i) {
                    v4l2_querymenu item;
                    std::memset(&item, 0, sizeof item);
                    item.id = query.id;
                    item.index = static_cast<std::uint32_t>(i);
                    // A menu may have gaps between its minimum and maximum. The driver refuses
                    // such an index, which is then skipped without ending the list.
                    if (xioctl(node.fd(), VIDIOC_QUERYMENU, &item) != 0)
                        continue;
                    const auto* text = reinterpret_cast<const char*>(item.name);
                    // Each text is stored with its own index, because after a gap the position in
                    // the list no longer equals the value to set.
                    c->items << qMakePair(
                        i, QString::fromUtf8(text, static_cast<qsizetype>(strnlen(text, sizeof item.name))));
                }
            }
            controls << *c;
        }
        // The driver has replaced query.id with the id of the control it found. The flag is added
        // again to move past it, also for a control that was not offered; without it the same
        // control would be returned again and the loop would not end.
        query.id |= V4L2_CTRL_FLAG_NEXT_CTRL;
    }
    return controls;
}

// Returns true only if the driver accepted the value. The range is not checked here, so an id or
// value the driver refuses gives false, just as an unknown camera or a node that cannot be opened
// does.
bool V4L2DeviceSource::SetControl(const QString& deviceName, std::uint32_t id, int value)
{
    const QString path = pathOf(deviceName);
    if (path.isEmpty())
        return false;
    NodeHandle node(path);
    v4l2_control control{id, value};
    return node.fd() >= 0 && xioctl(node.fd(), VIDIOC_S_CTRL, &control) == 0;
}

} // namespace tarvik::devices
