#pragma once
// The additional parameters of every goods of a goods group, set at once: rows of a
// parameter and its value, added by the "+" of any row; OK writes each chosen parameter to
// each goods of the group and its sub-groups.
#include "tarvik/forms/UfTemplateEx.h"

#include <QList>
#include <memory>

class QLineEdit;
class QPushButton;

namespace tarvik {

class TUComboBoxEx;

namespace uLookup {
class TUButtonEdit;
}

enum class TParamEditorType { peEdit = 0, peButtonEdit = 1 };

// One row: the parameter, and its value typed or, for the classifier unit, chosen.
struct TParamEditor {
    TUComboBoxEx* Parameter = nullptr;
    QLineEdit* ValueEdit = nullptr;
    uLookup::TUButtonEdit* ValueButtonEdit = nullptr;
    QPushButton* Add = nullptr;
    TParamEditorType ParameterType = TParamEditorType::peEdit;
    // A parameter other than -2 is typed; -2 is a unit of the tax-service classifier.
    void OnParameterChange();
};

using TParamEditors = QList<std::shared_ptr<TParamEditor>>;

class TfGroupGoodAdditionalParamsEditor : public TfTemplateEx {
    Q_OBJECT
public:
    explicit TfGroupGoodAdditionalParamsEditor(QWidget* owner = nullptr);

    TParamEditors FParamEditors;

    void FormCreate() override;
    void FormShow() override;
    // Adds a row below the others and grows the form to hold it.
    void AddParamEditor();
    // Writes the chosen parameters to every goods of the group.
    void SaveFor(qint64 groupId);

    // Shows the editor for the group; on OK writes the values and says "done".
    static void GetParams(qint64 groupId);
};

} // namespace tarvik
