#pragma once

// The named plain widgets the service settings windows are built from: each carries the
// object name that its texts and the tests find it by.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QWidget>

namespace tarvik::service_widgets {

inline QLineEdit* edit(QWidget* parent, const char* name, bool secret = false)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    if (secret)
        e->setEchoMode(QLineEdit::Password);
    return e;
}

inline QLabel* caption(QWidget* parent, const char* name, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

inline QPushButton* button(QWidget* parent, const char* name, const QString& text)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

}  // namespace tarvik::service_widgets
