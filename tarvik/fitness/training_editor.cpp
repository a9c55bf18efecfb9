// The training editor with its sign-ups, and the sign-up's client picker.
#include "tarvik/fitness/training_editor.h"

#include "common/fbsql/statement.h"
#include "common/fbsql/transaction.h"
#include "common/types/variant_values.h"
#include "tarvik/catalogues/counterparties.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/controls/message_helpers.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/fitness/fitness_windows.h"
#include "tarvik/fitness/uFT_VISIT.h"
#include "tarvik/forms/UfDicEx.h"
#include "tarvik/forms/uGeoGrid.h"

#include <QAction>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tarvik {

namespace {

// The parent owns the label, so callers need to keep the pointer only if they use it later. Name
// and text are read as Latin-1.
QLabel* caption(QWidget* parent, const char* name, const char* text)
{
    auto* l = new QLabel(QLatin1String(text), parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

QPushButton* button(QWidget* parent, const char* name, const char* text)
{
    auto* b = new QPushButton(QLatin1String(text), parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

} // namespace

// ---- the training editor -------------------------------------------------------------

TfFT_CHESS_EDITOR::TfFT_CHESS_EDITOR(QWidget* owner, fbsql::Transaction* workTr, std::int64_t id)
    : TfTemplateEx(owner), m_tr(workTr), FWorkID(id)
{
    // The transaction is borrowed from the caller. The training and its sign-ups are read and
    // written through it, and the editor neither commits it nor rolls it back, so whether the
    // changes last is decided outside.
    setObjectName(QStringLiteral("fFT_CHESS_EDITOR"));
    setWindowTitle(QStringLiteral("Training"));
    resize(640, 560);
    auto* lay = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    auto dateTime = [this](const char* name) {
        auto* e = new QDateTimeEdit(this);
        e->setObjectName(QLatin1String(name));
        e->setDisplayFormat(QStringLiteral("dd.MM.yyyy hh:mm"));
        e->setCalendarPopup(true);
        return e;
    };
    auto combo = [this](const char* name) {
        auto* c = new QComboBox(this);
        c->setObjectName(QLatin1String(name));
        return c;
    };
    grid->addWidget(caption(this, "lDATE_TIME", "Start"), 0, 0);
    grid->addWidget(edDATE_TIME = dateTime("edDATE_TIME"), 0, 1);
    grid->addWidget(caption(this, "lTIME_STOP", "End"), 0, 2);
    grid->addWidget(edTIME_STOP = dateTime("edTIME_STOP"), 0, 3);
    grid->addWidget(caption(this, "lTRAINER_ID", "Trainer"), 1, 0);
    grid->addWidget(cbTRAINER_ID = combo("cbTRAINER_ID"), 1, 1);
    grid->addWidget(caption(this, "lMAX_CLIENTS", "Clients at most"), 1, 2);
    edMAX_CLIENTS = new QSpinBox(this);
    edMAX_CLIENTS->setObjectName(QStringLiteral("edMAX_CLIENTS"));
    edMAX_CLIENTS->setRange(1, 10000);
    grid->addWidget(edMAX_CLIENTS, 1, 3);
    grid->addWidget(caption(this, "lROOM_ID", "Hall"), 2, 0);
    grid->addWidget(cbROOM_ID = combo("cbROOM_ID"), 2, 1);
    grid->addWidget(caption(this, "lPLACE_ID", "Place"), 2, 2);
    grid->addWidget(cbPLACE = combo("cbPLACE"), 2, 3);
    grid->addWidget(caption(this, "lPRICE_LIST_ID", "Service"), 3, 0);
    grid->addWidget(cbPRICE_LIST_ID = combo("cbPRICE_LIST_ID"), 3, 1, 1, 3);
    grid->addWidget(caption(this, "lDESCR", "Description"), 4, 0);
    mDESCR = new QPlainTextEdit(this);
    mDESCR->setObjectName(QStringLiteral("mDESCR"));
    mDESCR->setMaximumHeight(60);
    grid->addWidget(mDESCR, 4, 1, 1, 3);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    lay->addLayout(grid);

    lay->addWidget(caption(this, "lDetail", "Signed-up clients"));
    frDetail = new QTableWidget(0, 4, this);
    frDetail->setObjectName(QStringLiteral("frDetail"));
    // The titles of the trainings journal's sign-up columns, in the user's language.
    QStringList titles = {QStringLiteral("Client"), QStringLiteral("Signed up by"), QStringLiteral("Visit"),
                          QStringLiteral("Has a pack")};
    if (mainConnection()) {
        // The order here is that of titles and of the table's columns 0 to 3; all three must
        // change together.
        const char* const columns[] = {"CLIENT_NAME", "EMPLOYEE_NAME", "VISIT_ID", "HAS_PACK"};
        TResults rows;
        SqlSelectRows(QStringLiteral("select COL_NAME, COL_TITLE from LNG_COLUMNS where LNG_ID = :L and FORM_NAME = "
                                     "'fJOR_FT_SCHEDULER' and GRID_NAME = 'frDetail'"),
                      {QVariant::fromValue<qlonglong>(InterfaceLanguage())}, rows, workTr);
        // Names are compared trimmed, so padding does not spoil a match. A column without a stored
        // title keeps the built-in one.
        for (const QVariantList& r : rows)
            for (int i = 0; i < 4; ++i)
                if (r.value(0).toString().trimmed() == QLatin1String(columns[i]) && isSet(r.value(1)))
                    titles[i] = r.value(1).toString();
    }
    frDetail->setHorizontalHeaderLabels(titles);
    frDetail->horizontalHeader()->setStretchLastSection(true);
    frDetail->setColumnWidth(0, 220);
    frDetail->setColumnWidth(1, 170);
    frDetail->setColumnWidth(2, 110);
    frDetail->setSelectionBehavior(QAbstractItemView::SelectRows);
    frDetail->setSelectionMode(QAbstractItemView::SingleSelection);
    frDetail->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The table's context menu is made of the actions added to it below, in the order they are
    // added.
    frDetail->setContextMenuPolicy(Qt::ActionsContextMenu);
    lay->addWidget(frDetail, 1);
    auto* detailButtons = new QHBoxLayout;
    detailButtons->addWidget(btAddClient = button(this, "btAddClient", "Add"));
    detailButtons->addWidget(btEditClient = button(this, "btEditClient", "Edit"));
    detailButtons->addWidget(btDelClient = button(this, "btDelClient", "Delete"));
    detailButtons->addWidget(btSalePack = button(this, "btSalePack", "Sell a pack"));
    detailButtons->addStretch();
    lay->addLayout(detailButtons);
    acSalePack = addFormAction(QStringLiteral("acSalePack"));
    acSalePack->setText(QStringLiteral("Sell a pack"));
    // The pack sale editor is another window's: without it there is nothing to sell in.
    acSalePack->setEnabled(static_cast<bool>(fitnessWindows().packSale));
    // The buttons only trigger these actions, so a click, the menu and the Insert key end in the
    // same handler.
    auto* acAddClient = addFormAction(QStringLiteral("acAddClient"), QKeySequence(Qt::Key_Insert));
    auto* acDelClient = addFormAction(QStringLiteral("acDelClient"));
    acAddClient->setText(btAddClient->text());
    acDelClient->setText(btDelClient->text());
    frDetail->addAction(acAddClient);
    auto* sep = new QAction(frDetail);
    sep->setSeparator(true);
    frDetail->addAction(sep);
    frDetail->addAction(acSalePack);
    frDetail->addAction(acDelClient);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btOk = button(this, "btOk", "OK"));
    buttons->addWidget(btCancel = button(this, "btCancel", "Cancel"));
    lay->addLayout(buttons);

    connect(btOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btAddClient, &QPushButton::clicked, acAddClient, &QAction::trigger);
    connect(btDelClient, &QPushButton::clicked, acDelClient, &QAction::trigger);
    connect(btSalePack, &QPushButton::clicked, acSalePack, &QAction::trigger);
    // A push button does not follow the state of an action it merely triggers, so the state is
    // copied once here.
    btSalePack->setEnabled(acSalePack->isEnabled());
    connect(btEditClient, &QPushButton::clicked, this, [this] { guarded([this] { EditSignUp(); }); });
    connect(acAddClient, &QAction::triggered, this, [this] { guarded([this] { AddSignUp(); }); });
    connect(acDelClient, &QAction::triggered, this, [this] { guarded([this] { DeleteSignUp(); }); });
    connect(acSalePack, &QAction::triggered, this, [this] { guarded([this] { acSalePackExecute(); }); });
    connect(frDetail, &QTableWidget::cellDoubleClicked, this, [this](int, int) { guarded([this] { EditSignUp(); }); });
    // This signal also fires when code fills or sets the combo. While m_loading is set it is
    // ignored, and load() calls RoomChanged itself at the point where the hall is known.
    connect(cbROOM_ID, &QComboBox::currentIndexChanged, this, [this](int) {
        if (!m_loading)
            guarded([this] { RoomChanged(); });
    });
    // Unlike currentIndexChanged, activated fires only for a choice made by the user. Refilling
    // the list in RoomChanged therefore cannot overwrite the PlaceID that load() has just set.
    connect(cbPLACE, &QComboBox::activated, this, [this](int i) { PlaceID = cbPLACE->itemData(i); });
    // Whether a client has a pack depends on the chosen service, so another service means reading
    // the sign-ups again.
    connect(cbPRICE_LIST_ID, &QComboBox::currentIndexChanged, this, [this](int) {
        if (!m_loading)
            guarded([this] { RefreshDetail(); });
    });
    // Comes last because it fills the controls created above.
    load();
}

// The query must return the key first and the shown text second; the key is kept as the item's
// data. The optional empty item carries an empty value, so choosing it makes Post write no value.
// Qt makes the first item added to an empty combo current, so callers set the index themselves
// afterwards.
void TfFT_CHESS_EDITOR::fillCombo(QComboBox* combo, const QString& sql, const QVariantList& params,
                                  fbsql::Transaction* tr, bool emptyItem)
{
    combo->clear();
    if (emptyItem)
        combo->addItem(QString(), QVariant());
    TResults rows;
    SqlSelectRows(sql, params, rows, tr);
    for (const QVariantList& r : rows)
        combo->addItem(r.value(1).toString(), r.value(0));
}

// Keys are compared as 64-bit numbers, so the type a column came back in does not matter. An unset
// value, or one missing from the list, leaves nothing selected (index -1), and currentData() is
// then empty.
void TfFT_CHESS_EDITOR::selectValue(QComboBox* combo, const QVariant& value)
{
    int index = -1;
    if (isSet(value))
        for (int i = 0; i < combo->count(); ++i)
            if (isSet(combo->itemData(i)) && combo->itemData(i).toLongLong() == value.toLongLong())
                index = i;
    combo->setCurrentIndex(index);
}

void TfFT_CHESS_EDITOR::load()
{
    m_loading = true;
    // Clears the flag on every way out, including a query that throws; otherwise the hall and
    // service combos would stop reacting.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{m_loading};
    fillCombo(cbTRAINER_ID, QStringLiteral("select ID, CODE_NAME from DIC_EMPLOYEE order by CODE_NAME, ID"), {}, m_tr,
              true);
    fillCombo(cbROOM_ID, QStringLiteral("select ID, NAME from DIC_ROOMS order by NAME, ID"), {}, m_tr, true);
    fillCombo(cbPRICE_LIST_ID,
              QStringLiteral("select PL.ID, G.NAME from DIC_PRICE_LIST PL join DIC_GOODS G on G.ID = PL.GOODS_ID "
                             "where coalesce(G.IS_SERVICE, 0) = 1 order by G.NAME, PL.ID"),
              {}, m_tr, true);
    // The statements of the trainings journal's list: 3 writes a training, 5 reads one.
    TResults stored;
    // The SQL of the training itself comes from the database and not from this code, so load() and
    // Post() depend on these two rows being there.
    SqlSelectRows(QStringLiteral("select SQL_TYPE, SQL_TEXT from SYS_SQL where FORM_NAME = :OWNER and QUERY_NAME = "
                                 ":QNAME order by SQL_TYPE"),
                  {QStringLiteral("fJOR_FT_SCHEDULER"), QStringLiteral("frMaster")}, stored, m_tr);
    for (const QVariantList& r : stored) {
        if (r.value(0).toInt() == 3)
            m_modifySql = r.value(1).toString();
        else if (r.value(0).toInt() == 5)
            m_refreshSql = r.value(1).toString();
    }
    const QList<QVariantMap> read = SqlSelectMaps(m_refreshSql, {id64(FWorkID)}, m_tr);
    // The whole row is kept, not just the fields shown, because Post starts from it. If nothing
    // was read the map is empty and the fields below come out empty.
    m_row = read.value(0);
    const auto field = [this](const char* name) { return m_row.value(QLatin1String(name)); };
    // The positions in this list are the indexes used below: 0 start, 1 end, 2 trainer, 3 hall, 4
    // place, 5 client limit, 6 price row, 7 description.
    const TParams row = {field("DATE_TIME"), field("TIME_STOP"),   field("TRAINER_ID"),    field("ROOM_ID"),
                         field("PLACE_ID"),  field("MAX_CLIENTS"), field("PRICE_LIST_ID"), field("DESCR")};
    edDATE_TIME->setDateTime(row.value(0).toDateTime());
    edTIME_STOP->setDateTime(row.value(1).toDateTime());
    selectValue(cbTRAINER_ID, row.value(2));
    // A price row outside the services list is still shown.
    if (isSet(row.value(6)) && cbPRICE_LIST_ID->findData(row.value(6)) < 0) {
        const QString name = SqlSelectString(
            QStringLiteral(
                "select G.NAME from DIC_PRICE_LIST PL join DIC_GOODS G on G.ID = PL.GOODS_ID where PL.ID = :ID"),
            {row.value(6)}, m_tr);
        // Must come before selectValue. With the price row missing from the list nothing would be
        // selected, and Post would then write an empty PRICE_LIST_ID over the stored one.
        cbPRICE_LIST_ID->addItem(name, row.value(6));
    }
    selectValue(cbPRICE_LIST_ID, row.value(6));
    // An empty or zero limit is shown as 1, and Post then stores that 1.
    edMAX_CLIENTS->setValue(qMax(1, row.value(5).toInt()));
    mDESCR->setPlainText(row.value(7).toString());
    selectValue(cbROOM_ID, row.value(3));
    // The order matters: the hall is already selected, RoomChanged fills the places of that hall,
    // and only then is there an item for selectValue to find.
    PlaceID = row.value(4);
    RoomChanged();
    selectValue(cbPLACE, PlaceID);
    RefreshDetail();
}

// Fills the places of the chosen hall. With no hall chosen the list stays empty.
void TfFT_CHESS_EDITOR::RoomChanged()
{
    cbPLACE->clear();
    const QVariant room = cbROOM_ID->currentData();
    if (!isSet(room))
        return;
    fillCombo(cbPLACE, QStringLiteral("select ID, NAME from DIC_ROOMS_PLACES where ROOM_ID = :ID order by NAME, ID"),
              {room}, m_tr, false);
    // Otherwise fillCombo's first place would look chosen although PlaceID does not hold it.
    cbPLACE->setCurrentIndex(-1);
}

// Writes the training with the stored statement. The values start as a copy of the loaded row, so
// a column that the statement names but the form does not edit goes back as it was read.
void TfFT_CHESS_EDITOR::Post()
{
    QVariantMap values = m_row;
    values.insert(QStringLiteral("DATE_TIME"), edDATE_TIME->dateTime());
    values.insert(QStringLiteral("TIME_STOP"), edTIME_STOP->dateTime());
    values.insert(QStringLiteral("TRAINER_ID"), cbTRAINER_ID->currentData());
    values.insert(QStringLiteral("ROOM_ID"), cbROOM_ID->currentData());
    // Taken from PlaceID and not from the combo, since PlaceID is where load() and the user's
    // choice put the place.
    values.insert(QStringLiteral("PLACE_ID"), isSet(PlaceID) ? PlaceID : QVariant());
    values.insert(QStringLiteral("MAX_CLIENTS"), edMAX_CLIENTS->value());
    values.insert(QStringLiteral("PRICE_LIST_ID"), cbPRICE_LIST_ID->currentData());
    // An empty text is stored as no value and not as an empty string.
    values.insert(QStringLiteral("DESCR"),
                  mDESCR->toPlainText().isEmpty() ? QVariant() : QVariant(mDESCR->toPlainText()));
    values.insert(QStringLiteral("ID"), id64(FWorkID));
    // The key does not change here, so the old and the new id are the same number. Both are
    // supplied for a statement that tells them apart.
    values.insert(QStringLiteral("OLD_ID"), id64(FWorkID));
    if (!m_tr->isActive())
        m_tr->start();
    fbsql::Statement st(*mainConnection(), *m_tr, m_modifySql);
    // The statement's own text says which parameters are bound, and the lookup is in upper case: a
    // parameter written trainer_id finds TRAINER_ID. A name that is not in the map gets an empty
    // value.
    for (const QString& name : st.textParamNames())
        st.bindByName(name, values.value(name.toUpper()));
    st.execute();
}

// Rebuilds the whole table and is called after each change to the sign-ups. The line that was
// selected is selected again if it is still there.
void TfFT_CHESS_EDITOR::RefreshDetail()
{
    // Has to be read before the rows are dropped, because the id is stored in the table itself.
    const std::int64_t keep = currentSignUp();
    frDetail->setRowCount(0);
    // The trainings journal's list of sign-ups, with HAS_PACK for the service chosen here.
    if (m_detailSql.isEmpty())
        m_detailSql = SqlSelectString(QStringLiteral("select SQL_TEXT from SYS_SQL where FORM_NAME = :OWNER and "
                                                     "QUERY_NAME = :QNAME and SQL_TYPE = 1"),
                                      {QStringLiteral("fJOR_FT_SCHEDULER"), QStringLiteral("frDetail")}, m_tr);
    if (!m_tr->isActive())
        m_tr->start();
    fbsql::Statement st(*mainConnection(), *m_tr, m_detailSql);
    // The service is taken from the combo and not from the saved training, so the pack column
    // follows a choice that has not been posted yet.
    st.bindByName(QStringLiteral("IN_PRICE_LIST_ID"), cbPRICE_LIST_ID->currentData());
    st.bindByName(QStringLiteral("ID"), id64(FWorkID));
    st.execute();
    QStringList names;
    for (int c = 0; c < st.columnCount(); ++c)
        names << st.column(c).alias;
    // Columns are found by alias, so the stored statement may return them in any order but must
    // keep these names.
    const auto col = [&names, &st](const char* name) { return st.value(int(names.indexOf(QLatin1String(name)))); };
    while (st.fetch()) {
        const int n = frDetail->rowCount();
        frDetail->insertRow(n);
        auto* client = new QTableWidgetItem(col("CLIENT_NAME").toString());
        // The first cell carries both keys of the line: the sign-up's id here and its client's id
        // in the next role. currentSignUp and currentSignUpClient read them back from there, so
        // the roles must agree.
        client->setData(Qt::UserRole, col("ID"));
        client->setData(Qt::UserRole + 1, col("CLIENT_ID"));
        frDetail->setItem(n, 0, client);
        frDetail->setItem(n, 1, new QTableWidgetItem(col("EMPLOYEE_NAME").toString()));
        frDetail->setItem(n, 2, new QTableWidgetItem(isSet(col("VISIT_ID")) ? QStringLiteral("+") : QString()));
        frDetail->setItem(n, 3, new QTableWidgetItem(col("HAS_PACK").toInt() == 1 ? QStringLiteral("+") : QString()));
        if (col("ID").toLongLong() == keep)
            frDetail->selectRow(n);
    }
    // Reached with nothing selected, for example after the kept line was deleted. Selecting the
    // first row gives the buttons a line to work on.
    if (frDetail->currentRow() < 0 && frDetail->rowCount() > 0)
        frDetail->selectRow(0);
}

// Returns 0 when no line is selected; callers treat anything not above 0 as no line.
std::int64_t TfFT_CHESS_EDITOR::currentSignUp() const
{
    const int r = frDetail->currentRow();
    QTableWidgetItem* it = r >= 0 ? frDetail->item(r, 0) : nullptr;
    return it ? it->data(Qt::UserRole).toLongLong() : 0;
}

// The counterpart of currentSignUp for the client's id, again 0 without a selected line.
std::int64_t TfFT_CHESS_EDITOR::currentSignUpClient() const
{
    const int r = frDetail->currentRow();
    QTableWidgetItem* it = r >= 0 ? frDetail->item(r, 0) : nullptr;
    return it ? it->data(Qt::UserRole + 1).toLongLong() : 0;
}

void TfFT_CHESS_EDITOR::AddSignUp()
{
    TfFT_CLIENT_DT_EDITOR editor(this);
    editor.ensureCreated();
    // The picker holds -1 while no client is chosen, so OK on an empty picker adds nothing.
    if (editor.exec() != QDialog::Accepted || !isSet(editor.ClientID()) || editor.ClientID().toLongLong() <= 0)
        return;
    // The id is drawn before the insert, so that the new line can be found again in the refreshed
    // table.
    const std::int64_t id = GenID(QStringLiteral("GEN_JOR_FT_SCHEDULER_DT_ID"));
    SqlExecValue(QStringLiteral("insert into JOR_FT_SCHEDULER_DT (ID, HD_ID, CLIENT_ID, EMPLOYEE_ID) values (:ID, "
                                ":HD_ID, :CLIENT_ID, :EMPLOYEE_ID)"),
                 {id64(id), id64(FWorkID), editor.ClientID(), CurrentSession().EmployeeID()}, m_tr);
    RefreshDetail();
    // RefreshDetail brings back the line selected before, so the new one has to be selected
    // afterwards.
    for (int r = 0; r < frDetail->rowCount(); ++r)
        if (frDetail->item(r, 0)->data(Qt::UserRole).toLongLong() == id)
            frDetail->selectRow(r);
}

void TfFT_CHESS_EDITOR::EditSignUp()
{
    const std::int64_t line = currentSignUp();
    if (line <= 0)
        return;
    // The picker opens with the client of the line already shown.
    TfFT_CLIENT_DT_EDITOR editor(this, id64(currentSignUpClient()));
    editor.ensureCreated();
    if (editor.exec() != QDialog::Accepted)
        return;
    // Only the client is replaced; the line keeps its id and the employee who signed the client
    // up.
    SqlExecValue(QStringLiteral("update JOR_FT_SCHEDULER_DT set CLIENT_ID = :CLIENT_ID where ID = :ID"),
                 {isSet(editor.ClientID()) ? editor.ClientID() : id64(-1), id64(line)}, m_tr);
    RefreshDetail();
}

void TfFT_CHESS_EDITOR::DeleteSignUp()
{
    const std::int64_t line = currentSignUp();
    // The question is asked only when a line is selected, because the first test ends the
    // condition early.
    if (line <= 0 || !ShowConfirmMessage(QStringLiteral("delconfirm")))
        return;
    SqlExecValue(QStringLiteral("delete from JOR_FT_SCHEDULER_DT where ID = :ID"), {id64(line)}, m_tr);
    RefreshDetail();
}

// Sells the selected client a pack for the chosen service, then reads the sign-ups again whatever
// came of the sale.
void TfFT_CHESS_EDITOR::acSalePackExecute()
{
    const std::int64_t line = currentSignUp();
    if (line <= 0 || !fitnessWindows().packSale)
        return;
    TParams pack;
    // The first two columns of the answer are handed to the sale window below. Without a row both
    // are passed on empty.
    SqlSelectRow(QStringLiteral("select * from FT_GET_PACK_FOR_SALE(:PRICE_LIST_ID)"), {cbPRICE_LIST_ID->currentData()},
                 pack, m_tr);
    // The sale has its own write transaction, apart from the editor's. It is committed here at
    // once, so cancelling the training afterwards does not undo a sale.
    auto tr = CreateMainWriteTransaction();
    tr->setEndAction(fbsql::Transaction::EndAction::Rollback);
    tr->start();
    const bool ok = fitnessWindows().packSale(this, *tr, currentSignUpClient(), pack.value(0), pack.value(1));
    // The sale window receives the transaction and may have ended it, so both branches check that
    // it is still active.
    if (ok && tr->isActive())
        tr->commit();
    else if (tr->isActive())
        tr->rollback();
    RefreshDetail();
}

// ---- the sign-up's client -------------------------------------------------------------

TfFT_CLIENT_DT_EDITOR::TfFT_CLIENT_DT_EDITOR(QWidget* owner, const QVariant& clientId) : TfTemplateEx(owner)
{
    // Picks one client, either by search or from a given id. The result is kept in m_client, while
    // the text fields serve both to show the client and to hold what is searched for.
    setObjectName(QStringLiteral("fFT_CLIENT_DT_EDITOR"));
    setWindowTitle(QStringLiteral("Client"));
    resize(560, 330);
    auto* lay = new QHBoxLayout(this);
    auto* grid = new QGridLayout;
    auto edit = [this](const char* name) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(name));
        return e;
    };
    // Each entry names the member that receives the new edit, so the loop below creates the edit,
    // stores it and places it on its own row in one step. The order is the order on the screen.
    const struct {
        QLineEdit** target;
        const char* label;
        const char* name;
        const char* text;
    } edits[] = {{&edSURNAME, "lSURNAME", "edSURNAME", "Surname"},
                 {&edNAME, "lNAME", "edNAME", "Name"},
                 {&edSECNAME, "lSECNAME", "edSECNAME", "Second name"},
                 {&edCodeName, "lCodeName", "edCodeName", "Code name"},
                 {&edUID, "lUID", "edUID", "Card"},
                 {&edTMP_UID, "lTMP_UID", "edTMP_UID", "Wristband"},
                 {&edPhone, "lPhone", "edPhone", "Phone"}};
    int row = 0;
    for (const auto& e : edits) {
        grid->addWidget(caption(this, e.label, e.text), row, 0);
        grid->addWidget(*e.target = edit(e.name), row, 1);
        ++row;
    }
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btSearch = button(this, "btSearch", "Find"));
    buttons->addWidget(btClear = button(this, "btClear", "Clear"));
    buttons->addStretch();
    buttons->addWidget(btOk = button(this, "btOk", "OK"));
    buttons->addWidget(btCancel = button(this, "btCancel", "Cancel"));
    // After the loop row is 7, the first free row below the seven edits.
    grid->addLayout(buttons, row, 0, 1, 2);
    lay->addLayout(grid, 1);
    imgPhoto = new QLabel(this);
    imgPhoto->setObjectName(QStringLiteral("imgPhoto"));
    imgPhoto->setFixedSize(150, 190);
    imgPhoto->setFrameShape(QFrame::Box);
    imgPhoto->setAlignment(Qt::AlignCenter);
    lay->addWidget(imgPhoto, 0, Qt::AlignTop);

    acFindClient = addFormAction(QStringLiteral("acFindClient"), QKeySequence(Qt::Key_F2));
    connect(acFindClient, &QAction::triggered, this, [this] { guarded([this] { FindClient(); }); });
    connect(btSearch, &QPushButton::clicked, acFindClient, &QAction::trigger);
    connect(btClear, &QPushButton::clicked, this, [this] { Clear(); });
    connect(btOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Comes last because it clears and fills the edits and the photo. An unset id shows an empty
    // picker.
    ShowClient(clientId);
}

void TfFT_CLIENT_DT_EDITOR::ShowClient(const QVariant& clientId)
{
    // An unset id becomes -1, so m_client always holds a number and anything not above 0 means no
    // client.
    m_client = isSet(clientId) ? clientId : id64(-1);
    // Done before the early return, so that no data of the client shown before stays on the form.
    for (QLineEdit* e : {edSURNAME, edNAME, edSECNAME, edCodeName, edUID, edTMP_UID, edPhone})
        e->clear();
    imgPhoto->clear();
    if (m_client.toLongLong() <= 0 || !mainConnection())
        return;
    TParams r;
    // The phone shown is the one with the highest id. The coalesce calls keep a missing code or
    // number from turning the joined text into null.
    SqlSelectRow(
        QStringLiteral("select DC.SURNAME, DC.NAME, DC.SEC_NAME, DC.CODE_NAME, DC.UID, DC.UID_TEMP,  (select "
                       "first 1 coalesce(DP.COD_TEL, '') || coalesce(DP.NUM_TEL, '') from DIC_PHONE DP where "
                       "DP.CLIENT_ID = DC.ID order by DP.ID desc) as PHONE from DIC_CLIENT DC where DC.ID = :ID"),
        {m_client}, r);
    // This order must match the seven columns of the select above, since the values are placed by
    // position.
    QLineEdit* const targets[] = {edSURNAME, edNAME, edSECNAME, edCodeName, edUID, edTMP_UID, edPhone};
    for (int i = 0; i < 7; ++i)
        targets[i]->setText(r.value(i).toString());
    const QVariant photo = SqlExecValue(QStringLiteral("select PHOTO from DIC_CLIENT where ID = :ID"), {m_client});
    // A missing photo or data that Qt cannot decode gives a null image, and the label stays
    // cleared.
    const QImage image = QImage::fromData(photo.toByteArray());
    if (!image.isNull())
        imgPhoto->setPixmap(
            QPixmap::fromImage(image).scaled(imgPhoto->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// Ties the picker to a row of a data set: its client is shown now, and done() writes the choice
// back. Without a row the picker works alone and its result is read with ClientID().
void TfFT_CLIENT_DT_EDITOR::setDataSource(dataset::Query* row)
{
    m_row = row;
    if (row && row->isActive())
        ShowClient(row->value(QStringLiteral("CLIENT_ID")));
}

// QDialog sends both accept() and reject() through done(), so this one place covers each way of
// closing. The row is changed only on acceptance.
void TfFT_CLIENT_DT_EDITOR::done(int r)
{
    if (r == QDialog::Accepted && m_row && m_row->isActive()) {
        // A row that is merely being browsed has to be put into edit before a value is set; one
        // already being edited or inserted is left in its state. Nothing is posted here, that is
        // left to the owner of the row.
        if (m_row->state() == dataset::State::Browse)
            m_row->edit();
        m_row->setValue(QStringLiteral("CLIENT_ID"), m_client);
    }
    TfTemplateEx::done(r);
}

void TfFT_CLIENT_DT_EDITOR::Clear()
{
    // Forgets the client as well as the texts, so OK after this returns no client.
    ShowClient(id64(-1));
}

// Turns the filled fields into conditions that must all hold. With every field empty it returns an
// empty list without a query, instead of listing all clients.
QList<std::int64_t> TfFT_CLIENT_DT_EDITOR::MatchingClients(int limit) const
{
    QStringList conditions;
    QVariantList params;
    const struct {
        QLineEdit* edit;
        const char* column;
    } prefixes[] = {{edSURNAME, "DC.SURNAME"},    {edNAME, "DC.NAME"}, {edSECNAME, "DC.SEC_NAME"},
                    {edCodeName, "DC.CODE_NAME"}, {edUID, "DC.UID"},   {edTMP_UID, "DC.UID_TEMP"}};
    // Each typed text is a bound parameter: upper-cased, the column must start with it.
    for (const auto& p : prefixes) {
        const QString text = p.edit->text().trimmed();
        if (text.isEmpty())
            continue;
        // The number is the size of params before the text is added, so names and values stay in
        // step. With only name and card filled in, the parameters are P0 and P1. The cast gives
        // the parameter a type inside upper().
        conditions << QStringLiteral("upper(%1) starting with upper(cast(:P%2 as varchar(250)))")
                          .arg(QLatin1String(p.column))
                          .arg(params.size());
        params << text;
    }
    // Spaces, brackets and plus signs are taken out of the typed text here and out of the stored
    // number in the query, so "(012) 34 56" is looked for as 0123456. Unlike the other fields, a
    // phone matches anywhere in the number. Other signs, such as a dash, stay on both sides.
    QString phone = edPhone->text();
    for (const QChar c : {QChar(' '), QChar('('), QChar(')'), QChar('+')})
        phone.remove(c);
    if (!phone.isEmpty()) {
        conditions
            << QStringLiteral(
                   "exists(select 1 from DIC_PHONE DP where DP.CLIENT_ID = DC.ID and replace(replace(replace(replace("
                   "coalesce(DP.COD_TEL, '') || coalesce(DP.NUM_TEL, ''), ' ', ''), '(', ''), ')', ''), '+', '') "
                   "containing cast(:P%1 as varchar(50)))")
                   .arg(params.size());
        params << phone;
    }
    QList<std::int64_t> ids;
    if (conditions.isEmpty())
        return ids;
    TResults rows;
    // Only the limit is put into the text of the query. The id as second sort key keeps the order
    // the same between clients with equal code names, and so also which of them fall within the
    // limit.
    SqlSelectRows(QStringLiteral("select first %1 DC.ID from DIC_CLIENT DC where ").arg(limit) +
                      conditions.join(QStringLiteral(" and ")) + QStringLiteral(" order by upper(DC.CODE_NAME), DC.ID"),
                  params, rows);
    for (const QVariantList& r : rows)
        ids << r.value(0).toLongLong();
    return ids;
}

// Searches by what stands in the fields, including texts that ShowClient put there, and lets the
// user pick among the matches.
void TfFT_CLIENT_DT_EDITOR::FindClient()
{
    const QList<std::int64_t> ids = MatchingClients();
    QVariant chosen;
    if (!ids.isEmpty()) {
        // The picker lists only the matching clients, named by their ids.
        QStringList list;
        for (std::int64_t id : ids)
            list << QString::number(id);
        // The picker starts on the current client if it is one of the matches, otherwise on none.
        const QVariant start = ids.contains(m_client.toLongLong()) ? m_client : QVariant();
        // The filter is built from numeric ids only: matches 5 and 9 give C.ID in (5,9).
        const QVariant picked = GetRecordEx(
            start, [] { return NewDicClient(); }, nullptr,
            QStringLiteral("C.ID in (%1)").arg(list.join(QLatin1Char(','))), true, nullptr, this, false);
        // A pick outside the matches does not count as chosen.
        if (isSet(picked) && ids.contains(picked.toLongLong()))
            chosen = picked;
    }
    // No match and nothing picked end the same way: a message, with the client and the typed texts
    // left as they were.
    if (!isSet(chosen)) {
        if (TUDBDialogs* d = MainDialogs())
            d->Warning(d->GetMessage(QStringLiteral("clientnotfound")));
        return;
    }
    // Replaces the search texts with the chosen client's own data, so a second search starts from
    // those.
    ShowClient(chosen);
}

} // namespace tarvik
