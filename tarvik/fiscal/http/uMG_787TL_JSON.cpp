/*
 * Builds receipts as JSON text and exchanges them with the registrar over HTTP, while reports are
 * plain GET requests. A static operation creates an object for the device, which loads the login
 * and host and opens a log entry that its destructor closes. SendRequest logs, sends and hands the
 * answer to CheckResponse, which either accepts it or raises an error with the text found by
 * ErrorText. Receipt elements are joined as strings that each end in a comma, and the last comma
 * is removed when the document is closed. A FiscalHttpError keeps its type up to the driver, which
 * needs it to judge a receipt's outcome.
 */
#include "tarvik/fiscal/http/uMG_787TL_JSON.h"

#include "common/dataset/open_query.h"
#include "common/fbexception/fbexception.h"
#include "common/util/text.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/fiscal/fiscal_context.h"
#include "tarvik/fiscal/fiscal_device.h"
#include "tarvik/fiscal/http/fiscal_http.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QStringList>

#include <optional>
#include <stdexcept>

namespace tarvik::fiscal {

namespace {

QString text(dataset::Query& q, const QString& name)
{
    const auto f = q.findField(name);
    return f && !f->isNull() ? f->asString() : QString();
}

// A missing column counts as NULL, so soldLine falls back to the article number when the query has
// no BARCODE.
bool isNullField(dataset::Query& q, const QString& name)
{
    const auto f = q.findField(name);
    return !f || f->isNull();
}

std::int64_t number(dataset::Query& q, const QString& name)
{
    const auto f = q.findField(name);
    return f && !f->isNull() ? f->asInt64() : 0;
}

// The value with `decimals` places, halves away from zero as the format rounds them.
QString fixed(Money m, int decimals, bool trimZeros)
{
    // Raw money is counted in ten-thousandths here, so step is the number of raw units in the last
    // kept place: 100 for two decimals, 10 for three.
    std::int64_t step = 1;
    for (int i = decimals; i < 4; ++i)
        step *= 10;
    const std::int64_t raw = m.raw();
    const std::int64_t magnitude = raw < 0 ? -raw : raw;
    // Rounding is done on the magnitude so that both signs round away from zero: -12.3450 has
    // magnitude 123450, plus 50 and divided by 100 gives 1235, hence -12.35. KopecksOf, which
    // rounds ties to even, would give -1234 for the same amount.
    const std::int64_t scaled = (magnitude + step / 2) / step;
    std::int64_t unit = 1;
    for (int i = 0; i < decimals; ++i)
        unit *= 10;
    QString out = QString::number(scaled / unit);
    // Padding keeps the leading zeros of the fraction: 5.05 is scaled to 505, and without the
    // padding the remainder 5 would read as 5.5.
    QString frac = QStringLiteral("%1").arg(scaled % unit, decimals, 10, QLatin1Char('0'));
    if (trimZeros)
        while (frac.endsWith(QLatin1Char('0')))
            frac.chop(1);
    // When trimming has removed the whole fraction the point goes too, so 2.000 becomes 2.
    if (!frac.isEmpty())
        out += QLatin1Char('.') + frac;
    // A small negative that rounds to nothing gets no sign: raw -40 with two decimals gives 0.00,
    // not -0.00.
    return (raw < 0 && scaled != 0 ? QStringLiteral("-") : QString()) + out;
}

// The trailing comma lets callers simply append elements to one another; document() takes off the
// last one. Both values go through a single arg call, so a percent sign with a digit in the body
// is not taken for a placeholder.
QString element(const char* kind, const QString& body)
{
    return QStringLiteral("{\"%1\":{%2}},").arg(QLatin1String(kind), body);
}

QString note(const QString& t)
{
    return element("N", QStringLiteral("\"cm\":") + EscapeJSONText(t));
}

// The sum is written with the sign it is given; PrintCheck and PrintReturnCheck negate the row
// discounts before passing them.
QString discount(Money sum)
{
    return element("D", QStringLiteral("\"sum\":") + MgMoneyText(sum));
}

QString document(const char* member, QString elements)
{
    // Removes the comma left by the last element(). The callers return early when no row was sold,
    // so there is at least one element here.
    elements.chop(1);
    return QStringLiteral("{\"%1\":[%2]}").arg(QLatin1String(member), elements);
}

QString stamps(std::int64_t lineId, fbsql::Transaction* tr)
{
    auto q = DBOpenQuery(*mainConnection(), QStringLiteral("select EXCISE_BARCODE from GET_FISCAL_EXCISES(:ID)"),
                         {QVariant::fromValue<qlonglong>(lineId)}, tr);
    QStringList out;
    for (q->first(); !q->eof(); q->next())
        out << QStringLiteral("{\"stamp\":") + EscapeJSONText(q->field(0).asString()) + QLatin1Char('}');
    // The text starts with its own comma because soldLine appends it straight after the uktzed
    // value. Without stamps the excise member is absent, not an empty array.
    return out.isEmpty() ? QString() : QStringLiteral(",\"excise\":[") + out.join(QLatin1Char(',')) + QLatin1Char(']');
}

// The "S" element of a sent row: the barcode as its code when the workstation prints
// barcodes and the row has one, else the device's article number.
QString soldLine(dataset::Query& ds, Money price, int tax, std::int64_t deviceId, const QString& excise)
{
    // flg tells the registrar which kind of code is sent, 1 for a barcode and 0 for an article
    // number, so the two variables have to change together.
    QString code;
    int flg = 0;
    if (fiscalOptionBool(QStringLiteral("FP_PRINT_BARCODE")) && !isNullField(ds, QStringLiteral("BARCODE"))) {
        code = text(ds, QStringLiteral("BARCODE"));
        flg = 1;
    } else {
        // The article number is looked up by name, tax group, price and device, so the tax passed
        // in must be the mapped one, with 0 in place of 100, as it is in the element.
        code = QString::number(GetFiscalCode(text(ds, QStringLiteral("GOODS_NAME_CLEAR")),
                                             static_cast<std::uint8_t>(tax), price, deviceId));
    }
    // All eight texts are filled in by one arg call; chained calls would replace a %1 that happens
    // to stand in a goods name. The %6%7 pair has no comma because excise brings its own.
    return element("S", QStringLiteral("\"code\":%1,\"price\":%2,\"name\":%3,\"qty\":%4,\"tax\":%5,\"uktzed\":%6%7,"
                                       "\"flg\":%8")
                            .arg(EscapeJSONText(code), MgMoneyText(price),
                                 EscapeJSONText(text(ds, QStringLiteral("GOODS_NAME_CLEAR"))),
                                 MgQuantityText(fieldMoney(ds, QStringLiteral("CNT"))), QString::number(tax),
                                 EscapeJSONText(text(ds, QStringLiteral("UKTZED"))), excise, QString::number(flg)));
}

// Without a sum the member is left out, giving {"P":{"no":1}}. A non-empty extra must start with a
// comma.
QString payment(int no, std::optional<Money> sum, const QString& extra = QString())
{
    QString body = QStringLiteral("\"no\":%1").arg(no);
    if (sum)
        body += QStringLiteral(",\"sum\":") + MgMoneyText(*sum);
    return element("P", body + extra);
}

} // namespace

// Keeps both decimals, so 25 is written as 25.00.
QString MgMoneyText(Money m)
{
    return fixed(m, 2, false);
}

// Drops trailing zeros: 1.250 becomes 1.25 and 3 stays 3. Anything below 0.0005 becomes 0.
QString MgQuantityText(Money quantity)
{
    return fixed(quantity, 3, true);
}

TMG_787TL_JSON::TMG_787TL_JSON(std::int64_t DeviceID) : FDeviceID(DeviceID)
{
    auto row = SqlOpenQuery(QStringLiteral("select * from CFG_FISCALS where ID = :ID"),
                            {QVariant::fromValue<qlonglong>(DeviceID)});
    // Without a row the login, password, host and name stay empty; the log service below is still
    // created, because SendRequest and the destructor use it unconditionally.
    if (row && !row->isEmpty()) {
        FLogin = text(*row, QStringLiteral("LOGIN"));
        FPass = text(*row, QStringLiteral("PASS"));
        FHost = text(*row, QStringLiteral("IP"));
        FDeviceName = text(*row, QStringLiteral("NAME"));
    }
    // Created after the row is read, as it takes the device name.
    FTestAndLogService = std::make_unique<TTestAndLogService>(true, testFiscalMode(), FDeviceName);
    FTestAndLogService->AddTransactionLog(QStringLiteral("login=") + FLogin + QStringLiteral(", host=") + FHost);
}

TMG_787TL_JSON::~TMG_787TL_JSON()
{
    // Runs when an operation leaves by an exception too, since the object is a local or a
    // temporary there, so the log entry is closed on failures as well.
    FTestAndLogService->FinishTransaction(QStringLiteral("Destroy device"));
}

bool TMG_787TL_JSON::SendRequest(const QString& Body, int Method, QString& Reply, const QString& Path)
{
    const QString url = QStringLiteral("http://") + FHost + Path;
    FTestAndLogService->AddTransactionLog(QStringLiteral("send \"") + Body + QStringLiteral("\" by url \"") + url +
                                          QLatin1Char('"'));
    // In test mode nothing is sent: the document has been logged above, and the answer a person
    // gives to the question becomes the result of the operation.
    if (testFiscalMode())
        return FTestAndLogService->AskHandResult(QStringLiteral("Лог роботи фп вірний?"));
    try {
        FiscalHttpRequest request;
        // Method 1 is POST and any other value GET. For a GET the Body is logged but not sent.
        request.method = Method == 1 ? "POST" : "GET";
        request.url = url;
        request.accept = "text/html, */*";
        request.user = FLogin;
        request.password = FPass;
        if (Method == 1) {
            request.body = (Body + QStringLiteral("\r\n")).toUtf8();
            request.contentType = "application/json";
        }
        const FiscalHttpResponse answer = FiscalHttpExchange(request);
        const QString response = QString::fromUtf8(answer.body);
        // Logged before the status is checked, so a refused request leaves its full answer in the
        // log while the exception carries no more than the first 200 characters.
        FTestAndLogService->AddTransactionLog(QStringLiteral("received result \"") + response + QLatin1Char('"'));
        // A refused login or a missing page is no answer of the registrar's.
        if (answer.status < 200 || answer.status > 299)
            throw std::runtime_error(
                QStringLiteral("HTTP %1 %2").arg(answer.status).arg(response.left(200)).toStdString());
        // Called inside the try block so that an error reported by the registrar is also written
        // to the log by the handlers below.
        return CheckResponse(response, Reply);
    } catch (const UFBException& e) {
        FTestAndLogService->AddTransactionError(e.message());
        // Raised again as a plain runtime_error with the same message. receipt() in the driver
        // does not catch that type, so an error the registrar itself reported stays a failure and
        // does not become an unknown outcome.
        throw std::runtime_error(e.message().toStdString());
    } catch (const FiscalHttpError& e) {
        // Kept as it is: whether the request went out decides what a receipt's caller may
        // conclude.
        FTestAndLogService->AddTransactionError(QString::fromUtf8(e.what()));
        // A bare throw keeps the type and its requestSent() flag. Wrapped in a runtime_error as
        // below, a lost answer would look like a certain failure, and the receipt might be sent a
        // second time.
        throw;
    } catch (const std::exception& e) {
        FTestAndLogService->AddTransactionError(QString::fromUtf8(e.what()));
        throw std::runtime_error(e.what());
    }
}

// Returns true or throws; there is no path that returns false. Reply is filled with the error code
// just before an error is raised.
bool TMG_787TL_JSON::CheckResponse(const QString& response, QString& Reply)
{
    if (testFiscalMode())
        return true;
    Reply.clear();
    // Whatever the registrar answers is one JSON object; anything else is no answer of its,
    // and what it did with the request is not known.
    QJsonParseError parsed;
    const QJsonDocument doc = QJsonDocument::fromJson(response.toUtf8(), &parsed);
    // An empty body or a JSON array ends up here too. The true passed along marks the request as
    // sent, which makes receipt() report the outcome as unknown.
    if (parsed.error != QJsonParseError::NoError || !doc.isObject())
        throw FiscalHttpError(QStringLiteral("%1: %2")
                                  .arg(fiscalMessage(QStringLiteral("fiscalanswergarbled")), response.left(200))
                                  .toStdString(),
                              true);
    // A plain search in the raw text, so it finds the key at any depth, but only when the colon
    // follows the quote directly.
    if (!response.contains(QStringLiteral("\"err\":")))
        return true;
    const QString key = QStringLiteral("\"e\":");
    const qsizetype at = response.indexOf(key);
    // With an "e" key the code starts right after it. Otherwise the 7 characters of {"err": are
    // skipped, so {"err":"x12"} leaves "x12"} and, after the quotes are handled below, x12.
    QString rest = at >= 0 ? response.mid(at + key.size()) : response.mid(7);
    rest.remove(0, rest.startsWith(QLatin1Char('"')) ? 1 : 0);
    // With no closing quote indexOf gives -1, and left() then returns the whole rest instead of an
    // empty string.
    Reply = rest.left(rest.indexOf(QLatin1Char('"')));
    // No return follows, so this call must throw.
    RaiseFBError(ErrorText(response), QString(), response);
}

QString TMG_787TL_JSON::ErrorText(const QString& response)
{
    // The x belongs to the key, so the code is the two characters after it: "e":"x07" looks up
    // MG_787TL_error07.
    const QString key = QStringLiteral("\"e\":\"x");
    const qsizetype at = response.indexOf(key);
    if (at >= 0) {
        const QString code = response.mid(at + key.size(), 2);
        const QString msgKey = QStringLiteral("MG_787TL_error") + code;
        const QString msg = fiscalMessage(msgKey);
        // A message equal to its key is treated as no known text. The size check rejects an answer
        // that breaks off in the middle of the code.
        if (code.size() == 2 && msg != msgKey)
            return msg;
    }
    // For an unknown code the operator gets the registrar's whole answer instead of nothing.
    return response;
}

// All five values must be non-blank, because the card payment carries either the complete group or
// none of it. A null transaction gives false, which also guards the dereferences in PrintCheck.
bool TMG_787TL_JSON::HasBankSlipData(const TTerminalTransaction* t)
{
    if (!t)
        return false;
    FTestAndLogService->AddTransactionLog(QStringLiteral("RRN=%1,Bankaquirer=%2,pan=%3,TerminalId=%4,ApprovalCode=%5")
                                              .arg(t->RRN, t->Bankaquirer, t->Pan, t->TerminalId, t->ApprovalCode));
    for (const QString* v : {&t->RRN, &t->Bankaquirer, &t->Pan, &t->TerminalId, &t->ApprovalCode})
        if (v->trimmed().isEmpty())
            return false;
    return true;
}

// Credit comes before bank, the reverse of TKelvoFiscalService::PrintCheck, and the compiler
// cannot tell the Money arguments apart.
bool TMG_787TL_JSON::PrintCheck(dataset::Query& ds, Money /*DiscSum*/, Money cash, Money card, Money credit, Money bank,
                                std::int64_t /*CheckID*/, const QString& /*descr*/, Money Bonuses,
                                std::int64_t DeviceID, const TTerminalTransaction* TerminalPayInfo, Money& ChangeSum,
                                bool FitnessCheck)
{
    TMG_787TL_JSON fp(DeviceID);
    // In rate mode prices come from PRICE_IN_RATE, and the payment sums and the bonus amount,
    // which the caller passes in, are not sent.
    const bool rate = fiscalGlobalOptions().useCurrencyRate == 1;
    const bool notes = fiscalOptionInt(QStringLiteral("FISCAL_PRINT_NOTE")) == 1;
    const std::int64_t defClient = fiscalGlobalOptions().defClient;
    QString elements;
    int skipped = 0;
    bool started = false;
    for (ds.first(); !ds.eof(); ds.next()) {
        const Money price = fieldMoney(ds, rate ? QStringLiteral("PRICE_IN_RATE") : QStringLiteral("ORIGIN_PRICE"));
        int tax = static_cast<int>(number(ds, QStringLiteral("TG")));
        // Counted as well as left out, because one such row is enough to drop the sums from the
        // payments below.
        if (tax <= 0 || fieldMoney(ds, QStringLiteral("CNT")) <= Money() || price <= Money()) {
            ++skipped;
            continue;
        }
        // Group 100 stands for the registrar's tax 0, while 0 or less in the row means do not
        // sell. The skip test therefore has to come first, or these rows would be lost.
        if (tax == 100)
            tax = 0;
        // The notes go ahead of the first sold row and are read from it, so a receipt without sold
        // rows gets none.
        if (!started) {
            started = true;
            bool any = false;
            const QString num = text(ds, QStringLiteral("NUM"));
            if (!num.isEmpty()) {
                elements += note(fiscalMessage(QStringLiteral("fpchecknum")) + QStringLiteral(": ") + num);
                any = true;
            }
            if (notes) {
                const QString employee = text(ds, QStringLiteral("EMPLOYEE_CODE_NAME"));
                if (!employee.isEmpty()) {
                    elements += note(fiscalMessage(QStringLiteral("fpemployee")) + QLatin1Char(' ') + employee);
                    any = true;
                }
                const QString client = text(ds, QStringLiteral("CLIENT_CODE_NAME"));
                // The default client is not named on the receipt, nor is one without a name.
                if (number(ds, QStringLiteral("CLIENT_ID")) != defClient && !client.isEmpty()) {
                    elements += note(fiscalMessage(QStringLiteral("fpclient")) + QLatin1Char(' ') + client);
                    any = true;
                }
            }
            // The dividing line is printed only if at least one note stands above it.
            if (any)
                elements += note(QStringLiteral("- - - - - - - - - - - - - - - -"));
        }
        const QString excise = FitnessCheck ? QString() : stamps(number(ds, QStringLiteral("ID")), nullptr);
        elements += soldLine(ds, price, tax, DeviceID, excise);
        // The discount follows its own line directly: 5.00 becomes {"D":{"sum":-5.00}}, and a
        // negative value in the row goes out as positive.
        const Money disc = fieldMoney(ds, QStringLiteral("DISCOUNT_SUMM"));
        if (disc != Money())
            elements += discount(-disc);
    }
    // With nothing to sell no request is made, the result is still true, and ChangeSum is left as
    // it was.
    if (!started)
        return true;
    // Comes after all goods, so it is not attached to a single row. In rate mode the element is
    // still sent, with 0.00.
    if (Bonuses > Money())
        elements += discount(rate ? Money() : -Bonuses);
    // With a line left out the registrar's total differs from ours: it takes the rest.
    const bool withSums = skipped == 0 && !rate;
    // Applies to all payments of the receipt alike: with three rows of which one has TG 0, a cash
    // payment is sent as just {"P":{"no":1}}.
    auto sum = [&](Money m) { return withSums ? std::optional<Money>(m) : std::nullopt; };
    if (cash > Money()) {
        // 80.00 in cash with 20.00 change is sent as 100.00. The change has to be added before the
        // next line clears the caller's variable.
        elements += payment(1, sum(cash + ChangeSum));
        ChangeSum = Money();
    }
    if (card > Money()) {
        QString bankData;
        // The members start with a comma since they are appended to the payment body. If slip data
        // is incomplete, the card payment goes out without them.
        if (fp.HasBankSlipData(TerminalPayInfo))
            bankData = QStringLiteral(",\"rrn\":%1,\"bank\":%2,\"card\":%3,\"term\":%4,\"authcode\":%5")
                           .arg(EscapeJSONText(TerminalPayInfo->RRN), EscapeJSONText(TerminalPayInfo->Bankaquirer),
                                EscapeJSONText(TerminalPayInfo->Pan), EscapeJSONText(TerminalPayInfo->TerminalId),
                                EscapeJSONText(TerminalPayInfo->ApprovalCode));
        elements += payment(4, sum(card), bankData);
    }
    if (credit > Money())
        elements += payment(3, sum(credit));
    if (bank > Money())
        elements += payment(2, sum(bank));
    QString reply;
    return fp.SendRequest(document("F", elements), 1, reply, QStringLiteral("/cgi/chk"));
}

// Works like PrintCheck, but has no receipt number among the notes and sends no payment sum, so
// skipped rows need no count.
bool TMG_787TL_JSON::PrintReturnCheck(dataset::Query& ds, Money DiscSum, std::int64_t /*CheckID*/,
                                      std::uint8_t PayType, fbsql::Transaction* WorkTr, std::int64_t DeviceID,
                                      bool HotelCheck, bool FitnessCheck)
{
    TMG_787TL_JSON fp(DeviceID);
    const bool rate = fiscalGlobalOptions().useCurrencyRate == 1;
    const bool notes =
        fiscalOptionSet(QStringLiteral("FISCAL_PRINT_NOTE")) && fiscalOptionInt(QStringLiteral("FISCAL_PRINT_NOTE")) == 1;
    const std::int64_t defClient = fiscalGlobalOptions().defClient;
    QString elements;
    bool started = false;
    for (ds.first(); !ds.eof(); ds.next()) {
        const Money price = fieldMoney(ds, rate ? QStringLiteral("PRICE_IN_RATE") : QStringLiteral("ORIGIN_PRICE"));
        int tax = static_cast<int>(number(ds, QStringLiteral("TG")));
        if (tax <= 0 || fieldMoney(ds, QStringLiteral("CNT")) <= Money() || price <= Money())
            continue;
        if (tax == 100)
            tax = 0;
        if (!started) {
            started = true;
            bool any = false;
            if (notes) {
                const QString employee = text(ds, QStringLiteral("EMPLOYEE_CODE_NAME"));
                if (!employee.isEmpty()) {
                    elements += note(fiscalMessage(QStringLiteral("fpemployee")) + QLatin1Char(' ') + employee);
                    any = true;
                }
                const QString client = text(ds, QStringLiteral("CLIENT_CODE_NAME"));
                if (number(ds, QStringLiteral("CLIENT_ID")) != defClient && !client.isEmpty()) {
                    elements += note(fiscalMessage(QStringLiteral("fpclient")) + QLatin1Char(' ') + client);
                    any = true;
                }
            }
            if (any)
                elements += note(QStringLiteral("- - - - - - - - - - - - - - - -"));
        }
        // The stamps are read in the caller's transaction, while a sale passes none. Hotel returns
        // leave them out just as fitness ones do.
        const QString excise =
            FitnessCheck || HotelCheck ? QString() : stamps(number(ds, QStringLiteral("ID")), WorkTr);
        elements += soldLine(ds, price, tax, DeviceID, excise);
        const Money disc = fieldMoney(ds, QStringLiteral("DISCOUNT_SUMM"));
        if (disc != Money())
            elements += discount(-disc);
    }
    if (!started)
        return true;
    // Sent with the sign the caller gave it, unlike the row discounts above, which are negated.
    if (DiscSum != Money() && !HotelCheck)
        elements += discount(DiscSum);
    // PayType 1 means card and becomes payment 4; any other value is returned as cash. The
    // registrar is left to work out the amount.
    elements += payment(PayType == 1 ? 4 : 1, std::nullopt);
    QString reply;
    return fp.SendRequest(document("R", elements), 1, reply, QStringLiteral("/cgi/chk"));
}

bool TMG_787TL_JSON::PrintEmptyCheck(std::int64_t DeviceID)
{
    QString reply;
    // The body is not a JSON document, but the answer still has to be a JSON object to pass
    // CheckResponse.
    return TMG_787TL_JSON(DeviceID).SendRequest(QStringLiteral("(0)"), 1, reply, QStringLiteral("/cgi/chk"));
}

// The sign of Sum alone decides the direction: cashOut in the driver passes a negative value, so
// paying out 150.00 sends "sum":-150.00.
bool TMG_787TL_JSON::PrintIO(std::int64_t DeviceID, Money Sum)
{
    QString reply;
    return TMG_787TL_JSON(DeviceID).SendRequest(
        QStringLiteral("{\"IO\":[{\"IO\":{\"sum\":%1}}]}").arg(MgMoneyText(Sum)), 1, reply, QStringLiteral("/cgi/chk"));
}

// The X, Z and article reports share one path and differ in the number after the question mark:
// 10, 0 and 20. In contrast to receipts they are sent as GET without a body.
bool TMG_787TL_JSON::PrintXReport(std::int64_t DeviceID)
{
    QString reply;
    return TMG_787TL_JSON(DeviceID).SendRequest(QString(), 0, reply, QStringLiteral("/cgi/proc/printreport?10"));
}

bool TMG_787TL_JSON::PrintZReport(std::int64_t DeviceID)
{
    QString reply;
    return TMG_787TL_JSON(DeviceID).SendRequest(QString(), 0, reply, QStringLiteral("/cgi/proc/printreport?0"));
}

bool TMG_787TL_JSON::PrintArtReport(std::int64_t DeviceID)
{
    QString reply;
    return TMG_787TL_JSON(DeviceID).SendRequest(QString(), 0, reply, QStringLiteral("/cgi/proc/printreport?20"));
}

bool TMG_787TL_JSON::PrintPeriodReport(std::int64_t DeviceID, const QDate& DateFrom, const QDate& DateTo, bool Full)
{
    QString reply;
    // The first parameter is 1 for the full report and 3 for the short one. The dates have a fixed
    // year-month-day form that does not depend on the locale, giving ?1&yyyy-MM-dd&yyyy-MM-dd&1&1
    // for a full report.
    const QString path = QStringLiteral("/cgi/proc/printfmreport?") +
                         (Full ? QStringLiteral("1&") : QStringLiteral("3&")) +
                         DateFrom.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char('&') +
                         DateTo.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral("&1&1");
    return TMG_787TL_JSON(DeviceID).SendRequest(QString(), 0, reply, path);
}

} // namespace tarvik::fiscal
