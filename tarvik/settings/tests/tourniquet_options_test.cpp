// The access-control service's options window on a real server database: the settings
// row stored through its gate on OK only, the timer rule, the controller devices kept as
// soon as their editor is confirmed, and a refusal that keeps the window and its edits.
#include "tarvik/catalogues/device_editors/mitec_device_editor.h"
#include "tarvik/controls/UButtonEdit.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/db_memo.h"
#include "tarvik/controls/more_controls.h"
#include "tarvik/controls/value_combo.h"
#include "tarvik/core/form_services.h"
#include "tarvik/forms/tests/demo_form_fixture.h"
#include "tarvik/settings/uTOURNIQUET_SERVICE_OPTIONS.h"
#include "test/support/modal.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace tarvik {
namespace {

using devices::readers::TfMitecDeviceEditor;
using test::ModalScript;

// Opens the options window on an empty or prepared table, edits it by key and mouse, and compares
// what the second connection sees before and after OK or Cancel. The settings row and the device
// rows follow different rules: the settings wait for OK, while a device is stored once its own
// editor is accepted. SetUp replaces the global record picker with a stub that notes each request,
// and TearDown restores it.
class TourniquetOptions : public test::DemoFormTest<TfTOURNIQUET_SERVICE_OPTIONS> {
protected:
    void SetUp() override
    {
        test::DemoFormTest<TfTOURNIQUET_SERVICE_OPTIONS>::SetUp();
        MainGridFrameSources().UserLngID = 2;
        devices::readers::RegisterMitecDeviceEditor();
        m_pick = formServices().pickRecords;
        // The catalogues are another subsystem's: the pick names the form and the kind of
        // choice, and the subdivision "Bar" (or the first cheque group) is chosen.
        formServices().pickRecords = [this](QWidget*, const QString& form, bool groups, bool) {
            // The note is made before the answer, so a pick that chooses nothing is recorded too,
            // for example "fJOR_CHECKS:groups".
            m_picks << QStringLiteral("%1:%2").arg(form, groups ? QStringLiteral("groups") : QStringLiteral("rows"));
            return form == QLatin1String("fDIC_SUBDIVISION") ? QVariantList{5102} : QVariantList{};
        };
    }
    void TearDown() override
    {
        // The stub captures this fixture, so it has to be taken out before the fixture is gone.
        formServices().pickRecords = m_pick;
        test::DemoFormTest<TfTOURNIQUET_SERVICE_OPTIONS>::TearDown();
    }
    // Gives the committed row with the lowest ID, its values in the order of the names in columns.
    // The names go straight into the SQL text, so pass only fixed column lists.
    QVariantList stored(const char* columns)
    {
        TParams row;
        DBSelectRow(*m_other,
                    QStringLiteral("select %1 from TOURNIQUET_SERVICE_OPTIONS order by ID").arg(QLatin1String(columns)),
                    {}, row);
        return row;
    }
    int count(const char* table)
    {
        return DBExecValue(*m_other, QStringLiteral("select count(*) from %1").arg(QLatin1String(table))).toInt();
    }
    // Selecting everything first makes the keystrokes replace the old text instead of adding to
    // it. Real key events are sent, as when a user types.
    static void type(QLineEdit* e, const QString& text)
    {
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, text);
    }
    std::function<QVariantList(QWidget*, const QString&, bool, bool)> m_pick;
    QStringList m_picks;
};

TEST_F(TourniquetOptions, OkStoresTheOneRowThroughItsGateAndTheNextOpeningShowsIt)
{
    TfTOURNIQUET_SERVICE_OPTIONS* f = openForm(1080, 640);
    ASSERT_EQ(count("TOURNIQUET_SERVICE_OPTIONS"), 0);
    // The table is empty, yet the window is already editing a row. That row reaches the database
    // only with OK.
    ASSERT_EQ(f->qrOptions()->state(), dataset::State::Edit);
    QTest::mouseClick(f->edSUBDIVISION_ID->pickButton(), Qt::LeftButton);
    QTest::mouseClick(f->edCHECKS_GRP_ID->pickButton(), Qt::LeftButton); // nothing chosen: stays empty
    EXPECT_EQ(m_picks, (QStringList{QStringLiteral("fDIC_SUBDIVISION:rows"), QStringLiteral("fJOR_CHECKS:groups")}));
    // The stub gave only the number 5102; the window has looked up the name to show for it.
    EXPECT_EQ(f->edSUBDIVISION_ID->Text(), QStringLiteral("Бар"));
    f->cbTOURNIQUET_TYPE->SetValue(2);
    type(f->edCARD_PREFIX, QStringLiteral(";"));
    type(f->edCARD_POSTFIX, QStringLiteral("?"));
    f->grab().save(QStringLiteral(TARVIK_SHOT_DIR "/tourniquet_options.png"));
    // Nothing is written before OK.
    EXPECT_EQ(count("TOURNIQUET_SERVICE_OPTIONS"), 0);
    f->accept();
    EXPECT_FALSE(f->isVisible());
    // The null is CHECKS_GRP_ID, where the pick returned nothing. USE_TIMER was never touched and
    // is stored as 0, not as null.
    EXPECT_EQ(stored("SUBDIVISION_ID, TOURNIQUET_TYPE, CARD_PREFIX, CARD_POSTFIX, CHECKS_GRP_ID, USE_TIMER"),
              (QVariantList{5102, 2, QStringLiteral(";"), QStringLiteral("?"), QVariant(), 0}));

    // The second opening edits the same row: still one row, the new text stored over the old.
    TfTOURNIQUET_SERVICE_OPTIONS again;
    again.show();
    QTest::qWait(20);
    EXPECT_EQ(again.edCARD_PREFIX->text(), QStringLiteral(";"));
    EXPECT_EQ(again.cbTOURNIQUET_TYPE->Value().toInt(), 2);
    EXPECT_EQ(again.edSUBDIVISION_ID->Text(), QStringLiteral("Бар"));
    // Only this field changes in the second window. The old prefix is read along with it below, to
    // show that a second OK does not clear the other columns.
    type(again.edINCASATOR_CARD, QStringLiteral("9911"));
    again.accept();
    EXPECT_EQ(count("TOURNIQUET_SERVICE_OPTIONS"), 1);
    EXPECT_EQ(stored("INCASATOR_CARD, CARD_PREFIX"), (QVariantList{QStringLiteral("9911"), QStringLiteral(";")}));
}

TEST_F(TourniquetOptions, TheTimerTakesTheShiftChequeAndPriceSettingsOutOfTheWindow)
{
    // The row exists before the window opens, with the timer on, so the disabled state must come
    // from loading the row and not from a click.
    run(QStringLiteral("insert into TOURNIQUET_SERVICE_OPTIONS (ID, USE_TIMER, PASS_PRICE) values (40, 1, 12)"));
    TfTOURNIQUET_SERVICE_OPTIONS* f = openForm(1080, 640);
    // The fields in ruled are disabled while the timer is on and enabled when it is off. Those in
    // free are checked as enabled while it is on.
    const QList<QWidget*> ruled{f->edSUBDIVISION_ID,    f->edSHIFTS_GRP_ID, f->edSHIFT_EMPLOYEE_STARTER_ID,
                                f->mSHIFT_DESCR,        f->edCHECKS_GRP_ID, f->edMALE_SERVICE_ID,
                                f->edFEMALE_SERVICE_ID, f->edTYPE_PRICE_ID};
    const QList<QWidget*> free{f->cbTOURNIQUET_TYPE, f->edFREE_TIME, f->edCASH_GRP_ID, f->edREP_CHECK_ID};
    ASSERT_TRUE(f->cbUseTimer->isChecked());
    for (QWidget* w : ruled)
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    for (QWidget* w : free)
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    // A plain mouseClick lands in the middle of the widget, which can lie beyond the box and its
    // label. A point 6 pixels from the left at half height hits the box itself.
    QTest::mouseClick(f->cbUseTimer, Qt::LeftButton, {}, QPoint(6, f->cbUseTimer->height() / 2));
    ASSERT_FALSE(f->cbUseTimer->isChecked());
    for (QWidget* w : ruled)
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    f->accept();
    // The service's own price of a pass is not the window's and stays.
    EXPECT_EQ(stored("ID, USE_TIMER, PASS_PRICE").value(1).toInt(), 0);
    // Index 2 is PASS_PRICE in the select list: the 12 inserted above must survive an OK that
    // rewrites USE_TIMER from 1 to 0.
    EXPECT_EQ(stored("ID, USE_TIMER, PASS_PRICE").value(2).toDouble(), 12.0);
    EXPECT_EQ(count("TOURNIQUET_SERVICE_OPTIONS"), 1);
}

TEST_F(TourniquetOptions, CancelKeepsTheDeviceStoredByItsEditorAndDropsTheSettingsEdits)
{
    run(QStringLiteral("insert into TOURNIQUET_SERVICE_OPTIONS (ID, CARD_PREFIX) values (41, 'A')"));
    // The hardware snapshot supplies the printer name that the device editor is expected to list.
    run(QStringLiteral("insert into SYS_HARDWARE_SNAPSHOT (HARD_ID, PRINTER) values ('DEMO-WORKSTATION', 'Lobby')"));
    TfTOURNIQUET_SERVICE_OPTIONS* f = openForm(1080, 640);
    type(f->edCARD_PREFIX, QStringLiteral("B"));
    QVariantList shown;
    QStringList printers;
    ModalScript script;
    script.then([&](QWidget* w) {
        auto* e = qobject_cast<TfMitecDeviceEditor*>(w);
        ASSERT_NE(e, nullptr);
        // Copied before anything is typed, so these are the values a new device starts with: 3 and
        // 1.
        shown = {e->edIDLE_PAYMENT->value(), e->edTOURNIQUET_NUM->value()};
        for (int i = 0; i < e->cbPRINTER_NAME->count(); ++i)
            printers << e->cbPRINTER_NAME->itemText(i);
        type(e->edDEVICE_ADDRESS, QStringLiteral("0A01"));
        // findText gives -1 for an unknown name, which would select nothing; the stored location 2
        // checked below shows that the name was found.
        e->cbDEVICE_LOCATION_ID->setCurrentIndex(e->cbDEVICE_LOCATION_ID->findText(QStringLiteral("billacceptor")));
        e->cbPRINTER_NAME->setEditText(QStringLiteral("Lobby"));
        e->accept();
    });
    ASSERT_TRUE(f->frMitecDevices->ExecuteGridAction(eacAdd));
    EXPECT_TRUE(script.done());
    EXPECT_EQ(shown, (QVariantList{3, 1}));
    EXPECT_TRUE(printers.contains(QStringLiteral("Lobby")));
    // Stored and committed at once: another connection sees the device before the window closes.
    TParams device;
    DBSelectRow(*m_other,
                QStringLiteral("select DEVICE_ADDRESS, DEVICE_LOCATION_ID, IDLE_PAYMENT, TOURNIQUET_NUM, PRINTER_NAME "
                               "from TOURNIQUET_MITEC_OPTIONS"),
                {}, device);
    // The 2 is the ID behind "billacceptor"; 3 and 1 are the starting values, stored although
    // nobody typed them.
    EXPECT_EQ(device, (QVariantList{QStringLiteral("0A01"), 2, 3, 1, QStringLiteral("Lobby")}));
    ASSERT_EQ(f->frMitecDevices->RecordCount(), 1);
    // The device row holds only the location's number, so this checks that the refreshed grid
    // shows its name.
    EXPECT_EQ(f->frMitecDevices->qr()->value(QStringLiteral("LOCATION_NAME")).toString(),
              QStringLiteral("billacceptor"));
    f->grab().save(QStringLiteral(TARVIK_SHOT_DIR "/tourniquet_options_devices.png"));
    f->reject();
    // Undoes what the window still holds open. The device row stays because it was committed
    // earlier, and the prefix is read as "A" because "B" was never committed.
    f->FinalRollbackData();
    EXPECT_EQ(count("TOURNIQUET_MITEC_OPTIONS"), 1);
    EXPECT_EQ(stored("CARD_PREFIX").value(0).toString(), QStringLiteral("A"));
}

TEST_F(TourniquetOptions, ARefusedRowKeepsTheWindowAndItsEditsForTheNextOk)
{
    // The database refuses this one prefix, as its gate refuses a user who is no administrator.
    ddl(*m_other, QStringLiteral("create trigger TQ_REFUSE_Z for TOURNIQUET_SERVICE_OPTIONS before insert or update "
                                 "as begin if (new.CARD_PREFIX = 'Z') then exception RAISE$ERROR 'tourniquettypebad'; "
                                 "end"));
    TfTOURNIQUET_SERVICE_OPTIONS* f = openForm(1080, 640);
    type(f->edCARD_PREFIX, QStringLiteral("Z"));
    type(f->edCARD_POSTFIX, QStringLiteral("?"));
    ModalScript script;
    // Queued before accept(), because the message box is modal and opens inside that call.
    script.okMessage();
    f->accept();
    EXPECT_TRUE(script.done());
    ASSERT_EQ(script.messages.size(), 1);
    // The user must see the text that belongs to the key; contains() allows for other words around
    // it.
    EXPECT_TRUE(script.messages.first().contains(m_dlg.GetMessage(QStringLiteral("tourniquettypebad"))))
        << script.messages.first().toStdString();
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->edCARD_PREFIX->text(), QStringLiteral("Z"));
    EXPECT_EQ(count("TOURNIQUET_SERVICE_OPTIONS"), 0);
    // Only the prefix is typed again. The "?" in the row stored below therefore proves that the
    // postfix survived the refusal.
    type(f->edCARD_PREFIX, QStringLiteral("Y"));
    f->accept();
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(stored("CARD_PREFIX, CARD_POSTFIX"), (QVariantList{QStringLiteral("Y"), QStringLiteral("?")}));
}

} // namespace
} // namespace tarvik
