#include "tarvik/settings/uSEC_GROUPS.h"

#include "common/types/variant_values.h"
#include "common/util/text.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/align.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/input_query.h"
#include "tarvik/controls/more_controls.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/forms/uGeo.h"
#include "tarvik/forms/uGeoGrid.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QScrollArea>
#include <QSplitter>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace tarvik {

namespace {

// A node still to be filled from the database when it is expanded.
constexpr int kPlaceholder = -1;

const char* const kDataBoxes[] = {"chbS", "chbI", "chbU", "chbD", "chbUP", "chbDOWN"};
const char* const kDataCaptions[] = {"See", "Insert", "Update", "Delete", "Post", "Unpost"};

// The captions the boxes carry until the interface texts give them their own.
QString defaultCaption(const QString& key)
{
    static const QHash<QString, QString> known = {
        {QStringLiteral("CAN_CALC_OUT_PRICES"), QStringLiteral("Allow set out prices")},
        {QStringLiteral("CAN_CHANGE_CNT_WEIGHT"), QStringLiteral("Allow Change Count for Weight")},
        {QStringLiteral("CAN_CRM_EMPLOYEE_FILTER"), QStringLiteral("Allow crm employee filter")},
        {QStringLiteral("CAN_NOT_PRINT_CHECK"), QStringLiteral("Allow not print check")},
        {QStringLiteral("ALLOW_DONT_SCAN_GOOD_EXCISES"), QStringLiteral("Allow don't scan good excises")},
        {QStringLiteral("CAN_SET_HAND_RESULT_TERMINAL"), QStringLiteral("Allow set hand result terminal payment")},
        {QStringLiteral("CAN_SET_FT_TRAIN_WITHOUT_PAY"),
         QStringLiteral("Can add client to training without pack payment")},
        {QStringLiteral("IS_FRONT_ADMIN"), QStringLiteral("Administrator window")},
        {QStringLiteral("IS_BACK_ALLOW"), QStringLiteral("Back allow")},
        {QStringLiteral("IS_PAYMENT"), QStringLiteral("Payment window")},
        {QStringLiteral("CAN_CASH"), QStringLiteral("Cash")},
        {QStringLiteral("CAN_CARD"), QStringLiteral("Card")},
        {QStringLiteral("CAN_BANK"), QStringLiteral("Bank")},
        {QStringLiteral("CAN_BONUS"), QStringLiteral("Bonus")},
        {QStringLiteral("CAN_CERTIFICATE"), QStringLiteral("Can pay by certificate")},
        {QStringLiteral("IS_FRONT_OPERATOR"), QStringLiteral("Front window")},
        {QStringLiteral("CAN_CHANGE_CLIENT_BY_CARD"), QStringLiteral("by card")},
        {QStringLiteral("CAN_CHANGE_CLIENT_BY_LIST"), QStringLiteral("from list")},
        {QStringLiteral("CAN_PRINT_WITHOUT_ORDER"), QStringLiteral("Allow print cheque without order")},
        {QStringLiteral("CAN_PRINT_WITH_ZERO_PRICE"), QStringLiteral("Allow sale zero price")},
        {QStringLiteral("CAN_PREPRINT_WITHOUT_ORDER"), QStringLiteral("Allow print precheque without order")},
        {QStringLiteral("CAN_REFUSE_AFTER_PRINT"), QStringLiteral("Allow refuse after cheque")},
        {QStringLiteral("CAN_REFUSE_AFTER_PREPRINT"), QStringLiteral("Allow refuse after precheque")},
        {QStringLiteral("CAN_MODIFY_AFTER_PREPRINT"), QStringLiteral("Add positions after preprint")},
        {QStringLiteral("IS_FISCAL_OPERATOR"), QStringLiteral("Allow fiscal operations")},
        {QStringLiteral("CAN_CASH_DOCS"), QStringLiteral("Allow cash operations")},
        {QStringLiteral("CAN_TIMER_ON_OFF"), QStringLiteral("Toggle Timer")},
        {QStringLiteral("CAN_DOWN_TIMER"), QStringLiteral("Toggle Down Timer")},
        {QStringLiteral("CAN_REPRINT"), QStringLiteral("Can print cheque copy")},
        {QStringLiteral("CAN_HOLDS_CHECK"), QStringLiteral("Can hold checks")},
        {QStringLiteral("CAN_SEE_ALL_HOLDED_CHECKS"), QStringLiteral("Can see all holded checks")},
        {QStringLiteral("CAN_DO_UID_OPERATIONS"), QStringLiteral("Can do uid operations")},
    };
    if (const auto it = known.constFind(key); it != known.constEnd())
        return *it;
    QString text = key.toLower().replace(QLatin1Char('_'), QLatin1Char(' '));
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

void showError(const std::exception& e)
{
    if (TUDBDialogs* dlg = MainGridFrameSources().dlg)
        dlg->Error(QString::fromUtf8(e.what()));
}

} // namespace

TfSEC_GROUPS::TfSEC_GROUPS(QWidget* owner) : TfDicEx(owner)
{
    setObjectName(QStringLiteral("fSEC_GROUPS"));
    setWindowTitle(QStringLiteral("User groups"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(980, 560);
    Kelvo = CmdLineSwitchPresent(QStringLiteral("kelvo"));

    pcPrivileges = new QTabWidget(this);
    pcPrivileges->setObjectName(QStringLiteral("pcPrivileges"));

    tsMenuModes = new QWidget;
    tsMenuModes->setObjectName(QStringLiteral("tsMenuModes"));
    auto* mm = new QVBoxLayout(tsMenuModes);
    clbMenuModes_NTR = new QListWidget(tsMenuModes);
    clbMenuModes_NTR->setObjectName(QStringLiteral("clbMenuModes_NTR"));
    mm->addWidget(clbMenuModes_NTR);
    pcPrivileges->addTab(tsMenuModes, QStringLiteral("Menu modes"));
    connect(clbMenuModes_NTR, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        if (m_loading || !frMaster->hasRows())
            return;
        try {
            SqlExecValue(QStringLiteral("execute procedure SEC_MM_PRIVILEGES_U(:ACT, :GROUP_ID, :NAME)"),
                         {item->checkState() == Qt::Checked ? QStringLiteral("i") : QStringLiteral("d"),
                          id64(GroupID()), item->text()});
        } catch (const std::exception& e) {
            showError(e);
        }
    });

    tsWorkstations = new QWidget;
    tsWorkstations->setObjectName(QStringLiteral("tsWorkstations"));
    auto* ws = new QVBoxLayout(tsWorkstations);
    clbWorkstations = new QListWidget(tsWorkstations);
    clbWorkstations->setObjectName(QStringLiteral("clbWorkstations"));
    ws->addWidget(clbWorkstations);
    pcPrivileges->addTab(tsWorkstations, QStringLiteral("Workstations"));
    connect(clbWorkstations, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        if (m_loading || !frMaster->hasRows())
            return;
        try {
            SqlExecValue(QStringLiteral("execute procedure SEC_WS_PRIVILEGES_U(:ACT, :GROUP_ID, :NAME)"),
                         {item->checkState() == Qt::Checked ? QStringLiteral("i") : QStringLiteral("d"),
                          id64(GroupID()), item->text()});
        } catch (const std::exception& e) {
            showError(e);
        }
    });

    tsData = new QWidget;
    tsData->setObjectName(QStringLiteral("tsData"));
    auto* data = new QVBoxLayout(tsData);
    auto* choice = new QHBoxLayout;
    cbGroup = new QComboBox(tsData);
    cbGroup->setObjectName(QStringLiteral("cbGroup"));
    cbGroup->addItems({QStringLiteral("All"), QStringLiteral("Catalogues"), QStringLiteral("Journals"),
                       QStringLiteral("Security"), QStringLiteral("Languages"), QStringLiteral("Reports"),
                       QStringLiteral("Service tasks")});
    cbData = new QComboBox(tsData);
    cbData->setObjectName(QStringLiteral("cbData"));
    choice->addWidget(cbGroup, 1);
    choice->addWidget(cbData, 2);
    data->addLayout(choice);
    auto* body = new QHBoxLayout;
    treeData = new QTreeWidget(tsData);
    treeData->setObjectName(QStringLiteral("treeData"));
    treeData->setHeaderHidden(true);
    treeData->setContextMenuPolicy(Qt::ActionsContextMenu);
    pRights = new QWidget(tsData);
    pRights->setObjectName(QStringLiteral("pRights"));
    auto* strip = new QVBoxLayout(pRights);
    strip->setAlignment(Qt::AlignTop);
    for (int i = 0; i < 6; ++i) {
        chbData[i] = new QCheckBox(QLatin1String(kDataCaptions[i]), pRights);
        chbData[i]->setObjectName(QLatin1String(kDataBoxes[i]));
        strip->addWidget(chbData[i]);
        // Only a user's click stores: filling the boxes from the database does not.
        connect(chbData[i], &QCheckBox::clicked, this, [this] { chbClick(); });
    }
    body->addWidget(treeData, 3);
    body->addWidget(pRights, 2);
    data->addLayout(body, 1);
    pcPrivileges->addTab(tsData, QStringLiteral("Data"));
    acCopyToChild = addFormAction(QStringLiteral("acCopyToChild"));
    acCopyToChild->setText(QStringLiteral("Apply to the groups below"));
    treeData->addAction(acCopyToChild);
    connect(acCopyToChild, &QAction::triggered, this, &TfSEC_GROUPS::acCopyToChildExecute);
    connect(cbGroup, &QComboBox::currentIndexChanged, this, [this] { cbGroupChange(); });
    connect(cbData, &QComboBox::currentIndexChanged, this, [this] { cbDataChange(); });
    connect(treeData, &QTreeWidget::currentItemChanged, this, [this] { treeDataChange(); });
    connect(treeData, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* node) { loadChildren(node); });

    tsGeneral = flagTab(RightFamily::General, "tsGeneral", QStringLiteral("General"));
    tsFront = flagTab(RightFamily::Front, "tsFront", QStringLiteral("Front"));
    tsHotel = flagTab(RightFamily::Hotel, "tsHotel", QStringLiteral("Hotel"));
    tsShop = flagTab(RightFamily::Shop, "tsShop", QStringLiteral("Shop"));
    connect(pcPrivileges, &QTabWidget::currentChanged, this, [this] { pcPrivilegesChange(); });
    ensureCreated();
}

QWidget* TfSEC_GROUPS::flagTab(RightFamily family, const char* name, const QString& caption)
{
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QLatin1String(name));
    scroll->setWidgetResizable(true);
    auto* page = new QWidget;
    page->setObjectName(QLatin1String(name) + QStringLiteral("Page"));
    const QStringList& keys = RightKeys(family);
    int order = 0;
    for (const QString& key : keys) {
        auto* box = new QCheckBox(defaultCaption(key), page);
        box->setObjectName(QStringLiteral("chb") + key);
        box->setGeometry(8, order * 22 + 5, 420, 20);
        ++order;
        connect(box, &QCheckBox::clicked, this, [this, family, box] { chbFlagClick(family, box); });
    }
    page->setMinimumSize(440, order * 22 + 10);
    scroll->setWidget(page);
    pcPrivileges->addTab(scroll, caption);
    m_flagTabs.append({family, page});
    return scroll;
}

void TfSEC_GROUPS::FormCreate()
{
    TfDicEx::FormCreate();
    frMaster->Editor = [](QWidget* owner) -> QDialog* { return new TfSEC_GROUPS_EDITOR(owner); };
    frTree->hide();
    Splitter->addWidget(pcPrivileges);
    Splitter->setStretchFactor(Splitter->indexOf(pData), 2);
    Splitter->setStretchFactor(Splitter->indexOf(pcPrivileges), 3);
    const TDataSetNotify base = frMaster->AfterInsert;
    frMaster->AfterInsert = [base](dataset::Query& q) {
        if (base)
            base(q);
        q.setValue(QStringLiteral("IS_USE_DOC_RESTRICT_UD_ID"), 0);
        q.setValue(QStringLiteral("RESTRICT_DAYS_CNT_ID"), 0);
    };
    const TDataSetNotify opened = frMaster->AfterOpen;
    frMaster->AfterOpen = [this, opened](dataset::Query& q) {
        if (opened)
            opened(q);
        pcPrivilegesChange();
    };
    const TDataSetNotify posted = frMaster->AfterPost;
    frMaster->AfterPost = [this, posted](dataset::Query& q) {
        if (posted)
            posted(q);
        pcPrivilegesChange();
    };
}

void TfSEC_GROUPS::FormShow()
{
    TfDicEx::FormShow();
    for (const char* hidden : {"chbCAN_SHOW_CHECKS_FILTER_TABLE", "chbCAN_SHOW_CHECKS_FILTER_EMPLOYEE",
                               "chbCAN_SHOW_CHECKS_FILTER_CLIENT", "chbCAN_APPLY_DISCOUNT", "chbCAN_CANCEL_DISCOUNT"})
        if (QCheckBox* b = flagBox(QLatin1String(hidden)))
            b->hide();
    if (QCheckBox* crm = flagBox(QStringLiteral("chbCAN_CRM_EMPLOYEE_FILTER")))
        crm->setVisible(Kelvo);
    // The visible boxes stand one under another by tab order.
    for (const auto& [family, page] : m_flagTabs) {
        int order = 0;
        for (const QString& key : RightKeys(family))
            if (QCheckBox* b = flagBox(QStringLiteral("chb") + key); b && !b->isHidden())
                b->move(8, order++ * 22 + 5);
        page->setMinimumHeight(order * 22 + 10);
    }
    const QSignalBlocker block(cbGroup);
    cbGroup->setCurrentIndex(0);
    cbGroupChange();
    pcPrivileges->setCurrentWidget(tsMenuModes);
    pcPrivilegesChange();
}

QCheckBox* TfSEC_GROUPS::flagBox(const QString& name) const
{
    return pcPrivileges->findChild<QCheckBox*>(name);
}

std::int64_t TfSEC_GROUPS::GroupID() const
{
    return frMaster->ID();
}

void TfSEC_GROUPS::frMasterAfterScroll(dataset::Query& q)
{
    TfDicEx::frMasterAfterScroll(q);
    if (q.state() != dataset::State::Insert)
        pcPrivilegesChange();
}

void TfSEC_GROUPS::pcPrivilegesChange()
{
    const bool rows = frMaster->hasRows();
    pcPrivileges->setEnabled(rows);
    if (!rows)
        return;
    m_loading = true;
    try {
        QWidget* tab = pcPrivileges->currentWidget();
        if (tab == tsMenuModes)
            LoadCheckListBox(QStringLiteral("select GROUP_ID, NAME, GROUP_ID from SEC_MM_PRIVILEGES_S(:U)"),
                             {id64(GroupID())}, clbMenuModes_NTR);
        else if (tab == tsWorkstations)
            LoadCheckListBox(QStringLiteral("select GROUP_ID, NAME, GROUP_ID from SEC_WS_PRIVILEGES_S(:U)"),
                             {id64(GroupID())}, clbWorkstations);
        else if (tab == tsData)
            treeDataChange();
        for (const auto& [family, page] : m_flagTabs)
            if (tab->isAncestorOf(page))
                loadFlags(family, page);
    } catch (const std::exception& e) {
        m_loading = false;
        showError(e);
        return;
    }
    m_loading = false;
}

void TfSEC_GROUPS::loadFlags(RightFamily family, QWidget* tab)
{
    const QStringList& keys = RightKeys(family);
    QHash<QString, int> values;
    if (family == RightFamily::General) {
        TResults rows;
        SqlSelectRows(
            QStringLiteral("select NAME, OPTION_VALUE from SEC_GENERAL_PRIVILEGES where GROUP_ID = :GROUP_ID"),
            {id64(GroupID())}, rows);
        for (const QVariantList& r : rows)
            values.insert(r.value(0).toString().trimmed(), r.value(1).toInt());
    } else {
        // The keys are the fixed list above, each a column of the family's table.
        const QString table = family == RightFamily::Front   ? QStringLiteral("SEC_FRONT_PRIVILEGES")
                              : family == RightFamily::Hotel ? QStringLiteral("SEC_HOTEL_PRIVILEGES")
                                                             : QStringLiteral("SEC_SHOP_PRIVILEGES");
        TParams row;
        SqlSelectRow(QStringLiteral("select ") + keys.join(QStringLiteral(", ")) + QStringLiteral(" from ") + table +
                         QStringLiteral(" where GROUP_ID = :GROUP_ID"),
                     {id64(GroupID())}, row);
        for (int i = 0; i < keys.size() && i < row.size(); ++i)
            values.insert(keys[i], row[i].isNull() ? 0 : row[i].toInt());
    }
    for (const QString& key : keys)
        if (auto* box = tab->findChild<QCheckBox*>(QStringLiteral("chb") + key))
            box->setChecked(values.value(key) == 1);
}

void TfSEC_GROUPS::chbFlagClick(RightFamily family, QCheckBox* box)
{
    if (!frMaster->hasRows())
        return;
    const QString key = box->objectName().mid(3);
    const int value = box->isChecked() ? 1 : 0;
    try {
        if (family == RightFamily::Front)
            SqlExecValue(QStringLiteral("execute procedure FRONT_PRIVILEGES_SET(:G_ID, :KEY_, :VAL)"),
                         {id64(GroupID()), key, value});
        else
            SqlExecValue(QStringLiteral("execute procedure SEC_PRIVILEGE_SET(:FAMILY, :G_ID, :KEY_, :VAL)"),
                         {family == RightFamily::General ? QStringLiteral("GENERAL")
                          : family == RightFamily::Hotel ? QStringLiteral("HOTEL")
                                                         : QStringLiteral("SHOP"),
                          id64(GroupID()), key, value});
    } catch (const std::exception& e) {
        showError(e);
    }
}

void TfSEC_GROUPS::cbGroupChange()
{
    const QSignalBlocker block(cbData);
    cbData->clear();
    QList<QPair<QString, QString>> items;
    for (const QString& table : DataRightTables(cbGroup->currentIndex(), Kelvo)) {
        const QString form = QStringLiteral("f") + table;
        TParams row;
        QString caption;
        if (SqlSelectRow(
                QStringLiteral("select * from CONTROL_LOCALIZE_GET(:IN_USER_ID, :IN_FORM_NAME, :IN_CONTROL_NAME)"),
                {id64(CurrentSession().UserID()), form, form}, row) > 0)
            caption = row.value(0).toString();
        items.append({caption.isEmpty() ? table : caption, table});
    }
    std::sort(items.begin(), items.end(),
              [](const auto& a, const auto& b) { return a.first.localeAwareCompare(b.first) < 0; });
    for (const auto& [text, table] : items)
        cbData->addItem(text, table);
    cbData->setCurrentIndex(items.isEmpty() ? -1 : 0);
    cbDataChange();
}

void TfSEC_GROUPS::cbDataChange()
{
    const QSignalBlocker block(treeData);
    treeData->clear();
    const QString table = cbData->currentData().toString();
    for (int i = 4; i < 6; ++i)
        chbData[i]->setVisible(table.contains(QLatin1String("JOR")));
    if (table.isEmpty())
        return;
    auto* root = new QTreeWidgetItem(treeData, {FormMessage(QStringLiteral("root"))});
    root->setData(0, Qt::UserRole, 0);
    new QTreeWidgetItem(root, {QString()});
    root->child(0)->setData(0, Qt::UserRole, kPlaceholder);
    treeData->setCurrentItem(root);
    root->setExpanded(true);
    loadChildren(root);
    treeDataChange();
}

void TfSEC_GROUPS::loadChildren(QTreeWidgetItem* node)
{
    if (!node || node->childCount() != 1 || node->child(0)->data(0, Qt::UserRole).toInt() != kPlaceholder)
        return;
    delete node->takeChild(0);
    TResults rows;
    try {
        SqlSelectRows(QStringLiteral("select GG.ID, GG.NAME, (select count(*) from GET_GROUPS(:DATA, GG.ID)) as CNT "
                                     "from GET_GROUPS(:DATA, :IN_PARENT_ID) GG order by PARENT_ID, NAME"),
                      {cbData->currentData().toString(), cbData->currentData().toString(),
                       id64(node->data(0, Qt::UserRole).toLongLong())},
                      rows);
    } catch (const std::exception& e) {
        showError(e);
        return;
    }
    for (const QVariantList& r : rows) {
        auto* child = new QTreeWidgetItem(node, {r.value(1).toString()});
        child->setData(0, Qt::UserRole, r.value(0));
        if (r.value(2).toInt() > 0) {
            auto* holder = new QTreeWidgetItem(child, {QString()});
            holder->setData(0, Qt::UserRole, kPlaceholder);
        }
    }
}

QVariantList TfSEC_GROUPS::dataArgs() const
{
    QVariantList args{id64(GroupID()), cbData->currentData().toString(),
                      id64(treeData->currentItem()->data(0, Qt::UserRole).toLongLong())};
    for (QCheckBox* b : chbData)
        args << (b->isChecked() ? 1 : 0);
    return args;
}

void TfSEC_GROUPS::treeDataChange()
{
    QTreeWidgetItem* node = treeData->currentItem();
    if (!node || !frMaster->hasRows() || cbData->currentData().toString().isEmpty())
        return;
    TParams row;
    try {
        SqlSelectRow(
            QStringLiteral("select * from DATA_PRIVILEGES_GET(:IN_GROUP_ID, :DATA, :GRP_ID)"),
            {id64(GroupID()), cbData->currentData().toString(), id64(node->data(0, Qt::UserRole).toLongLong())}, row);
    } catch (const std::exception& e) {
        showError(e);
        return;
    }
    for (int i = 0; i < 6; ++i) {
        const QVariant v = row.value(i);
        chbData[i]->setChecked(v.isValid() && !v.isNull() && v.toInt() != 0);
    }
}

void TfSEC_GROUPS::chbClick()
{
    if (GroupID() <= 0 || cbData->currentData().toString().isEmpty() || !treeData->currentItem())
        return;
    try {
        SqlExecValue(QStringLiteral("execute procedure DATA_PRIVILEGES_SET(:G, :T, :GRP, :S, :I, :U, :D, :UP, :DOWN)"),
                     dataArgs());
    } catch (const std::exception& e) {
        showError(e);
    }
}

void TfSEC_GROUPS::acCopyToChildExecute()
{
    if (GroupID() == 0 || cbData->currentData().toString().isEmpty() || !treeData->currentItem())
        return;
    try {
        SqlExecValue(
            QStringLiteral("execute procedure DATA_PRIVILEGES_SET_CASCADE(:G, :T, :GRP, :S, :I, :U, :D, :UP, :DOWN)"),
            dataArgs());
    } catch (const std::exception& e) {
        showError(e);
    }
}

TfSEC_GROUPS_EDITOR::TfSEC_GROUPS_EDITOR(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fSEC_GROUPS_EDITOR"));
    setWindowTitle(QStringLiteral("Group"));
    resize(420, 150);
    lNAME = new QLabel(QStringLiteral("Name"), this);
    lNAME->setObjectName(QStringLiteral("lNAME"));
    lNAME->setGeometry(8, 10, 400, 16);
    edNAME = new uGeo::TUDBEdit(this);
    edNAME->setObjectName(QStringLiteral("edNAME"));
    edNAME->SetDataField(QStringLiteral("NAME"));
    edNAME->setGeometry(8, 28, 400, 24);
    cbIS_USE_DOC_RESTRICT_UD = new TUDBCheckBox(this);
    cbIS_USE_DOC_RESTRICT_UD->setObjectName(QStringLiteral("cbIS_USE_DOC_RESTRICT_UD"));
    cbIS_USE_DOC_RESTRICT_UD->SetDataField(QStringLiteral("IS_USE_DOC_RESTRICT_UD_ID"));
    cbIS_USE_DOC_RESTRICT_UD->setText(QStringLiteral("Restrict changes of documents"));
    cbIS_USE_DOC_RESTRICT_UD->setGeometry(8, 62, 280, 22);
    lRESTRICT_DAYS_CNT = new QLabel(QStringLiteral("Days"), this);
    lRESTRICT_DAYS_CNT->setObjectName(QStringLiteral("lRESTRICT_DAYS_CNT"));
    lRESTRICT_DAYS_CNT->setGeometry(296, 64, 40, 16);
    edRESTRICT_DAYS_CNT = new TUDBSpinEdit(this);
    edRESTRICT_DAYS_CNT->setObjectName(QStringLiteral("edRESTRICT_DAYS_CNT"));
    edRESTRICT_DAYS_CNT->SetDataField(QStringLiteral("RESTRICT_DAYS_CNT_ID"));
    edRESTRICT_DAYS_CNT->setRange(0, 36500);
    edRESTRICT_DAYS_CNT->setGeometry(340, 60, 68, 24);
    connect(cbIS_USE_DOC_RESTRICT_UD, &QCheckBox::clicked, this, [this] { cbIS_USE_DOC_RESTRICT_UDClick(); });
    SetAnchors(edNAME, akLeft | akTop | akRight);
    InstallAligner(this);
    setActiveControl(edNAME);
}

void TfSEC_GROUPS_EDITOR::FormShow()
{
    TfEditor::FormShow();
    cbIS_USE_DOC_RESTRICT_UDClick();
}

void TfSEC_GROUPS_EDITOR::cbIS_USE_DOC_RESTRICT_UDClick()
{
    const bool on = cbIS_USE_DOC_RESTRICT_UD->isChecked();
    edRESTRICT_DAYS_CNT->setEnabled(on);
    dataset::Query* q = DataSource();
    if (!on && q && q->isActive() && q->value(QStringLiteral("RESTRICT_DAYS_CNT_ID")).toInt() != 0) {
        if (q->state() == dataset::State::Browse)
            q->edit();
        q->setValue(QStringLiteral("RESTRICT_DAYS_CNT_ID"), 0);
    }
}

} // namespace tarvik
