// The senior-cashier window on the demo shop of a database built from db/: a return by a
// sold cheque paid 60 in cash and 40 by card through the JSON bank terminal, with the
// fiscal return receipt on an FP81 device, both on their emulators; the refusals of an
// unprinted cheque and of a bank part; the window reached from the cashier screen.
#include "common/logging/logs.h"
#include "tarvik/app/tests/ui_script.h"
#include "tarvik/core/fire_data.h"
#include "tarvik/devices/terminals/tests/terminal_fixture.h"
#include "tarvik/fiscal/fiscal_device.h"
#include "tarvik/forms/UEdit.h"
#include "tarvik/forms/tests/window_language.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/front/front_routines.h"
#include "tarvik/shop/shop_currency_edit.h"
#include "tarvik/shop/tests/shop_front_fixture.h"
#include "tarvik/shop/uSHOP_MAJOR_CASHIER.h"
#include "tarvik/shop/uSHOP_TYPICAL_NUM_PAD.h"
#include "tarvik/shop/uShopComboPay.h"
#include "test/emulators/json_terminal/json_terminal_emulator.h"
#include "test/support/modal.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QScopeGuard>
#include <QTest>

using namespace tarvik;
using namespace tarvik::test;
using emulators::JsonTerminalEmulator;

namespace {

class SeniorCashier : public ShopScreenFixture {
protected:
    RecordingOperator fop;
    RecordingTerminalOperator top;
    QTemporaryDir comDir;
    QTemporaryDir logDir;
    QString oldDir;
    terminals::TerminalTimings savedTimings;
    std::unique_ptr<Fp81Emulator> fp;
    QList<qlonglong> returnDocs;
    std::unique_ptr<TfSHOP_MAJOR_CASHIER> window;

    void SetUp() override
    {
        ShopScreenFixture::SetUp();
        oldDir = QDir::currentPath();
        QDir::setCurrent(comDir.path());
        fiscal::setFiscalOperator(&fop);
        fiscal::setEcrAnswerTimeout(std::chrono::milliseconds(3000));
        terminals::setTerminalOperator(&top);
        savedTimings = terminals::terminalTimings();
        auto& t = terminals::terminalTimings();
        t.guiTick = std::chrono::milliseconds(2);
        t.afterPing = t.afterIdentify = t.prepared = std::chrono::milliseconds(0);
        t.reconnectPause = std::chrono::milliseconds(20);
        setLogWorkingFolder(logDir.path());
        fp = std::make_unique<Fp81Emulator>();
        QFile ini(QDir(comDir.path()).filePath(QStringLiteral("tarvik.ini")));
        EXPECT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ini.write("[ComPorts]\nCOM7=" + QByteArray::fromStdString(fp->devicePath()) + "\n");
        ini.close();
        exec("insert into JOR_CARD_GRP (ID, NAME) values (5601, 'shop cards')");
        exec("update DIC_PRICE_LIST_GRP set CENTER_RESPONSIBLE_ID = 501, FISCAL_GROUP = 1 where ID = 5601");
        exec("insert into CFG_FISCALS (ID, NAME, FISCAL_TYPE_ID, COM_NUM, USE_TCP) values (61, 'FP 61', :T, 7, 0)",
             {int(fiscal::ftMiniFP81)});
        exec("insert into CFG_WS_CENTER_RESP_MERCHANTS (ID, WS_ID, CENTER_RESP_ID, MERCHANT_ID, IS_USE_BANK_TERMINAL, "
             "FITNESS, FP_DEVICE_ID) values (next value for GEN_CFG_WS_CR_RESP_MERCH, 5600, 501, 1, 1, 0, 61)");
        // The login records the session of this connection (its workstation's print settings).
        exec("update or insert into SYS_SESSIONS (ID, USER_ID, WS_ID) values (current_connection, 3, 5600) matching (ID)");
        wsOption("F_USE_DEFAULT", "0");
        wsOption("F_MODEL", "8");
    }
    void TearDown() override
    {
        window.reset();
        screen.reset();
        terminals::TPrivateTerminals::Clear();
        terminals::terminalTimings() = savedTimings;
        terminals::setTerminalOperator(nullptr);
        setLogWorkingFolder(QString());
        fiscal::setFiscalOperator(nullptr);
        fiscal::setFiscalOptions(nullptr);
        QDir::setCurrent(oldDir);
        ShopScreenFixture::TearDown();
    }
    void wsOption(const char* name, const char* v)
    {
        ShopScreenFixture::wsOption(name, v);
        fiscal::setFiscalOptions(options.get());
    }
    // A cheque sold and printed earlier: 3 x 20 and 2 x 20, registered on the device, paid
    // with the posted documents given ("cash", "card", "bank" with their sums).
    void soldCheque(qlonglong cheque, const char* num, bool printed, std::initializer_list<std::pair<const char*, int>> pays)
    {
        exec("insert into JOR_CHECKS (ID, GRP_ID, NUM, DATE_TIME, DOC_STATE, EMPLOYEE_ID, SUBDIVISION_ID, PRINT_CNT, "
             "PRINT_TIME) values (:ID, 5600, :N, current_timestamp, 1, 2, 5600, 1, :P)",
             {id(cheque), QString::fromLatin1(num), printed ? QVariant(QDateTime::currentDateTime()) : QVariant()});
        int line = 0;
        for (auto [goods, cnt] : {std::pair{5601, 3}, std::pair{5602, 2}})
            exec("insert into JOR_CHECKS_DT (ID, HD_ID, GOODS_ID, CNT, PRICE, ORIG_PRICE, SUM_, ORIG_SUM, DISCOUNT_SUM, "
                 "PRICE_GROUP_ID, SUBDIVISION_ID, IS_NONAME) values (:ID, :H, :G, :C, 20, 20, :S, :S2, 0, 5601, 5600, 1)",
                 {id(cheque * 10 + ++line), id(cheque), goods, cnt, cnt * 20, cnt * 20});
        for (const auto& [kind, sum] : pays) {
            const QString journal = QStringLiteral("JOR_%1").arg(QString::fromLatin1(kind).toUpper());
            exec(QStringLiteral("insert into %1 (ID, DOC_STATE, DOC_TYPE_ID, DOC_SUM) values (:ID, 1, 0, :S)")
                     .arg(journal)
                     .toUtf8()
                     .constData(),
                 {id(cheque), sum});
            exec(QStringLiteral("insert into %1_DT (ID, HD_ID, DOC_TYPE, DOC_ID, SUM_ROW) values (:ID, :H, 0, :C, :S)")
                     .arg(journal)
                     .toUtf8()
                     .constData(),
                 {id(cheque), id(cheque), id(cheque), sum});
            if (QByteArray(kind) == "card")
                exec("insert into JOR_CHECKS_BANK_TERMINAL (ID, CHECK_ID, CENTER_RESPONSIBLE_ID, MERCHANT_ID, SUM_, "
                     "IS_RETURN, RRN, CHECK_TYPE) values (next value for GEN_JOR_CHECKS_BANK_TERMINAL_ID, :C, 501, '1', "
                     ":S, 0, 'RRN-1', 0)",
                     {id(cheque), sum});
        }
    }
    TfSHOP_MAJOR_CASHIER& openWindow()
    {
        window = std::make_unique<TfSHOP_MAJOR_CASHIER>(nullptr);
        window->ensureCreated();
        window->printReturnDocument = [this](std::int64_t cheque) {
            returnDocs << cheque;
            return true;
        };
        window->show();
        return *window;
    }
    static void press(QWidget& w, QKeySequence key)
    {
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &w;
        QTest::keyClick(target, static_cast<Qt::Key>(key[0].key()), key[0].keyboardModifiers());
    }
    void find(TfSHOP_MAJOR_CASHIER& w, const char* num)
    {
        w.edSearch->setFocus();
        QTest::keyClicks(w.edSearch, QString::fromLatin1(num));
        QTest::keyClick(w.edSearch, Qt::Key_Return);
    }
    // F2 on the sold line: the count typed into the pad (none: the one proposed).
    void markReturn(TfSHOP_MAJOR_CASHIER& w, qlonglong line, const char* typed)
    {
        ASSERT_TRUE(w.frCHECKS_DT->qr()->locate(QStringLiteral("DT_ID"), {id(line)}));
        UiScript script;
        script.onModal<TfSHOP_TYPICAL_NUM_PAD>([typed](TfSHOP_TYPICAL_NUM_PAD* pad) {
            if (typed) {
                pad->edNum->setFocus();
                pad->edNum->selectAll();
                QTest::keyClicks(pad->edNum, QString::fromLatin1(typed));
            }
            QTest::keyClick(pad->edNum, Qt::Key_Return);
        });
        press(w, QKeySequence(Qt::Key_F2));
        EXPECT_TRUE(script.done());
    }
    QVariant lineValue(TfSHOP_MAJOR_CASHIER& w, qlonglong line, const char* field)
    {
        dataset::Query* q = w.frCHECKS_DT->qr();
        if (!q->locate(QStringLiteral("DT_ID"), {id(line)}))
            return {};
        return q->value(QString::fromLatin1(field));
    }
    QStringList docs(const char* journal, qlonglong cheque)
    {
        TResults rows;
        SqlSelectRows(QStringLiteral("select H.DOC_STATE, D.SUM_ROW from %1 H join %1_DT D on D.HD_ID = H.ID where "
                                     "D.DOC_TYPE = 0 and D.DOC_ID = :C order by D.SUM_ROW desc")
                          .arg(QString::fromLatin1(journal)),
                      {id(cheque)}, rows);
        QStringList out;
        for (const TParams& r : rows)
            out << QStringLiteral("%1:%2").arg(r.value(0).toInt()).arg(r.value(1).toDouble(), 0, 'f', 2);
        return out;
    }
    qlonglong workingCopies() { return count("select count(*) from JOR_CHECKS where DESCR starting with 'return of'"); }
};

// 80 of a cheque paid 60 in cash and 40 by card: the split proposes 60 and 20, the
// terminal refunds 20, the device prints a return receipt of 80, the money documents and
// the return bill are booked and the working copy is gone. The next return starts from
// what is left: card 20 only; cancelling its split drops the marks.
// The senior cashier reads the window in the shop's language (the demo's: Ukrainian): its
// title, boxes, buttons and every column; and it fits a 1366x768 screen with Close on it.
TEST_F(SeniorCashier, ItsWholeFaceIsInTheShopsLanguageAndFitsTheScreen)
{
    dlg.LngID = 1;
    TfSHOP_MAJOR_CASHIER& w = openWindow();
    // The design mode's menu takes its texts from the messages, which this fixture does not load.
    QStringList foreign;
    for (const QString& t : ForeignTexts(&w))
        if (!t.startsWith(QLatin1String("menu pmDesignForm.")))
            foreign << t;
    EXPECT_TRUE(foreign.isEmpty()) << foreign.join(QLatin1Char('\n')).toStdString();
    EXPECT_LE(w.minimumSizeHint().height(), 768) << w.minimumSizeHint().width();
    EXPECT_LE(w.minimumSizeHint().width(), 1366);
    EXPECT_LE(w.frameGeometry().height(), 768);
#ifdef TARVIK_SHOT_DIR
    w.resize(1366, 740);
    w.grab().save(QStringLiteral(TARVIK_SHOT_DIR "/senior_cashier.png"));
#endif
}

TEST_F(SeniorCashier, AReturnSplitsOverWhatWasPaidRefundsTheCardPartAndTheNextStartsFromTheRest)
{
    JsonTerminalEmulator emu;
    wsOption("PAY_TERMINAL_TYPE", "4");
    wsOption("PAY_TERMINAL_IP", "127.0.0.1");
    wsOption("PAY_TERMINAL_PORT", QByteArray::number(emu.port()).constData());
    wsOption("PRIVATE_READ_TIMEOUT", "5");
    soldCheque(9001, "R-100", true, {{"cash", 60}, {"card", 40}});
    TfSHOP_MAJOR_CASHIER& w = openWindow();
    find(w, "R-100");
    ASSERT_EQ(w.FCurrentCheck_ID, 9001);
    EXPECT_EQ(w.lSUM_NTR->text(), QStringLiteral("100.00"));
    EXPECT_TRUE(w.chbIsFiscal->isChecked()) << "its lines were registered on a device";

    markReturn(w, 90011, "5");
    EXPECT_DOUBLE_EQ(lineValue(w, 90011, "WANT_RETURN").toDouble(), 3.0) << "more than sold is cut to what is left";
    markReturn(w, 90012, "1");
    EXPECT_EQ(w.lRetSummVal_NTR->text(), QStringLiteral("80.00"));

    Money proposedCash, proposedCard;
    UiScript script;
    script.onModal<TfShopComboPay>([&](TfShopComboPay* f) {
        proposedCash = f->edCashSum->MoneyValue();
        proposedCard = f->edCardSum->MoneyValue();
        QTest::keyClick(f, Qt::Key_Return);
    });
    script.onModal<QDialog>([](QDialog* confirm) { QTest::keyClick(confirm, Qt::Key_Return); });
    press(w, QKeySequence(Qt::Key_F8));
    ASSERT_TRUE(script.done());
    EXPECT_EQ(proposedCash, Money::fromDouble(60));
    EXPECT_EQ(proposedCard, Money::fromDouble(20));
    EXPECT_TRUE(emu.charges().join(u';').contains(QLatin1String("20"))) << emu.charges().join(u';').toStdString();
    ASSERT_FALSE(fp->closedReceipts().empty()) << fop.shown.join("; ").toStdString();
    EXPECT_EQ(fp->closedReceipts().back().kind, 1);
    EXPECT_EQ(fp->closedReceipts().back().totalKopecks, 8000);
    EXPECT_EQ(returnDocs.size(), 1);
    EXPECT_EQ(docs("JOR_CASH", 9001), QStringList({"1:60.00", "1:-60.00"}));
    EXPECT_EQ(docs("JOR_CARD", 9001), QStringList({"1:40.00", "1:-20.00"}));
    EXPECT_EQ(count("select count(*) from JOR_CHECKS_DT_RETURN where BILL_IN_DT_ID is not null"), 2);
    EXPECT_DOUBLE_EQ(value("select sum(D.ROW_SUM) from JOR_BILL_IN_DT D join JOR_BILL_IN H on H.ID = D.HD_ID where "
                           "H.IS_RETURN = 1 and H.DOC_STATE = 1")
                         .toDouble(),
                     80.0);
    EXPECT_EQ(workingCopies(), 0);
    EXPECT_EQ(w.FCurrentCheck_ID, -1) << "the window is cleared";

    // What is left: one of the second goods, 20 on the card.
    find(w, "R-100");
    EXPECT_DOUBLE_EQ(lineValue(w, 90011, "RETURNED_CNT").toDouble(), 3.0);
    EXPECT_DOUBLE_EQ(lineValue(w, 90012, "RETURNED_CNT").toDouble(), 1.0);
    {
        // A fully returned line asks for no count.
        bool asked = false;
        UiScript guard;
        guard.onModal<TfSHOP_TYPICAL_NUM_PAD>([&](TfSHOP_TYPICAL_NUM_PAD* pad) {
            asked = true;
            QTest::keyClick(pad->edNum, Qt::Key_Escape);
        });
        ASSERT_TRUE(w.frCHECKS_DT->qr()->locate(QStringLiteral("DT_ID"), {id(90011)}));
        press(w, QKeySequence(Qt::Key_F2));
        EXPECT_FALSE(asked);
        EXPECT_DOUBLE_EQ(lineValue(w, 90011, "WANT_RETURN").toDouble(), 0.0);
    }
    markReturn(w, 90012, nullptr);
    EXPECT_EQ(w.lRetSummVal_NTR->text(), QStringLiteral("20.00"));
    UiScript second;
    second.onModal<TfShopComboPay>([&](TfShopComboPay* f) {
        proposedCash = f->edCashSum->MoneyValue();
        proposedCard = f->edCardSum->MoneyValue();
        QTest::keyClick(f, Qt::Key_Escape);
    });
    press(w, QKeySequence(Qt::Key_F8));
    ASSERT_TRUE(second.done());
    EXPECT_EQ(proposedCash, Money());
    EXPECT_EQ(proposedCard, Money::fromDouble(20));
    EXPECT_DOUBLE_EQ(lineValue(w, 90012, "WANT_RETURN").toDouble(), 0.0) << "cancelling the split drops the marks";
    EXPECT_EQ(w.lRetSummVal_NTR->text(), QStringLiteral("0.00"));
    EXPECT_EQ(docs("JOR_CARD", 9001), QStringList({"1:40.00", "1:-20.00"}));
    EXPECT_TRUE(w.grab().save(QStringLiteral(TARVIK_SHOT_DIR "/shop_major_cashier.png")));
}

// The procedure alone gives back no more cash than the cheque took less what went back
// already: the last kopeck of a second refund is booked, one more is refused with
// "wrongreturnpaysum" and books nothing.
TEST_F(SeniorCashier, TheServerRefundsCashUpToTheLastKopeckLeftAndNoMore)
{
    soldCheque(9004, "R-400", true, {{"cash", 100}});
    qlonglong next = 9140;
    auto refund = [&](const char* cash) {
        const qlonglong returnCheque = ++next;
        exec("insert into JOR_CHECKS (ID, GRP_ID, NUM, DATE_TIME, DOC_STATE, EMPLOYEE_ID, SUBDIVISION_ID) values (:ID, "
             "5600, 'RET', current_timestamp, 0, 2, 5600)",
             {id(returnCheque)});
        exec("execute procedure MAKE_RETURN_BILL_IN_TERMINAL(:C, 2, 9004, cast(:S as numeric(18, 4)), 0, 0, 0, 100, 0)",
             {id(returnCheque), QString::fromLatin1(cash)});
    };
    auto refused = [&](const char* cash) {
        try {
            refund(cash);
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what()).contains(QLatin1String("wrongreturnpaysum"));
        }
        return false;
    };
    refund("60");
    EXPECT_TRUE(refused("40.01"));
    EXPECT_EQ(docs("JOR_CASH", 9004), QStringList({"1:100.00", "1:-60.00"}));
    refund("40.00");
    EXPECT_EQ(docs("JOR_CASH", 9004), QStringList({"1:100.00", "1:-40.00", "1:-60.00"}));
    EXPECT_TRUE(refused("0.01"));
    EXPECT_TRUE(refused("-1")) << "nor a negative refund";
    EXPECT_EQ(docs("JOR_CASH", 9004), QStringList({"1:100.00", "1:-40.00", "1:-60.00"}));
}

// The pays of a return come to the return's sum. The split takes more cash than the sum
// as change, as in a sale; the return then refuses it with "wrongreturnpaysum" and books
// nothing, not even on the device, down to one kopeck more. Typed to the sum, it is booked.
TEST_F(SeniorCashier, AReturnWhosePaysDoNotComeToItsSumIsRefusedAndBooksNothing)
{
    exec("update SEC_SHOP_PRIVILEGES set CAN_CHANGE_RETURN_PAY_TYPE = 1 where GROUP_ID = 3");
    FireData().Init(QDir(db.dir()).filePath(QStringLiteral("tarvik.ini")));
    soldCheque(9005, "R-500", true, {{"cash", 100}});
    fp->setCashInDrawer(10000); // the cash the sale took
    TfSHOP_MAJOR_CASHIER& w = openWindow();
    for (const char* typed : {"60.01", "75", "60"}) {
        SCOPED_TRACE(typed);
        const bool adds = QByteArray(typed) == "60";
        find(w, "R-500");
        markReturn(w, 90051, "3");
        ASSERT_EQ(w.lRetSummVal_NTR->text(), QStringLiteral("60.00"));
        UiScript script;
        QString shown;
        script.onModal<TfShopComboPay>([typed](TfShopComboPay* f) {
            EXPECT_FALSE(f->edCashSum->isReadOnly()) << "the right lets the cashier change the split";
            f->edCashSum->setFocus();
            f->edCashSum->selectAll();
            QTest::keyClicks(f->edCashSum, QString::fromLatin1(typed));
            EXPECT_EQ(f->edCashSum->MoneyValue(), Money::fromDouble(QByteArray(typed).toDouble()));
            QTest::keyClick(f->edCashSum, Qt::Key_Return);
        });
        script.onModal<QDialog>([&](QDialog* box) {
            if (auto* l = box->findChild<QLabel*>(QStringLiteral("Message")))
                shown = l->text();
            QTest::keyClick(box, Qt::Key_Return);
        });
        press(w, QKeySequence(Qt::Key_F8));
        ASSERT_TRUE(script.done());
        if (adds) {
            EXPECT_EQ(docs("JOR_CASH", 9005), QStringList({"1:100.00", "1:-60.00"})) << shown.toStdString();
            EXPECT_EQ(returnDocs.size(), 1) << fop.shown.join("; ").toStdString();
        } else {
            EXPECT_EQ(shown, dlg.GetMessage(QStringLiteral("wrongreturnpaysum")));
            EXPECT_EQ(docs("JOR_CASH", 9005), QStringList({"1:100.00"}));
            EXPECT_TRUE(fp->closedReceipts().empty());
            EXPECT_TRUE(returnDocs.isEmpty());
        }
    }
}

// A cashier without the right to return asks another user: the return goes on only
// when that user holds the right himself; what the cashier may do never decides it.
TEST_F(SeniorCashier, AnOverrideIsGrantedByTheRightsOfTheUserWhoAuthorises)
{
    exec("update SEC_SHOP_PRIVILEGES set CAN_RETURN_CHECK = 0, ASC_IF_NO_PRIVELEGES = 1 where GROUP_ID = 3");
    exec("update or insert into SEC_SHOP_PRIVILEGES (GROUP_ID, CAN_RETURN_CHECK) values (2, 0) matching (GROUP_ID)");
    soldCheque(9006, "R-600", true, {{"cash", 100}});
    QStringList asked;
    FrontAuthoriseDialogs().loginAndPassword = [&](QString& login, QString& password) {
        asked << QStringLiteral("asked");
        login = QStringLiteral("waiter");
        password = QStringLiteral(TARVIK_TEST_DEMO_PASSWORD);
        return true;
    };
    const auto forget = qScopeGuard([] { FrontAuthoriseDialogs() = {}; });
    for (const int waiterRight : {0, 1}) {
        SCOPED_TRACE(waiterRight ? "the authorising user holds the right" : "he does not");
        exec("update SEC_SHOP_PRIVILEGES set CAN_RETURN_CHECK = :R where GROUP_ID = 2", {waiterRight});
        FireData().Init(QDir(db.dir()).filePath(QStringLiteral("tarvik.ini")));
        TfSHOP_MAJOR_CASHIER& w = openWindow();
        find(w, "R-600");
        markReturn(w, 90061, "1");
        asked.clear();
        bool split = false;
        UiScript script;
        script.onModal<TfShopComboPay>([&](TfShopComboPay* f) {
            split = true;
            QTest::keyClick(f, Qt::Key_Escape);
        });
        press(w, QKeySequence(Qt::Key_F8));
        EXPECT_EQ(script.done(), waiterRight == 1);
        EXPECT_EQ(asked.size(), 1);
        EXPECT_EQ(split, waiterRight == 1);
        EXPECT_EQ(CurrentSession().UserID(), kCashier);
        EXPECT_EQ(docs("JOR_CASH", 9006), QStringList({"1:100.00"}));
    }
}

// A cheque never printed is refused with "checknotpayed"; a return that needs the bank
// part stops with "errbankreturn" and leaves no working copy or document behind.
TEST_F(SeniorCashier, AnUnprintedChequeAndABankPartAreRefused)
{
    soldCheque(9002, "R-200", false, {{"cash", 100}});
    soldCheque(9003, "R-300", true, {{"bank", 100}});
    TfSHOP_MAJOR_CASHIER& w = openWindow();
    find(w, "R-200");
    ModalScript refusal;
    refusal.okMessage();
    press(w, QKeySequence(Qt::Key_F8));
    ASSERT_TRUE(refusal.done());
    EXPECT_EQ(refusal.messages, QStringList({dlg.GetMessage(QStringLiteral("checknotpayed"))}));

    find(w, "R-300");
    markReturn(w, 90031, "1");
    EXPECT_EQ(workingCopies(), 0) << "the working copy lives in the window's transaction only";
    UiScript script;
    QString shown;
    script.onModal<TfShopComboPay>([](TfShopComboPay* f) { QTest::keyClick(f, Qt::Key_Return); });
    script.onModal<QDialog>([&](QDialog* box) {
        if (auto* l = box->findChild<QLabel*>(QStringLiteral("Message")))
            shown = l->text();
        QTest::keyClick(box, Qt::Key_Return);
    });
    press(w, QKeySequence(Qt::Key_F8));
    ASSERT_TRUE(script.done());
    EXPECT_EQ(shown, dlg.GetMessage(QStringLiteral("errbankreturn")));
    EXPECT_EQ(docs("JOR_BANK", 9003), QStringList({"1:100.00"}));
    EXPECT_EQ(count("select count(*) from JOR_CHECKS_DT_RETURN"), 0);
    EXPECT_DOUBLE_EQ(lineValue(w, 90031, "WANT_RETURN").toDouble(), 0.0);
}

// Ctrl+Q on the cashier screen opens the senior window for a cashier with the right;
// Ctrl+Q there goes back to the cashier screen.
TEST_F(SeniorCashier, TheCashierScreenOpensTheWindowAndTakesItsCashierAnswerBack)
{
    TfSHOP_FRONT& s = open();
    bool opened = false;
    UiScript script;
    script.onModal<TfSHOP_MAJOR_CASHIER>([&](TfSHOP_MAJOR_CASHIER* w) {
        opened = w->acReprint->isVisible() && w->acReturn->isEnabled();
        QTimer::singleShot(0, w, [w] { w->acCashier->trigger(); });
    });
    press(s, QKeySequence(Qt::CTRL | Qt::Key_Q));
    ASSERT_TRUE(QTest::qWaitFor([&] { return script.done() && !QApplication::activeModalWidget(); }, 20000))
        << "waited for the senior cashier's script to end with no window open";
    EXPECT_TRUE(opened);
    EXPECT_TRUE(s.isVisible());
    EXPECT_EQ(s.result(), 0) << "the cashier screen goes on";
}

// The restaurant front's return: the same window without the shop's gates, fonts or
// reprint.
TEST_F(SeniorCashier, OpenedByTheRestaurantFrontItOffersTheReturnOnly)
{
    QStringList shown;
    bool returnAllowed = false;
    UiScript script;
    script.onModal<TfSHOP_MAJOR_CASHIER>([&](TfSHOP_MAJOR_CASHIER* w) {
        for (QAction* a : {w->acCash, w->acReports, w->acShifts, w->acFPinters, w->acCashier, w->acBack, w->acReprint})
            if (a->isVisible() || a->isEnabled())
                shown << a->objectName();
        returnAllowed = w->acReturn->isEnabled() && w->FReturnCallType == TReturnCallType::ctFrontRet;
        QTimer::singleShot(0, w, [w] { w->acClose->trigger(); });
    });
    TfSHOP_MAJOR_CASHIER::CreateReturnByCheck(TReturnCallType::ctFrontRet);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(shown, QStringList());
    EXPECT_TRUE(returnAllowed);
}

} // namespace
