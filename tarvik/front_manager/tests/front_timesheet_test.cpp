// The quick timesheet from the manager's panel: three people swipe their cards on the
// keyboard-wedge scanner one after another, each is marked without a press, and the
// fourth screen's close ends the series.
#include "common/digest/digest.h"
#include "tarvik/front/uIDENTIFY_FORM.h"
#include "tarvik/front_manager/tests/manager_fixture.h"
#include "tarvik/front_manager/uFRONT_ADMIN.h"
#include "tarvik/front_manager/uFRONT_TIMESHEET.h"

#include <QPointer>
#include <QPushButton>

namespace tarvik::test {

namespace {

// Follows the timesheet from the panel's button to the rows of FRONT_TIMESHEET_MARKS, with the
// quick mode and without it. The windows involved are modal, so each test first starts a timer
// whose callback finds the active modal window and plays the person in front of it: it types a
// card code, presses the mark button or closes the sheet. The workstation's id, the scanner and
// the staff with their cards are written before the panel is created.
class QuickTimesheet : public ManagerFixture {
protected:
    void SetUp() override
    {
        ManagerFixture::SetUp();
        exec("update SEC_WORKSTATIONS set HARD_ID = 'HALL-DESK' where ID = 2400");
        // Must be the same string as HARD_ID in the row above, which is how this computer is
        // matched to workstation 2400.
        SetWorkstationHardId(QStringLiteral("HALL-DESK"));
        // The hall's keyboard-wedge scanner types the card's code as it is.
        exec("insert into CFG_HARDWARE (ID, WS_ID, INTERFACE, HARDWARE_TYPE, SCAN_PREFIX, SCAN_POSTFIX) "
             "values (9401, 2400, 0, 0, '', '')");
    }
    void TearDown() override
    {
        // The id is set through a free function and not kept in the fixture, so it is cleared here
        // for the tests that follow.
        SetWorkstationHardId(QString());
        ManagerFixture::TearDown();
    }
    // A member of staff with a login of his own and a card.
    void staff(qlonglong employee, const QString& card)
    {
        // The login's id is derived from the employee's: employee 9411 gets user 18811.
        const qlonglong user = 9400 + employee;
        exec("insert into SEC_USERS (ID, LOGIN) values (:ID, :L)", {id(user), QStringLiteral("staff%1").arg(employee)});
        exec("execute procedure SYS_STORE_PASSWORD(:ID, :D)", {id(user), MD5HexUTF8(QStringLiteral("secret"))});
        exec("insert into DIC_EMPLOYEE (ID, USER_ID, CODE_NAME) values (:ID, :U, :N)",
             {id(employee), id(user), QStringLiteral("Staff %1").arg(employee)});
        // The tests type exactly this code into the identification form; the password stored above
        // is not used by them.
        exec("execute procedure DIC_EMPLOYEE_CODES_SET(:ID, :UID, null)", {id(employee), card});
    }
};

} // namespace

TEST_F(QuickTimesheet, ThreePeopleInARowAreMarkedAndTheFourthScreensCloseEndsTheSeries)
{
    wsOption("FAST_FR_TIMESHEET", QStringLiteral("1"));
    staff(9411, QStringLiteral("C9411"));
    staff(9412, QStringLiteral("C9412"));
    staff(9413, QStringLiteral("C9413"));
    auto panel = std::make_unique<TfFRONT_ADMIN>(nullptr);
    panel->ensureCreated();
    panel->show();
    settle();
    panel->tNewChecks->stop();

    const QStringList cards = {QStringLiteral("C9411"), QStringLiteral("C9412"), QStringLiteral("C9413")};
    int screens = 0;
    // Stays -1 if the sheet is never reached, which differs from a sheet with no rows.
    int listedAtEnd = -1;
    // A QPointer turns null when its form is destroyed, so a later form at the same address is not
    // mistaken for the one already served.
    QPointer<QWidget> handled;
    MessageAnswerer answers;
    QTimer driver;
    driver.setInterval(10);
    QObject::connect(&driver, &QTimer::timeout, [&] {
        QWidget* w = QApplication::activeModalWidget();
        if (auto* identify = qobject_cast<TfIDENTIFY_FORM*>(w)) {
            if (identify == handled || !identify->isVisible())
                return;
            // Set before any input is sent, so that a later tick on the same form does not type
            // the card again.
            handled = identify;
            // Screens 0, 1 and 2 get the three cards; on the next one screens is 3, equal to the
            // number of cards, and the form is closed. The counter then ends at 4.
            if (screens < cards.size())
                QTest::keyClicks(identify, cards[screens]);
            else
                identify->sbExit->click();
            ++screens;
            return;
        }
        // The sheet may become active between two identifications. Waiting for screens to pass 3
        // keeps it from being closed before the series is over.
        if (auto* sheet = qobject_cast<TfFRONT_TIMESHEET*>(w); sheet && screens > cards.size()) {
            driver.stop();
            listedAtEnd = sheet->query().rowCount();
            sheet->grab().save(QStringLiteral(TARVIK_SHOT_DIR "/front_timesheet.png"));
            sheet->btExit->click();
        }
    });
    // Started before the press, because the modal windows need the driver's ticks to be answered
    // and closed.
    driver.start();
    panel->buttonOf(panel->btTIMESHEET)->click();
    settle();
    driver.stop();

    EXPECT_EQ(screens, 4) << "three cards and the closed fourth screen";
    EXPECT_TRUE(answers.texts.isEmpty()) << answers.texts.join('\n').toStdString();
    EXPECT_EQ(listedAtEnd, 3);
    // Counts today's arrivals still without a departure; a mark already given a TIME_OUT would not
    // count.
    EXPECT_EQ(value("select count(*) from FRONT_TIMESHEET_MARKS where EMPLOYEE_ID in (9411, 9412, 9413) "
                    "and TIME_IN >= current_date and TIME_OUT is null")
                  .toInt(),
              3);
}

TEST_F(QuickTimesheet, WithoutTheQuickModeOnePressMarksOnePerson)
{
    staff(9414, QStringLiteral("C9414"));
    auto panel = std::make_unique<TfFRONT_ADMIN>(nullptr);
    panel->ensureCreated();
    panel->show();
    settle();
    panel->tNewChecks->stop();

    int identifications = 0, listedAfter = -1;
    // Turns true when the sheet is seen before anyone has been identified. Had an identification
    // come first, identifications would already be 1 and this would stay false.
    bool askedAtOnce = false;
    QPointer<QWidget> handled;
    QTimer driver;
    driver.setInterval(10);
    QObject::connect(&driver, &QTimer::timeout, [&] {
        QWidget* w = QApplication::activeModalWidget();
        if (auto* identify = qobject_cast<TfIDENTIFY_FORM*>(w);
            identify && identify != handled && identify->isVisible()) {
            handled = identify;
            ++identifications;
            QTest::keyClicks(identify, QStringLiteral("C9414"));
            return;
        }
        auto* sheet = qobject_cast<TfFRONT_TIMESHEET*>(w);
        if (!sheet || !sheet->isVisible())
            return;
        if (identifications == 0 && !askedAtOnce) {
            askedAtOnce = true; // the sheet is up and nobody was asked: the press asks
            // The delayed press lets this callback return first, so the driver goes on ticking
            // while the identification form is open. The flag set above limits it to one press.
            QTimer::singleShot(300, sheet->btMark, &QPushButton::click);
        } else if (identifications == 1 && sheet->query().rowCount() == 1) {
            // Stopped before the wait below, which runs the event loop and could otherwise bring
            // further ticks.
            driver.stop();
            listedAfter = sheet->query().rowCount();
            // Nobody else is asked after the mark.
            QTest::qWait(300);
            sheet->btExit->click();
        }
    });
    driver.start();
    panel->buttonOf(panel->btTIMESHEET)->click();
    settle();
    driver.stop();
    EXPECT_TRUE(askedAtOnce);
    EXPECT_EQ(identifications, 1);
    EXPECT_EQ(listedAfter, 1);
    EXPECT_EQ(value("select count(*) from FRONT_TIMESHEET_MARKS where EMPLOYEE_ID = 9414").toInt(), 1);
}

} // namespace tarvik::test
