#pragma once
// The journal of the rooms' cleaning: documents (who cleaned, when, under which number)
// with state, over the journal's folders, and the rooms and kinds of cleaning of the
// current document below them.
#include "tarvik/forms/UfEditor.h"
#include "tarvik/forms/UfJorEx.h"

namespace tarvik {

class TUDBDateTimeEditor;
class TUDBEdit;
class TUDBLookupCombo;
class TUDBMemo;

class TfJOR_CLEANING : public TfJorDSDetailEx {
    Q_OBJECT
public:
    explicit TfJOR_CLEANING(QWidget* owner = nullptr);
    void FormCreate() override;
    // A new document is the session employee's, under the journal's next number.
    void frMasterAfterInsert(dataset::Query& q) override;
};

class TfJOR_CLEANING_EDITOR : public TfEditor {
    Q_OBJECT
public:
    explicit TfJOR_CLEANING_EDITOR(QWidget* owner = nullptr);
    TUDBDateTimeEditor* edDATE_TIME = nullptr;
    TUDBLookupCombo* edEMPLOYEE_ID = nullptr;
    TUDBEdit* edNUM = nullptr;
};

class TfJOR_CLEANING_DT_EDITOR : public TfEditor {
    Q_OBJECT
public:
    explicit TfJOR_CLEANING_DT_EDITOR(QWidget* owner = nullptr);
    TUDBLookupCombo* edROOM_ID = nullptr;
    TUDBLookupCombo* edCLEANING_ID = nullptr;
    TUDBMemo* edDescr = nullptr;
};

void RegisterCleaningJournal();

} // namespace tarvik
