// The catalogue of the scheduled tasks' SQL texts on a real server database: a text added
// in its editor is stored through the scheduler's gate, and the task editor picks it from
// the catalogue through the catalogue picker of the forms.
#include "tarvik/controls/db_memo.h"
#include "tarvik/core/form_services.h"
#include "tarvik/forms/tests/demo_form_fixture.h"
#include "tarvik/forms/uGeo.h"
#include "tarvik/forms/uLookupEdit.h"
#include "tarvik/settings/uJOR_SERVICE_SCHEDULER.h"
#include "tarvik/settings/uSDL_SQL_REQUEST.h"
#include "test/support/modal.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTimer>

namespace tarvik {
namespace {

using test::ModalScript;

// Adds an SQL text through the catalogue's own editor, reads it back over the second connection,
// then opens the task list and picks that same text for a new task. The ID read after the first
// step links the two halves: the picker locates it, the task combo must hold it and the stored
// task must refer to it. The pickers are installed in a global hook, so the fixture saves that
// hook before the test and puts it back afterwards.
class SqlRequests : public test::DemoFormTest<TfSDL_SQL_REQUEST> {
protected:
    void SetUp() override
    {
        test::DemoFormTest<TfSDL_SQL_REQUEST>::SetUp();
        MainGridFrameSources().UserLngID = 2;
        // Copied before the pickers are installed, so that TearDown puts back the hook as it stood
        // before this test.
        m_pick = formServices().pickRecords;
        InstallCataloguePickers([](const QString& form) -> TDicClass {
            // An empty TDicClass for any other name: this is the one catalogue that can be opened
            // as a picker here.
            if (form != QLatin1String("fSDL_SQL_REQUEST"))
                return {};
            return []() -> TfDicEx* {
                auto* f = new TfSDL_SQL_REQUEST;
                // With the attribute off, Qt does not delete the form when it closes, so the
                // object outlives accept() or reject().
                f->setAttribute(Qt::WA_DeleteOnClose, false);
                return f;
            };
        });
    }
    void TearDown() override
    {
        // The hook is global state; left in place, it would carry over into later tests.
        formServices().pickRecords = m_pick;
        test::DemoFormTest<TfSDL_SQL_REQUEST>::TearDown();
    }
    std::function<QVariantList(QWidget*, const QString&, bool, bool)> m_pick;
};

TEST_F(SqlRequests, ATextAddedInTheCatalogueIsStoredAndTheTaskEditorPicksIt)
{
    TfSDL_SQL_REQUEST* f = openForm(640, 440);
    ModalScript script;
    // Queued before the action below, because the editor is modal and ExecuteGridAction returns
    // only after it has closed.
    script.then([](QWidget* w) {
        auto* e = qobject_cast<TfSDL_SQL_REQUEST_EDITOR*>(w);
        ASSERT_NE(e, nullptr);
        QTest::keyClicks(e->edNAME, QStringLiteral("Close old cheques"));
        e->mSQL_TEXT->setFocus();
        QTest::keyClicks(e->mSQL_TEXT, QStringLiteral("update DIC_GOODS set NAME = NAME"));
        e->grab().save(QStringLiteral(TARVIK_SHOT_DIR "/sql_request_editor.png"));
        e->accept();
    });
    ASSERT_TRUE(f->frMaster->ExecuteGridAction(eacAdd));
    EXPECT_TRUE(script.done());
    TParams row;
    // m_other is another connection, so the row is found only if the editor's work was committed.
    // value(0) is the ID, used again for the task, and value(1) is the text.
    DBSelectRow(*m_other, QStringLiteral("select ID, SQL_TEXT from SDL_SQL_REQUEST where NAME = 'Close old cheques'"),
                {}, row);
    ASSERT_FALSE(row.isEmpty());
    EXPECT_EQ(row.value(1).toString(), QStringLiteral("update DIC_GOODS set NAME = NAME"));
    f->grab().save(QStringLiteral(TARVIK_SHOT_DIR "/sql_requests.png"));
    // Lets go of the form opened above, so the later search for a visible TfSDL_SQL_REQUEST cannot
    // hit it in place of the picker. f must not be used from here on.
    m_form.reset();

    // A task of kind 0 picks the text from the catalogue.
    auto tasks = std::make_unique<TfJOR_SERVICE_SCHEDULER>();
    tasks->show();
    QTest::qWait(20);
    bool picked = false;
    script.then([&](QWidget* w) {
        auto* e = qobject_cast<TfJOR_SERVICE_SCHEDULER_EDITOR*>(w);
        ASSERT_NE(e, nullptr);
        QTest::keyClicks(e->edNAME, QStringLiteral("Nightly SQL"));
        // Index 0 is the task kind checked as TASK_TYPE = 0 at the end, and btTask has to be
        // showing for it.
        e->cbTaskType->setCurrentIndex(0);
        ASSERT_TRUE(e->btTask->isVisibleTo(e));
        // The catalogue comes up as the picker, runs its own loop and gives the chosen row.
        QTimer pickerTimer;
        // click() below does not return while the picker is open, so the choice is made from a
        // timer that the picker's own loop serves every 5 ms. Ticks that find no visible picker do
        // nothing.
        pickerTimer.setInterval(5);
        QObject::connect(&pickerTimer, &QTimer::timeout, [&] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* picker = qobject_cast<TfSDL_SQL_REQUEST*>(top); picker && picker->isVisible()) {
                    // Stopped first, so that no further tick acts on a picker that is already
                    // closing.
                    pickerTimer.stop();
                    // If the row is not found, the picker is still closed, by reject(). The nested
                    // loop then ends and the test fails on picked instead of hanging.
                    if (picker->frMaster->qr()->locate(QStringLiteral("ID"), {row.value(0)}))
                        picker->accept();
                    else
                        picker->reject();
                    return;
                }
        });
        pickerTimer.start();
        e->btTask->click();
        picked = e->cbTask->currentData().toLongLong() == row.value(0).toLongLong();
        e->accept();
    });
    ASSERT_TRUE(tasks->frMaster->ExecuteGridAction(eacAdd));
    EXPECT_TRUE(script.done());
    // picked starts as false, so this also fails when the step stopped early at one of its ASSERT
    // lines, which leave only the lambda.
    EXPECT_TRUE(picked);
    EXPECT_EQ(
        DBExecValue(*m_other, QStringLiteral("select TASK_ID from JOR_SERVICE_SCHEDULER where NAME = 'Nightly SQL' and "
                                             "TASK_TYPE = 0"))
            .toLongLong(),
        row.value(0).toLongLong());
}

} // namespace
} // namespace tarvik
