// The extra employees of a waiter's cheque, as the manager attaches them from the panel:
// the cheque's own waiter is refused, an employee chosen twice is one row, and one is
// taken off again.
#include "tarvik/front/uFRONT_UNIVERSAL_SELECT.h"
#include "tarvik/front_manager/tests/manager_fixture.h"
#include "tarvik/front_manager/uFRONT_ADMIN.h"
#include "tarvik/front_manager/uFRONT_EMPLOYEE.h"
#include "test/support/modal.h"

#include <QPushButton>

namespace tarvik::test {

namespace {

// Drives the manager's panel through its employees window with real button clicks and then checks
// both the window's rows and the stored table. The panel opens the window, and each press of its
// add button opens the universal list, so modal windows nest. Handlers for them are therefore
// armed before the click that opens them: choose() answers the list, while names() reads the
// window's rows afterwards. The fixture owns the panel and frees it ahead of the base fixture's
// own teardown.
class ChequeEmployees : public ManagerFixture {
protected:
    std::unique_ptr<TfFRONT_ADMIN> panel;

    void TearDown() override
    {
        panel.reset();
        ManagerFixture::TearDown();
    }
    // The employee of that id chosen in the universal list.
    static void choose(qlonglong employee)
    {
        // The employee is captured by value because the handler runs after choose() has returned.
        // If no row has that ID, OK is still clicked on whatever row is current.
        onModalOf<TfFRONT_UNIVERSAL_SELECT>([employee](TfFRONT_UNIVERSAL_SELECT* list) {
            EXPECT_EQ(list->GridName, QStringLiteral("EMPLOYEE"));
            dataset::Query* q = list->query();
            ASSERT_TRUE(q);
            for (int r = 0; r < q->rowCount(); ++r)
                if (q->cellValue(r, q->fieldIndex(QStringLiteral("ID"))).toLongLong() == employee)
                    list->dbgSelect->selectRow(r);
            list->btOK->click();
        });
    }
    static QStringList names(TfFRONT_EMPLOYEE* w)
    {
        QStringList out;
        dataset::Query& q = w->query();
        for (int r = 0; r < q.rowCount(); ++r)
            out << q.cellValue(r, q.fieldIndex(QStringLiteral("CODE_NAME"))).toString();
        return out;
    }
};

} // namespace

TEST_F(ChequeEmployees, TheWaiterIsRefusedAnEmployeeChosenTwiceIsOneRowAndOneIsTakenOff)
{
    exec("insert into DIC_EMPLOYEE (ID, CODE_NAME) values (9431, 'Cook Bondar')");
    exec("insert into DIC_EMPLOYEE (ID, CODE_NAME) values (9432, 'Runner Savchuk')");
    const qlonglong cheque = waiter->newCheque(); // its waiter is employee 1
    panel = std::make_unique<TfFRONT_ADMIN>(nullptr);
    panel->ensureCreated();
    panel->show();
    settle();
    // Stopped before the row is looked up, so that this timer cannot act between finding the row
    // number and selecting it.
    panel->tNewChecks->stop();
    QPushButton* button = panel->buttonOf(panel->btEmployee);
    ASSERT_TRUE(button && button->isVisible()) << "the demo's managers see the cheque's employees";
    int row = -1;
    for (int r = 0; r < panel->cheques().rowCount(); ++r)
        if (panel->cheques().cellValue(r, panel->cheques().fieldIndex(QStringLiteral("ID"))).toLongLong() == cheque)
            row = r;
    ASSERT_GE(row, 0);
    panel->frFRONT_CHECK_HD->selectRow(row);
    settle();
    ASSERT_EQ(panel->currentCheque(), cheque);

    MessageAnswerer answers;
    QStringList afterAdds, afterRemove;
    onModalOf<TfFRONT_EMPLOYEE>([&](TfFRONT_EMPLOYEE* w) {
        choose(1);
        w->btAdd->click();
        choose(9431);
        w->btAdd->click();
        choose(9432);
        w->btAdd->click();
        choose(9431);
        w->btAdd->click();
        afterAdds = names(w);
        // The picture is taken before the removal, so it shows both added rows.
        w->grab().save(QStringLiteral(TARVIK_SHOT_DIR "/front_cheque_employees.png"));
        // Row 0 is Cook Bondar, the first name in the expected list, so Runner Savchuk must be the
        // one left.
        w->frEmployee->selectRow(0);
        w->btRem->click();
        afterRemove = names(w);
        w->btExit->click();
    });
    button->click();
    settle();
    // Four adds give one message, the one for employee 1, the cheque's own waiter. The second
    // choice of 9431 brings neither a message nor a row.
    EXPECT_EQ(answers.texts, QStringList{dlg.GetMessage(QStringLiteral("thisinregemp"))});
    EXPECT_EQ(afterAdds, (QStringList{QStringLiteral("Cook Bondar"), QStringLiteral("Runner Savchuk")}));
    EXPECT_EQ(afterRemove, QStringList{QStringLiteral("Runner Savchuk")});
    // The table is read as well as the window: with 9431 taken off, list() joins the single
    // remaining ID into "9432".
    EXPECT_EQ(
        value("select list(EMPLOYEE_ID) from JOR_RESERVATION_EMPLOYEE where CHECK_ID = :C", {id(cheque)}).toString(),
        QStringLiteral("9432"));
}

} // namespace tarvik::test
