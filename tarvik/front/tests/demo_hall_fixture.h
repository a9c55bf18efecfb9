#pragma once
// The demo database's front workstation as its hall waiter meets it: the main connection,
// the waiter's session on the demo hall's workstation, its options, the dialogs and texts
// in the demo's language; the front's program folder is the test's own.
#include "common/fbexception/fbexception.h"
#include "common/options/option_manager.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/front/front_check.h"
#include "tarvik/front/front_routines.h"
#include "tarvik/front/front_services.h"
#include "tarvik/front/front_values.h"
#include "tarvik/front/front_windows.h"
#include "tarvik/front/uFRONT.h"
#include "test/support/temp_database.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace tarvik::test {

class DemoHallFixture : public ::testing::Test {
protected:
    static constexpr std::int64_t kDemoWs = 2400, kDemoWaiterUser = 2, kDemoWaiter = 1;
    TempDatabase db;
    fbsql::Connection conn{db.embeddedParams()};
    std::unique_ptr<TOptionManager> options;
    TUDBDialogs dlg;
    QTemporaryDir programFolder;
    std::unique_ptr<TfFRONT> screen;

    // What the program's start reads before the front opens (its caches), once the
    // session is set.
    virtual void LoadStartUp() = 0;

    void SetUp() override
    {
        conn.open();
        setMainConnection(&conn);
        CurrentSession().setWSID(kDemoWs);
        CurrentSession().setUserID(kDemoWaiterUser);
        CurrentSession().setIsAdmin(false);
        CurrentSession().setEmployeeID(front_values::id(kDemoWaiter));
        LoadStartUp();
        if (HasFatalFailure())
            return;
        options = std::make_unique<TOptionManager>(conn, kDemoWs, kDemoWaiterUser);
        MainGridFrameSources().wsOptions = options.get();
        MainGridFrameSources().DB = &conn;
        MainGridFrameSources().workFolder = programFolder.path();
        setMainDialogs(&dlg);
        // Texts in the demo's language, as the program shows them after its login.
        dlg.LngID = 1;
        setMessageTextProvider([this](const QString& key) { return dlg.GetMessage(key); });
        FrontSubdivisionID() = GetCashSubdivisionID();
    }
    void TearDown() override
    {
        screen.reset();
        frontWindows().selectTableOnMap = nullptr;
        if (FrontCheck())
            FrontCheck()->SetCurrID(0);
        setMessageTextProvider({});
        setMainDialogs(nullptr);
        MainGridFrameSources().wsOptions = nullptr;
        MainGridFrameSources().DB = nullptr;
        MainGridFrameSources().workFolder.clear();
        CurrentSession().setUserID(1);
        setMainConnection(nullptr);
    }
};

}  // namespace tarvik::test
