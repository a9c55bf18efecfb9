// A program whose database goes away under it: it queries in a loop and reports every
// error window it sees on stdout, closing each one.
#include "common/fbexception/fbexception.h"
#include "common/sql/sql_helpers.h"
#include "tarvik/core/ferror_message.h"
#include "tarvik/core/ib_error_handler.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 3)
        return 2;
    installErrorHook();
    setMainWindowPresent(true);
    fbsql::Connection db(
        {QString::fromLocal8Bit(argv[1]), QStringLiteral("SYSDBA"), QString::fromLocal8Bit(argv[2]), {}});
    db.open();
    std::printf("READY\n");
    std::fflush(stdout);

    QTimer query;
    QObject::connect(&query, &QTimer::timeout, [&db] {
        try {
            DBExecValue(db, QStringLiteral("select count(*) from T_FIXTURE"));
        } catch (const UFBException& x) {
            std::fprintf(stderr, "error: %s\n", x.NativMessage.toUtf8().constData());
        } catch (const std::exception& x) {
            std::fprintf(stderr, "error: %s\n", x.what());
        }
    });
    query.start(20);

    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* e = qobject_cast<TfErrorMessage*>(w); e && e->isVisible()) {
                std::printf("WINDOW %s\n",
                            e->findChild<QLabel*>(QStringLiteral("lErrorMsg"))->text().toUtf8().constData());
                std::fflush(stdout);
                e->accept();
            }
        }
    });
    closer.start(300);
    QTimer::singleShot(20000, [] { std::_Exit(0); });
    return app.exec();
}
