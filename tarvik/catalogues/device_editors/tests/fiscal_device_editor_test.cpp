// The fiscal device editor opened from the catalogue of fiscal devices on the demo
// database: the type shows its page, the connection and service choices show their
// fields, and the value lists store their values; offscreen.
#include "tarvik/controls/value_combo.h"
#include "tarvik/catalogues/device_editors/uFiscalDevice.h"
#include "tarvik/forms/tests/demo_form_fixture.h"
#include "test/support/modal.h"

#include <QLabel>
#include <QTabWidget>

using namespace tarvik;
using namespace tarvik::fiscal;
using tarvik::test::DemoFormTest;
using tarvik::test::ModalScript;

namespace {

// The row that the tests open in the editor and then read back from CFG_FISCALS.
constexpr std::int64_t kDemoDevice = 7650;

// The user's pick of the item with this text, as the drop-down list gives it.
void pick(QWidget* w, const QString& text)
{
    // A failed ASSERT here leaves only this helper; the calling test goes on with its next step.
    auto* combo = qobject_cast<TUDBComboBoxEx*>(w);
    ASSERT_NE(combo, nullptr);
    const int i = combo->findText(text);
    ASSERT_GE(i, 0) << text.toStdString();
    // Qt emits activated for a user's choice and not for setCurrentIndex, so the signal is raised
    // by hand to run the same handlers as a real pick.
    emit combo->activated(i);
}

// Gives the object names of the visible tabs in tab order, so a comparison also proves that no
// other page is shown.
QStringList shownPages(TfFiscalDevice* ed)
{
    QStringList out;
    for (int i = 0; i < ed->ts->count(); ++i)
        if (ed->ts->isTabVisible(i))
            out << ed->ts->widget(i)->objectName();
    return out;
}

class FiscalDevices : public DemoFormTest<TfCFG_FISCALS> {
protected:
    // Reads the value from the table instead of the editor's dataset, so a test sees what was
    // really stored. The column name is joined into the text because SQL can't take it as a
    // parameter.
    QVariant column(const char* name)
    {
        return DBExecValue(*m_other, QStringLiteral("select ") + QLatin1String(name) +
                                         QStringLiteral(" from CFG_FISCALS where ID = :ID"),
                           {QVariant::fromValue<qlonglong>(kDemoDevice)});
    }
    // Opens the demo device's row in the editor, runs the steps and closes with OK.
    void editDemoDevice(const std::function<void(TfFiscalDevice*)>& steps, bool ok = true)
    {
        TfCFG_FISCALS* form = openForm(640, 380);
        // The grid action works on the current row, so the demo device must be located first.
        ASSERT_TRUE(form->frFiscals->qr()->locate(QStringLiteral("ID"), {QVariant::fromValue<qlonglong>(kDemoDevice)}));
        ModalScript script;
        // The script is set up before the action because the editor is modal: ExecuteGridAction
        // returns only after the dialog is closed, and the closing is done from inside this step.
        // That also keeps the captured references valid while the step runs.
        script.then([&](QWidget* w) {
            auto* ed = qobject_cast<TfFiscalDevice*>(w);
            ASSERT_NE(ed, nullptr);
            steps(ed);
            if (ok)
                ed->accept();
            else
                ed->reject();
        });
        form->frFiscals->ExecuteGridAction(eacEdit);
        // Without this check a dialog that never opened would skip all the expectations in the
        // steps and the test would still pass.
        EXPECT_TRUE(script.done());
    }
};

} // namespace

TEST_F(FiscalDevices, TheTypeShowsItsPage)
{
    editDemoDevice([](TfFiscalDevice* ed) {
        // The stored row opens on the page of its type.
        EXPECT_EQ(shownPages(ed), QStringList{QStringLiteral("tsMiniFP81")});
        const QString universal = QStringLiteral("tsUniversalDriver");
        // An empty page list means that no tab may be visible, and a null caption skips the
        // caption check. The kindShown flag is checked for every type, even one that doesn't show
        // the universal page.
        struct Case {
            const char* type;
            QStringList pages;
            const char* caption;
            bool kindShown;
        } cases[] = {
            {"CheckBox", {universal}, "CheckBox", false},
            {"UniversalDriver(ArtSoft)", {universal}, "UniversalDriver(ArtSoft)", true},
            {"PosnetXL2Online", {}, nullptr, true},
            {"Datecs FP-3141T", {QStringLiteral("tsDatecs")}, nullptr, true},
            {"Viking p-20", {QStringLiteral("tsViking_p20")}, nullptr, true},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.type);
            pick(ed->edFiscalType, QString::fromUtf8(c.type));
            EXPECT_EQ(shownPages(ed), c.pages);
            if (c.caption) {
                EXPECT_EQ(ed->ts->tabText(ed->ts->indexOf(ed->page(universal))), QString::fromUtf8(c.caption));
            }
            // isHidden tells whether the widget itself was hidden, whatever the state of its
            // parents. isVisible would be false for a field on a hidden page, so the
            // PosnetXL2Online case, which shows no page but expects true here, could not be
            // checked with it.
            EXPECT_EQ(!ed->control(universal, QStringLiteral("UNIVERSAL_FISCAL_TYPE_ID"))->isHidden(), c.kindShown);
            EXPECT_EQ(!ed->label(universal, QStringLiteral("UNIVERSAL_FISCAL_TYPE_ID"))->isHidden(), c.kindShown);
        }
        // The loop ends on another type, so CheckBox is picked again to be the one that OK stores.
        pick(ed->edFiscalType, QStringLiteral("CheckBox"));
        ed->grab().save(QStringLiteral(TARVIK_SHOT_DIR "/fiscal_device_editor.png"));
    });
    // One pick sets three columns: the type goes to both FISCAL_TYPE_ID and FISCAL_TYPE, and the
    // universal kind becomes 2 although the test never touches that list, which is hidden for this
    // type.
    EXPECT_EQ(column("FISCAL_TYPE_ID").toInt(), 16);
    EXPECT_EQ(column("FISCAL_TYPE").toInt(), 16);
    EXPECT_EQ(column("UNIVERSAL_FISCAL_TYPE_ID").toInt(), 2);
}

// Two pages have a list bound to the same BR_ID column but with different values behind the same
// text: "9600" gives 9600 on the Datecs page and 2 on the EMAP-TEMPO-3 page. The later pick wins,
// so 2 is what OK stores.
TEST_F(FiscalDevices, TheSpeedListsStoreASpeedOrAnIndexByPage)
{
    editDemoDevice([](TfFiscalDevice* ed) {
        pick(ed->edFiscalType, QStringLiteral("Datecs FP-3141T"));
        pick(ed->control(QStringLiteral("tsDatecs"), QStringLiteral("BR_ID")), QStringLiteral("9600"));
        EXPECT_EQ(ed->DataSource()->value(QStringLiteral("BR_ID")).toInt(), 9600);
        pick(ed->edFiscalType, QStringLiteral("EMAP-TEMPO-3"));
        pick(ed->control(QStringLiteral("tsEmapTempo3"), QStringLiteral("BR_ID")), QStringLiteral("9600"));
        EXPECT_EQ(ed->DataSource()->value(QStringLiteral("BR_ID")).toInt(), 2);
    });
    EXPECT_EQ(column("BR_ID").toInt(), 2);
    // What the drivers open the port at.
    EXPECT_EQ(column("BR").toInt(), 2);
    EXPECT_EQ(column("FISCAL_TYPE").toInt(), 14);
    // Cancel keeps the row as it was.
    editDemoDevice([](TfFiscalDevice* ed) { pick(ed->edFiscalType, QStringLiteral("Datecs FP-3141T")); }, false);
    // 14 was stored by the first run for EMAP-TEMPO-3; the second run picked Datecs and was
    // cancelled.
    EXPECT_EQ(column("FISCAL_TYPE").toInt(), 14);
}

// The picks build on one another within one editor session, so their order matters: each block
// starts from the subtype and connection left by the one before.
TEST_F(FiscalDevices, TheServiceKindDecidesTheServicePagesFields)
{
    editDemoDevice([](TfFiscalDevice* ed) {
        const QString p = QStringLiteral("tsKelvoFiscalService");
        const auto shown = [&](const char* column) { return !ed->control(p, QString::fromLatin1(column))->isHidden(); };
        pick(ed->edFiscalType, QStringLiteral("KelvoFiscalService"));
        EXPECT_EQ(shownPages(ed), QStringList{p});
        pick(ed->control(p, QStringLiteral("FISCAL_SUBTYPE")), QStringLiteral("MG_787TL"));
        // This subtype settles the connection itself: it sets USE_TCP to 1 and hides the choice,
        // leaving the network and login fields.
        EXPECT_EQ(ed->DataSource()->value(QStringLiteral("USE_TCP")).toInt(), 1);
        EXPECT_FALSE(shown("USE_TCP"));
        EXPECT_TRUE(shown("LOGIN"));
        EXPECT_TRUE(shown("PASS"));
        EXPECT_TRUE(shown("IP"));
        EXPECT_FALSE(shown("COM_NUM"));
        EXPECT_FALSE(shown("HEADER"));
        pick(ed->control(p, QStringLiteral("FISCAL_SUBTYPE")), QStringLiteral("Maria"));
        EXPECT_TRUE(shown("USE_TCP"));
        EXPECT_TRUE(shown("HEADER"));
        EXPECT_TRUE(shown("FOOTER"));
        EXPECT_FALSE(shown("LOGIN"));
        EXPECT_FALSE(shown("PORT"));
        // The com-port choice swaps the address for the port number. The speed stays hidden for
        // Maria and appears only when UniversalDriver is picked below with the com-port still
        // chosen.
        pick(ed->control(p, QStringLiteral("USE_TCP")), QStringLiteral("Use com-port"));
        EXPECT_TRUE(shown("COM_NUM"));
        EXPECT_FALSE(shown("BR_ID"));
        EXPECT_FALSE(shown("IP"));
        pick(ed->control(p, QStringLiteral("FISCAL_SUBTYPE")), QStringLiteral("UniversalDriver"));
        EXPECT_TRUE(shown("BR_ID"));
        EXPECT_TRUE(shown("UNIVERSAL_FISCAL_TYPE_ID"));
        EXPECT_TRUE(shown("CREDIT_ID"));
        EXPECT_FALSE(shown("KFP_BANK_PAY_ID"));
    });
    EXPECT_EQ(column("FISCAL_TYPE").toInt(), 99);
    EXPECT_EQ(column("FISCAL_SUBTYPE").toInt(), 2);
    // The 0 comes from the com-port pick made under Maria; changing the subtype to UniversalDriver
    // afterwards kept it.
    EXPECT_EQ(column("USE_TCP").toInt(), 0);
}
