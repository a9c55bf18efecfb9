#include "tarvik/core/report_language.h"

#include "tarvik/core/main_sql.h"

namespace {
std::function<void(const QByteArray&)> g_sink;
std::int64_t g_userLanguage = 0;
}  // namespace

void setReportLanguageSink(std::function<void(const QByteArray&)> sink)
{
    g_sink = std::move(sink);
}

void setCurrentInterfaceLanguage(std::int64_t lngId)
{
    g_userLanguage = lngId;
}

bool LoadReportLanguage(std::int64_t lngId, fbsql::Transaction* tr)
{
    const std::int64_t id = lngId == 0 ? g_userLanguage : lngId;
    auto stream = SqlSelectBlob(QStringLiteral("select LNG from LNG_FAST_REPORT where LNG_ID = :LNG_ID"),
                                {QVariant::fromValue<qlonglong>(id)}, tr);
    if (!stream)
        return false;
    if (g_sink)
        g_sink(stream->readAll());
    return true;
}
