// The catalogue of reports: the report file going out and coming back, the search of the
// bodies, and the per-form choice of the print dialog's reports.
#include "tarvik/reports/uREP_REPORTS.h"

#include "tarvik/reports/report_file.h"
#include "tarvik/reports/tests/print_fixture.h"
#include "tarvik/reports/uPRINT_EX.h"
#include "tarvik/reports/uSELECT_REPORTS.h"
#include "test/support/modal.h"

#include "tarvik/core/print_services.h"

#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace tarvik;
using tarvik::test::ModalScript;

namespace {

// Held as UTF-8 bytes because bodies are compared byte for byte. The Cyrillic name means that a
// wrong text conversion on the way would change the bytes.
const QByteArray Body = QStringLiteral("<report name=\"Виручка\"></report>").toUtf8();

// Adds the report catalogue and an administrator's session to the print environment. Tests insert
// reports, open the catalogue form on one of them, queue answers for the modal dialogs and then
// trigger the form's actions.
class ReportCatalogue : public tarvik::test::PrintTest {
protected:
    void SetUp() override
    {
        // The base comes first, because it provides the connection and session that the rest
        // relies on.
        PrintTest::SetUp();
        CurrentSession().setIsAdmin(true);
        RegisterReportCatalogue();
    }
    void TearDown() override
    {
        setReportSelectionWindow(nullptr);
        // The session is global and the base TearDown resets only its ids, so a flag left on here
        // would carry over into the next test.
        CurrentSession().setIsAdmin(false);
        PrintTest::TearDown();
    }
    void addReport(qint64 id, const QString& name, int system, const QByteArray& body = Body,
                   const QString& form = QString())
    {
        // Every report goes into group 1, and an empty form name is stored as NULL.
        run(QStringLiteral("insert into REP_REPORTS (ID, NAME, GRP_ID, IS_SYSTEM, BODY, FORM_NAME) "
                           "values (?, ?, 1, ?, ?, ?)"),
            {id, name, system, body, form.isEmpty() ? QVariant() : QVariant(form)});
    }
    // The catalogue on the screen with the report of that id current.
    TfREP_REPORTS* openOn(qint64 id)
    {
        auto* f = new TfREP_REPORTS;
        f->show();
        QTest::qWait(20);
        // All rows are fetched before the search, so that locate() does not depend on how many the
        // grid has loaded so far.
        f->frMaster->qr()->fetchAll();
        // The ASSERT macros need a function returning void, so a missing id is only reported here
        // and the form is returned with some other row current.
        EXPECT_TRUE(f->frMaster->qr()->locate(QStringLiteral("ID"), {id})) << id;
        return f;
    }
    // Answers the next file dialog with a path.
    static void chooseFile(ModalScript& script, const QString& path)
    {
        script.then([path](QWidget* w) {
            auto* d = qobject_cast<QFileDialog*>(w);
            // A failed ASSERT leaves just this lambda, not the test, and the dialog is then not
            // accepted by this step.
            ASSERT_NE(d, nullptr) << w->metaObject()->className();
            d->selectFile(path);
            // QFileDialog declares accept() protected while QDialog has it public. The call is
            // virtual, so the file dialog's own version still runs.
            static_cast<QDialog*>(d)->accept();
        });
    }
    static void pressReturn(ModalScript& script)
    {
        script.then([](QWidget* w) { QTest::keyClick(w, Qt::Key_Return); });
    }
    QVariant column(const char* name, qint64 id)
    {
        // A column name cannot be a statement parameter, so it is put into the text. Reading
        // through the second connection shows the committed value, not the form's copy.
        return other(QStringLiteral("select %1 from REP_REPORTS where ID = ?").arg(QLatin1String(name)), {id});
    }
    QTemporaryDir m_dir;
};

// A file that cannot be opened gives an empty array, the same as an empty file, so a missing
// export shows up as a failed comparison of contents.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// One form goes through the whole sequence: save report 70, load that file into 70, load it into
// 71, decline a load into 71, and try 70 as an ordinary user. Before each load the stored body
// differs from the file, so an untouched column cannot pass for a successful load, nor a load for
// a refusal.
TEST_F(ReportCatalogue, AReportFileGoesOutAsTheXmlPacketAndComesBackIntoASystemReportAsSystem)
{
    addReport(70, QStringLiteral("Виручка \"за день\""), 1);
    addReport(71, QStringLiteral("Каса"), 0, "<report name=\"Каса\"></report>");
    TfREP_REPORTS* f = openOn(70);
    const QString file = m_dir.filePath(QStringLiteral("day.xml"));
    {
        // The answers are queued before trigger(), because the modal dialogs run inside that call
        // and it returns only after they close.
        ModalScript script;
        chooseFile(script, file);
        f->acSaveToXML->trigger();
        EXPECT_TRUE(script.done());
    }
    QFile golden(tarvik::test::sourcePath(QStringLiteral("tarvik/reports/tests/data/report_packet.xml")));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    // Both sides are trimmed, so a line break at the end of either file does not matter.
    EXPECT_EQ(QString::fromUtf8(readAll(file)).trimmed(), QString::fromUtf8(golden.readAll()).trimmed());

    // The file replaces another report's body; the system report stays a system report.
    run(QStringLiteral("update REP_REPORTS set BODY = ? where ID = 70"), {QByteArray("changed")});
    // The update went past the form, so its current row is read again before the load.
    f->frMaster->RefreshRecord(false);
    {
        ModalScript script;
        chooseFile(script, file);
        pressReturn(script); // replace? Yes
        f->acLoadFromXML->trigger();
        EXPECT_TRUE(script.done());
    }
    EXPECT_EQ(column("BODY", 70).toByteArray(), Body);
    EXPECT_EQ(column("IS_SYSTEM", 70).toInt(), 1);
    // The checks above read the database; this one reads the form's own row, which must show the
    // loaded body without a further refresh.
    EXPECT_EQ(f->frMaster->qr()->value(QStringLiteral("REPORT_BODY_ID")).toByteArray(), Body);

    // Into an ordinary report: it stays ordinary, and its own name is kept.
    ASSERT_TRUE(f->frMaster->qr()->locate(QStringLiteral("ID"), {71}));
    {
        ModalScript script;
        chooseFile(script, file);
        pressReturn(script);
        f->acLoadFromXML->trigger();
        EXPECT_TRUE(script.done());
    }
    EXPECT_EQ(column("BODY", 71).toByteArray(), Body);
    EXPECT_EQ(column("IS_SYSTEM", 71).toInt(), 0);
    EXPECT_EQ(column("NAME", 71).toString(), QStringLiteral("Каса"));

    // Declined: nothing changes.
    run(QStringLiteral("update REP_REPORTS set BODY = ? where ID = 71"), {QByteArray("kept")});
    {
        ModalScript script;
        chooseFile(script, file);
        script.then([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
        f->acLoadFromXML->trigger();
        EXPECT_TRUE(script.done());
    }
    EXPECT_EQ(column("BODY", 71).toByteArray(), QByteArray("kept"));

    // A user who is not an administrator cannot replace a system report: no dialog comes.
    CurrentSession().setIsAdmin(false);
    ASSERT_TRUE(f->frMaster->qr()->locate(QStringLiteral("ID"), {70}));
    run(QStringLiteral("update REP_REPORTS set BODY = ? where ID = 70"), {QByteArray("mine")});
    // The handler is called directly, since trigger() does nothing on a disabled action and would
    // not reach the handler. No script is queued, so a dialog appearing here would have no answer.
    f->acLoadFromXMLExecute();
    EXPECT_EQ(column("BODY", 70).toByteArray(), QByteArray("mine"));
    f->close();
}

TEST_F(ReportCatalogue, ANameWithAPeriodGoesOutBinaryAndBothFormsReadBack)
{
    addReport(72, QStringLiteral("Продажі 2.0"), 0);
    // addReport() puts the report into group 1, so the group is removed afterwards, and before the
    // form reads its rows.
    run(QStringLiteral("update REP_REPORTS set GRP_ID = null where ID = 72"));
    TfREP_REPORTS* f = openOn(72);
    // The dialog proposes the name as it stands: "2.0" already has an extension.
    QString proposed;
    {
        ModalScript script;
        script.then([&](QWidget* w) {
            auto* d = qobject_cast<QFileDialog*>(w);
            ASSERT_NE(d, nullptr);
            d->setDirectory(m_dir.path());
            d->selectFile(QStringLiteral("Продажі 2.0"));
            static_cast<QDialog*>(d)->accept();
            // Read back from the dialog after it is accepted, so a suffix added by the dialog
            // would fail the check of the ending below.
            proposed = d->selectedFiles().value(0);
        });
        // Without a group the category is empty: a warning that Enter does not close.
        script.then([](QWidget* w) {
            QTest::keyClick(w, Qt::Key_Return);
            EXPECT_TRUE(w->isVisible());
            auto* message = qobject_cast<TMessageForm*>(w);
            ASSERT_NE(message, nullptr);
            for (QPushButton* b : message->findChildren<QPushButton*>())
                if (b != message->detailButton() && b->isVisible()) {
                    // The loop stops at the first click, since the message may be closing by then.
                    b->click();
                    break;
                }
        });
        f->acSaveToXML->trigger();
        EXPECT_TRUE(script.done());
    }
    EXPECT_TRUE(proposed.endsWith(QStringLiteral("Продажі 2.0"))) << proposed.toStdString();
    const QByteArray bytes = readAll(proposed);
    // The XML form contains this tag, so its absence shows that the binary form was written.
    EXPECT_FALSE(bytes.contains("DATAPACKET"));
    const ReportFile back = LoadReportFile(proposed);
    EXPECT_EQ(back.name, QStringLiteral("Продажі 2.0"));
    EXPECT_EQ(back.systemMark, QString());
    EXPECT_EQ(back.body, Body);
    // The fuzz corpus reads, and writes back the same in both forms.
    const QDir corpus(tarvik::test::sourcePath(QStringLiteral("tarvik/reports/fuzz/corpus")));
    const QStringList files = corpus.entryList(QDir::Files);
    // Listing a folder that does not exist gives an empty list, and the loop below would then pass
    // without checking anything.
    EXPECT_GE(files.size(), 2);
    for (const QString& name : files) {
        const ReportFile read = LoadReportFile(corpus.filePath(name));
        // Each file is written out again in both forms: the body is compared after the binary
        // round trip, the name after the XML one.
        EXPECT_EQ(ReadReportPacket(ReportPacketBinary(read)).body, read.body) << name.toStdString();
        EXPECT_EQ(ReadReportPacket(ReportPacketXml(read)).name, read.name) << name.toStdString();
    }
    // Damaged packets of both forms are refused with a clear error.
    for (const QByteArray& damaged : {bytes.left(bytes.size() - 3), QByteArray("<DATAPACKET><ROWDATA>")}) {
        // The first packet is the saved binary file without its last three bytes, the second an
        // XML text whose elements are never closed.
        EXPECT_THROW(ReadReportPacket(damaged), ReportFileError);
    }
    f->close();
}

TEST_F(ReportCatalogue, TheSearchFindsANameWithAnApostropheAndAMissLeavesTheListWhole)
{
    addReport(73, QStringLiteral("O'Brien's sales"), 0, "<report><text>needle</text></report>");
    addReport(74, QStringLiteral("Other"), 0, "<report><text>hay</text></report>");
    addReport(75, QStringLiteral("Third"), 0, "<report><text>Needle</text></report>");
    TfREP_REPORTS* f = openOn(73);
    // The total is measured rather than taken as three, because the list may hold reports besides
    // those added here.
    const int all = f->frMaster->qr()->rowCount();
    auto search = [&](const QString& phrase) {
        ModalScript script;
        script.then([phrase](QWidget* w) {
            auto* d = qobject_cast<TfFIND_REP*>(w);
            ASSERT_NE(d, nullptr);
            d->edFind->setText(phrase);
            static_cast<QDialog*>(d)->accept();
        });
        f->acFindRep->trigger();
        EXPECT_TRUE(script.done());
        // Fetches the complete result, so that rowCount() counts all matches and can be compared
        // with the total.
        f->frMaster->qr()->fetchAll();
    };
    search(QStringLiteral("needle"));
    // Of the three added bodies, 73 has "needle", 74 has "hay" and 75 has "Needle", so a single
    // row means that the search respects case.
    ASSERT_EQ(f->frMaster->qr()->rowCount(), 1);
    EXPECT_EQ(f->frMaster->qr()->value(QStringLiteral("NAME")).toString(), QStringLiteral("O'Brien's sales"));
    // The found name follows a tilde, with its apostrophe neither doubled nor dropped.
    EXPECT_EQ(f->repnames, QStringLiteral("~O'Brien's sales"));
    EXPECT_FALSE(f->is_filter);

    // A phrase in no body: the list is left as it was.
    f->frMaster->Refresh();
    f->frMaster->qr()->fetchAll();
    // The list must be whole again before the miss is tried, or the comparison after it would
    // start from the narrowed list.
    ASSERT_EQ(f->frMaster->qr()->rowCount(), all);
    search(QStringLiteral("nowhere at all"));
    EXPECT_EQ(f->frMaster->qr()->rowCount(), all);
    f->close();
}

TEST_F(ReportCatalogue, SelectAllOfFiveReportsChoosesEachAndOnlyOkKeepsTheChoice)
{
    for (int i = 0; i < 5; ++i) {
        addReport(80 + i, QStringLiteral("Звіт %1").arg(i + 1), 0, Body, QStringLiteral("fMain"));
        // The loop covers ids 80 to 84. After it all five must stand unselected, since the
        // selection window is expected to open with 5 rows on the left.
        run(QStringLiteral("execute procedure REPORT_SELECT(1, ?, 0)"), {80 + i});
    }
    const auto chosen = [&] {
        return other(QStringLiteral("select count(*) from SEC_USER_REPORTS where USER_ID = 1 and IS_SELECTED = 1"))
            .toInt();
    };
    // The starting values are the opposite of what is expected later (0, 5 and false), so a
    // selection window that never opened fails the checks.
    int leftAfter = -1, rightAfter = -1;
    bool selectAllOn = true;
    auto selectAll = [&](bool ok) {
        // The flag is captured by value because it is a parameter of the outer lambda and is gone
        // when the script runs this one. The result variables belong to the test and are captured
        // by reference.
        return [&, ok](QWidget* w) {
            auto* s = qobject_cast<TfSELECT_REPORTS*>(w);
            ASSERT_NE(s, nullptr) << w->metaObject()->className();
            EXPECT_EQ(s->dbgLeft->rowCount(), 5);
            EXPECT_FALSE(s->btUnSelectAll->isEnabled());
            QTest::mouseClick(s->btSelectAll, Qt::LeftButton);
            // The counts are taken before OK or Cancel closes the window, and checked by the test
            // afterwards.
            leftAfter = s->dbgLeft->rowCount();
            rightAfter = s->dbgRight->rowCount();
            selectAllOn = s->btSelectAll->isEnabled();
            // A picture is written only when the variable names a folder. The second pass
            // overwrites the first one's file.
            if (const QByteArray dir = qgetenv("TARVIK_SCREENSHOT_DIR"); !dir.isEmpty())
                s->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/select_reports.png"));
            QTest::mouseClick(ok ? s->btOK : s->btCancel, Qt::LeftButton);
        };
    };
    // Nothing chosen for the main window: the print dialog opens the selection at once;
    // Cancel rolls the five choices back.
    {
        ModalScript script;
        script.then(selectAll(false));
        TfPRINT_EX* dlg = TfPRINT_EX::Open(nullptr);
        EXPECT_TRUE(script.done());
        EXPECT_EQ(leftAfter, 0);
        EXPECT_EQ(rightAfter, 5);
        EXPECT_FALSE(selectAllOn);
        // chosen() counts through the second connection, so choices still waiting in the window's
        // transaction would not be seen.
        EXPECT_EQ(chosen(), 0);
        EXPECT_EQ(dlg->reportCount(), 0);
        dlg->close();
    }
    {
        ModalScript script;
        // This pass relies on the cancelled one: the selection opens by itself again because
        // nothing was chosen.
        script.then(selectAll(true));
        TfPRINT_EX* dlg = TfPRINT_EX::Open(nullptr);
        EXPECT_TRUE(script.done());
        EXPECT_EQ(chosen(), 5);
        EXPECT_EQ(dlg->reportCount(), 5);
        dlg->close();
    }
}
