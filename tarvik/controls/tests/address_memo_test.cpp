/*
 * Tests the address memo against a table of places in which a row names its parent: typing offers
 * suggestions, accepting one extends the chain of ids, and saving inserts the new parts. The
 * fixture fills the table, opens a one-row query and puts a memo on a shown form; the tests then
 * send keys and clicks and compare the text, the chain and the stored rows. The memo writes in its
 * own transaction, so uncommitted rows are read through that one. The remaining tests cover the
 * data-aware memos and the conversion of text between keyboard layouts.
 */
#include "tarvik/controls/address_memo.h"
#include "tarvik/controls/db_memo.h"

#include "common/sql/sql_helpers.h"
#include "tarvik/controls/tests/editable_row.h"
#include "tarvik/core/input_layouts.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace tarvik;

namespace {

class AddressMemo : public tarvik::test::EditableRowTest {
protected:
    void SetUp() override
    {
        // The columns are id, parent id and name, with parent 0 for the top level. Rows 1, 2 and 3
        // form one chain and 5 and 6 another; rows 1, 4 and 6 share their first letters, so one
        // search finds places on both levels.
        const char* rows[][3] = {
            {"1", "0", "Київ"},        {"2", "1", "Хрещатик"},  {"3", "2", "22"},
            {"4", "0", "Київська область"}, {"5", "0", "Харків"}, {"6", "5", "Київська"},
        };
        for (const auto& r : rows)
            m_db.firstRow(QStringLiteral("insert into DIC_ADDRESS_GRP (ID, PARENT_ID, NAME) values (?, ?, ?)"),
                          {QString::fromUtf8(r[0]).toLongLong(), QString::fromUtf8(r[1]).toLongLong(),
                           QString::fromUtf8(r[2])});
        // New rows get ids from 100 on, clear of the fixed ids 1 to 6 above.
        m_db.firstRow(QStringLiteral("alter sequence GEN_DIC_ADDRESS_GRP_ID restart with 100"));
        // GRP_ID 3 is the deepest row of the first chain, which a memo bound to this field has to
        // show in full.
        open(QStringLiteral("insert into T_GRID (ID, NAME, GRP_ID) values (903, 'a', 3)"),
             QStringLiteral("select ID, NAME, GRP_ID from T_GRID where ID = 903"),
             QStringLiteral("update T_GRID set NAME = :NAME, GRP_ID = :GRP_ID where ID = :OLD_ID"), QStringLiteral("T_GRID"), 903);
        m_form.resize(600, 300);
        // The form is its parent and deletes it.
        m_memo = new TUAddressMemo(&m_form);
        m_memo->setGeometry(10, 10, 300, 78);
        m_memo->setDataBase(m_conn.get());
        // A child widget counts as visible only while its window is shown, and the button checks
        // depend on that.
        m_form.show();
    }

    QStringList listTexts() const
    {
        QStringList out;
        for (int i = 0; i < m_memo->LookList()->count(); ++i)
            out << m_memo->LookList()->item(i)->text();
        return out;
    }
    // Reads inside the memo's transaction, where rows it has inserted but not committed can be
    // seen.
    QVariant inMemoTransaction(const QString& sql, const TParams& params)
    {
        return DBExecValue(*m_conn, sql, params, m_memo->Transaction());
    }

    QWidget m_form;
    TUAddressMemo* m_memo = nullptr;
};

// Types text the way a keyboard in any layout does: each character a key press and release
// carrying it (QTest's own typing knows ASCII only).
void type(QWidget* w, const QString& text)
{
    for (const QChar ch : text) {
        // Qt's key codes for Latin letters are their capitals, so "a" goes out as Key_A. Other
        // alphabets get Key_unknown and count by the text the event carries.
        const int key = ch.unicode() < 128 ? QChar(ch).toUpper().unicode() : int(Qt::Key_unknown);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(ch));
        // sendEvent delivers at once, so the memo has handled a character before the next one goes
        // out.
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &release);
    }
}

QVariantList ids(std::initializer_list<qlonglong> list)
{
    QVariantList out;
    for (qlonglong v : list)
        out << QVariant::fromValue(v);
    return out;
}

} // namespace

TEST_F(AddressMemo, SuggestionsComeFromTheThirdLetterAndAcceptingBuildsTheChain)
{
    type(m_memo, QString::fromUtf8("Ки"));
    EXPECT_FALSE(m_memo->LookList()->isVisible());
    type(m_memo, QString::fromUtf8("ї"));
    ASSERT_TRUE(m_memo->LookList()->isVisible());
    // The nested match is listed with its parent in front, because its own name would not tell
    // where it lies.
    EXPECT_EQ(listTexts(), (QStringList{QString::fromUtf8("Київ"), QString::fromUtf8("Київська область"),
                                        QString::fromUtf8("Харків, Київська")}));
    EXPECT_EQ(m_memo->LookList()->currentRow(), 0);
    const QString dir = qEnvironmentVariable("TARVIK_BINARY_DIR") + QStringLiteral("/screenshots");
    // Saving an image does not create folders, so the folder has to exist first.
    QDir().mkpath(dir);
    EXPECT_TRUE(m_form.grab().save(dir + QStringLiteral("/address_memo.png")));
    // Three presses from row 0 end on row 2, the last one, so the selection stops there and does
    // not wrap to the top.
    QTest::keyClick(m_memo, Qt::Key_Down);
    QTest::keyClick(m_memo, Qt::Key_Down);
    QTest::keyClick(m_memo, Qt::Key_Down);
    EXPECT_EQ(m_memo->LookList()->currentRow(), 2);
    QTest::keyClick(m_memo, Qt::Key_Up);
    QTest::keyClick(m_memo, Qt::Key_Up);
    QTest::keyClick(m_memo, Qt::Key_Return);
    EXPECT_FALSE(m_memo->LookList()->isVisible());
    EXPECT_EQ(m_memo->toPlainText(), QString::fromUtf8("Київ"));
    EXPECT_EQ(m_memo->AddressIDs(), ids({1}));

    // Below one known level two letters are enough.
    type(m_memo, QString::fromUtf8(", Х"));
    EXPECT_FALSE(m_memo->LookList()->isVisible());
    type(m_memo, QString::fromUtf8("р"));
    ASSERT_TRUE(m_memo->LookList()->isVisible());
    EXPECT_EQ(listTexts(), QStringList{QString::fromUtf8("Хрещатик")});
    QTest::keyClick(m_memo, Qt::Key_Return);
    EXPECT_EQ(m_memo->toPlainText(), QString::fromUtf8("Київ, Хрещатик"));
    EXPECT_EQ(m_memo->LastAddressID().toLongLong(), 2);
    // Both parts already have ids, so there is nothing to save.
    EXPECT_FALSE(m_memo->BtnSaveAddr()->isEnabled());

    // Below two levels one letter shows the list.
    type(m_memo, QStringLiteral(", 2"));
    EXPECT_EQ(listTexts(), QStringList{QStringLiteral("22")});
    // Backspace over the comma moves the parent back one level.
    QTest::keyClick(m_memo, Qt::Key_Escape);
    struct Back {
        int presses;
        const char* text;
        QVariantList chain;
    };
    // The steps run on from one another. Removing a comma reopens the part before it, so that part
    // leaves the chain while its text is still there: after the second step the street is shown
    // but only id 1 is left. The nine presses then remove its eight letters and the blank.
    const Back backs[] = {
        {2, "Київ, Хрещатик,", ids({1, 2})},
        {1, "Київ, Хрещатик", ids({1})},
        {9, "Київ,", ids({1})},
        {1, "Київ", {}},
    };
    for (const Back& b : backs) {
        for (int i = 0; i < b.presses; ++i)
            QTest::keyClick(m_memo, Qt::Key_Backspace);
        EXPECT_EQ(m_memo->toPlainText(), QString::fromUtf8(b.text));
        EXPECT_EQ(m_memo->AddressIDs(), b.chain) << b.text;
    }
}

TEST_F(AddressMemo, CtrlEnterInsertsTheNewPartsAsAChainAndKeepsTheDeepestId)
{
    m_memo->setLastAddressID(2);
    EXPECT_EQ(m_memo->toPlainText(), QString::fromUtf8("Київ, Хрещатик"));
    // Two parts without ids follow the known street, so saving has to insert two rows, the second
    // below the first.
    type(m_memo, QString::fromUtf8(", 24, кв. 7"));
    QTest::keyClick(m_memo, Qt::Key_Escape);
    EXPECT_TRUE(m_memo->BtnSaveAddr()->isEnabled());
    QTest::keyClick(m_memo, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(m_memo->toPlainText(), QString::fromUtf8("Київ, Хрещатик, 24, кв. 7"));
    const QVariantList chain = m_memo->AddressIDs();
    // Stops the test on a wrong length, as items 2 and 3 are read next.
    ASSERT_EQ(chain.size(), 4);
    const qlonglong house = chain[2].toLongLong(), flat = chain[3].toLongLong();
    EXPECT_EQ(m_memo->LastAddressID().toLongLong(), flat);
    // Walks the new rows upwards: the flat's parent is the house, and the house's parent is the
    // street with id 2.
    EXPECT_EQ(inMemoTransaction(QStringLiteral("select PARENT_ID from DIC_ADDRESS_GRP where ID = :ID"), {flat})
                  .toLongLong(),
              house);
    EXPECT_EQ(inMemoTransaction(QStringLiteral("select PARENT_ID from DIC_ADDRESS_GRP where ID = :ID"), {house})
                  .toLongLong(),
              2);
    // The database builds the full text from the stored rows alone and must arrive at what the
    // memo shows.
    EXPECT_EQ(inMemoTransaction(QStringLiteral("select FULL_ADDRESS from GET_FULL_ADDRESS(:ID)"), {flat}).toString(),
              QString::fromUtf8("Київ, Хрещатик, 24, кв. 7"));
    EXPECT_FALSE(m_memo->BtnSaveAddr()->isEnabled());
    // Without AutoCommit the rows stay in the memo's transaction.
    EXPECT_TRUE(m_db.firstRow(QStringLiteral("select ID from DIC_ADDRESS_GRP where ID = ?"), {flat}).isEmpty());
    // The commit is what makes the row visible to m_db, which did not find it a moment before.
    m_memo->Transaction()->commit();
    EXPECT_FALSE(m_db.firstRow(QStringLiteral("select ID from DIC_ADDRESS_GRP where ID = ?"), {flat}).isEmpty());
}

TEST_F(AddressMemo, AFailedInsertLeavesTheChainOnTheLastRowWritten)
{
    m_memo->setLastAddressID(1);
    // Two new parts: the first can be stored, while the insert of the 300-letter one is expected
    // to fail after the first has been written.
    m_memo->setPlainText(QString::fromUtf8("Київ, Нова, ") + QString(300, QLatin1Char('x')));
    EXPECT_ANY_THROW(m_memo->SaveAddress());
    const QVariantList chain = m_memo->AddressIDs();
    // The known id 1 and the new row make two. The new id is not known beforehand, so the row is
    // recognised by its name.
    ASSERT_EQ(chain.size(), 2);
    EXPECT_EQ(inMemoTransaction(QStringLiteral("select NAME from DIC_ADDRESS_GRP where ID = :ID"), {chain[1]})
                  .toString(),
              QString::fromUtf8("Нова"));
    EXPECT_EQ(m_memo->LastAddressID(), chain[1]);
}

TEST_F(AddressMemo, LastAddressIdLoadsTheChainAndEmptyValuesClearIt)
{
    // What Value() returns in place of an empty text.
    m_memo->ValueIfEmpty = QStringLiteral("none");
    struct Case {
        QVariant id;
        const char* text;
        QVariantList chain;
    };
    // The zero and the null id each follow a loaded address, so they show that old text and ids
    // are cleared. An id given as text works like a number, and a negative or unknown id gives an
    // empty memo without an exception.
    const Case cases[] = {
        {3, "Київ, Хрещатик, 22", ids({1, 2, 3})},
        {0, "", {}},
        {QStringLiteral("6"), "Харків, Київська", ids({5, 6})},
        {QVariant(), "", {}},
        {-4, "", {}},
        {QString(), "", {}},
        {999999, "", {}},
    };
    for (const Case& c : cases) {
        m_memo->setLastAddressID(c.id);
        EXPECT_EQ(m_memo->toPlainText(), QString::fromUtf8(c.text)) << c.id.toString().toStdString();
        EXPECT_EQ(m_memo->AddressIDs(), c.chain);
        EXPECT_EQ(m_memo->Value(), *c.text ? QVariant(QString::fromUtf8(c.text)) : QVariant(QStringLiteral("none")));
    }
    m_memo->setLastAddressID(3);
    QTest::mouseClick(m_memo->BtnClear(), Qt::LeftButton);
    EXPECT_TRUE(m_memo->toPlainText().isEmpty());
    // toLongLong gives 0 for a null id as well as for a zero one.
    EXPECT_EQ(m_memo->LastAddressID().toLongLong(), 0);
}

TEST_F(AddressMemo, ButtonsStandBesideTheMemoAndFollowItsHeight)
{
    // QRect's right() is one less than the real edge, hence the + 1 below: the memo ends at 10 +
    // 300 = 310, and with a gap of 6 the buttons start at x 316.
    const QRect m = m_memo->geometry();
    EXPECT_EQ(m_memo->BtnSelect()->pos(), QPoint(m.right() + 1 + 6, m.top()));
    EXPECT_EQ(m_memo->BtnClear()->pos(), QPoint(m.right() + 1 + 6, m.top() + 28));
    EXPECT_EQ(m_memo->BtnSaveAddr()->pos(), QPoint(m.right() + 1 + 6, m.top() + 56));
    // At a height of 78 the buttons stand in a column, 28 apart. At 40 they change to a row with
    // the same step, at x 316, 344 and 372.
    m_memo->resize(300, 40);
    EXPECT_EQ(m_memo->BtnClear()->pos(), QPoint(m.right() + 1 + 6 + 28, m.top()));
    EXPECT_EQ(m_memo->BtnSaveAddr()->pos(), QPoint(m.right() + 1 + 6 + 56, m.top()));
    // The buttons have to follow when the memo is hidden or shown again.
    m_memo->hide();
    EXPECT_FALSE(m_memo->BtnSelect()->isVisible());
    m_memo->show();
    EXPECT_TRUE(m_memo->BtnSelect()->isVisible());
}

TEST_F(AddressMemo, TheDataAwareMemoWritesTheLastIdIntoItsField)
{
    // On the stack although it has a parent: it is destroyed first and takes itself off the form,
    // so it is not deleted twice.
    TUDBAddressMemo memo(&m_form);
    memo.setDataBase(m_conn.get());
    memo.setDataSource(m_q.get());
    memo.setDataField(QStringLiteral("GRP_ID"));
    // Binding the field is enough to load the chain of the stored id 3.
    EXPECT_EQ(memo.toPlainText(), QString::fromUtf8("Київ, Хрещатик, 22"));
    m_q->edit();
    memo.setLastAddressID(6);
    EXPECT_EQ(memo.toPlainText(), QString::fromUtf8("Харків, Київська"));
    EXPECT_EQ(storedAfterPost("GRP_ID").toLongLong(), 6);
    m_q->edit();
    QTest::mouseClick(memo.BtnClear(), Qt::LeftButton);
    EXPECT_EQ(storedAfterPost("GRP_ID").toLongLong(), 0);
}

TEST(MemoLayoutConversion, CtrlRConvertsIntoTheNextLayoutsAndAnotherKeyStartsAgain)
{
    // The order matters: the conversion goes round this list, from the last layout back to the
    // first.
    SetInstalledInputLayouts({QStringLiteral("en"), QStringLiteral("uk"), QStringLiteral("ru")});
    ActivateInputLayout(QStringLiteral("en"));
    TUMemo memo;
    memo.show();
    struct Step {
        int key;
        const char* text;
    };
    // The keys that type the Ukrainian word on an English layout. The "s" key gives a different
    // letter in Ukrainian and Russian, so the second step changes that one letter.
    memo.setPlainText(QStringLiteral("ghbdsn"));
    const Step steps[] = {
        {Qt::Key_R, "привіт"},   // en -> uk
        {Qt::Key_R, "привыт"},   // uk -> ru
        {Qt::Key_R, "ghbdsn"},   // ru -> en
        {Qt::Key_R, "привіт"},
        {Qt::Key_End, "привіт"}, // another key ends the run
        {Qt::Key_R, "привіт"},   // from the active layout again: nothing of it is English
    };
    for (const Step& s : steps) {
        QTest::keyClick(&memo, Qt::Key(s.key), s.key == Qt::Key_R ? Qt::ControlModifier : Qt::NoModifier);
        EXPECT_EQ(memo.toPlainText(), QString::fromUtf8(s.text));
    }
    // Converting text leaves the active layout as it was.
    EXPECT_EQ(ActiveInputLayout(), QStringLiteral("en"));
    // A selection converts alone.
    QTest::keyClick(&memo, Qt::Key_Home);
    memo.setPlainText(QStringLiteral("ok ghbdsn"));
    QTextCursor c = memo.textCursor();
    // Positions 3 to 9 cover the six letters after "ok ". textCursor() returns a copy, so the
    // selection takes effect only once it is set back.
    c.setPosition(3);
    c.setPosition(9, QTextCursor::KeepAnchor);
    memo.setTextCursor(c);
    QTest::keyClick(&memo, Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(memo.toPlainText(), QString::fromUtf8("ok привіт"));
}

TEST_F(AddressMemo, TheDataAwareMemosShowTheirFieldAndWriteItBackOnPost)
{
    TDBMemo plain(&m_form);
    TUDBMemo library(&m_form);
    // The two classes are handled through QPlainTextEdit, which does not have the data setters, so
    // each is cast to its own type to be bound.
    for (auto [memo, text] : {std::pair<QPlainTextEdit*, const char*>{&plain, "first"}, {&library, "second"}}) {
        if (auto* m = qobject_cast<TDBMemo*>(memo)) {
            m->SetDataSource(m_q.get());
            m->SetDataField(QStringLiteral("NAME"));
        } else {
            auto* u = qobject_cast<TUDBMemo*>(memo);
            u->SetDataSource(m_q.get());
            u->SetDataField(QStringLiteral("NAME"));
        }
    }
    EXPECT_EQ(plain.toPlainText(), QStringLiteral("a"));
    // A bound memo can be edited only while its query is in edit mode; the post below makes it
    // read-only again.
    EXPECT_TRUE(plain.isReadOnly());
    m_q->edit();
    EXPECT_FALSE(library.isReadOnly());
    library.setPlainText(QStringLiteral("two\nlines"));
    EXPECT_EQ(storedAfterPost("NAME").toString(), QStringLiteral("two\nlines"));
    // Both memos show the same field, so the text written through one appears in the other after
    // the post.
    EXPECT_EQ(plain.toPlainText(), QStringLiteral("two\nlines"));
    EXPECT_TRUE(plain.isReadOnly());
}
