// A telephone order as the demo's administrator takes it: the call centre from the main
// menu, a new client typed and created after the search finds nobody, two dishes from the
// goods panel, the order to the kitchen (which the kitchen workstation's poll brings), and
// the payment that closes the order and its editor.
#include "tarvik/app/tests/program_fixture.h"
#include "tarvik/crm/call_centre_editor.h"
#include "tarvik/crm/call_centre_journal.h"
#include "tarvik/forms/UfrTree.h"
#include "tarvik/front/uFRONT_PAYMENT.h"
#include "tarvik/front/uNUM_PAD.h"
#include "test/support/cups_sink.h"
#include "test/support/modal.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <QToolButton>

using namespace tarvik;
using tarvik::test::CupsSink;
using tarvik::test::UiScript;
using tarvik::test::onModalAbove;
using tarvik::test::onModalOf;

namespace {

void shot(QWidget* w, const QString& name)
{
    const QString dir = qEnvironmentVariable("TARVIK_BINARY_DIR") + QStringLiteral("/screenshots");
    QDir().mkpath(dir);
    w->grab().save(dir + u'/' + name);
}

// Answers every message box with Yes where it asks, OK otherwise, keeping the texts.
struct Answers {
    QStringList texts;
    QTimer timer;
    Answers()
    {
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            auto* w = qobject_cast<TMessageForm*>(QApplication::activeModalWidget());
            if (!w || !w->isVisible() || w->property("answered").toBool())
                return;
            w->setProperty("answered", true);
            texts << w->findChild<QLabel*>(QStringLiteral("Message"))->text();
            auto* b = w->findChild<QPushButton*>(QStringLiteral("Yes"));
            QTest::mouseClick(b ? b : w->findChild<QPushButton*>(QStringLiteral("OK")), Qt::LeftButton);
        });
        timer.start();
    }
};

// Typed into the edit: key by key where the keyboard has the keys, else as the input
// method hands text over.
void typeInto(QLineEdit* e, const QString& text)
{
    e->setFocus();
    for (const QChar c : text) {
        if (c.unicode() < 128)
            QTest::keyClick(e, c.toLatin1());
        else
            e->insert(QString(c));
    }
}

class CallCentreMenu : public tarvik::test::ProgramFixture {};

TEST_F(CallCentreMenu, TheAdminTakesATelephoneOrderOfTwoDishesForANewClientTheKitchenGetsItAndItIsPaid)
{
    CupsSink sink({QStringLiteral("office"), QStringLiteral("kitchen"), QStringLiteral("bar")});
    ASSERT_TRUE(sink.running()) << sink.log().toStdString();
    // The orders of this workstation are nobody's debt.
    wsOption(QStringLiteral("CACE_DEBT"), QStringLiteral("2"));
    // The demo kitchen shows the kitchen subdivision, as its cook chose on its screen.
    sql(QStringLiteral("execute procedure FRONT_COOK_SET_AVAIL_SUBDIVS(2, 2)"));
    sql(QStringLiteral("execute procedure FRONT_COOK_SET_SELECTED_SUBDIV(2, 5101, 1)"));
    // Its cheques print without a shipping agent.
    wsOption(QStringLiteral("CALLC_CAN_PRINT_CHECK_EX"), QStringLiteral("1"));
    QString caption, editorCaption, total;
    QStringList asked;
    std::int64_t cheque = 0;
    bool paymentShown = false, editorClosedItself = false, visible = false;
    int kitchenPoll = -1;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        m->resize(1366, 768);
        QAction* ac = m->action(QStringLiteral("acJOR_CALL_CENTER"));
        ASSERT_TRUE(ac);
        visible = ac->isVisible();
        caption = ac->text();
        ac->trigger();
        QTest::qWait(50);
        auto* f = m->findChild<TfJOR_CALL_CENTER*>();
        ASSERT_TRUE(f);
        ASSERT_TRUE(f->frTree->SelectNode(9590));
        QTest::qWait(20);
        shot(m, QStringLiteral("fJOR_CALL_CENTER_uk.png"));
        onModalAbove(nullptr, [&](QWidget* w) {
            auto* ed = qobject_cast<TfJOR_CALL_CENTER_EDITOR_EX*>(w);
            ASSERT_TRUE(ed);
            editorCaption = ed->windowTitle();
            cheque = ed->CurrCheckID;
            Answers answers;
            typeInto(ed->edPHONE, QStringLiteral("0932223344"));
            typeInto(ed->edSURNAME, QStringLiteral("Бойко"));
            typeInto(ed->edNAME, QStringLiteral("Марія"));
            QTest::mouseClick(ed->findChild<QToolButton*>(QStringLiteral("btFind")), Qt::LeftButton);
            // The dishes of the hall's menu.
            TCategBtn* dishes = nullptr;
            for (TCategBtn* b : ed->groupButtons())
                if (b->Tag == 2401)
                    dishes = b;
            ASSERT_TRUE(dishes);
            QTest::mouseClick(dishes, Qt::LeftButton);
            for (std::int64_t goods : {2404, 2405})
                for (TGoodsBtn* b : ed->goodsButtons())
                    if (b->Goods_ID == goods)
                        QTest::mouseClick(b, Qt::LeftButton);
            total = ed->lCheckSum_NTR->text();
            shot(ed, QStringLiteral("call_centre_order_uk.png"));
            QTest::mouseClick(ed->findChild<QToolButton*>(QStringLiteral("btOrder")), Qt::LeftButton);
            // The kitchen workstation's poll, from the first cook state of the order on.
            const QVariant from = sql(QStringLiteral("select min(K.ID) - 1 from JOR_CHECKS_DT_COOK_STATES K join "
                                                     "JOR_CHECKS_DT D on D.ID = K.CHECK_DT_ID where D.HD_ID = :ID"),
                                      {QVariant::fromValue<qlonglong>(cheque)})
                                      .value(0);
            kitchenPoll = sql(QStringLiteral("select count(distinct N.DT_ID) from FRONT_COOK_GET_NEW_ORDERS(2, 2, null, "
                                             ":FROM_ID) N join JOR_CHECKS_DT D on D.ID = N.DT_ID where D.HD_ID = :ID"),
                              {from, QVariant::fromValue<qlonglong>(cheque)})
                              .value(0)
                              .toInt();
            // The payment window: the whole rest in cash, printed.
            QPointer<QTimer> pay = onModalOf<TfFRONT_PAYMENT>([&](TfFRONT_PAYMENT* p) {
                paymentShown = true;
                shot(p, QStringLiteral("call_centre_payment_uk.png"));
                QTimer::singleShot(0, p->bbtPrintCheck, &QAbstractButton::click);
            });
            QPointer<QTimer> pad = onModalOf<TfNUM_PAD>([](TfNUM_PAD* p) { p->btOk->click(); });
            QPointer<QTimer> change = onModalOf<TfFRONT_CHANGE>([](TfFRONT_CHANGE* c) { c->btOk->click(); });
            QTest::mouseClick(ed->findChild<QToolButton*>(QStringLiteral("btPayCheck")), Qt::LeftButton);
            delete pay.data();
            delete pad.data();
            delete change.data();
            asked = answers.texts;
            editorClosedItself = !ed->isVisible();
            if (ed->isVisible())
                ed->reject();
        });
        QTest::mouseClick(f->frMaster->tbAdd, Qt::LeftButton);
        QTest::qWait(20);
    });
    // Closing the program is confirmed, as it is without the debug switch.
    QStringList leaving;
    answerMessage(script, leaving, "Yes");
    // Without the debug switch, so that documents print instead of showing their preview.
    EXPECT_EQ(run({QStringLiteral("-user=admin"), QStringLiteral("-pass=" TARVIK_TEST_DEMO_PASSWORD)}), ExitNormal);
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(visible);
    EXPECT_EQ(caption, QStringLiteral("Кол-центр"));
    EXPECT_EQ(editorCaption, QStringLiteral("Замовлення по телефону"));
    ASSERT_GT(cheque, 0);
    ASSERT_GE(asked.size(), 2) << asked.join(u'|').toStdString();
    EXPECT_EQ(asked[0], QStringLiteral("Клієнта не знайдено. Створити?"));
    EXPECT_EQ(asked[1], QStringLiteral("Замовлення буде збережено. Друкувати?"));
    EXPECT_EQ(total, QStringLiteral("230.00"));
    const QVariantList client = sql(QStringLiteral("select K.CODE_NAME, (select NUM_TEL from DIC_PHONE P where "
                                                   "P.CLIENT_ID = K.ID) from JOR_CHECKS C join DIC_CLIENT K on K.ID = "
                                                   "C.CLIENT_ID where C.ID = :ID"),
                                    {QVariant::fromValue<qlonglong>(cheque)});
    ASSERT_EQ(client.size(), 2);
    EXPECT_EQ(client[0].toString(), QStringLiteral("Бойко Марія"));
    EXPECT_EQ(client[1].toString(), QStringLiteral("0932223344"));
    EXPECT_EQ(sink.waitForJobs(QStringLiteral("kitchen"), 1).size(), 1) << sink.log().toStdString();
    EXPECT_EQ(kitchenPoll, 2) << "the kitchen workstation's poll brings both dishes of the order";
    EXPECT_TRUE(paymentShown);
    EXPECT_TRUE(editorClosedItself) << "the paid order's editor closes by itself";
    const QVariantList paid = sql(QStringLiteral("select DOC_STATE, DOC_SUM from JOR_CHECKS where ID = :ID"),
                                  {QVariant::fromValue<qlonglong>(cheque)});
    ASSERT_EQ(paid.size(), 2);
    EXPECT_EQ(paid[0].toInt(), 1);
    EXPECT_DOUBLE_EQ(paid[1].toDouble(), 230);
    EXPECT_EQ(sql(QStringLiteral("select coalesce(sum(D.SUM_ROW), 0) from JOR_CASH_DT D join JOR_CASH H on H.ID = "
                                 "D.HD_ID where D.DOC_ID = :ID and D.DOC_TYPE = 0 and H.DOC_STATE = 1"),
                  {QVariant::fromValue<qlonglong>(cheque)})
                  .value(0)
                  .toDouble(),
              230.0);
}

} // namespace
