#pragma once
// The demo hall's front workstation with the demo's manager (the administrator) logged
// in, on a database of the test server, so that a waiter of his own connection can make
// cheques meanwhile. Message boxes are answered with Enter and their texts kept.
#include "common/fbexception/fbexception.h"
#include "common/options/option_manager.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/UDBGrid.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/core/fire_data.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/fiscal/fiscal_context.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/front/front_check.h"
#include "tarvik/front/front_routines.h"
#include "tarvik/front/front_services.h"
#include "tarvik/front_manager/tests/kitchen_fixture.h"
#include "tarvik/reports/report_hosts.h"
#include "test/support/temp_database.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

namespace tarvik::test {

// Answers every message box that comes up with Enter (OK, Yes) and keeps its text and
// detail; other modal windows are left to the test.
class MessageAnswerer {
public:
    MessageAnswerer()
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w || w == m_last)
                return;
            if (auto* box = qobject_cast<QMessageBox*>(w)) {
                m_last = w;
                texts << box->text();
                box->accept();
                return;
            }
            if (!qobject_cast<TMessageForm*>(w))
                return;
            m_last = w;
            auto* label = w->findChild<QLabel*>(QStringLiteral("Message"));
            texts << (label ? label->text() : QStringLiteral("?"));
            QTest::keyClick(w, Qt::Key_Return);
        });
        m_timer.start();
    }
    QStringList texts;
    void clear() { texts.clear(); }

private:
    QTimer m_timer;
    QPointer<QWidget> m_last;
};

// The fiscal services' messages, kept.
class KeptFiscalOperator : public fiscal::FiscalOperator {
public:
    QStringList shown;
    void error(const QString& key, const QString& detail) override { shown << "error:" + key + "|" + detail; }
    void errorText(const QString& text, const QString& detail) override { shown << "text:" + text + "|" + detail; }
    void warning(const QString& key) override { shown << "warning:" + key; }
    bool confirm(const QString& key) override
    {
        shown << "confirm:" + key;
        return true;
    }
    bool showTextMemo(const QString&, const QString& caption) override
    {
        shown << "memo:" + caption;
        return true;
    }
};

class ManagerFixture : public ::testing::Test {
protected:
    static constexpr std::int64_t kWs = 2400, kManager = 1, kManagerEmployee = 1;
    TempDatabase db;
    fbsql::Connection conn{db.serverParams()};
    std::unique_ptr<TOptionManager> options;
    TUDBDialogs dlg;
    std::unique_ptr<Waiter> waiter;
    QTemporaryDir workDir;
    QString oldDir;
    KeptFiscalOperator fiscalOperator;

    void SetUp() override
    {
        conn.open();
        setMainConnection(&conn);
        // The session of the login: the database knows the workstation and user by it.
        SqlExecValue(QStringLiteral("update or insert into SYS_SESSIONS (ID, USER_ID, WS_ID) values "
                                    "(current_connection, 1, 2400) matching (ID)"));
        // The COMn mapping and the PDF folder live in the working folder.
        oldDir = QDir::currentPath();
        QDir::setCurrent(workDir.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, workDir.path());
        CurrentSession().setWSID(kWs);
        CurrentSession().setUserID(kManager);
        // The rights of his groups, not the administrator's all-rights, so each can be taken away.
        CurrentSession().setIsAdmin(false);
        CurrentSession().setEmployeeID(QVariant::fromValue<qlonglong>(kManagerEmployee));
        FireData().Init(db.writeServerSettingsFile());
        reloadOptions();
        MainGridFrameSources().DB = &conn;
        setMainDialogs(&dlg);
        dlg.setDataSource(&conn);
        dlg.LngID = 2;
        setMessageTextProvider([this](const QString& key) { return dlg.GetMessage(key); });
        fiscal::setFiscalOperator(&fiscalOperator);
        // Documents print through the report layer, as the program's start installs it.
        InstallReportLayer(workDir.path());
        FrontSubdivisionID() = 5101;
        EnsureFrontCheck();
        waiter = std::make_unique<Waiter>(db.serverParams());
    }
    void TearDown() override
    {
        fiscal::setFiscalOperator(nullptr);
        fiscal::setFiscalOptions(nullptr);
        if (FrontCheck())
            FrontCheck()->SetCurrID(0);
        setMessageTextProvider({});
        setMainDialogs(nullptr);
        MainGridFrameSources().wsOptions = nullptr;
        MainGridFrameSources().DB = nullptr;
        waiter.reset();
        CurrentSession().setEmployeeID(QVariant());
        CurrentSession().setUserID(0);
        CurrentSession().setIsAdmin(false);
        setMainConnection(nullptr);
        QDir::setCurrent(oldDir);
    }
    void reloadOptions()
    {
        options = std::make_unique<TOptionManager>(conn, kWs, kManager);
        MainGridFrameSources().wsOptions = options.get();
        fiscal::setFiscalOptions(options.get());
    }
    void wsOption(const char* name, const QString& value)
    {
        SqlExecValue(QStringLiteral("update or insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values "
                                    "(2400, :N, :V) matching (WS_ID, PARAM_NAME)"),
                     {QString::fromLatin1(name), value});
        reloadOptions();
    }
    // A front right of the administrators' group, read again as a login reads it.
    void right(const char* name, int value)
    {
        SqlExecValue(QStringLiteral("update SEC_FRONT_PRIVILEGES set %1 = :V where GROUP_ID = 1")
                         .arg(QString::fromLatin1(name)),
                     {value});
        FireData().Init(db.writeServerSettingsFile());
    }
    void exec(const char* sql, const TParams& params = {}) { SqlExecValue(QString::fromUtf8(sql), params); }
    QVariant value(const char* sql, const TParams& params = {}) { return SqlExecValue(QString::fromUtf8(sql), params); }
    static QVariant id(qlonglong v) { return QVariant::fromValue(v); }
    // COMn of the working folder's settings file is the device at path.
    void mapCom(int comNum, const std::string& path)
    {
        QFile ini(QDir(workDir.path()).filePath(QStringLiteral("tarvik.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ini.write(QStringLiteral("[ComPorts]\nCOM%1=%2\n").arg(comNum).arg(QString::fromStdString(path)).toUtf8());
    }
    static void settle()
    {
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    }
};

} // namespace tarvik::test
