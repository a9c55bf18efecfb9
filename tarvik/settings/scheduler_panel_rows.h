#pragma once
// The rows of a task panel of the scheduler's editor: a caption at the left and its control
// beside it, one row under the other.
#include <QLabel>
#include <QLatin1String>
#include <QLineEdit>
#include <QString>
#include <QWidget>

namespace tarvik {

class SchedulerPanelRows {
public:
    explicit SchedulerPanelRows(QWidget* panel, int top = 22) : y(top), m_panel(panel) {}

    // Where the next row goes; a panel that places a control of its own moves it on.
    int y;

    void row(const char* name, const QString& caption, QWidget* control, int width = 190)
    {
        auto* l = new QLabel(caption, m_panel);
        l->setObjectName(QLatin1String("l") + QLatin1String(name));
        l->setGeometry(8, y + 3, 90, 18);
        control->setParent(m_panel);
        control->setObjectName(QLatin1String(name));
        control->setGeometry(100, y, width, 24);
        y += 30;
    }
    QLineEdit* edit(const char* name, const QString& caption)
    {
        auto* e = new QLineEdit;
        row(name, caption, e);
        return e;
    }

private:
    QWidget* m_panel;
};

} // namespace tarvik
