#pragma once
// The SOAP requests the hotel sends to its channel manager and the reading of the answers.
// Requests: one SOAP 1.1 envelope each, the account in the header's Security element, the
// OpenTravel request in the body; no XML declaration, UTF-8, one element a line with CR LF.
// Answers: parsed into a small read-only tree; a document type declaration (and with it
// every entity of its own, inner or outer) is refused, so an answer can neither make the
// parser read a file nor blow up in memory.
#include "tarvik/hotel/travel_line_messages.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace tarvik::hotel {

// Where the channel manager is: the installation's host (with its port, if any). The
// endpoint is "https://<host>/Api/TLConnect.svc" and the API namespace, which is also the
// prefix of every SOAPAction and the default namespace of every request header,
// "https://<host>/Api/TLConnect". Read once from the [channel_manager] host key of
// tarvik.ini in the folder the program started in unless set.
void SetChannelManagerHost(const QString& host);
QString ChannelManagerHost();
QString ChannelManagerEndpointUrl();
QString ChannelManagerApiNamespace();

// One node of a parsed answer: an element (its qualified name, prefix included, and its
// attributes) or a piece of text. Text made of blanks only is left out, as the answer's
// layout carries no meaning.
struct TXmlNode {
    bool isText = false;
    QString name;
    std::vector<std::pair<QString, QString>> attributes;
    QString value; // the text of a text node
    std::vector<TXmlNode> children;

    // The attribute's text; empty when it is missing.
    QString attr(const QString& attrName) const;
    // A text node's value; an element holding only text gives that text; else empty.
    QString text() const;
    bool hasChildren() const { return !children.empty(); }
    const TXmlNode* firstChild() const { return children.empty() ? nullptr : &children.front(); }
};

struct TXmlDocument {
    TXmlNode documentElement;
};

class TTravelLineXmlUtil {
public:
    static QByteArray PrepareXMLRequest_HotelAvailRQ(const QString& User, const QString& Pass, const QString& HotelCode);
    static QByteArray PrepareXMLRequest_HotelAvailNotifRQ(const QString& User, const QString& Pass,
                                                          const QString& HotelCode, const THotelAvailNotifRQ& Data);
    // Opens (Start) or closes the sale of one room type from Today for 1095 days.
    static QByteArray PrepareXMLRequest_HotelAvailNotifRQ2(const QString& User, const QString& Pass,
                                                           const QString& HotelCode, const QString& RoomTypeCode,
                                                           bool Start, const QDate& Today = QDate::currentDate());
    static QByteArray PrepareXMLRequest_HotelRateAmountNotifRQ(const QString& User, const QString& Pass,
                                                               const QString& HotelCode,
                                                               const THotelRateAmountNotifRQ& Data);
    static QByteArray PrepareXMLRequest_NotifReportRQ(const QString& User, const QString& Pass,
                                                      const QString& HotelCode,
                                                      const std::vector<TNotifReportRQ>& List);
    static QByteArray PrepareXMLRequest_CancelRQ(const QString& User, const QString& Pass, const QString& HotelCode,
                                                 const TCancelRQ& Data);
    static QByteArray PrepareXMLRequest_ReadRQ(const QString& User, const QString& Pass, const QString& HotelCode);

    // The answer as a document; none when it is not well-formed XML, holds a document type
    // declaration, or nests deeper than any answer does.
    static std::unique_ptr<TXmlDocument> GetXmlDoc(const QByteArray& Responce);
    // An element named Success in any letter case (and without a prefix) below the root.
    static bool FindTagSuccess(const TXmlDocument& XMLDoc);
    static bool FindTagSuccessDT(const TXmlNode& Node);
    static THotelAvailRS DecodeXMLResponce_HotelAvailRS(const TXmlDocument& XMLDoc);
    static TResRetrieveRS DecodeXMLResponce_ResRetrieveRS(const TXmlDocument& XMLDoc);

    // The request with the value of its Security element's Password masked, for the logs.
    static QByteArray MaskPassword(const QByteArray& request);
};

} // namespace tarvik::hotel
