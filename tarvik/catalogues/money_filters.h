#pragma once
// The filters of the money journals: kind, subdivision, centre, number, sum, money item
// and the counterparty of the documents, and for cash and bank their feature.
#include "tarvik/forms/UfJorEx.h"

namespace tarvik {

namespace uLookup {
class TUButtonEdit;
}

class TfBASE_FIN_FILTER_EDITOR : public TfBASE_STATE_FILTER_EDITOR {
    Q_OBJECT
public:
    explicit TfBASE_FIN_FILTER_EDITOR(QWidget* owner = nullptr);
    TUComboBoxEx* cbDOC_TYPE_ID = nullptr;
    uLookup::TUButtonEdit* edSUBDIVISION_ID = nullptr;
    uLookup::TUButtonEdit* edCENTER_RESPONSIBLE_ID = nullptr;
    QLineEdit* edNUM = nullptr;
    QLineEdit* edDOC_SUM = nullptr;
    uLookup::TUButtonEdit* edIO_ITEM_ID = nullptr;
    TUComboBoxEx* cbCONTRAGENT_TYPE = nullptr;
    uLookup::TUButtonEdit* edORG_ID = nullptr;
    uLookup::TUButtonEdit* edEMPLOYEE_ID = nullptr;
    uLookup::TUButtonEdit* edCLIENT_ID = nullptr;
    // Only the lookup of the chosen kind is offered; the others are emptied.
    void ContragentTypeChange();

protected:
    // The next free line of the editor, for the editors built on it.
    int m_nextY = 0;
};

// The cash and bank filters: the feature of their own folder as well.
class TfJOR_CASH_FILTER_EDITOR : public TfBASE_FIN_FILTER_EDITOR {
    Q_OBJECT
public:
    explicit TfJOR_CASH_FILTER_EDITOR(QWidget* owner = nullptr, const QString& mark = QStringLiteral("JOR_CASH"));
    uLookup::TUButtonEdit* edAF1_ID = nullptr;
};

class TfJOR_BANK_FILTER_EDITOR : public TfJOR_CASH_FILTER_EDITOR {
    Q_OBJECT
public:
    explicit TfJOR_BANK_FILTER_EDITOR(QWidget* owner = nullptr);
};

} // namespace tarvik
