// The small reference catalogues and the price type rules as the administrator finds
// them in the demo's main menu: each opens, takes a new row with its defaults, and the
// rule editor shows a rule's weekdays and time window.
#include "tarvik/app/tests/program_fixture.h"
#include "tarvik/catalogues/price_type_rules.h"
#include "tarvik/catalogues/reference_dictionaries.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/more_controls.h"
#include "tarvik/controls/value_combo.h"
#include "test/support/modal.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <functional>
#include <map>

using namespace tarvik;
using tarvik::test::ProgramFixture;
using tarvik::test::UiScript;
using tarvik::test::onModalAbove;
using tarvik::test::childNamed;
using tarvik::test::shot;

namespace {

// Runs the whole program on the demo database and drives it from a script while its dialogs are
// open. atBackOffice takes the steps, runAs starts the program that carries them out, and the
// expectations follow once it has ended. Inside the steps a handler is set with onModalAbove
// before the action that opens the editor, since that action returns only after the editor closes.
// What the handlers see goes into locals captured by reference, whose starting values make a step
// that was not reached fail later. Stored rows are then read back with sql.
QVariant id(qlonglong v) { return QVariant::fromValue<qlonglong>(v); }

// A press of the left button through the window system, near the widget's left edge
// (where a check box has its box).
void clickBox(QWidget* w)
{
    QWidget* top = w->window();
    // The click goes to the window, so the point is given in its coordinates: a box at (100, 50)
    // that is 20 high is clicked at (108, 60). windowHandle() is null until the window has been
    // created, so the widget has to be on screen.
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, w->mapTo(top, QPoint(8, w->height() / 2)));
}

// Toggles the check mark of one list row from the keyboard. The key is sent to the window, which
// passes it to the widget in focus, so the list takes the focus first; Space then acts on the
// current row, which is why the row is set before the key.
void pressSpaceOnRow(QListWidget* list, int row)
{
    list->setFocus();
    list->setCurrentRow(row);
    QTest::keyClick(list->window()->windowHandle(), Qt::Key_Space);
}

class ReferenceMenu : public ProgramFixture {};

// One catalogue to open and one row to add to it. A field in cleared must stand in defaults too,
// because the check of stored values walks defaults and looks into cleared only for those fields.
struct Case {
    const char* table;
    // The tree node selected before the row is added, and also the GRP_ID expected in the stored
    // row.
    qlonglong folder;
    // Columns of the new row as the editor gets it and as it is stored.
    std::map<QString, int> defaults;
    // Check boxes the user clears before OK, with the value stored then.
    std::map<QString, int> cleared;
};

// Adds one row per case through the real menu and editor, then compares three things for each
// default: the value in the editor's data source, the state of its check box if it has one, and
// the stored column.
TEST_F(ReferenceMenu, EachCatalogueOpensFromTheMenuAndANewRowTakesItsDefaults)
{
    // The modifiers have no root folder: the new modifier goes into a folder of its own.
    sql(QStringLiteral("insert into DIC_MODIFIER_GRP (ID, NAME) values (5499, 'Sauces')"));
    const std::vector<Case> cases = {
        {"DIC_JOB_TITLE", 0, {}, {}},
        {"DIC_LNG", 0, {}, {}},
        {"DIC_CLIENT_STATUS", 0, {}, {}},
        {"DIC_IO_ITEMS", 0, {}, {}},
        // A new refuse reason is a write-off reason unless the box is cleared.
        {"DIC_REFUSE_REASON", 0, {{QStringLiteral("IS_WRITE_OFF"), 1}}, {}},
        {"DIC_REFUSE_REASON", 0, {{QStringLiteral("IS_WRITE_OFF"), 1}}, {{QStringLiteral("IS_WRITE_OFF"), 0}}},
        // A new task type is inactive and of type 0 until edited.
        {"DIC_TASK", 0, {{QStringLiteral("IS_ACTIVE"), 0}, {QStringLiteral("TYPE_ID"), 0}}, {}},
        {"DIC_COOK_STATUSES", 0, {{QStringLiteral("IS_DISPLAY_STATUS_CHANGE"), 0}, {QStringLiteral("IS_OCCUPIES_KITCHEN"), 0}}, {}},
        {"DIC_MODIFIER", 5499, {}, {}},
        {"DIC_ADV_SOURCE", 0, {}, {}},
    };
    // What the script saw of one case. A case given up halfway keeps its false flags, and these
    // fail the expectations after the run.
    struct Seen {
        bool visible = false, opened = false, added = false;
        qlonglong rowId = 0;
        std::map<QString, QVariant> inEditor;
        std::map<QString, bool> boxChecked;
    };
    // Sized before the run so that seen[i] belongs to cases[i]. The index also makes the row names
    // differ: the two refuse reasons become "New 4" and "New 5".
    std::vector<Seen> seen(cases.size());
    QString taskTypeText;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        m->resize(1100, 720);
        for (std::size_t i = 0; i < cases.size(); ++i) {
            const Case& c = cases[i];
            Seen& s = seen[i];
            const QString table = QLatin1String(c.table);
            QAction* a = m->action(QStringLiteral("ac") + table);
            if (!a)
                continue;
            s.visible = a->isVisible() && a->isEnabled();
            a->trigger();
            // Lets the event loop run so that the catalogue's window is there before it is looked
            // up.
            QTest::qWait(30);
            TfDicEx* f = childNamed(m, QStringLiteral("f") + table);
            if (!f)
                continue;
            s.opened = true;
            // Without the folder no row is added: added stays false and the case fails at its
            // assertion.
            if (!f->frTree->SelectNode(c.folder))
                continue;
            QTest::qWait(10);
            const QString name = QStringLiteral("New %1").arg(i);
            onModalAbove(nullptr, [&, name](QWidget* w) {
                auto* ed = qobject_cast<TfBASE_EDITOR*>(w);
                // Some other dialog, such as a message, is closed so that the run does not wait on
                // it for ever.
                if (!ed) {
                    static_cast<QDialog*>(w)->reject();
                    return;
                }
                QTest::keyClicks(ed->edNAME, name);
                // The defaults are read before any box is clicked, so they show what the editor
                // started with and not what the user made of it.
                for (const auto& [field, value] : c.defaults) {
                    s.inEditor[field] = ed->DataSource()->value(field);
                    // A field without a check box leaves no entry in boxChecked. TYPE_ID of the
                    // task is such a field: its control is a combo.
                    if (auto* box = ed->findChild<TUDBCheckBox*>(QStringLiteral("cb") + field))
                        s.boxChecked[field] = box->isChecked();
                }
                for (const auto& [field, value] : c.cleared)
                    if (auto* box = ed->findChild<TUDBCheckBox*>(QStringLiteral("cb") + field))
                        clickBox(box);
                if (auto* task = qobject_cast<TfDIC_TASK_EDITOR*>(ed)) {
                    taskTypeText = task->cbTYPE_ID->currentText();
                    shot(ed, QStringLiteral("task_type_editor.png"));
                }
                ed->accept();
            });
            s.added = f->frMaster->ExecuteGridAction(eacAdd);
            // After the add the grid's query stands on the new row. Its ID is kept because the
            // catalogue is gone when the stored row is checked.
            s.rowId = f->frMaster->qr()->value(QStringLiteral("ID")).toLongLong();
            if (table == QLatin1String("DIC_REFUSE_REASON"))
                shot(f, QStringLiteral("refuse_reasons.png"));
        }
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    // The task type's "beforeOpen" is shown in the user's words.
    EXPECT_FALSE(taskTypeText.isEmpty());
    EXPECT_NE(taskTypeText, QStringLiteral("beforeOpen"));
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        const Seen& s = seen[i];
        SCOPED_TRACE(c.table);
        EXPECT_TRUE(s.visible);
        // The two assertions end the test at the first catalogue that did not open or add, since
        // rowId means nothing without an added row.
        ASSERT_TRUE(s.opened);
        ASSERT_TRUE(s.added);
        const QString table = QLatin1String(c.table);
        const QVariantList row = sql(QStringLiteral("select NAME, GRP_ID from ") + table + QStringLiteral(" where ID = :ID"),
                                     {id(s.rowId)});
        ASSERT_EQ(row.size(), 2);
        EXPECT_EQ(row.value(0).toString(), QStringLiteral("New %1").arg(i));
        EXPECT_EQ(row.value(1).toLongLong(), c.folder);
        for (const auto& [field, value] : c.defaults) {
            SCOPED_TRACE(field.toStdString());
            EXPECT_EQ(s.inEditor.at(field).toInt(), value);
            if (s.boxChecked.count(field)) {
                EXPECT_EQ(s.boxChecked.at(field), value == 1);
            }
            // The value the user left wins over the default: for the second refuse reason the
            // editor showed 1, the box was cleared, and 0 must be stored.
            const int stored = c.cleared.count(field) ? c.cleared.at(field) : value;
            EXPECT_EQ(sql(QStringLiteral("select ") + field + QStringLiteral(" from ") + table + QStringLiteral(" where ID = :ID"),
                          {id(s.rowId)})
                          .value(0)
                          .toInt(),
                      stored);
        }
    }
}

// Opens the editor on five prepared rules and cancels each time, reads the grid's weekday texts,
// then adds a rule with one day cleared. The prepared rules must stay unchanged, because the texts
// and the check of IS_TIME_DISC rely on them afterwards.
TEST_F(ReferenceMenu, TheRuleEditorUnpacksTheWeekdayMaskAndKeepsTheTimesWhileTheWindowIsOff)
{
    struct Mask {
        qlonglong rule;
        int mask;
        std::array<bool, 7> days;  // Monday first
    };
    // Bit d of the mask is day d counted from Monday as 0. So 65 = 1 + 64 is Monday and Sunday,
    // and 3 = 1 + 2 is Monday and Tuesday. 200 = 128 + 64 + 8 lies above 127 and is shown as all
    // seven days, not as the days of its bits.
    const std::vector<Mask> masks = {
        {5411, 127, {true, true, true, true, true, true, true}},
        {5412, 0, {false, false, false, false, false, false, false}},
        {5413, 65, {true, false, false, false, false, false, true}},
        {5414, 200, {true, true, true, true, true, true, true}},
        {5415, 3, {true, true, false, false, false, false, false}},
    };
    // The rules have the time window off but carry 09:30 and 18:15, so the test can tell a
    // disabled time editor from an emptied one.
    for (const Mask& m : masks)
        sql(QStringLiteral("insert into DIC_PRICE_TYPE_RULES (ID, GRP_ID, NAME, DATE_FROM, DATE_TO, IS_TIME_DISC, TIME_FROM, "
                           "TIME_TO, DAYS_OF_WEEK, TYPE_PRICE_ID) values (:ID, 0, :N, '2026-03-01', '2026-03-31', 0, "
                           "'09:30', '18:15', :M, 1)"),
            {id(m.rule), QStringLiteral("Mask %1").arg(m.mask), m.mask});
    bool opened = false;
    std::map<qlonglong, std::array<bool, 7>> checked;
    bool timesOffWhenUnchecked = false, timesKept = false, timesOnAfterClick = false;
    QString text65, text127, text200;
    DayNames names;
    bool added = false;
    qlonglong newRule = 0;
    std::array<bool, 7> newDays{};
    QVariant newIsActive, newIsTime, newDateFrom;
    bool newTimesOff = false;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        m->resize(1200, 720);
        m->action(QStringLiteral("acDIC_PRICE_TYPE_RULES"))->trigger();
        QTest::qWait(30);
        auto* f = qobject_cast<TfDIC_PRICE_TYPE_RULES*>(childNamed(m, QStringLiteral("fDIC_PRICE_TYPE_RULES")));
        if (!f || !f->frTree->SelectNode(0))
            return;
        opened = true;
        QTest::qWait(10);
        dataset::Query* q = f->frMaster->qr();
        q->fetchAll();
        for (const Mask& mk : masks) {
            // locate makes the rule the current row, which the edit action below then opens. A
            // rule that is not found gets no entry in checked and fails after the run.
            if (!q->locate(QStringLiteral("ID"), {id(mk.rule)}))
                continue;
            onModalAbove(nullptr, [&, mk](QWidget* w) {
                auto* ed = qobject_cast<TfDIC_PRICE_TYPE_RULES_EDITOR*>(w);
                if (!ed) {
                    static_cast<QDialog*>(w)->reject();
                    return;
                }
                std::array<bool, 7> days{};
                for (int d = 0; d < 7; ++d)
                    days[static_cast<std::size_t>(d)] = ed->clbDays->item(d)->checkState() == Qt::Checked;
                checked[mk.rule] = days;
                // One rule is enough for the time window. The state and the times are read before
                // the click, and the click must then enable both editors.
                if (mk.rule == 5413) {
                    timesOffWhenUnchecked = !ed->edTIME_FROM->isEnabled() && !ed->edTIME_TO->isEnabled();
                    timesKept = ed->edTIME_FROM->time() == QTime(9, 30) && ed->edTIME_TO->time() == QTime(18, 15);
                    clickBox(ed->cbIS_TIME_DISC);
                    timesOnAfterClick = ed->edTIME_FROM->isEnabled() && ed->edTIME_TO->isEnabled();
                }
                // Cancel drops the click on the time box, so the rule keeps its window off in the
                // database.
                ed->reject();
            });
            f->frMaster->ExecuteGridAction(eacEdit);
        }
        // A failed assertion here leaves only this script, not the test: the rest of the steps are
        // skipped and the body goes on with the starting values.
        ASSERT_TRUE(q->locate(QStringLiteral("ID"), {id(5413)}));
        text65 = f->FillDaysOfWeek(q->value(QStringLiteral("DAYS_OF_WEEK")));
        text127 = f->FillDaysOfWeek(127);
        text200 = f->FillDaysOfWeek(200);
        // Copied out because the names are needed after the program has ended. They are indexed
        // from 1 for Monday to 7 for Sunday, unlike the rows of the list, which start at 0.
        names = f->DaysOfWeek;
        if (auto* sub = qobject_cast<QMdiSubWindow*>(f->parentWidget()))
            sub->resize(1180, 420);
        QTest::qWait(10);
        shot(f, QStringLiteral("price_type_rules.png"));
        onModalAbove(nullptr, [&](QWidget* w) {
            auto* ed = qobject_cast<TfDIC_PRICE_TYPE_RULES_EDITOR*>(w);
            if (!ed) {
                static_cast<QDialog*>(w)->reject();
                return;
            }
            QTest::keyClicks(ed->edNAME, QStringLiteral("Weekdays but Tuesday"));
            // The days are read before Space is pressed, so newDays holds the default of a new
            // rule.
            for (int d = 0; d < 7; ++d)
                newDays[static_cast<std::size_t>(d)] = ed->clbDays->item(d)->checkState() == Qt::Checked;
            newIsActive = ed->DataSource()->value(QStringLiteral("IS_ACTIVE"));
            newIsTime = ed->DataSource()->value(QStringLiteral("IS_TIME_DISC"));
            newDateFrom = ed->DataSource()->value(QStringLiteral("DATE_FROM"));
            newTimesOff = !ed->edTIME_FROM->isEnabled();
            // Row 1 is Tuesday, as rows count from 0. It is worth 2 in the mask, which takes the
            // default 127 down to 125.
            pressSpaceOnRow(ed->clbDays, 1);
            shot(ed, QStringLiteral("price_type_rule_editor.png"));
            ed->accept();
        });
        added = f->frMaster->ExecuteGridAction(eacAdd);
        newRule = q->value(QStringLiteral("ID")).toLongLong();
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    ASSERT_TRUE(opened);
    for (const Mask& mk : masks) {
        SCOPED_TRACE(mk.mask);
        ASSERT_TRUE(checked.count(mk.rule));
        EXPECT_EQ(checked.at(mk.rule), mk.days);
    }
    EXPECT_TRUE(timesOffWhenUnchecked);
    EXPECT_TRUE(timesKept);
    EXPECT_TRUE(timesOnAfterClick);
    // Cancel stored nothing of the edits.
    EXPECT_EQ(sql(QStringLiteral("select IS_TIME_DISC from DIC_PRICE_TYPE_RULES where ID = 5413")).value(0).toInt(), 0);
    // The names of the message "daysofweek" in the user's language, Monday first.
    ASSERT_TRUE(names[1] == QStringLiteral("Mon") || names[1] == QStringLiteral("Пн")) << names[1].toStdString();
    // Days that do not adjoin are listed with a comma, while the full week on the next line is
    // written as a range from the first day to the last.
    EXPECT_EQ(text65, names[1] + QLatin1Char(',') + names[7]);
    EXPECT_EQ(text127, names[1] + QLatin1Char('-') + names[7]);
    // The grid writes a mask above 127 as the editor shows it.
    EXPECT_EQ(text200, text127);
    ASSERT_TRUE(added);
    EXPECT_EQ(newDays, (std::array<bool, 7>{true, true, true, true, true, true, true}));
    EXPECT_EQ(newIsActive.toInt(), 1);
    EXPECT_EQ(newIsTime.toInt(), 0);
    EXPECT_TRUE(newTimesOff);
    // The default date is compared with the date of the database server and not with the clock of
    // the test. RDB$DATABASE has exactly one row, so the select gives one value.
    EXPECT_EQ(newDateFrom.toDate(), sql(QStringLiteral("select current_date from RDB$DATABASE")).value(0).toDate());
    // Tuesday (2) cleared from every day.
    EXPECT_EQ(sql(QStringLiteral("select DAYS_OF_WEEK from DIC_PRICE_TYPE_RULES where ID = :ID"), {id(newRule)}).value(0).toInt(),
              125);
}

} // namespace
