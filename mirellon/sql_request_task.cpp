/*
 * Runs a scheduled SQL request: RunSQLRequestTask reads the text on the scheduler's connection,
 * puts it with the connection settings into a TExecSQLTextThread and hands that to the tracker,
 * whose thread opens a connection of its own. Standard exceptions are caught on both sides, so a
 * failed request does not end the tick.
 */
#include "mirellon/sql_request_task.h"

#include "mirellon/service_log.h"
#include "mirellon/uServiceMain.h"

#include "common/fbsql/statement.h"
#include "common/fbsql/transaction.h"
#include "common/sql/sql_helpers.h"

namespace mirellon {

void TExecSQLTextThread::Execute()
{
    fbsql::Connection db(DB);
    try {
        db.open();
    } catch (const std::exception&) {
        return;
    }
    const QString id = QString::number(SDLID);
    WriteServiceLog(id + QStringLiteral(": Начало выполнения задания"));
    try {
        // Its own transaction, committed when the statement succeeds; a result row is ignored.
        // The text goes to the server as it stands: a block's ":VARIABLE" is no parameter.
        fbsql::Transaction tr(db, fbsql::TransactionSet::Write);
        {
            // The inner block ends the statement before its transaction is committed.
            fbsql::Statement st(db, tr, SQLText, false);
            st.execute();
            st.closeCursor();
        }
        tr.commit();
        WriteServiceLog(id + QStringLiteral(": Задание зевершено."));
    } catch (const std::exception&) {
        WriteServiceLog(id + QStringLiteral(": Ошибка в запросе - ") + SQLText);
    }
}

void TfSdlService::RunSQLRequestTask(const TScheduleRow& row)
{
    if (!row.TASK_ID) {
        WriteServiceLog(QString::number(row.ID) + QStringLiteral(": Пустое задание"));
        return;
    }
    try {
        TExecSQLTextThread run;
        run.DB = CloneDatabase();
        run.SDLID = row.ID;
        run.SQLText = DBSelectString(ServiceDB, QStringLiteral("select SQL_TEXT from SDL_SQL_REQUEST where ID = :ID"),
                                     {QVariant::fromValue<qlonglong>(*row.TASK_ID)});
        // The lambda holds its own copy of run, since this method returns while the thread works;
        // mutable lets it call the non-const Execute.
        TaskTracker::Start(m_tasks, [run]() mutable { run.Execute(); });
    } catch (const std::exception&) {
        WriteServiceLog(QStringLiteral("Ошибка создания потока для запроса"));
    }
}

} // namespace mirellon
