#pragma once
// The progress window of long runs with one gauge per step ("g0", "g1", ...): a borderless
// window centred on the screen, one global instance at a time.
#include <QList>

#include <memory>

class QProgressBar;
class QWidget;

namespace tarvik {

class TProgress {
public:
    explicit TProgress(const QList<int>& maxima);
    ~TProgress();
    TProgress(const TProgress&) = delete;
    TProgress& operator=(const TProgress&) = delete;
    void IncProgress(int idx, int increment);
    void RestartProgress(int maxValue, int idx);
    QWidget* form() const { return FForm.get(); }
    QProgressBar* gauge(int idx) const;

private:
    std::unique_ptr<QWidget> FForm;
};

// Shows the global window with these maxima, or restarts the gauges of the one shown;
// then lets pending messages run.
void ShowProgressSteps(const QList<int>& maxima);
void StepProgress(int idx, int increment);
void HideProgressSteps();
// The global window; nothing while none is shown.
TProgress* ProgressSteps();

} // namespace tarvik
