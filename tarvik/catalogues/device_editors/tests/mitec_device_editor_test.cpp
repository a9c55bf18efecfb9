// The access-control device editor on a row of the service's devices: the printers the
// workstation reported are offered, and the box's text is stored on OK only; offscreen.
#include "common/dataset/update_sql.h"
#include "common/options/option_manager.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/catalogues/device_editors/mitec_device_editor.h"
#include "test/support/temp_database.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace tarvik;
using namespace tarvik::devices::readers;

namespace {

// One device row and its workstation's printers in a temporary database. The members depend on
// their order: the connection takes its parameters from db, and the query is built on the
// connection, so they are made in that order and destroyed in reverse.
class MitecEditor : public ::testing::Test {
protected:
    test::TempDatabase db;
    fbsql::Connection conn{db.embeddedParams()};
    std::unique_ptr<fbsql::Transaction> tr;
    dataset::Query q{conn};
    dataset::UpdateSql update;

    void SetUp() override
    {
        conn.open();
        setMainConnection(&conn);
        // HARD_ID ties workstation 31 to the snapshot rows below; the editor is given the
        // workstation's id, not this name.
        SqlExecValue(QStringLiteral("insert into SEC_WORKSTATIONS (ID, NAME, HARD_ID) values (31, 'gate', 'GATE-PC')"));
        for (const char* p : {"Receipts", "Kitchen"})
            SqlExecValue(QStringLiteral("insert into SYS_HARDWARE_SNAPSHOT (HARD_ID, PRINTER) values ('GATE-PC', :P)"),
                         {QString::fromLatin1(p)});
        // The stored printer is deliberately not one of the two reported, so it can't be mistaken
        // for an offered choice.
        SqlExecValue(QStringLiteral("insert into TOURNIQUET_MITEC_OPTIONS (ID, DEVICE_ADDRESS, DEVICE_LOCATION_ID, "
                                    "PRINTER_NAME) values (1, '5', 2, 'Old printer')"));
        tr = CreateMainWriteTransaction();
        q.setTransaction(tr.get());
        update.setModifySql(QStringLiteral("update TOURNIQUET_MITEC_OPTIONS set DEVICE_ADDRESS = :DEVICE_ADDRESS, "
                                           "PRINTER_NAME = :PRINTER_NAME where ID = :OLD_ID"));
        q.setUpdateObject(&update);
        q.setSql(QStringLiteral("select * from TOURNIQUET_MITEC_OPTIONS where ID = 1"));
        q.open();
    }
    void TearDown() override
    {
        // The transaction ends while its connection is still there; only then is the main
        // connection withdrawn.
        tr.reset();
        setMainConnection(nullptr);
    }
    QString stored()
    {
        return SqlExecValue(QStringLiteral("select PRINTER_NAME from TOURNIQUET_MITEC_OPTIONS where ID = 1")).toString();
    }
    // Opens the editor on the row, types the printer and closes it with OK or Cancel.
    void edit(const QString& printer, bool ok, QStringList* offered = nullptr)
    {
        TfMitecDeviceEditor editor(31);
        editor.ensureCreated();
        editor.setDataSource(&q);
        editor.show();
        // The list is read after show() because FormShow fills it.
        if (offered)
            for (int i = 0; i < editor.cbPRINTER_NAME->count(); ++i)
                *offered << editor.cbPRINTER_NAME->itemText(i);
        q.edit();
        editor.cbPRINTER_NAME->lineEdit()->setFocus();
        // The keys are added to whatever the box holds, so the exact match on the stored text also
        // proves that it opened empty.
        QTest::keyClicks(editor.cbPRINTER_NAME->lineEdit(), printer);
        editor.grab().save(QStringLiteral(TARVIK_SHOT_DIR "/mitec_editor.png"));
        if (ok)
            editor.accept();
        else
            editor.reject();
        // Completes the row if closing the editor left it in edit, so that each call ends in
        // Browse.
        if (q.state() != dataset::State::Browse)
            ok ? q.post() : q.cancel();
        // Retaining the transaction makes the change lasting yet keeps the query open, so edit()
        // can be called again on the same row.
        tr->commitRetaining();
    }
};

} // namespace

TEST_F(MitecEditor, ATypedPrinterIsStoredAsTypedAndCancelKeepsTheOldOne)
{
    QStringList offered;
    edit(QStringLiteral("Lobby printer"), false, &offered);
    // The printers were inserted as Receipts, Kitchen; the editor is expected to offer them in
    // alphabetical order.
    EXPECT_EQ(offered, (QStringList{QStringLiteral("Kitchen"), QStringLiteral("Receipts")}));
    EXPECT_EQ(stored(), QStringLiteral("Old printer"));
    // The same text is typed as before, so only the button differs between the two runs.
    edit(QStringLiteral("Lobby printer"), true);
    EXPECT_EQ(stored(), QStringLiteral("Lobby printer"));
}
