#pragma once
#include "common/fbsql/transaction.h"
#include "common/money/money.h"
#include "common/types/utypes.h"
#include "tarvik/core/terminal_transaction.h"

#include <QString>
#include <QVariant>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tarvik {

// Remembered report parameter values per user and key (empty when never stored).
QString GetRepParamHistory(std::int64_t userId, const QString& key);
void SetRepParamHistory(std::int64_t userId, const QString& key, const QString& value);
// The remembered value and the keys of a multiple choice (joined with "."); either may be
// Null. Committed at once in a transaction of its own.
void SetRepParamHistory(std::int64_t userId, const QString& key, const QVariant& value, const QVariant& values);
QString GetRepParamHistoryValues(std::int64_t userId, const QString& key);

// The amount in words by the rules of SYS_SUM_IN_WORDS; a language of 0 means the report
// language and a currency of 0 the global currency.
QString SumInWords(Money amount, std::int64_t languageId = 0, std::int64_t currencyId = 0);

// Inserts a client in the caller's transaction and returns its id. Without any name part
// the surname becomes the default client's code name, "_" and the next client number
// (nextNumber("DIC_CLIENT")).
std::int64_t CreateDefaultClient(fbsql::Transaction& tr, const QString& surname, const QString& firstName,
                                 const QString& patronymic, const QString& addressId, const QString& document,
                                 const QString& series, const QString& documentNumber, const QVariant& sex,
                                 const std::function<QString(const QString& journal)>& nextNumber);

// A search list that owns its entries.
class TOwnedSearchEntityList : public TSearchEntityList {
public:
    TOwnedSearchEntityList() = default;
    TOwnedSearchEntityList(const TOwnedSearchEntityList&) = delete;
    TOwnedSearchEntityList& operator=(const TOwnedSearchEntityList&) = delete;
    ~TOwnedSearchEntityList() { qDeleteAll(*this); }
};
// One entry per row of the select, from its columns ID and NAME.
std::unique_ptr<TOwnedSearchEntityList> LoadSearchEntityList(const QString& sql, const TParams& params = {});

// The recorded bank-terminal slip of a cheque's card payment (a fitness cheque by
// FT_CHECK_ID) in a responsibility centre: the first row with an RRN, so a refund row
// beside the sale never hides it; nothing when there is none or its RRN is empty.
std::optional<TTerminalTransaction> GetBankTerminalTransaction(bool fitnessCheque, std::int64_t checkId,
                                                               const QVariant& centre);

class TSysTasks {
public:
    // Makes the price lists whose start date has come the current prices.
    static void ApplyNewprices(fbsql::Transaction* tr = nullptr);
};

// The same for the session's user.
QString GetRepParamHistory(const QString& key);
void SetRepParamHistory(const QString& key, const QString& value);

// A report text in the report language ("KelvoAdv" reads as "TarvikAdv"), single quotes
// doubled for the report script; the key itself when there is no text.
QString GetReportMessage(const QString& key);

// The abbreviated name (three letters) of the language of the current keyboard layout;
// empty when the system names none.
QString GetKeyboardLangAbbr();

} // namespace tarvik
