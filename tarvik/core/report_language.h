#pragma once
#include <QByteArray>

#include <cstdint>
#include <functional>

// The report engine's own interface texts (captions of its designer, preview and dialogs)
// per language, kept in LNG_FAST_REPORT.

// The report engine registers how it takes a language resource. Until it does, the
// loaded texts have nowhere to go and nothing changes.
void setReportLanguageSink(std::function<void(const QByteArray&)> sink);
// The interface language of the logged-in user, that 0 stands for.
void setCurrentInterfaceLanguage(std::int64_t lngId);

namespace fbsql {
class Transaction;
}

// Loads the texts of a language (0: the current user's) into the report engine, read in
// tr when given. False when the database holds none for it.
bool LoadReportLanguage(std::int64_t lngId, fbsql::Transaction* tr = nullptr);
