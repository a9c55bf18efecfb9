/*
 * Drives the touch keyboard, the search keyboard, the number pad and the fast find box with
 * simulated clicks and key presses, and checks what reaches the target control or list. The touch
 * windows are reached through static instances that outlive a single test, so TearDown hides the
 * keyboard and releases Caps and Shift, and the suite teardown deletes them. Input layout, default
 * locale, grid sources and form services are global too and are set or reset around each test. The
 * later tests set workstation options and check which window the uGeo controls open by themselves
 * when clicked.
 */
#include "tarvik/forms/fast_find_target.h"
#include "tarvik/forms/fast_find_window.h"
#include "tarvik/forms/touch_calc.h"
#include "tarvik/forms/touch_keyboard.h"
#include "tarvik/forms/UfEditor.h"
#include "tarvik/forms/uGeo.h"
#include "tarvik/forms/uGeoGrid.h"

#include "tarvik/controls/UButtonEdit.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/core/fire_data.h"
#include "tarvik/core/form_services.h"
#include "tarvik/core/input_layouts.h"
#include "common/options/option_manager.h"
#include "test/support/temp_database.h"

#include <QApplication>
#include <QTimer>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QLocale>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace tarvik;
using tarvik::test::TempDatabase;

namespace {

// Gives each test a shown host window with one line edit as the typing target. A connection and an
// option store are added only for tests that call setWsOption().
class TouchInput : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_db = new TempDatabase;
        FireData().Init(s_db->writeServerSettingsFile());
    }
    static void TearDownTestSuite()
    {
        // Deleting a null pointer does nothing, so a window that no test opened needs no check.
        delete TfTouchKeyboard::Instance();
        delete TfSearchKeyboard::SearchInstance();
        delete TfTouchCalc::Instance();
        delete s_db;
        s_db = nullptr;
    }
    void SetUp() override
    {
        m_dlg.LngID = 1;
        MainGridFrameSources().dlg = &m_dlg;
        // The layout is global and some tests switch it, so each test starts from English;
        // otherwise captions would depend on the order of the tests.
        ActivateInputLayout(QStringLiteral("en"));
        m_host.resize(400, 200);
        // Created before m_host is shown, so it appears together with it. Controls that a test
        // adds to the visible host later need their own show().
        m_edit = new QLineEdit(&m_host);
        m_host.show();
    }
    void TearDown() override
    {
        // The instance is null when no test has opened the keyboard yet.
        if (TfTouchKeyboard* kb = TfTouchKeyboard::Instance()) {
            kb->hide();
            // The same keyboard serves the next test, where a key left down would turn the first
            // letters into capitals.
            kb->sbCapsLock->setChecked(false);
            kb->sbLeftShift->setChecked(false);
        }
        // The sources may point to m_options, so they are cleared before the store is destroyed
        // below.
        MainGridFrameSources() = GridFrameSources{};
        // Handlers set by a test can refer to its local variables, which are gone by now.
        formServices() = FormServices{};
        m_options.reset();
        QLocale::setDefault(QLocale::c());
    }

    static TfTouchKeyboard* keyboard() { return TfTouchKeyboard::Instance(); }
    static QString caption(int keyNum) { return keyboard()->keyButton(keyNum)->text(); }
    static void click(QWidget* button) { QTest::mouseClick(button, Qt::LeftButton); }

    static void saveShot(QWidget* w, const QString& name)
    {
        const QString dir = qEnvironmentVariable("TARVIK_BINARY_DIR") + QStringLiteral("/screenshots");
        QDir().mkpath(dir);
        EXPECT_TRUE(w->grab().save(dir + QLatin1Char('/') + name));
    }

    // A workstation option as the option store of the main window gives it.
    void setWsOption(const QString& name, const QVariant& value)
    {
        if (!m_conn) {
            m_conn = std::make_unique<fbsql::Connection>(s_db->serverParams());
            m_conn->open();
        }
        if (!m_options) {
            // The store is built on the connection, so m_conn is declared before m_options and is
            // destroyed after it.
            m_options = std::make_unique<TOptionManager>(*m_conn, 1);
            MainGridFrameSources().wsOptions = m_options.get();
        }
        // Tests call this again with the same name and count on the later value taking effect.
        m_options->AddOption(name, value);
    }

    static TempDatabase* s_db;
    std::unique_ptr<fbsql::Connection> m_conn;
    std::unique_ptr<TOptionManager> m_options;
    TUDBDialogs m_dlg;
    QWidget m_host;
    QLineEdit* m_edit = nullptr;
};

TempDatabase* TouchInput::s_db = nullptr;

// Records what a search asked of its list.
class RecordingTarget : public TFastFindTarget {
public:
    // With 1 the search runs while the user types; a test sets 0 for a list that is searched on
    // Enter only.
    int type = 1;
    QStringList calls;
    int refreshes = 0;
    int FastFindType() const override { return type; }
    void ExecFastFilter(const QString& text, bool fromBegin) override
    {
        // Stores text and mode in one string, in call order: "abc|begin" for a search from the
        // beginning, "abc|on" for one that goes on.
        calls << text + (fromBegin ? QStringLiteral("|begin") : QStringLiteral("|on"));
    }
    void RefreshList() override { ++refreshes; }
};

} // namespace

TEST(InputLayouts, EveryLayoutHasACharacterForEveryKeyAndFindsItsKeysBack)
{
    ASSERT_EQ(LayoutKeys().size(), 47);
    // Tries 47 keys with and without Shift, which makes 94 characters for each layout.
    for (const QString& layout : KnownInputLayouts()) {
        for (const QChar key : LayoutKeys()) {
            for (const bool shifted : {false, true}) {
                const QChar ch = LayoutChar(layout, key, shifted);
                ASSERT_FALSE(ch.isNull()) << layout.toStdString() << " " << key.toLatin1();
                QChar back;
                bool backShifted = false;
                // Goes from the character back to a key. In the Ukrainian layout q gives "й", so
                // the key found for "й" has to give "й" again.
                ASSERT_TRUE(LayoutKeyOf(layout, ch, back, backShifted));
                // Digit-row characters repeat between rows in no layout; the key found is the one typed.
                EXPECT_EQ(LayoutChar(layout, back, backShifted), ch);
            }
        }
    }
    EXPECT_EQ(InputLayoutAbbr(QStringLiteral("uk")), QStringLiteral("UKR"));
    // An unknown layout yields a null character, not an exception.
    EXPECT_TRUE(LayoutChar(QStringLiteral("xx"), QLatin1Char('q'), false).isNull());
}

TEST_F(TouchInput, ShiftActsForOneKeyAndCapsWithShiftGivesSmallLetters)
{
    // The text is there before the keyboard opens, since opening it is what selects the whole
    // text.
    m_edit->setText(QStringLiteral("old text"));
    TfTouchKeyboard::ShowTouchKeyboard(m_edit);
    ASSERT_TRUE(keyboard());
    EXPECT_TRUE(keyboard()->isVisible());
    EXPECT_EQ(m_edit->selectedText(), QStringLiteral("old text"));
    EXPECT_EQ(keyboard()->keys.size(), 47);

    struct Step {
        // Null in the first row: the captions are checked as the keyboard opens, before a press.
        QWidget* press;
        const char* qCaption;   // caption of Q after the press
        // Qt takes a single ampersand in a button's text as a shortcut mark, so "&&" is what shows
        // one "&" on the key.
        const char* sevenCaption;
        const char* text;       // the edit's text after the press
    };
    TfTouchKeyboard* kb = keyboard();
    // One continuous sequence: each row starts from the state the row before it left, so rows
    // cannot be moved or dropped alone. Capitals appear when exactly one of Caps and Shift is
    // down. With both down R types "r"; that press releases Shift, Caps stays, and the caption
    // turns to "Q". The letter's case in keyButton() does not matter: 'w' and 'Q' both find their
    // key.
    const Step steps[] = {
        {nullptr, "q", "7", "old text"},
        {kb->sbLeftShift, "Q", "&&", "old text"},
        {kb->keyButton('Q'), "q", "7", "Q"},        // the selection was replaced; Shift released
        {kb->keyButton('w'), "q", "7", "Qw"},
        {kb->sbCapsLock, "Q", "&&", "Qw"},
        {kb->keyButton('E'), "Q", "&&", "QwE"},     // Caps stays
        {kb->sbLeftShift, "q", "7", "QwE"},         // Caps and Shift cancel
        {kb->keyButton('R'), "Q", "&&", "QwEr"},    // Shift released again, Caps still down
        {kb->sbSpace, "Q", "&&", "QwEr "},
        {kb->sbBackSpace, "Q", "&&", "QwEr"},
    };
    for (const Step& s : steps) {
        if (s.press)
            click(s.press);
        EXPECT_EQ(caption('Q'), QString::fromUtf8(s.qCaption)) << s.text;
        EXPECT_EQ(caption('7'), QString::fromUtf8(s.sevenCaption)) << s.text;
        EXPECT_EQ(m_edit->text(), QString::fromUtf8(s.text));
    }
    // The keyboard must type without taking the focus itself. focusWidget() may be null, hence the
    // first half of the condition.
    EXPECT_FALSE(kb->focusWidget() && kb->focusWidget()->hasFocus());
    saveShot(kb, QStringLiteral("touch_keyboard.png"));
}

TEST_F(TouchInput, TypedCharactersReplaceTheTargetsSelectionAndEnterHidesFirst)
{
    TfTouchKeyboard::ShowTouchKeyboard(m_edit);
    // Set after the keyboard opened, so the whole text is not selected. Selecting 2 characters
    // from position 2 marks "cd", and "x" takes their place with the caret behind it at 3.
    m_edit->setText(QStringLiteral("abcdef"));
    m_edit->setSelection(2, 2);
    click(keyboard()->keyButton('X'));
    EXPECT_EQ(m_edit->text(), QStringLiteral("abxef"));
    EXPECT_EQ(m_edit->cursorPosition(), 3);

    // A lookup edit takes the characters in its own edit, its whole text selected first.
    TUButtonEdit lookup(&m_host);
    lookup.Editor()->setText(QStringLiteral("name"));
    // The keyboard is given the lookup control, not its inner edit, and has to find that edit
    // itself.
    TfTouchKeyboard::ShowTouchKeyboard(&lookup);
    EXPECT_EQ(lookup.Editor()->selectedText(), QStringLiteral("name"));
    click(keyboard()->keyButton('Z'));
    EXPECT_EQ(lookup.Editor()->text(), QStringLiteral("z"));

    TfTouchKeyboard::ShowTouchKeyboard(m_edit);
    QSignalSpy entered(m_edit, &QLineEdit::returnPressed);
    // Starts as true and is overwritten at the moment Enter arrives, so false proves that the
    // keyboard was hidden before the edit was told. Code that runs on Enter may open another
    // window, which the keyboard would otherwise cover.
    bool visibleAtEnter = true;
    QObject::connect(m_edit, &QLineEdit::returnPressed, [&] { visibleAtEnter = keyboard()->isVisible(); });
    click(keyboard()->sbEnter);
    EXPECT_EQ(entered.count(), 1);
    EXPECT_FALSE(visibleAtEnter);
    EXPECT_FALSE(keyboard()->isVisible());

    // A memo keeps its text and caret: typing adds to it.
    QPlainTextEdit memo(&m_host);
    // setPlainText() leaves the caret at the start, so "s" lands in front of "line".
    memo.setPlainText(QStringLiteral("line"));
    memo.show();
    TfTouchKeyboard::ShowTouchKeyboard(&memo);
    EXPECT_FALSE(memo.textCursor().hasSelection());
    click(keyboard()->keyButton('S'));
    EXPECT_EQ(memo.toPlainText(), QStringLiteral("sline"));

    // Esc hides; touching another control hides too.
    TfTouchKeyboard::ShowTouchKeyboard(m_edit);
    click(keyboard()->sbEsc);
    EXPECT_FALSE(keyboard()->isVisible());
    QLineEdit other(&m_host);
    other.show();
    TfTouchKeyboard::ShowTouchKeyboard(m_edit);
    // The click goes to a control that is not the keyboard's target, and that alone has to hide
    // it.
    QTest::mouseClick(&other, Qt::LeftButton);
    EXPECT_FALSE(keyboard()->isVisible());
}

TEST_F(TouchInput, SwitchingTheLanguageTakesTheCaptionsFromOurLayoutTables)
{
    TfTouchKeyboard::ShowTouchKeyboard(m_edit);
    TfTouchKeyboard* kb = keyboard();
    struct Row {
        const char* panel;
        const char* q;
        const char* s;
        const char* grave;
    };
    // The last row equals the first: the language button goes through three layouts and returns to
    // English.
    const Row rows[] = {
        {"АНГ", "q", "s", "`"},
        {"УКР", "й", "і", "'"},
        {"РОС", "й", "ы", "ё"},
        {"АНГ", "q", "s", "`"},
    };
    for (int i = 0; i < 4; ++i) {
        // Row 0 is checked without a click, as the keyboard opens in the layout set by SetUp().
        if (i > 0)
            click(kb->sbLanguage);
        EXPECT_EQ(kb->pCurrLng->text(), QString::fromUtf8(rows[i].panel)) << i;
        EXPECT_EQ(caption('Q'), QString::fromUtf8(rows[i].q)) << i;
        EXPECT_EQ(caption('S'), QString::fromUtf8(rows[i].s)) << i;
        EXPECT_EQ(caption('`'), QString::fromUtf8(rows[i].grave)) << i;
    }
    // A language change releases Shift, and the characters typed are those of the new layout.
    click(kb->sbLeftShift);
    click(kb->sbLanguage);
    EXPECT_FALSE(kb->sbLeftShift->isChecked());
    m_edit->clear();
    click(kb->keyButton('G'));
    click(kb->keyButton(']'));
    EXPECT_EQ(m_edit->text(), QString::fromUtf8("пї"));
    // A change made elsewhere shows on the keyboard too.
    ActivateInputLayout(QStringLiteral("ru"));
    EXPECT_EQ(kb->pCurrLng->text(), QString::fromUtf8("РОС"));
    EXPECT_EQ(caption(']'), QString::fromUtf8("ъ"));
    saveShot(kb, QStringLiteral("touch_keyboard_ru.png"));
}

TEST_F(TouchInput, SearchKeyboardSearchesFromTheThirdCharacterAndEnterGoesOn)
{
    RecordingTarget target;
    TfSearchKeyboard::ShowSearchKeyboard(QStringLiteral("Find:"), &target);
    TfSearchKeyboard* kb = TfSearchKeyboard::SearchInstance();
    ASSERT_TRUE(kb);
    EXPECT_EQ(kb->FType, 1);
    EXPECT_TRUE(kb->edText->text().isEmpty());
    click(kb->keyButton('A'));
    click(kb->keyButton('B'));
    // Two characters are too few to search; the third one starts it.
    EXPECT_TRUE(target.calls.isEmpty());
    click(kb->keyButton('C'));
    EXPECT_EQ(target.calls, QStringList{QStringLiteral("abc|begin")});
    // Enter passes the same text with fromBegin false and keeps the keyboard open, so a further
    // Enter can go on.
    click(kb->sbEnter);
    EXPECT_EQ(target.calls, (QStringList{QStringLiteral("abc|begin"), QStringLiteral("abc|on")}));
    EXPECT_TRUE(kb->isVisible());

    // A list that filters on Enter only is searched on Enter only.
    RecordingTarget filter;
    filter.type = 0;
    // The same window now serves another list: the old text is gone and calls go to the new
    // target.
    TfSearchKeyboard::ShowSearchKeyboard(QStringLiteral("Find:"), &filter);
    EXPECT_TRUE(kb->edText->text().isEmpty());
    // The text reaches three characters twice, as "xyz" and, after Backspace and Q, as "xyq". No
    // call may be recorded either time.
    for (const int k : {'X', 'Y', 'Z'})
        click(kb->keyButton(k));
    click(kb->sbBackSpace);
    click(kb->keyButton('Q'));
    EXPECT_TRUE(filter.calls.isEmpty());
    click(kb->sbEnter);
    EXPECT_EQ(filter.calls, QStringList{QStringLiteral("xyq|on")});

    // The find line sits above the keys with a gap equal to its distance from the top, and
    // the window stands on the bottom of the screen.
    EXPECT_EQ(kb->sbEsc->y() - (kb->edText->geometry().bottom() + 1), kb->edText->y());
    // This is the whole screen, not the area left free by a task bar.
    const QRect screen = kb->screen()->geometry();
    EXPECT_EQ(kb->geometry().bottom() + 1, screen.bottom() + 1);
    EXPECT_EQ(kb->edText->geometry().right(), kb->sbBackSpace->geometry().right());
    QTest::keyClick(kb->edText, Qt::Key_Escape);
    EXPECT_FALSE(kb->isVisible());
    // grab() also draws a hidden widget, so the picture can be taken after Esc.
    saveShot(kb, QStringLiteral("search_keyboard.png"));
}

TEST_F(TouchInput, FastFindBoxSearchesFromTheThirdCharacterAndCutsALongPaste)
{
    RecordingTarget target;
    QWidget grid(&m_host);
    grid.setGeometry(10, 10, 300, 150);
    grid.show();
    TfFastFindWindow* w =
        TfFastFindWindow::ExecFastFindGrid(QStringLiteral("Find: Name"), QLatin1Char('a'), &m_host, &grid, &target);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->edText->text(), QStringLiteral("a"));
    EXPECT_EQ(w->edText->cursorPosition(), 1);
    EXPECT_FALSE(w->edText->hasSelectedText());
    // For a box 30 high this is 21 pixels to the right of the host's upper left corner and 150 -
    // 30 - 20 = 100 below it.
    EXPECT_EQ(w->pos(), m_host.mapToGlobal(QPoint(0, 0)) + QPoint(10 + 11, 150 - w->height() - 20));
    EXPECT_EQ(w->width(), w->btClear->geometry().right() + 1 + 8);

    QTest::keyClicks(w->edText, QStringLiteral("b"));
    EXPECT_TRUE(target.calls.isEmpty());
    QTest::keyClicks(w->edText, QStringLiteral("c"));
    EXPECT_EQ(target.calls, QStringList{QStringLiteral("abc|begin")});
    QTest::keyClick(w->edText, Qt::Key_Return);
    EXPECT_EQ(target.calls.last(), QStringLiteral("abc|on"));

    // The edit grows with its text and never shrinks.
    const int width = w->edText->width();
    // Sixty wide letters need more room than the edit has, so it must grow, and the Clear button
    // keeps its gap of 5 pixels beside it.
    w->edText->setText(QString(60, QLatin1Char('m')));
    EXPECT_GT(w->edText->width(), width);
    const int grown = w->edText->width();
    w->edText->setText(QStringLiteral("m"));
    EXPECT_EQ(w->edText->width(), grown);
    EXPECT_EQ(w->btClear->x(), w->edText->geometry().right() + 1 + 5);

    w->edText->setText(QString(300, QLatin1Char('k')));
    // After the End key the 300 characters are down to 255, and the caret stands at the new end.
    QTest::keyClick(w->edText, Qt::Key_End);
    EXPECT_EQ(w->edText->text().size(), 255);
    EXPECT_EQ(w->edText->cursorPosition(), 255);

    click(w->btClear);
    EXPECT_TRUE(w->edText->text().isEmpty());
    // Clear has to refresh the list exactly once; the text change it causes must not add a second
    // refresh.
    EXPECT_EQ(target.refreshes, 1);
    QTest::keyClick(w->edText, Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());
}

TEST_F(TouchInput, NumberPadSendsTheLocalesSeparatorAndEnterOnlyWhenAsked)
{
    struct Case {
        QLocale locale;
        bool sendEnter;
        bool hideOnEnter;
        const char* typed;
        int entered;
        bool visibleAfterEnter;
    };
    // The two flags are independent: the first row hides the pad without sending Enter, the second
    // sends Enter and leaves it open, the third does neither. The separator is a comma for
    // Ukrainian and German and a point for US English.
    const Case cases[] = {
        {QLocale(QLocale::Ukrainian, QLocale::Ukraine), false, true, "12,5", 0, false},
        {QLocale(QLocale::English, QLocale::UnitedStates), true, false, "12.5", 1, true},
        {QLocale(QLocale::German, QLocale::Germany), false, false, "12,5", 0, true},
    };
    for (const Case& c : cases) {
        // Has to come before the pad is opened, so that it works with this row's locale.
        QLocale::setDefault(c.locale);
        m_edit->setText(QStringLiteral("99"));
        TfTouchCalc::ShowTouchCalc(m_edit, 30, 40, false, c.sendEnter, c.hideOnEnter, true);
        TfTouchCalc* pad = TfTouchCalc::Instance();
        ASSERT_TRUE(pad);
        EXPECT_EQ(pad->pos(), QPoint(30, 40));
        EXPECT_EQ(pad->size(), QSize(258, 423));
        // The fourth argument was false, which leaves out the button that switches to the
        // keyboard.
        EXPECT_TRUE(pad->sbKeyboard->isHidden());
        EXPECT_EQ(m_edit->selectedText(), QStringLiteral("99"));
        // A new spy for each row, so the count starts at zero.
        QSignalSpy entered(m_edit, &QLineEdit::returnPressed);
        // The keys give 1, 2, the separator, 5 and 7; Backspace then removes the 7, which leaves
        // "12,5" or "12.5". The selected "99" goes with the first digit.
        for (QPushButton* b : {pad->btCalc[1], pad->btCalc[2], pad->btCalcSep, pad->btCalc[5], pad->btCalc[7],
                               pad->btBackSpace})
            click(b);
        EXPECT_EQ(m_edit->text(), QString::fromUtf8(c.typed));
        click(pad->btCalcEnter);
        EXPECT_EQ(entered.count(), c.entered);
        EXPECT_EQ(pad->isVisible(), c.visibleAfterEnter);
    }
    // The keyboard button opens the keyboard for the same field and hides the pad.
    QLocale::setDefault(QLocale::c());
    // Both openings below add to this one counter. The first ends with the keyboard button and the
    // second with the close button, and together they may report a single close.
    int closed = 0;
    TfTouchCalc::ShowTouchCalc(m_edit, 0, 0, true, false, true, true, [&](QObject*) { ++closed; });
    TfTouchCalc* pad = TfTouchCalc::Instance();
    saveShot(pad, QStringLiteral("touch_calc.png"));
    click(pad->sbKeyboard);
    EXPECT_FALSE(pad->isVisible());
    ASSERT_TRUE(keyboard());
    EXPECT_TRUE(keyboard()->isVisible());
    EXPECT_EQ(keyboard()->CalcControl, m_edit);
    TfTouchCalc::ShowTouchCalc(m_edit, 0, 0, true, false, true, true, [&](QObject*) { ++closed; });
    click(TfTouchCalc::Instance()->btClose);
    EXPECT_EQ(closed, 1);
}

TEST_F(TouchInput, TheKeyboardAndThePadTypeIntoAModalEditor)
{
    // The clicks go to the touch window's own window, as the window system delivers
    // them: input to a window that a modal editor blocks is held back there.
    const auto click = [](QWidget* button) {
        QWidget* top = button->window();
        // The native window exists only once the touch window has been shown. It takes the click
        // in its own coordinates, hence mapTo() below.
        ASSERT_NE(top->windowHandle(), nullptr);
        QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, button->mapTo(top, button->rect().center()));
    };
    QDialog editor(&m_host);
    editor.setModal(true);
    auto* name = new QLineEdit(&editor);
    auto* count = new QLineEdit(name->parentWidget());
    count->move(0, 40);
    QString typedName, typedCount;
    // exec() blocks, so the steps are queued first and run inside its event loop, when the editor
    // is already modal.
    QTimer::singleShot(0, &editor, [&] {
        TfTouchKeyboard::ShowTouchKeyboard(name);
        click(keyboard()->keyButton('X'));
        click(keyboard()->keyButton('Y'));
        // Copied here, since the checks are made after exec() has returned.
        typedName = name->text();
        TfTouchCalc::ShowTouchCalc(count, 30, 40, false, false, true, true);
        click(TfTouchCalc::Instance()->btCalc[4]);
        click(TfTouchCalc::Instance()->btCalc[2]);
        typedCount = count->text();
        // Ends exec(); without it the test would wait for ever.
        editor.accept();
    });
    editor.exec();
    EXPECT_EQ(typedName, QStringLiteral("xy"));
    EXPECT_EQ(typedCount, QStringLiteral("42"));
}

TEST_F(TouchInput, OnATouchWorkstationTheVariantsOpenTheKeyboardOrThePadWhereTheyShould)
{
    struct Case {
        QVariant screenType;
        bool touch;
    };
    // Of these option values only 1 makes a click open the keyboard or the pad.
    const Case cases[] = {{0, false}, {QString(), false}, {1, true}};
    for (const Case& c : cases) {
        // Set before the controls are made, so it holds whether they read the option on creation
        // or on the click.
        setWsOption(QStringLiteral("SCREEN_TYPE"), c.screenType);
        QWidget form;
        form.resize(700, 500);
        auto* edit = new uGeo::TUDBEdit(&form);
        auto* memo = new uGeo::TDBMemo(&form);
        auto* libMemo = new uGeo::TUDBMemo(&form);
        auto* address = new uGeo::TUAddressMemo(&form);
        auto* lookup = new uGeo::TUButtonEdit(&form);
        auto* calc = new uGeo::TUDBCalcedit(&form);
        edit->setGeometry(10, 10, 200, 24);
        memo->setGeometry(10, 40, 200, 60);
        libMemo->setGeometry(10, 110, 200, 60);
        address->setGeometry(10, 180, 200, 78);
        lookup->setGeometry(10, 270, 200, 24);
        calc->setGeometry(10, 300, 200, 24);
        form.show();
        // Each pair holds the widget that gets the click and the control the keyboard must be
        // opened for. They differ where a child takes the mouse: the viewport of a memo and the
        // inner edit of a lookup.
        const std::pair<QWidget*, QWidget*> keyboardTargets[] = {
            {edit, edit}, {memo->viewport(), memo}, {libMemo->viewport(), libMemo},
            {address->viewport(), address}, {lookup->Editor(), lookup}};
        for (const auto& [clickOn, target] : keyboardTargets) {
            // A keyboard still visible from the previous control would pass for one opened by this
            // click.
            if (keyboard())
                keyboard()->hide();
            QTest::mouseClick(clickOn, Qt::LeftButton, {}, QPoint(5, 5));
            const bool shown = keyboard() && keyboard()->isVisible();
            EXPECT_EQ(shown, c.touch) << target->metaObject()->className();
            if (shown) {
                EXPECT_EQ(keyboard()->CalcControl, target) << target->metaObject()->className();
            }
        }
        // With the old pad gone, an instance after the click can only come from that click.
        delete TfTouchCalc::Instance();
        QTest::mouseClick(calc, Qt::LeftButton);
        TfTouchCalc* pad = TfTouchCalc::Instance();
        EXPECT_EQ(pad != nullptr, c.touch);
        if (pad) {
            const QRect s = calc->screen()->geometry();
            // The pad is 258 wide and so touches the right edge. On a 1920 by 1080 screen it
            // stands at 1920 - 258 = 1662 and 540 - 210 = 330.
            EXPECT_EQ(pad->pos(), QPoint(s.width() - 258, s.height() / 2 - 210));
            EXPECT_EQ(pad->CalcControl, calc);
            // A pad opened by this control hides on Enter without passing Enter on, and offers the
            // keyboard button.
            EXPECT_FALSE(pad->SendingEnter);
            EXPECT_TRUE(pad->HideOnEnter);
            EXPECT_TRUE(pad->sbKeyboard->isVisibleTo(pad));
            pad->close();
        }
        if (keyboard())
            keyboard()->hide();
        // A form that sets its own click handler replaces the keyboard's.
        int own = 0;
        edit->OnClick = [&](QObject*) { ++own; };
        QTest::mouseClick(edit, Qt::LeftButton);
        EXPECT_EQ(own, 1);
        EXPECT_FALSE(keyboard() && keyboard()->isVisible());
    }
}

TEST_F(TouchInput, ThePhotoPanelOffersTheCameraOfTheWorkstationAndTheBevelKeepsOneLabel)
{
    setWsOption(QStringLiteral("WEBCAM_NAME"), QString());
    // A resolution alone does not switch the camera on; UseWeb() also needs a device name.
    setWsOption(QStringLiteral("WEBCAM_RSLT"), 2);
    EXPECT_FALSE(uGeo::TUImageEx().UseWeb());
    setWsOption(QStringLiteral("WEBCAM_NAME"), QStringLiteral("/dev/video0"));
    uGeo::TUImageEx photo;
    EXPECT_TRUE(photo.UseWeb());
    EXPECT_EQ(photo.DeviceName(), QStringLiteral("/dev/video0"));
    EXPECT_EQ(photo.ResolutionIndex(), 2);

    QWidget form;
    auto* bevel = new uGeo::TUBevel(&form);
    bevel->setGeometry(20, 30, 200, 100);
    bevel->setCaption(QStringLiteral("First"));
    // The second caption has to reuse the label of the first, or two texts would lie over each
    // other.
    bevel->setCaption(QStringLiteral("Second"));
    EXPECT_EQ(form.findChildren<TULabel*>().size(), 1);
    EXPECT_EQ(bevel->captionLabel()->text(), QStringLiteral("Second"));
    // The label sits 3 pixels right of the bevel's corner and 3 above it: 20 + 3 and 30 - 3.
    EXPECT_EQ(bevel->captionLabel()->pos(), QPoint(23, 27));
}

TEST_F(TouchInput, AnEditorLeavesItsTouchVariantsToTheirOwnHandler)
{
    setWsOption(QStringLiteral("SCREEN_TYPE"), 1);
    int editorPads = 0, editorKeyboards = 0;
    // Counters stand in for the services, so a call made by the editor's own handler is counted
    // and opens no window.
    formServices().showTouchCalc = [&](QWidget*, const TTouchCalcRequest&) { ++editorPads; };
    formServices().showTouchKeyboard = [&](QWidget*) { ++editorKeyboards; };
    TfEditor ed;
    ed.resize(400, 200);
    auto* calc = new uGeo::TUDBCalcedit(&ed);
    calc->setGeometry(10, 10, 150, 24);
    auto* plain = new TUDBEdit(&ed);
    plain->setGeometry(10, 50, 150, 24);
    ed.show();
    delete TfTouchCalc::Instance();
    QTest::mouseClick(calc, Qt::LeftButton);
    // No call to the editor's service together with a pad set to calc shows that the control's own
    // handler answered the click.
    EXPECT_EQ(editorPads, 0);
    ASSERT_TRUE(TfTouchCalc::Instance());
    EXPECT_EQ(TfTouchCalc::Instance()->CalcControl, calc);
    TfTouchCalc::Instance()->close();
    // A plain data-aware edit placed on the editor gets the editor's own handler.
    QTest::mouseClick(plain, Qt::LeftButton);
    EXPECT_EQ(editorKeyboards, 1);
}
