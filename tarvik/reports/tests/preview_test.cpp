/*
 * Drives the report preview window, the print dialog and the designer's save path end to end
 * against stored reports, checking what the user would see, print, export or mail. Each case
 * stores a report body under an ID, opens a window on that ID, calls RepPreview or another entry
 * point, and then reads the prepared pages, the written files, the print jobs or the mail back.
 * Modal dialogs run their own event loop inside the call that opens them, so the answers to them
 * are queued before that call. The report bodies are shared constants whose page sizes and sums
 * the expectations depend on, so a change to a body means recomputing them.
 */
#include "tarvik/reports/uPREVIEW_REPORT.h"

#include "common/report/office_export.h"
#include "common/report/tests/outside_readers.h"
#include "common/util/text.h"

#include "common/report/page_output.h"
#include "tarvik/controls/value_combo.h"
#include "tarvik/core/print_services.h"
#include "tarvik/forms/UfDicEx.h"
#include "tarvik/reports/report_preview_control.h"
#include "tarvik/reports/tests/print_fixture.h"
#include "tarvik/reports/uPRINT_EX.h"
#include "tarvik/reports/uPRINT_NEW.h"
#include "test/emulators/smtp/smtp_emulator.h"
#include "test/support/modal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPrintDialog>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>

#include <sys/mount.h>

using namespace tarvik;
using tarvik::test::ModalScript;

namespace {

// The demo catalogue as the forms framework builds it.
class DemoCatalogue : public TfDicEx {
public:
    // The object name is what the print dialog reports as its FormName when this form is the
    // owner, so the name given here and the one expected in the print dialog case must agree.
    DemoCatalogue()
    {
        setObjectName(QStringLiteral("fDIC_DEMO"));
        ensureCreated();
    }
};

// The page is 40 high without margins, so the title (5) and five data bands (5 x 7 = 35) fill the
// first page exactly, and later pages hold five rows too because a sixth would need 42. The 25
// rows therefore spread over several pages, which the page navigation checks need. The word
// "Marked" is also searched for in exported files and replaced in the designer case.
const char* const ListBody = R"(<?xml version="1.0" encoding="UTF-8"?>
<report name="List">
 <dataset name="rows"><sql>select first 25 RDB$RELATION_ID as N from RDB$RELATIONS order by 1</sql></dataset>
 <page width="80" height="40" left="0" top="0" right="0" bottom="0">
  <band kind="title" height="5"><text width="70" height="5">Marked [SelectedValues] of [id]</text></band>
  <band kind="data" dataset="rows" height="7"><text width="40" height="5">Row [rows.N]</text></band>
 </page>
</report>)";

// Sales by department and month from the database: two records share the cell
// Kitchen/January, one has no sum; a cross-tab on the first page, two charts on the second.
// Ten-digit sums with long names on an A5 page.
const char* const WideBody = R"(<?xml version="1.0" encoding="UTF-8"?>
<report name="Wide">
 <dataset name="sales"><sql>
  select cast('Борщ український з пампушками' as varchar(40)) as DEPT, cast('Січень' as varchar(20)) as MONTH_,
         cast(4123456789.25 as numeric(18, 2)) as SUM_ from RDB$DATABASE
  union all select 'Борщ український з пампушками', 'Лютий', 1000637.64 from RDB$DATABASE
  union all select 'Вареники з вишнею та сметаною', 'Січень', 1989491.01 from RDB$DATABASE
  union all select 'Вареники з вишнею та сметаною', 'Березень', 9876543210.50 from RDB$DATABASE
  union all select 'Бар', 'Лютий', 7947667.75 from RDB$DATABASE
 </sql></dataset>
 <page width="148" height="210" left="5" top="5" right="5" bottom="5">
  <band kind="title" height="12">
   <crosstab width="100" height="5" dataset="sales" rows="sales.DEPT" columns="sales.MONTH_" values="sales.SUM_"
             total="Разом" decimals="2">Відділ</crosstab>
  </band>
 </page>
</report>)";

// Kitchen/January occurs twice, 120.5 and 10, so its cell must read 130.50; the null sum of the
// store leaves its cell empty and its total 0.00. The casts in the first select fix the column
// types for the whole union. Inside the margins the page has 100 of height: the header takes 6,
// five cross-tab rows take 25, and the summary's 70 brings it to 101, so the charts move to a
// second page.
const char* const SalesBody = R"(<?xml version="1.0" encoding="UTF-8"?>
<report name="Sales">
 <dataset name="sales"><sql>
  select cast('Кухня' as varchar(20)) as DEPT, cast('Січень' as varchar(20)) as MONTH_, cast(120.5 as numeric(18, 2)) as SUM_ from RDB$DATABASE
  union all select 'Кухня', 'Лютий', 80 from RDB$DATABASE
  union all select 'Бар', 'Січень', 45.25 from RDB$DATABASE
  union all select 'Бар', 'Березень', 60 from RDB$DATABASE
  union all select 'Кухня', 'Січень', 10 from RDB$DATABASE
  union all select 'Склад', 'Лютий', null from RDB$DATABASE
 </sql></dataset>
 <page width="150" height="110" left="5" top="5" right="5" bottom="5">
  <band kind="pageheader" height="6"><text width="100" height="5" bold="1">Продажі</text></band>
  <band kind="title" height="12">
   <crosstab width="140" height="5" dataset="sales" rows="sales.DEPT" columns="sales.MONTH_" values="sales.SUM_"
             total="Разом" decimals="2">Відділ</crosstab>
  </band>
  <band kind="summary" height="70">
   <chart width="80" height="65" dataset="sales" type="bar" rows="sales.DEPT" values="sales.SUM_" decimals="2">Продажі за квартал</chart>
   <chart x="85" width="55" height="65" dataset="sales" type="pie" rows="sales.MONTH_" values="sales.SUM_" decimals="2">За місяцями</chart>
  </band>
 </page>
</report>)";

// The helpers are static so that lambdas without captures, such as the dialog answers, can call
// them too.
class Preview : public tarvik::test::PrintTest {
protected:
    // Pictures go to a folder under TARVIK_BINARY_DIR, created on demand; mkpath also succeeds
    // when the folder is already there. A failed save is recorded as a test failure but does not
    // stop the case. A repeated name overwrites the earlier picture.
    static void saveShot(QWidget* w, const QString& name)
    {
        const QString dir = qEnvironmentVariable("TARVIK_BINARY_DIR") + QStringLiteral("/screenshots");
        QDir().mkpath(dir);
        EXPECT_TRUE(w->grab().save(dir + QLatin1Char('/') + name));
    }
    // Gives an empty string when there is no page, no object on the first page or no line in its
    // first object. The emptiness tests come first because the indexing after them is unchecked.
    static QString firstLine(const TfPREVIEW_REPORT& w)
    {
        const auto& pages = w.Preview->pages();
        return pages.empty() || pages[0].objects.empty() ? QString() : pages[0].objects[0].lines.value(0);
    }
};

} // namespace

// Follows the marked rows from the catalogue into the report's text, then works the zoom box and
// the page box by both key presses and direct calls.
TEST_F(Preview, MarkedRowsZoomAndPagesOfAStoredReport)
{
    storeReport(50, QStringLiteral("Marked goods"), ListBody);
    DemoCatalogue owner;
    owner.resize(700, 400);
    owner.show();
    QTest::qWait(20);
    // The marks reach the report as one string joined by dots, 12.15.19, through the variable
    // SelectedValues. They are set before RepPreview because the title text is filled in while the
    // report is prepared.
    const TArVar marks{12, 15, 19};
    owner.frMaster->setSelectedValueMem(&marks);

    TfPREVIEW_REPORT* w =
        TfPREVIEW_REPORT::CreateWithName(&owner, QVariant::fromValue<qint64>(50), QStringLiteral("Marked goods"));
    w->resize(900, 600);
    w->RepPreview();
    QTest::qWait(20);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Marked goods"));
    EXPECT_TRUE(w->isEnabled());
    EXPECT_EQ(w->sbPanel->text(), m_dlg.GetMessage(QStringLiteral("reportprepared")));
    EXPECT_EQ(w->Report().variable(QStringLiteral("SelectedValues")).toString(), QStringLiteral("12.15.19"));
    // The title's second placeholder, [id], is filled from the owner's master frame, so the
    // expected text is built from the same ID() and not from a fixed number.
    EXPECT_EQ(firstLine(*w), QStringLiteral("Marked 12.15.19 of %1").arg(owner.frMaster->ID()));
    const int pages = w->Preview->pageCount();
    // Fatal, because the steps below go from page 1 to page 2 and need a last page distinct from
    // both.
    ASSERT_GE(pages, 3);

    // Zoom: the list items, Enter with a typed percentage, letters refused.
    EXPECT_DOUBLE_EQ(w->Preview->zoom(), 1);
    // The fourth item of the list stands for 200%. The handler is called by hand after the index
    // is set, so the check does not depend on which signal the combo box emits for a change made
    // in code.
    w->cbZoom->setCurrentIndex(3);
    w->cbZoomChange();
    EXPECT_DOUBLE_EQ(w->Preview->zoom(), 2);
    QLineEdit* zoomText = w->cbZoom->lineEdit();
    // The percent sign is optional when the text is complete: both spellings must give a factor of
    // 1.5 after Enter.
    for (const char* typed : {"150%", "150"}) {
        zoomText->setText(QString::fromLatin1(typed));
        QTest::keyClick(zoomText, Qt::Key_Return);
        EXPECT_DOUBLE_EQ(w->Preview->zoom(), 1.5) << typed;
    }
    zoomText->clear();
    // Real key presses pass through the box's input filter, which setText above bypasses. Of x, 7,
    // a, 5 and % only the digits stay, leaving 75 and a factor of 0.75; the zoom-in step after
    // that goes to 1.
    QTest::keyClicks(zoomText, QStringLiteral("x7a5%"));
    EXPECT_EQ(zoomText->text(), QStringLiteral("75"));
    QTest::keyClick(zoomText, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(w->Preview->zoom(), 0.75);
    w->acZoomIn->trigger();
    EXPECT_DOUBLE_EQ(w->Preview->zoom(), 1);

    // Pages: a number past the end goes to the last page and the edit says which.
    w->edPageNum->setFocus();
    w->edPageNum->clear();
    QTest::keyClicks(w->edPageNum, QStringLiteral("99"));
    // The request for page 99 is brought down to the page count, and the edit is rewritten to
    // match, so the box does not show a page that does not exist.
    EXPECT_EQ(w->Preview->pageNo(), pages);
    EXPECT_EQ(w->edPageNum->text(), QString::number(pages));
    w->acFirstPage->trigger();
    EXPECT_EQ(w->Preview->pageNo(), 1);
    w->acNextPage->trigger();
    EXPECT_EQ(w->Preview->pageNo(), 2);
    // Text that is no number leaves the current page alone: still page 2, neither the first nor an
    // error.
    w->edPageNum->setText(QStringLiteral("abc"));
    w->edPageNumChange();
    EXPECT_EQ(w->Preview->pageNo(), 2);
    EXPECT_TRUE(w->Preview->find(QStringLiteral("Row")));
    saveShot(w, QStringLiteral("report_preview.png"));
    w->close();
}

// A stored report with a body of no bytes must end in one message and a preview of zero pages.
TEST_F(Preview, AnEmptyBodyIsReportedAndNothingIsShown)
{
    storeReport(51, QStringLiteral("Nothing"), QByteArray());
    ModalScript script;
    // Queued before RepPreview, which does not return until its message box is answered.
    script.okMessage();
    TfPREVIEW_REPORT* w =
        TfPREVIEW_REPORT::CreateWithName(nullptr, QVariant::fromValue<qint64>(51), QStringLiteral("Nothing"));
    w->RepPreview();
    // The whole list is compared, so a second message would fail the case just as a missing one
    // would.
    EXPECT_EQ(script.messages, QStringList{m_dlg.GetMessage(QStringLiteral("emptyreport"))});
    EXPECT_EQ(w->Preview->pageCount(), 0);
    w->close();
}

// Exports one prepared report to each format in turn, first looking for a marker in the content,
// then checking what the menu offers, and last the rights set on a PDF.
TEST_F(Preview, ExportsOfThePreviewWriteTheirFiles)
{
    storeReport(52, QStringLiteral("List"), ListBody);
    DemoCatalogue owner;
    TfPREVIEW_REPORT* w =
        TfPREVIEW_REPORT::CreateWithName(&owner, QVariant::fromValue<qint64>(52), QStringLiteral("List"));
    w->RepPreview();
    QTemporaryDir dir;
    using K = TfPREVIEW_REPORT::ExportKind;
    // The marker is searched for anywhere in the file, not only at its start. For the two
    // OpenDocument kinds this works because the package stores its media type uncompressed;
    // compressed parts could not be searched this way.
    struct Case {
        K kind;
        const char* file;
        const char* contains;
    };
    for (const Case& c :
         {Case{K::PDF, "r.pdf", "%PDF"}, Case{K::HTML, "r.html", "Row 1"}, Case{K::TXT, "r.txt", "Marked"},
          Case{K::CSV, "r.csv", "Row 1"}, Case{K::BMP, "r.bmp", "BM"}, Case{K::XML, "r.xml", "<cell"},
          Case{K::RTF, "r.rtf", "{\\rtf1"}, Case{K::ODT, "r.odt", "application/vnd.oasis.opendocument.text"},
          Case{K::ODS, "r.ods", "application/vnd.oasis.opendocument.spreadsheet"}, Case{K::DBF, "r.dbf", "COL1"},
          Case{K::XLS, "r.xls", "\xD0\xCF\x11\xE0"}}) {
        const QString path = dir.filePath(QString::fromLatin1(c.file));
        QString error;
        ASSERT_TRUE(w->exportTo(c.kind, path, &error)) << c.file << error.toStdString();
        // A picture export writes one file per page under a name derived from the given path, so
        // the path itself is not the file to open; the first page's file is asked for by number.
        const QString first = c.kind == K::BMP ? report::jpegPageFile(path, 1) : path;
        QFile f(first);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << first.toStdString();
        EXPECT_TRUE(f.readAll().contains(c.contains)) << c.file;
    }

    // The menu offers what this build writes: TIFF through Qt's image plug-ins, which
    // the setup script installs, and no GIF, which Qt cannot write; every format it
    // offers writes its file.
    QStringList offered;
    // Hidden actions are left out, so the count of 14 below is what a user can pick, not what the
    // menu object contains.
    for (QAction* a : w->pmExport->actions())
        if (a->isVisible())
            offered << a->text();
    EXPECT_FALSE(offered.contains(QStringLiteral("GIF"))) << offered.join(' ').toStdString();
    EXPECT_TRUE(offered.contains(QStringLiteral("TIF"))) << offered.join(' ').toStdString();
    EXPECT_EQ(offered.size(), 14);
    // Kinds are visited by number, 0 to 14, so a kind numbered 15 or above would be passed over
    // until this bound and the one in the full-disk case are raised. Mail is skipped because it
    // sends a message and has its own case.
    for (int i = 0; i < 15; ++i) {
        const auto kind = static_cast<K>(i);
        if (kind == K::Mail || !w->exportAvailable(kind))
            continue;
        const QString path = dir.filePath(QStringLiteral("all.") + TfPREVIEW_REPORT::exportName(kind).toLower());
        QString error;
        EXPECT_TRUE(w->exportTo(kind, path, &error))
            << TfPREVIEW_REPORT::exportName(kind).toStdString() << " " << error.toStdString();
    }
    // Relies on the loop above having written all.tif: the file name comes from the lower-cased
    // export name, and the page number is added as for the bitmap.
    const QString tif = report::jpegPageFile(dir.filePath(QStringLiteral("all.tif")), 1);
    QProcess kind;
    // With -b the tool prints the type without the file name in front, which is why the answer can
    // be compared from its first character.
    kind.start(QStringLiteral("file"), {QStringLiteral("-b"), tif});
    kind.waitForFinished(30000);
    EXPECT_TRUE(kind.readAllStandardOutput().startsWith("TIFF image data")) << "the file tool does not see a TIFF";

    // The PDF export asks what the reader may do; a file that may not be printed says so.
    ModalScript script;
    // The answer clears only the print permission and accepts; the other boxes keep their
    // defaults, and the pdfinfo line below expects exactly that mix.
    script.then([](QWidget* d) {
        saveShot(d, QStringLiteral("pdf_protection.png"));
        d->findChild<QCheckBox*>(QStringLiteral("cbPrint"))->setChecked(false);
        qobject_cast<QDialog*>(d)->accept();
    });
    ASSERT_TRUE(w->askPdfProtection());
    const QString locked = dir.filePath(QStringLiteral("locked.pdf"));
    // No rights are passed here: the window keeps the choice made in askPdfProtection and applies
    // it to the next PDF export, so the dialog has to come first.
    ASSERT_TRUE(w->exportTo(K::PDF, locked));
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {locked});
    info.waitForFinished(30000);
    // pdfinfo prints the permissions as one run of text, so a single search shows that printing is
    // refused while copying, changing and notes remain allowed.
    EXPECT_TRUE(info.readAllStandardOutput().contains("print:no copy:yes change:yes addNotes:yes"));
    w->close();
}

// A disk that fills while an export is written: every format the menu offers reports
// the failure instead of a saved file. The disk is a small file system of the test's own
// (a test run without the right to mount one is skipped).
TEST_F(Preview, EveryExportToAFullDiskIsReportedAsAnError)
{
    // Declared before the unmount guard, so it is destroyed after it: the file system is detached
    // first, and only then is the empty folder removed.
    QTemporaryDir mountPoint;
    const QByteArray where = QFile::encodeName(mountPoint.path());
    if (::mount("tarvik-full", where.constData(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "no small file system can be mounted here: " << std::strerror(errno);
    // Runs on every way out of the test, a failed assertion included. MNT_DETACH takes the mount
    // out of the tree at once even if a file on it is still open. The path is captured by
    // reference, so it must outlive the guard.
    const auto unmount = qScopeGuard([&] { ::umount2(where.constData(), MNT_DETACH); });
    storeReport(52, QStringLiteral("List"), ListBody);
    DemoCatalogue owner;
    TfPREVIEW_REPORT* w =
        TfPREVIEW_REPORT::CreateWithName(&owner, QVariant::fromValue<qint64>(52), QStringLiteral("List"));
    w->RepPreview();
    using K = TfPREVIEW_REPORT::ExportKind;
    // The filler is removed at the start of each pass, so the second pass fills the disk afresh
    // before giving some room back.
    for (const bool some : {false, true}) {
        // Filled to the last byte, then with a few hundred bytes left: the file is
        // begun and cut short.
        QFile::remove(mountPoint.filePath(QStringLiteral("filler")));
        {
            QFile filler(mountPoint.filePath(QStringLiteral("filler")));
            ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
            const QByteArray block(512, 'x');
            // The flush matters: QFile buffers small writes, and a full disk shows only when the
            // buffer goes to the system. The loop ends at the first short write or failed flush.
            while (filler.write(block) == block.size() && filler.flush()) {
            }
            filler.close();
            if (some) {
                // Cutting the filler by 4096 bytes frees that much room; a filler of 65536 bytes
                // becomes 61440. The file is closed first so that no buffered data is written
                // after the cut.
                ASSERT_TRUE(filler.resize(filler.size() - 4096));
            }
        }
        for (int i = 0; i < 15; ++i) {
            const auto kind = static_cast<K>(i);
            if (kind == K::Mail || !w->exportAvailable(kind))
                continue;
            const QString name = TfPREVIEW_REPORT::exportName(kind);
            SCOPED_TRACE(name.toStdString() + (some ? " with a little room" : " on a full disk"));
            // What the file takes on a disk with room: one that fits in what is left is
            // written whole.
            QTemporaryDir roomy;
            // The same export to a disk with room proves that a later failure comes from the lack
            // of space, and gives the size needed. The folder belongs to one turn of the loop, so
            // files of other formats do not count.
            ASSERT_TRUE(w->exportTo(kind, roomy.filePath(QStringLiteral("r.") + name.toLower())));
            qint64 size = 0;
            const QFileInfoList files = QDir(roomy.path()).entryInfoList(QDir::Files);
            for (const QFileInfo& f : files)
                size += f.size();
            // What is left is one page of the file system's memory.
            const bool fits = some && files.size() == 1 && size <= 4096;
            // In the first pass nothing fits. In the second, a single file of 3000 bytes must
            // succeed, while one of 5000 bytes must fail; an export of several files is expected
            // to fail whatever its size, since each file takes at least a page of its own.
            const QString path = mountPoint.filePath(QStringLiteral("r.") + name.toLower());
            QString error;
            // Checked in both directions: success is wanted exactly when the file fits, and an
            // error text exactly when it does not. A cut-off file reported as saved fails here.
            EXPECT_EQ(w->exportTo(kind, path, &error), fits) << size << " bytes";
            EXPECT_EQ(error.isEmpty(), fits) << error.toStdString();
            // Whatever the export left is removed so that the next format meets the same amount of
            // room; the filler has to stay, as it is what keeps the disk full.
            for (const QString& f : QDir(mountPoint.path()).entryList(QDir::Files))
                if (f != QStringLiteral("filler"))
                    QFile::remove(mountPoint.filePath(f));
        }
    }
    w->close();
}

// The preview of a cross-tab of ten-digit sums and long names, read back from the
// window's own picture by an OCR engine: every row whole.
TEST_F(Preview, TheWindowShowsTenDigitSumsAndLongNamesWhole)
{
    storeReport(54, QStringLiteral("Wide"), WideBody);
    TfPREVIEW_REPORT* w =
        TfPREVIEW_REPORT::CreateWithName(nullptr, QVariant::fromValue<qint64>(54), QStringLiteral("Wide"));
    w->RepPreview();
    // A second page would mean the table had been split, and the reading below takes in one canvas
    // only.
    ASSERT_EQ(w->Preview->pageCount(), 1);
    saveShot(w, QStringLiteral("preview_wide_crosstab.png"));
    // Near print resolution, so that the engine reads the screen as it reads paper.
    w->Preview->setZoom(3);
    // The canvas inside the scroll area is grabbed, not the window, so parts scrolled out of view
    // are in the picture too.
    auto* scroll = w->Preview->findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    const QImage canvas = scroll->widget()->grab().toImage();
    QTemporaryDir dir;
    const QString shot = dir.filePath(QStringLiteral("preview.png"));
    // The table stands at the top of the page, so the first 800 pixel rows are enough, and the
    // engine is spared the blank paper below.
    ASSERT_TRUE(canvas.copy(0, 0, canvas.width(), std::min(canvas.height(), 800)).save(shot));
    QProcess ocr;
    // Segmentation mode 4 takes the picture as a single column of text, which keeps the cells of a
    // table row together on one line of output. Both languages are loaded for the Ukrainian names
    // and the digits.
    ocr.start(QStringLiteral("tesseract"), {shot, QStringLiteral("stdout"), QStringLiteral("-l"),
                                            QStringLiteral("ukr+eng"), QStringLiteral("--psm"), QStringLiteral("4")});
    // Waiting for the start apart from the finish tells a missing engine from one that is slow or
    // fails.
    ASSERT_TRUE(ocr.waitForStarted(10000)) << "the OCR engine (Debian package tesseract-ocr) is not installed";
    ASSERT_TRUE(ocr.waitForFinished(60000));
    QString read = QString::fromUtf8(ocr.readAllStandardOutput());
    // Rules between the cells can be read as vertical bars; they become spaces, and simplified()
    // then reduces each run of spaces to one. Empty cells vanish with this, so the bar's row has
    // just its February sum and an equal total.
    read.replace(QLatin1Char('|'), QLatin1Char(' '));
    QStringList lines;
    for (const QString& l : read.split(QLatin1Char('\n')))
        lines << l.simplified();
    // Each row must match a whole line, so one cut digit or a wrapped name fails it. The totals
    // follow from the data: 4123456789.25 + 1000637.64 = 4124457426.89.
    for (const char* row :
         {"Відділ Січень Лютий Березень Разом", "Борщ український з пампушками 4123456789.25 1000637.64 4124457426.89",
          "Вареники з вишнею та сметаною 1989491.01 9876543210.50 9878532701.51", "Бар 7947667.75 7947667.75",
          "Разом 4125446280.26 8948305.39 9876543210.50 14010937796.15"})
        EXPECT_TRUE(lines.contains(QString::fromUtf8(row))) << row << "\n" << read.toStdString();
    w->close();
}

// Prepares the sales report once and compares its table, row by row, with three file formats and a
// printed job, so that they are all held to what the preview shows.
TEST_F(Preview, ACrossTabAndChartsShowPrintAndExportAsThePreviewShowsThem)
{
    storeReport(53, QStringLiteral("Продажі"), SalesBody);
    TfPREVIEW_REPORT* w =
        TfPREVIEW_REPORT::CreateWithName(nullptr, QVariant::fromValue<qint64>(53), QStringLiteral("Продажі"));
    w->RepPreview();
    const auto& pages = w->Preview->pages();
    ASSERT_EQ(pages.size(), 2u);
    saveShot(w, QStringLiteral("preview_crosstab.png"));
    w->Preview->next();
    QTest::qWait(10);
    saveShot(w, QStringLiteral("preview_charts.png"));

    // The cross-tab's rows as the page shows them (written by hand from the data).
    const std::vector<QStringList> table = {{"Відділ", "Січень", "Лютий", "Березень", "Разом"},
                                            {"Кухня", "130.50", "80.00", "", "210.50"},
                                            {"Бар", "45.25", "", "60.00", "105.25"},
                                            {"Склад", "", "", "", "0.00"},
                                            {"Разом", "175.75", "80.00", "60.00", "315.75"}};
    std::vector<QStringList> rows;
    for (const auto& p : pages)
        for (QStringList row : report::textRows(p)) {
            // Only trailing empty cells are dropped, because the rows may differ in how many they
            // carry. Empty cells in the middle stay, since they hold the later sums in their
            // columns, as for the kitchen in March.
            while (!row.isEmpty() && row.back().isEmpty())
                row.removeLast();
            rows.push_back(row);
        }
    // One page header and the five rows of the table; the indexing with i + 1 below needs them
    // all.
    ASSERT_GE(rows.size(), 6u);
    for (std::size_t i = 0; i < table.size(); ++i) {
        QStringList expected = table[i];
        // Ends without a check for an empty list because every expected row begins with a name.
        while (expected.back().isEmpty())
            expected.removeLast();
        // Offset by one because the first text row is the page header above the table.
        EXPECT_EQ(rows[i + 1], expected) << i;
    }

    // The spreadsheets and the DBF table of the export menu hold the same rows.
    QTemporaryDir dir;
    using K = TfPREVIEW_REPORT::ExportKind;
    const QString ods = dir.filePath(QStringLiteral("sales.ods"));
    ASSERT_TRUE(w->exportTo(K::ODS, ods));
    QStringList sheet = report::test::readSpreadsheet(ods);
    // The reader puts the media type in front of the sheet's rows; once it is taken off, entry i
    // stands against rows[i]. The workbook below has one leading entry of its own, removed for the
    // same reason.
    ASSERT_EQ(sheet.value(0), QStringLiteral("application/vnd.oasis.opendocument.spreadsheet"));
    sheet.removeFirst();
    const QString xlsPath = dir.filePath(QStringLiteral("sales.xls"));
    ASSERT_TRUE(w->exportTo(K::XLS, xlsPath));
    QStringList book = report::test::readWorkbook(xlsPath);
    ASSERT_EQ(book.value(0), QStringLiteral("Продажі"));
    book.removeFirst();
    EXPECT_EQ(book.size(), static_cast<qsizetype>(rows.size()));
    const QString dbfPath = dir.filePath(QStringLiteral("sales.dbf"));
    ASSERT_TRUE(w->exportTo(K::DBF, dbfPath));
    QFile f(dbfPath);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const report::test::DbfTable dbf = report::test::readDbf(f.readAll());
    // Fatal, since the records are indexed without a range check in the loop that follows.
    ASSERT_EQ(dbf.records.size(), static_cast<qsizetype>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(sheet.value(static_cast<qsizetype>(i)), rows[i].join(QLatin1Char('\t'))) << i;
        EXPECT_EQ(book.value(static_cast<qsizetype>(i)), rows[i].join(QLatin1Char('\t'))) << i;
        // Goes by the table's field count, which can exceed the length of a trimmed row; value()
        // then gives an empty string, so the surplus fields must be empty. The DBF holds
        // Windows-1251 bytes, so the expected text is converted before comparing.
        for (qsizetype c = 0; c < dbf.fields.size(); ++c)
            EXPECT_EQ(dbf.records[static_cast<qsizetype>(i)][c], tarvik::ToCp1251(rows[i].value(c))) << i << "/" << c;
    }

    // Printed, the job shows the table and the charts' values.
    ModalScript script;
    // A failed ASSERT leaves only this lambda, not the test, and the lambda has to return void for
    // it to compile.
    script.then([](QWidget* d) {
        ASSERT_NE(qobject_cast<QPrintDialog*>(d), nullptr);
        qobject_cast<QDialog*>(d)->accept();
    });
    w->acPrintExecute();
    EXPECT_TRUE(script.done());
    // The job arrives through the print system, so the test waits for it in the queue named front
    // instead of reading at once.
    const QList<QByteArray> jobs = m_sink.waitForJobs(QStringLiteral("front"), 1);
    ASSERT_EQ(jobs.size(), 1);
    const QString printed = tarvik::test::layoutText(jobs[0]);
    // The last two texts come from the pie chart, where a month stands next to its sum: January is
    // 130.50 + 45.25 = 175.75.
    for (const char* shown : {"Відділ", "130.50", "315.75", "Продажі за квартал", "Кухня", "210.50", "Склад",
                              "Січень 175.75", "Березень 60.00"})
        EXPECT_TRUE(printed.contains(QString::fromUtf8(shown))) << shown << printed.toStdString();
    w->close();
}

// Sets up two departments with a printer each and a check whose only line belongs to the second,
// then previews the check's order documents.
TEST_F(Preview, FrontDocumentsShowEveryRowWithSomethingToPrint)
{
    run(QStringLiteral("insert into DIC_SUBDIVISION (ID, NAME) values (31, 'Кухня 1')"));
    run(QStringLiteral("insert into DIC_SUBDIVISION (ID, NAME) values (32, 'Бар 1')"));
    addSetting({.type = 2, .report = 2, .printer = QStringLiteral("kitchen"), .subdivision = 31});
    addSetting({.type = 2, .report = 2, .printer = QStringLiteral("bar"), .subdivision = 32});
    run(QStringLiteral("insert into DIC_GOODS (ID, NAME) values (802, 'Еспресо')"));
    run(QStringLiteral("insert into JOR_CHECKS (ID, NUM) values (610, '610')"));
    run(QStringLiteral("insert into JOR_CHECKS_DT (ID, HD_ID, GOODS_ID, CNT, PRINT_SUBDIVISION_ID) values (6101, 610, "
                       "802, 1, 32)"));
    QStringList shown;
    ModalScript script;
    script.then([&](QWidget* m) {
        // The cast confirms that the modal window is the preview itself and not a message box;
        // without it the page reads below would work on a null pointer.
        auto* p = qobject_cast<TfPREVIEW_REPORT*>(m);
        ASSERT_NE(p, nullptr);
        shown << QString::number(p->Preview->pageCount()) << p->Preview->pages()[0].objects[0].lines.value(0);
        saveShot(p, QStringLiteral("front_document_preview.png"));
        // Closing the preview is what lets PrintCheck return.
        p->reject();
    });
    // The transaction stays owned here and is lent to both calls as a plain pointer, so it must
    // live until the second one is done.
    auto tr = CreateMainWriteTransaction();
    TfPREVIEW_REPORT w;
    w.PrintCheck(610, 2, false, QVariant(), tr.get());
    // The kitchen has nothing waiting; the bar's order is still shown.
    EXPECT_EQ(shown, (QStringList{QStringLiteral("1"), QStringLiteral("ЗАМОВЛЕННЯ № 610")}));
    EXPECT_TRUE(script.done());

    TfPREVIEW_REPORT none;
    none.PrintCheck(0, 2, false, QVariant(), tr.get()); // nothing is prepared, nothing shown
    // Covers both calls: showing a document must not also send it to the kitchen or bar printer.
    EXPECT_TRUE(m_sink.jobQueues().isEmpty());
}

TEST_F(Preview, ThePrintDialogOffersTheFormsReportsAndKeepsDesignForAdministrators)
{
    storeReport(53, QStringLiteral("Price list"), ListBody);
    // The dialog picks its reports by form name, and fMain is the name it uses when opened without
    // an owner.
    run(QStringLiteral("update REP_REPORTS set FORM_NAME = 'fMain' where ID = 53"));
    // Printing and previewing are open to both kinds of user; only the design button follows the
    // administrator flag, which is set before the dialog is opened.
    for (const bool admin : {false, true}) {
        CurrentSession().setIsAdmin(admin);
        TfPRINT_EX* dlg = TfPRINT_EX::Open(nullptr);
        EXPECT_EQ(dlg->FormName(), QStringLiteral("fMain"));
        ASSERT_EQ(dlg->reportCount(), 1);
        EXPECT_TRUE(dlg->btPrint->isEnabled());
        EXPECT_TRUE(dlg->btPreview->isEnabled());
        EXPECT_EQ(dlg->btDesign->isEnabled(), admin);
        EXPECT_EQ(dlg->proposedFileName(), QStringLiteral("Price list.fr3"));
        if (!admin)
            saveShot(dlg, QStringLiteral("print_dialog.png"));
        dlg->close();
    }
    // The session object is shared, so the flag is put back before the remaining steps.
    CurrentSession().setIsAdmin(false);

    // A form with no reports of its own offers none.
    DemoCatalogue owner;
    TfPRINT_EX* other = TfPRINT_EX::Open(&owner);
    EXPECT_EQ(other->FormName(), QStringLiteral("fDIC_DEMO"));
    EXPECT_EQ(other->reportCount(), 0);
    EXPECT_FALSE(other->btPrint->isEnabled());
    other->close();

    // Saving to a file writes the body.
    TfPRINT_EX* save = TfPRINT_EX::Open(nullptr);
    QTemporaryDir dir;
    const QString file = dir.filePath(save->proposedFileName());
    // The path is handed in directly, so no file dialog has to be answered.
    save->acSaveToFileReportExecute(file);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The placeholder is still in brackets: the file holds the report's template, not a prepared
    // copy with values filled in.
    EXPECT_TRUE(f.readAll().contains("Marked [SelectedValues]"));
    save->close();
}

// Saves one edited body by three routes: to a stream, to a row as an ordinary user, and to the
// same row as an administrator. "Marked" or "Chosen" in the stored body tells whether the row
// changed.
TEST_F(Preview, ADesignedBodyGoesToItsStreamOrThroughTheDatabase)
{
    storeReport(54, QStringLiteral("Designed"), ListBody);
    const QByteArray edited = QByteArray(ListBody).replace("Marked", "Chosen");
    report::Report rep;
    ASSERT_TRUE(rep.loadFromBytes(edited));

    // Without a row: into the stream, the database untouched.
    QBuffer stream;
    stream.open(QIODevice::ReadWrite);
    // The null QVariant in place of an ID marks a report without a database row, so its save goes
    // to the stream set below.
    TdmPRINT_NEW loose(nullptr, ListBody, QVariant(), QStringLiteral("Loose"));
    loose.SetStream(&stream);
    EXPECT_TRUE(loose.SaveReport(rep));
    // SaveReport leaves the stream rewound; readAll below depends on it, as it reads from the
    // current position.
    EXPECT_EQ(stream.pos(), 0);
    EXPECT_TRUE(stream.readAll().contains("Chosen"));
    EXPECT_TRUE(other(QStringLiteral("select BODY from REP_REPORTS where ID = 54")).toByteArray().contains("Marked"));

    // With a row: stored for an administrator; refused (and told) for others.
    TdmPRINT_NEW stored(nullptr, ListBody, QVariant::fromValue<qint64>(54), QStringLiteral("Designed"));
    run(QStringLiteral("update SEC_USERS set IS_ADMIN = 0 where ID = 2"));
    // The user is switched both in the session row of the current database connection and in the
    // application's own session, so the two agree on who is saving. The switch back further down
    // changes both again.
    run(QStringLiteral("update or insert into SYS_SESSIONS (ID, USER_ID, WS_ID) values (current_connection, 2, 1) "
                       "matching (ID)"));
    CurrentSession().setUserID(2);
    bool told = false;
    // Set before the save, which blocks on the box until Escape closes it; the flag proves that
    // the box did appear.
    tarvik::test::onNextModal([&](QWidget* box) {
        told = true;
        QTest::keyClick(box, Qt::Key_Escape);
    });
    // True does not mean stored: a refusal returns it as well, and the check of the row below is
    // what shows that the old body is still there.
    EXPECT_TRUE(stored.SaveReport(rep)); // the designer takes the save as done
    EXPECT_TRUE(told);
    EXPECT_TRUE(other(QStringLiteral("select BODY from REP_REPORTS where ID = 54")).toByteArray().contains("Marked"));
    run(QStringLiteral("update or insert into SYS_SESSIONS (ID, USER_ID, WS_ID) values (current_connection, 1, 1) "
                       "matching (ID)"));
    CurrentSession().setUserID(1);
    EXPECT_TRUE(stored.SaveReport(rep));
    EXPECT_TRUE(other(QStringLiteral("select BODY from REP_REPORTS where ID = 54")).toByteArray().contains("Chosen"));
}

// Sends through a local SMTP emulator twice, first with the right password and then with a wrong
// one, and looks at the settings file in between.
TEST_F(Preview, TheMailExportSendsThePdfAndKeepsItsSettingsButNotThePassword)
{
    storeReport(55, QStringLiteral("Mailed list"), ListBody);
    tarvik::emulators::SmtpEmulator server(tarvik::emulators::SmtpEmulator::Security::Plain, "office", "pa55");
    QTemporaryDir dir;
    // Shared by both attempts, which differ only in the password. The fields are found by object
    // name and used without a null check, so a renamed field in the dialog has to be renamed here
    // too.
    auto fill = [&](QWidget* d, const QString& password) {
        auto set = [&](const char* name, const QString& v) { d->findChild<QLineEdit*>(QLatin1String(name))->setText(v); };
        set("edHost", QStringLiteral("127.0.0.1"));
        d->findChild<QSpinBox*>(QStringLiteral("edPort"))->setValue(server.port());
        set("edFrom", QStringLiteral("shop@example.org"));
        set("edUser", QStringLiteral("office"));
        set("edPassword", password);
        set("edAddress", QStringLiteral("owner@example.org"));
        qobject_cast<QDialog*>(d)->accept();
    };
    DemoCatalogue owner;
    TfPREVIEW_REPORT* w =
        TfPREVIEW_REPORT::CreateWithName(&owner, QVariant::fromValue<qint64>(55), QStringLiteral("Mailed list"));
    // Points the window at a file in the temporary folder before any mail is sent, so the test
    // starts without kept settings and leaves the user's own alone.
    w->MailSettingsFile = dir.filePath(QStringLiteral("mail.ini"));
    w->RepPreview();
    ASSERT_TRUE(w->exportAvailable(TfPREVIEW_REPORT::ExportKind::Mail));
    ModalScript script;
    // Two windows are expected in this order: the mail form, then the message after sending.
    // mailFromMenu returns once both are answered.
    script.then([&](QWidget* d) {
        saveShot(d, QStringLiteral("mail_export.png"));
        fill(d, QStringLiteral("pa55"));
    });
    script.okMessage();
    w->mailFromMenu();
    EXPECT_TRUE(script.done());
    // Fatal because the first message is taken by index right after.
    ASSERT_EQ(server.messages().size(), 1u);
    const auto m = server.messages()[0];
    EXPECT_EQ(m.recipients, QList<QByteArray>{"owner@example.org"});
    // The attachment is named after the report with .pdf added, not after the name inside the
    // report's body.
    EXPECT_TRUE(m.data.contains("Mailed list.pdf"));
    EXPECT_TRUE(m.data.contains("application/pdf") || m.data.contains("Content-Disposition")) << m.data.left(2000).toStdString();
    QFile kept(w->MailSettingsFile);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    const QByteArray ini = kept.readAll();
    EXPECT_TRUE(ini.contains("owner@example.org"));
    // The password is searched for in the raw bytes of the whole file, so storing it under any key
    // in plain form would fail.
    EXPECT_FALSE(ini.contains("pa55"));

    // A refused login is told, and nothing is sent.
    ModalScript refused;
    refused.then([&](QWidget* d) {
        // The kept settings are offered again.
        EXPECT_EQ(d->findChild<QLineEdit*>(QStringLiteral("edAddress"))->text(), QStringLiteral("owner@example.org"));
        fill(d, QStringLiteral("wrong"));
    });
    // Dismisses the message about the refused login; without this step the call below would not
    // return.
    refused.then([](QWidget* box) { QTest::keyClick(box, Qt::Key_Return); });
    w->mailFromMenu();
    EXPECT_TRUE(refused.done());
    // Still the one message of the first attempt.
    EXPECT_EQ(server.messages().size(), 1u);
    w->close();
}

// A report one column wider than the binary spreadsheet's sheet is refused by the
// preview in the user's language, and nothing is written; the last column a sheet holds
// is written.
TEST_F(Preview, ASheetTooWideForTheBinarySpreadsheetIsRefusedInTheUsersLanguage)
{
    // Builds a title band of text cells, each 1 wide and placed at its own index, so every cell
    // becomes a column of its own. With a width of 400 the page holds 257 of them on one row.
    auto body = [](int columns) {
        QByteArray b = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<report name=\"Columns\">\n"
                       " <page width=\"400\" height=\"40\" left=\"0\" top=\"0\" right=\"0\" bottom=\"0\">\n"
                       "  <band kind=\"title\" height=\"5\">";
        for (int c = 0; c < columns; ++c)
            b += "<text x=\"" + QByteArray::number(c) + "\" width=\"1\" height=\"5\">" + QByteArray::number(c + 1) +
                 "</text>";
        return b + "</band>\n </page>\n</report>";
    };
    const QString refusal = m_dlg.GetMessage(QStringLiteral("sheettoolarge"));
    // Makes sure a real text was found and not merely the key, as otherwise comparing the error
    // with it would prove little. The next check wants the Ukrainian word for columns in it.
    ASSERT_NE(refusal, QStringLiteral("sheettoolarge"));
    ASSERT_TRUE(refusal.contains(QStringLiteral("стовпців")));
    DemoCatalogue owner;
    QTemporaryDir dir;
    // The two sides of the limit: 256 columns are the most a sheet of the binary format holds, 257
    // the first count refused. The reports get the IDs 316 and 317, so they do not share a row.
    for (const int columns : {256, 257}) {
        SCOPED_TRACE(columns);
        storeReport(60 + columns, QStringLiteral("Columns"), body(columns));
        TfPREVIEW_REPORT* w = TfPREVIEW_REPORT::CreateWithName(&owner, QVariant::fromValue<qint64>(60 + columns),
                                                               QStringLiteral("Columns"));
        w->RepPreview();
        // Confirms that the cells were not merged into fewer columns, which would let the wide
        // report pass below the limit unnoticed.
        ASSERT_EQ(report::textRows(w->Preview->pages().at(0)).at(0).size(), columns);
        const QString path = dir.filePath(QStringLiteral("c%1.xls").arg(columns));
        QString error;
        const bool written = w->exportTo(TfPREVIEW_REPORT::ExportKind::XLS, path, &error);
        EXPECT_EQ(written, columns == 256) << error.toStdString();
        // A refusal must leave no file behind, not even an empty one.
        EXPECT_EQ(QFile::exists(path), columns == 256);
        if (columns == 257) {
            // The whole message is compared, so it has to reach the caller unchanged and without
            // anything added.
            EXPECT_EQ(error, refusal);
        }
        w->close();
    }
}
