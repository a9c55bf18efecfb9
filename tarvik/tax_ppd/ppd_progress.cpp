/*
 * Forwards progress steps to the two bars of a window that another part of the program owns. The
 * window is held by a QPointer, which turns null when it is destroyed, so later calls find no bar
 * and change nothing.
 */
#include "tarvik/tax_ppd/ppd_progress.h"

#include "tarvik/controls/progress_windows.h"

#include <QCoreApplication>
#include <QPointer>
#include <QProgressBar>

namespace tarvik::ppd {

namespace {
QPointer<TfProgress> g_window;

QProgressBar* Bar(int which)
{
    if (!g_window)
        return nullptr;
    return which == 1 ? g_window->gFirstProgress : g_window->gSecondProgress;
}

void Repaint()
{
    // Pending events may run other handlers, even one that destroys the window, so each gauge
    // method looks its bar up anew and does not use it after this call.
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}
} // namespace

void setPPDProgress(TfProgress* window)
{
    g_window = window;
}

TfProgress* PPDProgress()
{
    return g_window;
}

void PPDGaugeRef::reset(int maximum)
{
    if (QProgressBar* b = Bar(m_which)) {
        b->setMinimum(0);
        b->setMaximum(maximum);
        b->setValue(0);
    }
    Repaint();
}

void PPDGaugeRef::step()
{
    if (QProgressBar* b = Bar(m_which))
        b->setValue(std::min(b->value() + 1, b->maximum()));
    Repaint();
}

void PPDGaugeRef::toMaximum()
{
    if (QProgressBar* b = Bar(m_which))
        b->setValue(b->maximum());
}

void PPDGaugeRef::addToMaximum(int n)
{
    if (QProgressBar* b = Bar(m_which))
        b->setMaximum(b->maximum() + n);
}

} // namespace tarvik::ppd
