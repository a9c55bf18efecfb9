#pragma once
// The demo shop workstation on a database built from db/: the demo cashier logged in
// with the start-up caches loaded, and the cashier screen as the login opens it.
#include "tarvik/core/fire_data.h"
#include "tarvik/shop/tests/shop_fixture.h"
#include "tarvik/shop/uSHOP_FRONT.h"

#include <QDir>
#include <QFile>

#include <memory>

namespace tarvik::test {

class ShopScreenFixture : public ShopFixture {
protected:
    static constexpr std::int64_t kShopWs = 5600, kCashier = 3, kCashierEmployee = 2;

    void SetUp() override
    {
        ShopFixture::SetUp();
        const QString ini = QDir(db.dir()).filePath(QStringLiteral("tarvik.ini"));
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[connection]\ndb=" + db.path().toUtf8() + "\nlogin=SYSDBA\n");
        f.close();
        FireData().Init(ini);
        // Messages in English, as the demo cashier's workstation shows them.
        dlg.LngID = 2;
        CurrentSession().setWSID(kShopWs);
        CurrentSession().setUserID(kCashier);
        CurrentSession().setIsAdmin(false);
        CurrentSession().setEmployeeID(QVariant::fromValue<qlonglong>(kCashierEmployee));
        reloadOptions();
    }
    void TearDown() override
    {
        screen.reset();
        CurrentSession().setEmployeeID(QVariant());
        CurrentSession().setUserID(0);
        ShopFixture::TearDown();
    }
    // The workstation's options as they stand now in the database.
    void reloadOptions()
    {
        options = std::make_unique<TOptionManager>(conn, kShopWs, kCashier);
        MainGridFrameSources().wsOptions = options.get();
    }
    void wsOption(const char* name, const char* value)
    {
        exec("update or insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (5600, :N, :V) "
             "matching (WS_ID, PARAM_NAME)",
             {QString::fromLatin1(name), QString::fromLatin1(value)});
        reloadOptions();
    }
    // A screen as the login opens it (created and shown); the previous one goes first.
    TfSHOP_FRONT& open()
    {
        screen.reset();
        screen = std::make_unique<TfSHOP_FRONT>(nullptr);
        screen->ensureCreated();
        screen->show();
        return *screen;
    }
    qlonglong count(const char* sql, const TParams& params = {}) { return value(sql, params).toLongLong(); }
    static QVariant id(qlonglong v) { return QVariant::fromValue(v); }

    std::unique_ptr<TfSHOP_FRONT> screen;
};

} // namespace tarvik::test
