// Gift certificates paying a cheque, on a database built from db/; windows offscreen.
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/front/front_check.h"
#include "tarvik/front/tests/front_fixture.h"
#include "tarvik/front/uFRONT_CHECK_CERTIFICATES.h"
#include "tarvik/front/uFRONT_PAYMENT.h"
#include "test/support/modal.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>

using namespace tarvik;
using namespace tarvik::test;

namespace {

// Checks how gift certificates pay a cheque of 300, from the scan of a barcode to the sums left in
// the payment window. The fixture puts cheque 61 into the database, and each test adds its
// certificates before a window opens on it. Scans go through the window's own edit and action, and
// their effect is read back from JOR_CERTIFICATES_DT inside the window's transaction. The last
// test starts from the payment form instead, which opens the certificate window modally.
constexpr std::int64_t kCheque = 61;

// The expected sums rest on the two cheque lines made in SetUp: 180 for goods 10 and 120 for goods
// 11, 300 together. Changing either price shifts the results of the tests below.
class Certificates : public FrontFixture {
protected:
    TUDBDialogs dlg;

    void SetUp() override
    {
        FrontFixture::SetUp();
        setMainDialogs(&dlg);
        CurrentSession().setIsAdmin(true);
        addPriceGroup(1, 100, 1);
        addGoods(10);
        addGoods(11);
        addCheque(kCheque);
        addLine(1, kCheque, 10, money(180), 1);
        addLine(2, kCheque, 11, money(120), 1);
        exec("insert into DIC_CERTIFICATES_GRP (ID, NAME) values (1, 'gift')");
    }
    void TearDown() override
    {
        // Only the payment test creates the front check, so it may be null here. The current
        // cheque is reset before the base class tears down, and the dialogs pointer is cleared
        // because dlg dies with the fixture.
        if (FrontCheck())
            FrontCheck()->SetCurrID(0);
        CurrentSession().setIsAdmin(false);
        setMainDialogs(nullptr);
        FrontFixture::TearDown();
    }
    void certificate(const char* code, double nominal, bool sold = true, std::int64_t goods = 0, int days = 365)
    {
        exec("insert into DIC_CERTIFICATES (ID, GRP_ID, NOMINAL, BARCODE, VALIDITY_PERIOD, GOODS_ID, SALE_CHECK_DT_ID, "
             "SALE_DATE) values (next value for GEN_DIC_CERTIFICATES_ID, 1, :N, :B, :D, :G, :S, current_timestamp)",
             {fiscal::moneyParam(money(nominal)), QString::fromLatin1(code), days, goods ? id(goods) : QVariant(),
              sold ? id(1) : QVariant()});
    }
    // A window on the cheque's document, its scans run in its own transaction.
    std::unique_ptr<TfFRONT_CHECK_CERTIFICATES> window(double chequeSum)
    {
        auto w = std::make_unique<TfFRONT_CHECK_CERTIFICATES>(nullptr);
        w->FCheckID = kCheque;
        w->FCheckSum = money(chequeSum);
        w->FCertHdID = GenID(QStringLiteral("GEN_JOR_CERTIFICATES_ID"), 1);
        // The header must exist before the first scan, as the certificate rows refer to it by
        // HD_ID. It is created in the window's transaction, so other transactions don't see it
        // until that one commits.
        SqlExecValue(QStringLiteral("execute procedure FRONT_CREATE_CERT_HD(:HD, 700, null, :C, 0)"),
                     {id(w->FCertHdID), id(kCheque)}, &w->tr());
        return w;
    }
    static void scan(TfFRONT_CHECK_CERTIFICATES& w, const char* code)
    {
        w.edBarcode->setText(QString::fromLatin1(code));
        w.acEnterCertificate->trigger();
    }
    // Returns the paid sums in order of row ID, that is, in the order of scanning. It has to read
    // through w.tr(), because the rows are not committed yet.
    static QList<double> lines(TfFRONT_CHECK_CERTIFICATES& w)
    {
        TResults rows;
        SqlSelectRows(QStringLiteral("select SUM_ROW from JOR_CERTIFICATES_DT where HD_ID = :HD order by ID"),
                      {id(w.FCertHdID)}, rows, &w.tr());
        QList<double> out;
        for (const TParams& r : rows)
            out << r.value(0).toDouble();
        return out;
    }
};

TEST_F(Certificates, AnUnboundCertificatePaysAtMostTheRestAndASecondScanRemovesIt)
{
    certificate("C500", 500);
    certificate("C200", 200);
    auto w = window(300);
    scan(*w, "C200");
    scan(*w, "C500");
    // Two certificates never pay more than the cheque.
    EXPECT_EQ(lines(*w), QList<double>({200, 100}));
    // Removing C200 does not recalculate the other row: C500 keeps its 100 although 300 is now
    // open.
    scan(*w, "C200");
    EXPECT_EQ(lines(*w), QList<double>({100}));
    EXPECT_TRUE(w->edBarcode->text().isEmpty());
    // Scanned again, each takes what the other leaves.
    scan(*w, "C200");
    // C200 came back with 300 - 100 = 200. This scan finds C500 still on the document and removes
    // it, and the next one adds it again for the remaining 100.
    scan(*w, "C500");
    EXPECT_EQ(lines(*w), QList<double>({200}));
    scan(*w, "C500");
    EXPECT_EQ(lines(*w), QList<double>({200, 100}));
}

TEST_F(Certificates, TheGoodsSumLimitsABoundCertificate)
{
    // In the first row the other goods come to 300 - 120 = 180, so 250 already paid spills 70 onto
    // the bound goods and leaves 120 - 70 = 50. The result is also capped by what is available on
    // the certificate.
    const struct {
        double available, goods, goodsPaid, paid, cheque, pays;
    } cases[] = {
        {200, 120, 0, 250, 300, 50},  // 250 on other goods, 180 of them: 70 overflows
        {200, 120, 0, 100, 300, 120}, // other certificates stay within the other goods
        {60, 120, 0, 0, 300, 60},     // what is left on the certificate
        {200, 120, 50, 50, 300, 70},  // the goods is paid in part already
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.paid);
        EXPECT_EQ(TfFRONT_CHECK_CERTIFICATES::GetCertGoodsPaySum(money(c.available), money(c.goods),
                                                                 money(c.goodsPaid), money(c.paid), money(c.cheque)),
                  money(c.pays));
    }
    // The same limit through a real scan: the nominal is 500 and the cheque 300, but goods 11
    // costs 120.
    certificate("G1", 500, true, 11);
    auto w = window(300);
    scan(*w, "G1");
    EXPECT_EQ(lines(*w), QList<double>({120}));
}

TEST_F(Certificates, ARefusedCodeShowsItsMessageAndAddsNothing)
{
    certificate("NOTSOLD", 100, false);
    certificate("OLD", 100, true, 0, -1);
    certificate("SPENT", 100);
    // A document in state 1 has already used the full nominal of 100, so nothing is left on SPENT.
    exec("insert into JOR_CERTIFICATES (ID, DOC_STATE) values (990, 1)");
    exec("insert into JOR_CERTIFICATES_DT (ID, HD_ID, CERTIFICATE_ID, SUM_ROW) select 991, 990, ID, 100 from "
         "DIC_CERTIFICATES where BARCODE = 'SPENT'");
    // Goods 77 is not on the cheque. It is inserted directly to give it a name, which the refusal
    // message has to show.
    exec("insert into DIC_GOODS (ID, NAME) values (77, 'Wine')");
    certificate("WINE", 100, true, 77);
    auto w = window(300);
    const struct {
        const char* code;
        const char* message;
    } cases[] = {{"NOPE", "cantfindcertbybarcode"},
                 {"NOTSOLD", "certdontsaled"},
                 {"OLD", "certexpiredateend"},
                 {"SPENT", "certalreadyfullyused"},
                 {"WINE", "certonlyforgood Wine"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        ModalScript script;
        // The answer is queued before the scan, because the message is modal and the scan does not
        // return until it is closed.
        script.okMessage();
        scan(*w, c.code);
        EXPECT_TRUE(script.done());
        EXPECT_EQ(script.messages, QStringList({QString::fromLatin1(c.message)}));
    }
    EXPECT_TRUE(lines(*w).isEmpty());
}

TEST_F(Certificates, ThePaymentWindowTakesTheCertificateOffTheCashAndCancelKeepsNothing)
{
    certificate("C100", 100);
    option("DEF_PAY_TYPE", 0);
    option("DEF_PATH_CASH", 1);
    exec("update or insert into JOR_CASH_GRP (ID, NAME) values (1, 'front')");
    EnsureFrontCheck().SetCurrID(kCheque);
    TfFRONT_PAYMENT pay;
    pay.FormCreate();
    pay.FormShow();
    ASSERT_DOUBLE_EQ(pay.CashSum, 300.0);
    // Cancel goes first: it must leave no header for the cheque, so the single one counted after
    // OK comes from the second pass alone.
    for (bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        // The handler is set before btCertificateExecute, which blocks while the certificate
        // window is open. It scans and presses the button from inside that modal loop.
        onNextModal([ok](QWidget* m) {
            auto* w = static_cast<TfFRONT_CHECK_CERTIFICATES*>(m);
            scan(*w, "C100");
            w->findChild<QPushButton*>(ok ? QStringLiteral("btOk") : QStringLiteral("btCancel"))->click();
        });
        pay.btCertificateExecute();
        EXPECT_DOUBLE_EQ(pay.CertSum.toDouble(), ok ? 100.0 : 0.0);
        EXPECT_DOUBLE_EQ(pay.CashSum, ok ? 200.0 : 300.0);
        EXPECT_EQ(value("select count(*) from JOR_CERTIFICATES where CHECK_ID = :C", {id(kCheque)}).toInt(), ok ? 1 : 0);
    }
    EXPECT_EQ(pay.lDBCertificate->text(), "100.00");
    // The certificate's 100 and the 200 in cash cover the 300 exactly.
    EXPECT_DOUBLE_EQ(pay.UnpaidRest(), 0.0);
}

}  // namespace
