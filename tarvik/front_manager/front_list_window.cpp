/*
 * Assembles the shared parts of touch list windows as free functions that keep no state of their
 * own. Widgets and the timer go back to the caller through reference parameters or as a returned
 * row, which the caller still has to put into a layout. The query and its transaction are owned by
 * the caller's unique_ptrs, while the grid is given a plain pointer to the query. The clock's
 * timer is neither started nor connected here: that, with tickEmployeeClock as the tick, is left
 * to the caller.
 */
#include "tarvik/front_manager/front_list_window.h"

#include "common/dataset/query.h"
#include "tarvik/controls/UDBGrid.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/front/front_touch_widgets.h"

#include <QButtonGroup>
#include <QDialog>
#include <QHash>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace tarvik {

QHBoxLayout* touchFilterRow(QWidget* parent, std::initializer_list<QPushButton*> buttons,
                            const std::function<void(QPushButton*)>& clicked)
{
    auto* row = new QHBoxLayout;
    auto* group = new QButtonGroup(parent);
    for (QPushButton* b : buttons) {
        b->setCheckable(true);
        group->addButton(b);
        row->addWidget(b);
        // A touch on the button already down leaves it down but still calls clicked, because the
        // signal is clicked and not toggled.
        QObject::connect(b, &QPushButton::clicked, parent, [clicked, b] { clicked(b); });
    }
    return row;
}

void addSteppedList(QHBoxLayout* row, TUDBGrid* grid, QPushButton*& up, QPushButton*& down,
                    const std::function<const dataset::Query*()>& query)
{
    // The grid needs a parent widget before this call: the two buttons are created on it and the
    // connections live as long as it does.
    QWidget* parent = grid->parentWidget();
    row->addWidget(grid, 1);
    auto* steps = new QVBoxLayout;
    up = touchButton(parent, "btListUp_NTR", QStringLiteral("▲"));
    down = touchButton(parent, "btListDown_NTR", QStringLiteral("▼"));
    steps->addWidget(up);
    steps->addStretch(1);
    steps->addWidget(down);
    row->addLayout(steps);
    // The lambdas keep the function and ask it at each touch, so a query replaced since the list
    // was built is the one stepped through.
    QObject::connect(up, &QPushButton::clicked, parent, [grid, query] { stepGridRow(grid, query(), -1); });
    QObject::connect(down, &QPushButton::clicked, parent, [grid, query] { stepGridRow(grid, query(), 1); });
}

QHBoxLayout* touchDoneRow(QDialog* dialog, QPushButton*& ok, QPushButton*& cancel)
{
    QHBoxLayout* row = touchOkCancelRow(dialog, ok, cancel);
    QObject::connect(ok, &QPushButton::clicked, dialog, [dialog] { dialog->done(1); });
    // 2 differs from both QDialog codes, Accepted (1) and Rejected (0), so the caller can tell the
    // Cancel button from a dialog rejected by Escape.
    QObject::connect(cancel, &QPushButton::clicked, dialog, [dialog] { dialog->done(2); });
    return row;
}

// The main connection must exist, as it is dereferenced without a check. The query gets a plain
// pointer to the transaction, so tr has to stay alive as long as query uses it.
void makeListQuery(TUDBGrid* grid, fbsql::TransactionSet set, const QString& sql,
                   std::unique_ptr<fbsql::Transaction>& tr, std::unique_ptr<dataset::Query>& query)
{
    tr = std::make_unique<fbsql::Transaction>(*mainConnection(), set);
    query = std::make_unique<dataset::Query>(*mainConnection());
    query->setTransaction(tr.get());
    query->setSql(sql);
    grid->setDataSet(query.get());
}

void setListColumns(TUDBGrid* grid, std::initializer_list<TListColumn> columns)
{
    // A viewport that has no width yet falls back to the grid's own width, so the columns do not
    // all come out at zero.
    const int width = grid->viewport()->width() > 0 ? grid->viewport()->width() : grid->width();
    // The titles in the front's language where the texts keep them, else the designed ones;
    // read once per list, since the columns are set again at every resize.
    static const char* const kTitles = "storedColumnTitles";
    QVariant cached = grid->property(kTitles);
    // An empty hash is stored as a valid value too, so a grid without stored titles is not read
    // again either.
    if (!cached.isValid()) {
        QVariantHash titles;
        const QHash<QString, QString> stored = StoredColumnTitles(grid);
        for (auto it = stored.cbegin(); it != stored.cend(); ++it)
            titles.insert(it.key(), it.value());
        cached = titles;
        grid->setProperty(kTitles, cached);
    }
    const QVariantHash stored = cached.toHash();
    QList<GridColumn> list;
    for (const TListColumn& c : columns) {
        const QString field = QString::fromLatin1(c.field);
        // The part is cut down to whole pixels: 0.5 of 333 gives 166, so parts that add up to 1 do
        // not exceed the width. The stored title is looked up by the field exactly as spelled in
        // the column.
        list.append({field, stored.value(field, QString::fromUtf8(c.title)).toString(), int(width * c.part)});
    }
    grid->setColumns(list);
    grid->applyColumns();
}

QHBoxLayout* employeeClockRow(QWidget* parent, QLabel*& employee, QLabel*& time, QTimer*& timer)
{
    auto* row = new QHBoxLayout;
    employee = new QLabel(parent);
    employee->setObjectName(QStringLiteral("lDBEmployee_NTR"));
    time = new QLabel(QStringLiteral("00:00"), parent);
    time->setObjectName(QStringLiteral("lTime_NTR"));
    for (QLabel* l : {employee, time}) {
        QFont f = l->font();
        f.setPixelSize(20);
        l->setFont(f);
    }
    row->addWidget(employee, 1);
    row->addWidget(time);
    timer = new QTimer(parent);
    timer->setInterval(1000);
    return row;
}

void showSessionEmployee(QLabel* employee)
{
    employee->setText(SqlExecValue(QStringLiteral("select CODE_NAME from DIC_EMPLOYEE where ID = :ID"),
                                   {CurrentSession().EmployeeID()})
                          .toString());
}

// While the connection is closed the interval is left as it was, so a timer still at one second
// tries again every second; the first successful read slows it to a minute.
void tickEmployeeClock(QLabel* time, QTimer* timer)
{
    if (!mainConnection() || !mainConnection()->isOpen())
        return;
    time->setText(GetServerDateTime().toString(QStringLiteral("HH:mm")));
    timer->setInterval(60000);
}

} // namespace tarvik
