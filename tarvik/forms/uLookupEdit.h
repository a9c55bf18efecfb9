#pragma once
#include "tarvik/controls/UButtonEdit.h"
#include "tarvik/forms/UfDicEx.h"

#include <functional>

namespace tarvik {

enum TLookupKind { lkData = 0, lkTree = 1, lkAddress = 2, lkAddFeat = 3 };

namespace uLookup {

// The address and additional-feature pickers of the catalogues (address_dictionary,
// counterparties); a program without them keeps the edit's value on a pick of those kinds.
extern std::function<QVariant(const QVariant& value, QWidget* edit)> SelectAddress;
extern std::function<QVariant(const QVariant& value, QWidget* edit, const QString& mark, const QString& subMark)>
    SelectAdditionalFeature;

// What the lookups of every form need beyond the control: the catalogue class whose
// picker a pick opens, the kind of pick and an extra condition for the record picker.
struct LookupSetup {
    TLookupKind LookupKind = lkData;
    QString AF_MARK;
    QString AF_SUB_MARK;
    QString Filter_;
    TDicClass fDIC;
};

// The lookup edit every form instantiates: on the main connection, picking through the
// catalogue form of fDIC.
class TUButtonEdit : public tarvik::TUButtonEdit, public LookupSetup {
    Q_OBJECT
public:
    explicit TUButtonEdit(QWidget* parent = nullptr);
    void setfDIC(const TDicClass& cls);
};

class TUDBButtonEdit : public tarvik::TUDBButtonEdit, public LookupSetup {
    Q_OBJECT
public:
    explicit TUDBButtonEdit(QWidget* parent = nullptr);
    void setfDIC(const TDicClass& cls);
    void setLookupKind(TLookupKind kind);
};

// The condition of a typed text on the display column: upper(<alias><field>) like
// upper('<%><text>%'), quotes of the text doubled; "%" in front with SEARCH_ANY_ENTRY.
QString TypedTextFilter(const QString& alias, const QString& field, const QString& text, bool anyEntry);

// The value handler of the lookup edits: the picker of the edit's kind; the value that the
// pick stores.
QVariant ButtonEditLookup(TLookupKind kind, tarvik::TUButtonEdit* edit, const LookupSetup& setup, bool multiSelect);

}  // namespace uLookup

// SEARCH_ANY_ENTRY of the user: a typed text matches anywhere in the field, not only at
// its start.
bool SearchAnyEntry();

// Picks a catalogue row on a catalogue form made by the caller (usually through the form
// registry) and frees the form. With a data-aware lookup combo whose text the user typed,
// the typed text filters the rows. formClass, when given, is shown instead of form. The
// rows the user marks are dropped (the result is then Null).
QVariant DicGetRecord(const QVariant& startValue, TfDicEx* form, QWidget* control, const TDicClass& formClass = {});
// Picks a group on a catalogue form of the caller, who keeps it; for any other form the
// result stays as the caller set it.
void DicGetNode(const QVariant& startNode, QWidget* form, QVariant& result);

// Installs the catalogue pickers that other windows reach through formServices():
// catalogueClass gives the catalogue form class of a form name ("fDIC_GOODS"), none for a
// name it does not know.
void InstallCataloguePickers(std::function<TDicClass(const QString& formName)> catalogueClass);

}  // namespace tarvik
