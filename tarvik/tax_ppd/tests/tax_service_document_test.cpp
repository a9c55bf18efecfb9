// The day-result document opened from its journal: the header kept as parameters, the
// totals read again after a line is saved, and the declaration file it exports.
#include "tarvik/tax_ppd/uExportTaxServiceResultOfDay.h"
#include "tarvik/tax_ppd/uJOR_TAX_SERVICE.h"

#include "tarvik/controls/db_controls.h"
#include "tarvik/forms/tests/demo_form_fixture.h"
#include "test/support/modal.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringDecoder>
#include <QTabWidget>
#include <QTemporaryDir>

using namespace tarvik;
using tarvik::tax::TfExportTaxServiceResultOfDay;
using tarvik::tax::TfJOR_TAX_SERVICE;
using tarvik::test::ModalScript;

namespace {

// What the save dialog was offered and what it answers.
QString g_proposed;
// An empty answer stands for a save dialog that was cancelled.
QString g_answer;
// SaveFileName is a plain function pointer and cannot carry a capture, so the offer and the answer
// pass through the two variables above.
QString answerSave(QWidget*, const QString& proposed)
{
    g_proposed = proposed;
    return g_answer;
}

// Puts one document, number 60, with its header parameters and two goods lines into the database
// and opens it through the journal as a user would. The save dialog is replaced by answerSave, so
// an export runs without waiting for anyone. Stored values are read back through m_other, which
// sees only what was committed.
class TaxServiceDocument : public tarvik::test::DemoFormTest<TfJOR_TAX_SERVICE> {
protected:
    void SetUp() override
    {
        DemoFormTest::SetUp();
        m_dlg.LngID = 1;
        // The function is shared by all forms of the class and outlasts the test, so the former
        // one is kept and put back in TearDown.
        m_keptSave = TfExportTaxServiceResultOfDay::SaveFileName;
        TfExportTaxServiceResultOfDay::SaveFileName = answerSave;
        g_proposed.clear();
        g_answer = m_dir.filePath(QStringLiteral("out.xml"));
        // Document 60 must be the only one, so that the journal opens on it without a search.
        run(QStringLiteral("delete from JOR_TAX_SERVICE"));
        run(QStringLiteral("insert into JOR_TAX_SERVICE (ID, NUM, DATE_TIME, FORM_F_J) values (60, '60', current_timestamp, 0)"));
        // Most values are ordinary, but two serve a purpose: R01G1 is stored as 1 yet must be
        // exported empty, and hnum must not land in the field HNUM.
        const QList<QPair<QString, QString>> params{
            {QStringLiteral("C_REG"), QStringLiteral("26")},       {QStringLiteral("C_RAJ"), QStringLiteral("5")},
            {QStringLiteral("HKBOS"), QStringLiteral("3141592653")}, {QStringLiteral("C_DOC_CNT"), QStringLiteral("4305")},
            {QStringLiteral("C_STI_ORIG"), QStringLiteral("2650")}, {QStringLiteral("HFILL"), QStringLiteral("05032024")},
            {QStringLiteral("HNAMESEL"), QStringLiteral("ТОВ \"Чай & Кава\"")}, {QStringLiteral("R01G1"), QStringLiteral("1")},
            {QStringLiteral("hnum"), QStringLiteral("lower case is another name")}};
        for (const auto& p : params)
            run(QStringLiteral("insert into JOR_TAX_SERVICE_PARAMS (HD_ID, PARAM_NAME, PARAM_VALUE) values (60, :N, :V)"),
                {p.first, p.second});
        // Two lines numbered 3 and 7; the second's quantity has a fraction.
        run(QStringLiteral("insert into JOR_TAX_SERVICE_DT (ID, HD_ID, NN, GOODS_ID, RXXXXG4S, RXXXXG5, RXXXXG6, "
                           "RXXXXG008, RXXXXG010, RXXXXG11_10) values (1, 60, 3, 5101, 'шт', 2, 50, 20, 100, 20)"));
        run(QStringLiteral("insert into JOR_TAX_SERVICE_DT (ID, HD_ID, NN, GOODS_ID, RXXXXG4S, RXXXXG5, RXXXXG6, "
                           "RXXXXG008, RXXXXG010, RXXXXG11_10) values (2, 60, 7, 5103, 'кг', 12.75, 10, 20, 127.5, 25.5)"));
    }
    void TearDown() override
    {
        TfExportTaxServiceResultOfDay::SaveFileName = m_keptSave;
        DemoFormTest::TearDown();
    }
    // Gives an empty string both for a missing row and for an empty value; hasParam tells the two
    // apart.
    QString param(const char* name)
    {
        return DBExecValue(*m_other,
                           QStringLiteral("select PARAM_VALUE from JOR_TAX_SERVICE_PARAMS where HD_ID = 60 and PARAM_NAME = :N"),
                           {QString::fromLatin1(name)})
            .toString();
    }
    // True for exactly one row, so a parameter stored twice fails as well.
    bool hasParam(const char* name)
    {
        return DBExecValue(*m_other,
                           QStringLiteral("select count(*) from JOR_TAX_SERVICE_PARAMS where HD_ID = 60 and PARAM_NAME = :N"),
                           {QString::fromLatin1(name)})
                   .toInt() == 1;
    }
    // The journal on document 60, its document form opened through the journal's action.
    void openDocument(const std::function<void(TfExportTaxServiceResultOfDay*)>& inForm)
    {
        TfJOR_TAX_SERVICE* f = openForm(900, 520);
        // Everything that follows assumes document 60, so the helper stops here if the journal
        // stands on another one.
        ASSERT_EQ(f->frMaster->ID(), 60);
        ModalScript script;
        script.then([&](QWidget* w) {
            auto* d = qobject_cast<TfExportTaxServiceResultOfDay*>(w);
            ASSERT_NE(d, nullptr);
            // inForm has to accept or reject the form itself; nothing here closes it afterwards.
            inForm(d);
        });
        // Comes back only when the form has been closed, so the script must be queued before it.
        f->acEditData->trigger();
        EXPECT_TRUE(script.done());
    }
    QTemporaryDir m_dir;
    QString (*m_keptSave)(QWidget*, const QString&) = nullptr;
};

TEST_F(TaxServiceDocument, TheHeaderLoadsByExactNameAndTheExportWritesTheLinesAndStoresTheHeader)
{
    openDocument([&](TfExportTaxServiceResultOfDay* d) {
        EXPECT_EQ(d->fields.value(QStringLiteral("HNAMESEL"))->text(), QStringLiteral("ТОВ \"Чай & Кава\""));
        // Names compare case-sensitively.
        EXPECT_TRUE(d->fields.value(QStringLiteral("HNUM"))->text().isEmpty());
        EXPECT_EQ(d->lCode_NTR->text(), QStringLiteral("F1201012"));
        d->fields.value(QStringLiteral("HNUM"))->setText(QStringLiteral("17'a"));
        // Blanks are a value: stored, and written as nil.
        d->fields.value(QStringLiteral("HKS"))->setText(QStringLiteral("  "));
        d->pcMain->setCurrentIndex(0);
        if (const QByteArray dir = qgetenv("TARVIK_SCREENSHOT_DIR"); !dir.isEmpty()) {
            d->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/tax_service_document.png"));
            d->pcMain->setCurrentIndex(1);
            d->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/tax_service_document_goods.png"));
            d->pcMain->setCurrentIndex(0);
        }
        // The export is finished when click returns, including the answer of the save dialog, so
        // the stored values can be read on the next line.
        d->btExport->click();
        // Stored and committed by the export; the form stays open.
        EXPECT_EQ(param("HNUM"), QStringLiteral("17'a"));
        EXPECT_EQ(param("HKS"), QStringLiteral("  "));
        EXPECT_TRUE(d->isVisible());
        // Nothing was changed after the export, so Cancel has nothing to undo here.
        d->reject();
    });
    // Made from the header on the form: 26, then 5 padded to 05, and near the end 03 and 2024 from
    // the date 05032024.
    EXPECT_EQ(g_proposed, QStringLiteral("26053141592653F1201015100000430510320242650.xml"));
    QFile f(g_answer);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    QStringDecoder cp1251("windows-1251");
    const QString text = cp1251.decode(bytes);
    // Split at CR LF and compared as whole lines, so the indentation counts and a line with
    // another ending would not be found.
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    const auto has = [&](const QString& line) { return lines.contains(line); };
    // Quotes and the ampersand are written as numeric references, while the apostrophe of HNUM
    // below stays as it is.
    EXPECT_TRUE(has(QStringLiteral("    <HNAMESEL>ТОВ &#34;Чай &#38; Кава&#34;</HNAMESEL>")));
    EXPECT_TRUE(has(QStringLiteral("    <HNUM>17'a</HNUM>")));
    EXPECT_TRUE(has(QStringLiteral("    <HKS xsi:nil=\"true\"></HKS>")));
    // The field holds 1 in the database, but the file leaves it nil.
    EXPECT_TRUE(has(QStringLiteral("    <R01G1 xsi:nil=\"true\"></R01G1>")));
    // Month and year are cut out of HFILL: 05032024 is day 05, month 03, year 2024.
    EXPECT_TRUE(has(QStringLiteral("    <PERIOD_MONTH>03</PERIOD_MONTH>")));
    EXPECT_TRUE(has(QStringLiteral("    <PERIOD_YEAR>2024</PERIOD_YEAR>")));
    // Line numbers are the lines' own, the fraction with a point.
    EXPECT_TRUE(has(QStringLiteral("    <RXXXXG3S ROWNUM=\"3\">Борщ український</RXXXXG3S>")));
    EXPECT_TRUE(has(QStringLiteral("    <RXXXXG5 ROWNUM=\"7\">12.75</RXXXXG5>")));
    EXPECT_TRUE(has(QStringLiteral("    <RXXXXG4S ROWNUM=\"7\">кг</RXXXXG4S>")));
    // No value was stored for this column, so the element is nil but still carries the number of
    // its line.
    EXPECT_TRUE(has(QStringLiteral("    <RXXXXG4 xsi:nil=\"true\" ROWNUM=\"3\"></RXXXXG4>")));
    // Checked on the raw bytes, because the declaration of the encoding must stand at the very
    // start of the file.
    EXPECT_TRUE(bytes.startsWith("<?xml version=\"1.0\" encoding=\"windows-1251\"?>\r\n"));
}

TEST_F(TaxServiceDocument, CancelUndoesTheHeaderSinceTheLastExportAndOkStoresIt)
{
    // A cancelled save dialog writes nothing, but the header the export stored stays.
    g_answer.clear();
    // The export in the middle is the dividing line: HNUM 1 was set before it and stays, while
    // HNUM 2 and the cleared C_REG came after it and are undone by Cancel.
    openDocument([&](TfExportTaxServiceResultOfDay* d) {
        d->fields.value(QStringLiteral("HNUM"))->setText(QStringLiteral("1"));
        // The header is stored by this click even though the dialog gives no file name.
        d->btExport->click();
        d->fields.value(QStringLiteral("HNUM"))->setText(QStringLiteral("2"));
        d->fields.value(QStringLiteral("C_REG"))->clear();
        d->reject();
    });
    EXPECT_FALSE(QFile::exists(m_dir.filePath(QStringLiteral("out.xml"))));
    EXPECT_EQ(param("HNUM"), QStringLiteral("1"));
    EXPECT_EQ(param("C_REG"), QStringLiteral("26"));
    // Opens the document again to make the same two changes, this time confirmed with OK and
    // without an export.
    openDocument([&](TfExportTaxServiceResultOfDay* d) {
        EXPECT_EQ(d->fields.value(QStringLiteral("HNUM"))->text(), QStringLiteral("1"));
        d->fields.value(QStringLiteral("HNUM"))->setText(QStringLiteral("2"));
        d->fields.value(QStringLiteral("C_REG"))->clear();
        d->accept();
    });
    EXPECT_EQ(param("HNUM"), QStringLiteral("2"));
    // An empty field has no row.
    EXPECT_FALSE(hasParam("C_REG"));
}

TEST_F(TaxServiceDocument, ASavedLineBringsTheTotalsOfTheDatabaseOntoTheForm)
{
    openDocument([&](TfExportTaxServiceResultOfDay* d) {
        d->pcMain->setCurrentIndex(1);
        dataset::Query* q = d->frGoods->qr();
        ASSERT_TRUE(q->locate(QStringLiteral("NN"), {3}));
        ModalScript line;
        line.then([&](QWidget* w) {
            auto* e = qobject_cast<tax::TfExTaxServiceRODayEditor*>(w);
            ASSERT_NE(e, nullptr);
            EXPECT_EQ(e->edGoodsID->text(), QStringLiteral("Борщ український"));
            if (const QByteArray dir = qgetenv("TARVIK_SCREENSHOT_DIR"); !dir.isEmpty())
                w->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/tax_service_line_editor.png"));
            e->DataSource()->setValue(QStringLiteral("RXXXXG010"), 200);
            e->DataSource()->setValue(QStringLiteral("RXXXXG11_10"), 40);
            e->accept();
        });
        // Opens the line editor, which the script answers; the totals are already refreshed when
        // the call returns.
        ASSERT_TRUE(d->frGoods->ExecuteGridAction(eacEdit));
        // The totals cover both lines: 200 and the untouched 127.5 make 327.50, 40 and 25.5 make
        // 65.50, and the two sums together give 393.00.
        EXPECT_EQ(d->fields.value(QStringLiteral("R01G7"))->text(), QStringLiteral("327.50"));
        EXPECT_EQ(d->fields.value(QStringLiteral("R03G11"))->text(), QStringLiteral("65.50"));
        EXPECT_EQ(d->fields.value(QStringLiteral("R04G11"))->text(), QStringLiteral("393.00"));
        EXPECT_TRUE(d->fields.value(QStringLiteral("R04G11"))->isReadOnly());
        // Not committed: Cancel drops the line's change.
        d->reject();
    });
    // The other connection still reads the first amount, 100. The totals on the form were thus
    // taken within the form's own transaction.
    EXPECT_EQ(DBExecValue(*m_other, QStringLiteral("select RXXXXG010 from JOR_TAX_SERVICE_DT where ID = 1")).toDouble(), 100.0);
}

} // namespace
