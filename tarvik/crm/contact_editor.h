#pragma once
// The editor of one contact with an organisation: organisation, contact person, date and
// time, priority, message and the organisation's other contacts; a contact whose message is
// filled in can plan the next contact at a given time.
#include "tarvik/crm/contact_rules.h"
#include "tarvik/forms/UfTemplateEx.h"

#include <QVariantMap>

#include <cstdint>

class QDateTimeEdit;
class QPlainTextEdit;
class QTableWidget;

namespace fbsql {
class Transaction;
}
namespace dataset {
class Query;
}

namespace tarvik {

class TUComboBoxEx;

class TfJOR_ORG_CHRONICS_SCHEDULER_EDITOR : public TfTemplateEx {
    Q_OBJECT
public:
    TfJOR_ORG_CHRONICS_SCHEDULER_EDITOR(QWidget* owner, fbsql::Transaction* trUpd, std::int64_t contactId);
    // The row editor of a contacts list: the frame's current row in the frame's write
    // transaction; OK writes the fields into the row and posts it, and the frame commits.
    explicit TfJOR_ORG_CHRONICS_SCHEDULER_EDITOR(QWidget* owner);

    // Edits the contact in the chronicle's write transaction; OK writes it (and a planned
    // follow-up) and commits, handing back contact id 0 when a follow-up was planned;
    // anything else rolls the transaction back. True when the contact was saved.
    static bool EditContact(std::int64_t& contactId, QWidget* owner, fbsql::Transaction* trUpd);

    void FormCreate() override;
    void FormShow() override;
    void accept() override;

    void OrgChange();
    void MessageChange();
    void RefreshHistory();

    std::int64_t contact_id = 0;
    std::int64_t deltaTime = 0;
    bool planned = false;
    bool isGrid = false;
    TUComboBoxEx* edORG_ID = nullptr;
    TUComboBoxEx* edCONTACT_ID = nullptr;
    QDateTimeEdit* edDATE_TIME = nullptr;
    QDateTimeEdit* edFINISH_ID = nullptr;
    TUComboBoxEx* edPRIORITY_ID = nullptr;
    QPlainTextEdit* edMESSAGE_ID = nullptr;
    QDateTimeEdit* edNEXT_TIME = nullptr;
    QTableWidget* frContacts = nullptr;

private:
    fbsql::Transaction* m_tr;
    QString m_update;
    QVariantMap m_row;
    dataset::Query* m_gridRow = nullptr;
};

// One past contact's message, read-only.
class TfJOR_ORG_CHRONICS_MESSAGE_VIEW : public TfTemplateEx {
    Q_OBJECT
public:
    explicit TfJOR_ORG_CHRONICS_MESSAGE_VIEW(QWidget* owner = nullptr);
    static void ShowContactMessage(QWidget* owner, std::int64_t id);
    QPlainTextEdit* edMESSAGE_ = nullptr;
};

}  // namespace tarvik
