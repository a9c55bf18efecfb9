// The demo hotel's tariff plans as the administrator opens them from the main menu: the
// plans with their weekdays, the room categories of a plan and their prices, the editors,
// the copy of a price row with its short-stay prices and surcharges, and the rights of a
// plan's folder.
#include "tarvik/app/tests/program_fixture.h"
#include "tarvik/forms/UfrTree.h"
#include "tarvik/forms/uGeoGrid.h"
#include "common/options/stored_password.h"
#include "tarvik/hotel/tariff_plans.h"
#include "tarvik/hotel/travel_line_xml.h"
#include "tarvik/integrations/http_client.h"
#include "test/emulators/http_service/http_service_emulator.h"
#include "test/support/modal.h"

#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QStyleOptionViewItem>
#include <QTabWidget>

using namespace tarvik;
using tarvik::test::ModalScript;
using tarvik::test::ProgramFixture;
using tarvik::test::UiScript;
using tarvik::test::childNamed;
using tarvik::test::shot;

namespace {

// Record ids are 64-bit; a bare literal in a braced list would make a QVariant of int.
QVariant id(qlonglong v) { return QVariant::fromValue<qlonglong>(v); }

// Returns null when the menu item is missing, hidden or disabled, or when the window did not
// appear, so an ASSERT in the caller covers all of these.
TfDIC_TARIFF_PLAN* openPlans(TfMain* m)
{
    QAction* a = m->action(QStringLiteral("acDIC_TARIFF_PLAN"));
    if (!a || !a->isVisible() || !a->isEnabled())
        return nullptr;
    a->trigger();
    QTest::qWait(30);
    return qobject_cast<TfDIC_TARIFF_PLAN*>(childNamed(m, QStringLiteral("fDIC_TARIFF_PLAN")));
}

// Gives the text the grid paints, not the stored value: it calls the grid's own drawing handler
// with an empty option and reads what was put there. recNo counts from 1 and model rows from 0, so
// record 3 is row 2. The field has to be a column of the grid, or the index is invalid.
QString shownText(uGeoGrid::TfrGrid* grid, const char* field)
{
    int column = -1;
    for (int c = 0; c < grid->GridDB()->model()->columnCount(); ++c)
        if (grid->GridDB()->fieldNameOfColumn(c) == QLatin1String(field))
            column = c;
    QStyleOptionViewItem option;
    grid->GridOnDrawColumnCell(option, grid->GridDB()->model()->index(grid->qr()->recNo() - 1, column));
    return option.text;
}

// Reads by row number and does not move the current record, so the grids that depend on it stay as
// they are. fetchAll comes first so that rowCount covers the whole result.
QStringList column(dataset::Query* q, const char* field)
{
    QStringList out;
    q->fetchAll();
    for (int r = 0; r < q->rowCount(); ++r)
        out << q->cellValue(r, q->fieldIndex(QLatin1String(field))).toString();
    return out;
}

class TariffPlansMenu : public ProgramFixture {};

// Reads the demo plans as the grid shows them, then adds a plan with two days checked and follows
// the day mask from the editor to the database and back to the grid.
TEST_F(TariffPlansMenu, TheDemoPlanShowsItsCategoriesAndPricesAndANewPlanKeepsTheCheckedDays)
{
    // The steps fill this while the program runs. Starting values such as -1 and false are ones
    // the checks refuse, so a step that was not reached shows up.
    struct {
        QString title, mainDays, weekendDays, newDays;
        QStringList categories, prices;
        int newMask = -1, newPriceList = -1, editorHeight = 0;
        bool newDateIsToday = false, rateComboHidden = false;
    } seen;
    // A new plan should start with the first price type by ID; the expected value is taken from
    // the database, not written down here.
    const int firstPriceList = sql(QStringLiteral("select first 1 ID from DIC_TYPE_PRICE order by ID")).value(0).toInt();
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        m->resize(1366, 768);
        TfDIC_TARIFF_PLAN* f = openPlans(m);
        ASSERT_TRUE(f);
        seen.title = f->windowTitle();
        ASSERT_TRUE(f->frTree->SelectNode(9893));
        QTest::qWait(20);
        dataset::Query* plans = f->frMaster->qr();
        // The weekend plan is looked at first, so that plan 9893 is current when its categories
        // and prices are read below.
        ASSERT_TRUE(plans->locate(QStringLiteral("ID"), {id(9894)}));
        seen.weekendDays = shownText(f->frMaster, "DAYS_OF_WEEK");
        ASSERT_TRUE(plans->locate(QStringLiteral("ID"), {id(9893)}));
        seen.mainDays = shownText(f->frMaster, "DAYS_OF_WEEK");
        QTest::qWait(20);
        seen.categories = column(f->frDetail->qr(), "CATEG_NAME");
        // The third grid follows the category row, so a category has to be chosen before the
        // prices are read.
        ASSERT_TRUE(f->frDetail->qr()->locate(QStringLiteral("ID"), {id(9893)}));
        QTest::qWait(20);
        seen.prices = column(f->frDetail1->qr(), "PRICE");
        shot(m, QStringLiteral("tariff_plans.png"));

        ModalScript modal;
        // The step has to be queued before acAdd is triggered, because the trigger does not return
        // until the editor is closed.
        modal.then([&](QWidget* w) {
            auto* e = qobject_cast<TfDIC_TARIFF_PLAN_EDITOR*>(w);
            ASSERT_TRUE(e);
            dataset::Query* q = e->DataSource();
            seen.newDateIsToday = q->value(QStringLiteral("DATE_ST")).toDate() == QDate::currentDate();
            seen.newPriceList = q->value(QStringLiteral("PRICE_ID")).toInt();
            seen.editorHeight = e->height();
            seen.rateComboHidden = !e->edTL_TARIF_ID_NTR->isVisible();
            // A new plan starts with all seven days: 1 + 2 + 4 + 8 + 16 + 32 + 64 = 127.
            EXPECT_EQ(q->value(QStringLiteral("DAYS_OF_WEEK")).toInt(), 127);
            for (int i = 0; i < 7; ++i)
                EXPECT_EQ(e->clbDays->item(i)->checkState(), Qt::Checked) << i;
            // Monday and Friday only.
            for (int i : {1, 2, 3, 5, 6})
                e->clbDays->item(i)->setCheckState(Qt::Unchecked);
            // The description is set through the editor's query and serves below to find the saved
            // row.
            q->setValue(QStringLiteral("DESCR"), QStringLiteral("Будні акції"));
            shot(e, QStringLiteral("tariff_plan_editor.png"));
            QTest::mouseClick(e->btOk, Qt::LeftButton);
        });
        f->frMaster->acAdd->trigger();
        EXPECT_TRUE(modal.done());
        // After the editor is accepted the grid stands on the new plan, so its days can be read
        // without a locate.
        seen.newDays = shownText(f->frMaster, "DAYS_OF_WEEK");
        seen.newMask = sql(QStringLiteral("select DAYS_OF_WEEK from DIC_TARIFF_PLAN where DESCR = 'Будні акції'")).value(0).toInt();
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(seen.title, QStringLiteral("Тарифні плани"));
    EXPECT_EQ(seen.mainDays, QStringLiteral("Пн-Нд"));
    EXPECT_EQ(seen.weekendDays, QStringLiteral("Сб,Нд"));
    EXPECT_EQ(seen.categories, (QStringList{QStringLiteral("Люкс"), QStringLiteral("Стандарт")}));
    EXPECT_EQ(seen.prices.size(), 5) << "the room by one and two adults, the place and the additional adult and child";
    EXPECT_TRUE(seen.newDateIsToday);
    EXPECT_EQ(seen.newPriceList, firstPriceList);
    // Items 0 and 4 stayed checked: 2^0 + 2^4 = 1 + 16 = 17, which the grid shows as "Пн,Пт".
    EXPECT_EQ(seen.newMask, 17);
    EXPECT_EQ(seen.newDays, QStringLiteral("Пн,Пт"));
    EXPECT_TRUE(seen.rateComboHidden) << "the demo works without the channel manager";
    // The editor closes up the room of the hidden rate box; with the channel manager on it is
    // exactly 337 high, as another test checks.
    EXPECT_LT(seen.editorHeight, 337);
}

// Three editors are opened in turn from one window: a copy of a room price, which is saved, then a
// place price and a category, which are both cancelled and so leave the demo data alone.
TEST_F(TariffPlansMenu, ACopiedPriceRowTakesItsShortStaysAndSurchargesAndThePlaceEditorShowsTheKidsAges)
{
    struct {
        QString rowEditorTitle;
        bool roomShown = false, placeHiddenForRoom = false, placeShown = false, kidAgesOn = false,
             kidAgesOffForAdult = false;
        QStringList goods;
    } seen;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        m->resize(1366, 768);
        TfDIC_TARIFF_PLAN* f = openPlans(m);
        ASSERT_TRUE(f);
        ASSERT_TRUE(f->frTree->SelectNode(9893));
        QTest::qWait(20);
        ASSERT_TRUE(f->frMaster->qr()->locate(QStringLiteral("ID"), {id(9893)}));
        QTest::qWait(20);
        // The ids count per table: 9893 here is a category row of the plan, not the plan with the
        // same number.
        ASSERT_TRUE(f->frDetail->qr()->locate(QStringLiteral("ID"), {id(9893)}));
        QTest::qWait(20);
        ASSERT_TRUE(f->frDetail1->qr()->locate(QStringLiteral("ID"), {id(9894)}));
        ASSERT_TRUE(f->frDetail1->acCopy && f->frDetail1->acCopy->isEnabled());
        {
            // Each editor has a ModalScript in a block of its own, so its steps are gone before
            // the next editor opens.
            ModalScript modal;
            modal.then([&](QWidget* w) {
                auto* e = qobject_cast<TfDIC_TARIFF_PLAN_DT1_EDITOR*>(w);
                ASSERT_TRUE(e);
                seen.rowEditorTitle = e->windowTitle();
                seen.roomShown = e->gbRoom->isVisible();
                seen.placeHiddenForRoom = !e->gbPlace->isVisible();
                // The new price marks the copy: the query after the run finds it by 1700.
                e->DataSource()->setValue(QStringLiteral("PRICE"), 1700);
                e->pcMain->setCurrentIndex(2);
                QTest::qWait(20);
                shot(e, QStringLiteral("tariff_price_surcharges.png"));
                QTest::mouseClick(e->btOk, Qt::LeftButton);
            });
            // The copy opens the row editor filled from row 9894, and triggering returns once the
            // step above has pressed OK.
            f->frDetail1->acCopy->trigger();
            EXPECT_TRUE(modal.done());
        }
        // This row prices a place and not a room, so the same editor must now show the other group
        // of fields.
        ASSERT_TRUE(f->frDetail1->qr()->locate(QStringLiteral("ID"), {id(9895)}));
        {
            ModalScript modal;
            modal.then([&](QWidget* w) {
                auto* e = qobject_cast<TfDIC_TARIFF_PLAN_DT1_EDITOR*>(w);
                ASSERT_TRUE(e);
                seen.placeShown = e->gbPlace->isVisible() && !e->gbRoom->isVisible();
                seen.kidAgesOn = e->edKidAgeFrom->isEnabled() && e->edKidAgeTo->isEnabled();
                shot(e, QStringLiteral("tariff_price_editor.png"));
                // Index 0 stands for the adult. The age fields are read at once, without a wait,
                // because the editor reacts within the call.
                e->cbTypeClient->setCurrentIndex(0);
                seen.kidAgesOffForAdult = !e->edKidAgeFrom->isEnabled();
                e->reject();
            });
            f->frDetail1->acEdit->trigger();
            EXPECT_TRUE(modal.done());
        }
        {
            ModalScript modal;
            modal.then([&](QWidget* w) {
                auto* e = qobject_cast<TfDIC_TARIFF_PLAN_DT_EDITOR*>(w);
                ASSERT_TRUE(e);
                shot(e, QStringLiteral("tariff_category_editor.png"));
                // The additional goods are on the second page; the page is opened and given a
                // moment before its list is read.
                e->pcMain->setCurrentIndex(1);
                QTest::qWait(20);
                seen.goods = column(e->frAddGoods->qr(), "GOODS_NAME");
                shot(e, QStringLiteral("tariff_category_goods.png"));
                e->reject();
            });
            // The goods belong to category row 9894, so it has to be current before the editor
            // opens.
            ASSERT_TRUE(f->frDetail->qr()->locate(QStringLiteral("ID"), {id(9894)}));
            f->frDetail->acEdit->trigger();
            EXPECT_TRUE(modal.done());
        }
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(seen.rowEditorTitle, QStringLiteral("Типи місць"));
    EXPECT_TRUE(seen.roomShown);
    EXPECT_TRUE(seen.placeHiddenForRoom);
    EXPECT_TRUE(seen.placeShown);
    EXPECT_TRUE(seen.kidAgesOn);
    EXPECT_TRUE(seen.kidAgesOffForAdult);
    EXPECT_EQ(seen.goods, QStringList{QStringLiteral("Узвар")});
    // The subqueries count children through the copy's own ID, so they find the 3-hour price of
    // 600 and the 4-hour surcharge of 400 just when these were duplicated with the row.
    const QVariantList copy = sql(QStringLiteral(
        "select R.ID, R.CNT_ADULT, (select count(*) from DIC_TARIFF_PLAN_SHORT S where S.HD_ID = R.ID and S.HOURS = 3 and S.PRICE = 600), "
        "(select count(*) from DIC_HOTEL_SURCHARGE S where S.HD_ID = R.ID and S.HOURS = 4 and S.PRICE = 400) "
        "from DIC_TARIFF_PLAN_DT1 R where R.HD_ID = 9893 and R.PRICE = 1700"));
    // Four is the number of columns: a query without a row gives a shorter list, and the checks
    // below would read nothing.
    ASSERT_EQ(copy.size(), 4) << "the copy was stored";
    // Another ID shows that a row was added and the source was not edited in its place.
    EXPECT_NE(copy.value(0).toLongLong(), 9894);
    EXPECT_EQ(copy.value(1).toInt(), 2);
    EXPECT_EQ(copy.value(2).toInt(), 1);
    EXPECT_EQ(copy.value(3).toInt(), 1);
    // The source still has its short-stay price, so the children were copied and not moved over.
    EXPECT_EQ(sql(QStringLiteral("select count(*) from DIC_TARIFF_PLAN_SHORT where HD_ID = 9894")).value(0).toInt(), 1);
}

// A plan with a null GRP_ID has no folder to take rights from. Its data must be readable, yet
// adding, editing, deleting and copying have to be off even for the administrator.
TEST_F(TariffPlansMenu, APlanWithoutAFolderShowsItsCategoriesAndPricesReadOnly)
{
    sql(QStringLiteral("insert into DIC_TARIFF_PLAN (ID, GRP_ID, DATE_ST, DAYS_OF_WEEK, PRICE_ID) values "
                       "(98990, null, date '2026-02-01', 127, null)"));
    sql(QStringLiteral("insert into DIC_TARIFF_PLAN_DT (ID, HD_ID, CATEG_ID) values (98990, 98990, 8460)"));
    sql(QStringLiteral("insert into DIC_TARIFF_PLAN_DT1 (ID, HD_ID, CNT_ADULT, PRICE) values (98990, 98990, 1, 999)"));
    struct {
        // The starting values are the opposite of what is expected, so each flag has to be set by
        // the steps for the test to pass.
        bool freeAdd = false, freeCopy = false, freeEdit = false;
        bool lockedAdd = true, lockedCopy = true, lockedEdit = true, lockedDel = true, lockedCatEdit = true;
        int lockedPrices = 0;
    } seen;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        TfDIC_TARIFF_PLAN* f = openPlans(m);
        ASSERT_TRUE(f);
        // Node 0 lists the plans inside folders together with the one that has none, so both can
        // be compared in the same grid.
        ASSERT_TRUE(f->frTree->SelectNode(0));
        QTest::qWait(20);
        dataset::Query* plans = f->frMaster->qr();
        plans->fetchAll();
        ASSERT_TRUE(plans->locate(QStringLiteral("ID"), {id(9893)}));
        QTest::qWait(20);
        // A plan with a folder comes first as the control: with its actions enabled, the disabled
        // ones further down are due to the missing folder and not to the user or the form.
        seen.freeAdd = f->frDetail->acAdd->isEnabled();
        seen.freeEdit = f->frDetail1->acEdit->isEnabled();
        seen.freeCopy = f->frDetail1->acCopy->isEnabled();
        ASSERT_TRUE(plans->locate(QStringLiteral("ID"), {id(98990)}));
        // The detail grids and their actions follow the current plan with a delay; read at once,
        // they could still show the state of the plan before.
        QTest::qWait(20);
        seen.lockedPrices = f->frDetail1->qr()->rowCount();
        seen.lockedAdd = f->frDetail->acAdd->isEnabled();
        seen.lockedCatEdit = f->frDetail->acEdit->isEnabled();
        seen.lockedEdit = f->frDetail1->acEdit->isEnabled();
        seen.lockedDel = f->frDetail1->acDel->isEnabled();
        seen.lockedCopy = f->frDetail1->acCopy->isEnabled();
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(seen.freeAdd);
    EXPECT_TRUE(seen.freeEdit);
    EXPECT_TRUE(seen.freeCopy);
    EXPECT_EQ(seen.lockedPrices, 1) << "the prices are shown";
    EXPECT_FALSE(seen.lockedAdd);
    EXPECT_FALSE(seen.lockedCatEdit);
    EXPECT_FALSE(seen.lockedEdit);
    EXPECT_FALSE(seen.lockedDel);
    EXPECT_FALSE(seen.lockedCopy);
}

// The channel manager is switched on but given to workstation 5, which is not the one running
// here. Sending must therefore put the prices in the queue and stop there, with no message.
TEST_F(TariffPlansMenu, WithTheChannelManagerThePlansOfferItsItemsAndAnotherWorkstationsThreadSendsThePrices)
{
    sql(QStringLiteral("update CFG_GLOBAL_OPTIONS set USE_TRAVEL_LINE = 1, TRAVEL_LINE_WS_ID = 5 where ID = 1"));
    sql(QStringLiteral("insert into DIC_TARIFF_PLAN_TL (ID, RATEPLANCODE, NAME) values (98991, 'BAR', 'Найкраща ціна')"));
    // The demo may already hold a row for this category, so the statement updates it or inserts
    // it.
    sql(QStringLiteral("update or insert into DIC_ROOM_CAT_TL (ID, ROOMTYPECODE, IS_STARTED) values (8460, 'STD', 1) "
                       "matching (ID)"));
    // One plan carries the cases checked below: rate 98991 gives the code BAR, mask 17 means
    // Monday and Friday, and IS_OUTSIDE makes the grid draw it bold.
    sql(QStringLiteral("insert into DIC_TARIFF_PLAN (ID, GRP_ID, DATE_ST, DAYS_OF_WEEK, PRICE_ID, TL_TARIF_ID, IS_OUTSIDE) "
                       "values (98991, 9893, date '2026-01-01', 17, 1, 98991, 1)"));
    sql(QStringLiteral("insert into DIC_TARIFF_PLAN_DT (ID, HD_ID, CATEG_ID) values (98991, 98991, 8460)"));
    sql(QStringLiteral("insert into DIC_TARIFF_PLAN_DT1 (ID, HD_ID, CNT_ADULT, PRICE) values (98991, 98991, 2, 1500)"));
    struct {
        QStringList itemsBeforeLastTwo;
        QString sendText;
        int editorHeight = 0;
        QStringList rateChoices;
        QString chosenRate;
        bool outsideBold = false;
        int messages = 0;
    } seen;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        TfDIC_TARIFF_PLAN* f = openPlans(m);
        ASSERT_TRUE(f);
        ASSERT_TRUE(f->frTree->SelectNode(9893));
        QTest::qWait(20);
        ASSERT_TRUE(f->frMaster->qr()->locate(QStringLiteral("ID"), {id(98991)}));
        QStyleOptionViewItem option;
        // The drawing handler is called directly on the current row, and the font it leaves in the
        // option is read instead of pixels.
        f->frMaster->GridOnDrawColumnCell(option, f->frMaster->GridDB()->model()->index(f->frMaster->qr()->recNo() - 1, 1));
        seen.outsideBold = option.font.bold();
        const QList<QAction*> items = f->frMaster->pm->actions();
        ASSERT_GE(items.size(), 5);
        // Takes the three entries that stand before the last two: in a menu of ten these are
        // numbers 5, 6 and 7 counted from 0. The ASSERT on the size keeps the first index from
        // going below zero.
        for (int i = items.size() - 5; i < items.size() - 2; ++i)
            seen.itemsBeforeLastTwo << (items.at(i)->isSeparator() ? QStringLiteral("-") : items.at(i)->objectName());
        seen.sendText = f->acTLSendTariffs->text();
        ModalScript modal;
        modal.then([&](QWidget* w) {
            auto* e = qobject_cast<TfDIC_TARIFF_PLAN_EDITOR*>(w);
            ASSERT_TRUE(e);
            seen.editorHeight = e->height();
            for (int i = 0; i < e->edTL_TARIF_ID_NTR->count(); ++i)
                seen.rateChoices << e->edTL_TARIF_ID_NTR->itemText(i);
            seen.chosenRate = e->edTL_TARIF_ID_NTR->currentText();
            shot(e, QStringLiteral("tariff_plan_editor_channel.png"));
            e->reject();
        });
        f->frMaster->acEdit->trigger();
        EXPECT_TRUE(modal.done());
        // The thread of workstation 5 sends the queue: here nothing is said.
        QTimer* said = tarvik::test::onModalOf<QDialog>([&seen](QDialog* d) {
            // A message here would block the trigger, so it is counted and closed; the count must
            // stay at zero.
            ++seen.messages;
            d->reject();
        });
        f->acTLSendTariffs->trigger();
        QTest::qWait(50);
        // Stops the watch for dialogs before the program goes on to close its windows.
        delete said;
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(seen.outsideBold);
    EXPECT_EQ(seen.itemsBeforeLastTwo,
              (QStringList{QStringLiteral("-"), QStringLiteral("acTLLoadTariffs"), QStringLiteral("acTLSendTariffs")}));
    EXPECT_EQ(seen.sendText, QStringLiteral("Надіслати ціни в менеджер каналів"));
    // The full height, with the rate box in view.
    EXPECT_EQ(seen.editorHeight, 337);
    // The empty first entry lets a plan go without a rate of the channel manager.
    EXPECT_EQ(seen.rateChoices, (QStringList{QString(), QStringLiteral("Найкраща ціна")}));
    EXPECT_EQ(seen.chosenRate, QStringLiteral("Найкраща ціна"));
    EXPECT_EQ(seen.messages, 0);
    const QVariantList queued = sql(QStringLiteral(
        "select count(*), min(DAYS_OF_WEEK), min(PRICE) from DIC_TARIFF_PLAN_TL_LOG where TDP_ID = 98991 and RATEPLANCODE = 'BAR'"));
    // The row is still in the queue after the trigger, waiting for the other workstation; in the
    // next test the queue ends up empty.
    EXPECT_EQ(queued.value(0).toInt(), 1);
    // In the queue each of these days sits one bit higher than in the plan: 1 + 16 = 17 becomes 2
    // + 32 = 34.
    EXPECT_EQ(queued.value(1).toInt(), 34) << "Monday and Friday in the queue's layout";
    EXPECT_EQ(queued.value(2).toDouble(), 1500.0);
}

// No workstation is assigned here, so the form sends the queue itself, over HTTPS to a local
// emulator, and tells the user.
TEST_F(TariffPlansMenu, SendingThePricesFromThisWorkstationSendsTheQueueOnceAndSaysSo)
{
    tarvik::emulators::HttpServiceEmulator server;
    // The emulator answers every request with a success envelope, so the sending side takes the
    // prices as accepted.
    server.setHandler([](const auto&) {
        tarvik::emulators::HttpServiceEmulator::Reply r;
        r.contentType = "text/xml";
        r.body = "<s:Envelope xmlns:s='e'><s:Body><OTA_HotelRateAmountNotifRS><Success/></OTA_HotelRateAmountNotifRS>"
                 "</s:Body></s:Envelope>";
        return r;
    });
    // The emulator's certificate comes from its own authority, which has to be trusted before the
    // connection can be made. The setting outlives the program run and is cleared again below.
    tarvik::integrations::setHttpsTrustFile(server.caFile());
    hotel::SetChannelManagerHost(QStringLiteral("127.0.0.1:%1").arg(server.port()));
    // TRAVEL_LINE_WS_ID is null, in contrast to the test before; this is what moves the sending to
    // the present workstation.
    sql(QStringLiteral("update CFG_GLOBAL_OPTIONS set USE_TRAVEL_LINE = 1, TRAVEL_LINE_WS_ID = null, TRAVEL_LINE_USER = 'desk', "
                       "TRAVEL_LINE_HOTEL_CODE = 'H-77' where ID = 1"));
    // The program expects the password in its stored form, so it is encoded before it is written.
    sql(QStringLiteral("update CFG_SERVICE_SECRETS set TRAVEL_LINE_PASS = :P where ID = 1"),
        {QString::fromLatin1(EncodeStoredPassword("Pa55"))});
    // The same chain as before: the plan names the rate, its category row names the room type, and
    // the price row gives the amount. The request needs all three.
    sql(QStringLiteral("insert into DIC_TARIFF_PLAN_TL (ID, RATEPLANCODE, NAME) values (98992, 'BAR', 'Найкраща ціна')"));
    sql(QStringLiteral("update or insert into DIC_ROOM_CAT_TL (ID, ROOMTYPECODE, IS_STARTED) values (8460, 'STD', 1) "
                       "matching (ID)"));
    sql(QStringLiteral("insert into DIC_TARIFF_PLAN (ID, GRP_ID, DATE_ST, DAYS_OF_WEEK, PRICE_ID, TL_TARIF_ID) "
                       "values (98992, 9893, date '2026-01-01', 127, 1, 98992)"));
    sql(QStringLiteral("insert into DIC_TARIFF_PLAN_DT (ID, HD_ID, CATEG_ID) values (98992, 98992, 8460)"));
    sql(QStringLiteral("insert into DIC_TARIFF_PLAN_DT1 (ID, HD_ID, CNT_ADULT, PRICE) values (98992, 98992, 2, 1500)"));
    QStringList messages;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        TfDIC_TARIFF_PLAN* f = openPlans(m);
        ASSERT_TRUE(f);
        ModalScript modal;
        // Accepts the message box and keeps its text; without it the trigger below would not
        // return.
        modal.okMessage();
        f->acTLSendTariffs->trigger();
        EXPECT_TRUE(modal.done());
        // Copied out, because modal ends with this lambda.
        messages = modal.messages;
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    tarvik::integrations::setHttpsTrustFile(QString());
    // One request for one queued price; the ASSERT also guards the call of front.
    ASSERT_EQ(server.requests().size(), 1u);
    const QByteArray body = server.requests().front().body;
    EXPECT_TRUE(body.contains("RatePlanCode=\"BAR\"")) << body.toStdString();
    EXPECT_TRUE(body.contains("1500.00")) << body.toStdString();
    // The expected words are read from the language store, so a new wording there does not break
    // the test.
    EXPECT_EQ(messages, QStringList{sql(QStringLiteral("select MSG_VALUE from LNG_MESSAGES where LNG_ID = 1 and "
                                                       "MSG_ID = 'tlavailablesended'")).value(0).toString()});
    // Prices that were accepted leave the queue, so a second sending would not repeat them.
    EXPECT_EQ(sql(QStringLiteral("select count(*) from DIC_TARIFF_PLAN_TL_LOG")).value(0).toInt(), 0);
}

} // namespace
