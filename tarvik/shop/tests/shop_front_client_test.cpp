// The loyalty client of the shop cheque: a pass typed on the loyalty search kind asks the
// outside service (an HTTPS emulator on 127.0.0.1), makes its client the cheque's client
// and shows him in the client information window.
#include "tarvik/core/fire_data.h"
#include "tarvik/forms/UEdit.h"
#include "tarvik/forms/touch_calc.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/front/front_windows.h"
#include "tarvik/front/uFRONT_CLIENT_INFO.h"
#include "tarvik/integrations/http_client.h"
#include "tarvik/integrations/uLoyalSystems.h"
#include "tarvik/shop/tests/shop_front_fixture.h"
#include "test/emulators/http_service/http_service_emulator.h"
#include "test/support/modal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace tarvik;
using namespace tarvik::test;
using Emu = emulators::HttpServiceEmulator;

namespace {

// Puts a client on the open cheque in two ways, by a loyalty pass that an outside service resolves
// and by a card code known to the database, and checks the cheque row, the screen and the
// information window. The pass goes from the barcode editor through a hook in frontWindows() to
// the emulated service, whose reply becomes a local client. The hooks, the information window and
// the dialog source are global, so the fixtures install them after the base SetUp and take them
// away after the screen is gone but before the base TearDown.
class ShopLoyalClient : public ShopScreenFixture {
protected:
    // Built with the fixture, so its address and certificate file are there when SetUp asks for
    // them, and it outlives the screen.
    Emu service;

    void SetUp() override
    {
        ShopScreenFixture::SetUp();
        // The search kinds are named by the program's messages.
        MainGridFrameSources().dlg = &dlg;
        // The emulator speaks HTTPS with its own certificate, which the client accepts only when
        // told to trust this file.
        integrations::setHttpsTrustFile(service.caFile());
        // The emulator's address is known only at run time, so it is bound as a parameter.
        exec("update or insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (5600, 'UP_LOYAL_URL', :V) "
             "matching (WS_ID, PARAM_NAME)",
             {service.baseUrl()});
        wsOption("UP_LOYAL_TOKEN", "t0ken");
        wsOption("KK_USE", "2");
        wsOption("FRONT_SHOW_CLIENT_INFO", "1");
        // As the program's integrations answer the front's loyalty road.
        frontWindows().loyalClientInfoAndCreate = [](const QString& code, Money& bonus, std::int64_t& clientId) {
            int error = 0;
            QString result;
            return integrations::TLoyalSystems::GetClientInfoAndCreate(code, bonus, clientId, error, result, nullptr,
                                                                       true);
        };
        InstallFrontClientInfo();
    }
    void TearDown() override
    {
        // The screen goes first, while the window and the hooks it may still use exist.
        screen.reset();
        // The accessor gives a reference, so the window object is deleted through its address; the
        // next SetUp installs a new one.
        delete &FrontClientInfo();
        frontWindows().loyalClientInfoAndCreate = {};
        frontWindows().showClientInfo = {};
        integrations::setHttpsTrustFile(QString());
        MainGridFrameSources().dlg = nullptr;
        ShopScreenFixture::TearDown();
    }
    // Sets one fixed reply for all requests until the next call. Status and body are copied into
    // the handler, because it runs after this function has returned.
    void answer(int status, const QByteArray& body)
    {
        service.setHandler([status, body](const Emu::Request&) { return Emu::Reply{status, body}; });
    }
    // Serves goods codes and passes alike; the chosen search kind decides what Return does with
    // the text.
    static void typeCode(TfSHOP_FRONT& s, const QString& code)
    {
        s.edBarcode->setFocus();
        QTest::keyClicks(s.edBarcode, code);
        QTest::keyClick(s.edBarcode, Qt::Key_Return);
    }
    // Finds the local client that stands for the service's consumer. Without such a row the value
    // reads as 0, which the tests rule out with a greater-than check.
    QVariant clientOfConsumer(const char* consumer)
    {
        return value("select CLIENT_ID from DIC_CLIENT_UP_LOYAL where UP_LOYAL_ID = :U",
                     {QString::fromLatin1(consumer)});
    }
    QVariant chequeClient(qlonglong cheque)
    {
        return value("select CLIENT_ID from JOR_CHECKS where ID = :ID", {id(cheque)});
    }
};

// Takes one cheque through three passes: the first sets a client, the second replaces him, and the
// third meets a failing service and must change nothing.
TEST_F(ShopLoyalClient, APassOnTheLoyaltyItemMakesTheServicesClientTheChequesClientAndShowsHim)
{
    // The balance comes as text with a decimal comma, which the bonus has to survive.
    answer(200, "{\"id\": 4711, \"first_name\": \"Ivan\", \"last_name\": \"Petro\", \"patronymic\": \"Stepan\", "
                "\"balance\": \"150,50\"}");
    TfSHOP_FRONT& s = open();
    // One universal goods search and the loyalty client.
    ASSERT_EQ(s.rgFindKind->buttons().size(), 2);
    typeCode(s, QStringLiteral("4820000000011"));
    const qlonglong cheque = s.FCurrentCheck_ID;
    ASSERT_GT(cheque, 0);
    ASSERT_TRUE(s.rgFindKind->button(1)->isVisible()) << "the keyboard layout shows its search kinds";
    // The radio items were laid out when the screen took its posted events.
    QApplication::processEvents();
    QTest::mouseClick(s.rgFindKind->button(1), Qt::LeftButton);
    ASSERT_TRUE(s.rgFindKind->button(1)->isChecked());
    EXPECT_EQ(s.rgFindKind->button(1)->text(), QStringLiteral("Loyalty client"));
    EXPECT_EQ(s.rgFindKind->button(0)->text(), QStringLiteral("Search")) << "one universal goods search";
    s.grab().save(QStringLiteral(TARVIK_SHOT_DIR "/shop_screen_loyalty.png"));

    Money shownBonus;
    qlonglong shownClient = 0;
    ModalScript script;
    // The window is read from inside its own step, because it is closed by the time typeCode
    // returns.
    script.then([&](QWidget* w) {
        auto* info = qobject_cast<TfFRONT_CLIENT_INFO*>(w);
        ASSERT_NE(info, nullptr) << "the client information window";
        shownBonus = info->LoyalBonuses;
        shownClient = info->qr().param(QStringLiteral("client_id")).toLongLong();
        info->btExit->click();
    });
    typeCode(s, QStringLiteral("PASS-9981"));
    EXPECT_TRUE(script.done());
    const auto sent = service.requests();
    // One pass makes exactly one request, and the goods code typed earlier made none.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(sent[0].target.endsWith("&consumer_uid=PASS-9981")) << sent[0].target.constData();

    const qlonglong first = clientOfConsumer("4711").toLongLong();
    ASSERT_GT(first, 0);
    EXPECT_EQ(s.FClient_ID, first);
    EXPECT_EQ(chequeClient(cheque).toLongLong(), first) << "committed on the cheque";
    EXPECT_EQ(shownClient, first);
    // Money's raw value counts ten-thousandths, so 150.50 is 1505000.
    EXPECT_EQ(shownBonus, Money::fromRaw(1505000));
    EXPECT_EQ(s.lCLIENT_NTR->text(), value("select CODE_NAME from DIC_CLIENT where ID = :ID", {id(first)}).toString());
    EXPECT_TRUE(s.edBarcode->text().isEmpty());

    // Another consumer takes the cheque: the pass of the client it leaves is spent.
    answer(200, "{\"id\": 4712, \"first_name\": \"Olena\", \"last_name\": \"Koval\", \"balance\": \"3\"}");
    ModalScript second;
    second.then([](QWidget* w) { qobject_cast<TfFRONT_CLIENT_INFO*>(w)->btExit->click(); });
    typeCode(s, QStringLiteral("PASS-0002"));
    EXPECT_TRUE(second.done());
    const qlonglong other = clientOfConsumer("4712").toLongLong();
    ASSERT_GT(other, 0);
    EXPECT_EQ(chequeClient(cheque).toLongLong(), other);
    // The pass belongs to the client now on the cheque: the first client's is emptied and the
    // second one holds PASS-0002.
    EXPECT_TRUE(value("select LAST_PASS from DIC_CLIENT_UP_LOYAL where CLIENT_ID = :ID", {id(first)}).isNull());
    EXPECT_EQ(value("select LAST_PASS from DIC_CLIENT_UP_LOYAL where CLIENT_ID = :ID", {id(other)}).toString(),
              QStringLiteral("PASS-0002"));

    // A service that fails says so and leaves the cheque's client as it was.
    answer(500, "server down");
    ModalScript failure;
    failure.okMessage();
    typeCode(s, QStringLiteral("PASS-0003"));
    EXPECT_TRUE(failure.done());
    // Only the number of messages is checked, not the wording.
    EXPECT_EQ(failure.messages.size(), 1);
    EXPECT_EQ(chequeClient(cheque).toLongLong(), other);
    EXPECT_EQ(s.FClient_ID, other);
    // The editor empties after a failure too, so the next code does not run into the old pass.
    EXPECT_TRUE(s.edBarcode->text().isEmpty());
}

TEST_F(ShopLoyalClient, WithoutAnOpenChequeNoServiceIsAskedAndTheEditorEmpties)
{
    // The service is ready to answer, so the missing client below comes from the request not being
    // made.
    answer(200, "{\"id\": 4711, \"balance\": \"1\"}");
    TfSHOP_FRONT& s = open();
    ASSERT_EQ(s.FCurrentCheck_ID, -1);
    s.rgFindKind->button(1)->click();
    typeCode(s, QStringLiteral("PASS-9981"));
    EXPECT_TRUE(service.requests().empty());
    EXPECT_TRUE(s.edBarcode->text().isEmpty());
    EXPECT_EQ(s.FClient_ID, -1);
}

// On a touch screen the loyalty button's pass is typed on the number pad under the editor.
TEST_F(ShopLoyalClient, OnATouchScreenTheLoyaltyButtonTakesThePassFromThePad)
{
    answer(200, "{\"id\": 4711, \"first_name\": \"Ivan\", \"last_name\": \"Petro\", \"balance\": \"2\"}");
    wsOption("SHOP_SCREEN_TYPE", "1");
    // Replaces the value from SetUp, so no information window opens and no dialog answer is
    // needed.
    wsOption("FRONT_SHOW_CLIENT_INFO", "0");
    TfSHOP_FRONT& s = open();
    // The goods search is chosen first, because the loyalty pass needs an open cheque.
    s.sbFindByBarcode->click();
    s.edBarcode->setFocus();
    QTest::keyClicks(s.edBarcode, QStringLiteral("4820000000011"));
    QTest::keyClick(s.edBarcode, Qt::Key_Return);
    ASSERT_GT(s.FCurrentCheck_ID, 0);
    ASSERT_NE(s.btFindUployal, nullptr);
    ASSERT_TRUE(s.btFindUployal->isVisible());
    s.btFindUployal->click();
    QTest::mouseClick(s.edBarcode, Qt::LeftButton);
    TfTouchCalc* pad = TfTouchCalc::Instance();
    ASSERT_NE(pad, nullptr);
    // The digits are clicked in order and give 7001, the pass expected at the end of the request.
    for (const int digit : {7, 0, 0, 1})
        pad->btCalc[digit]->click();
    pad->btCalcEnter->click();
    const auto sent = service.requests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(sent[0].target.endsWith("&consumer_uid=7001")) << sent[0].target.constData();
    EXPECT_EQ(s.FClient_ID, clientOfConsumer("4711").toLongLong());
    EXPECT_TRUE(s.edBarcode->text().isEmpty());
    // The pad is a shared instance, so it is deleted here and not left for the next test.
    delete pad;
}

// Without the outside services the workstation has no loyalty item: Enter searches goods.
TEST_F(ShopLoyalClient, KkUseOfOneOrLessLeavesOnlyTheGoodsSearch)
{
    // Set before open(), it replaces the 2 from SetUp, which is the value that brings the loyalty
    // item.
    wsOption("KK_USE", "1");
    TfSHOP_FRONT& s = open();
    EXPECT_EQ(s.rgFindKind->buttons().size(), 1);
    EXPECT_EQ(s.btFindUployal, nullptr);
    typeCode(s, QStringLiteral("4820000000011"));
    EXPECT_EQ(s.frSHOP->RecordCount(), 1);
    EXPECT_TRUE(service.requests().empty());
}

// A card of the workstation's client reader typed into the barcode editor: shown as stars
// while it is typed, it becomes the cheque's client and the information window shows him;
// the same card again takes him off when the workstation corrects the client that way.
class ShopCardClient : public ShopScreenFixture {
protected:
    void SetUp() override
    {
        ShopScreenFixture::SetUp();
        // The reader's row gives the prefix CL, which tells a client's card from a goods code in
        // the same editor.
        exec("insert into CFG_HARDWARE (ID, WS_ID, INTERFACE, HARDWARE_TYPE, SCAN_TYPE_ID, SCAN_PREFIX) values (5690, "
             "5600, 0, 0, 1, 'CL')");
        // The UID is the card code without the prefix, so typing CL12345 finds this client.
        exec("insert into DIC_CLIENT (ID, CODE_NAME, SURNAME, UID) values (5690, 'Card client', 'Card', '12345')");
        exec("update SEC_FRONT_PRIVILEGES set CAN_CHANGE_CLIENT_BY_CARD = 1 where GROUP_ID = 3");
        // The right to change the client by card has to be loaded before the test opens its
        // screen.
        FireData().Init(QDir(db.dir()).filePath(QStringLiteral("tarvik.ini")));
        wsOption("FRONT_SHOW_CLIENT_INFO", "1");
        wsOption("FRONT_AUTO_CORRECT_INDIVIDUAL", "1");
        InstallFrontClientInfo();
    }
    void TearDown() override
    {
        // As in the loyalty fixture, the screen goes before the window it can open.
        screen.reset();
        delete &FrontClientInfo();
        frontWindows().showClientInfo = {};
        ShopScreenFixture::TearDown();
    }
};

// Types the same card twice on one cheque. The first time sets the client and shows him; the
// second time clears him without opening a window.
TEST_F(ShopCardClient, ACardCodeIsTypedMaskedAndItsClientIsShownThenTheSameCardTakesHimOff)
{
    TfSHOP_FRONT& s = open();
    s.sbFindByBarcode->click();
    s.edBarcode->setFocus();
    QTest::keyClicks(s.edBarcode, QStringLiteral("4820000000011"));
    QTest::keyClick(s.edBarcode, Qt::Key_Return);
    const qlonglong cheque = s.FCurrentCheck_ID;
    ASSERT_GT(cheque, 0);

    // A single C is not yet the prefix, so the text stays readable; the masking starts once CL is
    // complete.
    QTest::keyClicks(s.edBarcode, QStringLiteral("C"));
    EXPECT_EQ(s.edBarcode->echoMode(), QLineEdit::Normal);
    QTest::keyClicks(s.edBarcode, QStringLiteral("L123"));
    EXPECT_EQ(s.edBarcode->echoMode(), QLineEdit::Password) << "a client code shows as stars";
    // CL123 is five characters, and the prefix is masked along with the rest.
    EXPECT_EQ(s.edBarcode->displayText(), QStringLiteral("*****"));
    QTest::keyClicks(s.edBarcode, QStringLiteral("45"));
    qlonglong shown = 0;
    ModalScript script;
    script.then([&shown](QWidget* w) {
        auto* info = qobject_cast<TfFRONT_CLIENT_INFO*>(w);
        ASSERT_NE(info, nullptr) << "the client information window";
        shown = info->qr().param(QStringLiteral("client_id")).toLongLong();
        info->btExit->click();
    });
    QTest::keyClick(s.edBarcode, Qt::Key_Return);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(shown, 5690);
    EXPECT_EQ(value("select CLIENT_ID from JOR_CHECKS where ID = :ID", {id(cheque)}).toLongLong(), 5690);
    EXPECT_EQ(s.lCLIENT_NTR->text(), QStringLiteral("Card client"));
    EXPECT_TRUE(s.edBarcode->text().isEmpty());
    // Once the card is handled the editor is readable again, ready for a goods code.
    EXPECT_EQ(s.edBarcode->echoMode(), QLineEdit::Normal);

    ModalScript none;
    // This step is there to stay unused. Should a window open after all, it closes it, so the test
    // fails instead of hanging.
    none.then([](QWidget* w) { w->close(); });
    QTest::keyClicks(s.edBarcode, QStringLiteral("CL12345"));
    QTest::keyClick(s.edBarcode, Qt::Key_Return);
    // Gives a window that opens late the time to appear before its absence is checked.
    QTest::qWait(50);
    EXPECT_FALSE(none.done()) << "no window for the anonymous client";
    // The cheque's client is null again, not some other client's id.
    EXPECT_TRUE(value("select CLIENT_ID from JOR_CHECKS where ID = :ID", {id(cheque)}).isNull());
    EXPECT_TRUE(s.lCLIENT_NTR->text().isEmpty());
}

} // namespace
