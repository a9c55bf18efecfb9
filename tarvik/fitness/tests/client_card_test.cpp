// The fitness client card at the demo club's reception: the member's packs and what may
// be done with them, finding and creating clients, entry and exit, linked clients, the
// group members' editor, and a month pack sold and paid by card on the terminal emulator.
#include "common/options/option_manager.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/images.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/controls/value_combo.h"
#include "tarvik/core/fire_data.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/devices/terminals/private_terminal_json.h"
#include "tarvik/devices/terminals/terminal_support.h"
#include "tarvik/fiscal/fiscal_context.h"
#include "tarvik/fitness/client_card.h"
#include "tarvik/fitness/training_schedule.h"
#include "tarvik/fitness/fitness_payment_editor.h"
#include "tarvik/fitness/fitness_windows.h"
#include "tarvik/fitness/pack_dialogs.h"
#include "tarvik/fitness/pack_sale.h"
#include "tarvik/fitness/uFT_FRONT.h"
#include "tarvik/fitness/uFT_VISIT.h"
#include "tarvik/forms/tests/window_language.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/front/uFRONT_UNIVERSAL_SELECT.h"
#include "test/emulators/json_terminal/json_terminal_emulator.h"
#include "test/support/modal.h"
#include "test/support/temp_database.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace tarvik;
using namespace tarvik::test;

namespace {

// The same number serves in several tables: 9400 is both the workstation and a client, 9401 both a
// client and a pack. Many SQL strings below write these numbers out, so changing a constant here
// does not change the queries that go with it.
constexpr qlonglong kWs = 9400, kReceptionist = 4, kEmployee = 3, kMember = 9400, kSon = 9401, kFather = 9402,
                    kFamilyPack = 9401;

QVariant id(qlonglong v)
{
    return QVariant::fromValue(v);
}

// Takes the place of the person at the payment terminal. Messages are gathered in a list instead
// of being shown in a window, so the tests need no script for them, and a request for confirmation
// is answered no.
class TerminalOperator : public terminals::TerminalOperator {
public:
    QStringList shown;
    void error(const QString& key, const QString& detail) override { shown << key + "|" + detail; }
    void errorText(const QString& text) override { shown << text; }
    void information(const QString& key) override { shown << key; }
    void informationText(const QString& text) override { shown << text; }
    bool confirm(const QString&, const QString&, bool) override { return false; }
    void waitBegin(const QString&) override {}
    void waitCaption(const QString&) override {}
    void waitEnd() override {}
};

// The order of the members matters: the connection is built from the database's parameters and the
// option manager from the connection, so they are declared in that order and destroyed in reverse.
// GoogleTest builds a new fixture object for each test, and with it a new TempDatabase, so rows
// committed by one test are not there for the next.
class FitnessClientCard : public ::testing::Test {
protected:
    TempDatabase db;
    fbsql::Connection conn{db.embeddedParams()};
    std::unique_ptr<TOptionManager> options;
    TUDBDialogs dlg;
    emulators::JsonTerminalEmulator emu;
    TerminalOperator op;
    QTemporaryDir work;
    terminals::TerminalTimings saved;
    TImageList icons;

    // Registers this fixture's objects as raw pointers in process-wide places: main connection,
    // dialogs, grid sources, fiscal options and terminal operator. TearDown must take back each
    // pointer that is set here.
    void SetUp() override
    {
        conn.open();
        setMainConnection(&conn);
        const QString ini = QDir(db.dir()).filePath(QStringLiteral("tarvik.ini"));
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[connection]\ndb=" + db.path().toUtf8() + "\nlogin=SYSDBA\n");
        // Closing flushes the buffered text, so the settings are on disk before their path is
        // given to FireData further down.
        f.close();
        dlg.setDataSource(&conn);
        setMainDialogs(&dlg);
        dlg.LngID = 1;
        MainGridFrameSources().UserLngID = 1;
        CurrentSession().setWSID(kWs);
        CurrentSession().setUserID(kReceptionist);
        CurrentSession().setIsAdmin(false);
        CurrentSession().setEmployeeID(id(kEmployee));
        FireData().Init(ini);
        MainGridFrameSources().DB = &conn;
        MainGridFrameSources().dlg = &dlg;
        // The options belong to the same workstation and user as the session above. The grid
        // sources and the fiscal part receive this one object, so an option added by a test
        // reaches both.
        options = std::make_unique<TOptionManager>(conn, kWs, kReceptionist);
        MainGridFrameSources().wsOptions = options.get();
        fiscal::setFiscalOptions(options.get());
        terminals::setTerminalOperator(&op);
        // The timings are shared by the whole process and are handed out by reference. They are
        // copied here before being overwritten, so that TearDown can put them back.
        saved = terminals::terminalTimings();
        auto& t = terminals::terminalTimings();
        // Starts from the default values and then shortens the pauses, so that a card payment in a
        // test does not spend its time waiting.
        t = terminals::TerminalTimings{};
        t.guiTick = std::chrono::milliseconds(2);
        t.afterPing = t.afterIdentify = t.prepared = std::chrono::milliseconds(0);
        t.reconnectPause = std::chrono::milliseconds(20);
        // Plain icons, so that the tool bars show their buttons as in the program.
        for (int i = 0; i < 200; ++i) {
            QPixmap p(24, 24);
            // The remainder keeps the hue within the 0 to 359 that QColor accepts: picture 51 gets
            // 357, and picture 52 would get 364 but wraps to 4.
            p.fill(QColor::fromHsv(i * 7 % 360, 160, 200));
            icons.append(QIcon(p));
        }
        MainGridFrameSources().mm24x24 = &icons;
        InstallFitnessClientCard();
    }
    // Runs while the members still exist, so no global is left pointing to a destroyed object. The
    // main connection goes last, after the parts that were set up on top of it.
    void TearDown() override
    {
        MainGridFrameSources().mm24x24 = nullptr;
        // These window hooks outlive the fixture. A test that fills further hooks has to empty
        // them itself, as the schedule tests at the end do.
        fitnessWindows().clientCard = nullptr;
        fitnessWindows().clientCardForVisit = nullptr;
        // The terminals are dropped while the operator and the emulator are still alive, and
        // before the operator is taken away.
        terminals::TPrivateTerminals::Clear();
        terminals::terminalTimings() = saved;
        terminals::setTerminalOperator(nullptr);
        fiscal::setFiscalOptions(nullptr);
        MainGridFrameSources().wsOptions = nullptr;
        MainGridFrameSources().DB = nullptr;
        MainGridFrameSources().dlg = nullptr;
        setMainDialogs(nullptr);
        CurrentSession().setEmployeeID(QVariant());
        CurrentSession().setUserID(0);
        setMainConnection(nullptr);
    }
    // Runs in a write transaction of its own and commits it, so the change is visible to
    // transactions that start afterwards, the card's among them.
    void exec(const char* sql, const TParams& params = {})
    {
        auto tr = CreateMainWriteTransaction();
        SqlExecValue(QString::fromUtf8(sql), params, tr.get());
        tr->commit();
    }
    // Reads in a transaction of its own and therefore sees committed data alone. Tests use it to
    // prove that something was really committed; what a sale has written but not yet committed
    // must be queried through the card's transaction instead.
    QVariant value(const char* sql, const TParams& params = {})
    {
        auto tr = CreateMainReadTransaction();
        return SqlExecValue(QString::fromUtf8(sql), params, tr.get());
    }
    // Call this before the card is opened, so that the sale finds the workstation already tied to
    // a merchant with a bank terminal for fitness. The emulator is asked for its port at run time,
    // so no fixed port has to be free on the machine.
    void useTerminal()
    {
        exec("insert into CFG_WS_CENTER_RESP_MERCHANTS (ID, WS_ID, CENTER_RESP_ID, MERCHANT_ID, "
             "IS_USE_BANK_TERMINAL, FITNESS) values (next value for GEN_CFG_WS_CR_RESP_MERCH, 9400, 9400, 1, 1, 1)");
        options->AddOption(QStringLiteral("PAY_TERMINAL_TYPE"), 4);
        options->AddOption(QStringLiteral("PAY_TERMINAL_IP"), QStringLiteral("127.0.0.1"));
        options->AddOption(QStringLiteral("PAY_TERMINAL_PORT"), emu.port());
        options->AddOption(QStringLiteral("PRIVATE_READ_TIMEOUT"), 3);
    }
    // Queues the answer to a question window: Return for yes, Escape for no. The text pointer is
    // kept until the window appears and is written to at that moment, so its target must live as
    // long as the script; null means the text is not wanted.
    static void answer(ModalScript& s, bool yes, QString* text = nullptr)
    {
        s.then([yes, text](QWidget* w) {
            if (auto* l = w->findChild<QLabel*>(QStringLiteral("Message")); l && text)
                *text = l->text();
            QTest::keyClick(w, yes ? Qt::Key_Return : Qt::Key_Escape);
        });
    }
    static bool waitFor(const std::function<bool()>& done)
    {
        for (int i = 0; i < 500 && !done(); ++i)
            QTest::qWait(10);
        return done();
    }
    // The controls are created before the card is shown or loaded, because loading fills them. An
    // id of zero or less leaves the card without a client, which the tests see as FClient_ID -1.
    // The card has no parent widget, so the returned pointer is its sole owner.
    std::unique_ptr<TfFT_CLIENT_CARD_EDITOR> openCard(qlonglong client)
    {
        auto c = std::make_unique<TfFT_CLIENT_CARD_EDITOR>(nullptr);
        c->ensureCreated();
        c->show();
        if (client > 0)
            c->LoadClient(client);
        return c;
    }
    // Moves the pack list to the wanted row and leaves it there, so that actions triggered next
    // work on that pack. False means the list was walked to its end without finding the pack, and
    // tests use that to show that a pack is gone.
    static bool selectPack(TfFT_CLIENT_CARD_EDITOR& c, qlonglong pack)
    {
        dataset::Query* q = c.frFT_CLIENT_PACK->qr();
        for (q->first(); !q->eof(); q->next())
            if (q->value(QStringLiteral("ID")).toLongLong() == pack) {
                // The actions depend on the current row, so they are worked out again once the row
                // has been found.
                c.UpdatePackActions();
                return true;
            }
        return false;
    }
    // The rows a list holds (the frame fetches on demand).
    static int rows(uGeoGrid::TfrGrid* f)
    {
        int n = 0;
        dataset::Query* q = f->qr();
        for (q->first(); !q->eof(); q->next())
            ++n;
        // Going back to the first row lets the caller read that row's values straight after
        // counting.
        q->first();
        return n;
    }
    // Qt sends activated for a choice made by the user, not for a value set from code. The signal
    // is therefore emitted by hand, otherwise the editor would not react to the new pack or
    // variant.
    static void choose(TUComboBoxEx* box, const QVariant& v)
    {
        box->SetValue(v);
        emit box->activated(box->currentIndex());
    }
};

TEST_F(FitnessClientCard, TheGroupActionsFollowWhoOwnsThePackAndAnEndedPackCannotBeAnnulled)
{
    // The pack began 29 days ago and stops today, which is its thirtieth day counting both ends.
    // It is still listed today but has no day left to annul or to move.
    exec("insert into JOR_FT_CLIENT_PACK (ID, CLIENT_ID, PACK_ID, PACK_PRICE_ID, VISIT_CNT, PRICE, ALL_DAYS_CNT, "
         "DATE_START, DATE_STOP) values (9470, 9400, 9400, 9400, 0, 900, 30, current_date - 29, current_date)");
    auto card = openCard(kMember);
    EXPECT_EQ(card->edSURNAME->text(), QStringLiteral("Коваленко"));
    EXPECT_TRUE(card->rbFemale->isChecked());
    EXPECT_NE(card->lAGE_NTR->text(), QStringLiteral("_"));
    // The annul column also serves as the expected state of the advance action, since both need a
    // pack that is still running and belongs to this client.
    struct Case {
        qlonglong client, pack;
        bool add, del, annul;
    } cases[] = {
        {kFather, kFamilyPack, true, false, true}, // the owner of a running group pack
        {kMember, 9400, false, false, true},       // her own single pack
        {kMember, 9470, false, false, false},      // a pack that ends today
        {kSon, kFamilyPack, true, true, false},    // a member's view of the group pack
    };
    for (const Case& c : cases) {
        // The third case keeps the member loaded by the second, so there the actions must change
        // through the choice of another pack alone. The last case leaves the son's card loaded,
        // and the steps after the loop rely on that, so the son must stay last.
        if (card->FClient_ID != c.client)
            card->LoadClient(c.client);
        // Stops the test when the pack is not listed, because the action states would then say
        // nothing about it.
        ASSERT_TRUE(selectPack(*card, c.pack)) << c.client << " " << c.pack;
        EXPECT_EQ(card->acAddToGroup->isEnabled(), c.add) << c.client << " " << c.pack;
        EXPECT_EQ(card->acDelFromGroup->isEnabled(), c.del) << c.client << " " << c.pack;
        EXPECT_EQ(card->acAnulPack->isEnabled(), c.annul) << c.client << " " << c.pack;
        EXPECT_EQ(card->acAdvancePack->isEnabled(), c.annul) << c.client << " " << c.pack;
    }
    // The son leaves the group from his card.
    ASSERT_TRUE(selectPack(*card, kFamilyPack));
    {
        ModalScript s;
        // The answer is queued before the trigger, because a modal window holds the caller until
        // it closes. The other window scripts in these tests follow the same order.
        answer(s, true);
        card->acDelFromGroup->trigger();
        EXPECT_TRUE(s.done());
    }
    // The count comes from a separate transaction, so zero shows that the removal was committed
    // and did not stay in the card's own transaction.
    EXPECT_EQ(
        value("select count(*) from JOR_FT_CLIENT_PACK_GROUP where CLIENT_PACK_ID = 9401 and CLIENT_ID = 9401").toInt(),
        0);
    // The card's list must have been read again after the removal, as the test itself does not
    // refresh it.
    EXPECT_FALSE(selectPack(*card, kFamilyPack));
    // The mother's card lists her son among the linked clients.
    card->LoadClient(kMember);
    dataset::Query* linked = card->frLinqClients->qr();
    ASSERT_EQ(rows(card->frLinqClients), 1);
    EXPECT_EQ(linked->value(QStringLiteral("CLIENT_ID")).toLongLong(), kSon);
}

TEST_F(FitnessClientCard, TheCardAndTheSaleEditorSpeakTheDemosLanguageAndFitTheScreen)
{
    auto card = openCard(kMember);
    EXPECT_EQ(ForeignTextsOfEveryPage(card.get()), QStringList());
    for (int i = 0; i < card->pcClient->count(); ++i) {
        card->pcClient->setCurrentIndex(i);
        card->grab().save(
            QDir(QStringLiteral(TARVIK_SHOT_DIR)).filePath(QStringLiteral("fitness_client_card_%1.png").arg(i)));
    }
    // Back to the first page, so that the size checks and the main picture are made on the page a
    // user sees first.
    card->pcClient->setCurrentIndex(0);
    // The window with a window manager's frame on a 1366 x 768 screen.
    EXPECT_LE(card->width(), 1366);
    // The height allowed is 768 less 48 pixels, which are left for the window's frame. The sale
    // editor below is a dialog checked against the full 768.
    EXPECT_LE(card->height(), 720);
    // A window can be small at the moment and still have a layout that demands more room, so the
    // smallest size the layout asks for is checked as well.
    EXPECT_LE(card->minimumSizeHint().height(), 720);
    EXPECT_TRUE(card->grab().save(QDir(QStringLiteral(TARVIK_SHOT_DIR)).filePath("fitness_client_card.png")));
    // The editor lives on the stack although the card is its parent. It is declared after the card
    // and so destroyed first, which takes it off the card's list of children before the card
    // deletes those.
    TfFT_CLIENT_PACK_EDITOR e(card.get(), card->tr(), kMember);
    e.ensureCreated();
    e.show();
    choose(e.cbPack_ID_NTR, 9400);
    EXPECT_EQ(ForeignTexts(&e), QStringList());
    EXPECT_LE(e.width(), 1366);
    EXPECT_LE(e.height(), 768);
    EXPECT_TRUE(e.grab().save(QDir(QStringLiteral(TARVIK_SHOT_DIR)).filePath("fitness_pack_sale.png")));
    e.reject();
    // Choosing a pack may already have written a pack record in the card's transaction; the
    // rollback drops it.
    card->tr()->rollback();
}

TEST_F(FitnessClientCard, TypedStartsAndPhoneDigitsFindTheClientAndAnUnknownNameIsCreatedAfterYes)
{
    auto card = openCard(-1);
    // The short name follows what is typed and narrows too.
    card->edSURNAME->setText(QStringLiteral("коваленко"));
    // Both texts are typed in lower case and the name is cut to three letters, so the search has
    // to ignore case and accept the beginning of a name.
    card->edNAME->setText(QStringLiteral("мар"));
    card->btSearch->click();
    EXPECT_EQ(card->FClient_ID, kSon) << "the typed texts are starts of the stored names";
    card->ClearClient();
    // Two clients are called so (the counterparties' demo has her too): the list offers
    // both, and Cancel leaves the card as it was, asking nothing.
    card->edSURNAME->setText(QStringLiteral("Коваленко"));
    card->edNAME->setText(QStringLiteral("Олена"));
    {
        ModalScript s;
        int offered = 0;
        s.then([&offered](QWidget* w) {
            auto* list = qobject_cast<TfFRONT_UNIVERSAL_SELECT*>(w);
            ASSERT_NE(list, nullptr) << w->metaObject()->className();
            // The number of rows is taken while the list is open. The click below returns after
            // the list has closed, so the variable can be checked right behind it.
            offered = list->query()->rowCount();
            list->reject();
        });
        card->btSearch->click();
        EXPECT_TRUE(s.done());
        EXPECT_EQ(offered, 2);
    }
    EXPECT_EQ(card->FClient_ID, -1);
    card->edSURNAME->setText(QStringLiteral("валенко"));
    card->edNAME->setText(QStringLiteral("Олена"));
    {
        ModalScript s;
        QString question;
        answer(s, false, &question);
        card->btSearch->click();
        EXPECT_TRUE(s.done());
        EXPECT_EQ(question, dlg.GetMessage(QStringLiteral("clientcreateconf")))
            << "a text inside the surname is no start of it";
    }
    EXPECT_EQ(card->FClient_ID, -1);
    {
        ModalScript s;
        s.then([](QWidget* w) {
            ASSERT_EQ(w->objectName(), QStringLiteral("fPhone"));
            // The typed text carries the digits 06341827, and the stored number gives 0634182790.
            // They match even though the plus sign, the blanks and the missing last dash differ.
            w->findChild<QLineEdit*>(QStringLiteral("edPhone"))->setText(QStringLiteral("+ (063) 418-27"));
            qobject_cast<QDialog*>(w)->accept();
        });
        card->btPhoneFind->click();
        EXPECT_TRUE(s.done());
    }
    EXPECT_EQ(card->FClient_ID, kMember) << "the stored (063)418-27-90 holds the typed digits";
    card->ClearClient();
    card->edSURNAME->setText(QStringLiteral("Новенька"));
    card->edNAME->setText(QStringLiteral("Ірина"));
    {
        ModalScript s;
        answer(s, true);
        card->btSearch->click();
        EXPECT_TRUE(s.done());
    }
    ASSERT_GT(card->FClient_ID, 0);
    EXPECT_EQ(value("select SURNAME || ' ' || NAME from DIC_CLIENT where ID = :ID", {id(card->FClient_ID)}).toString(),
              QStringLiteral("Новенька Ірина"))
        << "the new client is committed";
    // The short name is put together from the surname and the first letter of the name with a full
    // stop: Новенька and Ірина give Новенька І.
    EXPECT_EQ(card->edCodeName->text(), QStringLiteral("Новенька І."));
}

TEST_F(FitnessClientCard, EntryWithoutAPackNeedsYesTheKeyIsKeptAndTheExitShowsIt)
{
    // A client with no pack at all, so that entry has to be confirmed first.
    exec("insert into DIC_CLIENT (ID, CODE_NAME, SURNAME) values (9480, 'Гість', 'Гість')");
    auto card = openCard(9480);
    ASSERT_EQ(card->enterExitAction(), card->acEnter);
    EXPECT_TRUE(card->btEnterExit->isVisibleTo(card.get()));
    {
        ModalScript s;
        answer(s, false);
        card->btEnterExit->click();
        EXPECT_TRUE(s.done());
    }
    // Answering no must leave no entry record behind, not even an unfinished one.
    EXPECT_EQ(value("select count(*) from JOR_FT_CLIENT_ENTER where CLIENT_ID = 9480").toInt(), 0);
    {
        ModalScript s;
        answer(s, true);
        // The second window follows the yes and asks for the locker key. Steps run in the order
        // they were queued, so this one must come after the answer.
        s.then([](QWidget* w) {
            ASSERT_EQ(w->objectName(), QStringLiteral("fAscLockKey"));
            w->findChild<QLineEdit*>(QStringLiteral("edText"))->setText(QStringLiteral("21"));
            qobject_cast<QDialog*>(w)->accept();
        });
        card->btEnterExit->click();
        EXPECT_TRUE(s.done());
    }
    EXPECT_EQ(value("select LOCK_KEY from JOR_FT_CLIENT_ENTER where CLIENT_ID = 9480").toString(),
              QStringLiteral("21"));
    // The one button serves both directions: once an entry is open its action becomes the exit,
    // and after the exit it is the entry again.
    ASSERT_EQ(card->enterExitAction(), card->acExit);
    {
        ModalScript s;
        s.okMessage();
        card->btEnterExit->click();
        EXPECT_TRUE(s.done());
        ASSERT_EQ(s.messages.size(), 1);
        EXPECT_EQ(s.messages.first(), dlg.GetMessage(QStringLiteral("keyfromambry")) + QStringLiteral(" 21"));
    }
    // The exit time stays null for as long as the client is inside, so a value here means that the
    // visit was closed.
    EXPECT_FALSE(value("select DATE_TIME_OUT from JOR_FT_CLIENT_ENTER where CLIENT_ID = 9480").isNull());
    EXPECT_EQ(card->enterExitAction(), card->acEnter);
}

TEST_F(FitnessClientCard, OkKeepsTheEditedDataAndThePhotoOfTheClient)
{
    exec("insert into DIC_CLIENT (ID, CODE_NAME, SURNAME) values (9480, 'Гість', 'Гість')");
    auto card = openCard(9480);
    // The day exists in leap years alone, so a date read with its parts in the wrong order or
    // moved to another year would not compare equal.
    card->edBIRTHDAY->setText(QStringLiteral("29.02.2000"));
    card->rbMale->click();
    // Width and height differ on purpose, so a picture stored turned or scaled would be noticed by
    // its size. The colours are not compared.
    QImage face(12, 16, QImage::Format_RGB32);
    face.fill(Qt::red);
    card->imgPhoto->SetPicture(face);
    EXPECT_TRUE(card->_WasChange);
    card->btOk->click();
    EXPECT_EQ(value("select BIRTHDAY from DIC_CLIENT where ID = 9480").toDate(), QDate(2000, 2, 29));
    EXPECT_EQ(value("select SEX from DIC_CLIENT where ID = 9480").toInt(), 0);
    const QImage stored = QImage::fromData(value("select PHOTO from DIC_CLIENT where ID = 9480").toByteArray());
    EXPECT_EQ(stored.size(), QSize(12, 16));
}

TEST_F(FitnessClientCard, ABirthdayIsToldOnceForAClientAndNotWhenTheCallerAsksSo)
{
    options->AddOption(QStringLiteral("SHOW_BD_MSG"), 1);
    // The birthday falls on the current date thirty years back, so the client turns exactly 30
    // today, whatever day the test runs on.
    exec("insert into DIC_CLIENT (ID, CODE_NAME, SURNAME, BIRTHDAY) values (9480, 'Іменинник', 'Іменинник', "
         "dateadd(-30 year to current_date))");
    exec("insert into DIC_CLIENT (ID, CODE_NAME, SURNAME, BIRTHDAY) values (9481, 'Іменинниця', 'Іменинниця', "
         "dateadd(-20 year to current_date))");
    // The card is opened empty, so that the notice comes up in the scripted load below and not
    // inside openCard, where nothing would answer it.
    auto card = openCard(-1);
    {
        ModalScript s;
        s.okMessage();
        card->LoadClient(9480);
        EXPECT_TRUE(s.done());
        ASSERT_EQ(s.messages.size(), 1);
        EXPECT_EQ(s.messages.first(), dlg.GetMessage(QStringLiteral("currclientbirthday")));
    }
    EXPECT_EQ(card->lAGE_NTR->text(), QStringLiteral("30"));
    // The same client again, and another one the caller loads without the notice: no window.
    card->LoadClient(9480);
    card->ShowBirthday = false;
    // This client has a birthday today too, so the silence comes from the flag and not from the
    // date.
    card->LoadClient(9481);
    EXPECT_EQ(card->FClient_ID, 9481);
    EXPECT_TRUE(card->ShowBirthday) << "the suppression is for one load";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(FitnessClientCard, AChildIsLinkedAndAGroupMemberAddedThroughAPickerCardButTheCuratorStays)
{
    exec("insert into DIC_CLIENT (ID, CODE_NAME, SURNAME, NAME) values (9481, 'Петренко І.', 'Петренко', 'Іван')");
    // One script serves both pickers, the one for a linked child and the one for a group member.
    // It checks that the card is in picker mode and cannot sell, finds the client by surname and
    // hands him back with OK.
    auto pickPetrenko = [](QWidget* w) {
        auto* picker = qobject_cast<TfFT_CLIENT_CARD_EDITOR*>(w);
        ASSERT_NE(picker, nullptr);
        EXPECT_TRUE(picker->_ForAddClient);
        EXPECT_FALSE(picker->btSellPack->isVisible());
        picker->edSURNAME->setText(QStringLiteral("Петренко"));
        picker->btSearch->click();
        EXPECT_EQ(picker->FClient_ID, 9481);
        picker->btOk->click();
    };
    auto card = openCard(kMember);
    {
        ModalScript s;
        s.then(pickPetrenko);
        card->acLingChildren->trigger();
        EXPECT_TRUE(s.done());
    }
    // The new link is written in the card's transaction, so it must be committed before the
    // separate read below can find it.
    card->CommitAndReopen();
    EXPECT_EQ(value("select count(*) from DIC_CLIENT_LINQ_TO_CLIENT where OWNER_CLIENT_ID = 9400 and "
                    "CHILD_CLIENT_ID = 9481")
                  .toInt(),
              1);
    EXPECT_EQ(rows(card->frLinqClients), 2);

    // The members' editor works in a transaction supplied by its caller. It does not commit the
    // new member for good; the commit after closing does that, and the last check depends on it.
    auto tr = CreateMainWriteTransaction();
    TfFT_CLIENT_CARD_GROUP_EDITOR members(nullptr, kFamilyPack, kFather, tr.get());
    members.ensureCreated();
    members.show();
    dataset::Query* q = members.frGroups->qr();
    ASSERT_EQ(rows(members.frGroups), 2);
    // The test relies on the curator being listed first, with the other member on the next row.
    q->first();
    ASSERT_EQ(q->value(QStringLiteral("IS_CURATOR_HID")).toInt(), 1);
    // Called directly, so that the delete action is worked out for the row the query now stands
    // on.
    members.frGroups->AfterScroll(*q);
    EXPECT_FALSE(members.frGroups->acDel->isEnabled()) << "the curator cannot be deleted here";
    q->next();
    members.frGroups->AfterScroll(*q);
    EXPECT_TRUE(members.frGroups->acDel->isEnabled());
    {
        ModalScript s;
        s.then(pickPetrenko);
        members.frGroups->acAdd->trigger();
        EXPECT_TRUE(s.done());
    }
    members.close();
    tr->commit();
    EXPECT_EQ(value("select IS_CURATOR_HID from JOR_FT_CLIENT_PACK_GROUP where CLIENT_PACK_ID = 9401 and CLIENT_ID = "
                    "9481")
                  .toInt(),
              0);
}

TEST_F(FitnessClientCard, DeletingTheOnlyChequeAndChoosingAnotherVariantGivesANewPackAtThePriceAfterSales)
{
    auto card = openCard(kMember);
    TfFT_CLIENT_PACK_EDITOR e(card.get(), card->tr(), kMember);
    e.ensureCreated();
    e.show();
    // This pack has more than one price variant. The test first takes 9450 and later changes to
    // 9451.
    choose(e.cbPack_ID_NTR, 9450);
    choose(e.cbPackPrices_NTR, 9450);
    const QVariant first = e.client_pack_id;
    ASSERT_TRUE(first.isValid() && !first.isNull());
    // The expected price is asked of the database procedure, with 700 as the base price, so the
    // test holds whatever discount the client has. It runs in the card's transaction, like the
    // sale itself.
    const double expected =
        SqlExecValue(QStringLiteral("select RESULT from GET_FT_SUM_WITH_SALE(9400, current_timestamp, 9400, 700)"), {},
                     card->tr())
            .toDouble();
    EXPECT_DOUBLE_EQ(
        SqlExecValue(QStringLiteral("select PRICE from JOR_FT_CLIENT_PACK where ID = :ID"), {first}, card->tr())
            .toDouble(),
        expected);
    EXPECT_FALSE(e.btOk->isEnabled()) << "no cheque is posted yet";
    ASSERT_TRUE(e.frFT_CHECK->acAdd->isEnabled());
    e.frFT_CHECK->acAdd->trigger();
    ASSERT_EQ(rows(e.frFT_CHECK), 1);
    // State 0 is a cheque not yet posted. Its mere presence locks the pack and the variant, since
    // the cheque was made for that choice, while OK still waits for a posted one.
    EXPECT_EQ(e.frFT_CHECK->qr()->value(QStringLiteral("DOC_STATE")).toInt(), 0);
    EXPECT_FALSE(e.cbPack_ID_NTR->isEnabled());
    EXPECT_FALSE(e.cbPackPrices_NTR->isEnabled());
    EXPECT_FALSE(e.btOk->isEnabled());
    {
        ModalScript s;
        answer(s, true);
        e.frFT_CHECK->acDel->trigger();
        EXPECT_TRUE(s.done());
    }
    ASSERT_EQ(rows(e.frFT_CHECK), 0);
    EXPECT_TRUE(e.cbPackPrices_NTR->isEnabled());
    choose(e.cbPackPrices_NTR, 9451);
    ASSERT_TRUE(e.client_pack_id.isValid() && !e.client_pack_id.isNull());
    // A different id proves that a new record was made and the earlier one was not rewritten.
    EXPECT_NE(e.client_pack_id.toLongLong(), first.toLongLong());
    EXPECT_EQ(SqlExecValue(QStringLiteral("select PACK_PRICE_ID from JOR_FT_CLIENT_PACK where ID = :ID"),
                           {e.client_pack_id}, card->tr())
                  .toLongLong(),
              9451);
    e.reject();
    card->tr()->rollback();
}

TEST_F(FitnessClientCard, AnExistingPackOpensForEditingAndATrainingsPackComesChosen)
{
    auto card = openCard(kMember);
    // The editor takes the pack from the list's current row, so the row has to be chosen before
    // the editor is built.
    ASSERT_TRUE(selectPack(*card, 9400));
    const int packs = value("select count(*) from JOR_FT_CLIENT_PACK").toInt();
    {
        TfFT_CLIENT_PACK_EDITOR e(card.get(), card->tr(), kMember, card->frFT_CLIENT_PACK->qr());
        e.ensureCreated();
        e.show();
        EXPECT_TRUE(e.dlg_in_editing);
        EXPECT_EQ(e.client_pack_id.toLongLong(), 9400);
        EXPECT_EQ(e.cbPackPrices_NTR->Value().toLongLong(), 9400);
        EXPECT_FALSE(e.cbPack_ID_NTR->isEnabled());
        EXPECT_FALSE(e.cbPackPrices_NTR->isEnabled());
        // The price shown is worked out again from the base price of 900 and today's sales.
        EXPECT_DOUBLE_EQ(e.fprice.toDouble(),
                         SqlExecValue(QStringLiteral("select RESULT from GET_FT_SUM_WITH_SALE(9400, current_timestamp, "
                                                     "9400, 900)"),
                                      {}, card->tr())
                             .toDouble());
        e.reject();
    }
    card->tr()->rollback();
    EXPECT_EQ(value("select count(*) from JOR_FT_CLIENT_PACK").toInt(), packs) << "editing writes no pack";
    // The factory returns a plain pointer, which is owned here. The client handed over is the son
    // while the card shows his mother, so the pack must be written for the argument and not for
    // the card's client.
    std::unique_ptr<TfFT_CLIENT_PACK_EDITOR> t(
        TfFT_CLIENT_PACK_EDITOR::CreateWithPack(card.get(), card->tr(), 9450, 9451, kSon));
    t->ensureCreated();
    t->show();
    EXPECT_EQ(t->cbPack_ID_NTR->Value().toLongLong(), 9450);
    EXPECT_EQ(t->cbPackPrices_NTR->Value().toLongLong(), 9451);
    // No choice is made by hand: showing the editor with a preset pack and variant is enough to
    // write the pack record.
    ASSERT_TRUE(t->client_pack_id.isValid() && !t->client_pack_id.isNull());
    EXPECT_EQ(SqlExecValue(QStringLiteral("select CLIENT_ID from JOR_FT_CLIENT_PACK where ID = :ID"),
                           {t->client_pack_id}, card->tr())
                  .toLongLong(),
              kSon);
    t->reject();
    card->tr()->rollback();
}

TEST_F(FitnessClientCard, AnnullingFromTheCardStopsThePackTodayAndRefundsWithANegativeCheque)
{
    auto card = openCard(kMember);
    ASSERT_TRUE(selectPack(*card, 9400));
    ASSERT_TRUE(card->acAnulPack->isEnabled());
    double proposed = 0;
    {
        ModalScript s;
        s.then([&proposed](QWidget* w) {
            auto* d = qobject_cast<TfFT_PACK_ANUL*>(w);
            ASSERT_NE(d, nullptr) << w->metaObject()->className();
            // Read before OK closes the window. 900 over 30 days is 30 a day, and 29 days left
            // give 870.
            proposed = d->amount();
            d->btOk->click();
        });
        card->acAnulPack->trigger();
        EXPECT_TRUE(s.done());
    }
    // 900 for 30 days with 29 left.
    EXPECT_DOUBLE_EQ(proposed, 870);
    EXPECT_EQ(value("select DATE_STOP - current_date from JOR_FT_CLIENT_PACK where ID = 9400").toInt(), 0);
    // The refund is a cheque of its own, already posted (state 1), with the sum below zero.
    EXPECT_DOUBLE_EQ(value("select SUM_ from JOR_FT_CHECKS where CLIENT_PACK_ID = 9400 and DOC_STATE = 1 and SUM_ < 0")
                         .toDouble(),
                     -870);
    // Either outcome is right: the pack has left the list, or it is still listed with annulling
    // switched off. The selection must stand first, as it refreshes the action that is read after
    // it.
    EXPECT_FALSE(selectPack(*card, 9400) && card->acAnulPack->isEnabled()) << "an ended pack is not annulled again";
}

TEST_F(FitnessClientCard, PayChequeSpendsTheChosenDocumentByTheAmountWindowAndUnpayReleasesIt)
{
    auto card = openCard(kMember);
    TfFT_CLIENT_PACK_EDITOR e(card.get(), card->tr(), kMember);
    e.ensureCreated();
    e.show();
    // The pack alone is chosen, and a cheque can be added at once, so here the variant needs no
    // separate choice.
    choose(e.cbPack_ID_NTR, 9400);
    e.frFT_CHECK->acAdd->trigger();
    ASSERT_EQ(rows(e.frFT_CHECK), 1);
    const QVariant cheque = e.frFT_CHECK->qr()->value(QStringLiteral("ID"));
    // The cheque is posted as a payment would post it.
    SqlExecValue(QStringLiteral("update JOR_FT_CHECKS set DOC_STATE = 1 where ID = :ID"), {cheque}, card->tr());
    // The update went past the editor, so its lists and buttons have to be brought up to date
    // before they are checked.
    e.CommitAndReopen();
    EXPECT_TRUE(e.btOk->isEnabled());
    EXPECT_FALSE(e.btPay->isEnabled()) << "no pay document yet";
    // Payment by certificate needs no pay document chosen beforehand, unlike the ordinary payment.
    EXPECT_TRUE(e.btPayByCertification->isEnabled());
    {
        ModalScript s;
        s.then([](QWidget* w) {
            auto* pays = qobject_cast<TfFT_PAYS_EDITOR*>(w);
            ASSERT_NE(pays, nullptr) << w->metaObject()->className();
            EXPECT_EQ(pays->rgPayType->ItemIndex(), 0) << "the workstation pays cash by default";
            EXPECT_EQ(pays->rgDocType->ItemIndex(), 0);
            EXPECT_DOUBLE_EQ(pays->edSum->value(), 900);
            pays->btOk->click();
        });
        e.frFT_PAYS->acAdd->trigger();
        EXPECT_TRUE(s.done());
    }
    ASSERT_EQ(rows(e.frFT_PAYS), 1);
    {
        ModalScript s;
        QString shown;
        answer(s, true, &shown);
        // The pay document exists but has not been spent on the cheque yet, so fiscal printing
        // must answer with a message that the cheque is not paid.
        e.btFiscalPrint->click();
        EXPECT_TRUE(s.done());
        EXPECT_EQ(shown, dlg.GetMessage(QStringLiteral("checknotpayedcntprintfp")));
    }
    ASSERT_TRUE(e.btPay->isEnabled());
    {
        ModalScript s;
        s.then([](QWidget* w) {
            ASSERT_EQ(w->objectName(), QStringLiteral("fJOR_HT_VAR_PAY"));
            auto* sum = w->findChild<TUDBCalcEdit*>(QStringLiteral("edSum"));
            // The cheque and the pay document both still have 900, so 900 is offered. Paying 500
            // of it leaves 400 on the cheque.
            EXPECT_DOUBLE_EQ(sum->value(), 900) << "the smaller of the two rests";
            sum->setText(QStringLiteral("500"));
            qobject_cast<QDialog*>(w)->accept();
        });
        e.btPay->click();
        EXPECT_TRUE(s.done());
    }
    // Asks the database anew at each call, in the card's transaction, because the payment under
    // test may not be committed.
    auto rest = [&] {
        return SqlExecValue(QStringLiteral("select REST_SUM from FT_CHECK_REST(:ID)"), {cheque}, card->tr()).toDouble();
    };
    EXPECT_DOUBLE_EQ(rest(), 400);
    EXPECT_EQ(e.lSumToPay_NTR->text(), QStringLiteral("400.00"));
    e.btUnPay->click();
    // Taking the payment back returns the 500, so the cheque is open for its full 900 again.
    EXPECT_DOUBLE_EQ(rest(), 900);
    e.reject();
    card->tr()->rollback();
}

TEST_F(FitnessClientCard, AMonthPackSoldByCardIsChargedOnceAndTheMembersCardShowsIt)
{
    // The terminal settings must be in place before the card and its sale editor are opened.
    useTerminal();
    exec("delete from JOR_FT_CLIENT_PACK_GROUP where CLIENT_PACK_ID = 9401");
    const int before = value("select count(*) from JOR_FT_CLIENT_PACK where CLIENT_ID = 9400").toInt();
    auto card = openCard(kMember);
    // The card's sale button opens the sale editor for a new pack.
    {
        ModalScript s;
        s.then([](QWidget* w) {
            ASSERT_EQ(w->objectName(), QStringLiteral("fFT_CLIENT_PACK_EDITOR"));
            auto* e = qobject_cast<TfFT_CLIENT_PACK_EDITOR*>(w);
            EXPECT_FALSE(e->dlg_in_editing);
            e->reject();
        });
        card->btSellPack->click();
        EXPECT_TRUE(s.done());
    }
    EXPECT_EQ(value("select count(*) from JOR_FT_CLIENT_PACK where CLIENT_ID = 9400").toInt(), before)
        << "a cancelled sale is rolled back";

    // A second editor is built by the test itself and not through the button, so that its controls
    // can still be reached after the payment.
    TfFT_CLIENT_PACK_EDITOR e(card.get(), card->tr(), kMember);
    e.ensureCreated();
    e.show();
    choose(e.cbPack_ID_NTR, 9400);
    choose(e.cbPackPrices_NTR, 9400);
    ASSERT_TRUE(e.acAutoPay->isEnabled());
    const qlonglong pack = e.client_pack_id.toLongLong();
    {
        // Automatic payment opens three windows in turn: a question, the payment itself and a
        // closing message. The steps are queued in that order.
        ModalScript s;
        answer(s, true);
        s.then([](QWidget* w) {
            auto* pays = qobject_cast<TfFT_PAYS_EDITOR*>(w);
            ASSERT_NE(pays, nullptr);
            const QList<QRadioButton*> types = pays->rgPayType->findChildren<QRadioButton*>();
            ASSERT_EQ(types.size(), 4);
            types.at(1)->click(); // card
            ASSERT_EQ(pays->rgPayType->ItemIndex(), 1);
            pays->btOk->click();
        });
        s.okMessage(); // no print settings for fitness cheques at the demo workstation
        e.btAutoPay->click();
        EXPECT_TRUE(s.done());
    }
    // Exactly one charge must reach the terminal; a second one would take the client's money
    // twice.
    EXPECT_EQ(emu.charges().size(), 1);
    // Read in a separate transaction before OK is pressed, so the cheque is already committed at
    // this point. A sale charged on the card does not depend on how the editor is closed.
    const qlonglong cheque =
        value("select first 1 ID from JOR_FT_CHECKS where CLIENT_PACK_ID = :P", {id(pack)}).toLongLong();
    ASSERT_GT(cheque, 0);
    EXPECT_EQ(value("select DOC_STATE from JOR_FT_CHECKS where ID = :ID", {id(cheque)}).toInt(), 1);
    EXPECT_DOUBLE_EQ(value("select REST_SUM from FT_CHECK_REST(:ID)", {id(cheque)}).toDouble(), 0);
    EXPECT_GT(
        value("select sum(SUM_ROW) from JOR_CARD_DT where DOC_TYPE = 3 and FT_CHECK_ID = :ID", {id(cheque)}).toDouble(),
        0);
    EXPECT_TRUE(e.btOk->isEnabled()) << "a posted cheque lets the sale be closed with OK";
    // Nothing is left to pay, so automatic payment must not be offered again.
    EXPECT_FALSE(e.acAutoPay->isEnabled());
    e.btOk->click();
    card->tr()->commit();
    card->CommitAndReopen();
    EXPECT_TRUE(selectPack(*card, pack)) << "the member's card lists the new pack";
}

TEST_F(FitnessClientCard, TheScheduleOpensForTheCardsClientAndPackWithTheUsersRightToSignUpUnpaid)
{
    struct Opened {
        qlonglong client = 0, pack = 0;
        // Starts as true, so the false expected after the first call can come from the card alone.
        bool unpaid = true;
        int times = 0;
    } opened;
    // The schedule is a window of its own; here it only notes what the card hands it.
    fitnessWindows().chessForCard = [&opened](QWidget* owner, std::int64_t client, std::int64_t pack, bool unpaid) {
        EXPECT_NE(qobject_cast<TfFT_CLIENT_CARD_EDITOR*>(owner), nullptr);
        opened = {client, pack, unpaid, opened.times + 1};
    };
    auto card = openCard(kMember);
    ASSERT_TRUE(card->acOpenChess->isEnabled());
    ASSERT_TRUE(selectPack(*card, 9400));
    card->acOpenChess->trigger();
    EXPECT_EQ(opened.times, 1);
    EXPECT_EQ(opened.client, kMember);
    EXPECT_EQ(opened.pack, 9400);
    EXPECT_FALSE(opened.unpaid) << "the reception's group has no such right";
    // Granted while the card is already open. The next trigger must see it, so the right is looked
    // up on each opening and not remembered from the start.
    exec("insert into SEC_GENERAL_PRIVILEGES (GROUP_ID, NAME, OPTION_VALUE) values (4, "
         "'CAN_SET_FT_TRAIN_WITHOUT_PAY', 1)");
    card->acOpenChess->trigger();
    EXPECT_EQ(opened.times, 2);
    EXPECT_TRUE(opened.unpaid);
    card->ClearClient();
    {
        ModalScript s;
        QString shown;
        s.then([&shown](QWidget* w) {
            if (auto* l = w->findChild<QLabel*>(QStringLiteral("Message")))
                shown = l->text();
            QTest::keyClick(w, Qt::Key_Return);
        });
        card->acOpenChess->trigger();
        EXPECT_TRUE(s.done());
        EXPECT_EQ(shown, dlg.GetMessage(QStringLiteral("setclient")));
    }
    EXPECT_EQ(opened.times, 2) << "without a client nothing opens";
    // The hook refers to a local variable of this test, and TearDown does not empty it, so it must
    // be removed before the test ends.
    fitnessWindows().chessForCard = nullptr;
}

// The program's own schedule answers the card's button: the training schedule in client
// mode for the card's client.
TEST_F(FitnessClientCard, TheScheduleButtonOpensTheTrainingScheduleForTheCardsClient)
{
    RegisterTrainingSchedule();
    auto card = openCard(kMember);
    ASSERT_TRUE(card->acOpenChess->isEnabled());
    QVariant client;
    ModalScript s;
    s.then([&client](QWidget* w) {
        auto* chess = qobject_cast<TfFT_CHESS*>(w);
        ASSERT_NE(chess, nullptr) << w->metaObject()->className();
        // The client is copied while the window exists; the schedule cannot be asked once the
        // trigger has returned.
        client = chess->Client_id();
        chess->reject();
    });
    card->acOpenChess->trigger();
    EXPECT_TRUE(s.done());
    EXPECT_EQ(client.toLongLong(), kMember);
    // These three hooks are emptied here because TearDown clears those of the client card and no
    // others.
    fitnessWindows().chess = nullptr;
    fitnessWindows().chessForClient = nullptr;
    fitnessWindows().chessForCard = nullptr;
}

TEST_F(FitnessClientCard, TheFrontOpensTheCardAndTheCardHandsItsClientBackToTheVisitDesk)
{
    {
        TfFT_FRONT front;
        front.ensureCreated();
        ASSERT_TRUE(front.acClient->isEnabled());
        ModalScript s;
        s.then([](QWidget* w) {
            EXPECT_EQ(w->objectName(), QStringLiteral("fFT_CLIENT_CARD_EDITOR"));
            // From the front the card opens without a client, unlike the visit desk below, which
            // passes its own.
            EXPECT_EQ(qobject_cast<TfFT_CLIENT_CARD_EDITOR*>(w)->FClient_ID, -1);
            qobject_cast<QDialog*>(w)->reject();
        });
        front.acClient->trigger();
        EXPECT_TRUE(s.done());
    }
    TfFT_VISIT desk;
    desk.ensureCreated();
    desk.show();
    desk.setClient_ID(kSon);
    ASSERT_TRUE(desk.acGoToClientCard->isEnabled());
    {
        ModalScript s;
        s.then([](QWidget* w) {
            auto* c = qobject_cast<TfFT_CLIENT_CARD_EDITOR*>(w);
            ASSERT_NE(c, nullptr);
            EXPECT_EQ(c->FClient_ID, kSon);
            // The client is changed inside the card, so the desk must take the one shown at the
            // moment of going back and not the one it sent.
            c->LoadClient(kMember);
            c->btGoToVisit->click();
        });
        desk.btToClient->click();
        EXPECT_TRUE(s.done());
    }
    EXPECT_EQ(desk.Client_ID(), kMember) << "the desk takes the card's client";
}

} // namespace
