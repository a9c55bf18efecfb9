/*
 * Sets up the list of time-slot bookings on top of the general journal form: the table, the
 * generator of its folders, the editor and the values of a new row. The form sets itself up in its
 * constructor, and each inserted row then passes through frMasterAfterInsert.
 */
#include "tarvik/fitness/ts_bookings_journal.h"

#include "common/dataset/query.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/fitness/ts_scheduler_editor.h"
#include "tarvik/forms/UfrTree.h"
#include "tarvik/forms/uGeoGrid.h"

namespace tarvik {

TfJOR_TS_SCHEDULER::TfJOR_TS_SCHEDULER(QWidget* owner) : TfJorEx(owner)
{
    setObjectName(QStringLiteral("fJOR_TS_SCHEDULER"));
    setWindowTitle(QStringLiteral("Time-slot bookings"));
    // Closing deletes the window, so it must be created with new and never on the stack.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(980, 600);
    ensureCreated();
}

void TfJOR_TS_SCHEDULER::FormCreate()
{
    TfJorEx::FormCreate();
    setTblAlias(QStringLiteral("J."));
    frTree->setDataTableName(QStringLiteral("JOR_TS_SCHEDULER"));
    frTree->setGenerator(QStringLiteral("GEN_JOR_TS_SCHEDULER_GRP_ID"));
    frMaster->Editor = [](QWidget* o) -> QDialog* { return new TfTS_SCHEDULER_EDITOR(o); };
    // A copied booking must not share the check or the reservation of its source.
    frMaster->AddNonCopiedField(QStringLiteral("CHECK_ID"));
    frMaster->AddNonCopiedField(QStringLiteral("RESERV_ID"));
}

void TfJOR_TS_SCHEDULER::frMasterAfterInsert(dataset::Query& q)
{
    TfJorEx::frMasterAfterInsert(q);
    const QDateTime now = GetServerDateTime();
    q.setValue(QStringLiteral("DATE_TIME"), now);
    q.setValue(QStringLiteral("TIME_STOP"), now.addSecs(1));
    q.setValue(QStringLiteral("STATUS"), 0);
    QVariant def;
    // The cached options come first; the table is queried only when they are missing or name no
    // default client.
    if (MainGridFrameSources().globalOptions)
        def = MainGridFrameSources().globalOptions().value(QStringLiteral("DEF_CLIENT"));
    if (!def.isValid() || def.isNull())
        def = SqlExecValue(QStringLiteral("select DEF_CLIENT from CFG_GLOBAL_OPTIONS"));
    q.setValue(QStringLiteral("CLIENT_ID"), def);
    q.setValue(QStringLiteral("EMPLOYEE_ID"), CurrentSession().EmployeeID());
}

} // namespace tarvik
