// A client as a new administrator adds him: from the demo's menu, with his name typed on
// the card and his phone in the phone editor; then the waiter of the demo hall, at a table,
// finds him by that phone typed in another way and the cheque is his.
#include "tarvik/app/tests/program_fixture.h"
#include "tarvik/catalogues/counterparties.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/table_button.h"
#include "tarvik/front/front_check.h"
#include "tarvik/front/password_dlg.h"
#include "tarvik/front/uFRONT.h"
#include "tarvik/front/uFRONT_BARCODE_INPUT.h"
#include "tarvik/front/uFRONT_TABLE_SELECT.h"
#include "test/support/modal.h"

#include <QAction>
#include <QPushButton>
#include <QTabWidget>

using namespace tarvik;
using namespace tarvik::test;

namespace {

class ClientPhoneRoad : public ProgramFixture {};

TEST_F(ClientPhoneRoad, AClientAddedInTheClientsCatalogueIsFoundByPhoneOnTheOrderScreen)
{
    bool cardShown = false, phoneShown = false;
    // The demo's folder of regular guests: clients are added in a folder, not at the root.
    const qlonglong folder =
        sql(QStringLiteral("select min(ID) from DIC_CLIENT_GRP where ID <> 0 and coalesce(PARENT_ID, 0) = 0"))
            .value(0)
            .toLongLong();
    ASSERT_GT(folder, 0);
    UiScript back;
    atBackOffice(back, [&](TfMain* m) {
        QAction* action = m->findChild<QAction*>(QStringLiteral("acDIC_CLIENT"));
        ASSERT_TRUE(action);
        action->trigger();
        auto* clients = m->findChild<TfDIC_CLIENT*>();
        ASSERT_TRUE(clients);
        ASSERT_TRUE(clients->frTree->SelectNode(folder));
        QTest::qWait(20);
        ModalScript card;
        card.then([&](QWidget* w) {
            auto* c = qobject_cast<TfDIC_CLIENT_EDITOR*>(w);
            ASSERT_TRUE(c);
            cardShown = true;
            QTest::keyClicks(c->edSurname, QStringLiteral("Bondar"));
            QTest::keyClicks(c->edName, QStringLiteral("Iryna"));
            c->pcMain->setCurrentWidget(c->tsIdentification);
            c->pcIdentification->setCurrentWidget(c->frPhones->parentWidget());
            tarvik::test::onNextModal([&](QWidget* p) {
                auto* phone = qobject_cast<TfDIC_PHONE_EDITOR*>(p);
                ASSERT_TRUE(phone);
                phoneShown = true;
                QTest::keyClicks(phone->edCOD_TEL, QStringLiteral("(097)"));
                QTest::keyClicks(phone->edNUM_TEL, QStringLiteral("555-44-33"));
                QTest::mouseClick(phone->findChild<QPushButton*>(QStringLiteral("btOk")), Qt::LeftButton);
            });
            c->frPhones->acAdd->trigger();
            QTest::mouseClick(c->findChild<QPushButton*>(QStringLiteral("btOk")), Qt::LeftButton);
        });
        EXPECT_TRUE(clients->frMaster->acAdd->isEnabled());
        clients->frMaster->acAdd->trigger();
        EXPECT_TRUE(card.done());
        clients->close();
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(back.done());
    EXPECT_TRUE(cardShown && phoneShown);
    const QVariantList added = sql(QStringLiteral(
        "select C.ID, C.CODE_NAME from DIC_CLIENT C join DIC_PHONE P on P.OBJ_TYPE_ID = 0 and P.OBJ_ID = C.ID where "
        "C.SURNAME = 'Bondar' and P.NUM_TEL = '555-44-33'"));
    ASSERT_EQ(added.size(), 2) << "the client with his phone";
    const qlonglong client = added.value(0).toLongLong();

    // This computer with the code appendix 3 is the demo hall's front.
    sql(QStringLiteral("update SEC_WORKSTATIONS set HARD_ID = :H where ID = 2400"), {machineIdentifier(3)});
    {
        QFile f(QDir(m_db.dir()).filePath(QStringLiteral("tarvik.ini")));
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write("[hardware]\ncode_appendix=3\n");
    }
    qlonglong cheque = 0;
    bool asked = false;
    UiScript front;
    front.onModal<TfFRONT>([&](TfFRONT* s) {
        s->ShowCategory(2401);
        if (s->goodsButtons().isEmpty()) {
            ADD_FAILURE() << "the demo dishes";
            s->acClose->trigger();
            return;
        }
        {
            ModalScript plan;
            plan.then([](QWidget* m) {
                auto* map = qobject_cast<TfFRONT_TABLE_SELECT*>(m);
                if (auto* table = map ? map->pParent->findChild<TTableButton*>(QStringLiteral("table902")) : nullptr)
                    table->click();
                else
                    m->close();
            });
            s->goodsButtons().first()->click();
        }
        cheque = FrontCheck() ? FrontCheck()->ID() : 0;
        ModalScript input;
        input.then([&](QWidget* w) {
            auto* code = qobject_cast<TfFRONT_BARCODE_INPUT*>(w);
            ASSERT_TRUE(code);
            asked = true;
            QTest::keyClicks(code->edBarcode, QStringLiteral("097 555 44 33"));
            code->btOk->click();
        });
        EXPECT_TRUE(s->acFindClientByPhone->isEnabled());
        s->acFindClientByPhone->trigger();
        EXPECT_TRUE(input.done());
        s->acClose->trigger();
    });
    front.onModal<TPasswordDlg>([](TPasswordDlg* d) { d->reject(); });
    run({QStringLiteral("-user=waiter"), QStringLiteral("-pass=" TARVIK_TEST_DEMO_PASSWORD)});
    EXPECT_TRUE(front.done());
    EXPECT_TRUE(asked);
    ASSERT_GT(cheque, 0);
    EXPECT_EQ(sql(QStringLiteral("select CLIENT_ID from JOR_CHECKS where ID = :ID"), {cheque}).value(0).toLongLong(),
              client);
}

} // namespace
