#pragma once
#include "common/fbsql/transaction.h"
#include "common/money/money.h"
#include "common/types/utypes.h"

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

// Not built yet: the bank-terminal record of the payment terminals; only the fields that
// saved card-payment data fill are declared here.
struct TTerminalTransaction {
    QString RRN;
    QString IssuerName;
    QString Bankaquirer;
    QString TerminalId;
    QString Pan;
    QString ApprovalCode;
    QString Commission;
};
// The saved card-payment data of a cheque (a fitness cheque by FT_CHECK_ID) and
// responsibility centre; nothing when there is no row or its RRN is empty.
std::optional<TTerminalTransaction> GetBankTerminalTransaction(bool fitnessCheque, std::int64_t checkId,
                                                               std::int64_t centerId);

class TSysTasks {
public:
    // Makes the price lists whose start date has come the current prices.
    static void ApplyNewprices();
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
