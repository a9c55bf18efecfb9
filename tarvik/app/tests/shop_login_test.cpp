// The demo shop as a new user meets it: the settings file chooses the shop workstation of
// this computer, the cashier logs in, types a demo barcode and sees its line.
#include "tarvik/app/tests/program_fixture.h"
#include "tarvik/controls/UDBGrid.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/front/password_dlg.h"
#include "tarvik/shop/UEdit.h"
#include "tarvik/shop/uSHOP_FRONT.h"

#include <QLineEdit>

using namespace tarvik;
using namespace tarvik::test;

namespace {

class ShopLogin : public ProgramFixture {};

TEST_F(ShopLogin, TheCashierOfTheDemoShopTypesABarcodeAndSeesItsLine)
{
    // This computer with the code appendix 1 is the demo shop.
    sql(QStringLiteral("update SEC_WORKSTATIONS set HARD_ID = :H where ID = 5600"), {machineIdentifier(1)});
    {
        QFile f(QDir(m_db.dir()).filePath(QStringLiteral("tarvik.ini")));
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write("[hardware]\ncode_appendix=1\n");
    }
    int lines = -1;
    QString goods, sum, employee;
    bool askedAgain = false;
    UiScript script;
    script.onModal<TfSHOP_FRONT>([&](TfSHOP_FRONT* s) {
        employee = s->lEmployeeName_NTR->text();
        s->edBarcode->setFocus();
        QTest::keyClicks(s->edBarcode, QStringLiteral("4820000000011"));
        QTest::keyClick(s->edBarcode, Qt::Key_Return);
        lines = s->frSHOP->RecordCount();
        if (lines > 0)
            goods = s->frSHOP->qr()->value(QStringLiteral("GOODS_NAME")).toString();
        sum = s->lSUM_NTR->text();
        EXPECT_TRUE(s->grab().save(QStringLiteral(TARVIK_SHOT_DIR "/shop_front_demo.png")));
        // Esc leaves the screen: the session ends and the login comes back.
        s->reject();
    });
    script.onModal<TPasswordDlg>([&](TPasswordDlg* d) {
        askedAgain = true;
        d->reject();
    });
    runAs(QStringLiteral("cashier"));
    EXPECT_TRUE(script.done());
    EXPECT_EQ(employee, QStringLiteral("Касир Петренко"));
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(goods, QStringLiteral("Молоко 2,5% 0,9 л"));
    EXPECT_EQ(sum, QStringLiteral("38.90"));
    EXPECT_TRUE(askedAgain);
    EXPECT_EQ(sql(QStringLiteral("select count(*) from JOR_CHECKS_DT D join JOR_CHECKS C on C.ID = D.HD_ID where "
                                 "C.EMPLOYEE_ID = 2 and C.DOC_STATE = 0"))
                  .value(0)
                  .toInt(),
              1);
}

} // namespace
