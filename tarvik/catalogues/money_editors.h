#pragma once
// The header editors of the cash, bank and certificate documents.
#include "tarvik/catalogues/money_journals.h"

#include "common/dataset/data_link.h"

namespace tarvik {

class TUDBComboBoxEx;
namespace uLookup {
class TUDBButtonEdit;
}

// A cash document: the money header with the document feature.
class TfJOR_CASH_EDITOR : public TfBASE_FIN_EDITOR {
    Q_OBJECT
public:
    explicit TfJOR_CASH_EDITOR(QWidget* owner = nullptr);
    uLookup::TUDBButtonEdit* edAF1_ID = nullptr;
};

// A certificate document: the money header without the paid sum, with the feature.
class TfJOR_CERTIFICATES_EDITOR : public TfBASE_FIN_EDITOR {
    Q_OBJECT
public:
    explicit TfJOR_CERTIFICATES_EDITOR(QWidget* owner = nullptr);
    uLookup::TUDBButtonEdit* edAF1_ID = nullptr;
};

// A bank document: the money header with the account of the business and of the
// counterparty organisation; another centre or counterparty lists its own accounts.
class TfJOR_BANK_EDITOR : public TfBASE_FIN_EDITOR {
    Q_OBJECT
public:
    explicit TfJOR_BANK_EDITOR(QWidget* owner = nullptr);
    TUDBComboBoxEx* cbORG_ACC_ID = nullptr;
    TUDBComboBoxEx* cbCONTRAGENT_ACC_ID = nullptr;
    uLookup::TUDBButtonEdit* edAF1_ID = nullptr;
    void FormShow() override;
    void KindChanged(bool byUser) override;
    // The accounts of OUR_ORG, then those of another centre; an empty item first.
    void FillOwnAccounts();
    // An empty item, then the accounts of an organisation counterparty.
    void FillContragentAccounts();

private:
    void watched(dataset::FieldDataLink& link, QVariant& last, bool centre);
    dataset::FieldDataLink m_centre;
    dataset::FieldDataLink m_contragent;
    QVariant m_lastCentre;
    QVariant m_lastContragent;
    int m_lastKind = 0;
};

} // namespace tarvik
