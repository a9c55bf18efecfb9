/*
 * Keeps a table of editor factories under upper-cased form names, so letter case does not matter.
 */
#include "tarvik/core/record_editors.h"

#include <QHash>

namespace tarvik {

namespace {

QHash<QString, TRecordEditorClass>& editors()
{
    static QHash<QString, TRecordEditorClass> table;
    return table;
}

}  // namespace

void RegisterRecordEditor(const QString& formName, TRecordEditorClass cls)
{
    editors().insert(formName.toUpper(), std::move(cls));
}

bool RecordEditorRegistered(const QString& formName)
{
    return editors().contains(formName.toUpper());
}

QDialog* NewRecordEditor(const QString& formName, QWidget* owner)
{
    const auto it = editors().constFind(formName.toUpper());
    // A name registered with an empty function also gives nullptr, although
    // RecordEditorRegistered() answers true for it.
    return it == editors().constEnd() || !*it ? nullptr : (*it)(owner);
}

}  // namespace tarvik
