/*
 * Runs the address catalogue form on the demo data, moving through its levels with the form's own
 * actions. The level entered decides which rows are listed and which parent a new row gets. The
 * second test uses the same form as a picker, first through SelectAddress and then through the
 * memo's select button. Steps queued in a ModalScript act inside the modal windows, so they are
 * queued before the call that opens one.
 */
#include "tarvik/catalogues/address_dictionary.h"

#include "tarvik/controls/address_memo.h"
#include "tarvik/forms/tests/demo_form_fixture.h"
#include "test/support/modal.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace tarvik;
using tarvik::test::ModalScript;

namespace {

QVariant id(qlonglong v) { return QVariant::fromValue<qlonglong>(v); }

// Fetches to the end before counting, so the list covers the whole level, in the order of the
// query.
QList<qlonglong> ids(TfDicEx* f)
{
    QList<qlonglong> list;
    dataset::Query* q = f->frMaster->qr();
    q->fetchAll();
    for (int r = 0; r < q->recordCount(); ++r)
        list << q->cellValue(r, q->fieldIndex(QStringLiteral("ID"))).toLongLong();
    return list;
}

class AddressDictionary : public tarvik::test::DemoFormTest<TfDIC_ADDRESS> {
protected:
    void SetUp() override
    {
        DemoFormTest::SetUp();
        RegisterAddressDictionary();
    }
    // Asks over m_other and not over m_conn, so a row found here has been committed.
    QVariant other(const QString& sql, const TParams& params = {}) { return DBExecValue(*m_other, sql, params); }
};

TEST_F(AddressDictionary, CtrlEnterGoesDownALevelAndEscClimbsBackUntilTheTopClosesTheForm)
{
    TfDIC_ADDRESS* f = openForm(560, 440);
    EXPECT_FALSE(f->frTree->isVisible());
    EXPECT_EQ(ids(f), QList<qlonglong>{7811});
    // Entering the top row 7811 makes it the current level and lists its children, 7812 and 7813.
    f->acSubEnter->trigger();
    EXPECT_EQ(f->CurrentLevel(), 7811);
    EXPECT_EQ(ids(f), (QList<qlonglong>{7812, 7813}));
    ModalScript script;
    script.then([](QWidget* w) {
        auto* ed = qobject_cast<TfBASE_EDITOR*>(w);
        ASSERT_TRUE(ed);
        QTest::keyClicks(ed->edNAME, QStringLiteral("Svobody avenue"));
        ed->accept();
    });
    EXPECT_TRUE(f->frMaster->ExecuteGridAction(eacAdd));
    EXPECT_TRUE(script.done());
    TParams row;
    // The new row takes the current level, 7811, both as its parent and as its group.
    DBSelectRow(*m_other, QStringLiteral("select PARENT_ID, GRP_ID from DIC_ADDRESS_GRP where NAME = 'Svobody avenue'"), {}, row);
    EXPECT_EQ(row.value(0).toLongLong(), 7811);
    EXPECT_EQ(row.value(1).toLongLong(), 7811);
    EXPECT_EQ(ids(f).size(), 3);
    QString dir = qEnvironmentVariable("TARVIK_SCREENSHOT_DIR");
    if (dir.isEmpty())
        dir = QDir::tempPath();
    QDir().mkpath(dir);
    f->grab().save(dir + QStringLiteral("/address_dictionary.png"));
    // The same action has two effects: below the top it climbs one level, here from 7811 to 0, and
    // at the top it closes the form.
    f->acClose->trigger();
    EXPECT_EQ(f->CurrentLevel(), 0);
    EXPECT_EQ(ids(f), QList<qlonglong>{7811});
    EXPECT_TRUE(f->isVisible());
    f->acClose->trigger();
    EXPECT_FALSE(f->isVisible());
}

TEST_F(AddressDictionary, ThePickerGivesTheRowTheEmptyLevelOrTheStartValueAndTheMemoTakesIt)
{
    enum class Answer { Row, EmptyLevel, Cancel };
    const struct {
        Answer answer;
        // A chosen row gives its own ID. An empty level has no row to give, so the answer is the
        // level itself, 7812. Cancelling returns the start value, 42, unchanged.
        qlonglong expected;
    } cases[] = {{Answer::Row, 7813}, {Answer::EmptyLevel, 7812}, {Answer::Cancel, 42}};
    for (const auto& c : cases) {
        ModalScript script;
        script.then([&](QWidget* w) {
            auto* f = qobject_cast<TfDIC_ADDRESS*>(w);
            // A failed ASSERT leaves this lambda and not the test.
            ASSERT_TRUE(f);
            f->acSubEnter->trigger();
            if (c.answer == Answer::Cancel) {
                f->reject();
                return;
            }
            f->frMaster->qr()->locate(QStringLiteral("ID"), {id(c.answer == Answer::Row ? 7813 : 7812)});
            if (c.answer == Answer::EmptyLevel) {
                f->acSubEnter->trigger();
                ASSERT_EQ(f->frMaster->RecordCount(), 0);
            }
            f->accept();
        });
        EXPECT_EQ(SelectAddress(id(42), nullptr).toLongLong(), c.expected);
        EXPECT_TRUE(script.done());
    }

    // The memo's select button asks the picker with its last level and shows the chain.
    QWidget host;
    host.resize(500, 200);
    // The host is the parent and deletes the memo, so there is no delete here.
    auto* memo = new TUAddressMemo(&host);
    memo->setGeometry(10, 10, 300, 78);
    memo->setDataBase(m_conn.get());
    host.show();
    ModalScript pick;
    pick.then([](QWidget* w) {
        auto* f = qobject_cast<TfDIC_ADDRESS*>(w);
        ASSERT_TRUE(f);
        f->acSubEnter->trigger();
        f->frMaster->qr()->locate(QStringLiteral("ID"), {id(7813)});
        f->accept();
    });
    memo->BtnSelect()->click();
    EXPECT_TRUE(pick.done());
    EXPECT_EQ(memo->LastAddressID().toLongLong(), 7813);
    EXPECT_TRUE(memo->toPlainText().startsWith(QStringLiteral("Львів, пл. Ринок"))) << memo->toPlainText().toStdString();
}

} // namespace
