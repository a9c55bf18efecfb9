#include "tarvik/hotel/travel_line_xml.h"

#include <QDir>
#include <QMutex>
#include <QMutexLocker>
#include <QSettings>
#include <QXmlStreamReader>

#include <functional>
#include <initializer_list>

namespace tarvik::hotel {

namespace {

constexpr auto kSoapEnvelopeNs = "http://schemas.xmlsoap.org/soap/envelope/";
constexpr auto kOpenTravelNs = "http://www.opentravel.org/OTA/2003/05";
// No answer nests this deep; a deeper one is refused before the recursive readers see it.
constexpr int kMaxDepth = 128;

QMutex& hostMutex()
{
    static QMutex m;
    return m;
}
std::optional<QString>& hostValue()
{
    static std::optional<QString> v;
    return v;
}

// Characters XML 1.0 cannot carry at all are left out; line breaks and tabs in attributes
// become character references so that they survive attribute normalisation.
QString escaped(const QString& text, bool attribute)
{
    QString out;
    out.reserve(text.size() + 8);
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        switch (u) {
        case '&': out += QLatin1String("&amp;"); break;
        case '<': out += QLatin1String("&lt;"); break;
        case '>': out += QLatin1String("&gt;"); break;
        case '"': out += attribute ? QLatin1String("&quot;") : QLatin1String("\""); break;
        case '\'': out += attribute ? QLatin1String("&apos;") : QLatin1String("'"); break;
        case '\t': out += attribute ? QLatin1String("&#9;") : QLatin1String("\t"); break;
        case '\n': out += attribute ? QLatin1String("&#10;") : QLatin1String("\n"); break;
        case '\r': out += QLatin1String("&#13;"); break;
        default:
            if (u < 0x20 || u == 0xFFFE || u == 0xFFFF)
                break;
            out += c;
        }
    }
    return out;
}

using Attrs = std::vector<std::pair<const char*, QString>>;

// Writes one element a line; the caller adds attributes that are always written and
// optional ones through opt().
class Writer {
public:
    void open(const char* name, const Attrs& attrs = {}) { line(QLatin1Char('<') + tag(name, attrs) + QLatin1Char('>')); }
    void empty(const char* name, const Attrs& attrs = {}) { line(QLatin1Char('<') + tag(name, attrs) + QLatin1String("/>")); }
    void close(const char* name) { line(QLatin1String("</") + QLatin1String(name) + QLatin1Char('>')); }
    void textElement(const char* name, const QString& text)
    {
        line(QLatin1Char('<') + QLatin1String(name) + QLatin1Char('>') + escaped(text, false) + QLatin1String("</") +
             QLatin1String(name) + QLatin1Char('>'));
    }
    QByteArray bytes() const { return m_text.toUtf8(); }

private:
    static QString tag(const char* name, const Attrs& attrs)
    {
        QString t = QLatin1String(name);
        for (const auto& [n, v] : attrs)
            t += QLatin1Char(' ') + QLatin1String(n) + QLatin1String("=\"") + escaped(v, true) + QLatin1Char('"');
        return t;
    }
    void line(const QString& l) { m_text += l + QLatin1String("\r\n"); }
    QString m_text;
};

void opt(Attrs& a, const char* name, const QString& value)
{
    if (!value.isEmpty())
        a.emplace_back(name, value);
}

// The seven weekday flags, all of them, when one is exactly "0"; else none.
void weekdays(Attrs& a, const QString& mon, const QString& tue, const QString& weds, const QString& thur,
              const QString& fri, const QString& sat, const QString& sun)
{
    const std::initializer_list<const QString*> all{&mon, &tue, &weds, &thur, &fri, &sat, &sun};
    bool anyZero = false;
    for (const QString* v : all)
        anyZero = anyZero || *v == QLatin1String("0");
    if (!anyZero)
        return;
    a.emplace_back("Mon", mon);
    a.emplace_back("Tue", tue);
    a.emplace_back("Weds", weds);
    a.emplace_back("Thur", thur);
    a.emplace_back("Fri", fri);
    a.emplace_back("Sat", sat);
    a.emplace_back("Sun", sun);
}

// The envelope around one OpenTravel request; body() writes what the request holds.
QByteArray envelope(const QString& user, const QString& pass, const char* request, bool echoToken,
                    const std::function<void(Writer&)>& body)
{
    Writer w;
    w.open("soap:Envelope", {{"xmlns:soap", QString::fromLatin1(kSoapEnvelopeNs)}});
    w.open("soap:Header", {{"xmlns", ChannelManagerApiNamespace()}});
    w.empty("Security", {{"Username", user}, {"Password", pass}});
    w.close("soap:Header");
    w.open("soap:Body");
    Attrs root{{"xmlns", QString::fromLatin1(kOpenTravelNs)}, {"Version", QStringLiteral("1.15")}};
    if (echoToken)
        root.emplace_back("EchoToken", QStringLiteral("echo"));
    w.open(request, root);
    body(w);
    w.close(request);
    w.close("soap:Body");
    w.close("soap:Envelope");
    return w.bytes();
}

void reservationsHead(Writer& w, const QString& hotelCode)
{
    w.empty("Success");
    w.open("NotifDetails", {{"HotelCode", hotelCode}});
    w.open("HotelNotifReport");
    w.open("HotelReservations");
}

void reservationsTail(Writer& w)
{
    w.close("HotelReservations");
    w.close("HotelNotifReport");
    w.close("NotifDetails");
}

void comment(Writer& w, const QString& text)
{
    w.open("Comments");
    w.open("Comment");
    w.textElement("Text", text);
    w.close("Comment");
    w.close("Comments");
}

// Reads the answer into nodes; false on anything that is not plain well-formed XML.
bool readElement(QXmlStreamReader& r, TXmlNode& node, int depth)
{
    node.name = r.qualifiedName().toString();
    for (const auto& a : r.attributes())
        node.attributes.emplace_back(a.qualifiedName().toString(), a.value().toString());
    while (!r.atEnd()) {
        switch (r.readNext()) {
        case QXmlStreamReader::StartElement: {
            if (depth + 1 > kMaxDepth)
                return false;
            TXmlNode child;
            if (!readElement(r, child, depth + 1))
                return false;
            node.children.push_back(std::move(child));
            break;
        }
        case QXmlStreamReader::EndElement:
            return true;
        case QXmlStreamReader::Characters:
            if (!r.isWhitespace()) {
                if (!node.children.empty() && node.children.back().isText)
                    node.children.back().value += r.text();
                else
                    node.children.push_back(TXmlNode{true, {}, {}, r.text().toString(), {}});
            }
            break;
        case QXmlStreamReader::DTD:
        case QXmlStreamReader::EntityReference:
        case QXmlStreamReader::Invalid:
            return false;
        default:
            break;
        }
    }
    return false;
}

const TXmlNode* findRoot(const TXmlDocument& doc, const char* rootName)
{
    const TXmlNode* n = &doc.documentElement;
    while (n->name != QLatin1String(rootName)) {
        n = n->firstChild();
        if (!n)
            return nullptr;
    }
    return n;
}

bool is(const TXmlNode& n, const char* name)
{
    return !n.isText && n.name == QLatin1String(name);
}

void decodeRoomType(const TXmlNode& node, TRoomStay& stay)
{
    TRoomType rt{node.attr(QStringLiteral("RoomTypeCode")), node.attr(QStringLiteral("RoomType")), {}, {}, {}, {}};
    for (const auto& c : node.children) {
        if (is(c, "RoomDescription")) {
            rt.Name = c.attr(QStringLiteral("Name"));
            rt.Text = c.firstChild() ? c.firstChild()->text() : QString();
        } else if (is(c, "Occupancy")) {
            rt.ListOccupancy.push_back({c.attr(QStringLiteral("MinOccupancy")), c.attr(QStringLiteral("MaxOccupancy")),
                                        c.attr(QStringLiteral("MinAge")), c.attr(QStringLiteral("MaxAge")),
                                        c.attr(QStringLiteral("AgeBucket"))});
        } else if (is(c, "Amenities")) {
            for (const auto& a : c.children)
                rt.ListAmenitie.push_back(
                    {a.attr(QStringLiteral("RoomAmenity")), a.attr(QStringLiteral("Quantity")), a.text()});
        }
    }
    stay.RoomTypes.push_back(std::move(rt));
}

void decodeReservRoomStay(const TXmlNode& node, THotelReservation& res)
{
    TReservRoomStay stay;
    stay.IndexNumber = node.attr(QStringLiteral("IndexNumber"));
    for (const auto& c : node.children) {
        if (is(c, "RoomTypes")) {
            if (const TXmlNode* f = c.firstChild()) {
                stay.RoomTypeCode = f->attr(QStringLiteral("RoomTypeCode"));
                stay.InvBlockCode = f->attr(QStringLiteral("InvBlockCode"));
            }
        } else if (is(c, "TimeSpan")) {
            stay.Start = c.attr(QStringLiteral("Start"));
            stay.End_ = c.attr(QStringLiteral("End"));
            stay.Duration = c.attr(QStringLiteral("Duration"));
        } else if (is(c, "RoomRates")) {
            for (const auto& rate : c.children) {
                TRoomRate rr{rate.attr(QStringLiteral("EffectiveDate")), rate.attr(QStringLiteral("ExpireDate")),
                             rate.attr(QStringLiteral("RatePlanCode")), {}};
                if (const TXmlNode* f = rate.firstChild())
                    rr.AmountAfterTax = f->attr(QStringLiteral("AmountAfterTax"));
                stay.RoomRateList.push_back(std::move(rr));
            }
        } else if (is(c, "GuestCounts")) {
            for (const auto& g : c.children)
                stay.GuestCountList.push_back({g.attr(QStringLiteral("AgeQualifyingCode")), {}, g.attr(QStringLiteral("Count"))});
        } else if (is(c, "ServiceRPHs")) {
            for (const auto& s : c.children) {
                TServiceRS srv;
                srv.IndexNumber = stay.IndexNumber;
                srv.ServiceRPH = s.attr(QStringLiteral("RPH"));
                res.ServiceRSList.push_back(std::move(srv));
            }
        }
    }
    res.ReservRoomStayList.push_back(std::move(stay));
}

void decodeGlobalInfo(const TXmlNode& node, THotelReservation& res)
{
    for (const auto& c : node.children) {
        if (is(c, "DepositPayments")) {
            if (const TXmlNode* f = c.firstChild()) {
                res.GuaranteePaymentType = f->attr(QStringLiteral("Type"));
                if (const TXmlNode* ff = f->firstChild())
                    res.Amount = ff->attr(QStringLiteral("Amount"));
            }
        } else if (is(c, "Comments")) {
            if (const TXmlNode* f = c.firstChild(); f && f->firstChild())
                res.Comment = f->firstChild()->text();
        } else if (is(c, "Guarantee")) {
            if (c.attr(QStringLiteral("GuaranteeCode")) != QLatin1String("CcDcVoucher") || !c.hasChildren())
                continue;
            for (const auto& p : c.firstChild()->children) {
                if (p.attr(QStringLiteral("Name")) != QLatin1String("PaymentSystemTitle"))
                    continue;
                if (const TXmlNode* f = p.firstChild())
                    res.GuaranteeCode = f->text();
                break;
            }
        } else if (is(c, "Profiles")) {
            const TXmlNode* a = c.firstChild();
            const TXmlNode* b = a ? a->firstChild() : nullptr;
            const TXmlNode* customer = b ? b->firstChild() : nullptr;
            if (!customer)
                continue;
            for (const auto& part : customer->children) {
                if (is(part, "PersonName")) {
                    for (const auto& n : part.children) {
                        if (is(n, "GivenName"))
                            res.GivenName = n.text();
                        else if (is(n, "MiddleName")) {
                            res.MiddleName = n.text();
                            if (res.MiddleName.isEmpty())
                                res.MiddleName = QStringLiteral(" ");
                        } else if (is(n, "Surname"))
                            res.Surname = n.text();
                    }
                } else if (is(part, "Telephone")) {
                    res.Telephone = part.attr(QStringLiteral("PhoneNumber"));
                } else if (is(part, "Email")) {
                    res.Email = part.text();
                }
            }
        }
    }
}

void decodeServices(const TXmlNode& node, THotelReservation& res)
{
    for (const auto& s : node.children) {
        const QString rph = s.attr(QStringLiteral("ServiceRPH"));
        TServiceRS* line = nullptr;
        for (auto& existing : res.ServiceRSList)
            if (existing.ServiceRPH == rph) {
                line = &existing;
                break;
            }
        if (!line) {
            TServiceRS fresh;
            fresh.ServiceRPH = rph;
            res.ServiceRSList.push_back(std::move(fresh));
            line = &res.ServiceRSList.back();
        }
        line->Quantity = s.attr(QStringLiteral("Quantity"));
        const TXmlNode* f = s.firstChild();
        if (!f)
            continue;
        for (const auto& c : f->children) {
            if (is(c, "TimeSpan")) {
                line->Duration = c.attr(QStringLiteral("Duration"));
                line->DateFrom = c.attr(QStringLiteral("Start"));
            } else if (is(c, "Total")) {
                line->Sum = c.attr(QStringLiteral("AmountAfterTax"));
            } else if (is(c, "Comments")) {
                if (const TXmlNode* cf = c.firstChild()) {
                    line->Name = cf->attr(QStringLiteral("Name"));
                    if (const TXmlNode* t = cf->firstChild())
                        line->Text = t->text();
                }
            }
        }
    }
}

} // namespace

void SetChannelManagerHost(const QString& host)
{
    QMutexLocker lock(&hostMutex());
    hostValue() = host;
}

QString ChannelManagerHost()
{
    QMutexLocker lock(&hostMutex());
    if (!hostValue()) {
        // The program's settings file, read from the folder it starts in.
        const QString ini = QDir::current().filePath(QStringLiteral("tarvik.ini"));
        QSettings s(ini, QSettings::IniFormat);
        hostValue() = s.value(QStringLiteral("channel_manager/host")).toString().trimmed();
    }
    return *hostValue();
}

QString ChannelManagerEndpointUrl()
{
    return QStringLiteral("https://") + ChannelManagerHost() + QStringLiteral("/Api/TLConnect.svc");
}

QString ChannelManagerApiNamespace()
{
    return QStringLiteral("https://") + ChannelManagerHost() + QStringLiteral("/Api/TLConnect");
}

QString TXmlNode::attr(const QString& attrName) const
{
    for (const auto& [n, v] : attributes)
        if (n == attrName)
            return v;
    return {};
}

QString TXmlNode::text() const
{
    if (isText)
        return value;
    QString t;
    for (const auto& c : children) {
        if (!c.isText)
            return {};
        t += c.value;
    }
    return t;
}

QByteArray TTravelLineXmlUtil::PrepareXMLRequest_HotelAvailRQ(const QString& User, const QString& Pass,
                                                              const QString& HotelCode)
{
    return envelope(User, Pass, "OTA_HotelAvailRQ", false, [&](Writer& w) {
        w.open("AvailRequestSegments");
        w.open("AvailRequestSegment");
        w.open("HotelSearchCriteria");
        w.open("Criterion");
        w.empty("HotelRef", {{"HotelCode", HotelCode}});
        w.close("Criterion");
        w.close("HotelSearchCriteria");
        w.close("AvailRequestSegment");
        w.close("AvailRequestSegments");
    });
}

QByteArray TTravelLineXmlUtil::PrepareXMLRequest_HotelAvailNotifRQ(const QString& User, const QString& Pass,
                                                                   const QString& HotelCode,
                                                                   const THotelAvailNotifRQ& Data)
{
    return envelope(User, Pass, "OTA_HotelAvailNotifRQ", false, [&](Writer& w) {
        w.open("AvailStatusMessages", {{"HotelCode", HotelCode}});
        for (const auto& m : Data.StatusMessages) {
            Attrs head;
            opt(head, "BookingLimit", m.BookingLimit);
            w.open("AvailStatusMessage", head);
            Attrs control{{"Start", m.Start}, {"End", m.End_}, {"InvTypeCode", m.InvTypeCode}};
            weekdays(control, m.Mon, m.Tue, m.Weds, m.Thur, m.Fri, m.Sat, m.Sun);
            w.empty("StatusApplicationControl", control);
            if (!m.Status.isEmpty())
                w.empty("RestrictionStatus", {{"Status", m.Status}});
            w.close("AvailStatusMessage");
        }
        w.close("AvailStatusMessages");
    });
}

QByteArray TTravelLineXmlUtil::PrepareXMLRequest_HotelAvailNotifRQ2(const QString& User, const QString& Pass,
                                                                    const QString& HotelCode,
                                                                    const QString& RoomTypeCode, bool Start,
                                                                    const QDate& Today)
{
    return envelope(User, Pass, "OTA_HotelAvailNotifRQ", false, [&](Writer& w) {
        w.open("AvailStatusMessages", {{"HotelCode", HotelCode}});
        w.open("AvailStatusMessage");
        w.empty("StatusApplicationControl", {{"Start", Today.toString(QStringLiteral("yyyy-MM-dd"))},
                                             {"End", Today.addDays(1095).toString(QStringLiteral("yyyy-MM-dd"))},
                                             {"InvTypeCode", RoomTypeCode}});
        w.empty("RestrictionStatus", {{"Status", Start ? QStringLiteral("Open") : QStringLiteral("Close")}});
        w.close("AvailStatusMessage");
        w.close("AvailStatusMessages");
    });
}

QByteArray TTravelLineXmlUtil::PrepareXMLRequest_HotelRateAmountNotifRQ(const QString& User, const QString& Pass,
                                                                        const QString& HotelCode,
                                                                        const THotelRateAmountNotifRQ& Data)
{
    return envelope(User, Pass, "OTA_HotelRateAmountNotifRQ", false, [&](Writer& w) {
        w.open("RateAmountMessages", {{"HotelCode", HotelCode}});
        for (const auto& m : Data.RateMessageList) {
            w.open("RateAmountMessage");
            w.empty("StatusApplicationControl", {{"RatePlanCode", m.RatePlanCode}, {"InvTypeCode", m.InvTypeCode}});
            w.open("Rates");
            Attrs rate{{"Start", m.Start}, {"End", m.End_}};
            weekdays(rate, m.Mon, m.Tue, m.Weds, m.Thur, m.Fri, m.Sat, m.Sun);
            w.open("Rate", rate);
            if (!m.BaseRateAmountList.empty()) {
                w.open("BaseByGuestAmts");
                for (const auto& b : m.BaseRateAmountList) {
                    Attrs a{{"AmountAfterTax", b.AmountAfterTax}};
                    opt(a, "NumberOfGuests", b.NumberOfGuests);
                    if (!b.MinAge.isEmpty() && !b.MaxAge.isEmpty()) {
                        a.emplace_back("MinAge", b.MinAge);
                        a.emplace_back("MaxAge", b.MaxAge);
                    }
                    opt(a, "AgeBucket", b.AgeBucket);
                    opt(a, "AgeQualifyingCode", b.AgeQualifyingCode);
                    opt(a, "CurrencyCode", m.CurrencyCode);
                    w.empty("BaseByGuestAmt", a);
                }
                w.close("BaseByGuestAmts");
            }
            if (!m.AdditionalRateAmountList.empty()) {
                w.open("AdditionalGuestAmounts");
                for (const auto& b : m.AdditionalRateAmountList) {
                    Attrs a{{"AmountAfterTax", b.AmountAfterTax}};
                    if (!b.MinAge.isEmpty() && !b.MaxAge.isEmpty()) {
                        a.emplace_back("MinAge", b.MinAge);
                        a.emplace_back("MaxAge", b.MaxAge);
                    }
                    opt(a, "AgeBucket", b.AgeBucket);
                    opt(a, "AgeQualifyingCode", b.AgeQualifyingCode);
                    opt(a, "BedRequired", b.BedRequired);
                    opt(a, "CurrencyCode", m.CurrencyCode);
                    w.empty("AdditionalGuestAmount", a);
                }
                w.close("AdditionalGuestAmounts");
            }
            w.close("Rate");
            w.close("Rates");
            w.close("RateAmountMessage");
        }
        w.close("RateAmountMessages");
    });
}

QByteArray TTravelLineXmlUtil::PrepareXMLRequest_NotifReportRQ(const QString& User, const QString& Pass,
                                                               const QString& HotelCode,
                                                               const std::vector<TNotifReportRQ>& List)
{
    return envelope(User, Pass, "OTA_NotifReportRQ", false, [&](Writer& w) {
        reservationsHead(w, HotelCode);
        for (const auto& r : List) {
            w.open("HotelReservation", {{"CreateDateTime", r.CreateDateTime},
                                        {"LastModifyDateTime", r.LastModifyDateTime},
                                        {"ResStatus", r.ResStatus}});
            w.empty("UniqueID", {{"Type", QStringLiteral("14")}, {"ID", r.ID}});
            w.open("ResGlobalInfo");
            if (!r.ResID_Value.isEmpty()) {
                w.open("HotelReservationIDs");
                w.empty("HotelReservationID", {{"ResID_Type", QStringLiteral("14")}, {"ResID_Value", r.ResID_Value}});
                w.close("HotelReservationIDs");
            }
            if (!r.Comment.isEmpty())
                comment(w, r.Comment);
            w.close("ResGlobalInfo");
            w.close("HotelReservation");
        }
        reservationsTail(w);
    });
}

QByteArray TTravelLineXmlUtil::PrepareXMLRequest_CancelRQ(const QString& User, const QString& Pass,
                                                          const QString& HotelCode, const TCancelRQ& Data)
{
    return envelope(User, Pass, "OTA_NotifReportRQ", true, [&](Writer& w) {
        reservationsHead(w, HotelCode);
        w.open("HotelReservation", {{"CreateDateTime", Data.CreateDateTime},
                                    {"LastModifyDateTime", Data.LastModifyDateTime},
                                    {"ResStatus", QStringLiteral("Requestdenied")}});
        w.empty("UniqueID", {{"Type", QStringLiteral("14")}, {"ID", Data.ID}});
        w.open("ResGlobalInfo");
        comment(w, Data.Reason);
        w.close("ResGlobalInfo");
        w.close("HotelReservation");
        reservationsTail(w);
    });
}

QByteArray TTravelLineXmlUtil::PrepareXMLRequest_ReadRQ(const QString& User, const QString& Pass,
                                                        const QString& HotelCode)
{
    return envelope(User, Pass, "OTA_ReadRQ", false, [&](Writer& w) {
        w.open("ReadRequests");
        w.open("HotelReadRequest", {{"HotelCode", HotelCode}});
        w.empty("SelectionCriteria", {{"SelectionType", QStringLiteral("Undelivered")}});
        w.close("HotelReadRequest");
        w.close("ReadRequests");
    });
}

std::unique_ptr<TXmlDocument> TTravelLineXmlUtil::GetXmlDoc(const QByteArray& Responce)
{
    QXmlStreamReader r;
    r.addData(QString::fromUtf8(Responce));
    r.setNamespaceProcessing(false);
    auto doc = std::make_unique<TXmlDocument>();
    bool haveRoot = false;
    while (!r.atEnd()) {
        switch (r.readNext()) {
        case QXmlStreamReader::StartElement:
            if (haveRoot || !readElement(r, doc->documentElement, 1))
                return nullptr;
            haveRoot = true;
            break;
        case QXmlStreamReader::DTD:
        case QXmlStreamReader::EntityReference:
            return nullptr;
        default:
            break;
        }
    }
    if (r.hasError() || !haveRoot)
        return nullptr;
    return doc;
}

bool TTravelLineXmlUtil::FindTagSuccessDT(const TXmlNode& Node)
{
    for (const auto& c : Node.children)
        if (!c.isText && c.name.toUpper() == QLatin1String("SUCCESS"))
            return true;
    for (const auto& c : Node.children)
        if (FindTagSuccessDT(c))
            return true;
    return false;
}

bool TTravelLineXmlUtil::FindTagSuccess(const TXmlDocument& XMLDoc)
{
    return FindTagSuccessDT(XMLDoc.documentElement);
}

THotelAvailRS TTravelLineXmlUtil::DecodeXMLResponce_HotelAvailRS(const TXmlDocument& XMLDoc)
{
    THotelAvailRS out;
    const TXmlNode* root = findRoot(XMLDoc, "OTA_HotelAvailRS");
    if (!root)
        return out;
    for (const auto& c : root->children) {
        if (is(c, "RoomStays")) {
            for (const auto& s : c.children) {
                TRoomStay stay;
                for (const auto& part : s.children) {
                    if (is(part, "RoomTypes")) {
                        for (const auto& rt : part.children)
                            decodeRoomType(rt, stay);
                    } else if (is(part, "RatePlans")) {
                        for (const auto& rp : part.children) {
                            TRatePlan plan{rp.attr(QStringLiteral("RatePlanCode")),
                                           rp.attr(QStringLiteral("InvBlockCode")), {}, {}};
                            if (const TXmlNode* f = rp.firstChild()) {
                                plan.Name = f->attr(QStringLiteral("Name"));
                                if (const TXmlNode* ff = f->firstChild())
                                    plan.Text = ff->text();
                            }
                            stay.RatePlan.push_back(std::move(plan));
                        }
                    }
                }
                out.RoomStays.push_back(std::move(stay));
            }
        } else if (is(c, "Profiles")) {
            if (const TXmlNode* f = c.firstChild(); f && f->firstChild())
                out.ProfileType = f->firstChild()->attr(QStringLiteral("ProfileType"));
        } else if (is(c, "Services")) {
            for (const auto& s : c.children) {
                TService srv{s.attr(QStringLiteral("ServicePricingType")), s.attr(QStringLiteral("ServiceInventoryCode")),
                             s.attr(QStringLiteral("Type")), s.attr(QStringLiteral("ID")), {}};
                if (const TXmlNode* f = s.firstChild(); f && f->firstChild()) {
                    for (const auto& d : f->firstChild()->children) {
                        TServiceDT dt{d.attr(QStringLiteral("Name")), {}};
                        if (const TXmlNode* t = d.firstChild())
                            dt.Text = t->text();
                        srv.ServiceDTs.push_back(std::move(dt));
                    }
                }
                out.Services.push_back(std::move(srv));
            }
        }
    }
    return out;
}

TResRetrieveRS TTravelLineXmlUtil::DecodeXMLResponce_ResRetrieveRS(const TXmlDocument& XMLDoc)
{
    TResRetrieveRS out;
    const TXmlNode* root = findRoot(XMLDoc, "OTA_ResRetrieveRS");
    if (!root)
        return out;
    const TXmlNode* list = nullptr;
    for (const auto& c : root->children)
        if (is(c, "ReservationsList")) {
            list = &c;
            break;
        }
    if (!list)
        return out;
    for (const auto& b : list->children) {
        THotelReservation res;
        res.CreateDateTime = b.attr(QStringLiteral("CreateDateTime"));
        res.LastModifyDateTime = b.attr(QStringLiteral("LastModifyDateTime"));
        res.ResStatus = b.attr(QStringLiteral("ResStatus"));
        for (const auto& c : b.children) {
            if (is(c, "UniqueID")) {
                const QString context = c.attr(QStringLiteral("ID_Context"));
                if (!context.isEmpty() && context != QLatin1String("TL")) {
                    res.UniqueIDEx = c.attr(QStringLiteral("ID"));
                    res.ID_Context = context;
                } else {
                    res.UniqueID = c.attr(QStringLiteral("ID"));
                }
            }
            if (is(c, "POS")) {
                for (const auto& source : c.children)
                    for (const auto& part : source.children)
                        if (is(part, "BookingChannel") && part.hasChildren() && is(*part.firstChild(), "CompanyName"))
                            res.BookingChannel = part.firstChild()->text();
            }
            if (is(c, "RoomStays")) {
                for (const auto& s : c.children)
                    decodeReservRoomStay(s, res);
            }
            if (is(c, "ResGlobalInfo"))
                decodeGlobalInfo(c, res);
            if (is(c, "Services"))
                decodeServices(c, res);
        }
        out.HotelReservationList.push_back(std::move(res));
    }
    return out;
}

QByteArray TTravelLineXmlUtil::MaskPassword(const QByteArray& request)
{
    // The builders write the account as the Security element's two attributes, the
    // password's value escaped, so it holds no quote of its own.
    const QByteArray marker = "<Security ";
    const int at = request.indexOf(marker);
    if (at < 0)
        return request;
    const int end = request.indexOf('>', at);
    const QByteArray key = " Password=\"";
    const int p = request.indexOf(key, at);
    if (p < 0 || (end >= 0 && p > end))
        return request;
    const int start = p + key.size();
    const int close = request.indexOf('"', start);
    if (close < 0)
        return request;
    QByteArray out = request;
    out.replace(start, close - start, QByteArray("********"));
    return out;
}

} // namespace tarvik::hotel
