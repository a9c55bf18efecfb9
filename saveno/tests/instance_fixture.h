#pragma once
#include "saveno/all_options.h"
#include "saveno/uLogger.h"
#include "saveno/uReplicatorServer.h"

#include "saveno/tests/replication_fixture.h"

#include <atomic>
#include <memory>
#include <stdexcept>

namespace saveno::test {

// A saveno instance inside the test process, loaded from its site's ini file and database.
struct Instance {
    TLogger log;
    TAllOptions options;
    std::atomic<bool> stop{false};
    std::unique_ptr<TReplicatorServer> server;

    explicit Instance(Site& site) : log(site.dir.path()), options(site.dir.path(), log)
    {
        site.writeIni(QStringLiteral("kelvo.ini"), site.db.serverDatabase());
        if (!options.LoadOptions())
            throw std::runtime_error("settings not loaded: " + site.logText().toStdString());
        server = std::make_unique<TReplicatorServer>(options, log, [this] { return stop.load(); });
        if (options.FServiceOptions.IsCentral)
            server->StartListnening();
    }
};

}  // namespace saveno::test
