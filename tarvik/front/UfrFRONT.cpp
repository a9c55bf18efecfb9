/*
 * Shows a query in a grid inside a front window and, in the derived class, the lines of one
 * cheque. Opening the query fires its callbacks: the cheque lines bind their parameters before the
 * open, and the stored grid layout is loaded after the first one. Reading and writing use separate
 * transactions, so a committed change does not end the one the list is read in.
 */
#include "tarvik/front/UfrFRONT.h"

#include "tarvik/controls/UDBGrid.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/front/front_values.h"

#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QVBoxLayout>

#include <cmath>

namespace tarvik {

using namespace front_values;

TfrFRONT::TfrFRONT(QWidget* owner) : QFrame(owner)
{
    setObjectName(QStringLiteral("frFRONT"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Button));
    setPalette(pal);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    dbg = new TUDBGrid(this);
    dbg->setObjectName(QStringLiteral("dbg"));
    dbg->verticalHeader()->setDefaultSectionSize(25);
    layout->addWidget(dbg);

    fbsql::Connection& c = *mainConnection();
    m_tr = std::make_unique<fbsql::Transaction>(c, fbsql::TransactionSet::Read);
    m_tru = std::make_unique<fbsql::Transaction>(c, fbsql::TransactionSet::Write);
    m_qr = std::make_unique<dataset::Query>(c);
    m_qr->setTransaction(m_tr.get());
    upd.setTransaction(m_tru.get());
    upd.setAutoCommit(true);
    m_qr->setUpdateObject(&upd);
    // The lambda calls a virtual method, so a derived frame's qrAfterOpen runs without being
    // connected again.
    m_qr->events.afterOpen = [this](dataset::Query&) { qrAfterOpen(); };
    dbg->setDataSet(m_qr.get());

    pm = new QMenu(this);
    pm->setObjectName(QStringLiteral("pm"));
    acColPref = new QAction(QStringLiteral("Column Preferences"), this);
    acColPref->setObjectName(QStringLiteral("acColPref"));
    pm->addAction(acColPref);
    dbg->setPopupMenu(pm);
    connect(acColPref, &QAction::triggered, this, &TfrFRONT::acColPrefExecute);
    columnSettings = [](TUDBGrid* grid) { return grid->ColumnSett(); };
}

TfrFRONT::~TfrFRONT()
{
    // The grid is a child widget and is deleted by the base class destructor, after the members.
    // It has to let go of the query here, before m_qr is destroyed.
    dbg->setDataSet(nullptr);
}

void TfrFRONT::Open()
{
    m_qr->open();
}

void TfrFRONT::Close()
{
    m_qr->close();
}

void TfrFRONT::qrAfterOpen()
{
    if (!qrFirstOpen)
        return;
    // Cleared before the layout is loaded, so the load happens once for the frame; the reopen in
    // Refresh leaves the grid's columns as they are.
    qrFirstOpen = false;
    uGeoGrid::LoadFrontGridLayout(dbg);
}

void TfrFRONT::Refresh()
{
    // The key and the row number are read before the close, because afterwards there is no current
    // row to take them from.
    const int idField = m_qr->fieldIndex(QStringLiteral("ID"));
    const int row = m_qr->currentRow();
    const QVariant key = row >= 0 && idField >= 0 ? m_qr->cellValue(row, idField) : QVariant();
    dbg->setUpdatesEnabled(false);
    m_qr->disableControls();
    try {
        m_qr->close();
        m_qr->open();
        if (!m_qr->isEmpty() && row >= 0) {
            // The place is the fallback when the ID is missing or no longer found. If row 7 was
            // current and five rows remain, min(7, 4) selects row 4, the last one.
            if (!given(key) || !m_qr->locate(QStringLiteral("ID"), {key}))
                m_qr->moveTo(std::min(row, m_qr->rowCount() - 1));
        }
    } catch (...) {
        // Both switches have to be undone on failure too, or the grid would stay frozen after a
        // failed reopen.
        m_qr->enableControls();
        dbg->setUpdatesEnabled(true);
        throw;
    }
    m_qr->enableControls();
    dbg->setUpdatesEnabled(true);
}

void TfrFRONT::RefreshRecord()
{
    if (m_qr->isActive() && m_qr->currentRow() >= 0)
        m_qr->refreshRecord();
}

void TfrFRONT::acColPrefExecute()
{
    if (!columnSettings || !columnSettings(dbg))
        return;
    // Reached after the settings were confirmed; an empty columnSettings counts as not confirmed.
    uGeoGrid::RegisterGridColumnTitles(dbg);
    uGeoGrid::SaveFrontGridLayout(dbg, false);
}

// ---- the lines of a cheque ----------------------------------------------------------

TfrFRONT_CHECK_DT::TfrFRONT_CHECK_DT(QWidget* owner) : TfrFRONT(owner)
{
    setObjectName(QStringLiteral("frFRONT_CHECK_DT"));
    qr()->setSql(QStringLiteral("select * from Z$JOR_CHECKS_DT_S_F(:curr_user, :curr_ws, :id)"));
    qr()->setGenerator({QStringLiteral("ID"), QStringLiteral("GEN_JOR_CHECKS_DT_ID")});
    qr()->events.beforeOpen = [this](dataset::Query&) { qrBeforeOpen(); };
    qr()->events.afterInsert = [this](dataset::Query&) { qrAfterInsert(); };
    // Changes the drawn text of CNT and nothing else, so the value in the query stays a number.
    dbg->OnDrawColumnCell = [this](QStyleOptionViewItem& option, const QModelIndex& index) {
        if (dbg->fieldNameOfColumn(index.column()).compare(QLatin1String("CNT"), Qt::CaseInsensitive) == 0)
            option.text = cntText(index.row());
    };
}

void TfrFRONT_CHECK_DT::qrBeforeOpen()
{
    qr()->setParam(QStringLiteral("curr_user"), id(CurrentSession().UserID()));
    qr()->setParam(QStringLiteral("curr_ws"), id(CurrentSession().WSID()));
    // With a master source the id is not set here and HD_ID is not used for the open.
    if (!qr()->masterSource())
        qr()->setParam(QStringLiteral("id"), id(HD_ID));
}

void TfrFRONT_CHECK_DT::qrAfterInsert()
{
    // Ties a new line to the cheque shown; HD_ID must therefore be set before a line is inserted.
    qr()->setValue(QStringLiteral("HD_ID"), id(HD_ID));
}

void TfrFRONT_CHECK_DT::qrAfterOpen()
{
    // The base method comes first because it may load a stored layout, and the ID column is made
    // visible on top of that.
    TfrFRONT::qrAfterOpen();
    if (dbg->hasStoredColumns()) {
        QList<GridColumn> columns = dbg->columns();
        for (GridColumn& c : columns)
            if (c.fieldName.compare(QLatin1String("ID"), Qt::CaseInsensitive) == 0)
                c.visible = true;
        dbg->setColumns(columns);
    } else if (qr()->hasField(QStringLiteral("ID"))) {
        dbg->fieldDisplay(QStringLiteral("ID")).visible = true;
    }
}

QString TfrFRONT_CHECK_DT::GetBillardTime(const QVariant& cnt, const QVariant& bTbId, const QVariant& isPackage,
                                           const QVariant& bRoundTo)
{
    if (!given(cnt))
        return {};
    if (!given(bTbId) && !(given(isPackage) && isPackage.toInt() > 0))
        return QString::number(cnt.toDouble(), 'g', 15);
    QString text = QStringLiteral("00:00:00");
    if (given(bRoundTo) && bRoundTo.toDouble() != 0) {
        // CNT 90 with B_ROUND_TO 60 is 1.5 hours, or 0.0625 of a day, which gives 5400 seconds and
        // the text "01:30:00".
        const double days = cnt.toDouble() / bRoundTo.toDouble() / 24.0;
        if (days > 0) {
            // A fraction of a day, read to the millisecond; the seconds are whole ones.
            const auto ms = static_cast<long long>(std::llround(days * 86400000.0));
            // The milliseconds were rounded before this cut, so an hour held as slightly less than
            // 1/24 of a day still gives 3600 seconds and not 3599.
            const long long secs = ms / 1000;
            text = QStringLiteral("%1:%2:%3")
                       .arg((secs / 3600) % 24, 2, 10, QLatin1Char('0'))
                       .arg((secs / 60) % 60, 2, 10, QLatin1Char('0'))
                       .arg(secs % 60, 2, 10, QLatin1Char('0'));
        }
    }
    return text;
}

QString TfrFRONT_CHECK_DT::cntText(int row) const
{
    const dataset::Query& q = *qr();
    auto value = [&](const char* name) {
        const int f = q.fieldIndex(QString::fromLatin1(name));
        // A field the query does not have reads as an empty value, so a missing B_TB_ID is treated
        // like a line without a table.
        return f >= 0 ? q.cellValue(row, f) : QVariant();
    };
    return GetBillardTime(value("CNT"), value("B_TB_ID"), value("IS_PACKAGE"), value("B_ROUND_TO"));
}

}  // namespace tarvik
