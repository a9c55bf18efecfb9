/*
 * Exercises the card-code functions, the serial reader and two entry windows against a temporary
 * database and an emulated serial device. The fixture makes that database the main connection,
 * signs the session in at workstation 800 and supplies device services that read an options map
 * and collect error texts. Tests with a port map its COM number to a device path before building
 * the reader or window. Serial input is handled while Qt's event loop runs, so the tests pump it
 * through waitFor and settle.
 */
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/devices/readers/card_codes.h"
#include "tarvik/devices/readers/card_readers.h"
#include "tarvik/front/read_editor.h"
#include "tarvik/devices/serial/device_services.h"
#include "test/emulators/serial_device/port_map.h"
#include "test/emulators/serial_device/serial_device.h"
#include "test/support/temp_database.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace tarvik;
using namespace tarvik::devices;
using namespace tarvik::test;

namespace {

// Pumps events until the condition holds or the time is up. The condition is asked once more at
// the end, so one that came true in the last pass still counts.
bool waitFor(const std::function<bool()>& done, int ms = 30000)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

// Pumps events for the full time, for checks that something has not happened and so offer no
// condition to wait for.
void settle(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

class CardReaders : public ::testing::Test {
protected:
    // Must stay above conn, which takes its parameters from it and, being declared later, is
    // destroyed first.
    TempDatabase db;
    fbsql::Connection conn{db.embeddedParams()};
    QVariantMap options;
    QStringList errors;

    void SetUp() override
    {
        conn.open();
        setMainConnection(&conn);
        SqlExecValue(QStringLiteral("insert into SEC_WORKSTATIONS (ID, NAME) values (800, 'card desk')"));
        // The same workstation as in the rows scanner() inserts; with another one CheckClientCode
        // would not be asking for them.
        CurrentSession().setWSID(800);
        CurrentSession().setUserID(1);
        DeviceServices s;
        s.option = [this](const QString& n) { return options.value(n); };
        s.errorText = [this](const QString& t) { errors << t; };
        setDeviceServices(s);
    }
    void TearDown() override
    {
        // The services capture this fixture and the main connection points to its member, so both
        // are withdrawn before the fixture goes.
        setDeviceServices({});
        setMainConnection(nullptr);
    }
    // A com of 0 stores a null port number, for rows that only supply a prefix and postfix.
    void scanner(int id, const QString& prefix, const QString& postfix, int com = 0)
    {
        SqlExecValue(QStringLiteral("insert into CFG_HARDWARE (ID, WS_ID, INTERFACE, HARDWARE_TYPE, SCAN_TYPE_ID, "
                                    "COM_PORT_NUM, SCAN_PREFIX, SCAN_POSTFIX) values (:ID, 800, 1, 0, 1, :COM, :P, :S)"),
                     {id, com ? QVariant(com) : QVariant(), prefix, postfix});
    }
    void client(int id, const QString& uid)
    {
        SqlExecValue(QStringLiteral("insert into DIC_CLIENT (ID, CODE_NAME, UID) values (:ID, 'client', :UID)"), {id, uid});
    }
};

} // namespace

TEST_F(CardReaders, ReaderCompletesACodeAtItsLength)
{
    // Declared before the reader, so the reader closes its port before the emulated device
    // disappears.
    SerialDevice dev;
    PortMap map;
    map.map(3, dev.devicePath());
    QStringList codes;
    TmyComPort reader(3, [&codes](const QString& c) { codes << c; }, 12);
    ASSERT_TRUE(reader.isOpen());
    // Ten digits with CR and LF make the twelve bytes that complete a code; the pair is then
    // removed, leaving ten characters.
    dev.send("0123456789\r\n");
    ASSERT_TRUE(waitFor([&] { return !codes.isEmpty(); }));
    EXPECT_EQ(codes, QStringList{QStringLiteral("0123456789")});
    EXPECT_EQ(reader.getData(), QStringLiteral("0123456789"));
    // The first getData emptied the stored code, so a card cannot be taken twice.
    EXPECT_TRUE(reader.getData().isEmpty());

    dev.send("12345");
    settle(300);
    EXPECT_EQ(codes.size(), 1); // five characters never complete a code
    EXPECT_EQ(TmyComPort::receivedSoFar(), QStringLiteral("12345"));
    // The poll character goes out every two seconds.
    EXPECT_TRUE(waitFor([&] { return dev.received().find('n') != std::string::npos; }, 3000));
}

TEST_F(CardReaders, AMissingReaderPortIsReported)
{
    PortMap map;
    // The path does not exist, so the open in the constructor fails and the error text is
    // collected by the fixture.
    map.map(4, "/nonexistent/reader");
    TmyComPort reader(4, [](const QString&) {});
    EXPECT_FALSE(reader.isOpen());
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].startsWith(QStringLiteral("wrongscaninghardware")));
}

TEST_F(CardReaders, PrefixPostfixRowsStopAtTheFirstKnownCard)
{
    client(1, QStringLiteral("5550196438"));
    client(2, QStringLiteral("777"));
    // The rows are expected back in the order of their IDs, since the search stops at the first
    // card and otherwise keeps the last cut.
    scanner(1, QStringLiteral("A"), QStringLiteral("Z")); // cuts "B5550196438" out of the code below
    scanner(2, QStringLiteral("AB"), QStringLiteral("Z"));
    scanner(3, QStringLiteral("A"), QStringLiteral("9Z"));
    struct Case {
        const char* code;
        const char* uid;
        int client;
    };
    // For "AB9999Z" the three rows cut "B9999", "9999" and "B999" in turn. The last code contains
    // the UID of client 2, yet gives nothing because no prefix matches: an unframed code is not
    // looked up as it stands.
    const Case cases[] = {
        {"AB5550196438Z", "5550196438", 1}, // the first row gives no card, the second does, the third is not tried
        {"AB9999Z", "B999", -1},            // none gives a card: the last row's cut stays
        {"x777y", "", 0},                   // nothing matches
    };
    for (const Case& c : cases) {
        QString uid = QStringLiteral("before");
        CheckClientCode(QString::fromLatin1(c.code), uid);
        EXPECT_EQ(uid, QString::fromLatin1(c.uid)) << c.code;
        EXPECT_EQ(GetClientIDByUID(uid), c.client) << c.code;
    }
    // Both start with a value, to show that an empty code resets the result but not the UID.
    QString uid = QStringLiteral("kept");
    QVariant result = 5;
    CheckClientCodeForWS(QString(), result, uid, 800);
    EXPECT_TRUE(result.isNull());
    EXPECT_EQ(uid, QStringLiteral("kept"));
}

TEST_F(CardReaders, BadExpressionsGiveNoCardAndTheMaskComesFirst)
{
    client(1, QStringLiteral("1234"));
    // An unclosed group and class, so the expression is invalid and the search gives no card
    // although the code equals a client's UID.
    scanner(1, QStringLiteral("(["), QString());
    QString uid = QStringLiteral("x");
    CheckClientCode(QStringLiteral("1234"), uid);
    EXPECT_TRUE(uid.isEmpty());
    EXPECT_EQ(GetClientIDByUID(uid), 0);

    // The invalid row is still in place, so getting a UID now proves that a mask match returns
    // without reading the rows.
    options[QStringLiteral("KK_USE")] = 1;
    options[QStringLiteral("KK_MASK")] = QStringLiteral("\\d{4}");
    CheckClientCode(QStringLiteral("card:1234;"), uid);
    EXPECT_EQ(uid, QStringLiteral("1234"));
    EXPECT_EQ(GetClientIDByUID(uid), 1);
}

TEST_F(CardReaders, ReadEditorTakesTheTrackWithoutSentinels)
{
    SerialDevice dev;
    PortMap map;
    map.map(5, dev.devicePath());
    // Port 5 agrees with the map above; the editor is expected to open exactly one port from this
    // row, so both come before it is built.
    scanner(1, QString(), QString(), 5);
    TfCOM_READ_EDITOR editor;
    editor.setCodeName(QStringLiteral("Client card"));
    editor.show();
    ASSERT_EQ(editor.BComList.size(), 1u);
    ASSERT_TRUE(editor.btOk);
    EXPECT_FALSE(editor.btOk->isEnabled());
    // Of these fourteen bytes the start and end sentinels and the CR LF must go, leaving the ten
    // digits.
    dev.send(";5550196438?\r\n");
    ASSERT_TRUE(waitFor([&] { return !editor.sUID().isEmpty(); }));
    EXPECT_EQ(editor.sUID(), QStringLiteral("5550196438"));
    EXPECT_EQ(editor.lUID_NTR->text(), QStringLiteral("5550196438"));
    EXPECT_TRUE(editor.btOk->isEnabled());
    // The poll goes out once after a second.
    EXPECT_TRUE(waitFor([&] { return dev.received() == "n"; }, 2500));
    // A reader that types into the keyboard works too.
    QKeyEvent seven(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, QStringLiteral("7"));
    // The typed digit is added to the UID already read, making eleven characters that belong to no
    // client, hence the -1 below.
    QApplication::sendEvent(&editor, &seven);
    EXPECT_EQ(editor.sUID(), QStringLiteral("55501964387"));
    // A picture is saved only when the variable names a folder; the checks do not depend on it.
    if (qEnvironmentVariableIsSet("TARVIK_SHOT_DIR"))
        editor.grab().save(qEnvironmentVariable("TARVIK_SHOT_DIR") + QStringLiteral("/read_editor.png"));
    EXPECT_EQ(GetClientIDByUID(editor.sUID()), -1);
}

TEST_F(CardReaders, NumericEntryTakesDigitsOnly)
{
    // Backspace on an empty entry does nothing, the letter is refused, and the last Backspace
    // takes the 3 away again, so "12" remains.
    TfEnterCardCode w;
    for (const auto& [key, text] : std::vector<std::pair<int, QString>>{{Qt::Key_Backspace, QString()},
                                                                          {Qt::Key_1, QStringLiteral("1")},
                                                                          {Qt::Key_A, QStringLiteral("a")},
                                                                          {Qt::Key_2, QStringLiteral("2")},
                                                                          {Qt::Key_3, QStringLiteral("3")},
                                                                          {Qt::Key_Backspace, QString()}}) {
        QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(&w, &e);
    }
    EXPECT_EQ(w.code(), QStringLiteral("12"));
    EXPECT_EQ(w.edCode->echoMode(), QLineEdit::Password);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // The window was never shown or executed; Return alone must set the accepted result.
    QApplication::sendEvent(&w, &enter);
    EXPECT_EQ(w.result(), QDialog::Accepted);
}

TEST_F(CardReaders, NulBytesOnTheLineAreNoCode)
{
    SerialDevice dev;
    PortMap map;
    map.map(3, dev.devicePath());
    QStringList codes;
    TmyComPort reader(
        3, [&codes](const QString& c) { codes << c; }, 12);
    ASSERT_TRUE(reader.isOpen());
    // Both lengths are given explicitly, as a string made from a literal would otherwise end at
    // its first NUL. The last NUL is spelled \000 because an octal escape takes up to three
    // digits: \04567 would be read as \045 followed by "67". Each sample has twelve bytes, enough
    // to complete a code and reach the NUL check.
    for (const std::string& noise : {std::string(12, '\0'), std::string("0123\0\0\0\0004567", 12)}) {
        dev.send(noise);
        settle(300);
        EXPECT_TRUE(codes.isEmpty()) << "a line's noise is no card";
        EXPECT_TRUE(reader.getData().isEmpty());
    }
    // STX, ten digits and ETX are again twelve bytes. Getting exactly these back also shows that
    // the refused noise left nothing in the buffer.
    dev.send("\0020123456789\003");
    ASSERT_TRUE(waitFor([&] { return !codes.isEmpty(); }));
    EXPECT_EQ(codes, QStringList{QStringLiteral("\0020123456789\003")}) << "the reader's own framing stays";
}
