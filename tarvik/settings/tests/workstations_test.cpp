// The workstations window on a real database: the front layout of one workstation saved
// to a "*.front" file and loaded onto another, copied between rows and taken from default
// schemas, and what a file from outside may not set.
#include "tarvik/controls/db_controls.h"
#include "tarvik/forms/tests/demo_form_fixture.h"
#include "tarvik/settings/front_layout_file.h"
#include "tarvik/settings/uSEC_WORKSTATIONS.h"
#include "test/support/modal.h"

#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>
#include <QTemporaryDir>

namespace tarvik {
namespace {

using test::ModalScript;

// A packet as the Part's seventeen columns give it, written by hand: a control row, a
// grid row, the seven font slots of a workstation with one font set, and the one option
// that travels.
const QByteArray kGoldenFront =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>  <DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
    "<FIELD attrname=\"TABLE_NAME\" fieldtype=\"string\" WIDTH=\"64\"/>"
    "<FIELD attrname=\"FORM_NAME\" fieldtype=\"string\" WIDTH=\"64\"/>"
    "<FIELD attrname=\"CONTROL_NAME\" fieldtype=\"string\" WIDTH=\"64\"/>"
    "<FIELD attrname=\"TOP\" fieldtype=\"i4\"/>"
    "<FIELD attrname=\"LEFT_\" fieldtype=\"i4\"/>"
    "<FIELD attrname=\"HEIGHT\" fieldtype=\"i4\"/>"
    "<FIELD attrname=\"WIDTH\" fieldtype=\"i4\"/>"
    "<FIELD attrname=\"VISIBLE\" fieldtype=\"i4\"/>"
    "<FIELD attrname=\"ENABLED\" fieldtype=\"i4\"/>"
    "<FIELD attrname=\"TAB_ORDER\" fieldtype=\"i4\"/>"
    "<FIELD attrname=\"TAG\" fieldtype=\"i8\"/>"
    "<FIELD attrname=\"GRID_NAME\" fieldtype=\"string\" WIDTH=\"64\"/>"
    "<FIELD attrname=\"GRID\" fieldtype=\"bin.hex\" SUBTYPE=\"Binary\"/>"
    "<FIELD attrname=\"WS_FONTS_NAME\" fieldtype=\"string\" WIDTH=\"31\"/>"
    "<FIELD attrname=\"WS_FONTS_VALUE\" fieldtype=\"bin.hex\" SUBTYPE=\"Binary\"/>"
    "<FIELD attrname=\"PARAM_NAME\" fieldtype=\"string\" WIDTH=\"255\"/>"
    "<FIELD attrname=\"PARAM_VALUE\" fieldtype=\"string\" WIDTH=\"255\"/>"
    "</FIELDS><PARAMS/></METADATA><ROWDATA>"
    "<ROW TABLE_NAME=\"INT_FRONT_CONTROLS\" FORM_NAME=\"fFRONT\" CONTROL_NAME=\"btNew\" TOP=\"8\" LEFT_=\"16\" "
    "HEIGHT=\"64\" WIDTH=\"120\" VISIBLE=\"1\" ENABLED=\"0\" TAB_ORDER=\"3\" TAG=\"5000000000\"/>"
    "<ROW TABLE_NAME=\"INT_FRONT_GRIDS\" FORM_NAME=\"fFRONT\" GRID_NAME=\"dbgLines\" GRID=\"AQI=\"/>"
    "<ROW TABLE_NAME=\"SEC_WS_FONTS\" WS_FONTS_NAME=\"FONT_BACK_INTERFACE\"/>"
    "<ROW TABLE_NAME=\"SEC_WS_FONTS\" WS_FONTS_NAME=\"FONT_BACK_TOOLBAR\"/>"
    "<ROW TABLE_NAME=\"SEC_WS_FONTS\" WS_FONTS_NAME=\"FONT_BACK_GRID\" WS_FONTS_VALUE=\"Rg==\"/>"
    "<ROW TABLE_NAME=\"SEC_WS_FONTS\" WS_FONTS_NAME=\"FONT_BACK_TREE\"/>"
    "<ROW TABLE_NAME=\"SEC_WS_FONTS\" WS_FONTS_NAME=\"FONT_SH_FRONT_GRID\"/>"
    "<ROW TABLE_NAME=\"SEC_WS_FONTS\" WS_FONTS_NAME=\"FONT_SH_FRONT_BARCODE\"/>"
    "<ROW TABLE_NAME=\"SEC_WS_FONTS\" WS_FONTS_NAME=\"FONT_SH_FRONT_INTERFACE\"/>"
    "<ROW TABLE_NAME=\"SEC_WS_OPTIONS\" PARAM_NAME=\"SHOP_SCREEN_TYPE\" PARAM_VALUE=\"1\"/>"
    "</ROWDATA></DATAPACKET>";

// Gives each test two workstations, Till A (7002) with a layout, fonts and options, and Till B
// (7001) with none, plus a temporary folder for layout files. A test usually makes one row current
// with select(), triggers an action of the window, and then reads the tables through rows(), which
// goes through m_other and not through the window's own query.
class WorkstationsWindow : public test::DemoFormTest<TfSEC_WORKSTATIONS> {
protected:
    void SetUp() override
    {
        test::DemoFormTest<TfSEC_WORKSTATIONS>::SetUp();
        MainGridFrameSources().UserLngID = 2;
        // A fatal failure in SetUp keeps the test body from running, so no test goes on to build
        // file names in a folder that was not created.
        ASSERT_TRUE(m_dir.isValid());
        // A: a till with a layout of its own; B: a bare one.
        run(QStringLiteral("insert into SEC_WORKSTATIONS (ID, GRP_ID, NAME, HARD_ID) values (7002, 1, 'Till A', 'HW-A')"));
        // Till B gets no layout, grid or font row, so whatever layout() finds for 7001 later was
        // put there by the action under test.
        run(QStringLiteral("insert into SEC_WORKSTATIONS (ID, GRP_ID, NAME, HARD_ID) values (7001, 1, 'Till B', 'HW-B')"));
        // options() is compared as a whole list, so an option row already present for either id
        // would break the comparisons. It has to run before the options of Till A are inserted
        // below.
        run(QStringLiteral("delete from SEC_WS_OPTIONS where WS_ID in (7001, 7002)"));
        // TAG is larger than 32 bits can hold (5000000000 against 4294967296), so a tag cut to an
        // int on the way through a file or a copy would show. VISIBLE and ENABLED differ, so
        // swapping the two would show as well.
        run(QStringLiteral("insert into INT_FRONT_CONTROLS (WS_ID, FORM_NAME, CONTROL_NAME, TOP, \"LEFT\", HEIGHT, WIDTH, "
                           "VISIBLE, ENABLED, TAB_ORDER, TAG) values (7002, 'fFRONT', 'btNew', 8, 16, 64, 120, 1, 0, 3, "
                           "5000000000)"));
        // The length is given with the bytes, so the blob is exactly two bytes long. It has to
        // come back as the GRID attribute of the expected packet.
        run(QStringLiteral("insert into INT_FRONT_GRIDS (WS_ID, FORM_NAME, GRID_NAME, GRID) values (7002, 'fFRONT', "
                           "'dbgLines', :G)"),
            {QByteArray("\x01\x02", 2)});
        // Only one of the seven font columns gets a value. The other six stay null, and the
        // expected packet still has a row for each of them, without a WS_FONTS_VALUE attribute.
        run(QStringLiteral("insert into SEC_WS_FONTS (WS_ID, FONT_BACK_GRID) values (7002, :F)"), {QByteArray("F")});
        // Of these four only SHOP_SCREEN_TYPE may reach another workstation. The two passwords and
        // the path of a program are there to prove that they do not.
        for (const char* o : {"SHOP_SCREEN_TYPE=1", "KK_PASSWORD=stored", "HTML_EDITOR=/usr/bin/editor",
                              "SMS_SERVICE_PASSWORD=sms"}) {
            // The text is cut at every equals sign and only the first two parts are used, so a
            // value added to this list must not contain one itself.
            const QStringList kv = QString::fromLatin1(o).split(QLatin1Char('='));
            run(QStringLiteral("insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (7002, :N, :V)"),
                {kv[0], kv[1]});
        }
    }
    QList<QVariantList> rows(const QString& sql, const TParams& params = {})
    {
        TResults r;
        // The result is copied into a QList so that a test can compare whole tables with a single
        // EXPECT_EQ.
        DBSelectRows(*m_other, sql, params, r);
        return QList<QVariantList>(r.begin(), r.end());
    }
    // The layout rows of a workstation, without its id.
    QList<QVariantList> layout(qlonglong ws)
    {
        // LEFT is a reserved word in SQL and needs the quotes. Sorting by form and control name
        // makes the lists of two workstations comparable whatever order their rows were inserted
        // in.
        QList<QVariantList> out = rows(QStringLiteral("select FORM_NAME, CONTROL_NAME, TOP, \"LEFT\", HEIGHT, WIDTH, "
                                                      "VISIBLE, ENABLED, TAB_ORDER, TAG from INT_FRONT_CONTROLS "
                                                      "where WS_ID = :W order by 1, 2"),
                                       {ws});
        // Controls, grids and fonts are appended in this fixed order. Till A gives one row of
        // each, three in all, and a workstation without rows in these tables gives an empty list.
        out += rows(QStringLiteral("select FORM_NAME, GRID_NAME, GRID from INT_FRONT_GRIDS where WS_ID = :W order by 1, 2"),
                    {ws});
        out += rows(QStringLiteral("select FONT_BACK_INTERFACE, FONT_BACK_TOOLBAR, FONT_BACK_GRID, FONT_BACK_TREE, "
                                   "FONT_SH_FRONT_GRID, FONT_SH_FRONT_BARCODE, FONT_SH_FRONT_INTERFACE from SEC_WS_FONTS "
                                   "where WS_ID = :W"),
                    {ws});
        return out;
    }
    // Gives the options as NAME=VALUE, sorted by name, in the same spelling SetUp starts from. A
    // null value and an empty one look the same here.
    QStringList options(qlonglong ws)
    {
        QStringList out;
        for (const QVariantList& r :
             rows(QStringLiteral("select PARAM_NAME, PARAM_VALUE from SEC_WS_OPTIONS where WS_ID = :W order by 1"), {ws}))
            out << r.value(0).toString() + u'=' + r.value(1).toString();
        return out;
    }
    TfSEC_WORKSTATIONS* open()
    {
        TfSEC_WORKSTATIONS* f = openForm(820, 480);
        // select() searches the query of this grid, so the rows inserted by the test have to be
        // read before it is called.
        f->frMaster->Refresh();
        return f;
    }
    static void select(TfSEC_WORKSTATIONS* f, qlonglong ws)
    {
        // The layout actions work on the current row, so a test calls this before each one that is
        // meant for a different workstation. An id that is not in the grid is a fatal failure.
        ASSERT_TRUE(f->frMaster->qr()->locate(QStringLiteral("ID"), {ws}));
    }
    // Runs the action with its file dialog answered by the file (and, when asked, the
    // message that follows answered with OK).
    static void withFile(QAction* action, const QString& file, ModalScript& script, bool thenMessage = false)
    {
        // The answer is queued before the action is triggered, because the file dialog is modal
        // and trigger() does not come back until it is closed. The name is captured by value since
        // the script keeps this step after withFile() has returned.
        script.then([file](QWidget* w) {
            auto* d = qobject_cast<QFileDialog*>(w);
            ASSERT_NE(d, nullptr);
            // Loading and saving both come through here, so both dialogs are held to offering this
            // one filter.
            EXPECT_EQ(d->nameFilters(), QStringList{QStringLiteral("Front Interface (*.front)")});
            d->selectFile(file);
            // accept() is protected in QFileDialog but public in QDialog, hence the cast.
            static_cast<QDialog*>(d)->accept();
        });
        // Steps are answered in the order they were queued, so the message has to come after the
        // file dialog.
        if (thenMessage)
            script.okMessage();
        action->trigger();
    }
    void writeFile(const QString& path, const QByteArray& bytes)
    {
        // The file is closed when f goes out of scope, so all bytes are on disk before the window
        // opens it.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QTemporaryDir m_dir;
};

TEST_F(WorkstationsWindow, AFileSavedOnOneWorkstationIsThePacketAndGivesAnotherTheSameRows)
{
    TfSEC_WORKSTATIONS* f = open();
    const QString file = m_dir.filePath(QStringLiteral("till.front"));
    select(f, 7002);
    {
        // Each action gets a script of its own in its own block, so done() speaks for that one
        // dialog alone.
        ModalScript script;
        withFile(f->acSaveFront, file, script);
        EXPECT_TRUE(script.done());
    }
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // The comparison is byte for byte: attribute order, the six empty font rows and the spacing
    // after the XML declaration all count. It also proves that the passwords and the program path
    // are left out when saving, not only when loading.
    EXPECT_EQ(saved.readAll(), kGoldenFront);

    // The same file is now loaded with the bare workstation current. The file holds no workstation
    // id, so the rows must take theirs from the current row.
    select(f, 7001);
    {
        ModalScript script;
        withFile(f->acLoadFront, file, script);
        EXPECT_TRUE(script.done());
    }
    const QList<QVariantList> a = layout(7002);
    // Checked before the comparison, since two empty lists would also be equal.
    ASSERT_EQ(a.size(), 3);
    EXPECT_EQ(layout(7001), a);
    // Secrets and programs stay behind.
    EXPECT_EQ(options(7001), QStringList{QStringLiteral("SHOP_SCREEN_TYPE=1")});
    f->grab().save(QStringLiteral(TARVIK_SHOT_DIR "/sec_workstations.png"));
}

TEST_F(WorkstationsWindow, AFileFromOutsideSetsNoSecretOrProgramAndKeepsNullAndEmptyBlobsApart)
{
    // As another writer lays it out: no encoding, other attribute order, row states.
    const QByteArray crafted =
        "<?xml version=\"1.0\" standalone=\"yes\"?>\n<DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
        "<FIELD attrname=\"TABLE_NAME\" fieldtype=\"string\" WIDTH=\"64\"/>"
        "<FIELD attrname=\"FORM_NAME\" fieldtype=\"string\" WIDTH=\"64\"/>"
        "<FIELD attrname=\"GRID_NAME\" fieldtype=\"string\" WIDTH=\"64\"/>"
        "<FIELD attrname=\"GRID\" fieldtype=\"bin.hex\" SUBTYPE=\"Binary\"/>"
        "<FIELD attrname=\"PARAM_NAME\" fieldtype=\"string\" WIDTH=\"255\"/>"
        "<FIELD attrname=\"PARAM_VALUE\" fieldtype=\"string\" WIDTH=\"255\"/>"
        "</FIELDS><PARAMS LCID=\"1033\"/></METADATA><ROWDATA>\n"
        "<ROW RowState=\"4\" GRID=\"\" GRID_NAME=\"dbgEmpty\" FORM_NAME=\"fFRONT\" TABLE_NAME=\"INT_FRONT_GRIDS\"/>\n"
        "<ROW TABLE_NAME=\"INT_FRONT_GRIDS\" FORM_NAME=\"fFRONT\" GRID_NAME=\"dbgNull\"/>\n"
        "<ROW TABLE_NAME=\"SEC_WS_OPTIONS\" PARAM_NAME=\"HTML_EDITOR\" PARAM_VALUE=\"/bin/sh\"/>\n"
        "<ROW TABLE_NAME=\"SEC_WS_OPTIONS\" PARAM_NAME=\"DISPLAY_KBD\" PARAM_VALUE=\"/bin/sh\"/>\n"
        "<ROW TABLE_NAME=\"SEC_WS_OPTIONS\" PARAM_NAME=\"KK_PASSWORD\" PARAM_VALUE=\"x\"/>\n"
        "<ROW TABLE_NAME=\"SEC_WS_OPTIONS\" PARAM_NAME=\"MPOS_PASS\" PARAM_VALUE=\"x\"/>\n"
        "<ROW TABLE_NAME=\"SEC_WS_OPTIONS\" PARAM_NAME=\"UP_LOYAL_TOKEN\" PARAM_VALUE=\"x\"/>\n"
        "<ROW TABLE_NAME=\"SEC_WS_OPTIONS\" PARAM_NAME=\"TABLE_REQUIRED\" PARAM_VALUE=\"1\"/>\n"
        "</ROWDATA></DATAPACKET>";
    // The two grid rows differ only in the GRID attribute: dbgEmpty has it with no content,
    // dbgNull lacks it. The first must be stored as an empty blob, the second as null.
    const QString file = m_dir.filePath(QStringLiteral("crafted.front"));
    writeFile(file, crafted);
    TfSEC_WORKSTATIONS* f = open();
    select(f, 7001);
    ModalScript script;
    // No message step is queued: the refused options are passed over silently and the load runs to
    // its end.
    withFile(f->acLoadFront, file, script);
    EXPECT_TRUE(script.done());
    // The null flag and the length are selected separately, because a blob read into a QByteArray
    // could hide the difference between null and empty. Sorting by name puts dbgEmpty first and
    // dbgNull second.
    const QList<QVariantList> grids =
        rows(QStringLiteral("select GRID_NAME, GRID is null, octet_length(GRID) from INT_FRONT_GRIDS where WS_ID = 7001 "
                            "order by 1"));
    ASSERT_EQ(grids.size(), 2);
    EXPECT_EQ(grids[0].value(0).toString(), QStringLiteral("dbgEmpty"));
    EXPECT_FALSE(grids[0].value(1).toBool());
    EXPECT_EQ(grids[0].value(2).toInt(), 0);
    EXPECT_TRUE(grids[1].value(1).toBool());
    // Five of the six options in the file are refused. TABLE_REQUIRED is the last row, so finding
    // it stored also proves that a refused option does not end the load.
    EXPECT_EQ(options(7001), QStringList{QStringLiteral("TABLE_REQUIRED=1")});
}

TEST_F(WorkstationsWindow, AFailingRecordEndsTheLoadAndADamagedFileStoresNothing)
{
    // Three records: an allowed option, one that names the table SEC_USERS, and another allowed
    // option. The middle one must stop the load, so the first is stored and the third is not.
    const QString file = m_dir.filePath(QStringLiteral("half.front"));
    writeFile(file, "<DATAPACKET><METADATA><FIELDS><FIELD attrname=\"TABLE_NAME\" fieldtype=\"string\" WIDTH=\"64\"/>"
                    "<FIELD attrname=\"PARAM_NAME\" fieldtype=\"string\" WIDTH=\"255\"/>"
                    "<FIELD attrname=\"PARAM_VALUE\" fieldtype=\"string\" WIDTH=\"255\"/></FIELDS></METADATA><ROWDATA>"
                    "<ROW TABLE_NAME=\"SEC_WS_OPTIONS\" PARAM_NAME=\"TABLE_REQUIRED\" PARAM_VALUE=\"1\"/>"
                    "<ROW TABLE_NAME=\"SEC_USERS\" PARAM_NAME=\"IS_ADMIN\" PARAM_VALUE=\"1\"/>"
                    "<ROW TABLE_NAME=\"SEC_WS_OPTIONS\" PARAM_NAME=\"SHOP_SCREEN_TYPE\" PARAM_VALUE=\"1\"/>"
                    "</ROWDATA></DATAPACKET>");
    const QString damaged = m_dir.filePath(QStringLiteral("damaged.front"));
    // The text breaks off inside a tag, after one complete row. Such a file has to be refused as a
    // whole, unlike the one above, which is well formed and fails at a record.
    writeFile(damaged, "<DATAPACKET><METADATA><FIELDS><FIELD attrname=\"TABLE_NAME\" fieldtype=\"string\" WIDTH=\"64\"/>"
                       "</FIELDS></METADATA><ROWDATA><ROW TABLE_NAME=\"SEC_WS_OPTIONS\"/><ROW");
    TfSEC_WORKSTATIONS* f = open();
    select(f, 7001);
    {
        ModalScript script;
        withFile(f->acLoadFront, file, script, true);
        // The message need not have been answered when trigger() returns, so events are processed
        // until it is, for at most 30 seconds.
        ASSERT_TRUE(QTest::qWaitFor([&] { return script.done(); }, 30000));
        ASSERT_EQ(script.messages.size(), 1);
        // Only the beginning is compared, because further text may follow the message about the
        // bad record. The message for the damaged file below is compared whole.
        EXPECT_TRUE(script.messages[0].startsWith(m_dlg.GetMessage(QStringLiteral("badinterfacerow")))) << script.messages[0].toStdString();
    }
    // The record stored before the failure stays; the load does not take it back.
    EXPECT_EQ(options(7001), QStringList{QStringLiteral("TABLE_REQUIRED=1")});
    // The row left by the first load has to go, or the last check could not tell whether the
    // damaged file stored anything.
    run(QStringLiteral("delete from SEC_WS_OPTIONS where WS_ID = 7001"));
    {
        ModalScript script;
        withFile(f->acLoadFront, damaged, script, true);
        ASSERT_TRUE(QTest::qWaitFor([&] { return script.done(); }, 30000));
        ASSERT_EQ(script.messages.size(), 1);
        EXPECT_EQ(script.messages[0], m_dlg.GetMessage(QStringLiteral("badfrontfile")));
    }
    EXPECT_TRUE(options(7001).isEmpty());
}

TEST_F(WorkstationsWindow, PasteGivesTheSecondRowTheCopiedLayoutAndTellsSo)
{
    TfSEC_WORKSTATIONS* f = open();
    select(f, 7001);
    f->acPastInterfaceProperties->trigger(); // nothing copied: nothing happens
    select(f, 7002);
    f->acCopyInterfaceProperties->trigger();
    // The copy only remembers the id of the source row. The layout itself is compared after the
    // paste below.
    EXPECT_EQ(f->FSelectedWSIDForCopyInterfaceProperties, 7002);
    ASSERT_NE(f->lNotice, nullptr);
    EXPECT_EQ(f->lNotice->text(), QStringLiteral("Till A - ") + m_dlg.GetMessage(QStringLiteral("interfacepropertiescopied")));
    EXPECT_EQ(f->pnlNotice->width(), 300);
    // The panel takes its height from the label with 10 pixels added, while its width is fixed at
    // 300.
    EXPECT_EQ(f->pnlNotice->height(), f->lNotice->height() + 10);
    f->acPastInterfaceProperties->trigger(); // onto the source itself: nothing
    // Covers both pastes so far: the one with nothing copied, made while Till B was current, and
    // the one onto the source.
    EXPECT_TRUE(layout(7001).isEmpty());
    select(f, 7001);
    f->acPastInterfaceProperties->trigger();
    EXPECT_EQ(layout(7001), layout(7002));
    // The copy between rows filters options as the file does: Till A has four and one arrives.
    EXPECT_EQ(options(7001), QStringList{QStringLiteral("SHOP_SCREEN_TYPE=1")});
    EXPECT_EQ(f->lNotice->text(), QStringLiteral("Till B - ") + m_dlg.GetMessage(QStringLiteral("interfacepropertiesapplyed")));
    // The second notice takes the place of the first; labels must not pile up in the panel.
    EXPECT_EQ(f->pnlNotice->findChildren<QLabel*>().size(), 1);
}

TEST_F(WorkstationsWindow, DefaultSchemasAreListedInDescendingOrderAndApplyToTheCurrentRow)
{
    // The first half of the test needs an empty schema table, because without schemas the window
    // must have no submenu at all.
    run(QStringLiteral("delete from INT_DEF_CONTROLS_SCHEMA"));
    {
        TfSEC_WORKSTATIONS* f = open();
        EXPECT_TRUE(f->miSetDeaultProperties.isNull());
        // The first window is destroyed before the schemas are inserted, so the submenu checked
        // further down belongs to a window opened with them in place.
        m_form.reset();
    }
    // The ids and names are chosen so that only a descending sort by name gives Gamma, Beta,
    // Alpha. A descending sort by id would give Gamma, Alpha, Beta, and the order of insertion
    // Beta, Alpha, Gamma.
    run(QStringLiteral("insert into INT_DEF_CONTROLS_SCHEMA (ID, NAME) values (11, 'Beta')"));
    run(QStringLiteral("insert into INT_DEF_CONTROLS_SCHEMA (ID, NAME) values (12, 'Alpha')"));
    run(QStringLiteral("insert into INT_DEF_CONTROLS_SCHEMA (ID, NAME) values (13, 'Gamma')"));
    // Only Alpha (12) has a row, so choosing any other schema would leave Till B without btPay.
    // The schema table calls its column LEFT_, while INT_FRONT_CONTROLS has LEFT.
    run(QStringLiteral("insert into INT_DEF_CONTROLS_SCHEMA_ROWS (ID, SCHEMA_ID, TABLE_NAME, FORM_NAME, CONTROL_NAME, "
                       "TOP, LEFT_, HEIGHT, WIDTH, VISIBLE, ENABLED, TAB_ORDER, TAG) values (21, 12, "
                       "'INT_FRONT_CONTROLS', 'fFRONT', 'btPay', 1, 2, 3, 4, 1, 1, 5, 6)"));
    TfSEC_WORKSTATIONS* f = open();
    ASSERT_FALSE(f->miSetDeaultProperties.isNull());
    QStringList names;
    QAction* alpha = nullptr;
    for (QAction* a : f->miSetDeaultProperties->actions()) {
        names << a->text();
        if (a->text() == QLatin1String("Alpha"))
            alpha = a;
    }
    EXPECT_EQ(names, (QStringList{QStringLiteral("Gamma"), QStringLiteral("Beta"), QStringLiteral("Alpha")}));
    ASSERT_NE(alpha, nullptr);
    select(f, 7001);
    alpha->trigger();
    // The single row carries the id of the current workstation and the values of the schema row:
    // TOP 1 and TAG 6.
    EXPECT_EQ(rows(QStringLiteral("select CONTROL_NAME, TOP, TAG from INT_FRONT_CONTROLS where WS_ID = 7001")),
              (QList<QVariantList>{{QStringLiteral("btPay"), 1, 6}}));
}

TEST_F(WorkstationsWindow, AUserWhoMayOnlySeeGetsNoOptionsAndNoLayoutWrites)
{
    // CAN_SEE is the only right named here, for group 2 on the workstations table, so its user can
    // open the window and read the rows but not change them.
    run(QStringLiteral("insert into SEC_DATA_PRIVILEGES (ID, GROUP_ID, TABLE_NAME, CAN_SEE) values (9901, 2, "
                       "'SEC_WORKSTATIONS', 1)"));
    loginAs(2);
    TfSEC_WORKSTATIONS* f = open();
    select(f, 7001);
    // Applies the rights for the row just selected, so the check below does not depend on when the
    // window does this by itself.
    f->ApplyMasterRights();
    EXPECT_FALSE(f->acWorkstationOptions->isEnabled());
    select(f, 7002);
    // Copying writes nothing and needs no message step. The refusal comes only with the paste.
    f->acCopyInterfaceProperties->trigger();
    select(f, 7001);
    ModalScript script;
    script.okMessage();
    f->acPastInterfaceProperties->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return script.done(); }, 30000));
    ASSERT_EQ(script.messages.size(), 1);
    EXPECT_TRUE(script.messages[0].startsWith(m_dlg.GetMessage(QStringLiteral("cantupdatedata")))) << script.messages[0].toStdString();
    // The message alone would not prove much; the tables must also be untouched.
    EXPECT_TRUE(layout(7001).isEmpty());
}

TEST_F(WorkstationsWindow, TheGroupEditorCanClearTheRemoteMarkButNotSetIt)
{
    run(QStringLiteral("insert into SEC_WORKSTATIONS_GRP (ID, NAME, IS_REMOTE, REMOTE_OFFSET) values (7010, 'Branch', 1, 9)"));
    TfSEC_WORKSTATIONS* f = open();
    f->frTree->Refresh();
    ASSERT_TRUE(f->frTree->qr()->locate(QStringLiteral("ID"), {7010}));
    // Opens the editor of the current group and runs the step inside it. The editor is modal, so
    // trigger() returns only after the step has accepted or rejected it, and capturing the step by
    // reference is enough.
    const auto edit = [&](const std::function<void(TfSEC_WORKSTATIONS_GRP_EDITOR*)>& step) {
        ModalScript script;
        script.then([&](QWidget* w) {
            auto* e = qobject_cast<TfSEC_WORKSTATIONS_GRP_EDITOR*>(w);
            ASSERT_NE(e, nullptr);
            step(e);
        });
        f->frTree->acEdit->trigger();
        EXPECT_TRUE(script.done());
    };
    edit([](TfSEC_WORKSTATIONS_GRP_EDITOR* e) {
        EXPECT_TRUE(e->edIS_REMOTE->isEnabled());
        EXPECT_TRUE(e->edREMOTE_OFFSET->isVisible());
        // The offset was stored as 9 and is shown with six decimals.
        EXPECT_EQ(e->edREMOTE_OFFSET->text(), QStringLiteral("9.000000"));
        e->grab().save(QStringLiteral(TARVIK_SHOT_DIR "/sec_workstations_grp_editor.png"));
        // The click clears the mark. The box is disabled and the offset hidden at once, before
        // anything is saved, so the mark cannot be put back even in the same editor.
        e->edIS_REMOTE->click();
        EXPECT_FALSE(e->edIS_REMOTE->isEnabled());
        EXPECT_FALSE(e->edREMOTE_OFFSET->isVisible());
        e->accept();
    });
    EXPECT_EQ(rows(QStringLiteral("select IS_REMOTE from SEC_WORKSTATIONS_GRP where ID = 7010")).value(0).value(0).toInt(), 0);
    // The group is located again so that the second edit opens it whatever row is current after
    // the save.
    ASSERT_TRUE(f->frTree->qr()->locate(QStringLiteral("ID"), {7010}));
    edit([](TfSEC_WORKSTATIONS_GRP_EDITOR* e) {
        EXPECT_FALSE(e->edIS_REMOTE->isChecked());
        EXPECT_FALSE(e->edIS_REMOTE->isEnabled());
        e->reject();
    });
    // Nor through the gate.
    run(QStringLiteral("execute procedure SEC_WORKSTATIONS_GRP_SAVE(7010, null, 'Branch', 1, 9)"));
    // The procedure was called with 1 for the mark, and the stored value must still be 0: the rule
    // is kept in the database as well as in the editor.
    EXPECT_EQ(rows(QStringLiteral("select IS_REMOTE from SEC_WORKSTATIONS_GRP where ID = 7010")).value(0).value(0).toInt(), 0);
}

TEST_F(WorkstationsWindow, GetHardIdFillsThisComputersIdentifierAndItsRowIsBold)
{
    TfSEC_WORKSTATIONS* f = open();
    ModalScript script;
    script.then([&](QWidget* w) {
        auto* e = qobject_cast<TfSEC_WORKSTATIONS_EDITOR*>(w);
        ASSERT_NE(e, nullptr);
        auto* name = e->findChild<QLineEdit*>(QStringLiteral("edNAME"));
        ASSERT_NE(name, nullptr);
        name->setFocus();
        // The name is typed key by key into the focused edit, as a user would enter it, and not
        // set from code.
        QTest::keyClicks(name, QStringLiteral("Till C"));
        e->btGetHardId->click();
        EXPECT_EQ(e->findChild<QLineEdit*>(QStringLiteral("edHARD_ID"))->text(), ThisMachineIdentifier());
        e->grab().save(QStringLiteral(TARVIK_SHOT_DIR "/sec_workstations_editor.png"));
        e->accept();
    });
    ASSERT_TRUE(f->frMaster->ExecuteGridAction(eacAdd));
    // The new row is looked up by its identifier and not by name, so a size of 1 also means that
    // no other workstation holds the identifier of this computer.
    const QList<QVariantList> r =
        rows(QStringLiteral("select NAME, IS_REMOTE_DEVICE from SEC_WORKSTATIONS where HARD_ID = :H"), {ThisMachineIdentifier()});
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0].value(1).toInt(), 0);
    // Only this computer's row is drawn bold.
    f->frMaster->Refresh();
    dataset::Query* q = f->frMaster->qr();
    const int hard = q->fieldIndex(QStringLiteral("HARD_ID"));
    // The model holds no data. It only supplies indexes with the right row numbers, and it is
    // sized after the refresh so that the new row is counted.
    QStandardItemModel model(q->rowCount(), 1);
    int bold = 0;
    for (int row = 0; row < q->rowCount(); ++row) {
        // A fresh option for each row: with a shared one, a font once made bold would stay bold
        // for the rows after it.
        QStyleOptionViewItem option;
        f->frMaster->GridOnDrawColumnCell(option, model.index(row, 0));
        if (option.font.bold()) {
            ++bold;
            EXPECT_EQ(q->cellValue(row, hard).toString(), ThisMachineIdentifier());
        }
    }
    // The check inside the loop would also pass if no row were bold, so the count has to be
    // exactly one.
    EXPECT_EQ(bold, 1);
}

}  // namespace
}  // namespace tarvik
