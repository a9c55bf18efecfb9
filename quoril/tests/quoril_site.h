#pragma once
#include "quoril/check_printing.h"
#include "quoril/core.h"
#include "quoril/quoril_log.h"

#include "test/support/temp_database.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>

#include <mutex>

namespace quoril::test {

// A program folder with "kelvo.ini" for a database of its own on the test server, on the
// service's own account and role, the service's log kept in memory, and checks printed
// to PDF files of the folder.
struct QuorilSite {
    tarvik::test::TempDatabase db;
    QTemporaryDir dir{QStringLiteral("/tmp/quoril-site-XXXXXX")};
    mutable std::mutex logMutex;
    QStringList logLines;

    QuorilSite()
    {
        SetLogProcedure([this](const QString& t) {
            std::lock_guard lock(logMutex);
            logLines << t;
        });
        const QString pdfDir = dir.path();
        SetPrinterResolver([pdfDir](const QString& name, QPrinter& printer) {
            if (name.compare(QStringLiteral("Check-Printer"), Qt::CaseInsensitive) != 0)
                return false;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(QDir(pdfDir).filePath(name + QStringLiteral(".pdf")));
            return true;
        });
    }
    ~QuorilSite()
    {
        SetLogProcedure({});
        SetPrinterResolver({});
    }

    void writeIni(const QString& extra) const
    {
        QFile f(QDir(dir.path()).filePath(QStringLiteral("kelvo.ini")));
        f.open(QIODevice::WriteOnly);
        f.write(QStringLiteral("[connection]\r\ndb=%1\r\nlogin=U_QUORIL\r\npassword=%2\r\nrole=R_QUORIL\r\n"
                               "[hardware]\r\ncode_appendix=07\r\n%3")
                    .arg(db.serverDatabase(), QStringLiteral(TARVIK_TEST_QUORIL_PASSWORD), extra)
                    .toUtf8());
    }
    QVariantList row(const QString& sql, const QVariantList& params = {}) const { return db.firstRow(sql, params); }
    QStringList log() const
    {
        std::lock_guard lock(logMutex);
        return logLines;
    }
    bool logged(const QString& line) const { return log().contains(line); }

    void addClient(qlonglong id, const QString& uid, const QString& uidTemp, int sex, double cashIn)
    {
        row(QStringLiteral("insert into DIC_CLIENT (ID, CODE_NAME, UID, UID_TEMP, SEX) values (?, ?, ?, ?, ?)"),
            {id, QStringLiteral("client %1").arg(id), uid.isEmpty() ? QVariant() : uid,
             uidTemp.isEmpty() ? QVariant() : uidTemp, sex});
        if (cashIn > 0)
            row(QStringLiteral("insert into JOR_CASH (ID, DOC_TYPE_ID, CLIENT_ID, DOC_SUM) values "
                               "(gen_id(GEN_JOR_CASH_ID, 1), 0, ?, ?)"),
                {id, cashIn});
    }
    void setOptions(int type, double passPrice, const QString& incasatorCard = QString())
    {
        row(QStringLiteral("insert into TOURNIQUET_SERVICE_OPTIONS (ID, TOURNIQUET_TYPE, PASS_PRICE, CARD_PREFIX, "
                           "CARD_POSTFIX, INCASATOR_CARD, SHIFT_EMPLOYEE_STARTER_ID) values (1, ?, ?, '', '', ?, 1)"),
            {type, passPrice, incasatorCard});
    }
    void addDevice(qlonglong id, const QString& address, int location, int num, const QVariant& subdiv,
                   int idleMs = 3, const QString& printer = QString())
    {
        row(QStringLiteral("insert into TOURNIQUET_MITEC_OPTIONS (ID, DEVICE_ADDRESS, DEVICE_LOCATION_ID, "
                           "TOURNIQUET_NUM, SUBDIV_ID, IDLE_PAYMENT, PRINTER_NAME) values (?, ?, ?, ?, ?, ?, ?)"),
            {id, address, location, num, subdiv, idleMs, printer});
    }
};

} // namespace quoril::test
