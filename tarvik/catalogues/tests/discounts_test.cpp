/*
 * Drives the discount and certificate catalogues through their real forms and checks what reaches
 * the database. The steps that answer the dialogs are queued in a ModalScript first, because the
 * grid action or generator call that opens a dialog goes on only once the dialog is closed. Steps
 * copy values out of the open editor into locals, and the expectations run after the action has
 * returned. Stored rows and the numbering are read over m_other, a connection apart from the
 * form's work.
 */
#include "tarvik/catalogues/certificate_editors.h"
#include "tarvik/catalogues/discounts_certificates.h"

#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/more_controls.h"
#include "tarvik/forms/tests/demo_form_fixture.h"
#include "test/support/modal.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace tarvik;
using tarvik::test::ModalScript;

namespace {

QVariant id(qlonglong v)
{
    // Makes a 64-bit variant, so an int literal such as 4190 is not passed to locate as a plain
    // int.
    return QVariant::fromValue<qlonglong>(v);
}

TEST(CertificateBarcode, TwelveDigitsWithZerosOnTheLeftAndTheCheckDigit)
{
    // 57 is filled up to 000000000057. Counting from the right the weights are 3, 1, 3 and so on:
    // 7 * 3 + 5 * 1 = 26, and 4 more reach the next ten, so the last digit is 4.
    EXPECT_EQ(CertificateBarcode(QStringLiteral("57")), QStringLiteral("0000000000574"));
}

using Discounts = tarvik::test::DemoFormTest<TfDIC_SALES>;

TEST_F(Discounts, ModeCheckClearsPriceListAndGoodsAndTheDaysFollowTheMask)
{
    TfDIC_SALES* f = openForm(980, 600);
    ASSERT_TRUE(f->frTree->SelectNode(0));
    // Lets the events queued by the node selection run before the master list is searched.
    QTest::qWait(5);
    ASSERT_TRUE(f->frMaster->qr()->locate(QStringLiteral("ID"), {id(4190)}));
    QTest::qWait(5);
    // The weekday lunch condition: Monday to Friday.
    ASSERT_TRUE(f->frDetail->qr()->locate(QStringLiteral("ID"), {id(4191)}));
    // The start values are the opposite of what is expected: -1 is not null and goodsEnabled is
    // true. The checks below can therefore pass only if the step ran and read the editor.
    QVariant priceGroup = -1;
    QVariant goods = -1;
    QVariant saleOn;
    QVariant days;
    QStringList ticked;
    bool goodsEnabled = true;
    ModalScript script;
    script.then([&](QWidget* w) {
        auto* e = qobject_cast<TfDIC_SALES_DET_EDITOR*>(w);
        ASSERT_TRUE(e);
        // The ticked days are collected before Sunday is added, so the count expected later is the
        // five stored ones.
        for (int i = 0; i < 7; ++i)
            if (e->clbDays->item(i)->checkState() == Qt::Checked)
                ticked << e->clbDays->item(i)->text();
        e->clbDays->item(6)->setCheckState(Qt::Checked);
        const QList<QRadioButton*> modes = e->rgAPPLY_TO->findChildren<QRadioButton*>();
        ASSERT_EQ(modes.size(), 6);
        // The buttons come in the order they were created in the group. The second one, index 1,
        // is the mode that puts 1 into APPLY_SALE_ON_ID.
        modes[1]->click();
        QTest::qWait(20);
        // The values are taken from the row being edited, which shows that the click changed the
        // data and not just the controls.
        dataset::Query* q = e->DataSource();
        priceGroup = q->value(QStringLiteral("PRICE_GROUP_ID"));
        goods = q->value(QStringLiteral("GOODS_ID"));
        saleOn = q->value(QStringLiteral("APPLY_SALE_ON_ID"));
        days = q->value(QStringLiteral("DAYS_OF_WEEK"));
        goodsEnabled = e->edGoods->isEnabled();
        // Cancel throws the edited row away. The query for row 4191 below relies on it: its price
        // group must still be 2401 although the editor had cleared it.
        e->reject();
    });
    f->frDetail->ExecuteGridAction(eacEdit);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(ticked.size(), 5);
    EXPECT_TRUE(priceGroup.isNull());
    EXPECT_TRUE(goods.isNull());
    EXPECT_EQ(saleOn.toInt(), 1);
    EXPECT_FALSE(goodsEnabled);
    // Sunday is bit 6: Monday to Friday and Sunday.
    EXPECT_EQ(days.toInt(), 31 + 64);
    EXPECT_EQ(
        DBExecValue(*m_other, QStringLiteral("select PRICE_GROUP_ID from DIC_SALES_DT where ID = 4191"), {}).toInt(),
        2401);
    // A mask without any bit set names no day, so the text is empty.
    EXPECT_EQ(f->FillDaysOfWeek(0), QString());
}

using Certificates = tarvik::test::DemoFormTest<TfDIC_CERTIFICATES>;

TEST_F(Certificates, BulkCertificatesFromAStartValueUseItsCodesAndLeaveTheNumberingAlone)
{
    run(QStringLiteral("insert into DIC_CERTIFICATES_GRP (ID, PARENT_ID, NAME) values (901, 0, 'Gift')"));
    // The coalesce turns a journal without a row into 0, so the numbers before and after can be
    // compared even if nothing was ever drawn.
    const QString numbering =
        QStringLiteral("select coalesce(max(LAST_NUMBER), 0) from SYS_NUMBERS where JOURNAL_NAME = 'DIC_CERTIFICATES'");
    const int before = DBExecValue(*m_other, numbering, {}).toInt();
    ModalScript script;
    script.then([](QWidget* w) {
        auto* d = qobject_cast<TfDIC_CERTIFICATE_MASS_GEN_EDITOR*>(w);
        ASSERT_TRUE(d);
        // The fraction is cut off, not rounded: the query below finds the certificates under
        // NOMINAL 500, where rounding would have given 501.
        d->edNominal->setText(QStringLiteral("500.7"));
        d->edCount->setText(QStringLiteral("3"));
        d->cbSetStartValue->setChecked(true);
        // Three certificates from 1000 take the codes 1000, 1001 and 1002, each turned into a
        // barcode with its own check digit.
        d->edStartBarcodeValue->setText(QStringLiteral("1000"));
        d->accept();
    });
    TfDIC_CERTIFICATE_MASS_GEN_EDITOR::GenerateCertificates(id(901));
    EXPECT_TRUE(script.done());
    // The inner query sorts the barcodes before list() joins them, so the result can be compared
    // as one string. A certificate too many, or one with another nominal, would change it.
    EXPECT_EQ(DBExecValue(*m_other,
                          QStringLiteral("select list(BARCODE, ' ') from (select BARCODE from DIC_CERTIFICATES where "
                                         "GRP_ID = 901 and NOMINAL = 500 order by BARCODE)"),
                          {})
                  .toString(),
              CertificateBarcode(QStringLiteral("1000")) + QLatin1Char(' ') +
                  CertificateBarcode(QStringLiteral("1001")) + QLatin1Char(' ') +
                  CertificateBarcode(QStringLiteral("1002")));
    EXPECT_EQ(DBExecValue(*m_other, numbering, {}).toInt(), before);

    // The root is no folder for certificates.
    ModalScript refused;
    refused.okMessage();
    TfDIC_CERTIFICATE_MASS_GEN_EDITOR::GenerateCertificates(id(0));
    EXPECT_TRUE(refused.done());
}

TEST_F(Certificates, TheBarcodeButtonDrawsTheNextNumberAndTheCertificateKeepsItsBarcode)
{
    run(QStringLiteral("insert into DIC_CERTIFICATES_GRP (ID, PARENT_ID, NAME) values (902, 0, 'Gift')"));
    const QString numbering =
        QStringLiteral("select coalesce(max(LAST_NUMBER), 0) from SYS_NUMBERS where JOURNAL_NAME = 'DIC_CERTIFICATES'");
    TfDIC_CERTIFICATES* f = openForm(900, 560);
    ASSERT_TRUE(f->frTree->SelectNode(902));
    QTest::qWait(5);
    QString first, second;
    int drawnFirst = 0, drawnSecond = 0;
    ModalScript script;
    script.then([&](QWidget* w) {
        auto* ed = qobject_cast<TfDIC_CERTIFICATES_EDITOR*>(w);
        ASSERT_TRUE(ed);
        // The new certificate has a barcode as soon as its editor opens, so one number is already
        // drawn before the button is pressed.
        first = ed->DataSource()->value(QStringLiteral("BARCODE")).toString();
        // Read while the editor is still open. Another connection sees committed data only, so the
        // drawn number is committed ahead of the certificate itself.
        drawnFirst = DBExecValue(*m_other, numbering, {}).toInt();
        QTest::mouseClick(ed->btMakeBarcode, Qt::LeftButton);
        second = ed->DataSource()->value(QStringLiteral("BARCODE")).toString();
        drawnSecond = DBExecValue(*m_other, numbering, {}).toInt();
        // OK stores the barcode of the second draw; the first one is given up and does not appear
        // in the row.
        ed->accept();
    });
    EXPECT_TRUE(f->frMaster->ExecuteGridAction(eacAdd));
    EXPECT_TRUE(script.done());
    // Each press draws one number of the certificates' numbering and builds its barcode.
    EXPECT_EQ(drawnSecond, drawnFirst + 1);
    EXPECT_EQ(first, CertificateBarcode(QString::number(drawnFirst)));
    EXPECT_EQ(second, CertificateBarcode(QString::number(drawnSecond)));
    EXPECT_EQ(
        DBExecValue(*m_other, QStringLiteral("select BARCODE from DIC_CERTIFICATES where GRP_ID = 902"), {}).toString(),
        second);
}

TEST_F(Discounts, DeletingASetBoundToTwoClientsWarnsWithTheirNamesAndThenDeletesAsTheGridDoes)
{
    run(QStringLiteral(
        "insert into DIC_SALES (ID, GRP_ID, NAME, SALE_TYPE_ID, DATE_START, DATE_STOP, IS_ACTIVE) values "
        "(8901, 0, 'Friends', 1, current_date, current_date, 1)"));
    run(QStringLiteral("insert into DIC_CLIENT (ID, CODE_NAME, GRP_ID) values (8901, 'Oksana', 0)"));
    run(QStringLiteral("insert into DIC_CLIENT (ID, CODE_NAME, GRP_ID) values (8902, 'Petro', 0)"));
    // Two rows bind set 8901 to both clients, which is what brings up the warning with their names
    // ahead of the usual question.
    run(QStringLiteral("insert into DIC_CLIENT_SALES (ID, SALE_ID, CLIENT_ID) values (8901, 8901, 8901)"));
    run(QStringLiteral("insert into DIC_CLIENT_SALES (ID, SALE_ID, CLIENT_ID) values (8902, 8901, 8902)"));
    TfDIC_SALES* f = openForm(900, 560);
    ASSERT_TRUE(f->frTree->SelectNode(0));
    QTest::qWait(5);
    ASSERT_TRUE(f->frMaster->qr()->locate(QStringLiteral("ID"), {id(8901)}));
    QString warning, names;
    ModalScript script;
    script.then([&](QWidget* w) {
        // If the label or the memo is not found, the strings stay empty and the comparisons below
        // report it.
        if (auto* l = w->findChild<QLabel*>(QStringLiteral("Message")))
            warning = l->text();
        if (auto* memo = w->findChild<QPlainTextEdit*>(QStringLiteral("DetailMemo")))
            names = memo->toPlainText();
        QTest::keyClick(w, Qt::Key_Return);
    });
    // Then the grid's own question.
    script.then([](QWidget* w) {
        auto* yes = w->findChild<QPushButton*>(QStringLiteral("Yes"));
        ASSERT_TRUE(yes);
        yes->click();
    });
    f->frMaster->ExecuteGridAction(eacDel);
    EXPECT_TRUE(script.done());
    // The expected text is looked up by its key, so the check does not depend on the session's
    // language.
    EXPECT_EQ(warning, m_dlg.GetMessage(QStringLiteral("salesisuseddeleteit")));
    EXPECT_TRUE(names.contains(QStringLiteral("Oksana")) && names.contains(QStringLiteral("Petro")))
        << names.toStdString();
    // The links to the two clients do not stop the deletion once both dialogs are confirmed.
    EXPECT_EQ(DBExecValue(*m_other, QStringLiteral("select count(*) from DIC_SALES where ID = 8901"), {}).toInt(), 0);
}

} // namespace
