/*
 * Tests the scale catalogue and its row editor by driving the real forms and then reading the
 * tables to see what was kept. The editor is modal, so each test queues its steps in a ModalScript
 * first and then starts the grid action, which returns once the steps have closed the editor.
 * Stored values are read through m_other, not through the connection that prepares the data, so
 * they show what was committed. A last test opens the two group catalogues through GetNodeEx.
 */
#include "tarvik/catalogues/goods_catalogues.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/value_combo.h"
#include "tarvik/devices/scales/scales.h"
#include "tarvik/catalogues/scales/scales_editor.h"
#include "tarvik/devices/serial/device_services.h"
#include "tarvik/forms/tests/demo_form_fixture.h"
#include "test/support/modal.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>

using namespace tarvik;
using namespace tarvik::devices;
using namespace tarvik::devices::scales;
using tarvik::test::DemoFormTest;
using tarvik::test::ModalScript;

namespace {

// Gives each test one scale, id 5 of workstation 1 with model 2, and one price-list group, id 71.
// The tests' row counts and ids rest on these.
class ScalesCatalogue : public DemoFormTest<TfDIC_SCALES> {
protected:
    void SetUp() override
    {
        DemoFormTest<TfDIC_SCALES>::SetUp();
        MainGridFrameSources().UserLngID = 2; // column titles in English
        auto tr = CreateWriteTransaction(*m_conn);
        DBExecValue(*m_conn, QStringLiteral("insert into DIC_PRICE_LIST_GRP (ID, NAME) values (71, 'Deli counter')"), {}, tr.get());
        DBExecValue(*m_conn, QStringLiteral("insert into DIC_SCALES (ID, NAME, WS_ID, MODEL, COM_PORT) values (5, 'Bar scale', 1, 2, 3)"),
                    {}, tr.get());
        // Committed before the form opens, so the form's own reads find the rows.
        tr->commit();
        DeviceServices s;
        // Messages come back as their keys except one, which becomes "Prefix". That lets a test
        // tell that the label of the extra parameter is taken from the message service.
        s.message = [](const QString& key) { return key == QStringLiteral("prefixdigism300") ? QStringLiteral("Prefix") : key; };
        setDeviceServices(s);
    }
    void TearDown() override
    {
        // The services are set globally, so they are cleared for the tests that follow.
        setDeviceServices({});
        DemoFormTest<TfDIC_SCALES>::TearDown();
    }
    qlonglong count(const QString& sql) { return DBExecValue(*m_other, sql).toLongLong(); }

    // The editor's steps: the model as the row holds it, a name, one price-list group.
    static void fillNewScale(TfSCALES_EDITOR* ed, QStringList& seen)
    {
        dataset::Query* q = ed->DataSource();
        q->setValue(QStringLiteral("MODEL"), ModelCl5000j);
        seen << QStringLiteral("8: day max %1, prefix %2, line %3, clear %4")
                    .arg(ed->cbSendDayMax->isVisible())
                    .arg(ed->edADDITIONAL_PARAM_1_ID->isVisible())
                    .arg(ed->edLINE_LENGTH->isVisible())
                    .arg(ed->cbClearGoodsBefore->isEnabled());
        q->setValue(QStringLiteral("MODEL"), ModelDigiSm300);
        seen << QStringLiteral("14: day max %1, prefix %2 '%3', line %4, network %5, port %6")
                    .arg(ed->cbSendDayMax->isVisible())
                    .arg(ed->edADDITIONAL_PARAM_1_ID->isVisible())
                    .arg(ed->lAdditionalParam1->text())
                    .arg(ed->edLINE_LENGTH->isVisible())
                    .arg(ed->pETHERNET->isVisible())
                    .arg(ed->pCOM_PORT->isVisible());
        q->setValue(QStringLiteral("MODEL"), ModelTiger);
        seen << QStringLiteral("7: clear %1, day max %2").arg(ed->cbClearGoodsBefore->isEnabled()).arg(ed->cbSendDayMax->isVisible());
        q->setValue(QStringLiteral("MODEL"), ModelDigiSm300);
        q->setValue(QStringLiteral("NAME"), QStringLiteral("Label scale"));
        q->setValue(QStringLiteral("IP"), QStringLiteral("10.0.0.14"));
        // The hook holds seen by reference, so the list must outlive the editor. It returns group
        // 71 for a price list and Null for goods, which covers both a picked group and a picker
        // closed without a choice.
        ed->PickGroup = [&seen](bool priceList) {
            seen << QStringLiteral("pick %1").arg(priceList ? QStringLiteral("price list") : QStringLiteral("goods"));
            return priceList ? QVariant(71) : QVariant();
        };
        // The grid's own add offers the two kinds of group; the new scale row is posted first.
        ed->frGroup->ExecuteGridAction(eacAdd);
        // The add only opens the menu. It is hidden again and its two actions are triggered
        // directly, so no mouse is needed.
        seen << QStringLiteral("menu %1").arg(ed->pmAdd->isVisible());
        ed->pmAdd->hide();
        ed->acAddGoodsGroup->trigger(); // nothing picked: nothing added
        ed->acAddPLGroup->trigger();
        // Two picks, one of them Null, must leave exactly one group row.
        seen << QStringLiteral("groups %1").arg(ed->frGroup->RecordCount());
        // Pictures are saved only when the variable is set; the checks do not depend on them.
        if (qEnvironmentVariableIsSet("TARVIK_SHOT_DIR"))
            ed->grab().save(qEnvironmentVariable("TARVIK_SHOT_DIR") + QStringLiteral("/scales_editor.png"));
    }
    // The grid's add with the steps above in the editor, closed with OK or Cancel.
    static bool addNewScale(TfDIC_SCALES* form, QStringList& seen, bool ok)
    {
        // The script must be queued before the action, because ExecuteGridAction does not return
        // while the editor is open.
        ModalScript script;
        script.then([&seen, ok](QWidget* w) {
            auto* ed = qobject_cast<TfSCALES_EDITOR*>(w);
            ASSERT_NE(ed, nullptr);
            fillNewScale(ed, seen);
            if (ok)
                ed->accept();
            else
                ed->reject();
        });
        const bool added = form->frScales->ExecuteGridAction(eacAdd);
        // Fails when the editor never opened and the steps did not run.
        EXPECT_TRUE(script.done());
        return added;
    }
};

} // namespace

TEST_F(ScalesCatalogue, ANewScaleWithItsGroupIsKeptOnOkAndTheModelDecidesTheFields)
{
    TfDIC_SCALES* form = openForm(640, 380);
    ASSERT_EQ(form->frScales->RecordCount(), 1);
    // The list shows a model's name where the row holds just its number, here 2.
    EXPECT_EQ(form->frScales->FieldByName(QStringLiteral("MODEL_NAME")).asString(), QStringLiteral("ВТА-60/15-5-А"));
    QStringList seen;
    EXPECT_TRUE(addNewScale(form, seen, true));
    // The flags print as 1 or 0. Model 8 shows none of the optional fields, model 14 shows them
    // all with the network panel in place of the port, and model 7 enables clearing the goods but
    // hides the day limit.
    EXPECT_EQ(seen, (QStringList{QStringLiteral("8: day max 0, prefix 0, line 0, clear 0"),
                                 QStringLiteral("14: day max 1, prefix 1 'Prefix', line 1, network 1, port 0"),
                                 QStringLiteral("7: clear 1, day max 0"), QStringLiteral("menu 1"), QStringLiteral("pick goods"),
                                 QStringLiteral("pick price list"), QStringLiteral("groups 1")}));
    if (qEnvironmentVariableIsSet("TARVIK_SHOT_DIR"))
        form->grab().save(qEnvironmentVariable("TARVIK_SHOT_DIR") + QStringLiteral("/scales_catalogue.png"));
    // The new row: this workstation, lines of 27, no shelf-life date, the default password.
    TParams row;
    DBSelectRow(*m_other,
                QStringLiteral("select WS_ID, MODEL, LINE_LENGTH, SEND_DAY_MAX, CONNECT_PASSWORD, IP, ID from DIC_SCALES "
                               "where NAME = 'Label scale'"),
                {}, row);
    // The indexes follow the order of the select above; the id comes last and is used for the
    // group check below.
    EXPECT_EQ(row.value(0).toInt(), 1);
    EXPECT_EQ(row.value(1).toInt(), ModelDigiSm300);
    EXPECT_EQ(row.value(2).toInt(), 27);
    EXPECT_EQ(row.value(3).toInt(), 0);
    EXPECT_EQ(row.value(4).toString(), QStringLiteral("3928"));
    EXPECT_EQ(row.value(5).toString(), QStringLiteral("10.0.0.14"));
    // The group row carries the new scale's id, which works only if the scale was posted before
    // its group. The empty goods group shows that it came from the price-list pick.
    EXPECT_EQ(count(QStringLiteral("select count(*) from DIC_SCALES_GRP where PRICE_LIST_GRP_ID = 71 and GOODS_GRP_ID is null "
                                   "and SCALE_ID = ") +
                    row.value(6).toString()),
              1);
    EXPECT_EQ(form->frScales->RecordCount(), 2);
}

// The group really existed inside the editor, as "groups 1" shows, so the counts afterwards prove
// that Cancel undid rows already posted and not merely that nothing was written. Only the scale
// from SetUp remains.
TEST_F(ScalesCatalogue, CancelLeavesNeitherTheScaleNorItsGroups)
{
    TfDIC_SCALES* form = openForm(640, 380);
    QStringList seen;
    EXPECT_FALSE(addNewScale(form, seen, false));
    EXPECT_TRUE(seen.contains(QStringLiteral("groups 1")));
    EXPECT_EQ(count(QStringLiteral("select count(*) from DIC_SCALES")), 1);
    EXPECT_EQ(count(QStringLiteral("select count(*) from DIC_SCALES_GRP")), 0);
    EXPECT_EQ(form->frScales->RecordCount(), 1);
}

// Sets a password under one model and then switches to another, so it also checks that the change
// of model does not clear a password already entered.
TEST_F(ScalesCatalogue, AnEditedScaleKeepsItsPasswordMaskedAndWritesTheFlagsItShows)
{
    TfDIC_SCALES* form = openForm(640, 380);
    ModalScript script;
    QString echo;
    script.then([&echo](QWidget* w) {
        auto* ed = qobject_cast<TfSCALES_EDITOR*>(w);
        ASSERT_NE(ed, nullptr);
        dataset::Query* q = ed->DataSource();
        q->setValue(QStringLiteral("MODEL"), ModelShtrihM);
        echo = QStringLiteral("%1 %2").arg(ed->edCONNECT_PASSWORD->isVisible()).arg(ed->edCONNECT_PASSWORD->echoMode() == QLineEdit::Password);
        q->setValue(QStringLiteral("CONNECT_PASSWORD"), QStringLiteral("7781"));
        // This model is used because its clearing box is enabled, as the first test shows.
        q->setValue(QStringLiteral("MODEL"), ModelTiger);
        ed->cbClearGoodsBefore->setChecked(false);
        // Passes the box's new state on to the row before the editor is accepted.
        ed->cbClearGoodsBefore->UpdateData();
        ed->accept();
    });
    EXPECT_TRUE(form->frScales->ExecuteGridAction(eacEdit));
    EXPECT_EQ(echo, QStringLiteral("1 1"));
    TParams row;
    DBSelectRow(*m_other, QStringLiteral("select MODEL, CONNECT_PASSWORD, CLEAR_GOODS_BEFORE from DIC_SCALES where ID = 5"), {}, row);
    EXPECT_EQ(row.value(0).toInt(), ModelTiger);
    EXPECT_EQ(row.value(1).toString(), QStringLiteral("7781"));
    EXPECT_EQ(row.value(2).toInt(), 0);
    // The password is no column of the list.
    const int col = form->frScales->qr()->fieldIndex(QStringLiteral("CONNECT_PASSWORD"));
    EXPECT_TRUE(form->frScales->GridDB()->isColumnHidden(col));
}

// Runs both catalogues as pickers and expects the id of the group selected in the tree. Goods
// group 82 lies under 81, so a nested group has to be found as well, while 71 comes from SetUp.
TEST_F(ScalesCatalogue, TheGroupPickersOpenTheGoodsAndPriceListCatalogues)
{
    {
        auto tr = CreateWriteTransaction(*m_conn);
        DBExecValue(*m_conn, QStringLiteral("insert into DIC_GOODS_GRP (ID, NAME) values (81, 'Cheese')"), {}, tr.get());
        DBExecValue(*m_conn, QStringLiteral("insert into DIC_GOODS_GRP (ID, PARENT_ID, NAME) values (82, 81, 'Hard cheese')"), {},
                    tr.get());
        tr->commit();
    }
    // One picker: how its catalogue is made, the group to select and the object name the opened
    // form must have.
    struct Case {
        TDicClass form;
        qlonglong group;
        QString name;
    };
    const Case cases[] = {{[] { return NewDicPriceList(); }, 71, QStringLiteral("fDIC_PRICE_LIST")},
                          {[] { return NewDicGoods(); }, 82, QStringLiteral("fDIC_GOODS")}};
    for (const Case& c : cases) {
        QString shown;
        ModalScript script;
        script.then([&shown, &c](QWidget* w) {
            auto* dic = qobject_cast<TfDicEx*>(w);
            ASSERT_NE(dic, nullptr);
            shown = dic->objectName();
            EXPECT_TRUE(dic->LocateInTree(c.group));
            if (qEnvironmentVariableIsSet("TARVIK_SHOT_DIR"))
                dic->grab().save(qEnvironmentVariable("TARVIK_SHOT_DIR") + QStringLiteral("/%1.png").arg(shown));
            // Accepting with the group selected is what makes GetNodeEx return its id.
            dic->accept();
        });
        EXPECT_EQ(GetNodeEx(QVariant(), c.form).toLongLong(), c.group) << c.name.toStdString();
        EXPECT_EQ(shown, c.name);
    }
}
