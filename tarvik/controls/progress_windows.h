#pragma once
// The two progress windows of long operations that their callers make themselves: the
// two-gauge progress form and the wait window with a marquee bar.
#include <QDialog>
#include <QWidget>

class QLabel;
class QProgressBar;

namespace tarvik {

// "fProgress": two percentage gauges with their labels, or a marquee bar with the main
// label. The caller sets the labels and gauges and frees the form.
class TfProgress : public QDialog {
    Q_OBJECT
public:
    explicit TfProgress(QWidget* owner = nullptr);
    QProgressBar* gFirstProgress;
    QProgressBar* gSecondProgress;
    QLabel* lFirstProgress;
    QLabel* lSecondProgress;
    QLabel* lMain;
    QProgressBar* ProgressBar;
    // Only the first gauge, the form 84 high.
    void ShowFirstGauge();
    // Only the marquee bar, the form 84 high.
    void ShowOnlyPrBar();
};

// "fWaitOperation": a caption over a marquee bar, centred on the main window.
class TfWaitOperation : public QWidget {
    Q_OBJECT
public:
    TfWaitOperation();
    // A new window with this caption, shown; the caller frees it.
    static TfWaitOperation* ShowProgress(const QString& caption);
    // An empty caption hides the label and the window shrinks to the bar.
    void SetProgressCaption(const QString& caption);
    QLabel* lProgress;
    QProgressBar* pbProgress;
};

}  // namespace tarvik
