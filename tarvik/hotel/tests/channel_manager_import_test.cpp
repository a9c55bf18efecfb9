// The channel manager's bookings taken into reservations on a real database, from an HTTPS
// channel manager of the tests' own: a booking that cannot be placed whole, a prepayment
// written with a decimal comma, a booking sent again (unchanged, and with a room less),
// and a booking that raises among others.
#include "tarvik/hotel/channel_manager_jobs.h"

#include "common/options/stored_password.h"
#include "db/tests/db_helpers.h"
#include "tarvik/hotel/tests/channel_manager_emulator.h"
#include "tarvik/integrations/http_client.h"
#include "test/support/temp_database.h"

#include <QDirIterator>
#include <QFile>

#include <gtest/gtest.h>

#include <ostream>

// GoogleTest finds PrintTo by the namespace of the argument's type, and QString lives in the
// global one, so this overload must stand outside any namespace. toStdString gives UTF-8, which
// keeps Cyrillic names readable in a failure message.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

using namespace tarvik::hotel;
using namespace tarvik::test;

namespace {

// Each test runs on a new fixture object, so it gets its own emulator, database and connection,
// and nothing one test imports is there for the next. The rows made in SetUp carry IDs around
// 9051xx to keep them apart from the rows the database comes with.
class ChannelManagerImport : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The trust file, host and directory must be in place before the first job runs. The
        // emulator's port is known from the running server, so the host is put together here and
        // is not a constant.
        tarvik::integrations::setHttpsTrustFile(cm.server.caFile());
        SetChannelManagerHost(QStringLiteral("127.0.0.1:%1").arg(cm.server.port()));
        TTravelLineDB::SetCurrentDir(m_db.dir());
        c = std::make_unique<fbsql::Connection>(m_db.embeddedParams());
        c->open();
        exec("update CFG_GLOBAL_OPTIONS set TRAVEL_LINE_HOTEL_CODE = 'H-9051', TRAVEL_LINE_USER = 'desk' where ID = 1");
        // The column holds the encoded form of the password, so a plain one can't be written here.
        exec("update CFG_SERVICE_SECRETS set TRAVEL_LINE_PASS = :P where ID = 1",
             {QString::fromLatin1(tarvik::EncodeStoredPassword("S3cret-9051"))});
        // Needs at least one employee among the rows the database starts with: front() on an empty
        // result is undefined. The lowest ID is taken so that the choice is the same on every run.
        employee = exec("select first 1 ID from DIC_EMPLOYEE order by ID").front()[0].toLongLong();
        // Two standard rooms and one suite, the suite taken in March.
        exec("insert into DIC_ROOM_CAT (ID, NAME, MAX_BASE, MAX_ADD, COLOR, CLEAN_INTERVAL) values (905101, 'STD', 2, "
             "1, 0, 0)");
        // This category has a single room, 905121, so one stay is enough to fill it.
        exec("insert into DIC_ROOM_CAT (ID, NAME, MAX_BASE, MAX_ADD, COLOR, CLEAN_INTERVAL) values (905102, 'LUX', 2, "
             "0, 0, 0)");
        exec("insert into DIC_ROOM_CAT_TL (ID, ROOMTYPECODE, IS_STARTED) values (905101, 'STD-9051', 1)");
        exec("insert into DIC_ROOM_CAT_TL (ID, ROOMTYPECODE, IS_STARTED) values (905102, 'LUX-9051', 1)");
        // The last number is NN_SORT, and the import tries rooms in that order: the first standard
        // room placed gets 905111, the second 905112. The expectations on room numbers below
        // depend on it.
        for (const auto& [room, cat, sort] : std::vector<std::tuple<int, int, int>>{
                 {905111, 905101, 1}, {905112, 905101, 2}, {905121, 905102, 1}})
            exec("insert into DIC_ROOMS_FUND (ID, GRP_ID, NAME, CATEG_ID, NN_SORT) values (:ID, 0, :N, :C, :S)",
                 {room, QString::number(room), cat, sort});
        exec("insert into DIC_CLIENT (ID, CODE_NAME, SURNAME) values (905101, 'Гість 9051', 'Гість')");
        exec("insert into JOR_HT_RESERVATION (ID, GRP_ID, NUM, DATE_TIME, CLIENT_ID) values (905101, 0, 'T-9051', "
             "'2027-01-01 10:00:00', 905101)");
        exec("insert into JOR_HT_RESERVATION_DT (ID, HD_ID, STATUS, CLIENT_ID, CNT_ADULT) values (905101, 905101, 1, "
             "905101, 1)");
        // The stay of 1 to 20 March covers the default dates of room(), 5 to 7 March, so a suite
        // asked for with those dates finds nothing free. The standard rooms have no stay of the
        // fixture's at all.
        exec("insert into JOR_HT_ACCOM (ID, HD_ID, ROOM_ID, DATE_START, DATE_STOP, TYPE_ID) values (905101, 905101, "
             "905121, '2027-03-01 00:00:00', '2027-03-20 00:00:00', 0)");
    }
    // The trust file is set through a free function, so it doesn't go away with the fixture.
    // Without this reset it would go on naming the certificate of a server that is gone.
    void TearDown() override { tarvik::integrations::setHttpsTrustFile(QString()); }

    Rows exec(const char* sql, const QVariantList& params = {}) { return run(*c, QString::fromUtf8(sql), params); }
    // Reads the first column of the first row, so any query with a single number will do, such as
    // max(ID). The query must return a row; an aggregate without "group by" does.
    int count(const char* sql, const QVariantList& params = {}) { return exec(sql, params).front()[0].toInt(); }
    // Gives a null QVariant when no reservation is stored under the unique id, which is how the
    // tests tell a refused or untouched booking from a placed one.
    QVariant reservationOf(const char* uniqueId)
    {
        const Rows r = exec("select ID from JOR_HT_RESERVATION_TL where UNIQUEID = :U", {QString::fromLatin1(uniqueId)});
        return r.empty() ? QVariant() : r.front()[0];
    }
    // The queued answers: unique id, accepted (0) or refused (1), the reservation, the comment.
    Rows answers() { return exec("select UNIQUEID, OK_CANCEL, RESID_VALUE, COMMENT_, RESSTATUS from JOR_HT_RESERVATION_TL_LOG order by ID"); }

    static EmulatedRoom room(const char* index, const char* type, const char* start = "2027-03-05",
                             const char* end = "2027-03-07")
    {
        EmulatedRoom r;
        r.index = QString::fromLatin1(index);
        r.type = QString::fromLatin1(type);
        r.start = QString::fromLatin1(start);
        r.end = QString::fromLatin1(end);
        // One night's rate has a decimal point and the other a comma. Both must be read for the
        // line to come to 1000.00 + 1000.50 = 2000.50. There are two rates whatever the dates, so
        // start and end should stay two nights apart.
        r.rates = {QStringLiteral("1000.00"), QStringLiteral("1000,50")};
        return r;
    }
    static EmulatedBooking booking(const char* uniqueId, const char* surname, std::vector<EmulatedRoom> rooms)
    {
        EmulatedBooking b;
        b.id = QString::fromLatin1(uniqueId);
        b.surname = QString::fromUtf8(surname);
        b.givenName = QStringLiteral("Олена");
        b.rooms = std::move(rooms);
        return b;
    }

    ChannelManagerEmulator cm;
    TempDatabase m_db;
    // Declared after m_db, so it is destroyed first: the connection is closed before the database
    // under it is removed.
    std::unique_ptr<fbsql::Connection> c;
    qlonglong employee = 0;
};

} // namespace

// 905111 could take the first room, so the refusal must come after work that has to be undone. The
// prepayment of 800 is there to show that no money is booked for a refused booking either.
TEST_F(ChannelManagerImport, ANewBookingWhoseSecondRoomHasNoFreeRoomLeavesNothingAndIsRefused)
{
    EmulatedBooking b = booking("U-9051-1", "Безмісцева", {room("1", "STD-9051"), room("2", "LUX-9051")});
    b.amount = QStringLiteral("800");
    cm.setBookings({b});
    // The database may hold bank rows of its own, so the count is compared with the one before the
    // import and not with zero.
    const int banks = count("select count(*) from JOR_BANK");
    // The demo's own board messages stand before the import's.
    const qlonglong messagesBefore = count("select coalesce(max(ID), 0) from JOR_CHECKBOARD_MESSAGES");

    TTravelLineDB::LoadNewReservs(*c, employee);

    EXPECT_TRUE(reservationOf("U-9051-1").isNull());
    // By sort order 905111 is the room the first line would have been given, so a leftover of that
    // placing would show here.
    EXPECT_EQ(count("select count(*) from JOR_HT_ACCOM where ROOM_ID = 905111"), 0) << "the first room is free again";
    EXPECT_EQ(count("select count(*) from JOR_HT_RESERVATION_DT_TL"), 0);
    EXPECT_EQ(count("select count(*) from DIC_CLIENT where SURNAME = 'Безмісцева'"), 0);
    EXPECT_EQ(count("select count(*) from JOR_HT_RESERVATION_TLS"), 0);
    EXPECT_EQ(count("select count(*) from JOR_BANK"), banks) << "no prepayment";
    const Rows a = answers();
    // An ASSERT, because the lines after it index into the first row.
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0][0].toString(), QStringLiteral("U-9051-1"));
    EXPECT_EQ(a[0][1].toInt(), 1);
    EXPECT_TRUE(a[0][2].isNull());
    EXPECT_EQ(a[0][3].toString(), QStringLiteral("no free rooms"));
    EXPECT_EQ(a[0][4].toString(), QStringLiteral("Requestdenied"));
    // The board hears of the refusal only.
    const Rows m = exec("select ADDITIONAL_ID, UNIQUEID, ALREDY_SEEN, MSG_VALUE from JOR_CHECKBOARD_MESSAGES where ID > :M",
                        {messagesBefore});
    ASSERT_EQ(m.size(), 1u);
    // There is no reservation to point at, so the message is tied to the booking by its unique id
    // alone.
    EXPECT_TRUE(m[0][0].isNull());
    EXPECT_EQ(m[0][1].toString(), QStringLiteral("U-9051-1"));
    EXPECT_TRUE(m[0][3].toString().contains(QStringLiteral("U-9051-1")));

    // The refusal goes out with the comment and no reservation id.
    TTravelLineDB::SendReservResult(*c);
    const auto reports = cm.requestsOf("OTA_NotifReportRQ");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].contains("no free rooms"));
    EXPECT_FALSE(reports[0].contains("ResID_Value"));
    // The emulator has not been told to refuse reports, so the sent answer leaves the queue.
    EXPECT_TRUE(answers().empty());
}

// The same booking is imported three times: first as new, then unchanged after its answer was
// lost, then with a room and a service less. The lambdas below query afresh on each call, so the
// same checks can be made after every import.
TEST_F(ChannelManagerImport, APrepaidBookingIsPlacedOnceAndASecondSendingUpdatesItInPlace)
{
    EmulatedBooking b = booking("U-9051-2", "Коваль", {room("1", "STD-9051"), room("2", "STD-9051")});
    // With a decimal comma: it must be stored as 1500.50 both in the reservation and in the bank
    // row.
    b.amount = QStringLiteral("1500,50");
    b.phone = QStringLiteral("+380501112233");
    b.email = QStringLiteral("koval@example.test");
    b.comment = QStringLiteral("Пізній заїзд");
    b.rooms[0].adults = 2;
    b.rooms[0].kids = 1;
    // Two services, one priced with a decimal comma and one with an empty second field. Both must
    // become JOR_HT_RESERVATION_TLS rows, which are counted below.
    b.services = {{QStringLiteral("10"), QStringLiteral("1"), QStringLiteral("Сніданок"), QStringLiteral("300,00"),
                   QStringLiteral("2027-03-05"), 2},
                  {QStringLiteral("20"), QString(), QStringLiteral("Трансфер"), QStringLiteral("450"),
                   QStringLiteral("2027-03-05"), 1}};
    cm.setBookings({b});
    // With its reports refused, the import's answer stays queued, and that is the state the second
    // import has to start from.
    cm.setReportsRefused(true);

    TTravelLineDB::LoadNewReservs(*c, employee);

    const QVariant hd = reservationOf("U-9051-2");
    ASSERT_FALSE(hd.isNull());
    const Rows head = exec("select T.GUARANTEECODE, T.BOOKINGCHANNEL, T.AMOUNT, H.CLIENT_ID, H.PAYER_ID, H.AGENT_ID, "
                           "(select NAME from DIC_ORG where ID = H.AGENT_ID) from JOR_HT_RESERVATION H "
                           "join JOR_HT_RESERVATION_TL T on T.ID = H.ID where H.ID = :ID",
                           {hd});
    ASSERT_EQ(head.size(), 1u);
    EXPECT_EQ(head[0][0].toString(), QStringLiteral("prepay"));
    EXPECT_EQ(head[0][1].toString(), QStringLiteral("travelline"));
    EXPECT_DOUBLE_EQ(head[0][2].toDouble(), 1500.50);
    const QVariant client = head[0][3];
    // The guest pays for himself: payer and client are the same row.
    EXPECT_EQ(head[0][4], client);
    EXPECT_EQ(head[0][6].toString(), QStringLiteral("travelline"));
    // The code name is the surname and the initial of the given name: "Коваль" and "Олена" give
    // "Коваль О.".
    EXPECT_EQ(exec("select CODE_NAME, SEC_NAME, EMAIL from DIC_CLIENT where ID = :ID", {client}).front()[0].toString(),
              QStringLiteral("Коваль О."));
    const auto pays = [&] {
        return exec("select DOC_SUM, DOC_TYPE_ID, CONTRAGENT_TYPE_ID from JOR_BANK where CONTRAGENT_ID = :C", {client});
    };
    ASSERT_EQ(pays().size(), 1u);
    EXPECT_DOUBLE_EQ(pays()[0][0].toDouble(), 1500.50);
    EXPECT_EQ(pays()[0][1].toInt(), 0) << "money in";
    EXPECT_EQ(pays()[0][2].toInt(), 2) << "from the client";

    // list() joins the rooms of all stays of a line into one string, so a line placed twice would
    // read as two numbers and fail the comparison with a single one.
    const auto lines = [&] {
        return exec("select TL.INDEXNUMBER, DT.STATUS, DT.EMPLOYEE_ID, DT.CNT_ADULT, DT.CNT_KID_F, DT.IS_TRAVELLINE, "
                    "TL.AMOUNTAFTERTAX, (select list(A.ROOM_ID) from JOR_HT_ACCOM A where A.HD_ID = DT.ID), DT.DESCR "
                    "from JOR_HT_RESERVATION_DT DT join JOR_HT_RESERVATION_DT_TL TL on TL.ID = DT.ID "
                    "where DT.HD_ID = :H order by TL.INDEXNUMBER",
                    {hd});
    };
    Rows l = lines();
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0][1].toInt(), 1) << "a reservation";
    EXPECT_EQ(l[0][2].toLongLong(), employee);
    EXPECT_EQ(l[0][3].toInt(), 2);
    EXPECT_EQ(l[0][4].toInt(), 1);
    EXPECT_EQ(l[0][5].toInt(), 1);
    EXPECT_DOUBLE_EQ(l[0][6].toDouble(), 2000.50);
    EXPECT_EQ(l[0][7].toString(), QStringLiteral("905111"));
    EXPECT_EQ(l[1][7].toString(), QStringLiteral("905112"));
    EXPECT_EQ(l[0][8].toString(), QStringLiteral("Пізній заїзд"));
    EXPECT_EQ(count("select count(*) from JOR_HT_RESERVATION_TLS where HD_ID = :H", {hd}), 2);
    EXPECT_EQ(count("select count(*) from JOR_CHECKBOARD_MESSAGES where ADDITIONAL_ID = :H", {hd}), 2);
    Rows a = answers();
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0][1].toInt(), 0);
    EXPECT_EQ(a[0][2].toLongLong(), hd.toLongLong());
    EXPECT_EQ(a[0][4].toString(), QStringLiteral("Reserved"));

    // The answer is lost: the channel manager keeps the booking and sends it again.
    TTravelLineDB::SendReservResult(*c);
    EXPECT_EQ(answers().size(), 1u);
    TTravelLineDB::LoadNewReservs(*c, employee);
    EXPECT_EQ(exec("select ID from JOR_HT_RESERVATION_TL").size(), 1u);
    // Compares all selected columns of both lines with the rows read after the first import, among
    // them status, employee, amount, room and comment.
    EXPECT_EQ(lines(), l) << "the lines are the same";
    EXPECT_EQ(count("select count(*) from JOR_HT_ACCOM where ROOM_ID in (905111, 905112)"), 2);
    EXPECT_EQ(count("select count(*) from DIC_CLIENT where SURNAME = 'Коваль'"), 1);
    // The prepayment came again with the booking but must not be booked as money twice.
    EXPECT_EQ(pays().size(), 1u);
    EXPECT_EQ(count("select count(*) from JOR_HT_RESERVATION_TLS where HD_ID = :H", {hd}), 2);
    EXPECT_EQ(count("select count(*) from JOR_CHECKBOARD_MESSAGES where ADDITIONAL_ID = :H", {hd}), 2);
    EXPECT_EQ(count("select count(*) from DIC_PHONE where CLIENT_ID = :C", {client}), 1);
    ASSERT_EQ(answers().size(), 1u) << "one answer per booking";

    // Now with its first room withdrawn; a cheaper free room that a new search would take
    // leaves the kept line where it is.
    exec("update DIC_ROOMS_FUND set NN_SORT = 9 where ID = 905112");
    // The standard rooms now sort as 905113 (0), 905111 (1), 905112 (9). A line placed anew would
    // go to 905113, so finding it in 905112 below proves that the stay was kept.
    exec("insert into DIC_ROOMS_FUND (ID, GRP_ID, NAME, CATEG_ID, NN_SORT) values (905113, 0, '905113', 905101, 0)");
    b.rooms.erase(b.rooms.begin());
    b.services.erase(b.services.begin());
    cm.setBookings({b});
    TTravelLineDB::LoadNewReservs(*c, employee);
    l = lines();
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0][0].toString(), QStringLiteral("2"));
    EXPECT_EQ(l[0][7].toString(), QStringLiteral("905112"));
    EXPECT_EQ(count("select count(*) from JOR_HT_ACCOM where ROOM_ID = 905111"), 0);
    EXPECT_EQ(count("select count(*) from JOR_HT_RESERVATION_TLS where HD_ID = :H", {hd}), 1);
    EXPECT_EQ(pays().size(), 1u);

    cm.setReportsRefused(false);
    TTravelLineDB::SendReservResult(*c);
    EXPECT_TRUE(answers().empty());
    const auto reports = cm.requestsOf("OTA_NotifReportRQ");
    // The list may also hold the report that was refused earlier, so the last one is examined.
    ASSERT_FALSE(reports.empty());
    EXPECT_TRUE(reports.back().contains("ResID_Value=\"" + QByteArray::number(hd.toLongLong()) + "\""));
}

// Bookings are stored one by one: those before the failing one stay, the failing one is undone and
// answered with a refusal, and those after it are left without an answer.
TEST_F(ChannelManagerImport, ABookingThatRaisesIsRefusedWithNothingStoredAndTheOnesAfterItWait)
{
    // Clients are known by their phone: the first guest is one already.
    exec("update CFG_GLOBAL_OPTIONS set TL_IDENTIFY_CLIENT_BY_PHONE = 1 where ID = 1");
    exec("insert into DIC_CLIENT (ID, CODE_NAME, SURNAME) values (905102, 'Відомий', 'Відомий')");
    exec("insert into DIC_PHONE (ID, OBJ_TYPE_ID, OBJ_ID, CLIENT_ID, COD_TEL, NUM_TEL) values (905102, 0, 905102, "
         "905102, '+380', '671234567')");
    EmulatedBooking first = booking("U-9051-31", "Перший", {room("1", "STD-9051", "2027-04-01", "2027-04-03")});
    // The spaces around the number must not matter, and it has to match a phone stored in two
    // parts, '+380' and '671234567'.
    first.phone = QStringLiteral(" +380671234567 ");
    // Same nights as the first booking. There are two standard rooms, so both fit.
    EmulatedBooking second = booking("U-9051-32", "Другий", {room("1", "STD-9051", "2027-04-01", "2027-04-03")});
    // Its second room's date cannot be read: the import stops there, after the first room
    // and the guest were written.
    EmulatedBooking third = booking("U-9051-33", "Третій", {room("1", "STD-9051", "2027-04-05", "2027-04-07"),
                                                             room("2", "STD-9051", "2027-04-3x", "2027-04-09")});
    third.amount = QStringLiteral("100");
    // The last two bookings would find a room each on 10 to 12 April, so their absence afterwards
    // comes from the import having stopped and not from a lack of rooms.
    EmulatedBooking fourth = booking("U-9051-34", "Четвертий", {room("1", "STD-9051", "2027-04-10", "2027-04-12")});
    EmulatedBooking fifth = booking("U-9051-35", "П'ятий", {room("1", "STD-9051", "2027-04-10", "2027-04-12")});
    cm.setBookings({first, second, third, fourth, fifth});

    // The error reaches the caller after the refusal has been queued, as the answers checked below
    // show.
    EXPECT_ANY_THROW(TTravelLineDB::LoadNewReservs(*c, employee));

    // The reservation belongs to the client known by phone, although the booking gives another
    // surname.
    EXPECT_EQ(exec("select CLIENT_ID from JOR_HT_RESERVATION where ID = :ID", {reservationOf("U-9051-31")})
                  .front()[0]
                  .toLongLong(),
              905102);
    EXPECT_EQ(count("select count(*) from DIC_CLIENT where SURNAME = 'Перший'"), 0);
    EXPECT_FALSE(reservationOf("U-9051-32").isNull());
    for (const char* none : {"U-9051-33", "U-9051-34", "U-9051-35"})
        EXPECT_TRUE(reservationOf(none).isNull()) << none;
    EXPECT_EQ(count("select count(*) from DIC_CLIENT where SURNAME = 'Третій'"), 0);
    // The dates of the third booking's first room, which was placed before the second one failed.
    // No other booking here starts on that day.
    EXPECT_EQ(count("select count(*) from JOR_HT_ACCOM where DATE_START = '2027-04-05 00:00:00'"), 0);
    EXPECT_EQ(count("select count(*) from JOR_HT_RESERVATION_DT where PLAN_START_DATE = '2027-04-05 00:00:00'"), 0);
    const Rows a = answers();
    // Two accepted and one refused; the fourth and fifth bookings have no row.
    ASSERT_EQ(a.size(), 3u);
    EXPECT_EQ(a[0][0].toString(), QStringLiteral("U-9051-31"));
    EXPECT_EQ(a[0][1].toInt(), 0);
    EXPECT_EQ(a[1][0].toString(), QStringLiteral("U-9051-32"));
    EXPECT_EQ(a[1][1].toInt(), 0);
    EXPECT_EQ(a[2][0].toString(), QStringLiteral("U-9051-33"));
    EXPECT_EQ(a[2][1].toInt(), 1);
    EXPECT_EQ(count("select count(*) from JOR_CHECKBOARD_MESSAGES where UNIQUEID = 'U-9051-33'"), 1);
    // What went wrong stands in the client's error log.
    bool logged = false;
    QDirIterator logs(m_db.dir() + QStringLiteral("/TravelLineLog"), QDir::Files);
    while (logs.hasNext()) {
        QFile f(logs.next());
        // Files of other kinds in the directory are passed over. The unreadable date itself is
        // looked for, so the log must quote the value that stopped the import.
        if (f.fileName().endsWith(QLatin1String("_error.log")) && f.open(QIODevice::ReadOnly))
            logged = logged || f.readAll().contains("2027-04-3x");
    }
    EXPECT_TRUE(logged);
}
