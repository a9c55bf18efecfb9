#pragma once
// The replication indicator of the cashier screens on a central database: a green mark
// while no change waits in the replication log, a red one while changes wait, looked at
// again every 30 seconds while the screen is shown.
#include <QObject>

class QBoxLayout;
class QLabel;
class QTimer;
class QWidget;

namespace tarvik {

class TSyncIndicator : public QObject {
    Q_OBJECT
public:
    // The two marks go into place (both hidden); the timer stops when owner hides.
    TSyncIndicator(QWidget* owner, QBoxLayout* place);

    // At show: only a central database (IS_CENTRAL_DB > 0) shows a mark and starts the
    // timer.
    void StartSyncInfo();
    // One look at the log; the timer starts again while the owner is shown.
    void tSyncInfoTimer();

    QLabel* imgSyncOk = nullptr;
    QLabel* imgSyncFalse = nullptr;
    QTimer* tSyncInfo = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_owner;
};

}  // namespace tarvik
