#pragma once
#include <memory>
// The money journals (cash, card, bonus, bank and certificate documents, each a document
// with the lines of the documents it pays) and the payroll, whose lines are paid through
// a new money document.
#include "tarvik/forms/UfEditor.h"
#include "tarvik/forms/UfJorEx.h"

class QComboBox;

namespace tarvik {

class TUDBLookupCombo;

// The base of the money journals: the shared header and line editors and the defaults of
// new documents and lines.
class TfMoneyJournal : public TfJorDSDetailEx {
    Q_OBJECT
public:
    TfMoneyJournal(const QString& formName, const QString& caption, QWidget* owner);
    void FormCreate() override;
    void frMasterAfterInsert(dataset::Query& q) override;
    // Whether new documents and lines get their counterparty kind and line sum.
    bool PresetKindAndSum = true;
    // Whether the journal filters with the money filter (the certificates keep the state
    // journals' own).
    bool OwnFilters = true;
};

class TfJOR_CASH : public TfMoneyJournal {
    Q_OBJECT
public:
    explicit TfJOR_CASH(QWidget* owner = nullptr);
    void FormCreate() override;
    void frMasterGridOnBeforAction(QObject* sender, TEditAction action, bool& allow) override;
};

class TfJOR_CARD : public TfMoneyJournal {
    Q_OBJECT
public:
    explicit TfJOR_CARD(QWidget* owner = nullptr);
};

class TfJOR_BONUS : public TfMoneyJournal {
    Q_OBJECT
public:
    explicit TfJOR_BONUS(QWidget* owner = nullptr);
};

class TfJOR_BANK : public TfMoneyJournal {
    Q_OBJECT
public:
    explicit TfJOR_BANK(QWidget* owner = nullptr);
    void FormCreate() override;
};

class TfJOR_CERTIFICATES : public TfMoneyJournal {
    Q_OBJECT
public:
    explicit TfJOR_CERTIFICATES(QWidget* owner = nullptr);
    void FormCreate() override;
};

// The header of a money document: number, date, in or out, subdivision, centre of
// responsibility, the counterparty by kind, sum, paid sum, money item, description.
class TfBASE_FIN_EDITOR : public TfEditor {
    Q_OBJECT
public:
    explicit TfBASE_FIN_EDITOR(QWidget* owner = nullptr);
    QComboBox* cbCONTRAGENT_TYPE_ID = nullptr;
    TUDBLookupCombo* edCONTRAGENT_ID = nullptr;
    void FormShow() override;
    // The counterparty lookup follows the kind; a kind changed by the user clears it
    // where the editor says so.
    virtual void KindChanged(bool byUser);
    bool ClearsCounterparty = true;
};

// A line of a money document: the kind of the paid document and the document itself.
class TfBASE_FIN_DT_EDITOR : public TfEditor {
    Q_OBJECT
public:
    explicit TfBASE_FIN_DT_EDITOR(QWidget* owner = nullptr);
    QComboBox* cbDOC_TYPE_ID = nullptr;
    TUDBLookupCombo* edDOC_ID = nullptr;
    void FormShow() override;
    void KindChanged();
};

class TfJOR_PAYROLL : public TfJorDSDetailEx {
    Q_OBJECT
public:
    explicit TfJOR_PAYROLL(QWidget* owner = nullptr);
    QAction* acPayCashByDT = nullptr;
    QAction* acPayCardByDT = nullptr;
    QAction* acPayBankByDT = nullptr;
    void FormCreate() override;
    // Pays the unpaid part of the current line in the money journal of the action's tag.
    void PayDoc(QAction* sender);
};

void RegisterMoneyForms();

// A money journal ("JOR_CASH", "JOR_CARD" or "JOR_BANK") opened to make one document in it:
// it shows no document but the new one; the caller keeps it while the document is made.
std::unique_ptr<TfMoneyJournal> OpenMoneyJournalForNewDocument(const QString& journal, QWidget* owner);

} // namespace tarvik
