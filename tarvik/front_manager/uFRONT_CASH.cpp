#include "tarvik/front_manager/uFRONT_CASH.h"

#include "common/dataset/query.h"
#include "common/fbsql/transaction.h"
#include "common/report/page_output.h"
#include "common/report/report.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/UDBGrid.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/controls/message_helpers.h"
#include "tarvik/controls/uCALC.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/front/front_cash_document.h"
#include "tarvik/front/front_services.h"
#include "tarvik/front/front_touch_widgets.h"
#include "tarvik/front/front_values.h"
#include "tarvik/front/front_windows.h"
#include "tarvik/front/uFRONT_MEMO.h"
#include "tarvik/front_manager/front_list_window.h"
#include "tarvik/front_manager/uPRINT.h"
#include "tarvik/reports/report_hosts.h"

#include <QAction>
#include <QBuffer>
#include <QCheckBox>
#include <QCursor>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tarvik {

using front_values::asId;
using front_values::id;

namespace {

QPointer<TfFRONT_CASH>& theWindow()
{
    static QPointer<TfFRONT_CASH> w;
    return w;
}

bool right(const QString& name)
{
    return HasFrontRight(name);
}

struct TOperation {
    const char* name;
    const char* code;
    const char* right;
    const char* caption;
};

// The first digit is the counterpart kind, the second the direction.
constexpr TOperation kOperations[] = {
    {"miIncomFromOrg", "00", "CAN_ORG_IN", "Income from organisation"},
    {"miOutcomToOrg", "01", "CAN_ORG_OUT", "Outcome to organisation"},
    {"miIncomFromEmployee", "10", "CAN_EMPLOYEE_IN", "Income from employee"},
    {"miOutcomToEmployee", "11", "CAN_EMPLOYEE_OUT", "Outcome to employee"},
    {"miIncomFromClient", "20", "CAN_CLIENT_IN", "Income from client"},
    {"miOutcomToClient", "21", "CAN_CLIENT_OUT", "Outcome to client"},
    {"miIncomFromSubdiv", "30", "CAN_SUBDIV_IN", "Income from subdivision"},
    {"miOutcomToSubdiv", "31", "CAN_SUBDIV_OUT", "Outcome to subdivision"},
};

QLabel* balanceRow(QWidget* parent, QGridLayout* grid, int row, const char* name, const QString& caption)
{
    auto* title = new QLabel(caption, parent);
    // The caption goes by the value's name without "DB".
    title->setObjectName(QString::fromLatin1(name).remove(QStringLiteral("DB")));
    grid->addWidget(title, row, 0);
    auto* value = new QLabel(QStringLiteral("0.00"), parent);
    value->setObjectName(QString::fromLatin1(name));
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    value->setMinimumWidth(120);
    grid->addWidget(value, row, 1);
    return value;
}

}  // namespace

TfFRONT_CASH::TfFRONT_CASH(QWidget* owner) : TfFRONT_TEMPLATE(owner)
{
    setObjectName(QStringLiteral("fFRONT_CASH"));
    setWindowTitle(QStringLiteral("Front Cash"));
    resize(1024, 740);
    popupMenu = [](QMenu* menu) { return menu->exec(QCursor::pos()); };

    auto* root = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    rgOPERATION_TYPE = new QWidget(this);
    rgOPERATION_TYPE->setObjectName(QStringLiteral("rgOPERATION_TYPE"));
    auto* kinds = new QHBoxLayout(rgOPERATION_TYPE);
    rbCash = new QRadioButton(QStringLiteral("cash"), rgOPERATION_TYPE);
    rbCash->setObjectName(QStringLiteral("rbCash"));
    rbCard = new QRadioButton(QStringLiteral("card"), rgOPERATION_TYPE);
    rbCard->setObjectName(QStringLiteral("rbCard"));
    rbCash->setMinimumHeight(48);
    rbCard->setMinimumHeight(48);
    kinds->addWidget(rbCash);
    kinds->addWidget(rbCard);
    top->addWidget(rgOPERATION_TYPE);
    cbPrintCashToFp = new QCheckBox(QStringLiteral("Print on the fiscal device"), this);
    cbPrintCashToFp->setObjectName(QStringLiteral("cbPrintCashToFp"));
    top->addWidget(cbPrintCashToFp);
    top->addStretch(1);
    auto* balance = new QGridLayout;
    lDBSALDO_BEGIN = balanceRow(this, balance, 0, "lDBSALDO_BEGIN", QStringLiteral("Beginning Balance:"));
    lDBSUM_INCOM = balanceRow(this, balance, 1, "lDBSUM_INCOM", QStringLiteral("Total Sum  Incomming:"));
    lDBSUM_OUTCOM = balanceRow(this, balance, 2, "lDBSUM_OUTCOM", QStringLiteral("Total Sum Outcoming:"));
    lDBSALDO_END = balanceRow(this, balance, 3, "lDBSALDO_END", QStringLiteral("End of Period Balance:"));
    top->addLayout(balance);
    root->addLayout(top);

    auto* middle = new QHBoxLayout;
    frCash = makeRowListGrid(this, "frCash");
    addSteppedList(middle, frCash, btListUp_NTR, btListDown_NTR, [this] { return m_query.get(); });
    root->addLayout(middle, 1);

    auto* bottom = new QHBoxLayout;
    btCreate = touchButton(this, "btCreate", QStringLiteral("Create"));
    btPrint = touchButton(this, "btPrint", QStringLiteral("Print"));
    btDelete = touchButton(this, "btDelete", QStringLiteral("Delete"));
    btExit = touchButton(this, "btExit", QStringLiteral("Exit"));
    for (QPushButton* b : {btCreate, btPrint, btDelete})
        bottom->addWidget(b);
    bottom->addStretch(1);
    bottom->addWidget(btExit);
    root->addLayout(bottom);
    addFormAction(QStringLiteral("acCreate"), QKeySequence(Qt::Key_Insert));
    connect(findChild<QAction*>(QStringLiteral("acCreate")), &QAction::triggered, this, [this] { btCreateClick(); });
    addFormAction(QStringLiteral("acPrint"), QKeySequence(Qt::Key_F4));
    connect(findChild<QAction*>(QStringLiteral("acPrint")), &QAction::triggered, this, [this] { btPrintClick(); });
    connect(btCreate, &QPushButton::clicked, this, [this] { btCreateClick(); });
    connect(btPrint, &QPushButton::clicked, this, [this] { btPrintClick(); });
    connect(btDelete, &QPushButton::clicked, this, [this] { btDeleteClick(); });
    connect(btExit, &QPushButton::clicked, this, [this] { done(2); });

    pmOpertions = new QMenu(this);
    pmOpertions->setObjectName(QStringLiteral("pmOpertions"));
    for (const TOperation& op : kOperations) {
        auto* item = pmOpertions->addAction(QString::fromLatin1(op.caption));
        item->setObjectName(QString::fromLatin1(op.name));
        item->setToolTip(QString::fromLatin1(op.code));
        connect(item, &QAction::triggered, this, [this, item] { OperationClick(item); });
    }
    pmReports = new QMenu(this);
    pmReports->setObjectName(QStringLiteral("pmReports"));

    connect(rbCash, &QRadioButton::toggled, this, [this](bool) { PrepareMenu(); });
    connect(frCash, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        CellClick(index.row(), frCash->fieldNameOfColumn(index.column()));
    });
    // Money in on green, money out on red.
    frCash->OnDrawColumnCell = [this](QStyleOptionViewItem& option, const QModelIndex& index) {
        if (!m_query || !m_query->isActive() || index.row() >= m_query->rowCount())
            return;
        const int type = cell(index.row(), "DOC_TYPE").toInt();
        option.backgroundBrush = type == 0 ? QColor(106, 234, 96) : QColor(255, 53, 53);
    };

    m_tr = std::make_unique<fbsql::Transaction>(*mainConnection(), fbsql::TransactionSet::Read);
    m_tru = std::make_unique<fbsql::Transaction>(*mainConnection(), fbsql::TransactionSet::Write);
    m_query = std::make_unique<dataset::Query>(*mainConnection());
    m_query->setTransaction(m_tr.get());
    m_query->setSql(QStringLiteral("select * from z$FRONT_CASH_S(:WS_ID )"));
    frCash->setDataSet(m_query.get());
}

TfFRONT_CASH::~TfFRONT_CASH()
{
    frCash->setDataSet(nullptr);
    m_query.reset();
}

void TfFRONT_CASH::ShowFrontCash()
{
    if (!theWindow())
        theWindow() = new TfFRONT_CASH(nullptr);
    theWindow()->ensureCreated();
    theWindow()->exec();
    if (theWindow()) {
        theWindow()->m_query->close();
        if (theWindow()->m_tr->isActive())
            theWindow()->m_tr->commit();
    }
}

void TfFRONT_CASH::FreeFrontCash()
{
    delete theWindow().data();
}

int TfFRONT_CASH::OperationType() const
{
    return rbCard->isChecked() ? 1 : 0;
}

void TfFRONT_CASH::FormShow()
{
    {
        const QSignalBlocker quiet(rbCash);
        rbCash->setChecked(true);
    }
    bool anyCard = false;
    for (const TOperation& op : kOperations)
        anyCard = anyCard || right(QString::fromLatin1(op.right) + QStringLiteral("_CARD"));
    rgOPERATION_TYPE->setVisible(anyCard);
    cbPrintCashToFp->setVisible(WsOptionInt(QStringLiteral("F_MODEL")) > 0 &&
                                WsOptionInt(QStringLiteral("CASH_PRINT_FP")) != 0);
    cbPrintCashToFp->setEnabled(right(QStringLiteral("CAN_CHANGE_PRINT_CASH_FP")));
    PrepareMenu();
    const bool mayDelete = right(QStringLiteral("CAN_DEL_CASH_OPERATIONS"));
    btDelete->setVisible(mayDelete);
    btDelete->setEnabled(mayDelete);
    OpenList();
    pmReports->clear();
    TResults reports;
    SqlSelectRows(QStringLiteral("select * from FRONT_GET_CASH_REPORTS"), {}, reports);
    for (const auto& r : reports) {
        QAction* item = pmReports->addAction(r.value(1).toString());
        item->setData(r.value(0));
    }
    RecreateCalculatorWindow();
    TfFRONT_TEMPLATE::FormShow();
}

void TfFRONT_CASH::PrepareMenu()
{
    cbPrintCashToFp->setChecked(FrontCashPrintsByDefault());
    const QString suffix = OperationType() == 1 ? QStringLiteral("_CARD") : QString();
    for (const TOperation& op : kOperations)
        if (auto* item = pmOpertions->findChild<QAction*>(QString::fromLatin1(op.name))) {
            const bool allowed = right(QString::fromLatin1(op.right) + suffix);
            item->setVisible(allowed);
            item->setEnabled(allowed);
        }
}

QVariant TfFRONT_CASH::cell(int row, const char* field) const
{
    const int f = m_query->fieldIndex(QString::fromLatin1(field));
    if (f < 0 || row < 0 || row >= m_query->rowCount())
        return {};
    return m_query->cellValue(row, f);
}

std::int64_t TfFRONT_CASH::currentId() const
{
    if (!m_query->isActive())
        return 0;
    return asId(cell(frCash->currentIndex().row(), "ID"));
}

void TfFRONT_CASH::selectId(std::int64_t docId)
{
    for (int r = 0; r < m_query->rowCount(); ++r)
        if (asId(cell(r, "ID")) == docId) {
            frCash->selectRow(r);
            return;
        }
    if (m_query->rowCount() > 0)
        frCash->selectRow(0);
}

void TfFRONT_CASH::OpenList()
{
    const std::int64_t keep = currentId();
    m_query->close();
    if (m_tr->isActive())
        m_tr->commit();
    m_tr->start();
    m_query->setParam(QStringLiteral("WS_ID"), id(CurrentSession().WSID()));
    m_query->open();
    m_query->fetchAll();
    setListColumns(frCash, {{"NUM", "Number", 0.08},
                            {"DATE_TIME", "Date", 0.2},
                            {"OPERATION_TYPE_NAME", "Kind", 0.09},
                            {"DOC_SUM", "Sum", 0.1},
                            {"CONTRAGENT_NAME", "Counterpart", 0.2},
                            {"DESCR", "Description", 0.31}});
    selectId(keep);
    ShowBalance();
}

void TfFRONT_CASH::ShowBalance()
{
    TResults rows;
    SqlSelectRows(QStringLiteral("select * from Z$FRONT_CASH_SALDO(:USER_ID, :WS_ID)"),
                  {id(CurrentSession().UserID()), id(CurrentSession().WSID())}, rows);
    if (rows.empty())
        return;
    QLabel* labels[] = {lDBSALDO_BEGIN, lDBSUM_INCOM, lDBSUM_OUTCOM, lDBSALDO_END};
    for (int i = 0; i < 4 && i < rows.front().size(); ++i) {
        const QVariant v = rows.front().value(i);
        if (v.isValid() && !v.isNull())
            labels[i]->setText(QString::number(v.toDouble(), 'f', 2));
    }
}

void TfFRONT_CASH::btCreateClick()
{
    QList<QAction*> shown;
    for (QAction* item : pmOpertions->actions())
        if (item->isVisible()) {
            shown << item;
            if (shown.size() == 2)
                break;
        }
    if (shown.size() == 1) {
        OperationClick(shown.front());
        return;
    }
    if (shown.size() > 1 && popupMenu)
        if (QAction* chosen = popupMenu(pmOpertions))
            chosen->trigger();
}

void TfFRONT_CASH::OperationClick(QAction* item)
{
    const QString code = item->toolTip();
    if (code.size() == 2)
        NewDocument(code.at(0).digitValue(), code.at(1).digitValue());
}

bool TfFRONT_CASH::NewDocument(int kind, int direction)
{
    TFrontCashDraft draft;
    draft.operationType = OperationType();
    draft.kind = kind;
    draft.direction = direction;
    if (!AskFrontCashDocument(*this, draft))
        return false;
    if (!m_tru->isActive())
        m_tru->start();
    const std::int64_t doc = PostFrontCashDocument(draft, m_tru.get());
    if (doc != 0) {
        OpenList();
        selectId(doc);
        if (cbPrintCashToFp->isChecked())
            PrintFrontCashDocument(draft, doc);
    }
    cbPrintCashToFp->setChecked(FrontCashPrintsByDefault());
    return doc != 0;
}

void TfFRONT_CASH::btDeleteClick()
{
    if (!btDelete->isVisible() || !m_query->isActive() || m_query->rowCount() == 0)
        return;
    const int row = frCash->currentIndex().row() >= 0 ? frCash->currentIndex().row() : 0;
    if (cell(row, "CAN_DELETE_HID").toInt() == 1) {
        ShowInfoMessage(QStringLiteral("candelfrontcash"));
        return;
    }
    if (!ShowConfirmMessage(QStringLiteral("delconfirm")))
        return;
    try {
        SqlExecProcedure(QStringLiteral("Z$FRONT_CASH_D"),
                         {id(CurrentSession().UserID()), id(CurrentSession().WSID()), cell(row, "ID"),
                          cell(row, "OPERATION_TYPE_ID")});
    } catch (const std::exception& e) {
        ShowCaughtError(e);
    }
    OpenList();
    if (m_query->rowCount() > 0)
        frCash->selectRow(std::min(row, m_query->rowCount() - 1));
}

void TfFRONT_CASH::CellClick(int row, const QString& field)
{
    if (field.trimmed().toUpper() != QLatin1String("DESCR") || !m_query->isActive() || row < 0 ||
        row >= m_query->rowCount())
        return;
    QString text;
    if (!TfFRONT_MEMO::GetDescr(text))
        return;
    const std::int64_t docId = asId(cell(row, "ID"));
    const QString table = cell(row, "OPERATION_TYPE_ID").toInt() == 1 ? QStringLiteral("JOR_CARD")
                                                                      : QStringLiteral("JOR_CASH");
    // Appended on a line of its own; a document without a description gets the text alone
    // after the line break rather than staying empty.
    try {
        if (!m_tru->isActive())
            m_tru->start();
        SqlExecValue(QStringLiteral("update ") + table +
                         QStringLiteral(" set DESCR = coalesce(DESCR, '')||:DESCR, PROCEDURE_ID = 1 where ID = :ID"),
                     {QStringLiteral("\r\n") + text, id(docId)}, m_tru.get());
        SqlExecValue(QStringLiteral("update ") + table + QStringLiteral(" set PROCEDURE_ID = null where ID = :ID"),
                     {id(docId)}, m_tru.get());
        m_tru->commit();
    } catch (const std::exception& e) {
        if (m_tru->isActive())
            m_tru->rollback();
        ShowCaughtError(e);
    }
    OpenList();
    selectId(docId);
}

void TfFRONT_CASH::btPrintClick()
{
    if (!m_query->isActive() || m_query->rowCount() == 0)
        return;
    const QList<QAction*> reports = pmReports->actions();
    QAction* chosen = nullptr;
    if (reports.size() == 1)
        chosen = reports.front();
    else if (popupMenu)
        chosen = popupMenu(pmReports);
    if (chosen)
        PrintReport(chosen->data().toLongLong());
}

void TfFRONT_CASH::PrintReport(std::int64_t reportId)
{
    const int row = frCash->currentIndex().row() >= 0 ? frCash->currentIndex().row() : 0;
    std::unique_ptr<QBuffer> body =
        SqlSelectBlob(QStringLiteral("select REP_BODY from GET_REPORT(:USER_ID, :WS_ID, :REP_ID)"),
                      {id(CurrentSession().UserID()), id(CurrentSession().WSID()), id(reportId)});
    if (!body)
        return;
    fbsql::Transaction tr(*mainConnection(), fbsql::TransactionSet::Read);
    const MainDefaultTransaction inReport(&tr);
    // A report chooser, never shown, hosts the report: its values and functions answer
    // the report as in every chooser's run.
    TfPRINT host(nullptr);
    report::Report& rep = host.Report;
    try {
        if (!rep.loadFromBytes(body->readAll()))
            return;
        rep.setVariableValue(QStringLiteral("ID"), cell(row, "ID"));
        rep.setVariableValue(QStringLiteral("TYPE_ID"), cell(row, "OPERATION_TYPE_ID"));
        if (WsOptionInt(QStringLiteral("FRONT_CASH_EASY_PRINT")) == 1) {
            if (rep.prepare(true)) {
                QString error;
                if (!report::printPages(rep.preparedPages(), QString(), rep.fileName(),
                                        &error) &&
                    !error.isEmpty())
                    ShowErrorMessage(QStringLiteral("cantexportcheck"), error);
            }
        } else {
            ShowReportModal(rep);
        }
    } catch (const std::exception& e) {
        ShowCaughtError(e);
    }
    if (tr.isActive())
        tr.commit();
}

void InstallFrontCash()
{
    frontWindows().showFrontCash = [] { TfFRONT_CASH::ShowFrontCash(); };
}

} // namespace tarvik
