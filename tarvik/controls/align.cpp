/*
 * Positions child widgets from two dynamic properties kept on the widgets themselves, one for the
 * alignment and one for the anchors. InstallAligner puts an event filter on a parent; on a resize
 * the filter first shifts the anchored children by the size change, then AlignControls stacks the
 * aligned ones. The two passes touch different children, since anchors count only for alNone.
 * AlignControls can also be called by itself, as SetAlign does.
 */
#include "tarvik/controls/align.h"

#include <QEvent>
#include <QResizeEvent>

namespace tarvik {

namespace {

const char* const kAlign = "Align";
const char* const kAnchors = "Anchors";
const char* const kAligner = "tarvik_aligner";

class Aligner : public QObject {
public:
    explicit Aligner(QWidget* parent) : QObject(parent) { setObjectName(QString()); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* parent = static_cast<QWidget*>(watched);
        switch (event->type()) {
        case QEvent::Resize: {
            // The first resize can carry an invalid old size of -1 by -1. Taking it as a base
            // would shift the anchored controls by almost the whole width, so such an event only
            // aligns.
            auto* re = static_cast<QResizeEvent*>(event);
            if (re->oldSize().isValid())
                followAnchors(parent, re->size().width() - re->oldSize().width(),
                              re->size().height() - re->oldSize().height());
            AlignControls(parent);
            break;
        }
        case QEvent::LayoutRequest:
        case QEvent::ChildAdded:
        case QEvent::Show:
            AlignControls(parent);
            break;
        default:
            break;
        }
        // The event is never consumed, so the parent still handles its own resize and show.
        return false;
    }

private:
    // A control anchored to the right or bottom edge keeps its distance from it; anchored
    // to both opposite edges it stretches.
    static void followAnchors(QWidget* parent, int dw, int dh)
    {
        for (QObject* o : parent->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            if (!w || w->isWindow() || Align(w) != TAlign::alNone)
                continue;
            const int a = Anchors(w);
            QRect r = w->geometry();
            // With dw = 20, a control at left 100 anchored right moves to 120; anchored left and
            // right, an 80 wide one grows to 100. With the default anchors nothing changes.
            if (a & akRight) {
                if (a & akLeft)
                    r.setWidth(r.width() + dw);
                else
                    r.moveLeft(r.left() + dw);
            }
            if (a & akBottom) {
                if (a & akTop)
                    r.setHeight(r.height() + dh);
                else
                    r.moveTop(r.top() + dh);
            }
            if (r != w->geometry())
                w->setGeometry(r);
        }
    }
};

} // namespace

TAlign Align(const QWidget* control)
{
    const QVariant v = control->property(kAlign);
    return v.isValid() ? static_cast<TAlign>(v.toInt()) : TAlign::alNone;
}

void SetAlign(QWidget* control, TAlign align)
{
    control->setProperty(kAlign, static_cast<int>(align));
    if (QWidget* p = control->parentWidget())
        AlignControls(p);
}

int Anchors(const QWidget* control)
{
    const QVariant v = control->property(kAnchors);
    return v.isValid() ? v.toInt() : kDefaultAnchors;
}

// Only stores the value; it takes effect at the next resize of a parent that has the aligner.
void SetAnchors(QWidget* control, int anchors)
{
    control->setProperty(kAnchors, anchors);
}

void AlignControls(QWidget* parent)
{
    QRect rest = parent->contentsRect();
    // One list per TAlign value, indexed by it, so a new enumerator needs a larger array. The
    // alNone and alCustom lists are filled but not laid out.
    QList<QWidget*> byKind[7];
    for (QObject* o : parent->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow() || w->isHidden())
            continue;
        byKind[static_cast<int>(Align(w))].append(w);
    }
    // The order of the edges: top, bottom, left, right, then the client area.
    for (QWidget* w : byKind[static_cast<int>(TAlign::alTop)]) {
        w->setGeometry(rest.left(), rest.top(), rest.width(), w->height());
        rest.setTop(rest.top() + w->height());
    }
    // QRect::bottom() is top + height - 1, hence the + 1. In a 200 by 100 parent with a 20 high
    // top strip, a 10 high bottom strip lands at y = 90 and leaves rows 20 to 89 for the sides.
    for (QWidget* w : byKind[static_cast<int>(TAlign::alBottom)]) {
        w->setGeometry(rest.left(), rest.bottom() + 1 - w->height(), rest.width(), w->height());
        rest.setBottom(rest.bottom() - w->height());
    }
    for (QWidget* w : byKind[static_cast<int>(TAlign::alLeft)]) {
        w->setGeometry(rest.left(), rest.top(), w->width(), rest.height());
        rest.setLeft(rest.left() + w->width());
    }
    for (QWidget* w : byKind[static_cast<int>(TAlign::alRight)]) {
        w->setGeometry(rest.right() + 1 - w->width(), rest.top(), w->width(), rest.height());
        rest.setRight(rest.right() - w->width());
    }
    for (QWidget* w : byKind[static_cast<int>(TAlign::alClient)])
        w->setGeometry(rest);
}

// The filter is a child of the parent and is deleted with it. Nothing is laid out here; that waits
// for the next event handled by the filter.
void InstallAligner(QWidget* parent)
{
    if (parent->property(kAligner).toBool())
        return;
    parent->setProperty(kAligner, true);
    parent->installEventFilter(new Aligner(parent));
}

} // namespace tarvik
