// The automatic payment of a client pack at the demo club's reception, the card part
// charged on the terminal emulator of the workstation.
#include "common/dataset/update_sql.h"
#include "common/fbsql/transaction.h"
#include "common/logging/logs.h"
#include "common/options/option_manager.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/devices/terminals/private_terminal_json.h"
#include "tarvik/devices/terminals/terminal_support.h"
#include "tarvik/fiscal/fiscal_context.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/fitness/fitness_cheque.h"
#include "tarvik/fitness/fitness_payment.h"
#include "tarvik/fitness/fitness_payment_editor.h"
#include "tarvik/fitness/pack_operations.h"
#include "tarvik/forms/uGeoGrid.h"
#include "test/emulators/json_terminal/json_terminal_emulator.h"
#include "test/support/modal.h"
#include "test/support/temp_database.h"

#include <QDialog>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace tarvik;
using namespace tarvik::test;

namespace {

// The SQL texts in SetUp and newPack repeat 9400 as literals for the workstation and the member,
// so a change here has to be made there too.
constexpr qlonglong kWs = 9400, kReceptionist = 4, kEmployee = 3, kMember = 9400;

QVariant id(qlonglong v)
{
    return QVariant::fromValue(v);
}

// What the terminal shows the operator; while it waits for the card it also looks at
// what the database already holds of the cheque's card money.
class Operator : public terminals::TerminalOperator {
public:
    // Called from waitBegin, in the middle of a charge, which lets a test look at the database
    // while the payment is still under way.
    std::function<void()> onWait;
    QStringList shown;
    // Key and detail are joined with a bar into one entry, so a test can search the shown texts as
    // a plain list.
    void error(const QString& key, const QString& detail) override { shown << key + "|" + detail; }
    void errorText(const QString& text) override { shown << text; }
    void information(const QString& key) override { shown << key; }
    void informationText(const QString& text) override { shown << text; }
    // Each question is answered with no, so a payment in these tests cannot go on because the
    // operator agreed to something.
    bool confirm(const QString&, const QString&, bool) override { return false; }
    void waitBegin(const QString&) override
    {
        if (onWait)
            onWait();
    }
    void waitCaption(const QString&) override {}
    void waitEnd() override {}
};

// Member order matters: the connection is built from the parameters of the database above it, and
// destruction in reverse order drops the options and the connection before the database they rely
// on.
class FitnessPayment : public ::testing::Test {
protected:
    TempDatabase db;
    fbsql::Connection conn{db.embeddedParams()};
    std::unique_ptr<TOptionManager> options;
    TUDBDialogs dlg;
    emulators::JsonTerminalEmulator emu;
    Operator op;
    QTemporaryDir logDir;
    terminals::TerminalTimings saved;

    void SetUp() override
    {
        conn.open();
        // Comes before the first exec call, because exec and value name no connection and work
        // through the main one.
        setMainConnection(&conn);
        dlg.setDataSource(&conn);
        setMainDialogs(&dlg);
        dlg.LngID = 2;
        CurrentSession().setWSID(kWs);
        CurrentSession().setUserID(kReceptionist);
        CurrentSession().setIsAdmin(false);
        CurrentSession().setEmployeeID(id(kEmployee));
        MainGridFrameSources().DB = &conn;
        MainGridFrameSources().dlg = &dlg;
        exec("insert into CFG_WS_CENTER_RESP_MERCHANTS (ID, WS_ID, CENTER_RESP_ID, MERCHANT_ID, IS_USE_BANK_TERMINAL, "
             "FITNESS) values (next value for GEN_CFG_WS_CR_RESP_MERCH, 9400, 9400, 1, 1, 1)");
        options = std::make_unique<TOptionManager>(conn, kWs, kReceptionist);
        options->AddOption(QStringLiteral("PAY_TERMINAL_TYPE"), 4);
        options->AddOption(QStringLiteral("PAY_TERMINAL_IP"), QStringLiteral("127.0.0.1"));
        // The port is asked of the running emulator, so the options have to be filled after it
        // exists.
        options->AddOption(QStringLiteral("PAY_TERMINAL_PORT"), emu.port());
        options->AddOption(QStringLiteral("PRIVATE_READ_TIMEOUT"), 3);
        MainGridFrameSources().wsOptions = options.get();
        fiscal::setFiscalOptions(options.get());
        terminals::setTerminalOperator(&op);
        // The timings are global to the process; this copy is what TearDown puts back, so it has
        // to be taken before the changes below.
        saved = terminals::terminalTimings();
        auto& t = terminals::terminalTimings();
        // Starts from the default timings, then shortens the pauses so that a charge against the
        // emulator does not wait for real hardware delays.
        t = terminals::TerminalTimings{};
        t.guiTick = std::chrono::milliseconds(2);
        t.afterPing = t.afterIdentify = t.prepared = std::chrono::milliseconds(0);
        t.reconnectPause = std::chrono::milliseconds(20);
        setLogWorkingFolder(logDir.path());
    }
    void TearDown() override
    {
        // The terminals go first, while the operator, the options and the connection they were set
        // up with are still registered.
        terminals::TPrivateTerminals::Clear();
        terminals::terminalTimings() = saved;
        // The globals hold pointers to members of this fixture, which die after TearDown; each is
        // cleared so the next test does not start with a dangling one.
        terminals::setTerminalOperator(nullptr);
        setLogWorkingFolder(QString());
        fiscal::setFiscalOptions(nullptr);
        MainGridFrameSources().wsOptions = nullptr;
        MainGridFrameSources().DB = nullptr;
        MainGridFrameSources().dlg = nullptr;
        setMainDialogs(nullptr);
        CurrentSession().setEmployeeID(QVariant());
        CurrentSession().setUserID(0);
        setMainConnection(nullptr);
    }
    void exec(const char* sql, const TParams& params = {})
    {
        // The statement gets a transaction of its own and is committed at once, so the rows are
        // visible to the transactions that the tests open afterwards.
        auto tr = CreateMainWriteTransaction();
        SqlExecValue(QString::fromUtf8(sql), params, tr.get());
        tr->commit();
    }
    QVariant value(const char* sql, const TParams& params = {}) { return SqlExecValue(QString::fromUtf8(sql), params); }
    qlonglong newPack()
    {
        // The generator gives a fresh number on each call, so one test can hold several packs. The
        // row leaves DATE_START and DATE_STOP out; the test of the pack's days depends on that.
        const qlonglong p = value("select gen_id(GEN_JOR_FT_CLIENT_PACK_ID, 1) from RDB$DATABASE").toLongLong();
        exec("insert into JOR_FT_CLIENT_PACK (ID, CLIENT_ID, PACK_ID, PACK_PRICE_ID, VISIT_CNT, PRICE, ALL_DAYS_CNT, "
             "ALL_VISIT_CNT) values (:ID, 9400, 9400, 9400, 0, 900, 30, 12)",
             {id(p)});
        return p;
    }
    // What is still to be paid on the cheque: 900 for an unpaid cheque of 900, 0 once it is paid
    // in full.
    double rest(qlonglong cheque) { return value("select REST_SUM from FT_CHECK_REST(:ID)", {id(cheque)}).toDouble(); }
    // The demo workstation prints fitness cheques on a default printer this machine lacks:
    // the print of the last cheque says so, and the operator closes the message.
    bool printRefused = false;
    // Has to be called before the payment, because the message is modal and would otherwise hold
    // the test up. The flag is reset here, so true means that a message with text came after this
    // call.
    void expectPrint()
    {
        printRefused = false;
        onNextModal([this](QWidget* w) {
            auto* text = w->findChild<QLabel*>(QStringLiteral("Message"));
            printRefused = text && !text->text().isEmpty();
            if (auto* d = qobject_cast<QDialog*>(w))
                d->reject();
        });
    }
    // Stands in for the payment dialog: it accepts the whole rest it is offered with the given pay
    // type, 1 for card and 0 for cash. The counter is kept as a pointer and must outlive the
    // returned editor.
    static TFitnessPayDocumentEditor pays(int payType, int* asked = nullptr)
    {
        return [payType, asked](std::int64_t, double rest) -> std::optional<TFitnessPayDocument> {
            if (asked)
                ++*asked;
            return TFitnessPayDocument{payType, rest};
        };
    }
};

TEST_F(FitnessPayment, TheCardIsChargedBeforeItsPartIsKeptAndThePackIsPaid)
{
    const qlonglong pack = newPack();
    // Starts at -1 so that the 0 expected later proves both that the wait was reached and that no
    // card line was visible then.
    int cardLinesSeenByOthers = -1;
    op.onWait = [&] {
        // Another transaction, as another workstation would look.
        auto other = CreateMainReadTransaction();
        // A separate transaction sees committed rows only, so a card line committed ahead of the
        // charge would be counted here.
        cardLinesSeenByOthers =
            SqlExecValue(QStringLiteral("select count(*) from JOR_CARD_DT D join JOR_FT_CHECKS C on C.ID = "
                                        "D.FT_CHECK_ID where C.CLIENT_PACK_ID = :P"),
                         {id(pack)}, other.get())
                .toInt();
    };
    auto tr = CreateMainWriteTransaction();
    expectPrint();
    // 900 is the base price and 810 the price to pay; they come back below as SUM_BASE and SUM_,
    // and only the 810 is charged to the card.
    const TFitnessAutoPay r = AutoPayClientPack(*tr, kMember, pack, 900, 810, pays(1), false);
    EXPECT_EQ(r.result, TFitnessAutoPayResult::Paid);
    EXPECT_TRUE(printRefused);
    EXPECT_FALSE(value("select PRINT_TIME from JOR_FT_CHECKS where ID = :ID", {id(r.lastChequeId)}).isNull());
    EXPECT_EQ(cardLinesSeenByOthers, 0);
    ASSERT_GT(r.differenceChequeId, 0);
    TParams cheque;
    SqlSelectRow(QStringLiteral("select SUM_BASE, SUM_, DOC_STATE from JOR_FT_CHECKS where ID = :ID"),
                 {id(r.differenceChequeId)}, cheque);
    // The size is asserted because the following lines index into the row, which would be out of
    // range if no cheque was found.
    ASSERT_EQ(cheque.size(), 3);
    EXPECT_DOUBLE_EQ(cheque[0].toDouble(), 900);
    EXPECT_DOUBLE_EQ(cheque[1].toDouble(), 810);
    EXPECT_EQ(cheque[2].toInt(), 1);
    TParams doc;
    // DOC_TYPE 3 together with FT_CHECK_ID picks the line that pays this fitness cheque, and the
    // join brings in the header with the client and the state.
    SqlSelectRow(QStringLiteral("select H.DOC_TYPE_ID, H.DOC_STATE, H.CONTRAGENT_ID, D.SUM_ROW from JOR_CARD H "
                                "join JOR_CARD_DT D on D.HD_ID = H.ID where D.DOC_TYPE = 3 and D.FT_CHECK_ID = :C"),
                 {id(r.differenceChequeId)}, doc);
    ASSERT_EQ(doc.size(), 4);
    EXPECT_EQ(doc[0].toInt(), 0);
    EXPECT_EQ(doc[1].toInt(), 1);
    EXPECT_EQ(doc[2].toLongLong(), kMember);
    EXPECT_DOUBLE_EQ(doc[3].toDouble(), 810);
    EXPECT_DOUBLE_EQ(rest(r.differenceChequeId), 0);
    EXPECT_EQ(emu.charges().size(), 1);
    EXPECT_EQ(value("select count(*) from JOR_CHECKS_BANK_TERMINAL where FT_CHECK_ID = :C", {id(r.differenceChequeId)})
                  .toInt(),
              1);

    // Paid again: the cheques cover both prices, so no cheque and no question comes.
    int asked = 0;
    auto again = CreateMainWriteTransaction();
    expectPrint();
    // The first cheque already covers 900 and 810, so both differences are 0: no new cheque is
    // written, the editor is not called and the emulator still counts one charge.
    const TFitnessAutoPay second = AutoPayClientPack(*again, kMember, pack, 900, 810, pays(1, &asked), false);
    EXPECT_EQ(second.differenceChequeId, 0);
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(emu.charges().size(), 1);
}

TEST_F(FitnessPayment, ADeclinedCardLeavesNoDocumentThatSaysTheMoneyCame)
{
    const qlonglong pack = newPack();
    // Replaces the emulator's reply to a purchase with a refusal; the exchange itself still takes
    // place, so the failure comes from the answer and not from the connection.
    emu.setAnswer("PURCHASE", R"({"method":"Purchase","step":0,"error":true,"errorDescription":"Card declined"})");
    auto tr = CreateMainWriteTransaction();
    const TFitnessAutoPay r = AutoPayClientPack(*tr, kMember, pack, 900, 900, pays(1), false);
    EXPECT_EQ(r.result, TFitnessAutoPayResult::TerminalFailed);
    // The cheque is there even though the payment failed; it simply stays unpaid, with its full
    // 900 as the rest.
    ASSERT_GT(r.differenceChequeId, 0);
    EXPECT_EQ(value("select count(*) from JOR_CARD_DT where FT_CHECK_ID = :C", {id(r.differenceChequeId)}).toInt(), 0);
    // A header without lines would escape the count above, so the headers are counted by client as
    // well.
    EXPECT_EQ(value("select count(*) from JOR_CARD where CLIENT_ID = :C", {id(kMember)}).toInt(), 0);
    EXPECT_DOUBLE_EQ(rest(r.differenceChequeId), 900);
    EXPECT_TRUE(emu.charges().isEmpty());
    EXPECT_FALSE(op.shown.isEmpty());
}

TEST_F(FitnessPayment, ACashPaymentNeedsNoTerminalAndACancelledDocumentKeepsNothing)
{
    const qlonglong pack = newPack();
    {
        auto tr = CreateMainWriteTransaction();
        // An empty optional is the editor's way of saying that the operator closed the payment
        // without a document.
        const TFitnessAutoPay r = AutoPayClientPack(
            *tr, kMember, pack, 900, 900, [](std::int64_t, double) { return std::optional<TFitnessPayDocument>(); },
            false);
        EXPECT_EQ(r.result, TFitnessAutoPayResult::Cancelled);
    }
    // Counted after the inner block has ended its transaction, so what is seen is what the
    // cancelled payment left behind for others.
    EXPECT_EQ(value("select count(*) from JOR_FT_CHECKS where CLIENT_PACK_ID = :P", {id(pack)}).toInt(), 0);

    auto tr = CreateMainWriteTransaction();
    expectPrint();
    const TFitnessAutoPay r = AutoPayClientPack(*tr, kMember, pack, 900, 900, pays(0), false);
    EXPECT_EQ(r.result, TFitnessAutoPayResult::Paid);
    EXPECT_DOUBLE_EQ(rest(r.differenceChequeId), 0);
    EXPECT_EQ(value("select count(*) from JOR_CASH_DT where DOC_TYPE = 3 and FT_CHECK_ID = :C",
                    {id(r.differenceChequeId)})
                  .toInt(),
              1);
    // The result alone would not show a needless charge, so the emulator's log is searched for a
    // purchase request.
    EXPECT_TRUE(emu.requests().filter(QStringLiteral("Purchase")).isEmpty());
}

TEST_F(FitnessPayment, ANewPaymentLineShowsNoPayTypeUntilOneIsChosen)
{
    // The casts give the four columns their types and the false condition gives no rows, so the
    // editor gets an empty dataset of the right shape without any stored payment.
    auto lines = SqlOpenQuery(QStringLiteral("select cast(null as bigint) as ID, cast(null as numeric(18, 4)) as SUM_, "
                                             "cast(null as smallint) as DOC_TYPE_ID, cast(null as smallint) as "
                                             "PAY_TYPE_ID from RDB$DATABASE where 1 = 0"));
    // A line the payments grid would post through its stored statements.
    dataset::UpdateSql statements;
    lines->setUpdateObject(&statements);
    lines->append();
    TfFT_PAYS_EDITOR e;
    e.setDataSource(lines.get());
    e.ensureCreated();
    e.show();
    // An index of -1 means that no button is chosen: the null fields of the new line must not
    // appear as Cash, which has index 0.
    EXPECT_EQ(e.rgPayType->ItemIndex(), -1);
    EXPECT_EQ(e.rgDocType->ItemIndex(), -1);
    EXPECT_EQ(e.rgPayType->Items(), (QStringList{"Cash", "Card", "Bank", "Bonus"}));
    QRadioButton* bank = nullptr;
    // The button is found by its caption and clicked like a user would do, so the path from the
    // click to the dataset field is tested too.
    for (QRadioButton* b : e.rgPayType->findChildren<QRadioButton*>())
        if (b->text() == QLatin1String("Bank"))
            bank = b;
    ASSERT_NE(bank, nullptr);
    bank->click();
    // The stored value is the position in the list: Cash 0, Card 1, Bank 2. The document type must
    // stay null, since choosing one group may not fill the other.
    EXPECT_EQ(lines->value(QStringLiteral("PAY_TYPE_ID")).toInt(), 2);
    EXPECT_TRUE(lines->value(QStringLiteral("DOC_TYPE_ID")).isNull());
    e.reject();
    // Drops the appended line without posting it. The update object is detached next because it is
    // declared after the dataset and so destroyed before it.
    lines->cancel();
    lines->setUpdateObject(nullptr);
}

TEST_F(FitnessPayment, AnUnpaidChequeIsNotRegisteredFiscally)
{
    const qlonglong pack = newPack();
    auto tr = CreateMainWriteTransaction();
    // The last argument is the document state: 1 writes a posted cheque, 0 a draft. No payment is
    // added, so the cheque is posted but unpaid.
    const std::int64_t cheque = WriteFitnessCheque(*tr, kMember, pack, 900, 900, 1);
    // The registration receives only the cheque's number and not this transaction, so the cheque
    // must be committed to be found.
    tr->commit();
    QString shown;
    onNextModal([&](QWidget* w) {
        if (auto* l = w->findChild<QLabel*>(QStringLiteral("Message")))
            shown = l->text();
        if (auto* d = qobject_cast<QDialog*>(w))
            d->reject();
    });
    EXPECT_FALSE(RegisterFitnessChequeFiscally(cheque));
    // The expected text is fetched by its key from the same dialogs object, so the check does not
    // depend on the wording or the language.
    EXPECT_EQ(shown, dlg.GetMessage(QStringLiteral("checknotpayedcntprintfp")));
    EXPECT_EQ(value("select IS_NONAME from JOR_FT_CHECKS where ID = :ID", {id(cheque)}).toInt(), 0);
    EXPECT_FALSE(ReturnFitnessChequeFiscally(cheque)) << "a cheque never registered has nothing to return";
}

TEST_F(FitnessPayment, TheFiscalActionsFollowTheChequesRegistration)
{
    struct Case {
        bool rows;
        int noname, returned;
        // With rows present, printing is offered while noname is 0, and the return while noname is
        // 1 and returned is 0. Without rows, or after the return, neither is offered.
        bool print, ret;
    } cases[] = {{false, 0, 0, false, false}, {true, 0, 0, true, false}, {true, 1, 0, false, true},
                 {true, 1, 1, false, false}};
    for (const Case& c : cases) {
        const TFitnessChequeFiscalActions a = FitnessChequeFiscalActions(c.rows, c.noname, c.returned);
        EXPECT_EQ(a.print, c.print) << c.noname << c.returned;
        EXPECT_EQ(a.ret, c.ret) << c.noname << c.returned;
    }
}

} // namespace

// A sold pack has no dates of its own: they start the day its sale is posted, and a pack
// that already runs (or was cut short) keeps its days.
TEST_F(FitnessPayment, ASoldPackRunsItsDaysFromTheDayItsSaleIsPosted)
{
    const qlonglong pack = newPack();
    // Gives both dates as offsets from today, with a dash for a null, so the expected text is the
    // same on whatever day the test runs.
    const char* period = "select coalesce(cast(DATE_START - current_date as varchar(12)), '-') || ' ' || "
                         "coalesce(cast(DATE_STOP - current_date as varchar(12)), '-') from JOR_FT_CLIENT_PACK "
                         "where ID = :P";
    {
        auto tr = CreateMainWriteTransaction();
        WriteFitnessCheque(*tr, kMember, pack, 900, 900, 0);
        tr->commit();
    }
    EXPECT_EQ(value(period, {id(pack)}).toString(), QStringLiteral("- -")) << "a draft cheque sells nothing yet";
    {
        auto tr = CreateMainWriteTransaction();
        expectPrint();
        EXPECT_EQ(AutoPayClientPack(*tr, kMember, pack, 900, 900, pays(0), false).result, TFitnessAutoPayResult::Paid);
    }
    // The start is today, offset 0, and the stop is 30 days later, the ALL_DAYS_CNT that newPack
    // wrote.
    EXPECT_EQ(value(period, {id(pack)}).toString(), QStringLiteral("0 30"));

    const qlonglong running = newPack();
    // Makes the pack five days into its 30, so dates that were wrongly restarted would read 0 30
    // instead of -5 25.
    exec("update JOR_FT_CLIENT_PACK set DATE_START = current_date - 5, DATE_STOP = current_date + 25 where ID = :P",
         {id(running)});
    {
        auto tr = CreateMainWriteTransaction();
        // State 1 posts the sale directly, without a payment, so the check covers the posting
        // alone.
        WriteFitnessCheque(*tr, kMember, running, 900, 900, 1);
        tr->commit();
    }
    EXPECT_EQ(value(period, {id(running)}).toString(), QStringLiteral("-5 25"));
}
