// The demo's hotel as the administrator finds it in the main menu: the room fund with the
// building, its rooms and a room's card and editor; the room categories with their rules
// of deletion and their channel-manager items; the hotel rights of a user.
#include "tarvik/app/tests/program_fixture.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/more_controls.h"
#include "tarvik/core/session.h"
#include "tarvik/forms/UfrLinkGrid.h"
#include "tarvik/hotel/hotel_catalogues.h"
#include "tarvik/hotel/hotel_reservations.h"
#include "tarvik/hotel/room_info_view.h"
#include "tarvik/hotel/travel_line_xml.h"
#include "tarvik/integrations/http_client.h"
#include "common/options/stored_password.h"
#include "test/emulators/http_service/http_service_emulator.h"
#include "test/support/modal.h"

#include <QAction>
#include <QCheckBox>
#include <QColorDialog>
#include <QDir>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

using namespace tarvik;
using tarvik::test::ModalScript;
using tarvik::test::ProgramFixture;
using tarvik::test::UiScript;
using tarvik::test::childNamed;
using tarvik::test::shot;

namespace {

// The variant is fixed at the 64-bit type whatever integer the caller passes, so a key written as
// the plain literal 8460 and one read into a qlonglong reach the queries and locate() in the same
// form.
QVariant id(qlonglong v) { return QVariant::fromValue<qlonglong>(v); }

// Opens a catalogue the way a user does, through its menu action. The table name gives both object
// names: "DIC_FLOOR" triggers acDIC_FLOOR and then looks for the child fDIC_FLOOR. A missing or
// hidden action yields null, so callers have to check the result before using it.
TfDicEx* open(TfMain* m, const char* table)
{
    QAction* a = m->action(QStringLiteral("ac") + QLatin1String(table));
    if (!a || !a->isVisible())
        return nullptr;
    a->trigger();
    // The wait runs the event loop, so work the action left queued can finish before the window is
    // looked up by name.
    QTest::qWait(30);
    return childNamed(m, QStringLiteral("f") + QLatin1String(table));
}

// The tests on this fixture share one shape. Rows and options are written with sql(),
// atBackOffice() takes the steps, runAs() runs the program under a user, and the results are
// checked afterwards. The steps leave their findings in locals captured by reference, because the
// windows they looked at belong to the program's run.
class HotelMenu : public ProgramFixture {
protected:
    // Expected message texts are read from the message table under language 1, so rewording a
    // message there does not break a test that compares with it.
    QString msgText(const QString& key)
    {
        return sql(QStringLiteral("select MSG_VALUE from LNG_MESSAGES where LNG_ID = 1 and MSG_ID = :K"), {key})
            .value(0)
            .toString();
    }
};

TEST_F(HotelMenu, TheDemoHotelsRoomsOpenWithTheirCardAndEditorInUkrainian)
{
    // The defaults are values the final checks refuse, such as -1 features or false flags. An
    // ASSERT inside the steps leaves only that lambda and the test body goes on, so a step that
    // was never reached must not look like a success.
    struct {
        bool opened = false;
        QString title, buildingNode;
        QStringList rooms;
        QString cardText, cardTitle;
        bool cardNavDisabled = false, cardClosedByEsc = false;
        QString editorTitle, floorShown, categoryShown;
        int features = -1;
        QStringList catalogueTitles;
    } seen;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        m->resize(1366, 768);
        TfDicEx* f = open(m, "DIC_ROOMS_FUND");
        ASSERT_TRUE(f);
        seen.opened = true;
        seen.title = f->windowTitle();
        // The number 8460 serves twice in this test. Here it is a node of the tree, the building,
        // and in the locate() below it is a row of the grid, room 101.
        ASSERT_TRUE(f->frTree->SelectNode(8460));
        QTest::qWait(20);
        dataset::Query* q = f->frMaster->qr();
        ASSERT_TRUE(q && q->isActive());
        // All rows are fetched before rowCount() bounds the loop, so the later comparison covers
        // the whole building, and a surplus room fails it just as a missing one does.
        q->fetchAll();
        for (int r = 0; r < q->rowCount(); ++r)
            seen.rooms << q->cellValue(r, q->fieldIndex(QStringLiteral("NAME"))).toString();
        shot(m, QStringLiteral("hotel_room_fund.png"));
        ASSERT_TRUE(q->locate(QStringLiteral("ID"), {id(8460)}));

        auto* fund = qobject_cast<TfDIC_ROOMS_FUND*>(f);
        ASSERT_TRUE(fund && fund->acRoomCard);
        {
            // The script has to be armed before the action is triggered: a modal dialog holds up
            // trigger() until it is closed, so only a step registered beforehand can look at the
            // card and close it. done() then shows whether the dialog came at all.
            ModalScript modal;
            modal.then([&seen](QWidget* w) {
                auto* card = qobject_cast<TfROOM_INFO_VIEW*>(w);
                ASSERT_TRUE(card);
                seen.cardTitle = card->windowTitle();
                seen.cardText = card->lInfo_NTR->property("infoText").toString();
                seen.cardNavDisabled = !card->btPrior->isEnabled() && !card->btNext->isEnabled();
                shot(card, QStringLiteral("hotel_room_card.png"));
                // The key goes to the native window rather than to a chosen widget, so Qt delivers
                // it to whatever has the focus, as with a real key press. Visibility is read on
                // the next line, which means Escape has to close the card at once.
                QTest::keyClick(card->windowHandle(), Qt::Key_Escape);
                seen.cardClosedByEsc = !card->isVisible();
            });
            fund->acRoomCard->trigger();
            EXPECT_TRUE(modal.done());
        }
        {
            ModalScript modal;
            modal.then([&seen](QWidget* w) {
                auto* ed = qobject_cast<TfDIC_ROOMS_FUND_EDITOR*>(w);
                ASSERT_TRUE(ed);
                QTest::qWait(20);
                seen.editorTitle = ed->windowTitle();
                seen.floorShown = ed->beFloor->text();
                seen.categoryShown = ed->beCategory->text();
                seen.features = ed->dbgFeat->RecordCount();
                shot(ed, QStringLiteral("hotel_room_editor.png"));
                // The editor is only looked at, so it is left by reject() and the room stays as it
                // was for the rest of the test.
                ed->reject();
            });
            f->frMaster->ExecuteGridAction(eacEdit);
            EXPECT_TRUE(modal.done());
        }
        for (const char* t : {"DIC_FLOOR", "DIC_ROOM_CAT", "DIC_ROOM_FEAT", "DIC_VISIT", "DIC_RESERV_GUARANTS"}) {
            TfDicEx* c = open(m, t);
            // A catalogue that does not open leaves a marked entry instead of ending the loop. The
            // comparison after the run then names it and still shows the titles of the others.
            seen.catalogueTitles << (c ? c->windowTitle() : QStringLiteral("(not opened) ") + QLatin1String(t));
            // The QByteArray makes this a comparison of text; two bare char pointers would be
            // compared by address.
            if (c && QByteArray(t) == "DIC_VISIT")
                shot(m, QStringLiteral("hotel_visit_purposes.png"));
        }
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    ASSERT_TRUE(seen.opened);
    EXPECT_EQ(seen.title, QStringLiteral("Номерний фонд"));
    EXPECT_EQ(seen.rooms, (QStringList{QStringLiteral("101"), QStringLiteral("102"), QStringLiteral("103")}));
    EXPECT_EQ(seen.cardTitle, QStringLiteral("Номер"));
    EXPECT_TRUE(seen.cardText.startsWith(QStringLiteral("Номер: 101\r\nПоверх: 1 поверх\r\nКорпус: Корпус А\r\n"
                                                        "Категорія: Стандарт\r\n\r\nЗручності: \r\n")))
        << seen.cardText.toStdString();
    EXPECT_TRUE(seen.cardText.contains(QStringLiteral("\r\n  - Wi-Fi\r\n")));
    EXPECT_TRUE(seen.cardText.contains(QStringLiteral("\r\n  - Кондиціонер\r\n")));
    EXPECT_FALSE(seen.cardText.contains(QStringLiteral("Балкон")));
    EXPECT_TRUE(seen.cardNavDisabled) << "a room without photos";
    EXPECT_TRUE(seen.cardClosedByEsc);
    EXPECT_EQ(seen.editorTitle, QStringLiteral("Номер"));
    EXPECT_EQ(seen.floorShown, QStringLiteral("1 поверх"));
    EXPECT_EQ(seen.categoryShown, QStringLiteral("Стандарт"));
    // The editor's count has to agree with the card, which listed two conveniences for the same
    // room: Wi-Fi and the air conditioner.
    EXPECT_EQ(seen.features, 2);
    EXPECT_EQ(seen.catalogueTitles,
              (QStringList{QStringLiteral("Поверхи"), QStringLiteral("Категорії номерів"),
                           QStringLiteral("Зручності номерів"), QStringLiteral("Мети візиту"),
                           QStringLiteral("Гарантії бронювання")}));
}

// Runs the program twice over the same two categories, first with the channel manager off and then
// with it on. The order matters: rows are deleted only in the second pass, so both passes start
// with both categories present.
TEST_F(HotelMenu, AChannelManagerCategoryIsKeptAndItsSaleItemsShowOnlyWithTheChannelManager)
{
    sql(QStringLiteral("insert into DIC_ROOM_CAT (ID, NAME, MAX_BASE, MAX_ADD, IS_OUTSIDE) values (8991, 'Люкс TL', 2, 0, 1)"));
    sql(QStringLiteral("insert into DIC_ROOM_CAT (ID, NAME, MAX_BASE, MAX_ADD, IS_OUTSIDE) values (8992, 'Економ', 1, 0, null)"));
    for (int use : {0, 1}) {
        SCOPED_TRACE(use);
        sql(QStringLiteral("update CFG_GLOBAL_OPTIONS set USE_TRAVEL_LINE = :U where ID = 1"), {use});
        // saleShown starts as true so that the pass without the channel manager has to clear it,
        // while colourShown starts as false because the colour item is expected in both passes.
        bool saleShown = true, colourShown = false, outsideBold = false, otherBold = false;
        UiScript script;
        atBackOffice(script, [&](TfMain* m) {
            auto* f = qobject_cast<TfDIC_ROOM_CAT*>(open(m, "DIC_ROOM_CAT"));
            ASSERT_TRUE(f && f->frTree->SelectNode(0));
            QTest::qWait(20);
            saleShown = f->acTLStartSeling->isVisible() && f->acTLStopSeling->isVisible();
            colourShown = f->acSetColor->isVisible() && f->frMaster->pm->actions().contains(f->acSetColor);
            if (use == 1) {
                dataset::Query* q = f->frMaster->qr();
                q->fetchAll();
                // The channel manager's category cannot be deleted; the other one can.
                ASSERT_TRUE(q->locate(QStringLiteral("ID"), {id(8991)}));
                const int idField = q->fieldIndex(QStringLiteral("ID"));
                for (int r = 0; r < q->rowCount(); ++r) {
                    // Each row gets a fresh style option, so bold set for one row cannot carry
                    // over to the next. Calling the draw handler directly lets the test read the
                    // font it chose without painting anything.
                    QStyleOptionViewItem o;
                    // The query's row r and the model's row r are taken to be the same record; the
                    // ID test below relies on that.
                    f->frMaster->GridOnDrawColumnCell(o, f->frMaster->GridDB()->model()->index(r, 0));
                    if (q->cellValue(r, idField).toLongLong() == 8991)
                        outsideBold = o.font.bold();
                    else if (o.font.bold())
                        otherBold = true;
                }
                // The current row is still 8991 from the locate() above, since the loop addresses
                // rows by index and does not move the cursor itself. No modal script is armed
                // here, unlike for the second deletion, which is expected to ask for confirmation.
                f->frMaster->ExecuteGridAction(eacDel);
                ASSERT_TRUE(q->locate(QStringLiteral("ID"), {id(8992)}));
                ModalScript modal;
                modal.then([](QWidget* w) {
                    // The button is found by its object name and not by its caption, so the step
                    // does not depend on the language of the interface.
                    if (auto* yes = w->findChild<QPushButton*>(QStringLiteral("Yes")))
                        QTest::mouseClick(yes, Qt::LeftButton);
                });
                f->frMaster->ExecuteGridAction(eacDel);
                EXPECT_TRUE(modal.done());
                shot(m, QStringLiteral("hotel_room_categories.png"));
            }
        });
        EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
        EXPECT_TRUE(script.done());
        EXPECT_EQ(saleShown, use == 1);
        EXPECT_TRUE(colourShown);
        if (use == 1) {
            EXPECT_TRUE(outsideBold);
            EXPECT_FALSE(otherBold);
            // The grid could hide a row that still exists, so the outcome is read from the table:
            // one row left for 8991 and none for 8992.
            EXPECT_EQ(sql(QStringLiteral("select count(*) from DIC_ROOM_CAT where ID = 8991")).value(0).toInt(), 1);
            EXPECT_EQ(sql(QStringLiteral("select count(*) from DIC_ROOM_CAT where ID = 8992")).value(0).toInt(), 0);
        }
    }
}

// Presses the start-of-sale item twice on one category. The first press must send one request,
// show one message and set IS_STARTED to 1; the second must find the category started and do
// nothing.
TEST_F(HotelMenu, OpeningTheSaleOfAChannelManagerCategorySendsItAndMarksItStarted)
{
    tarvik::emulators::HttpServiceEmulator server;
    // Whatever is asked, the emulator answers with the same success envelope. What the program
    // actually sent is checked later from the requests the emulator kept.
    server.setHandler([](const auto&) {
        tarvik::emulators::HttpServiceEmulator::Reply r;
        r.contentType = "text/xml";
        r.body = "<s:Envelope xmlns:s='e'><s:Body><OTA_HotelAvailNotifRS><Success/></OTA_HotelAvailNotifRS></s:Body>"
                 "</s:Envelope>";
        return r;
    });
    // The client must accept the emulator's certificate before the program makes its first call.
    // The setting is made through a free function and does not go away with the server object, so
    // it is put back by hand after the run.
    tarvik::integrations::setHttpsTrustFile(server.caFile());
    // The port is known only once the emulator exists, so the address is put together at run time
    // and set before the session starts.
    hotel::SetChannelManagerHost(QStringLiteral("127.0.0.1:%1").arg(server.port()));
    sql(QStringLiteral("update CFG_GLOBAL_OPTIONS set USE_TRAVEL_LINE = 1, TRAVEL_LINE_USER = 'desk', "
                       "TRAVEL_LINE_HOTEL_CODE = 'H-77' where ID = 1"));
    // The password is written in its stored, encoded form, while the request is later expected to
    // carry the plain one, so the test covers the decoding as well.
    sql(QStringLiteral("update CFG_SERVICE_SECRETS set TRAVEL_LINE_PASS = :P where ID = 1"),
        {QString::fromLatin1(EncodeStoredPassword("Pa55"))});
    sql(QStringLiteral("insert into DIC_ROOM_CAT (ID, NAME, MAX_BASE, MAX_ADD, IS_OUTSIDE) values (8991, 'Люкс TL', 2, 0, 1)"));
    // The row shares its ID with the category. Its ROOMTYPECODE is what the request must carry as
    // InvTypeCode, and IS_STARTED at 0 is what lets the first press send anything.
    sql(QStringLiteral("insert into DIC_ROOM_CAT_TL (ID, ROOMTYPECODE, IS_STARTED) values (8991, 'LUX', 0)"));
    QStringList messages;
    std::size_t afterSecondPress = 0;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        auto* f = qobject_cast<TfDIC_ROOM_CAT*>(open(m, "DIC_ROOM_CAT"));
        ASSERT_TRUE(f && f->frTree->SelectNode(0));
        QTest::qWait(20);
        ASSERT_TRUE(f->frMaster->qr()->locate(QStringLiteral("ID"), {id(8991)}));
        {
            ModalScript modal;
            modal.okMessage();
            f->acTLStartSeling->trigger();
            EXPECT_TRUE(modal.done());
            messages = modal.messages;
        }
        // Started already: nothing is sent and nothing shown.
        ASSERT_TRUE(f->frMaster->qr()->locate(QStringLiteral("ID"), {id(8991)}));
        f->acTLStartSeling->trigger();
        // Counted straight after the second press, still inside the session. The check after the
        // run looks at the total again and would also catch a request sent later.
        afterSecondPress = server.requests().size();
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    tarvik::integrations::setHttpsTrustFile(QString());
    // This has to be an ASSERT: front() on an empty list is undefined, so the checks below may run
    // only when a request arrived.
    ASSERT_EQ(server.requests().size(), 1u);
    const auto request = server.requests().front();
    EXPECT_TRUE(request.headers.value("soapaction").endsWith("/Api/TLConnect/HotelAvailNotifRQ"));
    EXPECT_TRUE(request.body.contains("InvTypeCode=\"LUX\""));
    EXPECT_TRUE(request.body.contains("<RestrictionStatus Status=\"Open\"/>"));
    EXPECT_TRUE(request.body.contains("Username=\"desk\" Password=\"Pa55\""));
    EXPECT_EQ(afterSecondPress, 1u);
    EXPECT_EQ(messages, QStringList{msgText(QStringLiteral("tlavailablesended"))});
    EXPECT_EQ(sql(QStringLiteral("select IS_STARTED from DIC_ROOM_CAT_TL where ID = 8991")).value(0).toInt(), 1);
}

// Picks a colour twice for one category, first the colour it already has and then another, and
// compares the grid's value after each choice.
TEST_F(HotelMenu, TheColourIsWrittenOnlyWhenAnotherOneIsChosen)
{
    // In the stored form the red byte is the lowest one, so 255 is 0x0000FF, which is pure red.
    // QColor(0, 0, 255) has its 255 in the highest of the three bytes and becomes 0xFF0000.
    sql(QStringLiteral("update DIC_ROOM_CAT set COLOR = 255 where ID = 8460"));
    QVariant afterSame, afterOther;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        auto* f = qobject_cast<TfDIC_ROOM_CAT*>(open(m, "DIC_ROOM_CAT"));
        ASSERT_TRUE(f && f->frTree->SelectNode(0));
        QTest::qWait(20);
        ASSERT_TRUE(f->frMaster->qr()->locate(QStringLiteral("ID"), {id(8460)}));
        // Red has to come first. Choosing it leaves 255 in place, so the second dialog opens on
        // red too and the currentColor() check holds in both rounds; with blue first, the second
        // round would open on blue.
        for (QColor pick : {QColor(255, 0, 0), QColor(0, 0, 255)}) {
            ModalScript modal;
            modal.then([pick](QWidget* w) {
                auto* d = qobject_cast<QColorDialog*>(w);
                ASSERT_TRUE(d);
                EXPECT_EQ(d->currentColor(), QColor(255, 0, 0)) << "the stored 255 is red";
                d->setCurrentColor(pick);
                d->accept();
            });
            f->acSetColor->trigger();
            EXPECT_TRUE(modal.done());
            (pick == QColor(255, 0, 0) ? afterSame : afterOther) =
                f->frMaster->qr()->value(QStringLiteral("COLOR"));
        }
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(afterSame.toInt(), 255);
    // Blue in the stored form 0x00BBGGRR.
    EXPECT_EQ(afterOther.toInt(), 0xFF0000);
    // The grid's value was compared above; this reads the table itself, so a change that reached
    // only the screen would be noticed.
    EXPECT_EQ(sql(QStringLiteral("select COLOR from DIC_ROOM_CAT where ID = 8460")).value(0).toInt(), 0xFF0000);
}

TEST_F(HotelMenu, TheReservationJournalShowsTheDemoStayAndItsStayFilterEndsBeforeTheNextDay)
{
    // Three stays around the 5th of March, one that starts and ends today, and an empty
    // folder.
    struct Stay {
        qlonglong id;
        const char* start;
        const char* stop;
    };
    // The start times sit on the edges of a filter from 1 to 5 March. 8981 starts exactly at its
    // first moment, 8982 one minute before the last day ends, and 8983 at the midnight that
    // already belongs to the 6th.
    const Stay stays[] = {{8981, "2025-03-01 00:00:00", "2025-03-02 12:00:00"},
                          {8982, "2025-03-05 23:59:00", "2025-03-07 12:00:00"},
                          {8983, "2025-03-06 00:00:00", "2025-03-08 12:00:00"}};
    for (const Stay& st : stays) {
        // A stay takes three rows: the reservation, its line and the accommodation with the dates.
        // They live in separate tables, so one number serves as the key of each and as the HD_ID
        // links between them, and nothing has to be looked up.
        sql(QStringLiteral("insert into JOR_HT_RESERVATION (ID, GRP_ID, NUM, DATE_TIME, PAYER_TYPE_ID) values (:ID, 0, :N, "
                           "'2025-02-20 10:00:00', 2)"),
            {id(st.id), QStringLiteral("T-%1").arg(st.id)});
        sql(QStringLiteral("insert into JOR_HT_RESERVATION_DT (ID, HD_ID, STATUS) values (:ID, :HD, 1)"),
            {id(st.id), id(st.id)});
        sql(QStringLiteral("insert into JOR_HT_ACCOM (ID, HD_ID, ROOM_ID, DATE_START, DATE_STOP) values (:ID, :HD, 8461, "
                           "cast(:A as timestamp), cast(:B as timestamp))"),
            {id(st.id), id(st.id), QString::fromLatin1(st.start), QString::fromLatin1(st.stop)});
    }
    sql(QStringLiteral("insert into JOR_HT_RESERVATION (ID, GRP_ID, NUM, DATE_TIME, PAYER_TYPE_ID) values (8984, 0, 'T-today', "
                       "current_timestamp, 2)"));
    sql(QStringLiteral("insert into JOR_HT_RESERVATION_DT (ID, HD_ID, STATUS) values (8984, 8984, 1)"));
    // The stay runs from 9:00 to 20:00 of the database's current date, so it meets both of the
    // filter's today conditions on whatever day the test is run.
    sql(QStringLiteral("insert into JOR_HT_ACCOM (ID, HD_ID, ROOM_ID, DATE_START, DATE_STOP) values (8984, 8984, 8461, "
                       "dateadd(9 hour to cast(current_date as timestamp)), dateadd(20 hour to cast(current_date as timestamp)))"));
    // No reservation is given this group's number, so the folder stays empty until the check of
    // the locked detail buttons.
    sql(QStringLiteral("insert into JOR_HT_RESERVATION_GRP (ID, PARENT_ID, NAME) values (8985, 0, 'Порожня')"));

    struct {
        bool opened = false;
        QString title;
        bool demoListed = false;
        QString guest, room;
        int status = -1;
        QString marchFilter, todayFilter;
        bool emptyFolderLocked = false, demoFolderOpen = false;
        QString editorTitle, payerShown, kindShown;
        QVariant payerOnOpen, payerAfterPick;
    } seen;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        m->resize(1366, 768);
        QAction* a = m->action(QStringLiteral("acJOR_HT_RESERVATION"));
        ASSERT_TRUE(a && a->isVisible());
        a->trigger();
        QTest::qWait(30);
        TfJOR_HT_RESERVATION* j = m->findChild<TfJOR_HT_RESERVATION*>();
        ASSERT_TRUE(j);
        seen.opened = true;
        seen.title = j->windowTitle();
        // The period of the demo's reservation, typed into the journal's dates.
        SetFilterDateValue(j->dtFROM_DATE_TIME, QDate::currentDate().addDays(-30));
        SetFilterDateValue(j->dtTO_DATE_TIME, QDate::currentDate());
        QTest::qWait(20);
        ASSERT_TRUE(j->frTree->SelectNode(0));
        QTest::qWait(20);
        dataset::Query* head = j->frMaster->qr();
        ASSERT_TRUE(head && head->isActive());
        head->fetchAll();
        seen.demoListed = head->locate(QStringLiteral("ID"), {id(8460)});
        // locate() has also made the demo's reservation the current one. The wait gives the detail
        // grid time to follow before its lines are read.
        QTest::qWait(20);
        dataset::Query* lines = j->frDetail->qr();
        // When the reservation or its lines are absent, the fields keep their defaults and the
        // checks after the run fail, instead of this step reading from a null or empty query.
        if (seen.demoListed && lines && lines->isActive() && lines->rowCount() > 0) {
            seen.guest = lines->value(QStringLiteral("CLIENT")).toString();
            seen.room = lines->value(QStringLiteral("ROOM_NAME")).toString();
            seen.status = lines->value(QStringLiteral("STATUS")).toInt();
        }
        seen.demoFolderOpen = j->frDetail->acAdd->isEnabled() && j->frDetail->acEdit->isEnabled();
        shot(m, QStringLiteral("hotel_reservations.png"));

        // The filter editor lives on the stack although it has a parent. That is sound because it
        // is destroyed at the end of these steps, ahead of the journal, and a QObject takes itself
        // off its parent's list when it goes. GetFilter() is called directly; the editor is shown
        // only for the picture.
        TfJOR_HT_RESERVATION_FILTER_EDITOR f(j);
        SetFilterDateValue(f.edFROM_DATE_START, QDate(2025, 3, 1));
        SetFilterDateValue(f.edTO_DATE_START, QDate(2025, 3, 5));
        seen.marchFilter = f.GetFilter();
        f.show();
        shot(&f, QStringLiteral("hotel_reservations_filter.png"));
        // Null values clear the March dates, so the second filter holds the two today conditions
        // alone. If the dates stayed, no stay could match both.
        SetFilterDateValue(f.edFROM_DATE_START, QVariant());
        SetFilterDateValue(f.edTO_DATE_START, QVariant());
        f.cbSHOW_TODAY_START->setChecked(true);
        f.cbSHOW_TODAY_STOP->setChecked(true);
        seen.todayFilter = f.GetFilter();
        f.hide();

        // The demo's reservation opens with its payer; picking the payer's kind again in
        // the list clears the payer.
        {
            ModalScript modal;
            modal.then([&seen](QWidget* w) {
                auto* ed = qobject_cast<TfJOR_HT_RESERVATION_EDITOR*>(w);
                ASSERT_TRUE(ed);
                QTest::qWait(20);
                seen.editorTitle = ed->windowTitle();
                seen.payerOnOpen = ed->DataSource()->value(QStringLiteral("PAYER_ID"));
                seen.payerShown = ed->edPayerID->text();
                seen.kindShown = ed->edPayerType->currentText();
                shot(ed, QStringLiteral("hotel_reservation_editor.png"));
                // The signal is emitted by hand because the same index is chosen again. Setting
                // the current index to its present value would signal nothing, whereas activated()
                // stands for the user's choice even when the choice is unchanged.
                emit ed->edPayerType->activated(ed->edPayerType->currentIndex());
                seen.payerAfterPick = ed->DataSource()->value(QStringLiteral("PAYER_ID"));
                ed->reject();
            });
            // The row is located again right before editing, so the editor opens on the demo's
            // reservation whatever happened to the current row since.
            ASSERT_TRUE(head->locate(QStringLiteral("ID"), {id(8460)}));
            j->frMaster->ExecuteGridAction(eacEdit);
            EXPECT_TRUE(modal.done());
        }
        ASSERT_TRUE(j->frTree->SelectNode(8985));
        QTest::qWait(20);
        // The counterpart of demoFolderOpen: with no reservation in the folder there is nothing a
        // detail line could belong to, so both adding and editing must be off.
        seen.emptyFolderLocked = !j->frDetail->acAdd->isEnabled() && !j->frDetail->acEdit->isEnabled();
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    ASSERT_TRUE(seen.opened);
    EXPECT_EQ(seen.title, QStringLiteral("Бронювання номерів"));
    EXPECT_TRUE(seen.demoListed);
    EXPECT_FALSE(seen.guest.isEmpty());
    EXPECT_EQ(seen.room, QStringLiteral("101"));
    EXPECT_EQ(seen.status, 2);
    EXPECT_TRUE(seen.demoFolderOpen);
    EXPECT_TRUE(seen.emptyFolderLocked);
    EXPECT_EQ(seen.editorTitle, QStringLiteral("Бронювання"));
    EXPECT_EQ(seen.payerOnOpen.toLongLong(), 4690);
    EXPECT_FALSE(seen.payerShown.isEmpty());
    EXPECT_EQ(seen.kindShown, QStringLiteral("Клієнт"));
    EXPECT_TRUE(seen.payerAfterPick.isNull());
    // Cancel kept the stored payer.
    EXPECT_EQ(sql(QStringLiteral("select PAYER_ID from JOR_HT_RESERVATION where ID = 8460")).value(0).toLongLong(), 4690);

    // 1 to 5 March: from the 1st 00:00 up to, not including, the 6th 00:00.
    EXPECT_TRUE(seen.marchFilter.contains(QStringLiteral("(A.DATE_START >= '01.03.2025 00:00:00')")))
        << seen.marchFilter.toStdString();
    EXPECT_TRUE(seen.marchFilter.contains(QStringLiteral("(A.DATE_START < '06.03.2025 00:00:00')")))
        << seen.marchFilter.toStdString();
    // Runs a filter text through the stored procedure and returns which of the five known
    // reservations it lets through. Asking for each ID separately keeps other data out of the
    // result. The count must be exactly 1, so a reservation returned twice is dropped from the
    // list and fails the comparison.
    auto listed = [this](const QString& filter) {
        QList<qlonglong> ids;
        for (qlonglong r : {8460LL, 8981LL, 8982LL, 8983LL, 8984LL})
            if (sql(QStringLiteral("select count(*) from Z$JOR_HT_RESERVATION_S(0, :F) where R_ID = :R"), {filter, id(r)})
                    .value(0)
                    .toInt() == 1)
                ids << r;
        return ids;
    };
    // 8981 at 00:00 on the 1st meets the inclusive lower bound, and 8982 at 23:59 on the 5th is
    // still below the 6th 00:00. 8983 starts exactly at that upper bound and is left out.
    EXPECT_EQ(listed(seen.marchFilter), (QList<qlonglong>{8981, 8982}));
    EXPECT_EQ(listed(seen.todayFilter), (QList<qlonglong>{8984}));
    // The control case: without a filter all five come back, so the shorter lists above are the
    // work of the filter and not of missing data.
    EXPECT_EQ(listed(QString()), (QList<qlonglong>{8460, 8981, 8982, 8983, 8984}));
}

// Adds a visit purpose to see the defaults a new record starts with, then opens two more editors
// for their titles. The defaults are read from the record and from the check boxes, since either
// could be right while the other is wrong.
TEST_F(HotelMenu, ANewVisitPurposeStartsWithoutTouristFeeCountingPersonsAndTheEditorsShowInUkrainian)
{
    struct {
        QVariant fee, perPerson;
        bool feeBoxOff = false, personBoxOn = false;
        QString feeText;
        QStringList titles;
        qlonglong newId = 0;
    } seen;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        TfDicEx* v = open(m, "DIC_VISIT");
        ASSERT_TRUE(v && v->frTree->SelectNode(0));
        QTest::qWait(20);
        {
            ModalScript modal;
            modal.then([&seen](QWidget* w) {
                auto* ed = qobject_cast<TfDIC_VISIT_EDITOR_EX*>(w);
                ASSERT_TRUE(ed);
                seen.titles << ed->windowTitle();
                seen.fee = ed->DataSource()->value(QStringLiteral("IS_TOURIST_FEE"));
                seen.perPerson = ed->DataSource()->value(QStringLiteral("IS_USE_PERSON_CNT"));
                seen.feeBoxOff = !ed->cbIS_TOURIST_FEE->isChecked();
                seen.personBoxOn = ed->cbIS_USE_PERSON_CNT->isChecked();
                seen.feeText = ed->cbIS_TOURIST_FEE->text();
                // The name is in Latin letters because QTest::keyClicks passes each character on
                // as Latin-1, which has no Cyrillic.
                QTest::keyClicks(ed->edNAME, QStringLiteral("Forum 2027"));
                shot(ed, QStringLiteral("hotel_visit_editor.png"));
                ed->accept();
            });
            v->frMaster->ExecuteGridAction(eacAdd);
            EXPECT_TRUE(modal.done());
            // After accept() the grid is expected to stand on the new record. Its ID is kept now,
            // while the window exists, and is used after the run to read the stored row.
            seen.newId = v->frMaster->qr()->value(QStringLiteral("ID")).toLongLong();
        }
        for (const char* t : {"DIC_ROOM_CAT", "DIC_FLOOR"}) {
            TfDicEx* c = open(m, t);
            ASSERT_TRUE(c && c->frTree->SelectNode(0));
            QTest::qWait(20);
            // The script belongs to one pass of the loop, so each editor has its own step and its
            // own done() check.
            ModalScript modal;
            modal.then([&seen, t](QWidget* w) {
                seen.titles << w->windowTitle();
                shot(w, QStringLiteral("hotel_editor_%1.png").arg(QLatin1String(t)));
                static_cast<QDialog*>(w)->reject();
            });
            c->frMaster->ExecuteGridAction(eacEdit);
            EXPECT_TRUE(modal.done());
        }
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(seen.fee.toInt(), 0);
    EXPECT_EQ(seen.perPerson.toInt(), 1);
    EXPECT_TRUE(seen.feeBoxOff);
    EXPECT_TRUE(seen.personBoxOn);
    EXPECT_EQ(seen.feeText, QStringLiteral("Туристичний збір"));
    EXPECT_EQ(seen.titles, (QStringList{QStringLiteral("Мета візиту"), QStringLiteral("Категорія номера"),
                                        QStringLiteral("Поверх")}));
    const QVariantList row =
        sql(QStringLiteral("select NAME, IS_TOURIST_FEE, IS_USE_PERSON_CNT from DIC_VISIT where ID = :ID"), {id(seen.newId)});
    EXPECT_EQ(row.value(0).toString(), QStringLiteral("Forum 2027"));
    EXPECT_EQ(row.value(1).toInt(), 0);
    EXPECT_EQ(row.value(2).toInt(), 1);
}

// Needs neither the fixture nor a database, because the function under test only turns a name, a
// value and a date flag into text. A condition that is not empty ends in AND, so whoever uses it
// has to put something after it.
TEST(HotelReservationFilter, SavedNodesNameTheStaysDatesAndTheReservationsColumns)
{
    const QDateTime march5(QDate(2025, 3, 5), QTime(0, 0));
    // The prefix gives the comparison and the rest gives the column: FROM_ becomes >= and TO_
    // becomes <. For a date, TO_ moves to the next day, so the 5th turns into "< 06.03.2025
    // 00:00:00" and the whole 5th is kept. TO_DATE_STOP arrives as text without the date flag and
    // must still be treated as a date. The quote inside a text value is doubled.
    const struct {
        const char* name;
        QVariant value;
        bool isDate;
        const char* condition; // empty: left to the framework
    } cases[] = {
        {"FROM_DATE_START", march5, true, " (A.DATE_START >= '05.03.2025 00:00:00') AND "},
        {"TO_DATE_START", march5, true, " (A.DATE_START < '06.03.2025 00:00:00') AND "},
        {"TO_DATE_STOP", QStringLiteral("2025-03-05 00:00:00"), false, " (A.DATE_STOP < '06.03.2025 00:00:00') AND "},
        {"FROM_DATE_TIME", march5, true, " (RES.DATE_TIME >= '05.03.2025 00:00:00') AND "},
        {"FROM_NUM", QStringLiteral("Г'1"), false, " (RES.NUM >= 'Г''1') AND "},
        {"TO_PAYER_ID", QStringLiteral("4690"), false, " (RES.PAYER_ID < 4690) AND "},
        {"SHOW_TODAY_START", QStringLiteral("1"), false,
         " (A.DATE_START >= current_date and A.DATE_START < current_date + 1) AND "},
        {"SHOW_TODAY_STOP", QStringLiteral("1"), false,
         " (A.DATE_STOP >= current_date and A.DATE_STOP < current_date + 1) AND "},
        {"SHOW_TODAY_START", QStringLiteral("0"), false, ""},
        {"FROM_DATE_START", QVariant(), true, ""},
        {"PAYER_ID", QStringLiteral("4690"), false, ""},
        // A stored name that is no column gives nothing of its own.
        {"FROM_ID) or (1=1", QStringLiteral("1"), false, ""},
    };
    // The expected text goes through fromUtf8 because one case holds a Cyrillic letter. The
    // streamed name tells which case failed.
    for (const auto& c : cases)
        EXPECT_EQ(HotelSavedFilterCondition(QLatin1String(c.name), c.value, c.isDate), QString::fromUtf8(c.condition))
            << c.name;
}

// A photo row needs the key of its room, and a room that is still being added has none in the
// table. Adding a photo therefore has to save the room first, yet leaving the editor by cancel
// must still undo both.
TEST_F(HotelMenu, APhotoOfANewRoomSavesTheRoomFirstAndCancelDropsBoth)
{
    struct {
        bool roomPostedFirst = false;
        int photosInEditor = -1;
        QVariant photoId;
    } seen;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        TfDicEx* f = open(m, "DIC_ROOMS_FUND");
        ASSERT_TRUE(f && f->frTree->SelectNode(8460));
        QTest::qWait(20);
        ModalScript modal;
        modal.then([&seen](QWidget* w) {
            auto* ed = qobject_cast<TfDIC_ROOMS_FUND_EDITOR*>(w);
            ASSERT_TRUE(ed);
            QTest::qWait(20);
            QTest::keyClicks(ed->edNAME, QStringLiteral("104"));
            // A second script is armed inside the first one's step: the photo dialog opens on top
            // of the room editor, which stays open meanwhile.
            ModalScript photo;
            photo.then([&seen, ed](QWidget* p) {
                // At the moment the photo dialog appears, the room must already be past inserting:
                // a record in the Edit state with an ID is one that was posted and then opened
                // again.
                seen.roomPostedFirst = ed->DataSource()->state() == dataset::State::Edit &&
                                       !ed->DataSource()->value(QStringLiteral("ID")).isNull();
                if (auto* d = qobject_cast<QDialog*>(p))
                    d->accept();
            });
            ed->dbgPhotoMat->ExecuteGridAction(eacAdd);
            EXPECT_TRUE(photo.done());
            // Read before reject(), to prove that a photo really was there; otherwise the zero
            // counts at the end would hold even if nothing had been added.
            seen.photosInEditor = ed->dbgPhotoMat->RecordCount();
            seen.photoId = ed->dbgPhotoMat->qr()->value(QStringLiteral("ID"));
            shot(ed, QStringLiteral("hotel_room_editor_photo.png"));
            ed->reject();
        });
        f->frMaster->ExecuteGridAction(eacAdd);
        EXPECT_TRUE(modal.done());
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(seen.roomPostedFirst);
    EXPECT_EQ(seen.photosInEditor, 1);
    EXPECT_FALSE(seen.photoId.isNull());
    EXPECT_EQ(sql(QStringLiteral("select count(*) from DIC_ROOMS_FUND where NAME = '104'")).value(0).toInt(), 0);
    // This counts the photos of all rooms, so it also relies on the demo data having no room photo
    // at all.
    EXPECT_EQ(sql(QStringLiteral("select count(*) from DIC_PHOTOMAT where ROOM_ID is not null")).value(0).toInt(), 0);
}

// Each hotel right the desk checks, for a user whose group holds only some of them, for
// the administrator, and in lower case.
TEST_F(HotelMenu, HotelRightsFollowTheUsersGroupAndTheAdministratorHasThemAll)
{
    // The cashier (user 3, group 3) may change prices but not base prices.
    sql(QStringLiteral("update or insert into SEC_HOTEL_PRIVILEGES (GROUP_ID, CAN_CHANGE_PRICE, CAN_SET_STATE_2) "
                       "values (3, 1, 1) matching (GROUP_ID)"));
    // The order of the keys is the order of the expected flags below. One right appears twice, in
    // upper and lower case, and the last name is no right at all.
    const char* keys[] = {"CAN_CHANGE_PRICE", "can_change_price", "CAN_CHANGE_BASE_PRICE", "CAN_SET_STATE_2",
                          "CAN_SET_STATE_3", "CAN_HT_RETURN", "NO_SUCH_RIGHT"};
    // The cashier gets true only for the two columns set above, with the lower-case spelling
    // counting as the same right. The administrator gets true even for the unknown name, so for
    // that user the answer does not depend on a stored right.
    const struct {
        const char* user;
        std::vector<bool> expected;
    } cases[] = {
        {"admin", {true, true, true, true, true, true, true}},
        {"cashier", {true, true, false, true, false, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.user);
        std::vector<bool> got;
        UiScript script;
        atBackOffice(script, [&](TfMain*) {
            // The rights are asked for inside the session, since the function takes only the name
            // of the right and the answer depends on who is logged in.
            for (const char* k : keys)
                got.push_back(HasHotelRight(QLatin1String(k)));
        });
        runAs(QLatin1String(c.user));
        EXPECT_TRUE(script.done());
        EXPECT_EQ(got, c.expected);
    }
}

// "Send all availability" queues every night of the channel manager's categories over the
// hotel's horizon and sends them at once, emptying the queue; with a workstation kept for
// the exchange it only queues them, sends nothing and says nothing.
TEST_F(HotelMenu, SendingAllAvailabilityQueuesEveryNightAndSendsItUnlessAWorkstationIsKeptForIt)
{
    tarvik::emulators::HttpServiceEmulator server;
    server.setHandler([](const auto&) {
        tarvik::emulators::HttpServiceEmulator::Reply r;
        r.contentType = "text/xml";
        r.body = "<s:Envelope xmlns:s='e'><s:Body><OTA_HotelAvailNotifRS><Success/></OTA_HotelAvailNotifRS></s:Body>"
                 "</s:Envelope>";
        return r;
    });
    tarvik::integrations::setHttpsTrustFile(server.caFile());
    hotel::SetChannelManagerHost(QStringLiteral("127.0.0.1:%1").arg(server.port()));
    // A horizon of 3 days keeps the expected nights few enough to check one by one. The null
    // TRAVEL_LINE_WS_ID is the case in which no workstation is kept for the exchange.
    sql(QStringLiteral("update CFG_GLOBAL_OPTIONS set USE_TRAVEL_LINE = 1, TRAVEL_LINE_USER = 'desk', "
                       "TRAVEL_LINE_HOTEL_CODE = 'H-77', HOTEL_RESERVATION_DAYS = 3, TRAVEL_LINE_WS_ID = null where ID = 1"));
    sql(QStringLiteral("update CFG_SERVICE_SECRETS set TRAVEL_LINE_PASS = :P where ID = 1"),
        {QString::fromLatin1(EncodeStoredPassword("Pa55"))});
    sql(QStringLiteral("insert into DIC_ROOM_CAT (ID, NAME, MAX_BASE, MAX_ADD, IS_OUTSIDE) values (8991, 'Люкс TL', 2, 0, 1)"));
    sql(QStringLiteral("insert into DIC_ROOM_CAT_TL (ID, ROOMTYPECODE, IS_STARTED) values (8991, 'LUX', 1)"));
    // Each press is a complete session of its own, so the second one starts after the workstation
    // option has been changed in the database.
    auto press = [&](QStringList& messages) {
        UiScript script;
        atBackOffice(script, [&](TfMain* m) {
            auto* f = qobject_cast<TfDIC_ROOM_CAT*>(open(m, "DIC_ROOM_CAT"));
            ASSERT_TRUE(f && f->frTree->SelectNode(0));
            QTest::qWait(20);
            ASSERT_TRUE(f->acTLSendAllAvailable->isVisible());
            ASSERT_TRUE(f->frMaster->pm->actions().contains(f->acTLSendAllAvailable));
            // done() is not checked here, as it is elsewhere, because the second press is expected
            // to show no message. The recorded messages tell the two outcomes apart.
            ModalScript modal;
            modal.okMessage();
            f->acTLSendAllAvailable->trigger();
            QTest::qWait(30);
            messages = modal.messages;
        });
        EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
        EXPECT_TRUE(script.done());
    };
    QStringList sent, kept;
    press(sent);
    ASSERT_EQ(server.requests().size(), 1u);
    const QByteArray body = server.requests().front().body;
    EXPECT_TRUE(body.contains("InvTypeCode=\"LUX\"")) << body.constData();
    // With d running from 0 to 2, the request must name today and the next two days, one date for
    // each night of the horizon.
    for (int d = 0; d < 3; ++d)
        EXPECT_TRUE(body.contains(QDate::currentDate().addDays(d).toString(Qt::ISODate).toLatin1())) << d;
    EXPECT_EQ(sent, QStringList{msgText(QStringLiteral("tlavailablesended"))});
    // An empty queue after a successful sending is what keeps the same nights from being sent
    // again, and it also gives the second press a clean start for the row count below.
    EXPECT_EQ(sql(QStringLiteral("select count(*) from JOR_HT_RESERVATION_TL_LOG2 where CATEG_ID = 8991")).value(0).toInt(),
              0);

    sql(QStringLiteral("update CFG_GLOBAL_OPTIONS set TRAVEL_LINE_WS_ID = 7 where ID = 1"));
    press(kept);
    tarvik::integrations::setHttpsTrustFile(QString());
    // Still the one request of the first press, so the second press sent nothing.
    EXPECT_EQ(server.requests().size(), 1u);
    EXPECT_TRUE(kept.isEmpty()) << kept.join(u'|').toStdString();
    // The three nights are queued as one row and not as three. DATE_TO is the last night itself,
    // so today plus 2 closes a range of 3 days.
    EXPECT_EQ(sql(QStringLiteral("select count(*), min(DATE_FROM), max(DATE_TO) from JOR_HT_RESERVATION_TL_LOG2 where "
                                 "CATEG_ID = 8991")),
              (QVariantList{1, QDate::currentDate(), QDate::currentDate().addDays(2)}));
}

// "Load the channel manager's room types" takes them in as categories of the channel
// manager's group, made at the first import, and tells how many came.
TEST_F(HotelMenu, LoadingTheChannelManagersRoomTypesMakesCategoriesAndSaysHowMany)
{
    tarvik::emulators::HttpServiceEmulator server;
    server.setHandler([](const auto&) {
        tarvik::emulators::HttpServiceEmulator::Reply r;
        // The reply offers a single room type, so the import can be followed by its code STD9 and
        // its name into the category table.
        r.contentType = "text/xml; charset=utf-8";
        r.body = "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
                 "<OTA_HotelAvailRS xmlns=\"http://www.opentravel.org/OTA/2003/05\" Version=\"1.15\"><Success/>"
                 "<RoomStays><RoomStay><RoomTypes>"
                 "<RoomType RoomTypeCode=\"STD9\" RoomType=\"Room\"><RoomDescription Name=\"Стандарт TL\"/>"
                 "<Occupancy MinOccupancy=\"1\" MaxOccupancy=\"2\"/></RoomType>"
                 "</RoomTypes></RoomStay></RoomStays></OTA_HotelAvailRS></soap:Body></soap:Envelope>";
        return r;
    });
    tarvik::integrations::setHttpsTrustFile(server.caFile());
    hotel::SetChannelManagerHost(QStringLiteral("127.0.0.1:%1").arg(server.port()));
    sql(QStringLiteral("update CFG_GLOBAL_OPTIONS set USE_TRAVEL_LINE = 1, TRAVEL_LINE_USER = 'desk', "
                       "TRAVEL_LINE_HOTEL_CODE = 'H-77' where ID = 1"));
    sql(QStringLiteral("update CFG_SERVICE_SECRETS set TRAVEL_LINE_PASS = :P where ID = 1"),
        {QString::fromLatin1(EncodeStoredPassword("Pa55"))});
    // Clearing the group makes this the first import, the case in which the import has to create
    // the group itself and store its ID in the options.
    sql(QStringLiteral("update CFG_GLOBAL_OPTIONS set TRAVEL_LINE_CATEGORY_GRP = null where ID = 1"));
    QStringList messages;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        auto* f = qobject_cast<TfDIC_ROOM_CAT*>(open(m, "DIC_ROOM_CAT"));
        ASSERT_TRUE(f && f->frTree->SelectNode(0));
        QTest::qWait(20);
        ASSERT_TRUE(f->acTLLoadCategories->isVisible());
        ModalScript modal;
        modal.okMessage();
        f->acTLLoadCategories->trigger();
        EXPECT_TRUE(modal.done());
        messages = modal.messages;
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    tarvik::integrations::setHttpsTrustFile(QString());
    EXPECT_EQ(server.requests().size(), 1u);
    // Exactly one message is expected, and the ASSERT also protects the access to messages[0]
    // below.
    ASSERT_EQ(messages.size(), 1);
    // Only the beginning is compared, because the number of imported categories is added to the
    // message text.
    EXPECT_TRUE(messages[0].startsWith(msgText(QStringLiteral("tlimportedcnt")))) << messages[0].toStdString();
    // The first import, from a working session, made the channel manager's group and named
    // it in the global options.
    EXPECT_EQ(sql(QStringLiteral("select count(*), max(C.IS_OUTSIDE), max(G.NAME) from DIC_ROOM_CAT C join "
                                 "DIC_ROOM_CAT_TL T on T.ID = C.ID join CFG_GLOBAL_OPTIONS O on O.ID = 1 join "
                                 "DIC_ROOM_CAT_GRP G on G.ID = O.TRAVEL_LINE_CATEGORY_GRP and G.ID = C.GRP_ID "
                                 "where T.ROOMTYPECODE = 'STD9' and C.NAME = 'Стандарт TL'")),
              (QVariantList{1, 1, QStringLiteral("TravelLine")}));
}

} // namespace
