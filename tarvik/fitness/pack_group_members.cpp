// The cheque sum editor of a pack sale and the group members' editor.
#include "tarvik/fitness/pack_sale.h"

#include "common/dataset/update_sql.h"
#include "common/fbsql/transaction.h"
#include "common/money/money.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/UDBGrid.h"
#include "tarvik/controls/align.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/controls/message_helpers.h"
#include "tarvik/controls/value_combo.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/devices/terminals/bank_terminal.h"
#include "tarvik/fitness/client_card.h"
#include "tarvik/fitness/fitness_cheque.h"
#include "tarvik/fitness/fitness_hot_keys.h"
#include "tarvik/fitness/fitness_payment.h"
#include "tarvik/fitness/fitness_payment_editor.h"
#include "tarvik/fitness/pack_operations.h"
#include "tarvik/fitness/uFT_VISIT.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/front/front_services.h"
#include "tarvik/front/front_values.h"
#include "tarvik/front/uFRONT_CHECK_CERTIFICATES.h"
#include "tarvik/reports/UCustomRepExec.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace tarvik {

using namespace front_values;

// ---- the cheque's sum ------------------------------------------------------------------

TfFT_CHECK_EDITOR::TfFT_CHECK_EDITOR(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fFT_CHECK_EDITOR"));
    resize(260, 100);
    // Both controls are placed by hand at fixed coordinates that fit the 260 by 100 form, so
    // moving or growing one means adjusting the other and the form size too.
    auto* l = new QLabel(QStringLiteral("lSUM"), this);
    l->setObjectName(QStringLiteral("lSUM"));
    l->setGeometry(8, 8, 240, 16);
    edSUM = new TUDBCalcEdit(this);
    edSUM->setObjectName(QStringLiteral("edSUM"));
    // The DataField property names the cheque column this control edits. The pack sale editor
    // installs this form as the row editor of its cheque grid, whose rows carry SUM_.
    edSUM->setProperty("DataField", QStringLiteral("SUM_"));
    edSUM->setGeometry(8, 26, 240, 24);
}

// ---- group members --------------------------------------------------------------------

TfFT_CLIENT_CARD_GROUP_EDITOR::TfFT_CLIENT_CARD_GROUP_EDITOR(QWidget* owner, std::int64_t clientPackId,
                                                             std::int64_t clientOwnerId, fbsql::Transaction* tr)
    : TfEditor(owner), FClient_pack_id(clientPackId), FClient_owner_id(clientOwnerId), m_tr(tr)
{
    setObjectName(QStringLiteral("fFT_CLIENT_CARD_GROUP_EDITOR"));
    // The editor works in the caller's transaction, and nothing in this class commits or rolls
    // back. Members added or removed here last only if the caller commits.
    setWorkTransaction(tr);
    resize(520, 400);
    frGroups = new uGeoGrid::TfrGrid(this);
    frGroups->setObjectName(QStringLiteral("frGroups"));
    SetAlign(frGroups, TAlign::alClient);
}

// The hooks are assigned before Open at the end, because opening the grid already needs BeforeOpen
// for its parameter and AfterOpen for its columns.
void TfFT_CLIENT_CARD_GROUP_EDITOR::FormCreate()
{
    TfEditor::FormCreate();
    frGroups->setNewName(frGroups->objectName());
    frGroups->setDataBase(mainConnection());
    // Reading and writing share one transaction, so a member just posted shows in the grid before
    // the caller commits.
    frGroups->setTr(m_tr);
    frGroups->setTru(m_tr);
    frGroups->setAutoCommit(false);
    frGroups->setCaptionVisible(false);
    frGroups->setDataTableName(QStringLiteral("JOR_FT_CLIENT_PACK_GROUP"));
    frGroups->setGenerator(QStringLiteral("GEN_JOR_FT_CLIENT_PACK_GROUP_ID"));
    frGroups->setSimpleAdd(true);
    frGroups->setCanInsert(true);
    // A member is either in the pack or not, so rows are added and deleted but not edited.
    frGroups->setCanUpdate(false);
    frGroups->setCanDelete(true);
    if (frGroups->acCopy)
        frGroups->acCopy->setVisible(false);
    // The ID parameter is the client pack's id, not the id of a member row.
    frGroups->BeforeOpen = [this](dataset::Query& q) { q.setParam(QStringLiteral("ID"), id(FClient_pack_id)); };
    // The key columns are hidden by flag first, and applyColumns then brings the flags to the
    // grid. The current row is new after an opening, so the delete action is judged again.
    frGroups->AfterOpen = [this](dataset::Query&) {
        TUDBGrid* g = frGroups->GridDB();
        for (const char* n : {"ID", "CLIENT_PACK_ID", "CLIENT_ID", "IS_CURATOR_HID"})
            g->fieldDisplay(QString::fromLatin1(n)).visible = false;
        g->applyColumns();
        updateDelete();
    };
    frGroups->AfterScroll = [this](dataset::Query&) { updateDelete(); };
    // Ties a new row to this pack and marks it as an ordinary member. AddGroupMember sets both
    // fields again along with the client.
    frGroups->AfterInsert = [this](dataset::Query& q) {
        q.setValue(QStringLiteral("CLIENT_PACK_ID"), id(FClient_pack_id));
        q.setValue(QStringLiteral("IS_CURATOR_HID"), 0);
    };
    // Adding is refused to the grid and done by AddGroupMember instead, since the client has to be
    // picked first. Deletion keeps a refusal already made and also refuses the row whose
    // IS_CURATOR_HID is set.
    frGroups->GridOnBeforAction = [this](QObject*, TEditAction a, bool& allow) {
        if (a == eacAdd) {
            allow = false;
            AddGroupMember();
        } else if (a == eacDel) {
            dataset::Query* q = frGroups->qr();
            allow = allow && q && q->isActive() && q->value(QStringLiteral("IS_CURATOR_HID")).toInt() == 0;
        }
    };
    frGroups->Open();
}

// Depends on the current row, so it runs after opening, scrolling and adding. A null
// IS_CURATOR_HID reads as 0 and leaves the row deletable.
void TfFT_CLIENT_CARD_GROUP_EDITOR::updateDelete()
{
    dataset::Query* q = frGroups->qr();
    frGroups->acDel->setEnabled(q && q->isActive() && frGroups->hasRows() &&
                                q->value(QStringLiteral("IS_CURATOR_HID")).toInt() == 0);
}

void TfFT_CLIENT_CARD_GROUP_EDITOR::AddGroupMember()
{
    dataset::Query* q = frGroups->qr();
    try {
        TfFT_CLIENT_CARD_EDITOR picker(this, true, m_tr);
        picker.ensureCreated();
        // Leaving before append means that a cancelled picker, or one without a client id, leaves
        // no half-filled row in the dataset.
        if (picker.exec() != QDialog::Accepted || picker.FClient_ID <= 0)
            return;
        q->append();
        q->setValue(QStringLiteral("ID"), id(GenID(QStringLiteral("GEN_JOR_FT_CLIENT_PACK_GROUP_ID"))));
        q->setValue(QStringLiteral("CLIENT_PACK_ID"), id(FClient_pack_id));
        q->setValue(QStringLiteral("IS_CURATOR_HID"), 0);
        q->setValue(QStringLiteral("CLIENT_ID"), id(picker.FClient_ID));
        q->post();
        frGroups->Refresh();
    } catch (const std::exception& e) {
        // A failed post leaves the dataset in its insert state. Cancelling drops the rejected row,
        // so the grid is back in browse state before the message is shown.
        if (q && q->state() != dataset::State::Browse)
            q->cancel();
        ShowErrorMessage(QStringLiteral("canaddclienttopack"), QString::fromUtf8(e.what()));
    }
    updateDelete();
}

} // namespace tarvik
