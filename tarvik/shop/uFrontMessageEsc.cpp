#include "tarvik/shop/uFrontMessageEsc.h"

#include "tarvik/controls/UPanel.h"

#include <QAction>
#include <QEvent>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace tarvik {

namespace {

QFont bigFont()
{
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(29);
    return f;
}

} // namespace

TFrontMessageEsc::TFrontMessageEsc(QWidget* owner) : TfFRONT_TEMPLATE(owner)
{
    setObjectName(QStringLiteral("FrontMessageEsc"));
    resize(623, 124);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    pMessage_NTR = new TULabel(this);
    pMessage_NTR->setObjectName(QStringLiteral("pMessage_NTR"));
    pMessage_NTR->setFont(bigFont());
    pMessage_NTR->setAlignment(Qt::AlignCenter);
    pMessage_NTR->setWordWrap(true);
    pMessage_NTR->setFrameShape(QFrame::Panel);
    layout->addWidget(pMessage_NTR, 1);
    btEsc = new QPushButton(QStringLiteral("Esc"), this);
    btEsc->setObjectName(QStringLiteral("btEsc"));
    btEsc->setFont(bigFont());
    btEsc->setFixedHeight(45);
    btEsc->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(btEsc);
    // A touch acts on the press: a finger that slides off the button still closes it.
    connect(btEsc, &QPushButton::pressed, this, [this] { btEscMouseDown(); });
    acExit = addFormAction(QStringLiteral("acExit"), QKeySequence(Qt::Key_Escape));
    connect(acExit, &QAction::triggered, this, [this] { acExitExecute(); });
    // Above every window that is not top-most itself.
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    // The template's own Esc action would compete for the key.
    acClose->setShortcut(QKeySequence());
}

void TFrontMessageEsc::ShowInfo(const QString& MessageStr)
{
    TFrontMessageEsc box(nullptr);
    // Created first: the front's translation must not overwrite the text afterwards.
    box.ensureCreated();
    box.pMessage_NTR->setText(MessageStr);
    if (const QScreen* s = QGuiApplication::primaryScreen())
        box.move(s->geometry().center() - box.rect().center());
    box.exec();
}

void TFrontMessageEsc::acExitExecute()
{
    close();
}

void TFrontMessageEsc::btEscMouseDown()
{
    close();
}

void TFrontMessageEsc::FormActivate()
{
    raise();
}

bool TFrontMessageEsc::event(QEvent* e)
{
    const bool r = TfFRONT_TEMPLATE::event(e);
    if (e->type() == QEvent::WindowActivate)
        FormActivate();
    return r;
}

} // namespace tarvik
