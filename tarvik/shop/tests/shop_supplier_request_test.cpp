// The shop's supplier-request window, opened from the senior-cashier window on the demo
// shop of a database built from db/: the first goods create the employee's request, a
// weight label presets its count, the request is remembered until it is closed.
#include "tarvik/app/tests/ui_script.h"
#include "tarvik/forms/UEdit.h"
#include "tarvik/shop/shop_currency_edit.h"
#include "tarvik/shop/tests/shop_front_fixture.h"
#include "tarvik/shop/uSHOP_MAJOR_CASHIER.h"
#include "tarvik/shop/uSHOP_SUPPLIER_REQUEST_EDITOR.h"
#include "tarvik/shop/uSHOP_TYPICAL_NUM_PAD.h"
#include "test/support/modal.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace tarvik;
using namespace tarvik::test;

namespace {

class ShopSupplierRequest : public ShopScreenFixture {
protected:
    void SetUp() override
    {
        ShopScreenFixture::SetUp();
        exec("update or insert into SYS_SESSIONS (ID, USER_ID, WS_ID) values (current_connection, 3, 5600) matching (ID)");
        wsOption("WEIGTH_BARCODE", "^22[0-9]{11}$");
        wsOption("WEIGTH_BARCODE_MASK", "CCCCCCCWWWWW");
    }
    // The senior window's supplier-request button; steps answer the windows it opens.
    void openEditor(UiScript& script)
    {
        TfSHOP_MAJOR_CASHIER senior(nullptr);
        senior.ensureCreated();
        senior.show();
        auto* button = senior.findChild<QPushButton*>(QStringLiteral("btEditSupplReq"));
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_TRUE(script.done());
    }
    static void typeLater(TfSHOP_SUPPLIER_REQUEST_EDITOR* e, const char* text)
    {
        // The search may open a pad: the text goes in once this step is over.
        QTimer::singleShot(0, e, [e, text] {
            e->edBarcode->setFocus();
            QTest::keyClicks(e->edBarcode, QString::fromLatin1(text));
            QTest::keyClick(e->edBarcode, Qt::Key_Return);
        });
    }
    // The next message box: its text, then its OK button (a warning takes no Enter).
    static void message(UiScript& script, QString& text)
    {
        script.then([&text] {
            QWidget* box = QApplication::activeModalWidget();
            auto* l = box ? box->findChild<QLabel*>(QStringLiteral("Message")) : nullptr;
            if (!l)
                return false;
            text = l->text();
            if (auto* ok = box->findChild<QPushButton*>())
                ok->click();
            return true;
        });
    }
    QVariant remembered() { return value("select SHOP_LAST_SUPPL_REQ_ID from DIC_EMPLOYEE where ID = 2"); }
};

TEST_F(ShopSupplierRequest, TheFirstGoodsCreateTheRequestAWeightLabelPresetsItsCountAndItIsRememberedUntilClosed)
{
    QString preset;
    qlonglong request = 0;
    UiScript script;
    script.onModal<TfSHOP_SUPPLIER_REQUEST_EDITOR>([](TfSHOP_SUPPLIER_REQUEST_EDITOR* e) {
        EXPECT_EQ(e->FCurrentSupplierRequestID, -1);
        typeLater(e, "2207780002500"); // 0.25 kg of cheese
    });
    script.onModal<TfSHOP_TYPICAL_NUM_PAD>([&](TfSHOP_TYPICAL_NUM_PAD* pad) {
        preset = pad->edNum->text();
        QTest::keyClick(pad->edNum, Qt::Key_Return);
    });
    script.then([&] {
        auto* e = qobject_cast<TfSHOP_SUPPLIER_REQUEST_EDITOR*>(QApplication::activeModalWidget());
        if (!e || e->frSUPPLIER_REQUEST->RecordCount() != 1)
            return false;
        request = e->FCurrentSupplierRequestID;
        EXPECT_EQ(e->lSUM_NTR->text(), ShopSumText(105.0));
        EXPECT_TRUE(e->grab().save(QStringLiteral(TARVIK_SHOT_DIR "/shop_supplier_request.png")));
        e->reject();
        return true;
    });
    openEditor(script);
    ASSERT_GT(request, 0);
    EXPECT_EQ(preset.toDouble(), 0.25) << preset.toStdString();
    EXPECT_EQ(remembered().toLongLong(), request);
    TParams head;
    SqlSelectRow(QStringLiteral("select GRP_ID, SUBDIVISION_ID, DOC_STATE, EMPLOYEE_ID from JOR_SUPPLIER_REQUEST where "
                                "ID = :ID"),
                 {id(request)}, head);
    EXPECT_EQ(head.value(0).toLongLong(), 5600) << "the folder of DEF_PATH_SUPPLIER_REQUEST";
    EXPECT_EQ(head.value(1).toLongLong(), 5600);
    EXPECT_EQ(head.value(2).toInt(), 0);
    EXPECT_EQ(head.value(3).toLongLong(), 2) << "in the name of the employee of the session";
    TParams line;
    SqlSelectRow(QStringLiteral("select GOODS_ID, UNIT_ID, CNT, PRICE, SUM_ from JOR_SUPPLIER_REQUEST_DT where HD_ID = "
                                ":ID"),
                 {id(request)}, line);
    EXPECT_EQ(line.value(0).toLongLong(), 5603);
    EXPECT_EQ(line.value(1).toLongLong(), 5601);
    EXPECT_DOUBLE_EQ(line.value(2).toDouble(), 0.25);
    EXPECT_DOUBLE_EQ(line.value(3).toDouble(), 420.0);
    EXPECT_DOUBLE_EQ(line.value(4).toDouble(), 105.0);

    // The next opening continues the request; an unknown code is named in a warning; the
    // close forgets it for the employee and keeps it in the journal.
    QString warning;
    UiScript next;
    next.onModal<TfSHOP_SUPPLIER_REQUEST_EDITOR>([&](TfSHOP_SUPPLIER_REQUEST_EDITOR* e) {
        EXPECT_EQ(e->FCurrentSupplierRequestID, request);
        typeLater(e, "no-such-goods");
    });
    message(next, warning);
    next.then([&] {
        auto* e = qobject_cast<TfSHOP_SUPPLIER_REQUEST_EDITOR*>(QApplication::activeModalWidget());
        if (!e)
            return false;
        e->acCloseSupplReq->trigger();
        EXPECT_EQ(e->FCurrentSupplierRequestID, -1);
        EXPECT_EQ(e->frSUPPLIER_REQUEST->RecordCount(), 0);
        e->reject();
        return true;
    });
    openEditor(next);
    EXPECT_EQ(warning, dlg.GetMessage(QStringLiteral("goodsandclientnotfound3"))
                           .replace(QStringLiteral("%s"), QStringLiteral("no-such-goods")));
    EXPECT_TRUE(remembered().isNull());
    EXPECT_EQ(count("select count(*) from JOR_SUPPLIER_REQUEST_DT where HD_ID = :ID", {id(request)}), 1);
}

// Without the folder of the requests nothing is written and the window says why.
TEST_F(ShopSupplierRequest, WithoutTheFolderNoRequestIsMade)
{
    exec("delete from SEC_WS_OPTIONS where WS_ID = 5600 and PARAM_NAME = 'DEF_PATH_SUPPLIER_REQUEST'");
    reloadOptions();
    // The demo's own requests stay what they are.
    const auto before = count("select count(*) from JOR_SUPPLIER_REQUEST");
    QString shown;
    UiScript script;
    script.onModal<TfSHOP_SUPPLIER_REQUEST_EDITOR>([](TfSHOP_SUPPLIER_REQUEST_EDITOR* e) { typeLater(e, "4820000000011"); });
    message(script, shown);
    script.then([] {
        auto* e = qobject_cast<TfSHOP_SUPPLIER_REQUEST_EDITOR*>(QApplication::activeModalWidget());
        if (!e)
            return false;
        e->reject();
        return true;
    });
    openEditor(script);
    EXPECT_EQ(shown, dlg.GetMessage(QStringLiteral("defpathsupplreqempty")));
    EXPECT_EQ(count("select count(*) from JOR_SUPPLIER_REQUEST"), before);
    EXPECT_TRUE(remembered().isNull());
}

} // namespace
