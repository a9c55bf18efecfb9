// The lines layout an administrator stores on the demo hall's front comes back in the next
// session: the waiter who logs in after him finds the columns in the stored order and
// widths, before and after a cheque fills them, and after the screen is laid out again.
#include "common/dataset/query.h"
#include "tarvik/app/tests/program_fixture.h"
#include "tarvik/controls/UDBGrid.h"
#include "tarvik/controls/dlg_col_sett.h"
#include "tarvik/controls/table_button.h"
#include "tarvik/front/password_dlg.h"
#include "tarvik/front/uFRONT.h"
#include "tarvik/front/uFRONT_TABLE_SELECT.h"
#include "tarvik/front_manager/uFRONT_ADMIN.h"
#include "test/support/modal.h"

#include <QAction>
#include <QHeaderView>

using namespace tarvik;
using namespace tarvik::test;

namespace {

using Layout = QList<std::pair<QString, int>>;

Layout shownLayout(TUDBGrid* grid)
{
    Layout layout;
    for (const GridColumn& c : grid->columns())
        if (c.visible)
            layout.append({c.fieldName.toUpper(), c.width});
    return layout;
}

std::string describe(const Layout& layout)
{
    QStringList parts;
    for (const auto& [field, width] : layout)
        parts << field + QLatin1Char(':') + QString::number(width);
    return parts.join(u' ').toStdString();
}

// A dish touched on the hall's menu; the first one of a session asks for its table.
void addDish(TfFRONT* s, const QString& table)
{
    s->ShowCategory(2401);
    ASSERT_FALSE(s->goodsButtons().isEmpty()) << "the demo dishes";
    ModalScript plan;
    plan.then([table](QWidget* m) {
        auto* map = qobject_cast<TfFRONT_TABLE_SELECT*>(m);
        if (auto* b = map ? map->pParent->findChild<TTableButton*>(table) : nullptr)
            b->click();
        else
            m->close();
    });
    s->goodsButtons().first()->click();
}

class LinesLayoutLogin : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        sql(QStringLiteral("update SEC_WORKSTATIONS set HARD_ID = :H where ID = 2400"), {machineIdentifier(3)});
        QFile f(QDir(m_db.dir()).filePath(QStringLiteral("tarvik.ini")));
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write("[hardware]\ncode_appendix=3\n");
    }
    // One session of the user on the hall's front: the order screen (through the
    // administrator's panel for him) goes to the action; closing it ends the session at
    // the next password prompt.
    void session(const QString& user, std::function<void(TfFRONT*)> action)
    {
        bool reached = false;
        auto atScreen = [&](TfFRONT* s) {
            reached = true;
            action(s);
            s->acClose->trigger();
        };
        UiScript script;
        script.then([&] {
            QWidget* w = QApplication::activeModalWidget();
            if (auto* panel = qobject_cast<TfFRONT_ADMIN*>(w)) {
                QPointer<QTimer> screen = onModalOf<TfFRONT>(atScreen);
                if (QPushButton* front = panel->buttonOf(panel->btFront))
                    front->click();
                delete screen.data();
                panel->acClose->trigger();
                return true;
            }
            if (auto* s = qobject_cast<TfFRONT*>(w)) {
                atScreen(s);
                return true;
            }
            return false;
        });
        script.onModal<TPasswordDlg>([](TPasswordDlg* d) { d->reject(); });
        run({QStringLiteral("-user=") + user, QStringLiteral("-pass=" TARVIK_TEST_DEMO_PASSWORD)});
        EXPECT_TRUE(script.done()) << user.toStdString();
        EXPECT_TRUE(reached) << user.toStdString();
    }
};

TEST_F(LinesLayoutLogin, TheStoredLinesLayoutComesBackAtTheNextLoginAndStaysWhenTheScreenIsLaidOutAgain)
{
    Layout stored;
    session(QStringLiteral("admin"), [&](TfFRONT* s) {
        addDish(s, QStringLiteral("table902"));
        if (::testing::Test::HasFatalFailure())
            return;
        // The screen laid out with its first line, as the user sees it before touching the
        // header.
        QApplication::processEvents();
        // The count dragged to the front, the name narrowed: what the header does.
        QHeaderView* h = s->dbgCheck->horizontalHeader();
        const int cnt = s->dbgCheck->dataSet()->fieldIndex(QStringLiteral("CNT"));
        const int name = s->dbgCheck->dataSet()->fieldIndex(QStringLiteral("GOODS_NAME"));
        ASSERT_GE(cnt, 0);
        ASSERT_GE(name, 0);
        h->moveSection(h->visualIndex(cnt), 0);
        h->resizeSection(name, 150);
        ModalScript settings;
        settings.then([](QWidget* w) {
            if (auto* d = qobject_cast<TdlgColSett*>(w))
                d->OKBtn->click();
            else
                w->close();
        });
        ASSERT_EQ(s->dbgCheck->popupMenu(), s->pmLines);
        s->acColPref->trigger();
        EXPECT_TRUE(settings.done());
        stored = shownLayout(s->dbgCheck);
    });
    ASSERT_FALSE(stored.isEmpty());
    ASSERT_EQ(stored.first().first, QStringLiteral("CNT")) << describe(stored);
    ASSERT_TRUE(stored.contains(std::pair{QStringLiteral("GOODS_NAME"), 150})) << describe(stored);

    Layout atLogin, withLines, afterResize;
    session(QStringLiteral("waiter"), [&](TfFRONT* s) {
        atLogin = shownLayout(s->dbgCheck);
        addDish(s, QStringLiteral("table903"));
        withLines = shownLayout(s->dbgCheck);
        s->resize(s->width() - 120, s->height());
        QApplication::processEvents();
        afterResize = shownLayout(s->dbgCheck);
    });
    EXPECT_EQ(describe(atLogin), describe(stored));
    EXPECT_EQ(describe(withLines), describe(stored));
    EXPECT_EQ(describe(afterResize), describe(stored));
}

} // namespace
