/*
 * Offers the reports returned for the session's user and workstation as large touch buttons and
 * opens the chosen one in a full-screen preview. FormShow sizes the window and calls
 * RebuildButtons, which deletes the old report buttons, reads the list and places one button per
 * row at the points worked out by ButtonPlaces. Each button carries its report's ID in Tag, and
 * ReportButtonClick uses that to look the report up and start the preview. The close button is
 * made once in the constructor and merely moved on each rebuild.
 */
#include "tarvik/front_manager/uFRONT_REPORTS.h"

#include "tarvik/controls/uCALC.h"
#include "tarvik/controls/value_combo.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/reports/uPREVIEW_REPORT.h"

#include <QComboBox>
#include <QLineEdit>
#include <QToolBar>
#include <QToolButton>

namespace tarvik {

namespace {

// The explicit qlonglong avoids an ambiguous QVariant constructor where std::int64_t is a plain
// long.
QVariant id(std::int64_t v)
{
    return QVariant::fromValue<qlonglong>(v);
}

// Free pixels between neighbouring buttons, in both directions.
constexpr int kGap = 25;
// Pixels kept free at the left and top of the button grid, and at the right and bottom of the
// close button.
constexpr int kMargin = 50;

} // namespace

TfFRONT_REPORTS::TfFRONT_REPORTS(QWidget* owner) : TfFRONT_TEMPLATE(owner)
{
    setObjectName(QStringLiteral("fFRONT_REPORTS"));
    setWindowTitle(QStringLiteral("Reports"));
    btExit = new QPushButton(QStringLiteral("Exit"), this);
    btExit->setObjectName(QStringLiteral("btExit"));
    btExit->setFocusPolicy(Qt::NoFocus);
    btExit->setFixedSize(ButtonSize());
    // The close button keeps its action: the rebuild frees only the report buttons.
    btExit->setProperty("action", QStringLiteral("acClose"));
    connect(btExit, &QPushButton::clicked, this, [this] { acCloseExecute(); });
}

TfFRONT_REPORTS::~TfFRONT_REPORTS() = default;

QSize TfFRONT_REPORTS::ButtonSize()
{
    // Three times a button's default size.
    return {3 * 75, 3 * 25};
}

// Fills columns from top to bottom, then moves right. With buttons of 225 by 75 and a height of
// 768, rows are 100 apart and start at 50. After row 5 the test is 768 < 750, so row 6 is used at
// y 650; after row 6 it is 768 < 850, so the eighth button starts column 1 at (300, 50). The test
// comes after placing, so even a very low screen gets one button per column.
QList<QPoint> TfFRONT_REPORTS::ButtonPlaces(int count, const QSize& button, int screenHeight)
{
    QList<QPoint> places;
    int row = 0, column = 0;
    for (int i = 0; i < count; ++i) {
        places.append({column * (button.width() + kGap) + kMargin, row * (button.height() + kGap) + kMargin});
        if (screenHeight < (button.height() + kGap) * (row + 2) + kMargin) {
            ++column;
            row = 0;
        } else {
            ++row;
        }
    }
    return places;
}

void TfFRONT_REPORTS::FormShow()
{
    TfFRONT_TEMPLATE::FormShow();
    // The size must be set before RebuildButtons, which places the close button by width() and
    // height().
    resize(FrontScreenSize());
    setWindowState(Qt::WindowMaximized);
    RebuildButtons();
    RecreateCalculatorWindow();
}

QList<TUsBitBtn*> TfFRONT_REPORTS::reportButtons() const
{
    // The search goes by type, and btExit stays out of it because it is a plain QPushButton. Made
    // as a TUsBitBtn it would be deleted by the next rebuild, leaving its pointer dangling.
    return findChildren<TUsBitBtn*>(QString(), Qt::FindDirectChildrenOnly);
}

void TfFRONT_REPORTS::RebuildButtons()
{
    // The list is a copy, so deleting while walking it is fine. The buttons die at once, so this
    // method must not be called from a report button's own click.
    for (TUsBitBtn* b : reportButtons())
        delete b;
    TResults reports;
    // The result is read by position below: column 0 is the report's ID and column 1 its caption.
    SqlSelectRows(QStringLiteral("select * from FRONT_REP_SELECT(:USER_ID, :WS_ID)"),
                  {id(CurrentSession().UserID()), id(CurrentSession().WSID())}, reports);
    const QSize size = ButtonSize();
    const QList<QPoint> places = ButtonPlaces(static_cast<int>(reports.size()), size, FrontScreenSize().height());
    for (int i = 0; i < reports.size(); ++i) {
        auto* b = new TUsBitBtn(reports[i].value(1).toString(), this);
        b->setObjectName(QStringLiteral("rep%1").arg(reports[i].value(0).toLongLong()));
        // The report's name is a record's value.
        b->setProperty("carriesData", true);
        b->Tag = reports[i].value(0).toLongLong();
        b->setFocusPolicy(Qt::NoFocus);
        b->setFixedSize(size);
        QFont f = b->font();
        f.setPixelSize(18);
        b->setFont(f);
        b->move(places[i]);
        connect(b, &QPushButton::clicked, this, [this, b] { ReportButtonClick(b); });
        // A child added to a window that is already visible stays hidden until it is shown
        // explicitly.
        b->show();
    }
    // The close button after the last report button, in the bottom right corner.
    btExit->move(width() - btExit->width() - kMargin, height() - btExit->height() - kMargin);
}

void TfFRONT_REPORTS::ReportButtonClick(TUsBitBtn* button)
{
    TParams row;
    // The report is looked up again for the user and workstation at the moment of the click; when
    // no row comes back, nothing opens.
    if (SqlSelectRow(QStringLiteral("select ID, REP_NAME from GET_REPORT(:USER_ID, :WS_ID, :REP_ID)"),
                     {id(CurrentSession().UserID()), id(CurrentSession().WSID()), id(button->Tag)}, row) == 0)
        return;
    TfPREVIEW_REPORT* preview = TfPREVIEW_REPORT::CreateWithName(this, row.value(0), row.value(1));
    m_preview = preview;
    // Changing the window flags hides a widget, so this has to come before showMaximized.
    preview->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    // Touch-sized controls.
    if (preview->ToolBar)
        for (QToolButton* t : preview->ToolBar->findChildren<QToolButton*>())
            t->setMinimumSize(35, 40);
    QFont big = preview->font();
    big.setPointSize(17);
    if (preview->cbZoom)
        preview->cbZoom->setFont(big);
    if (preview->edPageNum) {
        preview->edPageNum->setFont(big);
        preview->edPageNum->setFixedHeight(40);
        preview->edPageNum->move(preview->edPageNum->x(), preview->edPageNum->y() + 3);
    }
    for (QPushButton* b : {preview->bShowAgain, preview->btPrint, preview->bClose})
        if (b) {
            b->setFixedHeight(36);
            b->move(b->x(), b->y() + 2);
        }
    preview->showMaximized();
    preview->RepPreview();
}

TfPREVIEW_REPORT* TfFRONT_REPORTS::lastPreview() const
{
    return m_preview;
}

} // namespace tarvik
