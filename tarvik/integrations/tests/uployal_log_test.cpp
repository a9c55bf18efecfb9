// The loyalty exchange window offscreen on a database built from db/: its rows, and a
// corrected pass that sends the cheque again.
#include "tarvik/controls/UDBGrid.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/integrations/tests/integrations_fixture.h"
#include "tarvik/integrations/uUployalLog.h"
#include "test/support/modal.h"

#include <QAction>
#include <QPushButton>
#include <QTest>

using namespace tarvik;
using namespace tarvik::integrations;
using namespace tarvik::test;

namespace {

class UployalLog : public IntegrationsFixture {
protected:
    void SetUp() override
    {
        IntegrationsFixture::SetUp();
        MainGridFrameSources().DB = &conn;
        MainGridFrameSources().UserLngID = 2;
    }
    void TearDown() override
    {
        MainGridFrameSources().DB = nullptr;
        MainGridFrameSources().UserLngID = 0;
        IntegrationsFixture::TearDown();
    }
};

TEST_F(UployalLog, ACorrectedPassIsStoredAndTheRefusedChequeWaitsToBeSentAgain)
{
    exec("insert into DIC_CLIENT (ID, CODE_NAME) values (75, 'Koval I.')");
    cheque(9501, QStringLiteral("L-1"), {});
    cheque(9502, QStringLiteral("L-2"), {});
    exec("insert into JOR_CHECKS_UPLOYAL (CHECK_ID, CLIENT_ID, LAST_PASS, LAST_RESULT_STR) values (9501, 75, 'OLD', "
         "'2')");
    exec("insert into JOR_CHECKS_UPLOYAL (CHECK_ID, CLIENT_ID, LAST_PASS) values (9502, 75, 'KEEP')");
    int rows = -1;
    bool cancelShown = true;
    ModalScript script;
    script.then([&](QWidget* m) {
        auto* w = qobject_cast<TfUployalLog*>(m);
        ASSERT_NE(w, nullptr);
        rows = w->frUployalLog->RecordCount();
        cancelShown = w->btCancel && w->btCancel->isVisible();
        m->grab().save(QStringLiteral(TARVIK_SHOT_DIR "/uployal_log.png"));
        w->frUployalLog->GridDB()->selectRow(0);
        QTimer::singleShot(0, w, [w] { w->acEdit->trigger(); });
    });
    script.then([&](QWidget* m) {
        auto* e = qobject_cast<TfUployal_log_editor*>(m);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->edLAST_PASS->text(), QStringLiteral("OLD"));
        e->grab().save(QStringLiteral(TARVIK_SHOT_DIR "/uployal_log_editor.png"));
        e->edLAST_PASS->selectAll();
        QTest::keyClicks(e->edLAST_PASS, QStringLiteral("NEW-PASS"));
        QTest::mouseClick(e->btOk, Qt::LeftButton);
    });
    script.then([&](QWidget* m) { QTest::mouseClick(qobject_cast<TfUployalLog*>(m)->btOk, Qt::LeftButton); });
    ShowUployalLog(nullptr);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(rows, 2);
    EXPECT_FALSE(cancelShown);
    const QVariantList row =
        db.firstRow(QStringLiteral("select LAST_PASS, LAST_RESULT_STR from JOR_CHECKS_UPLOYAL where CHECK_ID = 9501"));
    EXPECT_EQ(row.value(0).toString(), QStringLiteral("NEW-PASS"));
    EXPECT_TRUE(row.value(1).isNull());
    EXPECT_EQ(value("select LAST_PASS from JOR_CHECKS_UPLOYAL where CHECK_ID = 9502").toString(),
              QStringLiteral("KEEP"));
}

} // namespace
