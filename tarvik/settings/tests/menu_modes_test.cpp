// The menu-mode editor on a real server database: its icon, and the reports attached to a
// mode, linked and unlinked inside the modes window's transaction, so that OK keeps them
// and Cancel drops them.
#include "tarvik/controls/images.h"
#include "tarvik/core/form_services.h"
#include "tarvik/forms/UfrLinkGrid.h"
#include "tarvik/forms/tests/demo_form_fixture.h"
#include "tarvik/forms/uGeo.h"
#include "tarvik/settings/uSEC_MENU_MODES.h"
#include "tarvik/settings/uSEC_MENU_MODES_EDITOR.h"
#include "test/support/modal.h"

#include <QImage>
#include <QLabel>
#include <QTemporaryDir>

namespace tarvik {
namespace {

using test::ModalScript;

// Report picking is replaced by a stub that records each request and returns reports 1 and 2.
// Counts are read through m_other, which does not see links the window has yet to commit.
class MenuModeEditor : public test::DemoFormTest<TfSEC_MENU_MODES> {
protected:
    void SetUp() override
    {
        test::DemoFormTest<TfSEC_MENU_MODES>::SetUp();
        MainGridFrameSources().UserLngID = 2;
        // The real function is kept so that TearDown can put it back.
        m_pick = formServices().pickRecords;
        // The reports catalogue is another window's: the pick names it and the two demo
        // reports are chosen.
        formServices().pickRecords = [this](QWidget*, const QString& form, bool groups, bool multi) {
            // The flags are written as 0 or 1, so a request for several reports without groups
            // reads fREP_REPORTS:0:1.
            m_picks << QStringLiteral("%1:%2:%3").arg(form).arg(groups).arg(multi);
            return QVariantList{1, 2};
        };
    }
    void TearDown() override
    {
        // The services outlive the fixture and the stub captures this, so leaving it installed
        // would give later tests a dangling pointer.
        formServices().pickRecords = m_pick;
        test::DemoFormTest<TfSEC_MENU_MODES>::TearDown();
    }
    int linked(qlonglong mode)
    {
        return DBExecValue(*m_other,
                           QStringLiteral("select count(*) from SEC_MENU_MODES_REPORTS where MEMU_MODE_ID = :M"),
                           {mode})
            .toInt();
    }
    // Edits the mode through its editor; the step runs inside it, then OK or Cancel.
    void editMode(TfSEC_MENU_MODES* f, qlonglong mode, bool ok, std::function<void(TfSEC_MENU_MODES_EDITOR*)> step)
    {
        // A mode that cannot be found ends this helper before any editor is opened.
        ASSERT_TRUE(f->frMaster->qr()->locate(QStringLiteral("ID"), {mode}));
        ModalScript script;
        // Capturing by reference is enough, because the step is played before this function
        // returns.
        script.then([&](QWidget* w) {
            auto* e = qobject_cast<TfSEC_MENU_MODES_EDITOR*>(w);
            // If another window appears, such as a message box, its text goes into the failure and
            // Escape closes it, so the modal loop ends and the test can go on.
            if (!e) {
                ADD_FAILURE() << "a " << w->metaObject()->className()
                              << " came up: " << w->findChild<QLabel*>(QStringLiteral("Message"))->text().toStdString();
                QTest::keyClick(w, Qt::Key_Escape);
                return;
            }
            step(e);
            ok ? e->accept() : e->reject();
        });
        f->frMaster->ExecuteGridAction(eacEdit);
        EXPECT_TRUE(script.done());
    }

    std::function<QVariantList(QWidget*, const QString&, bool, bool)> m_pick;
    QStringList m_picks;
};

// The first edit links reports 1 and 2, unlinks 1 and accepts, so only 2 is stored. The second
// starts from that one link, changes it and cancels, and the stored state must be as before.
TEST_F(MenuModeEditor, ReportsAttachedInTheEditorAreKeptByOkAndDroppedByCancel)
{
    TfSEC_MENU_MODES* f = openForm(820, 520);
    ASSERT_EQ(linked(1), 0);
    int shown = -1;
    QStringList names;
    editMode(f, 1, true, [&](TfSEC_MENU_MODES_EDITOR* e) {
        ASSERT_TRUE(e->frUserRep->isEnabled());
        e->frUserRep->ExecuteGridAction(eacAdd);
        dataset::Query* q = e->frUserRep->qr();
        // All rows are fetched before they are counted or walked through, so the names cover every
        // link.
        q->fetchAll();
        for (int i = 0; i < q->rowCount(); ++i)
            names << q->cellValue(i, q->fieldIndex(QStringLiteral("NAME"))).toString();
        // Not yet stored: the links wait for the mode's OK.
        EXPECT_EQ(linked(1), 0);
        // Removing a link that was itself added in this edit must work before anything is
        // committed.
        ASSERT_TRUE(q->locate(QStringLiteral("REPORT_ID"), {1}));
        e->frUserRep->ExecuteGridAction(eacDel);
        q->fetchAll();
        shown = q->rowCount();
        e->grab().save(QStringLiteral(TARVIK_SHOT_DIR "/menu_mode_editor.png"));
    });
    EXPECT_EQ(m_picks, QStringList{QStringLiteral("fREP_REPORTS:0:1")});
    names.sort();
    EXPECT_EQ(names, (QStringList{QStringLiteral("Замовлення на кухню"), QStringLiteral("Чек")}));
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(
        DBExecValue(*m_other, QStringLiteral("select REPORT_ID from SEC_MENU_MODES_REPORTS where MEMU_MODE_ID = 1"))
            .toInt(),
        2);

    // Cancel drops what the editor linked and unlinked.
    editMode(f, 1, false, [&](TfSEC_MENU_MODES_EDITOR* e) {
        dataset::Query* q = e->frUserRep->qr();
        q->fetchAll();
        ASSERT_EQ(q->rowCount(), 1);
        e->frUserRep->ExecuteGridAction(eacDel);
        // One link is removed and the stub's two are added, so the list goes from 1 to 0 to 2
        // rows, while the database keeps 1.
        e->frUserRep->ExecuteGridAction(eacAdd);
        q->fetchAll();
        EXPECT_EQ(q->rowCount(), 2);
    });
    EXPECT_EQ(linked(1), 1);
}

TEST_F(MenuModeEditor, TheIconLoadedFromAFileIsStoredWithTheModeAndANewModeAttachesNoReportsYet)
{
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("mode.png"));
    QImage icon(16, 16, QImage::Format_ARGB32);
    // A single opaque colour makes the pixel comparison exact, as PNG loses nothing.
    icon.fill(QColor(20, 120, 200));
    ASSERT_TRUE(icon.save(png));
    TfSEC_MENU_MODES* f = openForm(820, 520);
    editMode(f, 1, true, [&](TfSEC_MENU_MODES_EDITOR* e) { e->imgIcon->LoadImgFromFile(png); });
    const QByteArray stored =
        DBExecValue(*m_other, QStringLiteral("select ICON from SEC_MENU_MODES where ID = 1")).toByteArray();
    // The column holds the encoded image with its PNG signature. A failure prints the first eight
    // bytes in hex.
    EXPECT_TRUE(stored.startsWith("\x89PNG")) << stored.left(8).toHex().toStdString();
    EXPECT_EQ(QImage::fromData(stored).pixelColor(3, 3), QColor(20, 120, 200));

    // The starting value is the opposite of the expected one, so a script that never ran cannot
    // pass the check.
    bool listEnabled = true;
    ModalScript script;
    script.then([&](QWidget* w) {
        auto* e = qobject_cast<TfSEC_MENU_MODES_EDITOR*>(w);
        ASSERT_NE(e, nullptr);
        listEnabled = e->frUserRep->isEnabled();
        // A mode not yet saved has nothing to link reports to. Triggering the action anyway must
        // not reach the picker, which the empty m_picks confirms.
        e->frUserRep->ExecuteGridAction(eacAdd);
        e->reject();
    });
    f->frMaster->ExecuteGridAction(eacAdd);
    EXPECT_TRUE(script.done());
    EXPECT_FALSE(listEnabled);
    EXPECT_TRUE(m_picks.isEmpty());
}

} // namespace
} // namespace tarvik
