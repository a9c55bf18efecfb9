#include "tarvik/controls/progress_windows.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QProgressBar>
#include <QScreen>

namespace tarvik {

namespace {

constexpr int kGaugeLeft = 8;
constexpr int kGaugeWidth = 527;
constexpr int kGaugeHeight = 43;

QProgressBar* gauge(QWidget* owner, const char* name, int top)
{
    auto* g = new QProgressBar(owner);
    g->setObjectName(QString::fromLatin1(name));
    g->setGeometry(kGaugeLeft, top, kGaugeWidth, kGaugeHeight);
    g->setRange(0, 100);
    g->setValue(0);
    g->setFormat(QStringLiteral("%p%"));
    g->setAlignment(Qt::AlignCenter);
    return g;
}

// A label over a bar: its text at the bar's left, the bar's own text stays readable.
QLabel* labelOn(QWidget* owner, const char* name, const QProgressBar* bar)
{
    auto* l = new QLabel(owner);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(bar->x() + 8, bar->y(), bar->width() / 2 - 40, bar->height());
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}

// The visible main window of the program, when there is one.
QWidget* mainWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(w) && w->isVisible())
            return w;
    return nullptr;
}

}  // namespace

TfProgress::TfProgress(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("fProgress"));
    setFixedSize(543, 108);
    gFirstProgress = gauge(this, "gFirstProgress", 8);
    gSecondProgress = gauge(this, "gSecondProgress", 57);
    ProgressBar = gauge(this, "ProgressBar", 8);
    ProgressBar->setRange(0, 0);
    ProgressBar->setTextVisible(false);
    ProgressBar->hide();
    lFirstProgress = labelOn(this, "lFirstProgress", gFirstProgress);
    lSecondProgress = labelOn(this, "lSecondProgress", gSecondProgress);
    lMain = labelOn(this, "lMain", ProgressBar);
    lMain->setGeometry(ProgressBar->geometry().adjusted(8, 0, -8, 0));
    lMain->setAlignment(Qt::AlignCenter);
    lMain->hide();
}

void TfProgress::ShowFirstGauge()
{
    setFixedHeight(84);
    gFirstProgress->show();
    lFirstProgress->show();
    gSecondProgress->hide();
    lSecondProgress->hide();
    ProgressBar->hide();
    lMain->hide();
}

void TfProgress::ShowOnlyPrBar()
{
    setFixedHeight(84);
    gFirstProgress->hide();
    lFirstProgress->hide();
    gSecondProgress->hide();
    lSecondProgress->hide();
    ProgressBar->show();
    lMain->show();
    lMain->raise();
}

TfWaitOperation::TfWaitOperation() : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("fWaitOperation"));
    lProgress = new QLabel(this);
    lProgress->setObjectName(QStringLiteral("lProgress"));
    lProgress->setGeometry(8, 8, 281, 17);
    pbProgress = new QProgressBar(this);
    pbProgress->setObjectName(QStringLiteral("pbProgress"));
    pbProgress->setRange(0, 0);
    pbProgress->setTextVisible(false);
    pbProgress->setGeometry(8, 27, 281, 33);
    setFixedSize(297, 70);
}

TfWaitOperation* TfWaitOperation::ShowProgress(const QString& caption)
{
    auto* w = new TfWaitOperation;
    w->SetProgressCaption(caption);
    QRect around;
    if (QWidget* m = mainWindow())
        around = m->frameGeometry();
    else if (const QScreen* s = QGuiApplication::primaryScreen())
        around = s->availableGeometry();
    if (around.isValid())
        w->move(around.center() - QPoint(w->width() / 2, w->height() / 2));
    w->show();
    return w;
}

void TfWaitOperation::SetProgressCaption(const QString& caption)
{
    // A new window's label is empty and shown: the first caption always lays it out.
    if (caption == lProgress->text() && lProgress->isVisibleTo(this) == !caption.isEmpty())
        return;
    lProgress->setText(caption);
    lProgress->setVisible(!caption.isEmpty());
    if (!caption.isEmpty()) {
        pbProgress->move(8, 27);
        setFixedHeight(70);
    } else {
        pbProgress->move(8, 7);
        setFixedHeight(pbProgress->height() + 14);
    }
}

}  // namespace tarvik
