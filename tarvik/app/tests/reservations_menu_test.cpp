// The table reservations' journal as the administrator reaches it from the demo's main
// menu: an advance for the demo reservation is linked to its cheque with the sum saved in
// the money document, and the order entered on the order screen runs in the journal's
// transaction, after which the screen has its own call type, transaction and employee.
#include "tarvik/app/tests/program_fixture.h"
#include "tarvik/catalogues/money_journals.h"
#include "tarvik/catalogues/reservations_journal.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/front/front_check.h"
#include "tarvik/front/uFRONT.h"
#include "test/support/modal.h"

#include <QAction>
#include <QDir>
#include <QMenu>

using namespace tarvik;
using tarvik::test::ModalScript;
using tarvik::test::UiScript;

namespace {

class ReservationsMenu : public tarvik::test::ProgramFixture {};

QVariant id(qlonglong v)
{
    return QVariant::fromValue<qlonglong>(v);
}

TEST_F(ReservationsMenu, AnAdvanceLinksTheSavedSumAndTheOrderRunsInTheJournalsTransaction)
{
    // The administrator's cash folder for new documents is known: no folder is asked.
    sql(QStringLiteral("update or insert into CFG_DEFAULT_NODES (USER_ID, DIC_ID, NODE_ID) values (1, 'JOR_CASH', 0) "
                       "matching (USER_ID, DIC_ID)"));
    // The back office's workstation takes orders from the hall's price list.
    wsOption(QStringLiteral("PRICE_LIST_ID"), QStringLiteral("2400"));
    // Two portions of borscht are ordered already: 180 is still to pay.
    sql(QStringLiteral(
        "insert into JOR_CHECKS_DT (HD_ID, GOODS_ID, CNT, PRICE, SUM_) values (8400, 5101, 2, 90, 180)"));

    QVariant offered, restAfterAdvance;
    bool menuReached = false, payMenu = false;
    struct Seen {
        TCallType callType = TCallType::ctFront;
        bool journalTransaction = false;
        std::int64_t cheque = 0;
        QVariant employee;
    } inside;
    TCallType callTypeAfter = TCallType::ctReservation;
    bool ownTransactionAfter = false;
    QVariant employeeBefore, employeeAfter;
    int linesAfter = 0;
    bool editorShown = false;

    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        QAction* ac = m->action(QStringLiteral("acJOR_RESERVATION"));
        ASSERT_TRUE(ac);
        ac->trigger();
        QTest::qWait(50);
        auto* journal = m->findChild<TfJOR_RESERVATION*>();
        ASSERT_TRUE(journal);
        menuReached = true;
        ASSERT_TRUE(journal->frTree->SelectNode(0));
        QTest::qWait(20);
        dataset::Query* head = journal->frMaster->qr();
        ASSERT_TRUE(head && head->isActive());
        ASSERT_TRUE(head->locate(QStringLiteral("ID"), {id(8400)}));
        QTest::qWait(20);
        EXPECT_DOUBLE_EQ(head->value(QStringLiteral("REST_SUM")).toDouble(), 180.0);
        auto* miPay = journal->frMaster->pm->findChild<QMenu*>(QStringLiteral("miPay"));
        payMenu = miPay && miPay->actions().contains(journal->acPayCash);

        // The cash advance: 180 is offered, 150 is saved, and the document is posted.
        {
            ModalScript modal;
            modal.then([&offered](QWidget* w) {
                auto* editor = qobject_cast<TfBASE_FIN_EDITOR*>(w);
                ASSERT_TRUE(editor);
                dataset::Query* q = editor->DataSource();
                offered = q->value(QStringLiteral("DOC_SUM"));
                EXPECT_EQ(q->value(QStringLiteral("DOC_TYPE")).toInt(), 0);
                EXPECT_EQ(q->value(QStringLiteral("CONTRAGENT_TYPE_ID")).toInt(), 2);
                EXPECT_EQ(q->value(QStringLiteral("CONTRAGENT_ID")).toLongLong(), 4690);
                q->setValue(QStringLiteral("DOC_SUM"), 150);
                editor->accept();
            });
            modal.then([](QWidget* w) {
                QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("Yes")), Qt::LeftButton);
            });
            journal->acPayCash->trigger();
            EXPECT_TRUE(modal.done());
        }
        restAfterAdvance = head->value(QStringLiteral("REST_SUM"));

        // The order: the order screen works on the reservation's cheque in the lines'
        // transaction; a line it adds is committed by the journal afterwards.
        employeeBefore = CurrentSession().cachedEmployeeID();
        fbsql::Transaction* lines = journal->frDetail->tru();
        {
            ModalScript modal;
            modal.then([&inside, lines](QWidget* w) {
                auto* screen = qobject_cast<TfFRONT*>(w);
                ASSERT_TRUE(screen);
                inside.callType = screen->CallType;
                inside.journalTransaction = screen->workTransaction() == lines;
                inside.cheque = FrontCheck() ? FrontCheck()->ID() : 0;
                inside.employee = CurrentSession().cachedEmployeeID();
                SqlExecValue(QStringLiteral("insert into JOR_CHECKS_DT (HD_ID, GOODS_ID, CNT, PRICE, SUM_) "
                                            "values (8400, 5102, 1, 70, 70)"),
                             {}, screen->workTransaction());
                screen->reject();
            });
            journal->frDetail->acAdd->trigger();
            EXPECT_TRUE(modal.done());
        }
        if (TfFRONT* screen = ExistingOrderScreen()) {
            callTypeAfter = screen->CallType;
            ownTransactionAfter = screen->WorkTransaction != lines;
        }
        employeeAfter = CurrentSession().cachedEmployeeID();
        linesAfter = journal->frDetail->RecordCount();
        // The journal and the reservation's editor as the user sees them.
        const QString dir = qEnvironmentVariable("TARVIK_BINARY_DIR") + QStringLiteral("/screenshots");
        QDir().mkpath(dir);
        journal->resize(1100, 600);
        QTest::qWait(20);
        journal->grab().save(dir + QStringLiteral("/reservations_journal.png"));
        {
            ModalScript modal;
            modal.then([&dir, &editorShown](QWidget* w) {
                QTest::qWait(20);
                editorShown = qobject_cast<TfJOR_RESERVATION_EDITOR*>(w) != nullptr;
                w->grab().save(dir + QStringLiteral("/reservation_editor.png"));
                qobject_cast<QDialog*>(w)->reject();
            });
            journal->frMaster->ExecuteGridAction(eacEdit);
        }
        journal->close();
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(menuReached);
    EXPECT_TRUE(payMenu);
    EXPECT_TRUE(editorShown);

    EXPECT_DOUBLE_EQ(offered.toDouble(), 180.0);
    EXPECT_EQ(sql(QStringLiteral("select count(*), min(D.SUM_ROW), min(H.DOC_STATE), min(H.DOC_SUM) from JOR_CASH_DT D "
                                 "join JOR_CASH H on H.ID = D.HD_ID "
                                 "where D.DOC_TYPE = 0 and D.DOC_ID = 8400 and D.RESERVATION = 1")),
              (QVariantList{1, 150, 1, 150}));
    EXPECT_DOUBLE_EQ(restAfterAdvance.toDouble(), 30.0);

    EXPECT_EQ(inside.callType, TCallType::ctReservation);
    EXPECT_TRUE(inside.journalTransaction);
    EXPECT_EQ(inside.cheque, 8400);
    EXPECT_EQ(inside.employee.toLongLong(), 1);
    EXPECT_EQ(callTypeAfter, TCallType::ctFront);
    EXPECT_TRUE(ownTransactionAfter);
    EXPECT_EQ(employeeAfter, employeeBefore);
    EXPECT_EQ(linesAfter, 2);
    EXPECT_EQ(sql(QStringLiteral("select count(*) from JOR_CHECKS_DT where HD_ID = 8400")), QVariantList{2});
}

} // namespace
