/*
 * Tests the filter editors of the organisations and shifts lists in both their uses: as a filter
 * on the open list and as a filter folder saved in the tree. A test first inserts its own rows,
 * then opens the form, fills in the editor through a prepared modal script and compares the ids
 * the grid shows. Folder tests go on to find the new folder in the database and select it, so the
 * list is built from the stored conditions. Some conditions are also checked directly, as text or
 * through the list procedure.
 */
#include "tarvik/catalogues/cheques_journal.h"
#include "tarvik/catalogues/counterparties.h"
#include "tarvik/catalogues/list_filters.h"

#include "tarvik/core/main_sql.h"
#include "tarvik/forms/tests/demo_form_fixture.h"
#include "tarvik/forms/uLookupEdit.h"
#include "test/support/modal.h"

#include <QDir>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace tarvik;
using tarvik::test::ModalScript;

namespace {

QVariant id(qlonglong v)
{
    return QVariant::fromValue<qlonglong>(v);
}

// Finds the button by its object name, so renaming it in the form breaks the tests that use it. A
// missing button ends this helper but not its caller.
void click(QWidget* w, const char* button)
{
    auto* b = w->findChild<QPushButton*>(QLatin1String(button));
    ASSERT_TRUE(b) << button;
    b->click();
}

// The ids the list shows.
QList<qlonglong> shownIds(uGeoGrid::TfrGrid* grid)
{
    QList<qlonglong> ids;
    dataset::Query* q = grid->qr();
    // A list without an open query counts as empty, so the caller's comparison fails with a
    // readable difference instead of the test reading from a missing query.
    if (!q || !q->isActive())
        return ids;
    q->fetchAll();
    for (int r = 0; r < q->rowCount(); ++r)
        ids << q->cellValue(r, q->fieldIndex(QStringLiteral("ID"))).toLongLong();
    return ids;
}

// Picks the row of this id in the catalogue the lookup's button opens.
void pickThroughButton(uLookup::TUButtonEdit* edit, qlonglong row)
{
    bool picked = false;
    // Has to be set up before the mouse click below, which does not return until the catalogue is
    // closed.
    tarvik::test::onNextModal([&](QWidget* w) {
        auto* picker = qobject_cast<TfDicEx*>(w);
        ASSERT_TRUE(picker);
        // The root node is selected so that the row can be found whatever group it belongs to.
        picker->frTree->SelectNode(0);
        QTest::qWait(5);
        picked = picker->frMaster->qr() && picker->frMaster->qr()->locate(QStringLiteral("ID"), {id(row)});
        // The catalogue is closed either way. If the row is missing it is cancelled, so the click
        // can return and the failure is reported afterwards with the row's id.
        if (picked)
            picker->accept();
        else
            picker->reject();
    });
    QTest::mouseClick(edit->pickButton(), Qt::LeftButton);
    EXPECT_TRUE(picked) << row;
    EXPECT_EQ(edit->Value().toLongLong(), row);
}

using L = QList<qlonglong>;

template <class Form> class FilterTest : public tarvik::test::DemoFormTest<Form> {
protected:
    QVariant other(const QString& sql, const TParams& params = {}) { return DBExecValue(*this->m_other, sql, params); }
};

using OrganisationsFilter = FilterTest<TfDIC_ORG>;

TEST_F(OrganisationsFilter, TheEmployeeChosenInTheFilterLeavesHisOrganisationsOnly)
{
    for (const auto& [org, name] : {std::pair{811, "Alpha"}, {812, "Beta"}, {813, "Gamma"}})
        run(QStringLiteral("insert into DIC_ORG (ID, GRP_ID, NAME) values (?, 0, ?)"), {id(org), QLatin1String(name)});
    run(QStringLiteral("insert into DIC_EMPLOYEE (ID, USER_ID, CODE_NAME) values (811, null, 'Ivan')"));
    run(QStringLiteral("insert into DIC_EMPLOYEE (ID, USER_ID, CODE_NAME) values (812, null, 'Olga')"));
    // Each pair is an organisation, then an employee. Both tables use numbers from 811 on, so
    // {813, 811} links organisation 813 to employee 811. Ivan therefore has 811 and 813, and Olga
    // has 812.
    for (const auto& [org, employee] : {std::pair{811, 811}, {813, 811}, {812, 812}})
        run(QStringLiteral("execute procedure Z$DIC_ORG_EMPLOYEE_I(?, ?)"), {id(org), id(employee)});

    TfDIC_ORG* f = openForm(900, 520);
    ASSERT_TRUE(f->frTree->SelectNode(0));
    QTest::qWait(5);
    ASSERT_TRUE(f->frMaster->acExcFilter && f->frMaster->acExcFilter->isVisible());
    QString text;
    ModalScript script;
    script.then([&](QWidget* w) {
        auto* editor = qobject_cast<TfDIC_ORG_FILTER_EDITOR*>(w);
        ASSERT_TRUE(editor);
        pickThroughButton(editor->edEMPLOYEE_ID, 811);
        // The condition is read while the editor is still open; OK closes it.
        text = editor->GetFilter();
        editor->grab().save(QDir::tempPath() + QStringLiteral("/org_filter_editor.png"));
        click(editor, "btOk");
    });
    f->frMaster->acExcFilter->trigger();
    EXPECT_TRUE(script.done());
    EXPECT_EQ(
        text.trimmed(),
        QStringLiteral("exists(select first 1 1 from DIC_ORG_EMPLOYEE E where E.ORG_ID = ID and E.EMPLOYEE_ID = 811)"));
    EXPECT_EQ(shownIds(f->frMaster), (L{811, 813}));

    // The employee's condition with others after it, and texts that only look like it.
    const QString head =
        QStringLiteral(" exists(select first 1 1 from DIC_ORG_EMPLOYEE E where E.ORG_ID = ID and E.EMPLOYEE_ID = ");
    // The shared beginning stops after "EMPLOYEE_ID = ", so each text supplies the number and the
    // closing bracket itself. With 811) AND NAME = 'Gamma', employee 811 gives 811 and 813, and
    // the name leaves 813. The refused texts add something inside the bracket, an "or" after it,
    // or a second query.
    struct Case {
        QString filter;
        L ids;
        bool refused;
    };
    for (const Case& c :
         {Case{head + QStringLiteral("811) AND NAME = 'Gamma'"), L{813}, false},
          Case{head + QStringLiteral("812) "), L{812}, false}, Case{head + QStringLiteral("811 or 1 = 1) "), L{}, true},
          Case{head + QStringLiteral("811) or ID > 0"), L{}, true},
          Case{head + QStringLiteral("811) AND exists(select 1 from SEC_USERS)"), L{}, true}}) {
        TResults rows;
        bool refused = false;
        try {
            // The range keeps the demo's own organisations out of the result, so the expected ids
            // depend on the three rows inserted above alone. A refused text arrives as an
            // exception.
            DBSelectRows(*m_other,
                         QStringLiteral("select R_ID from Z$DIC_ORG_LIST_S(0, ?) where R_ID between 811 and 813"),
                         {c.filter}, rows);
        } catch (const std::exception&) {
            refused = true;
        }
        L ids;
        for (const TParams& r : rows)
            ids << r.value(0).toLongLong();
        EXPECT_EQ(refused, c.refused) << c.filter.toStdString();
        EXPECT_EQ(ids, c.ids) << c.filter.toStdString();
    }
}

TEST_F(OrganisationsFilter, AFilterFolderOfAnEmployeeShowsHisOrganisations)
{
    for (const auto& [org, name] : {std::pair{821, "Delta"}, {822, "Epsilon"}})
        run(QStringLiteral("insert into DIC_ORG (ID, GRP_ID, NAME) values (?, 0, ?)"), {id(org), QLatin1String(name)});
    run(QStringLiteral("insert into DIC_EMPLOYEE (ID, USER_ID, CODE_NAME) values (821, null, 'Petro')"));
    // Organisation 822 is linked to employee 821, while organisation 821 has no employee. Mixing
    // up the two ids would list 821 instead of 822.
    run(QStringLiteral("execute procedure Z$DIC_ORG_EMPLOYEE_I(822, 821)"));
    TfDIC_ORG* f = openForm(900, 520);
    ASSERT_TRUE(f->frTree->SelectNode(0));
    QTest::qWait(5);
    ASSERT_TRUE(f->frTree->acAddDynSubNode->isVisible() && f->frTree->acAddDynSubNode->isEnabled());
    ModalScript script;
    script.then([&](QWidget* w) {
        auto* editor = qobject_cast<TfDIC_ORG_FILTER_EDITOR*>(w);
        ASSERT_TRUE(editor);
        // The apostrophe in the name checks that saving the folder copes with a quote; the select
        // below has to double it.
        QTest::keyClicks(editor->edNAME, QStringLiteral("Petro's"));
        pickThroughButton(editor->edEMPLOYEE_ID, 821);
        click(editor, "btOk");
    });
    f->frTree->acAddDynSubNode->trigger();
    EXPECT_TRUE(script.done());
    // A folder that was not saved gives a null value, which converts to 0 and is stopped by the
    // check for a positive id.
    const qlonglong folder =
        other(QStringLiteral("select ID from DIC_ORG_GRP where NAME = 'Petro''s' and IS_FILTER = 1")).toLongLong();
    ASSERT_GT(folder, 0);
    // The chosen employee is kept as text in INT_FILTER, under the folder's id and the parameter's
    // name.
    EXPECT_EQ(other(QStringLiteral("select PARAM_VALUE_STR from INT_FILTER where GRP_ID = ? and PARAM_NAME = "
                                   "'EMPLOYEE_ID'"),
                    {id(folder)})
                  .toString(),
              QStringLiteral("821"));
    ASSERT_TRUE(f->frTree->SelectNode(folder));
    QTest::qWait(5);
    EXPECT_EQ(shownIds(f->frMaster), (L{822}));
}

using ShiftsFilter = FilterTest<TfJOR_SHIFTS>;

TEST_F(ShiftsFilter, ToTimesAreExclusiveAndStateAndSubdivisionNarrowTheShifts)
{
    // The smallest and the largest id give two different subdivisions without naming either; with
    // a single subdivision in the data the test stops here.
    const QVariant first = other(QStringLiteral("select min(ID) from DIC_SUBDIVISION"));
    const QVariant second = other(QStringLiteral("select max(ID) from DIC_SUBDIVISION"));
    ASSERT_NE(first, second);
    struct Shift {
        int id;
        const char* start;
        int state;
        QVariant subdivision;
    };
    // Shift 642 starts exactly at midnight and tests the edge of the To time. Shift 641 alone has
    // state 1, and 643 alone belongs to the second subdivision, so each condition has its own
    // distinct answer.
    for (const Shift& s : {Shift{641, "2026-03-01 10:00:00", 1, first}, Shift{642, "2026-03-02 00:00:00", 0, first},
                           Shift{643, "2026-03-02 09:00:00", 0, second}})
        run(QStringLiteral(
                "insert into JOR_SHIFTS (ID, GRP_ID, NUM, DT_START, DOC_STATE, SUBDIVISION_ID) values (?, 0, "
                "'F', ?, ?, ?)"),
            {id(s.id), QLatin1String(s.start), s.state, s.subdivision});
    TfJOR_SHIFTS* f = openForm(900, 520);
    ASSERT_TRUE(f->frTree->SelectNode(0));
    QTest::qWait(5);
    const QDateTime march1(QDate(2026, 3, 1), QTime(0, 0));
    const QDateTime march2(QDate(2026, 3, 2), QTime(0, 0));
    // The demo's shifts, before 1 March or after 2 March, are left out by every run below.
    auto filterWith = [&](const std::function<void(TfJOR_SHIFTS_FILTER_EDITOR&)>& set) {
        ModalScript script;
        script.then([&](QWidget* w) {
            auto* editor = qobject_cast<TfJOR_SHIFTS_FILTER_EDITOR*>(w);
            ASSERT_TRUE(editor);
            // These bounds go in before the caller's settings are applied, so a caller can replace
            // them, as the first run does with the To time.
            editor->dtFROM_DT_START->SetValue(march1);
            editor->dtTO_DT_START->SetValue(march2.addDays(1));
            set(*editor);
            editor->grab().save(QDir::tempPath() + QStringLiteral("/shifts_filter_editor.png"));
            click(editor, "btOk");
        });
        f->frMaster->acExcFilter->trigger();
        EXPECT_TRUE(script.done());
        return shownIds(f->frMaster);
    };
    // A To time at midnight keeps out the shifts of that day, the one started at midnight too.
    EXPECT_EQ(filterWith([&](TfJOR_SHIFTS_FILTER_EDITOR& e) { e.dtTO_DT_START->SetValue(march2); }), (L{641}));
    // The index in the combo box is one higher than the stored state: index 1 finds the shifts
    // with state 0, and index 2 the one with state 1.
    EXPECT_EQ(filterWith([](TfJOR_SHIFTS_FILTER_EDITOR& e) { e.cbSTATE->setCurrentIndex(1); }), (L{642, 643}));
    EXPECT_EQ(filterWith([](TfJOR_SHIFTS_FILTER_EDITOR& e) { e.cbSTATE->setCurrentIndex(2); }), (L{641}));
    EXPECT_EQ(filterWith([&](TfJOR_SHIFTS_FILTER_EDITOR& e) {
                  e.cbSTATE->setCurrentIndex(1);
                  pickThroughButton(e.edSUBDIVISION_ID, second.toLongLong());
              }),
              (L{643}));
    // A stop time: only the shift stopped before it.
    run(QStringLiteral("update JOR_SHIFTS set DT_STOP = '2026-03-01 22:00:00' where ID = 641"));
    // Shifts 642 and 643 were inserted without a stop time, and a comparison with null is not true
    // in SQL, so they drop out here.
    EXPECT_EQ(filterWith([&](TfJOR_SHIFTS_FILTER_EDITOR& e) {
                  e.dtTO_DT_STOP->SetValue(QDateTime(QDate(2026, 3, 1), QTime(23, 0)));
              }),
              (L{641}));
    // The same conditions from a filter folder's stored times.
    EXPECT_EQ(ShiftsPeriodCondition(QStringLiteral("TO_DT_START"), march2),
              QStringLiteral(" (DT_START < '2026-03-02 00:00:00') and "));
    // An unset time gives no text at all, whereas a set one ends in "and", ready for the next
    // condition.
    EXPECT_EQ(ShiftsPeriodCondition(QStringLiteral("FROM_DT_STOP"), QVariant()), QString());
}

TEST_F(ShiftsFilter, AFilterFolderKeepsItsTimesAndAToTimeAtMidnightKeepsOutThatDay)
{
    // One shift starts during 1 April and the other at the very moment the To time names. With an
    // inclusive comparison the folder would show both.
    for (const auto& [shift, start] : {std::pair{651, "2026-04-01 10:00:00"}, {652, "2026-04-02 00:00:00"}})
        run(QStringLiteral("insert into JOR_SHIFTS (ID, GRP_ID, NUM, DT_START, DOC_STATE) values (?, 0, 'T', ?, 0)"),
            {id(shift), QLatin1String(start)});
    TfJOR_SHIFTS* f = openForm(900, 520);
    ASSERT_TRUE(f->frTree->SelectNode(0));
    QTest::qWait(5);
    ASSERT_TRUE(f->frTree->acAddDynSubNode->isEnabled());
    ModalScript script;
    script.then([&](QWidget* w) {
        auto* editor = qobject_cast<TfJOR_SHIFTS_FILTER_EDITOR*>(w);
        ASSERT_TRUE(editor);
        QTest::keyClicks(editor->edNAME, QStringLiteral("First of April"));
        editor->dtFROM_DT_START->SetValue(QDateTime(QDate(2026, 4, 1), QTime(0, 0)));
        editor->dtTO_DT_START->SetValue(QDateTime(QDate(2026, 4, 2), QTime(0, 0)));
        editor->grab().save(QDir::tempPath() + QStringLiteral("/shifts_filter_folder.png"));
        click(editor, "btOk");
    });
    f->frTree->acAddDynSubNode->trigger();
    EXPECT_TRUE(script.done());
    const qlonglong folder =
        other(QStringLiteral("select ID from JOR_SHIFTS_GRP where NAME = 'First of April' and IS_FILTER = 1"))
            .toLongLong();
    ASSERT_GT(folder, 0);
    // Selecting the folder applies the times saved with it; nothing is entered in the editor
    // again. Shift 651 at 10:00 on 1 April lies inside them, and 652 equals the To time and stays
    // out.
    ASSERT_TRUE(f->frTree->SelectNode(folder));
    QTest::qWait(5);
    EXPECT_EQ(shownIds(f->frMaster), (L{651}));
}

} // namespace
