#include "tarvik/core/video_devices.h"

namespace tarvik {

namespace {
std::shared_ptr<VideoDeviceSource> g_source;
} // namespace

void setVideoDeviceSource(std::shared_ptr<VideoDeviceSource> source)
{
    g_source = std::move(source);
}

VideoDeviceSource* videoDeviceSource()
{
    return g_source.get();
}

} // namespace tarvik
