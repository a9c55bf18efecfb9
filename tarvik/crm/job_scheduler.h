#pragma once
// The job scheduler: the jobs of the employee who is logged in as bars on a time chart, with
// their completion and the links between them, drawn with the mouse (Ctrl + drag from one
// bar to another). Employees start and finish work on a job here; the chart marks the jobs
// the employee is working on now.
#include "tarvik/controls/time_grid.h"
#include "tarvik/crm/task_links.h"
#include "tarvik/forms/UfTemplateEx.h"

#include <QHash>
#include <QVariantMap>

#include <cstdint>
#include <memory>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QMenu;

namespace fbsql {
class Transaction;
}

namespace tarvik {

class TUComboCheckListBox;

class TfJOR_JOB_SCHEDULER : public TfTemplateEx {
    Q_OBJECT
public:
    explicit TfJOR_JOB_SCHEDULER(QWidget* owner = nullptr);
    ~TfJOR_JOB_SCHEDULER() override;

    void FormCreate() override;
    void FormShow() override;

    void ReloadJobs();
    void HitTestCurrent(const QPoint& pos);
    void acAddJobExecute();
    void acEditJobExecute();
    void acDelJobExecute();
    void acStartJobExecute();
    void acFinishJobExecute();
    void acGoToTodayExecute();
    void cbEmployeesFilterExit();
    void cbFilterCheckedChange();
    void chkShowNotCompleteClick();
    void chkViewGanttScalesClick();
    void chkShowResTimeClick();

    // The links a job carries on the chart (its TASK_LINKS as loaded or last changed).
    std::vector<JobLink> TaskLinks(std::int64_t eventId) const;
    const QVariantMap* JobRow(std::int64_t eventId) const;
    QString HintText(const TimeGridItem& item) const;
    // The write transaction of the chart's statements and of the job editor.
    fbsql::Transaction* trUpd() const { return m_trUpd.get(); }

    TimeGrid* Scheduler = nullptr;
    QCheckBox* chkEventStyle = nullptr;
    QCheckBox* chkViewGanttScales = nullptr;
    QCheckBox* chkShowResTime = nullptr;
    QCheckBox* chkShowNotComplete = nullptr;
    QComboBox* cbFilterChecked = nullptr;
    TUComboCheckListBox* cbEmployeesFilter_NTR = nullptr;
    QAction *acAddJob = nullptr, *acEditJob = nullptr, *acDelJob = nullptr, *acStartJob = nullptr,
            *acFinishJob = nullptr, *acRefresh = nullptr, *acGoToToday = nullptr;
    QMenu* pmEvent = nullptr;
    QMenu* pmBackground = nullptr;

    std::int64_t SessionEmployeeID = 0;
    std::int64_t CurEvent = -1;
    int CurResID = -1;
    bool IsStartLink = false;
    std::int64_t StartLinkEvID = -1;
    std::int64_t FinishLinkEvID = -1;
    bool EventJustCreate = false;
    bool EventJustCreateAndDelete = false;
    bool EventDeleteSelected = false;
    // The parameters of the jobs select.
    QString FILTER_;
    int SHOW_COMPLETE = 0;
    int SHOW_CHECKED = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildLayout();
    void putJob(const QVariantMap& row);
    void refreshJob(std::int64_t eventId);
    void updateImages();
    void popup(const TimeGridHit& hit, const QPoint& globalPos);
    bool paintBar(QPainter& p, const QRect& r, const TimeGridItem& item) const;
    bool wheel(Qt::KeyboardModifiers mods, int delta);
    // A job changed on the chart: its row written by the update statement, then its links
    // brought one step towards the ones it carries.
    void postModified(std::int64_t eventId);
    void deleteJob(std::int64_t eventId);
    void endLink(const QPoint& pos);
    QVariantMap selectParams() const;

    std::unique_ptr<fbsql::Transaction> m_trUpd;
    QString m_select, m_insert, m_update, m_delete, m_refresh;
    QHash<std::int64_t, QVariantMap> m_rows;
    QHash<std::int64_t, std::vector<JobLink>> m_links;
    QWidget* m_linkLayer = nullptr;
    QPoint m_linkEnd;
    bool m_deleteAnswered = false;
    bool m_deleteAnswer = false;
    friend class JobLinkLayer;
};

void RegisterJobSchedulerForms();

}  // namespace tarvik
