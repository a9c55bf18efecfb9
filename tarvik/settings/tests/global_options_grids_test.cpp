// The global options window's grid of the subdivisions allowed negative stock, opened
// from the menu: its rows are written in the window's transaction and kept on OK only.
#include "tarvik/settings/option_rows.h"

#include "tarvik/catalogues/device_editors/uFiscalDevice.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/core/form_services.h"
#include "tarvik/core/screen_windows.h"
#include "tarvik/forms/tests/demo_form_fixture.h"
#include "tarvik/settings/settings_windows.h"
#include "tarvik/settings/uAUTONUMERATOR_EDITOR.h"
#include "test/support/modal.h"

#include <QAction>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTabWidget>

#include <tuple>

using namespace tarvik;
using tarvik::test::ModalScript;

namespace {

// Shared ground for the tests that open the global options window through its menu callback. They
// act on the window in a ModalScript step and check the outcome through m_other, which does not
// see rows the window has yet to commit.
class GlobalOptionsGrids : public tarvik::test::DemoFormTest<QWidget> {
protected:
    void SetUp() override
    {
        DemoFormTest::SetUp();
        // Fills empty slots only, so repeating it before each test is harmless.
        InstallSettingsWindows();
        // The device page shows the catalogue's editor, registered as the program does at start.
        fiscal::RegisterFiscalDeviceForms();
        // Starting from an empty table lets the subdivision test compare plain row counts, 0 and
        // 1.
        run(QStringLiteral("delete from CFG_SUBDIV_MINUS_ALLOW"));
    }
    void TearDown() override
    {
        // The subdivision test installs a lambda that refers to its own local variables. It has to
        // be dropped before another test could call it, and TearDown runs even when an assertion
        // ended the test early.
        formServices().pickRecords = nullptr;
        DemoFormTest::TearDown();
    }
    QVariant other(const QString& sql, const TParams& params = {}) { return DBExecValue(*m_other, sql, params); }
};

// The Cancel pass comes first on purpose: it leaves the table empty, so the OK pass can again
// expect 0 rows before its pick and 1 after it. In the opposite order the kept row would break the
// first count.
TEST_F(GlobalOptionsGrids, ASubdivisionAllowedBelowZeroIsKeptOnlyWhenTheWindowIsConfirmed)
{
    // An empty catalogue would give a null, which converts to 0, and the assertion below then
    // stops the test before it picks a subdivision that does not exist.
    const qlonglong subdivision = other(QStringLiteral("select first 1 ID from DIC_SUBDIVISION order by ID")).toLongLong();
    ASSERT_GT(subdivision, 0);
    // The subdivisions catalogue answers the pick with that subdivision; nothing chosen
    // adds nothing.
    QVariantList answer;
    QString asked;
    // The answer is captured by reference, so the step changes what the next pick returns just by
    // assigning to it.
    formServices().pickRecords = [&](QWidget*, const QString& catalogue, bool, bool) {
        asked = catalogue;
        return answer;
    };
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        ModalScript script;
        // The step must be queued before the window is opened, because the call that opens it
        // blocks until the window is closed.
        script.then([&](QWidget* w) {
            auto* g = qobject_cast<TfGLOBAL_OPTIONS*>(w);
            if (!g) {
                ADD_FAILURE() << w->metaObject()->className();
                // An unexpected window still has to be closed, or its modal loop would keep the
                // test waiting.
                static_cast<QDialog*>(w)->reject();
                return;
            }
            g->pages()->setCurrentWidget(g->findChild<QWidget*>(QStringLiteral("tsSubDivMinusAllow")));
            answer = {};
            g->frSubDivMinusAllow->acAdd->trigger();
            EXPECT_EQ(g->frSubDivMinusAllow->RecordCount(), 0);
            answer = {subdivision};
            g->frSubDivMinusAllow->acAdd->trigger();
            EXPECT_EQ(asked, QStringLiteral("fDIC_SUBDIVISION"));
            EXPECT_EQ(g->frSubDivMinusAllow->RecordCount(), 1);
            // The grid already shows 1 row while the other connection counts 0: the row exists
            // only in the window's open transaction.
            EXPECT_EQ(other(QStringLiteral("select count(*) from CFG_SUBDIV_MINUS_ALLOW")).toInt(), 0);
            if (ok)
                g->accept();
            else
                g->reject();
        });
        mainMenuWindows().globalOptions(nullptr);
        // The checks inside the step count only if it ran. Without this line a window that never
        // opened would pass the Cancel case, where 0 rows are expected anyway.
        EXPECT_TRUE(script.done());
        EXPECT_EQ(other(QStringLiteral("select count(*) from CFG_SUBDIV_MINUS_ALLOW where SUBDIVISION_ID = :S"), {subdivision})
                      .toInt(),
                  ok ? 1 : 0);
    }
}

// Two modal windows are nested here: the editor's script is set up inside the outer window's step,
// because the editor opens from there. The editor is accepted and the outer window rejected, which
// shows whose decision the device row follows.
TEST_F(GlobalOptionsGrids, ANewFiscalDeviceStartsWithItsDefaultsAndCancellingTheWindowKeepsIt)
{
    // Removes a row left by an earlier run, so the select by name at the end can only find the
    // device added here.
    run(QStringLiteral("delete from CFG_FISCALS where NAME = 'Hall register'"));
    QVariantMap inEditor;
    ModalScript script;
    script.then([&](QWidget* w) {
        auto* g = qobject_cast<TfGLOBAL_OPTIONS*>(w);
        if (!g) {
            ADD_FAILURE() << w->metaObject()->className();
            static_cast<QDialog*>(w)->reject();
            return;
        }
        g->pages()->setCurrentWidget(g->findChild<QWidget*>(QStringLiteral("tsFiscals")));
        ModalScript editor;
        editor.then([&](QWidget* e) {
            auto* d = qobject_cast<QDialog*>(e);
            ASSERT_NE(d, nullptr);
            // The new record's values are read from the grid's query while the editor is open and
            // before anything is typed, so they are the defaults and not the user's input. They
            // are compared after both windows have closed.
            dataset::Query* q = g->frFiscals->qr();
            for (const char* n : {"FISCAL_TYPE_ID", "COM_NUM", "TIME_RANGE", "KFP_BANK_PAY_ID", "USE_TCP", "PORT", "BR_ID"})
                inEditor.insert(QString::fromLatin1(n), q->value(QString::fromLatin1(n)));
            auto* name = e->findChild<QLineEdit*>(QStringLiteral("edName"));
            ASSERT_NE(name, nullptr);
            name->setFocus();
            // Real key events take the same path as a user's typing, which setting the text
            // directly would bypass.
            QTest::keyClicks(name, QStringLiteral("Hall register"));
            d->accept();
        });
        g->frFiscals->acAdd->trigger();
        EXPECT_TRUE(editor.done());
        g->reject();
    });
    mainMenuWindows().globalOptions(nullptr);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(inEditor.value(QStringLiteral("FISCAL_TYPE_ID")).toInt(), 9);
    EXPECT_EQ(inEditor.value(QStringLiteral("COM_NUM")).toInt(), 1);
    EXPECT_EQ(inEditor.value(QStringLiteral("TIME_RANGE")).toInt(), 1);
    EXPECT_EQ(inEditor.value(QStringLiteral("KFP_BANK_PAY_ID")).toInt(), 7);
    EXPECT_EQ(inEditor.value(QStringLiteral("USE_TCP")).toInt(), 0);
    EXPECT_EQ(inEditor.value(QStringLiteral("BR_ID")).toInt(), 1);
    // The device grid keeps its own transactions: the cancelled window does not undo it.
    TParams row;
    // Reads the stored row through the other connection, so the values have to be committed. The
    // indexes below follow the select's column order, 0 for FISCAL_TYPE_ID to 3 for
    // KFP_BANK_PAY_ID.
    DBSelectRow(*m_other,
                QStringLiteral("select FISCAL_TYPE_ID, COM_NUM, TIME_RANGE, KFP_BANK_PAY_ID from CFG_FISCALS where NAME = "
                               "'Hall register'"),
                {}, row);
    EXPECT_EQ(row.value(0).toInt(), 9);
    EXPECT_EQ(row.value(1).toInt(), 1);
    EXPECT_EQ(row.value(2).toInt(), 1);
    EXPECT_EQ(row.value(3).toInt(), 7);
}

TEST_F(GlobalOptionsGrids, PricesAtTheCurrencysRateAreSwitchedOnTheFiscalPageAndKeptOnOkOnly)
{
    // The box must start unchecked in both passes, as one click only toggles it. The Cancel pass
    // runs first and leaves the 0 in place for the OK pass.
    run(QStringLiteral("update CFG_GLOBAL_OPTIONS set USE_CURRENCY_RATE = 0"));
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        ModalScript script;
        script.then([&](QWidget* w) {
            auto* g = qobject_cast<TfGLOBAL_OPTIONS*>(w);
            if (!g) {
                ADD_FAILURE() << w->metaObject()->className();
                static_cast<QDialog*>(w)->reject();
                return;
            }
            g->pages()->setCurrentWidget(g->findChild<QWidget*>(QStringLiteral("tsFiscals")));
            ASSERT_NE(g->chUSE_CURRENCY_RATE, nullptr);
            EXPECT_FALSE(g->chUSE_CURRENCY_RATE->isChecked());
            g->chUSE_CURRENCY_RATE->click();
            if (ok)
                g->accept();
            else
                g->reject();
        });
        mainMenuWindows().globalOptions(nullptr);
        EXPECT_TRUE(script.done());
        // The option is reset in CFG_GLOBAL_OPTIONS but read back from GLOBAL_OPTIONS_GET, so the
        // check also covers the way from the stored column to that result.
        EXPECT_EQ(other(QStringLiteral("select USE_CURRENCY_RATE from GLOBAL_OPTIONS_GET")).toInt(), ok ? 1 : 0);
    }
}

// The editor is accepted in both passes and only the outer window's button differs. Cancel must
// therefore undo a change the editor has already confirmed, unlike in the fiscal device grid.
TEST_F(GlobalOptionsGrids, AnAutonumeratorsChangeIsKeptOnOkOnlyAndFillsTheNextNumber)
{
    run(QStringLiteral("delete from SYS_NUMBERS where JOURNAL_NAME = 'JOR_CHECKS'"));
    // The row starts with last number 41 and prefix K. Fill character, fill count and daily
    // restart are not given, so they can come only from the editor.
    run(QStringLiteral("insert into SYS_NUMBERS (JOURNAL_NAME, WS_ID, LAST_NUMBER, PREFIX) values ('JOR_CHECKS', 0, 41, "
                       "'K')"));
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        ModalScript script;
        script.then([&](QWidget* w) {
            auto* g = qobject_cast<TfGLOBAL_OPTIONS*>(w);
            if (!g) {
                ADD_FAILURE() << w->metaObject()->className();
                static_cast<QDialog*>(w)->reject();
                return;
            }
            g->pages()->setCurrentWidget(g->findChild<QWidget*>(QStringLiteral("tsAutonumerators")));
            ASSERT_NE(g->frAutonumerators, nullptr);
            // Counters are only edited here.
            EXPECT_FALSE(g->frAutonumerators->acAdd->isEnabled());
            EXPECT_FALSE(g->frAutonumerators->acDel->isEnabled());
            // The edit action works on the query's current record, so the query is first moved to
            // this journal. The 41 expected in the editor confirms that the right row was opened.
            ASSERT_TRUE(g->frAutonumerators->qr()->locate(QStringLiteral("JOURNAL_NAME"), {QStringLiteral("JOR_CHECKS")}));
            ModalScript editor;
            editor.then([&](QWidget* e) {
                auto* d = qobject_cast<TfAUTONUMERATOR_EDITOR*>(e);
                if (!d) {
                    // If another window, such as a message, appears in place of the editor, its
                    // texts are added to the failure to show the reason. A label that is not found
                    // contributes an empty string.
                    auto* label = e->findChild<QLabel*>(QStringLiteral("Message"));
                    auto* detail = e->findChild<QLabel*>(QStringLiteral("Detail"));
                    ADD_FAILURE() << e->metaObject()->className() << ": "
                                  << (label ? label->text().toStdString() : std::string()) << " "
                                  << (detail ? detail->text().toStdString() : std::string());
                    static_cast<QDialog*>(e)->reject();
                    return;
                }
                EXPECT_EQ(d->edCURR_VALUE->text(), QStringLiteral("41"));
                // These values meet in the last check of the test: 99 makes the next number 100,
                // and fill character 0 with count 5 turns it into 00100.
                for (auto [edit, text] : {std::pair{d->edCURR_VALUE, "99"}, std::pair{d->edFILL_CHAR, "0"},
                                          std::pair{d->edFILL_COUNT, "5"}}) {
                    edit->setFocus();
                    // Selecting the old text makes the typing replace it. Otherwise the 99 would
                    // be mixed with the 41 already in the field.
                    edit->selectAll();
                    QTest::keyClicks(edit, QString::fromLatin1(text));
                }
                EXPECT_FALSE(d->chRESTART_DAILY->isChecked());
                QTest::mouseClick(d->chRESTART_DAILY, Qt::LeftButton);
                // A picture is saved only when the environment variable names a folder. The
                // outcome of the test does not depend on it.
                if (const QByteArray dir = qgetenv("TARVIK_SCREENSHOT_DIR"); !dir.isEmpty())
                    d->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/autonumerator_editor.png"));
                d->accept();
            });
            g->frAutonumerators->acEdit->trigger();
            EXPECT_TRUE(editor.done());
            if (ok)
                g->accept();
            else
                g->reject();
        });
        mainMenuWindows().globalOptions(nullptr);
        EXPECT_TRUE(script.done());
        // After Cancel the seeded 41 must still be there for the OK pass, whose editor expects it
        // again. After OK the 99 is what GET_NUMBER counts on from below.
        EXPECT_EQ(other(QStringLiteral("select LAST_NUMBER from SYS_NUMBERS where JOURNAL_NAME = 'JOR_CHECKS'")).toInt(),
                  ok ? 99 : 41);
        EXPECT_EQ(other(QStringLiteral("select RESTART_DAILY from SYS_NUMBERS where JOURNAL_NAME = 'JOR_CHECKS'")).toInt(),
                  ok ? 1 : 0);
    }
    // The next cheque number is filled to five digits after its prefix; the number set by
    // hand is today's, so the counter that now starts daily goes on from it.
    EXPECT_EQ(other(QStringLiteral("select NUMBER from GET_NUMBER(null, null, 'JOR_CHECKS')")).toString(),
              QStringLiteral("K00100"));
}

}  // namespace

TEST_F(GlobalOptionsGrids, TheBankTerminalsPageIsNeverShownAndARemovedTerminalStaysRemovedAfterCancel)
{
    run(QStringLiteral("delete from CFG_PAY_TERMINALS"));
    // A terminal stored without its model and connection starts as model 0 on a serial line.
    run(QStringLiteral("insert into CFG_PAY_TERMINALS (ID, NAME) values (gen_id(GEN_CFG_PAY_TERMINALS_ID, 1), 'Bar "
                       "terminal')"));
    TParams defaults;
    DBSelectRow(*m_other, QStringLiteral("select MODEL_ID, CONNECT_TYPE_ID from CFG_PAY_TERMINALS"), {}, defaults);
    EXPECT_EQ(defaults.value(0).toInt(), 0);
    EXPECT_EQ(defaults.value(1).toInt(), 0);
    ModalScript script;
    script.then([&](QWidget* w) {
        auto* g = qobject_cast<TfGLOBAL_OPTIONS*>(w);
        if (!g) {
            ADD_FAILURE() << w->metaObject()->className();
            static_cast<QDialog*>(w)->reject();
            return;
        }
        QWidget* page = g->findChild<QWidget*>(QStringLiteral("tsPayTerminals"));
        ASSERT_NE(page, nullptr);
        const int index = g->pages()->indexOf(page);
        // indexOf gives -1 for a widget that is not a page of the tab widget. The visibility check
        // would then pass for the wrong reason, so the index is checked first.
        ASSERT_GE(index, 0);
        EXPECT_FALSE(g->pages()->isTabVisible(index));
        ASSERT_NE(g->frPayTerminals, nullptr);
        // The table was emptied before the insert, so this one row is the current one and the
        // delete below can hit nothing else.
        ASSERT_EQ(g->frPayTerminals->RecordCount(), 1);
        EXPECT_EQ(g->frPayTerminals->qr()->value(QStringLiteral("NAME")).toString(), QStringLiteral("Bar terminal"));
        // The deletion must go through without a question, since no script step here would answer
        // a second modal window.
        g->frPayTerminals->askDelete = false;
        g->frPayTerminals->acDel->trigger();
        EXPECT_EQ(g->frPayTerminals->RecordCount(), 0);
        g->reject();
    });
    mainMenuWindows().globalOptions(nullptr);
    EXPECT_TRUE(script.done());
    // Like the fiscal devices, the list keeps its own transaction: Cancel does not undo it.
    EXPECT_EQ(other(QStringLiteral("select count(*) from CFG_PAY_TERMINALS")).toInt(), 0);
}

TEST_F(GlobalOptionsGrids, ABonusPercentIsEditedOnlyWhileItsSwitchIsOnAndItAndThePadsLargestSumAreKeptOnOkOnly)
{
    // The percents are reset to null and not to 0, so that the Cancel pass can tell an untouched
    // column from one that was written.
    run(QStringLiteral("update CFG_GLOBAL_OPTIONS set BONUS_AUTO_CALC = 0, BONUS_PERCENT = null, "
                       "USE_BONUS_MAX_PAY_PERC = 0, BONUS_MAX_PAY_PERC = null, MAX_PAY_SUM = 0"));
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        ModalScript script;
        script.then([&](QWidget* w) {
            auto* g = qobject_cast<TfGLOBAL_OPTIONS*>(w);
            if (!g) {
                ADD_FAILURE() << w->metaObject()->className();
                static_cast<QDialog*>(w)->reject();
                return;
            }
            g->pages()->setCurrentWidget(g->findChild<QWidget*>(QStringLiteral("tsBonuses")));
            // Each entry names a switch, the percent field it controls and the text to type. The
            // field must be disabled before the click and enabled right after it.
            for (const auto& [check, percent, typed] :
                 {std::tuple{"BONUS_AUTO_CALC", "BONUS_PERCENT", "5.5"},
                  std::tuple{"USE_BONUS_MAX_PAY_PERC", "BONUS_MAX_PAY_PERC", "30"}}) {
                auto* on = g->findChild<QCheckBox*>(QString::fromLatin1(check));
                auto* edit = g->findChild<QDoubleSpinBox*>(QString::fromLatin1(percent));
                ASSERT_TRUE(on && edit);
                EXPECT_FALSE(edit->isEnabled()) << percent;
                // The click is aimed near the left edge, where the box itself is. A check box can
                // be wider than its text, and a click in the middle of the widget could then miss
                // the area that reacts.
                QTest::mouseClick(on, Qt::LeftButton, {}, QPoint(8, on->height() / 2));
                EXPECT_TRUE(edit->isEnabled()) << percent;
                edit->setFocus();
                edit->selectAll();
                QTest::keyClicks(edit, QString::fromLatin1(typed));
            }
            if (const QByteArray dir = qgetenv("TARVIK_SCREENSHOT_DIR"); !dir.isEmpty())
                g->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/global_options_bonuses.png"));
            // The largest sum the number pads take, on the general page.
            auto* maxPay = g->findChild<QDoubleSpinBox*>(QStringLiteral("MAX_PAY_SUM"));
            ASSERT_NE(maxPay, nullptr);
            // The page is changed first, because a field on a hidden page cannot take the keyboard
            // focus.
            g->pages()->setCurrentIndex(0);
            maxPay->setFocus();
            maxPay->selectAll();
            QTest::keyClicks(maxPay, QStringLiteral("2500"));
            // Checking the value before the window closes separates a failure in typing from a
            // failure in saving.
            EXPECT_DOUBLE_EQ(maxPay->value(), 2500.0) << maxPay->text().toStdString();
            if (ok)
                g->accept();
            else
                g->reject();
        });
        mainMenuWindows().globalOptions(nullptr);
        EXPECT_TRUE(script.done());
        TParams row;
        DBSelectRow(*m_other,
                    QStringLiteral("select BONUS_AUTO_CALC, BONUS_PERCENT, USE_BONUS_MAX_PAY_PERC, BONUS_MAX_PAY_PERC, "
                                   "MAX_PAY_SUM from CFG_GLOBAL_OPTIONS"),
                    {}, row);
        // Columns 0 and 2 are the switches, 1 and 3 their percents and 4 the largest sum. After
        // Cancel each must equal what the update at the start of the test wrote.
        EXPECT_EQ(row.value(0).toInt(), ok ? 1 : 0);
        EXPECT_EQ(row.value(2).toInt(), ok ? 1 : 0);
        EXPECT_DOUBLE_EQ(row.value(4).toDouble(), ok ? 2500.0 : 0.0);
        if (ok) {
            EXPECT_DOUBLE_EQ(row.value(1).toDouble(), 5.5);
            EXPECT_DOUBLE_EQ(row.value(3).toDouble(), 30.0);
        } else {
            // A null would also convert to 0.0, so isNull() is needed to show that the column was
            // left unset.
            EXPECT_TRUE(row.value(1).isNull());
            EXPECT_TRUE(row.value(3).isNull());
        }
    }
}
