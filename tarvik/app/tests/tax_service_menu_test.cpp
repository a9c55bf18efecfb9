// The tax service's day-result journal and its units as a new user finds them in the back
// office's menu on the demo database.
#include "tarvik/app/tests/program_fixture.h"
#include "tarvik/tax_ppd/uDIC_TAX_SERVICE_UNITS.h"
#include "tarvik/tax_ppd/uJOR_TAX_SERVICE.h"
#include "test/support/modal.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>

using namespace tarvik;
using tarvik::test::ProgramFixture;
using tarvik::test::UiScript;

namespace {

// Starts the program as admin and lets a scripted step act in the back office while runAs is still
// running. The step triggers two menu actions, finds the windows they open among the MDI children
// through childOf, adds a document in the journal and counts the unit rows. It only notes what it
// meets in local variables; the expectations on them follow once runAs has returned and the script
// is used up.
class TaxServiceMenu : public ProgramFixture {};

template <class Form> Form* childOf(TfMain* m)
{
    for (QMdiSubWindow* sub : m->mdi->subWindowList())
        if (auto* f = qobject_cast<Form*>(sub->widget()))
            return f;
    return nullptr;
}

TEST_F(TaxServiceMenu, TheJournalAndTheUnitsOpenFromTheMenuAndANewDocumentIsMadeThere)
{
    QStringList off;
    bool journal = false, units = false;
    // Stays -1 when the units window does not open, which tells that case from an opened but empty
    // list.
    int unitRows = -1;
    QString newNumber;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        for (const char* name : {"acExportTaxServiceResultOfDay", "acDIC_TAX_SERVICE_UNITS"}) {
            QAction* a = m->action(QString::fromLatin1(name));
            if (!a || !a->isVisible() || !a->isEnabled())
                off << QString::fromLatin1(name);
        }
        m->action(QStringLiteral("acExportTaxServiceResultOfDay"))->trigger();
        QTest::qWait(50);
        if (auto* f = childOf<tax::TfJOR_TAX_SERVICE>(m)) {
            journal = true;
            // The answer is registered before eacAdd runs, because the editor is modal and has to
            // be closed while ExecuteGridAction is still on the stack.
            tarvik::test::onNextModal([&](QWidget* w) {
                if (auto* e = qobject_cast<tax::TfExportTaxServiceResultOfDayEditor*>(w)) {
                    if (const QByteArray dir = qgetenv("TARVIK_SCREENSHOT_DIR"); !dir.isEmpty())
                        w->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/menu_tax_header_editor.png"));
                    e->accept();
                } else {
                    // Another dialog in the editor's place is rejected so that the run can go on;
                    // the missing document then shows in newNumber.
                    static_cast<QDialog*>(w)->reject();
                }
            });
            f->frMaster->ExecuteGridAction(eacAdd);
            newNumber = f->frMaster->qr()->value(QStringLiteral("NUM")).toString();
            if (const QByteArray dir = qgetenv("TARVIK_SCREENSHOT_DIR"); !dir.isEmpty())
                f->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/menu_tax_journal.png"));
        }
        m->action(QStringLiteral("acDIC_TAX_SERVICE_UNITS"))->trigger();
        QTest::qWait(50);
        if (auto* u = childOf<tax::TfDIC_TAX_SERVICE_UNITS>(m)) {
            units = true;
            u->frMaster->qr()->fetchAll();
            // Counted after fetchAll, so that rows not yet fetched are not left out of the 4
            // expected below.
            unitRows = u->frMaster->qr()->rowCount();
            if (const QByteArray dir = qgetenv("TARVIK_SCREENSHOT_DIR"); !dir.isEmpty())
                u->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/menu_tax_units.png"));
        }
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(off.isEmpty()) << off.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(journal);
    // The demo document is number 1.
    EXPECT_EQ(newNumber, QStringLiteral("2"));
    EXPECT_TRUE(units);
    EXPECT_EQ(unitRows, 4);
}

} // namespace
