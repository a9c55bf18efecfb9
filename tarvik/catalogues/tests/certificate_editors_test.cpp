/*
 * Checks that choosing a nominal fills in a certificate's values, both in the single editor and in
 * the dialog that makes many at once. The fixture replaces the demo nominals with one active and
 * one inactive row whose values differ, so the stored certificates tell which nominal they came
 * from. A last test covers the goods shown on the catalogue's panel, which are stored when the
 * window closes.
 */
#include "tarvik/catalogues/certificate_editors.h"
#include "tarvik/catalogues/discounts_certificates.h"

#include "tarvik/controls/value_combo.h"
#include "tarvik/forms/tests/demo_form_fixture.h"
#include "tarvik/forms/uLookupEdit.h"
#include "test/support/modal.h"

#include <QDir>
#include <QLineEdit>

#include <gtest/gtest.h>

using namespace tarvik;
using tarvik::test::ModalScript;

namespace {

QVariant id(qlonglong v) { return QVariant::fromValue<qlonglong>(v); }

// Saves a picture of the widget in the directory named by the environment, or in the temporary one
// if the variable is empty, and creates that directory when needed.
void shot(QWidget* w, const QString& file)
{
    QString dir = qEnvironmentVariable("TARVIK_SCREENSHOT_DIR");
    if (dir.isEmpty())
        dir = QDir::tempPath();
    QDir().mkpath(dir);
    w->grab().save(dir + QLatin1Char('/') + file);
}

QStringList items(TUComboBoxEx* c)
{
    QStringList list;
    for (int i = 0; i < c->count(); ++i)
        list << c->itemText(i);
    return list;
}

class CertificateNominals : public tarvik::test::DemoFormTest<TfDIC_CERTIFICATES> {
protected:
    void SetUp() override
    {
        DemoFormTest::SetUp();
        // Clears the demo's nominals, so the lists offered hold just the two inserted below.
        run(QStringLiteral("delete from DIC_CERTIFICATE_NOMINALS"));
        run(QStringLiteral("insert into DIC_CERTIFICATES_GRP (ID, PARENT_ID, NAME) values (901, 0, 'Gift')"));
        run(QStringLiteral("insert into DIC_CERTIFICATE_NOMINALS (ID, NOMINAL, WRITE_OFF_TYPE_ID, DEFAULT_VALIDITY_PERIOD, GOODS_ID, "
                           "IS_ACTIVE) values (7901, 100, 1, 30, 2406, 1)"));
        // Differs from 7901 in every copied value and has no goods, which shows whether an earlier
        // choice is fully overwritten.
        run(QStringLiteral("insert into DIC_CERTIFICATE_NOMINALS (ID, NOMINAL, WRITE_OFF_TYPE_ID, DEFAULT_VALIDITY_PERIOD, GOODS_ID, "
                           "IS_ACTIVE) values (7902, 250, 0, 60, null, 0)"));
    }
    QVariant other(const QString& sql) { return DBExecValue(*m_other, sql); }
};

TEST_F(CertificateNominals, ANominalGivesItsValuesAndTheBulkDialogOffersOnlyActiveOnes)
{
    TfDIC_CERTIFICATES* f = openForm(900, 560);
    ASSERT_TRUE(f->frTree->SelectNode(901));
    // Runs the event loop briefly, so whatever the node change has queued is handled before the
    // add.
    QTest::qWait(5);
    QStringList offered;
    QVariant goodsAfterFirst, goodsAfterSecond, nominalAfterEmpty;
    ModalScript script;
    script.then([&](QWidget* w) {
        auto* ed = qobject_cast<TfDIC_CERTIFICATES_EDITOR*>(w);
        ASSERT_TRUE(ed);
        offered = items(ed->cbSetDefParams_NTR);
        dataset::Query* q = ed->DataSource();
        ed->cbSetDefParams_NTR->SetValue(id(7901));
        goodsAfterFirst = q->value(QStringLiteral("GOODS_ID"));
        // The inactive one is offered here; its missing goods clears the goods.
        ed->cbSetDefParams_NTR->SetValue(id(7902));
        goodsAfterSecond = q->value(QStringLiteral("GOODS_ID"));
        // Picks the blank item. NOMINAL keeps the 250 from the choice before, and that is what
        // accept stores.
        ed->cbSetDefParams_NTR->SetValue(0);
        nominalAfterEmpty = q->value(QStringLiteral("NOMINAL"));
        shot(ed, QStringLiteral("certificate_editor.png"));
        ed->accept();
    });
    EXPECT_TRUE(f->frMaster->ExecuteGridAction(eacAdd));
    EXPECT_TRUE(script.done());
    EXPECT_EQ(offered, (QStringList{QString(), QStringLiteral("100"), QStringLiteral("250")}));
    EXPECT_EQ(goodsAfterFirst.toLongLong(), 2406);
    EXPECT_TRUE(goodsAfterSecond.isNull());
    EXPECT_EQ(nominalAfterEmpty.toInt(), 250) << "the empty item changes nothing";
    TParams row;
    // The last real choice was 7902, so the stored row must carry its 250, 0, 60 and null goods,
    // with nothing left from 7901.
    DBSelectRow(*m_other, QStringLiteral("select NOMINAL, WRITE_OFF_TYPE_ID, VALIDITY_PERIOD, GOODS_ID from DIC_CERTIFICATES where "
                                         "GRP_ID = 901"),
                {}, row);
    EXPECT_EQ(row.value(0).toInt(), 250);
    EXPECT_EQ(row.value(1).toInt(), 0);
    EXPECT_EQ(row.value(2).toInt(), 60);
    EXPECT_TRUE(row.value(3).isNull());

    QStringList bulkOffered;
    ModalScript bulk;
    bulk.then([&](QWidget* w) {
        auto* d = qobject_cast<TfDIC_CERTIFICATE_MASS_GEN_EDITOR*>(w);
        ASSERT_TRUE(d);
        bulkOffered = items(d->cbSetDefParams_NTR);
        d->cbSetDefParams_NTR->SetValue(id(7901));
        d->edCount->setText(QStringLiteral("2"));
        shot(d, QStringLiteral("certificate_bulk.png"));
        d->accept();
    });
    TfDIC_CERTIFICATE_MASS_GEN_EDITOR::GenerateCertificates(id(901));
    EXPECT_TRUE(bulk.done());
    // 250 is missing here because its nominal is inactive, while the single editor offered it.
    EXPECT_EQ(bulkOffered, (QStringList{QString(), QStringLiteral("100")}));
    // A count of 2 in the dialog must give two rows, both with the values of nominal 7901. The
    // certificate added earlier has nominal 250 and is not counted.
    EXPECT_EQ(other(QStringLiteral("select count(*) from DIC_CERTIFICATES where GRP_ID = 901 and NOMINAL = 100 and "
                                   "WRITE_OFF_TYPE_ID = 1 and VALIDITY_PERIOD = 30 and GOODS_ID = 2406"))
                  .toInt(),
              2);
}

TEST_F(CertificateNominals, ThePanelShowsTheCertificateGoodsAndClosingStoresTheOneChosen)
{
    // Set before the form opens, because the panel must show the value already stored.
    run(QStringLiteral("execute procedure CERTIFICATE_PARAMS_SET(2406)"));
    TfDIC_CERTIFICATES* f = openForm(900, 560);
    EXPECT_EQ(f->edCERT_GOOD_ID->Value().toLongLong(), 2406);
    EXPECT_FALSE(f->edCERT_GOOD_ID->Text().isEmpty());
    shot(f, QStringLiteral("certificates.png"));
    // Any goods other than 2406 will do, so that a change can be seen. The local name hides the
    // fixture's method, hence this->other further down.
    const qlonglong other = DBExecValue(*m_other, QStringLiteral("select first 1 ID from DIC_GOODS where ID <> 2406 order by ID")).toLongLong();
    f->edCERT_GOOD_ID->setValue(id(other));
    // The window frees itself on closing.
    m_form.release()->close();
    // Lets the close and the deferred deletion finish before the stored value is read.
    QTest::qWait(10);
    EXPECT_EQ(this->other(QStringLiteral("select CERT_GOOD_ID from CERTIFICATE_PARAMS_GET")).toLongLong(), other);
}

} // namespace
