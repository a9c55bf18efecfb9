// The visit desk's window: its controls, the client, entry and exit. The packs and the
// trainings are in uFT_VISIT_packs.cpp, the sales page in uFT_VISIT_sales.cpp, the readers
// in uFT_VISIT_cards.cpp.
#include "tarvik/fitness/uFT_VISIT.h"

#include "common/fbsql/transaction.h"
#include "common/util/text.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/UDBGrid.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/controls/message_helpers.h"
#include "tarvik/core/fire_data.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/fitness/fitness_clients.h"
#include "tarvik/fitness/fitness_functions.h"
#include "tarvik/fitness/fitness_hot_keys.h"
#include "tarvik/fitness/fitness_windows.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/front/front_routines.h"
#include "tarvik/front/front_values.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QSignalBlocker>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QListWidget>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>

namespace tarvik {

using namespace front_values;

// Builds the desk's window and keeps it in step with one current client. The constructor creates
// the shared transaction, the actions, the client group and the pages; FormCreate resets the state
// and FormShow attaches readers and hot keys. The searches end in setClient_ID, which reloads the
// name fields, packs, photo, lists, entry button and balance for the new id. Entry and exit run a
// server procedure and then CommitAndReopen, which commits the desk's transaction and rereads the
// lists. Modal windows run inside withoutReaders, so the card readers are free while they are
// open.
FitnessWindows& fitnessWindows()
{
    // A function-local static: the one registry is built on the first call and shared by its
    // users. Its members are tested before use here, since a window may not have been registered.
    static FitnessWindows w;
    return w;
}

namespace {

// Looks up the user's text for a message key. Without the dialogs object the key itself comes
// back, so a caller that appends or replaces text still has something to show.
QString msg(const char* key)
{
    TUDBDialogs* d = MainDialogs();
    return d ? d->GetMessage(QString::fromLatin1(key)) : QString::fromLatin1(key);
}

bool confirm(const char* key)
{
    return ShowConfirmMessage(QString::fromLatin1(key));
}

QLabel* label(QWidget* parent, const char* name)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

// Makes a button that can stand for an action. Without an action the caller connects the click
// itself, as the search buttons do.
QPushButton* button(QWidget* parent, const char* name, QAction* action = nullptr)
{
    auto* b = new QPushButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setMinimumHeight(36);
    // The caption and enabled state are copied once now, because QAction::changed reports only
    // later changes. The button is the context of the second connection, so that link ends when
    // the button is destroyed.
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

// A small OK/Cancel window with one field; false for Cancel.
bool askText(QWidget* owner, const char* name, int w, int h, QString& text)
{
    // The name serves twice: as the dialog's object name and as the key of its title text.
    QDialog d(owner);
    d.setObjectName(QString::fromLatin1(name));
    d.setWindowTitle(FormMessage(QString::fromLatin1(name)));
    auto* lay = new QVBoxLayout(&d);
    auto* ed = new QLineEdit(&d);
    ed->setObjectName(QStringLiteral("edText"));
    ed->setMaxLength(50);
    lay->addWidget(ed);
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
    QObject::connect(box, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    QObject::connect(box, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    lay->addWidget(box);
    d.resize(w, h);
    if (d.exec() != QDialog::Accepted)
        return false;
    // Written only after OK, so on Cancel the caller's string keeps its value. Blanks are trimmed:
    // an entry of three spaces comes back as an empty text, which ClientEnter treats as no key.
    text = ed->text().trimmed();
    return true;
}

} // namespace

TfFT_VISIT::TfFT_VISIT(QWidget* owner) : TfTemplateEx(owner)
{
    setObjectName(QStringLiteral("fFT_VISIT"));
    resize(1200, 720);
    // Made before the pages, because prepareGrid hands this transaction's raw pointer to the
    // grids.
    m_tr = std::make_unique<fbsql::Transaction>(*mainConnection(), fbsql::TransactionSet::Write);
    auto* root = new QVBoxLayout(this);
    // Registers a form action whose slot runs through guarded, so an error in it is shown instead
    // of leaving the event loop. The name stands in as the text until a caption is set, and
    // buttons tied to the action follow that change.
    auto makeAction = [this](const char* name, auto slot) {
        QAction* a = addFormAction(QString::fromLatin1(name));
        a->setText(QString::fromLatin1(name));
        // The shortcut works while this window is the active one, whichever of its controls has
        // the focus; the keys themselves are assigned in FormShow.
        a->setShortcutContext(Qt::WindowShortcut);
        this->addAction(a);
        connect(a, &QAction::triggered, this, [slot] { guarded(slot); });
        return a;
    };
    // The actions must exist before buildGeneralPage and the bottom bar are built: button() given
    // a null action would make a button with no text and no click handler.
    acEnter = makeAction("acEnter", [this] { ClientEnter(); });
    acExit = makeAction("acExit", [this] { ClientExit(); });
    // The hot key's way to the enter/exit button. It forwards to whichever action setEnterExit
    // chose last, and does nothing while the button is hidden, which is the case when no client is
    // current.
    acEnterExit = makeAction("acEnterExit", [this] {
        if (m_enterExit && btEnterExit->isVisible())
            m_enterExit->trigger();
    });
    acMarkVisit = makeAction("acMarkVisit", [this] { acMarkVisitExecute(); });
    acOpenChess = makeAction("acOpenChess", [this] { OpenChessForClient(); });
    acWriteUID = makeAction("acWriteUID", [this] { acWriteUIDExecute(); });
    acClearUID = makeAction("acClearUID", [this] { acClearUIDExecute(); });
    acFindUID = makeAction("acFindUID", [this] { acFindUIDExecute(); });
    acAddGoods = makeAction("acAddGoods", [this] { acAddGoodsExecute(); });
    acGoToClientCard = makeAction("acGoToClientCard", [this] { acGoToClientCardExecute(); });
    buildClientGroup(this);
    root->addWidget(gbClientData);
    pcMain = new QTabWidget(this);
    pcMain->setObjectName(QStringLiteral("pcMain"));
    root->addWidget(pcMain, 1);
    buildGeneralPage();
    buildSalesPage();
    auto* bottom = new QWidget(this);
    bottom->setObjectName(QStringLiteral("pBottom"));
    auto* bl = new QHBoxLayout(bottom);
    btToClient = button(bottom, "btToClient", acGoToClientCard);
    btToClient->setFixedWidth(200);
    // Tied to no single action, because its target alternates between acEnter and acExit;
    // setEnterExit gives it text and visibility.
    btEnterExit = button(bottom, "btEnterExit");
    btEnterExit->setFixedWidth(140);
    btEnterExit->setVisible(false);
    connect(btEnterExit, &QPushButton::clicked, this, [this] {
        if (m_enterExit)
            m_enterExit->trigger();
    });
    bl->addWidget(btToClient);
    bl->addStretch();
    bl->addWidget(btEnterExit);
    root->addWidget(bottom);
    // Connected after the pages are added, so inserting the first tab does not open grids during
    // construction. Going to the general page rereads trainings and services; going to another
    // page rereads the cheques.
    connect(pcMain, &QTabWidget::currentChanged, this, [this](int i) {
        if (pcMain->widget(i) == tsGeneral)
            refreshGrids(true, false, true);
        else
            refreshGrids(false, true, false);
    });
}

TfFT_VISIT::~TfFT_VISIT()
{
    // The readers go first, so no card data reaches a desk that is being taken apart.
    FreeReaderPorts();
    // The grids are child widgets, which QWidget destroys after this class's members, so they
    // outlive m_tr. They are closed and detached here; otherwise they would keep a pointer to a
    // destroyed transaction.
    for (uGeoGrid::TfrGrid* f : {frTrain, frClientAvalibServ, frJOR_CHECKS_DT, frJOR_CHECKS}) {
        if (f) {
            f->Close();
            f->setTr(nullptr);
            f->setTru(nullptr);
        }
    }
    // Ends what the closed grids and the desk's own queries left open; work still pending in the
    // transaction is kept, not rolled back.
    if (m_tr && m_tr->isActive())
        m_tr->commit();
}

void TfFT_VISIT::buildClientGroup(QWidget* parent)
{
    gbClientData = new QGroupBox(parent);
    gbClientData->setObjectName(QStringLiteral("gbClientData"));
    auto* g = new QGridLayout(gbClientData);
    // The rows of this table and the edits array below go by the same index, so a field added or
    // moved in one has to be added or moved in the other.
    const char* names[4][2] = {
        {"lSURNAME", "edSURNAME"}, {"lNAME", "edNAME"}, {"lSECNAME", "edSECNAME"}, {"lCodeName", "edCodeName"}};
    QLineEdit** edits[4] = {&edSURNAME, &edNAME, &edSECNAME, &edCodeName};
    for (int i = 0; i < 4; ++i) {
        g->addWidget(label(gbClientData, names[i][0]), i, 0);
        *edits[i] = new QLineEdit(gbClientData);
        (*edits[i])->setObjectName(QString::fromLatin1(names[i][1]));
        (*edits[i])->setMaxLength(100);
        g->addWidget(*edits[i], i, 1);
        // Each edit has its own F2 action limited to that widget, so F2 starts the name search
        // only when one of these four fields has the focus.
        auto* f2 = new QAction(*edits[i]);
        f2->setShortcut(Qt::Key_F2);
        f2->setShortcutContext(Qt::WidgetShortcut);
        (*edits[i])->addAction(f2);
        connect(f2, &QAction::triggered, this, [this] { guarded([this] { SearchClientByName(); }); });
    }
    // textEdited fires for typing but not for setText. Typing a name therefore rebuilds the short
    // name, while setClient_ID can load a stored code name that differs from the built one without
    // its being overwritten.
    for (QLineEdit* e : {edSURNAME, edNAME, edSECNAME})
        connect(e, &QLineEdit::textEdited, this,
                [this] { edCodeName->setText(ShortPersonName(edSURNAME->text(), edNAME->text(), edSECNAME->text())); });
    auto* buttons = new QHBoxLayout;
    btSearch = button(gbClientData, "btSearch");
    btCardSearch = button(gbClientData, "btCardSearch");
    btPhoneFind = button(gbClientData, "btPhoneFind");
    btClear = button(gbClientData, "btClear");
    connect(btSearch, &QPushButton::clicked, this, [this] { guarded([this] { SearchClientByName(); }); });
    connect(btCardSearch, &QPushButton::clicked, this, [this] { guarded([this] { btCardSearchClick(); }); });
    connect(btPhoneFind, &QPushButton::clicked, this, [this] { guarded([this] { btPhoneFindClick(); }); });
    connect(btClear, &QPushButton::clicked, this, [this] { guarded([this] { ClearClient(); }); });
    for (QPushButton* b : {btSearch, btCardSearch, btPhoneFind, btClear})
        buttons->addWidget(b);
    g->addLayout(buttons, 4, 0, 1, 2);
    imgPhoto = label(gbClientData, "imgPhoto");
    imgPhoto->setFixedSize(120, 150);
    imgPhoto->setFrameShape(QFrame::Box);
    imgPhoto->setAlignment(Qt::AlignCenter);
    g->addWidget(imgPhoto, 0, 2, 5, 1);

    auto* pack = new QGridLayout;
    pack->addWidget(label(gbClientData, "lPack"), 0, 0);
    cbPacks_NTR = new QComboBox(gbClientData);
    cbPacks_NTR->setObjectName(QStringLiteral("cbPacks_NTR"));
    cbPacks_NTR->setMinimumWidth(280);
    pack->addWidget(cbPacks_NTR, 0, 1, 1, 3);
    // currentIndexChanged also fires when code changes the selection, not just the user, so
    // cbPacksChange has to cope with being called while the list is being filled.
    connect(cbPacks_NTR, &QComboBox::currentIndexChanged, this, [this] { guarded([this] { cbPacksChange(); }); });
    btStopStart_NTR = button(gbClientData, "btStopStart_NTR");
    connect(btStopStart_NTR, &QPushButton::clicked, this, [this] {
        guarded([this] {
            // The direction is read from the button's Tag property at the moment of the press,
            // then the button is refreshed because the pack's state may have changed. A button
            // without the property gives 0.
            StopStartPack(btStopStart_NTR->property("Tag").toInt());
            UpdatePackStateButton();
        });
    });
    pack->addWidget(btStopStart_NTR, 0, 4);
    // One line of the pack's details: a caption and one or two value labels. The pointers lead to
    // the class's own label members, so the loop below can create them in place; a null b means
    // the line has a single value.
    struct Row {
        const char* caption;
        QLabel** a;
        const char* aName;
        QLabel** b;
        const char* bName;
    };
    const Row rows[] = {
        {"lDates", &lDateFrom_NTR, "lDateFrom_NTR", &lDateTo_NTR, "lDateTo_NTR"},
        {"lTimes", &lTimeFrom_NTR, "lTimeFrom_NTR", &lTimeTo_NTR, "lTimeTo_NTR"},
        {"lTrainAll", &lTrainAll_NTR, "lTrainAll_NTR", nullptr, nullptr},
        {"lTrainLeft", &lTrainLeft_NTR, "lTrainLeft_NTR", nullptr, nullptr},
        {"lStop", &lStopFrom_NTR, "lStopFrom_NTR", &lStopTo_NTR, "lStopTo_NTR"},
        {"lStopLimits", &lStopMin_NTR, "lStopMin_NTR", &lStopMax_NTR, "lStopMax_NTR"},
        {"lSaldo", &lSaldo_NTR, "lSaldo_NTR", nullptr, nullptr},
    };
    // Row 0 holds the pack list and the stop/start button, so the details begin at row 1 and the
    // seven entries fill rows 1 to 7.
    int r = 1;
    for (const Row& row : rows) {
        QLabel* caption = label(gbClientData, row.caption);
        pack->addWidget(caption, r, 0);
        *row.a = label(gbClientData, row.aName);
        pack->addWidget(*row.a, r, 1);
        if (row.b) {
            *row.b = label(gbClientData, row.bName);
            pack->addWidget(*row.b, r, 2);
        }
        // The two lines about a stop are collected with their captions, six labels in total, so
        // they can be handled as one group. Both lines have a second label, which the dereference
        // of row.b relies on.
        if (row.a == &lStopFrom_NTR || row.a == &lStopMin_NTR)
            stopLabels << caption << *row.a << *row.b;
        ++r;
    }
    clbDays = new QListWidget(gbClientData);
    clbDays->setObjectName(QStringLiteral("clbDays"));
    clbDays->setFixedWidth(140);
    clbDays->setSelectionMode(QAbstractItemView::NoSelection);
    const QString days = FormMessage(QStringLiteral("daysofweek"));
    // The weekday names come as one comma-separated text. Unless it splits into exactly seven
    // parts, the items are numbered 1 to 7, so a missing or incomplete text still gives seven
    // rows.
    const QStringList dayNames = days.split(u',', Qt::SkipEmptyParts);
    for (int i = 0; i < 7; ++i) {
        auto* item =
            new QListWidgetItem(dayNames.size() == 7 ? dayNames.at(i).trimmed() : QString::number(i + 1), clbDays);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    // Spans rows 1 to 7 beside the details; change the span if a line is added to the rows table.
    pack->addWidget(clbDays, 1, 4, 7, 1);
    g->addLayout(pack, 0, 3, 5, 1);
}

// Common setup of the desk's grids. The object name must be set before the call, because it
// becomes the grid's name here.
void TfFT_VISIT::prepareGrid(uGeoGrid::TfrGrid* f)
{
    f->setNewName(f->objectName());
    f->setDataBase(mainConnection());
    // Reading and writing both go through the desk's one transaction, with automatic commit off,
    // so the desk decides when to commit, chiefly in CommitAndReopen. A commit by a single grid
    // would end the transaction under the others.
    f->setTr(m_tr.get());
    f->setTru(m_tr.get());
    f->setAutoCommit(false);
    f->setCaptionVisible(false);
    // The lists are not edited in place; changes are made through the desk's own actions.
    f->setCanInsert(false);
    f->setCanUpdate(false);
    f->setCanDelete(false);
    // The desk's lists give up height before the window outgrows a 768-pixel screen.
    f->setMinimumHeight(90);
}

// Hides columns the code needs but the user does not. It is called from AfterOpen, so the hiding
// is applied again after each reopening; the flags take effect at applyColumns.
void TfFT_VISIT::hideKeyColumns(uGeoGrid::TfrGrid* f, std::initializer_list<const char*> fields)
{
    TUDBGrid* g = f->GridDB();
    for (const char* name : fields)
        g->fieldDisplay(QString::fromLatin1(name)).visible = false;
    g->applyColumns();
}

void TfFT_VISIT::buildGeneralPage()
{
    tsGeneral = new QWidget(pcMain);
    tsGeneral->setObjectName(QStringLiteral("tsGeneral"));
    pcMain->addTab(tsGeneral, QStringLiteral("tsGeneral"));
    auto* lay = new QVBoxLayout(tsGeneral);
    auto* tools = new QHBoxLayout;
    tools->addWidget(label(tsGeneral, "lDateFilt"));
    edDateFilt = new QDateEdit(tsGeneral);
    edDateFilt->setObjectName(QStringLiteral("edDateFilt"));
    edDateFilt->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    edDateFilt->setCalendarPopup(true);
    // A new day concerns the trainings alone, so the other lists stay as they are.
    connect(edDateFilt, &QDateEdit::dateChanged, this, [this] { refreshGrids(true, false, false); });
    tools->addWidget(edDateFilt);
    tools->addWidget(button(tsGeneral, "btOpenChess", acOpenChess));
    tools->addWidget(button(tsGeneral, "btMarkVisit", acMarkVisit));
    tools->addWidget(button(tsGeneral, "btWriteUID", acWriteUID));
    tools->addWidget(button(tsGeneral, "btClearUID", acClearUID));
    tools->addWidget(button(tsGeneral, "btFindUID", acFindUID));
    tools->addStretch();
    lay->addLayout(tools);
    frTrain = new uGeoGrid::TfrGrid(tsGeneral);
    frTrain->setObjectName(QStringLiteral("frTrain"));
    prepareGrid(frTrain);
    // The parameters are taken afresh at each opening, so after a change of client, pack or day it
    // is enough to close and open the grid. With no pack chosen the pack parameter is null, and
    // the day is passed as its midnight.
    frTrain->BeforeOpen = [this](dataset::Query& q) {
        q.setParam(QStringLiteral("CLIENT_PACK_ID"), chosenPack() > 0 ? id(chosenPack()) : QVariant());
        q.setParam(QStringLiteral("CLIENT_ID"), id(FClient_ID));
        q.setParam(QStringLiteral("DATE"), QDateTime(edDateFilt->date(), QTime(0, 0)));
    };
    frTrain->setToolBarVisible(false);
    // The visit action depends on the current training, so it is updated both after opening and
    // after scrolling. An empty list may bring no scroll, which is why opening alone must update
    // it as well.
    frTrain->AfterOpen = [this](dataset::Query&) {
        hideKeyColumns(frTrain, {"DT_ID", "ID", "GOODS_ID", "STATE_HID"});
        UpdateMarkVisitAction();
    };
    frTrain->AfterScroll = [this](dataset::Query&) { UpdateMarkVisitAction(); };
    // Clearing allow suppresses the grid's own reaction to the double click. Going through the
    // action rather than its method keeps the enabled check: a disabled QAction ignores trigger().
    frTrain->GridOnDblClick = [this](QObject*, bool& allow) {
        allow = false;
        acMarkVisit->trigger();
    };
    // Puts the action at the top of the grid's menu. For an empty menu value(0) is null, and
    // insertAction then appends.
    if (frTrain->pm)
        frTrain->pm->insertAction(frTrain->pm->actions().value(0), acMarkVisit);
    // The grids scroll: the desk keeps to the reception's screen (1366 x 768).
    frTrain->setMinimumHeight(150);
    // The stretch factors 2 and 1 give the trainings twice the share of spare height that the
    // services get.
    lay->addWidget(frTrain, 2);
    auto* serv = new QHBoxLayout;
    serv->addWidget(button(tsGeneral, "btAddGoods", acAddGoods));
    serv->addStretch();
    lay->addLayout(serv);
    frClientAvalibServ = new uGeoGrid::TfrGrid(tsGeneral);
    frClientAvalibServ->setObjectName(QStringLiteral("frClientAvalibServ"));
    prepareGrid(frClientAvalibServ);
    frClientAvalibServ->setDicName(QStringLiteral("JOR_CLIENT_AVALIB_SERV"));
    frClientAvalibServ->setToolBarVisible(false);
    frClientAvalibServ->BeforeOpen = [this](dataset::Query& q) { q.setParam(QStringLiteral("ID"), id(FClient_ID)); };
    frClientAvalibServ->AfterOpen = [this](dataset::Query&) { hideKeyColumns(frClientAvalibServ, {"ID", "GOODS_ID"}); };
    frClientAvalibServ->GridOnDblClick = [this](QObject*, bool& allow) {
        allow = false;
        acAddGoods->trigger();
    };
    if (frClientAvalibServ->pm)
        frClientAvalibServ->pm->insertAction(frClientAvalibServ->pm->actions().value(0), acAddGoods);
    frClientAvalibServ->setMinimumHeight(110);
    lay->addWidget(frClientAvalibServ, 1);
}

void TfFT_VISIT::FormCreate()
{
    TfTemplateEx::FormCreate();
    // No pack is chosen yet: the button says what it would do, in the user's language.
    UpdatePackStateButton();
    // Must follow UpdatePackStateButton, so that the button ends up disabled whatever state that
    // call gave it.
    btStopStart_NTR->setEnabled(false);
    // The desk's day is today before any client is chosen too.
    {
        // With signals blocked, setting the day does not open the trainings yet;
        // RefreshAllBeforeShow at the end opens the lists once, after the client fields are reset.
        const QSignalBlocker quiet(edDateFilt);
        edDateFilt->setDate(GetServerDate());
    }
    FClient_ID = -1;
    FCodeName.clear();
    FUid_temp = QVariant();
    setEnterExit(nullptr);
    // The client card and the schedule open through the windows the fitness layer registers;
    // with none registered their buttons stay disabled.
    acGoToClientCard->setEnabled(static_cast<bool>(fitnessWindows().clientCardForVisit));
    acOpenChess->setEnabled(static_cast<bool>(fitnessWindows().chessForClient));
    RefreshAllBeforeShow();
}

// The counterpart of FormShow, which attaches the readers again when the desk reappears.
void TfFT_VISIT::hideEvent(QHideEvent* e)
{
    FreeReaderPorts();
    TfTemplateEx::hideEvent(e);
}

void TfFT_VISIT::FormShow()
{
    TfTemplateEx::FormShow();
    // The pages' captions are the tabs' texts.
    for (int i = 0; i < pcMain->count(); ++i)
        if (const TDataComponent* e =
                FireData().GetDataComponent(CurrLng(), QStringLiteral("fFT_VISIT"), pcMain->widget(i)->objectName());
            e && !e->Caption.toString().isEmpty())
            pcMain->setTabText(i, e->Caption.toString());
    // Before UpdateUIDActions, so the wristband actions are judged with the readers already
    // attached; withoutReaders keeps the same order.
    CreateReaderPorts();
    UpdateUIDActions();
    // The keys are read at each show, so a changed setting applies the next time the desk is
    // shown.
    const TFitnessHotKeys& keys = FitnessHotKeys();
    acOpenChess->setShortcut(keys.GoSheduler);
    acMarkVisit->setShortcut(keys.SetVisit);
    acEnterExit->setShortcut(keys.EnterExit);
}

void TfFT_VISIT::RefreshAllBeforeShow()
{
    // Drops the card code assemblers with any partly gathered bytes, so half a code read earlier
    // cannot be joined to the next card.
    m_assemblers.clear();
    refreshGrids(true, true, true);
}

// Reopens the chosen lists. Closing first makes the query run again with new parameters from
// BeforeOpen. The null checks matter because the date field is connected before the training grid
// is created.
void TfFT_VISIT::refreshGrids(bool trainings, bool cheques, bool services)
{
    if (trainings && frTrain) {
        frTrain->Close();
        frTrain->Open();
    }
    if (cheques && frJOR_CHECKS) {
        frJOR_CHECKS->Close();
        frJOR_CHECKS->Open();
    }
    if (services && frClientAvalibServ) {
        frClientAvalibServ->Close();
        frClientAvalibServ->Open();
    }
}

// Called after a change on the desk. The commit comes before the reopening, so the lists are not
// read in a transaction that is about to end, and the balance is read last, after the change is
// committed.
void TfFT_VISIT::CommitAndReopen()
{
    for (uGeoGrid::TfrGrid* f : {frTrain, frJOR_CHECKS, frClientAvalibServ})
        f->setEnabled(false);
    if (m_tr->isActive())
        m_tr->commit();
    refreshGrids(true, true, true);
    for (uGeoGrid::TfrGrid* f : {frTrain, frJOR_CHECKS, frClientAvalibServ})
        f->setEnabled(true);
    ShowSaldo();
}

// Makes a client current and reloads what the desk shows of him. An id of zero or less means no
// client. Passing the current id again is a plain reload, without the pack write-off or the
// birthday message.
void TfFT_VISIT::setClient_ID(std::int64_t clientId)
{
    if (clientId > 0 && clientId != FClient_ID) {
        try {
            SqlExecValue(QStringLiteral("execute procedure FT_WRITE_OFF_GOODS_BY_PACK_END(:CLIENT_ID)"),
                         {id(clientId)});
            if (ShowBirthday && WsOptionInt(QStringLiteral("SHOW_BD_MSG")) == 1 &&
                SqlExecValue(QStringLiteral("select RESULT from IS_CLIENT_BIRTHDAY_TODAY(:CLIENT_ID)"), {id(clientId)})
                        .toInt() == 1)
                ShowInfoMessage(QStringLiteral("currclientbirthday"));
        } catch (const std::exception& e) {
            // A failure here is shown but does not stop the change of client; the loading below
            // still runs.
            ShowRaisedDBError(QString::fromUtf8(e.what()), {}, &e);
        }
    }
    // Lets a caller suppress the birthday message for one call: whatever it set beforehand, the
    // flag is on again for the next client.
    ShowBirthday = true;
    FClient_ID = clientId;
    TParams row;
    SqlSelectRow(QStringLiteral("select SURNAME, NAME, SEC_NAME, CODE_NAME, UID_TEMP from DIC_CLIENT where ID = :ID"),
                 {id(clientId)}, row, m_tr.get());
    edSURNAME->setText(row.value(0).toString());
    edNAME->setText(row.value(1).toString());
    edSECNAME->setText(row.value(2).toString());
    edCodeName->setText(row.value(3).toString());
    FCodeName = row.value(3).toString();
    // Null and empty text both become a null value, so other code has one form of "no wristband"
    // to test.
    FUid_temp = given(row.value(4)) && !row.value(4).toString().isEmpty() ? row.value(4) : QVariant();
    // The packs come before the date and the lists, because the training query asks chosenPack().
    // Setting the date may itself reopen the trainings, if another day was selected.
    FillPacks();
    edDateFilt->setDate(GetServerDate());
    imgPhoto->clear();
    if (clientId > 0) {
        const QVariant photo =
            SqlExecValue(QStringLiteral("select PHOTO from DIC_CLIENT where ID = :ID"), {id(clientId)}, m_tr.get());
        // Missing or unreadable picture data gives a null image, and the photo label stays
        // cleared.
        const QImage image = QImage::fromData(photo.toByteArray());
        if (!image.isNull())
            imgPhoto->setPixmap(
                QPixmap::fromImage(image).scaled(imgPhoto->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    // Needed even after setDate above: when the day was already today no signal is sent, and the
    // lists would still show the previous client.
    refreshGrids(true, true, true);
    if (clientId <= 0)
        setEnterExit(nullptr);
    else
        setEnterExit(IsClientInside() ? acExit : acEnter);
    UpdateUIDActions();
    ShowSaldo();
}

void TfFT_VISIT::setEnterExit(QAction* a)
{
    m_enterExit = a;
    btEnterExit->setVisible(a != nullptr);
    // The text is copied here, not followed, so a later change of the action's caption appears at
    // the next call.
    if (a)
        btEnterExit->setText(a->text());
}

// Judges by the client's latest entry row. No row, or a failed query, counts as not inside; a
// failure is also shown to the user.
bool TfFT_VISIT::IsClientInside()
{
    try {
        TParams row;
        if (SqlSelectRow(QStringLiteral("select first 1 DATE_TIME_OUT, DATE_TIME_IN from JOR_FT_CLIENT_ENTER where "
                                        "CLIENT_ID = :CLIENT_ID order by ID desc"),
                         {id(FClient_ID)}, row) == 0)
            return false;
        // Inside means an entry time without an exit time. In at 10:00 with no exit gives true; in
        // at 10:00 and out at 11:30 gives false.
        return !given(row.value(0)) && given(row.value(1));
    } catch (const std::exception& e) {
        if (TUDBDialogs* d = MainDialogs())
            d->Error(QString::fromUtf8(e.what()));
        return false;
    }
}

void TfFT_VISIT::ClientEnter()
{
    if (FClient_ID <= 0)
        return;
    const QVariant can = SqlExecValue(QStringLiteral("select RESULT from Z$FT_CAN_ENTER(:CID)"), {id(FClient_ID)});
    // A missing answer counts as 0. A result of 0 and a negative one each ask their own question,
    // and refusing ends the entry with nothing recorded; a positive result passes without a
    // question.
    const int result = given(can) ? can.toInt() : 0;
    if (result == 0 && !confirm("clienthavenoftpack"))
        return;
    if (result < 0 && !confirm("cliententeronwrongtime"))
        return;
    QVariant key;
    if (WsOptionInt(QStringLiteral("FT_ASK_LOCKKEY_NUM")) != 0) {
        QString text;
        // Cancel abandons the whole entry. OK with an empty field goes on, and the key is stored
        // as null.
        const bool ok = withoutReaders([&] { return askText(this, "fAscLockKey", 200, 92, text); });
        if (!ok)
            return;
        if (!text.isEmpty())
            key = text;
    }
    try {
        SqlExecValue(QStringLiteral("execute procedure Z$JOR_FT_CLIENT_IN(:CLIENT_ID, :KNUM, :EMPL_ID)"),
                     {id(FClient_ID), key, CurrentSession().EmployeeID()});
        CommitAndReopen();
        // After success the next step is known to be the exit. After an error the outcome is
        // uncertain, so the handler asks the database through IsClientInside instead.
        setEnterExit(acExit);
    } catch (const std::exception& e) {
        ShowErrorMessage(QStringLiteral("errorenterclient"), QString::fromUtf8(e.what()));
        CommitAndReopen();
        setEnterExit(IsClientInside() ? acExit : acEnter);
    }
}

void TfFT_VISIT::ClientExit()
{
    if (FClient_ID <= 0)
        return;
    try {
        TParams row;
        int late = 0;
        // The interval is divided by 60 as whole numbers. 150 gives 2, which is shown and passed
        // on; 45 gives 0, so there is no warning and the exit is recorded with 0.
        if (SqlSelectRow(QStringLiteral("select RESULT, LATE_INTERVAL from Z$FT_IS_LATE_EXIT(:CLIENT_ID)"),
                         {id(FClient_ID)}, row) > 0 &&
            row.value(0).toInt() == 1)
            late = row.value(1).toInt() / 60;
        if (late > 0) {
            if (TUDBDialogs* d = MainDialogs())
                d->Warning(msg("clientlateexit").replace(QStringLiteral("%d"), QString::number(late)));
        }
        SqlExecValue(QStringLiteral("execute procedure Z$JOR_FT_CLIENT_OUT(:CLIENT_ID, :LATE, :EMPL_ID)"),
                     {id(FClient_ID), late, CurrentSession().EmployeeID()});
        // Read from the entry with the latest entry time once the exit has been recorded, so the
        // locker message appears only for an exit that went through. An entry made without a key
        // brings no message.
        const QString key = SqlExecValue(QStringLiteral("select first 1 LOCK_KEY from JOR_FT_CLIENT_ENTER where "
                                                        "CLIENT_ID = :CLIENT_ID order by DATE_TIME_IN desc"),
                                         {id(FClient_ID)})
                                .toString();
        if (!key.isEmpty()) {
            if (TUDBDialogs* d = MainDialogs())
                d->Information(msg("clientsafenumber") + u' ' + key);
        }
        CommitAndReopen();
        setEnterExit(acEnter);
    } catch (const std::exception& e) {
        ShowErrorMessage(QStringLiteral("errorexitclient"), QString::fromUtf8(e.what()));
        CommitAndReopen();
        setEnterExit(IsClientInside() ? acExit : acEnter);
    }
}

// Offers the query's rows for a choice, starting from the current client. With client 17 current,
// choosing 42 loads 42, choosing 17 changes nothing, and closing without a choice leaves the desk
// with no client.
void TfFT_VISIT::chooseClientFrom(const QString& sql, const QVariantList& params)
{
    const QVariant chosen = withoutReaders([&] {
        return FrontUniversalSelect(id(FClient_ID), sql, params, QStringLiteral("ID"), QStringLiteral("CLIENTS"));
    });
    const std::int64_t picked = asId(chosen);
    if (picked > 0 && picked != FClient_ID) {
        setClient_ID(picked);
        return;
    }
    if (picked > 0)
        return;
    setClient_ID(-1);
}

void TfFT_VISIT::SearchClientByName()
{
    // The typed texts are parameters; an empty edit matches every row.
    const QString sql = QStringLiteral(
        "select C.ID, C.CODE_NAME from DIC_CLIENT C where (:S = '' or upper(C.SURNAME) like '%' || upper(:S) || '%') "
        "and (:N = '' or upper(C.NAME) like '%' || upper(:N) || '%') and (:SN = '' or upper(C.SEC_NAME) like '%' || "
        "upper(:SN) || '%') and (:CN = '' or upper(C.CODE_NAME) like '%' || upper(:CN) || '%') order by C.CODE_NAME");
    const QString s = edSURNAME->text().trimmed(), n = edNAME->text().trimmed(), sn = edSECNAME->text().trimmed(),
                  cn = edCodeName->text().trimmed();
    // Each text is bound twice, once for the test for empty and once for the comparison, so the
    // eight values must keep the order of the placeholders. The match is on part of the text,
    // ignoring case: "ova" finds "IVANOVA".
    TResults rows;
    SqlSelectRows(sql, {s, s, n, n, sn, sn, cn, cn}, rows, m_tr.get());
    std::int64_t chosen = 0;
    // A single match is taken without asking. No match, or a list closed without a choice, leaves
    // 0 and leads to the offer to create a client from the typed texts.
    if (rows.size() == 1)
        chosen = asId(rows.first().value(0));
    else if (!rows.isEmpty())
        chosen = asId(withoutReaders([&] {
            return FrontUniversalSelect(QVariant(), sql, {s, s, n, n, sn, sn, cn, cn}, QStringLiteral("ID"),
                                        QStringLiteral("CLIENTS"));
        }));
    if (chosen > 0) {
        setClient_ID(chosen);
        return;
    }
    if (!confirm("clientcreateconf")) {
        setClient_ID(-1);
        return;
    }
    try {
        TFitnessClientTexts t;
        t.surname = s;
        t.name = n;
        t.secondName = sn;
        t.codeName = cn;
        const std::int64_t created = SaveFitnessClient(*m_tr, nullptr, -1, t);
        // Committed before the card opens, since other transactions cannot see an uncommitted
        // client. The client is made current only after the card closes, so the desk loads what
        // was entered there.
        CommitAndReopen();
        if (fitnessWindows().clientCardForVisit)
            withoutReaders([&] { return fitnessWindows().clientCardForVisit(this, created); });
        setClient_ID(created);
    } catch (const std::exception& e) {
        ShowRaisedDBError(QString::fromUtf8(e.what()), {}, &e);
    }
}

void TfFT_VISIT::btPhoneFindClick()
{
    TClientPhoneSearch found;
    // The search runs its dialog through the function passed here, so the readers are released for
    // just as long as that dialog is open. A false result leaves the current client unchanged.
    if (!SearchClientsByPhone(this, FClient_ID, m_tr.get(),
                              [this](QDialog& d) { return withoutReaders([&] { return d.exec(); }); }, found))
        return;
    if (found.rows.isEmpty()) {
        ShowInfoMessage(QStringLiteral("clientphonenotfound"));
        return;
    }
    if (found.rows.size() == 1) {
        setClient_ID(asId(found.rows.first().value(0)));
        return;
    }
    // For several matches the search's own query and parameters are run again as the list to
    // choose from.
    chooseClientFrom(found.sql, found.params);
}

void TfFT_VISIT::ClearClient()
{
    setClient_ID(-1);
    // After setClient_ID, because its last step, ShowSaldo, writes a balance into the label; the
    // dash has to replace that.
    FSaldo = Money();
    lSaldo_NTR->setText(QStringLiteral("-"));
}

void TfFT_VISIT::ShowSaldo()
{
    TParams row;
    SqlSelectRow(QStringLiteral("select RESULT, SALDO from GET_CLIENT_AVALIBLE_CREDIT(:ID)"), {id(FClient_ID)}, row);
    if (!given(row.value(1))) {
        lSaldo_NTR->setText(QStringLiteral("0.00"));
        lSaldo_NTR->setStyleSheet(QString());
        return;
    }
    const double saldo = row.value(1).toDouble();
    FSaldo = Money::fromDouble(saldo);
    // Two decimals with a point, whatever the locale: -12.5 is shown as "-12.50" in red, and zero
    // or more in black.
    lSaldo_NTR->setText(QString::number(saldo, 'f', 2));
    lSaldo_NTR->setStyleSheet(saldo < 0 ? QStringLiteral("color: red;") : QStringLiteral("color: black;"));
}

} // namespace tarvik
