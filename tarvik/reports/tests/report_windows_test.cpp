/*
 * Opens the preview window and the print dialog over a real main window and checks their place,
 * captions and actions. The fixture shows that window first and stores one report assigned to it
 * by object name. A test then opens a window, drives it as a user would and reads the result from
 * the window itself or from the job the print sink received. The hooks for hosting windows and for
 * selecting a report are set by the tests and cleared afterwards.
 */
#include "tarvik/reports/uPREVIEW_REPORT.h"

#include "tarvik/controls/value_combo.h"
#include "tarvik/core/print_services.h"
#include "tarvik/reports/report_preview_control.h"
#include "tarvik/reports/tests/print_fixture.h"
#include "tarvik/reports/uPRINT_EX.h"
#include "test/support/modal.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrintDialog>
#include <QPushButton>
#include <QTest>

using namespace tarvik;
using tarvik::test::ModalScript;

namespace {

const char* const DayBody = R"(<?xml version="1.0" encoding="UTF-8"?>
<report name="Day">
 <page width="80" height="40" left="5" top="5" right="5" bottom="5">
  <band kind="title" height="6"><text width="60" height="6">Виручка за день 1250.00</text></band>
 </page>
</report>)";

class ReportWindows : public tarvik::test::PrintTest {
protected:
    void SetUp() override
    {
        PrintTest::SetUp();
        // The stored report's FORM_NAME and the form name expected by the selection hook both rely
        // on this object name.
        main.setObjectName(QStringLiteral("fMain"));
        main.setGeometry(60, 40, 1100, 800);
        main.show();
        // Lets the show be processed, so that the frame geometry used for centring is settled.
        QTest::qWait(10);
        storeReport(70, QStringLiteral("Виручка 'за день'"), DayBody);
        run(QStringLiteral("update REP_REPORTS set FORM_NAME = 'fMain' where ID = 70"));
    }
    void TearDown() override
    {
        // Both hooks capture locals of the test body by reference, so they are cleared before the
        // base class is torn down.
        setReportWindowHost(nullptr);
        setReportSelectionWindow(nullptr);
        PrintTest::TearDown();
    }
    // Two pixels of tolerance absorb the halves lost by integer centring.
    static void expectCentredOn(const QRect& area, const QRect& window, const char* what)
    {
        EXPECT_LE(std::abs(area.center().x() - window.center().x()), 2) << what;
        EXPECT_LE(std::abs(area.center().y() - window.center().y()), 2) << what;
    }
    QWidget main;
};

// The title a PDF carries (pdfinfo).
QString pdfTitle(const QByteArray& pdf)
{
    // Needs the pdfinfo tool on the path. If the file cannot be written, the tool is absent or no
    // title line comes back, the result is empty, so a comparison with a title fails.
    QTemporaryDir dir;
    QFile f(dir.filePath(QStringLiteral("job.pdf")));
    if (!f.open(QIODevice::WriteOnly))
        return {};
    f.write(pdf);
    f.close();
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {f.fileName()});
    p.waitForFinished(30000);
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("Title:")))
            return line.mid(6).trimmed();
    return {};
}

} // namespace

TEST_F(ReportWindows, ThePreviewOpensCentredWithTheLanguagesCaptionsAndPrintsUnderTheReportsTitle)
{
    TfPREVIEW_REPORT* w =
        TfPREVIEW_REPORT::CreateWithName(nullptr, QVariant::fromValue<qint64>(70), QStringLiteral("Виручка 'за день'"));
    w->RepPreview();
    QTest::qWait(10);
    expectCentredOn(main.frameGeometry(), w->frameGeometry(), "own window");

    // Every caption of the tool bar and its menus is the interface language's text.
    const struct {
        QString shown;
        const char* key;
    } captions[] = {
        {w->acPrint->text(), "rpprint"},          {w->btPrint->text(), "rpprint"},
        {w->bClose->text(), "rpclose"},           {w->bShowAgain->text(), "rpagain"},
        {w->acExport->text(), "rpexport"},        {w->acFind->text(), "rpfind"},
        {w->acPageSetup->text(), "rppagesetup"},  {w->acThumbnails->text(), "rpthumbnails"},
        {w->cbZoom->itemText(4), "rppagewidth"},  {w->cbZoom->itemText(5), "rpwholepage"},
    };
    // Equality alone would also hold if GetMessage merely handed the key back, so the second check
    // demands a real text. The zoom entries are taken by position, 4 and 5, and depend on the
    // order of that list.
    for (const auto& c : captions) {
        EXPECT_EQ(c.shown, m_dlg.GetMessage(QString::fromLatin1(c.key))) << c.key;
        EXPECT_NE(c.shown, QString::fromLatin1(c.key)) << c.key << " has no text";
    }
    EXPECT_EQ(w->acPrint->text(), QStringLiteral("Друк"));

    // Printing through the print dialog: the job is named by the report.
    ModalScript script;
    // Queued before the print action, because the modal dialog keeps that call from returning
    // until something closes it.
    script.then([](QWidget* d) {
        ASSERT_NE(qobject_cast<QPrintDialog*>(d), nullptr);
        qobject_cast<QDialog*>(d)->accept();
    });
    w->acPrintExecute();
    EXPECT_TRUE(script.done());
    const QList<QByteArray> jobs = m_sink.waitForJobs(QStringLiteral("front"), 1);
    ASSERT_EQ(jobs.size(), 1);
    EXPECT_EQ(pdfTitle(jobs[0]), QStringLiteral("Виручка 'за день'"));
    EXPECT_TRUE(tarvik::test::layoutText(jobs[0]).contains(QStringLiteral("Виручка за день 1250.00")));
    w->close();

    // As an MDI child of the main window's area it is centred in that area.
    QMdiArea area(&main);
    area.setGeometry(0, 0, 1100, 800);
    area.show();
    setReportWindowHost([&](QWidget* window) {
        QMdiSubWindow* sub = area.addSubWindow(window);
        sub->resize(window->size());
        window->show();
        return true;
    });
    TfPREVIEW_REPORT* child =
        TfPREVIEW_REPORT::CreateWithName(nullptr, QVariant::fromValue<qint64>(70), QStringLiteral("Виручка 'за день'"));
    // addSubWindow wraps the preview in a frame, which is therefore its parent. The frame's
    // geometry is relative to the viewport, so the viewport's own rectangle is the one to compare
    // with.
    auto* sub = qobject_cast<QMdiSubWindow*>(child->parentWidget());
    ASSERT_NE(sub, nullptr);
    expectCentredOn(area.viewport()->rect(), sub->geometry(), "MDI child");
    sub->close();
}

TEST_F(ReportWindows, ThePrintDialogIsCentredInTheLanguageAndSelectsOnlyWhenTheSelectionWindowExists)
{
    TfPRINT_EX* dlg = TfPRINT_EX::Open(nullptr);
    QTest::qWait(10);
    expectCentredOn(main.frameGeometry(), dlg->frameGeometry(), "print dialog");
    const struct {
        QPushButton* button;
        const char* key;
    } captions[] = {{dlg->btPrint, "rpprint"},   {dlg->btPreview, "rppreview"}, {dlg->btSelect, "rpselect"},
                    {dlg->btDesign, "rpdesign"}, {dlg->btCancel, "rpcancel"}};
    for (const auto& c : captions)
        EXPECT_EQ(c.button->text(), m_dlg.GetMessage(QString::fromLatin1(c.key))) << c.key;
    EXPECT_EQ(dlg->btPreview->text(), QStringLiteral("Перегляд"));
    EXPECT_FALSE(dlg->btSelect->isEnabled());
    dlg->close();

    QStringList asked;
    // Set before the second dialog is opened; the first one, opened without a hook, has its select
    // button disabled.
    setReportSelectionWindow([&](QWidget*, const QString& form) {
        asked << form;
        return false;
    });
    TfPRINT_EX* with = TfPRINT_EX::Open(nullptr);
    ASSERT_TRUE(with->btSelect->isEnabled());
    QTest::mouseClick(with->btSelect, Qt::LeftButton);
    EXPECT_EQ(asked, QStringList{QStringLiteral("fMain")});
    with->close();
}
