#pragma once
// The lists of a discount condition: a goods or goods folder of the goods list, and a
// count step (count and amount) of the count steps, all of one condition naming the same
// goods or folder.
#include "tarvik/forms/UfEditor.h"

namespace tarvik {

class TUDBCalcEdit;
class TUDBComboBoxEx;
class TUDBLookupCombo;

class TfSALES_DT_COUNT_EDITOR : public TfEditor {
    Q_OBJECT
public:
    explicit TfSALES_DT_COUNT_EDITOR(QWidget* owner = nullptr);
    TUDBComboBoxEx* cbGOODS_TYPE_ID = nullptr;
    TUDBLookupCombo* edVal = nullptr;
    void FormShow() override;
    // The lookup lists goods (type 0) or goods folders (type 1).
    void SetLookupType(int type);
    // The user changed the type: the value is cleared.
    void cbGOODS_TYPE_IDChange();

protected:
    int goodsType() const;

private:
    int m_type = 0;
};

class TfDIC_SALES_CNT_UPD_EDITOR : public TfSALES_DT_COUNT_EDITOR {
    Q_OBJECT
public:
    explicit TfDIC_SALES_CNT_UPD_EDITOR(QWidget* owner = nullptr);
    TUDBCalcEdit* edCNT = nullptr;
    TUDBCalcEdit* edSUM = nullptr;
    // Another goods or folder than the condition's stored steps name.
    bool OtherGoodsThanTheSteps();

protected:
    void done(int r) override;
};

} // namespace tarvik
