/*
 * Sends each hotel operation to the channel manager as one HTTP POST and reports the outcome as a
 * bool or a decoded message, together with an error type. The operations build their XML and pass
 * it to answerOf, which runs Post and then CheckedAnswer. Post logs the request and the answer and
 * leaves the text of a transport error in FLastError. A log that cannot be written throws
 * std::runtime_error and is not reported through the error type.
 */
#include "tarvik/hotel/travel_line_client.h"

#include "tarvik/integrations/http_client.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <chrono>
#include <stdexcept>

namespace tarvik::hotel {

namespace {

// Applied to connecting and to reading separately, so a whole call can take longer than ten
// seconds.
constexpr std::chrono::milliseconds kTimeout{10000};

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // A short write counts as a failure just like a failed open, so the caller learns of a full
    // disk by exception.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        throw std::runtime_error(("cannot write the channel-manager log " + path + ": " + f.errorString())
                                     .toLocal8Bit()
                                     .toStdString());
}

} // namespace

// Touches neither disk nor network; the log folder is created on the first write.
TTravelLine::TTravelLine(const QString& HotelCode, const QString& User, const QString& Pass, const QString& CurrentDir)
    : FHotelCode(HotelCode), FUser(User), FPass(Pass), FCurrentDir(CurrentDir)
{
}

QString TTravelLine::logDir() const
{
    const QString dir = QDir(FCurrentDir).filePath(QStringLiteral("TravelLineLog"));
    if (!QDir().mkpath(dir))
        throw std::runtime_error(("cannot create the channel-manager log folder " + dir).toLocal8Bit().toStdString());
    return dir;
}

void TTravelLine::LogXml(const QByteArray& XMLRequest, const QString& FileName)
{
    const QDateTime now = QDateTime::currentDateTime();
    // The name sorts by time, down to the millisecond, for example
    // 20250301_094502123_Asking_HotelAvailRQ.xml.
    const QString name = now.toString(QStringLiteral("yyyyMMdd")) + QLatin1Char('_') +
                         now.toString(QStringLiteral("hhmmsszzz")) + QLatin1Char('_') + FileName +
                         QStringLiteral(".xml");
    // Requests carry the password in clear text, so the bytes must go through the mask before they
    // reach the disk.
    writeFile(QDir(logDir()).filePath(name), TTravelLineXmlUtil::MaskPassword(XMLRequest));
}

void TTravelLine::LogError(const QString& ErrorStr)
{
    // Set before the file is written, so the text is kept even if writing the log throws.
    FLastError = ErrorStr;
    const QDateTime now = QDateTime::currentDateTime();
    const QString name = now.toString(QStringLiteral("yyyyMMdd")) + QLatin1Char('_') +
                         now.toString(QStringLiteral("hhmmss")) + QStringLiteral("_error.log");
    writeFile(QDir(logDir()).filePath(name), ErrorStr.toUtf8());
}

std::optional<QByteArray> TTravelLine::Post(const QByteArray& XMLRequest, const QString& SoapAction)
{
    // Clears the text of the previous call, so whatever is in FLastError after this call belongs
    // to it.
    FLastError.clear();
    LogXml(XMLRequest, QStringLiteral("Asking_") + SoapAction);

    integrations::HttpRequest request;
    request.method = "POST";
    request.url = ChannelManagerEndpointUrl();
    request.body = XMLRequest;
    request.connectTimeout = kTimeout;
    request.readTimeout = kTimeout;
    request.addHeader("Content-Type", "text/xml; UTF-8");
    request.addHeader("SOAPAction", (ChannelManagerApiNamespace() + QLatin1Char('/') + SoapAction).toUtf8());

    QByteArray answer;
    // The host is checked after the request has been logged, so an unsent request leaves a trace
    // as well.
    if (ChannelManagerHost().isEmpty()) {
        LogError(QStringLiteral("no channel-manager host is set"));
    } else {
        const integrations::HttpResponse response = integrations::HttpExchange(request);
        if (!response.completed) {
            // A connection closed without a byte of answer is no error of its own.
            if (!response.closedWithoutAnswer)
                LogError(response.error);
        } else if (response.status < 200 || response.status > 299) {
            // An error status is a failed exchange whatever its body says (a SOAP fault
            // with status 500 included).
            LogError(QStringLiteral("HTTP %1: %2").arg(response.status).arg(QString::fromUtf8(response.body.left(2000))));
        } else {
            answer = response.body;
        }
    }
    // Logged even when empty, as after a failed exchange. The body of an error status is not here:
    // its first 2000 bytes are in the error log.
    LogXml(answer, QStringLiteral("Answer_") + SoapAction);
    // A success status with an empty body ends up here too and is reported as no response.
    if (answer.isEmpty())
        return std::nullopt;
    return answer;
}

// Returns a document only if it parsed and holds a Success element. A rejected answer sets the
// error type but not FLastError, so callers have to look at ErrorType.
std::unique_ptr<TXmlDocument> TTravelLine::CheckedAnswer(const QByteArray& Answer, TTravelLineErrorType& ErrorType)
{
    // Resets a value left from an earlier call, since callers may pass the same variable again.
    ErrorType = TTravelLineErrorType::erNoError;
    auto doc = TTravelLineXmlUtil::GetXmlDoc(Answer);
    if (!doc) {
        ErrorType = TTravelLineErrorType::erWrongResponceXMLStructure;
        return nullptr;
    }
    if (!TTravelLineXmlUtil::FindTagSuccess(*doc)) {
        ErrorType = TTravelLineErrorType::erResponceError;
        return nullptr;
    }
    return doc;
}

// Every operation passes through here, and ErrorType is set on each path that returns: here when
// nothing arrived, otherwise by CheckedAnswer.
std::unique_ptr<TXmlDocument> TTravelLine::answerOf(const QByteArray& request, const QString& action,
                                                    TTravelLineErrorType& ErrorType)
{
    const std::optional<QByteArray> answer = Post(request, action);
    if (!answer) {
        ErrorType = TTravelLineErrorType::erNoResponce;
        return nullptr;
    }
    return CheckedAnswer(*answer, ErrorType);
}

bool TTravelLine::exchange(const QByteArray& request, const QString& action, TTravelLineErrorType& ErrorType)
{
    // For operations whose answer carries no data to decode; the document is dropped as soon as
    // its presence is known.
    return answerOf(request, action, ErrorType) != nullptr;
}

std::unique_ptr<THotelAvailRS> TTravelLine::HotelAvailRQ(TTravelLineErrorType& ErrorType)
{
    const auto doc = answerOf(TTravelLineXmlUtil::PrepareXMLRequest_HotelAvailRQ(FUser, FPass, FHotelCode),
                              QStringLiteral("HotelAvailRQ"), ErrorType);
    if (!doc)
        return nullptr;
    // The result can be non-null and still empty, because the decoder gives an empty message when
    // the expected root is absent.
    return std::make_unique<THotelAvailRS>(TTravelLineXmlUtil::DecodeXMLResponce_HotelAvailRS(*doc));
}

bool TTravelLine::HotelAvailNotifRQ(const THotelAvailNotifRQ& Data, TTravelLineErrorType& ErrorType)
{
    return exchange(TTravelLineXmlUtil::PrepareXMLRequest_HotelAvailNotifRQ(FUser, FPass, FHotelCode, Data),
                    QStringLiteral("HotelAvailNotifRQ"), ErrorType);
}

bool TTravelLine::StartStopSale(const QString& RoomTypeCode, bool Start, TTravelLineErrorType& ErrorType)
{
    // Uses the same SOAP action as HotelAvailNotifRQ, so the log names of the two look alike. The
    // start date is left to the default of the builder.
    return exchange(
        TTravelLineXmlUtil::PrepareXMLRequest_HotelAvailNotifRQ2(FUser, FPass, FHotelCode, RoomTypeCode, Start),
        QStringLiteral("HotelAvailNotifRQ"), ErrorType);
}

bool TTravelLine::HotelRateAmountNotifRQ(const THotelRateAmountNotifRQ& Data, TTravelLineErrorType& ErrorType)
{
    return exchange(TTravelLineXmlUtil::PrepareXMLRequest_HotelRateAmountNotifRQ(FUser, FPass, FHotelCode, Data),
                    QStringLiteral("HotelRateAmountNotifRQ"), ErrorType);
}

std::unique_ptr<TResRetrieveRS> TTravelLine::HotelReadReservationRQ(TTravelLineErrorType& ErrorType)
{
    const auto doc = answerOf(TTravelLineXmlUtil::PrepareXMLRequest_ReadRQ(FUser, FPass, FHotelCode),
                              QStringLiteral("HotelReadReservationRQ"), ErrorType);
    if (!doc)
        return nullptr;
    return std::make_unique<TResRetrieveRS>(TTravelLineXmlUtil::DecodeXMLResponce_ResRetrieveRS(*doc));
}

bool TTravelLine::NotifReportRQRequest(const std::vector<TNotifReportRQ>& List, TTravelLineErrorType& ErrorType)
{
    return exchange(TTravelLineXmlUtil::PrepareXMLRequest_NotifReportRQ(FUser, FPass, FHotelCode, List),
                    QStringLiteral("NotifReportRQRequest"), ErrorType);
}

// Shares its action with NotifReportRQRequest as well; in the logs only the content tells a
// refusal from a report.
bool TTravelLine::CancelRQ(const TCancelRQ& Data, TTravelLineErrorType& ErrorType)
{
    // A refusal travels as a delivery report.
    return exchange(TTravelLineXmlUtil::PrepareXMLRequest_CancelRQ(FUser, FPass, FHotelCode, Data),
                    QStringLiteral("NotifReportRQRequest"), ErrorType);
}

} // namespace tarvik::hotel
