/*
 * Exchanges zero-terminated JSON frames with a terminal over a TcpLink and picks the answers apart
 * by text search, without a JSON parser. Write sends a request, Read returns the next answer as
 * text, and FindResult or ParseTransaction then judges that text. They share the session's result,
 * where failures leave code and text; nothing here sets ErrorCode back to 0, so ClearResult has to
 * come before a new operation. ParseMerchantList touches no session state.
 */
#include "tarvik/devices/terminals/json_session.h"

#include "common/util/text.h"
#include "tarvik/devices/terminals/terminal_support.h"

#include <QRegularExpression>
#include <QStringDecoder>

namespace tarvik::terminals {

QString PrivateBankName()
{
    return QStringLiteral("ПриватБанк");
}

QString requests::Operation(const QString& method, Money sum, Money discount, const QString& merchant,
                            const QString& rrn)
{
    QString r = QStringLiteral(R"({"method":")") + method + QStringLiteral(R"(","step":0,"params":{"amount":")") +
                text::Amount(sum, 2) + QStringLiteral(R"(","discount":")") +
                (discount.raw() == 0 ? QString() : text::Amount(discount, 2)) +
                QStringLiteral(R"(","merchantId":")") + merchant + QLatin1Char('"');
    // The trim serves only the test: an RRN of blanks is left out, any other is sent with its
    // spaces.
    if (!rrn.trimmed().isEmpty())
        r += QStringLiteral(R"(,"rrn":")") + rrn + QLatin1Char('"');
    return r + QStringLiteral("}}");
}

bool JsonSession::Write(TcpLink* link, const QString& request, bool leadingZero)
{
    QByteArray frame;
    if (leadingZero)
        frame.append('\0');
    frame += ToCp1251(request);
    frame.append('\0');
    Log(QStringLiteral("sending char=>\"") + request + QLatin1Char('"'));
    Log(QStringLiteral("sending byte=>") + text::Hex(frame));
    Log(QString());
    try {
        // Raised inside the try so that a null link ends like a failed write: logged, code 2,
        // false.
        if (!link)
            throw LinkError("Not connected.");
        link->write(frame);
    } catch (const std::exception& e) {
        const QString err = QString::fromUtf8(e.what());
        Log(QStringLiteral("WriteToTerminal error=>\"") + err + QLatin1Char('"'));
        result.ErrorCode = 2;
        result.ErrorStr = err;
        result.SendedStr = request;
        return false;
    }
    Log(QStringLiteral("write success"));
    return true;
}

QString JsonSession::Read(TcpLink& link)
{
    QByteArray bytes;
    for (;;) {
        const std::uint8_t b = link.readByte();
        if (b == 0) {
            // Zeros ahead of the first data byte are skipped, so 00 7B 7D 00 reads as "{}" and not
            // as an empty answer.
            if (bytes.isEmpty())
                continue;
            break;
        }
        if (bytes.size() >= kMaxAnswerBytes) {
            // The unread rest would otherwise be taken for the next answer. Exactly
            // kMaxAnswerBytes still pass; one more data byte ends the link.
            link.disconnect();
            throw LinkError("The terminal's answer is too long.");
        }
        bytes.append(char(b));
    }
    Log(QStringLiteral("received byte<=") + text::Hex(bytes));
    // Stateless makes a character cut off at the end count as an error instead of being held for a
    // next call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString answer = utf8.decode(bytes);
    if (utf8.hasError()) {
        Log(QStringLiteral("decode error=\"invalid UTF-8 in the answer\""));
        // One bad byte drops the whole text. The caller gets an empty string, with no exception
        // and ErrorCode unchanged; the bytes remain in the hex log.
        answer.clear();
    }
    Log(QStringLiteral("received char<=\"") + answer + QLatin1Char('"'));
    Log(QString());
    result.ReceivedStr = answer;
    return answer;
}

bool JsonSession::FindResult(const QString& answer)
{
    const bool ok = text::ErrorFree(answer);
    if (!ok) {
        result.ErrorCode = 2;
        result.ReceivedStr = answer;
        result.ErrorStr = text::StrValue(answer, QStringLiteral("errorDescription"), true);
    }
    Log(QStringLiteral("FindResult.ReceivedStr=") + answer);
    Log(QStringLiteral("FindResult.Result=") + (ok ? QStringLiteral("True") : QStringLiteral("False")));
    return ok;
}

bool JsonSession::ParseTransaction(const QString& answer, bool quotedOnly)
{
    // An error answer returns before any field is assigned, so RRN and the others keep their
    // earlier values.
    if (text::BoolValue(answer, QStringLiteral("error"))) {
        result.ErrorStr = text::StrValue(answer, QStringLiteral("errorDescription"), true);
        result.ErrorCode = 2;
        return false;
    }
    result.RRN = text::StrValue(answer, QStringLiteral("rrn"), quotedOnly);
    result.IssuerName = text::StrValue(answer, QStringLiteral("issuerName"), quotedOnly);
    result.TerminalId = text::StrValue(answer, QStringLiteral("terminalId"), quotedOnly);
    result.Method = text::StrValue(answer, QStringLiteral("method"), quotedOnly);
    result.Pan = text::StrValue(answer, QStringLiteral("pan"), quotedOnly);
    result.ApprovalCode = text::StrValue(answer, QStringLiteral("approvalCode"), quotedOnly);
    result.Bankaquirer = PrivateBankName();
    result.Commission.clear();
    Log(QStringLiteral("ReadedResult.RRN=") + result.RRN);
    Log(QStringLiteral("ReadedResult.IssuerName=") + result.IssuerName);
    Log(QStringLiteral("ReadedResult.Bankaquirer=") + result.Bankaquirer);
    Log(QStringLiteral("ReadedResult.TerminalId=") + result.TerminalId);
    Log(QStringLiteral("ReadedResult.Method=") + result.Method);
    Log(QStringLiteral("ReadedResult.Pan=") + result.Pan);
    Log(QStringLiteral("ReadedResult.ApprovalCode=") + result.ApprovalCode);
    Log(QStringLiteral("ReadedResult.ErrorCode=") + QString::number(result.ErrorCode));
    // An answer without an error but with no RRN also gives false, and ErrorCode then stays as it
    // was.
    return !result.RRN.isEmpty();
}

TStringListEx JsonSession::ParseMerchantList(const QString& answer)
{
    TStringListEx list;
    const qsizetype params = answer.indexOf(QLatin1String("\"params\""));
    if (params < 0)
        return list;
    const qsizetype open = answer.indexOf(QLatin1Char('{'), params);
    const qsizetype msgType = answer.indexOf(QLatin1String("\"msgType\""), open < 0 ? params : open);
    if (open < 0 || msgType < 0 || msgType <= open)
        return list;
    qsizetype end = answer.lastIndexOf(QLatin1Char(','), msgType);
    // With no comma between the brace and "msgType", the search finds an earlier one or -1; the
    // text then runs up to "msgType" itself.
    if (end <= open)
        end = msgType;
    const QString text = answer.mid(open + 1, end - open - 1);
    if (!text.isEmpty())
        list = [&] {
            TStringListEx l;
            // "\r\n" stands first in the pattern so that the pair counts as one break.
            for (const QString& line : text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r"))))
                l << line;
            // A closing line break leaves one empty last entry, which goes; inner blank lines
            // stay: "A\n\nB\n" gives "A", "", "B".
            if (!l.isEmpty() && l.last().isEmpty())
                l.removeLast();
            return l;
        }();
    return list;
}

} // namespace tarvik::terminals
