/*
 * Drives the workstation options window against a temporary database: the tests open the window,
 * work its controls, close it with OK or Cancel and compare what the option tables then hold. The
 * fixture creates two workstations, 700 as the program's own and 701 as another one, and a single
 * option manager bound to 700 that is lent to the windows. A window is told which workstation to
 * edit through set_ws_id before its controls are used. Option rows that a test writes by SQL for
 * 700 bypass that manager, so ReloadOptions has to follow before the window opens. Expected values
 * are mostly the texts kept in PARAM_VALUE, so the tests fix the storage format as well as the
 * behaviour.
 */
#include "tarvik/settings/workstation_options.h"

#include "common/options/option_manager.h"
#include "common/options/stored_password.h"
#include "tarvik/controls/UButtonEdit.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/more_controls.h"
#include "tarvik/controls/value_combo.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/screen_windows.h"
#include "tarvik/core/session.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/settings/settings_windows.h"
#include "tarvik/settings/workstation_camera.h"
#include "tarvik/settings/workstation_fiscal_pages.h"
#include "tarvik/settings/workstation_pages.h"
#include "common/fbexception/fbexception.h"
#include "tarvik/forms/tests/window_language.h"
#include "test/support/fake_video_devices.h"
#include "test/support/modal.h"
#include "test/support/temp_database.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QFile>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace tarvik;
using tarvik::test::TempDatabase;

namespace {

// Where std::int64_t is a long, QVariant has no constructor of its own for it and the plain
// conversion would be ambiguous. Naming qlonglong settles the type that is bound to the SQL
// parameter.
QVariant id(std::int64_t v)
{
    return QVariant::fromValue<qlonglong>(v);
}

// Holds the database, the connection and the manager for one test. Members are destroyed in
// reverse order of declaration, so the manager goes first, then the connection it refers to, then
// the database under both. Keep the three in this order; conn also takes its parameters from db
// while it is being constructed.
class WorkstationOptions : public ::testing::Test {
protected:
    // Several SQL texts below spell out 700 and 701 instead of binding these constants, so the
    // numbers have to be changed in both places together.
    static constexpr std::int64_t kOwn = 700;
    static constexpr std::int64_t kOther = 701;
    TempDatabase db;
    fbsql::Connection conn{db.embeddedParams()};
    std::unique_ptr<TOptionManager> options;

    void SetUp() override
    {
        conn.open();
        setMainConnection(&conn);
        for (auto [ws, name] : {std::pair{kOwn, "bar"}, std::pair{kOther, "kitchen"}})
            SqlExecValue(QStringLiteral("insert into SEC_WORKSTATIONS (ID, NAME) values (:ID, :N)"),
                         {id(ws), QString::fromLatin1(name)});
        // Just 701 gets an idle time-out. For 700 there is no row, so the manager gives 0 and
        // stored() gives a null variant, which lets a test tell the two workstations apart.
        SqlExecValue(QStringLiteral("insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (701, 'IDLE_TIMEOUT', '300')"));
        CurrentSession().setWSID(kOwn);
        CurrentSession().setUserID(1);
        // Made after the connection is open and the rows are in, with the same workstation and
        // user numbers as the session above.
        options = std::make_unique<TOptionManager>(conn, kOwn, 1);
        // These shared sources keep plain pointers to members of the fixture and own nothing,
        // which is why TearDown has to clear them before the members are destroyed.
        MainGridFrameSources().wsOptions = options.get();
        MainGridFrameSources().DB = &conn;
        // This computer's cameras (the machine has none of its own).
        setVideoDeviceSource(tarvik::test::TwoDeskCameras());
    }
    void TearDown() override
    {
        setVideoDeviceSource(nullptr);
        MainGridFrameSources().wsOptions = nullptr;
        MainGridFrameSources().DB = nullptr;
        setMainConnection(nullptr);
    }
    // Reads the table directly, past any option manager, so a check sees what was really written
    // and not a value held in memory. A test that expects no row checks for a null variant.
    QVariant stored(std::int64_t ws, const char* name)
    {
        return SqlExecValue(QStringLiteral("select PARAM_VALUE from SEC_WS_OPTIONS where WS_ID = :W and PARAM_NAME = :N"),
                            {id(ws), QString::fromLatin1(name)});
    }
    // Presses the real button, so the window goes through its own OK or Cancel handling. The
    // window must have a button box named pnlOkCancel with the wanted button in it, as neither
    // pointer is checked.
    static void click(QWidget* form, QDialogButtonBox::StandardButton which)
    {
        auto* box = form->findChild<QDialogButtonBox*>(QStringLiteral("pnlOkCancel"));
        QTest::mouseClick(box->button(which), Qt::LeftButton);
    }
    // Reports a missing control by name but still returns the null pointer, because gtest's ASSERT
    // macros cannot be used in a function that returns a value. Asking for QWidget finds a control
    // of whatever class, which is enough for visibility checks; a caller that needs more names the
    // real class.
    template <class W>
    static W* find(QWidget* form, const char* name)
    {
        W* w = form->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
};

}  // namespace

// In a Ukrainian session every page of the window is in Ukrainian.
TEST_F(WorkstationOptions, EveryPageSpeaksTheUsersLanguage)
{
    // Set before the window is constructed, so that it is built in this language. It is the same
    // number as the LNG_ID in the query below.
    MainGridFrameSources().UserLngID = 1;
    // The messages in Ukrainian, as the program's dialogs give them after the login.
    setMessageTextProvider([](const QString& key) {
        const QString text = SqlExecValue(
            QStringLiteral("select MSG_VALUE from LNG_MESSAGES where LNG_ID = 1 and MSG_ID = :K"), {key}).toString();
        // A message without a row comes back as its key, so a missing translation shows up as a
        // readable text and not as a blank.
        return text.isEmpty() ? key : text;
    });
    // Collected in a list so that one failure names all the untranslated texts, one per line. The
    // window lives in the inner block and is gone before the language is put back.
    QStringList foreign;
    {
        TfWORKSTATION_OPTIONS form(*options, conn, kOwn);
        form.show();
        // The fiscal models are named by their makers' names; the printers and cameras of
        // the computer by their own, after the system's "<none>".
        for (const QString& t : test::ForeignTextsOfEveryPage(&form))
            if (!t.startsWith(QLatin1String("item cbWOP_F_MODEL:")) &&
                !t.startsWith(QLatin1String("item cbWOP_WEBCAM_NAME:")) &&
                !t.startsWith(QLatin1String("item cbWOP_USR_CHESS_PRINTER:")))
                foreign << t;
    }
    // TearDown does not touch the provider or the language, so both are put back here; otherwise
    // the tests that follow would run in Ukrainian.
    setMessageTextProvider({});
    MainGridFrameSources().UserLngID = 0;
    EXPECT_TRUE(foreign.isEmpty()) << foreign.join(QLatin1Char('\n')).toStdString();
}

TEST_F(WorkstationOptions, AnotherWorkstationIsEditedAndTheProgramsOwnOptionsComeBack)
{
    // Cancel has to come first: both passes expect the window to open on 300, and that holds just
    // as long as nothing has been stored. The OK pass then leaves 450 behind.
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        TfWORKSTATION_OPTIONS form(*options, conn, kOwn);
        form.set_ws_id(kOther);
        form.show();
        EXPECT_TRUE(form.other_ws());
        auto* idle = find<QSpinBox>(&form, "sWOP_IDLE_TIMEOUT");
        EXPECT_EQ(idle->value(), 300);
        idle->setValue(450);
        click(&form, ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
        // The window edits 701 with the manager lent by 700. Once it closes, the manager must be
        // back on 700 and still give 0 there; 450 or 300 here would mean that the other
        // workstation's options stayed in the running program.
        EXPECT_EQ(options->WS_ID(), kOwn);
        EXPECT_EQ(options->GetOption(QStringLiteral("IDLE_TIMEOUT"))->AsInteger(), 0);
        EXPECT_EQ(stored(kOther, "IDLE_TIMEOUT").toString(), ok ? QStringLiteral("450") : QStringLiteral("300"));
        EXPECT_TRUE(stored(kOwn, "IDLE_TIMEOUT").isNull());
    }
}

TEST_F(WorkstationOptions, ATypedIdleTimeOutAboveTheMaximumBecomesTheMaximum)
{
    TfWORKSTATION_OPTIONS form(*options, conn, kOwn);
    form.set_ws_id(kOwn);
    form.show();
    EXPECT_FALSE(form.other_ws());
    auto* idle = find<QSpinBox>(&form, "sWOP_IDLE_TIMEOUT");
    // With the old value selected, the typed digits replace it instead of being added to it.
    idle->selectAll();
    // The digits pass through 2, 20, 200 and 2000 before 20000. A plain QSpinBox refuses a digit
    // that would exceed its maximum and would stay at 2000, so the 10000 expected below depends on
    // handling beyond the standard one.
    QTest::keyClicks(idle, QStringLiteral("20000"));
    EXPECT_EQ(idle->value(), 10000);
    click(&form, QDialogButtonBox::Ok);
    EXPECT_EQ(stored(kOwn, "IDLE_TIMEOUT").toString(), QStringLiteral("10000"));
    // The manager must give the new value without a reload, since the workstation edited is the
    // program's own.
    EXPECT_EQ(options->GetOption(QStringLiteral("IDLE_TIMEOUT"))->AsInteger(), 10000);
}

TEST_F(WorkstationOptions, ClearingAFontStoresNullInANewRowOnlyOnOk)
{
    // Cancel first again: a row stored by an earlier OK pass would still be there and the Cancel
    // pass would count 1 instead of 0.
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        TfWORKSTATION_OPTIONS form(*options, conn, kOwn);
        form.set_ws_id(kOther);
        form.show();
        QTest::mouseClick(find<QPushButton>(&form, "btFONT_SHOP_GRID_FREE"), Qt::LeftButton);
        click(&form, ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
        // Counting the rows tells a row with a null font (1) from no row at all (0). Selecting the
        // font itself could give null in both cases.
        const QVariant rows = SqlExecValue(QStringLiteral("select count(*) from SEC_WS_FONTS where WS_ID = 701 "
                                                          "and FONT_SH_FRONT_GRID is null"));
        EXPECT_EQ(rows.toInt(), ok ? 1 : 0);
    }
}

TEST_F(WorkstationOptions, TheBackGridFontIsNeverStoredBold)
{
    TfWORKSTATION_OPTIONS form(*options, conn, kOwn);
    form.set_ws_id(kOwn);
    QFont bold(QStringLiteral("DejaVu Sans"), 11);
    bold.setBold(true);
    // Both slots get the same bold font, so the difference seen after reopening comes from the
    // slot and not from the font.
    form.SaveWorkstationFont(1, bold);  // BACK_GRID
    form.SaveWorkstationFont(0, bold);  // BACK_INTERFACE keeps it
    click(&form, QDialogButtonBox::Ok);
    // A second window loads the fonts afresh, so the checks see what was stored and not what the
    // first one still holds.
    TfWORKSTATION_OPTIONS again(*options, conn, kOwn);
    again.set_ws_id(kOwn);
    EXPECT_FALSE(again.font(1).bold());
    EXPECT_TRUE(again.font(0).bold());
    // The family must survive: the bold weight alone is dropped, the font is not replaced by a
    // default one.
    EXPECT_EQ(again.font(1).family(), QStringLiteral("DejaVu Sans"));
}

TEST_F(WorkstationOptions, ATypedPasswordIsStoredScrambledAndNeverShown)
{
    // A password has to exist beforehand, since the window is expected to open with a masked one.
    // The row is stored in the same encoded form that the window writes, and the manager learns of
    // it through the reload.
    SqlExecValue(QStringLiteral("insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (700, 'SMTP_PASSWORD', :P)"),
                 {QString::fromLatin1(EncodeStoredPassword("old"))});
    options->ReloadOptions();
    // What is typed, whether it is then taken back with Backspace, what is stored.
    const struct { const char* typed; bool back; const char* plain; } cases[] = {
        {"s3cret", false, "s3cret"}, {"x", true, ""}};
    // The emptying case is last on purpose: each pass expects the mask of a stored password when
    // it opens, and after that case none is left. The second pass opens on the password stored by
    // the first.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        TfWORKSTATION_OPTIONS form(*options, conn, kOwn);
        form.set_ws_id(kOwn);
        form.show();
        // Ten asterisks stand for a password of three letters, so the field gives away neither the
        // text nor its length.
        EXPECT_EQ(form.edSMTPPass->text(), QStringLiteral("**********"));
        // The mask is real text in the field. It has to be removed first, or the typed characters
        // would be mixed with the asterisks.
        form.edSMTPPass->selectAll();
        QTest::keyClick(form.edSMTPPass, Qt::Key_Delete);
        QTest::keyClicks(form.edSMTPPass, QString::fromLatin1(c.typed));
        if (c.back)
            QTest::keyClick(form.edSMTPPass, Qt::Key_Backspace);
        click(&form, QDialogButtonBox::Ok);
        const QString s = stored(kOwn, "SMTP_PASSWORD").toString();
        EXPECT_EQ(QString::fromLatin1(DecodeStoredPassword(s.toLatin1())), QString::fromLatin1(c.plain));
        // The two cases need different checks, because every string contains the empty string: for
        // an emptied password the first check would fail whatever was stored. There the stored
        // text itself must be empty.
        if (*c.plain)
            EXPECT_FALSE(s.contains(QString::fromLatin1(c.plain)));
        else
            EXPECT_TRUE(s.isEmpty());
    }
}

TEST_F(WorkstationOptions, TheBankTerminalTypeShowsItsConnectionControls)
{
    // The first number is the index of the terminal type, the second that of the connection. Type
    // 5 appears twice because its controls follow the connection: with 0 it shows the serial port
    // and baud rate, with 1 the address and port. Types 3, 4 and 1 are tried with connection 0 and
    // show the port number of the serial line, the address with its port, and the port alone.
    const struct {
        int type, connection;
        bool com, baud, ip, port;
    } cases[] = {
        {5, 0, true, true, false, false},
        {5, 1, false, false, true, true},
        {3, 0, true, false, false, false},
        {4, 0, false, false, true, true},
        {1, 0, false, false, false, true},
    };
    TfWORKSTATION_OPTIONS form(*options, conn, kOwn);
    form.set_ws_id(kOwn);
    form.show();
    auto* type = find<QComboBox>(&form, "cbWOP_PAY_TERMINAL_TYPE");
    auto* con = find<QComboBox>(&form, "cbWOP_PAYTERMINAL_CON_TYPE");
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << "/" << c.connection);
        type->setCurrentIndex(c.type);
        con->setCurrentIndex(c.connection);
        // isHidden looks at the control's own flag. isVisible would also be false whenever the
        // control's page is not the current tab, and this test does not select one.
        EXPECT_EQ(!find<QWidget>(&form, "sWOP_PAYTERMINAL_COM")->isHidden(), c.com);
        EXPECT_EQ(!find<QWidget>(&form, "cbWOP_TERMINAL_BAUDRATE")->isHidden(), c.baud);
        EXPECT_EQ(!find<QWidget>(&form, "edWOP_PAY_TERMINAL_IP")->isHidden(), c.ip);
        EXPECT_EQ(!find<QWidget>(&form, "sWOP_PAY_TERMINAL_PORT")->isHidden(), c.port);
        EXPECT_TRUE(find<QWidget>(&form, "edWOP_PAY_TERMINAL_FOP")->isHidden());
    }
}

// Every option of every page: a value set through its control is stored and read back.
TEST_F(WorkstationOptions, EveryOptionOfThePagesIsSetAndReadBackThroughTheWindow)
{
    // Filled while the controls are set and compared after the window is gone. The key is the
    // option's name, so an option listed twice has one entry.
    std::map<QString, QString> expected;
    {
        TfWORKSTATION_OPTIONS form(*options, conn, kOwn);
        form.set_ws_id(kOther);
        form.show();
        int n = 0;
        // The options of the pages and of the fiscal printers' sub-pages (a shared one is
        // set through its first copy).
        std::vector<OptionEntry> all;
        for (const PageSpec& page : WorkstationPages())
            all.insert(all.end(), page.options.begin(), page.options.end());
        for (const FiscalModelPage& page : FiscalModelPages())
            all.insert(all.end(), page.options.begin(), page.options.end());
        for (const OptionEntry& s : all) {
            // The counter goes into the values of several kinds of option, such as v7 for the
            // seventh entry, so that two options whose controls were mixed up would not pass by
            // having equal values.
            ++n;
            // The control is looked up as a plain QWidget and then cast according to the entry's
            // kind without a check at run time, so the kind in the page tables must match the real
            // class of the control.
            QWidget* w = find<QWidget>(&form, OptionControlName(s).toLatin1().constData());
            ASSERT_NE(w, nullptr);
            const QString name = QString::fromLatin1(s.option);
            QString value;
            switch (s.kind) {
            case OptionKind::Check: {
                auto* c = static_cast<QCheckBox*>(w);
                // Toggled rather than ticked, so that the value differs from the one shown
                // whichever state the box opened in.
                c->setChecked(!c->isChecked());
                value = c->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
                break;
            }
            case OptionKind::Edit: case OptionKind::Masked:
                value = QStringLiteral("v%1").arg(n);
                static_cast<QLineEdit*>(w)->setText(value);
                break;
            case OptionKind::Spin:
                // One above the minimum, for example 1 for a range that starts at 0, so that the
                // value is not merely the lower end of the range. The range must hold at least two
                // values.
                static_cast<QSpinBox*>(w)->setValue(s.min + 1);
                value = QString::number(s.min + 1);
                break;
            case OptionKind::Number:
                static_cast<QDoubleSpinBox*>(w)->setValue(1.5);
                // The stored text has a decimal point and no trailing zeros, whatever number of
                // decimals the control displays.
                value = QStringLiteral("1.5");
                break;
            case OptionKind::Picker:
                static_cast<TUButtonEdit*>(w)->SetValue(n);
                value = QString::number(n);
                break;
            case OptionKind::Codes: {
                auto* c = static_cast<TUComboBoxEx*>(w);
                c->setCurrentIndex(c->count() - 1);
                // Here the option is the value that belongs to the chosen entry. An Index option,
                // below, stores the entry's position instead, so for the last of four entries it
                // would be 3.
                value = c->GetValueOfIndex(c->count() - 1).toString();
                break;
            }
            case OptionKind::Index: {
                auto* c = static_cast<QComboBox*>(w);
                c->setCurrentIndex(c->count() - 1);
                value = QString::number(c->count() - 1);
                break;
            }
            case OptionKind::Radio: {
                auto* r = static_cast<TUDBRadioGroup*>(w);
                r->SetItemIndex(r->itemCount() - 1);
                value = QString::number(r->itemCount() - 1);
                break;
            }
            case OptionKind::Color:
                // Colours are stored as decimal text: for n = 5 the value is 0x105, stored as
                // "261". Starting at 0x100 makes the number reach beyond its lowest byte.
                static_cast<TUDBColorBox*>(w)->SetSelected(0x100 + n);
                value = QString::number(0x100 + n);
                break;
            case OptionKind::Time:
                // The remainder keeps the minutes valid when there are more than 59 entries: n =
                // 75 gives 07:15, stored as "07:15:00". Minute 75 would make the QTime invalid.
                static_cast<TUTimeEditor*>(w)->setTime(QTime(7, n % 60));
                value = QTime(7, n % 60).toString(QStringLiteral("HH:mm:ss"));
                break;
            case OptionKind::Memo:
                // The line break is part of the test, as a memo has to come back with its lines
                // intact.
                value = QStringLiteral("line %1\nnext").arg(n);
                static_cast<QPlainTextEdit*>(w)->setPlainText(value);
                break;
            }
            // A later entry for the same option overwrites the earlier one, just as the control
            // itself keeps the value set last.
            expected[name] = value;
        }
        click(&form, QDialogButtonBox::Ok);
    }
    // A new manager reads workstation 701 from the database, so nothing that the window or the
    // shared manager still held can make the comparison pass.
    TOptionManager other(conn, kOther);
    for (const auto& [name, value] : expected) {
        SCOPED_TRACE(name.toStdString());
        const TopValue* v = other.GetOption(name);
        ASSERT_NE(v, nullptr) << "not in the option catalogue";
        EXPECT_EQ(v->AsString(), value);
    }
}

TEST_F(WorkstationOptions, TheServiceMenuOpensTheWindowForTheGivenWorkstation)
{
    // Emptied first, so that the assertion below proves that InstallSettingsWindows is what puts
    // the opener in place.
    mainMenuWindows().workstationOptions = {};
    InstallSettingsWindows();
    ASSERT_TRUE(mainMenuWindows().workstationOptions);
    bool seen = false;
    // The call that opens the window does not return until it is closed. The work inside it is
    // therefore queued beforehand and runs in the window's own event loop. The references captured
    // stay valid because the call ends before this test does.
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* form = qobject_cast<TfWORKSTATION_OPTIONS*>(w);
            if (!form || !form->isVisible())
                continue;
            seen = form->ws_id() == kOther && form->windowTitle() == QStringLiteral("Workstation options");
            for (int i = 0; i < form->pages()->count(); ++i) {
                // Each page is made current and its pending events are handled before the picture
                // is taken, so that the page has been laid out and painted.
                form->pages()->setCurrentIndex(i);
                QCoreApplication::processEvents();
                form->grab().save(QStringLiteral(TARVIK_SHOT_DIR "/workstation_options_%1.png").arg(i));
            }
            // Ends the window's event loop. Without it the opener called below would never return.
            click(form, QDialogButtonBox::Cancel);
        }
    });
    // The opener gives false here because the window was cancelled.
    EXPECT_FALSE(mainMenuWindows().workstationOptions(nullptr, kOther));
    EXPECT_TRUE(seen);
    EXPECT_EQ(options->WS_ID(), kOwn);
    // The menu's openers are shared state, so this one is taken out again before the next test.
    mainMenuWindows().workstationOptions = {};
}

TEST_F(WorkstationOptions, TheFiscalModelDecidesThePortTheFamilyAndTheDevicesList)
{
    // The seeded port number is 5 in each case. Model 9 keeps it on a serial line but stores 0
    // over TCP, and model 0 stores 0 as well. Model 16 replaces the chosen family 4 by 2, while
    // model 11 keeps the 4. Of these models, 100 alone brings up the list of devices.
    const struct {
        const char* model;
        int tcp54;      // FP54_USE_TCP
        int family;     // UNIVERSAL_FISCAL_TYPE chosen
        const char* com;
        const char* storedFamily;
        bool severalShown;
    } cases[] = {
        {"9", 1, 0, "0", "0", false},   // over TCP: no serial port number
        {"9", 0, 0, "5", "0", false},
        {"16", 0, 4, "5", "2", false},  // always the Maria family
        {"11", 0, 4, "5", "4", false},
        {"100", 0, 0, "5", "0", true},  // several devices: the number keeps its value
        {"0", 0, 0, "0", "0", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model);
        // Written anew in each pass because the previous OK may have turned the 5 into 0. The
        // statement inserts the row the first time and updates it afterwards.
        SqlExecValue(QStringLiteral("update or insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) "
                                    "values (700, 'F_COM_NUM', '5') matching (WS_ID, PARAM_NAME)"));
        // Opened on a serial model, then switched to the case's one.
        SqlExecValue(QStringLiteral("update or insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) "
                                    "values (700, 'F_MODEL', '7') matching (WS_ID, PARAM_NAME)"));
        options->ReloadOptions();
        TfWORKSTATION_OPTIONS form(*options, conn, kOwn);
        form.set_ws_id(kOwn);
        form.show();
        // The family and the TCP choice are made before the model, so neither can undo what
        // choosing the model sets off.
        find<QComboBox>(&form, "cbWOP_UNIVERSAL_FISCAL_TYPE")->setCurrentIndex(c.family);
        find<QComboBox>(&form, "cbWOP_FP54_USE_TCP")->setCurrentIndex(c.tcp54);
        find<TUComboBoxEx>(&form, "cbWOP_F_MODEL")->SetValue(QString::fromLatin1(c.model));
        EXPECT_EQ(!find<QWidget>(&form, "frFiscals")->isHidden(), c.severalShown);
        click(&form, QDialogButtonBox::Ok);
        EXPECT_EQ(stored(kOwn, "F_MODEL").toString(), QString::fromLatin1(c.model));
        EXPECT_EQ(stored(kOwn, "F_COM_NUM").toString(), QString::fromLatin1(c.com));
        EXPECT_EQ(stored(kOwn, "UNIVERSAL_FISCAL_TYPE").toString(), QString::fromLatin1(c.storedFamily));
    }
}

TEST_F(WorkstationOptions, TheHotelPagesLongTextsAreKeptOnOkOnlyAndItsSwitchesEnableTheirControls)
{
    // The hotel page's long texts are kept in a table of their own, so stored(), which reads
    // SEC_WS_OPTIONS, would not find them.
    auto text = [](const char* name) {
        return SqlExecValue(QStringLiteral("select PARAM_VALUE from SEC_WS_OPTIONS_EX where WS_ID = 700 and "
                                           "PARAM_NAME = :N"),
                            {QString::fromLatin1(name)});
    };
    // Cancel comes first, as the checks made on opening (empty message, status colours enabled,
    // surcharge kind disabled) describe a workstation for which nothing has been stored yet.
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        TfWORKSTATION_OPTIONS form(*options, conn, kOwn);
        form.set_ws_id(kOwn);
        form.show();
        ASSERT_NE(form.mHT_OUTCOMING_MESSAGE, nullptr);
        EXPECT_TRUE(form.mHT_OUTCOMING_MESSAGE->toPlainText().isEmpty());
        // One text is typed and the other set by code, so both ways of changing a memo have to
        // reach the database.
        form.mHT_OUTCOMING_MESSAGE->setFocus();
        QTest::keyClicks(form.mHT_OUTCOMING_MESSAGE, QStringLiteral("Thank you for staying"));
        form.mHT_SEND_SMS_RESERV_TEXT->setPlainText(QStringLiteral("Room %ROOM% is yours"));
        // The status colours only without random colours; a surcharge's kind only when it applies.
        auto* random = find<QCheckBox>(&form, "chWOP_HT_RANDOM_COLORS");
        auto* colour = find<QWidget>(&form, "clWOP_HT_RESERV_COLOR");
        EXPECT_TRUE(colour->isEnabled());
        random->click();
        EXPECT_FALSE(colour->isEnabled());
        auto* early = find<QCheckBox>(&form, "chWOP_HT_EARLY_APPLY");
        auto* kind = find<QComboBox>(&form, "cbWOP_HT_EARLY_SURCHARGE");
        EXPECT_FALSE(kind->isEnabled());
        early->click();
        EXPECT_TRUE(kind->isEnabled());
        kind->setCurrentIndex(1);
        if (ok) {
            form.pages()->setCurrentWidget(form.findChild<QWidget*>(QStringLiteral("tsHotel")));
            // The picture is taken just when the environment names a directory; the checks do not
            // depend on it. The hotel page is made current first so that it is the one shown.
            if (const QByteArray dir = qgetenv("TARVIK_SCREENSHOT_DIR"); !dir.isEmpty())
                form.grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/workstation_options_hotel.png"));
        }
        click(&form, ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
        EXPECT_EQ(text("HT_OUTCOMING_MESSAGE").toString(), ok ? QStringLiteral("Thank you for staying") : QString());
        EXPECT_EQ(text("HT_SEND_SMS_RESERV_TEXT").toString(), ok ? QStringLiteral("Room %ROOM% is yours") : QString());
        // After Cancel there is no value, and a null variant turned into text equals the empty
        // QString.
        EXPECT_EQ(stored(kOwn, "HT_EARLY_SURCHARGE").toString(), ok ? QStringLiteral("1") : QString());
    }
    // Opened again, the window shows the stored texts.
    TfWORKSTATION_OPTIONS form(*options, conn, kOwn);
    // The window is not shown this time: the texts must already be there once the workstation is
    // set.
    form.set_ws_id(kOwn);
    EXPECT_EQ(form.mHT_SEND_SMS_RESERV_TEXT->toPlainText(), QStringLiteral("Room %ROOM% is yours"));
    // Only these two texts are kept there.
    EXPECT_THROW(SqlExecValue(QStringLiteral("execute procedure SEC_WS_OPTIONS_EX_SET(700, 'OTHER', 'x')")),
                 std::exception);
}

TEST_F(WorkstationOptions, TheFileButtonsPutTheChosenFileAndTheFitnessPrinterIsOneOfThisComputer)
{
    // The computer's printers are found through HARD_ID: the workstation names BAR-PC and the
    // snapshot row of BAR-PC lists the printer. The two values have to match.
    SqlExecValue(QStringLiteral("update SEC_WORKSTATIONS set HARD_ID = 'BAR-PC' where ID = 700"));
    SqlExecValue(QStringLiteral("insert into SYS_HARDWARE_SNAPSHOT (HARD_ID, PRINTER) values ('BAR-PC', 'Front desk')"));
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const struct {
        const char* button;
        const char* edit;
        const char* option;
        const char* file;
    } cases[] = {
        {"btHTML_EDITOR", "edWOP_HTML_EDITOR", "HTML_EDITOR", "html-editor"},
        {"btDISPLAY_KBD", "edWOP_DISPLAY_KBD", "DISPLAY_KBD", "keyboard"},
        {"btHT_OUTCOMING_ATTACHMENT", "edWOP_HT_OUTCOMING_ATTACHMENT", "HT_OUTCOMING_ATTACHMENT", "rules.pdf"},
    };
    // The files are created before any dialog opens, so that it has real files to select. They
    // also get the owner's execute bit, as two of them stand for programs.
    for (const auto& c : cases) {
        QFile f(dir.filePath(QString::fromLatin1(c.file)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n");
        f.close();
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    }
    {
        TfWORKSTATION_OPTIONS form(*options, conn, kOwn);
        form.set_ws_id(kOwn);
        form.show();
        for (const auto& c : cases) {
            SCOPED_TRACE(c.button);
            const QString path = dir.filePath(QString::fromLatin1(c.file));
            // The step is queued before the button is pressed, because the click does not return
            // while the file dialog is open. A script that is not done afterwards means that no
            // dialog came up.
            tarvik::test::ModalScript script;
            script.then([&](QWidget* w) {
                auto* d = qobject_cast<QFileDialog*>(w);
                ASSERT_NE(d, nullptr);
                d->selectFile(path);
                // QFileDialog declares accept as protected while QDialog has it public. The cast
                // makes the call possible, and as accept is virtual, the file dialog's own version
                // still runs.
                static_cast<QDialog*>(d)->accept();
            });
            QTest::mouseClick(find<QPushButton>(&form, c.button), Qt::LeftButton);
            EXPECT_TRUE(script.done());
            EXPECT_EQ(find<QLineEdit>(&form, c.edit)->text(), path);
        }
        // "<none>" and the printer the workstation's computer reported.
        auto* printer = find<TUComboBoxEx>(&form, "cbWOP_USR_CHESS_PRINTER");
        // Two entries mean that no other printer got into the list. It is an assertion because the
        // End key below relies on the reported printer being the last one.
        ASSERT_EQ(printer->count(), 2);
        EXPECT_EQ(printer->itemText(0), QStringLiteral("<none>"));
        printer->setFocus();
        QTest::keyClick(printer, Qt::Key_End);
        EXPECT_EQ(printer->currentText(), QStringLiteral("Front desk"));
        click(&form, QDialogButtonBox::Ok);
    }
    for (const auto& c : cases)
        EXPECT_EQ(stored(kOwn, c.option).toString(), dir.filePath(QString::fromLatin1(c.file))) << c.option;
    EXPECT_EQ(stored(kOwn, "USR_CHESS_PRINTER").toString(), QStringLiteral("Front desk"));
}

TEST_F(WorkstationOptions, AFrontFontIsPresetFromItsOptionsAndStoredWithTheWindowWithoutStrikeOutOnTheGrid)
{
    SqlExecValue(QStringLiteral("insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (700, "
                                "'TABLE_FONT_COLOR_OCC', '255')"));
    SqlExecValue(QStringLiteral("insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (700, "
                                "'TABLE_FONT_SIZE_OCC', '18')"));
    // The application's own family is sure to be usable on this computer, so the font dialog is
    // expected to show it unchanged.
    const QString family = QApplication::font().family();
    SqlExecValue(QStringLiteral("insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (700, "
                                "'TABLE_FONT_NAME_OCC', :F)"),
                 {family});
    options->ReloadOptions();
    // Both take the font back from the dialog, which may adjust what it is given. The stored
    // family is compared with that and not with a fixed name.
    QFont grid;
    QFont table;
    {
        TfWORKSTATION_OPTIONS form(*options, conn, kOwn);
        form.set_ws_id(kOwn);
        form.show();
        // isVisible is used below, and it can be true just for controls on the current page.
        form.pages()->setCurrentWidget(form.findChild<QWidget*>(QStringLiteral("tsFront")));
        auto* panel = find<QWidget>(&form, "fwFrontFontOptions");
        EXPECT_FALSE(panel->isVisible());
        QTest::mouseClick(find<QPushButton>(&form, "btFrontFontOptions"), Qt::LeftButton);
        EXPECT_TRUE(panel->isVisible());
        if (const QByteArray dir = qgetenv("TARVIK_SCREENSHOT_DIR"); !dir.isEmpty()) {
            QCoreApplication::processEvents();
            panel->parentWidget()->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/front_fonts.png"));
        }
        {
            // No name is stored: the dialog opens on Tahoma.
            tarvik::test::ModalScript script;
            script.then([&](QWidget* w) {
                auto* d = qobject_cast<QFontDialog*>(w);
                ASSERT_NE(d, nullptr);
                // (shown as this computer shows Tahoma)
                QFontDialog tahoma(QFont(QStringLiteral("Tahoma")));
                // Tahoma may not be installed. A second dialog given the same font shows which
                // family takes its place here, and the two have to agree.
                EXPECT_EQ(d->currentFont().family(), tahoma.currentFont().family());
                QFont f = d->currentFont();
                f.setPointSize(14);
                f.setItalic(true);
                f.setStrikeOut(true);
                d->setCurrentFont(f);
                // Read after setCurrentFont, so that it is the font the dialog really returns on
                // acceptance.
                grid = d->currentFont();
                d->accept();
            });
            QTest::mouseClick(find<QPushButton>(&form, "btGridFontSize"), Qt::LeftButton);
            EXPECT_TRUE(script.done());
        }
        {
            tarvik::test::ModalScript script;
            // One click on this button opens two dialogs in a row, the font first and then the
            // colour. The steps are run in the order they are queued, so they must be listed in
            // that order.
            script.then([&](QWidget* w) {
                auto* d = qobject_cast<QFontDialog*>(w);
                ASSERT_NE(d, nullptr);
                EXPECT_EQ(d->currentFont().family(), family);
                EXPECT_EQ(d->currentFont().pointSize(), 18);
                QFont f = d->currentFont();
                f.setUnderline(true);
                d->setCurrentFont(f);
                table = d->currentFont();
                d->accept();
            });
            // The table fonts' colour, red as stored, becomes blue.
            script.then([&](QWidget* w) {
                auto* d = qobject_cast<QColorDialog*>(w);
                ASSERT_NE(d, nullptr);
                // The stored 255 is 0x0000FF with red in the lowest byte, so the dialog must open
                // on pure red. Read as RRGGBB it would be blue.
                EXPECT_EQ(d->currentColor(), QColor(255, 0, 0));
                d->setCurrentColor(QColor(0, 0, 255));
                d->accept();
            });
            QTest::mouseClick(find<QPushButton>(&form, "btTABLE_FONT_OCC"), Qt::LeftButton);
            EXPECT_TRUE(script.done());
        }
        // Nothing is stored before the window is confirmed.
        EXPECT_TRUE(stored(kOwn, "FRONT_GRID_FONT_NAME").isNull());
        click(&form, QDialogButtonBox::Ok);
    }
    EXPECT_EQ(stored(kOwn, "FRONT_GRID_FONT_NAME").toString(), grid.family());
    EXPECT_EQ(stored(kOwn, "FRONT_GRID_FONT_SIZE").toString(), QStringLiteral("14"));
    EXPECT_EQ(stored(kOwn, "FRONT_GRID_FONT_STYLE").toString(), QStringLiteral("2"));  // italic, never struck out
    EXPECT_EQ(stored(kOwn, "TABLE_FONT_NAME_OCC").toString(), table.family());
    EXPECT_EQ(stored(kOwn, "TABLE_FONT_STYLE_OCC").toString(), QStringLiteral("4"));  // underlined
    // Blue is in the highest of the three bytes: QColor(0, 0, 255) becomes 0xFF0000, stored as the
    // decimal text 16711680.
    EXPECT_EQ(stored(kOwn, "TABLE_FONT_COLOR_OCC").toString(), QString::number(0xFF0000));
}

TEST_F(WorkstationOptions, TheLoyaltyPageShowsOnlyTheServiceInUseAndItsProxyOnlyWhenUsed)
{
    TfWORKSTATION_OPTIONS form(*options, conn, kOwn);
    form.set_ws_id(kOwn);
    form.show();
    // The checks use isVisible, so the page has to be the current one; on another tab the controls
    // would all count as invisible.
    form.pages()->setCurrentWidget(form.findChild<QWidget*>(QStringLiteral("tsCoolCard")));
    auto* service = find<QComboBox>(&form, "cbWOP_KK_USE");
    // Service 0, which shows none of the fields, must stay last: the single Down key after the
    // loop counts on starting from it to reach service 1.
    const struct {
        int service;
        bool card, a, b;
    } cases[] = {{1, true, false, false}, {2, false, true, false}, {3, false, false, true}, {0, false, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.service);
        service->setFocus();
        // Home goes to the first entry and each Down moves one further, so service 2 takes two
        // presses. Working by keyboard sends the window the same signals as a user would.
        QTest::keyClick(service, Qt::Key_Home);
        for (int i = 0; i < c.service; ++i)
            QTest::keyClick(service, Qt::Key_Down);
        EXPECT_EQ(find<QWidget>(&form, "edWOP_KK_URL")->isVisible(), c.card);
        EXPECT_EQ(find<QWidget>(&form, "edKK_PASS")->isVisible(), c.card);
        EXPECT_EQ(find<QWidget>(&form, "edWOP_UP_LOYAL_TOKEN")->isVisible(), c.a);
        EXPECT_EQ(find<QWidget>(&form, "edWOP_UDS_GAME_TOKEN")->isVisible(), c.b);
    }
    QTest::keyClick(service, Qt::Key_Down);  // the card service again
    auto* proxy = find<QCheckBox>(&form, "chWOP_KK_USE_PROXY");
    // The state on opening is not assumed. The test checks that the click changes it and that both
    // proxy fields then follow the box.
    const bool was = proxy->isChecked();
    // Clicked near the left edge, where the box itself is drawn. The middle of a wide check box
    // may lie beyond its text, where a click does nothing.
    QTest::mouseClick(proxy, Qt::LeftButton, {}, QPoint(8, proxy->height() / 2));
    EXPECT_NE(proxy->isChecked(), was);
    EXPECT_EQ(find<QWidget>(&form, "edKKProxyPass")->isEnabled(), proxy->isChecked());
    EXPECT_EQ(find<QWidget>(&form, "edWOP_KK_PROXY")->isEnabled(), proxy->isChecked());
    click(&form, QDialogButtonBox::Cancel);
}

TEST_F(WorkstationOptions, AStoredCameraThatIsNotConnectedIsKeptAndAResolutionBeyondTheListBecomesTheFirst)
{
    const struct {
        const char* camera;      // stored WEBCAM_NAME
        const char* resolution;  // stored WEBCAM_RSLT
        bool chooseNone;         // "<none>" chosen before OK
        QStringList shown;       // the camera and resolution shown
        QStringList lines;       // the resolution list
        QVariant storedCamera, storedResolution;
    } cases[] = {
        {"Old camera", "4", false, {"Old camera (not connected)", "Line 5, as stored"}, {"Line 5, as stored"},
         QStringLiteral("Old camera"), QStringLiteral("4")},
        {"Desk camera", "7", false, {"Desk camera", "640x480"}, {"640x480", "1280x720"},
         QStringLiteral("Desk camera"), QStringLiteral("0")},
        {"Door camera", "1", false, {"Door camera", "800x600"}, {"320x240", "800x600", "1920x1080"},
         QStringLiteral("Door camera"), QStringLiteral("1")},
        {"Door camera", "1", true, {"<none>", ""}, {}, QVariant(), QVariant()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.camera) + (c.chooseNone ? ", none chosen" : ""));
        // No ReloadOptions is needed here: the rows belong to 701, and the shared manager holds
        // the options of 700 until set_ws_id switches the window over.
        for (auto [name, value] : {std::pair{"WEBCAM_NAME", c.camera}, std::pair{"WEBCAM_RSLT", c.resolution}})
            SqlExecValue(QStringLiteral("update or insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) "
                                        "values (701, :N, :V) matching (WS_ID, PARAM_NAME)"),
                         {QString::fromLatin1(name), QString::fromLatin1(value)});
        TfWORKSTATION_OPTIONS form(*options, conn, kOwn);
        form.set_ws_id(kOther);
        form.show();
        auto* camera = find<TUComboBoxEx>(&form, "cbWOP_WEBCAM_NAME");
        auto* size = find<TUComboBoxEx>(&form, "cbWOP_WEBCAM_RSLT");
        if (c.chooseNone) {
            camera->setFocus();
            QTest::keyClick(camera, Qt::Key_Home);
            EXPECT_FALSE(size->isEnabled());
        }
        // The inner parentheses are needed because the preprocessor does not treat braces as
        // grouping; the comma in the list would split the macro's arguments.
        EXPECT_EQ((QStringList{camera->currentText(), size->currentText()}), c.shown);
        QStringList lines;
        for (int i = 0; i < size->count(); ++i)
            lines << size->itemText(i);
        EXPECT_EQ(lines, c.lines);
        click(&form, QDialogButtonBox::Ok);
        EXPECT_EQ(stored(kOther, "WEBCAM_NAME"), c.storedCamera);
        EXPECT_EQ(stored(kOther, "WEBCAM_RSLT"), c.storedResolution);
    }
}

TEST_F(WorkstationOptions, TheChosenCamerasSettingsAreGivenToItAtOnceAndARefusedOneIsPutBack)
{
    // Replaces the fixture's source so that the test keeps a pointer to the devices and can look
    // afterwards at what they were given. Control 2, the automatic focus, is the one made to
    // refuse its value.
    auto devices = tarvik::test::TwoDeskCameras();
    devices->refused = {2};
    setVideoDeviceSource(devices);
    SqlExecValue(QStringLiteral("insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (700, "
                                "'WEBCAM_NAME', 'Old camera')"));
    options->ReloadOptions();
    TfWORKSTATION_OPTIONS form(*options, conn, kOwn);
    form.set_ws_id(kOwn);
    form.show();
    auto* camera = find<TUComboBoxEx>(&form, "cbWOP_WEBCAM_NAME");
    auto* button = find<QPushButton>(&form, "btWebCamProperties");
    // A camera that is not connected has no settings to show, nor has "<none>".
    EXPECT_EQ(camera->currentText(), QStringLiteral("Old camera (not connected)"));
    EXPECT_FALSE(button->isEnabled());
    camera->setFocus();
    QTest::keyClick(camera, Qt::Key_Home);
    EXPECT_FALSE(button->isEnabled());
    QTest::keyClick(camera, Qt::Key_Down);
    QTest::keyClick(camera, Qt::Key_Down);
    ASSERT_EQ(camera->currentText(), QStringLiteral("Door camera"));
    ASSERT_TRUE(button->isEnabled());
    // Filled inside the modal step and checked after it, because the dialog is gone by then. The
    // -1 cannot be mistaken for a chosen entry.
    QString title, refusedText;
    bool focusStaysOn = false;
    int mainsShown = -1;
    tarvik::test::ModalScript script;
    script.then([&](QWidget* w) {
        auto* d = qobject_cast<TfCameraProperties*>(w);
        ASSERT_NE(d, nullptr);
        title = d->windowTitle();
        auto* brightness = d->findChild<QSpinBox*>(QStringLiteral("ctl1"));
        auto* focus = d->findChild<QCheckBox*>(QStringLiteral("ctl2"));
        auto* mains = d->findChild<QComboBox*>(QStringLiteral("ctl3"));
        ASSERT_TRUE(brightness && focus && mains);
        EXPECT_EQ(brightness->value(), 128);
        mainsShown = mains->currentIndex();
        brightness->setFocus();
        brightness->selectAll();
        // The field passes through 2, 20 and 200, and the values are given to the camera as they
        // are typed. That is why the check below looks for 200 among the values and does not
        // expect a single one.
        QTest::keyClicks(brightness, QStringLiteral("200"));
        mains->setFocus();
        QTest::keyClick(mains, Qt::Key_End);
        focus->setFocus();
        // Space would switch the focus box off, but the camera refuses, so the box must be on
        // again straight away and the status line must name the control.
        QTest::keyClick(focus, Qt::Key_Space);
        focusStaysOn = focus->isChecked();
        refusedText = d->status()->text();
        d->grab().save(QStringLiteral(TARVIK_SHOT_DIR "/workstation_camera_settings.png"));
        auto* box = d->findChild<QDialogButtonBox*>(QStringLiteral("pnlClose"));
        QTest::mouseClick(box->button(QDialogButtonBox::Close), Qt::LeftButton);
    });
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(title, QStringLiteral("Settings of Door camera"));
    EXPECT_EQ(mainsShown, 1);
    EXPECT_TRUE(focusStaysOn);
    EXPECT_EQ(refusedText, QStringLiteral("The camera did not take the value of \"Focus, Auto\"."));
    // Typed digit by digit, then the last choice of the mains frequency.
    ASSERT_FALSE(devices->sets.isEmpty());
    // The focus was tried after the mains frequency, yet the last value recorded is the 2 of the
    // mains: the refused value does not appear in the list.
    EXPECT_EQ(devices->sets.last(), qMakePair(QStringLiteral("Door camera"), 2));
    EXPECT_TRUE(devices->sets.contains(qMakePair(QStringLiteral("Door camera"), 200)));
    // The list counts from 0, so controls 1, 2 and 3 are entries 0, 1 and 2. Brightness went from
    // 128 to 200, the focus kept its 1 and the mains went from 1 to 2. This is checked while the
    // options window is still open, so the camera got the values without waiting for OK.
    EXPECT_EQ(devices->controls[0].value, 200);
    EXPECT_EQ(devices->controls[1].value, 1);
    EXPECT_EQ(devices->controls[2].value, 2);
    click(&form, QDialogButtonBox::Cancel);
}
