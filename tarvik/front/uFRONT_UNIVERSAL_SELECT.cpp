/*
 * Runs an SQL statement, shows its rows in a touch grid and lets the user pick one, narrow the
 * list by typing or by group buttons, or mark the modifiers of a cheque line. OpenStatement keeps
 * the statement and its parameters; refresh, group choice and filter then reopen the same query
 * object with them, so the grid keeps its columns. A caller sets GridName, GroupStatement and
 * LineID, calls OpenStatement and then LoadGroups, and reads ChosenKey before CloseStatement frees
 * the rows. The choice buttons hand their mr code to finish.
 */
#include "tarvik/front/uFRONT_UNIVERSAL_SELECT.h"

#include <QRegularExpression>

#include "common/sql/sql_helpers.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/UDBGrid.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/forms/fast_find_window.h"
#include "tarvik/forms/touch_keyboard.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/front/front_values.h"

#include <QAction>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QStyle>

#include <algorithm>

namespace tarvik {

TfFRONT_UNIVERSAL_SELECT::TfFRONT_UNIVERSAL_SELECT(QWidget* owner) : TfFRONT_TEMPLATE(owner)
{
    setObjectName(QStringLiteral("fFRONT_UNIVERSAL_SELECT"));
    // The buttons and the panel that placeButtons lays out do not exist yet. Qt holds back the
    // resize event of a hidden widget until it is shown, so resizeEvent does not meet null
    // pointers here.
    resize(640, 520);
    dbgSelect = new TUDBGrid(this);
    dbgSelect->setObjectName(QStringLiteral("dbgSelect"));
    dbgSelect->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgSelect->setSelectionMode(QAbstractItemView::SingleSelection);
    dbgSelect->horizontalHeader()->setStretchLastSection(true);
    auto button = [this](const char* name, const QString& text, int result) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setMinimumHeight(56);
        QFont f = b->font();
        f.setPixelSize(18);
        b->setFont(f);
        connect(b, &QPushButton::clicked, this, [this, result] { finish(result); });
        return b;
    };
    btOK = button("btOK", QStringLiteral("OK"), mrOk);
    btClear = button("btClear", QStringLiteral("Clear"), mrClear);
    btSkip = button("btSkip", QStringLiteral("Skip"), mrSkip);
    btCancel = button("btCancel", QStringLiteral("Cancel"), mrCancel);
    btClear->hide();
    btSkip->hide();
    auto tool = [this](const char* name, const QString& text, void (TfFRONT_UNIVERSAL_SELECT::*handler)()) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setMinimumHeight(56);
        // Without focus of their own these buttons leave the keyboard focus on the grid: typed
        // characters still reach eventFilter, and the selected row does not turn grey in drawCell.
        b->setFocusPolicy(Qt::NoFocus);
        QFont f = b->font();
        f.setPixelSize(18);
        b->setFont(f);
        connect(b, &QPushButton::clicked, this, handler);
        return b;
    };
    btHdBwPg = tool("btHdBwPg", QStringLiteral("▲"), &TfFRONT_UNIVERSAL_SELECT::btHdBwPgClick);
    btHdFwdPg = tool("btHdFwdPg", QStringLiteral("▼"), &TfFRONT_UNIVERSAL_SELECT::btHdFwdPgClick);
    btKeyboard = tool("btKeyboard", QStringLiteral("Keyboard"), &TfFRONT_UNIVERSAL_SELECT::btKeyboardClick);
    // The filter gets the grid's keys before the grid does, so a typed letter opens the find box
    // instead of starting the view's built-in keyboard search.
    dbgSelect->installEventFilter(this);
    pm = new QMenu(this);
    pm->setObjectName(QStringLiteral("pm"));
    miColumnPreferences = pm->addAction(QStringLiteral("Column preferences"));
    miColumnPreferences->setObjectName(QStringLiteral("miColumnPreferences"));
    connect(miColumnPreferences, &QAction::triggered, this, &TfFRONT_UNIVERSAL_SELECT::miColumnPreferencesClick);
    dbgSelect->setContextMenuPolicy(Qt::CustomContextMenu);
    // Qt's scroll areas report this position in viewport coordinates, so it is mapped through the
    // viewport and not through the grid itself.
    connect(dbgSelect, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { pm->popup(dbgSelect->viewport()->mapToGlobal(at)); });
    columnSettings = [](TUDBGrid* grid) { return grid->ColumnSett(); };
    if (const TUDBDialogs* d = MainDialogs())
        FFilterCaptionText = d->GetMessage(QStringLiteral("findingby"));
    // In the modifier list touches mark cells through dbgCellClick, so a quick double touch must
    // not confirm the window there.
    connect(dbgSelect, &QAbstractItemView::doubleClicked, this, [this] {
        if (GridName != QLatin1String("MODIFIER"))
            finish(mrOk);
    });
    connect(dbgSelect, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) { dbgCellClick(index); });
    dbgSelect->OnDrawColumnCell = [this](QStyleOptionViewItem& opt, const QModelIndex& index) { drawCell(opt, index); };
    p = new QWidget(this);
    p->setObjectName(QStringLiteral("p"));
    p->hide();
    placeButtons();
}

TfFRONT_UNIVERSAL_SELECT::~TfFRONT_UNIVERSAL_SELECT()
{
    // The query must go while the grid and the transaction still live. Left to the destructors,
    // m_tr would end before m_query, as it is declared after it, and the grid, a child widget
    // deleted last, would still point at a freed query.
    CloseStatement();
}

void TfFRONT_UNIVERSAL_SELECT::resizeEvent(QResizeEvent* e)
{
    TfFRONT_TEMPLATE::resizeEvent(e);
    placeButtons();
}

// Each call shows or hides Skip and Clear, so the row of buttons is laid out at each show.
void TfFRONT_UNIVERSAL_SELECT::showEvent(QShowEvent* e)
{
    TfFRONT_TEMPLATE::showEvent(e);
    // The user's way of quick search, when his options are open.
    if (const auto& source = MainGridFrameSources().userOptions) {
        if (const auto u = source()) {
            const QVariant any = u->value(QStringLiteral("SEARCH_ANY_ENTRY"));
            const QVariant type = u->value(QStringLiteral("FAST_FIND_TYPE"));
            // A missing or null option counts as off, or as 0 for the type, even though
            // FSearchAnyEntry starts as true. The options are read at each show, so they replace a
            // value given earlier through SetSearchAnyEntry.
            FSearchAnyEntry = any.isValid() && !any.isNull() && any.toInt() == 1;
            FFastFindType = type.isValid() && !type.isNull() ? type.toInt() : 0;
        }
    }
    placeButtons();
}

bool TfFRONT_UNIVERSAL_SELECT::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == dbgSelect && event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        const bool ctrl = k->modifiers() & Qt::ControlModifier;
        const QString text = k->text();
        // Arrow and function keys carry no printable text and pass on to the grid, as do space and
        // Ctrl combinations. Returning true below keeps the character from the grid.
        if (!ctrl && text.size() == 1 && text.at(0).isPrint() && text.at(0) != QLatin1Char(' ')) {
            dbgKeyPress(text.at(0));
            return true;
        }
    }
    if (watched == dbgSelect && event->type() == QEvent::KeyRelease &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F5) {
        RefreshList();
        return true;
    }
    return TfFRONT_TEMPLATE::eventFilter(watched, event);
}

bool TfFRONT_UNIVERSAL_SELECT::takeSearchColumn()
{
    if (!m_query)
        return false;
    QString field = dbgSelect->selectedFieldName();
    QString caption = dbgSelect->selectedFieldCaption();
    // Without a focused cell the first column that shows is searched.
    for (int c = 0; field.isEmpty() && dbgSelect->model() && c < dbgSelect->model()->columnCount(); ++c) {
        // A column of width 0 counts as hidden too. With ID hidden and CODE at width 0, a NAME
        // column after them becomes the searched one.
        if (dbgSelect->isColumnHidden(c) || dbgSelect->columnWidth(c) <= 0)
            continue;
        field = dbgSelect->fieldNameOfColumn(c);
        caption = dbgSelect->model()->headerData(c, Qt::Horizontal).toString();
    }
    if (field.isEmpty())
        return false;
    // Both members change together and only on success, so a failed call leaves the previous
    // search column as it was.
    FastFindField = field;
    FastFindFieldCaption = caption;
    return true;
}

void TfFRONT_UNIVERSAL_SELECT::dbgKeyPress(QChar key)
{
    if (!takeSearchColumn())
        return;
    // The window passes itself as the search target; the text typed in the find box comes back
    // through ExecFastFilter, which reads the FastFindField just set.
    TfFastFindWindow::ExecFastFindGrid(FFilterCaptionText + QStringLiteral(":   ") + FastFindFieldCaption, key, this,
                                       dbgSelect, this);
}

void TfFRONT_UNIVERSAL_SELECT::movePage(int direction)
{
    if (!m_query || m_query->rowCount() == 0 || !dbgSelect->model())
        return;
    // Both floors of 1 matter: a row height of 0 would divide by zero, and a viewport lower than
    // one row would give a page of 0 rows and a button that does nothing.
    const int rowHeight = std::max(1, dbgSelect->verticalHeader()->defaultSectionSize());
    const int page = std::max(1, dbgSelect->viewport()->height() / rowHeight);
    const int current = dbgSelect->currentIndex().isValid() ? dbgSelect->currentIndex().row() : 0;
    // With 20 rows and a page of 13, forward from row 10 gives 23 and stops at 19, and back from
    // row 5 gives -8 and stops at 0. The clamp needs at least one row, hence the test for an empty
    // list at the top.
    const int row = std::clamp(current + direction * page, 0, m_query->rowCount() - 1);
    const int column = dbgSelect->currentIndex().isValid() ? dbgSelect->currentIndex().column() : 0;
    dbgSelect->setCurrentIndex(dbgSelect->model()->index(row, column));
    dbgSelect->scrollTo(dbgSelect->currentIndex());
}

void TfFRONT_UNIVERSAL_SELECT::btHdBwPgClick()
{
    movePage(-1);
}

void TfFRONT_UNIVERSAL_SELECT::btHdFwdPgClick()
{
    movePage(1);
}

void TfFRONT_UNIVERSAL_SELECT::btKeyboardClick()
{
    if (!takeSearchColumn())
        return;
    TfSearchKeyboard::ShowSearchKeyboard(FFilterCaptionText + QStringLiteral(":   ") + FastFindFieldCaption, this);
}

// The buttons stand in a row at the bottom right, each 6 pixels left of its neighbour;
// hidden ones take no room.
void TfFRONT_UNIVERSAL_SELECT::placeButtons()
{
    const int h = 56, w = 130, gap = 6;
    int right = width() - 8;
    for (QPushButton* b : {btCancel, btOK, btClear, btSkip}) {
        // isHidden tells whether the button itself was hidden. isVisible would be false for all of
        // them until the window is on screen, and the row would come out empty.
        if (b->isHidden())
            continue;
        b->setGeometry(right - w, height() - h - 8, w, h);
        right -= w + gap;
    }
    // The page buttons and the keyboard stand at the bottom left; on a narrow screen they
    // are narrower and closer together.
    const QScreen* sc = screen();
    const bool narrow = sc && sc->geometry().width() < 850;
    const int pw = narrow ? 90 : w, pgap = narrow ? 10 : gap;
    int x = 8;
    for (QPushButton* b : {btHdBwPg, btHdFwdPg, btKeyboard}) {
        if (b->isHidden())
            continue;
        b->setGeometry(x, height() - h - 8, pw, h);
        x += pw + pgap;
    }
    // The window is never narrower than its two rows of buttons side by side.
    const int need = x + (width() - 8 - right) + gap + 8;
    if (minimumWidth() != need)
        setMinimumWidth(need);
    // The group panel covers x from 8 to 178, so the grid starts at 188 beside it and at 8 when
    // the panel is hidden.
    const int left = p->isHidden() ? 8 : 8 + 180;
    p->setGeometry(8, 8, 170, height() - h - 24);
    dbgSelect->setGeometry(left, 8, width() - left - 8, height() - h - 24);
}

void TfFRONT_UNIVERSAL_SELECT::LoadGroups()
{
    // The old buttons are deleted at once, not later, because the new ones reuse the names group0,
    // group1 and so on, and findChild below must not meet an old one.
    for (QPushButton* b : p->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly))
        delete b;
    // The panel is shown or hidden before placeButtons, which reads that state to decide where the
    // grid begins.
    p->setVisible(!GroupStatement.isEmpty());
    placeButtons();
    if (GroupStatement.isEmpty())
        return;
    TResults groups;
    // A colon is taken as the sign of parameters. The values go by position: the user's ID first,
    // the workstation's second.
    const bool takesParams = GroupStatement.contains(QLatin1Char(':'));
    SqlSelectRows(GroupStatement,
                  takesParams ? TParams{QVariant::fromValue<qlonglong>(CurrentSession().UserID()),
                                        QVariant::fromValue<qlonglong>(CurrentSession().WSID())}
                              : TParams{},
                  groups, m_query ? m_query->transaction() : nullptr);
    const int h = 2 * 30;
    for (int i = 0; i < groups.size(); ++i) {
        auto* b = new QPushButton(groups[i].value(1).toString(), p);
        b->setObjectName(QStringLiteral("group%1").arg(i));
        b->setCheckable(true);
        b->setAutoExclusive(true);
        b->setGeometry(10, i * (h + 10) + 10, std::max(40, p->width() - 20), h);
        const std::int64_t groupId = groups[i].value(0).toLongLong();
        connect(b, &QPushButton::clicked, this, [this, groupId] { ShowGroup(groupId); });
        // A child added to a window that is already on screen stays hidden until it is shown
        // explicitly.
        b->show();
    }
    if (groups.size() == 1) {
        // setChecked does not emit clicked, so the group has to be opened by hand. ShowGroup does
        // nothing without an open query, which is why OpenStatement comes before LoadGroups.
        p->findChild<QPushButton*>(QStringLiteral("group0"))->setChecked(true);
        ShowGroup(groups[0].value(0).toLongLong());
    }
}

void TfFRONT_UNIVERSAL_SELECT::ShowGroup(std::int64_t groupId)
{
    if (!m_query)
        return;
    int position = -1;
    const QStringList& names = m_query->paramNames();
    for (int i = 0; i < names.size(); ++i)
        if (names[i].compare(QLatin1String("GRP_ID"), Qt::CaseInsensitive) == 0)
            position = i;
    if (position < 0)
        return;
    // The values are matched by position, so the list is padded with nulls up to the group's
    // place. With GRP_ID at position 2 and one value given, two nulls are added before the group
    // is written.
    while (m_params.size() <= position)
        m_params << QVariant();
    // The group is kept in m_params, not just passed on, so a later refresh or filter stays within
    // the chosen group.
    m_params[position] = QVariant::fromValue<qlonglong>(groupId);
    Filtered = false;
    reopen(BaseStatement, m_params);
}

void TfFRONT_UNIVERSAL_SELECT::drawCell(QStyleOptionViewItem& opt, const QModelIndex& index)
{
    if (!m_query || m_query->isEmpty())
        return;
    const int row = index.row();
    // A selected cell of a list without the focus stands on grey.
    if (opt.state.testFlag(QStyle::State_Selected) && !dbgSelect->hasFocus()) {
        // Both colour groups are set because a grid without the focus may be painted with either
        // the active or the inactive one.
        for (const QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive})
            opt.palette.setColor(g, QPalette::Highlight, QColor(128, 128, 128));
    }
    // Red text: a busy table, or goods whose stock is below their required minimum.
    const auto has = [this](const char* f) { return m_query->fieldIndex(QString::fromLatin1(f)) >= 0; };
    const auto number = [this, row](const char* f) { return dbgSelect->rowValue(row, QString::fromLatin1(f)); };
    bool red = has("IS_BUSY_TABLE_HID") && number("IS_BUSY_TABLE_HID").toInt() == 1;
    if (!red && has("GOOD_MIN_REQUIRE_ID") && has("ACC_GOODS_CNT") && has("ACC_FISCAL_GOODS_CNT")) {
        const double minimum = number("GOOD_MIN_REQUIRE_ID").toDouble();
        QVariant stock = number("ACC_GOODS_CNT");
        if (stock.isNull())
            stock = number("ACC_FISCAL_GOODS_CNT");
        // With a minimum of 5 and a stock of 3 the row is red. A minimum of 0 does not mark a row,
        // and neither does a stock that is null in both count fields; a stock of 0 is a real value
        // and does.
        red = minimum > 0 && !stock.isNull() && stock.toDouble() < minimum;
    }
    if (red) {
        // The selected row is painted with HighlightedText, so both roles are set to keep the
        // warning visible under the selection.
        opt.palette.setColor(QPalette::Text, Qt::red);
        opt.palette.setColor(QPalette::HighlightedText, Qt::red);
    }
    const QString field = dbgSelect->fieldNameOfColumn(index.column()).toUpper();
    // The CHECK_ prefix is a naming rule for the statements: such a column shows a check box in
    // place of its number, ticked when the value is above 0.
    if (field.startsWith(QLatin1String("CHECK_"))) {
        opt.text.clear();
        opt.features |= QStyleOptionViewItem::HasCheckIndicator;
        opt.checkState = dbgSelect->rowValue(row, field).toLongLong() > 0 ? Qt::Checked : Qt::Unchecked;
    }
}

void TfFRONT_UNIVERSAL_SELECT::dbgCellClick(const QModelIndex& index)
{
    if (GridName != QLatin1String("MODIFIER") || !m_query || m_query->isEmpty() || !index.isValid())
        return;
    if (dbgSelect->fieldNameOfColumn(index.column()).compare(QLatin1String("CHECK_MOD"), Qt::CaseInsensitive) != 0)
        return;
    const int row = index.row();
    // A value of 0 or null becomes 1 and anything else becomes 0.
    const int state = dbgSelect->rowValue(row, QStringLiteral("CHECK_MOD")).toInt() == 0 ? 1 : 0;
    // The mark is written in the list's own transaction, so the reopen below reads it back. The
    // statement has to supply ID and CHECK_MOD, and LineID must already name the cheque line.
    SqlExecProcedure(QStringLiteral("SET_CHECKS_DT_MOD"),
                     {QVariant::fromValue<qlonglong>(LineID), dbgSelect->rowValue(row, QStringLiteral("ID")), state},
                     m_query->transaction());
    reopen(BaseStatement, m_params);
    Filtered = false;
    m_query->moveTo(std::min(row, m_query->rowCount() - 1));
}

fbsql::Transaction& TfFRONT_UNIVERSAL_SELECT::OwnTransaction()
{
    // Assigning a new transaction frees the old one, so no open query may still use it.
    // OpenStatement keeps this rule by closing its query first.
    if (!m_tr || !m_tr->isActive())
        m_tr = CreateMainWriteTransaction();
    return *m_tr;
}

dataset::Query& TfFRONT_UNIVERSAL_SELECT::OpenStatement(const QString& sql, const TParams& params,
                                                         fbsql::Transaction* tr)
{
    CloseStatement();
    fbsql::Transaction& t = tr ? *tr : OwnTransaction();
    m_query = std::make_unique<dataset::Query>(*mainConnection());
    // The query keeps a bare pointer to the transaction. One given by the caller must outlive the
    // list, since group loading, marking and each reopen go on using it.
    m_query->setTransaction(&t);
    m_query->setSql(sql);
    m_query->setParams(params);
    BaseStatement = sql;
    m_params = params;
    Filtered = false;
    dbgSelect->setDataSet(m_query.get());
    m_query->open();
    // The whole result is fetched because paging, ChosenKey and the row jump rely on the full row
    // count.
    m_query->fetchAll();
    // One window serves many lists, so the columns of the previous statement are dropped before
    // the layout of this one is loaded.
    dbgSelect->clearColumns();
    LoadGrids();
    return *m_query;
}

QString TfFRONT_UNIVERSAL_SELECT::gridStoreName(const TUDBGrid* grid) const
{
    return grid == dbgSelect && !GridName.isEmpty() ? GridName : TfFRONT_TEMPLATE::gridStoreName(grid);
}

void TfFRONT_UNIVERSAL_SELECT::LoadGrids()
{
    if (!m_query || !m_query->isActive())
        return;
    const bool stored = LoadGrid(dbgSelect);
    // Hiding comes after LoadGrid, so a stored layout cannot bring the service fields back.
    uGeoGrid::HideGridServiceFields(dbgSelect);
    if (m_query->fieldIndex(QStringLiteral("IS_BUSY_TABLE_HID")) >= 0) {
        dbgSelect->fieldDisplay(QStringLiteral("IS_BUSY_TABLE_HID")).visible = false;
        dbgSelect->applyColumns();
    }
    if (stored)
        return;
    // The shown columns share the grid's width (the grid may not be laid out on screen yet,
    // so its own width counts, not its viewport's).
    QList<GridColumn> cols = dbgSelect->columns();
    const auto shown = std::count_if(cols.cbegin(), cols.cend(), [](const GridColumn& c) { return c.visible; });
    const int room = dbgSelect->width() - 2 * dbgSelect->frameWidth() -
                     (dbgSelect->verticalHeader()->isHidden() ? 0 : dbgSelect->verticalHeader()->width());
    if (shown == 0 || room <= 0)
        return;
    for (GridColumn& c : cols)
        if (c.visible)
            c.width = room / static_cast<int>(shown);
    dbgSelect->setColumns(cols);
}

void TfFRONT_UNIVERSAL_SELECT::reopen(const QString& sql, const TParams& params)
{
    // Leaves BaseStatement and m_params alone, which is what lets RefreshList undo a filter. The
    // callers check that m_query exists.
    m_query->close();
    m_query->setSql(sql);
    m_query->setParams(params);
    m_query->open();
    m_query->fetchAll();
}

void TfFRONT_UNIVERSAL_SELECT::RefreshList()
{
    if (!m_query)
        return;
    Filtered = false;
    reopen(BaseStatement, m_params);
}

void TfFRONT_UNIVERSAL_SELECT::ExecFastFilter(const QString& typed, bool fromBegin)
{
    // The field comes from the grid's columns; only a plain column name is searched.
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z_][A-Za-z0-9_$]*$"));
    // A column name cannot be a parameter and is joined into the statement text below, so anything
    // but a plain identifier is refused here.
    if (!m_query || FastFindField.isEmpty() || !plainName.match(FastFindField).hasMatch())
        return;
    if (FFastFindType == 1) {
        const QString wanted = typed.toUpper();
        const int field = m_query->fieldIndex(FastFindField);
        if (field < 0 || m_query->isEmpty())
            return;
        const int count = m_query->recordCount();
        const int start = fromBegin ? 0 : m_query->recNo();  // the row after the current one (recNo counts from 1)
        for (int i = 0; i < count; ++i) {
            // A search that does not start from the beginning wraps round. In 5 rows with record 3
            // current, the rows tried are 3, 4, 0, 1 and 2 counted from 0, the current row last.
            const int row = (start + i) % count;
            if (fromBegin && start + i >= count)
                break;
            const QString value = m_query->cellValue(row, field).toString().toUpper();
            if (FSearchAnyEntry ? value.contains(wanted) : value.startsWith(wanted)) {
                m_query->setRecNo(row + 1);
                return;
            }
        }
        return;
    }
    QString text = typed;
    text.remove(QLatin1Char('\r'));
    text.remove(QChar(14));
    if (text.isEmpty()) {
        RefreshList();
        return;
    }
    // The typed text is a parameter's value, never part of the statement.
    const QString condition = QStringLiteral(" upper(%1) like upper(:FAST_FIND_VALUE_)").arg(FastFindField);
    // For "select ID, NAME from GOODS" and the field NAME this adds "where upper(NAME) like
    // upper(:FAST_FIND_VALUE_)"; a statement that already contains "where" gets "and" instead. It
    // starts from BaseStatement, so a new filter replaces the last one and does not pile up on it.
    const QString sql = BaseStatement +
                        (BaseStatement.contains(QLatin1String("where"), Qt::CaseInsensitive) ? QStringLiteral(" and")
                                                                                            : QStringLiteral(" where")) +
                        condition;
    TParams params = m_params;
    // The new marker stands last in the statement, so its value goes last too. "tea" becomes
    // "%tea%" when it may stand anywhere and "tea%" otherwise. The copy keeps m_params free of it.
    params << ((FSearchAnyEntry ? QStringLiteral("%") : QString()) + text + QStringLiteral("%"));
    try {
        reopen(sql, params);
        Filtered = true;
    } catch (const std::exception&) {
        // A filter the statement does not take falls back to the whole list.
        RefreshList();
    }
}

void TfFRONT_UNIVERSAL_SELECT::CloseStatement()
{
    if (!m_query)
        return;
    // The grid lets go first, as it holds a bare pointer to the query freed below. The window's
    // own transaction stays open for the next list.
    dbgSelect->setDataSet(nullptr);
    m_query->close();
    m_query.reset();
}

QVariant TfFRONT_UNIVERSAL_SELECT::ChosenKey(const QString& keyField) const
{
    if (!m_query || m_query->isEmpty())
        return {};
    const int field = m_query->fieldIndex(keyField);
    if (field < 0)
        return {};
    int row = dbgSelect->currentIndex().isValid() ? dbgSelect->currentIndex().row() : 0;
    // A row outside the list falls back to the first one. An invalid value is returned only for a
    // closed or empty list or an unknown field.
    if (row < 0 || row >= m_query->rowCount())
        row = 0;
    return m_query->cellValue(row, field);
}

TfFRONT_UNIVERSAL_SELECT& FrontUniversalSelectWindow()
{
    // QPointer turns null when the window is destroyed, so the next call builds a new one.
    // GridName, GroupStatement, LineID and the shown buttons otherwise carry over from one use to
    // the next, and each caller has to set them.
    static QPointer<TfFRONT_UNIVERSAL_SELECT> window;
    if (!window)
        window = new TfFRONT_UNIVERSAL_SELECT();
    return *window;
}

void TfFRONT_UNIVERSAL_SELECT::miColumnPreferencesClick()
{
    fbsql::Connection* db = mainConnection();
    if (!columnSettings || !columnSettings(dbgSelect) || !db)
        return;
    if (CurrentSession().IsAdmin()) {
        // The layout goes out in a transaction of its own, so storing it does not commit or
        // disturb the one the list is read in.
        auto tr = CreateWriteTransaction(*db);
        DBExecValue(*db, QStringLiteral("execute procedure FRONT_GRID_SET(:WS_ID, :FORM_NAME, :GRID_NAME, :GRID)"),
                    {front_values::id(CurrentSession().WSID()), frontFormName(), gridStoreName(dbgSelect), dbgSelect->saveColumns()},
                    tr.get());
        tr->commit();
    }
    SaveColumns(dbgSelect);
}

}  // namespace tarvik
