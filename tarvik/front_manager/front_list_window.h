#pragma once
// The parts the manager's touch list windows build alike: a row of filter buttons of
// which one is down, the list with its row-step buttons, OK and Cancel ending the dialog,
// the statement the list shows, columns sized as parts of the list's width, and the
// employee and server clock line above.
#include "common/fbsql/transaction.h"

#include <QString>

#include <functional>
#include <initializer_list>
#include <memory>

class QDialog;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QTimer;
class QWidget;

namespace dataset {
class Query;
}

namespace tarvik {

class TUDBGrid;

// The buttons in a row, checkable and exclusive; a touch on one calls clicked with it.
QHBoxLayout* touchFilterRow(QWidget* parent, std::initializer_list<QPushButton*> buttons,
                            const std::function<void(QPushButton*)>& clicked);

// The grid into row, with the ▲ and ▼ buttons (btListUp_NTR, btListDown_NTR) at its right
// stepping the selected row within the rows of the query that query answers then.
void addSteppedList(QHBoxLayout* row, TUDBGrid* grid, QPushButton*& up, QPushButton*& down,
                    const std::function<const dataset::Query*()>& query);

// The OK and Cancel row of a touch dialog: OK ends it with 1, Cancel with 2.
QHBoxLayout* touchDoneRow(QDialog* dialog, QPushButton*& ok, QPushButton*& cancel);

// The statement of a list, read in a transaction of its own of the main connection, and
// shown by grid.
void makeListQuery(TUDBGrid* grid, fbsql::TransactionSet set, const QString& sql,
                   std::unique_ptr<fbsql::Transaction>& tr, std::unique_ptr<dataset::Query>& query);

// A column of a list and its part of the list's width.
struct TListColumn {
    const char* field;
    const char* title;
    double part;
};
void setListColumns(TUDBGrid* grid, std::initializer_list<TListColumn> columns);

// The line of the employee's name and the server's time (lDBEmployee_NTR, lTime_NTR, in
// 20 px), with the timer that keeps the time: started at one second, each tick shows the
// time and sets it to a minute.
QHBoxLayout* employeeClockRow(QWidget* parent, QLabel*& employee, QLabel*& time, QTimer*& timer);
// The session's employee's name into employee.
void showSessionEmployee(QLabel* employee);
// One tick: the server's time, when the main connection is open.
void tickEmployeeClock(QLabel* time, QTimer* timer);

} // namespace tarvik
