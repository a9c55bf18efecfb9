// The fitness client card.
#include "tarvik/fitness/client_card.h"

#include "common/fbsql/transaction.h"
#include "common/util/text.h"
#include "tarvik/catalogues/counterparties.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/UDBGrid.h"
#include "tarvik/controls/address_memo.h"
#include "tarvik/controls/align.h"
#include "tarvik/controls/images.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/controls/message_helpers.h"
#include "tarvik/controls/value_combo.h"
#include "tarvik/core/fire_data.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/core/window_services.h"
#include "tarvik/devices/readers/card_codes.h"
#include "tarvik/fitness/fitness_clients.h"
#include "tarvik/fitness/fitness_hot_keys.h"
#include "tarvik/fitness/fitness_windows.h"
#include "tarvik/fitness/pack_dialogs.h"
#include "tarvik/fitness/pack_sale.h"
#include "tarvik/fitness/uFT_VISIT.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/front/front_routines.h"
#include "tarvik/front/front_services.h"
#include "tarvik/front/front_values.h"
#include "tarvik/front/read_editor.h"
#include "tarvik/reports/UCustomRepExec.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCursor>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tarvik {

using namespace front_values;

namespace {

QLabel* label(QWidget* parent, const char* name)
{
    auto* l = new QLabel(QString::fromLatin1(name), parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

QLineEdit* edit(QWidget* parent, const char* name, int maxLength = 100)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setMaxLength(maxLength);
    return e;
}

QPushButton* button(QWidget* parent, const char* name, QAction* action = nullptr)
{
    auto* b = new QPushButton(QString::fromLatin1(name), parent);
    b->setObjectName(QString::fromLatin1(name));
    if (action) {
        b->setText(action->text());
        b->setEnabled(action->isEnabled());
        QObject::connect(b, &QPushButton::clicked, action, &QAction::trigger);
        QObject::connect(action, &QAction::changed, b, [b, action] {
            b->setText(action->text());
            b->setEnabled(action->isEnabled());
        });
    }
    return b;
}

} // namespace

TfFT_CLIENT_CARD_EDITOR::TfFT_CLIENT_CARD_EDITOR(QWidget* owner) : TfFT_CLIENT_CARD_EDITOR(owner, false, nullptr)
{
}

TfFT_CLIENT_CARD_EDITOR::TfFT_CLIENT_CARD_EDITOR(QWidget* owner, bool forAddClient, fbsql::Transaction* tr)
    : TfTemplateEx(owner), _ForAddClient(forAddClient)
{
    setObjectName(QStringLiteral("fFT_CLIENT_CARD_EDITOR"));
    if (forAddClient && tr) {
        m_tr = tr;
    } else {
        // Read committed, record version, no wait: the card's own work transaction.
        m_own = std::make_unique<fbsql::Transaction>(*mainConnection(), fbsql::TransactionSet::Write);
        m_tr = m_own.get();
    }
    resize(1000, forAddClient ? 400 : 640);
    build();
}

TfFT_CLIENT_CARD_EDITOR::~TfFT_CLIENT_CARD_EDITOR()
{
    // Focus moves while the widgets go: the watch must not see a card half taken apart.
    disconnect(m_focusWatch);
    for (uGeoGrid::TfrGrid* f : {frPHONES, dbgPhotoMat, frLinqClients, frFT_CLIENT_PACK}) {
        if (f) {
            f->Close();
            f->setTr(nullptr);
            f->setTru(nullptr);
        }
    }
    if (m_own && m_own->isActive())
        m_own->commit();
}

void TfFT_CLIENT_CARD_EDITOR::build()
{
    auto makeAction = [this](const char* name, auto slot) {
        QAction* a = addFormAction(QString::fromLatin1(name));
        a->setText(QString::fromLatin1(name));
        a->setProperty("Category", QStringLiteral("ClientsAct"));
        a->setShortcutContext(Qt::WindowShortcut);
        this->addAction(a);
        connect(a, &QAction::triggered, this, [slot] { guarded(slot); });
        return a;
    };
    acSellPack = makeAction("acSellPack", [this] { SellPack(false); });
    acGoToVisit = makeAction("acGoToVisit", [this] { GoToVisit(); });
    acOpenChess = makeAction("acOpenChess", [this] { OpenChess(); });
    acPrintSchedule = makeAction("acPrintSchedule", [this] { PrintSchedule(); });
    acEnter = makeAction("acEnter", [this] { ClientEnter(); });
    acExit = makeAction("acExit", [this] { ClientExit(); });
    acClrCLient = makeAction("acClrCLient", [this] { ClearClient(); });
    acClrCLient->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    acAddToGroup = makeAction("acAddToGroup", [this] { AddToGroup(); });
    acDelFromGroup = makeAction("acDelFromGroup", [this] { DelFromGroup(); });
    acAnulPack = makeAction("acAnulPack", [this] { AnnulPack(); });
    acAdvancePack = makeAction("acAdvancePack", [this] { AdvancePack(); });
    acLingChildren = makeAction("acLingChildren", [this] { LinkClient(true); });
    acToOwner = makeAction("acToOwner", [this] { LinkClient(false); });
    pmPrint = new QMenu(this);
    pmPrint->setObjectName(QStringLiteral("pmPrint"));

    auto* body = new QWidget(this);
    body->setObjectName(QStringLiteral("pClient"));
    SetAlign(body, TAlign::alClient);
    auto* root = new QVBoxLayout(body);
    root->setContentsMargins(6, 6, 6, 0);
    buildPersonal(body);

    pcClient = new QTabWidget(body);
    pcClient->setObjectName(QStringLiteral("pcClient"));
    root->addWidget(pcClient, 1);
    auto page = [this](const char* name) {
        auto* w = new QWidget(pcClient);
        w->setObjectName(QString::fromLatin1(name));
        pcClient->addTab(w, QString::fromLatin1(name));
        auto* l = new QVBoxLayout(w);
        l->setContentsMargins(2, 2, 2, 2);
        return std::make_pair(w, l);
    };
    auto grid = [](QWidget* parent, const char* name) {
        auto* f = new uGeoGrid::TfrGrid(parent);
        f->setObjectName(QString::fromLatin1(name));
        return f;
    };
    if (!_ForAddClient) {
        auto [w, l] = page("tsPacks");
        auto* tools = new QHBoxLayout;
        l->addLayout(tools);
        frFT_CLIENT_PACK = grid(w, "frFT_CLIENT_PACK");
        l->addWidget(frFT_CLIENT_PACK, 1);
        cbShowInactivePacks = new QCheckBox(QStringLiteral("cbShowInactivePacks"), w);
        cbShowInactivePacks->setObjectName(QStringLiteral("cbShowInactivePacks"));
        tools->addWidget(cbShowInactivePacks);
        tools->addWidget(button(w, "tbAddToGroup", acAddToGroup));
        tools->addWidget(button(w, "tbDelFromGroup", acDelFromGroup));
        tools->addWidget(button(w, "tbAnulPack", acAnulPack));
        tools->addWidget(button(w, "tbAdvancePack", acAdvancePack));
        tools->addStretch();
    }
    {
        auto [w, l] = page("tsPhones");
        frPHONES = grid(w, "frPHONES");
        frPHONES->setMinimumHeight(128);
        l->addWidget(frPHONES, 1);
    }
    {
        auto [w, l] = page("tsPhotoMat");
        dbgPhotoMat = grid(w, "dbgPhotoMat");
        dbgPhotoMat->setMinimumHeight(128);
        l->addWidget(dbgPhotoMat, 1);
    }
    {
        auto [w, l] = page("tsLinq");
        auto* tools = new QHBoxLayout;
        l->addLayout(tools);
        tools->addWidget(button(w, "tbFromLinq", acToOwner));
        tools->addWidget(button(w, "tbToLinq", acLingChildren));
        tools->addStretch();
        frLinqClients = grid(w, "frLinqClients");
        l->addWidget(frLinqClients, 1);
    }
    {
        auto [w, l] = page("tsSales");
        clbSales_NTR = new QListWidget(w);
        clbSales_NTR->setObjectName(QStringLiteral("clbSales_NTR"));
        l->addWidget(clbSales_NTR, 1);
        connect(clbSales_NTR, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
            if (m_loading || !item || FClient_ID <= 0)
                return;
            guarded([this, item] {
                SqlExecValue(QStringLiteral("execute procedure ASSIGN_SALE(:USER_ID, :WS_ID, :CLIENT_ID, :ITEM_ID, "
                                            ":CHECKED)"),
                             {id(CurrentSession().UserID()), id(CurrentSession().WSID()), id(FClient_ID),
                              item->data(Qt::UserRole), item->checkState() == Qt::Checked ? 1 : 0},
                             m_tr);
            });
        });
    }
}

void TfFT_CLIENT_CARD_EDITOR::buildPersonal(QWidget* parent)
{
    auto* top = new QHBoxLayout;
    static_cast<QVBoxLayout*>(parent->layout())->addLayout(top);
    auto* g = new QGridLayout;
    top->addLayout(g, 1);
    edSURNAME = edit(parent, "edSURNAME");
    edNAME = edit(parent, "edNAME");
    edSECNAME = edit(parent, "edSECNAME");
    edCodeName = edit(parent, "edCodeName", 250);
    edBIRTHDAY = edit(parent, "edBIRTHDAY", 10);
    edBIRTHDAY->setPlaceholderText(QStringLiteral("dd.mm.yyyy"));
    edDocument = edit(parent, "edDocument");
    edSeria = edit(parent, "edSeria", 20);
    edDocNum = edit(parent, "edDocNum", 40);
    edUID = edit(parent, "edUID", 50);
    edTMP_UID = edit(parent, "edTMP_UID", 50);
    edClient_status = new TUComboBoxEx(parent);
    edClient_status->setObjectName(QStringLiteral("edClient_status"));
    const struct {
        const char* caption;
        QWidget* w;
    } rows[] = {{"lSURNAME", edSURNAME},   {"lNAME", edNAME},         {"lSECNAME", edSECNAME},
                {"lCodeName", edCodeName}, {"lBIRTHDAY", edBIRTHDAY}, {"lClient_status", edClient_status}};
    const struct {
        const char* caption;
        QWidget* w;
    } rows2[] = {{"lDocument", edDocument},
                 {"lSeria", edSeria},
                 {"lDocNum", edDocNum},
                 {"lUID", edUID},
                 {"lTMP_UID", edTMP_UID}};
    int r = 0;
    for (const auto& row : rows) {
        g->addWidget(label(parent, row.caption), r, 0);
        g->addWidget(row.w, r, 1);
        ++r;
    }
    r = 0;
    for (const auto& row : rows2) {
        g->addWidget(label(parent, row.caption), r, 2);
        g->addWidget(row.w, r, 3);
        ++r;
    }
    auto* sex = new QHBoxLayout;
    rgSex = new QButtonGroup(parent);
    rbMale = new QRadioButton(QStringLiteral("rbMale"), parent);
    rbMale->setObjectName(QStringLiteral("rbMale"));
    rbFemale = new QRadioButton(QStringLiteral("rbFemale"), parent);
    rbFemale->setObjectName(QStringLiteral("rbFemale"));
    rgSex->addButton(rbMale, 0);
    rgSex->addButton(rbFemale, 1);
    sex->addWidget(rbMale);
    sex->addWidget(rbFemale);
    g->addWidget(label(parent, "lSex"), 5, 2);
    g->addLayout(sex, 5, 3);
    g->addWidget(label(parent, "lAGE"), 6, 0);
    lAGE_NTR = label(parent, "lAGE_NTR");
    lAGE_NTR->setText(QStringLiteral("_"));
    g->addWidget(lAGE_NTR, 6, 1);
    lSALDO = label(parent, "lSALDO");
    g->addWidget(lSALDO, 6, 2);
    lSALDO_NTR = label(parent, "lSALDO_NTR");
    lSALDO_NTR->setText(QStringLiteral("-"));
    g->addWidget(lSALDO_NTR, 6, 3);

    auto* buttons = new QHBoxLayout;
    btSearch = button(parent, "btSearch");
    btCardSearch = button(parent, "btCardSearch");
    btPhoneFind = button(parent, "btPhoneFind");
    btClear = button(parent, "btClear", acClrCLient);
    btSellPack = button(parent, "btSellPack", acSellPack);
    btOpenChess = button(parent, "btOpenChess", acOpenChess);
    btPrintSchedule = button(parent, "btPrintSchedule", acPrintSchedule);
    for (QPushButton* b : {btSearch, btCardSearch, btPhoneFind, btClear, btSellPack, btOpenChess, btPrintSchedule}) {
        b->setMinimumHeight(32);
        buttons->addWidget(b);
    }
    buttons->addStretch();
    g->addLayout(buttons, 7, 0, 1, 4);
    connect(btSearch, &QPushButton::clicked, this, [this] { guarded([this] { SearchByTypedData(); }); });
    connect(btCardSearch, &QPushButton::clicked, this, [this] { guarded([this] { SearchByCard(); }); });
    connect(btPhoneFind, &QPushButton::clicked, this, [this] { guarded([this] { SearchByPhone(); }); });

    imgPhoto = new TUImageEx(parent);
    imgPhoto->setObjectName(QStringLiteral("imgPhoto"));
    imgPhoto->SetUseWeb(true);
    imgPhoto->setFixedSize(160, 210);
    imgPhoto->OnImageChange = [this](TImgActionType t) {
        if (t != TImgActionType::iatSave)
            changed();
    };
    top->addWidget(imgPhoto, 0, Qt::AlignTop);
    edAddress = new TUAddressMemo(parent);
    edAddress->setObjectName(QStringLiteral("edAddress"));
    edAddress->setFixedHeight(48);
    g->addWidget(label(parent, "lAddress"), 8, 0);
    g->addWidget(edAddress, 8, 1, 1, 3);
    connect(edAddress, &TUAddressMemo::changed, this, [this] { changed(); });

    // F2 in the name, code and card fields searches.
    for (QLineEdit* e : {edSURNAME, edNAME, edSECNAME, edUID, edTMP_UID, edCodeName}) {
        auto* f2 = new QAction(e);
        f2->setShortcut(Qt::Key_F2);
        f2->setShortcutContext(Qt::WidgetShortcut);
        e->addAction(f2);
        connect(f2, &QAction::triggered, this, [this] { guarded([this] { SearchByTypedData(); }); });
    }
    for (QLineEdit* e : {edSURNAME, edNAME, edSECNAME})
        connect(e, &QLineEdit::textChanged, this, [this] {
            if (!m_loading)
                edCodeName->setText(ShortPersonName(edSURNAME->text(), edNAME->text(), edSECNAME->text()));
        });
    for (QLineEdit* e :
         {edSURNAME, edNAME, edSECNAME, edBIRTHDAY, edDocument, edSeria, edDocNum, edUID, edTMP_UID, edCodeName})
        connect(e, &QLineEdit::textChanged, this, [this] { changed(); });
    connect(edBIRTHDAY, &QLineEdit::textChanged, this, [this] { showAge(); });
    connect(rgSex, &QButtonGroup::idClicked, this, [this] { changed(); });
    connect(edClient_status, &QComboBox::currentIndexChanged, this, [this] { changed(); });
}

void TfFT_CLIENT_CARD_EDITOR::changed()
{
    if (!m_loading)
        _WasChange = true;
}

void TfFT_CLIENT_CARD_EDITOR::setUpFrames()
{
    auto prepare = [this](uGeoGrid::TfrGrid* f) {
        f->setNewName(f->objectName());
        f->setDataBase(mainConnection());
        f->setTr(m_tr);
        f->setTru(m_tr);
        f->setAutoCommit(false);
        f->setCaptionVisible(false);
    };
    for (uGeoGrid::TfrGrid* f : {frPHONES, dbgPhotoMat, frLinqClients, frFT_CLIENT_PACK})
        if (f)
            prepare(f);
    auto contacts = [this](uGeoGrid::TfrGrid* f, const char* table, const char* generator) {
        f->setDataTableName(QString::fromLatin1(table));
        f->setGenerator(QString::fromLatin1(generator));
        f->setCanInsert(true);
        f->setCanUpdate(true);
        f->setCanDelete(true);
        if (f->acCopy)
            f->acCopy->setVisible(false);
        f->GridOnBeforAction = [this](QObject*, TEditAction a, bool& allow) {
            if (allow && (a == eacAdd || a == eacCopy) && FClient_ID < 0) {
                ShowErrorMessage(QStringLiteral("setclient"));
                allow = false;
            }
        };
        f->GridOnAction = [this](QObject*, TEditAction a) {
            if (a != eacRefresh)
                _WasChange = true;
        };
    };
    contacts(frPHONES, "DIC_PHONE", "GEN_DIC_PHONE_ID");
    frPHONES->Editor = [](QWidget* o) -> QDialog* { return new TfDIC_PHONE_EDITOR(o); };
    frPHONES->BeforeOpen = [this](dataset::Query& q) { q.setParam(QStringLiteral("OBJ_ID"), id(FClient_ID)); };
    frPHONES->AfterInsert = [this](dataset::Query& q) {
        q.setValue(QStringLiteral("OBJ_TYPE_ID"), 0);
        q.setValue(QStringLiteral("OBJ_ID"), id(FClient_ID));
    };
    contacts(dbgPhotoMat, "DIC_PHOTOMAT", "GEN_DIC_PHOTOMAT_ID");
    dbgPhotoMat->Editor = [](QWidget* o) -> QDialog* { return new TfDIC_PHOTOMAT_EDITOR(o); };
    dbgPhotoMat->BeforeOpen = [this](dataset::Query& q) {
        q.setParam(QStringLiteral("CLIENT_ID"), id(FClient_ID));
        q.setParam(QStringLiteral("ROOM_ID"), QVariant());
    };
    dbgPhotoMat->AfterInsert = [this](dataset::Query& q) {
        q.setValue(QStringLiteral("CLIENT_ID"), id(FClient_ID));
        q.setValue(QStringLiteral("DATE_"), GetServerDate());
    };
    dbgPhotoMat->AfterOpen = [this](dataset::Query&) {
        TUDBGrid* g = dbgPhotoMat->GridDB();
        for (const char* n : {"ID", "CLIENT_ID", "ROOM_ID", "PHOTO"})
            g->fieldDisplay(QString::fromLatin1(n)).visible = false;
        g->applyColumns();
    };

    // The linked clients: added by the two link actions, deleted here.
    frLinqClients->setDataTableName(QStringLiteral("DIC_CLIENT_LINQ_TO_CLIENT"));
    frLinqClients->setGenerator(QStringLiteral("GEN_DIC_CLIENT_LINQ_CLIENT_ID"));
    frLinqClients->setCanInsert(false);
    frLinqClients->setCanUpdate(false);
    frLinqClients->setCanDelete(true);
    frLinqClients->BeforeOpen = [this](dataset::Query& q) { q.setParam(QStringLiteral("ID"), id(FClient_ID)); };
    frLinqClients->AfterOpen = [this](dataset::Query&) {
        TUDBGrid* g = frLinqClients->GridDB();
        for (const char* n : {"ID", "CLIENT_ID", "LINQ_TYPE"})
            g->fieldDisplay(QString::fromLatin1(n)).visible = false;
        g->applyColumns();
    };
    frLinqClients->GridOnDblClick = [this](QObject*, bool& allow) {
        allow = false;
        guarded([this] {
            const std::int64_t other = asId(frLinqClients->qr()->value(QStringLiteral("CLIENT_ID")));
            if (other <= 0)
                return;
            if (_WasChange && FClient_ID > 0)
                SaveClient();
            CommitAndReopen();
            LoadClient(other);
        });
    };
    if (frLinqClients->pm) {
        frLinqClients->pm->insertAction(frLinqClients->pm->actions().value(0), acLingChildren);
        frLinqClients->pm->insertAction(acLingChildren, acToOwner);
    }

    if (frFT_CLIENT_PACK) {
        frFT_CLIENT_PACK->setDataTableName(QStringLiteral("JOR_FT_CLIENT_PACK"));
        frFT_CLIENT_PACK->setCanInsert(false);
        frFT_CLIENT_PACK->setCanUpdate(true);
        frFT_CLIENT_PACK->setCanDelete(false);
        if (frFT_CLIENT_PACK->acCopy)
            frFT_CLIENT_PACK->acCopy->setVisible(false);
        frFT_CLIENT_PACK->BeforeOpen = [this](dataset::Query& q) {
            q.setParam(QStringLiteral("IN_CLIENT_ID"), id(FClient_ID));
            q.setParam(QStringLiteral("SHOW_INACTIVE"), cbShowInactivePacks->isChecked() ? 1 : 0);
        };
        frFT_CLIENT_PACK->AfterOpen = [this](dataset::Query&) {
            TUDBGrid* g = frFT_CLIENT_PACK->GridDB();
            for (const char* n : {"ID", "CLIENT_ID", "PACK_ID", "PACK_PRICE_ID", "IS_GROUP", "IS_ACTIVE"})
                g->fieldDisplay(QString::fromLatin1(n)).visible = false;
            g->applyColumns();
            UpdatePackActions();
        };
        frFT_CLIENT_PACK->AfterScroll = [this](dataset::Query&) { UpdatePackActions(); };
        // The pack list's edit is the sale editor for the selected pack.
        frFT_CLIENT_PACK->GridOnBeforAction = [this](QObject*, TEditAction a, bool& allow) {
            if (a == eacEdit) {
                allow = false;
                guarded([this] { SellPack(true); });
            }
        };
        frFT_CLIENT_PACK->GridOnDblClick = [this](QObject*, bool& allow) {
            allow = false;
            guarded([this] { SellPack(true); });
        };
        // The list's own tool bar has nothing to add or delete: its place is the pack
        // tools' row above the list.
        frFT_CLIENT_PACK->setToolBarVisible(false);
        if (QMenu* pm = frFT_CLIENT_PACK->pm) {
            QAction* first = pm->actions().value(0);
            for (QAction* a : {acAddToGroup, acDelFromGroup, acAnulPack, acAdvancePack})
                pm->insertAction(first, a);
        }
        connect(cbShowInactivePacks, &QCheckBox::toggled, this, [this] {
            frFT_CLIENT_PACK->Close();
            frFT_CLIENT_PACK->Open();
        });
    }
}

void TfFT_CLIENT_CARD_EDITOR::FormCreate()
{
    TfTemplateEx::FormCreate();
    setUpFrames();
    ApplyWsToolbarSettings(this);
    edAddress->setDataBase(mainConnection());
    edAddress->setTransaction(m_tr);
    FClient_ID = -1;
    CreateDlgPanel();
    resize(width(), height() + (pDlg ? pDlg->height() : 0));
    btGoToVisit = button(pDlg, "btGoToVisit", acGoToVisit);
    btGoToVisit->setGeometry(4, 3, 140, 24);
    btEnterExit = button(pDlg, "btEnterExit");
    btEnterExit->setGeometry(148, 3, 140, 24);
    btEnterExit->setVisible(false);
    connect(btEnterExit, &QPushButton::clicked, this, [this] {
        if (m_enterExit)
            m_enterExit->trigger();
    });
    if (_ForAddClient) {
        for (QWidget* w : {static_cast<QWidget*>(btSellPack), static_cast<QWidget*>(btOpenChess),
                           static_cast<QWidget*>(btPrintSchedule), static_cast<QWidget*>(lSALDO),
                           static_cast<QWidget*>(lSALDO_NTR), static_cast<QWidget*>(btGoToVisit)})
            w->setVisible(false);
        for (QAction* a : {acEnter, acExit, acSellPack, acOpenChess, acGoToVisit, acPrintSchedule})
            a->setEnabled(false);
    }
    // The training schedule for one client is another window of the desk: without it
    // the button has nothing to open.
    acOpenChess->setEnabled(!_ForAddClient && static_cast<bool>(fitnessWindows().chessForCard));
    // Enter in the card code field reads a card, it does not close the card.
    m_focusWatch = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (btOk)
            btOk->setDefault(now != edUID);
    });
    edClient_status->Clear();
    TResults statuses;
    SqlSelectRows(QStringLiteral("select ID, NAME from DIC_CLIENT_STATUS order by NAME"), {}, statuses, m_tr);
    for (const TParams& s : statuses)
        edClient_status->AddValue(s.value(1).toString(), s.value(0));
    edClient_status->setCurrentIndex(-1);
    for (uGeoGrid::TfrGrid* f : {frPHONES, dbgPhotoMat, frLinqClients, frFT_CLIENT_PACK})
        if (f)
            f->Open();
    // Page captions are the tabs' texts.
    for (int i = 0; i < pcClient->count(); ++i)
        if (const TDataComponent* e = FireData().GetDataComponent(CurrLng(), QStringLiteral("fFT_CLIENT_CARD_EDITOR"),
                                                                  pcClient->widget(i)->objectName());
            e && !e->Caption.toString().isEmpty())
            pcClient->setTabText(i, e->Caption.toString());
    UpdatePackActions();
}

void TfFT_CLIENT_CARD_EDITOR::FormShow()
{
    TfTemplateEx::FormShow();
    const TFitnessHotKeys& keys = FitnessHotKeys();
    acSellPack->setShortcut(keys.SalePack);
    acGoToVisit->setShortcut(keys.GoVisit);
    acOpenChess->setShortcut(keys.GoSheduler);
}

void TfFT_CLIENT_CARD_EDITOR::LoadClient(std::int64_t clientId)
{
    if (clientId > 0 && clientId != FClient_ID && ShowBirthday && WsOptionInt(QStringLiteral("SHOW_BD_MSG")) == 1) {
        auto own = CreateMainReadTransaction();
        if (SqlExecValue(QStringLiteral("select RESULT from IS_CLIENT_BIRTHDAY_TODAY(:CLIENT_ID)"), {id(clientId)},
                         own.get())
                .toInt() == 1)
            ShowInfoMessage(QStringLiteral("currclientbirthday"));
    }
    ShowBirthday = true;
    FClient_ID = clientId;
    m_loading = true;
    TParams row;
    SqlSelectRow(QStringLiteral("select SURNAME, NAME, SEC_NAME, BIRTHDAY, ADDRESS_ID, DOCUMENT, SERIA, NUM_DOC, "
                                "CODE_NAME, STATUS_ID, SEX, UID, UID_TEMP from DIC_CLIENT where ID = :ID"),
                 {id(clientId)}, row, m_tr);
    auto text = [&row](int i) { return row.value(i).toString(); };
    edSURNAME->setText(text(0));
    edNAME->setText(text(1));
    edSECNAME->setText(text(2));
    edBIRTHDAY->setText(given(row.value(3)) ? row.value(3).toDate().toString(QStringLiteral("dd.MM.yyyy")) : QString());
    FAdress_ID = row.value(4);
    edDocument->setText(text(5));
    edSeria->setText(text(6));
    edDocNum->setText(text(7));
    edCodeName->setText(text(8));
    if (given(row.value(9)))
        edClient_status->SetValue(row.value(9));
    else
        edClient_status->setCurrentIndex(-1);
    rgSex->setExclusive(false);
    rbMale->setChecked(given(row.value(10)) && row.value(10).toInt() == 0);
    rbFemale->setChecked(given(row.value(10)) && row.value(10).toInt() == 1);
    rgSex->setExclusive(true);
    edUID->setText(text(11));
    edTMP_UID->setText(text(12));
    imgPhoto->SetPicture(QImage());
    if (clientId > 0) {
        const QImage image = QImage::fromData(
            SqlExecValue(QStringLiteral("select PHOTO from DIC_CLIENT where ID = :ID"), {id(clientId)}, m_tr)
                .toByteArray());
        if (!image.isNull())
            imgPhoto->SetPicture(image);
    }
    if (given(FAdress_ID))
        edAddress->LoadAddress(FAdress_ID);
    else
        edAddress->ClearAddress();
    if (clientId > 0 && !_ForAddClient)
        setEnterExit(clientInClub() ? acExit : acEnter);
    else
        setEnterExit(nullptr);
    if (!_ForAddClient)
        RefreshSaldo();
    fillSales();
    reopenFrames();
    m_loading = false;
    showAge();
    _WasChange = false;
}

void TfFT_CLIENT_CARD_EDITOR::showAge()
{
    const QDate b = QDate::fromString(edBIRTHDAY->text().trimmed(), QStringLiteral("dd.MM.yyyy"));
    lAGE_NTR->setText(!b.isValid() ? QStringLiteral("_") : QString::number(FullYearsBetween(GetServerDate(), b)));
}

void TfFT_CLIENT_CARD_EDITOR::fillSales()
{
    const QSignalBlocker block(clbSales_NTR);
    clbSales_NTR->clear();
    TResults rows;
    SqlSelectRows(QStringLiteral("select ID, NAME, CHECKED from GET_ACTIVE_SALES(:USER_ID, :WS_ID, :CLIENT_ID)"),
                  {id(CurrentSession().UserID()), id(CurrentSession().WSID()), id(FClient_ID)}, rows, m_tr);
    for (const TParams& r : rows) {
        auto* item = new QListWidgetItem(r.value(1).toString(), clbSales_NTR);
        item->setData(Qt::UserRole, r.value(0));
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(r.value(2).toInt() == 1 ? Qt::Checked : Qt::Unchecked);
    }
}

void TfFT_CLIENT_CARD_EDITOR::reopenFrames()
{
    for (uGeoGrid::TfrGrid* f : {frPHONES, dbgPhotoMat, frLinqClients, frFT_CLIENT_PACK}) {
        if (!f)
            continue;
        f->Close();
        f->Open();
    }
    UpdatePackActions();
}

void TfFT_CLIENT_CARD_EDITOR::RefreshSaldo()
{
    FSaldo = Money();
    TParams row;
    SqlSelectRow(QStringLiteral("select RESULT, SALDO from GET_CLIENT_AVALIBLE_CREDIT(:ID)"), {id(FClient_ID)}, row,
                 m_tr);
    if (!given(row.value(1))) {
        lSALDO_NTR->setText(QStringLiteral("0.00"));
        lSALDO_NTR->setStyleSheet(QString());
        return;
    }
    const double saldo = row.value(1).toDouble();
    FSaldo = Money::fromDouble(saldo);
    lSALDO_NTR->setText(QString::number(saldo, 'f', 2));
    lSALDO_NTR->setStyleSheet(saldo < 0 ? QStringLiteral("color: red;") : QStringLiteral("color: black;"));
}

void TfFT_CLIENT_CARD_EDITOR::SaveClient()
{
    TFitnessClientTexts t;
    t.surname = edSURNAME->text().trimmed();
    t.name = edNAME->text().trimmed();
    t.secondName = edSECNAME->text().trimmed();
    t.codeName = edCodeName->text().trimmed();
    t.birthday = edBIRTHDAY->text().trimmed();
    const QVariant address = edAddress->LastAddressID();
    FAdress_ID = given(address) && address.toLongLong() > 0 ? address : QVariant();
    t.addressId = given(FAdress_ID) ? FAdress_ID.toString() : QString();
    t.statusId = edClient_status->currentIndex() >= 0 ? edClient_status->Value().toString() : QString();
    t.document = edDocument->text();
    t.series = edSeria->text();
    t.documentNumber = edDocNum->text();
    t.uid = edUID->text().trimmed();
    t.uidTemp = edTMP_UID->text().trimmed();
    t.sex = QString::number(rgSex->checkedId());
    const QImage photo = imgPhoto->Picture();
    FClient_ID = SaveFitnessClient(*m_tr, &photo, FClient_ID, t);
    _WasChange = false;
}

void TfFT_CLIENT_CARD_EDITOR::CommitAndReopen(bool commit)
{
    if (_ForAddClient)
        return;
    const std::int64_t pack = selectedPack();
    if (m_tr->isActive()) {
        if (commit)
            m_tr->commit();
        else
            m_tr->rollback();
    }
    reopenFrames();
    if (frFT_CLIENT_PACK && pack > 0 && frFT_CLIENT_PACK->hasRows()) {
        dataset::Query* q = frFT_CLIENT_PACK->qr();
        for (q->first(); !q->eof(); q->next())
            if (asId(q->value(QStringLiteral("ID"))) == pack)
                break;
        if (q->eof())
            q->first();
        UpdatePackActions();
    }
}

std::int64_t TfFT_CLIENT_CARD_EDITOR::selectedPack() const
{
    if (!frFT_CLIENT_PACK || !frFT_CLIENT_PACK->qr() || !frFT_CLIENT_PACK->qr()->isActive() ||
        !frFT_CLIENT_PACK->hasRows())
        return 0;
    return asId(frFT_CLIENT_PACK->qr()->value(QStringLiteral("ID")));
}

void TfFT_CLIENT_CARD_EDITOR::UpdatePackActions()
{
    const bool has = FClient_ID > 0;
    acLingChildren->setEnabled(has);
    acToOwner->setEnabled(has);
    if (!frFT_CLIENT_PACK) {
        for (QAction* a : {acAddToGroup, acDelFromGroup, acAnulPack, acAdvancePack})
            a->setEnabled(false);
        return;
    }
    const bool row = selectedPack() > 0;
    dataset::Query* q = frFT_CLIENT_PACK->qr();
    const bool group = row && q->value(QStringLiteral("IS_GROUP")).toInt() == 1;
    const bool member = group && asId(q->value(QStringLiteral("CLIENT_ID"))) != FClient_ID;
    const QVariant stop = row ? q->value(QStringLiteral("DATE_STOP")) : QVariant();
    const bool running = given(stop) && stop.toDate() > GetServerDate();
    acDelFromGroup->setEnabled(member);
    acAddToGroup->setEnabled(group);
    acAnulPack->setEnabled(running && !member);
    acAdvancePack->setEnabled(acAnulPack->isEnabled());
}

void TfFT_CLIENT_CARD_EDITOR::setEnterExit(QAction* a)
{
    m_enterExit = a;
    if (!btEnterExit)
        return;
    btEnterExit->setVisible(a != nullptr && !_ForAddClient);
    if (a)
        btEnterExit->setText(a->text());
}

bool TfFT_CLIENT_CARD_EDITOR::clientInClub()
{
    TParams row;
    if (SqlSelectRow(QStringLiteral("select first 1 DATE_TIME_OUT, DATE_TIME_IN from JOR_FT_CLIENT_ENTER where "
                                    "CLIENT_ID = :CID order by ID desc"),
                     {id(FClient_ID)}, row, m_tr) == 0)
        return false;
    return !given(row.value(0)) && given(row.value(1));
}

} // namespace tarvik
