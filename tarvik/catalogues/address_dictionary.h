#pragma once
// The address dictionary: the levels of the address tree (region, town, street ...)
// walked one at a time in a grid, Ctrl+Enter down into a row, Esc back up; and its
// picker, which the address memos and the address lookups of the cards call.
#include "tarvik/forms/UfDicEx.h"

#include <cstdint>

namespace tarvik {

class TfDIC_ADDRESS : public TfDicEx {
    Q_OBJECT
public:
    explicit TfDIC_ADDRESS(QWidget* owner = nullptr);
    QAction* acSubEnter = nullptr;
    // The level shown: the id of the element whose children the grid lists, 0 at the top.
    std::int64_t CurrentLevel() const { return m_level; }

    void FormCreate() override;
    void ApplyTreeRights() override;
    void frMasterqrBeforeOpen(dataset::Query& q) override;
    void frMasterAfterScroll(dataset::Query& q) override;
    void acSubEnterExecute();
    void acCloseExecute();

private:
    void applyInsertRight();
    std::int64_t m_level = 0;
};

// The modal choice of an address element: the chosen row's id, the level's id when OK
// is pressed on an empty level, the start value on Cancel.
QVariant SelectAddress(const QVariant& startValue, QWidget* owner);

// Registers the form and installs the picker for the address memos and lookups.
void RegisterAddressDictionary();

} // namespace tarvik
