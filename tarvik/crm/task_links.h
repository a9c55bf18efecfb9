#pragma once
// The links of a job as the scheduler keeps them in JOR_JOB_SCHEDULER.TASK_LINKS: a small
// little-endian record other readers of the column rely on. JOR_JOB_SCHEDULER_LINKS stays
// the master copy; this blob is rebuilt from its rows.
#include <QByteArray>

#include <cstdint>
#include <optional>
#include <vector>

namespace tarvik {

// Relation kinds of a link, in the chart's order.
enum class JobRelation : std::uint8_t { FinishToStart = 0, StartToStart = 1, FinishToFinish = 2, StartToFinish = 3 };

struct JobLink {
    std::int64_t linkId = 0;
    std::uint8_t relation = 0;
    bool operator==(const JobLink&) const = default;
};

// The blob for the rows in the given order; an empty list gives an empty array, which the
// caller stores as Null.
QByteArray EncodeTaskLinks(const std::vector<JobLink>& links);

// The rows back from a blob written by EncodeTaskLinks; nullopt when the bytes do not hold
// that layout (a foreign or damaged value). An empty array is no links.
std::optional<std::vector<JobLink>> DecodeTaskLinks(const QByteArray& blob);

}  // namespace tarvik
