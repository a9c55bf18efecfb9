// The catalogue of fiscal devices as the administrator reaches it from the demo's main
// menu: the demo device is listed and its editor stores the type picked in it.
#include "tarvik/app/tests/program_fixture.h"
#include "tarvik/controls/UDBGrid.h"
#include "tarvik/controls/value_combo.h"
#include "tarvik/catalogues/device_editors/uFiscalDevice.h"

#include <QAction>
#include <QTabWidget>

using namespace tarvik;
using namespace tarvik::fiscal;
using tarvik::test::UiScript;

namespace {

// Runs the program as admin against the demo database and, from inside the back office, opens the
// device catalogue, notes what its list shows and changes the demo device's type in the modal
// editor. The lambda given to atBackOffice only fills local variables; they are checked after
// runAs has returned, together with the row read back by SQL.
class FiscalDevicesMenu : public tarvik::test::ProgramFixture {};

TEST_F(FiscalDevicesMenu, TheAdministratorEditsTheDemoDeviceFromTheCatalogue)
{
    bool visible = false;
    int rows = 0;
    QString caption;
    QStringList shownFields;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        QAction* ac = m->action(QStringLiteral("acCFG_FISCALS"));
        // A failed ASSERT leaves only this lambda. The test goes on, and visible, rows and caption
        // keep start values that the checks after runAs reject.
        ASSERT_TRUE(ac);
        visible = ac->isVisible();
        ac->trigger();
        QTest::qWait(50);
        auto* catalogue = m->findChild<TfCFG_FISCALS*>();
        ASSERT_TRUE(catalogue);
        dataset::Query* q = catalogue->frFiscals->qr();
        ASSERT_TRUE(q && q->isActive());
        q->fetchAll();
        rows = q->rowCount();
        // Makes row 7650 current before the edit action; the last check reads the same ID.
        ASSERT_TRUE(q->locate(QStringLiteral("ID"), {QVariant::fromValue<qlonglong>(7650)}));
        caption = q->value(QStringLiteral("FISCAL_TYPE_NAME")).toString();
        // The device's password stays in the row for the editor but is no column of the list.
        TUDBGrid* grid = catalogue->frFiscals->GridDB();
        for (int c = 0; c < grid->model()->columnCount(); ++c)
            if (!grid->isColumnHidden(c))
                shownFields << grid->fieldNameOfColumn(c).toUpper();
        // Started before the edit action because the modal editor holds that call until it closes.
        // It polls every 5 ms and, having no parent, deletes itself once the editor is found.
        auto* timer = new QTimer;
        timer->setInterval(5);
        QObject::connect(timer, &QTimer::timeout, [timer] {
            auto* ed = qobject_cast<TfFiscalDevice*>(QApplication::activeModalWidget());
            if (!ed)
                return;
            timer->stop();
            timer->deleteLater();
            const int i = ed->edFiscalType->findText(QStringLiteral("CheckBox"));
            // QComboBox emits activated only for a user's choice, so the test emits it with the
            // index found.
            emit ed->edFiscalType->activated(i);
            ed->accept();
        });
        timer->start();
        catalogue->frFiscals->ExecuteGridAction(eacEdit);
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(visible);
    EXPECT_GE(rows, 1);
    EXPECT_EQ(caption, QStringLiteral("MINI-FP81"));
    EXPECT_TRUE(shownFields.contains(QStringLiteral("NAME"))) << shownFields.join(u',').toStdString();
    EXPECT_FALSE(shownFields.contains(QStringLiteral("PASS"))) << shownFields.join(u',').toStdString();
    EXPECT_EQ(sql(QStringLiteral("select FISCAL_TYPE, UNIVERSAL_FISCAL_TYPE from CFG_FISCALS where ID = 7650")),
              (QVariantList{16, 2}));
}

} // namespace
