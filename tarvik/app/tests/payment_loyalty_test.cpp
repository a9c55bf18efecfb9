// The restaurant payment of a loyalty-service client through the program's own hooks: the
// HTTPS loyalty emulator with a test authority, the JSON bank terminal emulator and a
// database built from db/; windows offscreen.
#include "tarvik/app/integration_hooks.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/core/outside_threads.h"
#include "tarvik/devices/terminals/tests/terminal_fixture.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/front/front_check.h"
#include "tarvik/front/front_windows.h"
#include "tarvik/front/uFRONT_PAYMENT.h"
#include "tarvik/integrations/http_client.h"
#include "test/emulators/http_service/http_service_emulator.h"
#include "test/emulators/json_terminal/json_terminal_emulator.h"
#include "test/support/modal.h"

#include "common/fbexception/fbexception.h"
#include "common/util/text.h"

#include <QLocale>

using namespace tarvik;
using namespace tarvik::test;
using Emu = emulators::HttpServiceEmulator;
using emulators::JsonTerminalEmulator;

namespace {

// Cheques are paid through the real payment window while local emulators stand in for the bank
// terminal and the client services. Each fixture fills the options, the payment folders and a
// client, installs the integration hooks and only then creates the window. A test opens a cheque,
// enters the payments and presses the print button. The outcome is read from the cheque's state in
// the database, the service's own tables and the requests the emulators received. Much of the
// setup is global to the process, so each fixture undoes it afterwards.
constexpr std::int64_t kClient = 71;

// Fixture for the service reached over HTTPS. Tests steer its answers through the two atomics,
// which the request handler reads at the moment a request arrives, so a change takes effect from
// the next request.
class LoyalPayment : public TerminalFixture {
protected:
    TUDBDialogs dlg;
    JsonTerminalEmulator terminalEmu;
    Emu service;
    std::unique_ptr<TfFRONT_PAYMENT> w;
    std::atomic<bool> serviceUp{true};
    std::atomic<int> orderStatus{200};

    void SetUp() override
    {
        // The base fixture goes first: the options used on the next line are not created here.
        TerminalFixture::SetUp();
        MainGridFrameSources().wsOptions = options.get();
        setMainDialogs(&dlg);
        CurrentSession().setIsAdmin(true);
        CurrentSession().setEmployeeID(QVariant());
        option(QStringLiteral("DEF_PAY_TYPE"), 0);
        // Each kind of payment gets a folder 1 and an option pointing to it. The statement updates
        // a row that already exists, so it does not fail on a duplicate key.
        for (const char* kind : {"CASH", "CARD", "BANK", "BONUS"}) {
            SqlExecValue(QStringLiteral("update or insert into JOR_%1_GRP (ID, NAME) values (1, 'front')")
                             .arg(QString::fromLatin1(kind)));
            option(QStringLiteral("DEF_PATH_") + QString::fromLatin1(kind), 1);
        }
        integrations::setHttpsTrustFile(service.caFile());
        option(QStringLiteral("KK_USE"), 2);
        option(QStringLiteral("UP_LOYAL_URL"), service.baseUrl());
        option(QStringLiteral("UP_LOYAL_TOKEN"), QStringLiteral("tok"));
        service.setHandler([this](const Emu::Request& r) {
            if (!serviceUp) {
                Emu::Reply gone;
                gone.drop = true;
                return gone;
            }
            // Reading the client succeeds with a balance of 20.00 whatever the order status is, so
            // a test can refuse the sale and still let the balance check pass.
            if (r.method == "GET")
                return Emu::Reply{200, "{\"id\": 555, \"first_name\": \"Koval\", \"balance\": \"20.00\"}"};
            return Emu::Reply{orderStatus.load(), "3"};
        });
        InstallIntegrationHooks({});
        // A client of the service with the pass he showed.
        exec("insert into DIC_CLIENT (ID, CODE_NAME) values (:ID, 'Koval')", {id(kClient)});
        exec("insert into DIC_CLIENT_UP_LOYAL (CLIENT_ID, UP_LOYAL_ID, LAST_PASS) values (:ID, '555', 'PASS-1')",
             {id(kClient)});
        w = std::make_unique<TfFRONT_PAYMENT>();
        w->FormCreate();
    }
    void TearDown() override
    {
        // The window is destroyed before the hooks, dialogs and options it was created with are
        // taken away. The options pointer is cleared before the base fixture's own teardown, so it
        // is not left pointing at options that are gone.
        w.reset();
        frontWindows() = FrontWindows{};
        outsideThreadWork() = OutsideThreadWork{};
        integrations::setHttpsTrustFile(QString());
        if (FrontCheck())
            FrontCheck()->SetCurrID(0);
        CurrentSession().setIsAdmin(false);
        setMainDialogs(nullptr);
        MainGridFrameSources().wsOptions = nullptr;
        TerminalFixture::TearDown();
    }
    int purchases()
    {
        int n = 0;
        for (const QString& r : terminalEmu.requests())
            n += r.contains(QLatin1String("Purchase")) ? 1 : 0;
        return n;
    }
    int orders()
    {
        // Only POST requests count as orders, since the balance is asked for with GET.
        int n = 0;
        for (const auto& r : service.requests())
            n += r.method == "POST" ? 1 : 0;
        return n;
    }
    void pay(std::int64_t chequeId, double card, double bonus)
    {
        // The client is written to the cheque before it becomes the current one and the window is
        // shown.
        exec("update JOR_CHECKS set CLIENT_ID = :C where ID = :ID", {id(kClient), id(chequeId)});
        EnsureFrontCheck().SetCurrID(chequeId);
        w->FormShow();
        // Drops any payments already in the window, so that exactly the two added below remain.
        w->ClearPay(ptAll);
        w->AddPay(ptCard, {}, card);
        w->AddPay(ptBonus, {}, bonus);
    }
    int state(std::int64_t chequeId)
    {
        return value("select DOC_STATE from JOR_CHECKS where ID = :ID", {id(chequeId)}).toInt();
    }
    int queued(std::int64_t chequeId)
    {
        return value("select count(*) from JOR_CHECKS_UPLOYAL where CHECK_ID = :ID", {id(chequeId)}).toInt();
    }
};

TEST_F(LoyalPayment, TheBonusBalanceIsAskedBeforeTheCardIsCharged)
{
    terminal(4, terminalEmu.port());
    centre(501, 1);
    struct Case {
        std::int64_t cheque;
        double bonus;
        bool up;
        const char* shownKey;
    };
    // More bonuses than the service holds, and the service unreachable: no charge at all.
    const Case cases[] = {{8701, 25, true, "uployalsaldoerr"}, {8702, 5, false, "uployalerror1"}};
    for (const Case& c : cases) {
        serviceUp = c.up;
        cheque(c.cheque, {{501, 30}});
        pay(c.cheque, 30 - c.bonus, c.bonus);
        // Has to exist before the press, because the message is modal and must be answered during
        // the click.
        ModalScript script;
        script.okMessage();
        w->bbtPrintCheckClick();
        EXPECT_EQ(script.messages.value(0), dlg.GetMessage(QString::fromLatin1(c.shownKey)));
        // The emulators' requests add up over both cases, so zero here also covers the case
        // before.
        EXPECT_EQ(purchases(), 0);
        EXPECT_EQ(state(c.cheque), 0);
        EXPECT_EQ(orders(), 0);
    }
}

TEST_F(LoyalPayment, ASaleTheServiceRefusesIsQueuedAndAPressAfterwardsChargesNothingMore)
{
    terminal(4, terminalEmu.port());
    centre(501, 1);
    cheque(8801, {{501, 30}});
    // Refuses only the order: the balance of 20 still covers the 10 bonuses, so the card is
    // charged and the cheque is closed before the refusal comes.
    orderStatus = 500;
    pay(8801, 20, 10);
    ModalScript script;
    script.okMessage(); // the service's refusal of the cheque
    w->bbtPrintCheckClick();
    EXPECT_EQ(purchases(), 1);
    EXPECT_EQ(state(8801), 1);
    EXPECT_EQ(orders(), 1);
    EXPECT_EQ(queued(8801), 1);
    EXPECT_EQ(value("select LAST_PASS from JOR_CHECKS_UPLOYAL where CHECK_ID = 8801").toString(),
              QStringLiteral("PASS-1"));
    // The pass is spent; a second press on the closed cheque charges nothing and sends nothing.
    EXPECT_TRUE(value("select LAST_PASS from DIC_CLIENT_UP_LOYAL where CLIENT_ID = :ID", {id(kClient)}).isNull());
    w->bbtPrintCheckClick();
    // The counts run from the start of the test, so 1 means that the second press added nothing.
    EXPECT_EQ(purchases(), 1);
    EXPECT_EQ(orders(), 1);
    EXPECT_EQ(queued(8801), 1);
}

TEST_F(LoyalPayment, ASaleTheServiceTakesIsNotQueued)
{
    centre(501, 1);
    cheque(8901, {{501, 30}});
    // Used for assigning the client and opening the cheque; its payments are replaced below with
    // 20 in cash and 10 in bonuses, so no bank terminal is needed.
    pay(8901, 0, 10);
    w->ClearPay(ptAll);
    w->AddPay(ptCash, {}, 20);
    w->AddPay(ptBonus, {}, 10);
    w->bbtPrintCheckClick();
    EXPECT_EQ(state(8901), 1);
    // Stops the test if nothing was posted, as the last request is read next.
    ASSERT_EQ(orders(), 1);
    const auto posted = service.requests().back();
    // The price sent is what remains after the bonuses: 30 less 10 gives 20.00.
    EXPECT_TRUE(posted.body.contains("\"price\": 20.00, \"price_in_bonus_money\": 10.00")) << posted.body.constData();
    EXPECT_EQ(queued(8901), 0);
}

} // namespace

namespace {

// A client of the loyalty-card service pays partly with its bonuses; the service is a
// plain HTTP emulator on 127.0.0.1.
class CardServicePayment : public TerminalFixture {
protected:
    TUDBDialogs dlg;
    Emu cards{false};
    std::unique_ptr<TfFRONT_PAYMENT> w;
    std::atomic<bool> up{true};

    void SetUp() override
    {
        TerminalFixture::SetUp();
        MainGridFrameSources().wsOptions = options.get();
        setMainDialogs(&dlg);
        CurrentSession().setIsAdmin(true);
        // The employee's name is part of the sale command checked at the end of the test.
        exec("insert into DIC_EMPLOYEE (ID, CODE_NAME) values (77, 'Olena')");
        CurrentSession().setEmployeeID(id(77));
        option(QStringLiteral("DEF_PAY_TYPE"), 0);
        for (const char* kind : {"CASH", "CARD", "BANK", "BONUS"}) {
            SqlExecValue(QStringLiteral("update or insert into JOR_%1_GRP (ID, NAME) values (1, 'front')")
                             .arg(QString::fromLatin1(kind)));
            option(QStringLiteral("DEF_PATH_") + QString::fromLatin1(kind), 1);
        }
        option(QStringLiteral("KK_USE"), 1);
        option(QStringLiteral("KK_URL"), cards.baseUrl() + QStringLiteral("/kk"));
        cards.setHandler([this](const Emu::Request& rq) {
            // Every command gets this same answer, with the balance first and written with a
            // decimal comma.
            Emu::Reply r{200, "120,5;Gold;0;;500;Koval Ivan;", "text/plain"};
            // Down for the sale only: the balance was read before the payment began.
            r.drop = !up && rq.body.contains(ToCp1251(QStringLiteral("Запись")));
            return r;
        });
        InstallIntegrationHooks({});
        exec("insert into DIC_CLIENT (ID, CODE_NAME, UID, IS_COOLCARD_CLIENT) values (:ID, 'Koval', 'CARD-7', 1)",
             {id(kClient)});
        w = std::make_unique<TfFRONT_PAYMENT>();
        w->FormCreate();
    }
    void TearDown() override
    {
        w.reset();
        frontWindows() = FrontWindows{};
        outsideThreadWork() = OutsideThreadWork{};
        // Puts back the C locale, as the default locale is shared by the whole process and the
        // test changes it.
        QLocale::setDefault(QLocale::c());
        if (FrontCheck())
            FrontCheck()->SetCurrID(0);
        CurrentSession().setIsAdmin(false);
        CurrentSession().setEmployeeID(QVariant());
        setMainDialogs(nullptr);
        MainGridFrameSources().wsOptions = nullptr;
        TerminalFixture::TearDown();
    }
};

TEST_F(CardServicePayment, ASaleWithBonusesWaitsForTheServiceAndThenStoresTheNewBalance)
{
    // This locale writes decimals with a comma, so the test also shows that the balance is stored
    // with a point.
    QLocale::setDefault(QLocale(QLocale::Ukrainian, QLocale::Ukraine));
    centre(501, 1);
    cheque(8951, {{501, 30}});
    exec("update JOR_CHECKS set CLIENT_ID = :C where ID = 8951", {id(kClient)});
    EnsureFrontCheck().SetCurrID(8951);
    w->FormShow();
    w->ClearPay(ptAll);
    w->AddPay(ptCash, {}, 20);
    w->AddPay(ptBonus, {}, 10);
    // The service cannot be reached for the sale: the connection error, then the sale stops open.
    up = false;
    {
        // Lives only in this block: the second press below expects no message.
        ModalScript script;
        script.okMessage();
        EXPECT_THROW(w->bbtPrintCheckClick(), UFBException);
        EXPECT_EQ(script.messages.value(0), dlg.GetMessage(QStringLiteral("ccconnerr")));
    }
    // The first press ended in an exception; the flag is cleared by hand so that the same window
    // can be pressed again.
    w->fbusy = false;
    // The failed sale left the cheque open and no row in KK_DATA, so the retry starts from a clean
    // state.
    EXPECT_EQ(value("select DOC_STATE from JOR_CHECKS where ID = 8951").toInt(), 0);
    EXPECT_EQ(value("select count(*) from KK_DATA").toInt(), 0);
    up = true;
    // The payments entered before the failure are still in the window and are used again.
    w->bbtPrintCheckClick();
    EXPECT_EQ(value("select DOC_STATE from JOR_CHECKS where ID = 8951").toInt(), 1);
    // The answer's "120,5" is stored as "120.50", with a point and two decimals.
    EXPECT_EQ(value("select DESCR from JOR_CHECKS where ID = 8951").toString(), QStringLiteral("120.50"));
    EXPECT_EQ(value("select IS_SENT from KK_DATA where DATA_ = 'CARD-7'").toInt(), 1);
    const auto sent = cards.requests();
    ASSERT_FALSE(sent.empty());
    // The command carries the client's card, the 10 bonuses spent, the full total of 30 and the
    // employee's name, encoded in CP1251.
    EXPECT_EQ(sent.back().body, ToCp1251(QStringLiteral("user=&password=&command=Запись&data=CARD-7;10;30;Olena")));
}

} // namespace
