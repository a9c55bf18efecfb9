// The catalogue of reports as a new user finds it in the back office's menu on the demo
// database: it lists the demo reports, and one of them runs from it to the preview.
#include "common/report/report_body.h"
#include "tarvik/app/tests/program_fixture.h"
#include "tarvik/forms/tests/window_language.h"
#include "tarvik/reports/report_designer.h"
#include "tarvik/reports/report_preview_control.h"
#include "tarvik/reports/uPREVIEW_REPORT.h"
#include "tarvik/controls/value_combo.h"
#include "tarvik/reports/uImportEx.h"
#include "tarvik/reports/uREP_REPORTS.h"
#include "test/support/modal.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QToolBar>

using namespace tarvik;
using tarvik::test::ProgramFixture;
using tarvik::test::UiScript;

namespace {

// Opens the report catalogue, its designer and the table import from the back office menu, as a
// user would, and checks what they show. Each test hands its steps to atBackOffice and starts them
// with runAs. The handler of a dialog is set before the click or trigger that opens it, because
// that call returns only when the dialog has closed. The handlers close their dialogs with reject
// and leave their findings in locals, which are checked after the program has ended.
class ReportCatalogueMenu : public ProgramFixture {};

// Writes a picture only when TARVIK_SCREENSHOT_DIR is set and not empty, so an ordinary run leaves
// no files. A picture that cannot be saved does not fail the test.
void shot(QWidget* w, const char* name)
{
    if (const QByteArray dir = qgetenv("TARVIK_SCREENSHOT_DIR"); !dir.isEmpty())
        w->grab().save(QString::fromLocal8Bit(dir) + u'/' + QLatin1String(name));
}

TEST_F(ReportCatalogueMenu, TheCatalogueOpensFromTheMenuAndADemoReportRunsToThePreview)
{
    bool visible = false, opened = false;
    // designerForeign starts with a text in it, because an empty list means success: if the
    // designer never opens, the text stays and the check fails. pages starts at -1 for the same
    // reason.
    QStringList names, designerForeign{QStringLiteral("the designer was not seen")};
    QString designerTitle;
    int pages = -1;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        QAction* a = m->action(QStringLiteral("acREP_REPORTS"));
        visible = a && a->isVisible() && a->isEnabled();
        if (!visible)
            return;
        a->trigger();
        QTest::qWait(50);
        TfREP_REPORTS* f = nullptr;
        // The catalogue is a window inside the main window's MDI area, so it is found by the type
        // of the widget its subwindow holds.
        for (QMdiSubWindow* sub : m->mdi->subWindowList())
            if (auto* c = qobject_cast<TfREP_REPORTS*>(sub->widget()))
                f = c;
        if (!f)
            return;
        opened = true;
        dataset::Query* q = f->frMaster->qr();
        q->fetchAll();
        for (int i = 0; i < q->rowCount(); ++i)
            names << q->cellValue(i, q->fieldIndex(QStringLiteral("NAME"))).toString();
        shot(f, "report_catalogue.png");
        // Makes this report the current row, which the design action opens. It comes after the
        // loop that collects the names.
        if (!q->locate(QStringLiteral("NAME"), {QStringLiteral("Рахунок")}))
            return;
        tarvik::test::ModalScript modal;
        modal.then([&](QWidget* w) {
            auto* d = qobject_cast<TReportDesigner*>(w);
            // A dialog other than the designer is closed so that the run can go on; the starting
            // values then fail the checks.
            if (!d)
                return static_cast<void>(qobject_cast<QDialog*>(w)->reject());
            shot(d, "report_catalogue_designer.png");
            designerForeign = tarvik::test::ForeignTexts(d);
            designerTitle = d->windowTitle();
            // The preview comes up modal over the designer (a timer of its own answers it).
            tarvik::test::onNextModal([&](QWidget* p) {
                if (auto* preview = qobject_cast<TfPREVIEW_REPORT*>(p)) {
                    pages = preview->PreviewControl()->pageCount();
                    shot(preview, "report_catalogue_preview.png");
                }
                qobject_cast<QDialog*>(p)->reject();
            });
            // The click comes back once the preview has been answered, and only then is the
            // designer closed beneath it.
            d->btPreview->click();
            d->reject();
        });
        f->acDesign->trigger();
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(visible);
    EXPECT_TRUE(opened);
    EXPECT_TRUE(names.contains(QStringLiteral("Чек"))) << names.join(u',').toStdString();
    EXPECT_TRUE(names.contains(QStringLiteral("Рахунок")));
    EXPECT_GE(pages, 1);
    // The designer speaks the user's language.
    EXPECT_TRUE(designerForeign.isEmpty()) << designerForeign.join(u'\n').toStdString();
    EXPECT_TRUE(designerTitle.startsWith(QStringLiteral("Конструктор звіту"))) << designerTitle.toStdString();
}

// Opens the import dialog and pastes a small table into it. The checks cover the menu entry, the
// opening and the number of import kinds; the pasted table shows in the screenshot.
TEST_F(ReportCatalogueMenu, TheImportFromATableOpensFromTheMenuWithItsKinds)
{
    bool visible = false, shown = false;
    int kinds = -1;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        QAction* a = m->action(QStringLiteral("acImportEx"));
        visible = a && a->isVisible() && a->isEnabled();
        if (!visible)
            return;
        tarvik::test::onNextModal([&](QWidget* w) {
            if (auto* f = qobject_cast<TfImportEx*>(w)) {
                shown = true;
                kinds = f->cbImportType->count();
                f->cbImportType->setCurrentIndex(2);
                // Two rows of two cells: tabs part the cells and CR LF ends a row. The price 32,5
                // has a decimal comma. The clipboard must be filled before the paste button is
                // clicked.
                QGuiApplication::clipboard()->setText(QStringLiteral("Кава\t32,5\r\nЧай\t18\r\n"));
                f->btCtrlV->click();
                shot(f, "paste_import.png");
            }
            qobject_cast<QDialog*>(w)->reject();
        });
        a->trigger();
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(visible);
    EXPECT_TRUE(shown);
    EXPECT_EQ(kinds, 4);
}

// Clicks controls on the designer's palette and reads the result from the report's body text,
// which is parsed once before the clicks and once after them.
TEST_F(ReportCatalogueMenu, TheDesignersPalettePutsTheProgramsControlsOnTheBodysDialogPage)
{
    QString category;
    QStringList controls;
    std::vector<report::DialogControl> placed;
    std::size_t pagesBefore = 0, pagesAfter = 0;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        m->action(QStringLiteral("acREP_REPORTS"))->trigger();
        QTest::qWait(50);
        TfREP_REPORTS* f = nullptr;
        for (QMdiSubWindow* sub : m->mdi->subWindowList())
            if (auto* c = qobject_cast<TfREP_REPORTS*>(sub->widget()))
                f = c;
        if (!f || !f->frMaster->qr()->locate(QStringLiteral("NAME"), {QStringLiteral("Рахунок")}))
            return;
        tarvik::test::ModalScript modal;
        modal.then([&](QWidget* w) {
            auto* d = qobject_cast<TReportDesigner*>(w);
            if (!d)
                return static_cast<void>(qobject_cast<QDialog*>(w)->reject());
            category = d->tbControls->windowTitle();
            // Only actions whose object name begins with "ufrx" are counted, so anything else on
            // the toolbar does not affect the number.
            for (QAction* a : d->tbControls->actions())
                if (a->objectName().startsWith(QLatin1String("ufrx")))
                    controls << a->objectName();
            pagesBefore = report::parseBody(d->edBody->toPlainText().toUtf8()).pages.size();
            // A lookup tree, then two check boxes: each is clicked on the palette.
            for (const char* name : {"ufrxLookupTree_LookupTree", "ufrxCheckBox_CheckBox", "ufrxCheckBox_CheckBox"})
                if (QWidget* b = d->tbControls->widgetForAction(
                        d->tbControls->findChild<QAction*>(QString::fromLatin1(name))))
                    QTest::mouseClick(b, Qt::LeftButton);
            shot(d, "report_designer_palette.png");
            const report::ReportBody body = report::parseBody(d->edBody->toPlainText().toUtf8());
            pagesAfter = body.pages.size();
            // front() must not be called on an empty list. Without a dialog page placed stays
            // empty, and the size assertion reports it.
            if (!body.dialogs.empty())
                placed = body.dialogs.front().controls;
            d->reject();
        });
        f->acDesign->trigger();
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(category, QStringLiteral("TARVIK"));
    EXPECT_EQ(controls.size(), 10);
    // These are prefixes of object names: "ufrxCheckBox" is met by "ufrxCheckBox_CheckBox". On
    // failure the message gives the prefix that no action has.
    for (const char* resource : {"ufrxButtonEdit", "ufrxLabel", "ufrxBitBtn", "ufrxButton", "ufrxHelpButton",
                                 "ufrxRadioButton", "ufrxCheckBox", "ufrxLookupTree", "ufrxDateTimeEditor"})
        EXPECT_TRUE(std::any_of(controls.begin(), controls.end(),
                                [&](const QString& n) { return n.startsWith(QLatin1String(resource)); }))
            << resource;
    // The body keeps its pages and gains a dialog page holding the three, one under another.
    EXPECT_GE(pagesBefore, 1u);
    // Dialog pages are kept in a list apart from the report's pages, so adding controls must leave
    // this count as it was.
    EXPECT_EQ(pagesAfter, pagesBefore);
    // An assertion, because the lines below index the three controls.
    ASSERT_EQ(placed.size(), 3u);
    EXPECT_EQ(placed[0].kind, report::ControlKind::LookupTree);
    EXPECT_EQ(placed[0].name, QStringLiteral("LookupTree1"));
    // Numbers run separately for each kind: the first check box is 1 although a lookup tree was
    // placed before it, and the second is 2.
    EXPECT_EQ(placed[1].name, QStringLiteral("CheckBox1"));
    EXPECT_EQ(placed[2].name, QStringLiteral("CheckBox2"));
    EXPECT_EQ(placed[2].variable, QStringLiteral("CheckBox2"));
    // The controls may touch but not overlap, with one unit of tolerance: after a control at 10
    // with height 20, the next must lie below 29.
    EXPECT_GT(placed[1].y, placed[0].y + placed[0].height - 1);
    EXPECT_GT(placed[2].y, placed[1].y + placed[1].height - 1);
}

} // namespace
