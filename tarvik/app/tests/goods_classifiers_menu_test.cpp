// The goods parameters and the two classifiers as the administrator finds them in the
// demo's main menu: each opens on its rows, delivered rows in bold.
#include "tarvik/app/tests/program_fixture.h"
#include "tarvik/catalogues/goods_classifiers.h"

#include <QAction>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>

using namespace tarvik;
using tarvik::test::ProgramFixture;
using tarvik::test::UiScript;
using tarvik::test::childNamed;
using tarvik::test::shot;

namespace {

class GoodsClassifiersMenu : public ProgramFixture {};

TEST_F(GoodsClassifiersMenu, EachOpensFromTheMenuOnItsRows)
{
    // The table name ties each case together: "ac" plus the name is the menu action and "f" plus
    // the name is the form it opens. The folder is the tree node to select, and rows is the count
    // expected in it.
    const struct {
        const char* table;
        qlonglong folder;
        int rows;
    } cases[] = {{"DIC_GOODS_EXPARAMS_LIST", 1, 1}, {"DIC_GOODS_CLASSIFIER_DK", 0, 2}, {"DIC_GOODS_UKTZED", 1, 2}};
    struct Seen {
        bool visible = false, opened = false;
        int rows = -1;
    };
    // Filled while the program runs and checked after it has ended. A case skipped by one of the
    // continue statements keeps false and -1, so it fails there under its own table name while the
    // other cases still run.
    Seen seen[3];
    QString shownName;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        m->resize(1100, 720);
        for (int i = 0; i < 3; ++i) {
            const QString table = QLatin1String(cases[i].table);
            QAction* a = m->action(QStringLiteral("ac") + table);
            if (!a)
                continue;
            seen[i].visible = a->isVisible() && a->isEnabled();
            a->trigger();
            QTest::qWait(30);
            TfDicEx* f = childNamed(m, QStringLiteral("f") + table);
            if (!f || !f->frTree->SelectNode(cases[i].folder))
                continue;
            QTest::qWait(10);
            seen[i].opened = true;
            seen[i].rows = f->frMaster->RecordCount();
            // Of the three forms just the UKTZED one passes this cast, so shownName stays empty
            // unless that form opened and its name field held text.
            if (auto* u = qobject_cast<TfDIC_GOODS_UKTZED*>(f))
                shownName = u->mText_NTR->toPlainText();
            shot(f->window(), table.toLower() + QStringLiteral(".png"));
        }
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(cases[i].table);
        EXPECT_TRUE(seen[i].visible);
        EXPECT_TRUE(seen[i].opened);
        EXPECT_EQ(seen[i].rows, cases[i].rows);
    }
    EXPECT_FALSE(shownName.isEmpty());
}

} // namespace
