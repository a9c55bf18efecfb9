#pragma once
// What the windows read at start, on a bench's own database: the caches of stored SQL and
// form texts (through a settings file beside the database), the dialogs of the grid frames
// and the main connection. Alive while the object lives.
#include "common/fbsql/connection.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/core/fire_data.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/forms/uGeoGrid.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <stdexcept>

namespace tarvik::bench {

class WindowServices {
public:
    WindowServices(const QTemporaryDir& dir, const QString& databaseFile, fbsql::Connection& conn)
    {
        const QString ini = dir.filePath(QStringLiteral("tarvik.ini"));
        QFile file(ini);
        if (!file.open(QIODevice::WriteOnly))
            throw std::runtime_error("cannot write the bench's settings file");
        file.write("[connection]\ndb=" + dir.filePath(databaseFile).toUtf8() + "\nlogin=SYSDBA\npassword=embedded\n");
        file.close();
        FireData().Init(ini);
        m_dlg.setDataSource(&conn);
        MainGridFrameSources().dlg = &m_dlg;
        MainGridFrameSources().DB = &conn;
        setMainConnection(&conn);
    }

private:
    TUDBDialogs m_dlg;
};

}  // namespace tarvik::bench
