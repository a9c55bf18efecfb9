#pragma once
// The small reference catalogues other cards and documents pick values from: job titles,
// languages, client statuses, income and expense items, refuse reasons, task types,
// kitchen statuses, modifiers, advertising sources and the kinds of an organisation's
// registration documents. Each is the plain catalogue of its
// table (form "f" + table); the forms only choose their editors and the defaults of a new
// row.
#include "tarvik/forms/UfDicEx.h"

class QComboBox;

namespace tarvik {

class TUDBCheckBox;
class TUDBComboBoxEx;

// A catalogue of one table whose folder, filter and row editors are set at creation and
// whose new rows get the given column values after the inherited defaults.
class TfReferenceDic : public TfDicEx {
    Q_OBJECT
public:
    struct Setup {
        const char* table;
        const char* caption;
        TEditorClass grpEditor;     // empty: the base default
        TEditorClass filterEditor;  // empty: the base default
        TEditorClass rowEditor;     // empty: the base default
        QList<QPair<QString, QVariant>> newRowValues;
    };
    TfReferenceDic(const Setup& setup, QWidget* owner = nullptr);
    void FormCreate() override;

private:
    Setup m_setup;
};

// The ten catalogues.
class TfDIC_JOB_TITLE : public TfReferenceDic {
    Q_OBJECT
public:
    explicit TfDIC_JOB_TITLE(QWidget* owner = nullptr);
};
class TfDIC_LNG : public TfReferenceDic {
    Q_OBJECT
public:
    explicit TfDIC_LNG(QWidget* owner = nullptr);
};
class TfDIC_CLIENT_STATUS : public TfReferenceDic {
    Q_OBJECT
public:
    explicit TfDIC_CLIENT_STATUS(QWidget* owner = nullptr);
};
class TfDIC_IO_ITEMS : public TfReferenceDic {
    Q_OBJECT
public:
    explicit TfDIC_IO_ITEMS(QWidget* owner = nullptr);
};
class TfDIC_REFUSE_REASON : public TfReferenceDic {
    Q_OBJECT
public:
    explicit TfDIC_REFUSE_REASON(QWidget* owner = nullptr);
};
class TfDIC_TASK : public TfReferenceDic {
    Q_OBJECT
public:
    explicit TfDIC_TASK(QWidget* owner = nullptr);
};
class TfDIC_COOK_STATUSES : public TfReferenceDic {
    Q_OBJECT
public:
    explicit TfDIC_COOK_STATUSES(QWidget* owner = nullptr);
};
class TfDIC_MODIFIER : public TfReferenceDic {
    Q_OBJECT
public:
    explicit TfDIC_MODIFIER(QWidget* owner = nullptr);
};
class TfDIC_ADV_SOURCE : public TfReferenceDic {
    Q_OBJECT
public:
    explicit TfDIC_ADV_SOURCE(QWidget* owner = nullptr);
};
class TfDIC_DOCUMENTS : public TfReferenceDic {
    Q_OBJECT
public:
    explicit TfDIC_DOCUMENTS(QWidget* owner = nullptr);
};

// A refuse reason: its name and whether the refused goods are written off.
class TfDIC_REFUSE_REASON_EDITOR : public TfBASE_EDITOR {
    Q_OBJECT
public:
    explicit TfDIC_REFUSE_REASON_EDITOR(QWidget* owner = nullptr);
    TUDBCheckBox* cbIS_WRITE_OFF = nullptr;
};

// A task type: its name, when it is due, whether it is in use and its subdivision.
class TfDIC_TASK_EDITOR : public TfBASE_EDITOR {
    Q_OBJECT
public:
    explicit TfDIC_TASK_EDITOR(QWidget* owner = nullptr);
    TUDBComboBoxEx* cbTYPE_ID = nullptr;
    TUDBCheckBox* cbIS_ACTIVE = nullptr;
    TUDBComboBoxEx* cbSUBDIVISION_ID = nullptr;
};

// A kitchen status: its name and how the kitchen screen treats it.
class TfDIC_COOK_STATUS_EDITOR : public TfBASE_EDITOR {
    Q_OBJECT
public:
    explicit TfDIC_COOK_STATUS_EDITOR(QWidget* owner = nullptr);
    TUDBCheckBox* cbIS_DISPLAY_STATUS_CHANGE = nullptr;
    TUDBCheckBox* cbIS_OCCUPIES_KITCHEN = nullptr;
};

// The subdivisions, for the value combos of editors ("" with Null first).
void FillSubdivisions(TUDBComboBoxEx* combo);

// The forms of the ten catalogues, by table name.
TfReferenceDic* NewReferenceDic(const QString& table, QWidget* owner = nullptr);
// Registers the ten catalogues and the price type rules with the form registry.
void RegisterReferenceDictionaries();

} // namespace tarvik
