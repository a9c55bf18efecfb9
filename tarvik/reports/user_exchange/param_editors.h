#pragma once
// The editors of parameter descriptions (exports, cubes, functions, mailed reports): the
// type decides the control of the default and which lookup fields show.
#include "tarvik/forms/UfEditor.h"

class QCheckBox;
class QLabel;

namespace tarvik {
class TUDBEdit;
class TUDBMemo;
class TUDBComboBoxEx;
class TUDBCheckBox;
class TUDBButtonEdit;
}  // namespace tarvik

namespace tarvik::reports {

enum class TParamEditorKind { Export, Function, UserParam };

class TfParamEditorBase : public TfEditor {
    Q_OBJECT
public:
    TfParamEditorBase(QWidget* owner, TParamEditorKind kind, const QString& name);

    TUDBEdit* edNAME = nullptr;
    TUDBEdit* edDISPLAY_NAME = nullptr;
    TUDBComboBoxEx* cbPARAM_TYPE_ID = nullptr;
    TUDBCheckBox* cbIS_ASK_USER = nullptr;
    QLabel* lDEFAULT_SOURCE = nullptr;
    // The default-value control of the current type (rebuilt on a type change).
    QWidget* edDEFAULT_SOURCE = nullptr;
    QLabel* lDIC_ID = nullptr;
    TUDBComboBoxEx* cbDIC_ID = nullptr;
    QLabel* lTABLE_NAME = nullptr;
    TUDBEdit* edTABLE_NAME_HID = nullptr;
    QLabel* lKEY_FIELD = nullptr;
    TUDBComboBoxEx* cbKEY_FIELD_HID = nullptr;
    QLabel* lDISPLAY_FIELD = nullptr;
    TUDBComboBoxEx* cbDISPLAY_FIELD_HID = nullptr;
    QLabel* lLIST = nullptr;
    TUDBMemo* mLIST_HID = nullptr;

    TParamEditorKind Kind() const { return m_kind; }
    void FormShow() override;

    // The handlers, run while their control has the focus.
    void TypeChanged();
    void DicChanged();
    void TableLeft();
    void ListLeft();
    // Reloads the key and display lists from the columns of the table edit's table.
    void LoadFieldLists();

protected:
    void BindDataSource(QObject* component) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int currentType() const;
    void buildDefaultControl(int type);
    void fillDicList();
    void setField(const char* name, const QVariant& value);

    TParamEditorKind m_kind;
    bool m_firstLoad = true;
};

class TfUSER_EXPORT_EX_PARAMS_EDITOR : public TfParamEditorBase {
    Q_OBJECT
public:
    explicit TfUSER_EXPORT_EX_PARAMS_EDITOR(QWidget* owner = nullptr)
        : TfParamEditorBase(owner, TParamEditorKind::Export, QStringLiteral("fUSER_EXPORT_EX_PARAMS_EDITOR")) {}
};

// The cube parameters are edited exactly as the export ones.
class TfFAST_CUBE_PARAMS_EDITOR : public TfUSER_EXPORT_EX_PARAMS_EDITOR {
    Q_OBJECT
public:
    explicit TfFAST_CUBE_PARAMS_EDITOR(QWidget* owner = nullptr) : TfUSER_EXPORT_EX_PARAMS_EDITOR(owner)
    {
        setObjectName(QStringLiteral("fFAST_CUBE_PARAMS_EDITOR"));
    }
};

class TfUSER_FUNCTIONS_EXECUTE_DT_EDITOR : public TfParamEditorBase {
    Q_OBJECT
public:
    explicit TfUSER_FUNCTIONS_EXECUTE_DT_EDITOR(QWidget* owner = nullptr)
        : TfParamEditorBase(owner, TParamEditorKind::Function, QStringLiteral("fUSER_FUNCTIONS_EXECUTE_DT_EDITOR")) {}
};

// The parameter rows of a mailed report: a sample control of the type, no stored default.
class TfUSER_PARAM_EDITOR : public TfParamEditorBase {
    Q_OBJECT
public:
    explicit TfUSER_PARAM_EDITOR(QWidget* owner = nullptr)
        : TfParamEditorBase(owner, TParamEditorKind::UserParam, QStringLiteral("fUSER_PARAM_EDITOR")) {}
};

}  // namespace tarvik::reports
