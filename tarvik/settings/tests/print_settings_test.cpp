// The print settings of a workstation as the administrator edits them in the
// workstation options window from the service menu: the rows are kept only when the
// window is confirmed, a row must name its report unless the stored option lets mobile
// devices print offline, and the editor's rules on the matrix, mobile and printer fields.
#include "tarvik/settings/uWORKSTATION_OPTIONS_EDITOR.h"

#include "tarvik/settings/uSELF_SERVICE_EDITOR.h"

#include "common/options/option_manager.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/value_combo.h"
#include "tarvik/core/screen_windows.h"
#include "tarvik/forms/tests/demo_form_fixture.h"
#include "tarvik/settings/settings_windows.h"
#include "tarvik/settings/workstation_options.h"
#include "test/support/modal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStyleOptionViewItem>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>

using namespace tarvik;
using tarvik::test::ModalScript;

namespace {

// Saves a picture when TARVIK_SCREENSHOT_DIR is set and does nothing otherwise. The name must
// carry its extension, because the image format is taken from it.
void shot(QWidget* w, const char* name)
{
    if (const QByteArray dir = qgetenv("TARVIK_SCREENSHOT_DIR"); !dir.isEmpty())
        w->grab().save(QString::fromLocal8Bit(dir) + QLatin1Char('/') + QLatin1String(name));
}

// The modal window as the class asked for; any other one fails the test with its text
// and is closed, so the test goes on.
template <class T> T* expectModal(QWidget* w)
{
    // The caller gets null for a window of another class and has to stop there, since that window
    // has already been told to close.
    if (auto* t = qobject_cast<T*>(w))
        return t;
    auto* label = w->findChild<QLabel*>(QStringLiteral("Message"));
    ADD_FAILURE() << "unexpected " << w->metaObject()->className() << ": "
                  << (label ? label->text().toStdString() : std::string());
    // Rejecting ends the event loop of the unexpected dialog; otherwise the call that opened it
    // would keep the test waiting.
    if (auto* d = qobject_cast<QDialog*>(w))
        d->reject();
    return nullptr;
}

// A combo chosen from the keyboard: Home, then Down as often as given.
void chooseByKeys(QComboBox* box, int downs)
{
    // Home puts the combo on its first entry whatever was chosen before, so the number of Downs
    // equals the index reached: 0 gives the first entry, 2 the third. Keys also raise the signals
    // Qt keeps for a user's choice, which setCurrentIndex does not.
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Home);
    for (int i = 0; i < downs; ++i)
        QTest::keyClick(box, Qt::Key_Down);
}

// Fixture for the options window of workstation 1. The forms get their options through
// MainGridFrameSources, while the stored rows are checked through m_other, so a row that is still
// pending in the window is not mistaken for a stored one.
class PrintSettings : public tarvik::test::DemoFormTest<QWidget> {
protected:
    void SetUp() override
    {
        // The base class comes first, because the option manager below needs m_conn.
        DemoFormTest::SetUp();
        MainGridFrameSources().UserLngID = 2;
        m_dlg.LngID = 2;
        m_options = std::make_unique<TOptionManager>(*m_conn, 1, 1);
        // The forms get a plain pointer; m_options stays the owner and has to outlive their use of
        // it.
        MainGridFrameSources().wsOptions = m_options.get();
        InstallSettingsWindows();
        // The tests compare exact row counts, so rows already present for workstation 1 have to
        // go.
        run(QStringLiteral("delete from CFG_PRINT_SETTINGS where WS_ID = 1"));
        run(QStringLiteral("delete from SEC_WS_OPTIONS where WS_ID = 1 and PARAM_NAME = 'ANDROID_OFFLINE'"));
    }
    void TearDown() override
    {
        // Cleared before the base class tears down and before m_options is destroyed with the
        // fixture, so the global never points to a dead manager.
        MainGridFrameSources().wsOptions = nullptr;
        DemoFormTest::TearDown();
    }
    QVariant other(const QString& sql, const TParams& params = {}) { return DBExecValue(*m_other, sql, params); }
    int rows() { return other(QStringLiteral("select count(*) from CFG_PRINT_SETTINGS where WS_ID = 1")).toInt(); }
    // Service → workstation options for workstation 1, on its print page; the hand works
    // in it, then OK or Cancel.
    void workstationOptions(const std::function<void(TfWORKSTATION_OPTIONS*)>& hand, bool ok)
    {
        // The step is queued before the window opens, because the menu call does not return until
        // the window is closed.
        ModalScript script;
        script.then([&](QWidget* w) {
            auto* f = expectModal<TfWORKSTATION_OPTIONS>(w);
            if (!f)
                return;
            f->pages()->setCurrentWidget(f->findChild<QScrollArea*>(QStringLiteral("tsPrint")));
            hand(f);
            // The window is closed here, so hand must leave it open and close whatever it opened
            // itself.
            if (ok)
                f->accept();
            else
                f->reject();
        });
        mainMenuWindows().workstationOptions(nullptr, 1);
        // Without this check a window that never opened would pass unnoticed, as none of the
        // expectations inside hand would have run.
        EXPECT_TRUE(script.done());
    }
    // Adds a row in the print settings grid; the hand answers the editor.
    void addRow(TfWORKSTATION_OPTIONS* f, const std::function<void(TfWORKSTATION_OPTIONS_EDITOR*)>& hand)
    {
        // A failed ASSERT leaves just this function; the caller's step goes on and closes the
        // window as usual.
        ASSERT_NE(f->frPrintSetting, nullptr);
        // A second script for the editor, which opens on top of the options window while the outer
        // script is still inside its step.
        ModalScript script;
        script.then([&](QWidget* w) {
            if (auto* e = expectModal<TfWORKSTATION_OPTIONS_EDITOR>(w))
                hand(e);
        });
        // Blocks until the editor is closed, so hand must end in accept() or reject().
        f->frPrintSetting->acAdd->trigger();
        EXPECT_TRUE(script.done());
    }
    std::unique_ptr<TOptionManager> m_options;
};

// Runs three states of the stored option: no row, 0 and 1. Only 1 lets a row without a report
// through. With 1 the grid shows one record while the table still has none, and the table has one
// after the window's OK.
TEST_F(PrintSettings, ARowWithoutAReportIsRefusedUnlessTheStoredOptionLetsMobileDevicesPrintOffline)
{
    struct Case {
        const char* stored;  // ANDROID_OFFLINE in the database, nullptr for no row
        bool accepted;
    };
    const Case cases[] = {{nullptr, false}, {"0", false}, {"1", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "none");
        // The pass with 0 leaves its row behind, so the option is removed before the next value is
        // inserted; the pass without a row depends on this too.
        run(QStringLiteral("delete from SEC_WS_OPTIONS where WS_ID = 1 and PARAM_NAME = 'ANDROID_OFFLINE'"));
        if (c.stored)
            run(QStringLiteral("insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (1, 'ANDROID_OFFLINE', :V)"),
                {QString::fromLatin1(c.stored)});
        // The manager was created in SetUp, before this SQL changed the table, so it has to read
        // the options again.
        m_options->ReloadOptions();
        QStringList warnings;
        workstationOptions(
            [&](TfWORKSTATION_OPTIONS* f) {
                // Checked in the window but not yet stored: it does not count.
                if (auto* box = f->findChild<QCheckBox*>(QStringLiteral("chWOP_ANDROID_OFFLINE")); box && !c.stored)
                    box->setChecked(true);
                addRow(f, [&](TfWORKSTATION_OPTIONS_EDITOR* e) {
                    // Has to be ready before accept(), since the refusal shows its message from
                    // inside that call. In the accepted case no message comes and the list of
                    // warnings stays empty.
                    ModalScript warning;
                    warning.okMessage();
                    e->accept();
                    // A refused accept() leaves the editor open, which is how the two outcomes are
                    // told apart here. It then has to be rejected, or adding the row would never
                    // return.
                    if (e->isVisible()) {
                        // Gives the event loop 50 ms to repaint the editor after the message has
                        // closed, before the picture is taken.
                        QTest::qWait(50);
                        warnings = warning.messages;
                        shot(e, "print_settings_editor.png");
                        e->reject();
                    }
                });
                EXPECT_EQ(f->frPrintSetting->RecordCount(), c.accepted ? 1 : 0);
                // Only the window's OK stores the row.
                EXPECT_EQ(rows(), 0);
            },
            true);
        EXPECT_EQ(rows(), c.accepted ? 1 : 0);
        EXPECT_EQ(warnings, c.accepted ? QStringList{} : QStringList{QStringLiteral("Choose the report to print")});
        // Puts the table back to no rows, so that the next case counts from zero.
        run(QStringLiteral("delete from CFG_PRINT_SETTINGS where WS_ID = 1"));
    }
}

// Goes through the editor's rules in one sitting, once with the window cancelled and once
// confirmed, then reads the single stored row field by field.
TEST_F(PrintSettings, TheEditorsRulesOnTheMatrixExportTheMobilePrinterAndTheDefaultPrinterAreStored)
{
    // The test picks no report, so the row is acceptable just because of this option.
    run(QStringLiteral("insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (1, 'ANDROID_OFFLINE', '1')"));
    // HARD_ID ties the workstation to the two snapshot rows below, which supply the printers
    // offered in the editor.
    run(QStringLiteral("update SEC_WORKSTATIONS set HARD_ID = 'PRINT-TEST' where ID = 1"));
    run(QStringLiteral("insert into SYS_HARDWARE_SNAPSHOT (HARD_ID, PRINTER) values ('PRINT-TEST', 'Kitchen')"));
    run(QStringLiteral("insert into SYS_HARDWARE_SNAPSHOT (HARD_ID, PRINTER) values ('PRINT-TEST', 'Bar')"));
    // The cancelled pass comes first and must leave no row; the confirmed pass then leaves exactly
    // one.
    for (const bool windowOk : {false, true}) {
        SCOPED_TRACE(windowOk);
        workstationOptions(
            [&](TfWORKSTATION_OPTIONS* f) {
                addRow(f, [&](TfWORKSTATION_OPTIONS_EDITOR* e) {
                    // The printers the workstation reported.
                    ASSERT_EQ(e->cbPrinter->count(), 2);
                    // Bar was inserted after Kitchen but is listed first, so the list does not
                    // follow the order of insertion.
                    EXPECT_EQ(e->cbPrinter->itemText(0), QStringLiteral("Bar"));
                    EXPECT_FALSE(e->btMatrixSettings->isEnabled());
                    e->chbIS_MATRIX->click();
                    EXPECT_TRUE(e->btMatrixSettings->isEnabled());
                    EXPECT_TRUE(e->edFileName->isEnabled());
                    // A mask of 0 opens with every switch off; borders and leading spaces
                    // give 24.
                    ModalScript matrix;
                    // Queued before the button is clicked, because the click blocks until the
                    // matrix window is closed.
                    matrix.then([&](QWidget* w) {
                        auto* m = expectModal<TfMatrixExportSettings>(w);
                        if (!m)
                            return;
                        for (QCheckBox* s : m->switches)
                            EXPECT_FALSE(s->isChecked());
                        m->findChild<QCheckBox*>(QStringLiteral("chbBorders"))->click();
                        m->findChild<QCheckBox*>(QStringLiteral("chbLeadSpaces"))->click();
                        // More decimals than are kept: 1.23456 is read back from the table as
                        // 1.2346.
                        m->edScaleX->setValue(1.23456);
                        m->accept();
                    });
                    e->btMatrixSettings->click();
                    EXPECT_TRUE(matrix.done());
                    // Manually: the model is cleared and off, port, paper and code page on.
                    chooseByKeys(e->cbMODEL_ID, 0);
                    // Index 0 of this combo is by model, index 1 is manual. A model was chosen
                    // just before, so that the empty index checked below shows a real clearing and
                    // not the initial state.
                    chooseByKeys(e->cbSETTINGS_TYPE_ID, 1);
                    EXPECT_EQ(e->cbSETTINGS_TYPE_ID->currentText(), QStringLiteral("Manually"));
                    EXPECT_FALSE(e->cbMODEL_ID->isEnabled());
                    EXPECT_EQ(e->cbMODEL_ID->currentIndex(), -1);
                    // The field behind the combo has to be empty as well, not just the text on
                    // screen.
                    EXPECT_TRUE(e->DataSource()->value(QStringLiteral("MODEL_ID")).isNull());
                    EXPECT_TRUE(e->cbPORT_ID->isEnabled());
                    // Port and paper get values here so that the nulls read from the table at the
                    // end prove they were cleared on the way back.
                    chooseByKeys(e->cbPORT_ID, 2);
                    chooseByKeys(e->cbPAPER_ID, 1);
                    // Back to by model: port, paper and code page are cleared.
                    chooseByKeys(e->cbSETTINGS_TYPE_ID, 0);
                    EXPECT_TRUE(e->cbMODEL_ID->isEnabled());
                    EXPECT_FALSE(e->cbPORT_ID->isEnabled());
                    chooseByKeys(e->cbMODEL_ID, 1);
                    // The default printer empties the printer's name.
                    e->cbPrinter->setCurrentIndex(1);
                    // Kitchen, at index 1, was selected just before, so there is a name for this
                    // click to remove.
                    e->chbIS_USE_DEF_PRINTER->click();
                    EXPECT_FALSE(e->cbPrinter->isEnabled());
                    EXPECT_TRUE(e->cbPrinter->currentText().isEmpty());
                    shot(e, "print_settings_editor_rules.png");
                    // Adds the row to the window's grid; whether it reaches the table depends on
                    // windowOk.
                    e->accept();
                });
                EXPECT_EQ(f->frPrintSetting->RecordCount(), 1);
                shot(f, "workstation_options_print.png");
            },
            windowOk);
        // An ASSERT, because the field checks after the loop need the row of the confirmed pass.
        ASSERT_EQ(rows(), windowOk ? 1 : 0);
    }
    TParams row;
    // The values come back in the order of the column list, so the positions below have to change
    // along with it. The coalesce makes a missing printer name and an empty one read the same.
    DBSelectRow(*m_other,
                QStringLiteral("select MTR_BIT_MASK, MTR_SCALE_X, IS_MATRIX, SETTINGS_TYPE_ID, MODEL_ID, PORT_ID, PAPER_ID, "
                               "CHARSET_ID, coalesce(PRINTER_NAME, ''), USE_DEF_PRINTER, REP_TYPE from CFG_PRINT_SETTINGS "
                               "where WS_ID = 1"),
                {}, row);
    // 24 is 8 + 16, the two switches ticked in the matrix window.
    EXPECT_EQ(row.value(0).toInt(), 24);
    EXPECT_DOUBLE_EQ(row.value(1).toDouble(), 1.2346);
    EXPECT_EQ(row.value(2).toInt(), 1);
    EXPECT_EQ(row.value(3).toInt(), 0);
    // The second model in the list, reached with one Down after the return to by model.
    EXPECT_EQ(row.value(4).toString(), QStringLiteral("GPRINTER_L80180II"));
    EXPECT_TRUE(row.value(5).isNull());
    EXPECT_TRUE(row.value(6).isNull());
    EXPECT_TRUE(row.value(7).isNull());
    EXPECT_EQ(row.value(8).toString(), QString());
    EXPECT_EQ(row.value(9).toInt(), 1);
}

// The same window's schedule of self service and the mobile POS departments.
class WorkstationGrids : public PrintSettings {
protected:
    void SetUp() override
    {
        PrintSettings::SetUp();
        // Both tables are emptied for all workstations, so the grids start without records and the
        // fixed ID 71 is free.
        run(QStringLiteral("delete from CFG_SELF_SERVICE"));
        run(QStringLiteral("delete from MPOS_DEPARTMENTS"));
    }
    // The text the schedule's grid shows for the days of its current row.
    static QString shownDays(uGeoGrid::TfrGrid* grid)
    {
        TUDBGrid* g = grid->GridDB();
        // The column is looked up by its field name, so the helper does not depend on the order of
        // the columns.
        for (int c = 0; c < g->model()->columnCount(); ++c)
            if (g->fieldNameOfColumn(c) == QLatin1String("DAY_OF_WEEK")) {
                QStyleOptionViewItem option;
                // Calls the grid's drawing handler directly with a blank option and reads the text
                // it put there, which is what a user would see instead of the raw mask.
                grid->GridOnDrawColumnCell(option, g->model()->index(grid->qr()->currentRow(), c));
                return option.text;
            }
        // Tells a missing column apart from an empty text, which is a valid result for a schedule
        // without days.
        return QStringLiteral("?");
    }
    // Gives positions in the editor's list, where 0 is Monday and 6 is Sunday.
    static QList<int> checkedDays(TfSELF_SERVICE_EDITOR* e)
    {
        QList<int> days;
        for (int i = 0; i < e->clbDAY_OF_WEEK->count(); ++i)
            if (e->clbDAY_OF_WEEK->item(i)->checkState() == Qt::Checked)
                days << i;
        return days;
    }
};

// The seven flags run from Monday to Sunday. 127 is the sum of all seven bits. 200 is above that
// and gives the whole week, not the two days its bits 64 and 8 would mark. 65 is 64 + 1 and marks
// the two ends of the week, Monday and Sunday.
TEST(DaysMask, TakenFromSundayDownAMaskAboveTheWeekChecksEveryDay)
{
    const std::array<bool, 7> all{true, true, true, true, true, true, true};
    EXPECT_EQ(DecodeDaysMask(127), all);
    EXPECT_EQ(DecodeDaysMask(200), all);
    EXPECT_EQ(DecodeDaysMask(65), (std::array<bool, 7>{true, false, false, false, false, false, true}));
    EXPECT_EQ(EncodeDaysMask(DecodeDaysMask(65)), 65);
    // Empty braces make an array of seven false flags.
    EXPECT_EQ(EncodeDaysMask({}), 0);
}

// Follows one mask through the grid, the editor and the table: 65 shows as Mon,Sun, is checked at
// positions 0 and 6, and becomes 0 once both are unchecked.
TEST_F(WorkstationGrids, AScheduleOfMondayAndSundayShowsSoInTheGridAndTheEditorAndUncheckingEveryDayStoresZero)
{
    run(QStringLiteral("insert into CFG_SELF_SERVICE (ID, WS_ID, TIME_FROM, TIME_TO, DAY_OF_WEEK) values "
                       "(71, 1, time '09:00', time '18:00', 65)"));
    workstationOptions(
        [&](TfWORKSTATION_OPTIONS* f) {
            ASSERT_NE(f->frSelfService, nullptr);
            // The edit below works on the current record, so the test cannot go on without it.
            ASSERT_EQ(f->frSelfService->RecordCount(), 1);
            EXPECT_EQ(shownDays(f->frSelfService), QStringLiteral("Mon,Sun"));
            ModalScript script;
            script.then([&](QWidget* w) {
                auto* e = expectModal<TfSELF_SERVICE_EDITOR>(w);
                if (!e)
                    return;
                EXPECT_EQ(checkedDays(e), (QList<int>{0, 6}));
                EXPECT_EQ(e->clbDAY_OF_WEEK->item(0)->text(), QStringLiteral("Mon"));
                shot(e, "self_service_editor.png");
                e->clbDAY_OF_WEEK->item(0)->setCheckState(Qt::Unchecked);
                e->clbDAY_OF_WEEK->item(6)->setCheckState(Qt::Unchecked);
                e->accept();
            });
            f->frSelfService->acEdit->trigger();
            EXPECT_TRUE(script.done());
            // The grid already shows the change after the editor's OK, while the window itself is
            // still open.
            EXPECT_EQ(shownDays(f->frSelfService), QString());
            // A new row is for every day.
            ModalScript added;
            // The first script has been used up, so the editor for the new row gets its own.
            added.then([&](QWidget* w) {
                if (auto* e = expectModal<TfSELF_SERVICE_EDITOR>(w)) {
                    EXPECT_EQ(checkedDays(e).size(), 7);
                    e->accept();
                }
            });
            f->frSelfService->acAdd->trigger();
            EXPECT_TRUE(added.done());
            f->pages()->setCurrentWidget(f->findChild<QScrollArea*>(QStringLiteral("tsSelfService")));
            shot(f, "workstation_options_self_service.png");
        },
        true);
    EXPECT_EQ(other(QStringLiteral("select DAY_OF_WEEK from CFG_SELF_SERVICE where ID = 71")).toInt(), 0);
    // Row 71 holds 0 by now, so the one row with 127 is the row added with all seven days checked.
    EXPECT_EQ(other(QStringLiteral("select count(*) from CFG_SELF_SERVICE where WS_ID = 1 and DAY_OF_WEEK = 127")).toInt(), 1);
}

TEST_F(WorkstationGrids, AMobilePosDepartmentIsKeptForTheWorkstationOnlyWhenTheWindowIsConfirmed)
{
    // Takes the lowest ID present instead of assuming a particular one.
    const qlonglong subdivision = other(QStringLiteral("select first 1 ID from DIC_SUBDIVISION order by ID")).toLongLong();
    // Cancel first again, so that the confirmed pass starts from an empty table.
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        workstationOptions(
            [&](TfWORKSTATION_OPTIONS* f) {
                ASSERT_NE(f->frPOSDeparts, nullptr);
                ModalScript script;
                script.then([&](QWidget* w) {
                    auto* e = expectModal<TfWS_MPOS_DEP_EDITOR>(w);
                    if (!e)
                        return;
                    e->edDEPARTMENT->setFocus();
                    QTest::keyClicks(e->edDEPARTMENT, QStringLiteral("3"));
                    // Sets the field behind the lookup instead of choosing from a list; the check
                    // that follows expects the bound edit to show a text for it at once.
                    e->DataSource()->setValue(QStringLiteral("SUBDIVISION_ID"), subdivision);
                    EXPECT_FALSE(e->edSUBDIVISION_ID->text().isEmpty());
                    shot(e, "mpos_department_editor.png");
                    e->accept();
                });
                f->frPOSDeparts->acAdd->trigger();
                EXPECT_TRUE(script.done());
                // One record in both passes: the row added and cancelled in the first does not
                // turn up when the window is opened again.
                EXPECT_EQ(f->frPOSDeparts->RecordCount(), 1);
            },
            ok);
        // MPOS_ID holds the ID of the workstation whose window was opened.
        EXPECT_EQ(other(QStringLiteral("select count(*) from MPOS_DEPARTMENTS where MPOS_ID = 1 and DEPARTMENT = 3 and "
                                       "SUBDIVISION_ID = :S"),
                        {subdivision})
                      .toInt(),
                  ok ? 1 : 0);
    }
}

}  // namespace
