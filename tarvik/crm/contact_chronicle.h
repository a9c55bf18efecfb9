/*
 * Declares a form whose methods share one current contact, one employee filter and one write
 * transaction. FormCreate has to run before the refresh methods and actions, because it sets the
 * filter, the dates and the transaction they use.
 */
#pragma once
// The contact chronicle: the contacts of the chosen employees with organisations as a day
// calendar, and below it the list of the contacts of the days chosen in the date navigator.
#include "tarvik/controls/time_grid.h"
#include "tarvik/forms/UfTemplateEx.h"

#include <QDate>
#include <QHash>
#include <QVariantMap>

#include <cstdint>
#include <memory>

class QAction;
class QMenu;
class QTableWidget;

namespace fbsql {
class Transaction;
}

namespace tarvik {

class TUComboCheckListBox;

class TfJOR_ORG_CHRONICS_SCHEDULER : public TfTemplateEx {
    Q_OBJECT
public:
    explicit TfJOR_ORG_CHRONICS_SCHEDULER(QWidget* owner = nullptr);
    ~TfJOR_ORG_CHRONICS_SCHEDULER() override;

    void FormCreate() override;
    void FormShow() override;

    void GetSchedulerCurContact(const QPoint& pos);
    void GetEmployeeIDS();
    // Above 0 refreshes one item, otherwise all of them.
    void RefreshScheduler(std::int64_t contactId);
    // Always rereads the list; the id only selects a row.
    void RefreshfrMaster(std::int64_t contactId);
    void acAddContactExecute();
    void acEditContactExecute();
    void acDelContactExecute();
    // The form keeps ownership; null until FormCreate has run.
    fbsql::Transaction* trUpd() const { return m_trUpd.get(); }

    TimeGrid* Scheduler = nullptr;
    TimeGridNavigator* DateNavigator = nullptr;
    TUComboCheckListBox* ccEmployees_ntr = nullptr;
    QTableWidget* frMaster = nullptr;
    QAction *acAddContact = nullptr, *acEditContact = nullptr, *acDelContact = nullptr, *acRefresh = nullptr;
    QMenu* pmContact = nullptr;
    QMenu* pmBackground = nullptr;

    // Filter text passed to the calendar and table queries, at first the session employee's id.
    QString EmployeeIDS;
    QVariant grp_id;
    // Zero or less means no contact, and then edit and delete do nothing.
    std::int64_t CurContactID = -1;
    bool FilterVisible = false;
    // Employee given to new contacts and id of the calendar's only column.
    std::int64_t SessionEmployeeID = 0;
    QDate DateStart;
    QDate DateFinish;

private:
    void putContact(const QVariantMap& row);
    bool wheel(Qt::KeyboardModifiers mods, int delta);
    void modified(std::int64_t id);
    void popup(const TimeGridHit& hit, const QPoint& globalPos);

    std::unique_ptr<fbsql::Transaction> m_trUpd;
    QString m_listSelect;
    QHash<std::int64_t, QVariantMap> m_rows;
};

void RegisterContactChronicleForms();

}  // namespace tarvik
