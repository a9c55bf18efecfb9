// The shop cashier screen's tools around the lines: the excise stamps of a line (Ctrl+F4
// and on adding), the label sticker, the touch pad and keyboard of the barcode editor, and
// the workstation's own keys in the shortcut file "shk".
#include "tarvik/core/fire_data.h"
#include "tarvik/forms/UEdit.h"
#include "tarvik/forms/touch_calc.h"
#include "tarvik/forms/touch_keyboard.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/front/uFRONT_EXCISES_EDITOR.h"
#include "tarvik/shop/tests/shop_front_fixture.h"
#include "test/support/modal.h"
#include "test/support/pdf_text.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace tarvik;
using namespace tarvik::test;

namespace {

// Goods without excise stamps: adding them or pressing the stamps key on their line must open no
// window, so they serve as the counter-example to kBeer.
constexpr const char* kMilk = "4820000000011";
constexpr const char* kBeer = "4820000005604"; // the demo's excise goods

// A window as drawn, saved for a look.
void saveShot(QWidget* w, const char* name)
{
    // The result of save is not checked, so a picture that cannot be written does not fail a test.
    w->grab().save(QDir(QStringLiteral(TARVIK_SHOT_DIR)).filePath(QString::fromLatin1(name)));
}

// Adds to the shop screen fixture the steps these tests share. They act through real key events on
// the screen, while a ModalScript queued beforehand answers the window that a key opens.
class ShopLineTools : public ShopScreenFixture {
protected:
    void TearDown() override
    {
        // The pad and the keyboard are reached through a static Instance(), not through a member
        // of the fixture, so they are deleted by hand, before the base class takes down what it
        // set up. Deleting a null pointer does nothing.
        delete TfTouchCalc::Instance();
        delete TfTouchKeyboard::Instance();
        ShopScreenFixture::TearDown();
    }
    // Types a code as a scanner would, ending with Return. If the code opens a modal window,
    // control comes back only after that window closes, so its script must be queued before this
    // call.
    static void typeCode(TfSHOP_FRONT& s, const char* code)
    {
        s.edBarcode->setFocus();
        QTest::keyClicks(s.edBarcode, QString::fromLatin1(code));
        QTest::keyClick(s.edBarcode, Qt::Key_Return);
    }
    static void press(TfSHOP_FRONT& s, QKeySequence key)
    {
        // Qt matches a window's shortcuts only while that window is active, hence the wait. A
        // failed ASSERT here leaves this helper only, and the test itself goes on.
        s.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&s));
        // The key goes to the focused widget, as from a real keyboard, or to the screen when
        // nothing has the focus. Only the first combination of the sequence is sent.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &s;
        QTest::keyClick(target, static_cast<Qt::Key>(key[0].key()), key[0].keyboardModifiers());
    }
    // The stamps editor comes up for a line: the line it shows, and a stamp scanned into it.
    static void scanStamp(ModalScript& script, qlonglong* line, const QString& stamp)
    {
        // The step runs later, when the window appears: the stamp is captured by value, but the
        // variable behind the line pointer must outlive the script.
        script.then([line, stamp](QWidget* w) {
            auto* editor = qobject_cast<TfFRONT_EXCISES_EDITOR*>(w);
            // On another window the step ends here and the caller's variable keeps its 0, so the
            // later comparison with the line's ID fails too.
            ASSERT_NE(editor, nullptr) << "the excise-stamp editor";
            *line = editor->FCheckDetailID;
            QTest::keyClicks(editor->edBarcode, stamp);
            QTest::keyClick(editor->edBarcode, Qt::Key_Return);
        });
    }
    // Reads the ID at the query's present record, so the answer changes whenever the cursor moves
    // or a line is added.
    qlonglong currentLine() const { return screen->frSHOP->qr()->value(QStringLiteral("ID")).toLongLong(); }
    QStringList stampsOf(qlonglong line)
    {
        TResults rows;
        // Ordering by ID gives the stamps a fixed order for the list comparison; a line without
        // stamps gives an empty list.
        SqlSelectRows(QStringLiteral("select EXCISE_BARCODE from JOR_CHECKS_DT_EXCISES where CHECK_DT_ID = :ID order "
                                     "by ID"),
                      {id(line)}, rows);
        QStringList out;
        for (const TParams& r : rows)
            out << r.value(0).toString();
        return out;
    }
};

TEST_F(ShopLineTools, CtrlF4OpensTheStampsOfTheCurrentExciseLineAndKeepsWhatWasScanned)
{
    TfSHOP_FRONT& s = open();
    typeCode(s, kBeer);
    ASSERT_EQ(s.frSHOP->RecordCount(), 1);
    const qlonglong line = currentLine();
    qlonglong shown = 0;
    {
        ModalScript script;
        scanStamp(script, &shown, QStringLiteral("AB12345678"));
        press(s, QKeySequence(Qt::CTRL | Qt::Key_F4));
        EXPECT_TRUE(script.done());
    }
    EXPECT_EQ(shown, line);
    // One bottle, one stamp: the editor closed itself with OK and kept it.
    EXPECT_EQ(stampsOf(line), QStringList({QStringLiteral("AB12345678")}));

    // A line of other goods has no stamps: nothing opens.
    typeCode(s, kMilk);
    // Two records are needed for the search below to end: at least one of them is not the beer
    // line.
    ASSERT_EQ(s.frSHOP->RecordCount(), 2);
    // The cursor is moved by ID, so the test does not depend on where the milk stands in the list.
    s.frSHOP->qr()->first();
    while (currentLine() == line)
        s.frSHOP->qr()->next();
    ModalScript none;
    // Not expected to run. If a window does open, this closes it, so the test fails on done()
    // instead of hanging in a modal loop.
    none.then([](QWidget* w) { w->close(); });
    press(s, QKeySequence(Qt::CTRL | Qt::Key_F4));
    // Gives a window opened with a delay the time to show up before its absence is checked.
    QTest::qWait(50);
    EXPECT_FALSE(none.done()) << "no window for a goods without stamps";
}

TEST_F(ShopLineTools, TheStampsOfANewExciseLineAreAskedWhenTheWorkstationWantsThem)
{
    // Set before open(), so the screen starts with the option in force.
    wsOption("ASK_EXCISE_ADDING_GOOD", "1");
    TfSHOP_FRONT& s = open();
    qlonglong shown = 0;
    {
        ModalScript script;
        scanStamp(script, &shown, QStringLiteral("ZX98765432"));
        // The scan itself must open the editor: no key is pressed for it, and the script has to be
        // finished when typeCode returns.
        typeCode(s, kBeer);
        EXPECT_TRUE(script.done());
    }
    ASSERT_EQ(s.frSHOP->RecordCount(), 1);
    EXPECT_EQ(shown, currentLine()) << "the new line's stamps";
    // The stamp went into the work transaction with the line, and both were committed.
    EXPECT_EQ(stampsOf(currentLine()), QStringList({QStringLiteral("ZX98765432")}));
    EXPECT_EQ(count("select count(*) from JOR_CHECKS_DT where HD_ID = :H", {id(s.FCurrentCheck_ID)}), 1);

    ModalScript none;
    none.then([](QWidget* w) { w->close(); });
    typeCode(s, kMilk);
    QTest::qWait(50);
    EXPECT_FALSE(none.done()) << "a goods without stamps is added without the editor";
    EXPECT_EQ(s.frSHOP->RecordCount(), 2);
    EXPECT_EQ(s.lCheckPositionCountValue_NTR->text(), QStringLiteral("2")) << "the positions shown after the scan";
}

TEST_F(ShopLineTools, AStickerOfTheCurrentLineIsPrintedOnlyWithTheShopRight)
{
    TfSHOP_FRONT& s = open();
    typeCode(s, kMilk);
    QList<qlonglong> printed;
    // Stands in for the real printing: it records the line it was asked to print and reports
    // success.
    s.printSticker = [&printed](std::int64_t line) {
        printed << line;
        return true;
    };
    ASSERT_TRUE(s.btPrintSticker->isVisible()) << "the demo cashier may print stickers";
    saveShot(&s, "shop_screen_sticker.png");
    s.btPrintSticker->click();
    EXPECT_EQ(printed, QList<qlonglong>({currentLine()}));

    exec("update SEC_SHOP_PRIVILEGES set SHOP_CAN_PRINT_STICKER = 0 where GROUP_ID = 3");
    // The rights were changed directly in the database, so they are loaded again before the next
    // screen is opened.
    FireData().Init(QDir(db.dir()).filePath(QStringLiteral("tarvik.ini")));
    TfSHOP_FRONT& again = open();
    // The hook belongs to one screen, so the new one needs its own; both add to the same list.
    again.printSticker = [&printed](std::int64_t line) {
        printed << line;
        return true;
    };
    EXPECT_FALSE(again.btPrintSticker->isVisible());
    EXPECT_FALSE(again.acPrintSticker->isEnabled());
    // Triggers the action directly, past the hidden button. The list must still hold just the one
    // entry from the first click.
    again.acPrintSticker->trigger();
    EXPECT_EQ(printed.size(), 1) << "nothing printed without the right";
}

// The demo shop's own print setting: the sticker report on the default printer, here a
// printer this computer lacks, so the label becomes a PDF file in the workstation's folder.
TEST_F(ShopLineTools, TheStickerIsTheWorkstationsStickerReportOfTheLine)
{
    QTemporaryDir home;
    // The test only names this subfolder and does not create it, so printing has to make it.
    const QString folder = QDir(home.path()).filePath(QStringLiteral("prints"));
    exec("update or insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (5600, 'PRINT_TO_PDF_FOLDER', "
         ":V) matching (WS_ID, PARAM_NAME)",
         {folder});
    // The option was written by plain SQL, so the loaded options must be refreshed before the
    // screen opens.
    reloadOptions();
    // The session of the demo cashier at the shop desk, as the login records it.
    exec("update or insert into SYS_SESSIONS (ID, USER_ID, WS_ID) values (current_connection, 3, 5600) matching (ID)");
    TfSHOP_FRONT& s = open();
    typeCode(s, kMilk);
    const qlonglong line = currentLine();
    ModalScript told;
    told.okMessage(); // where such documents go, said once
    s.btPrintSticker->click();
    const QStringList files = QDir(folder).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    ASSERT_EQ(files.size(), 1) << told.messages.join(u'|').toStdString();
    EXPECT_TRUE(told.done());
    EXPECT_TRUE(files[0].contains(QStringLiteral("-10-%1-").arg(line))) << files[0].toStdString();
    QFile f(QDir(folder).filePath(files[0]));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QTemporaryDir scratch;
    const QString pdf = scratch.filePath(QStringLiteral("sticker.pdf"));
    // Gives the label a fixed name in a folder of its own, apart from the one whose files were
    // counted.
    ASSERT_TRUE(f.copy(pdf));
    // QFile::copy does not overwrite, so a picture left by an earlier run must go first.
    QFile::remove(QStringLiteral(TARVIK_SHOT_DIR "/shop_sticker.pdf"));
    QFile::copy(pdf, QStringLiteral(TARVIK_SHOT_DIR "/shop_sticker.pdf")); // kept for a look
    const QString label = tarvik::test::pdfFileText(pdf, {QStringLiteral("-layout")});
    for (const char* part : {"Молоко 2,5% 0,9 л", "4820000000011", "38.90"})
        EXPECT_TRUE(label.contains(QString::fromUtf8(part))) << part << "\n" << label.toStdString();
}

TEST_F(ShopLineTools, OnATouchScreenTheEditorOpensThePadForCodesAndTheKeyboardForNames)
{
    wsOption("SHOP_SCREEN_TYPE", "1");
    TfSHOP_FRONT& s = open();
    ASSERT_TRUE(s.IsTouchScreen);
    s.sbFindByBarcode->click();
    QTest::mouseClick(s.edBarcode, Qt::LeftButton);
    TfTouchCalc* pad = TfTouchCalc::Instance();
    ASSERT_NE(pad, nullptr);
    EXPECT_TRUE(pad->isVisible());
    EXPECT_EQ(pad->CalcControl.data(), s.edBarcode);
    // The expected place is the editor's left edge, 5 pixels below its bottom, in screen
    // coordinates, since the pad is a window of its own.
    const QPoint below = s.edBarcode->mapToGlobal(QPoint(0, s.edBarcode->height() + 5));
    EXPECT_EQ(pad->pos(), below) << "under the editor";
    // Each digit is the index of its button: for "482..." the clicks go to btCalc[4], btCalc[8]
    // and btCalc[2].
    for (const QChar c : QString::fromLatin1(kMilk))
        pad->btCalc[c.digitValue()]->click();
    EXPECT_EQ(s.edBarcode->text(), QString::fromLatin1(kMilk));
    pad->btCalcEnter->click();
    EXPECT_EQ(s.frSHOP->RecordCount(), 1) << "the pad's Enter searched the code";
    EXPECT_TRUE(s.edBarcode->text().isEmpty());
    EXPECT_TRUE(pad->isVisible()) << "the pad stays for the next code";
    saveShot(&s, "shop_screen_touch.png");
    saveShot(pad, "shop_screen_touch_pad.png");

    // The same click on the same editor now has to bring up the keyboard: the search mode decides
    // which window opens.
    s.sbFindByName->click();
    QTest::mouseClick(s.edBarcode, Qt::LeftButton);
    TfTouchKeyboard* keyboard = TfTouchKeyboard::Instance();
    ASSERT_NE(keyboard, nullptr);
    EXPECT_TRUE(keyboard->isVisible());
    EXPECT_EQ(keyboard->CalcControl.data(), s.edBarcode);
}

TEST_F(ShopLineTools, TheShortcutFileGivesTheShopActionsTheWorkstationsKeys)
{
    open();
    EXPECT_EQ(screen->acSetCheckDetailExcises->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F4));
    screen.reset(); // the screen's end writes the file
    const QString path = QDir(programFolder.path()).filePath(QStringLiteral("shk.ini"));
    {
        // The inner block matters: QSettings writes its changes at the latest when destroyed, and
        // the file must be complete before open() reads it.
        QSettings ini(path, QSettings::IniFormat);
        EXPECT_EQ(ini.value(QStringLiteral("FRONT/acEditPos")).toString(), QStringLiteral("F2"));
        EXPECT_EQ(ini.value(QStringLiteral("FRONT/acSetCheckDetailExcises")).toString(), QStringLiteral("Ctrl+F4"));
        // An action without a key is still written, with an empty value.
        EXPECT_EQ(ini.value(QStringLiteral("FRONT/acPrintSticker")).toString(), QString());
        EXPECT_FALSE(ini.contains(QStringLiteral("FRONT/acHOLD"))) << "the hold keeps its own key";
        ini.setValue(QStringLiteral("FRONT/acSetCheckDetailExcises"), QStringLiteral("F6"));
        ini.setValue(QStringLiteral("FRONT/acPrintSticker"), QStringLiteral("Ctrl+P"));
        // A key the screen must ignore: the hold is expected to stay on F9 below, although the
        // file now says F3.
        ini.setValue(QStringLiteral("FRONT/acHOLD"), QStringLiteral("F3"));
        ini.remove(QStringLiteral("FRONT/acEditPos"));
    }
    TfSHOP_FRONT& s = open();
    EXPECT_EQ(s.acSetCheckDetailExcises->shortcut(), QKeySequence(Qt::Key_F6));
    EXPECT_EQ(s.acPrintSticker->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    EXPECT_TRUE(s.acEditPos->shortcut().isEmpty()) << "an action missing from the file loses its key";
    EXPECT_EQ(s.acHOLD->shortcut(), QKeySequence(Qt::Key_F9));
    // The caption shows the key on a second line, here "\n(F6)", so it must follow the file as the
    // shortcut does.
    EXPECT_TRUE(s.acSetCheckDetailExcises->text().endsWith(
        QStringLiteral("\n(") + QKeySequence(Qt::Key_F6).toString(QKeySequence::NativeText) + u')'));

    typeCode(s, kBeer);
    qlonglong shown = 0;
    {
        ModalScript script;
        scanStamp(script, &shown, QStringLiteral("QW00000001"));
        // Checks that the new key really works, not just that shortcut() reports it.
        press(s, QKeySequence(Qt::Key_F6));
        EXPECT_TRUE(script.done()) << "the file's key opens the stamps";
    }
    EXPECT_EQ(shown, currentLine());
    int stickers = 0;
    // Counts the calls and returns true, since the count is above zero after the increment.
    s.printSticker = [&stickers](std::int64_t) { return ++stickers > 0; };
    press(s, QKeySequence(Qt::CTRL | Qt::Key_P));
    EXPECT_EQ(stickers, 1);
}

} // namespace
