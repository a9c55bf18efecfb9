// The lines grid of the order screen: its columns and drawing, what a touch on a cell
// does by its column, and the buttons that move through the lines.
#include "tarvik/front/uFRONT.h"

#include "common/dataset/query.h"
#include "common/sql/sql_helpers.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/UDBGrid.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/controls/message_helpers.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/devices/scales/scales.h"
#include "tarvik/fiscal/fiscal_context.h"
#include "tarvik/forms/form_components.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/front/UfrFRONT.h"
#include "tarvik/front/cheque_sums.h"
#include "tarvik/front/front_routines.h"
#include "tarvik/front/front_services.h"
#include "tarvik/front/front_values.h"
#include "tarvik/front/uFRONT_BARCODE_INPUT.h"
#include "tarvik/front/uFRONT_EXCISES_EDITOR.h"

#include <QAction>
#include <QDateTime>
#include <QFontMetrics>
#include <QHeaderView>
#include <QMenu>
#include <QPalette>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTimer>

#include <cmath>

namespace tarvik {

using front_values::asId;
using front_values::given;
using front_values::id;
using front_values::userId;
using front_values::wsId;

namespace {

// The columns a waiter reads, in their order; the others are there for the screen's rules.
QList<GridColumn> kLineColumns()
{
    // The widths here are starting values that fitLineColumns recalculates unless a stored layout
    // is in use. ID carries no title because its cells show a tick box instead of a number.
    return {{QStringLiteral("GOODS_ARTICLE"), QStringLiteral("Article"), 50},
            {QStringLiteral("GOODS_NAME"), QStringLiteral("Name"), 200},
            {QStringLiteral("CNT"), QStringLiteral("Count"), 60},
            {QStringLiteral("PRICE"), QStringLiteral("Price"), 70},
            {QStringLiteral("ROW_SUM"), QStringLiteral("Sum"), 80},
            {QStringLiteral("ID"), QString(), 32}};
}

// Room a cell of the lines grid leaves around its text.
constexpr int kLineCellPad = 12;

// Does nothing when there is no dialogs object, so a rule that refuses a press still refuses it,
// only without the message.
void warn(const QString& key)
{
    if (TUDBDialogs* dlg = MainDialogs())
        dlg->Warning(dlg->GetMessage(key));
}

} // namespace

// Sets up the grid once: look, columns, number formats, the drawing hook and the handlers for
// cells, scrolling and titles. The handlers only turn a grid position into a field name; the rules
// are in dbgCheckCellClick and linesTitleClick.
void TfFRONT::setUpLinesGrid()
{
    uGeoGrid::ApplyFrontGridLook(dbgCheck, false);
    dbgCheck->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgCheck->setSelectionMode(QAbstractItemView::SingleSelection);
    dbgCheck->setColumns(kLineColumns());
    dbgCheck->fieldDisplay(QStringLiteral("PRICE")).displayFormat = QStringLiteral("0.00");
    dbgCheck->fieldDisplay(QStringLiteral("ROW_SUM")).displayFormat = QStringLiteral("0.00");
    dbgCheck->fieldDisplay(QStringLiteral("ID")).emptyText = true;
    dbgCheck->OnDrawColumnCell = [this](QStyleOptionViewItem& opt, const QModelIndex& index) {
        drawLineCell(opt, index);
    };
    connect(dbgCheck, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        // A press that arrives while the scale is being read is dropped before the current row
        // moves, so the line being weighed stays the current one.
        if (m_readingWeight)
            return;
        // The dataset has to move first: dbgCheckCellClick gets only the field name and takes the
        // line from the current row of m_lines.
        if (m_lines && index.row() >= 0)
            m_lines->moveTo(index.row());
        dbgCheckCellClick(dbgCheck->fieldNameOfColumn(index.column()));
    });
    connect(dbgCheck->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { RestartAutoClose(); });
    // A title sorts the lines by the screen's own rule, not the grid's sort marks.
    disconnect(dbgCheck->horizontalHeader(), &QHeaderView::sectionClicked, dbgCheck, nullptr);
    // The logical index stays with a column when it is dragged elsewhere, so a moved column still
    // sorts by its own field.
    connect(dbgCheck->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int logical) { linesTitleClick(dbgCheck->fieldNameOfColumn(logical)); });
    // Remembered for linesTitleClick, which uses the flag up and skips one sort, so that dragging
    // a title is not taken for a press on it.
    dbgCheck->OnColumnMoved = [this](int, int) { ColMoved = true; };
    dbgCheck->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    dbgCheck->viewport()->installEventFilter(this);
    pmLines = new QMenu(this);
    pmLines->setObjectName(QStringLiteral("pm"));
    acColPref = new QAction(QStringLiteral("Column Preferences"), this);
    acColPref->setObjectName(QStringLiteral("acColPref"));
    pmLines->addAction(acColPref);
    connect(acColPref, &QAction::triggered, this, [this] { acColPrefExecute(); });
}

// Loads the stored columns of the grids owned by the screen, going from the last component to the
// first. For the lines grid the result is kept, because fitLineColumns behaves differently once a
// stored layout exists.
void TfFRONT::LoadGrids()
{
    const QList<QObject*> all = OwnedComponents(this);
    // The class name is compared exactly, so a grid of a class derived from TUDBGrid is passed
    // over; the comparison is also what makes the static_cast valid.
    for (auto it = all.crbegin(); it != all.crend(); ++it)
        if (qstrcmp((*it)->metaObject()->className(), TUDBGrid::staticMetaObject.className()) == 0) {
            auto* grid = static_cast<TUDBGrid*>(*it);
            const bool stored = LoadGrid(grid);
            if (grid == dbgCheck)
                m_linesLayoutStored = stored;
        }
}

void TfFRONT::acColPrefExecute()
{
    if (!dbgCheck->ColumnSett())
        return;
    // The workstation's layout is an administrator's to store, as the lines show it now
    // (the tick kept); LoadGrids reads it back at the next show, the titles with it, and
    // from then on the lines are not fitted to the width.
    if (CurrentSession().IsAdmin() && mainConnection()) {
        // Set before fitLineColumns so that it takes its stored-layout branch and leaves the
        // widths just chosen alone. With the flag still false the widths would be recalculated and
        // those would be saved instead.
        m_linesLayoutStored = true;
        fitLineColumns();
        // A transaction of its own, so that committing the layout does not commit work pending on
        // the cheque.
        auto tr = CreateWriteTransaction(*mainConnection());
        SqlExecValue(QStringLiteral("execute procedure FRONT_GRID_SET(:WS_ID, :FORM_NAME, :GRID_NAME, :GRID)"),
                     {id(CurrentSession().WSID()), frontFormName(), gridStoreName(dbgCheck), dbgCheck->saveColumns()},
                     tr.get());
        tr->commit();
    } else {
        fitLineColumns();
    }
    SaveColumns(dbgCheck);
}

// Has two modes. With a stored layout it only makes sure the tick column is visible; otherwise it
// rebuilds the columns from kLineColumns and divides the viewport's width among them, using the
// values now in the lines.
void TfFRONT::fitLineColumns()
{
    // Titles and visibility as loaded; the tick is always there: it deletes a line.
    const QList<GridColumn> current = dbgCheck->columns();
    if (m_linesLayoutStored) {
        QList<GridColumn> columns = current;
        bool changed = false;
        for (GridColumn& c : columns)
            if (c.fieldName.compare(QLatin1String("ID"), Qt::CaseInsensitive) == 0 && !c.visible)
                c.visible = changed = true;
        // The columns are set again only when the tick had been hidden; otherwise the grid is left
        // untouched.
        if (changed)
            dbgCheck->setColumns(columns);
        return;
    }
    // Numbers take the width their values need, the article what the longest one needs,
    // the tick a box; the name takes what the others leave.
    const int width = dbgCheck->viewport()->width();
    // A grid that has not been laid out yet has no width to divide, and its columns stay as they
    // are.
    if (width <= 0)
        return;
    const QFontMetrics fm(dbgCheck->font());
    const int pad = kLineCellPad;
    const int article = linesArticleWidth();
    // Order and set of columns come from kLineColumns; only title and visibility are carried over
    // from the grid, matched by field name without regard to case. ID is made visible whatever the
    // grid says.
    QList<GridColumn> columns = kLineColumns();
    for (GridColumn& c : columns)
        for (const GridColumn& shown : current)
            if (shown.fieldName.compare(c.fieldName, Qt::CaseInsensitive) == 0) {
                c.title = shown.title;
                c.visible = shown.visible || c.fieldName == QLatin1String("ID");
            }
    int used = 0;
    // The name column is only remembered in this pass, since its width depends on the sum of the
    // others. The pointer stays valid because the list is not resized before it is used.
    GridColumn* name = nullptr;
    for (GridColumn& c : columns) {
        if (!c.visible)
            continue;
        if (c.fieldName == QLatin1String("GOODS_NAME")) {
            name = &c;
            continue;
        }
        // Widths are measured from sample texts in the grid's font, so they follow a font change.
        // The article is capped at a fifth of the viewport: at 600 pixels it gets at most 120,
        // however long the longest article is.
        if (c.fieldName == QLatin1String("ID"))
            c.width = 32;
        else if (c.fieldName == QLatin1String("CNT"))
            c.width =
                fm.horizontalAdvance(linesShowTime() ? QStringLiteral("00:00:00") : QStringLiteral("00.000")) + pad;
        else if (c.fieldName == QLatin1String("GOODS_ARTICLE"))
            c.width = std::min(article, width / 5);
        else
            c.width = fm.horizontalAdvance(QStringLiteral("0000.00")) + pad;
        used += c.width;
    }
    // Two pixels are held back and the name never falls under 60. With a width of 600 and 330 used
    // the name gets 268; with 560 used the remainder is 38, so it gets 60.
    if (name)
        name->width = std::max(60, width - used - 2);
    dbgCheck->setColumns(columns);
}

// True for a line tied to a table or marked as a package. The count's text in drawLineCell and the
// width of its column both depend on this test, so they have to go on sharing it.
bool TfFRONT::lineShowsTime(int row) const
{
    return given(dbgCheck->rowValue(row, QStringLiteral("B_TB_ID"))) ||
           dbgCheck->rowValue(row, QStringLiteral("IS_PACKAGE")).toInt() > 0;
}

// One such line is enough to widen the count column for the whole grid, so the search stops at the
// first. Without an active dataset the answer is false.
bool TfFRONT::linesShowTime() const
{
    if (m_lines && m_lines->isActive())
        for (int row = 0; row < m_lines->rowCount(); ++row)
            if (lineShowsTime(row))
                return true;
    return false;
}

int TfFRONT::articleWidthOf(int row) const
{
    return QFontMetrics(dbgCheck->font())
               .horizontalAdvance(dbgCheck->rowValue(row, QStringLiteral("GOODS_ARTICLE")).toString()) +
           kLineCellPad;
}

// Starts from the width of four digits, so an empty list or very short articles still give a
// readable column, then widens to the longest article among all rows.
int TfFRONT::linesArticleWidth() const
{
    int article = QFontMetrics(dbgCheck->font()).horizontalAdvance(QStringLiteral("0000")) + kLineCellPad;
    if (m_lines && m_lines->isActive())
        for (int row = 0; row < m_lines->rowCount(); ++row)
            article = std::max(article, articleWidthOf(row));
    return article;
}

// Decides whether the row offers deletion: not once it has an order time, not for the service line
// while btService is hidden, and not while its timer runs. The user's right to delete is not
// looked at here; dbgCheckCellClick checks it on the press.
bool TfFRONT::LineShowsTick(int row) const
{
    if (!m_lines || row < 0 || row >= m_lines->rowCount())
        return false;
    if (given(dbgCheck->rowValue(row, QStringLiteral("ORDER_TIME"))))
        return false;
    const std::int64_t goods = asId(dbgCheck->rowValue(row, QStringLiteral("GOODS_ID")));
    // The test against 0 keeps a line without goods from passing for the service line when
    // FrontServiceGoodsID is 0 as well.
    if (goods == FrontServiceGoodsID() && goods != 0 && !btService->isVisible())
        return false;
    return dbgCheck->rowValue(row, QStringLiteral("IS_ON_TIMER")).toInt() != 1;
}

// Runs for each cell as it is painted and changes only the style option, never the dataset. It
// reads by the cell's row, not by the current line, so painting does not move the selection.
void TfFRONT::drawLineCell(QStyleOptionViewItem& opt, const QModelIndex& index)
{
    if (!m_lines || m_lines->isEmpty())
        return;
    const int row = index.row();
    const QString field = dbgCheck->fieldNameOfColumn(index.column());
    if (dbgCheck->rowValue(row, QStringLiteral("IS_PREPARED")).toInt() == 1 &&
        given(WsOption(QStringLiteral("PREPARED_COLOR"))))
        opt.backgroundBrush = ColorFromTColor(WsOptionInt(QStringLiteral("PREPARED_COLOR")));
    const bool chosen = opt.state & (QStyle::State_Selected | QStyle::State_HasFocus);
    // Comes after the prepared colour on purpose: a line that is both prepared and for information
    // only ends up in the palette's Mid colour. A selected or focused cell skips this step.
    if (!chosen && dbgCheck->rowValue(row, QStringLiteral("ONLY_INFO_ID")).toInt() == 1)
        opt.backgroundBrush = dbgCheck->palette().color(QPalette::Mid);
    if (given(dbgCheck->rowValue(row, QStringLiteral("REFUSE_TIME"))))
        opt.font.setStrikeOut(true);
    if (field == QLatin1String("CNT")) {
        // A table's time and a package's stay read as time, in the line's unit.
        if (lineShowsTime(row))
            opt.text = TfrFRONT_CHECK_DT::GetBillardTime(dbgCheck->rowValue(row, QStringLiteral("CNT")),
                                                         dbgCheck->rowValue(row, QStringLiteral("B_TB_ID")),
                                                         dbgCheck->rowValue(row, QStringLiteral("IS_PACKAGE")),
                                                         dbgCheck->rowValue(row, QStringLiteral("B_ROUND_TO")));
        else
            opt.text = CountText(dbgCheck->rowValue(row, QStringLiteral("CNT")).toDouble());
    } else if (field == QLatin1String("ID")) {
        opt.text.clear();
        // The box is painted as checked from the rule alone and holds no state of its own. The ID
        // text is cleared for every row, so a row without a tick shows an empty cell.
        if (LineShowsTick(row)) {
            opt.features |= QStyleOptionViewItem::HasCheckIndicator;
            opt.checkState = Qt::Checked;
            opt.displayAlignment = Qt::AlignCenter;
        }
    }
}

// Common ending for a change to a line that raised: show the message, undo the work, paint the
// cheque again so that the screen stops showing values that were not stored.
void TfFRONT::failLineChange(const QString& key, const std::exception& e)
{
    ShowErrorMessage(key, QString::fromUtf8(e.what()));
    // Rolls back only a transaction the screen owns, and only while NoCommit is off. When the
    // caller holds the transaction, undoing it is left to that caller.
    if (!NoCommit && m_ownTr && m_ownTr->isActive())
        m_ownTr->rollback();
    PaintChecks(FrontCheck() ? FrontCheck()->ID() : 0);
}

// Acts on the current line of m_lines by the name of the column, so it also serves
// acSetCntExecute, where no cell is pressed. Goods name, ID, count and price each have a branch;
// another column does nothing. A busy form, a busy cheque, an empty list or an information-only
// line stops it first.
void TfFRONT::dbgCheckCellClick(const QString& fieldName)
{
    if (CheckFormBusy())
        return;
    if (CheckBusy()) {
        ShowErrorMessage(QStringLiteral("checkiswsbusy"));
        return;
    }
    if (!m_lines || m_lines->isEmpty() || m_lines->currentRow() < 0 ||
        m_lines->value(QStringLiteral("ONLY_INFO_ID")).toInt() == 1)
        return;
    const QString field = fieldName.toUpper();
    // These values are read before any branch runs, because reloadLines and AddCheckLine can leave
    // the dataset on another line or with other contents.
    const std::int64_t cheque = FrontCheck()->ID();
    const std::int64_t line = asId(m_lines->value(QStringLiteral("ID")));
    const std::int64_t goods = asId(m_lines->value(QStringLiteral("GOODS_ID")));
    const bool service = goods != 0 && goods == FrontServiceGoodsID();
    const bool ordered = given(m_lines->value(QStringLiteral("ORDER_TIME")));
    const bool billiard = given(m_lines->value(QStringLiteral("B_TB_ID")));
    const int package = m_lines->value(QStringLiteral("IS_PACKAGE")).toInt();

    // Modifiers can be chosen only for plain goods that are not ordered yet. The choice is
    // committed before the reload, and the reload is given the line's id to come back to it.
    if (field == QLatin1String("GOODS_NAME")) {
        if (service || ordered || billiard || package != 0)
            return;
        ChooseModifiers(line, asId(m_lines->value(QStringLiteral("PRICE_GROUP_ID"))));
        commitWork();
        reloadLines(line);
        return;
    }

    if (field == QLatin1String("ID")) {
        if ((!service || btService->isVisible()) && CanModifyCheque(cheque)) {
            if (ordered)
                return;
            if (!HasFrontRight(QStringLiteral("CAN_DEL_RECORD"))) {
                warn(QStringLiteral("cantdelrecord"));
                return;
            }
            if (m_lines->value(QStringLiteral("IS_ON_TIMER")).toInt() > 0)
                return;
            // A table line that already has a count is not deleted: with CNT 0.5 the press falls
            // through to the button refresh, with CNT 0 the line goes.
            if (!(service && !btService->isVisible()) &&
                !(billiard && m_lines->value(QStringLiteral("CNT")).toDouble() != 0)) {
                // The position is kept instead of the id, since the id is gone after the deletion.
                // Painting is held until the row is placed again, so the grid does not flash
                // through the states between.
                const int row = m_lines->currentRow();
                dbgCheck->setUpdatesEnabled(false);
                try {
                    SqlExecValue(QStringLiteral("execute procedure z$DEL_SIMPLE('JOR_CHECKS_DT', :old_id)"), {id(line)},
                                 workTransaction());
                    commitWork();
                } catch (const std::exception& e) {
                    // Painting is switched back on before failLineChange, which repaints the
                    // cheque; the early return would otherwise leave the grid frozen.
                    dbgCheck->setUpdatesEnabled(true);
                    failLineChange(QStringLiteral("cantchangecnt"), e);
                    return;
                }
                reloadLines(-1);
                // The line that followed takes the place of the deleted one. With five lines,
                // deleting row 1 leaves row 1 current; deleting the last, row 4, leaves four lines
                // and min(4, 3) selects row 3.
                if (m_lines && !m_lines->isEmpty())
                    m_lines->moveTo(std::min(row, m_lines->rowCount() - 1));
                dbgCheck->setUpdatesEnabled(true);
            }
        }
        RefreshCheckButton(cheque);
        return;
    }

    if (field == QLatin1String("CNT")) {
        if (service || !CanModifyCheque(cheque))
            return;
        // An ordered line keeps its count. After a confirmation its goods are entered again
        // through AddCheckLine, which is given ORIGIN_PRICE and not the line's present PRICE.
        if (ordered) {
            if (!ShowConfirmMessage(QStringLiteral("frontaddsameposition")))
                return;
            AddCheckLine(
                m_lines->value(QStringLiteral("CODE")).toString(),
                m_lines->value(QStringLiteral("GOODS_NAME")).toString(),
                m_lines->value(QStringLiteral("GOOD_ROUND_TO")), m_lines->value(QStringLiteral("PRINT_SUBDIVISION_ID")),
                m_lines->value(QStringLiteral("SUBDIVISION_ID")), m_lines->value(QStringLiteral("B_ROUND_TO")),
                m_lines->value(QStringLiteral("B_TB_ID")), m_lines->value(QStringLiteral("IS_DIVISIBLE")).toInt(), 0,
                1.0, fiscal::moneyValue(m_lines->value(QStringLiteral("ORIGIN_PRICE"))),
                m_lines->value(QStringLiteral("PRICE_GROUP_ID")).toString(), goods);
            return;
        }
        // A package line changes by its entry and exit, a table line by its timer: a touch on
        // the count prices the packages by the time spent, or bills a running table now with
        // the background refresh held meanwhile.
        if (package > 0) {
            if (acStopTimer && acStopTimer->isVisible())
                pricePackagesNow();
            return;
        }
        if (billiard) {
            if (acStopTimer && acStopTimer->isVisible())
                billRunningTableNow();
            return;
        }
        // Either right lets the press continue, because a count of 0 means deletion in
        // SetLineCount. Someone with only CAN_DEL_RECORD is stopped below for goods that are not
        // weighed; for weighed goods SetLineCount accepts nothing from them but 0.
        const bool canCount = HasFrontRight(QStringLiteral("CAN_CHANGE_COUNT"));
        if (!canCount && !HasFrontRight(QStringLiteral("CAN_DEL_RECORD")))
            return;
        double count = m_lines->value(QStringLiteral("CNT")).toDouble();
        const bool weighed =
            SqlExecValue(QStringLiteral("select IS_WEIGHT from DIC_GOODS where ID = :ID"), {id(goods)}).toInt() == 1;
        if (weighed) {
            double weight = 0;
            {
                // A read that raises (a scale that does not answer) must not leave the
                // grid ignoring every later press.
                struct Reading {
                    bool& flag;
                    explicit Reading(bool& f) : flag(f) { flag = true; }
                    ~Reading() { flag = false; }
                } reading(m_readingWeight);
                try {
                    // Up to six readings, ending at the first positive one. If all are zero or
                    // negative, weight stays at or below 0 and is treated as no weight.
                    for (int i = 0; i < 6 && weight <= 0; ++i)
                        weight = devices::scales::ReadFrontScaleWeight();
                } catch (const std::exception& e) {
                    // The scale's own message; the line goes on as one without a weight.
                    weight = 0;
                    ShowCaughtError(e);
                }
            }
            if (weight > 0)
                count = weight;
            // With this right the number pad opens on the weight just read, or on the old count
            // when there was none. Without it a positive weight is taken as it is, and no weight
            // means no change.
            if (HasFrontRight(QStringLiteral("CAN_MODIFY_WEIGHT_CNT"))) {
                if (!ShowFrontNumPad(count, false, ModalNumPad, {}, 3))
                    return;
            } else if (weight <= 0) {
                return;
            }
        } else {
            if (!canCount || count < 0 || !ShowFrontNumPad(count, false, ModalNumPad, {}, 3))
                return;
            // Only a typed count of goods that are not weighed goes through the line's rounding
            // step; a weight is passed on unrounded. A missing, zero or negative step leaves the
            // count as typed.
            const QVariant step = m_lines->value(QStringLiteral("GOOD_ROUND_TO"));
            if (given(step) && step.toDouble() > 0)
                count = RoundUpToStep(Money::fromDouble(count), Money::fromDouble(step.toDouble())).toDouble();
        }
        SetLineCount(count);
        return;
    }

    if (field == QLatin1String("PRICE")) {
        if (!HasFrontRight(QStringLiteral("CAN_CHANGE_PRICE_F")) || package != 0)
            return;
        // Two permissions are needed: the user's right, and the price group's own flag. A group
        // that is not found gives 0 and so refuses as well.
        if (SqlExecValue(QStringLiteral("select IS_FRONT_CAN_CHANGE from DIC_PRICE_LIST_GRP where ID = :ID"),
                         {m_lines->value(QStringLiteral("PRICE_GROUP_ID"))})
                .toInt() != 1)
            return;
        double price = m_lines->value(QStringLiteral("PRICE")).toDouble();
        if (!ShowFrontNumPad(price, false, ModalNumPad, {}, 0))
            return;
        try {
            // The typed price is converted to Money before it is bound, so the procedure gets a
            // money value and not the raw double.
            SqlExecValue(QStringLiteral("execute procedure FRONT_SET_HAND_PRICE(:DT_ID, :NEW_PRICE)"),
                         {id(line), fiscal::moneyParam(Money::fromDouble(price))}, workTransaction());
            commitWork();
        } catch (const std::exception& e) {
            failLineChange(QStringLiteral("cantchangeprice"), e);
            return;
        }
        reloadLines(line);
        RefreshCheckButton(cheque);
    }
}

// Writes the current line back with a new count or prices; everything else is taken from m_lines.
// The dataset must therefore stand on the intended line at the call. It neither commits nor
// catches: callers do both, and then reload.
void TfFRONT::postCurrentLine(const QVariant& count, const QVariant& originPrice, const QVariant& price,
                              fbsql::Transaction* tr)
{
    SqlExecValue(QStringLiteral("execute procedure z$jor_checks_dt_u_F(:user_id,  :workstation_id, :Old_id, :hd_id, "
                                ":goods_id, :cnt, :origin_price, :price, :subdivision_id, :print_subdivision_id, "
                                ":NEED_PRINT_REFUSE, :REFUSE_REASON_ID, :add_emp_id,  :B_TB_ID)"),
                 {userId(), wsId(), m_lines->value(QStringLiteral("ID")), m_lines->value(QStringLiteral("HD_ID")),
                  m_lines->value(QStringLiteral("GOODS_ID")), count, originPrice, price,
                  m_lines->value(QStringLiteral("SUBDIVISION_ID")),
                  m_lines->value(QStringLiteral("PRINT_SUBDIVISION_ID")), QVariant(), QVariant(),
                  m_lines->value(QStringLiteral("ADD_EMP_ID")), m_lines->value(QStringLiteral("B_TB_ID"))},
                 tr);
}

void TfFRONT::acSetCntExecute()
{
    dbgCheck->setFocus();
    // The flag is handed to ShowFrontNumPad by the count branch, so it is raised only around this
    // one call and a press on the cell itself uses the pad without it.
    ModalNumPad = true;
    dbgCheckCellClick(QStringLiteral("CNT"));
    ModalNumPad = false;
}

// Stores a count for the current line, or deletes the line when the count is 0. It checks the
// rights and the cheque's state itself and does not rely on what dbgCheckCellClick has already
// tested.
void TfFRONT::SetLineCount(double newCount)
{
    if (!m_lines || m_lines->isEmpty() || !FrontCheck() || !CanModifyCheque(FrontCheck()->ID()))
        return;
    const std::int64_t line = asId(m_lines->value(QStringLiteral("ID")));
    const std::int64_t goods = asId(m_lines->value(QStringLiteral("GOODS_ID")));
    // The database is asked only for a fractional count: 2.0 passes without a query, while 1.5
    // needs goods whose IS_DIVISIBLE is 1.
    if (std::floor(newCount) != newCount &&
        SqlExecValue(QStringLiteral("select IS_DIVISIBLE from DIC_GOODS where ID = :ID"), {id(goods)}).toInt() != 1) {
        ShowErrorMessage(QStringLiteral("goodsisnotdiv"));
        return;
    }
    const double oldCount = m_lines->value(QStringLiteral("CNT")).toDouble();
    // Going from 3 to 0 with CAN_DEL_RECORD deletes the line. Without that right, or when the old
    // count was 0 already, the 0 is an ordinary count and needs CAN_CHANGE_COUNT.
    const bool remove = newCount == 0 && oldCount != 0 && HasFrontRight(QStringLiteral("CAN_DEL_RECORD"));
    if (!remove && (!HasFrontRight(QStringLiteral("CAN_CHANGE_COUNT")) || newCount < 0))
        return;
    fbsql::Transaction* tr = workTransaction();
    dbgCheck->setUpdatesEnabled(false);
    try {
        if (remove) {
            SqlExecValue(QStringLiteral("execute procedure z$DEL_SIMPLE('JOR_CHECKS_DT', :old_id)"), {id(line)}, tr);
        } else {
            postCurrentLine(newCount, m_lines->value(QStringLiteral("ORIGIN_PRICE")),
                            m_lines->value(QStringLiteral("PRICE")), tr);
            ShowGoodsOnDisplay(m_lines->value(QStringLiteral("GOODS_NAME")).toString(), newCount,
                               fiscal::moneyValue(m_lines->value(QStringLiteral("ORIGIN_PRICE"))),
                               asId(m_lines->value(QStringLiteral("PRICE_GROUP_ID"))));
        }
        commitWork();
    } catch (const std::exception& e) {
        // Painting has to be back on before the cheque is repainted on this early way out.
        dbgCheck->setUpdatesEnabled(true);
        failLineChange(QStringLiteral("cantchangecnt"), e);
        return;
    }
    reloadLines(line);
    dbgCheck->setUpdatesEnabled(true);
    RefreshCheckButton(FrontCheck()->ID());
}

void TfFRONT::ChooseModifiers(std::int64_t lineId, std::int64_t priceGroupId)
{
    // The list marks modifiers in a transaction of its own unless the caller owns the
    // cheque's (a table reservation's too): the line must be there for it.
    const bool callerTransaction = callersTransaction();
    if (!callerTransaction)
        commitWork();
    // The price group and the line go into the text as digits made from integers, so no other text
    // can enter the statement there; the remaining values are bound. The list gets the work
    // transaction only when the caller owns it, otherwise a null one.
    FrontUniversalSelect(
        QVariant(),
        QStringLiteral("select ID, CHECK_MOD, NAME from Z$DIC_MODIFIER_S_F(:GRP_ID, :USER_ID, :WS_ID, ") +
            QString::number(priceGroupId) + QStringLiteral(", ") + QString::number(lineId) +
            QStringLiteral(") order by NAME"),
        {id(0), userId(), wsId()}, QStringLiteral("ID"), QStringLiteral("MODIFIER"), false,
        QString::fromLatin1(kModifierGroupStatement), callerTransaction ? workTransaction() : nullptr, false, lineId);
}

// --- finding goods ---

void TfFRONT::btFindExecute()
{
    // Asks for a code in a window and passes it, trimmed, to FindAndAddGoods together with the
    // chosen way of searching. A cancelled window or a blank code adds nothing.
    if (!CanChangeCheck())
        return;
    if (CheckBusy()) {
        ShowErrorMessage(QStringLiteral("checkiswsbusy"));
        return;
    }
    // Keys collected so far are dropped and their timer stopped, so that they do not join the next
    // code read on the screen.
    tKeyBufferClear->stop();
    KeyBuff.clear();
    // Enter belongs to the window while it is open.
    const QList<QKeySequence> keys = acFindEnter->shortcuts();
    acFindEnter->setShortcuts({});
    QString code;
    int findBy = 0;
    const bool ok = TfFRONT_BARCODE_INPUT::GetBarcode(QString(), code, true, &findBy);
    // Put back before the result is looked at, so Enter works again whether the window was
    // accepted or cancelled.
    acFindEnter->setShortcuts(keys);
    if (ok && !code.trimmed().isEmpty())
        FindAndAddGoods(code.trimmed(), findBy);
}

// Takes the id of a line as text, opens its cheque if another one is shown, and sets the line's
// prices anew from the price list in force. The count stays. A closed cheque is refused.
void TfFRONT::RepriceByControlBarcode(const QString& lineIdText)
{
    bool number = false;
    const std::int64_t line = lineIdText.toLongLong(&number);
    TParams head;
    int found = 0;
    try {
        // Text that is not a whole number skips the query and leaves found at 0, so it ends in the
        // same message as an unknown line or a failed read.
        if (number)
            found = SqlSelectRow(QStringLiteral("select HD.ID, HD.NUM, HD.DATE_TIME, HD.DOC_STATE from JOR_CHECKS HD, "
                                                "JOR_CHECKS_DT DT where DT.HD_ID = HD.ID and DT.ID = :DT"),
                                 {id(line)}, head, workTransaction());
    } catch (const std::exception&) {
        found = 0;
    }
    if (found == 0 || head.isEmpty()) {
        ShowErrorMessage(QStringLiteral("checknotexists"));
        return;
    }
    if (head.value(3).toInt() == 1) {
        ShowErrorMessage(QStringLiteral("checkisclosed"));
        return;
    }
    const std::int64_t cheque = asId(head.value(0));
    if (!FrontCheck() || FrontCheck()->ID() != cheque)
        PaintChecks(cheque);
    reloadLines(line);
    // The reload may not have landed on the wanted line. Since postCurrentLine writes whatever
    // line is current, going on here would reprice a different one.
    if (!m_lines || asId(m_lines->value(QStringLiteral("ID"))) != line)
        return;
    fbsql::Transaction* tr = workTransaction();
    try {
        // A line with CAN_EDIT 0 is opened for the update and set back to 0 afterwards. Both steps
        // are in the same transaction as the new price, so they are committed together with it.
        const bool locked =
            SqlExecValue(QStringLiteral("select CAN_EDIT from JOR_CHECKS_DT where ID = :ID"), {id(line)}, tr).toInt() ==
            0;
        if (locked)
            SqlExecValue(QStringLiteral("update JOR_CHECKS_DT set CAN_EDIT = 1 where ID = :ID"), {id(line)}, tr);
        // Picks the latest price that has already started: of prices dated last month, yesterday
        // and tomorrow it takes yesterday's. "is not distinct from" lets an unset default price
        // type match rows whose type is null, which a plain "=" would not.
        const QVariant listPrice = SqlExecValue(
            QStringLiteral(
                "select first 1 PRICE from DIC_PRICE_LIST_DT PLDT where PLDT.HD_ID = :ID and "
                "PLDT.TYPE_PRICE_ID is not distinct from :TP_ID and PLDT.DATE_FROM <= current_timestamp order by "
                "PLDT.DATE_FROM desc"),
            {m_lines->value(QStringLiteral("CODE")), WsOption(QStringLiteral("DEFAULT_TYPE_PRICE"))}, tr);
        const Money origin = fiscal::moneyValue(listPrice);
        const QDateTime docTime = head.value(2).toDateTime();
        // The time comes from the database server, the same clock the price query uses, and not
        // from the workstation.
        const QDateTime now =
            SqlExecValue(QStringLiteral("select current_timestamp from RDB$DATABASE"), {}, tr).toDateTime();
        const Money sale = SaleApply(asId(m_lines->value(QStringLiteral("SUBDIVISION_ID"))), FrontCheck()->ClientID(),
                                     asId(m_lines->value(QStringLiteral("PRICE_GROUP_ID"))),
                                     asId(m_lines->value(QStringLiteral("GOODS_ID"))), origin,
                                     Money::fromDouble(client_accum_sum), docTime, now);
        // The list price is stored as the original price and the result of SaleApply as the
        // selling price.
        postCurrentLine(m_lines->value(QStringLiteral("CNT")), fiscal::moneyParam(origin), fiscal::moneyParam(sale),
                        tr);
        if (locked)
            SqlExecValue(QStringLiteral("update JOR_CHECKS_DT set CAN_EDIT = 0 where ID = :ID"), {id(line)}, tr);
        commitWork();
    } catch (const std::exception& e) {
        failLineChange(QStringLiteral("cantchangeprice"), e);
        return;
    }
    reloadLines(line);
    RefreshCheckButton(cheque);
}

// Sorts the lines by the pressed title and keeps the current line selected. The order is kept in
// m_linesOrder and takes effect through reloadLines.
void TfFRONT::linesTitleClick(const QString& fieldName)
{
    fiName = fieldName;
    // This press belongs to a column that was just moved: the flag is used up and the order stays
    // as it was.
    if (ColMoved) {
        ColMoved = false;
        fiName.clear();
        return;
    }
    // Only a field of the lines, as a plain name, goes into the statement.
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z_][A-Za-z0-9_$]*$"));
    const bool known = m_lines && m_lines->fieldIndex(fiName) >= 0;
    if (!fiName.isEmpty() && known && plainName.match(fiName).hasMatch()) {
        const QString field = fiName.toUpper();
        // The first press on CNT gives "CNT", the second "CNT desc". The third no longer equals
        // the bare name, so it gives "CNT" again; another column starts ascending.
        m_linesOrder = m_linesOrder == field ? field + QStringLiteral(" desc") : field;
        const std::int64_t line = m_lines && !m_lines->isEmpty() ? asId(m_lines->value(QStringLiteral("ID"))) : -1;
        reloadLines(line);
    }
    fiName.clear();
}

// Tells whether the current line may take a weight from the scale: real goods sold by weight, not
// the service, not ordered yet, on a cheque that can be changed. The checks on the loaded line
// come first and spare the query for most refusals.
bool TfFRONT::weightLineReady()
{
    if (!m_lines || !m_lines->isActive() || m_lines->isEmpty() || !FrontCheck())
        return false;
    const std::int64_t line = asId(m_lines->value(QStringLiteral("ID")));
    const std::int64_t goods = asId(m_lines->value(QStringLiteral("GOODS_ID")));
    if (line == 0 || goods == 0 || goods == FrontServiceGoodsID() ||
        given(m_lines->value(QStringLiteral("ORDER_TIME"))))
        return false;
    return CanModifyCheque(FrontCheck()->ID()) &&
           given(SqlExecValue(QStringLiteral("select first 1 1 from DIC_GOODS where ID = :ID and IS_WEIGHT = 1"),
                              {id(goods)}));
}

// Writes the weight as the count of the current line, prices unchanged. Both callers ask
// weightLineReady just before, and it relies on that for the line and the cheque being there.
void TfFRONT::storeWeight(double weight)
{
    const std::int64_t line = asId(m_lines->value(QStringLiteral("ID")));
    // The same weight again changes nothing: the line is not written every poll.
    if (std::abs(m_lines->value(QStringLiteral("CNT")).toDouble() - weight) < 1e-9)
        return;
    try {
        postCurrentLine(weight, m_lines->value(QStringLiteral("ORIGIN_PRICE")), m_lines->value(QStringLiteral("PRICE")),
                        workTransaction());
        commitWork();
    } catch (const std::exception& e) {
        failLineChange(QStringLiteral("cantchangecnt"), e);
        return;
    }
    reloadLines(line);
    RefreshCheckButton(FrontCheck()->ID());
}

// Entry for a weight that is handed in, where tAutoWeightTimer reads one itself. Zero and negative
// weights are ignored, so an emptied scale does not clear the count.
void TfFRONT::OnAutoWeight(double weight)
{
    if (!m_lines || !m_lines->isActive() || m_lines->isEmpty() || CheckFormBusy())
        return;
    if (weight > 0 && weightLineReady())
        storeWeight(weight);
}

// One poll of the scale. When the screen is hidden or busy, or the line cannot take a weight, it
// returns without touching the timer or the device.
void TfFRONT::tAutoWeightTimer()
{
    if (!isVisible() || !m_lines || !m_lines->isActive() || m_lines->isEmpty() || CheckFormBusy() || !weightLineReady())
        return;
    // Stopped for the length of the reading and the storing, so a slow scale cannot have a second
    // poll begin on top of the first.
    tAutoWeight->stop();
    const double weight = std::max(0.0, devices::scales::ReadActiveScalesWeight());
    // The line is checked again because the state seen before the reading may no longer hold after
    // it.
    if (weight > 0 && weightLineReady())
        storeWeight(weight);
    // The timer starts again only if automatic weighing is still on and the screen is still shown.
    if (FAutoWeight && isVisible())
        tAutoWeight->start();
}

void TfFRONT::acSetCheckDetailExcisesExecute()
{
    if (!FrontCheck() || FrontCheck()->ID() <= 0 || !m_lines || m_lines->isEmpty() ||
        m_lines->value(QStringLiteral("ONLY_INFO_ID")).toInt() != 0)
        return;
    const std::int64_t line = asId(m_lines->value(QStringLiteral("ID")));
    // The editor works in the cheque's transaction, so its changes are kept by the commit that
    // follows; the reload then returns to the same line.
    TfFRONT_EXCISES_EDITOR::EditExcises(workTransaction(), line);
    commitWork();
    reloadLines(line);
}

// --- moving through the lines ---

void TfFRONT::btDetailBwClick()
{
    // Restarted before the list is looked at, so a press counts as activity even when there is no
    // line to move to.
    RestartAutoClose();
    if (m_lines && !m_lines->isEmpty())
        m_lines->prior();
}

void TfFRONT::btDetailFwdClick()
{
    RestartAutoClose();
    if (m_lines && !m_lines->isEmpty())
        m_lines->next();
}

// Moves the current line by one screenful, back for -1 and forward for 1. The selection moves, not
// just the view, so later actions apply to the line reached.
void TfFRONT::scrollLinesPage(int direction)
{
    RestartAutoClose();
    if (!m_lines || m_lines->isEmpty())
        return;
    // Both bounds of 1 matter: the first prevents a division by zero, the second keeps a very low
    // grid moving by at least one line. A viewport of 410 pixels with rows of 40 gives a page of
    // 10.
    const int rowHeight = std::max(1, dbgCheck->verticalHeader()->defaultSectionSize());
    const int page = std::max(1, dbgCheck->viewport()->height() / rowHeight);
    // Paging stops at the ends: from row 3 with a page of 10, back gives -7 and lands on 0. The
    // upper limit is valid because an empty list has already returned.
    m_lines->moveTo(std::clamp(m_lines->currentRow() + direction * page, 0, m_lines->rowCount() - 1));
}

void TfFRONT::btDetailBwPgClick()
{
    scrollLinesPage(-1);
}

void TfFRONT::btDetailFwdPgClick()
{
    scrollLinesPage(1);
}

} // namespace tarvik
