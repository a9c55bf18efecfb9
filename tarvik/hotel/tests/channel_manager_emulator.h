/*
 * A test fills plain structs and hands them over through the setters, and the HTTPS server calls
 * back into answer() for its replies. That method picks a reply by searching the request body for
 * the text of an element name, without parsing the XML. A booking read has the stored structs
 * turned into XML afresh, so the list is not used up by being read and stays until the test
 * replaces it. The setters and answer() share one mutex, so a reply is built from one consistent
 * state.
 */
#pragma once
// A channel manager of the tests' own over HTTPS (its own test authority): it hands out the
// bookings the test gives it as the channel manager's booking list and answers every other
// request with success, or, while told so, the reports about bookings with an error.
#include "test/emulators/http_service/http_service_emulator.h"

#include <QByteArray>
#include <QString>

#include <mutex>
#include <vector>

namespace tarvik::test {

struct EmulatedRoom {
    QString index, type, start, end;
    QStringList rates; // each night's amount as the channel writes it
    // Each guest becomes a GuestCount element of its own with Count 1: two adults and one kid give
    // three elements.
    int adults = 1, kids = 0;
};

struct EmulatedService {
    // Compared as exact text with EmulatedRoom::index, so "1" and "01" are different rooms.
    QString rph, room; // the room index it belongs to, empty for the whole booking
    QString name, sum, start;
    int quantity = 1;
};

// An empty channel, amount, comment, phone or email leaves its element out of the XML, while the
// id, status and names are written even when empty.
struct EmulatedBooking {
    QString id, status = QStringLiteral("Book"), surname, givenName, phone, email, amount, comment, channel;
    std::vector<EmulatedRoom> rooms;
    std::vector<EmulatedService> services;
};

class ChannelManagerEmulator {
public:
    ChannelManagerEmulator()
    {
        // The handler keeps a pointer to this object, so the object has to stay at its address;
        // the mutex member already rules out copying and moving it.
        server.setHandler([this](const emulators::HttpServiceEmulator::Request& r) { return answer(r); });
    }

    // Replaces the whole list; bookings of an earlier call that are to stay must be passed again.
    void setBookings(std::vector<EmulatedBooking> bookings)
    {
        std::lock_guard<std::mutex> g(m_lock);
        m_bookings = std::move(bookings);
    }
    // Stays in force until it is called with false, and touches booking reports alone: reads and
    // other requests are answered as before.
    void setReportsRefused(bool refused)
    {
        std::lock_guard<std::mutex> g(m_lock);
        m_reportsRefused = refused;
    }
    // The bodies of the requests whose root element is the one named.
    std::vector<QByteArray> requestsOf(const char* root) const
    {
        std::vector<QByteArray> out;
        // This is a text search for "<" and the name, so a shortened name matches too: "OTA_Hotel"
        // finds both OTA_HotelAvailNotifRQ and OTA_HotelRateAmountNotifRQ.
        for (const auto& r : server.requests())
            if (r.body.contains(QByteArray("<") + root))
                out.push_back(r.body);
        return out;
    }

private:
    // Escapes double quotes as well as angle brackets and ampersands, so the result fits both
    // element text and the double-quoted attributes used below.
    static QByteArray esc(const QString& s) { return s.toHtmlEscaped().toUtf8(); }
    // The inner XML goes in unchanged, so its values must already be escaped.
    static QByteArray envelope(const QByteArray& inner)
    {
        return "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>" + inner +
               "</soap:Body></soap:Envelope>";
    }
    // Reads m_bookings without locking, so the caller must hold m_lock. Locking here as well would
    // deadlock, as std::mutex is not recursive. With no bookings the reply is still a success,
    // with an empty list.
    QByteArray bookingList() const
    {
        QByteArray x = "<OTA_ResRetrieveRS xmlns=\"http://www.opentravel.org/OTA/2003/05\" Version=\"1.15\"><Success/>"
                       "<ReservationsList>";
        for (const EmulatedBooking& b : m_bookings) {
            x += "<HotelReservation CreateDateTime=\"2027-01-10T09:00:00\" LastModifyDateTime=\"2027-01-10T09:30:00\" "
                 "ResStatus=\"" +
                 esc(b.status) + "\"><UniqueID Type=\"14\" ID=\"" + esc(b.id) + "\" ID_Context=\"TL\"/>";
            if (!b.channel.isEmpty())
                x += "<POS><Source><BookingChannel Type=\"7\"><CompanyName>" + esc(b.channel) +
                     "</CompanyName></BookingChannel></Source></POS>";
            x += "<RoomStays>";
            for (const EmulatedRoom& r : b.rooms) {
                x += "<RoomStay IndexNumber=\"" + esc(r.index) + "\"><RoomTypes><RoomType RoomTypeCode=\"" +
                     esc(r.type) + "\"/></RoomTypes><RoomRates>";
                for (const QString& rate : r.rates)
                    x += "<RoomRate RatePlanCode=\"BAR\"><Total AmountAfterTax=\"" + esc(rate) + "\"/></RoomRate>";
                x += "</RoomRates><GuestCounts>";
                for (int i = 0; i < r.adults; ++i)
                    x += "<GuestCount AgeQualifyingCode=\"AdultBed\" Count=\"1\"/>";
                for (int i = 0; i < r.kids; ++i)
                    x += "<GuestCount AgeQualifyingCode=\"ChildBandWithoutBed\" Count=\"1\"/>";
                x += "</GuestCounts><TimeSpan Start=\"" + esc(r.start) + "\" End=\"" + esc(r.end) +
                     "\" Duration=\"P2N\"/><ServiceRPHs>";
                // A room stay carries just references to its services. A service with rph "5" and
                // room "1" is referenced from the room with index "1" and described once in the
                // Services block after the rooms.
                for (const EmulatedService& s : b.services)
                    if (s.room == r.index)
                        x += "<ServiceRPH RPH=\"" + esc(s.rph) + "\"/>";
                x += "</ServiceRPHs></RoomStay>";
            }
            x += "</RoomStays><Services>";
            // Goes through all services whatever their room, so those for the whole booking appear
            // here without a reference from a numbered room.
            for (const EmulatedService& s : b.services)
                x += "<Service ServiceRPH=\"" + esc(s.rph) + "\" Quantity=\"" + QByteArray::number(s.quantity) +
                     "\"><Details><TimeSpan Start=\"" + esc(s.start) + "\" Duration=\"P1N\"/><Total AmountAfterTax=\"" +
                     esc(s.sum) + "\"/><Comments><Comment Name=\"" + esc(s.name) +
                     "\"><Text>-</Text></Comment></Comments></Details></Service>";
            x += "</Services><ResGlobalInfo>";
            if (!b.amount.isEmpty())
                x += "<DepositPayments><GuaranteePayment Type=\"2\"><AmountPercent Amount=\"" + esc(b.amount) +
                     "\"/></GuaranteePayment></DepositPayments>";
            if (!b.comment.isEmpty())
                x += "<Comments><Comment><Text>" + esc(b.comment) + "</Text></Comment></Comments>";
            x += "<Profiles><ProfileInfo><Profile><Customer><PersonName><GivenName>" + esc(b.givenName) +
                 "</GivenName><MiddleName/><Surname>" + esc(b.surname) + "</Surname></PersonName>";
            if (!b.phone.isEmpty())
                x += "<Telephone PhoneNumber=\"" + esc(b.phone) + "\"/>";
            if (!b.email.isEmpty())
                x += "<Email>" + esc(b.email) + "</Email>";
            x += "</Customer></Profile></ProfileInfo></Profiles></ResGlobalInfo></HotelReservation>";
        }
        return x + "</ReservationsList></OTA_ResRetrieveRS>";
    }
    emulators::HttpServiceEmulator::Reply answer(const emulators::HttpServiceEmulator::Request& r)
    {
        // Held until the reply is complete, because bookingList() walks the vector that
        // setBookings() replaces.
        std::lock_guard<std::mutex> g(m_lock);
        emulators::HttpServiceEmulator::Reply reply;
        reply.contentType = "text/xml; charset=utf-8";
        if (r.body.contains("<OTA_ReadRQ")) {
            reply.body = envelope(bookingList());
        } else if (r.body.contains("<OTA_NotifReportRQ") && m_reportsRefused) {
            // A refusal shows twice, as HTTP status 500 and as an Errors element in the body.
            reply.status = 500;
            reply.body = envelope("<OTA_NotifReportRS xmlns=\"http://www.opentravel.org/OTA/2003/05\"><Errors>"
                                  "<Error Type=\"3\">lost</Error></Errors></OTA_NotifReportRS>");
        } else {
            // The default for any request not recognised below; a report gets here only while
            // reports are not refused.
            QByteArray root = "OTA_HotelAvailNotifRS";
            if (r.body.contains("<OTA_NotifReportRQ"))
                root = "OTA_NotifReportRS";
            else if (r.body.contains("<OTA_HotelRateAmountNotifRQ"))
                root = "OTA_HotelRateAmountNotifRS";
            reply.body = envelope("<" + root + " xmlns=\"http://www.opentravel.org/OTA/2003/05\" Version=\"1.0\">"
                                  "<Success/></" + root + ">");
        }
        return reply;
    }

    mutable std::mutex m_lock;
    std::vector<EmulatedBooking> m_bookings;
    bool m_reportsRefused = false;

public:
    // Last, so that it stops answering before what it answers from is gone.
    emulators::HttpServiceEmulator server;
};

} // namespace tarvik::test
