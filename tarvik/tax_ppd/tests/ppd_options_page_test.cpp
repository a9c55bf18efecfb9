// The PPD page of the global options window as the administrator uses it from the menu:
// the registers with their serials and payment codes, the subdivisions' departments and
// the server's address, all kept only when the window is confirmed.
#include "tarvik/tax_ppd/uPPD_DEVICES_EDITOR.h"

#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/value_combo.h"
#include "tarvik/core/screen_windows.h"
#include "tarvik/forms/tests/demo_form_fixture.h"
#include "tarvik/settings/option_rows.h"
#include "tarvik/settings/settings_windows.h"
#include "tarvik/settings/uPAYMENTS_TYPE_EDITOR.h"
#include "test/support/modal.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

using namespace tarvik;
using tarvik::ppd::TfPPD_DEVICES_EDITOR;
using tarvik::ppd::TfPPD_SUBDIV_DEP_EDITOR;
using tarvik::test::ModalScript;

namespace {

// Drives the PPD page of the global options window through its real modal windows and compares
// what the window's own queries show with what another connection reads. Each test hands its work
// to globalOptions, which queues it in a ModalScript, opens the window and answers it with OK or
// Cancel. Editors opened from inside the window get a script of their own, nested in the first, so
// the innermost window is answered first. Rows read through m_other are committed ones, which is
// how the tests tell a pending change from a kept one.
void shot(QWidget* w, const char* name)
{
    if (const QByteArray dir = qgetenv("TARVIK_SCREENSHOT_DIR"); !dir.isEmpty())
        w->grab().save(QString::fromLocal8Bit(dir) + QLatin1Char('/') + QLatin1String(name));
}

// Sends the text as key presses, so the widget's own key handling runs as it would for a user.
// Nothing is cleared first: text already in the field stays unless it is selected.
void typeInto(QWidget* w, const QString& text)
{
    w->setFocus();
    QTest::keyClicks(w, text);
}

// A combo chosen from the keyboard: Home, then Down as often as given.
void chooseByKeys(QComboBox* box, int downs)
{
    box->setFocus();
    // Home fixes the starting point, so the result does not depend on what the combo held before:
    // with downs = 2 the third entry is chosen.
    QTest::keyClick(box, Qt::Key_Home);
    for (int i = 0; i < downs; ++i)
        QTest::keyClick(box, Qt::Key_Down);
}

// The modal window as the class asked for; any other one (an error message) fails the
// test with its text and is closed, so the test goes on.
template <class T> T* expectModal(QWidget* w)
{
    if (auto* t = qobject_cast<T*>(w))
        return t;
    // The label is optional; without it the failure names only the window's class.
    auto* label = w->findChild<QLabel*>(QStringLiteral("Message"));
    ADD_FAILURE() << "unexpected " << w->metaObject()->className() << ": "
                  << (label ? label->text().toStdString() : std::string());
    // The unexpected window has to be closed here, because the call that opened it is still
    // waiting for it and the test would hang.
    if (auto* d = qobject_cast<QDialog*>(w))
        d->reject();
    else
        w->close();
    // ADD_FAILURE does not stop the test, so a caller must check for null before it uses the
    // window.
    return nullptr;
}

class PPDOptionsPage : public tarvik::test::DemoFormTest<QWidget> {
protected:
    void SetUp() override
    {
        DemoFormTest::SetUp();
        MainGridFrameSources().UserLngID = 2;
        ppd::RegisterPPDEditors();
        InstallSettingsWindows();
        // registers() counts the whole table, so the expected counts of 0 and 1 hold only when it
        // starts empty.
        run(QStringLiteral("delete from CFG_PPD_DEVICES"));
        // The test of the preset address needs a null here to begin with.
        run(QStringLiteral("update CFG_GLOBAL_OPTIONS set URL_SERVER_PPD = null where ID = 1"));
    }
    // Reads through the second connection, so a row still pending in the window's transaction is
    // not found.
    QVariant other(const QString& sql, const TParams& params = {}) { return DBExecValue(*m_other, sql, params); }
    // The global options window from the menu; the hand works in it, then OK or Cancel.
    void globalOptions(const std::function<void(TfGLOBAL_OPTIONS*)>& hand, bool ok)
    {
        // The step is queued before the window is opened, since the opening call comes back only
        // after the window has been answered. For the same reason the lambda may capture the
        // arguments by reference.
        ModalScript script;
        script.then([&](QWidget* w) {
            auto* g = expectModal<TfGLOBAL_OPTIONS>(w);
            if (!g)
                return;
            g->pages()->setCurrentWidget(g->findChild<QWidget*>(QStringLiteral("tsPPD")));
            hand(g);
            if (ok)
                g->accept();
            else
                g->reject();
        });
        mainMenuWindows().globalOptions(nullptr);
        // Fails when the window never came up; hand would then not have run and its expectations
        // would have been skipped unnoticed.
        EXPECT_TRUE(script.done());
    }
    // Adds a register MINI-500.02ME, firmware 52-05, factory number 12345 in the editor;
    // more runs inside the editor before it is answered.
    void addRegister(TfGLOBAL_OPTIONS* g, bool ok, const std::function<void(TfPPD_DEVICES_EDITOR*)>& more = {})
    {
        // This script is nested in the one that is working in the options window; it answers only
        // the editor that the add action opens.
        ModalScript script;
        script.then([&](QWidget* w) {
            auto* e = expectModal<TfPPD_DEVICES_EDITOR>(w);
            if (!e)
                return;
            typeInto(e->edNAME, QStringLiteral("Bar register"));
            // findText gives -1 for a caption that is not in the list, which would leave the combo
            // without a selection. The first test reads the ids stored for these two choices, 3
            // and 2.
            e->edCASS_TYPE_ID_NTR->setCurrentIndex(e->edCASS_TYPE_ID_NTR->findText(QStringLiteral("MINI-500.02ME")));
            e->edPO_NUM_NTR->setCurrentIndex(e->edPO_NUM_NTR->findText(QStringLiteral("52-05")));
            e->edSHOW_SERIAL->setFocus();
            // Moves the cursor to the end without selecting, so the digits go after what the field
            // already shows and do not replace it. The stored value !52-05!#57512345 ends in the
            // five typed digits.
            e->edSHOW_SERIAL->end(false);
            QTest::keyClicks(e->edSHOW_SERIAL, QStringLiteral("12345"));
            // Runs when the fields are filled but the editor is still open, so whatever it adds
            // belongs to a register that may yet be cancelled.
            if (more)
                more(e);
            shot(e, "ppd_devices_editor.png");
            if (ok)
                e->accept();
            else
                e->reject();
        });
        g->frPPD->acAdd->trigger();
        EXPECT_TRUE(script.done());
    }
    int registers() { return other(QStringLiteral("select count(*) from CFG_PPD_DEVICES")).toInt(); }
};

// The editor is confirmed in both passes and only the answer to the outer window differs. Cancel
// comes first, so a row it left behind would make the count after the second pass 2 instead of 1.
TEST_F(PPDOptionsPage, ANewRegisterTakesItsSerialsAndDefaultsAndIsKeptOnlyWhenTheWindowIsConfirmed)
{
    for (const bool windowOk : {false, true}) {
        SCOPED_TRACE(windowOk);
        globalOptions(
            [&](TfGLOBAL_OPTIONS* g) {
                addRegister(g, true);
                // The window's own query already shows the new row, although the count through the
                // other connection is still 0.
                dataset::Query* q = g->frPPD->qr();
                EXPECT_EQ(q->value(QStringLiteral("NAME")).toString(), QStringLiteral("Bar register"));
                // Written in the window's transaction: nobody else sees it yet.
                EXPECT_EQ(registers(), 0);
                shot(g, "global_options_ppd.png");
            },
            windowOk);
        // Stops the test here on a wrong count, because the checks below read the single row by
        // position.
        ASSERT_EQ(registers(), windowOk ? 1 : 0);
    }
    TParams row;
    DBSelectRow(*m_other,
                QStringLiteral("select CASS_TYPE_ID, PO_NUM_ID, SHOW_SERIAL, SERIAL_NUMBER, IS_ACTIVE, CONDITION, NAME "
                               "from CFG_PPD_DEVICES"),
                {}, row);
    EXPECT_EQ(row.value(0).toInt(), 3);
    EXPECT_EQ(row.value(1).toInt(), 2);
    EXPECT_EQ(row.value(2).toString(), QStringLiteral("!52-05!#57512345"));
    // The number is what follows the # in SHOW_SERIAL, 57512345, with ПБ put in front.
    EXPECT_EQ(row.value(3).toString(), QStringLiteral("ПБ57512345"));
    // Neither this value nor the condition below was entered in the editor, so both are defaults
    // of a new register.
    EXPECT_EQ(row.value(4).toInt(), 1);
    EXPECT_EQ(row.value(5).toString().trimmed(), QStringLiteral("FIELD"));
    EXPECT_EQ(row.value(6).toString(), QStringLiteral("Bar register"));
}

// The outer window is confirmed in both passes, so only the editor's answer can account for a
// missing register or code.
TEST_F(PPDOptionsPage, APaymentCodeOfANewRegisterStoresItFirstAndCancellingTheEditorRemovesItAgain)
{
    // The editor answered with OK keeps the register and its code; Cancel removes both,
    // although the register had to be stored for the code.
    for (const bool editorOk : {false, true}) {
        SCOPED_TRACE(editorOk);
        run(QStringLiteral("delete from CFG_PPD_DEVICES"));
        globalOptions(
            [&](TfGLOBAL_OPTIONS* g) {
                addRegister(g, editorOk, [&](TfPPD_DEVICES_EDITOR* e) {
                    ModalScript pay;
                    pay.then([&](QWidget* w) {
                        auto* p = expectModal<TfPAYMENTS_TYPE_EDITOR>(w);
                        if (!p)
                            return;
                        typeInto(p->edPAY_NUM, QStringLiteral("4"));
                        // Two steps down from the first entry reach Card, which is stored as
                        // PAY_TYPE 2 and looked up by that number below.
                        chooseByKeys(p->edPAY_TYPE, 2);
                        EXPECT_EQ(p->edPAY_TYPE->currentText(), QStringLiteral("Card"));
                        p->accept();
                    });
                    e->frPaymentTypes->acAdd->trigger();
                    EXPECT_TRUE(pay.done());
                    EXPECT_TRUE(g->PPDWasPosted);
                    EXPECT_EQ(e->frPaymentTypes->RecordCount(), 1);
                    // The code can point to its register only because the register was stored
                    // before the code was added.
                    EXPECT_EQ(e->frPaymentTypes->qr()->value(QStringLiteral("PPD_ID")), e->DataSource()->value(QStringLiteral("ID")));
                });
                // After Cancel in the editor the register is gone from the window's grid at once,
                // before the window itself is answered.
                EXPECT_EQ(g->frPPD->RecordCount(), editorOk ? 1 : 0);
            },
            true);
        EXPECT_EQ(registers(), editorOk ? 1 : 0);
        EXPECT_EQ(other(QStringLiteral("select count(*) from PPD_PAYMENT_TYPES where PAY_NUM = '4' and PAY_TYPE = 2")).toInt(),
                  editorOk ? 1 : 0);
    }
}

TEST_F(PPDOptionsPage, TheServerAddressIsPresetWhenEmptyAndStoredOnlyOnOk)
{
    // Cancel comes first, so the second pass again starts from an empty address and sees the
    // preset once more.
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        globalOptions(
            [&](TfGLOBAL_OPTIONS* g) {
                EXPECT_EQ(g->edURL_SERVER_PPD->text(), QStringLiteral("https://localhost:12750/soft"));
            },
            ok);
        const QVariant stored = other(QStringLiteral("select URL_SERVER_PPD from CFG_GLOBAL_OPTIONS where ID = 1"));
        // A null is turned into an empty string, so one comparison serves both passes.
        EXPECT_EQ(stored.isNull() ? QString() : stored.toString(), ok ? QStringLiteral("https://localhost:12750/soft") : QString());
    }
    // A stored address is shown as it is.
    run(QStringLiteral("update CFG_GLOBAL_OPTIONS set URL_SERVER_PPD = 'https://ppd.example:443/soft' where ID = 1"));
    globalOptions([](TfGLOBAL_OPTIONS* g) { EXPECT_EQ(g->edURL_SERVER_PPD->text(), QStringLiteral("https://ppd.example:443/soft")); },
                  false);
}

TEST_F(PPDOptionsPage, TheDepartmentCaptionedSixtyFourOfASubdivisionStoresSixtyThree)
{
    const qlonglong subdivision = other(QStringLiteral("select first 1 ID from DIC_SUBDIVISION order by ID")).toLongLong();
    ASSERT_GT(subdivision, 0);
    // Emptied so that the select at the end can find only the row added here.
    run(QStringLiteral("delete from PPD_DEP_SUBDIV"));
    globalOptions(
        [&](TfGLOBAL_OPTIONS* g) {
            ModalScript script;
            script.then([&](QWidget* w) {
                auto* e = expectModal<TfPPD_SUBDIV_DEP_EDITOR>(w);
                if (!e)
                    return;
                e->DataSource()->setValue(QStringLiteral("SUBDIVISION_ID"), subdivision);
                e->edDEPARTAMENT->setFocus();
                // End goes to the last entry. Its caption is 64 and the stored id is one less, 63.
                QTest::keyClick(e->edDEPARTAMENT, Qt::Key_End);
                EXPECT_EQ(e->edDEPARTAMENT->currentText(), QStringLiteral("64"));
                // The subdivision was set through the data source and not picked by hand; the
                // field must still show a text for it.
                EXPECT_FALSE(e->edSUBDIVISION_ID->text().isEmpty());
                shot(e, "ppd_subdiv_dep_editor.png");
                e->accept();
            });
            g->frSubdivPed->acAdd->trigger();
            EXPECT_TRUE(script.done());
        },
        true);
    EXPECT_EQ(other(QStringLiteral("select DEPARTAMENT_ID from PPD_DEP_SUBDIV where SUBDIVISION_ID = :S"), {subdivision}).toInt(), 63);
}

}  // namespace
