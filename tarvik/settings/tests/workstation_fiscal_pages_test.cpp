// The fiscal page of the workstation options window, opened from the service menu: the
// chosen printer model shows its own sub-page, options shared by several sub-pages stay
// equal in all of them, and the separate fiscal service's connection rules hold when saved.
#include "tarvik/settings/workstation_options.h"

#include "common/options/option_manager.h"
#include "tarvik/controls/UButtonEdit.h"
#include "tarvik/controls/value_combo.h"
#include "tarvik/core/screen_windows.h"
#include "tarvik/forms/tests/demo_form_fixture.h"
#include "tarvik/settings/settings_windows.h"
#include "test/support/modal.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>

using namespace tarvik;
using tarvik::test::ModalScript;

namespace {

// Drives the fiscal page of the workstation options window: choosing a printer model, typing into
// that model's sub-page and reading back the saved options. fiscalPage opens the window for
// workstation 1, runs the caller's hand on the page and then confirms or cancels; stored then
// reads one option through m_other. SetUp removes the workstation's fiscal options and reloads the
// manager, so a value found later was written by the test or by the window's own saving. The input
// helpers use the keyboard, so the window reacts as it does to a user.
void shot(QWidget* w, const QString& name)
{
    if (const QByteArray dir = qgetenv("TARVIK_SCREENSHOT_DIR"); !dir.isEmpty()) {
        // The page lays itself out anew for the sub-page just shown.
        QCoreApplication::processEvents();
        w->grab().save(QString::fromLocal8Bit(dir) + QLatin1Char('/') + name);
    }
}

// A combo chosen from the keyboard: Home, then Down as often as needed.
void chooseByKeys(QComboBox* box, int index)
{
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(box, Qt::Key_Down);
    // Down stops at the end of the list and skips disabled items, so the place reached is checked
    // and not assumed.
    ASSERT_EQ(box->currentIndex(), index);
}

// The value combo's item with that code, chosen from the keyboard.
void chooseCode(TUComboBoxEx* box, int code)
{
    ASSERT_NE(box, nullptr);
    // A model's code is not its position in the list, so the item is looked up by value and then
    // reached by its index.
    for (int i = 0; i < box->count(); ++i)
        if (box->GetValueOfIndex(i).toInt() == code)
            return chooseByKeys(box, i);
    FAIL() << "no item with the code " << code;
}

void typeInto(QWidget* edit, const QString& text)
{
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    // Takes any widget, so the old text is selected by keys; this works in a spin box as well as
    // in a line edit, where selectAll would need the exact type.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

class WorkstationFiscalPages : public tarvik::test::DemoFormTest<QWidget> {
protected:
    void SetUp() override
    {
        DemoFormTest::SetUp();
        m_options = std::make_unique<TOptionManager>(*m_conn, 1, 1);
        MainGridFrameSources().wsOptions = m_options.get();
        InstallSettingsWindows();
        // The prefix FP has no underscore so that names such as FP54_CreditN are caught too.
        // STARTING WITH takes the underscore in the others literally, unlike LIKE.
        run(QStringLiteral("delete from SEC_WS_OPTIONS where WS_ID = 1 and (PARAM_NAME starting with 'F_' or "
                           "PARAM_NAME starting with 'FP' or PARAM_NAME starting with 'KFS_' or PARAM_NAME starting "
                           "with 'FISCAL_')"));
        // The manager was built before the deletion and has to read the options again.
        m_options->ReloadOptions();
    }
    void TearDown() override
    {
        // m_options is destroyed only with the fixture, so the borrowed pointer is withdrawn
        // before that.
        MainGridFrameSources().wsOptions = nullptr;
        DemoFormTest::TearDown();
    }
    // A null value becomes an empty string here, so an emptied option is checked with isEmpty.
    QString stored(const char* option)
    {
        return DBExecValue(*m_other,
                           QStringLiteral("select PARAM_VALUE from SEC_WS_OPTIONS where WS_ID = 1 and PARAM_NAME = :N"),
                           {QString::fromLatin1(option)})
            .toString();
    }
    // Service → workstation options for workstation 1, on the fiscal page; the hand works
    // in it, then OK or Cancel.
    void fiscalPage(const std::function<void(TfWORKSTATION_OPTIONS*)>& hand, bool ok)
    {
        ModalScript script;
        script.then([&](QWidget* w) {
            auto* f = qobject_cast<TfWORKSTATION_OPTIONS*>(w);
            // The stray dialog is rejected so that the menu call below can return.
            if (!f) {
                ADD_FAILURE() << "unexpected " << w->metaObject()->className();
                static_cast<QDialog*>(w)->reject();
                return;
            }
            f->pages()->setCurrentWidget(f->findChild<QScrollArea*>(QStringLiteral("tsFiscal")));
            hand(f);
            if (ok)
                f->accept();
            else
                f->reject();
        });
        mainMenuWindows().workstationOptions(nullptr, 1);
        EXPECT_TRUE(script.done());
    }
    template <class W> static W* find(QWidget* f, const char* name)
    {
        W* w = f->findChild<W*>(QString::fromLatin1(name));
        // ASSERT cannot be used in a function that returns a value, so a missing control is
        // reported by name and null is returned.
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    std::unique_ptr<TOptionManager> m_options;
};

TEST_F(WorkstationFiscalPages, EachModelShowsItsOwnSubPageAndTheModelOfSeveralDevicesNone)
{
    // Some models share a sub-page: 4 and 10, 11 and 16, 14 and 17. For these the control tells
    // more than the page name, as with 11 and 16, which each show a control of their own.
    const struct {
        int model;
        const char* page; // nullptr: no sub-page at all
        const char* shownControl;
    } cases[] = {
        {0, "tsFPNone", nullptr},
        {12, "tsFPVikingP10", "edWOP_F_INDICATOR"},
        {13, "tsFPVikingP20", "edVikingP20WOP_F_INDICATOR"},
        {3, "tsFPMaria", "chWOP_FP_MARIA_OPEN_CASH_BOX"},
        {11, "tsFPUniversal", "cbWOP_UNIVERSAL_FISCAL_TYPE"},
        {16, "tsFPUniversal", "cbWOP_FP_UN_CONNECT_TYPE"},
        {7, "tsFPDatecs", "sWOP_F_BR"},
        {4, "tsFPExellio", "sExellioWOP_F_BR"},
        {10, "tsFPExellio", "sExellioWOP_F_BR"},
        {5, "tsFPIKS", "chWOP_F_CALC_REST"},
        {2, "tsFPMiniFP01", "edMiniFP01WOP_F_INDICATOR"},
        {1, "tsFPMiniFP6", "sMiniFP6WOP_F_TIME_RANGE"},
        {9, "tsFPMiniFP54", "cbWOP_FP54_CreditN"},
        {8, "tsFPMiniFP81", "cbWOP_FP81_CreditN"},
        {6, "tsFPMini500", "edMini500WOP_F_HEADER"},
        {14, "tsFPEmap", "cbWOP_EMAP_TEMPO_3_SPEED"},
        {17, "tsFPEmap", "cbWOP_EMAP_TEMPO_3_SPEED"},
        {15, "tsFPMG", "edWOP_F_HOST"},
        {99, "tsFPService", "cbWOP_KFS_TYPE"},
        {100, nullptr, nullptr},
    };
    fiscalPage(
        [&](TfWORKSTATION_OPTIONS* f) {
            auto* stack = find<QStackedWidget>(f, "pcFiscalModels");
            auto* model = find<TUComboBoxEx>(f, "cbWOP_F_MODEL");
            ASSERT_TRUE(stack && model);
            for (const auto& c : cases) {
                SCOPED_TRACE(c.model);
                // All models are chosen in one open window, so each step also checks that the
                // controls of the model before it are hidden again.
                chooseCode(model, c.model);
                // Only model 0 hides these two boxes; model 100 shows them although it has no
                // sub-page.
                EXPECT_EQ(find<QWidget>(f, "chWOP_FISCAL_SERVICE")->isVisible(), c.model > 0);
                EXPECT_EQ(find<QWidget>(f, "chWOP_USE_FRONT_CASH")->isVisible(), c.model > 0);
                if (!c.page) {
                    // With model 100 the grid of devices takes the place of the sub-pages. The
                    // loop moves on here because there is no page name to compare.
                    EXPECT_FALSE(stack->isVisible());
                    EXPECT_TRUE(f->frFiscals->isVisible());
                    continue;
                }
                EXPECT_TRUE(stack->isVisible());
                EXPECT_FALSE(f->frFiscals->isVisible());
                EXPECT_EQ(stack->currentWidget()->objectName(), QString::fromLatin1(c.page));
                // Only the empty page of model 0 has no control to look for.
                if (c.shownControl) {
                    EXPECT_TRUE(find<QWidget>(f, c.shownControl)->isVisible());
                }
                // The CheckBox model speaks one family: its list and models are hidden.
                if (c.model == 11 || c.model == 16) {
                    // Both codes open the same sub-page, so the difference has to show in the
                    // controls on it.
                    EXPECT_EQ(find<QWidget>(f, "cbWOP_UNIVERSAL_FISCAL_TYPE")->isVisible(), c.model == 11);
                    EXPECT_EQ(find<QWidget>(f, "mUniversalFamilyModels")->isVisible(), c.model == 11);
                }
                // The whole page, scrolled or not.
                shot(stack->parentWidget(), QStringLiteral("workstation_fiscal_%1.png").arg(c.model));
            }
        },
        false);
}

TEST_F(WorkstationFiscalPages, AHeaderTypedOnTheMariaPageIsStoredWithTheDatecsModelChosen)
{
    fiscalPage(
        [&](TfWORKSTATION_OPTIONS* f) {
            auto* model = find<TUComboBoxEx>(f, "cbWOP_F_MODEL");
            chooseCode(model, 3);
            auto* mariaHeader = find<QLineEdit>(f, "edWOP_F_HEADER");
            ASSERT_TRUE(mariaHeader->isVisible());
            // Typed while model 3 is chosen; changing the model afterwards must not lose it.
            typeInto(mariaHeader, QStringLiteral("Cafe Lipa"));
            chooseCode(model, 7);
            // The Datecs page shows what was typed on the Maria page; so do the others.
            auto* datecsHeader = find<QLineEdit>(f, "edDatecsWOP_F_HEADER");
            ASSERT_TRUE(datecsHeader->isVisible());
            EXPECT_EQ(datecsHeader->text(), QStringLiteral("Cafe Lipa"));
            // The IKS and Mini500 pages are not showing, so only their text is compared, not their
            // visibility.
            EXPECT_EQ(find<QLineEdit>(f, "edIKSWOP_F_HEADER")->text(), QStringLiteral("Cafe Lipa"));
            EXPECT_EQ(find<QLineEdit>(f, "edMini500WOP_F_HEADER")->text(), QStringLiteral("Cafe Lipa"));
            // The copying is checked from different starting pages: the header starts on the Maria
            // page, the time range and the speed on the Datecs page.
            typeInto(find<QSpinBox>(f, "sDatecsWOP_F_TIME_RANGE"), QStringLiteral("45"));
            EXPECT_EQ(find<QSpinBox>(f, "sWOP_F_TIME_RANGE")->value(), 45);
            typeInto(find<QSpinBox>(f, "sWOP_F_BR"), QStringLiteral("19200"));
            EXPECT_EQ(find<QSpinBox>(f, "sExellioWOP_F_BR")->value(), 19200);
        },
        true);
    EXPECT_EQ(stored("F_MODEL"), QStringLiteral("7"));
    // Several edits end in WOP_F_HEADER but there is one stored F_HEADER, so saving is right only
    // if all of them hold the same text.
    EXPECT_EQ(stored("F_HEADER"), QStringLiteral("Cafe Lipa"));
    EXPECT_EQ(stored("F_TIME_RANGE"), QStringLiteral("45"));
    EXPECT_EQ(stored("F_BR"), QStringLiteral("19200"));
    // A second opening shows that the shared values are also spread over the pages when they are
    // loaded, not only while typing.
    fiscalPage(
        [&](TfWORKSTATION_OPTIONS* f) {
            EXPECT_EQ(find<QLineEdit>(f, "edMini500WOP_F_HEADER")->text(), QStringLiteral("Cafe Lipa"));
            EXPECT_EQ(find<QSpinBox>(f, "sMiniFP6WOP_F_TIME_RANGE")->value(), 45);
        },
        false);
}

TEST_F(WorkstationFiscalPages, TheCreditPayFormIsStoredTwoAboveTheNumberShown)
{
    fiscalPage(
        [&](TfWORKSTATION_OPTIONS* f) {
            chooseCode(find<TUComboBoxEx>(f, "cbWOP_F_MODEL"), 9);
            auto* credit = find<TUComboBoxEx>(f, "cbWOP_FP54_CreditN");
            ASSERT_TRUE(credit->isVisible());
            // Index 1 shows "2" and is stored as 4, so the saved number is neither the index nor
            // the text.
            chooseByKeys(credit, 1);
            EXPECT_EQ(credit->currentText(), QStringLiteral("2"));
        },
        true);
    EXPECT_EQ(stored("FP54_CreditN"), QStringLiteral("4"));
}

TEST_F(WorkstationFiscalPages, TheSeparateFiscalServicesConnectionFollowsItsPrinter)
{
    fiscalPage(
        [&](TfWORKSTATION_OPTIONS* f) {
            chooseCode(find<TUComboBoxEx>(f, "cbWOP_F_MODEL"), 99);
            auto* type = find<TUComboBoxEx>(f, "cbWOP_KFS_TYPE");
            auto* connect = find<QComboBox>(f, "cbWOP_KFS_CONNECT_TYPE");
            // The universal driver: its family and a serial port.
            chooseCode(type, 2);
            // Index 0 is the serial connection; it also sets up the next step, where the MG
            // printer has to change it.
            chooseByKeys(connect, 0);
            EXPECT_TRUE(find<QWidget>(f, "cbWOP_KFS_UNIVERSAL_TYPE")->isVisible());
            EXPECT_TRUE(find<QWidget>(f, "cbWOP_KFS_SPEED")->isVisible());
            EXPECT_TRUE(find<QWidget>(f, "sWOP_F_COM_NUM")->isVisible());
            EXPECT_FALSE(find<QWidget>(f, "edWOP_KFS_IP")->isVisible());
            EXPECT_FALSE(find<QWidget>(f, "edWOP_KFS_LOGIN")->isVisible());
            // The MG printer: always over the network, with a login, without a port.
            chooseCode(type, 1);
            // The combo was at 0 a moment ago, so the 1 comes from choosing the printer type and
            // not from a default.
            EXPECT_EQ(connect->currentIndex(), 1);
            EXPECT_FALSE(connect->isVisible());
            EXPECT_FALSE(find<QWidget>(f, "cbWOP_KFS_UNIVERSAL_TYPE")->isVisible());
            EXPECT_TRUE(find<QWidget>(f, "edWOP_KFS_IP")->isVisible());
            EXPECT_FALSE(find<QWidget>(f, "sWOP_KFS_PORT")->isVisible());
            EXPECT_FALSE(find<QWidget>(f, "cbWOP_KFS_SPEED")->isVisible());
            EXPECT_FALSE(find<QWidget>(f, "sWOP_F_COM_NUM")->isVisible());
            EXPECT_TRUE(find<QWidget>(f, "edWOP_KFS_LOGIN")->isVisible());
            EXPECT_TRUE(find<QWidget>(f, "edWOP_KFS_PASS")->isVisible());
            typeInto(find<QLineEdit>(f, "edWOP_KFS_IP"), QStringLiteral("10.0.0.7"));
        },
        true);
    EXPECT_EQ(stored("KFS_TYPE"), QStringLiteral("1"));
    // The connection combo is hidden for this printer, but its forced value must be saved all the
    // same.
    EXPECT_EQ(stored("KFS_CONNECT_TYPE"), QStringLiteral("1"));
    EXPECT_EQ(stored("KFS_IP"), QStringLiteral("10.0.0.7"));
    // Nothing was typed into the port and SetUp had deleted the option, so this 0 was written by
    // confirming the window.
    EXPECT_EQ(stored("F_COM_NUM"), QStringLiteral("0"));
}

TEST_F(WorkstationFiscalPages, ServicesOffTheFiscalPrinterKeepNoTaxGroupOrSubdivision)
{
    // A real subdivision is needed, because the page has to show it before the test can see it
    // cleared.
    const qlonglong subdivision =
        DBExecValue(*m_other, QStringLiteral("select first 1 ID from DIC_SUBDIVISION order by ID")).toLongLong();
    ASSERT_GT(subdivision, 0);
    // Plain inserts are enough here, since SetUp has removed every option that begins with FISCAL_
    // or F_.
    run(QStringLiteral(
        "insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (1, 'FISCAL_SERVICE', '1')"));
    run(QStringLiteral(
        "insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (1, 'FISCAL_SERVICE_TG', '3')"));
    run(QStringLiteral("insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (1, 'FISCAL_SERV_SUBDIV', "
                       ":S)"),
        {QString::number(subdivision)});
    run(QStringLiteral("insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (1, 'F_MODEL', '7')"));
    // Makes the four rows above known to the manager before the window reads them.
    m_options->ReloadOptions();
    fiscalPage(
        [&](TfWORKSTATION_OPTIONS* f) {
            auto* service = find<QCheckBox>(f, "chWOP_FISCAL_SERVICE");
            // These checks show that the tax group and the subdivision were loaded, so finding
            // them empty later is the work of the save.
            EXPECT_EQ(find<QComboBox>(f, "cbWOP_FISCAL_SERVICE_TG")->currentIndex(), 3);
            EXPECT_EQ(find<TUButtonEdit>(f, "edWOP_FISCAL_SERV_SUBDIV")->Value().toLongLong(), subdivision);
            ASSERT_TRUE(service->isChecked());
            // A check box reacts only to clicks on its box or its text. The centre of one
            // stretched wider than its text could miss both, so the click goes near the left edge
            // at half height.
            QTest::mouseClick(service, Qt::LeftButton, {}, QPoint(8, service->height() / 2));
            EXPECT_FALSE(service->isChecked());
        },
        true);
    EXPECT_EQ(stored("FISCAL_SERVICE"), QStringLiteral("0"));
    // Only the box was unticked, yet the tax group falls from 3 to 0 and the subdivision is
    // emptied when the window is confirmed.
    EXPECT_EQ(stored("FISCAL_SERVICE_TG"), QStringLiteral("0"));
    EXPECT_TRUE(stored("FISCAL_SERV_SUBDIV").isEmpty());
}

} // namespace
