#include "tarvik/front_manager/uFRONT_HOLDED_CHECKS.h"

#include "common/dataset/query.h"
#include "common/fbsql/transaction.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/UDBGrid.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/front/front_touch_widgets.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace tarvik {

TfFRONT_HOLDED_CHECKS::TfFRONT_HOLDED_CHECKS(QWidget* owner) : TfFRONT_TEMPLATE(owner)
{
    setObjectName(QStringLiteral("fFRONT_HOLDED_CHECKS"));
    resize(1024, 740);
    auto* root = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    lDBEmployee_NTR = new QLabel(this);
    lDBEmployee_NTR->setObjectName(QStringLiteral("lDBEmployee_NTR"));
    lTime_NTR = new QLabel(QStringLiteral("00:00"), this);
    lTime_NTR->setObjectName(QStringLiteral("lTime_NTR"));
    for (QLabel* l : {lDBEmployee_NTR, lTime_NTR}) {
        QFont f = l->font();
        f.setPixelSize(20);
        l->setFont(f);
    }
    top->addWidget(lDBEmployee_NTR, 1);
    top->addWidget(lTime_NTR);
    root->addLayout(top);
    auto* filters = new QHBoxLayout;
    btWithShift = touchButton(this, "btWithShift", QStringLiteral("With shift"));
    btWithoutShift = touchButton(this, "btWithoutShift", QStringLiteral("Without shift"));
    btAllChecks = touchButton(this, "btAllChecks", QStringLiteral("All checks"));
    auto* group = new QButtonGroup(this);
    for (QPushButton* b : {btWithShift, btWithoutShift, btAllChecks}) {
        b->setCheckable(true);
        group->addButton(b);
        filters->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, b] { SetFilterAndRefresh(b); });
    }
    root->addLayout(filters);
    auto* middle = new QHBoxLayout;
    frHoldedChecks = makeRowListGrid(this, "frHoldedChecks");
    connect(frHoldedChecks, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        frHoldedChecksCellClick(index.row(), frHoldedChecks->fieldNameOfColumn(index.column()));
    });
    middle->addWidget(frHoldedChecks, 1);
    auto* rows = new QVBoxLayout;
    btListUp_NTR = touchButton(this, "btListUp_NTR", QStringLiteral("▲"));
    btListDown_NTR = touchButton(this, "btListDown_NTR", QStringLiteral("▼"));
    rows->addWidget(btListUp_NTR);
    rows->addStretch(1);
    rows->addWidget(btListDown_NTR);
    middle->addLayout(rows);
    connect(btListUp_NTR, &QPushButton::clicked, this, [this] { stepGridRow(frHoldedChecks, m_query.get(), -1); });
    connect(btListDown_NTR, &QPushButton::clicked, this, [this] { stepGridRow(frHoldedChecks, m_query.get(), 1); });
    root->addLayout(middle, 1);
    root->addLayout(touchOkCancelRow(this, btOK, btCancel));
    connect(btOK, &QPushButton::clicked, this, [this] { done(1); });
    connect(btCancel, &QPushButton::clicked, this, [this] { done(2); });
    tTime = new QTimer(this);
    tTime->setInterval(1000);
    connect(tTime, &QTimer::timeout, this, [this] { tTimeTimer(); });

    // The list reads in its write transaction, so it shows the flags switched so far.
    m_tr = std::make_unique<fbsql::Transaction>(*mainConnection(), fbsql::TransactionSet::Write);
    m_query = std::make_unique<dataset::Query>(*mainConnection());
    m_query->setTransaction(m_tr.get());
    m_query->setSql(QStringLiteral("select * from FRONT_HOLDED_CHECKS_S(:USER_ID, :EMPLOYEE_ID, :IS_SHIFT)"));
    frHoldedChecks->setDataSet(m_query.get());
}

TfFRONT_HOLDED_CHECKS::~TfFRONT_HOLDED_CHECKS()
{
    frHoldedChecks->setDataSet(nullptr);
    m_query.reset();
}

bool TfFRONT_HOLDED_CHECKS::ShowHoldedChecks()
{
    TfFRONT_HOLDED_CHECKS w(nullptr);
    w.ensureCreated();
    const bool ok = w.exec() == 1;
    w.m_query->close();
    if (w.m_tr->isActive()) {
        if (ok)
            w.m_tr->commit();
        else
            w.m_tr->rollback();
    }
    return ok;
}

void TfFRONT_HOLDED_CHECKS::FormShow()
{
    TfFRONT_TEMPLATE::FormShow();
    if (!m_tr->isActive())
        m_tr->start();
    lDBEmployee_NTR->setText(SqlExecValue(QStringLiteral("select CODE_NAME from DIC_EMPLOYEE where ID = :ID"),
                                          {CurrentSession().EmployeeID()})
                                 .toString());
    tTime->setInterval(1000);
    tTime->start();
    btAllChecks->setChecked(true);
    SetFilterAndRefresh(btAllChecks);
}

void TfFRONT_HOLDED_CHECKS::hideEvent(QHideEvent* e)
{
    tTime->stop();
    TfFRONT_TEMPLATE::hideEvent(e);
}

void TfFRONT_HOLDED_CHECKS::tTimeTimer()
{
    if (!mainConnection() || !mainConnection()->isOpen())
        return;
    lTime_NTR->setText(GetServerDateTime().toString(QStringLiteral("HH:mm")));
    tTime->setInterval(60000);
}

void TfFRONT_HOLDED_CHECKS::SetFilterAndRefresh(QObject* sender)
{
    if (sender == btAllChecks)
        FShiftStatus = 2;
    else if (sender == btWithShift)
        FShiftStatus = 1;
    else if (sender == btWithoutShift)
        FShiftStatus = 0;
    const int idField = m_query->isActive() ? m_query->fieldIndex(QStringLiteral("ID")) : -1;
    const int row = frHoldedChecks->currentIndex().row();
    const qlonglong remembered =
        idField >= 0 && row >= 0 && row < m_query->rowCount() ? m_query->cellValue(row, idField).toLongLong() : 0;
    m_query->close();
    m_query->setParam(QStringLiteral("USER_ID"), QVariant::fromValue<qlonglong>(CurrentSession().UserID()));
    m_query->setParam(QStringLiteral("EMPLOYEE_ID"), CurrentSession().EmployeeID());
    m_query->setParam(QStringLiteral("IS_SHIFT"), FShiftStatus);
    m_query->open();
    m_query->fetchAll();
    const int gw =
        frHoldedChecks->viewport()->width() > 0 ? frHoldedChecks->viewport()->width() : frHoldedChecks->width();
    const double fractions[] = {0.13, 0.09, 0.14, 0.08, 0.08, 0.08, 0.17, 0.17, 0.05};
    const char* fields[] = {"NUM",      "DOC_SUM", "DATE_TIME",        "TABLE_NAME", "SHIFT_NUM",
                            "IS_SHIFT", "WAITER",  "SUBDIVISION_NAME", "ID"};
    const char* titles[] = {"Cheque", "Sum", "Date", "Table", "Shift", "In shift", "Waiter", "Subdivision", "Id"};
    QList<GridColumn> columns;
    for (int i = 0; i < 9; ++i)
        columns.append({QString::fromLatin1(fields[i]), QString::fromLatin1(titles[i]), int(gw * fractions[i])});
    frHoldedChecks->setColumns(columns);
    frHoldedChecks->applyColumns();
    if (remembered > 0) {
        const int f = m_query->fieldIndex(QStringLiteral("ID"));
        for (int r = 0; r < m_query->rowCount(); ++r)
            if (m_query->cellValue(r, f).toLongLong() == remembered)
                frHoldedChecks->selectRow(r);
    }
}

void TfFRONT_HOLDED_CHECKS::frHoldedChecksCellClick(int row, const QString& field)
{
    if (field.trimmed().toUpper() != QLatin1String("IS_SHIFT") || m_query->rowCount() == 0 || row < 0 ||
        row >= m_query->rowCount())
        return;
    try {
        SqlExecValue(QStringLiteral("execute procedure FRONT_HOLDED_CHECKS_U(:USER_ID, :CURR_IS_SHIFT)"),
                     {m_query->cellValue(row, m_query->fieldIndex(QStringLiteral("ID"))),
                      m_query->cellValue(row, m_query->fieldIndex(QStringLiteral("IS_SHIFT")))},
                     m_tr.get());
    } catch (const std::exception& e) {
        if (TUDBDialogs* d = MainDialogs())
            d->Error(QString::fromUtf8(e.what()));
    }
    SetFilterAndRefresh(nullptr);
}

} // namespace tarvik
