// The users, groups and password windows on a real database: what each click stores,
// through the gates of the database, and what the stored password lets in.
#include "common/digest/digest.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/core/form_registry.h"
#include "tarvik/forms/tests/demo_form_fixture.h"
#include "tarvik/forms/uGeo.h"
#include "tarvik/settings/settings_windows.h"
#include "tarvik/settings/uCHANGE_PASSWORD.h"
#include "tarvik/settings/uReplicationServiceOptions.h"
#include "tarvik/settings/uSEC_GROUPS.h"
#include "tarvik/settings/uSEC_USERS.h"
#include "test/support/modal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTreeWidget>

#include <algorithm>

namespace tarvik {
namespace {

using test::ModalScript;

// Common ground for the tests of the four windows: the demo fixture opens the form and feeds it
// input, while other() and authorised() look past the form and ask the database through m_other. A
// test therefore checks what was stored, not what the window claims to have stored.
template <class Form> class SecurityWindow : public test::DemoFormTest<Form> {
protected:
    // The base SetUp runs first, and the language is set before a test opens a form. The window's
    // session and m_dlg get the same LngID, so a message text fetched with m_dlg.GetMessage can be
    // compared with the one the window showed. The this-> is required because the base class
    // depends on the template parameter.
    void SetUp() override
    {
        test::DemoFormTest<Form>::SetUp();
        MainGridFrameSources().UserLngID = 1;
        this->m_dlg.LngID = 1;
    }
    // Reads one row through m_other. When the query finds nothing the list stays empty, and
    // value(0) then yields an invalid QVariant, which converts to 0 or to an empty string. Tests
    // that depend on a row being there assert it separately.
    QVariantList other(const QString& sql, const TParams& params = {})
    {
        TParams row;
        DBSelectRow(*this->m_other, sql, params, row);
        return row;
    }
    // The user that AUTHORISE lets in with the password on the demo workstation (Null: none).
    QVariant authorised(const QString& login, const QString& password)
    {
        // The attempt is counted: a read-only transaction would be refused.
        auto tr = CreateWriteTransaction(*this->m_other);
        TParams row;
        // The procedure receives the MD5 digest of the typed password, never the text itself, so
        // two passwords that differ only in the case of one letter are two different digests. The
        // select runs inside the write transaction opened above.
        DBSelectRow(*this->m_other, QStringLiteral("select USER_ID from AUTHORISE(:N, :P, 0, 'DEMO-WORKSTATION')"),
                    {login, MD5HexUTF8(password)}, row, tr.get());
        // Committing ends the write transaction before the result is returned, so the counted
        // attempt stays stored and no open transaction is left for the next call.
        tr->commit();
        return row.value(0);
    }
    // Replaces the content of a field with key events, as a user would, so that handlers of edited
    // text run, which setText would not trigger. Selecting everything first makes the first key
    // overwrite the old text. An empty text sends no key at all and leaves the field as it was, so
    // clearing needs a separate Backspace.
    static void type(QLineEdit* e, const QString& text)
    {
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, text);
    }
};
using UsersWindow = SecurityWindow<TfSEC_USERS>;
using GroupsWindow = SecurityWindow<TfSEC_GROUPS>;
using PasswordWindow = SecurityWindow<TfCHANGE_PASSWORD>;
using ReplicationWindow = SecurityWindow<TfReplicationServiceOptions>;

// Drives the editor through a refusal and a second attempt, then checks the result from three
// sides: the row in SEC_USERS, the login through AUTHORISE, and the membership written by the
// group list.
TEST_F(UsersWindow, ANewUserNeedsTheSamePasswordTwiceAndThenLogsInWithIt)
{
    TfSEC_USERS* f = openForm(820, 480);
    // The steps are queued before the action starts, because ExecuteGridAction does not come back
    // until the modal editor is closed. They are consumed in order: the editor, the refusal
    // message, then the same editor again.
    ModalScript script;
    script.then([&](QWidget* w) {
        auto* e = qobject_cast<TfSEC_USERS_EDITOR*>(w);
        ASSERT_NE(e, nullptr);
        type(e->edLogin, QStringLiteral("anna"));
        type(e->edPass, QStringLiteral("s3cret"));
        // The confirmation differs from the password only in the case of its last letter, so the
        // comparison has to be case-sensitive to refuse it.
        type(e->edConfPas, QStringLiteral("s3creT"));
        // Pressed after the step: the refusal's message runs a loop of its own.
        QTimer::singleShot(0, e, [e] { e->accept(); });
    });
    script.okMessage(); // the two differ: refused, the editor stays
    script.then([&](QWidget* w) {
        auto* e = qobject_cast<TfSEC_USERS_EDITOR*>(w);
        ASSERT_NE(e, nullptr);
        EXPECT_TRUE(e->isVisible());
        // Only the confirmation is typed again: the refusal has left the first password field
        // filled, and the second accept can succeed with it.
        type(e->edConfPas, QStringLiteral("s3cret"));
        EXPECT_EQ(e->chbIsEnabled->checkState(), Qt::Checked); // a new user starts enabled
        e->grab().save(QStringLiteral(TARVIK_SHOT_DIR "/sec_users_editor.png"));
        e->accept();
    });
    ASSERT_TRUE(f->frMaster->ExecuteGridAction(eacAdd));
    // Exactly one message is expected, the refusal. A successful save says nothing, and a second
    // refusal would make the list longer.
    ASSERT_EQ(script.messages, QStringList{m_dlg.GetMessage(QStringLiteral("pwdconfirm"))});
    const QVariantList row =
        other(QStringLiteral("select ID, IS_BLOCKED, CAN_SEE_LAST_IN_PRICE_ID from SEC_USERS where LOGIN = 'anna'"));
    ASSERT_FALSE(row.isEmpty());
    // The box in the editor and the column have opposite senses: enabled was checked, so
    // IS_BLOCKED must be 0.
    EXPECT_EQ(row.value(1).toInt(), 0);
    EXPECT_EQ(row.value(2).toInt(), 1);
    // AUTHORISE must return the very ID read from SEC_USERS, which ties the password to this new
    // row and not just to some user. The spelling that was refused as a confirmation must not log
    // in.
    EXPECT_EQ(authorised(QStringLiteral("anna"), QStringLiteral("s3cret")).toLongLong(), row.value(0).toLongLong());
    EXPECT_TRUE(authorised(QStringLiteral("anna"), QStringLiteral("s3creT")).isNull());

    // The group list stores a check at once.
    ASSERT_TRUE(f->frMaster->qr()->locate(QStringLiteral("USER_LOGIN"), {QStringLiteral("anna")}));
    QListWidget* groups = f->clbGroups;
    ASSERT_TRUE(groups->isEnabled());
    // The group is found by the ID kept in the item's user data, so the test depends neither on
    // the order of the list nor on the caption of group 2.
    QListWidgetItem* waiters = nullptr;
    for (int i = 0; i < groups->count(); ++i)
        if (groups->item(i)->data(Qt::UserRole).toInt() == 2)
            waiters = groups->item(i);
    ASSERT_NE(waiters, nullptr);
    // A new user belongs to no group. Checking this first gives meaning to the count of 1 below:
    // the membership can only come from the check set here.
    for (int i = 0; i < groups->count(); ++i)
        EXPECT_EQ(groups->item(i)->checkState(), Qt::Unchecked) << groups->item(i)->text().toStdString();
    // No save or OK follows. Changing the check state alone has to insert the membership row,
    // which the next query reads straight away.
    waiters->setCheckState(Qt::Checked);
    EXPECT_EQ(
        other(QStringLiteral("select count(*) from SEC_MEMBERSHIP where USER_ID = :U and GROUP_ID = 2"), {row.value(0)})
            .value(0)
            .toInt(),
        1);
    // Lets the event loop run briefly, so that pending layout and paint events are handled before
    // the picture is taken.
    QTest::qWait(20);
    f->grab().save(QStringLiteral(TARVIK_SHOT_DIR "/sec_users.png"));
}

// Editing another field must not touch the credentials. The test compares the stored hash before
// and after, and then logs in with the old password as well.
TEST_F(UsersWindow, AnEditThatLeavesThePasswordAloneKeepsTheStoredHash)
{
    // Gives user 2 a known password by storing its digest directly, so the later login check does
    // not depend on what the demo data holds.
    run(QStringLiteral("execute procedure SEC_SET_PASSWORD(2, :P)"), {MD5HexUTF8(QStringLiteral("tray"))});
    const QVariant before =
        other(QStringLiteral("select PASS_HASH from SEC_USER_CREDENTIALS where USER_ID = 2")).value(0);
    // Without this guard, a missing hash would equal a missing hash at the end and the comparison
    // would prove nothing.
    ASSERT_FALSE(before.toString().isEmpty());
    TfSEC_USERS* f = openForm(820, 480);
    ASSERT_TRUE(f->frMaster->qr()->locate(QStringLiteral("ID"), {2}));
    ModalScript script;
    script.then([&](QWidget* w) {
        auto* e = qobject_cast<TfSEC_USERS_EDITOR*>(w);
        ASSERT_NE(e, nullptr);
        // The editor opens with an empty password field even though a hash is stored. Left empty,
        // the field means no change.
        EXPECT_TRUE(e->edPass->text().isEmpty());
        type(e->edFullName, QStringLiteral("Waiter Two"));
        e->accept();
    });
    ASSERT_TRUE(f->frMaster->ExecuteGridAction(eacEdit));
    EXPECT_EQ(other(QStringLiteral("select FULL_NAME from SEC_USERS where ID = 2")).value(0).toString(),
              QStringLiteral("Waiter Two"));
    EXPECT_EQ(other(QStringLiteral("select PASS_HASH from SEC_USER_CREDENTIALS where USER_ID = 2")).value(0), before);
    EXPECT_EQ(authorised(QStringLiteral("waiter"), QStringLiteral("tray")).toLongLong(), 2);
}

// A password typed and then cleared again is no new password: the digest of an empty
// password is never stored.
TEST_F(UsersWindow, APasswordTypedAndClearedAgainKeepsTheStoredHash)
{
    run(QStringLiteral("execute procedure SEC_SET_PASSWORD(2, :P)"), {MD5HexUTF8(QStringLiteral("tray"))});
    const QVariant before =
        other(QStringLiteral("select PASS_HASH from SEC_USER_CREDENTIALS where USER_ID = 2")).value(0);
    TfSEC_USERS* f = openForm(820, 480);
    ASSERT_TRUE(f->frMaster->qr()->locate(QStringLiteral("ID"), {2}));
    ModalScript script;
    script.then([&](QWidget* w) {
        auto* e = qobject_cast<TfSEC_USERS_EDITOR*>(w);
        ASSERT_NE(e, nullptr);
        // Both fields go through the same typing and clearing, so they end equal and empty and no
        // mismatch message gets in the way. The Backspace is pressed here because type() with an
        // empty text would press no key.
        for (QLineEdit* field : {e->edPass, e->edConfPas}) {
            type(field, QStringLiteral("new"));
            field->selectAll();
            QTest::keyClick(field, Qt::Key_Backspace);
            ASSERT_TRUE(field->text().isEmpty());
        }
        e->accept();
    });
    ASSERT_TRUE(f->frMaster->ExecuteGridAction(eacEdit));
    // Confirms that the editor step really ran. Had it been skipped, the hash would be unchanged
    // for the wrong reason.
    ASSERT_TRUE(script.done());
    EXPECT_EQ(other(QStringLiteral("select PASS_HASH from SEC_USER_CREDENTIALS where USER_ID = 2")).value(0), before);
    EXPECT_EQ(authorised(QStringLiteral("waiter"), QStringLiteral("tray")).toLongLong(), 2);
    // If the digest of an empty text had been stored, this login would return user 2 instead of
    // Null.
    EXPECT_TRUE(authorised(QStringLiteral("waiter"), QString()).isNull()) << "an empty password logs nobody in";
}

// The right is checked when the window is asked for by its table name: a user without it gets a
// message and a null pointer instead of a widget. The second half repeats the request as user 1,
// which shows that the refusal comes from the user and not from a missing registration.
TEST_F(UsersWindow, AUserWithoutTheSeeRightGetsNoWindow)
{
    // The forms must be registered first, since FindTableFormClass can only find a table's form
    // after that.
    RegisterSecurityForms();
    loginAs(2); // the demo waiter: no administrator, no data right on the security tables
    ModalScript script;
    // The answer is queued before the call, because the refusal is a modal message that would
    // otherwise wait for a click.
    script.okMessage();
    EXPECT_EQ(FindTableFormClass(QStringLiteral("SEC_USERS"))(nullptr), nullptr);
    EXPECT_EQ(script.messages, QStringList{m_dlg.GetMessage(QStringLiteral("nosecurityright"))});
    loginAs(1);
    // The form is created without a parent, so nothing in Qt would delete it; the unique_ptr owns
    // it until the test ends.
    std::unique_ptr<QWidget> allowed(FindTableFormClass(QStringLiteral("SEC_USERS"))(nullptr));
    EXPECT_NE(qobject_cast<TfSEC_USERS*>(allowed.get()), nullptr);
}

// Follows one group from its creation to single rights: the new group gets a row in each of three
// rights tables, a click changes one column of one row, and a general right is stored by name in a
// table of its own.
TEST_F(GroupsWindow, ANewGroupGetsItsRightsRowsAndAFlagWritesOnlyItsColumn)
{
    TfSEC_GROUPS* f = openForm(980, 560);
    ModalScript script;
    script.then([&](QWidget* w) {
        auto* e = qobject_cast<TfSEC_GROUPS_EDITOR*>(w);
        ASSERT_NE(e, nullptr);
        EXPECT_FALSE(e->edRESTRICT_DAYS_CNT->isEnabled());
        type(e->edNAME, QStringLiteral("Barmen"));
        e->accept();
    });
    ASSERT_TRUE(f->frMaster->ExecuteGridAction(eacAdd));
    // If the group was not stored, the empty result converts to 0 and the next check stops the
    // test before it asks for the rights of a group that does not exist.
    const qlonglong g = other(QStringLiteral("select ID from SEC_GROUPS where NAME = 'Barmen'")).value(0).toLongLong();
    ASSERT_GT(g, 0);
    // Only a name was typed in the editor, yet each of these tables must hold exactly one row for
    // the group. The count of 1 also rules out a duplicate.
    for (const char* table : {"SEC_FRONT_PRIVILEGES", "SEC_HOTEL_PRIVILEGES", "SEC_SHOP_PRIVILEGES"})
        EXPECT_EQ(other(QStringLiteral("select count(*) from %1 where GROUP_ID = :G").arg(QLatin1String(table)), {g})
                      .value(0)
                      .toInt(),
                  1)
            << table;

    ASSERT_TRUE(f->frMaster->qr()->locate(QStringLiteral("ID"), {g}));
    f->pcPrivileges->setCurrentWidget(f->tsFront);
    QCheckBox* cash = f->flagBox(QStringLiteral("chbCAN_CASH"));
    ASSERT_NE(cash, nullptr);
    EXPECT_FALSE(cash->isChecked());
    // The columns are selected in the order of RightKeys, so position i in a row read back belongs
    // to key i. The comparison below relies on this.
    const QString cols = RightKeys(RightFamily::Front).join(QStringLiteral(", "));
    const QVariantList before =
        other(QStringLiteral("select ") + cols + QStringLiteral(" from SEC_FRONT_PRIVILEGES where GROUP_ID = :G"), {g});
    cash->click();
    const QVariantList after =
        other(QStringLiteral("select ") + cols + QStringLiteral(" from SEC_FRONT_PRIVILEGES where GROUP_ID = :G"), {g});
    // Each column is compared with its value before the click; only the position of CAN_CASH is
    // expected to be 1. A window that rewrote the whole row from its boxes would show up here if
    // it altered a neighbouring column.
    const int at = RightKeys(RightFamily::Front).indexOf(QStringLiteral("CAN_CASH"));
    for (int i = 0; i < before.size(); ++i)
        EXPECT_EQ(after[i].toInt(), i == at ? 1 : before[i].toInt()) << RightKeys(RightFamily::Front)[i].toStdString();
    // A general right is a row of its own; a value other than 1 shows unchecked.
    f->pcPrivileges->setCurrentWidget(f->tsGeneral);
    f->flagBox(QStringLiteral("chbCAN_NOT_PRINT_CHECK"))->click();
    EXPECT_EQ(
        other(
            QStringLiteral(
                "select OPTION_VALUE from SEC_GENERAL_PRIVILEGES where GROUP_ID = :G and NAME = 'CAN_NOT_PRINT_CHECK'"),
            {g})
            .value(0)
            .toInt(),
        1);
    // The 2 is written past the window. It is not zero, so a plain conversion to a truth value
    // would tick the box, but only 1 counts as granted.
    run(QStringLiteral("update SEC_SHOP_PRIVILEGES set CAN_DEL_CHECK = 2 where GROUP_ID = :G"), {g});
    f->pcPrivileges->setCurrentWidget(f->tsShop);
    EXPECT_FALSE(f->flagBox(QStringLiteral("chbCAN_DEL_CHECK"))->isChecked());
    f->grab().save(QStringLiteral(TARVIK_SHOT_DIR "/sec_groups_shop.png"));
}

// A right ticked on the hotel or the shop page is stored in that family's table and in
// no other; the procedure the window calls does the same alone.
TEST_F(GroupsWindow, AHotelOrShopRightIsStoredInItsOwnFamilysTable)
{
    TfSEC_GROUPS* f = openForm(980, 560);
    // An existing group is used here, so its rights may already be set; the loop below clears the
    // right it tests before it starts.
    const qlonglong g = 2;
    ASSERT_TRUE(f->frMaster->qr()->locate(QStringLiteral("ID"), {g}));
    // Takes a picture of the group's rights in three tables, in the fixed order front, hotel,
    // shop. Inside a row the columns follow RightKeys, so a cell is addressed as table, then key
    // position.
    auto rows = [&] {
        QList<QVariantList> all;
        for (RightFamily family : {RightFamily::Front, RightFamily::Hotel, RightFamily::Shop}) {
            const QString table = family == RightFamily::Front   ? QStringLiteral("SEC_FRONT_PRIVILEGES")
                                  : family == RightFamily::Hotel ? QStringLiteral("SEC_HOTEL_PRIVILEGES")
                                                                 : QStringLiteral("SEC_SHOP_PRIVILEGES");
            all << other(QStringLiteral("select ") + RightKeys(family).join(QStringLiteral(", ")) +
                             QStringLiteral(" from ") + table + QStringLiteral(" where GROUP_ID = :G"),
                         {g});
        }
        return all;
    };
    // One run of the check: the family, its index in rows(), its tab page, and the word the stored
    // procedure knows it by.
    struct Case {
        RightFamily family;
        int at; // its place in rows()
        QWidget* page;
        const char* procedureFamily;
    };
    for (const Case& c : {Case{RightFamily::Hotel, 1, f->tsHotel, "HOTEL"}, Case{RightFamily::Shop, 2, f->tsShop, "SHOP"}}) {
        SCOPED_TRACE(c.procedureFamily);
        ASSERT_NE(c.page, nullptr);
        // The first key of the family is tested, and since rows() selects in RightKeys order its
        // value stands in column 0.
        const QString key = RightKeys(c.family).value(0);
        const int column = 0;
        // Clearing the right first makes the starting point certain, so the single click below is
        // a change from unchecked to checked and not the reverse.
        run(QStringLiteral("execute procedure SEC_PRIVILEGE_SET(:F, :G, :K, 0)"),
            {QString::fromLatin1(c.procedureFamily), g, key});
        f->pcPrivileges->setCurrentWidget(c.page);
        QCheckBox* box = f->flagBox(QStringLiteral("chb") + key);
        ASSERT_NE(box, nullptr) << key.toStdString();
        ASSERT_FALSE(box->isChecked());
        const QList<QVariantList> before = rows();
        box->click();
        // The expected state is the picture taken before the click with one cell changed. For the
        // hotel case that is expected[1][0] = 1, and the front and shop rows must come back
        // untouched.
        QList<QVariantList> expected = before;
        expected[c.at][column] = 1;
        const QList<QVariantList> after = rows();
        for (int t = 0; t < 3; ++t)
            for (int i = 0; i < before[t].size(); ++i)
                EXPECT_EQ(after[t][i].toInt(), expected[t][i].toInt()) << "table " << t << " column " << i;
        // The procedure alone.
        run(QStringLiteral("execute procedure SEC_PRIVILEGE_SET(:F, :G, :K, 0)"),
            {QString::fromLatin1(c.procedureFamily), g, key});
        // The cell was 0 in the picture taken before the click, so clearing it through the
        // procedure must bring back exactly that picture in the three tables.
        const QList<QVariantList> cleared = rows();
        for (int t = 0; t < 3; ++t)
            for (int i = 0; i < before[t].size(); ++i)
                EXPECT_EQ(cleared[t][i].toInt(), before[t][i].toInt()) << "table " << t << " column " << i;
    }
}

// A Ukrainian session sees the window whole in Ukrainian: the tabs (a tab page carries its
// caption on its tab), every right's box, the data boxes and the data families.
TEST_F(GroupsWindow, TabsRightsAndChoicesSpeakTheSessionsLanguage)
{
    TfSEC_GROUPS* f = openForm(980, 560);
    // The captions are collected from the tab widget and compared as one list, which checks the
    // wording, the number and the order of the pages together.
    QStringList tabs;
    for (int i = 0; i < f->pcPrivileges->count(); ++i)
        tabs << f->pcPrivileges->tabText(i);
    EXPECT_EQ(tabs, (QStringList{QStringLiteral("Режими меню"), QStringLiteral("Робочі місця"), QStringLiteral("Дані"),
                                 QStringLiteral("Загальні"), QStringLiteral("Фронт"), QStringLiteral("Готель"),
                                 QStringLiteral("Магазин")}));
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Групи користувачів"));
    EXPECT_EQ(f->chbData[0]->text(), QStringLiteral("Перегляд"));
    EXPECT_EQ(f->chbData[5]->text(), QStringLiteral("Скасування проведення"));
    EXPECT_EQ(f->cbGroup->itemText(0), QStringLiteral("Усі"));
    EXPECT_EQ(f->cbGroup->count(), 7);
    // Every right of every family has its own words, never its key or the key's spelling.
    for (RightFamily family : {RightFamily::General, RightFamily::Front, RightFamily::Hotel, RightFamily::Shop})
        for (const QString& key : RightKeys(family)) {
            // The boxes are found by object name, "chb" followed by the key. A right that has no
            // box on any page fails here under its own key.
            auto* box = f->findChild<QCheckBox*>(QStringLiteral("chb") + key);
            ASSERT_NE(box, nullptr) << key.toStdString();
            const QString text = box->text();
            // One Cyrillic letter is enough, so a caption may still contain a Latin abbreviation.
            // A box showing its untranslated key, such as CAN_CASH, has none and fails.
            EXPECT_TRUE(std::any_of(text.begin(), text.end(), [](QChar c) { return c.script() == QChar::Script_Cyrillic; }))
                << key.toStdString() << ": " << text.toStdString();
        }
}

// Checks when data rights are written: selecting a node stores nothing, each click stores the
// node's values, and the node below changes only when the copy action is triggered.
TEST_F(GroupsWindow, DataRightsStoreAllSixValuesOfTheNodeAndCascadeBelowIt)
{
    // Goods groups: a top group with one below it.
    run(QStringLiteral(
        "update or insert into DIC_GOODS_GRP (ID, PARENT_ID, NAME) values (901, null, 'Bar') matching (ID)"));
    // The child names 901 as its parent, so the parent must be inserted first. Matching on ID
    // makes both statements repeatable when the rows already exist.
    run(QStringLiteral(
        "update or insert into DIC_GOODS_GRP (ID, PARENT_ID, NAME) values (902, 901, 'Wine') matching (ID)"));
    TfSEC_GROUPS* f = openForm(980, 560);
    ASSERT_TRUE(f->frMaster->qr()->locate(QStringLiteral("ID"), {2}));
    f->pcPrivileges->setCurrentWidget(f->tsData);
    // The data family is chosen before the table, because findData searches only what cbData holds
    // at that moment and returns -1 for an absent entry.
    f->cbGroup->setCurrentIndex(1);
    f->cbData->setCurrentIndex(f->cbData->findData(QStringLiteral("DIC_GOODS")));
    ASSERT_EQ(f->treeData->topLevelItemCount(), 1);
    QTreeWidgetItem* root = f->treeData->topLevelItem(0);
    EXPECT_EQ(root->text(0), QStringLiteral("Усі групи"));
    EXPECT_TRUE(f->chbData[4]->isHidden()); // no document states in a catalogue
    // The node is looked up by the ID in its user data, as the demo data may hold other goods
    // groups under the same root.
    QTreeWidgetItem* bar = nullptr;
    for (int i = 0; i < root->childCount(); ++i)
        if (root->child(i)->data(0, Qt::UserRole).toInt() == 901)
            bar = root->child(i);
    ASSERT_NE(bar, nullptr);
    f->treeData->setCurrentItem(bar);
    // Joins the six rights into one string in the order S, I, U, D, UP, DOWN. Clicking boxes 0 and
    // 2 therefore reads as 101000: S and U granted, the other four not.
    const auto stored = [&](int grp) {
        return other(
                   QStringLiteral("select S || I || U || D || UP || DOWN from DATA_PRIVILEGES_GET(2, 'DIC_GOODS', :G)"),
                   {grp})
            .value(0)
            .toString();
    };
    EXPECT_EQ(stored(901), QStringLiteral("000000")); // selecting stores nothing
    f->chbData[0]->click();
    f->chbData[2]->click();
    EXPECT_EQ(stored(901), QStringLiteral("101000"));
    // The clicks on the parent have not reached the child yet. The copy action below does that,
    // and the root, read as group 0, must stay at zeros because copying goes downwards only.
    EXPECT_EQ(stored(902), QStringLiteral("000000"));
    f->acCopyToChild->trigger();
    EXPECT_EQ(stored(902), QStringLiteral("101000"));
    EXPECT_EQ(stored(0), QStringLiteral("000000"));
}

// Three presses of OK on two windows: a mismatch, a success and a wrong old password. Each ends in
// a message, and these are compared as one list at the end.
TEST_F(PasswordWindow, TheOldPasswordMustBeRightAndTheNewOneTypedTwice)
{
    run(QStringLiteral("execute procedure SEC_SET_PASSWORD(2, :P)"), {MD5HexUTF8(QStringLiteral("old-one"))});
    // The window changes the password of the user who is logged in, so the login comes before the
    // form is opened.
    loginAs(2);
    TfCHANGE_PASSWORD* f = openForm(330, 136);
    type(f->edOldPwd, QStringLiteral("old-one"));
    type(f->edNewPwd1, QStringLiteral("new-one"));
    type(f->edNewPwd2, QStringLiteral("new-two"));
    ModalScript script;
    script.okMessage();
    QTest::mouseClick(f->btOk, Qt::LeftButton);
    EXPECT_TRUE(f->isVisible());
    // Only the second field is corrected. The old password and the first new one are still in the
    // window after the refusal.
    type(f->edNewPwd2, QStringLiteral("new-one"));
    script.okMessage();
    QTest::mouseClick(f->btOk, Qt::LeftButton);
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_EQ(authorised(QStringLiteral("waiter"), QStringLiteral("new-one")).toLongLong(), 2);

    // A wrong old password changes nothing and keeps the window open.
    const QVariant hash =
        other(QStringLiteral("select PASS_HASH from SEC_USER_CREDENTIALS where USER_ID = 2")).value(0);
    // A separate window for the failing attempt, since the first one has been accepted. The two
    // new passwords agree here, so the old one is the only thing left to refuse.
    TfCHANGE_PASSWORD again;
    again.show();
    type(again.edOldPwd, QStringLiteral("wrong"));
    type(again.edNewPwd1, QStringLiteral("third"));
    type(again.edNewPwd2, QStringLiteral("third"));
    script.okMessage();
    QTest::mouseClick(again.btOk, Qt::LeftButton);
    EXPECT_TRUE(again.isVisible());
    EXPECT_EQ(other(QStringLiteral("select PASS_HASH from SEC_USER_CREDENTIALS where USER_ID = 2")).value(0), hash);
    // The order of the messages matters: mismatch, changed, wrong old password. Each press must
    // have produced its own message and no other.
    EXPECT_EQ(script.messages, (QStringList{m_dlg.GetMessage(QStringLiteral("pwdnotequal")),
                                            m_dlg.GetMessage(QStringLiteral("pwdchanged")),
                                            m_dlg.GetMessage(QStringLiteral("oldpwdwrong"))}));
}

// Covers the window on a database that is not a central one, and then the handling of the
// password, which can be written here but is not shown again.
TEST_F(ReplicationWindow, ASingleDatabaseShowsItsOwnLastResultInTheOneDisabledItem)
{
    // The row must exist before the form opens. Offset 0 is the one shown for the single database.
    run(QStringLiteral("insert into RPL_LAST_ERROR (DB_OFFSET, DATE_TIME, ERROR_LOCAL, ERROR_REMOTE) "
                       "values (0, '2026-12-27 21:05:09', 'sent 12', 'took 12')"));
    TfReplicationServiceOptions* f = openForm(640, 520);
    ASSERT_EQ(f->cbFileLog_NTR->count(), 1);
    EXPECT_FALSE(f->cbFileLog_NTR->isEnabled());
    EXPECT_EQ(f->cbFileLog_NTR->itemText(0), m_dlg.GetMessage(QStringLiteral("cenraldb")));
    EXPECT_EQ(f->lLastDateTimeVal_NTR->text(), QStringLiteral("2026.12.27 21:05:09"));
    EXPECT_EQ(f->mLocalResult->toPlainText(), QStringLiteral("sent 12"));
    EXPECT_EQ(f->mRemoteResult->toPlainText(), QStringLiteral("took 12"));

    // OK stores the settings; the password is written when typed and never read back.
    f->edSERVER_HOST->setText(QStringLiteral("central.example"));
    f->edREPL_PASS->setText(QStringLiteral("s3cret"));
    f->accept();
    EXPECT_EQ(other(QStringLiteral("select SERVICE_HOST, REPL_PASS from RPL_SERVICE_OPTIONS where ID = 1")),
              (QVariantList{QStringLiteral("central.example"), QStringLiteral("s3cret")}));
    // A second window reads the settings from the database, so the host it shows is the stored one
    // and not what is left in the first window's fields.
    TfReplicationServiceOptions again;
    again.show();
    QTest::qWait(20);
    EXPECT_EQ(again.edSERVER_HOST->text(), QStringLiteral("central.example"));
    EXPECT_TRUE(again.edREPL_PASS->text().isEmpty());
    // Accepting with the password field empty must leave the stored password alone. Writing the
    // field as it stands would erase it.
    again.accept();
    EXPECT_EQ(other(QStringLiteral("select REPL_PASS from RPL_SERVICE_OPTIONS where ID = 1")).value(0).toString(),
              QStringLiteral("s3cret"));
}

// Two sites with different offsets show that the choice in the box, not the order of the rows,
// decides which result is displayed.
TEST_F(ReplicationWindow, TheCentralDatabaseShowsTheResultOfEachRemoteSiteByItsOffset)
{
    // The flag is switched before the form opens; it makes the list name the remote sites instead
    // of the one central entry.
    ddl(*m_other, QStringLiteral("update CFG_GLOBAL_OPTIONS set IS_CENTRAL_DB = 1 where ID = 1"));
    // REMOTE_OFFSET links a site to its row in RPL_LAST_ERROR through DB_OFFSET: Lviv has 5 and
    // Odesa 7.
    run(QStringLiteral(
        "insert into SEC_WORKSTATIONS_GRP (ID, NAME, IS_REMOTE, REMOTE_OFFSET) values (7001, 'Lviv', 1, 5)"));
    run(QStringLiteral(
        "insert into SEC_WORKSTATIONS_GRP (ID, NAME, IS_REMOTE, REMOTE_OFFSET) values (7002, 'Odesa', 1, 7)"));
    run(QStringLiteral("insert into RPL_LAST_ERROR (DB_OFFSET, DATE_TIME, ERROR_LOCAL, ERROR_REMOTE) "
                       "values (5, '2026-12-27 10:00:00', 'lviv here', 'lviv there')"));
    run(QStringLiteral("insert into RPL_LAST_ERROR (DB_OFFSET, DATE_TIME, ERROR_LOCAL) values (7, '2026-12-28 "
                       "08:30:01', 'odesa here')"));
    TfReplicationServiceOptions* f = openForm(640, 520);
    ASSERT_EQ(f->cbFileLog_NTR->count(), 2);
    EXPECT_TRUE(f->cbFileLog_NTR->isEnabled());
    // The positions are looked up by name, so the test does not assume how the list is sorted.
    const int odesa = f->cbFileLog_NTR->findText(QStringLiteral("Odesa"));
    const int lviv = f->cbFileLog_NTR->findText(QStringLiteral("Lviv"));
    f->cbFileLog_NTR->setCurrentIndex(odesa);
    EXPECT_EQ(f->lLastDateTimeVal_NTR->text(), QStringLiteral("2026.12.28 08:30:01"));
    EXPECT_EQ(f->mLocalResult->toPlainText(), QStringLiteral("odesa here"));
    // No ERROR_REMOTE was inserted for offset 7, and the missing value must appear as empty text.
    // Switching to Lviv afterwards has to fill the field again.
    EXPECT_TRUE(f->mRemoteResult->toPlainText().isEmpty());
    f->cbFileLog_NTR->setCurrentIndex(lviv);
    EXPECT_EQ(f->mRemoteResult->toPlainText(), QStringLiteral("lviv there"));
    f->grab().save(QStringLiteral(TARVIK_SHOT_DIR "/replication_options.png"));
}

} // namespace
} // namespace tarvik
