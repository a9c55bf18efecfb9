/*
 * Gives a test its own temporary database, a workstation session and emulated fiscal devices, all
 * reached through the program's global hooks. SetUp() opens the connection, publishes it together
 * with the options and the recording operator, and moves the process into a temporary folder.
 * Tests then insert rows with the add and link helpers, pair a CFG_FISCALS row with an emulator by
 * using one COM number for both, and call the code under test. Messages gather in the operator and
 * device commands in the emulators, where assertions read them. TearDown() withdraws the global
 * pointers before the members behind them are destroyed.
 */
#pragma once
// A workstation with fiscal devices on a database built from db/: device rows, the
// centre-to-device links, goods, cheques and their pay documents, FP81 devices on
// pseudo-terminals reached through the COMn mapping, and an operator that records what
// it is shown.
#include "common/dataset/open_query.h"
#include "common/money/money.h"
#include "common/options/option_manager.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/fiscal/fiscal_context.h"
#include "common/fiscal_link/ecr_automation.h"
#include "test/emulators/fp81/fp81_emulator.h"
#include "test/support/temp_database.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace tarvik::test {

// What the operator was shown, one entry a message: "error:<key>|<detail>",
// "text:<text>|<detail>", "warning:<key>", "confirm:<key>", "memo:<caption>".
class RecordingOperator : public fiscal::FiscalOperator {
public:
    QStringList shown;
    // Reply given to confirm(). The default refuses, so a question asked of the operator is
    // recorded and declined unless a test sets this to true first.
    bool answer = false;
    void error(const QString& key, const QString& detail) override { shown << "error:" + key + "|" + detail; }
    void errorText(const QString& text, const QString& detail) override { shown << "text:" + text + "|" + detail; }
    void warning(const QString& key) override { shown << "warning:" + key; }
    bool confirm(const QString& key) override
    {
        shown << "confirm:" + key;
        return answer;
    }
    bool showTextMemo(const QString&, const QString& caption) override
    {
        shown << "memo:" + caption;
        return true;
    }
};

// The cast to qlonglong is needed because int64_t is plain long on 64-bit Linux, a type QVariant
// has no constructor of its own for.
inline QVariant id(std::int64_t v)
{
    return QVariant::fromValue<qlonglong>(v);
}
inline Money units(double v)
{
    return Money::fromDouble(v);
}

class FiscalFixture : public ::testing::Test {
protected:
    static constexpr std::int64_t kWs = 900;

    // Declaration order matters here: conn is built from db's parameters and, as members die in
    // reverse order, is destroyed before the database it is connected to.
    TempDatabase db;
    fbsql::Connection conn{db.embeddedParams()};
    RecordingOperator op;
    std::unique_ptr<TOptionManager> options;
    QTemporaryDir settingsDir;
    QString oldDir;
    // Text of the whole [ComPorts] section so far. mapCom() appends to it and rewrites the file,
    // so earlier mappings survive a new one.
    QString comPorts;
    // Held by pointer so that the references handed out by emulatorOnCom() stay valid when the
    // vector grows.
    std::vector<std::unique_ptr<Fp81Emulator>> devices;

    void SetUp() override
    {
        // The connection must be open and set as the main one before the first exec(), since the
        // SQL helpers name no connection. The workstation row comes before the option manager that
        // is built for its ID.
        conn.open();
        setMainConnection(&conn);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());
        // COMn devices come from the working folder's "tarvik.ini".
        oldDir = QDir::currentPath();
        // From here relative paths resolve inside the temporary folder, which is where mapCom()
        // writes the ini file.
        QDir::setCurrent(settingsDir.path());
        exec("insert into SEC_WORKSTATIONS (ID, NAME) values (:ID, 'fiscal desk')", {id(kWs)});
        CurrentSession().setWSID(kWs);
        CurrentSession().setUserID(1);
        options = std::make_unique<TOptionManager>(conn, kWs, 1);
        fiscal::setFiscalOptions(options.get());
        fiscal::setFiscalOperator(&op);
        // Limits how long a silent device is waited for, which matters for a test whose emulator
        // dies in the middle of a receipt.
        fiscal::setEcrAnswerTimeout(std::chrono::milliseconds(3000));
    }
    void TearDown() override
    {
        // These hooks hold plain pointers to members of the fixture, so they are cleared while the
        // members still exist. The working folder is restored at the end because settingsDir
        // deletes its folder when it is destroyed.
        fiscal::setFiscalOperator(nullptr);
        fiscal::setFiscalOptions(nullptr);
        setMainConnection(nullptr);
        QDir::setCurrent(oldDir);
    }

    void exec(const char* sql, const TParams& params = {}) { SqlExecValue(QString::fromUtf8(sql), params); }
    QVariant value(const char* sql, const TParams& params = {}) { return SqlExecValue(QString::fromUtf8(sql), params); }
    void option(const QString& name, const QVariant& v) { options->AddOption(name, v); }

    // An FP81 family device on a new pseudo-terminal mapped to COMn.
    Fp81Emulator& emulatorOnCom(int comNum)
    {
        devices.push_back(std::make_unique<Fp81Emulator>());
        mapCom(comNum, devices.back()->devicePath());
        return *devices.back();
    }
    void mapCom(int comNum, const std::string& path)
    {
        // Mapping a number again leaves the old line and adds a new one below it: after two calls
        // for 3 there are two COM3 entries. The retry with a replacement device relies on the
        // later entry being the one used.
        comPorts += QStringLiteral("COM%1=%2\n").arg(comNum).arg(QString::fromStdString(path));
        QFile ini(QDir(settingsDir.path()).filePath(QStringLiteral("tarvik.ini")));
        if (ini.open(QIODevice::WriteOnly | QIODevice::Truncate))
            ini.write(("[ComPorts]\n" + comPorts).toUtf8());
    }

    // The defaults describe a device on a serial port. comNum has to match the number given to
    // emulatorOnCom() for commands to arrive there.
    void addDevice(std::int64_t deviceId, int type, int comNum, int useTcp = 0, const QString& ip = {}, int port = 0,
                   const QString& pass = {})
    {
        exec("insert into CFG_FISCALS (ID, NAME, FISCAL_TYPE_ID, COM_NUM, USE_TCP, IP, PORT, PASS) "
             "values (:ID, :NAME, :T, :C, :U, :IP, :P, :PASS)",
             {id(deviceId), QStringLiteral("FP %1").arg(deviceId), type, comNum, useTcp, ip, port, pass});
    }
    // The workstation prints the centre's lines on the device.
    void linkCentre(std::int64_t centre, std::int64_t deviceId)
    {
        // A deviceId of zero or less stores NULL, which gives a link row for the centre with no
        // device on it.
        exec("insert into CFG_WS_CENTER_RESP_MERCHANTS (ID, WS_ID, CENTER_RESP_ID, FP_DEVICE_ID) "
             "values (next value for GEN_CFG_WS_CR_RESP_MERCH, :WS, :CR, :D)",
             {id(kWs), id(centre), deviceId > 0 ? id(deviceId) : QVariant()});
    }
    // A cheque line names a price group rather than a centre, so this row is what ties the line to
    // its centre and tax group.
    void addPriceGroup(std::int64_t groupId, std::int64_t centre, int tg)
    {
        exec("insert into DIC_PRICE_LIST_GRP (ID, NAME, CENTER_RESPONSIBLE_ID, FISCAL_GROUP) values (:ID, 'g', :CR, "
             ":TG)",
             {id(groupId), id(centre), tg});
    }
    void addGoods(std::int64_t goodsId, const QString& name)
    {
        exec("insert into DIC_GOODS (ID, NAME) values (:ID, :NAME)", {id(goodsId), name});
    }
    void addCheque(std::int64_t chequeId, const QString& num = QStringLiteral("17"))
    {
        exec("insert into JOR_CHECKS (ID, NUM) values (:ID, :NUM)", {id(chequeId), num});
    }
    void addLine(std::int64_t lineId, std::int64_t chequeId, std::int64_t goodsId, double cnt, Money price,
                 std::int64_t group, Money discount = {})
    {
        // The discount comes off the line total, not the unit price: 2 at 25 with a discount of 5
        // stores ORIG_SUM 50, DISCOUNT_SUM 5 and SUM_ 45, while PRICE stays 25.
        const Money sum = Money::fromDouble(cnt) * price;
        exec("insert into JOR_CHECKS_DT (ID, HD_ID, GOODS_ID, CNT, ORIG_PRICE, PRICE, ORIG_SUM, DISCOUNT_SUM, SUM_, "
             "PRICE_GROUP_ID) values (:ID, :HD, :G, :CNT, :OP, :P, :OS, :DS, :S, :PG)",
             {id(lineId), id(chequeId), id(goodsId), cnt, fiscal::moneyParam(price), fiscal::moneyParam(price),
              fiscal::moneyParam(sum), fiscal::moneyParam(discount), fiscal::moneyParam(sum - discount), id(group)});
    }
    // An open pay document of the centre paying the cheque, in JOR_<kind>.
    std::int64_t addPay(const QString& kind, std::int64_t centre, std::int64_t chequeId, Money sum)
    {
        // The header number is drawn first because the detail row refers to it through HD_ID.
        // Since kind becomes part of table and generator names, it must be an existing journal
        // such as CASH or CARD.
        const std::int64_t doc = GenID(QStringLiteral("GEN_JOR_") + kind + QStringLiteral("_ID"));
        SqlExecValue(QStringLiteral("insert into JOR_") + kind +
                         QStringLiteral(" (ID, DOC_STATE, DOC_TYPE, CENTER_RESPONSIBLE_ID, DOC_SUM) values (:ID, 0, 0, "
                                        ":CR, :S)"),
                     {id(doc), id(centre), fiscal::moneyParam(sum)});
        // Certificates refer to the cheque through a different column from the other journals.
        const QString column =
            kind == QLatin1String("CERTIFICATES") ? QStringLiteral("REST_CHECK_ID") : QStringLiteral("DOC_ID");
        SqlExecValue(QStringLiteral("insert into JOR_") + kind + QStringLiteral("_DT (ID, HD_ID, DOC_TYPE, ") + column +
                         QStringLiteral(", SUM_ROW) values (:ID, :HD, 0, :DOC, :S)"),
                     {id(GenID(QStringLiteral("GEN_JOR_") + kind + QStringLiteral("_DT_ID"))), id(doc), id(chequeId),
                      fiscal::moneyParam(sum)});
        return doc;
    }
    // The workstation's device check boxes, all checked.
    std::unique_ptr<QGroupBox> deviceBox(std::initializer_list<std::int64_t> ids)
    {
        auto box = std::make_unique<QGroupBox>();
        for (std::int64_t d : ids) {
            // The group box is the Qt parent and deletes the check boxes, so the caller has to
            // keep just the returned pointer alive during the print call.
            auto* c = new QCheckBox(QStringLiteral("FP %1").arg(d), box.get());
            c->setProperty("FiscalDeviceID", QVariant::fromValue<qlonglong>(d));
            c->setChecked(true);
        }
        return box;
    }
};

// Turns literals into the vector of strings that an emulator transcript is compared with.
inline std::vector<std::string> lines(std::initializer_list<const char*> l)
{
    return {l.begin(), l.end()};
}

} // namespace tarvik::test
