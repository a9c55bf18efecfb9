/*
 * Shows the users with a checkable list of groups beside them, and edits one user in a dialog.
 * Opening the list, moving to a stored row or posting one reloads the groups, while a check made
 * by hand goes to the database at once. The flag m_loadingGroups keeps the two apart, since
 * filling the list raises the same signal as a click. The dialog's two password edits are bound to
 * no field: on closing with OK they are compared, and a typed password goes into the row as a
 * digest.
 */
#include "tarvik/settings/uSEC_USERS.h"

#include "common/digest/digest.h"
#include "common/types/variant_values.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/UDBGrid.h"
#include "tarvik/controls/align.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/input_query.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/screen_windows.h"
#include "tarvik/core/session.h"
#include "tarvik/forms/uGeo.h"
#include "tarvik/forms/uGeoGrid.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QSplitter>
#include <QVBoxLayout>

namespace tarvik {

namespace {

QLabel* label(QWidget* parent, const char* name, const QString& text, int x, int y)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(x, y, 300, 16);
    return l;
}

// Works for any control class that can be built from a parent and has SetDataField. The text of a
// check box is not set here, so the caller adds it afterwards.
template <class C> C* bound(QWidget* parent, const char* name, const char* field, const QRect& r)
{
    auto* c = new C(parent);
    c->setObjectName(QLatin1String(name));
    c->SetDataField(QLatin1String(field));
    c->setGeometry(r);
    return c;
}

} // namespace

bool SecurityWindowAllowed(const QString& table)
{
    // Asks for action 'S' with 0 as the group. A result of 1 grants; a null converts to 0 and so
    // refuses. An exception from the select is not caught here and reaches the caller.
    const QVariant r =
        SqlExecValue(QStringLiteral("select RESULT from GET_PRIVILEGE_FOR_USER(:TABLE_NAME, 0, 'S')"), {table});
    if (r.toInt() == 1)
        return true;
    if (TUDBDialogs* dlg = MainGridFrameSources().dlg)
        dlg->Error(dlg->GetMessage(QStringLiteral("nosecurityright")));
    return false;
}

TfSEC_USERS::TfSEC_USERS(QWidget* owner) : TfDicEx(owner)
{
    setObjectName(QStringLiteral("fSEC_USERS"));
    setWindowTitle(QStringLiteral("Users"));
    // The window deletes itself on closing, so it must be created with new, and a raw pointer to
    // it is not valid after that.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(820, 480);
    acUserOptions = addFormAction(QStringLiteral("acUserOptions"));
    acUserOptions->setText(QStringLiteral("User options"));
    connect(acUserOptions, &QAction::triggered, this, &TfSEC_USERS::acUserOptionsExecute);

    // Users have no folders: the group list stands where the tree would.
    pGroups = new TUPanel(this);
    pGroups->setObjectName(QStringLiteral("pGroups"));
    auto* box = new QVBoxLayout(pGroups);
    box->setContentsMargins(4, 4, 4, 4);
    lGroups = new QLabel(QStringLiteral("Groups of the user"), pGroups);
    lGroups->setObjectName(QStringLiteral("lGroups"));
    clbGroups = new QListWidget(pGroups);
    clbGroups->setObjectName(QStringLiteral("clbGroups"));
    box->addWidget(lGroups);
    box->addWidget(clbGroups);
    // itemChanged is emitted for checks set by code as well as by the user. Without the flag,
    // loading a user's groups would write them straight back.
    connect(clbGroups, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        if (!m_loadingGroups)
            groupToggled(clbGroups->row(item), item->checkState() == Qt::Checked);
    });
    // The action and the group panel have to exist by now, because FormCreate puts them into the
    // menu and the splitter.
    ensureCreated();
}

void TfSEC_USERS::FormCreate()
{
    TfDicEx::FormCreate();
    frMaster->Editor = [](QWidget* owner) -> QDialog* { return new TfSEC_USERS_EDITOR(owner); };
    frMaster->pm->addAction(acUserOptions);
    frTree->hide();
    Splitter->addWidget(pGroups);
    // The data gets three parts of the stretch and the groups one. The indexes are looked up after
    // addWidget, since the panel has no place in the splitter before it.
    Splitter->setStretchFactor(Splitter->indexOf(pData), 3);
    Splitter->setStretchFactor(Splitter->indexOf(pGroups), 1);
    // The handler already installed is copied and called first; plain assignment would drop it.
    // AfterOpen and AfterPost are wrapped below in the same way.
    const TDataSetNotify base = frMaster->AfterInsert;
    frMaster->AfterInsert = [base](dataset::Query& q) {
        if (base)
            base(q);
        for (const char* f :
             {"IS_ENABLED", "CAN_SEE_LAST_IN_PRICE_ID", "SHOW_INACTIVE_GOODS_ID", "CAN_EDIT_SALE_PRICE_ID"})
            q.setValue(QLatin1String(f), 1);
    };
    const TDataSetNotify opened = frMaster->AfterOpen;
    frMaster->AfterOpen = [this, opened](dataset::Query& q) {
        if (opened)
            opened(q);
        // The digest field carries a new password to the database, never a stored one.
        if (TUDBGrid* grid = frMaster->GridDB(); grid && q.hasField(QStringLiteral("USER_PASSWORD"))) {
            grid->fieldDisplay(QStringLiteral("USER_PASSWORD")).visible = false;
            grid->setColumnHidden(q.fieldIndex(QStringLiteral("USER_PASSWORD")), true);
        }
        // Needed for an empty result too: there LoadGroups clears and disables the list.
        LoadGroups();
    };
    // A new or re-read row is current without a scroll.
    const TDataSetNotify posted = frMaster->AfterPost;
    frMaster->AfterPost = [this, posted](dataset::Query& q) {
        if (posted)
            posted(q);
        LoadGroups();
    };
}

void TfSEC_USERS::frMasterAfterScroll(dataset::Query& q)
{
    TfDicEx::frMasterAfterScroll(q);
    // A row being inserted is not stored yet and has no memberships to read. Its groups are loaded
    // by AfterPost.
    if (q.state() != dataset::State::Insert)
        LoadGroups();
}

void TfSEC_USERS::LoadGroups()
{
    m_loadingGroups = true;
    const bool rows = frMaster->hasRows();
    // The third column is 1 where a membership row exists and null where none does. The inner
    // "first 1" keeps the subselect to a single row even if a membership were stored twice.
    if (rows)
        LoadCheckListBox(
            QStringLiteral("select G.ID, G.NAME, (select first 1 1 from SEC_MEMBERSHIP M where M.GROUP_ID = G.ID "
                           "and M.USER_ID = :USER_ID) from SEC_GROUPS G order by G.NAME"),
            {id64(frMaster->ID())}, clbGroups);
    else
        clbGroups->clear();
    clbGroups->setEnabled(rows);
    m_loadingGroups = false;
}

void TfSEC_USERS::groupToggled(int row, bool checked)
{
    // Without a current user, or with a row of -1 for an item not in the list, there is nothing to
    // store.
    if (!frMaster->hasRows() || row < 0)
        return;
    // The group's id is read from the item's UserRole data, so whatever fills the list has to put
    // it there.
    const QVariant group = clbGroups->item(row)->data(Qt::UserRole);
    // Stored at once in its own transaction; a refusal is shown by the error handler.
    try {
        SqlExecValue(QStringLiteral("execute procedure SEC_MEMBERSHIP_SET(:USER_ID, :GROUP_ID, :IS_MEMBER)"),
                     {id64(frMaster->ID()), group, checked ? 1 : 0});
    } catch (const std::exception& e) {
        if (TUDBDialogs* dlg = MainGridFrameSources().dlg)
            dlg->Error(QString::fromUtf8(e.what()));
    }
}

void TfSEC_USERS::acUserOptionsExecute()
{
    if (!frMaster->hasRows() || !mainMenuWindows().userOptions)
        return;
    // The row is read again when the options window returns true; otherwise the grid is left
    // alone.
    if (mainMenuWindows().userOptions(this, frMaster->ID()))
        frMaster->Refresh();
}

TfSEC_USERS_EDITOR::TfSEC_USERS_EDITOR(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fSEC_USERS_EDITOR"));
    setWindowTitle(QStringLiteral("User"));
    resize(420, 330);
    lLogin = label(this, "lLogin", QStringLiteral("Login"), 8, 10);
    edLogin = bound<uGeo::TUDBEdit>(this, "edLogin", "USER_LOGIN", QRect(8, 28, 400, 24));
    lFullName = label(this, "lFullName", QStringLiteral("Full name"), 8, 58);
    edFullName = bound<uGeo::TUDBEdit>(this, "edFullName", "FULL_NAME", QRect(8, 76, 400, 24));
    lPass = label(this, "lPass", QStringLiteral("Password"), 8, 106);
    edPass = new QLineEdit(this);
    edPass->setObjectName(QStringLiteral("edPass"));
    edPass->setGeometry(8, 124, 195, 24);
    lConfPas = label(this, "lConfPas", QStringLiteral("Confirm"), 213, 106);
    edConfPas = new QLineEdit(this);
    edConfPas->setObjectName(QStringLiteral("edConfPas"));
    edConfPas->setGeometry(213, 124, 195, 24);
    // Typing in either edit marks the password as changed, so the flag alone says nothing about
    // the two being equal.
    for (QLineEdit* e : {edPass, edConfPas}) {
        e->setEchoMode(QLineEdit::Password);
        connect(e, &QLineEdit::textChanged, this, [this] { edPassChange(); });
    }
    chbIsEnabled = bound<TUDBCheckBox>(this, "chbIsEnabled", "IS_ENABLED", QRect(8, 158, 400, 22));
    chbIsEnabled->setText(QStringLiteral("Enabled"));
    chbCanSeeLastInPrice =
        bound<TUDBCheckBox>(this, "chbCanSeeLastInPrice", "CAN_SEE_LAST_IN_PRICE_ID", QRect(8, 184, 400, 22));
    chbCanSeeLastInPrice->setText(QStringLiteral("Sees the last incoming price"));
    chbShowInactiveGoods =
        bound<TUDBCheckBox>(this, "chbShowInactiveGoods", "SHOW_INACTIVE_GOODS_ID", QRect(8, 210, 400, 22));
    chbShowInactiveGoods->setText(QStringLiteral("Sees inactive goods"));
    chbCanEditSalePrice =
        bound<TUDBCheckBox>(this, "chbCanEditSalePrice", "CAN_EDIT_SALE_PRICE_ID", QRect(8, 236, 400, 22));
    chbCanEditSalePrice->setText(QStringLiteral("Edits the sale price"));
    SetAnchors(edLogin, akLeft | akTop | akRight);
    SetAnchors(edFullName, akLeft | akTop | akRight);
    InstallAligner(this);
    setActiveControl(edLogin);
}

void TfSEC_USERS_EDITOR::FormCreate()
{
    TfEditor::FormCreate();
    // Text changes made up to this point do not count as typing a new password.
    m_passwordChanged = false;
}

void TfSEC_USERS_EDITOR::done(int r)
{
    // Accepting and rejecting both pass through here. The result is noted before the base class
    // goes on with closing, because FormCloseQuery has no other way to tell OK from Cancel.
    m_closingWithOk = r == QDialog::Accepted;
    TfEditor::done(r);
}

void TfSEC_USERS_EDITOR::FormCloseQuery(bool& canClose)
{
    TfEditor::FormCloseQuery(canClose);
    // A refusal by the base class or a Cancel ends here, so a cancelled dialog neither compares
    // the passwords nor touches the row.
    if (!canClose || !m_closingWithOk)
        return;
    // Typing "abc" and "abd" keeps the dialog open with a message. Two empty edits are equal and
    // pass, which lets the other fields be edited without retyping the password.
    if (edPass->text() != edConfPas->text()) {
        canClose = false;
        if (TUDBDialogs* dlg = MainGridFrameSources().dlg)
            dlg->Error(dlg->GetMessage(QStringLiteral("pwdconfirm")));
        return;
    }
    // An empty pair never blanks a password: only a typed one is stored.
    dataset::Query* q = DataSource();
    if (m_passwordChanged && !edPass->text().isEmpty() && q && q->isActive()) {
        // A row that is merely being browsed has to enter edit state before a value is set. One
        // already in insert or edit state stays as it is, and posting is not done here.
        if (q->state() == dataset::State::Browse)
            q->edit();
        q->setValue(QStringLiteral("USER_PASSWORD"), MD5HexUTF8(edPass->text()));
    }
}

} // namespace tarvik
