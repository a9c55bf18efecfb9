// The scheduler's task list and editor on a real database: the schedule texts the service
// reads, the backup settings of a backup task and the run-now mark.
#include "tarvik/forms/tests/demo_form_fixture.h"
#include "tarvik/forms/uGeo.h"
#include "tarvik/settings/uJOR_SERVICE_SCHEDULER.h"
#include "test/support/modal.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSpinBox>

namespace tarvik {
namespace {

// Builds the check states of a list with just the given positions on. Positions count from 0 and
// must be below size; a repeated one changes nothing.
QList<bool> only(int size, std::initializer_list<int> on)
{
    QList<bool> out(size, false);
    for (int i : on)
        out[i] = true;
    return out;
}

TEST(ScheduleTexts, DaysAndMonthsAreWrittenAndReadAsTheServiceKnowsThem)
{
    // A day is written as its position plus one, so 0, 2 and 4 give 1, 3 and 5.
    EXPECT_EQ(DaysOfWeekText(only(7, {0, 2, 4})), QStringLiteral("135"));
    EXPECT_EQ(DaysOfWeekText(QList<bool>(7, true)), QStringLiteral("1234567"));
    EXPECT_EQ(DaysOfWeekChecks(QStringLiteral("135")), only(7, {0, 2, 4}));
    // The first nine months are single digits, while October, November and December are 00, 01 and
    // 02. Positions 9 and 11 therefore give 00 followed by 02.
    EXPECT_EQ(MonthsOfYearText(only(12, {9, 11})), QStringLiteral("0002"));
    EXPECT_EQ(MonthsOfYearText(QList<bool>(12, true)), QStringLiteral("123456789000102"));
    EXPECT_EQ(MonthsOfYearChecks(QStringLiteral("0002")), only(12, {9, 11}));
    EXPECT_EQ(MonthsOfYearChecks(QStringLiteral("123456789000102")), QList<bool>(12, true));
    // The text has to be read from left to right: 1 is January, 00 is October, and the last 1 is
    // January again. Searching it for 01 would wrongly check November.
    EXPECT_EQ(MonthsOfYearChecks(QStringLiteral("1001")), only(12, {0, 9}));
}

using SchedulerWindow = test::DemoFormTest<TfJOR_SERVICE_SCHEDULER>;

// Adds a task through the editor, reads it and its backup settings from the database, opens it
// again to compare the months and finally marks it to run now.
TEST_F(SchedulerWindow, ABackupTaskOnChosenDaysAndMonthsIsStoredWithItsSettings)
{
    TfJOR_SERVICE_SCHEDULER* f = openForm(820, 460);
    test::ModalScript script;
    script.then([](QWidget* w) {
        auto* e = qobject_cast<TfJOR_SERVICE_SCHEDULER_EDITOR*>(w);
        ASSERT_NE(e, nullptr);
        QTest::keyClicks(e->edNAME, QStringLiteral("Nightly copy"));
        e->cbSDLType->setCurrentIndex(1);
        // isVisibleTo asks whether the control would show along with the editor, so the answer
        // reflects the choice made in the combo.
        EXPECT_TRUE(e->clbDays->isVisibleTo(e));
        EXPECT_FALSE(e->clbMounth->isVisibleTo(e));
        // Checks positions 0, 2 and 4; position 6 is even too and is kept out by the second
        // condition. The result is stored as 135.
        for (int i = 0; i < 7; ++i)
            e->clbDays->item(i)->setCheckState(i % 2 == 0 && i < 6 ? Qt::Checked : Qt::Unchecked);
        // The list of months is hidden for this schedule type, yet its checks are expected in the
        // table as 0002.
        for (int i = 0; i < 12; ++i)
            e->clbMounth->item(i)->setCheckState(i == 9 || i == 11 ? Qt::Checked : Qt::Unchecked);
        e->cbTaskType->setCurrentIndex(1);
        EXPECT_TRUE(e->ppBackup->isVisibleTo(e));
        e->edFileName->setText(QStringLiteral("/var/backups/demo.fbk"));
        e->accept();
    });
    // Blocks until the editor is closed, which is why the script above is filled first.
    ASSERT_TRUE(f->frMaster->ExecuteGridAction(eacAdd));
    TParams row;
    DBSelectRow(*m_other,
                QStringLiteral("select ID, SDL_TYPE, DAYSOFWEEK, MONTHSOFYEAR, TASK_TYPE from JOR_SERVICE_SCHEDULER "
                               "where NAME = 'Nightly copy'"),
                {}, row);
    ASSERT_FALSE(row.isEmpty());
    // The ID is generated, so it is left out of the comparison.
    EXPECT_EQ(row.mid(1), (TParams{1, QStringLiteral("135"), QStringLiteral("0002"), 1}));
    // The backup settings have their own table and are found under the ID of the task.
    EXPECT_EQ(
        DBExecValue(*m_other, QStringLiteral("select FILENAME from SDL_BACKUP_DB where ID = ?"), {row[0]}).toString(),
        QStringLiteral("/var/backups/demo.fbk"));

    // Opened again, the stored months are the ones checked.
    ASSERT_TRUE(f->frMaster->qr()->locate(QStringLiteral("ID"), {row[0]}));
    script.then([](QWidget* w) {
        auto* e = qobject_cast<TfJOR_SERVICE_SCHEDULER_EDITOR*>(w);
        ASSERT_NE(e, nullptr);
        QStringList months;
        for (int i = 0; i < 12; ++i)
            if (e->clbMounth->item(i)->checkState() == Qt::Checked)
                months << e->clbMounth->item(i)->text();
        EXPECT_EQ(months, (QStringList{QStringLiteral("October"), QStringLiteral("December")}));
        // Changed for the picture; the editor is rejected right after it, so the new type is not
        // kept.
        e->cbSDLType->setCurrentIndex(3);
        e->grab().save(QStringLiteral(TARVIK_SHOT_DIR "/scheduler_editor.png"));
        e->reject();
    });
    f->frMaster->ExecuteGridAction(eacEdit); // closed with Cancel
    // Covers both steps of the script, the one for adding and the one for editing.
    EXPECT_TRUE(script.done());
    f->acRunNow->trigger();
    EXPECT_EQ(DBExecValue(*m_other, QStringLiteral("select RUN_NOW from JOR_SERVICE_SCHEDULER where ID = ?"), {row[0]})
                  .toInt(),
              1);
}

TEST_F(SchedulerWindow, ABirthdayTaskStoresItsGreetingAndNeverShowsItsMailPassword)
{
    TfJOR_SERVICE_SCHEDULER* f = openForm(820, 460);
    test::ModalScript script;
    script.then([](QWidget* w) {
        auto* e = qobject_cast<TfJOR_SERVICE_SCHEDULER_EDITOR*>(w);
        ASSERT_NE(e, nullptr);
        QTest::keyClicks(e->edNAME, QStringLiteral("Birthdays"));
        e->cbTaskType->setCurrentIndex(3);
        EXPECT_TRUE(e->fwppSendingBirthdayGreeting->isVisibleTo(e));
        EXPECT_FALSE(e->ppBackup->isVisibleTo(e));
        // The description has a text although the test has typed nothing into it.
        EXPECT_FALSE(e->mBirthdayDescr->toPlainText().isEmpty());
        e->mGreetingTemplate->setPlainText(QStringLiteral("Happy birthday, [NAME]!"));
        e->ceDaysBefore->setValue(2);
        e->edBirthdayTheme->setText(QStringLiteral("Greetings"));
        e->edBirthdayFrom->setText(QStringLiteral("club@example.com"));
        e->edBirthdaySmtpHost->setText(QStringLiteral("127.0.0.1"));
        e->ceBirthdaySmtpPort->setValue(2525);
        e->edBirthdaySmtpLogin->setText(QStringLiteral("club"));
        e->edBirthdaySmtpPassword->setText(QStringLiteral("m41l-secret"));
        e->cbBirthdayTls->setCurrentIndex(2);
        e->grab().save(QStringLiteral(TARVIK_SHOT_DIR "/scheduler_birthday.png"));
        e->accept();
    });
    ASSERT_TRUE(f->frMaster->ExecuteGridAction(eacAdd));
    const QVariant id =
        DBExecValue(*m_other, QStringLiteral("select ID from JOR_SERVICE_SCHEDULER where NAME = 'Birthdays'"), {});
    ASSERT_TRUE(id.isValid() && !id.isNull());
    // Reads the row afresh at each call, so the same comparison serves after the first save and
    // after the second.
    const auto stored = [&] {
        TParams b;
        DBSelectRow(*m_other,
                    QStringLiteral("select GREETING_TEMPLATE, DAYS_BEFORE, MAIL_THEME, MAIL_FROM, SMTP_HOST, SMTP_PORT, "
                                   "SMTP_LOGIN, SMTP_PASSWORD, USE_TLS from SDL_CLIENT_BIRTHDAY where ID = ?"),
                    {id}, b);
        return b;
    };
    // In the order of the columns selected above; the numbers are the days before, the port and
    // the index chosen in the TLS combo.
    const TParams expected{QStringLiteral("Happy birthday, [NAME]!"), 2, QStringLiteral("Greetings"),
                           QStringLiteral("club@example.com"), QStringLiteral("127.0.0.1"), 2525, QStringLiteral("club"),
                           QStringLiteral("m41l-secret"), 2};
    EXPECT_EQ(stored(), expected);

    // Opened again: the settings are back, the password is not; saved untouched, it stays.
    ASSERT_TRUE(f->frMaster->qr()->locate(QStringLiteral("ID"), {id}));
    script.then([](QWidget* w) {
        auto* e = qobject_cast<TfJOR_SERVICE_SCHEDULER_EDITOR*>(w);
        ASSERT_NE(e, nullptr);
        EXPECT_TRUE(e->fwppSendingBirthdayGreeting->isVisibleTo(e));
        EXPECT_EQ(e->edBirthdaySmtpHost->text(), QStringLiteral("127.0.0.1"));
        EXPECT_EQ(e->cbBirthdayTls->currentIndex(), 2);
        // The field comes up empty although a password is stored, so saving it empty has to mean
        // that the password is kept. The last comparison of the test checks this.
        EXPECT_TRUE(e->edBirthdaySmtpPassword->text().isEmpty());
        e->accept();
    });
    f->frMaster->ExecuteGridAction(eacEdit);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(stored(), expected);
}

// The same round trip for a mailing: save, compare, open again, save without changes and compare
// once more.
TEST_F(SchedulerWindow, AReportMailingStoresItsReportAndMailSettingsAndKeepsAnUntouchedPassword)
{
    TfJOR_SERVICE_SCHEDULER* f = openForm(820, 460);
    test::ModalScript script;
    script.then([](QWidget* w) {
        auto* e = qobject_cast<TfJOR_SERVICE_SCHEDULER_EDITOR*>(w);
        ASSERT_NE(e, nullptr);
        QTest::keyClicks(e->edNAME, QStringLiteral("Daily cheques"));
        e->cbTaskType->setCurrentIndex(2);
        EXPECT_TRUE(e->ppMailOptions->isVisibleTo(e));
        EXPECT_FALSE(e->fwppSendingBirthdayGreeting->isVisibleTo(e));
        EXPECT_EQ(e->cbMailSsl->currentIndex(), 0); // a new mailing: no encryption
        e->edMailTheme->setText(QStringLiteral("Cheques"));
        // Finds the entry by the report's ID, so the order of the list does not matter. findData
        // gives -1 if there is none, and position 0 is refused as well, so choosing it means
        // moving away from the first entry.
        const int cheque = e->cbMailReport->findData(1);
        ASSERT_GT(cheque, 0);
        e->cbMailReport->setCurrentIndex(cheque);
        e->edMailTo->setText(QStringLiteral("owner@example.com"));
        e->edMailSmtpHost->setText(QStringLiteral("127.0.0.1"));
        e->ceMailSmtpPort->setValue(2526);
        e->edMailSmtpPassword->setText(QStringLiteral("r3port"));
        e->cbMailSsl->setCurrentIndex(1);
        e->accept();
    });
    ASSERT_TRUE(f->frMaster->ExecuteGridAction(eacAdd));
    const QVariant id =
        DBExecValue(*m_other, QStringLiteral("select ID from JOR_SERVICE_SCHEDULER where NAME = 'Daily cheques'"), {});
    ASSERT_TRUE(id.isValid() && !id.isNull());
    const auto stored = [&] {
        TParams m;
        DBSelectRow(*m_other,
                    QStringLiteral("select MAIL_THEME, REPORT_ID, EMAIL_TO, SMTP_HOST, SMTP_PORT, SMTP_PASSWORD, "
                                   "EMAIL_TIMEOUT, USE_SSL from SDL_MAIL_REPORT where ID = ?"),
                    {id}, m);
        return m;
    };
    // The 10 belongs to EMAIL_TIMEOUT, which the script does not touch, so it is the value a new
    // mailing gets by itself.
    const TParams expected{QStringLiteral("Cheques"), 1, QStringLiteral("owner@example.com"), QStringLiteral("127.0.0.1"),
                           2526, QStringLiteral("r3port"), 10, 1};
    EXPECT_EQ(stored(), expected);

    ASSERT_TRUE(f->frMaster->qr()->locate(QStringLiteral("ID"), {id}));
    script.then([](QWidget* w) {
        auto* e = qobject_cast<TfJOR_SERVICE_SCHEDULER_EDITOR*>(w);
        ASSERT_NE(e, nullptr);
        // Compares the report's ID held by the selected entry, not its position.
        EXPECT_EQ(e->cbMailReport->currentData().toLongLong(), 1);
        EXPECT_TRUE(e->edMailSmtpPassword->text().isEmpty());
        e->grab().save(QStringLiteral(TARVIK_SHOT_DIR "/scheduler_mail.png"));
        e->accept();
    });
    f->frMaster->ExecuteGridAction(eacEdit);
    EXPECT_TRUE(script.done());
    // An equal row shows that opening and saving lost neither the password, shown as empty, nor
    // the other settings.
    EXPECT_EQ(stored(), expected);
}

} // namespace
} // namespace tarvik
