#include "common/types/umenu_item.h"

TUMenuItem::TUMenuItem(QObject* owner, const QString& caption, std::int64_t tag) : QAction(owner), m_tag(tag)
{
    if (!caption.isEmpty())
        setText(caption);
}
