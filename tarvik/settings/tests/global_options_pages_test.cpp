// The global options window's goods accounting, hotel, administration, connection and
// cleaning pages, the cheque description and the default logo, opened from the menu by
// the administrator: what is set through the controls is stored on OK only and shown
// again when the window is reopened.
#include "tarvik/settings/option_rows.h"

#include "common/options/option_manager.h"
#include "common/options/stored_password.h"
#include "tarvik/controls/UButtonEdit.h"
#include "tarvik/controls/input_memo.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/controls/value_combo.h"
#include "tarvik/core/form_registry.h"
#include "tarvik/core/form_services.h"
#include "tarvik/core/screen_windows.h"
#include "tarvik/forms/tests/demo_form_fixture.h"
#include "tarvik/forms/tests/window_language.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/forms/uLookupEdit.h"
#include "tarvik/settings/settings_windows.h"
#include "tarvik/settings/uGLOBAL_OPTIONS_LOGO_EDITOR.h"
#include "test/support/modal.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeEdit>

#include <functional>

using namespace tarvik;
using tarvik::test::ModalScript;

namespace {

// The kind decides how setThrough works a control: Check is clicked, Index is set by position,
// Spin, Number and Edit are typed into, Time is set directly, and Pick presses the picker's
// button. A new kind needs its branch in that switch; shown needs none, as it goes by the
// control's class instead.
enum class Kind { Check, Index, Spin, Number, Edit, Time, Pick };

// One row ties three things to a single name: field is the object name of the control and also the
// column of CFG_GLOBAL_OPTIONS, and page is the object name of the tab that holds it. A control
// whose object name differs from its column cannot be tested through this table.
struct Case {
    const char* page;
    const char* field;
    Kind kind;
    const char* typed;  // what is typed, the index chosen, the id picked or the time
    const char* stored; // the column as text afterwards
};

// Every field of the pages, with a value other than its default.
const Case kCases[] = {
    {"tsGeneral", "OUR_ORG", Kind::Pick, "79", "79"},
    {"tsGeneral", "VISIT_DURATION", Kind::Spin, "90", "90"},
    {"tsGeneral", "TAX", Kind::Number, "20", "20"},
    {"tsGeneral", "CURR_ID", Kind::Pick, "77", "77"},
    {"tsGeneral", "INV_BILL_IN_GRP", Kind::Pick, "79", "79"},
    // The second item, bank, is pay type 2.
    {"tsGeneral", "TL_DEF_PAY_TYPE", Kind::Index, "1", "2"},
    {"tsOnlineOrders", "KELVO_ZIDIDU_HOST", Kind::Edit, "https://orders.example.test/api",
     "https://orders.example.test/api"},
    {"tsOnlineOrders", "ZIDIDU_VAR_SYMBOL", Kind::Edit, "venue-12", "venue-12"},
    {"tsOnlineOrders", "ZIDIDU_CR_FOR_ALCOHOL_ID", Kind::Pick, "4690", "4690"},
    {"tsGoodsAccounting", "RETURN_BY_LAST_INCOM_PRICE", Kind::Check, "", "1"},
    {"tsGoodsAccounting", "INVENTORY_COMPENSATION_PRICE", Kind::Index, "1", "1"},
    {"tsGoodsAccounting", "SAVE_INVENTORY_IMMEDIATELY", Kind::Check, "", "1"},
    {"tsGoodsAccounting", "DEL_OUT_PRICE_BY_BILL", Kind::Check, "", "1"},
    {"tsHotel", "HOTEL_RESERVATION_DAYS", Kind::Spin, "45", "45"},
    {"tsHotel", "PERCENT_RESERVATION_PAY", Kind::Number, "30", "30"},
    {"tsHotel", "CLIENT_START_CREDIT", Kind::Number, "1500", "1500"},
    {"tsHotel", "USE_TRAVEL_LINE", Kind::Check, "", "1"},
    {"tsHotel", "TRAVEL_LINE_USER", Kind::Edit, "hotel-agent", "hotel-agent"},
    {"tsHotel", "TRAVEL_LINE_HOTEL_CODE", Kind::Edit, "H-1024", "H-1024"},
    {"tsHotel", "TRAVEL_LINE_CATEGORY_GRP", Kind::Pick, "77", "77"},
    {"tsHotel", "TRAVEL_LINE_CURR_CODE", Kind::Edit, "UAH", "UAH"},
    {"tsHotel", "TRAVEL_LINE_WS_ID", Kind::Pick, "1", "1"},
    {"tsHotel", "TRAVEL_LINE_EMPLOYEE_ID", Kind::Pick, "2", "2"},
    {"tsHotel", "TRAVEL_LINE_ORG_GRP_ID", Kind::Pick, "78", "78"},
    {"tsHotel", "TL_IDENTIFY_CLIENT_BY_PHONE", Kind::Check, "", "1"},
    {"tsHotel", "TL_AUTO_CREATE_CHECK", Kind::Check, "", "1"},
    {"tsAdmin", "BACKUP_PATH", Kind::Edit, "/var/backups/tarvik", "/var/backups/tarvik"},
    {"tsConnection", "RPL_DB_ID", Kind::Spin, "12", "12"},
    {"tsAutoCleaning", "USE_AUTOCLEANING", Kind::Check, "", "1"},
    {"tsAutoCleaning", "APPLY_EARLY_LATE", Kind::Check, "", "1"},
    {"tsAutoCleaning", "EMPLOYEE_ID", Kind::Pick, "1", "1"},
    {"tsAutoCleaning", "UP_CLEANING", Kind::Check, "", "1"},
    {"tsAutoCleaning", "CHECK_TIME_IN", Kind::Time, "14:00", "14:00"},
    {"tsAutoCleaning", "CHECK_TIME_OUT", Kind::Time, "11:30", "11:30"},
};

// Brings a column's value to the form used in kCases, so that one string comparison serves all
// kinds. A time loses its seconds, and a double goes through QString::number, so 20.0 reads "20"
// and 1500.0 reads "1500". That conversion keeps six significant digits, so a longer number in
// kCases would not come back as typed. A null column becomes an empty string.
QString storedText(const QVariant& v)
{
    if (v.typeId() == QMetaType::QTime)
        return v.toTime().toString(QStringLiteral("HH:mm"));
    if (v.typeId() == QMetaType::Double)
        return QString::number(v.toDouble());
    return v.toString();
}

// Gives each test the rows that the pickers point to, the services the window asks for, and
// helpers to open the window and to read back what it stored. The window is created by the menu
// call inside open, so tests reach it only through the hand they pass there.
class GlobalOptionsPages : public tarvik::test::DemoFormTest<QWidget> {
protected:
    // The base fixture is set up first and torn down last, so everything installed here lives
    // within it. The ids 77, 78 and 79 written below are the ones kCases picks; the same number
    // appears in several tables, which does no harm because each picker looks in its own.
    void SetUp() override
    {
        DemoFormTest::SetUp();
        InstallSettingsWindows();
        // The messages in the administrator's language, English, as the login sets it.
        m_dlg.LngID = 2;
        // Registers the address of a member of this fixture, which is why TearDown must set it
        // back to null before the fixture goes away.
        setMainDialogs(&m_dlg);
        // "update or insert ... matching (ID)" overwrites a row that already has the id, so the
        // setup gives the same rows whether or not they were there before.
        run(QStringLiteral("update or insert into DIC_ROOM_CAT_GRP (ID, PARENT_ID, NAME) values (77, null, "
                           "'Channel rooms') matching (ID)"));
        run(QStringLiteral("update or insert into DIC_ORG_GRP (ID, PARENT_ID, NAME) values (78, 0, 'Channel agents') "
                           "matching (ID)"));
        run(QStringLiteral("update or insert into DIC_ORG (ID, GRP_ID, NAME, IS_TAX_PAYER, IS_OTHER_SPD_HID) values "
                           "(79, 0, 'Our venue', 1, 0) matching (ID)"));
        run(QStringLiteral("update or insert into JOR_BILL_IN_GRP (ID, PARENT_ID, NAME) values (79, null, "
                           "'Supplier bills') matching (ID)"));
        // A currency beside the hryvnia: a feature of the currencies' folder.
        run(QStringLiteral("update or insert into DIC_ADDITIONAL_FEATURES (ID, GRP_ID, VAL) values (77, (select "
                           "first 1 G.ID from DIC_ADDITIONAL_FEATURES_GRP G join DIC_ADDITIONAL_FEATURES_GRP P on "
                           "P.ID = G.PARENT_ID where P.MARK = 'CURR' and G.MARK = 'AF1'), 'EUR') matching (ID)"));
        // The pay type starts at 1 so that choosing the second item, stored as 2, is a real
        // change. The two texts start as null, which lets a test type into an empty edit.
        run(QStringLiteral("update CFG_GLOBAL_OPTIONS set TL_DEF_PAY_TYPE = 1, KELVO_ZIDIDU_HOST = null, "
                           "ZIDIDU_VAR_SYMBOL = null"));
        // The incoming bills' journal, as the program registers it; its picker is answered
        // by the test's hand.
        RegisterTableForm(QStringLiteral("JOR_BILL_IN"), [](QWidget*) -> QWidget* { return nullptr; });
    }
    // The picker functions set by the tests capture local variables by reference, so they must be
    // gone before another test can open a window. One test takes JOR_BILL_IN out of the registry
    // itself, and then this call runs for a name that is no longer registered.
    void TearDown() override
    {
        UnregisterTableForm(QStringLiteral("JOR_BILL_IN"));
        uLookup::SelectAdditionalFeature = nullptr;
        formServices().pickRecords = nullptr;
        setMainDialogs(nullptr);
        DemoFormTest::TearDown();
    }
    // Works on m_other, not on m_conn, so the checks ask the database what was stored instead of
    // trusting what the window holds. The online log test also writes through it, to stand for a
    // change made from outside while the window is open.
    QVariant other(const QString& sql, const TParams& params = {}) { return DBExecValue(*m_other, sql, params); }
    // The column name is put into the text of the query because SQL takes parameters for values,
    // not for names. The names come from literals in these tests.
    QString column(const char* field)
    {
        return storedText(
            other(QStringLiteral("select %1 from CFG_GLOBAL_OPTIONS where ID = 1").arg(QString::fromLatin1(field))));
    }
    // Opens the window from the menu, lets the hand work on it and answers it.
    void open(const std::function<void(TfGLOBAL_OPTIONS*)>& hand, bool ok)
    {
        ModalScript script;
        // The step is queued before the menu call, since that call returns only after the window
        // has been answered. Capturing by reference is fine for the same reason: hand and ok
        // outlive the window.
        script.then([&](QWidget* w) {
            auto* g = qobject_cast<TfGLOBAL_OPTIONS*>(w);
            // If another window comes up, it is rejected after the failure is noted; otherwise it
            // would wait for an answer and the test would hang.
            if (!g) {
                ADD_FAILURE() << w->metaObject()->className();
                static_cast<QDialog*>(w)->reject();
                return;
            }
            // An ASSERT that fails inside the hand returns from the hand alone. Control comes back
            // here and the window is still answered below, so a failed check does not leave it
            // open.
            hand(g);
            // OK is pressed with a real click, so the window's own checks run and may refuse to
            // close. A test that ends with a refused value must therefore pass false, which
            // rejects the window without them.
            if (ok)
                QTest::mouseClick(
                    g->findChild<QDialogButtonBox*>(QStringLiteral("pnlOkCancel"))->button(QDialogButtonBox::Ok),
                    Qt::LeftButton);
            else
                g->reject();
        });
        mainMenuWindows().globalOptions(nullptr);
        // Fails when the queued step was not used up, for example when the menu call opened no
        // window and the hand's checks never ran.
        EXPECT_TRUE(script.done());
    }
    // The pictures are for people to look at. The result of save is not checked, so a folder that
    // cannot be written does not fail a test.
    static void shot(QWidget* w, const char* name)
    {
        w->grab().save(QStringLiteral(TARVIK_SHOT_DIR "/%1.png").arg(QString::fromLatin1(name)));
    }
    // Works one control as a user would and checks that it took the value where that can be seen
    // at once. The variable behind picked must be the one the test's picker functions return,
    // because that is how the id reaches the control. It must stay a void function, as the ASSERT
    // macros return without a value.
    static void setThrough(TfGLOBAL_OPTIONS* g, const Case& c, qlonglong& picked)
    {
        const QString name = QString::fromLatin1(c.field);
        const QString typed = QString::fromUtf8(c.typed);
        // The page is brought to the front first: a control on a tab that is not current is not
        // visible, and the check below would fail.
        g->pages()->setCurrentWidget(g->findChild<QWidget*>(QString::fromLatin1(c.page)));
        QWidget* w = g->findChild<QWidget*>(name);
        ASSERT_NE(w, nullptr) << c.field;
        ASSERT_TRUE(w->isVisible()) << c.field;
        switch (c.kind) {
        case Kind::Check: {
            auto* b = qobject_cast<QCheckBox*>(w);
            ASSERT_NE(b, nullptr);
            // A click only turns the box over, so the field must start unchecked for the stored
            // "1" to mean anything. In the second round of the test this also shows that the
            // cancelled round left nothing behind.
            ASSERT_FALSE(b->isChecked()) << c.field;
            // The click goes 8 pixels from the left edge, onto the box itself. The middle of a
            // wide check box can lie beyond its caption, where Qt ignores the click.
            QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
            EXPECT_TRUE(b->isChecked()) << c.field;
            break;
        }
        case Kind::Index:
            qobject_cast<QComboBox*>(w)->setCurrentIndex(typed.toInt());
            break;
        case Kind::Spin:
        case Kind::Number:
        case Kind::Edit:
            // Selecting everything first makes the typed text replace the old value. Without it,
            // typing 90 into a field that holds 30 would mix the digits of both. Spin boxes and
            // line edits share no base class with selectAll, hence the two casts.
            w->setFocus();
            if (auto* s = qobject_cast<QAbstractSpinBox*>(w))
                s->selectAll();
            else
                qobject_cast<QLineEdit*>(w)->selectAll();
            QTest::keyClicks(w, typed);
            break;
        case Kind::Time:
            qobject_cast<QTimeEdit*>(w)->setTime(QTime::fromString(typed, QStringLiteral("HH:mm")));
            break;
        case Kind::Pick:
            // The id must be set before the button is pressed, because the picker function runs
            // inside PickButtonClick and returns whatever picked holds at that moment.
            picked = typed.toLongLong();
            qobject_cast<TUButtonEdit*>(w)->PickButtonClick();
            EXPECT_EQ(qobject_cast<TUButtonEdit*>(w)->Value().toLongLong(), picked) << c.field;
            break;
        }
    }
    // Reads a control back as the text kCases expects in the column. The order of the casts
    // matters: the project's own combo is asked before QComboBox. TL_DEF_PAY_TYPE shows why: index
    // 1 is chosen but 2 is stored, and the combo's Value gives "2" where currentIndex would give
    // "1".
    static QString shown(TfGLOBAL_OPTIONS* g, const Case& c)
    {
        QWidget* w = g->findChild<QWidget*>(QString::fromLatin1(c.field));
        if (auto* b = qobject_cast<QCheckBox*>(w))
            return b->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
        if (auto* s = qobject_cast<QSpinBox*>(w))
            return QString::number(s->value());
        if (auto* d = qobject_cast<QDoubleSpinBox*>(w))
            return QString::number(d->value());
        if (auto* t = qobject_cast<QTimeEdit*>(w))
            return t->time().toString(QStringLiteral("HH:mm"));
        if (auto* p = qobject_cast<TUButtonEdit*>(w))
            return p->Value().toString();
        if (auto* v = qobject_cast<TUComboBoxEx*>(w))
            return v->Value().toString();
        if (auto* x = qobject_cast<QComboBox*>(w))
            return QString::number(x->currentIndex());
        if (auto* e = qobject_cast<QLineEdit*>(w))
            return e->text();
        // Matches no stored value in kCases, so a control of an unknown class, or one that was not
        // found and gave null in every cast, fails the comparison with its field named.
        return QStringLiteral("?");
    }
};

// Opens the window three times: all fields changed and cancelled, all changed and confirmed, then
// reopened only to look. Cancelling has to come first, while the columns still hold the values
// saved in before.
TEST_F(GlobalOptionsPages, EveryFieldOfThePagesIsKeptOnOkOnlyAndShownAgain)
{
    qlonglong picked = 0;
    QString catalogue;
    QStringList catalogues;
    // Stands in for the record picker. It notes which catalogue was asked for, and whether its
    // groups were wanted, then answers with the single id that setThrough has just put into
    // picked.
    formServices().pickRecords = [&](QWidget*, const QString& form, bool groups, bool) {
        catalogue = form;
        catalogues << form + (groups ? QStringLiteral(" groups") : QString());
        return QVariantList{picked};
    };
    QString feature;
    // Currencies are chosen through this function and not through pickRecords, so CURR_ID adds
    // nothing to catalogues and is checked by its two marks.
    uLookup::SelectAdditionalFeature = [&](const QVariant&, QWidget*, const QString& mark, const QString& subMark) {
        feature = mark + QLatin1Char('/') + subMark;
        return QVariant(picked);
    };
    QMap<QString, QString> before;
    for (const Case& c : kCases)
        before.insert(QString::fromLatin1(c.field), column(c.field));
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        open(
            [&](TfGLOBAL_OPTIONS* g) {
                for (const Case& c : kCases) {
                    SCOPED_TRACE(c.field);
                    setThrough(g, c, picked);
                }
                // Pictures are taken in the confirmed round only, after all fields are filled, so
                // each page is seen with its new values.
                if (ok)
                    for (const char* page : {"tsGeneral", "tsOnlineOrders", "tsGoodsAccounting", "tsHotel", "tsAdmin",
                                             "tsConnection", "tsAutoCleaning"}) {
                        g->pages()->setCurrentWidget(g->findChild<QWidget*>(QString::fromLatin1(page)));
                        shot(g, (QByteArray("global_options_") + page).constData());
                    }
            },
            ok);
        // By now the window is closed, so the columns show the final outcome: the old values after
        // a cancel, the expected ones after OK.
        for (const Case& c : kCases)
            EXPECT_EQ(column(c.field), ok ? QString::fromUtf8(c.stored) : before.value(QString::fromLatin1(c.field)))
                << c.field;
    }
    // Holds the last catalogue asked for. The last Pick row in kCases is EMPLOYEE_ID, so adding a
    // Pick row after it changes this expectation.
    EXPECT_EQ(catalogue, QStringLiteral("fDIC_EMPLOYEE"));
    // Our organisation and the alcohol centre from the organisations, the bills' folder
    // from the groups of their journal, the currency from the currencies' folder.
    EXPECT_EQ(catalogues.count(QStringLiteral("fDIC_ORG")), 4);
    // Each round picks the field once and there are two rounds, so one field gives 2 and the two
    // organisation fields above give 4. The count compares whole strings, so a request for groups
    // is not counted with a request for records of the same form. A new Pick row for one of these
    // catalogues raises its number by 2.
    EXPECT_EQ(catalogues.count(QStringLiteral("fJOR_BILL_IN groups")), 2);
    EXPECT_EQ(feature, QStringLiteral("CURR/AF1"));
    // Reopened, each control shows what was stored.
    open(
        [&](TfGLOBAL_OPTIONS* g) {
            // No page is switched here: findChild also finds controls on tabs that are not
            // current, and reading a value does not need them visible.
            for (const Case& c : kCases)
                EXPECT_EQ(shown(g, c), QString::fromUtf8(c.stored)) << c.field;
            // The pickers name their records.
            auto* employee = g->findChild<TUButtonEdit*>(QStringLiteral("TRAVEL_LINE_EMPLOYEE_ID"));
            // The name is compared with the employee row in the database, so the test does not
            // depend on how the demo data calls that person.
            EXPECT_EQ(employee->Text(),
                      other(QStringLiteral("select CODE_NAME from DIC_EMPLOYEE where ID = 2")).toString());
            EXPECT_EQ(g->findChild<TUButtonEdit*>(QStringLiteral("TRAVEL_LINE_CATEGORY_GRP"))->Text(),
                      QStringLiteral("Channel rooms"));
            EXPECT_EQ(g->findChild<TUButtonEdit*>(QStringLiteral("OUR_ORG"))->Text(), QStringLiteral("Our venue"));
            EXPECT_EQ(g->findChild<TUButtonEdit*>(QStringLiteral("CURR_ID"))->Text(), QStringLiteral("EUR"));
            EXPECT_EQ(g->findChild<TUButtonEdit*>(QStringLiteral("INV_BILL_IN_GRP"))->Text(),
                      QStringLiteral("Supplier bills"));
            EXPECT_EQ(g->findChild<QComboBox*>(QStringLiteral("TL_DEF_PAY_TYPE"))->currentText(),
                      QStringLiteral("bank"));
        },
        false);
}

// Covers options the user cannot change in the window but that OK must not lose: two hidden check
// boxes and two folder pickers that are disabled because their journals are not registered.
TEST_F(GlobalOptionsPages, TheHiddenSwitchesAndAFolderOfAJournalNotBuiltAreKeptAsStored)
{
    // Takes back what SetUp registered. The write-off journal is not registered by SetUp, so both
    // pickers now lack their window.
    UnregisterTableForm(QStringLiteral("JOR_BILL_IN"));
    run(QStringLiteral("update CFG_GLOBAL_OPTIONS set MINUS_ALLOW = 1, RAW_OUT_PRICE = 1, INV_BILL_IN_GRP = 79, "
                       "INV_WRITE_OFF_GRP = 5"));
    run(QStringLiteral("update or insert into JOR_WRITE_OFF_GRP (ID, PARENT_ID, NAME) values (5, 0, 'Spoilt goods') "
                       "matching (ID)"));
    // Turns true if any picker is opened, which the clicks on the disabled controls below must not
    // cause. It is checked after the window has closed.
    bool picked = false;
    formServices().pickRecords = [&](QWidget*, const QString&, bool, bool) {
        picked = true;
        return QVariantList{};
    };
    open(
        [&](TfGLOBAL_OPTIONS* g) {
            g->pages()->setCurrentWidget(g->findChild<QWidget*>(QStringLiteral("tsGeneral")));
            for (const char* name : {"MINUS_ALLOW", "RAW_OUT_PRICE"}) {
                auto* b = g->findChild<QCheckBox*>(QString::fromLatin1(name));
                ASSERT_NE(b, nullptr) << name;
                EXPECT_FALSE(b->isVisible()) << name;
                // The box has to carry the stored 1 even though it is hidden; starting from values
                // of 1 makes a loss on OK visible as a change.
                EXPECT_TRUE(b->isChecked()) << name;
            }
            // Without their journals' windows the folders cannot be picked; the stored
            // folders are named.
            for (const char* name : {"INV_BILL_IN_GRP", "INV_WRITE_OFF_GRP"}) {
                auto* p = g->findChild<TUButtonEdit*>(QString::fromLatin1(name));
                ASSERT_NE(p, nullptr) << name;
                EXPECT_TRUE(p->isVisible()) << name;
                EXPECT_FALSE(p->isEnabled()) << name;
                EXPECT_EQ(p->toolTip(), QStringLiteral("This journal is not in the program yet")) << name;
                // Aims 6 pixels from the right edge, at the button end of the control, since a
                // click in the middle would prove little about the button.
                QTest::mouseClick(p, Qt::LeftButton, {}, QPoint(p->width() - 6, p->height() / 2));
            }
            EXPECT_EQ(g->findChild<TUButtonEdit*>(QStringLiteral("INV_BILL_IN_GRP"))->Text(),
                      QStringLiteral("Supplier bills"));
            EXPECT_EQ(g->findChild<TUButtonEdit*>(QStringLiteral("INV_WRITE_OFF_GRP"))->Text(),
                      QStringLiteral("Spoilt goods"));
        },
        true);
    EXPECT_FALSE(picked);
    for (const char* field : {"MINUS_ALLOW", "RAW_OUT_PRICE"})
        EXPECT_EQ(column(field), QStringLiteral("1")) << field;
    EXPECT_EQ(column("INV_BILL_IN_GRP"), QStringLiteral("79"));
    EXPECT_EQ(column("INV_WRITE_OFF_GRP"), QStringLiteral("5"));
}

// One bad address must hold back the whole window, not just its own field. That is why a valid
// change on another page is typed first and then looked for in the database.
TEST_F(GlobalOptionsPages, AServiceAddressThatIsNoWebAddressIsRefusedAndNothingIsStored)
{
    run(QStringLiteral("update CFG_GLOBAL_OPTIONS set VISIT_DURATION = 30"));
    // The script that collects the messages lives inside the hand, so its texts are copied out
    // here to be checked after the window has closed.
    QStringList shownMessages;
    open(
        [&](TfGLOBAL_OPTIONS* g) {
            g->pages()->setCurrentWidget(g->findChild<QWidget*>(QStringLiteral("tsGeneral")));
            auto* visit = g->findChild<QSpinBox*>(QStringLiteral("VISIT_DURATION"));
            visit->setFocus();
            visit->selectAll();
            QTest::keyClicks(visit, QStringLiteral("45"));
            g->pages()->setCurrentWidget(g->findChild<QWidget*>(QStringLiteral("tsOnlineOrders")));
            auto* host = g->findChild<QLineEdit*>(QStringLiteral("KELVO_ZIDIDU_HOST"));
            host->setFocus();
            QTest::keyClicks(host, QStringLiteral("orders.example.test"));
            // Leaves the page of the address before pressing OK. Only then does the later check of
            // the current page show that the window itself went back to it.
            g->pages()->setCurrentWidget(g->findChild<QWidget*>(QStringLiteral("tsGeneral")));
            // The message box opens during the click on OK and blocks it, so its answer must be
            // queued before the click. This script works inside the step of the outer one that
            // open started.
            ModalScript messages;
            messages.okMessage();
            QTest::mouseClick(
                g->findChild<QDialogButtonBox*>(QStringLiteral("pnlOkCancel"))->button(QDialogButtonBox::Ok),
                Qt::LeftButton);
            EXPECT_TRUE(messages.done());
            shownMessages = messages.messages;
            // The window stays, on the page of the address.
            EXPECT_TRUE(g->isVisible());
            EXPECT_EQ(g->pages()->currentWidget()->objectName(), QStringLiteral("tsOnlineOrders"));
            // Checked while the window is still open, straight after the refusal, and once more
            // for the visit duration after it has been rejected.
            EXPECT_TRUE(column("KELVO_ZIDIDU_HOST").isEmpty());
            EXPECT_EQ(column("VISIT_DURATION"), QStringLiteral("30"));
            shot(g, "global_options_online_orders_refused");
        },
        false);
    // Stops here if the number of messages is not one, because the next line reads the first
    // entry.
    ASSERT_EQ(shownMessages.size(), 1);
    EXPECT_EQ(shownMessages[0],
              QStringLiteral("The address of the online-order service must begin with http:// or https://"));
    EXPECT_EQ(column("VISIT_DURATION"), QStringLiteral("30"));
}

TEST_F(GlobalOptionsPages, TheOnlineOrderLogShowsTheLastExchangeAndTheChangesNotSentAndIsRefreshed)
{
    // The log is emptied so that the count on the page comes from this test's rows alone: two
    // inserts give 2, and the third, made while the window is open, gives 3.
    run(QStringLiteral("delete from ZIDIDU_LOG_TABLE"));
    run(QStringLiteral("update ZIDIDU_LAST_RESULT set LAST_SEND_MESSAGE = 'POST /dish', LAST_SEND_RESULT = '200', "
                       "LAST_RECEIVED_MESSAGE = 'GET /orderPayment', LAST_RECEIVED_RESULT = '[]'"));
    const char* add = "insert into ZIDIDU_LOG_TABLE (OPERATION, TABLE_ID, TABLE_NAME) values (1, 7, 'DIC_TABLES')";
    run(QString::fromLatin1(add));
    run(QString::fromLatin1(add));
    open(
        [&](TfGLOBAL_OPTIONS* g) {
            g->pages()->setCurrentWidget(g->findChild<QWidget*>(QStringLiteral("tsOnlineOrders")));
            EXPECT_EQ(g->mmZididuSended->toPlainText(),
                      QStringLiteral("Sent to the server: POST /dish\nResult: \n200"));
            EXPECT_EQ(g->mmZididuReceived->toPlainText(),
                      QStringLiteral("Received from the server: GET /orderPayment\nResult: \n[]"));
            EXPECT_TRUE(g->mmZididuSended->isReadOnly());
            EXPECT_EQ(g->lZididuNotSendedCnt_NTR->text(), QStringLiteral("Changes not sent: 2"));
            // Written meanwhile by the exchange: seen after "Refresh".
            DBExecValue(*m_other, QString::fromLatin1(add));
            DBExecValue(*m_other, QStringLiteral("update ZIDIDU_LAST_RESULT set LAST_SEND_RESULT = '503'"));
            QTest::mouseClick(g->findChild<QPushButton*>(QStringLiteral("btZididuLogRefresh")), Qt::LeftButton);
            EXPECT_EQ(g->lZididuNotSendedCnt_NTR->text(), QStringLiteral("Changes not sent: 3"));
            // Only the result was changed, from 200 to 503, so the end of the text is enough to
            // show that the memo was read again.
            EXPECT_TRUE(g->mmZididuSended->toPlainText().endsWith(QStringLiteral("\n503")));
            shot(g, "global_options_online_log");
        },
        false);
}

// Runs the window once for each value of KK_USE: 0 and 1 must hide the tab, 2 and 3 must show it.
TEST_F(GlobalOptionsPages, TheLoyaltyPageIsShownOnlyWhereThisWorkstationUsesServiceAOrB)
{
    auto* sources = &MainGridFrameSources();
    for (const auto& [service, shownPage] : {std::pair{"0", false}, {"1", false}, {"2", true}, {"3", true}}) {
        SCOPED_TRACE(service);
        run(QStringLiteral("update or insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (1, "
                           "'KK_USE', :V) matching (WS_ID, PARAM_NAME)"),
            {QString::fromLatin1(service)});
        // A new option manager is made after the row is written, so no value from the previous
        // round can be left in it.
        TOptionManager options(*m_conn, 1, 1);
        sources->wsOptions = &options;
        open(
            [&](TfGLOBAL_OPTIONS* g) {
                QWidget* page = g->findChild<QWidget*>(QStringLiteral("tsLoyalty"));
                ASSERT_NE(page, nullptr);
                // The page exists in every round and only its tab is hidden, so the test asks for
                // the tab's visibility and not for a missing page.
                EXPECT_EQ(g->pages()->isTabVisible(g->pages()->indexOf(page)), shownPage);
                // The comparison goes through std::string because service is a plain char pointer,
                // and == on two pointers would compare addresses.
                if (shownPage && std::string(service) == "2") {
                    g->pages()->setCurrentWidget(page);
                    shot(g, "global_options_loyalty");
                }
            },
            false);
        // The manager is a local of this round. The shared pointer must be cleared before the
        // round ends, or it would point to a destroyed object.
        sources->wsOptions = nullptr;
    }
}

TEST_F(GlobalOptionsPages, ThePagesSpeakTheUsersLanguage)
{
    // The user's language, as the login sets it: Ukrainian.
    MainGridFrameSources().UserLngID = 1;
    const qlonglong lng = InterfaceLanguage();
    // The captions below are looked up by this number, so the test stops if the language did not
    // take effect.
    ASSERT_EQ(lng, 1);
    open(
        [&](TfGLOBAL_OPTIONS* g) {
            // Fetches the expected caption from the dictionary table by the control's object name.
            // The test therefore follows changes to the wording, but a renamed control needs its
            // dictionary row renamed too.
            auto caption = [&](const char* control) {
                return other(QStringLiteral("select CAPTION from LNG_INTERFACE where LNG_ID = :L and FORM_NAME = "
                                            "'fGLOBAL_OPTIONS' and CONTROL_NAME = :C"),
                             {lng, QString::fromLatin1(control)})
                    .toString();
            };
            for (const char* page : {"tsGeneral", "tsOnlineOrders", "tsGoodsAccounting", "tsHotel", "tsAdmin",
                                     "tsConnection", "tsAutoCleaning", "tsBonuses", "tsPPD", "tsAutonumerators"}) {
                const QString text = caption(page);
                // An empty caption would match a tab without a title, so a missing dictionary row
                // has to fail on its own.
                ASSERT_FALSE(text.isEmpty()) << page;
                EXPECT_EQ(g->pages()->tabText(g->pages()->indexOf(g->findChild<QWidget*>(QString::fromLatin1(page)))),
                          text);
            }
            EXPECT_EQ(g->findChild<QCheckBox*>(QStringLiteral("USE_AUTOCLEANING"))->text(),
                      caption("USE_AUTOCLEANING"));
            EXPECT_EQ(g->findChild<QLabel*>(QStringLiteral("lCHECK_TIME_IN"))->text(), caption("lCHECK_TIME_IN"));
            EXPECT_EQ(g->btCheckDescr->text(), caption("btCheckDescr"));
            EXPECT_EQ(g->findChild<QLabel*>(QStringLiteral("lOUR_ORG"))->text(), caption("lOUR_ORG"));
            EXPECT_EQ(g->findChild<QLabel*>(QStringLiteral("lKELVO_ZIDIDU_HOST"))->text(),
                      caption("lKELVO_ZIDIDU_HOST"));
            EXPECT_EQ(g->findChild<QLabel*>(QStringLiteral("lREP_LANGUAGE"))->text(), caption("lREP_LANGUAGE"));
            g->pages()->setCurrentWidget(g->findChild<QWidget*>(QStringLiteral("tsHotel")));
            shot(g, "global_options_hotel_uk");
            g->pages()->setCurrentWidget(g->findChild<QWidget*>(QStringLiteral("tsGeneral")));
            shot(g, "global_options_general_uk");
            // Every page, whole: no caption, item or title outside the user's language.
            QStringList foreign;
            for (int i = 0; i < g->pages()->count(); ++i) {
                g->pages()->setCurrentIndex(i);
                // The languages are listed by their own names.
                for (const QString& t : test::ForeignTexts(g))
                    if (!t.startsWith(QLatin1String("item REP_LANGUAGE:")))
                        foreign << g->pages()->tabText(i) + QStringLiteral(": ") + t;
            }
            // Each entry begins with the title of its page, so a text found twice on one page is
            // dropped while the same text on pages with different titles stays listed for each.
            foreign.removeDuplicates();
            EXPECT_TRUE(foreign.isEmpty()) << foreign.join(QLatin1Char('\n')).toStdString();
        },
        false);
}

// Confirms the window twice: once with a password typed and once with the edit left alone. The
// second OK must not replace the stored password with an empty one.
TEST_F(GlobalOptionsPages, TheChannelManagersPasswordIsStoredScrambledOnlyWhenTyped)
{
    run(QStringLiteral("update CFG_SERVICE_SECRETS set TRAVEL_LINE_PASS = null"));
    // The expected text is made with the same function and compared for equality later, which
    // works only as long as the encoding gives the same result for the same input.
    const QString scrambled = QString::fromLatin1(EncodeStoredPassword(QByteArrayLiteral("s3cret-pass")));
    ASSERT_NE(scrambled, QStringLiteral("s3cret-pass"));
    open(
        [&](TfGLOBAL_OPTIONS* g) {
            g->pages()->setCurrentWidget(g->findChild<QWidget*>(QStringLiteral("tsHotel")));
            EXPECT_EQ(g->edTRAVEL_LINE_PASS->echoMode(), QLineEdit::Password);
            g->edTRAVEL_LINE_PASS->setFocus();
            QTest::keyClicks(g->edTRAVEL_LINE_PASS, QStringLiteral("s3cret-pass"));
        },
        true);
    EXPECT_EQ(other(QStringLiteral("select TRAVEL_LINE_PASS from CFG_SERVICE_SECRETS")).toString(), scrambled);
    // Reopened, the edit is empty and only says a password is stored; left so, OK keeps it.
    open(
        [&](TfGLOBAL_OPTIONS* g) {
            EXPECT_TRUE(g->edTRAVEL_LINE_PASS->text().isEmpty());
            EXPECT_EQ(g->edTRAVEL_LINE_PASS->placeholderText(), QStringLiteral("(password stored)"));
            // Makes sure the loop below has something to look at; over an empty list it would pass
            // without checking anything.
            EXPECT_TRUE(g->findChildren<QLineEdit*>().size() > 0);
            for (QLineEdit* e : g->findChildren<QLineEdit*>())
                EXPECT_NE(e->text(), QStringLiteral("s3cret-pass"));
        },
        true);
    EXPECT_EQ(other(QStringLiteral("select TRAVEL_LINE_PASS from CFG_SERVICE_SECRETS")).toString(), scrambled);
}

// Three attempts are made in one window: no password, a wrong one, then the right one. The first
// two must leave the window open and the account row untouched. The third is confirmed by open
// itself when the hand returns.
TEST_F(GlobalOptionsPages, AChangedWorkingAccountIsStoredOnlyWithItsPasswordAndOnceTheDatabaseAcceptsIt)
{
    // The values keep the order of the select: 0 is the user, 1 the password and 2 the role. The
    // user and role are trimmed for comparison, so trailing blanks in the columns do not matter.
    TParams before;
    DBSelectRow(*m_other,
                QStringLiteral("select DB_USER, DB_PASSWORD, DB_ROLE from SEC_DB_ACCOUNTS where KIND = 'WORK'"), {},
                before);
    ASSERT_FALSE(before.value(0).toString().isEmpty());
    // The account the test data connects with is used as the new one, because the window tries the
    // account on the database and this one is known to work.
    const fbsql::ConnectParams owner = m_data->serverParams();
    QStringList shownMessages;
    open(
        [&](TfGLOBAL_OPTIONS* g) {
            g->pages()->setCurrentWidget(g->findChild<QWidget*>(QStringLiteral("tsConnection")));
            auto* user = g->findChild<QLineEdit*>(QStringLiteral("edDB_USER_NAME"));
            auto* role = g->findChild<QLineEdit*>(QStringLiteral("edDB_ROLE"));
            // The stored account shows, its password never.
            EXPECT_EQ(user->text(), before.value(0).toString().trimmed());
            EXPECT_EQ(role->text(), before.value(2).toString().trimmed());
            EXPECT_TRUE(g->edDB_PASSWORD->text().isEmpty());
            EXPECT_EQ(g->edDB_PASSWORD->echoMode(), QLineEdit::Password);
            user->selectAll();
            QTest::keyClicks(user, owner.user);
            role->selectAll();
            QTest::keyClicks(role, QStringLiteral("R_TARVIK"));
            shot(g, "global_options_connection_changed");
            auto* ok = g->findChild<QDialogButtonBox*>(QStringLiteral("pnlOkCancel"))->button(QDialogButtonBox::Ok);
            // Two answers are queued, one for each refusal, and used up in that order. Checking
            // done after the second click shows that both messages came and that neither click was
            // accepted silently.
            ModalScript messages;
            messages.okMessage();
            messages.okMessage();
            // Without its password: refused, the window stays.
            QTest::mouseClick(ok, Qt::LeftButton);
            EXPECT_TRUE(g->isVisible());
            // A wrong one: the database refuses it.
            g->edDB_PASSWORD->setFocus();
            QTest::keyClicks(g->edDB_PASSWORD, QStringLiteral("not-the-password"));
            QTest::mouseClick(ok, Qt::LeftButton);
            EXPECT_TRUE(g->isVisible());
            EXPECT_EQ(other(QStringLiteral("select DB_USER from SEC_DB_ACCOUNTS where KIND = 'WORK'")).toString(),
                      before.value(0).toString());
            EXPECT_TRUE(messages.done());
            shownMessages = messages.messages;
            // The right one: stored on OK.
            g->edDB_PASSWORD->selectAll();
            QTest::keyClicks(g->edDB_PASSWORD, owner.password);
        },
        true);
    ASSERT_EQ(shownMessages.size(), 2);
    EXPECT_EQ(shownMessages[0], QStringLiteral("Type the password of the database account to change it"));
    EXPECT_EQ(shownMessages[1], QStringLiteral("The database does not accept this account; it is not stored"));
    TParams after;
    DBSelectRow(*m_other,
                QStringLiteral("select DB_USER, DB_PASSWORD, DB_ROLE from SEC_DB_ACCOUNTS where KIND = 'WORK'"), {},
                after);
    EXPECT_EQ(after.value(0).toString().trimmed(), owner.user);
    EXPECT_EQ(after.value(1).toString(), owner.password);
    EXPECT_EQ(after.value(2).toString().trimmed(), QStringLiteral("R_TARVIK"));
    // An unchanged account is left as it is: OK with nothing typed keeps it.
    open([](TfGLOBAL_OPTIONS*) {}, true);
    TParams again;
    DBSelectRow(*m_other,
                QStringLiteral("select DB_USER, DB_PASSWORD, DB_ROLE from SEC_DB_ACCOUNTS where KIND = 'WORK'"), {},
                again);
    // Compares the whole row, password included, so an OK without typing that emptied or rewrote
    // any of the three columns would show.
    EXPECT_EQ(again, after);
}

// Here two levels of confirmation are kept apart. The memo and the logo editor are accepted in
// both rounds, but what they return reaches the database only if the main window is confirmed as
// well.
TEST_F(GlobalOptionsPages, TheChequeDescriptionAndTheChosenLogoAreKeptOnOkOnlyAndTheLogoIsCleared)
{
    run(QStringLiteral("update CFG_GLOBAL_OPTIONS set CHECK_DESCR = null, DEFF_LOGO = null"));
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString picture = dir.filePath(QStringLiteral("logo.png"));
    const QString notPicture = dir.filePath(QStringLiteral("logo.txt"));
    {
        QImage image(40, 20, QImage::Format_RGB32);
        image.fill(Qt::darkBlue);
        ASSERT_TRUE(image.save(picture, "PNG"));
        QFile f(notPicture);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("plain text, no picture");
    }
    QFile pf(picture);
    ASSERT_TRUE(pf.open(QIODevice::ReadOnly));
    // Kept to show later that the logo is stored as the exact bytes of the chosen file, not as a
    // picture encoded again.
    const QByteArray bytes = pf.readAll();

    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        open(
            [&](TfGLOBAL_OPTIONS* g) {
                g->pages()->setCurrentIndex(0);
                // The steps are used in the order they are queued, so the memo's step has to come
                // first, just as its button is pressed before the logo's below.
                ModalScript inner;
                // The description's memo.
                inner.then([](QWidget* w) {
                    auto* memo = w->findChild<QPlainTextEdit*>();
                    ASSERT_NE(memo, nullptr);
                    EXPECT_FALSE(memo->isReadOnly());
                    memo->setFocus();
                    // Nothing is selected before typing, so the memo must be empty in both rounds.
                    // If the cancelled text had been kept, the second round would end with it
                    // twice and the comparison would fail.
                    QTest::keyClicks(memo, QStringLiteral("Thank you for your visit"));
                    static_cast<QDialog*>(w)->accept();
                });
                // The logo editor: a file that is no picture is refused, a picture is shown.
                inner.then([&](QWidget* w) {
                    auto* editor = qobject_cast<TfGLOBAL_OPTIONS_LOGO_EDITOR*>(w);
                    ASSERT_NE(editor, nullptr);
                    // The text file goes first, while the editor has no picture yet. In the other
                    // order the editor could not be expected to be empty after the refusal.
                    for (const QString& file : {notPicture, picture}) {
                        ModalScript chooser;
                        // A third level of script, for the file dialog opened by the editor's
                        // button. The cast to QFileDialog needs Qt's own dialog; a native one
                        // would not appear as a widget the script could drive.
                        chooser.then([&](QWidget* d) {
                            auto* fd = qobject_cast<QFileDialog*>(d);
                            ASSERT_NE(fd, nullptr);
                            fd->selectFile(file);
                            static_cast<QDialog*>(fd)->accept();
                        });
                        // Only the text file brings up a message, after the file dialog has
                        // closed. Queuing an answer for the picture as well would leave it unused
                        // and make done false.
                        if (file == notPicture)
                            chooser.okMessage();
                        QTest::mouseClick(editor->btLoad, Qt::LeftButton);
                        EXPECT_TRUE(chooser.done());
                        if (file == notPicture) {
                            EXPECT_EQ(chooser.messages.value(0), QStringLiteral("The file is not a picture"));
                            EXPECT_TRUE(editor->picture().isEmpty());
                        }
                    }
                    EXPECT_EQ(editor->picture(), bytes);
                    ASSERT_FALSE(editor->imgDeffLogo->pixmap().isNull());
                    // The label shows the picture at its own size, 40 by 20 as created above, so
                    // no scaling took place.
                    EXPECT_EQ(editor->imgDeffLogo->pixmap().size(), QSize(40, 20));
                    if (ok)
                        shot(editor, "global_options_logo_editor");
                    editor->accept();
                });
                QTest::mouseClick(g->btCheckDescr, Qt::LeftButton);
                QTest::mouseClick(g->btDeffLogo, Qt::LeftButton);
                EXPECT_TRUE(inner.done());
                if (ok)
                    shot(g, "global_options_general");
            },
            ok);
        // A null column reads as an empty string, which is what the cancelled round expects after
        // both columns were set to null at the start.
        EXPECT_EQ(other(QStringLiteral("select CHECK_DESCR from CFG_GLOBAL_OPTIONS")).toString(),
                  ok ? QStringLiteral("Thank you for your visit") : QString());
        EXPECT_EQ(other(QStringLiteral("select DEFF_LOGO from CFG_GLOBAL_OPTIONS")).toByteArray(),
                  ok ? bytes : QByteArray());
    }
    // Reopened, the editor shows the stored logo; cleared and confirmed, none is kept.
    open(
        [&](TfGLOBAL_OPTIONS* g) {
            ModalScript inner;
            inner.then([&](QWidget* w) {
                auto* editor = qobject_cast<TfGLOBAL_OPTIONS_LOGO_EDITOR*>(w);
                ASSERT_NE(editor, nullptr);
                // The editor starts from the stored logo, so clearing it below is a real change
                // and not a click on an empty picture.
                EXPECT_EQ(editor->picture(), bytes);
                EXPECT_FALSE(editor->imgDeffLogo->pixmap().isNull());
                QTest::mouseClick(editor->btClear, Qt::LeftButton);
                EXPECT_TRUE(editor->picture().isEmpty());
                EXPECT_TRUE(editor->imgDeffLogo->pixmap().isNull());
                editor->accept();
            });
            QTest::mouseClick(g->btDeffLogo, Qt::LeftButton);
            EXPECT_TRUE(inner.done());
        },
        true);
    // Asks for null and not just for no bytes: a cleared logo is stored as no value at all. The
    // description was not opened this time and has to survive the same OK.
    EXPECT_TRUE(other(QStringLiteral("select DEFF_LOGO from CFG_GLOBAL_OPTIONS")).isNull());
    EXPECT_EQ(other(QStringLiteral("select CHECK_DESCR from CFG_GLOBAL_OPTIONS")).toString(),
              QStringLiteral("Thank you for your visit"));
}

} // namespace
