// The grid frame's stored layouts and column titles: loading and saving a user's columns
// and the titles in the user's language.
#include "tarvik/forms/UfrGrid.h"

#include "common/fbexception/fbexception.h"
#include "common/fbsql/connection.h"
#include "common/fbsql/error.h"
#include "common/fbsql/statement.h"
#include "common/fbsql/transaction.h"
#include "common/sql/sql_helpers.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/grid_sort.h"
#include "tarvik/forms/kept_reads.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QScrollBar>

#include <algorithm>

namespace tarvik::UfrGrid {

namespace {

// The stores of column titles in this program.
quint64 g_columnTitleWrites = 0;

// A list's column titles as last read, with their language, form and grid and the number
// of stores of titles then.
struct KeptTitles {
    TResults rows;
    QString key;
    // An entry may be used only while this equals g_columnTitleWrites. The counter is shared, so a
    // store of titles from one frame makes the entries of the others stale too.
    quint64 writes = 0;
};

// Holds one entry per frame, found by the frame's address. The address serves as a key and is not
// followed, so an entry has to go when its frame does; columnTitleRows connects that removal.
QHash<const TfrGrid*, KeptTitles>& keptTitles()
{
    static QHash<const TfrGrid*, KeptTitles> titles;
    return titles;
}

}  // namespace

// ---- layouts -------------------------------------------------------------------------------

bool TfrGrid::isFront() const
{
    QWidget* owner = OwnerForm();
    if (!owner)
        return false;
    // A form without this property gives an invalid value and counts as an ordinary one. Its
    // layouts then go through GRID_GET and GRID_SET, which take the user, and not through the
    // FRONT_ pair, which does not.
    const QVariant v = owner->property("IsFrontWnd");
    return v.isValid() && v.toBool();
}

// "_ID" is not anchored and matches anywhere in the name, while the other names must match whole:
// CLIENT_ID and DOC_IDENT count, PAID does not. The name is upper-cased first, so client_id counts
// as well.
bool TfrGrid::IsSystemColumn(const QString& fieldName)
{
    static const QRegularExpression system(
        QStringLiteral("_ID|^ID$|^SUBDIVISION_FROM$|^SUBDIVISION_TO$|^EMPLOYEE_FROM$|^EMPLOYEE_TO$|^DOC_STATE$"));
    return system.match(fieldName.toUpper()).hasMatch();
}

// Checks both ways: the query's fields must be in the layout, apart from the ones skipped below,
// and the layout's columns must be in the query. With fields ID, NAME and PRICE, a layout of NAME
// alone fails for want of PRICE, and one of NAME, PRICE and OLD fails because of OLD.
bool TfrGrid::LayoutMatches(const QList<GridColumn>& cols) const
{
    dataset::Query* q = qr();
    if (!q || !q->isActive())
        return false;
    for (const auto& def : q->fieldDefs()) {
        const QString up = def.name.toUpper();
        // These fields may be missing from a layout without spoiling it. A layout that does list
        // one of them still passes, as the second loop asks only whether the query has the field.
        if (def.isBlob() || up == QLatin1String("ID") || up.contains(QLatin1String("_HID")) ||
            up.contains(QLatin1String("_ID")) || up == QLatin1String("DOC_STATE"))
            continue;
        bool found = false;
        for (const GridColumn& c : cols)
            if (c.fieldName == def.name)
                found = true;
        if (!found)
            return false;
    }
    for (const GridColumn& c : cols)
        if (!q->hasField(c.fieldName))
            return false;
    return true;
}

// The statement has no grid name in its condition, so the user's layouts for all grids of the form
// go, not just this one's.
void TfrGrid::deleteStoredLayouts()
{
    if (!DataBase())
        return;
    DBExecValue(*DataBase(),
                QStringLiteral("delete from INT_GRIDS where upper(INT_GRIDS.FORM_NAME) = upper(:FORM_NAME) and USER_ID = "
                               ":USER_ID;"),
                {storedFormName(), QVariant::fromValue<qlonglong>(UserID)});
}

// The query has to be open by now: LayoutMatches refuses a closed one, and a refused layout is
// deleted from the base.
void TfrGrid::GridLoad()
{
    m_firstSave = false;
    if (!DataBase())
        return;
    std::unique_ptr<QBuffer> blob;
    if (isFront())
        blob = DBSelectBlob(*DataBase(), QStringLiteral("select GRID from FRONT_GRID_GET(:WS_ID, :FNAME, :GNAME)"),
                            {QVariant::fromValue<qlonglong>(WSID), storedFormName(), gridName()},
                            openingReadTransaction());
    else
        blob = DBSelectBlob(*DataBase(), QStringLiteral("select GRID from GRID_GET(:WS_ID, :USER_ID, :FNAME, :GNAME)"),
                            {QVariant::fromValue<qlonglong>(WSID), QVariant::fromValue<qlonglong>(UserID),
                             storedFormName(), gridName()},
                            openingReadTransaction());
    // There are three outcomes. No blob at all means nothing is stored yet and is remembered for
    // GridSave; a blob with bytes is parsed and checked; an empty blob leaves the grid's columns
    // as they are.
    if (!blob) {
        m_firstSave = true;
    } else if (blob->size() > 0) {
        const auto cols = TUDBGrid::parseColumns(blob->data());
        if (cols && !cols->isEmpty() && LayoutMatches(*cols)) {
            dbg->setColumns(*cols);
        } else {
            // A layout that can't be parsed, has no columns or no longer fits the query is dropped
            // from the base, so it isn't tried again at the next opening.
            deleteStoredLayouts();
            dbg->clearColumns();
        }
    }
    // Titles go on last, over whichever columns the steps above have left in the grid.
    applyColumnTitlesToGrid();
}

// The names to store under come from the grid passed in, through its parent frame and that frame's
// form, and not from this frame's storedFormName and gridName.
void TfrGrid::GridSave(TUDBGrid* grid)
{
    if (!DataBase() || !grid)
        return;
    QWidget* frame = grid->parentWidget();
    QWidget* form = frame ? FrameOwnerForm(frame) : nullptr;
    const QString fname = form ? CutNameIndex(form->objectName()) : QString();
    const QString gname = frame ? frame->objectName() : QString();
    // The markers must go before saveColumns takes the bytes, or the sorting would be stored with
    // the columns. The grid on screen loses them too.
    if (!SaveSorting)
        grid->clearSortMarkers();
    const QByteArray bytes = grid->saveColumns();
    // Nothing to store leaves the stored layout untouched.
    if (bytes.isEmpty())
        return;
    auto t = CreateWriteTransaction(*DataBase());
    // Set before the first statement, so that an exception on the way to the commit ends the
    // transaction by undoing the write.
    t->setEndAction(fbsql::Transaction::EndAction::Rollback);
    // The statement lives in the inner block, so it is gone before the commit.
    if (isFront()) {
        fbsql::Statement st(*DataBase(), *t, QStringLiteral("execute procedure FRONT_GRID_SET(:WS_ID, :FNAME, :GNAME, :GRID)"));
        st.bindAll({QVariant::fromValue<qlonglong>(WSID), fname, gname, bytes});
        st.execute();
    } else {
        fbsql::Statement st(*DataBase(), *t,
                            QStringLiteral("execute procedure GRID_SET(:WS_ID, :USER_ID, :FNAME, :GNAME, :GRID)"));
        st.bindAll({QVariant::fromValue<qlonglong>(WSID), QVariant::fromValue<qlonglong>(UserID), fname, gname, bytes});
        st.execute();
    }
    t->commit();
    // The first stored layout is read back at once. GridLoad clears m_firstSave at its start, so
    // later saves skip this unless there is still no stored blob.
    if (m_firstSave)
        GridLoad();
}

void TfrGrid::ResetStoredLayouts()
{
    deleteStoredLayouts();
    LayoutSavingSuppressed = true;
}

void TfrGrid::ColumnPreferences()
{
    if (!dbg->ColumnSett())
        return;
    // In debug mode the layout is not stored, only the titles, and saveColumnTitles then includes
    // the system columns.
    if (!isDebug())
        GridSave(dbg);
    saveColumnTitles();
}

void TfrGrid::saveColumnTitles()
{
    // Titles belong to a language: without one (no user logged in) there is nowhere to keep them.
    if (!DataBase() || LanguageID <= 0)
        return;
    const QList<GridColumn> cols = dbg->columns();
    for (qsizetype i = cols.size() - 1; i >= 0; --i) {
        const GridColumn& c = cols[i];
        if (!isDebug() && IsSystemColumn(c.fieldName))
            continue;
        // The matching list makes language, form, grid and column the key, so saving again
        // overwrites the title instead of adding a second row.
        DBExecValue(*DataBase(),
                    QStringLiteral("update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, "
                                   "IS_VISIBLE) values (:LNG_ID, :FORM_NAME, :GRID_NAME, :COL_NAME, :COL_TITLE, "
                                   ":IS_VISIBLE) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);"),
                    {QVariant::fromValue<qlonglong>(LanguageID), storedFormName(), gridName(), c.fieldName, c.title,
                     c.visible ? 1 : 0});
    }
    tarvik::ColumnTitlesWritten();
}

fbsql::Transaction* TfrGrid::openingReadTransaction() const
{
    // The frame's read transaction is open for the query anyway; a private one per read
    // would start and commit a transaction of its own each time a list opens.
    fbsql::Transaction* tr = qr() ? qr()->transaction() : nullptr;
    // Null tells the reading helper that there is no transaction to share. A transaction that is
    // not active, or not of the read set, is refused as well.
    return tr && tr->isActive() && tr->set() == fbsql::TransactionSet::Read ? tr : nullptr;
}

// The callers check DataBase() first, as it is dereferenced here without a test. If the read
// throws, nothing is kept and the next call reads again; an empty result is kept like any other.
TResults TfrGrid::columnTitleRows() const
{
    // Read once per list and again after a store of titles, not at every opening.
    const QString key = QString::number(LanguageID) + QLatin1Char('\x1f') + storedFormName() + QLatin1Char('\x1f') +
                        gridName();
    const auto kept = keptTitles().constFind(this);
    // The key catches a change of language, form or grid name, and the counter catches a change of
    // the titles themselves.
    if (kept != keptTitles().constEnd() && kept->key == key && kept->writes == g_columnTitleWrites)
        return kept->rows;
    TResults rows;
    DBSelectRows(*DataBase(),
                 QStringLiteral("select COL_NAME, COL_TITLE from LNG_COLUMNS where LNG_ID = :LNG_ID and FORM_NAME = "
                                ":FORM_NAME and GRID_NAME = :GRID_NAME"),
                 {QVariant::fromValue<qlonglong>(LanguageID), storedFormName(), gridName()}, rows,
                 openingReadTransaction());
    // Connected only when the frame has no entry yet, so repeated reads don't pile up connections.
    // By the time destroyed is emitted the grid part of the object is gone, which is why the
    // pointer is used just as a key.
    if (kept == keptTitles().constEnd())
        connect(this, &QObject::destroyed, [grid = this] { keptTitles().remove(grid); });
    keptTitles().insert(this, KeptTitles{rows, key, g_columnTitleWrites});
    return rows;
}

void TfrGrid::applyColumnTitlesToGrid()
{
    if (!DataBase())
        return;
    // Both ways out of the try block lead to enableColumnEvents below, so a failed read can't
    // leave the events off.
    dbg->disableColumnEvents();
    try {
        const TResults rows = columnTitleRows();
        for (const auto& row : rows)
            dbg->setColumnTitle(row.value(0).toString(), row.value(1).toString());
    } catch (...) {
        // Titles are a nicety: the grid shows the field names without them.
    }
    dbg->enableColumnEvents();
}

void TfrGrid::applyColumnTitlesToFields()
{
    dataset::Query* q = qr();
    if (!DataBase() || !q)
        return;
    try {
        const TResults rows = columnTitleRows();
        for (const auto& row : rows) {
            const QString name = row.value(0).toString();
            // A stored title may belong to a field that this query doesn't return.
            if (!q->hasField(name))
                continue;
            FieldDisplay& fd = dbg->fieldDisplay(name);
            fd.displayLabel = row.value(1).toString();
            const dataset::FieldDef& def = q->fieldDef(q->fieldIndex(name));
            // A number's or a date's storage size says nothing of its written width
            // ("1 234 567.00", "26.12.2026 10:00:00").
            int size = def.size;
            if (def.type == dataset::FieldType::Numeric)
                size = std::max(def.size, 12);
            else if (const int chars = WrittenDateChars(def.type))
                size = chars;
            // The width is the larger of the field's size and its label's length, but at most 25.
            // A Numeric field of size 8 labelled "Price" gets max(8, 12) = 12; a text field of
            // size 100 gets 25.
            fd.displayWidth = std::min(25, std::max(size, static_cast<int>(fd.displayLabel.size())));
        }
    } catch (...) {
        // As for the grid's titles.
    }
}

}  // namespace tarvik::UfrGrid

namespace tarvik {

// Whatever else writes LNG_COLUMNS has to call this afterwards, or open lists go on using the
// titles they have kept. The counter and the kept titles have no lock, so calls belong on the
// thread of the widgets.
void ColumnTitlesWritten()
{
    ++UfrGrid::g_columnTitleWrites;
}

}  // namespace tarvik
