/*
 * Checks both directions of the channel manager's XML: requests are compared byte for byte with
 * golden files, and answers written inline are parsed, tested for success and decoded into
 * structs. The request tests share a fixture that sets a fixed host and credentials, because those
 * values end up in the expected bytes. The answer tests follow the order the client uses:
 * GetXmlDoc first, then FindTagSuccess or a decoder on the document it returned. Input that
 * GetXmlDoc refuses comes back as a null pointer, so the tests assert the pointer before they
 * dereference it.
 */
#include "tarvik/hotel/travel_line_xml.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <future>

using namespace tarvik::hotel;

namespace {

// The golden files keep one element a line with plain line ends; the requests end each
// line with CR LF.
QByteArray golden(const char* name)
{
    // The folder comes from a macro that must expand to a string literal, since it is joined to
    // the slash at compile time.
    QFile f(QStringLiteral(TARVIK_HOTEL_GOLDEN_DIR "/") + QLatin1String(name));
    // A file that cannot be opened yields a text no request can equal, so the comparison fails and
    // its output names the file.
    if (!f.open(QIODevice::ReadOnly))
        return "missing golden file " + QByteArray(name);
    QByteArray text = f.readAll();
    // This holds only while the golden files are stored with bare LF. A file saved with CR LF
    // would end up with two CRs on each line and no longer match.
    text.replace("\n", "\r\n");
    return text;
}

// The user, password and hotel code are part of the golden bytes, so changing one of them here
// means changing the golden files as well.
class ChannelManagerRequests : public ::testing::Test {
protected:
    // The host is set through a free function and not on an object, so it outlives the test that
    // set it. Setting it before each test keeps the result independent of the order in which tests
    // run.
    void SetUp() override { SetChannelManagerHost(QStringLiteral("cm.test")); }
    const QString user = QStringLiteral("desk");
    const QString pass = QStringLiteral("s3cret");
    const QString hotel = QStringLiteral("H-77");
};

// Returns null for text the parser refuses, so callers assert the result before they use it.
std::unique_ptr<TXmlDocument> parse(const char* text)
{
    return TTravelLineXmlUtil::GetXmlDoc(QByteArray(text));
}

} // namespace

TEST_F(ChannelManagerRequests, RoomTypesAndBookingsRequestsAreTheGoldenBytes)
{
    EXPECT_EQ(TTravelLineXmlUtil::PrepareXMLRequest_HotelAvailRQ(user, pass, hotel), golden("hotel_avail_rq.xml"));
    EXPECT_EQ(TTravelLineXmlUtil::PrepareXMLRequest_ReadRQ(user, pass, hotel), golden("read_rq.xml"));
}

TEST_F(ChannelManagerRequests, AvailabilityWritesTheWeekdaysOnlyWhenOneIsZero)
{
    THotelAvailNotifRQ data;
    // With all seven days at 1 there is nothing to restrict, so this message must come out without
    // weekday attributes.
    TStatusMessage allOpen("3", "2025-03-01", "2025-03-05", "STD");
    allOpen.Mon = allOpen.Tue = allOpen.Weds = allOpen.Thur = allOpen.Fri = allOpen.Sat = allOpen.Sun = "1";
    // Fields that are never written.
    allOpen.RatePlanCode = "BAR";
    allOpen.Restriction = "Master";
    allOpen.MinAdvancedBookingOffset = "P1D";
    // A single zero among the days is enough to bring the weekdays into the message. The empty
    // first argument also covers a message that has no limit text to give.
    TStatusMessage sundayClosed("", "2025-03-06", "2025-03-09", "LUX");
    sundayClosed.Mon = sundayClosed.Tue = sundayClosed.Weds = sundayClosed.Thur = sundayClosed.Fri = sundayClosed.Sat = "1";
    sundayClosed.Sun = "0";
    sundayClosed.Status = "Close";
    // Only Tue is assigned here; the other days keep what the constructor gave them. It also tells
    // a limit of "0" apart from the empty one above.
    TStatusMessage oneZero("0", "2025-03-10", "2025-03-11", "STD");
    oneZero.Tue = "0";
    data.StatusMessages = {allOpen, sundayClosed, oneZero};
    EXPECT_EQ(TTravelLineXmlUtil::PrepareXMLRequest_HotelAvailNotifRQ(user, pass, hotel, data),
              golden("hotel_avail_notif_rq.xml"));
}

TEST_F(ChannelManagerRequests, ASaleRunsFromTodayFor1095Days)
{
    // The start date is passed in so that the bytes do not depend on the day the test runs; the
    // client leaves this argument out. Counting 1095 days on from 2025-03-01 reaches 2028-02-29,
    // because of the leap year, while from 2024-12-31 it reaches 2027-12-31.
    EXPECT_EQ(TTravelLineXmlUtil::PrepareXMLRequest_HotelAvailNotifRQ2(user, pass, hotel, QStringLiteral("Люкс"), true,
                                                                       QDate(2025, 3, 1)),
              golden("sale_open_rq.xml"));
    EXPECT_EQ(TTravelLineXmlUtil::PrepareXMLRequest_HotelAvailNotifRQ2(user, pass, hotel, QStringLiteral("STD"), false,
                                                                       QDate(2024, 12, 31)),
              golden("sale_close_rq.xml"));
}

TEST_F(ChannelManagerRequests, PricesWriteAgesOnlyInPairsAndNoGroupForAnEmptyList)
{
    THotelRateAmountNotifRQ data;
    TRateMessage m;
    m.RatePlanCode = "BAR";
    m.InvTypeCode = "STD";
    m.IsRoom = "1";
    m.CurrencyCode = "UAH";
    m.Start = "2025-03-01";
    m.End_ = "2025-03-31";
    m.Mon = m.Tue = m.Weds = m.Thur = m.Fri = m.Sat = m.Sun = "1";
    // The three base rows cover a price by number of adults, a price with both ages, and a row
    // with one age only, whose lone age must not be written.
    m.BaseRateAmountList.push_back({"1500.50", "2", "", "", "", ""});
    m.BaseRateAmountList.push_back({"0", "", "0", "6", "", "8"});
    m.BaseRateAmountList.push_back({"700", "", "3", "", "B1", ""});
    // The same pair rule is checked on the additional amounts: the first row has both 7 and 12,
    // the second only 17.
    m.AdditionalRateAmountList.push_back({"300", "7", "12", "", "8", "true"});
    m.AdditionalRateAmountList.push_back({"450", "", "17", "", "10", ""});
    // Neither amount list is filled, so no group element may appear for them. Currency and room
    // flag are left unset too, and Monday is the one closed day.
    TRateMessage bare;
    bare.RatePlanCode = "NR";
    bare.InvTypeCode = "LUX";
    bare.Start = "2025-04-01";
    bare.End_ = "2025-04-02";
    bare.Mon = "0";
    bare.Tue = bare.Weds = bare.Thur = bare.Fri = bare.Sat = bare.Sun = "1";
    data.RateMessageList = {m, bare};
    EXPECT_EQ(TTravelLineXmlUtil::PrepareXMLRequest_HotelRateAmountNotifRQ(user, pass, hotel, data),
              golden("rate_amount_notif_rq.xml"));
}

TEST_F(ChannelManagerRequests, DeliveryReportAlwaysSaysSuccessAndAnEmptyOneIsComplete)
{
    TNotifReportRQ first;
    first.CreateDateTime = "2025-02-20T10:00:00";
    first.LastModifyDateTime = "2025-02-21T11:30:00";
    first.ResStatus = "Book";
    first.ID = "TL-1001";
    first.ResID_Value = "Г-17";
    first.Comment = "Прийнято: номер 101 & сніданок";
    TNotifReportRQ second;
    second.CreateDateTime = "2025-02-22T09:00:00";
    second.LastModifyDateTime = "2025-02-22T09:00:00";
    second.ResStatus = "Cancel";
    // The flag is set to false on purpose: the golden bytes report success all the same, so the
    // field does not change what is sent.
    second.ID = "TL-1002";
    second.Success = false;
    EXPECT_EQ(TTravelLineXmlUtil::PrepareXMLRequest_NotifReportRQ(user, pass, hotel, {first, second}),
              golden("notif_report_rq.xml"));
    // An empty list still has to give a whole message that the other side can parse, not an empty
    // string.
    EXPECT_EQ(TTravelLineXmlUtil::PrepareXMLRequest_NotifReportRQ(user, pass, hotel, {}),
              golden("notif_report_empty_rq.xml"));
}

TEST_F(ChannelManagerRequests, RefusalCarriesTheEchoTokenAndEscapesEveryText)
{
    // The texts mix quotes, ampersands, angle brackets and Cyrillic letters, and the credentials
    // below do the same. An escape missed in any of these places changes the bytes or breaks the
    // document.
    TCancelRQ refusal{"TL-\"1003\"", "Немає місць: A & B < C \"лапки\" 'так'", "2025-02-20T10:00:00",
                      "2025-02-21T11:30:00"};
    const QByteArray request = TTravelLineXmlUtil::PrepareXMLRequest_CancelRQ(
        QStringLiteral("d\"esk"), QStringLiteral("p&ss<'"), QStringLiteral("H&77"), refusal);
    EXPECT_EQ(request, golden("cancel_rq.xml"));
    // What was escaped reads back as it was written.
    const auto doc = TTravelLineXmlUtil::GetXmlDoc(request);
    // The request carries a Success element of its own, so the check meant for answers can run on
    // it. A null document here would mean that the escaping produced malformed XML.
    ASSERT_TRUE(doc);
    EXPECT_TRUE(TTravelLineXmlUtil::FindTagSuccess(*doc));

    TCancelRQ noReason{"TL-1004", "", "", ""};
    EXPECT_EQ(TTravelLineXmlUtil::PrepareXMLRequest_CancelRQ(user, pass, hotel, noReason),
              golden("cancel_empty_reason_rq.xml"));
}

TEST_F(ChannelManagerRequests, TheLoggedCopyMasksThePasswordOnly)
{
    // The password holds characters that are escaped in the request, so the mask has to cover the
    // escaped form, which is longer than the password itself.
    const QByteArray request = TTravelLineXmlUtil::PrepareXMLRequest_ReadRQ(user, QStringLiteral("p&ss\"w0rd"), hotel);
    const QByteArray masked = TTravelLineXmlUtil::MaskPassword(request);
    // The two checks cover both halves of the password. A mask that stopped at the escaped quote
    // would hide the first half and leave w0rd readable.
    EXPECT_FALSE(masked.contains("p&amp;ss")) << masked.constData();
    EXPECT_FALSE(masked.contains("w0rd"));
    // The mask has eight asterisks for a password of nine characters, so the logged copy does not
    // give away the length.
    EXPECT_TRUE(masked.contains("<Security Username=\"desk\" Password=\"********\"/>")) << masked.constData();
    EXPECT_TRUE(masked.contains("HotelCode=\"H-77\""));
}

TEST(ChannelManagerAnswers, SuccessInAnyLetterCaseButNotWithAPrefix)
{
    // The element may sit at any depth below the body and in any letter case. A prefixed element,
    // the word inside an error text, and a document that consists of nothing but the element all
    // count as no success.
    const struct {
        const char* answer;
        bool success;
    } cases[] = {
        {"<s:Envelope xmlns:s='x'><s:Body><OTA_NotifReportRS><Success/></OTA_NotifReportRS></s:Body></s:Envelope>", true},
        {"<s:Envelope xmlns:s='x'><s:Body><R><SUCCESS/></R></s:Body></s:Envelope>", true},
        {"<s:Envelope xmlns:s='x'><s:Body><R><a><b><success/></b></a></R></s:Body></s:Envelope>", true},
        {"<s:Envelope xmlns:s='x' xmlns:ota='y'><s:Body><R><ota:Success/></R></s:Body></s:Envelope>", false},
        {"<s:Envelope xmlns:s='x'><s:Body><R><Errors><Error Code='1'>Success</Error></Errors></R></s:Body></s:Envelope>",
         false},
        {"<Success/>", false},
    };
    for (const auto& c : cases) {
        const auto doc = parse(c.answer);
        // Stops the test on a null document, since the next line dereferences it.
        ASSERT_TRUE(doc) << c.answer;
        EXPECT_EQ(TTravelLineXmlUtil::FindTagSuccess(*doc), c.success) << c.answer;
    }
}

TEST(ChannelManagerAnswers, TruncatedNonXmlAndHostileAnswersGiveNoDocument)
{
    // The cut-off answer already contains its Success element, so it must fail in the parser,
    // before FindTagSuccess could accept it. The nested entities would expand to just 7 x 7 = 49
    // short words, so it is not the size of the result that gets them refused.
    const char* bad[] = {
        "",
        "<s:Envelope xmlns:s='x'><s:Body><OTA_ResRetrieveRS><Success/>",
        "Service Unavailable",
        "<a><b></a></b>",
        "<a/><b/>",
        // A billion laughs: entities that expand each other.
        "<?xml version='1.0'?><!DOCTYPE lolz [<!ENTITY lol 'lol'><!ENTITY lol2 '&lol;&lol;&lol;&lol;&lol;&lol;&lol;'>"
        "<!ENTITY lol3 '&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;'>]><Success>&lol3;</Success>",
        // An entity the parser does not know.
        "<R><Success>&secret;</Success></R>",
    };
    for (const char* text : bad)
        EXPECT_FALSE(TTravelLineXmlUtil::GetXmlDoc(QByteArray(text))) << text;

    // Deeper than any answer nests.
    QByteArray deep;
    // Opening and closing tags are equal in number, so the document is well formed and only its
    // depth can be the reason for the refusal.
    for (int i = 0; i < 5000; ++i)
        deep += "<a>";
    deep += "<Success/>";
    for (int i = 0; i < 5000; ++i)
        deep += "</a>";
    EXPECT_FALSE(TTravelLineXmlUtil::GetXmlDoc(deep));
}

TEST(ChannelManagerAnswers, AnOuterEntityIsRefusedAndItsFileNeverOpened)
{
    // The entity names a pipe: opening it for reading would block until a writer comes,
    // so a parser that follows the entity never returns.
    QTemporaryDir dir;
    // The pipe lives in the temporary directory and is removed together with it when the test
    // ends.
    const QByteArray pipe = dir.filePath(QStringLiteral("secret")).toLocal8Bit();
    ASSERT_EQ(::mkfifo(pipe.constData(), 0600), 0);
    const QByteArray answer = "<?xml version='1.0'?><!DOCTYPE r [<!ENTITY xxe SYSTEM 'file://" + pipe +
                              "'>]><r><Success>&xxe;</Success></r>";
    // The launch policy must be async: a deferred task would not start until get(), and wait_for
    // would then report deferred instead of ready. The task returns true when the parser gave no
    // document.
    auto parsed = std::async(std::launch::async, [&] { return TTravelLineXmlUtil::GetXmlDoc(answer) == nullptr; });
    // Ten seconds is only an upper bound for a stuck parser; a refusal returns at once and does
    // not wait for it.
    const bool done = parsed.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    if (!done) {
        // Let the stuck reader go before failing.
        const int fd = ::open(pipe.constData(), O_WRONLY);
        if (fd >= 0)
            ::close(fd);
    }
    ASSERT_TRUE(done) << "the parser opened the file the entity names";
    EXPECT_TRUE(parsed.get());
    // Nobody holds the pipe open for reading.
    const int fd = ::open(pipe.constData(), O_WRONLY | O_NONBLOCK);
    // On a pipe without a reader, a non-blocking open for writing fails at once. A descriptor of
    // zero or more would mean that someone still holds the read end.
    EXPECT_LT(fd, 0);
    if (fd >= 0)
        ::close(fd);
}

TEST(ChannelManagerAnswers, RoomTypesAndRatePlansAreFoundThroughAnyWrapper)
{
    // The message root sits under an extra Wrapper element and has a default namespace of its own.
    // The decoder therefore has to search for it by local name and cannot rely on a fixed path
    // from the envelope.
    const auto doc = parse(R"(<soap:Envelope xmlns:soap="http://schemas.xmlsoap.org/soap/envelope/">
<soap:Body><Wrapper>
<OTA_HotelAvailRS xmlns="http://www.opentravel.org/OTA/2003/05" Version="1.15">
<Success/>
<RoomStays><RoomStay>
<RoomTypes>
<RoomType RoomTypeCode="STD" RoomType="Room">
<RoomDescription Name="Стандарт"><Text>Два ліжка &amp; душ</Text></RoomDescription>
<Occupancy MinOccupancy="1" MaxOccupancy="2"/>
<Occupancy MinOccupancy="0" MaxOccupancy="3" MinAge="0" MaxAge="12" AgeBucket="C"/>
<Amenities><Amenity RoomAmenity="91" Quantity="4">Rooms</Amenity><Amenity RoomAmenity="5" Quantity="1">Wi-Fi</Amenity></Amenities>
<Unknown/>
</RoomType>
<RoomType RoomTypeCode="LUX" RoomType="Suite"/>
</RoomTypes>
<RatePlans>
<RatePlan RatePlanCode="BAR" InvBlockCode="B1"><Description Name="Кращий тариф"><Text>Без сніданку</Text></Description></RatePlan>
<RatePlan RatePlanCode="NR"/>
</RatePlans>
</RoomStay></RoomStays>
<Profiles><ProfileInfo><Profile ProfileType="4"/></ProfileInfo></Profiles>
<Services>
<Service ID="S1" Type="18" ServiceInventoryCode="BRK" ServicePricingType="Per person per night">
<ServiceDetails><Descriptions><Description Name="Сніданок"><Text>Шведський стіл</Text></Description><Description Name="Пусто"/></Descriptions></ServiceDetails>
</Service>
</Services>
</OTA_HotelAvailRS>
</Wrapper></soap:Body></soap:Envelope>)");
    ASSERT_TRUE(doc);
    const THotelAvailRS rs = TTravelLineXmlUtil::DecodeXMLResponce_HotelAvailRS(*doc);
    ASSERT_EQ(rs.RoomStays.size(), 1u);
    const TRoomStay& stay = rs.RoomStays[0];
    ASSERT_EQ(stay.RoomTypes.size(), 2u);
    // The underscore keeps the reference from hiding the std namespace. It points into rs, which
    // has to outlive it.
    const TRoomType& std_ = stay.RoomTypes[0];
    EXPECT_EQ(std_.RoomTypeCode, "STD");
    EXPECT_EQ(std_.RoomType, "Room");
    EXPECT_EQ(std_.Name, QStringLiteral("Стандарт"));
    EXPECT_EQ(std_.Text, QStringLiteral("Два ліжка & душ"));
    ASSERT_EQ(std_.ListOccupancy.size(), 2u);
    EXPECT_EQ(std_.ListOccupancy[1].AgeBucket, "C");
    // The maximum comes from the second row (3 against 2), the minimum of 0 from the same row, and
    // that row is also the only one with an age band, hence one child.
    EXPECT_EQ(std_.GetMaxOccupancy(), 3);
    EXPECT_EQ(std_.GetMinOccupancy(), 0);
    EXPECT_EQ(std_.GetChildCnt(), 1);
    ASSERT_EQ(std_.ListAmenitie.size(), 2u);
    EXPECT_EQ(std_.ListAmenitie[0].Name, "Rooms");
    // Only the amenity with code 91 counts rooms; adding the Wi-Fi row as well would give 5.
    EXPECT_EQ(std_.GetQuantity(), 4);
    EXPECT_EQ(stay.RoomTypes[1].RoomTypeCode, "LUX");
    ASSERT_EQ(stay.RatePlan.size(), 2u);
    EXPECT_EQ(stay.RatePlan[0].InvBlockCode, "B1");
    EXPECT_EQ(stay.RatePlan[0].Name, QStringLiteral("Кращий тариф"));
    EXPECT_EQ(stay.RatePlan[0].Text, QStringLiteral("Без сніданку"));
    EXPECT_TRUE(stay.RatePlan[1].Name.isEmpty());
    EXPECT_EQ(rs.ProfileType, "4");
    ASSERT_EQ(rs.Services.size(), 1u);
    EXPECT_EQ(rs.Services[0].ID, "S1");
    EXPECT_EQ(rs.Services[0].Type_, "18");
    EXPECT_EQ(rs.Services[0].ServiceInventoryCode, "BRK");
    EXPECT_EQ(rs.Services[0].ServicePricingType, "Per person per night");
    // A description without a Text child still makes an entry, so its name is kept and only the
    // text is empty.
    ASSERT_EQ(rs.Services[0].ServiceDTs.size(), 2u);
    EXPECT_EQ(rs.Services[0].ServiceDTs[0].Text, QStringLiteral("Шведський стіл"));
    EXPECT_TRUE(rs.Services[0].ServiceDTs[1].Text.isEmpty());

    // No root of that name: an empty message.
    const auto other = parse("<a><b><OTA_ResRetrieveRS/></b></a>");
    ASSERT_TRUE(other);
    EXPECT_TRUE(TTravelLineXmlUtil::DecodeXMLResponce_HotelAvailRS(*other).RoomStays.empty());
}

TEST(ChannelManagerAnswers, BookingsReadContextNamesChannelGuaranteeAndServices)
{
    // The three bookings differ in the context of their identifier: TL, a foreign one, and none at
    // all. The first is filled almost completely, so that each part is read at least once, while
    // the other two leave most parts out.
    const auto doc = parse(R"(<soap:Envelope xmlns:soap="http://schemas.xmlsoap.org/soap/envelope/"><soap:Body>
<OTA_ResRetrieveRS xmlns="http://www.opentravel.org/OTA/2003/05" Version="1.15">
<Success/>
<ReservationsList>
<HotelReservation CreateDateTime="2025-02-20T10:00:00" LastModifyDateTime="2025-02-21T11:30:00" ResStatus="Book">
<UniqueID Type="14" ID="TL-1" ID_Context="TL"/>
<POS>
<Source><BookingChannel Type="7"><CompanyName>Перший канал</CompanyName></BookingChannel></Source>
<Source><BookingChannel Type="7"><Other>x</Other></BookingChannel><BookingChannel><CompanyName>Другий канал</CompanyName></BookingChannel></Source>
</POS>
<RoomStays>
<RoomStay IndexNumber="1">
<RoomTypes><RoomType RoomTypeCode="STD" InvBlockCode="B1"/></RoomTypes>
<RoomRates>
<RoomRate EffectiveDate="2025-03-01" ExpireDate="2025-03-02" RatePlanCode="BAR"><Total AmountAfterTax="1000.50"/></RoomRate>
<RoomRate EffectiveDate="2025-03-02" ExpireDate="2025-03-03" RatePlanCode="BAR"><Total AmountAfterTax="999,50"/></RoomRate>
</RoomRates>
<GuestCounts><GuestCount AgeQualifyingCode="AdultBed" Count="2"/><GuestCount AgeQualifyingCode="ChildBandWithoutBed" Count="1"/></GuestCounts>
<TimeSpan Start="2025-03-01" End="2025-03-03" Duration="P2N"/>
<ServiceRPHs><ServiceRPH RPH="10"/></ServiceRPHs>
</RoomStay>
</RoomStays>
<Services>
<Service ServiceRPH="10" Quantity="2"><Details><TimeSpan Start="2025-03-01" Duration="P2N"/><Total AmountAfterTax="300,00"/><Comments><Comment Name="Сніданок"><Text>О 8:00</Text></Comment></Comments></Details></Service>
<Service ServiceRPH="20" Quantity="1"><Details><Total AmountAfterTax="50"/></Details></Service>
<Service ServiceRPH="20" Quantity="3"/>
</Services>
<ResGlobalInfo>
<DepositPayments><GuaranteePayment Type="2"><AmountPercent Amount="500,25"/></GuaranteePayment></DepositPayments>
<Comments><Comment><Text>Пізній заїзд</Text></Comment></Comments>
<Guarantee GuaranteeCode="CcDcVoucher"><GuaranteesAccepted><GuaranteeAccepted Name="Other"><V>no</V></GuaranteeAccepted><GuaranteeAccepted Name="PaymentSystemTitle"><V>Картка</V></GuaranteeAccepted></GuaranteesAccepted></Guarantee>
<Profiles><ProfileInfo><Profile><Customer>
<PersonName><GivenName>Олена</GivenName><MiddleName/><Surname>Коваль</Surname></PersonName>
<Telephone PhoneNumber="+380501112233"/>
<Email>olena@example.test</Email>
</Customer></Profile></ProfileInfo></Profiles>
</ResGlobalInfo>
</HotelReservation>
<HotelReservation ResStatus="Cancel">
<UniqueID ID="EX-9" ID_Context="BOOKING"/>
<ResGlobalInfo><Guarantee GuaranteeCode="Voucher"><G><A Name="PaymentSystemTitle"><V>Картка</V></A></G></Guarantee>
<Profiles><ProfileInfo><Profile><Customer><PersonName><MiddleName>Петрівна</MiddleName></PersonName></Customer></Profile></ProfileInfo></Profiles>
</ResGlobalInfo>
</HotelReservation>
<HotelReservation ResStatus="Book"><UniqueID ID="TL-3"/></HotelReservation>
</ReservationsList>
</OTA_ResRetrieveRS></soap:Body></soap:Envelope>)");
    ASSERT_TRUE(doc);
    const TResRetrieveRS rs = TTravelLineXmlUtil::DecodeXMLResponce_ResRetrieveRS(*doc);
    ASSERT_EQ(rs.HotelReservationList.size(), 3u);

    const THotelReservation& a = rs.HotelReservationList[0];
    EXPECT_EQ(a.CreateDateTime, "2025-02-20T10:00:00");
    EXPECT_EQ(a.ResStatus, "Book");
    EXPECT_EQ(a.UniqueID, "TL-1");
    // An identifier in the TL context is the channel manager's own, so the fields for a foreign
    // identifier stay empty.
    EXPECT_TRUE(a.UniqueIDEx.isEmpty());
    EXPECT_TRUE(a.ID_Context.isEmpty());
    EXPECT_EQ(a.BookingChannel, QStringLiteral("Другий канал")) << "the last channel part wins";
    ASSERT_EQ(a.ReservRoomStayList.size(), 1u);
    const TReservRoomStay& s = a.ReservRoomStayList[0];
    EXPECT_EQ(s.IndexNumber, "1");
    EXPECT_EQ(s.RoomTypeCode, "STD");
    EXPECT_EQ(s.InvBlockCode, "B1");
    EXPECT_EQ(s.Start, "2025-03-01");
    EXPECT_EQ(s.End_, "2025-03-03");
    EXPECT_EQ(s.Duration, "P2N");
    ASSERT_EQ(s.RoomRateList.size(), 2u);
    EXPECT_EQ(s.RoomRateList[1].AmountAfterTax, "999,50");
    // 1000.50 and 999,50 mix both decimal marks: 10005000 + 9995000 = 20000000.
    EXPECT_EQ(s.GetAmountSum(), 20000000);
    // The GuestCount entry says two adults but is a single entry, so the answer is 1; the number
    // itself stays in Count.
    EXPECT_EQ(s.GetAdultMainCnt(), 1);
    EXPECT_EQ(s.GetChildFreeCnt(), 1);
    ASSERT_EQ(s.GuestCountList.size(), 2u);
    EXPECT_EQ(s.GuestCountList[0].Count, "2");
    EXPECT_TRUE(s.GuestCountList[0].Age.isEmpty());

    // Three Service elements give two entries, because the last two share the number 20 and are
    // merged.
    ASSERT_EQ(a.ServiceRSList.size(), 2u);
    // The service does not name its room stay itself. The index is found through the stay's
    // ServiceRPH list: number 10 is listed under stay 1.
    EXPECT_EQ(a.ServiceRSList[0].IndexNumber, "1");
    EXPECT_EQ(a.ServiceRSList[0].ServiceRPH, "10");
    EXPECT_EQ(a.ServiceRSList[0].Quantity, "2");
    EXPECT_EQ(a.ServiceRSList[0].DateFrom, "2025-03-01");
    EXPECT_EQ(a.ServiceRSList[0].Duration, "P2N");
    EXPECT_EQ(a.ServiceRSList[0].GetSum(), 3000000);
    EXPECT_EQ(a.ServiceRSList[0].Name, QStringLiteral("Сніданок"));
    EXPECT_EQ(a.ServiceRSList[0].Text, QStringLiteral("О 8:00"));
    EXPECT_TRUE(a.ServiceRSList[1].IndexNumber.isEmpty()) << "a service under no room stay";
    EXPECT_EQ(a.ServiceRSList[1].ServiceRPH, "20");
    EXPECT_EQ(a.ServiceRSList[1].Quantity, "3") << "the second entry of the same service updates it";
    // The repeated element has no Total, so the sum from the first one survives the update.
    EXPECT_EQ(a.ServiceRSList[1].Sum, "50");

    EXPECT_EQ(a.GuaranteePaymentType, "2");
    EXPECT_EQ(a.Amount, "500,25");
    EXPECT_EQ(a.GetSumAmount(), 5002500);
    EXPECT_EQ(a.Comment, QStringLiteral("Пізній заїзд"));
    // For a CcDcVoucher the code is replaced by the title of the payment system, taken from the
    // entry named PaymentSystemTitle; the entry named Other before it is passed over.
    EXPECT_EQ(a.GuaranteeCode, QStringLiteral("Картка"));
    EXPECT_EQ(a.GivenName, QStringLiteral("Олена"));
    EXPECT_EQ(a.MiddleName, " ") << "an empty middle name is one blank";
    EXPECT_EQ(a.Surname, QStringLiteral("Коваль"));
    EXPECT_EQ(a.Telephone, "+380501112233");
    EXPECT_EQ(a.Email, "olena@example.test");
    EXPECT_TRUE(a.Gender.isEmpty());

    const THotelReservation& b = rs.HotelReservationList[1];
    EXPECT_TRUE(b.UniqueID.isEmpty());
    // Here the context is not TL, so the identifier goes to the Ex field and its context is kept
    // beside it.
    EXPECT_EQ(b.UniqueIDEx, "EX-9");
    EXPECT_EQ(b.ID_Context, "BOOKING");
    EXPECT_TRUE(b.GuaranteeCode.isEmpty()) << "only a CcDcVoucher guarantee names its payment system";
    EXPECT_EQ(b.MiddleName, QStringLiteral("Петрівна"));

    // Without a context the identifier is treated like one from TL.
    EXPECT_EQ(rs.HotelReservationList[2].UniqueID, "TL-3");

    // A successful answer without a reservations list means no bookings, not an error.
    const auto noList = parse("<OTA_ResRetrieveRS><Success/></OTA_ResRetrieveRS>");
    ASSERT_TRUE(noList);
    EXPECT_TRUE(TTravelLineXmlUtil::DecodeXMLResponce_ResRetrieveRS(*noList).HotelReservationList.empty());
}
