#include "tarvik/controls/db_memo.h"

#include "common/dataset/query.h"

namespace tarvik {

namespace {

// One binding for both memos: the field's text in, the typed text out.
template <class Memo>
void bindMemo(Memo* memo, dataset::FieldDataLink& link, bool& modified, bool& loading)
{
    memo->setReadOnly(true);
    link.onDataChange = [memo, &link, &modified, &loading] {
        loading = true;
        const auto f = link.field();
        memo->setPlainText(f ? f->asString() : QString());
        loading = false;
        modified = false;
    };
    link.onEditingChange = [memo, &link](bool editing) { memo->setReadOnly(!editing || link.readOnly()); };
    link.onUpdateData = [memo, &link, &modified] {
        if (!modified || !link.field())
            return;
        modified = false;
        link.setValue(memo->toPlainText());
    };
    QObject::connect(memo, &QPlainTextEdit::textChanged, memo, [&modified, &loading] {
        if (!loading)
            modified = true;
    });
}

} // namespace

TDBMemo::TDBMemo(QWidget* parent) : QPlainTextEdit(parent)
{
    bindMemo(this, m_link, m_modified, m_loading);
}

void TDBMemo::focusOutEvent(QFocusEvent* e)
{
    if (m_link.onUpdateData)
        m_link.onUpdateData();
    QPlainTextEdit::focusOutEvent(e);
}

TUDBMemo::TUDBMemo(QWidget* parent) : TUMemo(parent)
{
    bindMemo(this, m_link, m_modified, m_loading);
}

void TUDBMemo::focusOutEvent(QFocusEvent* e)
{
    if (m_link.onUpdateData)
        m_link.onUpdateData();
    TUMemo::focusOutEvent(e);
}

} // namespace tarvik
