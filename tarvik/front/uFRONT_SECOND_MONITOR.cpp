/*
 * Builds a borderless window that mirrors the current cheque and fills it again whenever the
 * cheque reports a refresh. The constructor lays out the labels and the lines grid, then registers
 * a callback that leads to RefreshCheck. RefreshCheck reads the header from FrontCheck(), the sums
 * from the database, and reopens the grid, whose before-open hook binds the cheque id. Placement
 * travels through four workstation options: FormShow applies them, SaveWindowPosSize writes them,
 * and OpenCustomerDisplay picks a screen when no width is stored.
 */
#include "tarvik/front/uFRONT_SECOND_MONITOR.h"

#include "common/options/option_manager.h"
#include "tarvik/controls/UDBGrid.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/forms/UfrGrid.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/front/front_check.h"
#include "tarvik/front/front_values.h"

#include <QAction>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QVBoxLayout>

namespace tarvik {

using namespace front_values;

namespace {

// The size is in pixels, not points, so the text keeps its pixel height whatever the screen's DPI
// setting.
QLabel* bigLabel(QWidget* parent, const char* name, const QString& text, int pixels, bool bold)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    QFont f = l->font();
    f.setPixelSize(pixels);
    f.setBold(bold);
    l->setFont(f);
    return l;
}

// Two decimals in every case: 7.5 reads 7.50, and a value that given() rejects reads 0.00.
QString sumText(const QVariant& v)
{
    return QString::number(given(v) ? v.toDouble() : 0.0, 'f', 2);
}

// The order width, height, top, left is a contract: FormShow, SaveWindowPosSize and
// OpenCustomerDisplay address these names by index.
constexpr const char* kPlacement[] = {"SEC_MONITOR_WIDTH", "SEC_MONITOR_HEIGHT", "SEC_MONITOR_TOP",
                                      "SEC_MONITOR_LEFT"};

}  // namespace

TfFRONT_SECOND_MONITOR::TfFRONT_SECOND_MONITOR(QWidget* owner) : TfTemplateEx(owner)
{
    setObjectName(QStringLiteral("fFRONT_SECOND_MONITOR"));
    setWindowTitle(QStringLiteral("Customer display"));
    setBorderStyle(TFormBorderStyle::bsNone);
    FIsFrontWnd = owner && owner->objectName() == QLatin1String("fFRONT");
    resize(1024, 768);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(12, 12, 12, 12);
    lORG_NAME_NTR = bigLabel(this, "lORG_NAME_NTR", QString(), 34, true);
    lORG_NAME_NTR->setAlignment(Qt::AlignCenter);
    root->addWidget(lORG_NAME_NTR);

    auto* head = new QGridLayout;
    head->setColumnStretch(1, 1);
    head->setColumnStretch(3, 1);
    // One caption and value pair. The value field points at the member that receives the new
    // label, so one loop can both create the widgets and fill the class's pointers.
    struct Line {
        const char* caption;
        const char* captionName;
        QLabel** value;
        const char* valueName;
        int row, column;
    };
    // The caption goes into the given column and the value into the next one, so captions sit in
    // columns 0 and 2 and values in 1 and 3, the two columns that stretch.
    const Line lines[] = {
        {"Check", "lCheckNumber", &lCheckNumber_NTR, "lCheckNumber_NTR", 0, 0},
        {"Client", "lClientName", &lClientName_NTR, "lClientName_NTR", 1, 0},
        {"Employee", "lEmployeeName", &lEmployeeName_NTR, "lEmployeeName_NTR", 2, 0},
        {"Table", "lTableName", &lTableName_NTR, "lTableName_NTR", 0, 2},
        {"DateTime", "lDateTime", &lDateTime_NTR, "lDateTime_NTR", 1, 2},
        {"DateTimeExists", "lDateTimeExists", &lDateTimeExists_NTR, "lDateTimeExists_NTR", 2, 2},
    };
    for (const Line& l : lines) {
        head->addWidget(bigLabel(this, l.captionName, QString::fromLatin1(l.caption), 20, false), l.row, l.column);
        *l.value = bigLabel(this, l.valueName, QString(), 22, true);
        head->addWidget(*l.value, l.row, l.column + 1);
    }
    root->addLayout(head);

    frCHECK_DT = new uGeoGrid::TfrGrid(this);
    frCHECK_DT->setObjectName(QStringLiteral("frCHECK_DT"));
    root->addWidget(frCHECK_DT, 1);

    auto* sums = new QHBoxLayout;
    // Row and column are zero here because a horizontal box places its widgets by the order of
    // adding.
    const Line totals[] = {
        {"Ceck sum", "lCheckSum", &lCheckSumVal_NTR, "lCheckSumVal_NTR", 0, 0},
        {"Sale sum", "lSaleSum", &lSaleSumVal_NTR, "lSaleSumVal_NTR", 0, 0},
        {"Pay sum", "lPaySum", &lPaySumVal_NTR, "lPaySumVal_NTR", 0, 0},
    };
    for (const Line& l : totals) {
        sums->addWidget(bigLabel(this, l.captionName, QString::fromLatin1(l.caption), 22, false));
        *l.value = bigLabel(this, l.valueName, QStringLiteral("0.00"), 30, true);
        (*l.value)->setMinimumWidth(180);
        sums->addWidget(*l.value);
        sums->addSpacing(24);
    }
    sums->addStretch(1);
    root->addLayout(sums);

    // The grid has to exist by now because FormCreate dereferences it, and the Open at the end
    // relies on the query text and hooks that FormCreate sets.
    ensureCreated();
    // The front check keeps the callback and may outlive this window. The QPointer turns null when
    // the window is destroyed, so a late notification does nothing.
    QPointer<TfFRONT_SECOND_MONITOR> self(this);
    EnsureFrontCheck().setOnAfterRefreshChek([self](TFrontCheck&) {
        if (self)
            self->RefreshCheck();
    });
    frCHECK_DT->Open();
}

TfFRONT_SECOND_MONITOR::~TfFRONT_SECOND_MONITOR() = default;

void TfFRONT_SECOND_MONITOR::FormCreate()
{
    TfTemplateEx::FormCreate();
    frCHECK_DT->qr()->setSql(QStringLiteral("select * from Z$JOR_CHECKS_DT_S_F(:CURR_USER, :CURR_WS, :ID)"));
    // Parameters are bound at each opening rather than once, so closing and reopening the grid is
    // enough to switch to another cheque.
    frCHECK_DT->BeforeOpen = [this](dataset::Query&) { frCHECK_DTBeforeOpen(); };
    // The guest sees what he is charged for, not the keys of the lines.
    frCHECK_DT->AfterOpen = [this](dataset::Query& q) {
        TUDBGrid* g = frCHECK_DT->GridDB();
        const struct {
            const char* field;
            const char* title;
        } shown[] = {{"GOODS_NAME", "Goods"}, {"CNT", "Count"}, {"PRICE", "Price"}, {"ROW_SUM", "Sum"}};
        // Each column is hidden first and only a name from the list, compared without regard to
        // case, is shown again. A column added to the procedure's result therefore stays off the
        // screen until it is listed above.
        for (int i = 0; i < q.fieldCount(); ++i) {
            const QString name = q.fieldDef(i).name;
            FieldDisplay& d = g->fieldDisplay(name);
            d.visible = false;
            for (const auto& s : shown)
                if (name.compare(QLatin1String(s.field), Qt::CaseInsensitive) == 0) {
                    // The title is a default only; a label that is already set wins.
                    d.visible = true;
                    if (d.displayLabel.isEmpty())
                        d.displayLabel = QString::fromLatin1(s.title);
                }
        }
        g->applyColumns();
        // Stretch makes the columns share the whole width and keeps them from being resized by
        // hand.
        g->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    };
    frCHECK_DT->setCaptionVisible(false);
    frCHECK_DT->setToolBarVisible(false);
    for (QAction* a : {frCHECK_DT->acAdd, frCHECK_DT->acEdit, frCHECK_DT->acDel, frCHECK_DT->acCopy,
                       frCHECK_DT->acRefresh}) {
        // The frame may lack some of these actions, so a null entry is skipped.
        if (!a)
            continue;
        a->setEnabled(false);
        a->setVisible(false);
    }
    QFont f = frCHECK_DT->GridDB()->font();
    f.setPointSize(20);
    frCHECK_DT->GridDB()->setFont(f);
    // Row height follows the enlarged font plus 10 pixels, since the default height would not grow
    // with it.
    frCHECK_DT->GridDB()->verticalHeader()->setDefaultSectionSize(QFontMetrics(f).height() + 10);
}

void TfFRONT_SECOND_MONITOR::FormShow()
{
    TfTemplateEx::FormShow();
    // Two steps: the global options give the organisation's id, then the directory gives its name.
    // If either is missing the heading stays blank.
    const QVariant ourOrg = SqlExecValue(QStringLiteral("select OUR_ORG from CFG_GLOBAL_OPTIONS where ID = 1"), {});
    const QVariant org =
        given(ourOrg) ? SqlExecValue(QStringLiteral("select NAME from DIC_ORG where ID = :ID"), {ourOrg}) : QVariant();
    lORG_NAME_NTR->setText(given(org) ? org.toString() : QString());
    QRect g = geometry();
    const QVariant w = WsOption(QString::fromLatin1(kPlacement[0]));
    const QVariant h = WsOption(QString::fromLatin1(kPlacement[1]));
    const QVariant t = WsOption(QString::fromLatin1(kPlacement[2]));
    const QVariant l = WsOption(QString::fromLatin1(kPlacement[3]));
    // Each option is applied on its own, so a missing one leaves that part of the current geometry
    // alone. With only SEC_MONITOR_LEFT stored as 1920, the window moves to x 1920 and keeps its
    // size.
    if (given(w))
        g.setWidth(w.toInt());
    if (given(h))
        g.setHeight(h.toInt());
    // moveTop and moveLeft shift the rectangle; setTop and setLeft would change the height and
    // width just applied.
    if (given(t))
        g.moveTop(t.toInt());
    if (given(l))
        g.moveLeft(l.toInt());
    setGeometry(g);
    RefreshCheck();
}

void TfFRONT_SECOND_MONITOR::frCHECK_DTBeforeOpen()
{
    dataset::Query* q = frCHECK_DT->qr();
    q->setParam(QStringLiteral("CURR_USER"), id(CurrentSession().UserID()));
    q->setParam(QStringLiteral("CURR_WS"), id(CurrentSession().WSID()));
    // Without a current cheque the id is 0, so the parameter is bound in either case.
    q->setParam(QStringLiteral("ID"), id(FrontCheck() ? FrontCheck()->ID() : 0));
}

void TfFRONT_SECOND_MONITOR::RefreshCheck()
{
    const TFrontCheck* check = FrontCheck();
    // A cheque object with no positive id counts as no cheque. The conditionals below then blank
    // the texts and also keep a null pointer from being dereferenced.
    const bool current = check && check->ID() > 0;
    lCheckNumber_NTR->setText(current ? check->Num() : QString());
    lClientName_NTR->setText(current ? check->ClientCodeName() : QString());
    lEmployeeName_NTR->setText(current ? check->EmployeeCodeName() : QString());
    lTableName_NTR->setText(current ? check->TableName() : QString());
    const QDateTime opened = current ? check->DateTime() : QDateTime();
    lDateTime_NTR->setText(opened.isValid() ? opened.toString(QStringLiteral("dd.MM.yy hh:mm:ss")) : QString());
    QString open;
    if (opened.isValid()) {
        // The duration is measured against the server's clock at the moment of this refresh, and
        // an opening time ahead of that clock counts as zero. For example, 3725 seconds give
        // 01:02:05.
        const qint64 secs = std::max<qint64>(0, opened.secsTo(GetServerDateTime()));
        open = QStringLiteral("%1:%2:%3")
                   .arg((secs / 3600) % 24, 2, 10, QLatin1Char('0'))
                   .arg((secs / 60) % 60, 2, 10, QLatin1Char('0'))
                   .arg(secs % 60, 2, 10, QLatin1Char('0'));
    }
    lDateTimeExists_NTR->setText(open);
    TParams sums;
    // Refused lines are left out of both sums. With no cheque the query is skipped, and with no
    // lines SQL returns nulls; both cases end as 0.00 below.
    if (current)
        SqlSelectRow(QStringLiteral("select sum(JCD.SUM_) as DOC_SUM, sum(JCD.CNT * JCD.ORIG_PRICE) as ORIG_SUM from "
                                    "JOR_CHECKS_DT JCD where JCD.HD_ID = :ID and JCD.REFUSE_TIME is null"),
                     {id(check->ID())}, sums);
    const double docSum = given(sums.value(0)) ? sums.value(0).toDouble() : 0.0;
    const double origSum = given(sums.value(1)) ? sums.value(1).toDouble() : 0.0;
    lCheckSumVal_NTR->setText(sumText(origSum));
    lPaySumVal_NTR->setText(sumText(docSum));
    // The sale sum is the difference between original prices and the charged amount. Two pieces at
    // 50.00 with a line sum of 90.00 show check 100.00, pay 90.00, sale 10.00.
    lSaleSumVal_NTR->setText(sumText(origSum - docSum));
    // The lines again, keeping the position.
    dataset::Query* q = frCHECK_DT->qr();
    // The position must be read before Close. It is a row index, not a line's key, and -1 means
    // the query was not open yet.
    const int row = q->isActive() ? q->currentRow() : -1;
    frCHECK_DT->Close();
    frCHECK_DT->Open();
    if (row >= 0 && !q->isEmpty())
        q->moveTo(std::min(row, q->rowCount() - 1));
}

void TfFRONT_SECOND_MONITOR::SaveWindowPosSize()
{
    // The destructor does not save, so this has to be called while the window still exists.
    // Without an option manager nothing is stored.
    TOptionManager* options = MainGridFrameSources().wsOptions;
    if (!options)
        return;
    const QRect g = geometry();
    // Same order as kPlacement, since the loop pairs the two arrays by index.
    const int values[] = {g.width(), g.height(), g.top(), g.left()};
    for (int i = 0; i < 4; ++i) {
        const QString name = QString::fromLatin1(kPlacement[i]);
        if (TopValue* o = options->GetOption(name))
            o->setValue(values[i]);
        else
            options->AddOption(name, values[i]);
    }
    options->UpdateOptions();
}

TfFRONT_SECOND_MONITOR* OpenCustomerDisplay(QWidget* orderScreen)
{
    if (WsOptionInt(QStringLiteral("FRONT_CHECK_WIN_SEC_MON")) != 1)
        return nullptr;
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.size() < 2)
        return nullptr;
    // The order screen becomes the parent, which is how CustomerDisplayOf finds the display; Qt
    // also deletes it with that parent if it still exists then.
    auto* display = new TfFRONT_SECOND_MONITOR(orderScreen);
    // With a parent the widget would be embedded in the order screen; this flag makes it a window
    // of its own. Changing the flag hides a widget, so it comes before show().
    display->setWindowFlag(Qt::Window);
    // Until a placement is stored it fills the screen other than the order screen's.
    if (!given(WsOption(QString::fromLatin1(kPlacement[0])))) {
        // If the order screen is absent or has no screen, the primary one counts as its own, and
        // the first different screen in the list is taken.
        QScreen* own = orderScreen && orderScreen->screen() ? orderScreen->screen() : QGuiApplication::primaryScreen();
        for (QScreen* s : screens)
            if (s != own) {
                display->setGeometry(s->geometry());
                break;
            }
    }
    display->show();
    return display;
}

TfFRONT_SECOND_MONITOR* CustomerDisplayOf(QWidget* orderScreen)
{
    // Only direct children are searched, by class, which matches the parent given in
    // OpenCustomerDisplay.
    return orderScreen ? orderScreen->findChild<TfFRONT_SECOND_MONITOR*>(QString(), Qt::FindDirectChildrenOnly)
                       : nullptr;
}

}  // namespace tarvik
