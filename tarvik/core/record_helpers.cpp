/*
 * Offers small database helpers on the main connection, so they share its rule of use from the GUI
 * thread. Most run one statement through the shortcuts of main_sql.h, while the search list and
 * the terminal slip build their own Statement to read columns by name. The report language and
 * other defaults come from the row with ID 1 of CFG_GLOBAL_OPTIONS. The overloads without a user
 * id pass on the session's user.
 */
#include "tarvik/core/record_helpers.h"
#include "tarvik/core/input_layouts.h"

#include "common/amount_words/amount_words.h"
#include "common/fbsql/error.h"
#include "common/fbsql/statement.h"
#include "common/util/text.h"
#include "tarvik/core/fire_data.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QLocale>

#include <QRegularExpression>

namespace tarvik {

namespace {

fbsql::Connection& mainDb()
{
    fbsql::Connection* db = mainConnection();
    if (!db)
        fbsql::raise(fbsql::Error::client(QStringLiteral("The main connection is not set")));
    return *db;
}

} // namespace

QString GetRepParamHistory(std::int64_t userId, const QString& key)
{
    return SqlSelectString(QStringLiteral("select VAL from REP_PARAM_HISTORY where USER_ID = :USER_ID and KEY_ = :KEY"),
                           {QVariant::fromValue<qlonglong>(userId), key});
}

void SetRepParamHistory(std::int64_t userId, const QString& key, const QString& value)
{
    // The empty second value is written too, so storing a plain value clears a multiple choice
    // remembered under the same key.
    SetRepParamHistory(userId, key, QVariant(value), QVariant());
}

void SetRepParamHistory(std::int64_t userId, const QString& key, const QVariant& value, const QVariant& values)
{
    auto tr = CreateMainWriteTransaction();
    // Without a MATCHING clause Firebird looks for the existing row by the table's primary key.
    // The values are listed in the order of the placeholders.
    SqlExecValue(QStringLiteral("update or insert into rep_param_history(user_id, key_, val, values_) "
                                "values(:user_id, :key, :val, :vals)"),
                 {QVariant::fromValue<qlonglong>(userId), key, value, values}, tr.get());
    tr->commit();
}

QString GetRepParamHistoryValues(std::int64_t userId, const QString& key)
{
    return SqlSelectString(
        QStringLiteral("select values_ from rep_param_history where user_id = :user_id and key_ = :key"),
        {QVariant::fromValue<qlonglong>(userId), key});
}

QString SumInWords(Money amount, std::int64_t languageId, std::int64_t currencyId)
{
    QVariant lng = QVariant::fromValue<qlonglong>(languageId);
    QVariant curr = QVariant::fromValue<qlonglong>(currencyId);
    // Each zero is replaced separately, so a given language can go with the global currency and
    // the other way round.
    if (languageId == 0)
        lng = SqlExecValue(QStringLiteral("select GO.REP_LANGUAGE from CFG_GLOBAL_OPTIONS GO where ID = 1"));
    if (currencyId == 0)
        curr = SqlExecValue(QStringLiteral("select GO.CURR_ID from CFG_GLOBAL_OPTIONS GO where ID = 1"));
    const QString rules = SqlSelectString(
        QStringLiteral("select TEXT from SYS_SUM_IN_WORDS where LNG_ID = :ID and CURR_ID = :CID"), {lng, curr});
    // The two-character break stands first; otherwise a Windows line end would count twice and put
    // an empty line between the rules.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    return AmountInWords(rules.split(lineBreak), amount);
}

std::int64_t CreateDefaultClient(fbsql::Transaction& tr, const QString& surname, const QString& firstName,
                                 const QString& patronymic, const QString& addressId, const QString& document,
                                 const QString& series, const QString& documentNumber, const QVariant& sex,
                                 const std::function<QString(const QString& journal)>& nextNumber)
{
    QString sur = surname;
    if (surname.isEmpty() && firstName.isEmpty() && patronymic.isEmpty()) {
        const QVariant defClient =
            SqlExecValue(QStringLiteral("select DEF_CLIENT from CFG_GLOBAL_OPTIONS where ID = 1"), {}, &tr);
        const QString codeName =
            SqlSelectString(QStringLiteral("select CODE_NAME from DIC_CLIENT where ID = :ID"), {defClient}, &tr);
        // A code name of "GUEST" and a next number of "57" give "GUEST_57". The number is asked
        // for only in this branch, so a client with any name part uses none up.
        sur = codeName + QLatin1Char('_') + (nextNumber ? nextNumber(QStringLiteral("DIC_CLIENT")) : QString());
    }
    QVariant address;
    // An empty id leaves the address Null. " 12 " is read as 12, while "12a" throws before an id
    // is generated or a row inserted.
    if (!addressId.isEmpty()) {
        bool ok = false;
        address = QVariant::fromValue<qlonglong>(addressId.trimmed().toLongLong(&ok));
        if (!ok)
            throw ConversionError(QStringLiteral("'%1' is not a valid address id").arg(addressId).toStdString());
    }
    // The id is drawn before the insert because the caller needs it back. Firebird generators
    // stand outside transactions, so a rollback by the caller leaves a gap in the ids.
    const std::int64_t id = GenID(QStringLiteral("GEN_DIC_CLIENT_ID"), 1);
    // The row is not committed here; that stays with the owner of tr. A surname made up above also
    // goes into CODE_NAME through ShortPersonName().
    SqlExecValue(QStringLiteral("insert into DIC_CLIENT (ID, CODE_NAME, SURNAME, NAME, SEC_NAME, ADDRESS_ID, DOCUMENT, "
                                "SERIA, NUM_DOC, SEX) values (:ID, :CODE_NAME, :SURNAME, :NAME, :SEC_NAME, "
                                ":ADDRESS_ID, :DOCUMENT, :SERIA, :NUM_DOC, :SEX)"),
                 {QVariant::fromValue<qlonglong>(id), ShortPersonName(sur, firstName, patronymic), sur, firstName,
                  patronymic, address, document, series, documentNumber, sex},
                 &tr);
    return id;
}

std::unique_ptr<TOwnedSearchEntityList> LoadSearchEntityList(const QString& sql, const TParams& params)
{
    auto list = std::make_unique<TOwnedSearchEntityList>();
    // Columns by name, as the callers' selects name them.
    auto tr = CreateMainReadTransaction();
    // Declared after the transaction, so the statement is destroyed before it.
    fbsql::Statement st(mainDb(), *tr, sql);
    st.bindAll(params);
    st.execute();
    const int idCol = st.columnIndex(QStringLiteral("ID"));
    const int nameCol = st.columnIndex(QStringLiteral("NAME"));
    // A column the select does not name has a negative index and yields an empty name or an id of
    // 0. The list owns each entry once appended, so those already read are freed if a later fetch
    // throws.
    while (st.fetch())
        list->append(new TSearchEntity(nameCol >= 0 ? st.value(nameCol).toString() : QString(),
                                       idCol >= 0 ? VarToFBIDOrZero(st.value(idCol)) : 0));
    return list;
}

std::optional<TTerminalTransaction> GetBankTerminalTransaction(bool fitnessCheque, std::int64_t checkId,
                                                               const QVariant& centre)
{
    // A column name cannot be a bound parameter, so it is joined in from two fixed names; the
    // values themselves are bound.
    const QString sql = QStringLiteral("select RRN, ISSUERNAME, BANKAQUIRER, TERMINALID, PAN, ACODE, COMMISSION "
                                       "from JOR_CHECKS_BANK_TERMINAL where ") +
                        (fitnessCheque ? QStringLiteral("FT_CHECK_ID") : QStringLiteral("CHECK_ID")) +
                        QStringLiteral(" = :CHECK_ID and CENTER_RESPONSIBLE_ID = :CR_ID and RRN is not null "
                                       "order by ID");
    auto tr = CreateMainReadTransaction();
    fbsql::Statement st(mainDb(), *tr, sql);
    st.bindAll({QVariant::fromValue<qlonglong>(checkId), centre});
    st.execute();
    if (!st.fetch())
        return std::nullopt;
    const auto text = [&st](const char* column) { return st.value(QLatin1String(column)).toString(); };
    // In Firebird an empty string is not null, so such a row passes the filter of the select. Only
    // the first row is looked at: an empty RRN there ends the search.
    if (text("RRN").isEmpty())
        return std::nullopt;
    TTerminalTransaction t;
    t.RRN = text("RRN");
    t.IssuerName = text("ISSUERNAME");
    t.Bankaquirer = text("BANKAQUIRER");
    t.TerminalId = text("TERMINALID");
    t.Pan = text("PAN");
    t.ApprovalCode = text("ACODE");
    const auto commission = st.decimal(st.columnIndex(QStringLiteral("COMMISSION")));
    if (commission) {
        // The raw number is brought to four decimals, the scale taken here for Money. Raw 1250 at
        // scale -2 is multiplied twice to 125000, or 12.5000; raw 1234567 at scale -6 is divided
        // twice to 12345, or 1.2345, the extra digits being cut off, not rounded. Without a
        // commission value the field keeps its default.
        Int128 raw = commission->raw;
        for (int s = commission->scale; s < -4; ++s)
            raw /= 10;
        for (int s = commission->scale; s > -4; --s)
            raw *= 10;
        t.Commission = Money::fromRaw(static_cast<std::int64_t>(raw)).toPlainString();
    }
    return t;
}

void TSysTasks::ApplyNewprices(fbsql::Transaction* tr)
{
    SqlExecValue(QStringLiteral("execute procedure APPLY_NEW_PRICE_LIST_PRICES"), {}, tr);
}

QString GetRepParamHistory(const QString& key)
{
    return GetRepParamHistory(CurrentSession().UserID(), key);
}

void SetRepParamHistory(const QString& key, const QString& value)
{
    // Goes through the three-argument form, so the remembered multiple choice of this key is
    // cleared as well.
    SetRepParamHistory(CurrentSession().UserID(), key, value);
}

QString GetReportMessage(const QString& key)
{
    const QString k = key == QLatin1String("KelvoAdv") ? QStringLiteral("TarvikAdv") : key;
    const std::int64_t lng =
        VarToFBIDOrZero(SqlExecValue(QStringLiteral("select REP_LANGUAGE from CFG_GLOBAL_OPTIONS where ID = 1")));
    // The lookup uses the replaced key, and so does the fallback below, which returns it without
    // doubling quotes.
    const QVariant text = FireData().GetDataRepMessage(lng, k);
    if (!text.isValid() || text.isNull())
        return k;
    return QuoteSQLText(text.toString());
}

QString GetKeyboardLangAbbr()
{
    // The program types through its own layout tables (input_layouts.h), so the active one
    // of those is the input language.
    return InputLayoutAbbr(ActiveInputLayout());
}

} // namespace tarvik
