// The editor of a centre's merchant and fiscal device on a row of the workstation's
// centres; offscreen.
#include "common/dataset/update_sql.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/value_combo.h"
#include "tarvik/fiscal/fiscal_device.h"
#include "tarvik/catalogues/device_editors/uCenterRespMerchantEditor.h"
#include "tarvik/fiscal/tests/fiscal_fixture.h"

#include <QTest>

using namespace tarvik;
using namespace tarvik::fiscal;
using namespace tarvik::test;

namespace {

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class MerchantEditor : public FiscalFixture {};

} // namespace

TEST_F(MerchantEditor, TheMerchantIsEditableOnlyForACentreOnTheBankTerminal)
{
    // The centre's row starts with the terminal off and no merchant, so both the closed field and
    // the later stored 7 are the editor's doing.
    addDevice(71, ftMiniFP81, 3);
    exec("insert into CFG_WS_CENTER_RESP_MERCHANTS (ID, WS_ID, CENTER_RESP_ID, FP_DEVICE_ID, MERCHANT_ID, "
         "IS_USE_BANK_TERMINAL) values (1, :WS, 101, 71, null, 0)",
         {id(kWs)});
    auto tr = CreateMainWriteTransaction();
    dataset::Query q(conn);
    q.setTransaction(tr.get());
    dataset::UpdateSql update;
    // The editor's field is called MERCHANT, so the select renames MERCHANT_ID to it and the
    // update maps it back. :OLD_ID finds the row by the key it was loaded with.
    update.setModifySql(QStringLiteral("update CFG_WS_CENTER_RESP_MERCHANTS set IS_USE_BANK_TERMINAL = "
                                       ":IS_USE_BANK_TERMINAL, MERCHANT_ID = :MERCHANT where ID = :OLD_ID"));
    q.setUpdateObject(&update);
    q.setSql(QStringLiteral("select ID, CENTER_RESP_ID, FP_DEVICE_ID, IS_USE_BANK_TERMINAL, MERCHANT_ID as MERCHANT, "
                            "IS_ACCOMMODATION, FITNESS as IS_FITNESS, FP_SUBDIV_AUTOSHIFT_ID, IS_FP_HARD_AUTOSHIFT from "
                            "CFG_WS_CENTER_RESP_MERCHANTS where ID = 1"));
    q.open();
    // Declared after the query, so it is destroyed first and never outlives its data source.
    TfCenterRespMerchantEditor editor;
    editor.ensureCreated();
    editor.setDataSource(&q);
    editor.show();
    EXPECT_FALSE(editor.edMERCHANT->isEnabled());
    // The row holds only the id 71; the name comes from the list filled from CFG_FISCALS.
    EXPECT_EQ(editor.cbFpDevice->currentText(), QStringLiteral("FP 71"));
    q.edit();
    // A real click runs the toggled handler, which opens the merchant field for typing.
    editor.cbIS_USE_BANK_TERMINAL->click();
    EXPECT_TRUE(editor.edMERCHANT->isEnabled());
    editor.edMERCHANT->setFocus();
    QTest::keyClicks(editor.edMERCHANT, QStringLiteral("7"));
    // Leaving the field hands the text to the row.
    editor.cbIS_ACCOMMODATION->setFocus();
    // The checks below read the table, so the row has to be posted and committed first.
    q.post();
    tr->commit();
    EXPECT_EQ(value("select MERCHANT_ID from CFG_WS_CENTER_RESP_MERCHANTS where ID = 1").toInt(), 7);
    EXPECT_EQ(value("select IS_USE_BANK_TERMINAL from CFG_WS_CENTER_RESP_MERCHANTS where ID = 1").toInt(), 1);
    // Unticked, the field is closed at once.
    editor.cbIS_USE_BANK_TERMINAL->click();
    EXPECT_FALSE(editor.edMERCHANT->isEnabled());
    EXPECT_TRUE(editor.grab().save(QStringLiteral(TARVIK_SHOT_DIR "/merchant_editor.png")));
}
