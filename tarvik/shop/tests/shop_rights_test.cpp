// Shop rights from the start-up cache, the information window and the employees'
// default parameters, on a database built from db/.
#include "tarvik/core/fire_data.h"
#include "tarvik/shop/employee_def_params.h"
#include "tarvik/shop/tests/shop_fixture.h"
#include "tarvik/shop/uSHOP_TYPICAL_NUM_PAD.h"
#include "tarvik/shop/uShopComboPay.h"
#include "tarvik/shop/uShopNotModalInfo.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTest>

using namespace tarvik;
using namespace tarvik::test;

namespace {

// Tests of rights, stored employee parameters, window language and the information window, each
// run against a session that starts and ends with user 0 and no administrator flag. The session is
// reached through CurrentSession() and not owned by the fixture, so a user set by one test must
// not reach the next. Tests that depend on cached data call loadCaches themselves, after any row
// they want the cache to contain has been written.
class ShopRights : public ShopFixture {
protected:
    void SetUp() override
    {
        ShopFixture::SetUp();
        CurrentSession().setUserID(0);
        CurrentSession().setIsAdmin(false);
    }
    void TearDown() override
    {
        CurrentSession().setUserID(0);
        CurrentSession().setIsAdmin(false);
        ShopFixture::TearDown();
    }
    // Loads the program's caches from this database, as the start does.
    void loadCaches()
    {
        const QString ini = QDir(db.dir()).filePath(QStringLiteral("tarvik.ini"));
        QFile f(ini);
        // A failed ASSERT_TRUE leaves only this helper, so Init is skipped but the calling test
        // goes on.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[connection]\ndb=" + db.path().toUtf8() + "\nlogin=SYSDBA\n");
        // Closing flushes the buffered text; Init opens the file by name and has to find it
        // complete.
        f.close();
        FireData().Init(ini);
    }
    int paramRows(std::int64_t employee)
    {
        // The id is wrapped as qlonglong explicitly because std::int64_t may be plain long, which
        // QVariant has no constructor for.
        return value("select count(*) from DIC_EMPLOYEE_DEF_PARAMS where EMPLOYEE_ID = :E",
                     {QVariant::fromValue<qlonglong>(employee)})
            .toInt();
    }
};

TEST_F(ShopRights, TheCashierHoldsHisGroupsRightsInAnyCaseAndTheAdministratorAll)
{
    // Must run before loadCaches. One right is set to 1 and one to 0, so a stored refusal is
    // tested apart from a key that does not exist.
    exec("update SEC_SHOP_PRIVILEGES set CAN_RETURN_CHECK = 1, CAN_HOLD_CHECK = 0 where GROUP_ID = 3");
    loadCaches();
    struct Case {
        std::int64_t user;
        bool admin;
        const char* key;
        bool granted;
    };
    const Case cases[] = {
        {0, false, "CAN_RETURN_CHECK", false}, // nobody logged in
        {3, false, "CAN_RETURN_CHECK", true},  {3, false, "can_return_check", true},
        {3, false, "Can_Hold_Check", false},   {3, false, "NO_SUCH_RIGHT", false},
        {2, false, "CAN_RETURN_CHECK", false}, // another group
        {1, true, "NO_SUCH_RIGHT", true},      {1, true, "asc_if_no_priveleges", true},
    };
    for (const Case& c : cases) {
        // The caches are loaded once and only the session changes between cases, so the answer has
        // to follow the current user: CAN_RETURN_CHECK is granted to user 3 and refused to user 2.
        CurrentSession().setUserID(c.user);
        CurrentSession().setIsAdmin(c.admin);
        EXPECT_EQ(HasShopRight(QString::fromLatin1(c.key)), c.granted) << c.user << " " << c.key;
    }
}

TEST_F(ShopRights, EmployeeParametersAreOneRowPerNameWhateverItsCase)
{
    exec("insert into DIC_EMPLOYEE (ID, CODE_NAME) values (71, 'Cashier')");
    // The variable is passed in and out; a non-empty start value tells "left alone" from
    // "cleared". Employee 0 leaves it alone, while employee 71 without a row turns it null, so a
    // caller's default does not survive that call.
    QVariant v = QStringLiteral("caller's default");
    GetEmployeeDefParam(QStringLiteral("DEF_FIND_TYPE"), v, 0);
    EXPECT_EQ(v.toString(), QStringLiteral("caller's default")) << "no employee: untouched";
    GetEmployeeDefParam(QStringLiteral("DEF_FIND_TYPE"), v, 71);
    EXPECT_TRUE(v.isNull()) << "nothing stored yet";

    // The second write differs only in case and must replace the first: 1, then 2, in one row. The
    // write for employee 0 must store nothing.
    SetEmployeeDefParam(QStringLiteral("def_find_type"), 1, 71);
    SetEmployeeDefParam(QStringLiteral("DEF_FIND_TYPE"), 2, 71);
    SetEmployeeDefParam(QStringLiteral("DEF_FIND_TYPE"), 9, 0);
    EXPECT_EQ(paramRows(71), 1);
    // Counting the whole table also catches a row stored under another employee, which the count
    // for 71 would miss.
    EXPECT_EQ(value("select count(*) from DIC_EMPLOYEE_DEF_PARAMS").toInt(), 1);
    GetEmployeeDefParam(QStringLiteral("Def_Find_Type"), v, 71);
    EXPECT_EQ(v.toString(), QStringLiteral("2"));
    // Written in a transaction of its own: another attachment sees it.
    EXPECT_EQ(db.firstRow(QStringLiteral("select PARAM_NAME, PARAM_VALUE from DIC_EMPLOYEE_DEF_PARAMS")),
              (QVariantList{QStringLiteral("DEF_FIND_TYPE"), QStringLiteral("2")}));
}

TEST_F(ShopRights, TheShopWindowsSpeakTheFrontLanguage)
{
    CurrentSession().setUserID(3);
    loadCaches();
    struct Case {
        int lng;
        const char* pad;
        const char* combo;
        const char* message;
    };
    for (const Case& c :
         {Case{1, "До сплати", "Готівка", "Оплата карткою"}, Case{2, "To pay", "Cash", "Paid by card"}}) {
        // The language is set twice, as the stored option and in dlg, before the windows are
        // built. Both windows are new in each pass, so no caption from the previous language can
        // remain.
        option("FRONT_LNG_ID", c.lng);
        dlg.LngID = c.lng;
        TfSHOP_TYPICAL_NUM_PAD pad;
        pad.ensureCreated();
        TfShopComboPay combo;
        combo.ensureCreated();
        EXPECT_EQ(pad.lSumm->text(), QString::fromUtf8(c.pad));
        EXPECT_EQ(combo.lCashSum->text(), QString::fromUtf8(c.combo));
        EXPECT_EQ(dlg.GetMessage(QStringLiteral("fpaybycard")), QString::fromUtf8(c.message));
        EXPECT_NE(dlg.GetMessage(QStringLiteral("wrongsumpay")), QStringLiteral("wrongsumpay"));
        EXPECT_NE(dlg.GetMessage(QStringLiteral("cntnotcanbyzero")), QStringLiteral("cntnotcanbyzero"));
    }
    // The loop leaves the language at 2.
    dlg.LngID = 0;
}

TEST_F(ShopRights, OneInformationWindowShowsTheLastTextAndATouchClosesIt)
{
    TfShopNotModalInfo* info = TfShopNotModalInfo::ShowMessage(QStringLiteral("Paid by card"), nullptr);
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->isVisible());
    EXPECT_FALSE(info->isModal());
    EXPECT_TRUE(info->windowFlags() & Qt::WindowStaysOnTopHint);
    // Passing the existing window back reuses it, so the same pointer returns with the new text.
    EXPECT_EQ(TfShopNotModalInfo::ShowMessage(QStringLiteral("Second"), info), info);
    EXPECT_EQ(info->lMessage->text(), QStringLiteral("Second"));
    EXPECT_TRUE(info->grab().save(QStringLiteral(TARVIK_SHOT_DIR "/shop_info.png")));
    QTest::mouseClick(info->lMessage, Qt::LeftButton);
    EXPECT_FALSE(info->isVisible());
    EXPECT_EQ(info->result(), QDialog::Accepted);
    // The click only hid the window; the pointer stays valid and the same window can be shown
    // again.
    TfShopNotModalInfo::ShowMessage(QStringLiteral("Third"), info);
    EXPECT_TRUE(info->isVisible());
    // The result is set to Rejected first so that Accepted below can only come from hiding, not
    // from the earlier click.
    info->setResult(QDialog::Rejected);
    info->hide();
    EXPECT_EQ(ActivityHookWindow(), nullptr) << "hiding removes the hook";
    EXPECT_EQ(info->result(), QDialog::Accepted) << "hiding closes it as OK";
    delete info;
}

} // namespace
