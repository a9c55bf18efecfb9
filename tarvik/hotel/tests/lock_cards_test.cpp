// The door-lock cards against an encoder of the tests' own that keeps every call with its
// arguments: the guest card's exact arguments, the service and master cards' numbers and
// log rows, a failing or missing encoder, and the audit card read into its lock's trail.
#include "common/fbsql/connection.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/hotel/lock_cards.h"
#include "tarvik/hotel/tests/lock_encoder_emulator.h"
#include "test/support/temp_database.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

using namespace tarvik;
using tarvik::test::EncoderEmulator;
using tarvik::test::EncoderState;
using tarvik::test::TempDatabase;

namespace {

class LockCards : public ::testing::Test {
protected:
    TempDatabase db;
    fbsql::Connection conn{db.embeddedParams()};
    EncoderState encoder;
    void SetUp() override
    {
        conn.open();
        setMainConnection(&conn);
        SetLockCardEncoderFactory([this] { return std::make_unique<EncoderEmulator>(encoder); });
        // Room 9850 on floor 9850 in group 9850, all three numbered for the locks.
        for (const char* s :
             {"insert into DIC_FLOOR (ID, NAME, FLOOR_) values (9850, 'Третій', 3)",
              "insert into DIC_ROOMS_FUND_GRP (ID, PARENT_ID, NAME) values (9850, 0, 'Корпус Б')",
              "insert into DIC_ROOMS_FUND (ID, GRP_ID, NAME, FLOOR_ID) values (9850, 9850, '305', 9850)",
              "insert into CFG_OMNITEC_ROOMS (ROOM_ID, ROOM_NUM) values (9850, 305)",
              "insert into CFG_OMNITEC_FLOORS (FLOOR_ID, FLOOR_NUM) values (9850, 3)",
              "insert into CFG_OMNITEC_ZONES (ZONE_ID, ZONE_NUM) values (9850, 12)"})
            db.firstRow(QString::fromLatin1(s));
    }
    void TearDown() override
    {
        SetLockCardEncoderFactory({});
        setMainConnection(nullptr);
    }
    QVariantList row(const QString& sql) { return db.firstRow(sql); }
};

TEST_F(LockCards, AGuestCardGoesWithTheRoomsLockNumberAndTheEncodersConstants)
{
    RoomLocation where;
    GetRoomLocation(9850, where);
    EXPECT_EQ(where.roomNum, 305);
    EXPECT_EQ(where.floorNum, 3);
    EXPECT_EQ(where.zoneNum, 12);
    EXPECT_EQ(where.floorId.toLongLong(), 9850);
    EXPECT_EQ(where.zoneId.toLongLong(), 9850);
    // A room that is not there leaves the location as it was.
    GetRoomLocation(1, where);
    EXPECT_EQ(where.roomNum, 305);

    EXPECT_EQ(WriteGuestCard(where.roomNum, QDateTime(QDate(2026, 3, 1), QTime(14, 5)),
                             QDateTime(QDate(2026, 3, 4), QTime(9, 0))),
              0);
    EXPECT_EQ(encoder.calls, QStringList{QStringLiteral(
                                 "InterGH_TarjetaUsuario(305|20260301|1405|20260304|0900|0|0|0|000000000|1|0||D|1|)")});
}

TEST_F(LockCards, ServiceAndMasterCardsTakeTheCodeLessOneAndAllFloorsAndZonesWhenNoneIsChosen)
{
    const QDateTime from(QDate(2026, 5, 1), QTime(8, 0)), to(QDate(2026, 5, 31), QTime(20, 0));
    EXPECT_EQ(WriteServiceCard(false, 1, 2, QVariant(), QVariant(), 1, from, to), 0);
    EXPECT_EQ(WriteServiceCard(true, 1, 2, 9850, 9850, 20, from, to), 0);
    encoder.result = 5;
    EXPECT_EQ(WriteServiceCard(false, 1, 2, 9850, QVariant(), 3, from, to), 5);
    EXPECT_EQ(encoder.calls,
              (QStringList{QStringLiteral("InterGH_TarjetaServicio(20260501|0000|20260531|2359|0|99|99|111111111|"
                                          "111111111|0|0)"),
                           QStringLiteral("InterGH_TarjetaEmergencia(20260501|000|20260531|2359|19|12|3|111111111|"
                                          "111111111|0|0)"),
                           QStringLiteral("InterGH_TarjetaServicio(20260501|0000|20260531|2359|2|99|3|111111111|"
                                          "111111111|0|0)")}));
    // Two rows: the failed card is not logged.
    EXPECT_EQ(row(QStringLiteral("select count(*) from CFG_OMNITEC_LOG")).value(0).toInt(), 2);
    EXPECT_EQ(row(QStringLiteral("select TYPE_CARD, CARD_CODE, FROM_EMPL_ID, TO_EMPL_ID, FLOOR_ID, ZONE_ID, ROOM_ID, "
                                 "CLIENT_ID, DATE_FROM, DATE_TO from CFG_OMNITEC_LOG order by ID")),
              (QVariantList{4, 1, 1, 2, QVariant(), QVariant(), QVariant(), QVariant(), from, to}));
    EXPECT_EQ(
        row(QStringLiteral("select TYPE_CARD, CARD_CODE, FLOOR_ID, ZONE_ID from CFG_OMNITEC_LOG order by ID desc")),
        (QVariantList{3, 20, 9850, 9850}));
    // Without an encoder the card is refused, and nothing is logged.
    SetLockCardEncoderFactory({});
    EXPECT_THROW(WriteServiceCard(false, 1, 2, QVariant(), QVariant(), 1, from, to), std::runtime_error);
    EXPECT_EQ(row(QStringLiteral("select count(*) from CFG_OMNITEC_LOG")).value(0).toInt(), 2);
}

// Read on the 2nd of January: an opening of the 31st of December is last year's, an hour
// "0B" is 11; the same card read twice leaves one row per opening.
TEST_F(LockCards, AnAuditCardIsReadIntoItsLocksTrailOncePerOpening)
{
    encoder.audit = {QStringLiteral("305|28/12|09:30|12|x|3|y|57"), QStringLiteral("1|GUEST|0007|Ivan|0||0B:15|31.12"),
                     QStringLiteral("2|MAID|0012||3|Door jammed|14:05|02-01")};
    const QDate today(2027, 1, 2);
    QStringList seen;
    for (int pass = 0; pass < 2; ++pass) {
        const AuditLock lock = ReadAuditCard(today, [&seen](const QString& l) { seen << l; });
        EXPECT_EQ(lock.room, 305);
        EXPECT_EQ(lock.floor, 3);
        EXPECT_EQ(lock.zone, 12);
    }
    EXPECT_EQ(seen.size(), 6);
    EXPECT_EQ(seen.value(2), QStringLiteral("ENDAUDIT"));
    EXPECT_EQ(row(QStringLiteral("select count(*) from LOG_OMNITEC_AUDIT")).value(0).toInt(), 2);
    EXPECT_EQ(
        row(QStringLiteral("select ROOM_ID, FLOOR_ID, ZONE_ID, LOCK_DATETIME, OPEN_CNT, CARD_NAME, USER_CODE, "
                           "USER_NAME, ERROR_CODE, OPEN_DATETIME from LOG_OMNITEC_AUDIT where CARD_NAME = 'GUEST'")),
        (QVariantList{305, 3, 12, QDateTime(QDate(2027, 12, 28), QTime(9, 30)), 57, QStringLiteral("GUEST"),
                      QStringLiteral("0007"), QStringLiteral("Ivan-0007"), 0,
                      QDateTime(QDate(2026, 12, 31), QTime(11, 15))}));
    EXPECT_EQ(row(QStringLiteral("select USER_NAME, ERROR_CODE, ERROR_TEXT, OPEN_DATETIME from LOG_OMNITEC_AUDIT where "
                                 "CARD_NAME = 'MAID'")),
              (QVariantList{QString(), 3, QStringLiteral("Door jammed"), QDateTime(today, QTime(14, 5))}));
    // A date that does not exist stops the reading; what came before it stays.
    encoder.audit = {QStringLiteral("305|28/12|09:30|12|x|3|y|58"), QStringLiteral("1|GUEST|0008|Olha|0||10:00|01.01"),
                     QStringLiteral("1|GUEST|0009|Oleh|0||10:00|31.02")};
    EXPECT_THROW(ReadAuditCard(today), std::runtime_error);
    EXPECT_EQ(row(QStringLiteral("select count(*) from LOG_OMNITEC_AUDIT")).value(0).toInt(), 3);
}

} // namespace
