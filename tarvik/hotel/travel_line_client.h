#pragma once
// The client of the hotel's channel manager: one SOAP POST over HTTPS per message (the
// server's certificate and host name verified), a dated copy of every request (password
// masked) and answer in the folder "TravelLineLog" below the working folder, transport
// errors logged there too, and each exchange's outcome as a TTravelLineErrorType. No
// request raises for a transport error; a log that cannot be written raises.
#include "tarvik/hotel/travel_line_xml.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace tarvik::hotel {

class TTravelLine {
public:
    TTravelLine(const QString& HotelCode, const QString& User, const QString& Pass, const QString& CurrentDir);

    // The answer's bytes, or none when nothing came back (every failure is logged).
    std::optional<QByteArray> Post(const QByteArray& XMLRequest, const QString& SoapAction);
    void LogXml(const QByteArray& XMLRequest, const QString& FileName);
    void LogError(const QString& ErrorStr);
    const QString& LastError() const { return FLastError; }

    std::unique_ptr<THotelAvailRS> HotelAvailRQ(TTravelLineErrorType& ErrorType);
    bool HotelAvailNotifRQ(const THotelAvailNotifRQ& Data, TTravelLineErrorType& ErrorType);
    bool StartStopSale(const QString& RoomTypeCode, bool Start, TTravelLineErrorType& ErrorType);
    bool HotelRateAmountNotifRQ(const THotelRateAmountNotifRQ& Data, TTravelLineErrorType& ErrorType);
    std::unique_ptr<TResRetrieveRS> HotelReadReservationRQ(TTravelLineErrorType& ErrorType);
    bool NotifReportRQRequest(const std::vector<TNotifReportRQ>& List, TTravelLineErrorType& ErrorType);
    bool CancelRQ(const TCancelRQ& Data, TTravelLineErrorType& ErrorType);

    // Parse and success test of one answer: the document, or none with ErrorType set.
    static std::unique_ptr<TXmlDocument> CheckedAnswer(const QByteArray& Answer, TTravelLineErrorType& ErrorType);

private:
    // The checked answer to a request (none: ErrorType says why).
    std::unique_ptr<TXmlDocument> answerOf(const QByteArray& request, const QString& action,
                                           TTravelLineErrorType& ErrorType);
    bool exchange(const QByteArray& request, const QString& action, TTravelLineErrorType& ErrorType);
    QString logDir() const;

    QString FHotelCode;
    QString FUser;
    QString FPass;
    QString FCurrentDir;
    QString FLastError;
};

} // namespace tarvik::hotel
