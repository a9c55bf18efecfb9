#pragma once
// The store of rights a catalogue window asks during one pass, shared by the window's
// files.
#include <QHash>
#include <QString>
#include <QVariant>

namespace tarvik {

class TfDicEx;

namespace dic_rights {

// The rights read during one pass of a catalogue window (opening a group's grid and
// re-deriving its actions): each table, group and action is asked once per pass and
// never kept beyond it. Nested passes share the outer one. GUI thread only.
QHash<const TfDicEx*, QHash<QString, QVariant>>& privilegePasses();

class PrivilegePass {
public:
    explicit PrivilegePass(const TfDicEx* form) : m_form(form), m_outer(!privilegePasses().contains(form))
    {
        if (m_outer)
            privilegePasses().insert(form, {});
    }
    ~PrivilegePass()
    {
        if (m_outer)
            privilegePasses().remove(m_form);
    }
    PrivilegePass(const PrivilegePass&) = delete;
    PrivilegePass& operator=(const PrivilegePass&) = delete;

private:
    const TfDicEx* m_form;
    bool m_outer;
};

// A refresh of a window's grid asks each right once, from before the refresh to the end
// of the rights it re-derives.
void beginRefreshRights(TfDicEx* form);
void endRefreshRights(const TfDicEx* form);

} // namespace dic_rights

} // namespace tarvik
