// The cleaning journal offscreen on a fresh database: a new document's number and
// employee, the employee picked in the catalogue, and the rooms cleaned below it.
#include "tarvik/hotel/cleaning_journal.h"

#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/controls/more_controls.h"
#include "tarvik/forms/UfrTree.h"
#include "tarvik/forms/tests/demo_form_fixture.h"
#include "test/support/modal.h"

#include <QPushButton>
#include <QToolButton>

using namespace tarvik;
using namespace tarvik::test;

namespace {

// The value is wrapped as a 64-bit qlonglong, so a plain literal such as 7600 does not become a
// variant of int.
QVariant id(qlonglong v)
{
    return QVariant::fromValue<qlonglong>(v);
}

class CleaningJournal : public DemoFormTest<TfJOR_CLEANING> {
protected:
    void SetUp() override
    {
        DemoFormTest::SetUp();
        m_dlg.LngID = 1;
        // The main dialogs are handed over by address, so TearDown sets the pointer back to null
        // while the fixture's object still exists.
        setMainDialogs(&m_dlg);
        MainGridFrameSources().UserLngID = 1;
        CurrentSession().setIsAdmin(true);
        // The session outlives a single test. TearDown therefore clears both the administrator
        // flag and this employee, or the next test would start with them.
        CurrentSession().setEmployeeID(id(7600));
    }
    void TearDown() override
    {
        CurrentSession().setIsAdmin(false);
        CurrentSession().setEmployeeID(QVariant());
        setMainDialogs(nullptr);
        DemoFormTest::TearDown();
    }
    // The queries join their columns with ||, so one string compares a whole row. A null column
    // makes the joined text null and the result empty, which fails the comparison as well.
    QString other(const QString& sql, const TParams& params = {})
    {
        return DBExecValue(*m_other, sql, params).toString();
    }
    static void ok(QWidget* w)
    {
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("btOk")), Qt::LeftButton);
    }
};

TEST_F(CleaningJournal, ANewDocumentTakesTheNextNumberAndTheSessionEmployeeWhoMayBeChangedButNotTheNumber)
{
    // The counter starts at 41, so the first document must get 42. The matching clause makes this
    // work whether or not the row exists already.
    run(QStringLiteral(
        "update or insert into SYS_NUMBERS (JOURNAL_NAME, WS_ID, LAST_NUMBER) values ('JOR_CLEANING', 0, "
        "41) matching (JOURNAL_NAME, WS_ID)"));
    TfJOR_CLEANING* f = openForm(1366, 768);
    f->dtTO_DATE_TIME->SetValue(QDate::currentDate());
    f->dtFROM_DATE_TIME->SetValue(QDate::currentDate());
    ASSERT_TRUE(f->frTree->SelectNode(0));
    // Runs the event loop for a moment so that work queued by the selection is done before the
    // add.
    QTest::qWait(10);
    QString number, employee, picked;
    bool numberLocked = false;
    ModalScript script;
    // The steps are registered before the add because the editor is modal: they run inside
    // ExecuteGridAction, each on the next window expected. An ASSERT in a step leaves just that
    // lambda, so the results are carried out in the captured variables and checked afterwards.
    script.then([&](QWidget* w) {
        auto* ed = qobject_cast<TfJOR_CLEANING_EDITOR*>(w);
        ASSERT_TRUE(ed);
        number = ed->edNUM->text();
        numberLocked = ed->edNUM->ReadOnly() && ed->edNUM->isReadOnly();
        employee = ed->edEMPLOYEE_ID->text();
        ed->grab().save(QStringLiteral(TARVIK_SHOT_DIR "/cleaning_editor.png"));
        // The click opens another modal window. Posting it lets this step return first, so the
        // script can go on to the catalogue step instead of being stuck inside this one.
        QTimer::singleShot(0, ed, [ed] { ed->edEMPLOYEE_ID->Button()->click(); });
    });
    script.then([](QWidget* w) {
        auto* catalogue = qobject_cast<TfDicEx*>(w);
        ASSERT_TRUE(catalogue);
        ASSERT_TRUE(catalogue->frTree->SelectNode(0));
        ASSERT_TRUE(catalogue->frMaster->qr()->locate(QStringLiteral("ID"), {id(3)}));
        catalogue->accept();
    });
    // With the catalogue accepted the editor is in front again, and its text now shows the
    // employee picked.
    script.then([&](QWidget* w) {
        auto* ed = qobject_cast<TfJOR_CLEANING_EDITOR*>(w);
        ASSERT_TRUE(ed);
        picked = ed->edEMPLOYEE_ID->text();
        ok(ed);
    });
    // The result is kept rather than asserted at once, so an unfinished script is reported first
    // and the failure message can show the texts gathered.
    const bool added = f->frMaster->ExecuteGridAction(eacAdd);
    EXPECT_TRUE(script.done());
    ASSERT_TRUE(added) << number.toStdString() << " " << employee.toStdString() << " " << picked.toStdString();
    EXPECT_EQ(number, QStringLiteral("42"));
    EXPECT_TRUE(numberLocked);
    EXPECT_EQ(employee, QStringLiteral("Менеджер Коваленко"));
    EXPECT_EQ(picked, QStringLiteral("Рецепція Мельник"));
    const qlonglong document = f->frMaster->ID();
    // Expects number 42, the picked employee 3 in place of the session's 7600, and state 0.
    EXPECT_EQ(
        other(QStringLiteral("select NUM || ' ' || EMPLOYEE_ID || ' ' || DOC_STATE from JOR_CLEANING where ID = ?"),
              {id(document)}),
        QStringLiteral("42 3 0"));

    // A room and its kind of cleaning below the document.
    ModalScript line;
    line.then([](QWidget* w) {
        auto* ed = qobject_cast<TfJOR_CLEANING_DT_EDITOR*>(w);
        ASSERT_TRUE(ed);
        // The id is set through the data source, and the lookup beside it must follow: room 8461
        // reads as 102.
        ed->DataSource()->setValue(QStringLiteral("ROOM_ID"), id(8461));
        EXPECT_EQ(ed->edROOM_ID->LookupResult(), QStringLiteral("102"));
        ed->DataSource()->setValue(QStringLiteral("CLEANING_ID"), id(9671));
        EXPECT_EQ(ed->edCLEANING_ID->LookupResult(), QStringLiteral("Генеральне прибирання"));
        ed->grab().save(QStringLiteral(TARVIK_SHOT_DIR "/cleaning_line_editor.png"));
        ok(ed);
    });
    ASSERT_TRUE(f->frDetail->ExecuteGridAction(eacAdd));
    EXPECT_TRUE(line.done());
    EXPECT_EQ(other(QStringLiteral("select ROOM_ID || ' ' || CLEANING_ID from JOR_CLEANING_DT where HD_ID = ?"),
                    {id(document)}),
              QStringLiteral("8461 9671"));
    f->grab().save(QStringLiteral(TARVIK_SHOT_DIR "/cleaning_journal.png"));

    // The next document takes the next number.
    ModalScript next;
    // Adding the line below the document must not have used up a number, so this one is 43.
    next.then([&](QWidget* w) {
        auto* ed = qobject_cast<TfJOR_CLEANING_EDITOR*>(w);
        ASSERT_TRUE(ed);
        number = ed->edNUM->text();
        ok(ed);
    });
    ASSERT_TRUE(f->frMaster->ExecuteGridAction(eacAdd));
    EXPECT_TRUE(next.done());
    EXPECT_EQ(number, QStringLiteral("43"));
}

} // namespace
