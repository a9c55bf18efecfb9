// Fuzz target of the channel manager's answers (libFuzzer): any bytes are read as an
// answer and, when they parse, decoded as room types and as bookings: nothing may crash,
// hang or read outside the document, and no guest count comes out negative.
#include "tarvik/hotel/travel_line_messages.h"
#include "tarvik/hotel/travel_line_xml.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

using namespace tarvik::hotel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray answer(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto doc = TTravelLineXmlUtil::GetXmlDoc(answer);
    if (!doc)
        return 0;
    TTravelLineXmlUtil::FindTagSuccess(*doc);
    const THotelAvailRS rooms = TTravelLineXmlUtil::DecodeXMLResponce_HotelAvailRS(*doc);
    const TResRetrieveRS bookings = TTravelLineXmlUtil::DecodeXMLResponce_ResRetrieveRS(*doc);
    for (const THotelReservation& r : bookings.HotelReservationList) {
        r.GetSumAmount();
        r.ReservRoomStayList.GetSumAmount();
        for (const TReservRoomStay& s : r.ReservRoomStayList) {
            s.GetAmountSum();
            if (s.GetAdultMainCnt() < 0 || s.GetChildFreeCnt() < 0)
                __builtin_trap();
        }
        for (const TServiceRS& service : r.ServiceRSList)
            service.GetSum();
    }
    (void)rooms;
    return 0;
}
