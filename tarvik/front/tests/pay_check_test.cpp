// The checks before a cheque is paid and its excise stamps, on a database built from db/;
// message windows and the stamp editor offscreen.
#include "common/fbexception/fbexception.h"
#include "common/logging/logs.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/core/form_services.h"
#include "tarvik/front/cheque_sums.h"
#include "tarvik/front/pay_check.h"
#include "tarvik/front/tests/front_fixture.h"
#include "tarvik/front/uENTER_CODE.h"
#include "tarvik/front/uFRONT_CHECK_CERTIFICATES.h"
#include "tarvik/front/uFRONT_EXCISES_EDITOR.h"
#include "tarvik/front/uNUM_PAD.h"
#include "test/support/modal.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace tarvik;
using namespace tarvik::test;

namespace {

// Drives PayCheck and the excise stamp windows against a test database and compares the result,
// the messages, the cash received and the trace lines. PayChecks prepares one cheque with a single
// line of 100; a test then changes rows, options or the session user, and queues its answers in a
// ModalScript before the call that opens a window. The split of the sum comes from callbacks
// instead of a payment window. ExciseStamps reuses the same cheque and makes its line need three
// stamps. Session, dialogs and log folder outlive a test, so TearDown has to put them back.
constexpr std::int64_t kCheque = 31, kDefaultClient = 50, kClient = 9;

// Shared start for the tests below: the administrator is logged in, the cheque belongs to the
// default client, and its one line of 100 is already ordered. A test that needs a refusal breaks
// just one of these conditions.
class PayChecks : public FrontFixture {
protected:
    // Registered by address in SetUp, so it has to stay alive until TearDown has unregistered it.
    TUDBDialogs dlg;
    // A private folder for the trace files, so that trace() cannot pick up lines written by
    // another test; it is deleted together with the fixture.
    QTemporaryDir logs;

    void SetUp() override
    {
        FrontFixture::SetUp();
        setMainDialogs(&dlg);
        setLogWorkingFolder(logs.path());
        CurrentSession().setIsAdmin(true);
        exec("insert into DIC_CLIENT (ID, CODE_NAME) values (:ID, 'Guest')", {id(kDefaultClient)});
        exec("insert into DIC_CLIENT (ID, CODE_NAME) values (:ID, 'Regular')", {id(kClient)});
        exec("update CFG_GLOBAL_OPTIONS set DEF_CLIENT = :C", {id(kDefaultClient)});
        addPriceGroup(1, 100, 1);
        addGoods(10);
        addCheque(kCheque);
        exec("update JOR_CHECKS set CLIENT_ID = :C where ID = :ID", {id(kDefaultClient), id(kCheque)});
        addLine(1, kCheque, 10, money(100), 1);
        // Stamps the line as ordered, so that the CheckPrintWithoutOrder step finds no unordered
        // line and a test reaches the step it is about.
        exec("update JOR_CHECKS_DT set ORDER_TIME = current_timestamp");
    }
    void TearDown() override
    {
        // Some tests switch to user 3 without rights. Both the flag and the user are put back
        // here, because a failed assertion may leave a test before its end.
        CurrentSession().setIsAdmin(false);
        CurrentSession().setUserID(1);
        setMainDialogs(nullptr);
        setLogWorkingFolder(QString());
        FrontFixture::TearDown();
    }
    // The trace lines without their time and pause: "Step=N, text".
    QStringList trace()
    {
        QStringList out;
        // A folder that does not exist yet gives an empty list of names, so a run that wrote
        // nothing yields an empty trace instead of an error.
        for (const QString& name : QDir(logs.filePath(QStringLiteral("checkpayment"))).entryList(QDir::Files)) {
            QFile f(logs.filePath(QStringLiteral("checkpayment/") + name));
            if (!f.open(QIODevice::ReadOnly))
                continue;
            for (const QString& line : QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
                // Searches with the leading blank and then skips it: in "000000042 Step=7, x" the
                // match is at 9, so the text from 10 on is kept. A line without the marker gives
                // -1 and is kept whole, which makes it show up in a failed comparison.
                const qsizetype step = line.indexOf(QLatin1String(" Step="));
                out << line.mid(step + 1);
            }
        }
        return out;
    }
    // Pays the rest with the given cash, card and other parts.
    static TPayCheckCallbacks paying(Money cash, int* calls = nullptr)
    {
        // Fills in just the sums callback. The counter is captured as a pointer, so the caller's
        // variable must live as long as the callbacks are used.
        TPayCheckCallbacks cb;
        // The rest to pay is passed in but ignored, and only the cash part is set. That lets a
        // test offer less than the cheque needs, for example 60 of 100, and see how the missing 40
        // is treated.
        cb.sums = [cash, calls](Money, TPayParts& parts) {
            if (calls)
                ++*calls;
            parts.cash = cash;
            return true;
        };
        return cb;
    }
};

TEST_F(PayChecks, ASuccessfulRunTracesEveryStepInOrder)
{
    option("LOG_PAY_CHECK", QStringLiteral("1"));
    // The order matters: the position in this list gives the step number. The first name has
    // number 1000 and the eleventh 11000, so a step added or moved in PayCheck changes the numbers
    // expected for those after it.
    const QStringList steps{QStringLiteral("ExecCheckBusy"),           QStringLiteral("CheckAvaibleGoods"),
                            QStringLiteral("CheckExcises"),            QStringLiteral("CheckIsExpeditor"),
                            QStringLiteral("CheckConfirmedClient"),    QStringLiteral("CheckPrintWithoutPrecheck"),
                            QStringLiteral("CheckPrintCheck"),         QStringLiteral("CheckIsPrinter"),
                            QStringLiteral("CheckPriceZero"),          QStringLiteral("CheckPrintWithoutOrder"),
                            QStringLiteral("CheckForZeroDT")};
    // Runs the whole sequence twice, because the value of IS_CENTRAL_DB decides whether the
    // portions are checked. The one visible difference is the "continue" line of the second step.
    for (const int central : {0, 2}) {
        SCOPED_TRACE(central);
        exec("update CFG_GLOBAL_OPTIONS set IS_CENTRAL_DB = :C", {central});
        QFile::remove(logs.filePath(QStringLiteral("checkpayment")));
        // The second pass must start without a trace, or its lines would follow those of the first
        // and the comparison of the whole list would fail.
        QDir(logs.filePath(QStringLiteral("checkpayment"))).removeRecursively();
        QStringList expected{QStringLiteral("Step=0, Start pay check, id=31")};
        for (int i = 0; i < steps.size(); ++i) {
            // A step writes its start under the round number and its finish one higher: index 2
            // gives 3000 and 3001 for CheckExcises.
            const int n = (i + 1) * 1000;
            expected << QStringLiteral("Step=%1, %2 start").arg(n).arg(steps[i]);
            if (i == 1) {
                if (central < 2)
                    expected << QStringLiteral("Step=2001, CheckAvaibleGoods continue");
                expected << QStringLiteral("Step=2002, CheckAvaibleGoods finish");
            } else {
                expected << QStringLiteral("Step=%1, %2 finish").arg(n + 1).arg(steps[i]);
            }
        }
        expected << QStringLiteral("Step=12000, UGF.PayCheck start") << QStringLiteral("Step=12001, UGF.PayCheck start");
        Money received;
        EXPECT_TRUE(PayCheck(TPayCheckKind::Restaurant, true, received, kCheque, -1, paying(money(100))));
        EXPECT_EQ(trace(), expected);
        EXPECT_EQ(received, money(100));
    }
    // The leading number is filled with zeros to nine digits, so 42 becomes 000000042. A longer
    // one, such as the thirteen digits below, is written in full and never cut.
    EXPECT_EQ(PayCheckLogLine(42, QStringLiteral("x"), 7), QStringLiteral("000000042 Step=7, x"));
    EXPECT_EQ(PayCheckLogLine(1234567890123, QStringLiteral("x"), 7), QStringLiteral("1234567890123 Step=7, x"));
}

TEST_F(PayChecks, TheRestAgainstThePartsTheCashReceivedAndTheClientsCredit)
{
    // Moves the cheque to the client whose credit limit the cases change; the default client's row
    // is left alone.
    exec("update JOR_CHECKS set CLIENT_ID = :C where ID = :ID", {id(kClient), id(kCheque)});
    struct Case {
        double creditLimit;
        double cashPart;
        const char* message;  // nullptr: passes
    };
    // The part not covered by cash is held against the limit. With 60 of 100 in cash, 40 remains:
    // a limit of 30 refuses it and a limit of 40 just passes. A limit of 0 means no credit at all,
    // so even the 0.01 left by 99.99 is refused.
    const Case cases[] = {{30, 60, "creditexcess"}, {40, 60, nullptr}, {0, 100, nullptr}, {0, 99.99, "creditexcess"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.creditLimit);
        exec("update DIC_CLIENT set CREDIT_LIMIT = :L where ID = :ID", {c.creditLimit, id(kClient)});
        ModalScript script;
        if (c.message)
            script.okMessage();
        Money received;
        EXPECT_EQ(PayCheck(TPayCheckKind::Restaurant, false, received, kCheque, kClient, paying(money(c.cashPart))),
                  c.message == nullptr);
        // Also guards the passing cases: nothing was queued for them, and a refused case must have
        // used up its one message.
        EXPECT_TRUE(script.done());
        if (c.message) {
            EXPECT_EQ(script.messages.value(0), GetMessageText(QString::fromLatin1(c.message)));
        }
    }

    // The cash received is asked on the pad: below the cash part is "cashless".
    option("FRONT_SHOW_CHANGE", QStringLiteral("1"));
    // The cash part is 100 each time. Handing over 50 is refused, 100 is exactly enough, and for
    // 120 the full 120 is reported as received, not the 100 that was due.
    for (const double handed : {50.0, 100.0, 120.0}) {
        ModalScript script;
        script.then([handed](QWidget* w) {
            auto* pad = qobject_cast<TfNUM_PAD*>(w);
            ASSERT_NE(pad, nullptr);
            EXPECT_FALSE(pad->pCaption->isHidden()) << "the change line";
            pad->edNum->setText(QString::number(handed));
            pad->btOk->click();
        });
        // Queued after the pad because the answers are used in the order they were added, and the
        // message comes up once the pad has been confirmed.
        if (handed < 100)
            script.okMessage();
        Money received;
        EXPECT_EQ(PayCheck(TPayCheckKind::Restaurant, false, received, kCheque, kClient, paying(money(100))),
                  handed >= 100);
        EXPECT_TRUE(script.done());
        if (handed < 100) {
            EXPECT_EQ(script.messages.value(0), GetMessageText(QStringLiteral("cashless")));
        } else {
            EXPECT_EQ(received, money(handed));
        }
    }

    // Nothing left to pay: no split is asked, no pad comes up.
    addPay(QStringLiteral("CASH"), 100, kCheque, money(100), 1);
    int calls = 0;
    // Starts at 7 so that the zero expected afterwards proves PayCheck wrote the value and did not
    // just leave it alone.
    Money received = money(7);
    EXPECT_TRUE(PayCheck(TPayCheckKind::Restaurant, false, received, kCheque, kClient, paying(money(100), &calls)));
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(received, Money());

    // A shop cheque skips the money checks and keeps what it was given.
    received = money(7);
    // The cheque is already paid in full, so the unused callback alone would not tell the two
    // kinds apart. The untouched 7 does: the restaurant run above set the same variable to zero.
    EXPECT_TRUE(PayCheck(TPayCheckKind::Shop, false, received, kCheque, kClient, paying(money(1), &calls)));
    EXPECT_EQ(received, money(7));
    EXPECT_EQ(calls, 0);
}

TEST_F(PayChecks, TheFirstRefusalEndsTheRunAtItsStep)
{
    option("LOG_PAY_CHECK", QStringLiteral("1"));
    TPayCheckCallbacks busy = paying(money(100));
    busy.isBusy = [] { return true; };
    Money received;
    EXPECT_FALSE(PayCheck(TPayCheckKind::Shop, false, received, kCheque, -1, busy));
    // A refusing step still writes its finish line, and nothing follows it. Runs in this test add
    // to the same trace, so only the last line is compared.
    EXPECT_EQ(trace().value(trace().size() - 1), QStringLiteral("Step=1001, ExecCheckBusy finish"));

    // Fewer portions left than the cheque holds.
    exec("update JOR_CHECKS set SUBDIVISION_ID = null where ID = :ID", {id(kCheque)});
    // The cheque's own subdivision was cleared just before, so 4 is found on the lines alone.
    // Three portions are wanted there and the next statement leaves two available.
    exec("update JOR_CHECKS_DT set SUBDIVISION_ID = 4, CNT = 3");
    exec("insert into FRONT_AVAILABLE_DISHES (GOODS_ID, SUBDIVISION_ID, AVAILABLE_CNT) values (10, 4, 2)");
    {
        ModalScript script;
        script.okMessage();
        EXPECT_FALSE(PayCheck(TPayCheckKind::Restaurant, false, received, kCheque, -1, paying(money(100))));
        EXPECT_EQ(script.messages.value(0), GetMessageText(QStringLiteral("minusnotallow")));
    }
    // The shortage stays in place; only the kind of database changes. It also lets the later runs
    // of this test get past the second step.
    exec("update CFG_GLOBAL_OPTIONS set IS_CENTRAL_DB = 2");
    EXPECT_TRUE(PayCheck(TPayCheckKind::Restaurant, false, received, kCheque, -1, paying(money(100))))
        << "a remote database does not check the portions";

    // A user without the rights: no pre-cheque yet.
    CurrentSession().setIsAdmin(false);
    CurrentSession().setUserID(3);
    {
        ModalScript script;
        script.okMessage();
        EXPECT_FALSE(PayCheck(TPayCheckKind::Restaurant, false, received, kCheque, -1, paying(money(100))));
        EXPECT_EQ(script.messages.value(0), GetMessageText(QStringLiteral("nooneprechecks")));
    }
    // Every line refused: the pre-cheque rule passes, the print right then refuses silently.
    exec("update JOR_CHECKS_DT set REFUSE_TIME = current_timestamp");
    // No ModalScript is prepared here, because no window is expected. The trace shows where the
    // run ended: 7001 is the finish of the seventh step, so the sixth, the pre-cheque rule, was
    // passed.
    EXPECT_FALSE(PayCheck(TPayCheckKind::Restaurant, false, received, kCheque, -1, paying(money(100))));
    EXPECT_EQ(trace().value(trace().size() - 1), QStringLiteral("Step=7001, CheckPrintCheck finish"));
}

// The one row the checks read of a cheque answers as the checks' own statements do, step
// by step as the cheque gathers refused and zero-price lines, a fiscal line discounted to
// zero, a rounding, and open and posted pay documents of every kind (and of another
// cheque).
TEST_F(PayChecks, TheChequeStateAnswersAsEachChecksOwnStatement)
{
    const TParams chk{id(kCheque)};
    // Collects the expected values, one statement or function for each column, in the same order
    // as the columns selected in the state lambda. The two lists are compared by position, so a
    // column added to one must be added to the other at the same place.
    const auto own = [&] {
        return TParams{
            value("select count(*) from JOR_CHECKS_DT where HD_ID = :ID", chk),
            value("select count(*) from JOR_CHECKS_DT DT where DT.HD_ID = :ID and DT.REFUSE_TIME is not null", chk),
            value("select PREPRINT_CNT from JOR_CHECKS where ID = :ID", chk),
            value("select first 1 1 from JOR_CHECKS_DT where HD_ID = :ID and ORIG_PRICE = 0", chk).isNull() ? 0 : 1,
            value("select DOC_STATE from JOR_CHECKS where ID = :ID", chk),
            value("select first 1 1 from JOR_CHECKS_DT DT, DIC_PRICE_LIST PL, DIC_PRICE_LIST_GRP PLG where DT.HD_ID = "
                  ":ID and DT.REFUSE_TIME is null and DT.FISCAL_CODE = PL.ID and PLG.FISCAL_GROUP > 0 and DT.SUM_ = 0 "
                  "and DT.ORIG_PRICE <> 0 and PLG.ID = PL.GRP_ID",
                  chk)
                    .isNull()
                ? 0
                : 1,
            QVariant::fromValue(GetChequeSum(true, nullptr, kCheque).raw()),
            QVariant::fromValue(GetChequePaysTotal(kCheque).raw())};
    };
    const auto state = [&] {
        TParams row;
        SqlSelectRow(QStringLiteral("select LINES_CNT, REFUSED_CNT, PREPRINT_CNT, HAS_ZERO_PRICE, DOC_STATE, "
                                    "HAS_ZERO_FISCAL, CHEQUE_SUM, PAID_SUM from FRONT_PAY_CHECK_STATE(:ID)"),
                     chk, row);
        TParams out;
        // The first six columns are counts and flags and the last two are sums. Sums are compared
        // as raw money values, which avoids any rounding between a database number and Money.
        for (int i = 0; i < 6; ++i)
            out << QVariant(row.value(i).toInt());
        out << QVariant::fromValue(fiscal::moneyValue(row.value(6)).raw())
            << QVariant::fromValue(fiscal::moneyValue(row.value(7)).raw());
        return out;
    };
    // Brings the first six values to int, as the state lambda does; otherwise equal numbers held
    // in different QVariant types could compare as unequal. A null becomes 0. The sums are raw
    // already and pass through.
    const auto normal = [](const TParams& r) {
        TParams out;
        for (int i = 0; i < 6; ++i)
            out << QVariant(r.value(i).toInt());
        return out << r.value(6) << r.value(7);
    };
    addPriceGroup(2, 100, 0);
    // Each step works on what the earlier ones left, so the order is part of the test and a
    // failure in a late step may come from the mix of rows.
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"one line", [] {}},
        {"a refused line and a zero-price one",
         [&] {
             addLine(2, kCheque, 10, money(30), 1, {}, true);
             addLine(3, kCheque, 10, Money(), 2);
             exec("update JOR_CHECKS set PREPRINT_CNT = 2 where ID = :ID", chk);
         }},
        {"a fiscal line discounted to zero and a rounding",
         [&] {
             addLine(4, kCheque, 10, money(12), 1, money(12));
             exec("insert into JOR_CHECKS_DT_ROUND (ID, CHECK_ID, CHECK_DT_ID, ROUND_SUM) values (1, :ID, 1, 0.3)",
                  chk);
         }},
        {"open and posted documents of every kind, and another cheque's",
         [&] {
             // Only the 7 of each kind is posted to this cheque. The 5 is still open and the 3
             // belongs to the next cheque, so counting either by mistake changes the total.
             for (const char* kind : {"CASH", "CARD", "BANK", "BONUS", "CERTIFICATES"}) {
                 addPay(QString::fromLatin1(kind), 100, kCheque, money(7), 1);
                 addPay(QString::fromLatin1(kind), 100, kCheque, money(5), 0);
                 addPay(QString::fromLatin1(kind), 100, kCheque + 1, money(3), 1);
             }
         }},
        {"closed", [&] { exec("update JOR_CHECKS set DOC_STATE = 1 where ID = :ID", chk); }},
    };
    for (const auto& [name, arrange] : steps) {
        SCOPED_TRACE(name);
        arrange();
        EXPECT_EQ(state(), normal(own()));
    }
    // Five kinds of 7 make 35. The fixed number is needed because the loop would also pass if both
    // ways of reading were wrong in the same manner.
    EXPECT_EQ(state().value(7).toLongLong(), money(35).raw()) << "the posted documents of every kind";
}

// Adds the excise side to the cheque: its goods need stamps and its line holds three pieces, so
// three stamps complete it. The base SetUp has to run first, since the updates change rows it
// inserts.
class ExciseStamps : public PayChecks {
protected:
    void SetUp() override
    {
        PayChecks::SetUp();
        exec("update DIC_GOODS set IS_EXCISE = 1 where ID = 10");
        exec("update JOR_CHECKS_DT set CNT = 3 where ID = 1");
    }
    // Counts what is stored in the database, not what an open editor shows, so it tells a
    // committed edit from a cancelled one.
    int stamps() { return value("select count(*) from JOR_CHECKS_DT_EXCISES where CHECK_DT_ID = 1").toInt(); }
    static void scan(TfFRONT_EXCISES_EDITOR& e, const QString& code)
    {
        // Takes the path of a scanned code: the text is put in the field and the enter action is
        // triggered, so the editor's own checks run.
        e.edBarcode->setText(code);
        e.acBarcodeEnter->trigger();
    }
};

// The front's small windows speak the front's language (the demo's: Ukrainian): their
// titles, captions and column titles come from the texts, not from the code's defaults.
TEST_F(ExciseStamps, TheStampCertificateAndCodeWindowsSpeakTheFrontsLanguage)
{
    auto titles = [](const TUDBGrid* g) {
        QStringList t;
        for (const GridColumn& c : g->columns())
            t << c.title;
        return t;
    };
    {
        TfFRONT_EXCISES_EDITOR editor(nullptr, 1);
        editor.show();
        EXPECT_EQ(editor.windowTitle(), QStringLiteral("Акцизні марки"));
        EXPECT_EQ(editor.lBarcode->text(), QStringLiteral("Акцизна марка"));
        EXPECT_EQ(editor.btClearOllCodes->text(), QStringLiteral("Очистити все"));
        EXPECT_EQ(titles(editor.frExcises),
                  (QStringList{QStringLiteral("Акцизна марка"), QStringLiteral("Товар"), QStringLiteral("Видалити")}));
        editor.btCancel->click();
    }
    {
        TfFRONT_CHECK_CERTIFICATES certificates(nullptr);
        certificates.show();
        EXPECT_EQ(certificates.windowTitle(), QStringLiteral("Сертифікати"));
        EXPECT_EQ(certificates.lBarcode->text(), QStringLiteral("Код сертифіката"));
        EXPECT_EQ(titles(certificates.frCheckCertificates),
                  (QStringList{QStringLiteral("Сертифікат"), QStringLiteral("Товар"), QStringLiteral("Сума"),
                               QStringLiteral("Видалити")}));
        certificates.btCancel->click();
    }
    // Unlike the two windows above, this one is not shown before its texts are read, so they must
    // be in place once it is constructed.
    TfENTER_CODE code(nullptr);
    EXPECT_EQ(code.windowTitle(), QStringLiteral("Введіть код"));
    EXPECT_EQ(code.btHandEnterCode->text(), QStringLiteral("Ввести"));
}

TEST_F(ExciseStamps, TheStampThatCompletesTheLineClosesTheEditor)
{
    {
        TfFRONT_EXCISES_EDITOR editor(nullptr, 1);
        editor.show();
        ModalScript script;
        script.okMessage();  // nine characters
        script.then([](QWidget* w) { w->findChild<QPushButton*>(QStringLiteral("No"))->click(); });  // the same again?
        scan(editor, QStringLiteral("123456789"));
        EXPECT_EQ(editor.edBarcode->text(), QString());
        scan(editor, QStringLiteral("  AB00000001 "));
        scan(editor, QStringLiteral("AB00000002"));
        scan(editor, QStringLiteral("AB00000002"));
        EXPECT_TRUE(script.done());
        EXPECT_EQ(script.messages.value(0), GetMessageText(QStringLiteral("lnexciseten")));
        // The grid holds one row for each piece, with or without a stamp, so the count stays 3
        // throughout. That the editor is still open shows the line is incomplete.
        EXPECT_EQ(editor.query().rowCount(), 3) << "two stamps and one missing";
        EXPECT_TRUE(editor.isVisible());

        // In remove mode a known code is taken out and an unknown one is added. From 01 and 02 the
        // next two scans therefore lead to 01 and 09, two stamps of three.
        editor.SetScanMode(false);
        scan(editor, QStringLiteral("AB00000002"));  // removes it
        EXPECT_EQ(editor.query().rowCount(), 3) << "one stamp and two missing";
        scan(editor, QStringLiteral("AB00000009"));  // unknown in remove mode: added
        editor.SetScanMode(true);
        EXPECT_TRUE(editor.isVisible());
        scan(editor, QStringLiteral("AB00000003"));
        EXPECT_FALSE(editor.isVisible()) << "the third stamp of three closes the editor";
        EXPECT_EQ(editor.result(), TfFRONT_EXCISES_EDITOR::mrOk);
        // The editor has already closed itself; it is shown again just to take the picture.
        editor.show();
        editor.grab().save(QStringLiteral(TARVIK_SHOT_DIR "/excise_editor.png"));
    }
    EXPECT_EQ(stamps(), 3) << "committed with OK";

    {
        TfFRONT_EXCISES_EDITOR editor(nullptr, 1);
        editor.show();
        editor.acClearOllCodes->trigger();
        EXPECT_EQ(editor.query().rowCount(), 3) << "three missing";
        editor.btCancel->click();
    }
    EXPECT_EQ(stamps(), 3) << "Cancel keeps what was stored";

    // On a touch workstation touching the stamp field opens the on-screen keyboard.
    QWidget* keyboardFor = nullptr;
    formServices().showTouchKeyboard = [&](QWidget* target) { keyboardFor = target; };
    // The order matters: the variable is not cleared between the passes, so the pass that expects
    // no keyboard has to come first.
    for (const char* screen : {"0", "1"}) {
        option("SHOP_SCREEN_TYPE", QString::fromLatin1(screen));
        TfFRONT_EXCISES_EDITOR editor(nullptr, 1);
        editor.show();
        QTest::mouseClick(editor.edBarcode, Qt::LeftButton);
        EXPECT_EQ(keyboardFor, QByteArray(screen) == "1" ? editor.edBarcode : nullptr) << screen;
        editor.btCancel->click();
    }
    // The hook refers to a local variable of this test, so it must be removed before the test
    // returns.
    formServices().showTouchKeyboard = {};

    exec("update DIC_GOODS set IS_EXCISE = 0 where ID = 10");
    EXPECT_FALSE(TfFRONT_EXCISES_EDITOR::EditExcises(nullptr, 1)) << "no excise goods: nothing shown";
}

TEST_F(ExciseStamps, PrintingNeedsEveryStampUnlessTheUserMayGoOn)
{
    // One stamp for a line of three pieces, so two are missing in every check below until the line
    // is refused.
    exec("insert into JOR_CHECKS_DT_EXCISES (ID, CHECK_DT_ID, EXCISE_BARCODE) values (1, 1, 'AB00000001')");
    // The administrator may go on without them, when he says so.
    for (const char* answer : {"Yes", "No"}) {
        ModalScript script;
        QString asked;
        script.then([&asked, answer](QWidget* w) {
            asked = w->findChild<QLabel*>(QStringLiteral("Message"))->text();
            w->findChild<QPushButton*>(QString::fromLatin1(answer))->click();
        });
        EXPECT_EQ(TfFRONT_EXCISES_EDITOR::CheckExcises(nullptr, kCheque), QByteArray(answer) == "Yes");
        EXPECT_EQ(asked, GetMessageText(QStringLiteral("wrongexcisescntcontinue")));
    }
    CurrentSession().setIsAdmin(false);
    CurrentSession().setUserID(3);
    {
        ModalScript script;
        script.okMessage();
        EXPECT_FALSE(TfFRONT_EXCISES_EDITOR::CheckExcises(nullptr, kCheque));
        EXPECT_EQ(script.messages.value(0), GetMessageText(QStringLiteral("cantprintemptyexcises")));
    }
    // The right is given to the groups user 3 belongs to, not to the user himself, so the check
    // has to find it through his membership.
    exec("insert into SEC_GENERAL_PRIVILEGES (GROUP_ID, NAME, OPTION_VALUE) select GROUP_ID, "
         "'ALLOW_DONT_SCAN_GOOD_EXCISES', 1 from SEC_MEMBERSHIP where USER_ID = 3");
    {
        ModalScript script;
        script.then([](QWidget* w) { w->findChild<QPushButton*>(QStringLiteral("Yes"))->click(); });
        EXPECT_TRUE(TfFRONT_EXCISES_EDITOR::CheckExcises(nullptr, kCheque)) << "the privilege of his group";
        // The right does not skip the question: he is asked like the administrator and his answer
        // decides.
        EXPECT_TRUE(script.done());
    }
    exec("update JOR_CHECKS_DT set REFUSE_TIME = current_timestamp");
    EXPECT_TRUE(TfFRONT_EXCISES_EDITOR::CheckExcises(nullptr, kCheque)) << "the only excise line was refused";
}

}  // namespace
