/*
 * Turns a fiscal operation into one JSON text and posts it to the service address stored for the
 * device. A static operation creates a short-lived object whose constructor loads the settings row
 * and options, then builds its document from the shared header, an operation code and its own
 * members. Receipts and returns assemble a goods list and payments themselves, while the simpler
 * operations go through postOperation; both ways end in PostJson, which logs, sends and judges the
 * status. Amounts are converted to whole kopecks and quantities to whole thousandths on the way.
 * The time-outs are shared by all objects.
 */
#include "tarvik/fiscal/http/uKelvoFiscalService.h"

#include "common/dataset/open_query.h"
#include "common/logging/logs.h"
#include "common/util/text.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/fiscal/fiscal_context.h"
#include "tarvik/fiscal/fiscal_device.h"
#include "tarvik/fiscal/http/fiscal_http.h"

#include <QLocale>
#include <QRegularExpression>

#include <optional>

namespace tarvik::fiscal {

namespace {

// A missing column and a NULL both give an empty string, so a settings table or cheque query
// without the column does not raise an error here.
QString text(dataset::Query& q, const QString& name)
{
    const auto f = q.findField(name);
    return f && !f->isNull() ? f->asString() : QString();
}

// Reads as 0 when the column is missing or NULL; PrintCheck relies on this to skip rows without a
// tax group.
std::int64_t number(dataset::Query& q, const QString& name)
{
    const auto f = q.findField(name);
    return f && !f->isNull() ? f->asInt64() : 0;
}

// The value is inserted as it stands and must already be valid JSON: strings have to pass through
// json() first, and flags come as the words true and false.
QString member(const char* key, const QString& value)
{
    return QLatin1Char('"') + QLatin1String(key) + QStringLiteral("\":") + value;
}

// The byte-sized settings widen to this overload too, so a connect type of 1 is written as the
// number 1 and not as a character.
QString member(const char* key, std::int64_t value)
{
    return member(key, QString::number(value));
}

// The escaped text has to bring its own surrounding quotes, because member() adds none around a
// value.
QString json(const QString& value)
{
    return EscapeJSONText(value);
}

// The pattern is the system locale's short date, so the order of day and month and the separators
// follow the settings of the workstation, not a fixed format.
QString dateText(const QDate& d)
{
    return QLatin1Char('"') + QLocale::system().toString(d, QLocale::ShortFormat) + QLatin1Char('"');
}

} // namespace

// Scale is the number of raw units in one whole, so Scale / 100 raw units make a kopeck. With a
// Scale of 10000, 12.3450 is raw 123450, or 1234.5 kopecks, and gives 1234; 12.3550 gives 1236.
std::int64_t KopecksOf(Money m)
{
    return divRoundHalfEven(m.raw(), Money::Scale / 100);
}

// The same rounding with a smaller divisor: with a Scale of 10000, 1.5 gives 1500, 0.1225 gives
// 122 and 0.1235 gives 124.
std::int64_t ThousandthsOf(Money quantity)
{
    return divRoundHalfEven(quantity.raw(), Money::Scale / 1000);
}

QString MaskJsonPassword(const QString& json)
{
    // The middle group consumes a backslash together with the character after it, so an escaped
    // quote inside the password does not end the match early: for "password":"a\"b" the whole a\"b
    // is hidden. The pattern allows no space around the colon, which matches what member() writes.
    static const QRegularExpression password(QStringLiteral("(\"password\":\")((?:[^\"\\\\]|\\\\.)*)(\")"));
    QString masked = json;
    // The number of asterisks is fixed, so the log does not show the password's length. A text
    // without the member comes back unchanged.
    masked.replace(password, QStringLiteral("\\1********\\3"));
    return masked;
}

TKelvoFiscalService::TKelvoFiscalService(std::int64_t DeviceID)
{
    auto row = SqlOpenQuery(QStringLiteral("select * from CFG_FISCALS where ID = :ID"),
                            {QVariant::fromValue<qlonglong>(DeviceID)});
    // Without a row for the device the fields keep the defaults of the class, an empty host and
    // zeros, and nothing is raised at this point.
    if (row && !row->isEmpty()) {
        dataset::Query& q = *row;
        // SERVICE_HOST and SERVICE_PORT are where the documents are posted. IP, PORT, COM_NUM and
        // BR below describe the printer's own connection and are merely passed on in the header.
        FServiceHost = text(q, QStringLiteral("SERVICE_HOST"));
        FServicePort = static_cast<std::int32_t>(number(q, QStringLiteral("SERVICE_PORT")));
        FfpType = static_cast<std::int32_t>(number(q, QStringLiteral("FISCAL_SUBTYPE")));
        FfpSubType = static_cast<std::int32_t>(number(q, QStringLiteral("UNIVERSAL_FISCAL_TYPE")));
        FconnectType = static_cast<std::uint8_t>(number(q, QStringLiteral("USE_TCP")));
        FcomPort = static_cast<std::uint8_t>(number(q, QStringLiteral("COM_NUM")));
        FcomSpeed = static_cast<std::int32_t>(number(q, QStringLiteral("BR")));
        FfpPort = static_cast<std::int32_t>(number(q, QStringLiteral("PORT")));
        FfpHost = text(q, QStringLiteral("IP"));
        FfpLogin = text(q, QStringLiteral("LOGIN"));
        FfpPass = text(q, QStringLiteral("PASS"));
        // The two payment ids do not go into the header; PrintCheck sends them as addpaytype with
        // bank and credit payments.
        FBankPayID = static_cast<std::uint8_t>(number(q, QStringLiteral("KFP_BANK_PAY_ID")));
        FCreaditPayID = static_cast<std::uint8_t>(number(q, QStringLiteral("CREDIT_ID")));
    }
    // This language stays in force when the option is not set, when the language row is missing or
    // when its CODE is NULL.
    FLng = QStringLiteral("UKR");
    if (fiscalOptionSet(QStringLiteral("FRONT_LNG_ID"))) {
        const QVariant code = SqlExecValue(QStringLiteral("select CODE from LNG_LANGUAGES where ID = :ID"),
                                           {fiscalOptionInt(QStringLiteral("FRONT_LNG_ID"))});
        if (code.isValid() && !code.isNull())
            FLng = code.toString();
    }
    // Read once per object. As the operations create a new object each time, a changed option
    // takes effect with the next operation.
    FLog = fiscalOptionInt(QStringLiteral("LOG_FISCAL_SERVICE")) == 1;
}

// Writes the text as given and hides nothing itself, so a caller logging a document has to mask it
// first, as PostJson does.
void TKelvoFiscalService::Log(const QString& LogStr) const
{
    if (FLog)
        WriteLogLine(LogStr, QStringLiteral("KFPService"), QString());
}

// The result is an unfinished object that ends in a comma. The caller must append at least one
// more member and the closing brace, or the document is not valid JSON.
QString TKelvoFiscalService::GenerateHeaderJsonPart() const
{
    const QString t = QStringLiteral("true"), f = QStringLiteral("false");
    QStringList m;
    // The password is written here in the exact form MaskJsonPassword looks for; a change of the
    // key or of the spacing in member() would put it into the log in clear.
    m << member("newukprotocol", FNewUkProtokol ? t : f) << member("printbarcode", FPrintBarcode ? t : f)
      << member("fptype", FfpType) << member("fpsubtype", FfpSubType) << member("connecttype", FconnectType)
      << member("comport", FcomPort) << member("comboud", FcomSpeed) << member("fpip", json(FfpHost))
      << member("fpport", FfpPort) << member("login", json(FfpLogin)) << member("password", json(FfpPass))
      << member("lng", json(FLng));
    return QLatin1Char('{') + m.join(QLatin1Char(',')) + QLatin1Char(',');
}

QString TKelvoFiscalService::GetExcises(const QVariant& CheckDetailId, fbsql::Transaction* WorkTr, bool FintessCheck)
{
    if (FintessCheck || !CheckDetailId.isValid() || CheckDetailId.isNull())
        return QStringLiteral("[]");
    auto q = DBOpenQuery(*mainConnection(), QStringLiteral("select EXCISE_BARCODE from GET_FISCAL_EXCISES(:ID)"),
                         {CheckDetailId}, WorkTr);
    // Two stamps A and B give {"barcode":"A"},{"barcode":"B"}. A line without stamps gives an
    // empty string, which the brackets added by PrintCheck and PrintReturn turn into an empty
    // array.
    QStringList stamps;
    for (q->first(); !q->eof(); q->next())
        stamps << QLatin1Char('{') + member("barcode", json(q->field(0).asString())) + QLatin1Char('}');
    return stamps.join(QLatin1Char(','));
}

namespace {
// PostJson reads both values afresh for each request, so a call of setTimeouts applies from the
// next document on.
std::chrono::milliseconds g_connectTimeout{50000};
std::chrono::milliseconds g_readTimeout{50000};
} // namespace

void TKelvoFiscalService::setTimeouts(std::chrono::milliseconds connect, std::chrono::milliseconds read)
{
    g_connectTimeout = connect;
    g_readTimeout = read;
}

bool TKelvoFiscalService::PostJson(const QString& JsonStr)
{
    // Masking works on a copy for the log; the body below is built from the unmasked JsonStr,
    // since the service needs the real password.
    Log(QStringLiteral("sending:\r\n") + MaskJsonPassword(JsonStr));
    FiscalHttpRequest request;
    request.method = "POST";
    request.url = QStringLiteral("http://%1:%2").arg(FServiceHost).arg(FServicePort);
    request.body = JsonStr.toUtf8();
    request.contentType = "application/json; charset=utf-8";
    request.accept = "application/json";
    request.connectTimeout = g_connectTimeout;
    request.readTimeout = g_readTimeout;
    const long status = FiscalHttpExchange(request).status;
    // Exactly 200 counts as done: another success status such as 204 is also reported to the
    // operator and returned as false. A FiscalHttpError from the exchange passes through without a
    // message from here.
    if (status == 200)
        return true;
    // The service refused: the operator is told its status, not left without a word.
    fiscalOperator().error(QStringLiteral("fiscalservicestatus"), QStringLiteral("HTTP %1").arg(status));
    return false;
}

// The members must be complete "key": value texts. The header's trailing comma leads into the
// operation, and each further member brings its own comma, so an empty list still gives a valid
// document.
bool TKelvoFiscalService::postOperation(int code, const QStringList& members)
{
    QString doc = GenerateHeaderJsonPart() + QStringLiteral("\"operation\": %1").arg(code);
    for (const QString& m : members)
        doc += QStringLiteral(",\r\n") + m;
    doc += QStringLiteral("\r\n}");
    return PostJson(doc);
}

// Bank comes before Credit here, while TMG_787TL_JSON::PrintCheck takes credit before bank. All
// are Money, so the compiler does not notice a swap. The two unnamed parameters are not used:
// discounts come from the rows and bonuses go out as bonussum.
bool TKelvoFiscalService::PrintCheck(dataset::Query& ds, Money /*DiscSum*/, Money Cash, Money Card, Money Bank,
                                     Money Credit, Money Bonuses, std::int64_t /*CurrCheckID*/, std::int64_t DeviceID,
                                     Money& ChangeSum, bool FitnessCheck)
{
    TKelvoFiscalService s(DeviceID);
    const bool notes = fiscalOptionInt(QStringLiteral("FISCAL_PRINT_NOTE")) == 1;
    ds.first();
    // Number, employee and client are taken from the first row, even if the loop below leaves that
    // row out. With the notes option off, the last two are still present but empty.
    QString items = QLatin1Char('{') + member("checknum", json(ds.eof() ? QString() : text(ds, QStringLiteral("NUM")))) +
                    QLatin1Char(',') + member("bonussum", KopecksOf(Bonuses)) + QLatin1Char(',') +
                    member("employee", json(notes && !ds.eof() ? text(ds, QStringLiteral("EMPLOYEE_CODE_NAME")) : QString())) +
                    QLatin1Char(',') +
                    member("client", json(notes && !ds.eof() ? text(ds, QStringLiteral("CLIENT_CODE_NAME")) : QString())) +
                    QStringLiteral(",\"goods\":[");
    QStringList goods;
    for (; !ds.eof(); ds.next()) {
        const Money cnt = fieldMoney(ds, QStringLiteral("CNT"));
        const Money price = fieldMoney(ds, QStringLiteral("ORIGIN_PRICE"));
        const std::int64_t tg = number(ds, QStringLiteral("TG"));
        // Rows without a tax group, quantity or price are left out of the goods. If no row
        // remains, the document is still posted with an empty goods array.
        if (tg <= 0 || cnt <= Money() || price <= Money())
            continue;
        // A row with price 45.50 and CNT 1.5 is sent as price 4550 and cnt 1500. The discount
        // keeps the sign it has in the row.
        QStringList m;
        m << member("goodname", json(text(ds, QStringLiteral("GOODS_NAME"))))
          << QStringLiteral("\"price\": %1").arg(KopecksOf(price)) << member("cnt", ThousandthsOf(cnt))
          << member("tax", tg) << member("additionaltax", number(ds, QStringLiteral("ADD_TG")))
          << member("sale", KopecksOf(fieldMoney(ds, QStringLiteral("DISCOUNT_SUMM"))))
          << member("barcode", json(text(ds, QStringLiteral("BARCODE"))))
          << member("uktzedkod", json(text(ds, QStringLiteral("UKTZED"))))
          << member("excisebarcodes",
                    FitnessCheck ? QStringLiteral("[]")
                                 : QLatin1Char('[') + GetExcises(ds.value(QStringLiteral("ID")), nullptr, false) +
                                       QLatin1Char(']'));
        goods << QLatin1Char('{') + m.join(QLatin1Char(',')) + QLatin1Char('}');
    }
    items += goods.join(QLatin1Char(',')) + QStringLiteral("],\"payments\":[");
    QStringList pays;
    auto pay = [&](int type, Money sum, std::optional<int> add) {
        QString p = QLatin1Char('{') + member("paytype", type) + QLatin1Char(',') + member("sum", KopecksOf(sum));
        // addpaytype is left out altogether when no id is given, rather than sent as 0; an id of 0
        // from the settings is sent.
        if (add)
            p += QLatin1Char(',') + member("addpaytype", *add);
        pays << p + QLatin1Char('}');
    };
    if (Cash > Money()) {
        // The service is told the money tendered; the change is its business from here.
        pay(1, Cash + ChangeSum, std::nullopt);
        // Cleared after pay() has used it: 80.00 in cash with 20.00 change goes out as 10000
        // kopecks, and the caller's variable becomes zero. Without a cash part it keeps its value.
        ChangeSum = Money();
    }
    // Mixed payments give one element per positive sum, so a receipt split between cash and card
    // carries types 1 and 4.
    if (Bank > Money())
        pay(2, Bank, s.FBankPayID);
    if (Card > Money())
        pay(4, Card, std::nullopt);
    if (Credit > Money())
        pay(3, Credit, s.FCreaditPayID);
    items += pays.join(QLatin1Char(',')) + QStringLiteral("]}");
    // Operations 0 and 1 nest their data in an items object, so they are put together here and in
    // PrintReturn instead of in postOperation.
    return s.PostJson(s.GenerateHeaderJsonPart() + QStringLiteral("\"operation\":0,\"items\":") + items +
                      QLatin1Char('}'));
}

bool TKelvoFiscalService::PrintReturn(dataset::Query& ds, bool PayCard, std::int64_t DeviceID)
{
    TKelvoFiscalService s(DeviceID);
    QString items = QStringLiteral("{\"checknum\":\"\",\"bonussum\":0,\"employee\":\"\",\"client\":\"\",\"goods\":[");
    QStringList goods;
    for (ds.first(); !ds.eof(); ds.next()) {
        // Declared inside the loop so that a row starts again with additional tax 0. The
        // subdivision is needed for the call but is not sent.
        QVariant subdivision;
        int additional = 0;
        // A return asks for the tax group through this function, whereas PrintCheck reads the TG
        // and ADD_TG columns of its dataset.
        const int tg = GetPriceGroupTaxGroup(ds, subdivision, additional);
        const Money cnt = fieldMoney(ds, QStringLiteral("CNT"));
        const Money price = fieldMoney(ds, QStringLiteral("ORIGIN_PRICE"));
        if (tg <= 0 || cnt <= Money() || price <= Money())
            continue;
        QStringList m;
        m << member("goodname", json(text(ds, QStringLiteral("GOODS_NAME")))) << member("price", KopecksOf(price))
          << member("cnt", ThousandthsOf(cnt)) << member("tax", tg) << member("additionaltax", additional)
          << member("sale", KopecksOf(fieldMoney(ds, QStringLiteral("DISCOUNT_SUMM"))))
          << member("barcode", json(text(ds, QStringLiteral("BARCODE"))))
          << member("uktzed", json(text(ds, QStringLiteral("UKTZED"))))
          << member("excisebarcodes",
                    QLatin1Char('[') + GetExcises(ds.value(QStringLiteral("ID")), nullptr, false) + QLatin1Char(']'));
        goods << QLatin1Char('{') + m.join(QLatin1Char(',')) + QLatin1Char('}');
    }
    // A return names just the way of payment, 4 for card or 1 for cash. The sum is 0 whatever the
    // rows add up to.
    items += goods.join(QLatin1Char(',')) + QStringLiteral("\r\n],\"payments\":[{") +
             member("paytype", PayCard ? 4 : 1) + QStringLiteral(",\"sum\":0}]}");
    return s.PostJson(s.GenerateHeaderJsonPart() + QStringLiteral("\"operation\":1,\"items\":") + items +
                      QLatin1Char('}'));
}

bool TKelvoFiscalService::PrintCopy(std::int64_t DeviceID)
{
    return TKelvoFiscalService(DeviceID).postOperation(2, {});
}

bool TKelvoFiscalService::PrintEmpty(std::int64_t DeviceID)
{
    return TKelvoFiscalService(DeviceID).postOperation(3, {});
}

bool TKelvoFiscalService::PrintAnnul(std::int64_t DeviceID)
{
    return TKelvoFiscalService(DeviceID).postOperation(4, {});
}

// PrintIncass uses the same member name, so the operation code alone, 5 or 6, tells the two apart.
// A Sum of 250.00 is sent as 25000.
bool TKelvoFiscalService::PrintAvans(Money Sum, std::int64_t DeviceID)
{
    return TKelvoFiscalService(DeviceID).postOperation(
        5, {QStringLiteral("\"avansincasssum\": %1").arg(KopecksOf(Sum))});
}

bool TKelvoFiscalService::PrintIncass(Money Sum, std::int64_t DeviceID)
{
    return TKelvoFiscalService(DeviceID).postOperation(
        6, {QStringLiteral("\"avansincasssum\": %1").arg(KopecksOf(Sum))});
}

bool TKelvoFiscalService::PrintXReport(std::int64_t DeviceID)
{
    return TKelvoFiscalService(DeviceID).postOperation(7, {});
}

bool TKelvoFiscalService::PrintZReport(std::int64_t DeviceID)
{
    return TKelvoFiscalService(DeviceID).postOperation(8, {});
}

bool TKelvoFiscalService::PrintArticleRep(std::int64_t DeviceID)
{
    return TKelvoFiscalService(DeviceID).postOperation(9, {});
}

// Differs from PrintPeriodShortRep in the code alone, 10 against 11. The dates are not checked for
// order.
bool TKelvoFiscalService::PrintPeriodRep(const QDate& DateFrom, const QDate& DateTo, std::int64_t DeviceID)
{
    return TKelvoFiscalService(DeviceID).postOperation(
        10, {QStringLiteral("\"datefrom\": ") + dateText(DateFrom), QStringLiteral("\"dateto\": ") + dateText(DateTo)});
}

bool TKelvoFiscalService::PrintPeriodShortRep(const QDate& DateFrom, const QDate& DateTo, std::int64_t DeviceID)
{
    return TKelvoFiscalService(DeviceID).postOperation(
        11, {QStringLiteral("\"datefrom\": ") + dateText(DateFrom), QStringLiteral("\"dateto\": ") + dateText(DateTo)});
}

} // namespace tarvik::fiscal
