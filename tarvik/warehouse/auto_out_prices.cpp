/*
 * Shows the proposed sale prices of one document in a grid, lets the user correct markup, price
 * and two flags in place, and stores the result as one unit of work. AutoCalcOutPrices drives it:
 * it creates the dialog, opens the rows, copies their current values into a map, runs the dialog
 * and asks for the start date. Clicks and typed cells go through the query's edit and post, whose
 * hooks keep that map up to date for the painting code. The grid reads and writes in a single
 * transaction owned by the dialog, so the posts last only if the run reaches its commit.
 */
#include "tarvik/warehouse/auto_out_prices.h"

#include "common/fbsql/transaction.h"
#include "common/sql/sql_helpers.h"
#include "common/types/variant_values.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/UDBGrid.h"
#include "tarvik/controls/align.h"
#include "tarvik/core/main_sql.h"
#include "common/util/text.h"
#include "tarvik/forms/uInputDate.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>
#include <memory>
#include <vector>

namespace tarvik {

namespace {

// "# ##0.00": two decimals, thousands apart by a blank.
QString moneyText(double v)
{
    // Works on the absolute value so that the sign can't upset the grouping. For 1234567.891 the
    // text is "1234567.89" with the point at 7; blanks go in at 4 and then at 1, giving "1 234
    // 567.89".
    QString t = QString::number(std::fabs(v), 'f', 2);
    for (qsizetype i = t.indexOf(u'.') - 3; i > 0; i -= 3)
        t.insert(i, u' ');
    // A small negative such as -0.001 rounds to "0.00" and is shown without a minus.
    return v < 0 && t != QLatin1String("0.00") ? u'-' + t : t;
}

bool proposalField(const QString& f)
{
    // These two columns are the ones that accept typing; the key handler and FinishCellEdit both
    // ask here.
    return f == QLatin1String("NEW_PERCENT") || f == QLatin1String("OUT_PRICE_NEW");
}

} // namespace

TfAUTO_CALC_OUT_PRICES::TfAUTO_CALC_OUT_PRICES(QWidget* owner) : TfTemplateEx(owner)
{
    setObjectName(QStringLiteral("fAUTO_CALC_OUT_PRICES"));
    setWindowTitle(QStringLiteral("New out prices"));
    resize(900, 480);
    frGrid = new uGeoGrid::TfrGrid(this);
    frGrid->setObjectName(QStringLiteral("frGrid"));
    SetAlign(frGrid, TAlign::alClient);
    CreateDlgPanel();
    InstallAligner(this);
    // One line edit serves all the cells: StartCellEdit lays it over the focused cell. The event
    // filter gives the dialog its keys before the edit handles them.
    edCell = new QLineEdit(this);
    edCell->setObjectName(QStringLiteral("edCell"));
    edCell->hide();
    edCell->installEventFilter(this);
}

TfAUTO_CALC_OUT_PRICES::~TfAUTO_CALC_OUT_PRICES()
{
    // Members are destroyed before the base class deletes child widgets, so a grid left to Qt
    // would outlive m_tr, the transaction it works in.
    delete frGrid;
    frGrid = nullptr;
}

void TfAUTO_CALC_OUT_PRICES::FormCreate()
{
    TfTemplateEx::FormCreate();
    // Rows change only in place and by clicks.
    for (QAction* a : {frGrid->acAdd, frGrid->acCopy, frGrid->acDel, frGrid->acEdit, frGrid->acRefresh}) {
        a->setVisible(false);
        a->setEnabled(false);
    }
    frGrid->Editor = nullptr;
    // One transaction reads and writes the rows; the run commits or rolls it back.
    if (fbsql::Connection* db = frGrid->DataBase()) {
        // Reading and writing share this transaction, so rows posted but not yet committed are
        // seen when they are read again.
        m_tr = CreateWriteTransaction(*db);
        frGrid->setTr(m_tr.get());
        frGrid->setTru(m_tr.get());
    }
    // With auto-commit on, a single post could become final, and cancelling the dialog could no
    // longer undo it.
    frGrid->setAutoCommit(false);
    btSelectAll = new QPushButton(QStringLiteral("Select all"), frGrid->tb);
    btSelectAll->setObjectName(QStringLiteral("btSelectAll"));
    btUnselectAll = new QPushButton(QStringLiteral("Unselect all"), frGrid->tb);
    btUnselectAll->setObjectName(QStringLiteral("btUnselectAll"));
    btSelectAll->setGeometry(4, 2, 110, 24);
    btUnselectAll->setGeometry(118, 2, 110, 24);
    connect(btSelectAll, &QPushButton::clicked, this, [this] { SetAllCanOverprice(1); });
    connect(btUnselectAll, &QPushButton::clicked, this, [this] { SetAllCanOverprice(0); });
    frGrid->GridCellClick = [this](int column) {
        const QString field = frGrid->GridDB()->fieldNameOfColumn(column);
        if (field == QLatin1String("IS_CAN_OVERPRICE") || field == QLatin1String("IS_ACTIVE"))
            ToggleFlag(field);
    };
    // The document is bound at each opening from m_kind and m_docId, so OpenFor has to set both
    // before it opens the grid.
    frGrid->BeforeOpen = [this](dataset::Query& q) {
        q.setParam(QStringLiteral("DOC_KIND"), m_kind);
        q.setParam(QStringLiteral("DOC_ID"), QVariant::fromValue<qlonglong>(m_docId));
    };
    // The current columns keep what the row had before the user's edit: taken when the
    // edit begins, kept once the row is posted.
    frGrid->AfterEdit = [this](dataset::Query& q) {
        perc = q.value(QStringLiteral("CURR_PERCENT")).toDouble();
        price = q.value(QStringLiteral("CURR_OUT_PRICE")).toDouble();
    };
    // Example: a row whose current price is 12.00 when the edit begins keeps 12.00 in the map
    // after the post, whatever the row itself then reads. Until the run has set Prices, nothing is
    // kept.
    frGrid->AfterPost = [this](dataset::Query& q) {
        if (Prices && isSet(q.value(QStringLiteral("ID"))))
            (*Prices)[q.value(QStringLiteral("ID")).toLongLong()] = {perc, price};
    };
    // The two current columns are painted from the map, not from the query. The row's id is looked
    // up by field name among the grid's columns; if there is no ID column, rowId stays unset and
    // "0.00" is painted.
    frGrid->GridOnDrawColumnCell = [this](QStyleOptionViewItem& option, const QModelIndex& index) {
        TUDBGrid* g = frGrid->GridDB();
        const QString field = g->fieldNameOfColumn(index.column());
        if (field != QLatin1String("CURR_PERCENT") && field != QLatin1String("CURR_OUT_PRICE"))
            return;
        QVariant rowId;
        for (int c = 0; c < g->model()->columnCount(); ++c)
            if (g->fieldNameOfColumn(c) == QLatin1String("ID"))
                rowId = g->model()->index(index.row(), c).data();
        option.text = CurrentText(rowId, field == QLatin1String("CURR_PERCENT"));
    };
    // Typing a digit opens the cell with that digit in place of the old value; a point or comma
    // opens it with a zero and the separator, ready for the decimals. Other keys start no edit
    // here.
    frGrid->GridOnKeyPress = [this](QObject*, QKeyEvent* e) {
        const QString t = e->text();
        if (t.isEmpty() || !frGrid->hasRows() || !proposalField(focusedField()))
            return;
        const QChar c = t.at(0);
        if (c.isDigit())
            StartCellEdit(QString(c));
        else if (c == u'.' || c == u',')
            StartCellEdit(QStringLiteral("0") + GetDecimalSeparator());
    };
    frGrid->FastFilterExceptFields << QStringLiteral("NEW_PERCENT") << QStringLiteral("OUT_PRICE_NEW");
}

QString TfAUTO_CALC_OUT_PRICES::CurrentText(const QVariant& rowId, bool percent) const
{
    // Both a missing map and a row without an id are possible while the grid paints before the run
    // has filled the values.
    if (!Prices || !isSet(rowId))
        return QStringLiteral("0.00");
    const auto it = Prices->find(rowId.toLongLong());
    if (it == Prices->end())
        return QStringLiteral("0.00");
    return moneyText(percent ? it->second.percent : it->second.price);
}

QString TfAUTO_CALC_OUT_PRICES::focusedField() const
{
    TUDBGrid* g = frGrid->GridDB();
    const QModelIndex i = g->currentIndex();
    return i.isValid() ? g->fieldNameOfColumn(i.column()) : QString();
}

void TfAUTO_CALC_OUT_PRICES::StartCellEdit(const QString& typed)
{
    TUDBGrid* g = frGrid->GridDB();
    // The field is remembered now because FinishCellEdit must write to the column where typing
    // began, even if the focus has since changed.
    m_cellField = focusedField();
    const QRect cell = g->visualRect(g->currentIndex());
    // The cell's rectangle is in viewport coordinates, while the edit is a child of the dialog, so
    // the corner is mapped first.
    edCell->setGeometry(QRect(g->viewport()->mapTo(this, cell.topLeft()), cell.size()));
    edCell->setText(typed);
    edCell->show();
    edCell->raise();
    edCell->setFocus();
}

void TfAUTO_CALC_OUT_PRICES::FinishCellEdit()
{
    // Hiding the edit leaves its text in place, so it can still be read below.
    edCell->hide();
    frGrid->GridDB()->setFocus();
    dataset::Query* q = frGrid->qr();
    // Blanks and either separator are accepted: "1 234,5" becomes 1234.5. Text that is no number
    // is dropped and the row stays as it was.
    QString text = edCell->text().trimmed().remove(u' ');
    text.replace(GetDecimalSeparator(), u'.').replace(u',', u'.');
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (!ok || !q || !frGrid->hasRows() || !proposalField(m_cellField))
        return;
    try {
        q->edit();
        q->setValue(m_cellField, v);
        q->post();
        q->refreshRecord();
    } catch (...) {
        // The row stays in edit; the kept values are those of the last post that held.
        frGrid->showError(QStringLiteral("cantupdatedata"), std::current_exception());
    }
}

bool TfAUTO_CALC_OUT_PRICES::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == edCell && event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            FinishCellEdit();
            // The key is consumed here; passed on, Enter could press the dialog's default button
            // and Escape could close the dialog.
            return true;
        }
        if (k->key() == Qt::Key_Escape) {
            edCell->hide();
            frGrid->GridDB()->setFocus();
            return true;
        }
        // Both "." and "," are the workstation's decimal separator.
        if (k->text() == QLatin1String(".") || k->text() == QLatin1String(",")) {
            edCell->insert(QString(GetDecimalSeparator()));
            return true;
        }
    }
    // Leaving the cell by mouse or Tab discards what was typed; Enter is the way to post it.
    if (watched == edCell && event->type() == QEvent::FocusOut && edCell->isVisible())
        edCell->hide();
    return TfTemplateEx::eventFilter(watched, event);
}

fbsql::Transaction* TfAUTO_CALC_OUT_PRICES::tr() const
{
    return frGrid->TfrData::tr();
}

void TfAUTO_CALC_OUT_PRICES::OpenFor(int kind, std::int64_t docId)
{
    m_kind = kind;
    m_docId = docId;
    // Closing first makes a second call read the rows anew, which the run relies on after its
    // rollback.
    frGrid->Close();
    frGrid->Open();
}

void TfAUTO_CALC_OUT_PRICES::ToggleFlag(const QString& field)
{
    dataset::Query* q = frGrid->qr();
    if (!q || !frGrid->hasRows())
        return;
    q->edit();
    // A 1 becomes 0; a 0, a null or a 2 becomes 1.
    q->setValue(field, std::abs(q->value(field).toInt() - 1) == 0 ? 0 : 1);
    q->post();
    q->refreshRecord();
}

void TfAUTO_CALC_OUT_PRICES::SetAllCanOverprice(int value)
{
    dataset::Query* q = frGrid->qr();
    if (!q || !frGrid->hasRows())
        return;
    // Painting is held back while the cursor walks through the rows, and all rows are fetched
    // first so that the loop reaches the last one.
    frGrid->GridDB()->setUpdatesEnabled(false);
    q->fetchAll();
    for (q->first(); !q->eof(); q->next()) {
        q->edit();
        q->setValue(QStringLiteral("IS_CAN_OVERPRICE"), value);
        q->post();
    }
    q->first();
    frGrid->GridDB()->setUpdatesEnabled(true);
}

void AutoCalcOutPrices(int kind, const QDateTime& docDate, std::int64_t docId)
{
    // Declared before the dialog, and so destroyed after it: the dialog holds a bare pointer to
    // this map.
    std::map<std::int64_t, TPrice_> prices;
    auto w = std::make_unique<TfAUTO_CALC_OUT_PRICES>();
    w->ensureCreated();
    w->Prices = &prices;
    w->OpenFor(kind, docId);
    dataset::Query* q = w->frGrid->qr();
    fbsql::Transaction* tr = w->tr();
    // Undoes the posts made while the dialog was open. It is used for both cancelled questions and
    // before the rows are read for another date.
    auto rollback = [tr] {
        if (tr && tr->isActive())
            tr->rollback();
    };
    q->fetchAll();
    for (q->first(); !q->eof(); q->next())
        if (isSet(q->value(QStringLiteral("ID"))))
            prices[q->value(QStringLiteral("ID")).toLongLong()] = {q->value(QStringLiteral("CURR_PERCENT")).toDouble(),
                                                                   q->value(QStringLiteral("CURR_OUT_PRICE")).toDouble()};
    q->first();
    if (w->exec() != QDialog::Accepted) {
        rollback();
        return;
    }
    // The first row's start date is offered; a document without rows offers its own date.
    QDateTime from = w->frGrid->hasRows() ? q->value(QStringLiteral("DATE_FROM")).toDateTime() : docDate;
    TUDBDialogs* d = MainGridFrameSources().dlg;
    if (!TfInputDateTime::InputDateTime(d ? d->GetMessage(QStringLiteral("newpricedatetime"))
                                          : QStringLiteral("newpricedatetime"),
                                        from, true)) {
        rollback();
        return;
    }
    q->fetchAll();
    q->first();
    if (w->frGrid->hasRows() && q->value(QStringLiteral("DATE_FROM")).toDateTime() != from) {
        // The rows are read again for the new date; what the user chose comes back by row number.
        std::vector<TSaveData> saved;
        for (q->first(); !q->eof(); q->next())
            saved.push_back({q->value(QStringLiteral("OUT_PRICE_NEW")), q->value(QStringLiteral("IS_ACTIVE")),
                             q->value(QStringLiteral("IS_CAN_OVERPRICE"))});
        rollback();
        w->OpenFor(kind, docId);
        // The query is taken from the grid again, since the grid has been closed and reopened.
        q = w->frGrid->qr();
        q->fetchAll();
        // Row numbers are the key here, so both reads must return the rows in the same order: the
        // third saved entry goes to the third row. Rows beyond the saved ones get just the new
        // date.
        std::size_t row = 0;
        for (q->first(); !q->eof(); q->next(), ++row) {
            q->edit();
            q->setValue(QStringLiteral("DATE_FROM"), from);
            if (row < saved.size()) {
                q->setValue(QStringLiteral("OUT_PRICE_NEW"), saved[row].NewPrice);
                q->setValue(QStringLiteral("IS_ACTIVE"), saved[row].IsActive);
                q->setValue(QStringLiteral("IS_CAN_OVERPRICE"), saved[row].IsCanOverpirce);
            }
            q->post();
        }
    } else {
        // The date is unchanged, so no value is set, but each row is posted, including those the
        // user never touched.
        for (q->first(); !q->eof(); q->next()) {
            q->edit();
            q->post();
        }
    }
    // The bill remembers when its prices were calculated; a goods move has no such mark.
    if (kind == 0 && w->frGrid->hasRows())
        SqlExecValue(QStringLiteral("update JOR_BILL_IN set AUTOCALC_DATE_TIME = :AUTOCALC_DATE_TIME where ID = :ID"),
                     {QDateTime::currentDateTime(), q->value(QStringLiteral("DOC_ID"))});
    // The one place where the posted rows become permanent.
    if (tr && tr->isActive())
        tr->commit();
}

} // namespace tarvik
