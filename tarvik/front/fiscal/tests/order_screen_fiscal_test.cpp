// The demo hall's order screen opens the fiscal services window for a fiscal operator
// only; offscreen, on the demo database.
#include "common/fbexception/fbexception.h"
#include "tarvik/core/fire_data.h"
#include "tarvik/front/fiscal/uFRONT_FP.h"
#include "tarvik/front/tests/demo_hall_fixture.h"
#include "test/support/modal.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>

using namespace tarvik;
using namespace tarvik::fiscal;
using namespace tarvik::test;

namespace {

class OrderScreenFiscal : public DemoHallFixture {
protected:
    QString ini;
    void LoadStartUp() override
    {
        ini = QDir(db.dir()).filePath(QStringLiteral("rights.ini"));
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[connection]\ndb=" + db.path().toUtf8() + "\nlogin=SYSDBA\n");
        f.close();
        FireData().Init(ini);
    }
    void TearDown() override
    {
        frontWindows().showFiscalOperations = nullptr;
        frontWindows().showPayTerminals = nullptr;
        DemoHallFixture::TearDown();
    }
    // Presses the screen's fiscal button; whether the fiscal window came up (it is closed).
    bool pressFiscal(QPushButton* b)
    {
        bool opened = false;
        QPointer<QTimer> t = onModalOf<TfFRONT_FP>([&opened](TfFRONT_FP* w) {
            opened = true;
            w->btExit->click();
        });
        b->click();
        QTest::qWait(30);
        if (t)
            t->deleteLater();
        return opened;
    }
};

} // namespace

TEST_F(OrderScreenFiscal, TheFiscalButtonOpensTheWindowForAFiscalOperatorOnly)
{
    InstallFrontFiscalWindow();
    screen = std::make_unique<TfFRONT>();
    screen->show();
    QApplication::processEvents();
    auto* b = screen->findChild<QPushButton*>(QStringLiteral("bbacFrontFP"));
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(b->isHidden());
    // The demo waiter is no fiscal operator.
    EXPECT_FALSE(pressFiscal(b));
    SqlExecValue(QStringLiteral("update SEC_FRONT_PRIVILEGES set IS_FISCAL_OPERATOR = 1 where GROUP_ID = 2"));
    FireData().Init(ini);
    EXPECT_TRUE(pressFiscal(b));
}
