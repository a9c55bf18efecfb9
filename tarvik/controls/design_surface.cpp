/*
 * Moves and resizes the direct child widgets of a container by filtering their mouse events. One
 * filter sits on the container, to notice children added later, and on each child widget, where it
 * handles the drag. A press stores the global position and the starting bounds, each move works
 * from those two, and a release clears the target. While the surface is inactive the controls get
 * their events as usual.
 */
#include "tarvik/controls/design_surface.h"

#include <QChildEvent>
#include <QMouseEvent>
#include <QWidget>

#include <algorithm>

namespace tarvik {

TUDesignSurface::TUDesignSurface(QWidget* container) : QObject(container), m_container(container)
{
    container->installEventFilter(this);
    for (QObject* c : container->children())
        watch(c);
}

void TUDesignSurface::watch(QObject* child)
{
    if (child->isWidgetType())
        child->installEventFilter(this);
}

void TUDesignSurface::SetActive(bool on)
{
    m_active = on;
    // Drops a drag in progress, so moves still arriving after a switch find no target and change
    // nothing.
    m_target = nullptr;
    for (QObject* c : m_container ? m_container->children() : QObjectList())
        if (auto* w = qobject_cast<QWidget*>(c)) {
            if (on)
                w->setCursor(Qt::SizeAllCursor);
            else
                w->unsetCursor();
        }
}

bool TUDesignSurface::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_container) {
        // Controls added later (a hall loaded anew) are on the surface too.
        if (event->type() == QEvent::ChildAdded)
            watch(static_cast<QChildEvent*>(event)->child());
        return false;
    }
    auto* w = qobject_cast<QWidget*>(watched);
    if (!m_active || !w || w->parentWidget() != m_container)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* e = static_cast<QMouseEvent*>(event);
        if (e->button() != Qt::LeftButton)
            return true;
        m_target = w;
        m_pressedAt = e->globalPosition().toPoint();
        m_startBounds = w->geometry();
        const QPoint local = w->mapFromGlobal(m_pressedAt);
        // For a 100 by 30 control the grip begins at x 92 and y 22, and both must be reached;
        // elsewhere along the edges a press moves it.
        m_sizing = local.x() >= w->width() - GripSize && local.y() >= w->height() - GripSize;
        w->raise();
        return true;
    }
    case QEvent::MouseMove: {
        auto* e = static_cast<QMouseEvent*>(event);
        if (m_target != w || !(e->buttons() & Qt::LeftButton))
            return true;
        // Measured in global coordinates because the control shifts under the pointer, which would
        // distort local ones.
        const QPoint d = e->globalPosition().toPoint() - m_pressedAt;
        if (m_sizing)
            w->resize(std::max(MinimumSize, m_startBounds.width() + d.x()),
                      std::max(MinimumSize, m_startBounds.height() + d.y()));
        else
            w->move(m_startBounds.topLeft() + d);
        if (w->geometry() != m_startBounds) {
            Modified = true;
            emit controlChanged(w);
        }
        return true;
    }
    case QEvent::MouseButtonRelease:
        m_target = nullptr;
        return true;
    case QEvent::MouseButtonDblClick:
        return true;
    default:
        return false;
    }
}

}  // namespace tarvik
