#pragma once

namespace tarvik {
class TfProgress;
}

namespace tarvik::ppd {

// The progress window an exchange updates while it runs (none: nothing is shown).
void setPPDProgress(TfProgress* window);
TfProgress* PPDProgress();

// One of its two gauges (1 first, 2 second); does nothing without a window. Window
// messages are processed at each step so that the window repaints.
class PPDGaugeRef {
public:
    explicit PPDGaugeRef(int which) : m_which(which) {}
    void reset(int maximum);
    void step();
    void toMaximum();
    void addToMaximum(int n);

private:
    int m_which;
};

inline PPDGaugeRef PPDGauge(int which)
{
    return PPDGaugeRef(which);
}

} // namespace tarvik::ppd
