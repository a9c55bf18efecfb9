#pragma once
#include <QAction>
#include <QString>

#include <cstdint>

// A menu item standing for a record, mode or report by its 64-bit id.
class TUMenuItem : public QAction {
    Q_OBJECT
public:
    // The caption is set only when given; an empty one keeps the default.
    TUMenuItem(QObject* owner, const QString& caption, std::int64_t tag);

    std::int64_t Tag() const { return m_tag; }
    void setTag(std::int64_t tag) { m_tag = tag; }

private:
    std::int64_t m_tag;
};
