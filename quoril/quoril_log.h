#pragma once
#include <QString>

#include <functional>

namespace quoril {

// The one log of the service, "tourniquet.log" in the program folder: "hh:mm:ss:zzz text"
// per line, appended and closed after each line. Until a log procedure is installed nothing
// is logged.
using LogProcedure = std::function<void(const QString&)>;
void SetLogProcedure(LogProcedure proc);
void Log(const QString& text);

// The file log procedure of a folder.
LogProcedure FileLog(const QString& folder);
inline constexpr const char* kLogFileName = "tourniquet.log";

} // namespace quoril
