/*
 * Lists the workstations beside a tree of their groups, and adds commands that save, load, copy,
 * paste or preset a workstation's interface. FormCreate builds the actions, hangs them into the
 * menus of grid and tree, and wraps the handlers already installed so that they still run first.
 * The commands take their target from the current row at the click and do nothing without one.
 * Errors from their own database calls are caught and shown through showError. The editors write
 * into the current row, and the identifier stored there comes from the same function that later
 * picks out this computer's row.
 */
#include "tarvik/settings/uSEC_WORKSTATIONS.h"

#include "common/fbexception/db_error_translation.h"
#include "common/sql/sql_helpers.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/more_controls.h"
#include "tarvik/core/fire_data.h"
#include "tarvik/core/form_registry.h"
#include "tarvik/core/machine_id.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/screen_windows.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/settings/front_layout_file.h"

#include <QFileDialog>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

namespace tarvik {

namespace {

const QString kFrontFilter = QStringLiteral("Front Interface (*.front)");

// The text of a control of the window in the user's language, or the fallback.
QString caption(const QString& form, const QString& control, const QString& fallback)
{
    // A caption that is missing or null gives way to the fallback.
    const TDataComponent* c = FireData().GetDataComponent(MainGridFrameSources().UserLngID, form, control);
    return c && c->Caption.isValid() && !c->Caption.isNull() ? c->Caption.toString() : fallback;
}

QString message(const char* key)
{
    TUDBDialogs* dlg = MainGridFrameSources().dlg;
    // Without a dialogs object the key itself is returned, so the callers still have a text to
    // show.
    return dlg ? dlg->GetMessage(QLatin1String(key)) : QLatin1String(key);
}

// A database refusal in the user's words (its message key), the server's text as detail.
void showError(const std::exception& e)
{
    TUDBDialogs* dlg = MainGridFrameSources().dlg;
    if (!dlg)
        return;
    // A UFBException already carries the user's message and is shown as it is. An fbsql::Error is
    // translated first, and any other exception has its own text and no detail.
    if (const auto* fb = dynamic_cast<const UFBException*>(&e)) {
        dlg->Error(fb->message(), fb->NativMessage);
    } else if (const auto* db = dynamic_cast<const fbsql::Error*>(&e)) {
        const TranslatedDbError t = TranslateDbError(*db);
        dlg->Error(t.error.message(), t.error.NativMessage);
    } else {
        dlg->Error(QString::fromUtf8(e.what()));
    }
}

// The file dialog of a layout file: the program's own, alike on every desktop.
QString chooseFront(QWidget* owner, bool save)
{
    QFileDialog d(owner);
    d.setObjectName(save ? QStringLiteral("sdFront") : QStringLiteral("odFront"));
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setNameFilter(kFrontFilter);
    d.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving accepts a name that does not exist yet, opening insists on an existing file.
    d.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // A name typed without an extension gets this one: "shop" becomes "shop.front".
    d.setDefaultSuffix(QStringLiteral("front"));
    // An empty result stands for a cancelled dialog, and both callers stop on it.
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
        return {};
    return d.selectedFiles().first();
}

QLabel* label(QWidget* parent, const char* name, const QString& text, int x, int y, int w)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(x, y, w, 16);
    return l;
}

}  // namespace

// An identifier function installed in the main window's actions goes before machineIdentifier(0).
// The bold row and the editor's button both come through here, so the stored and the compared
// identifiers are made the same way; taking either from elsewhere could leave this computer's row
// unmarked.
QString ThisMachineIdentifier()
{
    if (const auto& id = mainWindowActions().machineIdentifier)
        return id();
    return machineIdentifier(0);
}

TfSEC_WORKSTATIONS::TfSEC_WORKSTATIONS(QWidget* owner) : TfDicEx(owner)
{
    setObjectName(QStringLiteral("fSEC_WORKSTATIONS"));
    setWindowTitle(QStringLiteral("Workstations"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(820, 520);
    ensureCreated();
}

QString TfSEC_WORKSTATIONS::thisMachine() const { return ThisMachineIdentifier(); }

// Returns an empty string when there is no current row, so the notices can be put together without
// a further check.
QString TfSEC_WORKSTATIONS::currentName() const
{
    dataset::Query* q = frMaster->qr();
    return q && q->isActive() && frMaster->hasRows() ? q->value(QStringLiteral("NAME")).toString() : QString();
}

void TfSEC_WORKSTATIONS::FormCreate()
{
    TfDicEx::FormCreate();
    const QString form = objectName();
    frMaster->Editor = [](QWidget* o) -> QDialog* { return new TfSEC_WORKSTATIONS_EDITOR(o); };
    frTree->Editor = [](QWidget* o) -> QDialog* { return new TfSEC_WORKSTATIONS_GRP_EDITOR(o); };
    // The caption is looked up under the menu item's name (miSaveFront), while the action itself
    // is named acSaveFront. Renaming one of them does not rename the other.
    const auto make = [&](const char* name, const char* menuName, const QString& text, auto slot) {
        auto* a = new QAction(caption(form, QLatin1String(menuName), text), this);
        a->setObjectName(QLatin1String(name));
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    acSaveFront = make("acSaveFront", "miSaveFront", QStringLiteral("Save the interface to a file..."),
                       &TfSEC_WORKSTATIONS::acSaveFrontExecute);
    acLoadFront = make("acLoadFront", "miLoadFront", QStringLiteral("Load the interface from a file..."),
                       &TfSEC_WORKSTATIONS::acLoadFrontExecute);
    acWorkstationOptions = make("acWorkstationOptions", "miWorkstationOptions", QStringLiteral("Workstation options"),
                                &TfSEC_WORKSTATIONS::acWorkstationOptionsExecute);
    acCopyInterfaceProperties = make("acCopyInterfaceProperties", "miCopyInterfaceProperties",
                                     QStringLiteral("Copy the interface"),
                                     &TfSEC_WORKSTATIONS::acCopyInterfacePropertiesExecute);
    acCopyInterfaceProperties->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    acPastInterfaceProperties = make("acPastInterfaceProperties", "miPastInterfaceProperties",
                                     QStringLiteral("Paste the interface"),
                                     &TfSEC_WORKSTATIONS::acPastInterfacePropertiesExecute);
    acPastInterfaceProperties->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    acRplBase = make("acRplBase", "miRplBase", QStringLiteral("Make the branch database"),
                     &TfSEC_WORKSTATIONS::acRplBaseExecute);
    // A shortcut normally acts in the whole window. Limited to the grid's frame and its children,
    // Ctrl+C and Ctrl+V keep their usual meaning in text fields elsewhere. The actions must be
    // added to the frame, since this context is judged by the widget that holds them.
    for (QAction* a : {acCopyInterfaceProperties, acPastInterfaceProperties}) {
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        frMaster->addAction(a);
    }

    QMenu* pm = frMaster->pm;
    pm->addSeparator();
    pm->addAction(acSaveFront);
    pm->addAction(acLoadFront);
    pm->addSeparator();
    pm->addAction(acWorkstationOptions);
    // The submenu is appended at the menu's current end, so the place of this call decides that it
    // stands between the options and the copy commands.
    createSchemaMenu();
    pm->addAction(acCopyInterfaceProperties);
    pm->addAction(acPastInterfaceProperties);
    frTree->pm->addSeparator();
    frTree->pm->addAction(acRplBase);
    // -1 stands for nothing copied yet; pasting refuses any id of 0 or less.
    FSelectedWSIDForCopyInterfaceProperties = -1;

    // A new workstation starts as a local one.
    const TDataSetNotify inserted = frMaster->AfterInsert;
    frMaster->AfterInsert = [inserted](dataset::Query& q) {
        if (inserted)
            inserted(q);
        q.setValue(QStringLiteral("IS_REMOTE_DEVICE"), 0);
    };
    // A new group is a local one with no offset.
    const TDataSetNotify treeInserted = frTree->AfterInsert;
    frTree->AfterInsert = [treeInserted](dataset::Query& q) {
        if (treeInserted)
            treeInserted(q);
        q.setValue(QStringLiteral("IS_REMOTE"), 0);
    };
    // This computer's row stands out in bold.
    frMaster->GridOnDrawColumnCell = [this](QStyleOptionViewItem& option, const QModelIndex& index) {
        dataset::Query* q = frMaster->qr();
        if (!q || !q->isActive())
            return;
        // If the query has no HARD_ID column the index is negative and nothing is made bold.
        const int field = q->fieldIndex(QStringLiteral("HARD_ID"));
        // The cell is read by the painted row's index, because the row being drawn need not be the
        // current one.
        if (field >= 0 && index.row() < q->rowCount() && q->cellValue(index.row(), field).toString() == thisMachine())
            option.font.setBold(true);
    };
    // After a row action the current row may be another group's: its options right again.
    const TAfterActionExecutedEvent acted = frMaster->GridOnAction;
    frMaster->GridOnAction = [this, acted](QObject* s, TEditAction a) {
        if (acted)
            acted(s, a);
        ApplyMasterRights();
    };

    // A popup is a window of its own, which is why ShowNotice places it in screen coordinates. Qt
    // closes it on a click outside, so no code here has to hide it.
    pnlNotice = new QFrame(this, Qt::Popup);
    pnlNotice->setObjectName(QStringLiteral("pnlNotice"));
    pnlNotice->setFrameShape(QFrame::Box);
}

void TfSEC_WORKSTATIONS::createSchemaMenu()
{
    TResults rows;
    try {
        if (fbsql::Connection* db = frMaster->DataBase())
            DBSelectRows(*db, QStringLiteral("select ID, NAME from INT_DEF_CONTROLS_SCHEMA order by NAME"), {}, rows);
    } catch (const std::exception& e) {
        // The error is shown and goes no further, so the rest of the menu is still built.
        showError(e);
    }
    // With no schemas, or no connection to read them from, neither the submenu nor its separator
    // is added.
    if (rows.empty())
        return;
    miSetDeaultProperties = frMaster->pm->addMenu(
        caption(objectName(), QStringLiteral("miSetDeaultProperties"), QStringLiteral("Default interface")));
    miSetDeaultProperties->setObjectName(QStringLiteral("miSetDeaultProperties"));
    for (const QVariantList& r : rows) {
        // Each schema goes to the top, so the list ends in descending name order.
        auto* a = new QAction(r.value(1).toString(), miSetDeaultProperties);
        a->setData(r.value(0));
        // A null "before" makes insertAction append, which serves the first schema. Rows A, B, C
        // give A, then B A, then C B A.
        const QList<QAction*> present = miSetDeaultProperties->actions();
        miSetDeaultProperties->insertAction(present.isEmpty() ? nullptr : present.first(), a);
        // The action carries its schema id in its data, and the id is read at the click.
        connect(a, &QAction::triggered, this, [this, a] { ApplyDefaultSchema(a->data().toLongLong()); });
    }
    frMaster->pm->addSeparator();
}

void TfSEC_WORKSTATIONS::ApplyMasterRights()
{
    TfDicEx::ApplyMasterRights();
    // The action is null until FormCreate has made it, so an earlier call ends after the base
    // class's part.
    if (!acWorkstationOptions)
        return;
    // Starts as refused: no rows, a failed query or a result other than 1 all leave the options
    // disabled.
    bool allowed = false;
    if (frMaster->hasRows()) {
        QString table = QStringLiteral("SEC_WORKSTATIONS");
        // The name is passed by reference and may come back changed; an empty one is set back to
        // the default, as the privilege query needs a table.
        GetTreeTableName(table);
        if (table.isEmpty())
            table = QStringLiteral("SEC_WORKSTATIONS");
        try {
            // The right is asked for the current row's group with action 'U'. Two rows of
            // different groups can therefore give different answers, and the state has to be
            // worked out again when the current row changes.
            const QVariant r = SqlExecValue(QStringLiteral("select RESULT from GET_PRIVILEGE_FOR_USER(:TABLE_NAME, :DATA_GRP_ID, :ACT)"),
                                            {table, frMaster->qr()->value(QStringLiteral("GRP_ID")), QStringLiteral("U")});
            allowed = r.toInt() == 1;
        } catch (const std::exception& e) {
            showError(e);
        }
    }
    acWorkstationOptions->setEnabled(allowed);
}

void TfSEC_WORKSTATIONS::acWorkstationOptionsExecute()
{
    // The enabled state holds the right found by ApplyMasterRights, so a direct call is refused
    // just as a click would be.
    if (frMaster->ID() <= 0 || !acWorkstationOptions->isEnabled())
        return;
    // The handler in the main window's actions goes first and receives the id alone. The other one
    // also gets this window, and with neither installed nothing happens.
    if (const auto& run = mainWindowActions().runWorkstationOptions)
        run(frMaster->ID());
    else if (const auto& w = mainMenuWindows().workstationOptions)
        w(this, frMaster->ID());
}

void TfSEC_WORKSTATIONS::acSaveFrontExecute()
{
    // Taken before the file dialog opens, so the row chosen at the click is the one saved.
    const std::int64_t ws = frMaster->ID();
    if (ws <= 0 || !frMaster->DataBase())
        return;
    const QString file = chooseFront(this, true);
    if (file.isEmpty())
        return;
    try {
        SaveFrontFile(*frMaster->DataBase(), ws, file);
    } catch (const std::exception& e) {
        showError(e);
    }
}

void TfSEC_WORKSTATIONS::acLoadFrontExecute()
{
    const std::int64_t ws = frMaster->ID();
    if (!frMaster->hasRows() || ws <= 0 || !frMaster->DataBase())
        return;
    const QString file = chooseFront(this, false);
    if (file.isEmpty())
        return;
    try {
        LoadFrontFile(*frMaster->DataBase(), ws, file);
    } catch (const datapacket::DataPacketError& e) {
        // A file that cannot be read as a layout gets its own message, with the reader's text as
        // detail. This handler stands before the general one because handlers are tried in order.
        if (TUDBDialogs* dlg = MainGridFrameSources().dlg)
            dlg->Error(message("badfrontfile"), QString::fromUtf8(e.what()));
    } catch (const std::exception& e) {
        showError(e);
    }
}

void TfSEC_WORKSTATIONS::acCopyInterfacePropertiesExecute()
{
    if (!frMaster->hasRows() || frMaster->ID() <= 0)
        return;
    // Just the id is kept. The properties are read when pasting, so a change made to the source in
    // between is pasted too.
    FSelectedWSIDForCopyInterfaceProperties = frMaster->ID();
    ShowNotice(currentName() + QStringLiteral(" - ") + message("interfacepropertiescopied"));
}

void TfSEC_WORKSTATIONS::acPastInterfacePropertiesExecute()
{
    const std::int64_t to = frMaster->hasRows() ? frMaster->ID() : 0;
    const std::int64_t from = FSelectedWSIDForCopyInterfaceProperties;
    // After copying workstation 5, pasting on 5 does nothing and pasting on 7 calls the procedure
    // with 5 and 7. The source stays remembered, so it can be pasted on further rows.
    if (to <= 0 || from <= 0 || to == from)
        return;
    try {
        SqlExecValue(QStringLiteral("execute procedure COPY_INTERFACE_OPTIONS(:WS_ID_FROM, :WS_ID_TO)"),
                     {QVariant::fromValue<qlonglong>(from), QVariant::fromValue<qlonglong>(to)});
    } catch (const std::exception& e) {
        showError(e);
        // Leaves before the notice, which would otherwise report success after an error.
        return;
    }
    ShowNotice(currentName() + QStringLiteral(" - ") + message("interfacepropertiesapplyed"));
}

void TfSEC_WORKSTATIONS::ApplyDefaultSchema(std::int64_t schemaId)
{
    // The target is the row current at the click, while the schema comes from the chosen menu
    // item.
    const std::int64_t ws = frMaster->hasRows() ? frMaster->ID() : 0;
    if (ws <= 0)
        return;
    try {
        SqlExecValue(QStringLiteral("execute procedure APPLY_DEF_INTERFACE_PROPERTIES(:DEF_SCHEMA_ID, :WS_ID)"),
                     {QVariant::fromValue<qlonglong>(schemaId), QVariant::fromValue<qlonglong>(ws)});
    } catch (const std::exception& e) {
        showError(e);
    }
}

void TfSEC_WORKSTATIONS::acRplBaseExecute()
{
    // This command works on the current group of the tree, not on the workstation selected in the
    // grid.
    const std::int64_t grp = frTree->ID();
    if (grp <= 0)
        return;
    if (const auto& make = mainWindowActions().createReplicaDatabase) {
        dataset::Query* t = frTree->qr();
        // The name is only passed along; it is empty when the tree's query is not open.
        make(this, grp, t && t->isActive() ? t->value(QStringLiteral("NAME")).toString() : QString());
    }
}

void TfSEC_WORKSTATIONS::ShowNotice(const QString& text)
{
    // The panel is used again for each notice. Without this the old labels would stay in it
    // underneath the new one.
    qDeleteAll(pnlNotice->findChildren<QLabel*>(Qt::FindDirectChildrenOnly));
    lNotice = new QLabel(text, pnlNotice);
    lNotice->setObjectName(QStringLiteral("lNotice"));
    QFont f = lNotice->font();
    f.setBold(true);
    lNotice->setFont(f);
    lNotice->setWordWrap(true);
    // The width is fixed before adjustSize, so that a long text wraps and adds height. With the
    // margin of 5 on both sides, 290 fills the panel's 300, and a label 32 high gives a panel of
    // 42.
    lNotice->setFixedWidth(290);
    lNotice->move(5, 5);
    lNotice->adjustSize();
    pnlNotice->resize(300, lNotice->height() + 10);
    // The notice keeps 60 pixels from the right edge and 80 from the bottom. In a window of 820 by
    // 520, a panel of 300 by 42 lands at 460, 398 before the conversion to screen coordinates.
    pnlNotice->move(mapToGlobal(QPoint(width() - pnlNotice->width() - 60, height() - pnlNotice->height() - 80)));
    // A child added to a parent that is already visible does not show by itself.
    lNotice->show();
    pnlNotice->show();
}

// ---- editors ---------------------------------------------------------------------

TfSEC_WORKSTATIONS_EDITOR::TfSEC_WORKSTATIONS_EDITOR(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fSEC_WORKSTATIONS_EDITOR"));
    setWindowTitle(QStringLiteral("Workstation"));
    resize(460, 230);
    label(this, "lNAME", QStringLiteral("Name"), 8, 8, 300);
    auto* name = new TUDBEdit(this);
    name->setObjectName(QStringLiteral("edNAME"));
    name->SetDataField(QStringLiteral("NAME"));
    name->setGeometry(8, 26, 444, 24);
    label(this, "lHARD_ID", QStringLiteral("Machine identifier"), 8, 56, 300);
    auto* hard = new TUDBEdit(this);
    hard->setObjectName(QStringLiteral("edHARD_ID"));
    hard->SetDataField(QStringLiteral("HARD_ID"));
    hard->setGeometry(8, 74, 330, 24);
    btGetHardId = new QPushButton(QStringLiteral("Get Hard ID"), this);
    btGetHardId->setObjectName(QStringLiteral("btGetHardId"));
    btGetHardId->setGeometry(344, 74, 108, 24);
    connect(btGetHardId, &QPushButton::clicked, this, &TfSEC_WORKSTATIONS_EDITOR::btGetHardIdClick);
    label(this, "lSubdivision_ID", QStringLiteral("Subdivision"), 8, 104, 300);
    // Both subdivision fields use the same table and the same picker and differ in name, field and
    // height on the form. The combo is returned so that the caller can adjust it.
    const auto lookup = [this](const char* name, const char* field, int y) {
        auto* e = new TUDBLookupCombo(this);
        e->setObjectName(QLatin1String(name));
        e->SetDataField(QLatin1String(field));
        e->LookupTable = QStringLiteral("DIC_SUBDIVISION");
        e->LookupResultField = QStringLiteral("NAME");
        e->setGeometry(8, y, 444, 24);
        // Copied into a string that the click handler keeps, since the handler runs long after
        // this lambda has returned.
        const QString f = QLatin1String(field);
        e->OnBtnClick = [e, f](QObject*) {
            dataset::Query* q = e->DataSource();
            const TTableFormClass& cls = FindTableFormClass(QStringLiteral("DIC_SUBDIVISION"));
            // With no row, or no window registered for the table, the button does nothing.
            if (!q || !cls)
                return;
            const QVariant current = q->value(f);
            const QVariant picked = GetRecordEx(
                current, [&cls] { return qobject_cast<TfDicEx*>(cls(nullptr)); }, nullptr, QString(), false, nullptr, e,
                false);
            // A cancelled choice or the same subdivision again leaves the row untouched, so it
            // does not enter edit state for nothing.
            if (!picked.isValid() || picked.isNull() || picked == current)
                return;
            if (q->state() == dataset::State::Browse)
                q->edit();
            q->setValue(f, picked);
        };
        return e;
    };
    lookup("edSubdivision_ID", "SUBDIVISION_ID", 122);
    // This combo is bound to its field but hidden. It would cover the heights 152 to 176, where
    // the check box below starts at 156.
    lookup("edADDITIONAL_SUBDIV_ID", "ADDITIONAL_SUBDIV_ID", 152)->hide();
    auto* remote = new TUDBCheckBox(this);
    remote->setObjectName(QStringLiteral("cbIS_REMOTE_DEVICE"));
    remote->SetDataField(QStringLiteral("IS_REMOTE_DEVICE"));
    // The checked and unchecked values match the 0 that AfterInsert writes into a new workstation.
    remote->SetValueChecked(QStringLiteral("1"));
    remote->SetValueUnchecked(QStringLiteral("0"));
    remote->setText(QStringLiteral("Remote device"));
    remote->setGeometry(8, 156, 300, 22);
    setActiveControl(name);
}

void TfSEC_WORKSTATIONS_EDITOR::btGetHardIdClick()
{
    dataset::Query* q = DataSource();
    if (!q)
        return;
    if (q->state() == dataset::State::Browse)
        q->edit();
    // Replaces whatever the field held with the identifier of the computer the program is running
    // on, so the button suits the case where that computer is the workstation being edited.
    q->setValue(QStringLiteral("HARD_ID"), ThisMachineIdentifier());
}

TfSEC_WORKSTATIONS_GRP_EDITOR::TfSEC_WORKSTATIONS_GRP_EDITOR(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fSEC_WORKSTATIONS_GRP_EDITOR"));
    setWindowTitle(QStringLiteral("Workstation group"));
    resize(400, 160);
    label(this, "lNAME", QStringLiteral("Name"), 8, 8, 300);
    auto* name = new TUDBEdit(this);
    name->setObjectName(QStringLiteral("edNAME"));
    name->SetDataField(QStringLiteral("NAME"));
    name->setGeometry(8, 26, 384, 24);
    edIS_REMOTE = new TUDBCheckBox(this);
    edIS_REMOTE->setObjectName(QStringLiteral("edIS_REMOTE"));
    edIS_REMOTE->SetDataField(QStringLiteral("IS_REMOTE"));
    edIS_REMOTE->SetValueChecked(QStringLiteral("1"));
    edIS_REMOTE->SetValueUnchecked(QStringLiteral("0"));
    edIS_REMOTE->setText(QStringLiteral("Remote site"));
    edIS_REMOTE->setGeometry(8, 58, 300, 22);
    // clicked is emitted for the user's clicks and not when code sets the mark, so a mark loaded
    // from the row does not reach the handler this way.
    connect(edIS_REMOTE, &QCheckBox::clicked, this, &TfSEC_WORKSTATIONS_GRP_EDITOR::edIS_REMOTEClick);
    lREMOTE_OFFSET = label(this, "lREMOTE_OFFSET", QStringLiteral("Database offset"), 8, 88, 300);
    edREMOTE_OFFSET = new QLineEdit(this);
    edREMOTE_OFFSET->setObjectName(QStringLiteral("edREMOTE_OFFSET"));
    edREMOTE_OFFSET->setReadOnly(true);
    edREMOTE_OFFSET->setGeometry(8, 106, 160, 24);
    setActiveControl(name);
}

void TfSEC_WORKSTATIONS_GRP_EDITOR::FormShow()
{
    TfEditor::FormShow();
    // Six decimals are always shown: 2 reads "2.000000", and a null offset reads "0.000000".
    if (dataset::Query* q = DataSource())
        edREMOTE_OFFSET->setText(QString::number(q->value(QStringLiteral("REMOTE_OFFSET")).toDouble(), 'f', 6));
    // Called by hand to bring the offset and the check box into line with the row just shown.
    edIS_REMOTEClick();
}

void TfSEC_WORKSTATIONS_GRP_EDITOR::edIS_REMOTEClick()
{
    // The mark can be cleared here, never set: a group becomes remote by its replica.
    const bool remote = edIS_REMOTE->isChecked();
    // Clearing the mark hides the offset and disables the check box in the same click, so it
    // cannot be set again by another click while the dialog stays open.
    lREMOTE_OFFSET->setVisible(remote);
    edREMOTE_OFFSET->setVisible(remote);
    edIS_REMOTE->setEnabled(remote);
}

}  // namespace tarvik
