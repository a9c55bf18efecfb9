/*
 * Checks the camera code without needing a camera. Most tests fill V4L2 structures by hand and
 * pass them to the functions that interpret them, so the results do not depend on the machine. The
 * device source is tried on paths that are no video devices, where it must answer with empty
 * results. One test reads the computer's own nodes and therefore checks only what holds with any
 * set of devices.
 */
#include "tarvik/devices/camera/v4l2_devices.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstring>

#include <gtest/gtest.h>
#include <linux/videodev2.h>

using tarvik::devices::AppendFrameSizes;
using tarvik::devices::CardName;
using tarvik::devices::IsCaptureNode;
using tarvik::devices::V4L2DeviceSource;

namespace {

// Builds a driver's answer from the fields that matter here and leaves the rest zero. A name of 32
// bytes or more fills the card field completely, without a terminating zero, as a driver's full
// field would.
v4l2_capability answer(std::uint32_t capabilities, std::uint32_t deviceCaps, const char* card)
{
    v4l2_capability cap;
    std::memset(&cap, 0, sizeof cap);
    cap.capabilities = capabilities;
    cap.device_caps = deviceCaps;
    std::memcpy(cap.card, card, std::min(std::strlen(card), sizeof cap.card));
    return cap;
}

} // namespace

TEST(V4L2Devices, NodesThatAreNoVideoDevicesGiveAnEmptyListWithoutError)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile plain(dir.filePath(QStringLiteral("video0")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.write("not a camera");
    plain.close();
    // The four paths differ in how they fail: a device that is not video, a plain file, a path
    // that does not exist and a directory.
    const QStringList paths = {QStringLiteral("/dev/null"), plain.fileName(), dir.filePath(QStringLiteral("video9")),
                               dir.path()};
    V4L2DeviceSource source(paths);
    EXPECT_TRUE(source.DeviceNames().isEmpty());
    // The name asked for is the text inside the plain file, which must not be taken for a card
    // name.
    EXPECT_TRUE(source.Resolutions(QStringLiteral("not a camera")).isEmpty());
    EXPECT_TRUE(source.Resolutions(QString()).isEmpty());
    EXPECT_TRUE(source.Controls(QStringLiteral("not a camera")).isEmpty());
    EXPECT_FALSE(source.SetControl(QStringLiteral("not a camera"), V4L2_CID_BRIGHTNESS, 1));
}

TEST(V4L2Devices, OnlyControlsThatCanBeSetAndShownAreOffered)
{
    // The three refused flags are each paired with the integer type, which is offered without
    // them, so the flag alone causes the refusal. The kind of a refused case is left as {} because
    // the loop does not compare it.
    const struct {
        const char* what;
        std::uint32_t type;
        std::uint32_t flags;
        bool offered;
        tarvik::VideoDeviceControl::Kind kind;
    } cases[] = {
        {"integer", V4L2_CTRL_TYPE_INTEGER, 0, true, tarvik::VideoDeviceControl::Kind::Integer},
        {"switch", V4L2_CTRL_TYPE_BOOLEAN, 0, true, tarvik::VideoDeviceControl::Kind::Boolean},
        {"menu", V4L2_CTRL_TYPE_MENU, 0, true, tarvik::VideoDeviceControl::Kind::Menu},
        {"button", V4L2_CTRL_TYPE_BUTTON, 0, false, {}},
        {"class", V4L2_CTRL_TYPE_CTRL_CLASS, 0, false, {}},
        {"disabled", V4L2_CTRL_TYPE_INTEGER, V4L2_CTRL_FLAG_DISABLED, false, {}},
        {"read-only", V4L2_CTRL_TYPE_INTEGER, V4L2_CTRL_FLAG_READ_ONLY, false, {}},
        {"inactive while automatic", V4L2_CTRL_TYPE_INTEGER, V4L2_CTRL_FLAG_INACTIVE, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        v4l2_queryctrl q;
        std::memset(&q, 0, sizeof q);
        q.id = V4L2_CID_BRIGHTNESS;
        q.type = c.type;
        q.flags = c.flags;
        // Copies the ten letters without a terminator; the memset above has already put zeros
        // behind them.
        std::memcpy(q.name, "Brightness", 10);
        q.minimum = -64;
        q.maximum = 64;
        q.step = 0;
        q.default_value = 3;
        const auto control = tarvik::devices::ControlOf(q);
        // Stops the test on a mismatch, because the lines below read the control and must not do
        // so when there is none.
        ASSERT_EQ(control.has_value(), c.offered);
        if (!control)
            continue;
        EXPECT_EQ(control->kind, c.kind);
        EXPECT_EQ(control->id, std::uint32_t(V4L2_CID_BRIGHTNESS));
        EXPECT_EQ(control->name, QStringLiteral("Brightness"));
        EXPECT_EQ(control->minimum, -64);
        EXPECT_EQ(control->maximum, 64);
        // The step of 0 set above is raised to 1.
        EXPECT_EQ(control->step, 1);
        // No device is asked here, so the value is the default 3.
        EXPECT_EQ(control->value, 3);
    }
}

TEST(V4L2Devices, ThisComputersNodesAreListedOnlyWhenTheyCapture)
{
    // The machine's own nodes: whatever they are, every listed name has a card name and
    // a machine without /dev/video* lists none.
    V4L2DeviceSource source;
    const QStringList paths = V4L2DeviceSource::SystemDevicePaths();
    const QStringList names = source.DeviceNames();
    // There may be fewer names than paths: nodes that cannot be opened or do not capture are left
    // out, and nodes with the same name are listed once.
    EXPECT_LE(names.size(), paths.size());
    // QDir::System is needed to list device nodes, which are not regular files.
    if (QDir(QStringLiteral("/dev")).entryList({QStringLiteral("video*")}, QDir::System).isEmpty()) {
        EXPECT_TRUE(paths.isEmpty());
        EXPECT_TRUE(names.isEmpty());
    }
    for (const QString& n : names)
        EXPECT_FALSE(n.isEmpty());
}

TEST(V4L2Devices, ANodeCapturesByItsOwnCapabilitiesAndItsCardNameIsTrimmed)
{
    // The first two cases have the same device-wide capabilities and differ only in those of the
    // node, which must decide. The case without V4L2_CAP_DEVICE_CAPS has zero there and has to
    // fall back on the device-wide ones.
    const struct {
        const char* what;
        std::uint32_t capabilities;
        std::uint32_t deviceCaps;
        bool capture;
    } cases[] = {
        {"capture node of a camera", V4L2_CAP_VIDEO_CAPTURE | V4L2_CAP_META_CAPTURE | V4L2_CAP_DEVICE_CAPS,
         V4L2_CAP_VIDEO_CAPTURE | V4L2_CAP_STREAMING, true},
        {"metadata node of the same camera", V4L2_CAP_VIDEO_CAPTURE | V4L2_CAP_META_CAPTURE | V4L2_CAP_DEVICE_CAPS,
         V4L2_CAP_META_CAPTURE | V4L2_CAP_STREAMING, false},
        {"old driver without node capabilities", V4L2_CAP_VIDEO_CAPTURE, 0, true},
        {"multi-planar capture", V4L2_CAP_VIDEO_CAPTURE_MPLANE | V4L2_CAP_DEVICE_CAPS, V4L2_CAP_VIDEO_CAPTURE_MPLANE,
         true},
        {"output only", V4L2_CAP_VIDEO_OUTPUT | V4L2_CAP_DEVICE_CAPS, V4L2_CAP_VIDEO_OUTPUT, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(IsCaptureNode(answer(c.capabilities, c.deviceCaps, "cam")), c.capture);
    }
    EXPECT_EQ(CardName(answer(0, 0, "HD Webcam C270 ")), QStringLiteral("HD Webcam C270"));
    // The field is 32 bytes and a full name has no terminating zero.
    EXPECT_EQ(CardName(answer(0, 0, "0123456789abcdef0123456789ABCDEFxyz")),
              QStringLiteral("0123456789abcdef0123456789ABCDEF"));
}

TEST(V4L2Devices, AFrameSizeRangeGivesItsSmallestAndLargestSize)
{
    QList<QSize> sizes;
    v4l2_frmsizeenum s;
    std::memset(&s, 0, sizeof s);
    s.type = V4L2_FRMSIZE_TYPE_DISCRETE;
    s.discrete = {640, 480};
    AppendFrameSizes(s, sizes);
    std::memset(&s, 0, sizeof s);
    s.type = V4L2_FRMSIZE_TYPE_STEPWISE;
    // The fields run minimum, maximum and step, first for the width and then for the height, so
    // this range gives 160x120 and 1920x1080.
    s.stepwise = {160, 1920, 16, 120, 1080, 8};
    AppendFrameSizes(s, sizes);
    std::memset(&s, 0, sizeof s);
    s.type = V4L2_FRMSIZE_TYPE_CONTINUOUS;
    // The smallest and largest size are equal here, so 320x240 is expected once and not twice.
    s.stepwise = {320, 320, 1, 240, 240, 1};
    AppendFrameSizes(s, sizes);
    s.type = V4L2_FRMSIZE_TYPE_DISCRETE;
    // A size of 0x0 must add nothing to the list.
    s.discrete = {0, 0};
    AppendFrameSizes(s, sizes);
    EXPECT_EQ(sizes, (QList<QSize>{{640, 480}, {160, 120}, {1920, 1080}, {320, 240}}));
}
