#pragma once
// A workstation on a database built from db/ with its options, the message texts of the
// database in English, the day logs in a folder of the test and an outside service on
// 127.0.0.1 whose test authority the clients trust.
#include "common/logging/logs.h"
#include "common/options/option_manager.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/core/fire_data.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/integrations/http_client.h"
#include "test/emulators/http_service/http_service_emulator.h"
#include "test/support/temp_database.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tarvik::test {

inline QVariant id(std::int64_t v)
{
    return QVariant::fromValue<qlonglong>(v);
}

class IntegrationsFixture : public ::testing::Test {
protected:
    static constexpr std::int64_t kWs = 610;
    TempDatabase db;
    fbsql::Connection conn{db.embeddedParams()};
    std::unique_ptr<TOptionManager> options;
    TUDBDialogs dlg;
    QTemporaryDir logDir;

    void SetUp() override
    {
        conn.open();
        setMainConnection(&conn);
        exec("insert into SEC_WORKSTATIONS (ID, NAME) values (:ID, 'loyal desk')", {id(kWs)});
        CurrentSession().setWSID(kWs);
        CurrentSession().setUserID(1);
        options = std::make_unique<TOptionManager>(conn, kWs, 1);
        MainGridFrameSources().wsOptions = options.get();
        const QString ini = QDir(db.dir()).filePath(QStringLiteral("tarvik.ini"));
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[connection]\ndb=" + db.path().toUtf8() + "\nlogin=SYSDBA\n");
        f.close();
        FireData().Init(ini);
        dlg.LngID = 2;
        setMainDialogs(&dlg);
        setLogWorkingFolder(logDir.path());
        // The day logs are what these tests read; a nearly full disk of the machine would
        // drop them.
        setFreeSpaceQuery([](const QString&) { return std::optional<VolumeSpace>(VolumeSpace{1 << 30, 1 << 30}); });
    }
    void TearDown() override
    {
        integrations::setHttpsTrustFile(QString());
        setFreeSpaceQuery({});
        setLogWorkingFolder(QString());
        setMainDialogs(nullptr);
        MainGridFrameSources().wsOptions = nullptr;
        setMainConnection(nullptr);
    }
    void exec(const char* sql, const TParams& params = {}) { SqlExecValue(QString::fromUtf8(sql), params); }
    QVariant value(const char* sql, const TParams& params = {}) { return SqlExecValue(QString::fromUtf8(sql), params); }
    void option(const char* name, const QVariant& v) { options->AddOption(QString::fromLatin1(name), v); }
    QString text(const char* key) { return dlg.GetMessage(QString::fromLatin1(key)); }
    // Every day-log line written in this test under the subfolder.
    QString logOf(const QString& subfolder)
    {
        QString all;
        QDirIterator it(QDir(logDir.path()).filePath(subfolder), {QStringLiteral("*.log")});
        while (it.hasNext()) {
            QFile f(it.next());
            if (f.open(QIODevice::ReadOnly))
                all += QString::fromUtf8(f.readAll());
        }
        return all;
    }
    // A goods row and a cheque with lines (goods id, name, count, price).
    void cheque(std::int64_t chequeId, const QString& num,
                const QList<std::tuple<std::int64_t, QString, double, double>>& lines)
    {
        exec("insert into JOR_CHECKS (ID, NUM, DOC_STATE, PRINT_TIME) values (:ID, :N, 1, '2026-12-27 18:05:00')",
             {id(chequeId), num});
        std::int64_t n = 0;
        for (const auto& [goods, name, cnt, price] : lines) {
            if (value("select count(*) from DIC_GOODS where ID = :ID", {id(goods)}).toInt() == 0)
                exec("insert into DIC_GOODS (ID, NAME) values (:ID, :N)", {id(goods), name});
            exec("insert into JOR_CHECKS_DT (ID, HD_ID, GOODS_ID, CNT, PRICE, SUM_) values (:ID, :HD, :G, :C, :P, :S)",
                 {id(chequeId * 100 + ++n), id(chequeId), id(goods), cnt, price, cnt * price});
        }
    }
};

} // namespace tarvik::test
