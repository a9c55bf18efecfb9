/*
 * Feeds employee codes to the identification dialog over several routes: an emulated serial
 * reader, typed keys, the hand entry callback and direct calls. Employees, clients and scanner
 * rows are written to the database first; the dialog then judges a code and leaves the outcome in
 * Result, ID, loginType and its dialog result. Message keys from the dialog and error texts from
 * the device services land in one list of the fixture, so an empty list proves that neither
 * complained. Serial data and the typing pause need a running event loop, so those checks poll,
 * while entered codes are judged before the call returns.
 */
#include "common/digest/digest.h"
#include "tarvik/devices/serial/device_services.h"
#include "tarvik/front/front_routines.h"
#include "tarvik/front/front_windows.h"
#include "tarvik/front/tests/front_fixture.h"
#include "tarvik/front/uFRONT_CLIENT_INFO.h"
#include "tarvik/front/uIDENTIFY_FORM.h"
#include "test/emulators/serial_device/port_map.h"
#include "test/emulators/serial_device/serial_device.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace tarvik;
using namespace tarvik::test;
using tarvik::devices::DeviceServices;
using tarvik::devices::setDeviceServices;

namespace {

// Pumps the event loop until the condition holds or the time is up, so timers and serial data can
// arrive meanwhile. The condition is called many times and must have no side effects.
bool waitFor(const std::function<bool()>& done, int ms = 30000)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // Asked once more, because the last round of events may have fulfilled the condition just as
    // the time ran out.
    return done();
}

class IdentifyForm : public FrontFixture {
protected:
    QStringList messages;

    void SetUp() override
    {
        FrontFixture::SetUp();
        // The workstation's row and the running program must carry the same hard id, or the
        // scanner rows stored for kWs would not belong to this workstation.
        exec("update SEC_WORKSTATIONS set HARD_ID = 'IDENT-DESK' where ID = :ID", {id(kWs)});
        SetWorkstationHardId(QStringLiteral("IDENT-DESK"));
        DeviceServices s;
        // The callback holds this, so it may not outlive the fixture; TearDown replaces the
        // services with empty ones.
        s.errorText = [this](const QString& t) { messages << t; };
        setDeviceServices(s);
    }
    void TearDown() override
    {
        setDeviceServices({});
        SetWorkstationHardId(QString());
        FrontFixture::TearDown();
    }
    // A user with a login and password of his own, and his employee with card and PIN:
    // the codes alone identify him.
    void employee(std::int64_t empId, const QString& uid, const QString& pin)
    {
        // Keeps user and employee ids apart: employee 31 gets user 931 with the login waiter31, so
        // one test can add several employees.
        const std::int64_t user = 900 + empId;
        exec("insert into SEC_USERS (ID, LOGIN) values (:ID, :L)", {id(user), QStringLiteral("waiter%1").arg(empId)});
        exec("execute procedure SYS_STORE_PASSWORD(:ID, :D)", {id(user), MD5HexUTF8(QStringLiteral("secret"))});
        exec("insert into DIC_EMPLOYEE (ID, USER_ID, CODE_NAME) values (:ID, :U, 'waiter')", {id(empId), id(user)});
        // Tests pass a null QString for the code an employee lacks, which gives a card without a
        // PIN or a PIN without a card.
        exec("execute procedure DIC_EMPLOYEE_CODES_SET(:ID, :UID, :PIN)", {id(empId), uid, pin});
    }
    // The port number decides the kind of scanner: 0 stores INTERFACE 0 and a NULL port, any other
    // value INTERFACE 1 with that port. A length of 0 is stored as NULL too.
    void scanner(int rowId, const QString& prefix, const QString& postfix, int com = 0, int length = 0)
    {
        exec("insert into CFG_HARDWARE (ID, WS_ID, INTERFACE, HARDWARE_TYPE, COM_PORT_NUM, SCAN_CODE_LENGTH, "
             "SCAN_PREFIX, SCAN_POSTFIX) values (:ID, :WS, :I, 0, :COM, :LEN, :P, :S)",
             {rowId, id(kWs), com ? 1 : 0, com ? QVariant(com) : QVariant(), length ? QVariant(length) : QVariant(),
              prefix, postfix});
    }
    // Collects the message key, not a translated text, so tests can compare with wronglogpass
    // whatever the language.
    void watch(TfIDENTIFY_FORM& f)
    {
        f.showMessage = [this](const QString& key) { messages << key; };
    }
};

} // namespace

// The first scanner's prefix does not match; the second's cuts the code from the text as
// received, both when a serial reader sends it and when a keyboard wedge types it.
TEST_F(IdentifyForm, TheSecondScannersRuleIdentifiesTheEmployeeFromReaderAndKeyboard)
{
    employee(31, QStringLiteral("4711"), QStringLiteral("0815"));
    SerialDevice dev;
    PortMap map;
    // Port 5 must match the port in the second scanner row, because that number alone leads the
    // dialog to the emulator.
    map.map(5, dev.devicePath());
    scanner(1, QStringLiteral("Q"), QString());
    // The length 7 counts the whole text as sent, prefix and postfix included: ZX4711# has seven
    // characters, the code itself four.
    scanner(2, QStringLiteral("ZX"), QStringLiteral("#"), 5, 7);
    {
        // The block destroys this dialog before the next is made, so two dialogs never hold the
        // same port.
        TfIDENTIFY_FORM f;
        watch(f);
        f.show();
        // Two scanner rows but one reader: the row without a port is not counted.
        ASSERT_EQ(f.readerCount(), 1);
        // Q does not fit, then ZX and # are cut off and 4711 remains, the card code of employee
        // 31.
        dev.send("ZX4711#");
        ASSERT_TRUE(waitFor([&] { return f.result() == QDialog::Accepted; }));
        EXPECT_EQ(f.Result, QStringLiteral("4711"));
        EXPECT_EQ(f.ID.toLongLong(), 31);
        // A card gives login type 1; the PIN test below expects 2.
        EXPECT_EQ(f.loginType, 1);
        EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char(',')).toStdString();
    }
    {
        TfIDENTIFY_FORM f;
        watch(f);
        f.show();
        QTest::keyClicks(&f, QStringLiteral("ZX4711#"));
        EXPECT_EQ(f.Result, QStringLiteral("ZX4711#")); // judged only after the pause
        EXPECT_TRUE(f.tAutoReqest.isActive());
        ASSERT_TRUE(waitFor([&] { return f.result() == QDialog::Accepted; }))
            << messages.join(QLatin1Char(',')).toStdString() << " " << f.Result.toStdString();
        EXPECT_EQ(f.ID.toLongLong(), 31);
    }

    // A code no scanner's rule cuts is refused.
    TfIDENTIFY_FORM g;
    watch(g);
    g.show();
    // The text contains the valid code 4711 but starts with neither Q nor ZX, so it must not be
    // found by its ending.
    g.CheckCardCode(QStringLiteral("AB4711"));
    EXPECT_EQ(messages, QStringList{QStringLiteral("wronglogpass")});
    EXPECT_TRUE(g.Result.isEmpty());
    EXPECT_NE(g.result(), QDialog::Accepted);
}

TEST_F(IdentifyForm, APinIdentifiesByPinAndAnUnknownOneIsRefused)
{
    employee(32, QString(), QStringLiteral("2580"));
    employee(33, QStringLiteral("4711"), QString());
    struct Case {
        const char* typed;
        bool accepted;
    };
    // Another employee's card code is no PIN.
    for (const Case c : {Case{"1111", false}, Case{"", false}, Case{"4711", false}, Case{"2580", true}}) {
        // The list belongs to the fixture and outlives the dialog of each round, so keys of the
        // previous case have to go.
        messages.clear();
        TfIDENTIFY_FORM f;
        watch(f);
        QString caption;
        // Takes the place of the entry window and returns the case's text at once, which is why
        // the outcome can be checked straight after the click.
        f.handCardCode = [&](const QString& cap) {
            caption = cap;
            return QString::fromLatin1(c.typed);
        };
        f.show();
        f.sbEnter->click();
        EXPECT_EQ(caption, f.sbEnter->text());
        EXPECT_EQ(f.result() == QDialog::Accepted, c.accepted) << c.typed;
        if (c.accepted) {
            EXPECT_EQ(f.loginType, 2);
            EXPECT_EQ(f.ID.toLongLong(), 32);
            EXPECT_EQ(f.Result, QStringLiteral("2580"));
            EXPECT_TRUE(messages.isEmpty());
        } else {
            EXPECT_TRUE(f.Result.isEmpty()) << c.typed;
            // An empty entry is dropped silently, whereas a wrong one gives exactly one message.
            EXPECT_EQ(messages, *c.typed ? QStringList{QStringLiteral("wronglogpass")} : QStringList{}) << c.typed;
        }
    }
}

TEST_F(IdentifyForm, TheHiddenAlternativesOfTheButtonsDoWhatTheButtonsDo)
{
    employee(32, QString(), QStringLiteral("2580"));
    for (const char* name : {"imEnter", "lEnter"}) {
        TfIDENTIFY_FORM f;
        watch(f);
        auto* alternative = f.findChild<QLabel*>(QString::fromLatin1(name));
        ASSERT_NE(alternative, nullptr) << name;
        f.show();
        EXPECT_TRUE(alternative->isHidden()) << name;
        alternative->show();  // a layout that uses the alternatives shows them
        int asked = 0;
        f.handCardCode = [&](const QString&) {
            ++asked;
            return QStringLiteral("2580");
        };
        // Exactly one request per click shows that the label starts the same entry as the button
        // and does not start it twice.
        QTest::mouseClick(alternative, Qt::LeftButton);
        EXPECT_EQ(asked, 1) << name;
        EXPECT_EQ(f.result(), QDialog::Accepted) << name;
        EXPECT_EQ(f.ID.toLongLong(), 32) << name;
    }
    TfIDENTIFY_FORM f;
    watch(f);
    int asked = 0;
    f.handCardCode = [&](const QString&) {
        ++asked;
        return QString();
    };
    f.show();
    f.imBtExit->show();
    QTest::mouseClick(f.imBtExit, Qt::LeftButton);
    // Rejected is also the result of a QDialog that was never closed, so the visibility check that
    // follows is what proves the click worked.
    EXPECT_EQ(f.result(), QDialog::Rejected);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(asked, 0);
    EXPECT_TRUE(f.ID.isNull());
}

TEST_F(IdentifyForm, ASelfServiceClientCardOpensTheClientWindowAndTheScreenWaitsForTheNext)
{
    // Without a scanner row the dialog judges no typed text, as the last test shows; this one has
    // neither prefix nor postfix to cut.
    scanner(1, QString(), QString());
    exec("insert into DIC_CLIENT (ID, CODE_NAME, SURNAME, UID) values (77, 'guest', 'Hrytsenko', '990011')");
    TfIDENTIFY_FORM f;
    watch(f);
    f.show();
    f.CheckCardCode(QStringLiteral("990011"));
    EXPECT_EQ(f.clientWindow(), nullptr); // not a self-service workstation: an unknown code
    EXPECT_EQ(messages, QStringList{QStringLiteral("wronglogpass")});

    messages.clear();
    // Switched on while the dialog is already open, so the option has to be looked up when a code
    // is checked, not just when the dialog is made.
    option("USE_SELF_SERVICE", 1);
    f.CheckCardCode(QStringLiteral("990011"));
    TfFRONT_CLIENT_INFO* client = f.clientWindow();
    ASSERT_NE(client, nullptr) << messages.join(QLatin1Char(',')).toStdString() << f.Result.toStdString();
    EXPECT_TRUE(client->isVisible());
    EXPECT_EQ(client->lDBSURNAME->text(), QStringLiteral("Hrytsenko"));
    EXPECT_FALSE(client->lDBSaldo->isVisible());
    EXPECT_FALSE(client->lDBADDRESS->isVisible());
    // The client's window stays while the focus goes back to the screen.
    client->FormDeactivate();
    EXPECT_TRUE(client->isVisible());
    EXPECT_TRUE(messages.isEmpty());
    // The code is cleared and the dialog stays open without a result, ready for the next card.
    EXPECT_TRUE(f.Result.isEmpty());
    EXPECT_TRUE(f.isVisible());
    EXPECT_NE(f.result(), QDialog::Accepted);
}

TEST_F(IdentifyForm, WithoutScannerRowsTypedTextIsNeverJudged)
{
    TfIDENTIFY_FORM f;
    watch(f);
    f.show();
    QTest::keyClicks(&f, QStringLiteral("123"));
    // Calls the timer's handler directly instead of waiting for the pause; the typed text stays in
    // Result and no refusal appears.
    f.tAutoReqestTimer();
    EXPECT_EQ(f.Result, QStringLiteral("123"));
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(f.readerCount(), 0);
    EXPECT_TRUE(f.grab().save(QStringLiteral(TARVIK_SHOT_DIR "/identify_form.png")));
}
