#include "common/report/office_export.h"
#include "common/report/page_output.h"
#include "common/report/report.h"
#include "common/report/tests/report_fixtures.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace report;

namespace {

// What an outside program prints for a file, and its exit code.
struct Outcome {
    int code = -1;
    QString out;
};
Outcome outside(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(30000))
        return {};
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput())};
}

// A field of pdfinfo's answer.
QString infoField(const QString& info, const char* name)
{
    for (const QString& line : info.split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String(name) + QLatin1Char(':')))
            return line.mid(static_cast<qsizetype>(qstrlen(name)) + 1).trimmed();
    return {};
}

class OfficeExport : public ::testing::Test {
protected:
    void SetUp() override
    {
        r.loadFromBytes(report::test::readFixture(QStringLiteral("paged_list.xml")));
        r.addDataSource(QStringLiteral("lines"), report::test::kitchenLines(10));
        ASSERT_TRUE(r.prepare(true));
        ASSERT_EQ(r.preparedPages().size(), 2u);
    }
    // Every text of the preview, page by page, is in what the reader shows.
    void expectEveryText(const QString& shown, const char* what)
    {
        int checked = 0;
        for (const PreparedPage& p : r.preparedPages())
            for (const QStringList& row : textRows(p))
                for (const QString& value : row)
                    for (const QString& line : value.split(QLatin1Char('\n'))) {
                        EXPECT_TRUE(shown.simplified().contains(line.simplified())) << what << ": " << line.toStdString();
                        ++checked;
                    }
        EXPECT_GT(checked, 10) << what;
    }
    Report r;
    QTemporaryDir dir;
};

} // namespace

TEST_F(OfficeExport, EachFileOpensInAnOutsideReaderWithThePreviewsTexts)
{
    const auto& pages = r.preparedPages();
    const QString title = QStringLiteral("Kitchen 'list' & more");
    QString error;

    const QString xml = dir.filePath(QStringLiteral("r.xml"));
    ASSERT_TRUE(writeFile(xml, exportXml(pages, title), &error)) << error.toStdString();
    EXPECT_EQ(outside(QStringLiteral("xmllint"), {QStringLiteral("--noout"), xml}).code, 0);
    const Outcome page2 = outside(QStringLiteral("xmllint"), {QStringLiteral("--xpath"), QStringLiteral("string(//page[2])"), xml});
    EXPECT_TRUE(page2.out.contains(QStringLiteral("Стор. 2"))) << page2.out.toStdString();
    EXPECT_FALSE(page2.out.contains(QStringLiteral("Стор. 1")));
    expectEveryText(outside(QStringLiteral("xmllint"), {QStringLiteral("--xpath"), QStringLiteral("string(/)"), xml}).out,
                    "xml");

    const QString html = dir.filePath(QStringLiteral("r.html"));
    ASSERT_TRUE(writeFile(html, exportHtml(pages, title), &error));
    const Outcome h = outside(QStringLiteral("xmllint"),
                          {QStringLiteral("--html"), QStringLiteral("--xpath"), QStringLiteral("string(/html/body)"), html});
    EXPECT_EQ(h.code, 0);
    expectEveryText(h.out, "html");

    const QString rtf = dir.filePath(QStringLiteral("r.rtf"));
    ASSERT_TRUE(writeFile(rtf, exportRtf(pages, title), &error));
    // The reader's HTML keeps every character (its plain text only ASCII).
    Outcome rt = outside(QStringLiteral("unrtf"), {QStringLiteral("--html"), rtf});
    EXPECT_EQ(rt.code, 0);
    QString rtfShown = rt.out;
    rtfShown.replace(QRegularExpression(QStringLiteral("<[^>]*>")), QStringLiteral(" "));
    static const QRegularExpression entity(QStringLiteral("&#(\\d+);"));
    for (QRegularExpressionMatch m = entity.match(rtfShown); m.hasMatch(); m = entity.match(rtfShown))
        rtfShown.replace(m.capturedStart(), m.capturedLength(), QChar(m.captured(1).toInt()));
    rtfShown.replace(QStringLiteral("&quot;"), QStringLiteral("\"")).replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
    expectEveryText(rtfShown.replace(QStringLiteral("&amp;"), QStringLiteral("&")), "rtf");

    const QString odt = dir.filePath(QStringLiteral("r.odt"));
    ASSERT_TRUE(exportOdt(pages, odt, title, &error)) << error.toStdString();
    const Outcome od = outside(QStringLiteral("/usr/bin/python3"),
                           {QStringLiteral("-c"),
                            QStringLiteral("import sys, odf.opendocument as d, odf.teletype as t, odf.text as x\n"
                                           "doc = d.load(sys.argv[1])\n"
                                           "print(doc.getMediaType())\n"
                                           "for p in doc.getElementsByType(x.P) + doc.getElementsByType(x.H):\n"
                                           "    print(t.extractText(p))\n"),
                            odt});
    EXPECT_EQ(od.code, 0);
    EXPECT_TRUE(od.out.startsWith(QStringLiteral("application/vnd.oasis.opendocument.text"))) << od.out.toStdString();
    EXPECT_TRUE(od.out.contains(title));
    expectEveryText(od.out, "odt");

    EXPECT_FALSE(exportOdt(pages, dir.filePath(QStringLiteral("no/such/dir/r.odt")), title, &error));
}

TEST_F(OfficeExport, AProtectedPdfRefusesWhatItWithholds)
{
    struct Case {
        PdfProtection protection;
        const char* encrypted; // pdfinfo's line
    };
    PdfProtection noPrint;
    noPrint.print = false;
    PdfProtection nothing{false, false, false, false, {}, QStringLiteral("owner")};
    PdfProtection locked;
    locked.userPassword = QStringLiteral("secret");
    const Case cases[] = {
        {PdfProtection{}, "no"},
        {noPrint, "yes (print:no copy:yes change:yes addNotes:yes algorithm:RC4)"},
        {nothing, "yes (print:no copy:no change:no addNotes:no algorithm:RC4)"},
        {locked, "yes (print:yes copy:yes change:yes addNotes:yes algorithm:RC4)"},
    };
    const QString plain = dir.filePath(QStringLiteral("plain.pdf"));
    ASSERT_TRUE(exportPdf(r.preparedPages(), plain, QStringLiteral("List"), nullptr));
    const QString plainText = outside(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), plain, QStringLiteral("-")}).out;
    ASSERT_TRUE(plainText.contains(QStringLiteral("Вареники з вишнею")));
    int n = 0;
    for (const Case& c : cases) {
        const QString file = dir.filePath(QStringLiteral("p%1.pdf").arg(++n));
        QString error;
        ASSERT_TRUE(exportPdf(r.preparedPages(), file, QStringLiteral("Список 'страв'"), c.protection, &error))
            << error.toStdString();
        QStringList pw;
        if (!c.protection.userPassword.isEmpty())
            pw = {QStringLiteral("-upw"), c.protection.userPassword};
        const Outcome info = outside(QStringLiteral("pdfinfo"), pw + QStringList{file});
        EXPECT_EQ(info.code, 0) << n;
        EXPECT_EQ(infoField(info.out, "Encrypted"), QLatin1String(c.encrypted)) << n;
        EXPECT_EQ(infoField(info.out, "Title"), QStringLiteral("Список 'страв'")) << n;
        EXPECT_EQ(infoField(info.out, "Pages"), QStringLiteral("2")) << n;
        EXPECT_EQ(outside(QStringLiteral("pdftotext"), QStringList{QStringLiteral("-layout")} + pw +
                                                           QStringList{file, QStringLiteral("-")})
                      .out,
                  plainText)
            << n;
        if (!pw.isEmpty()) {
            EXPECT_NE(outside(QStringLiteral("pdfinfo"), {file}).code, 0) << "opened without its password";
        }
    }
    EXPECT_THROW(protectPdf("not a pdf", PdfProtection{}), std::runtime_error);
}
