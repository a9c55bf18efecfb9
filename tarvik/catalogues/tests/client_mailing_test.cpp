/*
 * Drives the client catalogue through its e-mail, SMS and balance actions and checks what reaches
 * the senders and what lands in the database. The fixture swaps the global message senders for
 * lambdas that append to m_sent, so a test compares that list with the rows counted in the sending
 * log. Each test queues a ModalScript step before triggering the action, because the step has to
 * fill and close the dialog while the trigger is still running. The senders and the administrator
 * flag live outside the fixture, so TearDown puts both back before the base class finishes.
 */
#include "tarvik/catalogues/counterparties.h"

#include "tarvik/controls/db_controls.h"
#include "tarvik/core/message_services.h"
#include "tarvik/forms/picker_dialogs.h"
#include "tarvik/forms/tests/demo_form_fixture.h"
#include "test/support/modal.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

using namespace tarvik;
using tarvik::test::ModalScript;

namespace {

// Fixes the variant's type to qlonglong, so a plain int literal such as 721 is not passed on as an
// int.
QVariant id(qlonglong v) { return QVariant::fromValue<qlonglong>(v); }

// What the senders were asked; a sending to an address with "fail" in it fails.
struct Sent {
    // For an SMS, to holds the phone and subject stays empty.
    QString to, subject, text;
};

class ClientMailing : public tarvik::test::DemoFormTest<TfDIC_CLIENT> {
protected:
    void SetUp() override
    {
        // The base setup runs first; the inserts below go through its run().
        DemoFormTest::SetUp();
        // The lambda captures this, so it must not outlive the fixture; TearDown replaces it. A
        // sending that fails is still recorded, because the push comes before the result is worked
        // out.
        messageServices().sendTextEMail = [this](const QString& to, const QString& subject, const QStringList& lines) {
            m_sent.push_back({to, subject, lines.join(QLatin1Char('\n'))});
            return !to.contains(QStringLiteral("fail"));
        };
        messageServices().sendSms = [this](const QString& text, const QString& phone, const QString&) {
            m_sent.push_back({phone, QString(), text});
            return true;
        };
        // The three clients cover the three outcomes: 721 has a working address, 722 has one the
        // sender refuses, and 723 has none. Client 721 alone also gets a phone, 050 plus 1112233.
        run(QStringLiteral("insert into DIC_CLIENT (ID, CODE_NAME, GRP_ID, EMAIL) values (721, 'Olena', 0, 'olena@tarvik.test')"));
        run(QStringLiteral("insert into DIC_CLIENT (ID, CODE_NAME, GRP_ID, EMAIL) values (722, 'Taras', 0, 'fail@tarvik.test')"));
        run(QStringLiteral("insert into DIC_CLIENT (ID, CODE_NAME, GRP_ID) values (723, 'Iryna', 0)"));
        run(QStringLiteral("insert into DIC_PHONE (ID, OBJ_TYPE_ID, OBJ_ID, CLIENT_ID, COD_TEL, NUM_TEL) values (721, 0, 721, 721, "
                           "'050', '1112233')"));
    }
    void TearDown() override
    {
        // Assigning a fresh object drops the lambdas that hold this before the fixture is
        // destroyed.
        messageServices() = MessageServices{};
        CurrentSession().setIsAdmin(false);
        DemoFormTest::TearDown();
    }
    TfDIC_CLIENT* open()
    {
        TfDIC_CLIENT* f = openForm(900, 520);
        EXPECT_TRUE(f->frTree->SelectNode(0));
        QTest::qWait(5);
        return f;
    }
    // The argument is the whole condition including the word where, since it is appended to the
    // select as it stands.
    int logged(const QString& where) { return DBExecValue(*m_other, QStringLiteral("select count(*) from LOG_SENDING_MAILS_DT ") + where).toInt(); }
    std::vector<Sent> m_sent;
};

TEST_F(ClientMailing, TheMarkedClientsGetTheTextAndEverySendingIsLoggedWithItsResult)
{
    run(QStringLiteral("insert into LOG_SENDING_MAILS (ID, DATE_TIME, THEME, TEXT) values (91001, '2026-01-01 10:00', 'Old', 'Old text')"));
    // This row has the later date, so the texts first shown in the dialog tell which of the two
    // mailings was picked.
    run(QStringLiteral("insert into LOG_SENDING_MAILS (ID, DATE_TIME, THEME, TEXT) values (91002, '2026-02-01 10:00', 'Spring', 'Come in')"));
    TfDIC_CLIENT* f = open();
    QString subjectShown, textShown;
    // Marks run from 723 down to 721, and the sendings are expected in that order too: 722 first,
    // then 721.
    for (const qlonglong c : {723, 722, 721}) {
        ASSERT_TRUE(f->frMaster->qr()->locate(QStringLiteral("ID"), {id(c)}));
        f->frMaster->toggleCurrentMark();
    }
    ModalScript script;
    script.then([&](QWidget* w) {
        auto* d = qobject_cast<TfDIC_CLIENT_SPAM*>(w);
        ASSERT_TRUE(d);
        // The prefilled texts are copied out before they are overwritten, and compared once the
        // dialog has closed.
        subjectShown = d->edSubject->text();
        textShown = d->edmessage->toPlainText();
        d->edSubject->setText(QStringLiteral("Sale"));
        d->edmessage->setPlainText(QStringLiteral("Minus 10%\nThis week"));
        QString dir = qEnvironmentVariable("TARVIK_SCREENSHOT_DIR");
        if (dir.isEmpty())
            dir = QDir::tempPath();
        QDir().mkpath(dir);
        d->grab().save(dir + QStringLiteral("/client_mailing.png"));
        d->accept();
    });
    f->acSPAMEmail->trigger();
    EXPECT_TRUE(script.done());
    // The dialog starts from the newest mailing.
    EXPECT_EQ(subjectShown, QStringLiteral("Spring"));
    EXPECT_EQ(textShown, QStringLiteral("Come in"));
    // Iryna has no address: passed over without a log row; the failure is logged as 0.
    ASSERT_EQ(m_sent.size(), 2u);
    EXPECT_EQ(m_sent[0].to, QStringLiteral("fail@tarvik.test"));
    EXPECT_EQ(m_sent[1].to, QStringLiteral("olena@tarvik.test"));
    EXPECT_EQ(m_sent[1].subject, QStringLiteral("Sale"));
    EXPECT_EQ(m_sent[1].text, QStringLiteral("Minus 10%\nThis week"));
    // The new mailing's id is not known beforehand, so it is looked up by the subject typed in the
    // dialog.
    const QVariant mailing = DBExecValue(*m_other, QStringLiteral("select ID from LOG_SENDING_MAILS where THEME = 'Sale'"));
    // A null id would turn into 0 below and the count would search for the wrong mailing, so the
    // test stops here instead.
    ASSERT_TRUE(mailing.isValid() && !mailing.isNull());
    EXPECT_EQ(logged(QStringLiteral("where HD_ID = %1 and SEND_TYPE = 0").arg(mailing.toLongLong())), 2);
    EXPECT_EQ(logged(QStringLiteral("where CLIENT_ID = 721 and SEND_RESULT = 1 and SEND_TO = 'olena@tarvik.test'")), 1);
    EXPECT_EQ(logged(QStringLiteral("where CLIENT_ID = 722 and SEND_RESULT = 0")), 1);
    EXPECT_EQ(logged(QStringLiteral("where CLIENT_ID = 723")), 0);
}

TEST_F(ClientMailing, AnSmsWithoutMarksGoesToTheCurrentClientAndAnEmptySubjectLeavesTheTextAlone)
{
    TfDIC_CLIENT* f = open();
    const struct {
        const char* subject;
        // With an empty subject the text goes out as "Hello", with no leading line break; with
        // "News" the subject becomes a first line ended by \r\n.
        const char* sent;
    } cases[] = {{"", "Hello"}, {"News", "News\r\nHello"}};
    for (const auto& c : cases) {
        // Emptied in each round, so the size of 1 and the index 0 below refer to this round's
        // sending.
        m_sent.clear();
        ASSERT_TRUE(f->frMaster->qr()->locate(QStringLiteral("ID"), {id(721)}));
        ModalScript script;
        script.then([&](QWidget* w) {
            auto* d = qobject_cast<TfDIC_CLIENT_SPAM*>(w);
            ASSERT_TRUE(d);
            d->edSubject->setText(QString::fromUtf8(c.subject));
            d->edmessage->setPlainText(QStringLiteral("Hello"));
            d->accept();
        });
        f->acSpamSMS->trigger();
        EXPECT_TRUE(script.done());
        ASSERT_EQ(m_sent.size(), 1u);
        EXPECT_EQ(m_sent[0].to, QStringLiteral("0501112233"));
        EXPECT_EQ(m_sent[0].text, QString::fromUtf8(c.sent));
    }
    // One row from each of the two rounds above.
    EXPECT_EQ(logged(QStringLiteral("where CLIENT_ID = 721 and SEND_TYPE = 1 and SEND_TO = '0501112233'")), 2);
    // Cancel sends nothing and writes no mailing.
    const int mailings = DBExecValue(*m_other, QStringLiteral("select count(*) from LOG_SENDING_MAILS")).toInt();
    m_sent.clear();
    ModalScript cancel;
    cancel.then([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    f->acSpamSMS->trigger();
    EXPECT_TRUE(cancel.done());
    EXPECT_TRUE(m_sent.empty());
    EXPECT_EQ(DBExecValue(*m_other, QStringLiteral("select count(*) from LOG_SENDING_MAILS")).toInt(), mailings);
}

TEST_F(ClientMailing, OnlyAnAdministratorSetsABalanceAndAValueAboveZeroIsBooked)
{
    for (const bool admin : {false, true}) {
        // The old form goes before the flag changes, so each round looks at a menu built under its
        // own setting.
        m_form.reset();
        CurrentSession().setIsAdmin(admin);
        TfDIC_CLIENT* f = open();
        EXPECT_EQ(f->frMaster->pm->actions().contains(f->acSetBonuses), admin);
        EXPECT_TRUE(f->frMaster->pm->actions().contains(f->acSPAMEmail));
    }
    // The loop ends with true, so this is the form opened as administrator.
    TfDIC_CLIENT* f = m_form.get();
    ASSERT_TRUE(f->frMaster->qr()->locate(QStringLiteral("ID"), {id(721)}));
    const struct {
        const char* typed;
        double balance;
    } cases[] = {{"25", 25}, {"0", 25}, {"-3", 25}, {"10", 10}};
    for (const auto& c : cases) {
        ModalScript script;
        script.then([&](QWidget* w) {
            auto* e = qobject_cast<TfCNT_EDITOR*>(w);
            ASSERT_TRUE(e);
            e->edCNT->setText(QString::fromUtf8(c.typed));
            e->accept();
        });
        f->acSetBonuses->trigger();
        EXPECT_TRUE(script.done());
        // The balance is read twice, from the stored row here and from the procedure below, so the
        // two cannot drift apart unnoticed.
        EXPECT_DOUBLE_EQ(DBExecValue(*m_other, QStringLiteral("select BONUS_SALDO from ACC_CLIENT_BONUSES where CLIENT_ID = 721"))
                             .toDouble(),
                         c.balance)
            << c.typed;
        EXPECT_DOUBLE_EQ(DBExecValue(*m_other, QStringLiteral("select RESULT from GET_CLIENT_BONUS_SALDO(721)")).toDouble(), c.balance)
            << "the posted bonus documents agree";
    }
}

} // namespace
