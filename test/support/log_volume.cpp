#include "test/support/log_volume.h"

#include "common/logging/logs.h"

#include <QFileInfo>

namespace tarvik::test {

void GiveTheLogsRoom()
{
    // As the real query, nothing for a folder that is not there.
    setFreeSpaceQuery([](const QString& folder) -> std::optional<VolumeSpace> {
        if (!QFileInfo(folder).isDir())
            return std::nullopt;
        return VolumeSpace{50, 100};
    });
}

}  // namespace tarvik::test
