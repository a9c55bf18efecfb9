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
    const QStringList paths = {QStringLiteral("/dev/null"), plain.fileName(), dir.filePath(QStringLiteral("video9")),
                               dir.path()};
    V4L2DeviceSource source(paths);
    EXPECT_TRUE(source.DeviceNames().isEmpty());
    EXPECT_TRUE(source.Resolutions(QStringLiteral("not a camera")).isEmpty());
    EXPECT_TRUE(source.Resolutions(QString()).isEmpty());
}

TEST(V4L2Devices, ThisComputersNodesAreListedOnlyWhenTheyCapture)
{
    // The machine's own nodes: whatever they are, every listed name has a card name and
    // a machine without /dev/video* lists none.
    V4L2DeviceSource source;
    const QStringList paths = V4L2DeviceSource::SystemDevicePaths();
    const QStringList names = source.DeviceNames();
    EXPECT_LE(names.size(), paths.size());
    if (QDir(QStringLiteral("/dev")).entryList({QStringLiteral("video*")}, QDir::System).isEmpty()) {
        EXPECT_TRUE(paths.isEmpty());
        EXPECT_TRUE(names.isEmpty());
    }
    for (const QString& n : names)
        EXPECT_FALSE(n.isEmpty());
}

TEST(V4L2Devices, ANodeCapturesByItsOwnCapabilitiesAndItsCardNameIsTrimmed)
{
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
    s.stepwise = {160, 1920, 16, 120, 1080, 8};
    AppendFrameSizes(s, sizes);
    std::memset(&s, 0, sizeof s);
    s.type = V4L2_FRMSIZE_TYPE_CONTINUOUS;
    s.stepwise = {320, 320, 1, 240, 240, 1};
    AppendFrameSizes(s, sizes);
    s.type = V4L2_FRMSIZE_TYPE_DISCRETE;
    s.discrete = {0, 0};
    AppendFrameSizes(s, sizes);
    EXPECT_EQ(sizes, (QList<QSize>{{640, 480}, {160, 120}, {1920, 1080}, {320, 240}}));
}
