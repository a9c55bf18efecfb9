#include "tarvik/controls/progress_steps.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QProgressBar>
#include <QScreen>
#include <QWidget>

#include <stdexcept>

namespace tarvik {

namespace {

constexpr int kFormWidth = 420;
constexpr int kGaugeHeight = 60;
constexpr int kMargin = 30;
constexpr int kPitch = 75;

// Not freed at exit: a window cannot outlive the application object, and one left shown
// goes with the process.
TProgress*& global()
{
    static TProgress* p = nullptr;
    return p;
}

} // namespace

TProgress::TProgress(const QList<int>& maxima)
    : FForm(std::make_unique<QWidget>(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint))
{
    FForm->setObjectName(QStringLiteral("fProgressSteps"));
    int bottom = kMargin;
    for (int i = 0; i < maxima.size(); ++i) {
        auto* g = new QProgressBar(FForm.get());
        g->setObjectName(QStringLiteral("g%1").arg(i));
        g->setRange(0, std::max(0, maxima[i]));
        g->setValue(0);
        g->setGeometry(kMargin, kMargin + kPitch * i, kFormWidth - 2 * kMargin, kGaugeHeight);
        bottom = g->geometry().bottom() + 1;
    }
    FForm->resize(kFormWidth, bottom + kMargin);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        FForm->move(screen->availableGeometry().center() - FForm->rect().center());
    FForm->show();
}

TProgress::~TProgress() = default;

QProgressBar* TProgress::gauge(int idx) const
{
    auto* g = FForm->findChild<QProgressBar*>(QStringLiteral("g%1").arg(idx), Qt::FindDirectChildrenOnly);
    if (!g)
        throw std::out_of_range("no progress gauge g" + std::to_string(idx));
    return g;
}

void TProgress::IncProgress(int idx, int increment)
{
    QProgressBar* g = gauge(idx);
    g->setValue(std::min(g->maximum(), g->value() + increment));
}

void TProgress::RestartProgress(int maxValue, int idx)
{
    QProgressBar* g = gauge(idx);
    g->setRange(0, std::max(0, maxValue));
    g->setValue(0);
}

void ShowProgressSteps(const QList<int>& maxima)
{
    if (global()) {
        for (int i = 0; i < maxima.size(); ++i)
            global()->RestartProgress(maxima[i], i);
    } else {
        global() = new TProgress(maxima);
    }
    QCoreApplication::processEvents();
}

void StepProgress(int idx, int increment)
{
    if (global())
        global()->IncProgress(idx, increment);
}

void HideProgressSteps()
{
    delete global();
    global() = nullptr;
}

TProgress* ProgressSteps() { return global(); }

} // namespace tarvik
