#pragma once
#include <QDateTime>
#include <QString>
#include <QTime>

#include <cstdint>
#include <optional>

namespace fbsql {
class Statement;
}

namespace mirellon {

// Schedule kinds (SDL_TYPE) and task kinds (TASK_TYPE) of JOR_SERVICE_SCHEDULER.
enum SdlType { sdlTime = 0, sdlDaysOfWeek = 1, sdlEveryXHour = 2, sdlMonth = 3, sdlOnce = 4, sdlEveryXMinute = 5 };
enum TaskType { taskSQL = 0, taskBackup = 1, taskMailReport = 2, taskBirthday = 3 };

// One row of JOR_SERVICE_SCHEDULER. A null date or time is an invalid value.
struct TScheduleRow {
    std::int64_t ID = 0;
    QString NAME;
    int IS_ACTIVE = 0;
    int SDL_TYPE = 0;
    int TASK_TYPE = 0;
    std::optional<std::int64_t> TASK_ID;
    int USE_STARTDATE = 0;
    QDateTime START_DATE;
    QTime SDL_TIME;
    QString DAYSOFWEEK;
    QString MONTHSOFYEAR;
    int SDL_INTERVAL = 0;
    QDateTime LASTEXECUTE;

    // The current row of a "select * from JOR_SERVICE_SCHEDULER ..." statement.
    static TScheduleRow FromStatement(const fbsql::Statement& st);
};

} // namespace mirellon
