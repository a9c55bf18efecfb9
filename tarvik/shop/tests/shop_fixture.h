#pragma once
// A shop workstation on a database built from db/: the main connection, the session and
// the workstation's options, the message dialogs, and the global options the pads read.
#include "common/options/option_manager.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/forms/uGeoGrid.h"
#include "test/support/temp_database.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace tarvik::test {

class ShopFixture : public ::testing::Test {
protected:
    static constexpr std::int64_t kWs = 900;

    TempDatabase db;
    fbsql::Connection conn{db.embeddedParams()};
    std::unique_ptr<TOptionManager> options;
    TUDBDialogs dlg;
    QTemporaryDir programFolder;

    void SetUp() override
    {
        conn.open();
        setMainConnection(&conn);
        exec("insert into SEC_WORKSTATIONS (ID, NAME) values (:ID, 'shop desk')",
             {QVariant::fromValue<qlonglong>(kWs)});
        CurrentSession().setWSID(kWs);
        CurrentSession().setUserID(1);
        options = std::make_unique<TOptionManager>(conn, kWs, 1);
        GridFrameSources& src = MainGridFrameSources();
        src.wsOptions = options.get();
        src.DB = &conn;
        src.workFolder = programFolder.path();
        // The main window's open global-options row, read afresh as it is after a refresh.
        src.globalOptions = [] {
            QVariantMap m;
            TParams row;
            SqlSelectRow(QStringLiteral("select MAX_PAY_SUM from GLOBAL_OPTIONS_GET"), {}, row);
            m.insert(QStringLiteral("MAX_PAY_SUM"), row.value(0));
            return m;
        };
        dlg.setDataSource(&conn);
        setMainDialogs(&dlg);
    }
    void TearDown() override
    {
        setMainDialogs(nullptr);
        GridFrameSources& src = MainGridFrameSources();
        src.wsOptions = nullptr;
        src.DB = nullptr;
        src.globalOptions = {};
        src.workFolder.clear();
        setMainConnection(nullptr);
    }

    void exec(const char* sql, const TParams& params = {}) { SqlExecValue(QString::fromUtf8(sql), params); }
    QVariant value(const char* sql, const TParams& params = {}) { return SqlExecValue(QString::fromUtf8(sql), params); }
    void option(const char* name, const QVariant& v) { options->AddOption(QString::fromLatin1(name), v); }
};

} // namespace tarvik::test
