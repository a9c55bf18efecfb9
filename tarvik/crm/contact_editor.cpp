/*
 * Edits one contact in a form that serves two kinds of caller. EditContact gets a transaction and
 * a contact id, and the form then reads and updates the row with stored queries; when a TfrData
 * frame owns the form, the values come from the frame's row and go back to it. Either way
 * FormCreate copies the row into m_row, FormShow puts it into the controls and accept lays the
 * controls' values over it. A change of organisation refills the contact persons and the history,
 * and a change of the message decides whether a follow-up time can be entered.
 */
#include "tarvik/crm/contact_editor.h"

#include "common/dataset/query.h"
#include "common/fbsql/transaction.h"
#include "common/types/variant_values.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/controls/value_combo.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/crm/crm_dialogs.h"
#include "tarvik/crm/crm_sql.h"
#include "tarvik/forms/UfrData.h"
#include "tarvik/forms/uGeoGrid.h"

#include <QDateTimeEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <memory>

namespace tarvik {

using crm::addOkCancel;
using crm::namedLabel;

// The transaction is kept as a plain pointer and not owned, so it must outlive the form. It is
// null only on the way through the other constructor, which fills it in afterwards.
TfJOR_ORG_CHRONICS_SCHEDULER_EDITOR::TfJOR_ORG_CHRONICS_SCHEDULER_EDITOR(QWidget* owner, fbsql::Transaction* trUpd,
                                                                         std::int64_t contactId)
    : TfTemplateEx(owner), contact_id(contactId), m_tr(trUpd)
{
    setObjectName(QStringLiteral("fJOR_ORG_CHRONICS_SCHEDULER_EDITOR"));
    resize(640, 560);
    auto* root = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    edORG_ID = new TUComboBoxEx(this);
    edORG_ID->setObjectName(QStringLiteral("edORG_ID"));
    form->addRow(namedLabel(this, "lORG_ID"), edORG_ID);
    edCONTACT_ID = new TUComboBoxEx(this);
    edCONTACT_ID->setObjectName(QStringLiteral("edCONTACT_ID"));
    form->addRow(namedLabel(this, "lCONTACT_ID"), edCONTACT_ID);
    auto dateEdit = [this](const char* name) {
        auto* e = new QDateTimeEdit(this);
        e->setObjectName(QLatin1String(name));
        e->setCalendarPopup(true);
        e->setDisplayFormat(QStringLiteral("dd.MM.yyyy HH:mm"));
        return e;
    };
    edDATE_TIME = dateEdit("edDATE_TIME");
    form->addRow(namedLabel(this, "lDATE_TIME"), edDATE_TIME);
    edFINISH_ID = dateEdit("edFINISH_ID");
    // The end follows the start: the contact keeps its length.
    edFINISH_ID->setReadOnly(true);
    form->addRow(namedLabel(this, "lFINISH_ID"), edFINISH_ID);
    edPRIORITY_ID = new TUComboBoxEx(this);
    edPRIORITY_ID->setObjectName(QStringLiteral("edPRIORITY_ID"));
    form->addRow(namedLabel(this, "lPRIORITY_ID"), edPRIORITY_ID);
    edMESSAGE_ID = new QPlainTextEdit(this);
    edMESSAGE_ID->setObjectName(QStringLiteral("edMESSAGE_ID"));
    form->addRow(namedLabel(this, "lMESSAGE_ID"), edMESSAGE_ID);
    edNEXT_TIME = dateEdit("edNEXT_TIME");
    edNEXT_TIME->setEnabled(false);
    form->addRow(namedLabel(this, "lNEXT_TIME"), edNEXT_TIME);
    root->addLayout(form);
    root->addWidget(namedLabel(this, "lHistory"));
    frContacts = new QTableWidget(this);
    frContacts->setObjectName(QStringLiteral("frContacts"));
    frContacts->setColumnCount(3);
    frContacts->setEditTriggers(QAbstractItemView::NoEditTriggers);
    frContacts->setSelectionBehavior(QAbstractItemView::SelectRows);
    frContacts->horizontalHeader()->setStretchLastSection(true);
    frContacts->verticalHeader()->hide();
    frContacts->setMaximumHeight(150);
    root->addWidget(frContacts, 1);
    addOkCancel(this, root);

    edORG_ID->OnChange = [this] { OrgChange(); };
    connect(edMESSAGE_ID, &QPlainTextEdit::textChanged, this, &TfJOR_ORG_CHRONICS_SCHEDULER_EDITOR::MessageChange);
    // The history shows messages folded to one line, so a double click opens the full text by the
    // id kept in the first column.
    connect(frContacts, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        if (QTableWidgetItem* it = frContacts->item(row, 0); it && it->data(Qt::UserRole).toLongLong() > 0)
            TfJOR_ORG_CHRONICS_MESSAGE_VIEW::ShowContactMessage(this, it->data(Qt::UserRole).toLongLong());
    });
}

// Delegates with a null transaction and id 0, then takes both from the owner. The owner has to be
// a TfrData frame that has a query, because FormCreate reads through m_tr when isGrid stays false.
TfJOR_ORG_CHRONICS_SCHEDULER_EDITOR::TfJOR_ORG_CHRONICS_SCHEDULER_EDITOR(QWidget* owner)
    : TfJOR_ORG_CHRONICS_SCHEDULER_EDITOR(owner, nullptr, 0)
{
    if (auto* frame = qobject_cast<TfrData*>(owner); frame && frame->qr()) {
        isGrid = true;
        m_gridRow = frame->qr();
        m_tr = frame->tru();
        contact_id = m_gridRow->value(QStringLiteral("ID")).toLongLong();
    }
}

void TfJOR_ORG_CHRONICS_SCHEDULER_EDITOR::FormCreate()
{
    TfTemplateEx::FormCreate();
    if (isGrid) {
        // Names are put in upper case because the form looks them up in m_row by upper-case keys,
        // and the map tells cases apart.
        for (int i = 0; i < m_gridRow->fieldCount(); ++i)
            m_row.insert(m_gridRow->fieldDef(i).name.toUpper(), m_gridRow->field(i).asVariant());
    } else {
        const QHash<int, QString> stored =
            crm::StoredSql(QStringLiteral("fJOR_ORG_CHRONICS_SCHEDULER"), QStringLiteral("frMaster"));
        // Of the calendar form's stored queries, entry 3 is the update that accept runs and entry
        // 5 reads the contact by its ID.
        m_update = stored.value(3);
        // Reading through m_tr finds a contact that the calendar has just inserted and not yet
        // committed. If there is no row, value(0) gives an empty map.
        m_row = crm::SelectMaps(*m_tr, stored.value(5), {{QStringLiteral("ID"), id64(contact_id)}}).value(0);
    }
    frContacts->setHorizontalHeaderLabels({FormMessage(QStringLiteral("contacttime")),
                                           FormMessage(QStringLiteral("contactemployee")),
                                           FormMessage(QStringLiteral("contactmessage"))});
    // These numbers must stay in step with the order of the calendar's priority images.
    edPRIORITY_ID->AddValue(FormMessage(QStringLiteral("priorityhigh")), 0);
    edPRIORITY_ID->AddValue(FormMessage(QStringLiteral("priorityaverage")), 1);
    edPRIORITY_ID->AddValue(FormMessage(QStringLiteral("prioritylow")), 2);
    // The handler is off while the list is filled, so that adding entries cannot start OrgChange
    // and its queries; it is set again after the last entry.
    edORG_ID->OnChange = nullptr;
    edORG_ID->AddValue(QString(), QVariant());
    TResults orgs;
    SqlSelectRows(QStringLiteral("select ID, NAME from DIC_ORG order by NAME, ID"), {}, orgs);
    for (const QVariantList& o : std::as_const(orgs))
        edORG_ID->AddValue(o.value(1).toString(), o.value(0));
    edORG_ID->OnChange = [this] { OrgChange(); };
}

void TfJOR_ORG_CHRONICS_SCHEDULER_EDITOR::FormShow()
{
    TfTemplateEx::FormShow();
    edDATE_TIME->setDateTime(m_row.value(QStringLiteral("DATE_TIME")).toDateTime());
    const QVariant finish = m_row.value(QStringLiteral("FINISH_ID"));
    edFINISH_ID->setEnabled(isSet(finish));
    // A contact without an end shows an empty end.
    edFINISH_ID->setSpecialValueText(isSet(finish) ? QString() : QStringLiteral(" "));
    // Qt shows the special text only while the value equals the minimum, so the end is set to the
    // minimum to look blank. For a contact with an end the special text is empty, which turns this
    // display off.
    if (!isSet(finish))
        edFINISH_ID->setDateTime(edFINISH_ID->minimumDateTime());
    if (isSet(finish)) {
        edFINISH_ID->setDateTime(finish.toDateTime());
        // The length is kept in milliseconds for accept: 09:00 to 09:30 gives 1800000. It is the
        // stored length, and later changes of the start do not touch it.
        deltaTime = m_row.value(QStringLiteral("DATE_TIME")).toDateTime().msecsTo(finish.toDateTime());
    }
    // The follow-up is suggested for the same time one day after the start; changing the start
    // afterwards does not move it.
    edNEXT_TIME->setDateTime(edDATE_TIME->dateTime().addDays(1));
    edPRIORITY_ID->SetValue(m_row.value(QStringLiteral("PRIORITY_ID")).toInt());
    edMESSAGE_ID->setPlainText(m_row.value(QStringLiteral("MESSAGE_ID")).toString());
    MessageChange();
    const QVariant org = m_row.value(QStringLiteral("ORG_ID"));
    edORG_ID->SetValue(isSet(org) ? QVariant(org.toLongLong()) : QVariant());
    // Has to run before the person is set below, because it fills the list of persons from the
    // organisation just chosen.
    OrgChange();
    const QVariant person = m_row.value(QStringLiteral("CONTACT_ID"));
    edCONTACT_ID->SetValue(isSet(person) ? QVariant(person.toLongLong()) : QVariant());
}

// Rebuilds the contact persons from the employees of the organisation, then sets the former person
// again, so that one who also belongs to the new organisation can stay chosen. Without an
// organisation the list holds only the empty entry and is disabled.
void TfJOR_ORG_CHRONICS_SCHEDULER_EDITOR::OrgChange()
{
    const QVariant org = edORG_ID->Value();
    const QVariant person = edCONTACT_ID->Value();
    edCONTACT_ID->Clear();
    edCONTACT_ID->AddValue(QString(), QVariant());
    if (isSet(org)) {
        TResults rows;
        SqlSelectRows(QStringLiteral("select E.ID, E.CODE_NAME from DIC_EMPLOYEE E, DIC_ORG_EMPLOYEE OE where OE.ORG_ID = "
                                     ":ORG_ID and OE.EMPLOYEE_ID = E.ID"),
                      {org}, rows);
        for (const QVariantList& r : std::as_const(rows))
            edCONTACT_ID->AddValue(r.value(1).toString(), r.value(0));
    }
    edCONTACT_ID->SetValue(person);
    edCONTACT_ID->setEnabled(isSet(org));
    RefreshHistory();
}

// Lists the organisation's other contacts, newest first; the edited one is left out by its id. The
// query is given m_tr, the transaction the contact is edited in. Without an organisation no rows
// are read and the table is emptied.
void TfJOR_ORG_CHRONICS_SCHEDULER_EDITOR::RefreshHistory()
{
    TResults rows;
    const QVariant org = edORG_ID->Value();
    if (isSet(org))
        SqlSelectRows(QStringLiteral("select C.ID, C.DATE_TIME, E.CODE_NAME, C.MESSAGE_ from JOR_ORG_CHRONICS C left join "
                                     "DIC_EMPLOYEE E on E.ID = C.EMPLOYEE_ID where C.ORG_ID = :ORG_ID and C.ID <> "
                                     ":CONTACT_ID order by C.DATE_TIME desc, C.ID"),
                      {org, id64(contact_id)}, rows, m_tr);
    frContacts->setRowCount(int(rows.size()));
    int r = 0;
    for (const QVariantList& row : std::as_const(rows)) {
        auto* when = new QTableWidgetItem(row.value(1).toDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm")));
        when->setData(Qt::UserRole, row.value(0));
        frContacts->setItem(r, 0, when);
        frContacts->setItem(r, 1, new QTableWidgetItem(row.value(2).toString()));
        frContacts->setItem(r, 2, new QTableWidgetItem(row.value(3).toString().simplified()));
        ++r;
    }
}

// The enabled state carries meaning beyond the display: accept takes a follow-up time only from an
// enabled edNEXT_TIME.
void TfJOR_ORG_CHRONICS_SCHEDULER_EDITOR::MessageChange()
{
    edNEXT_TIME->setEnabled(MessageAllowsFollowUp(edMESSAGE_ID->toPlainText()));
}

// Checks, saves and closes. Without an organisation it warns and returns before the base accept,
// so the form stays open and nothing is written.
void TfJOR_ORG_CHRONICS_SCHEDULER_EDITOR::accept()
{
    // Takes the focus away from the control being edited, and leaves it on the organisation if the
    // warning below keeps the form open.
    edORG_ID->setFocus();
    if (!isSet(edORG_ID->Value())) {
        MainDialogsOrOwn().Warning(FormMessage(QStringLiteral("emptyorgid")));
        return;
    }
    ContactRow row;
    row.id = id64(contact_id);
    row.grpId = m_row.value(QStringLiteral("GRP_ID"));
    row.orgId = edORG_ID->Value();
    row.contactId = edCONTACT_ID->Value();
    row.employeeId = m_row.value(QStringLiteral("EMPLOYEE_ID"));
    row.dateTime = edDATE_TIME->dateTime();
    // The end goes in as it was loaded, next to deltaTime in the call below; the read-only
    // edFINISH_ID is not asked.
    row.finish = m_row.value(QStringLiteral("FINISH_ID"));
    row.priority = edPRIORITY_ID->Value().toInt();
    row.state = m_row.value(QStringLiteral("STATE_ID")).toInt();
    const QVariant next = edNEXT_TIME->isEnabled() ? QVariant(edNEXT_TIME->dateTime()) : QVariant();
    // Runs before the parameters are built, because the start, end, priority and state are then
    // taken from row with whatever the call has left there. The result is kept for EditContact.
    planned = CloseContact(*mainConnection(), row, deltaTime, next);
    // Starting from the loaded row keeps columns without a control at their loaded values.
    QVariantMap params = m_row;
    params.insert(QStringLiteral("OLD_ID"), id64(contact_id));
    params.insert(QStringLiteral("ORG_ID"), row.orgId);
    params.insert(QStringLiteral("CONTACT_ID"), row.contactId);
    params.insert(QStringLiteral("DATE_TIME"), row.dateTime);
    params.insert(QStringLiteral("FINISH_ID"), row.finish);
    params.insert(QStringLiteral("PRIORITY_ID"), row.priority);
    params.insert(QStringLiteral("STATE_ID"), row.state);
    params.insert(QStringLiteral("MESSAGE_ID"), edMESSAGE_ID->toPlainText());
    if (isGrid) {
        // A frame row that is neither being edited nor inserted is left alone, and the form just
        // closes.
        const dataset::State state = m_gridRow->state();
        if (state == dataset::State::Edit || state == dataset::State::Insert) {
            // The key is not overwritten, and parameters that are no field of the frame's query,
            // such as an added OLD_ID, are passed over.
            for (auto it = params.cbegin(); it != params.cend(); ++it)
                if (it.key() != QLatin1String("ID") && m_gridRow->hasField(it.key()))
                    m_gridRow->setValue(it.key(), it.value());
            m_gridRow->post();
        }
    } else {
        // Only executes the update; the commit is not made here, and EditContact hands the same
        // transaction to ExecInTransaction.
        crm::ExecNamed(*m_tr, m_update, params);
    }
    TfTemplateEx::accept();
}

// Returns what ExecInTransaction reports for the edit. The callback writes through the reference:
// the id becomes 0 when accept has planned another contact, which makes the calendar reload
// everything, and otherwise stays the same.
bool TfJOR_ORG_CHRONICS_SCHEDULER_EDITOR::EditContact(std::int64_t& contactId, QWidget* owner, fbsql::Transaction* trUpd)
{
    auto ed = std::make_unique<TfJOR_ORG_CHRONICS_SCHEDULER_EDITOR>(owner, trUpd, contactId);
    ed->ensureCreated();
    return crm::ExecInTransaction(*ed, trUpd, [&] { contactId = ed->planned ? 0 : contactId; });
}

TfJOR_ORG_CHRONICS_MESSAGE_VIEW::TfJOR_ORG_CHRONICS_MESSAGE_VIEW(QWidget* owner) : TfTemplateEx(owner)
{
    setObjectName(QStringLiteral("fJOR_ORG_CHRONICS_MESSAGE_VIEW"));
    resize(420, 260);
    auto* root = new QVBoxLayout(this);
    edMESSAGE_ = new QPlainTextEdit(this);
    edMESSAGE_->setObjectName(QStringLiteral("edMESSAGE_"));
    edMESSAGE_->setReadOnly(true);
    root->addWidget(edMESSAGE_, 1);
    addOkCancel(this, root, false);
}

// Reads the message again by its id instead of taking the folded text from the table, so its line
// breaks are kept. The call returns once the view is closed, and the view is then destroyed.
void TfJOR_ORG_CHRONICS_MESSAGE_VIEW::ShowContactMessage(QWidget* owner, std::int64_t id)
{
    auto view = std::make_unique<TfJOR_ORG_CHRONICS_MESSAGE_VIEW>(owner);
    view->ensureCreated();
    view->edMESSAGE_->setPlainText(
        SqlSelectString(QStringLiteral("select MESSAGE_ from JOR_ORG_CHRONICS where ID = :ID"), {id64(id)}));
    view->exec();
}

}  // namespace tarvik
