// The demo cube of the sales as an administrator opens it from the goods catalogue's
// menu: the pivot the user lays out is stored on close and comes back on the next run,
// and "Clear Scheme" in the cube list starts the next run empty.
#include "tarvik/app/tests/program_fixture.h"

#include "tarvik/catalogues/goods_catalogues.h"
#include "tarvik/controls/value_combo.h"
#include "tarvik/reports/report_designer.h"
#include "tarvik/reports/uPREVIEW_REPORT.h"
#include "tarvik/reports/report_preview_control.h"
#include "tarvik/reports/user_exchange/definition_list.h"
#include "tarvik/reports/user_exchange/fast_cube.h"
#include "tarvik/reports/user_exchange/user_exports.h"
#include "test/support/modal.h"

#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QTableWidget>

namespace tarvik::test {
namespace {

using reports::TfCUBE;

// An empty subclass: both tests get their setup from ProgramFixture and share its name as their
// suite.
class CubeMenu : public ProgramFixture {};

// The words "Cube template" are also what the first test looks for in REP_TEMPL once the designer
// has saved, so change them in both places together.
const char* const TemplateBody = R"(<?xml version="1.0" encoding="UTF-8"?>
<report name="Template">
 <page width="80" height="40" left="5" top="5" right="5" bottom="5">
  <band kind="title" height="6"><text width="60" height="6">Cube template</text></band>
 </page>
</report>)";

// Compares whole captions and returns the first match. A caption that is not in the menu gives
// nullptr, which the callers check before they trigger the action.
QAction* entry(QMenu* menu, const QString& text)
{
    for (QAction* a : menu->actions())
        if (a->text() == text)
            return a;
    return nullptr;
}

// With no exact match the current row stays as it was and nothing fails here. A misspelt field
// name shows only later, in the checks on the layout.
void pick(QListWidget* list, const QString& text)
{
    const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
    if (!found.isEmpty())
        list->setCurrentItem(found.first());
}

// The window must hold a QPushButton whose object name is btOk, because the result of findChild
// goes straight to the click.
void pressOk(QWidget* w) { QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("btOk")), Qt::LeftButton); }

// The cube runs three times in one back-office session: laid out by hand, reopened untouched, and
// reopened after the scheme was cleared. The steps only collect values into these locals, and most
// checks wait until runAs has returned.
TEST_F(CubeMenu, TheDemoSalesCubeKeepsItsLayoutUntilTheSchemeIsCleared)
{
    // Without this reset a layout left in the row by an earlier run would fill the first window
    // and firstRows would not be empty.
    sql(QStringLiteral("update FAST_CUBE set FAST_SCHEME = null where ID = 1"));
    QStringList firstRows, secondRows, thirdRows;
    // Starting at -1 makes the later checks fail if the step that fills these values is never
    // reached.
    int firstCells = -1;
    double total = -1;
    QString storedAfterFirst;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        m->action(QStringLiteral("acDIC_GOODS"))->trigger();
        // Lets the event loop run for a moment so that the catalogue is in place before the
        // subwindows are searched.
        QTest::qWait(50);
        TfDIC_GOODS* goods = nullptr;
        for (QMdiSubWindow* sub : m->mdi->subWindowList())
            if (auto* g = qobject_cast<TfDIC_GOODS*>(sub->widget()))
                goods = g;
        // ASSERT in a lambda leaves only the lambda, not the test. The checks below runAs still
        // run, and they report the values that were never collected.
        ASSERT_NE(goods, nullptr);
        ASSERT_NE(goods->miUserFastCube.data(), nullptr);
        QAction* cube = entry(goods->miUserFastCube, QStringLiteral("Продажі товарів"));
        ASSERT_NE(cube, nullptr);
        // One run: the parameter dialog, then the cube window with what the step does.
        auto runCube = [&](std::function<void(TfCUBE*)> inCube) {
            // The steps meet the dialogs in the order they were added: first the parameters,
            // accepted as they stand, then the cube window. done() is read right after trigger(),
            // so both windows must have closed by then.
            ModalScript ms;
            ms.then([](QWidget* w) { pressOk(w); });
            ms.then([inCube](QWidget* w) {
                auto* c = qobject_cast<TfCUBE*>(w);
                ASSERT_NE(c, nullptr) << w->metaObject()->className();
                inCube(c);
                // The scheme is stored on this way out too, although it is a reject: the first
                // test reads FAST_SCHEME right after such a close and expects GOODS in it.
                c->reject();
            });
            cube->trigger();
            EXPECT_TRUE(ms.done());
        };
        runCube([&](TfCUBE* c) {
            // Read before any field is moved, so the list shows what the window loaded and not
            // what this step does.
            for (int i = 0; i < c->lbRows->count(); ++i)
                firstRows << c->lbRows->item(i)->text();
            // The button acts on the current field, so each pick has to come before its click.
            pick(c->lbFields, QStringLiteral("GOODS"));
            QTest::mouseClick(c->btToRows, Qt::LeftButton);
            pick(c->lbFields, QStringLiteral("SUM_"));
            QTest::mouseClick(c->btToMeasures, Qt::LeftButton);
            firstCells = c->MDGrid->rowCount();
            // Read after SUM_ has become a measure. It is later compared with the sum over the
            // whole of JOR_CHECKS_DT, so the parameters accepted in the dialog must not leave
            // amounts out.
            total = c->pivot().total(0).toDouble();
            // Pictures are taken only when the variable names a folder. The switch to page 1
            // brings up the chart for the second one, and no later check depends on the page.
            if (const QByteArray dir = qgetenv("TARVIK_SCREENSHOT_DIR"); !dir.isEmpty()) {
                c->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/cube_grid.png"));
                c->pcMain->setCurrentIndex(1);
                c->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/cube_chart.png"));
            }
        });
        // Has to be read between the runs, because closing the cube again overwrites the column.
        storedAfterFirst = sql(QStringLiteral("select FAST_SCHEME from FAST_CUBE where ID = 1")).value(0).toString();
        // Nothing is moved in this run, so a GOODS row can come only from the stored scheme.
        runCube([&](TfCUBE* c) {
            for (int i = 0; i < c->lbRows->count(); ++i)
                secondRows << c->lbRows->item(i)->text();
        });
        // "Clear Scheme" in the cube list, confirmed with OK.
        ModalScript ms;
        ms.then([&](QWidget* w) {
            auto* list = qobject_cast<reports::TfUserDefinitionList*>(w);
            ASSERT_NE(list, nullptr) << w->metaObject()->className();
            // Set before acEdit is triggered: the editor opens while that call is still running,
            // so a handler set after it would come too late.
            onNextModal([](QWidget* ed) {
                auto* e = qobject_cast<reports::TfFAST_CUBE_EDITOR*>(ed);
                ASSERT_NE(e, nullptr);
                QTest::mouseClick(e->btClearScheme, Qt::LeftButton);
                QTest::mouseClick(e->btOk, Qt::LeftButton);
            });
            list->frMaster->acEdit->trigger();
            QTest::mouseClick(list->btOk, Qt::LeftButton);
        });
        goods->acFastCubeOptions->trigger();
        EXPECT_TRUE(ms.done());
        // The entry is looked up again because a menu rebuilt after the list closes would leave
        // the old pointer dangling. runCube holds the variable by reference, so the next run uses
        // the new action.
        cube = entry(goods->miUserFastCube, QStringLiteral("Продажі товарів"));
        ASSERT_NE(cube, nullptr);
        runCube([&](TfCUBE* c) {
            for (int i = 0; i < c->lbRows->count(); ++i)
                thirdRows << c->lbRows->item(i)->text();
            // A field the first run did not use, so the final check can tell this run's scheme
            // from the first one.
            pick(c->lbFields, QStringLiteral("DAY_"));
            QTest::mouseClick(c->btToColumns, Qt::LeftButton);
            // "D" designs the cube's print template; what the designer saves is stored.
            onNextModal([](QWidget* w) {
                auto* d = qobject_cast<TReportDesigner*>(w);
                ASSERT_NE(d, nullptr) << w->metaObject()->className();
                d->edBody->setPlainText(QString::fromUtf8(TemplateBody));
                d->btSave->click();
                // The designer is left with a reject, so the template found in REP_TEMPL
                // afterwards comes from the btSave click.
                d->reject();
            });
            QTest::mouseClick(c->btDesign, Qt::LeftButton);
        });
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(firstRows.isEmpty());
    EXPECT_GE(firstCells, 2); // a goods row at least and the totals
    const QVariantList sum = sql(QStringLiteral("select sum(SUM_) from JOR_CHECKS_DT"));
    // The tolerance is half of 0.01: a difference of 0.004 from rounding passes, while a whole
    // 0.01 fails.
    EXPECT_NEAR(total, sum.value(0).toDouble(), 0.005);
    EXPECT_TRUE(storedAfterFirst.contains(QStringLiteral("GOODS"))) << storedAfterFirst.toStdString();
    EXPECT_EQ(secondRows, QStringList{QStringLiteral("GOODS")});
    EXPECT_TRUE(thirdRows.isEmpty());
    EXPECT_TRUE(sql(QStringLiteral("select REP_TEMPL from FAST_CUBE where ID = 1")).value(0).toString().contains(
        QStringLiteral("Cube template")));
    // The last close stored its own layout again.
    EXPECT_TRUE(sql(QStringLiteral("select FAST_SCHEME from FAST_CUBE where ID = 1")).value(0).toString().contains(
        QStringLiteral("DAY_")));
}

// The cube's print menus: the grid on its own in a print preview, and the templates in
// the report preview with the cube's variables answered by their names.
TEST_F(CubeMenu, ThePrintMenusShowTheGridAndTheTemplatesWithTheCubesVariables)
{
    const QByteArray body = R"(<?xml version="1.0" encoding="UTF-8"?>
<report name="Template">
 <page width="80" height="40" left="5" top="5" right="5" bottom="5">
  <band kind="title" height="6"><text width="70" height="6">[CUBECAPTION]|[SCHEMADESCRIPTION]|[OTHER]|</text></band>
 </page>
</report>)";
    // The chart template is a copy with [OTHER] replaced by the plain word "chart", so the
    // preview's text tells which template was printed. In the grid template [OTHER] stays a
    // variable with no answer and prints as nothing, which gives
    // "CUBECAPTION|SCHEMADESCRIPTION||".
    sql(QStringLiteral("update FAST_CUBE set REP_TEMPL = :T, REP_CHART_TEMPL = :C where ID = 1"),
        {body, QByteArray(body).replace("[OTHER]", "chart")});
    QStringList gridItems, chartItems, previews, fields;
    bool gridOnly = false;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        m->action(QStringLiteral("acDIC_GOODS"))->trigger();
        QTest::qWait(50);
        TfDIC_GOODS* goods = nullptr;
        for (QMdiSubWindow* sub : m->mdi->subWindowList())
            if (auto* g = qobject_cast<TfDIC_GOODS*>(sub->widget()))
                goods = g;
        ASSERT_NE(goods, nullptr);
        QAction* cube = entry(goods->miUserFastCube, QStringLiteral("Продажі товарів"));
        ASSERT_NE(cube, nullptr);
        // Presses the button through the window system and picks the menu's item.
        const auto choose = [](TfCUBE* c, QPushButton* b, QMenu* menu, const char* item, QStringList* items) {
            // The click goes to the window and not to the button, so the button's centre has to be
            // mapped into the window's coordinates.
            QTest::mouseClick(c->windowHandle(), Qt::LeftButton, {}, b->mapTo(c, b->rect().center()));
            EXPECT_TRUE(menu->isVisible());
            // The captions are collected only when a list is given. The second call on the grid
            // menu passes nullptr, otherwise gridItems would hold its three captions twice.
            if (items)
                for (QAction* a : menu->actions())
                    *items << a->text();
            // Found by object name, so a changed caption breaks only the comparison of the
            // captions and not the choice itself.
            QAction* a = menu->findChild<QAction*>(QString::fromLatin1(item));
            EXPECT_NE(a, nullptr) << item;
            QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {}, menu->actionGeometry(a).center());
        };
        const auto lastPreview = [&previews] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* p = qobject_cast<TfPREVIEW_REPORT*>(w); p && p->isVisible()) {
                    // Takes the first line of the first object on the first page, or an empty
                    // string when there is none. It is read before close(), and closing keeps this
                    // preview from being counted again by the next call.
                    const auto& pages = p->PreviewControl()->pages();
                    previews << (pages.empty() || pages[0].objects.empty() ? QString()
                                                                             : pages[0].objects[0].lines.value(0));
                    p->close();
                }
        };
        ModalScript ms;
        ms.then([](QWidget* w) { pressOk(w); });
        ms.then([&](QWidget* w) {
            auto* c = qobject_cast<TfCUBE*>(w);
            ASSERT_NE(c, nullptr) << w->metaObject()->className();
            // Set before choose(), since the print preview opens modally while the menu item is
            // being handled.
            onNextModal([&gridOnly](QWidget* p) {
                gridOnly = qobject_cast<QPrintPreviewDialog*>(p) && p->objectName() == QLatin1String("fcGridReport1");
                static_cast<QDialog*>(p)->reject();
            });
            choose(c, c->btGridPreview, c->pmGridPrint, "miGridOnly", &gridItems);
            choose(c, c->btGridPreview, c->pmGridPrint, "miGridReport", nullptr);
            lastPreview();
            // The page is switched first because the click is aimed at a spot in the window, where
            // the chart's button has to be showing.
            c->pcMain->setCurrentIndex(1);
            choose(c, c->btChartPreview, c->pmChartPrint, "miChartGridReport", &chartItems);
            lastPreview();
            // The field list by name, the used fields at its end; kept with the scheme.
            c->pcMain->setCurrentIndex(0);
            pick(c->lbFields, QStringLiteral("GOODS"));
            QTest::mouseClick(c->btToRows, Qt::LeftButton);
            c->cbFieldListOrder->setFocus();
            // Down moves the order one entry on, and End takes the split combo to its last entry.
            // The stored scheme is expected to hold 1 and 2 for them.
            QTest::keyClick(c->cbFieldListOrder, Qt::Key_Down);
            c->cbSplitFields->setFocus();
            QTest::keyClick(c->cbSplitFields, Qt::Key_End);
            for (int i = 0; i < c->lbFields->count(); ++i)
                fields << c->lbFields->item(i)->text();
            c->reject();
        });
        cube->trigger();
        EXPECT_TRUE(ms.done());
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(gridOnly);
    EXPECT_EQ(gridItems, (QStringList{QStringLiteral("Grid only (using TfcGridReport)"), QStringLiteral("In report (using TfrcGrid)"),
                                      QStringLiteral("In report grid with chart (using TfrcGrid and TfrcChart)")}));
    EXPECT_EQ(chartItems, (QStringList{QStringLiteral("In report (using TfrcChart)"),
                                       QStringLiteral("In report grid with chart (using TfrcGrid and TfrcChart)")}));
    EXPECT_EQ(previews, (QStringList{QStringLiteral("CUBECAPTION|SCHEMADESCRIPTION||"),
                                     QStringLiteral("CUBECAPTION|SCHEMADESCRIPTION|chart|")}));
    // By name alone GOODS would stand between DAY_ and SUM_. It comes last because it was moved to
    // the rows and used fields are split off to the end.
    EXPECT_EQ(fields, (QStringList{QStringLiteral("CNT"), QStringLiteral("DAY_"), QStringLiteral("SUM_"),
                                   QStringLiteral("GOODS")}));
    const QString scheme = sql(QStringLiteral("select FAST_SCHEME from FAST_CUBE where ID = 1")).value(0).toString();
    // The scheme is compared as text, so these checks also depend on there being no space after
    // the colons.
    EXPECT_TRUE(scheme.contains(QStringLiteral("\"fieldOrder\":1")) && scheme.contains(QStringLiteral("\"splitFields\":2")))
        << scheme.toStdString();
}

} // namespace
} // namespace tarvik::test
