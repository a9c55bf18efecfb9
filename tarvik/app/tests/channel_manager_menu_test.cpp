// The demo hotel with its channel-manager account turned on and pointed at a channel
// manager of the tests' own: a booking made online comes in while the administrator works
// and stands on the room chessboard; its stay shows what the booking brought.
#include "tarvik/app/tests/program_fixture.h"
#include "tarvik/hotel/chessboard_form.h"
#include "tarvik/hotel/reservation_line_editor.h"
#include "tarvik/hotel/reservation_line_travel_line.h"
#include "tarvik/hotel/tests/channel_manager_emulator.h"
#include "tarvik/hotel/travel_line_xml.h"
#include "tarvik/integrations/http_client.h"
#include "test/support/modal.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

using namespace tarvik;
using tarvik::test::ChannelManagerEmulator;
using tarvik::test::EmulatedBooking;
using tarvik::test::EmulatedRoom;
using tarvik::test::ModalScript;
using tarvik::test::ProgramFixture;
using tarvik::test::UiScript;
using tarvik::test::shot;

namespace {

// Runs the whole program as the administrator against an emulated channel manager and follows one
// online booking from the exchange to the screen. The emulator, the program's settings and the
// demo database are prepared first, because the program inside runAs reads them while it works.
// The script given to atBackOffice runs during runAs and stores what it sees in a local struct.
// The checks after runAs compare that struct and then the requests the emulator has kept.
class ChannelManagerMenu : public ProgramFixture {};

TEST_F(ChannelManagerMenu, ABookingMadeOnlineAppearsOnTheChessboardOfTheExchangingWorkstation)
{
    ChannelManagerEmulator cm;
    // The program reaches the emulator over HTTPS, so it needs the emulator's CA file to accept
    // the connection. The setting is not tied to the emulator's lifetime, which is why it is set
    // back after the run.
    integrations::setHttpsTrustFile(cm.server.caFile());
    hotel::SetChannelManagerHost(QStringLiteral("127.0.0.1:%1").arg(cm.server.port()));
    // After the demo's guests of room 102 have left.
    const QDate arrival = QDate::currentDate().addDays(4);
    EmulatedBooking b;
    b.id = QStringLiteral("DEMO-ONLINE-1");
    b.surname = QStringLiteral("Онлайненко");
    b.givenName = QStringLiteral("Марта");
    // The sums arrive in different forms, "900,00" and "300,00" with a comma and "450" without
    // decimals. The page is expected to show them all with a point and two decimals.
    b.amount = QStringLiteral("900,00");
    EmulatedRoom r;
    r.index = QStringLiteral("1");
    r.type = QStringLiteral("STD");
    r.start = arrival.toString(Qt::ISODate);
    r.end = arrival.addDays(2).toString(Qt::ISODate);
    // One rate for each night from r.start to r.end: 450 + 450 gives the 900 of the booking's
    // amount.
    r.rates = {QStringLiteral("450"), QStringLiteral("450")};
    r.adults = 2;
    b.rooms = {r};
    // The breakfast repeats the index 1 of the room above and the transfer names no room, which
    // keeps their sums apart on the stay's page.
    b.services = {{QStringLiteral("10"), QStringLiteral("1"), QStringLiteral("Сніданок"), QStringLiteral("300,00"),
                   r.start, 2},
                  {QStringLiteral("20"), QString(), QStringLiteral("Трансфер"), QStringLiteral("450"), r.start, 1}};
    cm.setBookings({b});
    // The hotel turns the channel manager on for this workstation and sells its standard
    // rooms there; the workstation keeps its cards in a folder.
    sql(QStringLiteral("update CFG_GLOBAL_OPTIONS set USE_TRAVEL_LINE = 1, TRAVEL_LINE_WS_ID = 1 where ID = 1"));
    // The code STD is the room type of the emulated booking. With "matching (ID)" the row 8460 is
    // rewritten if it is there and added if not.
    sql(QStringLiteral("update or insert into DIC_ROOM_CAT_TL (ID, ROOMTYPECODE, IS_STARTED) values (8460, 'STD', 1) "
                       "matching (ID)"));
    wsOption(QStringLiteral("DEF_PATH_CARD"), QStringLiteral("1"));

    // Each start value contradicts its later check, which is why pageOfDemoStay begins as true: a
    // script that stops early cannot pass.
    struct {
        qlonglong stay = 0;
        bool onBoard = false, pageShown = false, pageOfDemoStay = true;
        QString barText, employee, uniqueId, channel, guarantee;
        QStringList sums;
        int services = 0;
    } seen;
    UiScript script;
    // A failed ASSERT inside this function leaves only the function, so the checks after runAs
    // still run.
    atBackOffice(script, [&](TfMain* m) {
        m->resize(1366, 768);
        // Gives 0 while the booking has no accommodation yet, since an empty result reads as 0.
        // The wait below relies on this.
        const auto accommodation = [&] {
            return sql(QStringLiteral("select A.ID from JOR_HT_ACCOM A join JOR_HT_RESERVATION_DT DT on DT.ID = A.HD_ID "
                                      "join JOR_HT_RESERVATION_TL T on T.ID = DT.HD_ID where T.UNIQUEID = 'DEMO-ONLINE-1'"))
                .value(0)
                .toLongLong();
        };
        // Nothing is pressed to start the exchange. The wait keeps the event loop running, so the
        // program can fetch the booking by itself.
        EXPECT_TRUE(QTest::qWaitFor([&] { return accommodation() > 0; }, 30000)) << "the booking did not come in";
        seen.stay = accommodation();
        seen.employee = sql(QStringLiteral("select E.CODE_NAME from JOR_HT_ACCOM A join JOR_HT_RESERVATION_DT DT on "
                                           "DT.ID = A.HD_ID join DIC_EMPLOYEE E on E.ID = DT.EMPLOYEE_ID where A.ID = :ID"),
                            {QVariant::fromValue<qlonglong>(seen.stay)})
                            .value(0)
                            .toString();
        // The board is opened only once the stay is in the database, so its bar does not depend on
        // a refresh of a board already open.
        QAction* a = m->action(QStringLiteral("acCHECKBOARD"));
        ASSERT_TRUE(a && a->isVisible() && a->isEnabled());
        a->trigger();
        QTest::qWait(50);
        auto* board = m->findChild<TfCHECKBOARD*>();
        ASSERT_TRUE(board);
        // Bars are found by the ID of the accommodation. The bar has to end on the day of
        // departure, two days after arrival.
        if (const TimeGridItem* it = board->Scheduler->item(seen.stay)) {
            seen.onBoard = it->start.date() == arrival && it->stop.date() == arrival.addDays(2);
            seen.barText = board->SchedulerGetEventDisplayText(*it);
        }
        shot(m, QStringLiteral("channel_manager_booking_on_chessboard.png"));
        // The stay opens in the reservation line editor with the booking's page.
        const auto open = [&](qlonglong stay, const std::function<void(TfJOR_HT_RESERVATION_DT_EDITOR*)>& look) {
            ModalScript modal;
            modal.then([&](QWidget* w) {
                auto* ed = qobject_cast<TfJOR_HT_RESERVATION_DT_EDITOR*>(w);
                ASSERT_TRUE(ed);
                look(ed);
                QTest::mouseClick(ed->btCancel, Qt::LeftButton);
            });
            QTest::mouseDClick(board->Scheduler, Qt::LeftButton, Qt::NoModifier,
                               board->Scheduler->itemRect(stay).center());
            EXPECT_TRUE(modal.done());
        };
        open(seen.stay, [&](TfJOR_HT_RESERVATION_DT_EDITOR* ed) {
            // The tab's visibility is read before the page is made current, and the page is made
            // current so that the screenshot shows it.
            const int tab = ed->pcGeneral->indexOf(ed->tsTravelLine);
            seen.pageShown = ed->pcGeneral->isTabVisible(tab);
            ed->pcGeneral->setCurrentIndex(tab);
            TravelLineServicesPage* p = ed->travelLinePage;
            seen.sums = {p->lTravellineServiceSum_NTR->text(), p->lTravelLineGroupServiceSum_NTR->text(),
                         p->lTravelLiveLeavingSum_NTR->text(), p->lTravelLineTotalSum_NTR->text()};
            seen.uniqueId = p->edUNIQUEID->text();
            seen.channel = p->edBOOKINGCHANNEL->text();
            seen.guarantee = p->edGUARANTEECODE->text();
            seen.services = p->frTravelLineServices->RecordCount();
            shot(ed, QStringLiteral("channel_manager_stay_page.png"));
        });
        // The counterpart: a stay of the demo data itself, opened in the same way, must hide the
        // page.
        open(8460, [&](TfJOR_HT_RESERVATION_DT_EDITOR* ed) {
            seen.pageOfDemoStay = ed->pcGeneral->isTabVisible(ed->pcGeneral->indexOf(ed->tsTravelLine));
        });
        // The channel manager is told the booking was taken.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !cm.requestsOf("OTA_NotifReportRQ").empty(); }, 30000));
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    integrations::setHttpsTrustFile(QString());
    EXPECT_TRUE(script.done());
    EXPECT_GT(seen.stay, 0);
    EXPECT_TRUE(seen.onBoard);
    EXPECT_TRUE(seen.barText.contains(QStringLiteral("Онлайненко"))) << seen.barText.toStdString();
    EXPECT_EQ(seen.employee, QStringLiteral("Менеджер Коваленко"));
    // Breakfast 300.00 of the room, a transfer 450.00 of the whole booking, two nights
    // 900.00: the room's services and its nights come to 1200.00.
    EXPECT_TRUE(seen.pageShown);
    EXPECT_EQ(seen.sums, (QStringList{QStringLiteral("300.00"), QStringLiteral("450.00"), QStringLiteral("900.00"),
                                      QStringLiteral("1200.00")}));
    EXPECT_EQ(seen.services, 2);
    EXPECT_EQ(seen.uniqueId, QStringLiteral("DEMO-ONLINE-1"));
    EXPECT_EQ(seen.channel, QStringLiteral("travelline"));
    EXPECT_EQ(seen.guarantee, QStringLiteral("prepay"));
    EXPECT_FALSE(seen.pageOfDemoStay) << "a stay made at the desk has no channel-manager page";
    const auto reports = cm.requestsOf("OTA_NotifReportRQ");
    // Stops the test before front() would be called on an empty list.
    ASSERT_FALSE(reports.empty());
    EXPECT_TRUE(reports.front().contains("DEMO-ONLINE-1"));
    EXPECT_TRUE(reports.front().contains("ResID_Value"));
}

} // namespace
