// The workstation options window's grids of the custom printer reports, the scales, the
// merchants of the responsibility centres and the several fiscal devices, opened from the
// service menu: every row but the fiscal devices' is kept only when the window is
// confirmed; the fiscal devices keep their own transactions.
#include "tarvik/settings/workstation_options.h"

#include "common/options/option_manager.h"
#include "tarvik/catalogues/device_editors/uCenterRespMerchantEditor.h"
#include "tarvik/catalogues/device_editors/uFiscalDevice.h"
#include "tarvik/catalogues/device_editors/uFiscalDeviceWS.h"
#include "tarvik/catalogues/scales/scales_editor.h"
#include "tarvik/controls/UDBGrid.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/value_combo.h"
#include "tarvik/core/form_services.h"
#include "tarvik/core/record_editors.h"
#include "tarvik/core/screen_windows.h"
#include "tarvik/forms/tests/demo_form_fixture.h"
#include "tarvik/settings/settings_windows.h"
#include "tarvik/settings/uCFG_BILLARD_EDITORS.h"
#include "tarvik/settings/uSCANNING_HARDWARE.h"
#include "tarvik/settings/uWS_CUSTOM_REP_EDITOR.h"
#include "test/support/modal.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTabWidget>

using namespace tarvik;
using tarvik::test::ModalScript;

namespace {

// Works the pages of the workstation options window as a user would, opening editors on top of it,
// and checks the result in the widgets and in the database. workstationOptions queues a handler,
// opens the window for workstation 1, lets the caller's hand work on one page and then confirms or
// cancels. From inside that hand, addRow does the same for a grid's editor with a script of its
// own. The fixture owns the option manager and lends it to MainGridFrameSources, so options
// written by SQL are followed by ReloadOptions before the window opens. Screenshots are saved only
// when TARVIK_SCREENSHOT_DIR is set.
void shot(QWidget* w, const char* name)
{
    if (const QByteArray dir = qgetenv("TARVIK_SCREENSHOT_DIR"); !dir.isEmpty())
        w->grab().save(QString::fromLocal8Bit(dir) + QLatin1Char('/') + QLatin1String(name));
}

// A combo chosen from the keyboard: Home, then Down as often as given.
void chooseByKeys(QComboBox* box, int downs)
{
    // Key presses raise the combo's activated signal as a user's choice does; setCurrentIndex
    // would not.
    box->setFocus();
    // Home makes the result independent of the current item, so downs equals the index reached: 0
    // is the first item, 8 the ninth. When the first item is already current, Home changes nothing
    // and signals nothing.
    QTest::keyClick(box, Qt::Key_Home);
    for (int i = 0; i < downs; ++i)
        QTest::keyClick(box, Qt::Key_Down);
}

void typeInto(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    // The typed text replaces the old one. In the merchant edit, which shows "-1", typing 7 gives
    // "7" and not "-17".
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

class WorkstationDeviceGrids : public tarvik::test::DemoFormTest<QWidget> {
protected:
    void SetUp() override
    {
        DemoFormTest::SetUp();
        // The tests compare English texts such as "In" and "None", so both language settings are
        // fixed before a window is built.
        MainGridFrameSources().UserLngID = 2;
        m_dlg.LngID = 2;
        m_options = std::make_unique<TOptionManager>(*m_conn, 1, 1);
        // Only a raw pointer is lent here; m_options keeps the ownership and has to outlive every
        // window a test opens.
        MainGridFrameSources().wsOptions = m_options.get();
        InstallSettingsWindows();
        // The editors of other subsystems, registered by name as the program does at start.
        fiscal::RegisterFiscalDeviceForms();
        // The scales grid's editor is looked up by this name; the factory passes the owner on as
        // the dialog's parent.
        RegisterRecordEditor(QStringLiteral("fSCALES_EDITOR"),
                             [](QWidget* o) -> QDialog* { return new devices::scales::TfSCALES_EDITOR(o); });
        // With workstation 1's rows gone, a count of 1 after a test step can only come from the
        // row that the step added.
        for (const char* table :
             {"REP_CUSTOM_REPORTS", "DIC_SCALES", "CFG_WS_CENTER_RESP_MERCHANTS", "CFG_FISCALS_WORKSTATIONS"})
            run(QStringLiteral("delete from %1 where WS_ID = 1").arg(QLatin1String(table)));
    }
    void TearDown() override
    {
        // The manager is destroyed together with the fixture, after this method, so the shared
        // pointer is cleared first and cannot be left dangling.
        MainGridFrameSources().wsOptions = nullptr;
        DemoFormTest::TearDown();
    }
    // Reads through m_other, not through the m_conn that the option manager works on, so
    // uncommitted edits do not pass for stored ones.
    QVariant other(const QString& sql, const TParams& params = {}) { return DBExecValue(*m_other, sql, params); }

    // Service → workstation options for workstation 1 on the page; the hand works in it,
    // then OK or Cancel.
    void workstationOptions(const char* page, const std::function<void(TfWORKSTATION_OPTIONS*)>& hand, bool ok)
    {
        // The script is set up before the window is opened, because workstationOptions of the menu
        // returns only after the window has closed.
        ModalScript script;
        script.then([&](QWidget* w) {
            auto* f = qobject_cast<TfWORKSTATION_OPTIONS*>(w);
            // A wrong window is reported and rejected, so the blocked call returns and the test
            // can go on to its checks.
            if (!f) {
                ADD_FAILURE() << "unexpected " << w->metaObject()->className();
                static_cast<QDialog*>(w)->reject();
                return;
            }
            // Pages are found by object name, and each page is itself a QScrollArea.
            f->pages()->setCurrentWidget(f->findChild<QScrollArea*>(QString::fromLatin1(page)));
            // The window is still open here, so the hand can open editors above it; closing the
            // window is left to the lines below.
            hand(f);
            if (ok)
                f->accept();
            else
                f->reject();
        });
        mainMenuWindows().workstationOptions(nullptr, 1);
        EXPECT_TRUE(script.done());
    }

public:
    // Adds a row in the grid; the hand answers its editor, which must be the given class.
    template <class Editor> void addRow(uGeoGrid::TfrGrid* grid, const std::function<void(Editor*)>& hand)
    {
        // A fatal assertion leaves only addRow; the caller's hand goes on and the window is still
        // closed.
        ASSERT_NE(grid, nullptr);
        ModalScript script;
        script.then([&](QWidget* w) {
            // Unlike workstationOptions, addRow does not close the dialog: the hand has to accept
            // or reject the editor itself, or the trigger below never returns.
            if (auto* e = qobject_cast<Editor*>(w)) {
                hand(e);
                return;
            }
            ADD_FAILURE() << "unexpected " << w->metaObject()->className();
            static_cast<QDialog*>(w)->reject();
        });
        // Blocks until the editor is closed, so the new row can be checked right after addRow.
        grid->acAdd->trigger();
        EXPECT_TRUE(script.done());
    }
    std::unique_ptr<TOptionManager> m_options;
};

TEST_F(WorkstationDeviceGrids, ARowOfEachGridIsKeptOnlyWhenTheWindowIsConfirmed)
{
    // Ordered by name to match the first entry of the report combo, which the hand picks with zero
    // Down presses.
    const qlonglong firstReport =
        other(QStringLiteral("select first 1 ID from REP_REPORTS order by NAME")).toLongLong();
    // Every stored query is run with this id as its only parameter. Those that have no use for a
    // report take it as ":R > 0", which is true because of this check.
    ASSERT_GT(firstReport, 0);
    struct Case {
        const char* page;
        const char* shotName;
        // The fixture is passed as a WorkstationDeviceGrids pointer. Through such a pointer a
        // derived test class cannot reach protected members, which is why addRow is public.
        std::function<void(WorkstationDeviceGrids*, TfWORKSTATION_OPTIONS*)> add;
        const char* stored; // counts the row the hand made
    };
    const Case cases[] = {
        {"tsGeneral", "custom_report_editor.png",
         [](WorkstationDeviceGrids* t, TfWORKSTATION_OPTIONS* f) {
             t->addRow<TfWS_CUSTOM_REP_EDITOR>(f->frCustomRep, [](TfWS_CUSTOM_REP_EDITOR* e) {
                 // A new row is printed at check-in.
                 EXPECT_EQ(e->cbREP_TYPE_ID->currentText(), QStringLiteral("In"));
                 chooseByKeys(e->edREP_ID, 0);
                 // One step below "In", stored as REP_TYPE_ID 1.
                 chooseByKeys(e->cbREP_TYPE_ID, 1);
                 shot(e, "custom_report_editor.png");
                 e->accept();
             });
             EXPECT_FALSE(f->frCustomRep->acCopy->isVisible());
         },
         "select count(*) from REP_CUSTOM_REPORTS where WS_ID = 1 and REP_TYPE_ID = 1 and REP_ID = :R"},
        {"tsScan", "scanning_hardware_editor.png",
         [](WorkstationDeviceGrids* t, TfWORKSTATION_OPTIONS* f) {
             t->addRow<TfSCANNING_HARDWARE>(f->frScanHard, [](TfSCANNING_HARDWARE* e) {
                 // A new row is a keyboard scanner: no port to give.
                 EXPECT_FALSE(e->edCOM_PORT_NUM->isEnabled());
                 // The second interface, stored as INTERFACE 1, needs a port, so the port edit
                 // must become enabled before 3 is typed into it.
                 chooseByKeys(e->cbINTERFACE, 1);
                 EXPECT_TRUE(e->edCOM_PORT_NUM->isEnabled());
                 typeInto(e->edCOM_PORT_NUM, QStringLiteral("3"));
                 // The stored value is the item's position and not the speed: eight steps down
                 // show "19200", and the query below looks for COM_PORT_SPEED = 8.
                 chooseByKeys(e->cbCOM_PORT_SPEED, 8);
                 EXPECT_EQ(e->cbCOM_PORT_SPEED->currentText(), QStringLiteral("19200"));
                 shot(e, "scanning_hardware_editor.png");
                 e->accept();
             });
         },
         "select count(*) from CFG_HARDWARE where WS_ID = 1 and INTERFACE = 1 and COM_PORT_NUM = 3 and "
         "COM_PORT_SPEED = 8 and HARDWARE_TYPE_ID = 0 and SCAN_TYPE_ID = 0 and :R > 0"},
        {"tsScales", "workstation_scale_editor.png",
         [](WorkstationDeviceGrids* t, TfWORKSTATION_OPTIONS* f) {
             t->addRow<devices::scales::TfSCALES_EDITOR>(f->frScales, [](devices::scales::TfSCALES_EDITOR* e) {
                 // Only the name is typed. The line length of 27 and the SEND_DAY_MAX of 0 that
                 // the query asks for have to come from the new row's defaults.
                 typeInto(e->edNAME, QStringLiteral("Counter scale"));
                 shot(e, "workstation_scale_editor.png");
                 e->accept();
             });
             // The connection password is never listed.
             EXPECT_FALSE(f->frScales->GridDB()->fieldDisplay(QStringLiteral("CONNECT_PASSWORD")).visible);
         },
         "select count(*) from DIC_SCALES where WS_ID = 1 and NAME = 'Counter scale' and LINE_LENGTH = 27 "
         "and SEND_DAY_MAX = 0 and :R > 0"},
        {"tsRespCenters", "workstation_merchant_editor.png",
         [](WorkstationDeviceGrids* t, TfWORKSTATION_OPTIONS* f) {
             t->addRow<fiscal::TfCenterRespMerchantEditor>(f->frCenterRespMerchant,
                                                           [](fiscal::TfCenterRespMerchantEditor* e) {
                                                               // A new row has no merchant and does not pay through the
                                                               // terminal.
                                                               EXPECT_EQ(e->edMERCHANT->text(), QStringLiteral("-1"));
                                                               EXPECT_FALSE(e->edMERCHANT->isEnabled());
                                                               chooseByKeys(e->edCENTER_RESP_ID, 0);
                                                               // The merchant edit starts disabled and a disabled
                                                               // edit takes no keys, so the terminal box is ticked
                                                               // before the number is typed.
                                                               e->cbIS_USE_BANK_TERMINAL->click();
                                                               typeInto(e->edMERCHANT, QStringLiteral("7"));
                                                               shot(e, "workstation_merchant_editor.png");
                                                               e->accept();
                                                           });
         },
         "select count(*) from CFG_WS_CENTER_RESP_MERCHANTS where WS_ID = 1 and MERCHANT_ID = 7 and "
         "IS_USE_BANK_TERMINAL = 1 and IS_ACCOMMODATION = 0 and CENTER_RESP_ID is not null and :R > 0"},
    };
    for (const Case& c : cases) {
        // Cancel runs before OK because the confirmed row stays in the table: the count goes from
        // 0 to 1, and in the other order the cancelled pass would find the row already there.
        for (const bool ok : {false, true}) {
            // Names the failing pass, for example "tsScan Cancel".
            SCOPED_TRACE(std::string(c.page) + (ok ? " OK" : " Cancel"));
            workstationOptions(
                c.page,
                [&](TfWORKSTATION_OPTIONS* f) {
                    c.add(this, f);
                    if (ok) {
                        // The page scrolled down to its grid.
                        auto* scroll = f->findChild<QScrollArea*>(QString::fromLatin1(c.page));
                        scroll->ensureWidgetVisible(scroll->widget()->findChild<uGeoGrid::TfrGrid*>(), 0, 0);
                        shot(f, (std::string("workstation_options_") + c.page + ".png").c_str());
                    }
                },
                ok);
            // The query names the values the hand chose, so a row saved with other values counts
            // as 0 and fails the OK pass.
            EXPECT_EQ(other(QString::fromLatin1(c.stored), {firstReport}).toInt(), ok ? 1 : 0);
        }
    }
    // The confirmed rows are listed when the window opens again.
    workstationOptions(
        "tsGeneral",
        [](TfWORKSTATION_OPTIONS* f) {
            // Only tsGeneral is shown, yet the grids of the other pages are checked too: they are
            // filled without their page being visited.
            EXPECT_EQ(f->frCustomRep->RecordCount(), 1);
            EXPECT_EQ(f->frScales->RecordCount(), 1);
            EXPECT_EQ(f->frCenterRespMerchant->RecordCount(), 1);
        },
        false);
}

TEST_F(WorkstationDeviceGrids, TheFrontsScaleIsChosenAmongTheScalesOfTheGridOrNone)
{
    // 999 matches none of the workstation's scales, since SetUp has emptied its list.
    run(QStringLiteral("update or insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (1, "
                       "'FRONT_SCALES_ID', '999') matching (WS_ID, PARAM_NAME)"));
    // The manager was built in SetUp, before this row was written, so it has to read the options
    // again.
    m_options->ReloadOptions();
    // Returns the QVariant unconverted, so that a null can be told apart from an id.
    auto stored = [this] {
        return other(QStringLiteral("select PARAM_VALUE from SEC_WS_OPTIONS where WS_ID = 1 and PARAM_NAME = "
                                    "'FRONT_SCALES_ID'"));
    };
    // Without scales only "None"; a stored scale that is not the workstation's is dropped.
    workstationOptions(
        "tsScales",
        [](TfWORKSTATION_OPTIONS* f) {
            ASSERT_NE(f->cbFrontScales, nullptr);
            EXPECT_EQ(f->cbFrontScales->count(), 1);
            EXPECT_EQ(f->cbFrontScales->currentText(), QStringLiteral("None"));
        },
        true);
    // OK was pressed with "None" showing, so the 999 must be gone from the database and not merely
    // from the combo.
    EXPECT_TRUE(stored().isNull());
    // A scale added in the grid is offered at once and chosen for the front.
    workstationOptions(
        "tsScales",
        [this](TfWORKSTATION_OPTIONS* f) {
            // The scale is only in the open window at this point; the combo has to follow the grid
            // without waiting for OK.
            addRow<devices::scales::TfSCALES_EDITOR>(f->frScales, [](devices::scales::TfSCALES_EDITOR* e) {
                typeInto(e->edNAME, QStringLiteral("Front scale"));
                e->accept();
            });
            // "None" stays at index 0 and the new scale follows at index 1, hence the single Down
            // press below.
            ASSERT_EQ(f->cbFrontScales->count(), 2);
            EXPECT_EQ(f->cbFrontScales->itemText(1), QStringLiteral("Front scale"));
            chooseByKeys(f->cbFrontScales, 1);
            shot(f, "workstation_options_front_scale.png");
        },
        true);
    // The option holds the scale's ID and not its place in the combo. One OK saves both the new
    // scale and the option that refers to it.
    EXPECT_EQ(stored().toLongLong(),
              other(QStringLiteral("select ID from DIC_SCALES where WS_ID = 1 and NAME = 'Front scale'")).toLongLong());
    // Deleting it leaves only "None" again.
    workstationOptions(
        "tsScales",
        [](TfWORKSTATION_OPTIONS* f) {
            // The reopened window finds the scale again by its stored ID.
            EXPECT_EQ(f->cbFrontScales->currentText(), QStringLiteral("Front scale"));
            // The deletion must not ask, since no script is waiting for a second dialog here.
            f->frScales->askDelete = false;
            f->frScales->acDel->trigger();
            EXPECT_EQ(f->cbFrontScales->count(), 1);
        },
        true);
    // The choice has to go along with the deleted scale, otherwise the option would keep the ID of
    // a row that no longer exists.
    EXPECT_TRUE(stored().isNull());
}

TEST_F(WorkstationDeviceGrids, TheFrontOffersTheReportsLinkedToTheWorkstationOrAllWhenNoneIs)
{
    // Links left in the table would narrow the list, and the "all reports" baseline could not be
    // taken.
    run(QStringLiteral("delete from REP_FRONT"));
    run(QStringLiteral("insert into REP_REPORTS (ID, NAME, FORM_NAME, IS_SYSTEM) values (8601, 'Shift sales', "
                       "'fFRONT_REPORTS', 0)"));
    // Joins the ids in ascending order into one string, so a whole list can be compared at once.
    auto offered = [this] {
        QStringList ids;
        TResults rows;
        DBSelectRows(*m_other, QStringLiteral("select ID from FRONT_REP_SELECT(1, 1) order by ID"), {}, rows);
        for (const QVariantList& r : rows)
            ids << r.value(0).toString();
        return ids.join(QLatin1Char(','));
    };
    // Taken before anything is linked; the cancelled pass has to give exactly this list again.
    const QString everyReport = offered();
    ASSERT_TRUE(everyReport.contains(QStringLiteral("7600")));
    ASSERT_TRUE(everyReport.contains(QStringLiteral("8601")));
    QString pickedFrom;
    // Stands in for the catalogue's selection window and returns report 8601 at once, noting which
    // catalogue was asked for. No dialog opens, so adding a row here needs no ModalScript.
    formServices().pickRecords = [&](QWidget*, const QString& catalogue, bool, bool multi) {
        pickedFrom = catalogue;
        EXPECT_TRUE(multi);
        return QVariantList{8601};
    };
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        workstationOptions(
            "tsFront",
            [&](TfWORKSTATION_OPTIONS* f) {
                ASSERT_NE(f->frRepFront, nullptr);
                EXPECT_EQ(f->frRepFront->RecordCount(), 0);
                f->frRepFront->acAdd->trigger();
                EXPECT_EQ(f->frRepFront->RecordCount(), 1);
                if (ok) {
                    auto* scroll = f->findChild<QScrollArea*>(QStringLiteral("tsFront"));
                    scroll->ensureWidgetVisible(f->frRepFront, 0, 0);
                    shot(f, "workstation_options_front_reports.png");
                }
            },
            ok);
        EXPECT_EQ(pickedFrom, QStringLiteral("fREP_REPORTS"));
        // After Cancel nothing is linked and every report is still offered; after OK the single
        // link cuts the list down to "8601".
        EXPECT_EQ(offered(), ok ? QStringLiteral("8601") : everyReport);
    }
    // The replacement refers to pickedFrom, a local of this test, so it must not stay installed
    // after the test ends.
    formServices().pickRecords = nullptr;
}

TEST_F(WorkstationDeviceGrids, ATableIsAssignedToARelayBoardAndChangingItsTariffIsExplained)
{
    ASSERT_GT(other(QStringLiteral("select count(*) from DIC_TABLES")).toInt(), 0);
    // At least two tariffs are needed, because the second part of the test moves the row from the
    // first to the second.
    ASSERT_GT(other(QStringLiteral("select count(*) from DIC_PRICE_LIST")).toInt(), 1);
    workstationOptions(
        "tsBillard",
        [this](TfWORKSTATION_OPTIONS* f) {
            ASSERT_NE(f->frCFG_BILLARD_ASSIGN, nullptr);
            // No board yet: no table can be assigned.
            f->frCFG_BILLARD_ASSIGN->acAdd->trigger();
            EXPECT_EQ(f->frCFG_BILLARD_ASSIGN->RecordCount(), 0);
            // The board is not saved until OK, but the assignment grid must already accept it
            // within the same window.
            addRow<TfCFG_BILLARD_DEVICES_EDITOR>(f->frCFG_BILLARD_DEVICES, [](TfCFG_BILLARD_DEVICES_EDITOR* e) {
                chooseByKeys(e->cbDEVICE_TYPE, 1);
                typeInto(e->edCOM_PORT_NUM, QStringLiteral("4"));
                e->accept();
            });
            addRow<TfCFG_BILLARD_ASSIGN_EDITOR>(f->frCFG_BILLARD_ASSIGN, [](TfCFG_BILLARD_ASSIGN_EDITOR* e) {
                // A new assignment starts with the table, so the focus is expected there before
                // any key is pressed.
                EXPECT_EQ(e->focusWidget(), e->edTABLE_ID);
                chooseByKeys(e->edTABLE_ID, 0);
                typeInto(e->edCHANEL_NO, QStringLiteral("2"));
                // The first tariff of a new row tells nothing (a message would fail the script).
                chooseByKeys(e->edPRICE_LIST_ID, 0);
                shot(e, "billiard_assign_editor.png");
                e->accept();
            });
            EXPECT_EQ(f->frCFG_BILLARD_ASSIGN->RecordCount(), 1);
            shot(f, "workstation_options_billiards.png");
        },
        true);
    // Finds the row by the values typed above: device type 1, port 4 and channel 2. A result above
    // 0 shows that board and assignment were saved linked together, with a tariff.
    const qlonglong first =
        other(QStringLiteral("select PRICE_LIST_ID from CFG_BILLARD_ASSIGN A join CFG_BILLARD_DEVICES "
                             "D on D.ID = A.DEVICE_ID where D.WS_ID = 1 and D.DEVICE_TYPE = 1 and "
                             "D.COM_PORT_NUM = 4 and A.CHANEL_NO = 2"))
            .toLongLong();
    ASSERT_GT(first, 0);
    // Another tariff for the row: told once; back to the old one: nothing.
    QStringList told;
    // Cancelled at the end, since only the messages matter here.
    workstationOptions(
        "tsBillard",
        [&](TfWORKSTATION_OPTIONS* f) {
            ModalScript script;
            // Three dialogs are stacked: the window, this editor and the message. addRow serves
            // only the add action, so the edit action gets its own script.
            script.then([&](QWidget* w) {
                auto* e = qobject_cast<TfCFG_BILLARD_ASSIGN_EDITOR*>(w);
                ASSERT_NE(e, nullptr);
                // Queued before the key presses, because the message opens while the combo is
                // handling them.
                ModalScript message;
                message.then([&](QWidget* m) {
                    if (auto* label = m->findChild<QLabel*>(QStringLiteral("Message")))
                        told << label->text();
                    static_cast<QDialog*>(m)->accept();
                });
                // The row holds the first tariff, so Home changes nothing and Down makes the one
                // change that brings the message.
                chooseByKeys(e->edPRICE_LIST_ID, 1);
                EXPECT_TRUE(message.done());
                // Home alone returns to the saved tariff.
                chooseByKeys(e->edPRICE_LIST_ID, 0);
                e->accept();
            });
            f->frCFG_BILLARD_ASSIGN->acEdit->trigger();
            EXPECT_TRUE(script.done());
        },
        false);
    // Comparing the whole list also proves that the message came exactly once.
    EXPECT_EQ(told, QStringList{QStringLiteral("The tariff changes for every table billed at it.")});
}

TEST_F(WorkstationDeviceGrids, TheSeveralFiscalDevicesOfTheWorkstationAreKeptEvenWhenTheWindowIsCancelled)
{
    // With model 100 the page shows the list of several devices, so the option is stored before
    // the window opens.
    run(QStringLiteral("update or insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (1, 'F_MODEL', "
                       "'100') matching (WS_ID, PARAM_NAME)"));
    m_options->ReloadOptions();
    ASSERT_GT(other(QStringLiteral("select count(*) from CFG_FISCALS")).toInt(), 0);
    // Set inside the editor's hand and used after the window has closed to look up the stored row.
    qlonglong device = 0;
    workstationOptions(
        "tsFiscal",
        [&](TfWORKSTATION_OPTIONS* f) {
            ASSERT_NE(f->frFiscals, nullptr);
            // isHidden looks at the widget's own flag, so the answer does not depend on whether
            // its parents are on screen.
            EXPECT_FALSE(f->frFiscals->isHidden());
            addRow<fiscal::TfFiscalDeviceWS>(f->frFiscals, [&](fiscal::TfFiscalDeviceWS* e) {
                // Every device of the installation, by name.
                EXPECT_EQ(e->cbFiscalDevice->count(),
                          other(QStringLiteral("select count(*) from CFG_FISCALS")).toInt());
                chooseByKeys(e->cbFiscalDevice, 0);
                device = e->cbFiscalDevice->Value().toLongLong();
                shot(e, "workstation_fiscal_device_editor.png");
                e->accept();
            });
            EXPECT_EQ(f->frFiscals->RecordCount(), 1);
            shot(f, "workstation_options_fiscals.png");
            // Another model hides the list.
            auto* model = f->findChild<TUComboBoxEx*>(QStringLiteral("cbWOP_F_MODEL"));
            model->SetValue(QStringLiteral("8"));
            EXPECT_TRUE(f->frFiscals->isHidden());
            model->SetValue(QStringLiteral("100"));
        },
        false);
    ASSERT_GT(device, 0);
    // The window was cancelled, yet the row is found through m_other: the device grid had stored
    // it on its own.
    EXPECT_EQ(other(QStringLiteral("select count(*) from CFG_FISCALS_WORKSTATIONS where WS_ID = 1 and "
                                   "FISCAL_DEVICE_ID = :D"),
                    {device})
                  .toInt(),
              1);
}

} // namespace
