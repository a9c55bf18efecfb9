#pragma once
// A design surface over a container: while it is active the user moves the container's
// controls with the left mouse button and sizes them by their lower right corner; the
// controls take no clicks meanwhile.
#include <QObject>
#include <QPointer>
#include <QPoint>
#include <QRect>

class QWidget;

namespace tarvik {

class TUDesignSurface : public QObject {
    Q_OBJECT
public:
    // The surface lives with the container.
    explicit TUDesignSurface(QWidget* container);

    // A press this close to a control's lower right corner sizes it.
    static constexpr int GripSize = 8;
    // No control is sized below this.
    static constexpr int MinimumSize = 10;

    QWidget* Container() const { return m_container; }
    bool Active() const { return m_active; }
    void SetActive(bool on);
    // Set by every move or size made on the surface.
    bool Modified = false;

signals:
    void controlChanged(QWidget* control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watch(QObject* child);

    QPointer<QWidget> m_container;
    bool m_active = false;
    QPointer<QWidget> m_target;
    QPoint m_pressedAt;
    QRect m_startBounds;
    bool m_sizing = false;
};

}  // namespace tarvik
