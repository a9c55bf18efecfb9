/*
 * Holds the table of script functions that a report can be given, and the bodies of several that
 * need only data or a database connection. The table is built once and registered into a report in
 * order, wholly or as a leading part. The date and time formatters take their words from a lookup
 * supplied by the caller, while the database functions work on the connection passed in. Only the
 * procedure call opens a write transaction here, and it commits after the statement has succeeded.
 */
#include "common/report/program_functions.h"

#include "common/amount_words/amount_words.h"
#include "common/fbsql/statement.h"
#include "common/money/money.h"
#include "common/sql/sql_helpers.h"

#include <cmath>

namespace report {

namespace {

// Keys of the month names among the report texts, in calendar order because strDate indexes them
// with month - 1.
const char* const MonthKeys[12] = {"januarys", "februarys", "marchs",     "aprils",   "mays",      "junes",
                                   "julys",    "augusts",   "septembers", "octobers", "novembers", "decembers"};

} // namespace

const std::vector<FunctionDeclaration>& programFunctionDeclarations()
{
    // Declaration texts and descriptions as the designer lists them.
    static const std::vector<FunctionDeclaration> d = {
        {"function GetServerTime:TDateTime", "kelvo", "Возвращает дата и время на сервере"},
        {"function CurrentUserID:Integer", "kelvo", "Возвращает идентификатор текущего пользователя"},
        {"function CurrentEmployeeID:Integer", "kelvo", "Возвращает идентификатор текущего сотрудника"},
        {"function CurrentWSID:Integer", "kelvo", "Возвращает идентификатор текущей рабочей станции"},
        {"function GetRepText(msg_id: String):String", "kelvo",
         "Возвращет локализированный вариант строковой константы"},
        {"function NumToStr(Num: Currency; lng_id: Integer; curr_id: Integer):String", "kelvo", "Сумма прописью"},
        {"function GetRecord(data_type: String):Integer", "kelvo",
         "Открывает справочник или журнал для выбора из него записи"},
        {"function GetNode(data_type: String):Integer", "kelvo",
         "Открывает справочник или журнал для выбора из него ветки"},
        {"function DateFrom:TDateTime", "kelvo", "Возвращет дату начала отбора журнала"},
        {"function DateTo:TDateTime", "kelvo", "Возвращет дату конца отбора журнала"},
        {"function GetVar(name: String):String", "kelvo", "Возвращает значение, сохраненное пользователем под ключом"},
        {"function SetVar(name, val: String):String", "kelvo", "Сохраняет значение пользователя под ключом"},
        {"function RunSubReport(name, params: String): Boolean", "kelvo",
         "Запускаем подотчет с указанными параметрами"},
        {"function StartTr: Boolean", "Transaction", "Сартует транзакцию"},
        {"function CommitTr: Boolean", "Transaction", "Подтверждает транзакцию"},
        {"function RollbackTr: Boolean", "Transaction", "Откатывает транзакцию"},
        {"function ActiveTr: Boolean", "Transaction", "Возвращает состояние транзакции"},
        {"function GetRegKey(RootKey: Integer; const Key, Param: String): String;", "kelvo",
         "Читает значение из реестра"},
        {"function SetRegKey(RootKey: Integer; const Key, Param, Value: String): bool;", "kelvo",
         "Устанавливает значение в реестре"},
        {"function DeleteRegKey(RootKey: Integer; const Key, Param: String): bool;", "kelvo",
         "Удаляет значение в реестре"},
        {"function MakeBarcode(Prefix, code: String; Len: Integer; AutoCheckSum: Boolean): String;", "kelvo",
         "Создает штрихкод по формату"},
        {"function GetObjects: TList;", "kelvo", "Список объектов"},
        {"function GetSeparat: Variant;", "kelvo", "сепаратор дефолтный"},
        {"Procedure Sleep(milliseconds: Cardinal);", "kelvo", "приостанавливает отчет"},
        {"function getStrDate(ADate: TDateTime): string;", "kelvo", "дата прописью"},
        {"function getHelp: boolean;", "kelvo", "показывает окно помощи по отчету"},
        {"function SeparateFloatTime(sumH: Variant): string;", "kelvo", "преобразует время"},
        {"function SeparateFloatTimeS(sumH: Variant): string;", "kelvo", "преобразует время"},
        {"procedure ExecSp(name: String, prms: array of Variant);", "kelvo", "выполняет процедуру"},
    };
    return d;
}

// The count takes entries from the front of the list, so inserting or moving an entry changes
// which functions a caller with a fixed count declares.
void declareProgramFunctions(Report& rep, int count)
{
    const auto& all = programFunctionDeclarations();
    // A count above the list's size is clamped to it, 0 declares nothing and a negative count
    // declares the whole list.
    const std::size_t n = count < 0 ? all.size() : std::min(all.size(), static_cast<std::size_t>(count));
    for (std::size_t i = 0; i < n; ++i)
        rep.addFunction(QString::fromUtf8(all[i].declaration), QString::fromUtf8(all[i].category),
                        QString::fromUtf8(all[i].description));
}

QString strDate(const QDate& date, const TextLookup& text)
{
    if (!date.isValid())
        return {};
    // 5 March 2024 gives "05", the text stored under "marchs" (index 2) and "2024".
    return QStringLiteral("%1 %2 %3")
        .arg(date.day(), 2, 10, QLatin1Char('0'))
        .arg(text(QString::fromLatin1(MonthKeys[date.month() - 1])))
        .arg(date.year());
}

// Splits decimal hours into parts. 1.2625 leaves 0.2625 * 60 = 15.75 minutes, then 0.75 * 60 = 45
// seconds: 1 hour, 15 minutes, 45 seconds, each number followed by its looked-up word.
QString separateFloatTime(const QVariant& sumH, const TextLookup& text)
{
    if (value::isNull(sumH))
        return {};
    const double hours = value::toDouble(sumH);
    if (hours < 0)
        return {};
    QString out;
    const double hPart = std::trunc(hours);
    const qint64 h = static_cast<qint64>(hPart);
    if (h > 0)
        out += QString::number(h) + QLatin1Char(' ') + text(QStringLiteral("hour")) + QLatin1Char(' ');
    const double minutes = (hours - hPart) * 60;
    const qint64 m = static_cast<qint64>(std::trunc(minutes));
    // Minutes appear whenever hours do, even as 0, so 2.0 reads as 2 hours, 0 minutes, 0 seconds.
    // Below one minute only the seconds are shown: 0.0125 gives 45 seconds.
    if (m > 0 || h > 0)
        out += QString::number(m) + QLatin1Char(' ') + text(QStringLiteral("minute")) + QLatin1Char(' ');
    // Seconds are rounded, not truncated, because the binary fraction of a decimal hour often
    // falls just under the whole second.
    const qint64 s = std::llround((minutes - std::trunc(minutes)) * 60);
    out += QString::number(s) + QLatin1Char(' ') + text(QStringLiteral("second"));
    return out;
}

QString separateFloatTimeS(const QVariant& sumH)
{
    if (value::isNull(sumH))
        return {};
    const double hours = value::toDouble(sumH);
    if (hours < 0)
        return {};
    const double hPart = std::trunc(hours);
    const qint64 h = static_cast<qint64>(hPart);
    const qint64 m = static_cast<qint64>(std::trunc((hours - hPart) * 60));
    return QStringLiteral("%1:%2").arg(h, 2, 10, QLatin1Char('0')).arg(m, 2, 10, QLatin1Char('0'));
}

QString reportTextOn(fbsql::Connection& db, const QString& key)
{
    const QVariant v = DBExecValue(db,
                                   QStringLiteral("SELECT msg_value FROM lng_rep_msg WHERE lng_id = (select "
                                                  "REP_LANGUAGE from CFG_GLOBAL_OPTIONS where id = 1) and msg_id = "
                                                  ":msg_id"),
                                   {key});
    // Falling back to the key keeps a missing translation visible in the report as its identifier.
    return value::isNull(v) ? key : v.toString();
}

// An id of 0 stands for the global option and is replaced by a query; any other id is used as
// given. The pair then selects the rule text that, split into lines, drives the wording of the
// amount.
QString amountInWordsOn(fbsql::Connection& db, const QVariant& amount, qint64 languageId, qint64 currencyId)
{
    QVariant lng = QVariant::fromValue<qint64>(languageId);
    QVariant curr = QVariant::fromValue<qint64>(currencyId);
    if (languageId == 0)
        lng = DBExecValue(db, QStringLiteral("select REP_LANGUAGE from CFG_GLOBAL_OPTIONS where ID = 1"));
    if (currencyId == 0)
        curr = DBExecValue(db, QStringLiteral("select CURR_ID from CFG_GLOBAL_OPTIONS where ID = 1"));
    const QString rules = DBSelectString(
        db, QStringLiteral("select TEXT from SYS_SUM_IN_WORDS where LNG_ID = :ID and CURR_ID = :CID"), {lng, curr});
    QString lines = rules;
    // CRLF must be replaced before the lone CR, otherwise each Windows line ending would become
    // two breaks and add empty lines between the rules.
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return tarvik::AmountInWords(lines.split(QLatin1Char('\n')), tarvik::Money::fromDouble(value::toDouble(amount)));
}

QVariant execProcedureOn(fbsql::Connection& db, const QString& name, const QVariantList& values)
{
    // Only a procedure the database has reaches the statement text, and then quoted as a
    // name, so that a script cannot bring SQL in through it.
    const QString trimmed = name.trimmed();
    // A plain name is ASCII: a letter first, then letters, digits, underscore or dollar sign.
    bool plain = !trimmed.isEmpty() && trimmed.at(0).unicode() < 128 && trimmed.at(0).isLetter();
    for (const QChar c : trimmed)
        plain = plain && c.unicode() < 128 && (c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$'));
    // Firebird stores unquoted identifiers in upper case, so a plain name is folded to match: "
    // my_proc " becomes MY_PROC. Any other name is taken exactly as given, case and spaces
    // included, as a quoted identifier would be.
    const QString stored = plain ? trimmed.toUpper() : name;
    // The name is passed as a parameter here; trim is needed because the system table pads names
    // with blanks.
    const QVariant known = DBExecValue(
        db, QStringLiteral("select 1 from RDB$PROCEDURES where trim(RDB$PROCEDURE_NAME) = :NAME"), {stored});
    if (value::isNull(known))
        throw ScriptError(QStringLiteral("Unknown procedure: '%1'").arg(name));
    QString quotedName = stored;
    // Doubling a quote keeps it inside the quoted identifier instead of ending it.
    quotedName.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    QString sql = QStringLiteral("execute procedure \"%1\"").arg(quotedName);
    // Values never enter the statement text, only placeholders do: two values give
    // (:param0,:param1), bound in list order. Without values the parentheses are left out.
    if (!values.isEmpty()) {
        QStringList params;
        for (int i = 0; i < values.size(); ++i)
            params << QStringLiteral(":param%1").arg(i);
        sql += QLatin1Char('(') + params.join(QLatin1Char(',')) + QLatin1Char(')');
    }
    auto tr = CreateWriteTransaction(db);
    // If preparing, binding, executing or fetching throws, the transaction is destroyed
    // uncommitted and this end action rolls its changes back.
    tr->setEndAction(fbsql::Transaction::EndAction::Rollback);
    QVariant result;
    {
        // The inner block destroys the statement before the commit, so it does not outlive the
        // transaction's work. The result is copied out first and stays Null when there is no
        // output column or no row.
        fbsql::Statement st(db, *tr, sql);
        st.bindAll(values);
        st.execute();
        if (st.columnCount() > 0 && st.fetch())
            result = st.value(0);
    }
    tr->commit();
    return result;
}

// Gives scripts a snapshot of the first page, in the page's object order. A null report or one
// without prepared pages gives an empty list.
QVariantList preparedObjects(const Report* rep)
{
    QVariantList out;
    if (!rep || rep->preparedPages().empty())
        return out;
    static const char* const kinds[] = {"Text", "Memo", "Line", "Barcode", "Picture"};
    for (const PreparedObject& o : rep->preparedPages().front().objects) {
        QVariantMap m;
        m.insert(QStringLiteral("Name"), o.name);
        m.insert(QStringLiteral("Kind"), QString::fromLatin1(kinds[static_cast<int>(o.kind)]));
        // Multi-line objects arrive as one string with newline separators; the positions and sizes
        // that follow stay in millimetres.
        m.insert(QStringLiteral("Text"), o.lines.join(QLatin1Char('\n')));
        m.insert(QStringLiteral("Left"), o.x);
        m.insert(QStringLiteral("Top"), o.y);
        m.insert(QStringLiteral("Width"), o.width);
        m.insert(QStringLiteral("Height"), o.height);
        out << m;
    }
    return out;
}

} // namespace report
