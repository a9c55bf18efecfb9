/*
 * Shows the reservations in a maximized modal list, where a touch on the IS_SHIFT cell switches
 * the mark through a stored procedure and reads the list again. One window is kept and used again
 * by later calls. Reading and switching share the transaction m_tr: reopen starts it when it is
 * not active, and EditReservs ends it by commit or rollback after the window closes.
 */
#include "tarvik/front_manager/uFRONT_ADD_RESERV.h"

#include "common/dataset/query.h"
#include "common/fbsql/transaction.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/UDBGrid.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/controls/message_helpers.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/front/front_routines.h"
#include "tarvik/front/front_touch_widgets.h"
#include "tarvik/front_manager/front_list_window.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

namespace tarvik {

namespace {

// Becomes null by itself when the window is deleted, so the next EditReservs makes a new one.
QPointer<TfFRONT_ADD_RESERV> g_reservs;

} // namespace

TfFRONT_ADD_RESERV::TfFRONT_ADD_RESERV(QWidget* owner) : TfFRONT_TEMPLATE(owner)
{
    setObjectName(QStringLiteral("fFRONT_ADD_RESERV"));
    setWindowTitle(QStringLiteral("Reservations"));
    resize(1024, 740);
    auto* root = new QVBoxLayout(this);
    auto* middle = new QHBoxLayout;
    frReservs = makeRowListGrid(this, "frReservs");
    SetFrontGridStyle(frReservs);
    connect(frReservs, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        frReservsCellClick(index.row(), frReservs->fieldNameOfColumn(index.column()));
    });
    // The query is created only at the end of this constructor, so the list gets a function that
    // fetches it instead of the pointer.
    addSteppedList(middle, frReservs, btListUp_NTR, btListDown_NTR, [this] { return m_query.get(); });
    root->addLayout(middle, 1);
    root->addLayout(touchDoneRow(this, btOK, btCancel));
    // Read in the write transaction, so the marks switched so far show.
    makeListQuery(frReservs, fbsql::TransactionSet::Write, QStringLiteral("select * from Z$FRONT_RESERV_GET(:SHIFT_ID)"),
                  m_tr, m_query);
}

// The grid is a child widget and is deleted later, in the base destructor, so it must let go of
// the query before the query is destroyed.
TfFRONT_ADD_RESERV::~TfFRONT_ADD_RESERV()
{
    frReservs->setDataSet(nullptr);
    m_query.reset();
}

bool TfFRONT_ADD_RESERV::EditReservs()
{
    // Asked before the window is touched: if this throws, no window is shown and no transaction
    // started.
    const std::int64_t shift = GetLastOpenShift(1, FrontSubdivisionID());
    if (!g_reservs) {
        g_reservs = new TfFRONT_ADD_RESERV(nullptr);
        g_reservs->ensureCreated();
    }
    TfFRONT_ADD_RESERV* w = g_reservs;
    w->FShiftID = shift;
    const bool ok = w->exec() == 1;
    // The query reads in m_tr, so it is closed before that transaction ends. Without an active
    // transaction there is nothing to commit, and the answer is false even after OK.
    w->m_query->close();
    if (!w->m_tr->isActive())
        return false;
    if (ok) {
        w->m_tr->commit();
        return true;
    }
    w->m_tr->rollback();
    return false;
}

void TfFRONT_ADD_RESERV::FreeInstance()
{
    delete g_reservs.data();
}

void TfFRONT_ADD_RESERV::FormShow()
{
    TfFRONT_TEMPLATE::FormShow();
    setWindowState(Qt::WindowMaximized);
    reopen();
}

// Runs on each show and after each touch. The selection is kept by row number, not by reservation,
// and is dropped when the new list is shorter.
void TfFRONT_ADD_RESERV::reopen()
{
    if (!m_tr->isActive())
        m_tr->start();
    const int row = frReservs->currentIndex().row();
    m_query->close();
    m_query->setParam(QStringLiteral("SHIFT_ID"), QVariant::fromValue<qlonglong>(FShiftID));
    m_query->open();
    m_query->fetchAll();
    setListColumns(frReservs, {{"NUM", "Number", 0.15},
                               {"DATE_FROM", "From", 0.12},
                               {"DATE_TO", "To", 0.1},
                               {"CLIENT_NAME", "Client", 0.2},
                               {"EMPLOYEE_NAME", "Waiter", 0.2},
                               {"TABLE_NAME", "Table", 0.1},
                               {"IS_SHIFT", "In shift", 0.15}});
    if (row >= 0 && row < m_query->rowCount())
        frReservs->selectRow(row);
}

void TfFRONT_ADD_RESERV::frReservsCellClick(int row, const QString& field)
{
    if (field.trimmed().toUpper() != QLatin1String("IS_SHIFT") || m_query->rowCount() == 0 || row < 0 ||
        row >= m_query->rowCount())
        return;
    const QVariant cheque = m_query->cellValue(row, m_query->fieldIndex(QStringLiteral("CHECK_ID")));
    // A mark of 1 is sent as 0 and anything else as 1; a null mark reads as 0, so it attaches the
    // reservation.
    const int attached = m_query->cellValue(row, m_query->fieldIndex(QStringLiteral("IS_SHIFT"))).toInt();
    try {
        SqlExecValue(QStringLiteral("execute procedure Z$FRONT_RESERV_SET(:ID, :SHIFT_ID, :IS_SHIFT)"),
                     {cheque, QVariant::fromValue<qlonglong>(FShiftID), attached == 1 ? 0 : 1}, m_tr.get());
    } catch (const std::exception& e) {
        // The failure stays in the uncommitted transaction; Cancel undoes what it left.
        if (!ShowRaisedDBError(QString::fromUtf8(e.what()), {}, &e))
            if (TUDBDialogs* d = MainDialogs())
                d->Error(QString::fromUtf8(e.what()));
    }
    // Done after a failure too, so that the list shows what the transaction really holds.
    reopen();
}

} // namespace tarvik
