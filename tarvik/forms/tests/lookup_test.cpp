/*
 * Checks how a record or a tree node is chosen from a catalogue, by a lookup edit, by the DicGet
 * functions and by the installed pickers. Typed text is first turned into a condition on the name:
 * one matching row is taken at once, while several matches open the catalogue as a modal form. A
 * ModalScript answers that form, so its step is queued before the click or call that opens it.
 * Cancel in a lookup edit keeps the old value, while the functions return nothing.
 */
#include "tarvik/forms/uLookupEdit.h"

#include "common/fbsql/connection.h"
#include "common/sql/sql_helpers.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/more_controls.h"
#include "tarvik/core/fire_data.h"
#include "tarvik/core/form_services.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/forms/tests/demo_form_fixture.h"
#include "test/support/modal.h"
#include "test/support/temp_database.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace tarvik;
using tarvik::test::ModalScript;

namespace {

using tarvik::test::DemoCatalogue;

// A lookup edit on the demo catalogue; one more row holds a quote in its name.
class LookupEdit : public tarvik::test::DemoFormTest<DemoCatalogue> {
protected:
    // The base SetUp runs first, since the insert and the edit need its database. The added name
    // has a quote in it, so typed text that was not escaped would break the query.
    void SetUp() override
    {
        DemoFormTest::SetUp();
        run(QStringLiteral("insert into DIC_DEMO (ID, GRP_ID, NAME, PRICE) values (10, 4, 'O''Neil тарт', 70)"));
        m_edit = std::make_unique<uLookup::TUButtonEdit>();
        // A factory and not a form: the edit makes a catalogue when it needs one.
        m_edit->setfDIC([] { return new DemoCatalogue; });
        m_edit->LookupKeyField = QStringLiteral("ID");
        m_edit->setLookupTable(QStringLiteral("DIC_DEMO"));
        m_edit->setLookupField(QStringLiteral("NAME"));
        m_edit->CanMultiSelect = false;
        m_edit->show();
    }
    void TearDown() override
    {
        // The edit goes before the base class takes down what it was built on.
        m_edit.reset();
        DemoFormTest::TearDown();
    }
    // Stands in for the keyboard: setText alone does not emit textEdited, and the edit would not
    // know that its text was typed.
    void type(const QString& text)
    {
        m_edit->Editor()->setText(text);
        Q_EMIT m_edit->Editor()->textEdited(text);
    }

    std::unique_ptr<uLookup::TUButtonEdit> m_edit;
};

// The cases run on one edit, so each starts from the value the last one left. They cover a
// different letter case ("ча" finds "Чай") and a quote.
TEST_F(LookupEdit, AUniqueTypedBeginningFillsTheValueWithoutTheCatalogue)
{
    m_edit->setValue(1);
    EXPECT_EQ(m_edit->Text(), QStringLiteral("Кава"));
    struct Case {
        QString typed;
        qlonglong id;
        QString shown;
    };
    const Case cases[] = {
        {QStringLiteral("ча"), 2, QStringLiteral("Чай")},
        {QStringLiteral("O'N"), 10, QStringLiteral("O'Neil тарт")},
        {QStringLiteral("бор"), 3, QStringLiteral("Борщ")},
    };
    for (const Case& c : cases) {
        type(c.typed);
        // No window may come up: the pick returns at once.
        QTest::mouseClick(m_edit->pickButton(), Qt::LeftButton);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_EQ(m_edit->Value().toLongLong(), c.id) << c.typed.toStdString();
        EXPECT_EQ(m_edit->Text(), c.shown);
        // The typed text has been replaced by a record, so it must not count as typed any longer;
        // otherwise the next pick would search for it again.
        EXPECT_FALSE(m_edit->Modified);
    }
}

// Goes through the ways a pick can end in turn: Cancel, OK with a row, and then the clear button
// and a value of 0.
TEST_F(LookupEdit, CancelInThePickerKeepsThePreviousValue)
{
    m_edit->setValue(2);
    ModalScript script;
    script.then([](QWidget* w) {
        auto* form = static_cast<TfDicEx*>(w);
        // The picker opened on the value's group with its row current.
        EXPECT_EQ(form->frMaster->qr()->value(QStringLiteral("ID")).toLongLong(), 2);
        form->reject();
    });
    QTest::mouseClick(m_edit->pickButton(), Qt::LeftButton);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(m_edit->Value().toLongLong(), 2);
    EXPECT_EQ(m_edit->Text(), QStringLiteral("Чай"));
    // A text that matches several rows shows the catalogue; OK there takes its row.
    type(QStringLiteral("%"));
    script.then([](QWidget* w) {
        auto* form = static_cast<TfDicEx*>(w);
        form->frMaster->qr()->fetchAll();
        EXPECT_EQ(form->frMaster->RecordCount(), 4);
        ASSERT_TRUE(form->frMaster->qr()->locate(QStringLiteral("ID"), {3}));
        form->accept();
    });
    QTest::mouseClick(m_edit->pickButton(), Qt::LeftButton);
    EXPECT_EQ(m_edit->Value().toLongLong(), 3);
    // The clear button empties it; 0 reads as no value.
    QTest::mouseClick(m_edit->clearButton(), Qt::LeftButton);
    EXPECT_FALSE(m_edit->Value().isValid());
    m_edit->setValue(0);
    EXPECT_FALSE(m_edit->Value().isValid());
    EXPECT_EQ(m_edit->Text(), QString());
}

TEST_F(LookupEdit, DicGetRecordFiltersByTheTypedTextOfALookupComboAndDropsMarkedRows)
{
    TUDBLookupCombo combo;
    // Names the column that the typed text is compared with.
    combo.LookupResultField = QStringLiteral("NAME");
    combo.setText(QStringLiteral("ча"));
    Q_EMIT combo.textEdited(combo.text());
    // One row begins so (whatever the letter case): it comes back without the catalogue.
    EXPECT_EQ(DicGetRecord(QVariant(), new DemoCatalogue, &combo).toLongLong(), 2);
    // Without typing the catalogue shows; Cancel gives no record, whatever the start value.
    ModalScript script;
    script.then([](QWidget* w) { static_cast<TfDicEx*>(w)->reject(); });
    // The start value 3 only places the catalogue; after Cancel it is not handed back, so a caller
    // can tell Cancel from a choice.
    EXPECT_FALSE(DicGetRecord(3, new DemoCatalogue, nullptr).isValid());
    // Rows marked and OK: the marks are dropped, no record.
    script.then([](QWidget* w) {
        auto* form = static_cast<TfDicEx*>(w);
        // Two marks are no answer for a function that returns one record, and the current row is
        // not taken in their place.
        const TArVar marks{1, 2};
        form->frMaster->setSelectedValueMem(&marks);
        form->accept();
    });
    EXPECT_FALSE(DicGetRecord(QVariant(), new DemoCatalogue, nullptr).isValid());
    EXPECT_TRUE(script.done());
}

// result goes in and out. With a widget that is no catalogue it keeps its 7; with one, OK replaces
// it by the ID of the selected node.
TEST_F(LookupEdit, DicGetNodePicksOnACatalogueAndLeavesTheResultOfAnyOtherForm)
{
    QWidget plain;
    QVariant result = 7;
    DicGetNode(1, &plain, result);
    EXPECT_EQ(result.toInt(), 7);
    DemoCatalogue form;
    ModalScript script;
    script.then([](QWidget* w) {
        auto* f = static_cast<TfDicEx*>(w);
        EXPECT_EQ(f->frTree->Tree()->idOf(f->frTree->Selected()), 1);
        ASSERT_TRUE(f->frTree->SelectNode(3));
        f->accept();
    });
    DicGetNode(1, &form, result);
    EXPECT_EQ(result.toLongLong(), 3);
}

// The pickers know a catalogue by its form name. The third argument picks a tree node instead of a
// record, and the fourth allows several records: marks {1, 3} come back as both IDs.
TEST_F(LookupEdit, TheInstalledPickersAnswerByCatalogueFormName)
{
    InstallCataloguePickers([](const QString& name) -> TDicClass {
        if (name == QLatin1String("fDIC_DEMO"))
            return [] { return new DemoCatalogue; };
        // An empty factory means an unknown name, and the picker then answers with an empty list
        // and opens no window.
        return {};
    });
    // The services are global, so they are reset when the test ends, also when an ASSERT leaves it
    // early. Otherwise later tests would find these pickers installed.
    struct Guard {
        ~Guard() { formServices() = FormServices{}; }
    } guard;
    const auto& pick = formServices().pickRecords;
    ASSERT_TRUE(pick);
    EXPECT_TRUE(pick(nullptr, QStringLiteral("fDIC_NONE"), false, true).isEmpty());
    ModalScript script;
    script.then([](QWidget* w) {
        auto* f = static_cast<TfDicEx*>(w);
        const TArVar marks{1, 3};
        f->frMaster->setSelectedValueMem(&marks);
        f->accept();
    });
    EXPECT_EQ(pick(nullptr, QStringLiteral("fDIC_DEMO"), false, true), (QVariantList{1, 3}));
    script.then([](QWidget* w) {
        auto* f = static_cast<TfDicEx*>(w);
        // The node is selected first, so that row 2 is in the list when it is looked for.
        ASSERT_TRUE(f->frTree->SelectNode(1));
        f->frMaster->qr()->fetchAll();
        ASSERT_TRUE(f->frMaster->qr()->locate(QStringLiteral("ID"), {2}));
        f->accept();
    });
    EXPECT_EQ(pick(nullptr, QStringLiteral("fDIC_DEMO"), false, false), QVariantList{2});
    script.then([](QWidget* w) {
        auto* f = static_cast<TfDicEx*>(w);
        ASSERT_TRUE(f->frTree->SelectNode(3));
        f->accept();
    });
    EXPECT_EQ(pick(nullptr, QStringLiteral("fDIC_DEMO"), true, false), QVariantList{3});
    script.then([](QWidget* w) { static_cast<TfDicEx*>(w)->reject(); });
    EXPECT_TRUE(pick(nullptr, QStringLiteral("fDIC_DEMO"), true, false).isEmpty());
    EXPECT_TRUE(script.done());
}

// The first argument is put before the column as it is, and may be empty. The last one chooses
// between a beginning, 'ai%', and a match anywhere, '%ai%'. A quote in the text is doubled.
TEST(LookupFilter, TypedTextIsALiteral)
{
    EXPECT_EQ(uLookup::TypedTextFilter(QStringLiteral("G."), QStringLiteral("NAME"), QStringLiteral("O'N"), false),
              QStringLiteral("upper(G.NAME) like upper('O''N%')"));
    EXPECT_EQ(uLookup::TypedTextFilter(QString(), QStringLiteral("NAME"), QStringLiteral("ai"), true),
              QStringLiteral("upper(NAME) like upper('%ai%')"));
}

}  // namespace
