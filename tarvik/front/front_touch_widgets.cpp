/*
 * Builds the shared widgets of the touch windows and prepares their lists. showOnlyFields goes
 * through the query's fields, asks StoredColumnTitles for the titles and writes visibility, title
 * and width into the grid's field displays; stepGridRow moves the selection afterwards. Widgets
 * get the parent passed in, while the OK/Cancel row comes back as a layout without a parent, which
 * the caller has to place in its own.
 */
#include "tarvik/front/front_touch_widgets.h"

#include "common/dataset/query.h"
#include "common/sql/sql_helpers.h"
#include "tarvik/controls/UDBGrid.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/forms/UfrData.h"
#include "tarvik/forms/uGeoGrid.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace tarvik {

QPushButton* touchButton(QWidget* parent, const char* name, const QString& text, int minHeight)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setFocusPolicy(Qt::NoFocus);
    // In a dialog a push button is auto-default unless told otherwise, and Enter would then click
    // it. A scanner that ends its code with Enter would press the button by itself.
    b->setAutoDefault(false);
    b->setMinimumHeight(minHeight);
    QFont f = b->font();
    f.setPixelSize(18);
    b->setFont(f);
    return b;
}

void makeScanCodeField(QWidget* parent, const QString& caption, QLabel*& label, QLineEdit*& edit)
{
    label = new QLabel(caption, parent);
    label->setObjectName(QStringLiteral("lBarcode"));
    edit = new QLineEdit(parent);
    edit->setObjectName(QStringLiteral("edBarcode"));
    QFont big = edit->font();
    big.setPixelSize(22);
    edit->setFont(big);
    label->setFont(big);
}

TUDBGrid* makeRowListGrid(QWidget* parent, const char* name)
{
    auto* grid = new TUDBGrid(parent);
    setupRowListGrid(grid, name);
    return grid;
}

void setupRowListGrid(TUDBGrid* grid, const char* name)
{
    grid->setObjectName(QString::fromLatin1(name));
    grid->setFocusPolicy(Qt::NoFocus);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->horizontalHeader()->setStretchLastSection(true);
}

void stepGridRow(TUDBGrid* grid, const dataset::Query* query, int delta)
{
    if (!query || query->isEmpty())
        return;
    // With no current row the index is -1, so a step of +1 selects row 0. A page step past the end
    // stops at the last row: row 3 plus 10 in a list of 8 gives 7.
    grid->selectRow(std::clamp(grid->currentIndex().row() + delta, 0, query->rowCount() - 1));
}

QHash<QString, QString> StoredColumnTitles(const TUDBGrid* grid)
{
    QHash<QString, QString> titles;
    if (!grid || !mainConnection())
        return titles;
    QString place = grid->objectName();
    // The nearest enclosing data frame gives the name, because the walk stops at the first one
    // found; a grid outside such a frame is looked up by its own name.
    for (const QWidget* up = grid->parentWidget(); up; up = up->parentWidget())
        if (const auto* frame = qobject_cast<const TfrData*>(up)) {
            place = frame->objectName();
            break;
        }
    const QWidget* form = grid->window();
    TResults rows;
    SqlSelectRows(QStringLiteral("select COL_NAME, COL_TITLE from LNG_COLUMNS where LNG_ID = :LNG_ID and FORM_NAME = "
                                 ":FORM_NAME and GRID_NAME = :GRID_NAME"),
                  {QVariant::fromValue<qlonglong>(FrontLanguage()), form ? CutNameIndex(form->objectName()) : QString(),
                   place},
                  rows);
    // Rows with an empty title are left out, so the caller's fallback title applies to them. Keys
    // are put in upper case, and lookups must do the same.
    for (const auto& r : rows)
        if (!r.value(1).toString().isEmpty())
            titles.insert(r.value(0).toString().toUpper(), r.value(1).toString());
    return titles;
}

void showOnlyFields(TUDBGrid* grid, const dataset::Query& query, std::initializer_list<TShownField> shown)
{
    const QHash<QString, QString> stored = StoredColumnTitles(grid);
    for (int i = 0; i < query.fieldCount(); ++i) {
        const QString name = query.fieldDef(i).name;
        FieldDisplay& d = grid->fieldDisplay(name);
        // Each field is hidden first and shown again only if it is listed. A stored title replaces
        // the label already there; the title from the code is used only when there is neither a
        // stored title nor a label. A width already set is kept, since 0 means none.
        d.visible = false;
        for (const TShownField& s : shown)
            if (name.compare(QLatin1String(s.field), Qt::CaseInsensitive) == 0) {
                d.visible = true;
                if (const auto t = stored.constFind(name.toUpper()); t != stored.constEnd())
                    d.displayLabel = *t;
                else if (d.displayLabel.isEmpty())
                    d.displayLabel = QString::fromLatin1(s.title);
                if (d.displayWidth == 0)
                    d.displayWidth = s.width;
            }
    }
}

QHBoxLayout* touchOkCancelRow(QWidget* parent, QPushButton*& ok, QPushButton*& cancel)
{
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    ok = touchButton(parent, "btOk", QStringLiteral("OK"));
    cancel = touchButton(parent, "btCancel", QStringLiteral("Cancel"));
    for (QPushButton* b : {ok, cancel}) {
        b->setMinimumWidth(150);
        row->addWidget(b);
    }
    return row;
}

void CentreOnScreen(QWidget* w)
{
    if (const QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect a = s->availableGeometry();
        // Uses the size the widget has at this moment, so lay it out or resize it before the call.
        w->move(a.center() - QPoint(w->width() / 2, w->height() / 2));
    }
}

}  // namespace tarvik
