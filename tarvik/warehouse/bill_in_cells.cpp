// The incoming-bill journal's cells typed into in place: a line's count and a bill's
// description, and the touch screen's taps on a line's count and edited mark.
#include "tarvik/warehouse/bill_in_journal.h"
#include "tarvik/warehouse/bill_in_line_math.h"
#include "tarvik/warehouse/bill_in_parts.h"

#include "common/fbsql/transaction.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/UDBGrid.h"
#include "tarvik/shop/uSHOP_TYPICAL_NUM_PAD.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>

#include <cmath>
#include <optional>

namespace tarvik {

using namespace bill_in;

namespace {

// A typed count: "." and "," both stand for the decimal separator.
std::optional<double> typedCount(QString text)
{
    text = text.trimmed().replace(QLatin1Char(','), QLatin1Char('.')).remove(QLatin1Char(' '));
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

} // namespace

// Touch-screen counterpart of the typed cells: a tap on the count opens the number pad, a tap on
// the edited mark flips it. It acts while the bill's DOC_STATE is 0.
void TfJOR_BILL_IN::frDetailGridCellClick(int column)
{
    dataset::Query* bill = frMaster->qr();
    if (!IsTouch || !bill || !frMaster->hasRows() || !frDetail->hasRows() ||
        bill->value(QStringLiteral("DOC_STATE")).toInt() != 0)
        return;
    TUDBGrid* grid = frDetail->GridDB();
    const QString field = grid ? grid->fieldNameOfColumn(column).toUpper() : QString();
    dataset::Query* line = frDetail->qr();
    if (field == QLatin1String("CNT")) {
        double count = line->value(QStringLiteral("CNT")).toDouble();
        if (!TfSHOP_TYPICAL_NUM_PAD::GetCount(count, true))
            return;
        // The id is noted before the refresh, which reads the lines again; locate then returns to
        // the same line.
        const std::int64_t id = frDetail->ID();
        try {
            PostLineCount(count);
        } catch (...) {
            // A failed post can leave the query in edit, so it is brought back to browsing before
            // the lines are refreshed.
            if (line->state() != dataset::State::Browse)
                line->cancel();
            frDetail->showError(QStringLiteral("cantupdatedata"), std::current_exception());
        }
        frDetail->Refresh();
        if (frDetail->qr())
            frDetail->qr()->locate(QStringLiteral("ID"), {id64(id)});
        // The bill's row is read again after its line's sums have changed. The edited mark below
        // enters no sum, so that branch leaves the bill alone.
        bill->refreshRecord();
    } else if (field == QLatin1String("IS_EDITED")) {
        const int edited = line->value(QStringLiteral("IS_EDITED")).toInt();
        const std::int64_t id = frDetail->ID();
        try {
            line->edit();
            line->setValue(QStringLiteral("IS_EDITED"), edited != 0 ? 0 : 1);
            line->post();
            if (fbsql::Transaction* t = frDetail->tru(); t && t->isActive() && frDetail->AutoCommit())
                t->commit();
        } catch (...) {
            if (line->state() != dataset::State::Browse)
                line->cancel();
            frDetail->showError(QStringLiteral("cantupdatedata"), std::current_exception());
        }
        frDetail->Refresh();
        if (frDetail->qr())
            frDetail->qr()->locate(QStringLiteral("ID"), {id64(id)});
    }
}

// Writes the count together with the sums that depend on it. With count 3, price 10, tax 20 and
// base price 15, ROW_SUM is 30, SUM_WITH_TAX 36, SUM_BASE 45, SUM_TAX 6 and SUM_DISC 9. Errors go
// to the caller, which must cancel the edit.
void TfJOR_BILL_IN::PostLineCount(double count)
{
    dataset::Query* q = frDetail->qr();
    const double price = q->value(QStringLiteral("PRICE")).toDouble();
    const double tax = q->value(QStringLiteral("TAX")).toDouble();
    const double rowSum = R6(count * price);
    // Tax is worked out from the already rounded row sum, and SUM_TAX is taken as a difference, so
    // that the stored sums agree with each other.
    const double withTax = R6((tax + 100) * rowSum / 100);
    const double base = R6(count * q->value(QStringLiteral("PRICE_BASE")).toDouble());
    q->edit();
    q->setValue(QStringLiteral("CNT"), count);
    q->setValue(QStringLiteral("ROW_SUM"), rowSum);
    q->setValue(QStringLiteral("SUM_WITH_TAX"), withTax);
    q->setValue(QStringLiteral("SUM_BASE"), base);
    q->setValue(QStringLiteral("SUM_TAX"), withTax - rowSum);
    q->setValue(QStringLiteral("SUM_DISC"), base - withTax);
    q->post();
    // The commit is left out when the grid doesn't commit by itself; the post then waits for
    // whoever ends the transaction.
    if (fbsql::Transaction* t = frDetail->tru(); t && t->isActive() && frDetail->AutoCommit())
        t->commit();
}

// Typing into the count needs a bill in state 0, update rights and scanning switched off; on a
// touch screen the number pad does this job. The grid column is used as the query's field index,
// hence the check against fieldCount before fieldDef.
bool TfJOR_BILL_IN::CanEditCountCell() const
{
    dataset::Query* bill = frMaster->qr();
    dataset::Query* q = frDetail->qr();
    const QModelIndex i = frDetail->GridDB()->currentIndex();
    if (IsTouch || !bill || !frMaster->hasRows() || !frDetail->hasRows() || !q || !i.isValid() ||
        i.column() >= q->fieldCount() || FScanMode != TScanMode::smOff)
        return false;
    return q->fieldDef(i.column()).name.compare(QLatin1String("CNT"), Qt::CaseInsensitive) == 0 &&
           bill->value(QStringLiteral("DOC_STATE")).toInt() == 0 && frDetail->CanUpdate();
}

void TfJOR_BILL_IN::StartCountEdit(const QString& typed)
{
    TUDBGrid* g = frDetail->GridDB();
    const QRect cell = g->visualRect(g->currentIndex());
    // The edit belongs to the form, so the cell's corner is mapped from the grid's viewport to the
    // form.
    edCntCell->setGeometry(QRect(g->viewport()->mapTo(this, cell.topLeft()), cell.size()));
    edCntCell->setText(typed);
    edCntCell->show();
    edCntCell->raise();
    edCntCell->setFocus();
}

void TfJOR_BILL_IN::CancelCountEdit()
{
    // The typed text survives the hiding, and FinishCountEdit depends on that: it calls this
    // method first and reads the text afterwards.
    edCntCell->hide();
    frDetail->GridDB()->setFocus();
}

// Posts the typed count and then moves by moveBy: -1 to the line above, 1 to the line below, 0 to
// stay.
void TfJOR_BILL_IN::FinishCountEdit(int moveBy)
{
    CancelCountEdit();
    dataset::Query* q = frDetail->qr();
    if (!q || !q->isActive() || q->currentRow() < 0)
        return;
    const std::optional<double> cnt = typedCount(edCntCell->text());
    try {
        // Unreadable text takes the same way as a failed post, so both end in the one error
        // message below.
        if (!cnt)
            throw std::runtime_error("not a number");
        PostLineCount(*cnt);
    } catch (const std::exception& e) {
        // The clean-up has its own try so that a failing cancel or rollback can't hide the error
        // that is about to be shown.
        try {
            if (q->state() != dataset::State::Browse)
                q->cancel();
            if (fbsql::Transaction* t = frDetail->tru(); t && t->isActive() && frDetail->AutoCommit())
                t->rollback();
        } catch (...) {
        }
        if (TUDBDialogs* d = dialogs())
            d->Error(message(QStringLiteral("errorcnt")), QString::fromUtf8(e.what()));
    }
    // The lines are read again after a failure as well, so the grid shows what is stored.
    const std::int64_t line = frDetail->ID();
    frDetail->Refresh();
    if (frDetail->qr())
        frDetail->qr()->locate(QStringLiteral("ID"), {id64(line)});
    if (frMaster->qr() && frMaster->hasRows())
        frMaster->qr()->refreshRecord();
    // The move comes last, because the refresh and locate above put the cursor back on the line
    // just edited.
    if (moveBy > 0)
        frDetail->qr()->next();
    else if (moveBy < 0)
        frDetail->qr()->prior();
}

// Returns true when the key has been dealt with and must not reach the line edit.
bool TfJOR_BILL_IN::CountCellKey(QKeyEvent* k)
{
    if (k->matches(QKeySequence::Paste)) {
        const QString clip = QApplication::clipboard()->text();
        // The clipboard is inserted as a plain positive number: "-1 234,5" arrives as "1234.5". A
        // clipboard that holds no number inserts nothing, yet the key still counts as handled.
        if (const std::optional<double> v = typedCount(clip))
            edCntCell->insert(QString::number(std::fabs(*v), 'g', 15));
        return true;
    }
    const QString t = k->text();
    // Swallows the minus, so a negative count can't be typed.
    if (t == QLatin1String("-"))
        return true;
    if (t == QLatin1String(",") || t == QLatin1String(".")) {
        edCntCell->insert(QStringLiteral("."));
        return true;
    }
    return false;
}

// Unlike the count, the description doesn't depend on DOC_STATE or on the touch mode. The query
// must be browsing, so no other edit of the bill is under way.
bool TfJOR_BILL_IN::CanEditDescrCell() const
{
    dataset::Query* q = frMaster->qr();
    const QModelIndex i = frMaster->GridDB()->currentIndex();
    if (!q || !frMaster->hasRows() || !i.isValid() || i.column() >= q->fieldCount() ||
        FScanMode != TScanMode::smOff || q->state() != dataset::State::Browse)
        return false;
    return q->fieldDef(i.column()).name.compare(QLatin1String("DESCR"), Qt::CaseInsensitive) == 0 &&
           frMaster->CanUpdate();
}

void TfJOR_BILL_IN::StartDescrEdit(const QString& typed)
{
    TUDBGrid* g = frMaster->GridDB();
    const QRect cell = g->visualRect(g->currentIndex());
    edDescrCell->setGeometry(QRect(g->viewport()->mapTo(this, cell.topLeft()), cell.size()));
    edDescrCell->setText(typed);
    edDescrCell->show();
    edDescrCell->raise();
    edDescrCell->setFocus();
}

void TfJOR_BILL_IN::CancelDescrEdit()
{
    edDescrCell->hide();
    frMaster->GridDB()->setFocus();
}

// Same order as for the count: hide, read the text, post, commit if the grid does so by itself.
void TfJOR_BILL_IN::FinishDescrEdit()
{
    CancelDescrEdit();
    dataset::Query* q = frMaster->qr();
    if (!q || !q->isActive() || q->currentRow() < 0)
        return;
    const QString text = edDescrCell->text().trimmed();
    try {
        q->edit();
        // An empty description is stored as null, not as an empty string.
        q->setValue(QStringLiteral("DESCR"), text.isEmpty() ? QVariant() : QVariant(text));
        q->post();
        if (fbsql::Transaction* t = frMaster->tru(); t && t->isActive() && frMaster->AutoCommit())
            t->commit();
    } catch (...) {
        try {
            if (q->state() != dataset::State::Browse)
                q->cancel();
            if (fbsql::Transaction* t = frMaster->tru(); t && t->isActive() && frMaster->AutoCommit())
                t->rollback();
        } catch (...) {
        }
        frMaster->showError(QStringLiteral("cantupdatedata"), std::current_exception());
    }
    // Read again on success and failure alike, so the row shows the stored description.
    q->refreshRecord();
}

bool TfJOR_BILL_IN::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == edDescrCell && event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            FinishDescrEdit();
            return true;
        }
        if (k->key() == Qt::Key_Escape) {
            CancelDescrEdit();
            return true;
        }
    }
    // Losing the focus drops the typed text. After Enter or Escape the edit is already hidden, so
    // this does nothing more.
    if (watched == edDescrCell && event->type() == QEvent::FocusOut && edDescrCell->isVisible())
        edDescrCell->hide();
    if (watched == edCntCell && event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        switch (k->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            FinishCountEdit(0);
            return true;
        // Up and Down store the count before moving, so a column of counts can be entered without
        // pressing Enter.
        case Qt::Key_Up:
            FinishCountEdit(-1);
            return true;
        case Qt::Key_Down:
            FinishCountEdit(1);
            return true;
        case Qt::Key_Escape:
            CancelCountEdit();
            return true;
        // Keys that CountCellKey leaves alone go on to the line edit as usual.
        default:
            if (CountCellKey(k))
                return true;
        }
    }
    if (watched == edCntCell && event->type() == QEvent::FocusOut && edCntCell->isVisible())
        edCntCell->hide();
    return TfJOR_GOODS_OPERATIONS_BASE::eventFilter(watched, event);
}

} // namespace tarvik
