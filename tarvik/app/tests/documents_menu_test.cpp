// The documents catalogue as the administrator reaches it from the demo's main menu: it is
// there in the call-centre start only, and it lists the demo's kinds of documents.
#include "tarvik/app/tests/program_fixture.h"
#include "tarvik/forms/UfDicEx.h"

#include <QAction>
#include <QDir>

using namespace tarvik;
using tarvik::test::UiScript;

namespace {

class DocumentsMenu : public tarvik::test::ProgramFixture {};

// Runs the whole program twice as the administrator, first plainly and then with -kelvo, and
// expects the catalogue's action in the second run alone.
TEST_F(DocumentsMenu, TheCatalogueOpensFromTheMenuOfTheCallCentreStartOnly)
{
    for (const bool callCentre : {false, true}) {
        // Starts as the opposite of what is expected, so a script that never reaches the main
        // window fails the comparison after the run instead of passing by default.
        bool present = !callCentre;
        QStringList kinds;
        UiScript script;
        atBackOffice(script, [&](TfMain* m) {
            m->resize(1000, 680);
            QAction* action = m->findChild<QAction*>(QStringLiteral("acDIC_DOCUMENTS"));
            present = action != nullptr;
            // In the plain start the missing action is the right result, so the script ends here
            // and the check after the run judges it.
            if (!action)
                return;
            EXPECT_EQ(action->text(), QStringLiteral("Документи"));
            action->trigger();
            auto* form = m->findChild<TfDicEx*>(QStringLiteral("fDIC_DOCUMENTS"));
            // A failed ASSERT leaves just this lambda; the checks after the run still execute.
            ASSERT_NE(form, nullptr);
            QTest::qWait(50);
            ASSERT_TRUE(form->frMaster->hasRows());
            dataset::Query* q = form->frMaster->qr();
            // All rows are fetched first, so that rowCount bounds the loop over the full
            // catalogue.
            q->fetchAll();
            for (int r = 0; r < q->rowCount(); ++r)
                kinds << q->cellValue(r, q->fieldIndex(QStringLiteral("NAME"))).toString();
            const QString dir = qEnvironmentVariable("TARVIK_BINARY_DIR") + QStringLiteral("/screenshots");
            QDir().mkpath(dir);
            m->grab().save(dir + QStringLiteral("/fDIC_DOCUMENTS.png"));
            form->parentWidget()->close();
        });
        EXPECT_EQ(runAs(QStringLiteral("admin"), callCentre ? QStringList{QStringLiteral("-kelvo")} : QStringList{}),
                  ExitNormal);
        EXPECT_TRUE(script.done());
        EXPECT_EQ(present, callCentre);
        if (callCentre) {
            EXPECT_EQ(kinds.size(), 2);
            EXPECT_TRUE(kinds.contains(QStringLiteral("Свідоцтво платника ПДВ")))
                << kinds.join(QLatin1Char(',')).toStdString();
        }
    }
}

} // namespace
