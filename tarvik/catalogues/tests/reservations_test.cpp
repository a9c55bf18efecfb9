// The table reservations' journal on the demo database: a new reservation brings a cheque
// of its own that a copy does not share, the editor keeps the links and asks about the
// shift, a declined posting leaves the advance open but linked, and without a reservation
// no order is entered.
#include "tarvik/catalogues/money_journals.h"
#include "tarvik/catalogues/reservations_journal.h"

#include "tarvik/controls/more_controls.h"
#include "tarvik/core/form_services.h"
#include "tarvik/core/reservation_order.h"
#include "tarvik/forms/tests/demo_form_fixture.h"
#include "tarvik/forms/uGeoGrid_link.h"
#include "test/support/modal.h"

#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace tarvik;
using tarvik::test::ModalScript;

namespace {

// Makes keys 64-bit before they go into a QVariant, the type used here to locate a reservation.
QVariant id(qlonglong v)
{
    return QVariant::fromValue<qlonglong>(v);
}

class Reservations : public tarvik::test::DemoFormTest<TfJOR_RESERVATION> {
protected:
    void SetUp() override
    {
        DemoFormTest::SetUp();
        m_dlg.LngID = 2;
        // "Update or insert" with a matching clause leaves one row for this user and journal
        // whether or not the demo data already has it, so the setup does not depend on its former
        // state.
        run(QStringLiteral(
            "update or insert into CFG_DEFAULT_NODES (USER_ID, DIC_ID, NODE_ID) values (1, 'JOR_BANK', 0) "
            "matching (USER_ID, DIC_ID)"));
    }
    QVariant other(const QString& sql) { return DBExecValue(*m_other, sql, {}); }
    // Opens the journal on node 0 and moves to the given reservation. Zero skips the search, which
    // the test with an emptied journal needs, as there is no row to find.
    TfJOR_RESERVATION* openAt(qlonglong reservation)
    {
        TfJOR_RESERVATION* f = openForm(1000, 600);
        EXPECT_TRUE(f->frTree->SelectNode(0));
        QTest::qWait(5);
        if (reservation > 0) {
            EXPECT_TRUE(f->frMaster->qr()->locate(QStringLiteral("ID"), {id(reservation)}));
        }
        // Lets the parts of the form that follow the current row catch up before a test uses them.
        QTest::qWait(5);
        return f;
    }
    // Finds a button by its object name. It is static so that script steps can call it without
    // capturing the test; a missing button is reported by name.
    static void press(QWidget* w, const char* button)
    {
        auto* b = w->findChild<QPushButton*>(QString::fromLatin1(button));
        ASSERT_TRUE(b) << button;
        b->click();
    }
};

} // namespace

TEST_F(Reservations, ANewReservationBringsItsOwnChequeAndACopyGetsAnother)
{
    TfJOR_RESERVATION* f = openAt(8400);
    QVariant first, copied;
    {
        // The block ends the script before the next one is created, so the steps of the two
        // windows cannot mix.
        ModalScript modal;
        modal.then([&first](QWidget* w) {
            auto* editor = qobject_cast<TfJOR_RESERVATION_EDITOR*>(w);
            ASSERT_TRUE(editor);
            dataset::Query* q = editor->DataSource();
            // Read before anything is typed or saved: the cheque's ID is already in the record
            // when the editor opens.
            first = q->value(QStringLiteral("CHECK_ID"));
            q->setValue(QStringLiteral("NUM"), QStringLiteral("Б-2"));
            q->setValue(QStringLiteral("CLIENT_ID"), 4690);
            editor->accept();
        });
        EXPECT_TRUE(f->frMaster->ExecuteGridAction(eacAdd));
    }
    ASSERT_TRUE(first.toLongLong() > 0);
    // The join proves that the ID belongs to a stored cheque and that the client entered in the
    // reservation reached it.
    EXPECT_EQ(other(QStringLiteral("select count(*) from JOR_CHECKS C join JOR_RESERVATION R on R.CHECK_ID = C.ID "
                                   "where R.NUM = 'Б-2' and C.CLIENT_ID = 4690 and C.DOC_STATE = 0"))
                  .toInt(),
              1);
    {
        ModalScript modal;
        modal.then([&copied](QWidget* w) {
            auto* editor = qobject_cast<TfJOR_RESERVATION_EDITOR*>(w);
            ASSERT_TRUE(editor);
            // The copy is accepted unchanged, so a cheque number different from the first one
            // comes from the copying itself.
            copied = editor->DataSource()->value(QStringLiteral("CHECK_ID"));
            editor->accept();
        });
        EXPECT_TRUE(f->frMaster->ExecuteGridAction(eacCopy));
    }
    EXPECT_TRUE(copied.toLongLong() > 0);
    EXPECT_NE(copied, first);
}

TEST_F(Reservations, TheEditorKeepsTablesAndEmployeesAndAsksAboutTheShift)
{
    // Employee and shift share the number 8411 but live in different tables.
    run(QStringLiteral("insert into DIC_EMPLOYEE (ID, CODE_NAME) values (8411, 'Host Melnyk')"));
    run(QStringLiteral("insert into JOR_SHIFTS (ID, GRP_ID, NUM, DT_START, SUBDIVISION_ID) "
                       "values (8411, 0, 'S-1', current_timestamp, 5101)"));
    TfJOR_RESERVATION* f = openAt(8400);
    QStringList messages;
    QVariant shiftAfterNo, shiftAfterYes;
    int tables = 0;
    QString pickedFrom;
    // Replaces the selection window with fixed answers: employee 1 when employees are asked for,
    // otherwise table 904. No catalogue has to be opened and clicked through.
    formServices().pickRecords = [&](QWidget*, const QString& catalogue, bool, bool) {
        pickedFrom = catalogue;
        return catalogue == QLatin1String("fDIC_EMPLOYEE") ? QVariantList{1} : QVariantList{904};
    };
    {
        ModalScript modal;
        modal.then([&](QWidget* w) {
            auto* editor = qobject_cast<TfJOR_RESERVATION_EDITOR*>(w);
            ASSERT_TRUE(editor);
            dataset::Query* q = editor->DataSource();
            // Counted before the add, so it gives the two tables the reservation already had; the
            // third shows up in the stored list below.
            tables = editor->dbgTables->RecordCount();
            // A third table.
            editor->dbgTables->ExecuteGridAction(eacAdd);
            // The waiter himself is refused as an extra employee; another is taken.
            ModalScript inner;
            inner.okMessage();
            editor->dbgEmployee->ExecuteGridAction(eacAdd);
            // Gives the message time to be answered and recorded before the list is copied out.
            QTest::qWait(20);
            messages = inner.messages;
            // The next pick returns employee 8411, who is not the waiter and so is accepted.
            formServices().pickRecords = [](QWidget*, const QString&, bool, bool) { return QVariantList{8411}; };
            editor->dbgEmployee->ExecuteGridAction(eacAdd);
            // A shift chosen and declined goes back; chosen and confirmed stays.
            ModalScript shifts;
            // The answer is queued before ShiftChanged is called, because the question opens
            // inside that call.
            shifts.then([](QWidget* m) { press(m, "No"); });
            q->setValue(QStringLiteral("SHIFTS_ID"), 8411);
            // Setting the field in the dataset alone is not relied on to ask the question; the
            // handler is called directly after it.
            editor->ShiftChanged(QVariant());
            shiftAfterNo = q->value(QStringLiteral("SHIFTS_ID"));
            shifts.then([](QWidget* m) { press(m, "Yes"); });
            // The value must be set again, since "No" has put the field back to empty.
            q->setValue(QStringLiteral("SHIFTS_ID"), 8411);
            editor->ShiftChanged(QVariant());
            shiftAfterYes = q->value(QStringLiteral("SHIFTS_ID"));
            editor->accept();
        });
        EXPECT_TRUE(f->frMaster->ExecuteGridAction(eacEdit));
    }
    // The replacement is shared state outside this fixture, so it is removed before the next test
    // can meet it.
    formServices().pickRecords = nullptr;
    EXPECT_EQ(tables, 2);
    // Exactly one message: the waiter was refused and the second employee was taken without a
    // word.
    EXPECT_EQ(messages, QStringList{m_dlg.GetMessage(QStringLiteral("thisinregemp"))});
    // Passes when the value is either invalid or null, as both mean that no shift is set.
    EXPECT_FALSE(shiftAfterNo.isValid() && !shiftAfterNo.isNull());
    EXPECT_EQ(shiftAfterYes.toLongLong(), 8411);
    // The inner query sorts the tables first, so that the joined text can be compared as a whole.
    EXPECT_EQ(other(QStringLiteral("select list(TABLE_ID) from (select TABLE_ID from JOR_RESERVATION_TABLES "
                                   "where RESERVATION_ID = 8400 order by TABLE_ID)"))
                  .toString(),
              QStringLiteral("902,903,904"));
    // Extra employees are stored by cheque, not by reservation, hence CHECK_ID. Employee 1 must be
    // missing from the list.
    EXPECT_EQ(other(QStringLiteral("select list(EMPLOYEE_ID) from JOR_RESERVATION_EMPLOYEE where CHECK_ID = 8400"))
                  .toString(),
              QStringLiteral("8411"));
    EXPECT_EQ(other(QStringLiteral("select SHIFTS_ID from JOR_RESERVATION where ID = 8400")).toLongLong(), 8411);
}

TEST_F(Reservations, ADeclinedPostingLeavesTheAdvanceOpenButLinked)
{
    TfJOR_RESERVATION* f = openAt(8400);
    {
        ModalScript modal;
        // Two windows are expected in turn: the money document, where 500 is entered, and then the
        // question whether to post it.
        modal.then([](QWidget* w) {
            auto* editor = qobject_cast<TfBASE_FIN_EDITOR*>(w);
            ASSERT_TRUE(editor);
            editor->DataSource()->setValue(QStringLiteral("DOC_SUM"), 500);
            editor->accept();
        });
        modal.then([](QWidget* w) { press(w, "No"); });
        // The action runs through both windows before it returns, so the script can be checked
        // right after it.
        f->acPayBank->trigger();
        EXPECT_TRUE(modal.done());
    }
    // One row must meet all conditions at once: linked to reservation 8400, marked as an advance,
    // with the sum of 500, under a document whose DOC_STATE is still 0.
    EXPECT_EQ(other(QStringLiteral("select count(*) from JOR_BANK_DT D join JOR_BANK H on H.ID = D.HD_ID "
                                   "where D.DOC_ID = 8400 and D.DOC_TYPE = 0 and D.RESERVATION = 1 "
                                   "and D.SUM_ROW = 500 and H.DOC_STATE = 0"))
                  .toInt(),
              1);
    // Cancelling the money document books nothing.
    {
        ModalScript modal;
        modal.then([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
        f->acPayBank->trigger();
        EXPECT_TRUE(modal.done());
    }
    // The 1 is the row from the first payment; a cancelled document that had been saved would make
    // it 2.
    EXPECT_EQ(other(QStringLiteral("select count(*) from JOR_BANK_DT where DOC_ID = 8400")).toInt(), 1);
}

TEST_F(Reservations, WithoutAReservationNoOrderIsEntered)
{
    int entered = 0;
    // Order entry is replaced by a counter, so an attempt is noticed without opening the order
    // screen.
    setReservationOrderEntry([&entered](const ReservationOrder&) { ++entered; });
    run(QStringLiteral("delete from JOR_RESERVATION"));
    TfJOR_RESERVATION* f = openAt(0);
    ASSERT_FALSE(f->frMaster->hasRows());
    // Order entry is tried in two ways, by the detail grid's add action and by a direct call;
    // neither may reach the counter.
    f->frDetail->acAdd->trigger();
    f->EnterOrder();
    EXPECT_EQ(entered, 0);
    // The counter's function refers to a local variable, so it must be removed before the test
    // returns.
    setReservationOrderEntry(nullptr);
}

// Works with SQL alone and opens no form, so what is carried from the reservation to the cheque
// here is done by the database.
TEST_F(Reservations, TheOpenChequeFollowsOnlyWhatChangedInTheReservation)
{
    run(QStringLiteral("insert into JOR_CHECKS_GRP (ID, PARENT_ID, NAME) values (8412, 0, 'Hall')"));
    // The cheque differs from its reservation on purpose, W-5 and employee 2 against R-5 and
    // employee 1, so a header copied by mistake would be seen.
    run(QStringLiteral("insert into JOR_CHECKS (ID, GRP_ID, NUM, EMPLOYEE_ID, SUBDIVISION_ID) "
                       "values (8412, 8412, 'W-5', 2, 5101)"));
    run(QStringLiteral("insert into JOR_RESERVATION (ID, NUM, EMPLOYEE_ID, CHECK_ID) values (8412, 'R-5', 1, 8412)"));
    // A waiter's cheque that a reservation names keeps its own header when the
    // reservation is attached to a shift.
    run(QStringLiteral("update JOR_RESERVATION set SHIFTS_ID = 2400 where ID = 8412"));
    // Joins group, number and employee into one text, so a change in one of the three fails the
    // comparison.
    EXPECT_EQ(DBExecValue(*m_conn, QStringLiteral("select GRP_ID || ' ' || NUM || ' ' || EMPLOYEE_ID from JOR_CHECKS "
                                                  "where ID = 8412"))
                  .toString(),
              QStringLiteral("8412 W-5 2"));
    // A client given to the reservation is the cheque's client too.
    run(QStringLiteral("update JOR_RESERVATION set CLIENT_ID = 4690 where ID = 8412"));
    EXPECT_EQ(DBExecValue(*m_conn, QStringLiteral("select CLIENT_ID from JOR_CHECKS where ID = 8412")).toLongLong(),
              4690);
    // Read again after the client was passed on: that update must not bring the reservation's
    // number R-5 with it.
    EXPECT_EQ(DBExecValue(*m_conn, QStringLiteral("select NUM from JOR_CHECKS where ID = 8412")).toString(),
              QStringLiteral("W-5"));
}
