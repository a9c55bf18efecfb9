// Column titles, service fields, money formats and the stored layouts of front grids.
#include "tarvik/forms/uGeoGrid.h"

#include "common/sql/sql_helpers.h"
#include "common/util/text.h"
#include "tarvik/core/font_wrapper.h"
#include "tarvik/core/session.h"
#include "tarvik/forms/form_components.h"
#include "tarvik/forms/kept_reads.h"

#include <QHeaderView>
#include <QPalette>
#include <QWidget>

#include <cmath>
#include <stdexcept>

namespace tarvik::uGeoGrid {

namespace {

// Gives the form part of both keys used here, the layout key and the title key. An object without
// an owner yields an empty string, so callers need no null check of their own.
QString ownerName(const QObject* o)
{
    const QObject* owner = ComponentOwner(o);
    return owner ? CutNameIndex(owner->objectName()) : QString();
}

// The frame the grid stands in and the form of that frame.
struct FrontGridKey {
    QString form;
    QString frame;
};
// Climbs two levels: the grid's owner is the frame, whose object name is taken as it stands, and
// the frame's owner gives the form name through CutNameIndex. A missing owner leaves its part
// empty. Loading and saving both take the key from here, so a change in how it is built would
// leave the layouts already stored unfound.
FrontGridKey frontKey(const TUDBGrid* grid)
{
    const QObject* frame = ComponentOwner(grid);
    return {frame ? ownerName(frame) : QString(), frame ? frame->objectName() : QString()};
}

// The default widths of a front window's grid as fractions of its width; a negative
// entry takes the rest. Empty when the window has no rule for that many columns.
QList<double> defaultFractions(const QString& window, int columns)
{
    constexpr double rest = -1;
    if (window == QLatin1String("fFRONT_ADMIN") && columns == 3)
        return {0.40, 0.30, rest};
    // The admin window has two rules, told apart by the column count: three columns take the rule
    // above, six take this one shared with the payment window. With four or five columns it falls
    // through to the empty list.
    if ((window == QLatin1String("fFRONT_ADMIN") || window == QLatin1String("fFRONT_PAYMENT")) && columns == 6)
        return {0.35, 0.10, 0.15, 0.15, 0.15, rest};
    if (window == QLatin1String("fFRONT_DIV_CHEQUE") && columns == 6)
        return {0.30, rest, 0.15, 0.10, 0.15, 0.15};
    if (window == QLatin1String("fFRONT")) {
        // The rule names six columns whatever the grid has: fewer cannot take it.
        if (columns < 6)
            throw std::out_of_range("front grid with fewer than six columns");
        // A grid with more than six columns takes this rule too. The loop in storeDefaultLayout
        // runs over the fractions, so columns past the sixth keep the width they already have.
        return {0.15, 0.35, 0.10, 0.15, 0.15, rest};
    }
    return {};
}

// Makes and stores the first layout; false when there is no rule for this grid.
bool storeDefaultLayout(TUDBGrid* grid)
{
    const QWidget* form = ComponentForm(grid);
    QList<GridColumn> cols = grid->columns();
    const QList<double> f = defaultFractions(form ? form->objectName() : QString(), static_cast<int>(cols.size()));
    if (f.isEmpty())
        return false;
    // Fixed fractions are measured first, because the width of the rest column depends on their
    // sum. For a grid 1000 wide with three columns in the admin window they give 400 and 300.
    const int w = grid->width();
    int used = 0;
    int restAt = -1;
    for (int i = 0; i < f.size(); ++i) {
        if (f[i] < 0) {
            restAt = i;
            continue;
        }
        // Truncation cuts each share down to whole pixels, so 0.15 of 333 gives 49; what is cut
        // off falls to the rest column.
        cols[i].width = static_cast<int>(std::trunc(w * f[i]));
        used += cols[i].width;
    }
    // The rest column takes what the others leave, less 10: in the example above 1000 - 700 - 10 =
    // 290.
    if (restAt >= 0)
        cols[restAt].width = w - used - 10;
    // The widths must be in the grid before the save, which serialises the grid's own columns. The
    // forced save also works for a session that is not an admin's and leaves the column titles
    // alone.
    grid->setColumns(cols);
    SaveFrontGridLayout(grid, true);
    return true;
}

// False means either that no layout is stored or that the stored one was refused by loadColumns.
// LoadFrontGridLayout treats both alike and then tries the default rule.
bool loadStoredLayout(TUDBGrid* grid)
{
    const FrontGridKey key = frontKey(grid);
    const auto blob =
        DBSelectBlob(*MainGridFrameSources().DB,
                     QStringLiteral("select GRID from FRONT_GRID_GET(:IN_WS_ID, :IN_FORM_NAME, :IN_GRID_NAME)"),
                     {QVariant::fromValue<qlonglong>(CurrentSession().WSID()), key.form, key.frame});
    return blob && grid->loadColumns(blob->data());
}

void applyFrontLook(TUDBGrid* grid)
{
    LocalizeGridColumns(grid);
    // The admin flag is passed as keepPopupMenu, so an admin's grid keeps its context menu.
    ApplyFrontGridLook(grid, CurrentSession().IsAdmin());
}

bool debugMode()
{
    return MainGridFrameSources().DebugMode;
}

} // namespace

// Needs an open query, since the field definitions are taken from it; with none, or a closed one,
// the grid is left as it is. The flags are set field by field and applied to the columns once,
// after the loop.
void HideGridServiceFields(TUDBGrid* grid)
{
    dataset::Query* q = grid->dataSet();
    if (!q || !q->isActive())
        return;
    const auto defs = q->fieldDefs();
    for (auto it = defs.crbegin(); it != defs.crend(); ++it)
        if (IsSystemColumn(it->name))
            grid->fieldDisplay(it->name).visible = false;
    grid->applyColumns();
}

// Picks fields by their type, Numeric, and not by name. Like HideGridServiceFields it does nothing
// until the query is open, so it has to be called after opening.
void SetMoneyDisplayFormat(TUDBGrid* grid)
{
    dataset::Query* q = grid->dataSet();
    if (!q || !q->isActive())
        return;
    for (const auto& def : q->fieldDefs())
        if (def.type == dataset::FieldType::Numeric)
            grid->fieldDisplay(def.name).displayFormat = QStringLiteral("# ##0.00#");
    grid->viewport()->update();
}

// Looks up one title per column by language, form, grid and field name. The form part is the name
// of the grid's direct owner, one level lower than in the layout key of frontKey. An empty answer
// keeps the title the column has. Hiding service fields and setting the money format need no
// database and run in either case.
void LocalizeGridColumns(TUDBGrid* grid)
{
    if (MainGridFrameSources().DB) {
        const QList<GridColumn> cols = grid->columns();
        const QVariant lng = WsOption(QStringLiteral("FRONT_LNG_ID"));
        for (auto it = cols.crbegin(); it != cols.crend(); ++it) {
            const QString title = DBSelectString(
                *MainGridFrameSources().DB,
                QStringLiteral("select LC.COL_TITLE from LNG_COLUMNS LC where LC.LNG_ID = :LNG_ID and LC.FORM_NAME = "
                               ":IN_FORM_NAME and LC.GRID_NAME = :IN_GRID_NAME and LC.COL_NAME = :IN_COL_NAME"),
                {lng, ownerName(grid), grid->objectName(), it->fieldName});
            if (!title.isEmpty())
                grid->setColumnTitle(it->fieldName, title);
        }
    }
    HideGridServiceFields(grid);
    SetMoneyDisplayFormat(grid);
}

// Writes one row for each column that is not a system one. The matching clause makes a repeated
// save overwrite the row of the same language, form, grid and column instead of adding another. In
// debug mode nothing is written.
void SaveGridColumnTitles(TUDBGrid* grid, std::int64_t languageId)
{
    if (debugMode() || !MainGridFrameSources().DB)
        return;
    const QList<GridColumn> cols = grid->columns();
    for (auto it = cols.crbegin(); it != cols.crend(); ++it) {
        if (IsSystemColumn(it->fieldName))
            continue;
        DBExecValue(
            *MainGridFrameSources().DB,
            QStringLiteral("update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, "
                           "IS_VISIBLE) values (:LNG_ID, :FORM_NAME, :GRID_NAME, :COL_NAME, :COL_TITLE, "
                           ":IS_VISIBLE) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);"),
            {QVariant::fromValue<qlonglong>(languageId), ownerName(grid), grid->objectName(), it->fieldName, it->title,
             it->visible ? 1 : 0});
    }
    // Reported once after the loop, when the new titles are already written.
    ColumnTitlesWritten();
}

void RegisterGridColumnTitles(TUDBGrid* grid)
{
    if (debugMode())
        return;
    SaveGridColumnTitles(grid, MainGridFrameSources().FrontLngID);
}

// Without force only an admin's session may store a layout; force serves the default layout, which
// is made whoever is logged in.
void SaveFrontGridLayout(TUDBGrid* grid, bool force)
{
    if ((!force && !CurrentSession().IsAdmin()) || !MainGridFrameSources().DB)
        return;
    const FrontGridKey key = frontKey(grid);
    auto tr = CreateWriteTransaction(*MainGridFrameSources().DB);
    // The end action is rollback, so the new layout stays only if the commit below is reached; an
    // exception from the procedure skips it.
    tr->setEndAction(fbsql::Transaction::EndAction::Rollback);
    tr->start();
    TParams params{QVariant::fromValue<qlonglong>(CurrentSession().WSID()), key.form, key.frame, grid->saveColumns()};
    DBExecValue(*MainGridFrameSources().DB,
                QStringLiteral("execute procedure FRONT_GRID_SET(:WS_ID, :FORM_NAME, :GRID_NAME, :GRID)"), params,
                tr.get());
    tr->commit();
    // Titles are registered after the commit and outside its transaction, so a failure here does
    // not undo the stored layout.
    if (!force)
        RegisterGridColumnTitles(grid);
}

void LoadFrontGridLayout(TUDBGrid* grid)
{
    if (!grid || !MainGridFrameSources().DB)
        return;
    // At first use the default layout is stored and read back once; a layout that does
    // not read back is not made again.
    if (!loadStoredLayout(grid)) {
        // Whatever is thrown while the default is made or read back ends here, be it the column
        // count error of defaultFractions or a database error, and the look is still applied
        // below. The first read stands outside the try, so its errors reach the caller.
        try {
            if (storeDefaultLayout(grid))
                loadStoredLayout(grid);
        } catch (...) {
            // No rule fits this grid: it goes without a stored layout.
        }
    }
    applyFrontLook(grid);
}

// Sets a built-in value first and then lets the options replace it. WsOptionInt gives 0 for a
// missing or unreadable option, so the tests for a value above zero keep the 16 pixel font and the
// row height of 30.
void ApplyFrontGridLook(TUDBGrid* grid, bool keepPopupMenu)
{
    grid->setLocateble(false);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->verticalHeader()->hide();
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(16);
    const QVariant name = WsOption(QStringLiteral("FRONT_GRID_FONT_NAME"));
    if (name.isValid() && !name.isNull() && !name.toString().isEmpty())
        font.setFamily(name.toString());
    // A size from the options counts in points and replaces the pixel size set above, as QFont
    // holds one or the other.
    if (const int size = WsOptionInt(QStringLiteral("FRONT_GRID_FONT_SIZE")); size > 0)
        font.setPointSize(size);
    TFontStyles styles = IntToFontStyles(WsOptionInt(QStringLiteral("FRONT_GRID_FONT_STYLE")));
    // Strike-out is dropped whatever style number is stored.
    styles.strikeOut = false;
    ApplyFontStyles(font, styles);
    grid->setFont(font);
    grid->horizontalHeader()->setFont(font);
    QPalette pal = grid->palette();
    pal.setColor(QPalette::Text, grid->palette().color(QPalette::WindowText));
    // With the alternate colour equal to the base colour, the alternating rows switched on below
    // get the same background from the palette.
    pal.setColor(QPalette::AlternateBase, grid->palette().color(QPalette::Base));
    grid->setPalette(pal);
    grid->setAlternatingRowColors(true);
    grid->setFrameShape(QFrame::NoFrame);
    int rowHeight = 30;
    if (const int h = WsOptionInt(QStringLiteral("FRONT_GRID_ROW_HEIGHT")); h > 0)
        rowHeight = h;
    grid->verticalHeader()->setDefaultSectionSize(rowHeight);
    // TextWordWrap is a text flag and not an alignment flag, so the combined value has to be
    // converted back to Qt::Alignment explicitly.
    grid->horizontalHeader()->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (!keepPopupMenu) {
        grid->setPopupMenu(nullptr);
        grid->setContextMenuPolicy(Qt::NoContextMenu);
    }
}

} // namespace tarvik::uGeoGrid
