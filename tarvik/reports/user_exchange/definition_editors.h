#pragma once
// The record editors of the user export, function and import definitions.
#include "tarvik/forms/UfEditor.h"

class QLabel;

namespace tarvik {
class TUDBEdit;
class TUDBMemo;
class TUDBComboBoxEx;
class TUDBSpinEdit;
}  // namespace tarvik

namespace tarvik::reports {

// Name and statement, shared by every definition editor.
class TfDefinitionEditorBase : public TfEditor {
    Q_OBJECT
public:
    explicit TfDefinitionEditorBase(QWidget* owner, const QString& name, const QString& caption);
    TUDBEdit* edNAME = nullptr;
    TUDBMemo* mSQL = nullptr;

protected:
    void BindDataSource(QObject* component) override;
    QLabel* label(const char* name, const QString& text, int x, int y, int w = 180);
    TUDBComboBoxEx* combo(const char* name, const char* field, const QString& items, int x, int y, int w);
};

class TfUSER_EXPORT_EX_EDITOR : public TfDefinitionEditorBase {
    Q_OBJECT
public:
    explicit TfUSER_EXPORT_EX_EDITOR(QWidget* owner = nullptr);
    TUDBComboBoxEx* cbTYPE_ID = nullptr;
    QLabel* lSEPARATOR = nullptr;
    TUDBEdit* edSEPARATOR = nullptr;
    QLabel* lCODE_PAGE = nullptr;
    TUDBComboBoxEx* cbCODE_PAGE_ID = nullptr;
    void FormShow() override;
    // The output kind changed: an office program that is not here falls back to CSV.
    void cbTYPE_IDChange();

private:
    void arrange();
};

class TfUSER_FUNCTIONS_EXECUTE_EDITOR : public TfDefinitionEditorBase {
    Q_OBJECT
public:
    explicit TfUSER_FUNCTIONS_EXECUTE_EDITOR(QWidget* owner = nullptr);
};

class TfUSER_IMPORT_EDITOR : public TfDefinitionEditorBase {
    Q_OBJECT
public:
    explicit TfUSER_IMPORT_EDITOR(QWidget* owner = nullptr);
    TUDBComboBoxEx* cbIMPORT_TYPE = nullptr;
    TUDBSpinEdit* edSTART_ROW = nullptr;
    TUDBSpinEdit* edFINISH_ROW = nullptr;
    QLabel* lSEPARATOR = nullptr;
    TUDBEdit* edSEPARATOR = nullptr;
    TUDBEdit* edQUOTECHAR = nullptr;
    QLabel* lCODE_PAGE = nullptr;
    TUDBComboBoxEx* cbCODE_PAGE_ID = nullptr;
    void FormShow() override;
    void cbIMPORT_TYPEChange();

private:
    void arrange();
};

// A parameter of an import: the file column it is read from is a spreadsheet column letter
// (A to IV) for spreadsheets, a number up to 1000 for CSV and DBF files.
class TfUSER_IMPORT_PARAMS_EDITOR : public TfEditor {
    Q_OBJECT
public:
    explicit TfUSER_IMPORT_PARAMS_EDITOR(QWidget* owner = nullptr);
    TUDBEdit* edNAME = nullptr;
    TUDBEdit* edDISPLAY_NAME = nullptr;
    TUDBEdit* edDEFAULT_SOURCE = nullptr;
    TUDBComboBoxEx* cbCOLUMN = nullptr;
    TUDBSpinEdit* edCOLUMN = nullptr;
    void FormShow() override;

protected:
    void BindDataSource(QObject* component) override;
};

// "A".."IV" for 1..256.
QString SpreadsheetColumnName(int number);

}  // namespace tarvik::reports
