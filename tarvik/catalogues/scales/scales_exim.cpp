/*
 * Shows the goods of a chosen scale in a grid, lets the user number them with PLU numbers and then
 * passes them on for export to the scale. FormCreate opens the write transaction FTr, through
 * which the combos and the grid read and postRow stores each changed PLU, so nothing is final
 * until CommitGrid. The fill and free buttons only set cell texts; the grid's itemChanged signal
 * carries these to postRow. The two marks hold price-list ids, which StartStopPosition completes
 * and markedRange turns into rows. Run ties it together: on OK it commits first and exports
 * second, otherwise it rolls back.
 */
#include "tarvik/catalogues/scales/scales_exim.h"

#include "tarvik/controls/progress_steps.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/devices/scales/label_export.h"
#include "tarvik/devices/serial/device_services.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tarvik::devices::scales {

namespace {
// The order is shared by the header labels, by the select list in openGrid and by its values
// array. A column moved in one place must move in all of them, or prices land under the wrong
// title and postRow reads the wrong cell.
enum Column { ColId = 0, ColPlu, ColCode, ColName, ColPrice, ColCount };
QVariant id(qlonglong v) { return QVariant::fromValue(v); }
} // namespace

TfScalesExim::TfScalesExim(QWidget* owner) : TfTemplateEx(owner)
{
    setObjectName(QStringLiteral("fScalesExim"));
    setWindowTitle(QStringLiteral("Scales Export"));
    resize(720, 480);
    auto* top = new QWidget(this);
    top->setObjectName(QStringLiteral("pTop"));
    auto* tl = new QHBoxLayout(top);
    auto* lScales = new QLabel(QStringLiteral("Scales"), top);
    lScales->setObjectName(QStringLiteral("lScales"));
    cbScales = new QComboBox(top);
    cbScales->setObjectName(QStringLiteral("cbScales"));
    cbScales->setMinimumWidth(180);
    cbGroupType = new QComboBox(top);
    cbGroupType->setObjectName(QStringLiteral("cbGroupType_NTR"));
    // By index: 0 the price list's groups, 1 the goods groups.
    cbGroupType->addItems({deviceMessage(QStringLiteral("scalesbypricelist")), deviceMessage(QStringLiteral("scalesbygoods"))});
    auto* lFilter = new QLabel(QStringLiteral("Filter"), top);
    lFilter->setObjectName(QStringLiteral("lFilter"));
    cbFilter = new QComboBox(top);
    cbFilter->setObjectName(QStringLiteral("cbFilter"));
    cbFilter->setMinimumWidth(180);
    tl->addWidget(lScales);
    tl->addWidget(cbScales);
    tl->addWidget(cbGroupType);
    tl->addWidget(lFilter);
    tl->addWidget(cbFilter, 1);

    frScales = new QTableWidget(this);
    frScales->setObjectName(QStringLiteral("frScales"));
    frScales->setColumnCount(ColCount);
    frScales->setHorizontalHeaderLabels({QStringLiteral("PRICE_LIST_ID"), deviceMessage(QStringLiteral("scalescolplu")),
                                         deviceMessage(QStringLiteral("scalescolarticle")),
                                         deviceMessage(QStringLiteral("scalescolgoods")),
                                         deviceMessage(QStringLiteral("scalescolprice"))});
    frScales->setColumnHidden(ColId, true);
    frScales->horizontalHeader()->setSectionResizeMode(ColName, QHeaderView::Stretch);
    frScales->setSelectionBehavior(QAbstractItemView::SelectRows);
    frScales->setSelectionMode(QAbstractItemView::ExtendedSelection);
    frScales->verticalHeader()->setVisible(false);

    auto* bottom = new QWidget(this);
    bottom->setObjectName(QStringLiteral("pButtons"));
    bottom->setFixedHeight(30);
    auto* bl = new QHBoxLayout(bottom);
    bl->setContentsMargins(4, 3, 4, 3);
    auto button = [bottom, bl](const char* name, const char* text) {
        auto* b = new QPushButton(QString::fromLatin1(text), bottom);
        b->setObjectName(QString::fromLatin1(name));
        b->setFixedHeight(24);
        bl->addWidget(b);
        return b;
    };
    btMarkStart = button("btMarkStart", "Mark Start");
    btMarkStop = button("btMarkStop", "Mark Stop");
    btFillPLU = button("btFillPLU", "Fill PLU");
    btFillPluByArticle = button("btFillPluByArticle", "Fill PLU by article");
    btFreePLU = button("btFreePLU", "Free PLU");
    bl->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 34); // room for the OK/Cancel panel
    layout->addWidget(top);
    layout->addWidget(frScales, 1);
    layout->addWidget(bottom);

    connect(btMarkStart, &QPushButton::clicked, this, &TfScalesExim::btMarkStartClick);
    connect(btMarkStop, &QPushButton::clicked, this, &TfScalesExim::btMarkStopClick);
    connect(btFillPLU, &QPushButton::clicked, this, &TfScalesExim::btFillPLUClick);
    connect(btFillPluByArticle, &QPushButton::clicked, this, &TfScalesExim::btFillPluByArticleClick);
    connect(btFreePLU, &QPushButton::clicked, this, &TfScalesExim::btFreePLUClick);
    // The one way from the grid to the database: typing in a cell and setText from the fill and
    // free buttons both end here. openGrid blocks the grid's signals while loading, otherwise
    // every loaded row would be written straight back.
    connect(frScales, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (item->column() == ColPlu && frScales->signalsBlocked() == false)
            postRow(item->row());
    });
}

// CommitGrid and RollbackGrid both reset FTr, so this rolls back only when the window goes away
// without either, for instance when FormCreate was run but Run was not used.
TfScalesExim::~TfScalesExim()
{
    if (FTr)
        RollbackGrid();
}

// Takes a message key, not a text. The Confirm hook, when set, answers instead of the dialog, so
// every question of this window can be scripted.
bool TfScalesExim::confirm(const QString& key)
{
    if (Confirm)
        return Confirm(key);
    return QMessageBox::question(this, windowTitle(), deviceMessage(key)) == QMessageBox::Yes;
}

void TfScalesExim::FormCreate()
{
    TfTemplateEx::FormCreate();
    CreateDlgPanel();
    // Must exist before the fills below, which all read through it.
    FTr = CreateMainWriteTransaction();
    FMarkStart = FMarkStop = -1;
    fillScales();
    cbGroupType->setCurrentIndex(0);
    fillFilter();
    openGrid();
    // Connected only after the first filling; otherwise adding the first scale would already
    // reload the filter and the grid halfway through the setup.
    connect(cbScales, &QComboBox::currentIndexChanged, this, &TfScalesExim::cbScalesChange);
    connect(cbGroupType, &QComboBox::currentIndexChanged, this, &TfScalesExim::cbGroupTypeChange);
    // The signal activated fires on a user's choice only, so the index changes made by fillFilter
    // and cbFilterChange do not come back here.
    connect(cbFilter, &QComboBox::activated, this, &TfScalesExim::cbFilterChange);
}

// Gives 0 when no scale is selected, for instance when the workstation has none. Callers test for
// <= 0 before doing anything that needs a scale.
qlonglong TfScalesExim::ScaleID() const
{
    return cbScales->currentIndex() < 0 ? 0 : cbScales->currentData().toLongLong();
}

void TfScalesExim::fillScales()
{
    cbScales->clear();
    TResults rows;
    SqlSelectRows(QStringLiteral("select ID, NAME from DIC_SCALES where WS_ID = :WS_ID order by NAME, ID"),
                  {id(CurrentSession().WSID())}, rows, FTr.get());
    for (const QVariantList& r : rows)
        cbScales->addItem(r.value(1).toString(), r.value(0));
}

// Rebuilds the group list for the current scale and group type. The entry for all goods is always
// first and carries -1, which openGrid and ExportIntoScales turn into group 0. Without a scale it
// stays the only entry.
void TfScalesExim::fillFilter()
{
    const QSignalBlocker block(cbFilter);
    cbFilter->clear();
    cbFilter->addItem(deviceMessage(QStringLiteral("showallgoods")), -1);
    if (ScaleID() <= 0 || cbGroupType->currentIndex() < 0)
        return;
    TResults rows;
    // The combo index itself is the procedure's group type, so the order of the entries in
    // cbGroupType must not change.
    SqlSelectRows(QStringLiteral("select distinct ID, NAME from GET_GROUPS_FOR_SCALES(:SCALES_ID, :GROUP_TYPE) order by NAME"),
                  {id(ScaleID()), cbGroupType->currentIndex()}, rows, FTr.get());
    for (const QVariantList& r : rows)
        cbFilter->addItem(r.value(1).toString(), r.value(0));
}

// Reloads the grid from FTr, so PLU numbers posted but not yet committed are shown too. The row
// count is set to 0 first, which drops the old items, and the marks are repainted at the end while
// the signals are still blocked.
void TfScalesExim::openGrid()
{
    const QSignalBlocker block(frScales);
    frScales->setRowCount(0);
    const qlonglong grp = cbFilter->currentData().toLongLong() > 0 ? cbFilter->currentData().toLongLong() : 0;
    TResults rows;
    SqlSelectRows(QStringLiteral("select PRICE_LIST_ID, PLU, CODE, GOODS_NAME, PRICE from "
                                 "GET_GOODS_FOR_SCALES(:IN_USER_ID, :IN_WORKSTATION_ID, :IN_SCALES_ID, :IN_GRP_ID, :GROUP_TYPE)"),
                  {id(CurrentSession().UserID()), id(CurrentSession().WSID()), id(std::max<qlonglong>(ScaleID(), 0)), id(grp),
                   std::max(cbGroupType->currentIndex(), 0)},
                  rows, FTr.get());
    frScales->setRowCount(static_cast<int>(rows.size()));
    for (int i = 0; i < rows.size(); ++i) {
        const QVariantList& r = rows[i];
        // The price is shown with two decimals, so 12.5 becomes 12.50, while a null price stays a
        // blank cell instead of turning into 0.00.
        const QVariant values[] = {r.value(0), r.value(1), r.value(2), r.value(3),
                                   r.value(4).isNull() ? QVariant() : QVariant(QString::number(r.value(4).toDouble(), 'f', 2))};
        for (int c = 0; c < ColCount; ++c) {
            auto* item = new QTableWidgetItem(values[c].isNull() ? QString() : values[c].toString());
            if (c != ColPlu)
                item->setFlags(item->flags() & ~Qt::ItemIsEditable); // only the PLU is edited
            frScales->setItem(i, c, item);
        }
    }
    repaintMarks();
}

// Reads the hidden first column, so the row must exist and be filled.
qlonglong TfScalesExim::idOf(int row) const { return frScales->item(row, ColId)->text().toLongLong(); }

// The marks may have been set in either order: start on row 7 and stop on row 3 gives 3 to 7. When
// a marked id is not in the grid, for instance after a change of filter, its row is -1 and sorts
// first; the callers' loops test r >= 0 and then touch no row.
std::pair<int, int> TfScalesExim::markedRange() const
{
    int a = rowOf(FMarkStart), b = rowOf(FMarkStop);
    if (a > b)
        std::swap(a, b);
    return {a, b};
}

int TfScalesExim::rowOf(qlonglong priceListId) const
{
    for (int r = 0; r < frScales->rowCount(); ++r)
        if (idOf(r) == priceListId)
            return r;
    return -1;
}

// Writes one PLU into the open transaction. Blank text, text that is no number and a number beyond
// the int range are all stored as null: "12" gives 12, while "A12" and "2147483648" give null. The
// cell keeps the typed text until the grid is loaded again.
void TfScalesExim::postRow(int row)
{
    const QString text = frScales->item(row, ColPlu)->text().trimmed();
    bool ok = false;
    const int plu = text.toInt(&ok);
    SqlExecValue(QStringLiteral("update DIC_PRICE_LIST set PLU = :PLU where ID = :ID"),
                 {text.isEmpty() || !ok ? QVariant() : QVariant(plu), id(idOf(row))}, FTr.get());
}

// Start is green and stop is red; a row carrying both marks shows green because the start is
// tested first. The other rows get an empty brush, which removes the colour of an earlier mark.
void TfScalesExim::repaintMarks()
{
    for (int r = 0; r < frScales->rowCount(); ++r) {
        const qlonglong rid = idOf(r);
        const QBrush brush = rid == FMarkStart ? QBrush(QColor(0x00, 0x80, 0x00))
                             : rid == FMarkStop ? QBrush(QColor(0xFF, 0x00, 0x00))
                                                : QBrush();
        for (int c = 0; c < ColCount; ++c)
            if (auto* item = frScales->item(r, c))
                item->setBackground(brush);
    }
}

void TfScalesExim::cbScalesChange()
{
    fillFilter();
    openGrid();
}

void TfScalesExim::cbGroupTypeChange() { cbScalesChange(); }

void TfScalesExim::cbFilterChange()
{
    if (ScaleID() <= 0) {
        // Without a scale no group can apply, so the filter goes back to the entry for all goods
        // before the user is told to choose a scale.
        const QSignalBlocker block(cbFilter);
        cbFilter->setCurrentIndex(0);
        deviceError(QStringLiteral("setscales"));
        return;
    }
    // Choosing all goods also reads the group list again. Any other group leaves the list alone,
    // since a refill would lose the choice just made.
    if (cbFilter->currentData().toLongLong() == -1) {
        fillFilter();
        cbFilter->setCurrentIndex(0);
    }
    openGrid();
}

void TfScalesExim::btMarkStartClick()
{
    if (frScales->rowCount() == 0 || ScaleID() <= 0 || frScales->currentRow() < 0)
        return;
    // The id is kept, not the row number, so the mark stays with its goods when the grid is
    // reloaded.
    FMarkStart = idOf(frScales->currentRow());
    repaintMarks();
}

void TfScalesExim::btMarkStopClick()
{
    if (frScales->rowCount() == 0 || ScaleID() <= 0 || frScales->currentRow() < 0)
        return;
    FMarkStop = idOf(frScales->currentRow());
    repaintMarks();
}

// Completes the range before a fill or free, asking the question that fits the marks: all for
// none, current for both, first when only the stop is set, last when only the start is set. With
// ten rows and just a stop on row 4, a Yes sets the start to row 0 and the range is 0 to 4.
// Without rows or a scale it returns true unasked, so callers simply stop on true.
bool TfScalesExim::StartStopPosition(const QString& all, const QString& first, const QString& current,
                                     const QString& last)
{
    auto cancel = [this] {
        FMarkStart = FMarkStop = -1;
        repaintMarks();
        return true;
    };
    if (frScales->rowCount() == 0 || ScaleID() <= 0)
        return cancel();
    const qlonglong firstId = idOf(0);
    const qlonglong lastId = idOf(frScales->rowCount() - 1);
    if (FMarkStart >= 0 && FMarkStop >= 0) {
        if (!confirm(current))
            return cancel();
    } else if (FMarkStart < 0 && FMarkStop < 0) {
        if (!confirm(all))
            return cancel();
        FMarkStart = firstId;
        FMarkStop = lastId;
    } else if (FMarkStart < 0) {
        if (!confirm(first))
            return cancel();
        FMarkStart = firstId;
    } else {
        if (!confirm(last))
            return cancel();
        FMarkStop = lastId;
    }
    return false;
}

// Works in two ways. Without both marks it numbers the selected rows and needs at least two of
// them; with both marks the selection is ignored and the marked range is numbered after a
// confirmation.
void TfScalesExim::btFillPLUClick()
{
    QList<int> selected;
    for (const QModelIndex& i : frScales->selectionModel()->selectedRows())
        selected << i.row();
    const bool marked = FMarkStart >= 0 && FMarkStop >= 0;
    if (!marked && selected.size() <= 1)
        return;
    auto ask = [this]() -> std::optional<int> {
        if (AskFirstPlu)
            return AskFirstPlu();
        bool ok = false;
        const int v = QInputDialog::getInt(this, deviceMessage(QStringLiteral("PLU")), deviceMessage(QStringLiteral("initplu")),
                                           1, 0, 2147483647, 1, &ok);
        return ok ? std::optional<int>(v) : std::nullopt;
    };
    if (!marked) {
        const std::optional<int> from = ask();
        if (!from)
            return;
        int n = *from;
        for (int r : selected)
            frScales->item(r, ColPlu)->setText(QString::number(n++));
        frScales->clearSelection();
        return;
    }
    if (StartStopPosition(QStringLiteral("fillpluall"), QStringLiteral("fillplufirst"), QStringLiteral("fillplucurrent"),
                          QStringLiteral("fillplulast")))
        return;
    const std::optional<int> from = ask();
    if (!from)
        return;
    // Numbers rise by one in grid order: rows 2 to 5 starting at 100 get 100, 101, 102 and 103.
    const auto [a, b] = markedRange();
    int n = *from;
    for (int r = a; r >= 0 && r <= b; ++r)
        frScales->item(r, ColPlu)->setText(QString::number(n++));
    FMarkStart = FMarkStop = -1;
    repaintMarks();
}

// Copies the article code into the PLU for the range. Goods without a code keep the PLU they have,
// after one question for the whole range.
void TfScalesExim::btFillPluByArticleClick()
{
    if (StartStopPosition(QStringLiteral("fillpluall"), QStringLiteral("fillplufirst"), QStringLiteral("fillplucurrent"),
                          QStringLiteral("fillplulast")))
        return;
    const auto [a, b] = markedRange();
    bool empty = false;
    for (int r = a; r >= 0 && r <= b; ++r)
        empty = empty || frScales->item(r, ColCode)->text().trimmed().isEmpty();
    if (empty && !confirm(QStringLiteral("emptyplucodecontinue")))
        return;
    for (int r = a; r >= 0 && r <= b; ++r) {
        const QString code = frScales->item(r, ColCode)->text().trimmed();
        if (!code.isEmpty())
            frScales->item(r, ColPlu)->setText(code);
    }
    // The marks are cleared before openGrid, which repaints them. The reload replaces the copied
    // codes with what postRow really stored: a code "007" then shows as 7, and a code with letters
    // as blank.
    FMarkStart = FMarkStop = -1;
    openGrid();
}

void TfScalesExim::btFreePLUClick()
{
    if (StartStopPosition(QStringLiteral("freepluall"), QStringLiteral("freeplufirst"), QStringLiteral("freeplucurrent"),
                          QStringLiteral("freeplulast")))
        return;
    const auto [a, b] = markedRange();
    bool any = false;
    for (int r = a; r >= 0 && r <= b; ++r)
        any = any || !frScales->item(r, ColPlu)->text().isEmpty();
    // Empty text reaches postRow as null, so a freed PLU is no number at all and not 0.
    if (any)
        for (int r = a; r >= 0 && r <= b; ++r)
            frScales->item(r, ColPlu)->setText(QString());
    FMarkStart = FMarkStop = -1;
    repaintMarks();
}

void TfScalesExim::CommitGrid()
{
    if (FTr) {
        FTr->commit();
        FTr.reset();
    }
}

void TfScalesExim::RollbackGrid()
{
    if (FTr) {
        FTr->rollback();
        FTr.reset();
    }
}

// Sends the goods of the current scale, group type and filter. It reads without FTr, which Run has
// already committed, so the new PLU numbers are in the rows.
void TfScalesExim::ExportIntoScales()
{
    if (ScaleID() <= 0)
        return;
    const qlonglong grp = cbFilter->currentData().toLongLong() > 0 ? cbFilter->currentData().toLongLong() : 0;
    TResults rows;
    // The column order must match the list of names given to GoodsRowsFromResults below.
    SqlSelectRows(QStringLiteral("select PLU, CODE, GOODS_NAME, PRICE, SHELF_LIFE_DAYS, TARE, GROUP_CODE, GOODS_ID from "
                                 "GET_GOODS_FOR_SCALES(:USER_ID, :WS_ID, :SCALES_ID, :IN_GRP_ID, :GRP_TYPE)"),
                  {id(CurrentSession().UserID()), id(CurrentSession().WSID()), id(ScaleID()), id(grp),
                   std::max(cbGroupType->currentIndex(), 0)},
                  rows);
    const std::vector<TScaleGoods> goods =
        GoodsRowsFromResults({QStringLiteral("PLU"), QStringLiteral("CODE"), QStringLiteral("GOODS_NAME"), QStringLiteral("PRICE"),
                              QStringLiteral("SHELF_LIFE_DAYS"), QStringLiteral("TARE"), QStringLiteral("GROUP_CODE"),
                              QStringLiteral("GOODS_ID")},
                             rows);
    // Looks for goods that have a PLU but a blank article. One Yes covers them all, hence the
    // break; a No ends the export before anything is sent.
    for (const TScaleGoods& g : goods)
        if (!g.PLU.isNull() && (g.CODE.isNull() || g.CODE.toString().trimmed().isEmpty())) {
            if (!confirm(QStringLiteral("findemptyarticlecontinue")))
                return;
            break;
        }
    ShowProgressSteps({static_cast<int>(goods.size())});
    // The PLU numbers are committed by now, so a failed export does not take them back.
    try {
        ExportGoodsToScale(goods, ScaleID());
    } catch (const std::exception& e) {
        // A maker's library that fails ends the export; the user is told what it said.
        deviceErrorText(QString::fromUtf8(e.what()));
    }
}

void TfScalesExim::Run(QWidget* owner)
{
    TfScalesExim w(owner);
    if (w.exec() == QDialog::Accepted) {
        // The commit must come before the export, which reads the stored numbers.
        w.CommitGrid();
        w.ExportIntoScales();
        HideProgressSteps();
    } else {
        w.RollbackGrid();
    }
}

} // namespace tarvik::devices::scales
