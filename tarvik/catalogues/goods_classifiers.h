#pragma once
// The tax codes of the goods: the kinds of extra parameter, the product classifier (read
// only) and the customs classifier with its delivered folders, and the two editors of the
// goods card that keep a goods' extra parameters and its dated customs codes. What comes
// with the database (IS_SYSTEM) is shown in bold and is neither changed nor deleted.
#include "tarvik/forms/UfDicEx.h"
#include "tarvik/forms/UfEditor.h"

#include <memory>

class QLabel;
class QPlainTextEdit;

namespace dataset {
class FieldDataLink;
}

namespace tarvik {

class TUDBDateTimeEditor;
class TUDBEdit;
class TUDBLookupCombo;
namespace uLookup {
class TUButtonEdit;
}

class TfDIC_GOODS_EXPARAMS_LIST : public TfDicEx {
    Q_OBJECT
public:
    explicit TfDIC_GOODS_EXPARAMS_LIST(QWidget* owner = nullptr);
    void FormCreate() override;
    void frMasterGridOnBeforAction(QObject* sender, TEditAction action, bool& allow) override;
};

// A kind of extra parameter: its name and the code of its tax-document column.
class TfDIC_GOODS_EXPARAMS_LIST_EDITOR : public TfEditor {
    Q_OBJECT
public:
    explicit TfDIC_GOODS_EXPARAMS_LIST_EDITOR(QWidget* owner = nullptr);
    TUDBEdit* edPARAM_NAME = nullptr;
    TUDBEdit* edPARAM_CODE = nullptr;
};

class TfDIC_GOODS_CLASSIFIER_DK : public TfDicEx {
    Q_OBJECT
public:
    explicit TfDIC_GOODS_CLASSIFIER_DK(QWidget* owner = nullptr);
    void FormCreate() override;
    void ApplyTreeRights() override;
    void UpdateMasterRights(QObject* sender) override;
    void frMasterGridOnBeforAction(QObject* sender, TEditAction action, bool& allow) override;
};

class TfDIC_GOODS_UKTZED : public TfDicEx {
    Q_OBJECT
public:
    explicit TfDIC_GOODS_UKTZED(QWidget* owner = nullptr);
    QPlainTextEdit* mText_NTR = nullptr;
    void FormCreate() override;
    void ApplyTreeRights() override;
    void UpdateMasterRights(QObject* sender) override;
    void frMasterGridOnBeforAction(QObject* sender, TEditAction action, bool& allow) override;
    void frMasterAfterScroll(dataset::Query& q) override;
    // The folder chosen in the tree comes with the database.
    bool SystemGroupSelected();

    // The fast-find condition of the code column: the digits of the typed text against
    // CODE_N_ID; any other column keeps the condition it has.
    static void CodeFastFind(QString& condition, const QString& field, const QString& typed);
};

// One extra parameter of a goods. The classifier lookup shows only for the kind whose
// code is that of the classifier column of the tax invoice.
class TfDIC_GOODS_ADDITIONAL_PARAM : public TfEditor {
    Q_OBJECT
public:
    explicit TfDIC_GOODS_ADDITIONAL_PARAM(QWidget* owner = nullptr);
    ~TfDIC_GOODS_ADDITIONAL_PARAM() override;
    TUDBLookupCombo* edPARAM_ID = nullptr;
    TUDBEdit* edPARAM_VALUE = nullptr;
    QLabel* lCLASSIFIER_DK_ID = nullptr;
    uLookup::TUButtonEdit* edCLASSIFIER_DK_ID = nullptr;
    void FormShow() override;
    // The kind changed (and once on showing): the classifier lookup and the form height.
    void edPARAM_IDChange();
    // A classifier row chosen: its code becomes the value.
    void edCLASSIFIER_DK_IDChange();

protected:
    void done(int r) override;

private:
    void connectHandlers(bool on);
    std::unique_ptr<dataset::FieldDataLink> m_kindLink;
    QVariant m_kind;
};

// One dated customs code of a goods.
class TfDIC_GOODS_CL_DK_H_EDITOR : public TfEditor {
    Q_OBJECT
public:
    explicit TfDIC_GOODS_CL_DK_H_EDITOR(QWidget* owner = nullptr);
    ~TfDIC_GOODS_CL_DK_H_EDITOR() override;
    TUDBDateTimeEditor* edDateFrom = nullptr;
    TUDBLookupCombo* edCLASSIFIER_UKTZED_ID = nullptr;
    TUDBEdit* edCode = nullptr;
    void FormShow() override;
    void edCLASSIFIER_UKTZED_IDChange();
    // Enter in the code: the customs classifier filtered by the typed code.
    void edCodeEnter();

protected:
    void done(int r) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::unique_ptr<dataset::FieldDataLink> m_classifierLink;
    QVariant m_classifier;
};

// Registers the three catalogues with the form registry.
void RegisterGoodsClassifiers();

} // namespace tarvik
