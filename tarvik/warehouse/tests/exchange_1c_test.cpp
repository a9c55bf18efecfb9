// The exchange files of the accounting program on real databases, through the dialogs a
// user answers: the incoming-bill export against a file written by hand, the imports'
// all-or-nothing rule, and bills sent out of one database and read into another.
#include "tarvik/warehouse/exchange_1c.h"

#include "tarvik/catalogues/goods_catalogues.h"
#include "tarvik/controls/more_controls.h"
#include "tarvik/warehouse/tests/bill_in_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

using namespace tarvik;
using namespace tarvik::test;

namespace {

// A file that cannot be opened gives a text of its own, so that a missing file is not taken for an
// empty one. The export without rows relies on this difference.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// The file is opened without the text flag, so the bytes and line ends are written as given. It is
// closed when the function returns, before an import reads it. The ASSERT needs the void return
// type.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

void shot(QWidget* w, const QString& name)
{
    const QString dir = qEnvironmentVariable("TARVIK_BINARY_DIR") + QStringLiteral("/screenshots");
    QDir().mkpath(dir);
    w->grab().save(dir + u'/' + name);
}

void clickOk(QWidget* w)
{
    QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("btOk")), Qt::LeftButton);
}

// fileNameEdit is the name that Qt's own file dialog gives to its input field. The folder is set
// first because the name typed is a bare one, without a path.
void chooseFile(QWidget* w, const QString& path)
{
    auto* fd = qobject_cast<QFileDialog*>(w);
    ASSERT_TRUE(fd);
    // The folder chosen and the name typed, as the user does it.
    const QFileInfo file(path);
    fd->setDirectory(file.absolutePath());
    auto* name = fd->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_TRUE(name);
    name->setText(file.fileName());
    // accept is protected in QFileDialog, so it is called by name through the meta-object. The
    // direct connection runs it before this line returns.
    QMetaObject::invokeMethod(fd, "accept", Qt::DirectConnection);
}

class Exchange1C : public BillInTest {
protected:
    static void SetUpTestSuite()
    {
        BillInTest::SetUpTestSuite();
        RegisterCatalogueForms();
        RegisterWarehouseForms();
    }
    void SetUp() override
    {
        BillInTest::SetUp();
        // The locale is set for the whole process, and TearDown puts the C locale back so that
        // later tests do not inherit it. The Ukrainian one writes a decimal comma, so the exchange
        // is tried under a locale whose numbers differ from those of SQL.
        QLocale::setDefault(QLocale(QLocale::Ukrainian, QLocale::Ukraine));
        m_dir = std::make_unique<QTemporaryDir>();
        // The same id 9101 serves the supplier of the bills and the two groups for imports. The
        // groups are new and empty, since the import dialog refuses a group that already holds
        // rows.
        run(QStringLiteral("insert into DIC_ORG (ID, GRP_ID, NAME, EDRPOU) values (9101, 0, 'ТОВ Лан', '40001234')"));
        run(QStringLiteral("insert into DIC_GOODS_GRP (ID, PARENT_ID, NAME) values (9101, null, 'Імпорт')"));
        run(QStringLiteral("insert into DIC_UNIT_GRP (ID, PARENT_ID, NAME) values (9101, 0, 'Імпорт')"));
    }
    void TearDown() override
    {
        QLocale::setDefault(QLocale::c());
        BillInTest::TearDown();
    }
    QString path(const char* name) const { return m_dir->filePath(QLatin1String(name)); }

    // The bills of the golden file, posted, beside an open one and one outside the period.
    void makeBills(fbsql::Connection& c)
    {
        // An export of March should write three lines: 91011 and 91012 of bill 9101 and 91021 of
        // bill 9102. Bill 9103 is missing from the last update and stays open, and 9104 is posted
        // but dated in February. The supplier number "A;B" puts the file's own separator into a
        // value. A comma ends each statement; without it two neighbouring literals would join into
        // one.
        const char* const rows[] = {
            "insert into JOR_BILL_IN (ID, GRP_ID, NUM, SUPPLIER_NUM, DATE_TIME, SUBDIVISION_ID, CONTRAGENT_TYPE_ID, "
            "CONTRAGENT_ID, IS_TAX_IN, IS_RETURN) values (9101, 8701, 'ПН-7', 'A;B', '2026-03-01 10:00:00', 5600, 0, "
            "9101, 1, 0)",
            "insert into JOR_BILL_IN (ID, GRP_ID, NUM, SUPPLIER_NUM, DATE_TIME, SUBDIVISION_ID, CONTRAGENT_TYPE_ID, "
            "CONTRAGENT_ID, IS_TAX_IN, IS_RETURN) values (9102, 8701, 'ПН-8', null, '2026-03-02 09:30:00', 5600, 0, "
            "9101, 0, 1)",
            "insert into JOR_BILL_IN (ID, GRP_ID, NUM, DATE_TIME, SUBDIVISION_ID, CONTRAGENT_TYPE_ID, CONTRAGENT_ID) "
            "values (9103, 8701, 'ПН-9', '2026-03-02 11:00:00', 5600, 0, 9101)",
            "insert into JOR_BILL_IN (ID, GRP_ID, NUM, DATE_TIME, SUBDIVISION_ID, CONTRAGENT_TYPE_ID, CONTRAGENT_ID) "
            "values (9104, 8701, 'ПН-6', '2026-02-27 11:00:00', 5600, 0, 9101)",
            "insert into JOR_BILL_IN_DT (ID, HD_ID, GOODS_ID, UNIT_ID, CNT, PRICE_WITH_TAX, PRICE, TAX, PRICE_BASE, "
            "SUM_WITH_TAX, ROW_SUM, SUM_TAX) values (91011, 9101, 5601, 5600, 12, 30, 25, 20, 30, 360, 300, 60)",
            "insert into JOR_BILL_IN_DT (ID, HD_ID, GOODS_ID, UNIT_ID, CNT, PRICE_WITH_TAX, PRICE, TAX, PRICE_BASE, "
            "SUM_WITH_TAX, ROW_SUM, SUM_TAX) values (91012, 9101, 5603, 5601, 1.25, 180.5, 150.416667, 20, 180.5, "
            "225.63, 188.02, 37.61)",
            "insert into JOR_BILL_IN_DT (ID, HD_ID, GOODS_ID, UNIT_ID, CNT, PRICE_WITH_TAX, PRICE, TAX, PRICE_BASE, "
            "SUM_WITH_TAX, ROW_SUM, SUM_TAX) values (91021, 9102, 5602, 5600, 3, 14.2, 14.2, 0, 14.2, 42.6, 42.6, 0)",
            "insert into JOR_BILL_IN_DT (ID, HD_ID, GOODS_ID, CNT, PRICE_WITH_TAX, SUM_WITH_TAX) values (91031, 9103, "
            "5602, 1, 10, 10)",
            "insert into JOR_BILL_IN_DT (ID, HD_ID, GOODS_ID, CNT, PRICE_WITH_TAX, SUM_WITH_TAX) values (91041, 9104, "
            "5602, 1, 10, 10)",
            "update JOR_BILL_IN set DOC_STATE = 1 where ID in (9101, 9102, 9104)",
        };
        for (const char* sql : rows)
            run(c, QString::fromUtf8(sql));
    }

    // The export of incoming bills for March 2026, as the user asks it, into the file.
    void exportBills(const QString& file, ModalScript& script)
    {
        // Nothing opens here: the answers are queued, and the caller then starts the export, so
        // they must stand in the order in which the windows appear. The script has to live until
        // the export returns.
        script.then([](QWidget* w) {
            auto* d = qobject_cast<TfExportDateFromTo1C*>(w);
            ASSERT_TRUE(d);
            d->edDateFrom->SetValue(QDateTime(QDate(2026, 3, 1), QTime(0, 0)));
            // The end carries a time, so that bills made during the last day fall within the
            // period.
            d->edDateTo->SetValue(QDateTime(QDate(2026, 3, 31), QTime(23, 59)));
            shot(d, QStringLiteral("fExportDateFromTo1C.png"));
            clickOk(d);
        });
        // The file name is captured by value because the step runs after this method has returned,
        // when the caller's temporary string is gone.
        script.then([file](QWidget* w) { chooseFile(w, file); });
        script.okMessage();
    }

    // Picks the group in the catalogue that the lookup's button opens.
    static void pickGroup(QWidget* dialog, const char* lookup, qlonglong group)
    {
        auto* edit = dialog->findChild<T1CGroupEdit*>(QLatin1String(lookup));
        ASSERT_TRUE(edit) << lookup;
        // Registered before the click, which returns when the modal picker has closed. If the
        // group is not in the tree the picker is rejected, so the test goes on and fails later
        // instead of waiting for a window that stays open.
        onModalAbove(dialog, [group](QWidget* w) {
            auto* picker = qobject_cast<TfDicEx*>(w);
            ASSERT_TRUE(picker);
            if (picker->frTree->SelectNode(group))
                picker->accept();
            else
                picker->reject();
        });
        QTest::mouseClick(edit->Button(), Qt::LeftButton);
    }

    // The goods import of the file into the groups 9101, as the user asks it.
    void importGoods(const QString& file, ModalScript& script)
    {
        // Both groups are picked before OK is pressed. The steps run one after the other, each
        // opening and closing its own picker above the dialog.
        script.then([](QWidget* w) {
            pickGroup(w, "edGoodsGrp", 9101);
            pickGroup(w, "edUnitGrp", 9101);
            shot(w, QStringLiteral("fImportGoodsFrom1C.png"));
            clickOk(w);
        });
        script.then([file](QWidget* w) { chooseFile(w, file); });
    }

    qlonglong count(const QString& sql) { return other(sql).toLongLong(); }

    std::unique_ptr<QTemporaryDir> m_dir;
};

TEST_F(Exchange1C, TheIncomingBillExportWritesThePostedLinesOfThePeriodByteForByte)
{
    makeBills(*m_conn);
    ModalScript script;
    // The name typed with another extension gets ".csv".
    exportBills(path("bills.txt"), script);
    EXPECT_TRUE(TExportImport1C::ExportBillIn());
    EXPECT_TRUE(script.done());
    EXPECT_EQ(script.messages, QStringList{QStringLiteral("The incoming bills are exported.")});
    EXPECT_FALSE(QFile::exists(path("bills.txt")));
    // The comparison is by bytes, so encoding, separators and line ends count as well as values. A
    // change to the first two bills in makeBills needs the same change in the golden file.
    EXPECT_EQ(readFile(path("bills.csv")), readFile(sourcePath(QStringLiteral("tarvik/warehouse/tests/golden/bill_in_export.csv"))));
}

TEST_F(Exchange1C, AnExportWithoutRowsWritesAnEmptyFileAndOneWithoutAStartDateWritesNone)
{
    ModalScript script;
    exportBills(path("empty.csv"), script);
    EXPECT_TRUE(TExportImport1C::ExportBillIn());
    EXPECT_TRUE(script.done());
    // An empty array here means that the file exists with no bytes in it, since readFile answers
    // "<missing>" for one that is not there.
    EXPECT_EQ(readFile(path("empty.csv")), QByteArray());

    ModalScript cleared;
    cleared.then([](QWidget* w) {
        auto* d = qobject_cast<TfExportDateFromTo1C*>(w);
        ASSERT_TRUE(d);
        d->edDateTo->SetValue(QDateTime(QDate(2026, 3, 31), QTime(23, 59)));
        QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("btDateFromClear")), Qt::LeftButton);
        clickOk(d);
    });
    // The file is still asked for when the start date is missing. The period is refused after
    // that, so the script answers the file dialog before the message, and the name chosen must not
    // appear on disk.
    cleared.then([this](QWidget* w) { chooseFile(w, path("none.csv")); });
    cleared.okMessage();
    EXPECT_FALSE(TExportImport1C::ExportSales());
    EXPECT_TRUE(cleared.done());
    EXPECT_EQ(cleared.messages, QStringList{QStringLiteral("Give the start and the end of the period.")});
    EXPECT_FALSE(QFile::exists(path("none.csv")));
}

TEST_F(Exchange1C, AGoodsImportWithAShortThirdLineNamesLineThreeAndStoresNothing)
{
    const QByteArray full = ";;;;;;;;;;;;;";  // the thirteen fields after the name
    // The first two lines are complete and the third stops after three fields. The import
    // therefore fails when it already has two good lines, and the count of 0 below shows that
    // these are not kept either.
    writeFile(path("goods.csv"), "Чай;" + full.mid(1) + "\r\nКава" + full + "\r\nЦукор;;9001\r\n");
    // The file above is UTF-8 without a mark, read as Windows-1251: only the names change.
    ModalScript script;
    importGoods(path("goods.csv"), script);
    QString error;
    script.then([&error](QWidget* w) {
        error = w->findChild<QLabel*>(QStringLiteral("Message"))->text();
        QTest::keyClick(w, Qt::Key_Return);
    });
    EXPECT_FALSE(TExportImport1C::ImportGoodsFrom1C());
    EXPECT_TRUE(script.done());
    EXPECT_EQ(error, QStringLiteral("The line has fewer fields than needed.\r\nLine of the file: 3"));
    EXPECT_EQ(count(QStringLiteral("select count(*) from DIC_GOODS where GRP_ID = 9101")), 0);
}

TEST_F(Exchange1C, AMarkedUtf8GoodsFileIsReadWithItsDecimalCommasAsPoints)
{
    // Name; group; article; barcode; unit; full unit; unit group; weight; service;
    // divisible; minimum; waste; shelf life; description, and an empty field after the last ";".
    writeFile(path("goods.csv"), "\xEF\xBB\xBF"
                                 "  Чай чорний ;;  9001 ;;пакет;;;0;0;1; 12,50 ;0;30;Smith, John, Ltd;\r\n"
                                 "Кава;;9002;;пакет;;;0;0;1;3;0;0;;\r\n");
    ModalScript script;
    importGoods(path("goods.csv"), script);
    script.okMessage();
    EXPECT_TRUE(TExportImport1C::ImportGoodsFrom1C());
    EXPECT_TRUE(script.done());
    // The expected row shows the rules of the reader in the database: the blanks around the name
    // and the article are gone, "12,50" is stored as 12.5000, and the description changes its
    // first comma and keeps the second.
    EXPECT_EQ(script.messages, QStringList{QStringLiteral("Goods imported: 2 records")});
    EXPECT_EQ(other(QStringLiteral("select NAME || '|' || cast(MIN_REQUIRE as varchar(30)) || '|' || DESCR from "
                                   "DIC_GOODS where ARTICLE = '9001' and GRP_ID = 9101"))
                  .toString(),
              QStringLiteral("Чай чорний|12.5000|Smith. John, Ltd"));
    // The group field is empty in both lines, so the goods land in group 9101, the one picked in
    // the dialog.
    EXPECT_EQ(count(QStringLiteral("select count(*) from DIC_GOODS where GRP_ID = 9101")), 2);
}

TEST_F(Exchange1C, AGroupThatHoldsRowsIsRefusedInTheImportDialog)
{
    ModalScript script;
    // Starts as a valid value, so that an invalid one at the end proves that the lookup was read
    // and held nothing after the refusal.
    QVariant kept = QStringLiteral("unset");
    QStringList warnings;
    script.then([&](QWidget* w) {
        // Three windows are nested here: the import dialog, the picker and the warning. The answer
        // to the warning is registered after the picker is accepted, while the click on the
        // lookup's button is still running.
        onModalAbove(w, [](QWidget* picker) {
            ASSERT_TRUE(qobject_cast<TfDicEx*>(picker)->frTree->SelectNode(5600));
            qobject_cast<TfDicEx*>(picker)->accept();
            onModalAbove(picker, [](QWidget* m) { QTest::keyClick(m, Qt::Key_Return); });
        });
        auto* edit = w->findChild<T1CGroupEdit*>(QStringLiteral("edGoodsGrp"));
        QTest::mouseClick(edit->Button(), Qt::LeftButton);
        kept = edit->Value();
        qobject_cast<QDialog*>(w)->reject();
    });
    EXPECT_FALSE(TExportImport1C::ImportGoodsFrom1C());
    EXPECT_TRUE(script.done());
    EXPECT_FALSE(kept.isValid());
}

TEST_F(Exchange1C, BillsExportedFromOneDatabaseAndImportedIntoAFreshOneAreTheSameDocuments)
{
    makeBills(*m_conn);
    {
        ModalScript script;
        exportBills(path("bills.csv"), script);
        ASSERT_TRUE(TExportImport1C::ExportBillIn());
    }
    // The text leaves out the bill ids, which may differ between databases, and compares the
    // supplier by name and EDRPOU. A ";" in the supplier number is read as "_" on both sides, so
    // "A;B" and "A_B" count as equal. The parameter is the document state: 1 for the bills sent, 0
    // for those received.
    const QString documents = QStringLiteral(
        "select list(H.NUM || '|' || coalesce(replace(H.SUPPLIER_NUM, ';', '_'), '') || '|' || H.DATE_TIME || '|' || "
        "H.SUBDIVISION_ID || '|' || O.NAME || '|' || O.EDRPOU || '|' || H.IS_RETURN || '|' || D.GOODS_ID || '|' || "
        "D.UNIT_ID || '|' || D.CNT || '|' || D.PRICE_WITH_TAX || '|' || D.TAX || '|' || D.SUM_WITH_TAX, ' / ') from "
        "(select H.* from JOR_BILL_IN H where H.DATE_TIME between '2026-03-01' and '2026-03-31 23:59' and "
        "H.DOC_STATE = :S order by H.DATE_TIME) H join JOR_BILL_IN_DT D on D.HD_ID = H.ID join DIC_ORG O on O.ID = "
        "H.CONTRAGENT_ID");
    const QString sent = DBExecValue(*m_other, documents, {1}).toString();
    // Without this, two empty texts would compare equal and the test would pass with no bill
    // carried over.
    ASSERT_FALSE(sent.isEmpty());

    TempDatabase fresh;
    // Declared after the database it uses, so the connection is destroyed first.
    fbsql::Connection second(fresh.serverParams());
    second.open();
    run(second, QStringLiteral("insert into JOR_BILL_IN_GRP (ID, PARENT_ID, NAME) values (9101, 0, 'З 1С')"));
    // Both the main connection and the source of the grids are switched, so that the import and
    // the group picker work on the same fresh database.
    setMainConnection(&second);
    MainGridFrameSources().DB = &second;
    ModalScript script;
    script.then([](QWidget* w) {
        pickGroup(w, "edBillInGrp", 9101);
        clickOk(w);
    });
    script.then([this](QWidget* w) { chooseFile(w, path("bills.csv")); });
    script.okMessage();
    // The result is kept and both connections are put back before anything is checked. second is
    // local to this test, so neither setting may point to it after the test ends.
    const bool imported = TExportImport1C::ImportBillInFrom1C();
    setMainConnection(m_conn.get());
    MainGridFrameSources().DB = m_conn.get();
    EXPECT_TRUE(imported);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(script.messages, QStringList{QStringLiteral("The incoming bills are imported.")});
    // The bills come in open, in the folder chosen, for the accountant to check and post.
    EXPECT_EQ(DBExecValue(second, documents, {0}).toString(), sent);
    // Two bills arrive, 9101 and 9102 of the first database; the open one and the February one
    // were not in the file.
    EXPECT_EQ(DBExecValue(second, QStringLiteral("select count(*) from JOR_BILL_IN where GRP_ID = 9101")).toInt(), 2);
}

} // namespace
