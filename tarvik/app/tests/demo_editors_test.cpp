/*
 * Opens the demo catalogue and journal, drives their modal editors with scripted steps and checks
 * what the editors show and what reaches the tables. A test opens its form, moves to the row it
 * needs, sets up a ModalScript and only then calls ExecuteGridAction, which returns once the
 * editor has closed. Values collected inside a step are checked after that, and saved data is
 * selected through m_other instead of the form's own query. A picker opened from within a step is
 * handled by a separate timer, because the script is still busy with the editor.
 */
#include "tarvik/app/demo_catalogue.h"
#include "tarvik/app/demo_editors.h"

#include "tarvik/controls/check_lists.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/more_controls.h"
#include "tarvik/forms/tests/demo_form_fixture.h"
#include "test/support/modal.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace tarvik;
using tarvik::test::ModalScript;

namespace {

// The demo forms as the menu makes them, kept by the test instead of closing themselves.
class DemoCatalogue : public TfDIC_DEMO {
public:
    // Qt deletes a widget with this attribute as soon as it closes, which would leave the test
    // with a dangling pointer. It is cleared here, after the base constructor has run, so that a
    // value set there does not win.
    DemoCatalogue() : TfDIC_DEMO(1) { setAttribute(Qt::WA_DeleteOnClose, false); }
};
class DemoJournal : public TfJOR_DEMO {
public:
    DemoJournal() : TfJOR_DEMO(1) { setAttribute(Qt::WA_DeleteOnClose, false); }
};

// Writes under the folder named by TARVIK_BINARY_DIR, which has to be set for the path to be
// meaningful. mkpath also succeeds when the folder already exists, and a picture that cannot be
// saved fails the test without stopping it.
void saveShot(QWidget* w, const QString& name)
{
    const QString dir = qEnvironmentVariable("TARVIK_BINARY_DIR") + QStringLiteral("/screenshots");
    QDir().mkpath(dir);
    EXPECT_TRUE(w->grab().save(dir + QLatin1Char('/') + name));
}

// The editors in the first language, as the main window sets it after the login.
template <class Form> class DemoEditorTest : public tarvik::test::DemoFormTest<Form> {
protected:
    void SetUp() override
    {
        // The base setup is called by its qualified name, as a plain SetUp() would call this
        // method again. The language is set after it, so the base cannot overwrite the value, and
        // before a test opens its form.
        tarvik::test::DemoFormTest<Form>::SetUp();
        MainGridFrameSources().UserLngID = 1;
    }
};
using DemoGoodsEditor = DemoEditorTest<DemoCatalogue>;
using DemoLineEditor = DemoEditorTest<DemoJournal>;

}  // namespace

// Changes the price first and the name second, so the typed price also has to survive the focus
// leaving its field before the editor is accepted.
TEST_F(DemoGoodsEditor, EditingAGoodsRowShowsItsNameAndPriceAndTheTypedPriceIsCommitted)
{
    DemoCatalogue* f = openForm(760, 440);
    dataset::Query* q = f->frMaster->qr();
    ASSERT_TRUE(q && q->isActive());
    // The edit action works on the current row, so this choice decides which item the editor
    // shows.
    ASSERT_TRUE(q->locate(QStringLiteral("ID"), {1}));
    bool seen = false;
    ModalScript script;
    script.then([&](QWidget* w) {
        auto* editor = qobject_cast<TfDIC_DEMO_EDITOR*>(w);
        if (!editor) {
            // The unexpected dialog is closed before FAIL, because FAIL leaves the lambda at once
            // and an open modal dialog would keep ExecuteGridAction from returning.
            static_cast<QDialog*>(w)->reject();
            FAIL() << w->metaObject()->className();
        }
        seen = true;
        EXPECT_EQ(editor->edNAME->text(), QStringLiteral("Кава"));
        EXPECT_EQ(editor->edPRICE->text(), QStringLiteral("45.00"));
        EXPECT_EQ(editor->lPRICE->text(), QStringLiteral("Ціна"));
        EXPECT_EQ(editor->windowTitle(), QStringLiteral("Товар"));
        saveShot(editor, QStringLiteral("demo_goods_editor.png"));
        editor->edPRICE->setFocus();
        // With everything selected, the first typed key replaces the old price instead of adding
        // to it.
        editor->edPRICE->selectAll();
        QTest::keyClicks(editor->edPRICE, QStringLiteral("47.5"));
        editor->edNAME->setFocus();
        // Moves the cursor to the end without selecting, so the typed text is appended: "Кава"
        // becomes "Кава latte".
        editor->edNAME->end(false);
        QTest::keyClicks(editor->edNAME, QStringLiteral(" latte"));
        editor->accept();
    });
    ASSERT_TRUE(f->frMaster->ExecuteGridAction(eacEdit));
    EXPECT_TRUE(seen);
    // Reads the saved row back from the table, so the check does not rest on what the form's query
    // still holds.
    const TParams row = [this] {
        TParams r;
        DBSelectRow(*m_other, QStringLiteral("select NAME, PRICE from DIC_DEMO where ID = 1"), {}, r);
        return r;
    }();
    EXPECT_EQ(row.value(0).toString(), QStringLiteral("Кава latte"));
    EXPECT_DOUBLE_EQ(row.value(1).toDouble(), 47.5);
}

TEST_F(DemoLineEditor, ALineTakesPickedGoodsAndRefusesAQuantityWhoseSumCannotBeHeld)
{
    DemoJournal* f = openForm(820, 520);
    dataset::Query* docs = f->frMaster->qr();
    ASSERT_TRUE(docs && docs->isActive());
    ASSERT_TRUE(docs->locate(QStringLiteral("ID"), {6}));  // today's second sale: 3 x tea at 30
    dataset::Query* lines = f->frDetail->qr();
    ASSERT_TRUE(lines && lines->isActive());
    ASSERT_TRUE(lines->locate(QStringLiteral("ID"), {8}));

    bool seen = false;
    ModalScript script;
    script.then([&](QWidget* w) {
        auto* editor = qobject_cast<TfJOR_DEMO_DT_EDITOR*>(w);
        if (!editor) {
            static_cast<QDialog*>(w)->reject();
            FAIL() << w->metaObject()->className();
        }
        seen = true;
        EXPECT_EQ(editor->edDEMO_ID->text(), QStringLiteral("Чай"));
        EXPECT_EQ(editor->edPRICE->text(), QStringLiteral("30.00"));
        // 3 x 30.00 gives 90.00. The price is read-only here and changes only with the goods, as
        // the picker shows further down.
        EXPECT_EQ(editor->edSUM->text(), QStringLiteral("90.00"));
        EXPECT_TRUE(editor->edPRICE->isReadOnly());
        saveShot(editor, QStringLiteral("demo_line_editor.png"));

        // Twelve nines times 30 fits a money column; a thirteenth digit would not.
        editor->edQTY->setFocus();
        editor->edQTY->selectAll();
        // Fourteen digits are typed and the last two are refused. Twelve nines give a sum of
        // 29999999999970, while a thirteenth would make it 299999999999970.
        QTest::keyClicks(editor->edQTY, QString(14, QLatin1Char('9')));
        EXPECT_EQ(editor->edQTY->text(), QString(12, QLatin1Char('9')));
        editor->edQTY->selectAll();
        QTest::keyClicks(editor->edQTY, QStringLiteral("4"));
        // 4 x 30.00. The sum follows the typing, since the focus has not left the quantity yet.
        EXPECT_EQ(editor->edSUM->text(), QStringLiteral("120.00"));

        // "..." opens the demo catalogue as a picker; coffee is picked. (The script's own
        // timer is busy with this step, so the picker gets a timer of its own.)
        bool picked = false;
        QTimer pickerTimer;
        pickerTimer.setInterval(5);
        QObject::connect(&pickerTimer, &QTimer::timeout, [&] {
            // Until the picker opens, the active modal widget is the editor itself, so the cast
            // gives null and the timer simply tries again.
            auto* dic = qobject_cast<TfDicEx*>(QApplication::activeModalWidget());
            if (!dic || picked)
                return;
            // Set before the picker is touched, so a further tick during the calls below does
            // nothing.
            picked = true;
            EXPECT_TRUE(dic->frMaster->qr()->locate(QStringLiteral("ID"), {1}));
            dic->accept();
        });
        pickerTimer.start();
        // The click returns only after the picker has closed, so the timer can be stopped and
        // picked read right after it.
        editor->edDEMO_ID->Button()->click();
        pickerTimer.stop();
        EXPECT_TRUE(picked);
        EXPECT_EQ(editor->edDEMO_ID->text(), QStringLiteral("Кава"));
        EXPECT_EQ(editor->edPRICE->text(), QStringLiteral("45.00"));
        editor->edQTY->setFocus();
        // The quantity of 4 is kept and the new price applies: 4 x 45.00 is 180.00.
        EXPECT_EQ(editor->edSUM->text(), QStringLiteral("180.00"));
        editor->accept();
    });
    ASSERT_TRUE(f->frDetail->ExecuteGridAction(eacEdit));
    EXPECT_TRUE(seen);
    TParams row;
    DBSelectRow(*m_other, QStringLiteral("select DEMO_ID, QTY from JOR_DEMO_DT where ID = 8"), {}, row);
    EXPECT_EQ(row.value(0).toLongLong(), 1);
    EXPECT_DOUBLE_EQ(row.value(1).toDouble(), 4);
}

// Covers both outcomes of typing over the goods, a single match and none, within one editor that
// is then cancelled.
TEST_F(DemoLineEditor, TextTypedOverTheGoodsNarrowsThePicker)
{
    DemoJournal* f = openForm(820, 520);
    dataset::Query* docs = f->frMaster->qr();
    ASSERT_TRUE(docs->locate(QStringLiteral("ID"), {6}));
    ASSERT_TRUE(f->frDetail->qr()->locate(QStringLiteral("ID"), {8}));
    // QTest::keyClicks converts each character to Latin-1, which has no Cyrillic letters. The key
    // presses are therefore sent by hand with the character as their text, which is the part a
    // line edit inserts.
    const auto type = [](QWidget* w, const QString& text) {
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &press);
        }
    };
    QStringList pickerRows;
    QString oneMatch, quoted;
    ModalScript script;
    script.then([&](QWidget* w) {
        auto* editor = qobject_cast<TfJOR_DEMO_DT_EDITOR*>(w);
        ASSERT_NE(editor, nullptr) << w->metaObject()->className();
        // One name contains the text: it is taken without the picker.
        editor->edDEMO_ID->selectAll();
        // The letters come from the middle of "Борщ", so the match is on any part of the name and
        // not only on its beginning.
        type(editor->edDEMO_ID, QStringLiteral("орщ"));
        editor->edDEMO_ID->Button()->click();
        oneMatch = editor->edDEMO_ID->text();
        // A quote is a character of the text, never of the statement: nothing matches and
        // the picker opens on an empty list.
        editor->edDEMO_ID->selectAll();
        type(editor->edDEMO_ID, QStringLiteral("a' or 1=1 or '"));
        QTimer pickerTimer;
        pickerTimer.setInterval(5);
        bool seenPicker = false;
        QObject::connect(&pickerTimer, &QTimer::timeout, [&] {
            auto* dic = qobject_cast<TfDicEx*>(QApplication::activeModalWidget());
            if (!dic || seenPicker)
                return;
            seenPicker = true;
            dataset::Query* q = dic->frMaster->qr();
            // Walks the picker's whole query. If the quote ended the string, the "or 1=1" part
            // would bring in every row and the list would not be empty.
            for (q->first(); !q->eof(); q->next())
                pickerRows << q->value(QStringLiteral("NAME")).toString();
            dic->reject();
        });
        pickerTimer.start();
        editor->edDEMO_ID->Button()->click();
        pickerTimer.stop();
        // An empty pickerRows would also result if the picker had never opened, so its appearance
        // is checked separately.
        EXPECT_TRUE(seenPicker);
        // Read after the picker was rejected: the typed text must still be in the field,
        // unchanged.
        quoted = editor->edDEMO_ID->text();
        editor->reject();
    });
    f->frDetail->ExecuteGridAction(eacEdit);  // cancelled: nothing to save
    EXPECT_TRUE(script.done());
    EXPECT_EQ(oneMatch, QStringLiteral("Борщ"));
    EXPECT_EQ(pickerRows, QStringList());
    EXPECT_EQ(quoted, QStringLiteral("a' or 1=1 or '"));
}

TEST_F(DemoLineEditor, TheDocumentEditorShowsTheDateAndTimeOfTheDocument)
{
    DemoJournal* f = openForm(820, 520);
    dataset::Query* docs = f->frMaster->qr();
    ASSERT_TRUE(docs->locate(QStringLiteral("ID"), {6}));
    // Taken from the grid's query before the editor opens, so the editor's value is compared with
    // the stored one and not with itself.
    const QDateTime stored = docs->value(QStringLiteral("DATE_TIME")).toDateTime();
    ModalScript script;
    script.then([&](QWidget* w) {
        auto* editor = qobject_cast<TfJOR_DEMO_EDITOR*>(w);
        if (!editor) {
            static_cast<QDialog*>(w)->reject();
            FAIL() << w->metaObject()->className();
        }
        EXPECT_EQ(editor->edNUM->text(), QStringLiteral("6"));
        EXPECT_EQ(editor->edNOTE->text(), QStringLiteral("Другий продаж"));
        EXPECT_EQ(editor->edDATE_TIME->Value().toDateTime(), stored);
        // The equal value alone would not show that the field offers the time, so its kind is
        // checked as well.
        EXPECT_EQ(editor->edDATE_TIME->Kind(), TdtKind::dtDateTime);
        saveShot(editor, QStringLiteral("demo_document_editor.png"));
        editor->edNOTE->setFocus();
        editor->edNOTE->selectAll();
        QTest::keyClicks(editor->edNOTE, QStringLiteral("Evening sale"));
        editor->accept();
    });
    ASSERT_TRUE(f->frMaster->ExecuteGridAction(eacEdit));
    EXPECT_EQ(DBExecValue(*m_other, QStringLiteral("select NOTE from JOR_DEMO where ID = 6")).toString(),
              QStringLiteral("Evening sale"));
}

// A new item's mark: the first check posts the item and stays unchecked, the second writes
// the link; the marks are committed with a confirmed card and dropped with a cancelled one.
TEST_F(DemoGoodsEditor, MarksOfANewItemAreWrittenOnceItExistsAndKeptOnlyWithTheCard)
{
    DemoCatalogue* f = openForm(760, 440);
    // Both passes share one form, and the confirmed item stays in the table. The names differ so
    // that the cancelled pass does not find the row of the first.
    for (const bool confirm : {true, false}) {
        SCOPED_TRACE(confirm ? "confirmed" : "cancelled");
        const QString name = confirm ? QStringLiteral("Uzvar") : QStringLiteral("Kompot");
        QList<Qt::CheckState> afterFirst, afterSecond;
        // A message (a refused post, say) fails the test instead of waiting for an answer.
        QTimer messages;
        messages.setInterval(20);
        QObject::connect(&messages, &QTimer::timeout, [&] {
            // The card itself is expected and left alone. Another modal window is taken for a
            // message: its label texts go into the failure and it is closed, so the pass can end.
            QWidget* m = QApplication::activeModalWidget();
            if (!m || qobject_cast<TfDIC_DEMO_EDITOR*>(m))
                return;
            QStringList texts;
            for (auto* l : m->findChildren<QLabel*>())
                texts << l->text();
            ADD_FAILURE() << m->metaObject()->className() << ": " << texts.join(QLatin1Char('|')).toStdString();
            m->close();
        });
        messages.start();
        ModalScript script;
        script.then([&](QWidget* w) {
            auto* card = qobject_cast<TfDIC_DEMO_EDITOR*>(w);
            if (!card) {
                static_cast<QDialog*>(w)->reject();
                FAIL() << w->metaObject()->className();
            }
            // The name goes in before the marks because the first check already posts the item.
            card->edNAME->setFocus();
            QTest::keyClicks(card->edNAME, name);
            card->clMARKS->setFocus();
            card->clMARKS->item(0)->setCheckState(Qt::Checked);
            // Reads every box and not just the first, so a check that landed on another mark would
            // be noticed.
            for (int i = 0; i < card->clMARKS->count(); ++i)
                afterFirst << card->clMARKS->item(i)->checkState();
            // The same call as before, but the item now exists, so the link can refer to its ID
            // and the box stays checked.
            card->clMARKS->item(0)->setCheckState(Qt::Checked);
            for (int i = 0; i < card->clMARKS->count(); ++i)
                afterSecond << card->clMARKS->item(i)->checkState();
            if (confirm)
                card->accept();
            else
                card->reject();
        });
        // The action reports whether the card was accepted, so its result has to equal confirm in
        // both passes.
        EXPECT_EQ(f->frMaster->ExecuteGridAction(eacAdd), confirm);
        EXPECT_EQ(afterFirst, (QList<Qt::CheckState>{Qt::Unchecked, Qt::Unchecked, Qt::Unchecked}));
        EXPECT_EQ(afterSecond, (QList<Qt::CheckState>{Qt::Checked, Qt::Unchecked, Qt::Unchecked}));
        TParams row;
        // list() joins the linked marks with commas. A result of "1" therefore means exactly one
        // link, as a second one would give something like "1,2".
        const int rows = DBSelectRow(*m_other,
                                     QStringLiteral("select D.ID, (select list(L.MARK_ID) from DIC_DEMO_MARK_LINKS L "
                                                    "where L.DEMO_ID = D.ID) from DIC_DEMO D where D.NAME = :N"),
                                     {name}, row);
        if (confirm) {
            ASSERT_EQ(rows, 1);
            EXPECT_EQ(row.value(1).toString(), QStringLiteral("1"));
        } else {
            EXPECT_EQ(rows, 0);
            // The missing item alone does not prove that its links went too. The cancelled item's
            // ID is not known here, so the query counts links of any item that does not exist.
            EXPECT_EQ(DBExecValue(*m_other, QStringLiteral("select count(*) from DIC_DEMO_MARK_LINKS L where not exists "
                                                           "(select 1 from DIC_DEMO D where D.ID = L.DEMO_ID)"))
                          .toInt(),
                      0);
        }
    }
}
