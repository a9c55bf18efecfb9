// The demo hall's manager as a new user meets him: he logs in at the hall's front
// workstation, the administrator panel opens, he closes the kitchen's shift with the Z
// report of the hall's fiscal service and prints the day's takings.
#include "tarvik/app/tests/program_fixture.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/front/password_dlg.h"
#include "tarvik/front_manager/uFRONT_ADMIN.h"
#include "tarvik/front_manager/uFRONT_REPORTS.h"
#include "tarvik/front_manager/uFRONT_SHIFTS.h"
#include "tarvik/reports/uPREVIEW_REPORT.h"
#include "test/emulators/automation_fp/universal_emulator.h"
#include "test/support/modal.h"
#include "test/support/pdf_text.h"

#include <QAction>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>

using namespace tarvik;
using namespace tarvik::test;

namespace {

// Plays the manager's evening at the front: a shift closed through the shifts window, then a
// report opened and exported to PDF through the reports window. Both happen inside the single step
// for the administrator panel, where short-lived watchers handle each nested window and an Answers
// object deals with the message boxes between them. The results are checked from three sides after
// the run: the shift's row in the database, the commands the printer emulator received and the
// text of the exported PDF. The emulator, the settings and the device rows must be in place before
// run starts the program.
class FrontManagerLogin : public ProgramFixture {};

// Every message box is answered with Enter and its text kept.
class Answers {
public:
    Answers()
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto* w = qobject_cast<TMessageForm*>(QApplication::activeModalWidget());
            // A box can still be the active one at the next tick, 5 ms later; m_last keeps it from
            // being answered and recorded twice. As a QPointer it turns null when the box is
            // destroyed, so a later box at the same address still counts as new.
            if (!w || w == m_last)
                return;
            m_last = w;
            auto* label = w->findChild<QLabel*>(QStringLiteral("Message"));
            // A box without the label adds an empty string, so texts keeps one entry for each box,
            // in order of appearance.
            texts << (label ? label->text() : QString());
            QTest::keyClick(w, Qt::Key_Return);
        });
        m_timer.start();
    }
    QStringList texts;

private:
    QTimer m_timer;
    QPointer<QWidget> m_last;
};

TEST_F(FrontManagerLogin, TheManagerClosesTheKitchensShiftWithItsZReportAndPrintsTheDaysTakings)
{
    // Declared first so that it outlives the run. Its device path is entered as COM5 in the
    // settings, and device 60 below has COM_NUM 5, which leads the program to the emulator.
    UniversalPrinterEmulator fp;
    sql(QStringLiteral("update SEC_WORKSTATIONS set HARD_ID = :H where ID = 2400"), {machineIdentifier(3)});
    {
        QFile f(QDir(m_db.dir()).filePath(QStringLiteral("tarvik.ini")));
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write("[hardware]\ncode_appendix=3\n[ComPorts]\nCOM5=" + QByteArray::fromStdString(fp.devicePath()) + "\n");
    }
    // The hall's fiscal service keeps the kitchen's work shift.
    sql(QStringLiteral("insert into CFG_FISCALS (ID, NAME, FISCAL_TYPE_ID, COM_NUM, BR, UNIVERSAL_FISCAL_TYPE_ID) "
                       "values (60, 'Каса залу', 16, 5, 3, 5)"));
    // Ties device 60 to subdivision 5101, the one whose button is clicked in the shifts window.
    sql(QStringLiteral("insert into CFG_WS_CENTER_RESP_MERCHANTS (ID, WS_ID, FP_DEVICE_ID, FP_SUBDIV_AUTOSHIFT_ID, "
                       "IS_FP_HARD_AUTOSHIFT) values (next value for GEN_CFG_WS_CR_RESP_MERCH, 2400, 60, 5101, 1)"));
    const QString pdf = QDir(m_db.dir()).filePath(QStringLiteral("day.pdf"));
    bool panel = false, shifts = false, reports = false, exported = false, askedAgain = false;
    QString reportTitle;
    QStringList told;
    UiScript script;
    script.onModal<TfFRONT_ADMIN>([&](TfFRONT_ADMIN* p) {
        panel = true;
        Answers answers;
        // Set up before the click that opens the window, because the window runs inside that
        // click.
        QPointer<QTimer> s = onModalOf<TfFRONT_SHIFTS>([&](TfFRONT_SHIFTS* w) {
            shifts = true;
            for (const auto& r : w->rows())
                if (r.subdivisionId == 5101)
                    r.button->click();
            w->btExit->click();
        });
        p->buttonOf(p->btShifts)->click();
        // If the watcher has already deleted itself, the QPointer is null and the delete does
        // nothing; otherwise this stops it from meeting a later window.
        delete s.data();
        QPointer<QTimer> r = onModalOf<TfFRONT_REPORTS>([&](TfFRONT_REPORTS* w) {
            reports = true;
            if (!w->reportButtons().isEmpty()) {
                reportTitle = w->reportButtons().first()->text();
                w->reportButtons().first()->click();
                if (TfPREVIEW_REPORT* preview = w->lastPreview()) {
                    exported = preview->exportTo(TfPREVIEW_REPORT::ExportKind::PDF, pdf);
                    preview->close();
                }
            }
            w->btExit->click();
        });
        p->buttonOf(p->btReports)->click();
        delete r.data();
        // Copied while answers still exists; it ends with this step.
        told = answers.texts;
        p->acClose->trigger();
    });
    script.onModal<TPasswordDlg>([&](TPasswordDlg* d) {
        askedAgain = true;
        d->reject();
    });
    run({QStringLiteral("-user=admin"), QStringLiteral("-pass=" TARVIK_TEST_DEMO_PASSWORD)});
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(panel && shifts && reports);
    EXPECT_TRUE(askedAgain);
    // The kitchen's demo shift is closed by the manager, the service printed its Z report.
    EXPECT_EQ(sql(QStringLiteral("select iif(DT_STOP is null, 0, 1), STOPPER_ID from JOR_SHIFTS where ID = 2400")),
              (QVariantList{1, 7600}));
    // Stops the test here on an empty list, since back() needs an element.
    ASSERT_FALSE(fp.reports().empty());
    EXPECT_EQ(fp.reports().back(), "PrintZReport");
    // Guards told[1], the second message, which must name the device inserted above.
    ASSERT_GE(told.size(), 2) << told.join(u'|').toStdString();
    EXPECT_TRUE(told[1].contains(QStringLiteral("Каса залу"))) << told.join(u'|').toStdString();

    // The day's takings as the database holds them for the demo's sales.
    EXPECT_EQ(reportTitle, QStringLiteral("Виторг за день"));
    ASSERT_TRUE(exported);
    const QString shown = tarvik::test::pdfFileText(pdf, {QStringLiteral("-layout")});
    // The expected figures come from the database after the run, over the half-open range from
    // today's midnight to the next.
    const QVariantList total =
        sql(QStringLiteral("select count(*), coalesce(sum(DOC_SUM), 0) from JOR_CHECKS where DATE_TIME >= "
                           "current_date and DATE_TIME < current_date + 1"));
    ASSERT_GT(total[0].toInt(), 0);
    // With 3 cheques summing to 1250.5 the pattern is РАЗОМ, spaces, 3, spaces, 1250\.50. The
    // escape makes the point match only a point, and \s+ allows for any column spacing in the
    // PDF's layout.
    EXPECT_TRUE(shown.contains(QRegularExpression(
        QStringLiteral("РАЗОМ\\s+%1\\s+%2")
            .arg(total[0].toInt())
            .arg(QRegularExpression::escape(QString::number(total[1].toDouble(), 'f', 2))))))
        << shown.toStdString();
}

} // namespace
