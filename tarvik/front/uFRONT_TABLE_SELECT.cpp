/*
 * Lets the user pick a table from a drawn plan of a hall and hands its id back to the caller.
 * LoadHalls makes one button per hall and opens the first; ShowHall clears the plan, works out
 * m_scale from the hall's picture and calls addTable for each table row. Pressing a table goes
 * through chooseTable, which stores ID and ends the dialog with result 1. SelectTableOnMap runs
 * this sequence, loading the halls before exec(), and InstallTableSelectOnMap makes it reachable
 * through frontWindows().
 */
#include "tarvik/front/uFRONT_TABLE_SELECT.h"

#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/UDBGrid.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/controls/message_helpers.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/front/front_routines.h"
#include "tarvik/front/front_windows.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

namespace tarvik {

namespace {

bool given(const QVariant& v)
{
    return v.isValid() && !v.isNull();
}

QVariant id(std::int64_t v)
{
    // std::int64_t may be long, for which QVariant has no unambiguous constructor, so the type is
    // named outright.
    return QVariant::fromValue<qlonglong>(v);
}

QString messageText(const QString& key)
{
    TUDBDialogs* dlg = MainDialogs();
    // Without the dialogs object the key itself serves as the text.
    return dlg ? dlg->GetMessage(key) : key;
}

} // namespace

// For example, 62.5 gives 62 and 63.5 gives 64, while qRound would give 63 and 64.
int RoundHalfEven(double value)
{
    return static_cast<int>(std::nearbyint(value)); // the default rounding mode rounds halves to even
}

// Returns a percentage that plan coordinates are divided by, so above 100 shrinks the plan and
// below 100 enlarges it. The larger ratio decides, so that both directions fit. A plan reaching
// 1650 by 700 in an area of 1100 by 700 gives ratios 1.5 and 1.0, hence 150. Without a usable area
// or extent the plan stays at 100.
int HallPlanScale(int right, int bottom, int availableWidth, int availableHeight)
{
    if (availableWidth <= 0 || availableHeight <= 0 || (right <= 0 && bottom <= 0))
        return 100;
    const double byWidth = static_cast<double>(right) / availableWidth;
    const double byHeight = static_cast<double>(bottom) / availableHeight;
    const int s = RoundHalfEven((byWidth > byHeight ? byWidth : byHeight) * 100);
    // A very small plan can round to 0, which ScaledPlanValue would then divide by.
    return s > 0 ? s : 100;
}

// The scale must not be zero. At scale 150 a coordinate of 300 becomes 200; at scale 50 it becomes
// 600.
int ScaledPlanValue(int value, int scale)
{
    return RoundHalfEven(static_cast<double>(value) / scale * 100);
}

// The suffix, OCC or FREE in this code, completes the option names. A missing family or size
// leaves the application's default font in that respect, and color may be null when the caller
// does not need it.
QFont TableFont(const QString& suffix, QColor* color)
{
    QFont f;
    const QString name = WsOption(QStringLiteral("TABLE_FONT_NAME_") + suffix).toString();
    if (!name.isEmpty())
        f.setFamily(name);
    const int size = WsOptionInt(QStringLiteral("TABLE_FONT_SIZE_") + suffix);
    if (size > 0)
        f.setPointSize(size);
    const int style = WsOptionInt(QStringLiteral("TABLE_FONT_STYLE_") + suffix);
    // The style is a set of bits, so 5 means bold and underlined.
    f.setBold(style & 1);
    f.setItalic(style & 2);
    f.setUnderline(style & 4);
    f.setStrikeOut(style & 8);
    if (color)
        *color = ColorFromTColor(WsOption(QStringLiteral("TABLE_FONT_COLOR_") + suffix).toLongLong());
    return f;
}

void TTableImage::mousePressEvent(QMouseEvent* event)
{
    // Reacts to the press, not the release. The base handler still runs on this label afterwards,
    // so a receiver of clicked() must not delete it; chooseTable only ends the dialog.
    if (event->button() == Qt::LeftButton)
        emit clicked();
    QLabel::mousePressEvent(event);
}

TfFRONT_TABLE_SELECT::TfFRONT_TABLE_SELECT(QWidget* owner) : TfFRONT_TEMPLATE(owner)
{
    setObjectName(QStringLiteral("fFRONT_TABLE_SELECT"));
    TUDBDialogs* dlg = MainDialogs();
    setWindowTitle(dlg ? dlg->GetMessage(QStringLiteral("tableselecttitle")) : QStringLiteral("Tables"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* middle = new QHBoxLayout;
    middle->setSpacing(0);
    p = new QScrollArea(this);
    p->setObjectName(QStringLiteral("p"));
    p->setFixedWidth(200);
    // The scroll area must leave the inner widget's size alone, because LoadHalls sets its height
    // from the number of halls.
    p->setWidgetResizable(false);
    p->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    hallsBox = new QWidget;
    hallsBox->resize(200, 10);
    p->setWidget(hallsBox);
    pParent = new QWidget(this);
    pParent->setObjectName(QStringLiteral("pParent"));
    pParent->setAutoFillBackground(true);
    iMAP = new QLabel(pParent);
    iMAP->setObjectName(QStringLiteral("iMAP"));
    iMAP->setScaledContents(true);
    iMAP->setGeometry(0, 0, 0, 0);
    middle->addWidget(p);
    middle->addWidget(pParent, 1);
    outer->addLayout(middle, 1);
    pBottom = new QWidget(this);
    pBottom->setObjectName(QStringLiteral("pBottom"));
    pBottom->setFixedHeight(64);
    auto* bottom = new QHBoxLayout(pBottom);
    bottom->addStretch(1);
    btClear = new QPushButton(QStringLiteral("Clear"), pBottom);
    btClear->setObjectName(QStringLiteral("btClear"));
    btClear->hide();
    btOk = new QPushButton(QStringLiteral("OK"), pBottom);
    btOk->setObjectName(QStringLiteral("btOk"));
    btCancel = new QPushButton(QStringLiteral("Cancel"), pBottom);
    btCancel->setObjectName(QStringLiteral("btCancel"));
    for (QPushButton* b : {btClear, btOk, btCancel}) {
        b->setMinimumSize(120, 48);
        bottom->addWidget(b);
    }
    outer->addWidget(pBottom);
    // Result 1 means a table was chosen and 2 means none was; OK without a positive ID ends like
    // Cancel.
    connect(btOk, &QPushButton::clicked, this, [this] { done(ID > 0 ? 1 : 2); });
    connect(btCancel, &QPushButton::clicked, this, [this] { done(2); });
    setWindowState(Qt::WindowMaximized);
}

QSize TfFRONT_TABLE_SELECT::AvailablePlanSize() const
{
    // Measured from the screen because the first hall is drawn before exec() shows the window,
    // when the layout has not yet sized pParent. On a 1024 by 768 screen this leaves 824 by 704.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize s = screen ? screen->geometry().size() : QSize(1024, 768);
    return {s.width() - p->width(), s.height() - pBottom->height()};
}

// Returns false when the user has no hall at this workstation, in which case nothing is drawn.
bool TfFRONT_TABLE_SELECT::LoadHalls()
{
    TResults rows;
    SqlSelectRows(QStringLiteral("select ID, NAME from FRONT_GET_HALLS(:USER_ID, :WS_ID)"),
                  {id(CurrentSession().UserID()), id(CurrentSession().WSID())}, rows);
    const int height = 2 * 32;
    for (int i = 0; i < rows.size(); ++i) {
        auto* b = new THallButton(rows[i].value(1).toString(), hallsBox);
        b->setObjectName(QStringLiteral("hall%1").arg(i));
        b->setProperty("carriesData", true); // a hall's name
        b->ID = rows[i].value(0).toLongLong();
        // Buttons repeat every 74 pixels after a margin of 10, so the third one starts at 158 and
        // three halls need a box 232 high.
        b->setGeometry(10, i * (height + 10) + 10, p->width() - 20, height);
        const std::int64_t hall = b->ID;
        connect(b, &QPushButton::clicked, this, [this, hall] { ShowHall(hall); });
    }
    hallsBox->resize(p->width(), static_cast<int>(rows.size()) * (height + 10) + 10);
    if (!rows.isEmpty())
        ShowHall(rows[0].value(0).toLongLong());
    return !rows.isEmpty();
}

// The count is a fraction of a day: 0.0625 is 5400 seconds and reads 01:30:00. Null, zero and
// negative counts give an empty text, which addTable takes as a sign to leave the timer out.
QString TfFRONT_TABLE_SELECT::TimerText(const QVariant& timerCnt, const QVariant& timerType)
{
    if (!given(timerCnt) || timerCnt.toDouble() <= 0)
        return {};
    // Rounded, because a day fraction is rarely exact in binary and truncation could lose a
    // second.
    const qint64 seconds = std::llround(timerCnt.toDouble() * 86400.0);
    const QString span = QStringLiteral("%1:%2:%3")
                             .arg(seconds / 3600 % 24, 2, 10, QLatin1Char('0'))
                             .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
                             .arg(seconds % 60, 2, 10, QLatin1Char('0'));
    return messageText(timerType.toInt() != 0 ? QStringLiteral("timeryetdyruned")
                                              : QStringLiteral("timeralreadyruned")) +
           QLatin1Char(' ') + span;
}

void TfFRONT_TABLE_SELECT::chooseTable(std::int64_t tableId)
{
    // ID is set before the dialog ends, since the caller reads it once exec() returns.
    ID = tableId;
    done(1);
}

void TfFRONT_TABLE_SELECT::ShowHall(std::int64_t hallId)
{
    // Only the table widgets go; iMAP is a plain QLabel, passes neither cast and is reused.
    // Immediate deletion works because this is reached from LoadHalls or a hall button, not from a
    // handler of a table.
    for (QWidget* w : pParent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (qobject_cast<TTableButton*>(w) || qobject_cast<TTableImage*>(w))
            delete w;
    iMAP->clear();
    iMAP->setGeometry(0, 0, 0, 0);
    // A hall without a picture keeps this scale, so its tables appear at their stored coordinates.
    m_scale = 100;
    TResults hall;
    SqlSelectRows(QStringLiteral("select MAP, T_TOP, T_LEFT, T_WIDTH, T_HEIGHT from DIC_TABLES_GRP where ID = :ID"),
                  {id(hallId)}, hall);
    if (!hall.isEmpty() && given(hall[0].value(0))) {
        const QVariantList& h = hall[0];
        const QSize area = AvailablePlanSize();
        // Right edge is left plus width and bottom edge is top plus height, so the picture's
        // offset from the corner counts towards the fit.
        m_scale = HallPlanScale(h.value(2).toInt() + h.value(3).toInt(), h.value(1).toInt() + h.value(4).toInt(),
                                area.width(), area.height());
        QPixmap picture;
        picture.loadFromData(h.value(0).toByteArray());
        const QSize natural = picture.size();
        // A null width or height falls back to the picture's own pixel size.
        iMAP->setGeometry(ScaledPlanValue(h.value(2).toInt(), m_scale), ScaledPlanValue(h.value(1).toInt(), m_scale),
                          given(h.value(3)) ? ScaledPlanValue(h.value(3).toInt(), m_scale) : natural.width(),
                          given(h.value(4)) ? ScaledPlanValue(h.value(4).toInt(), m_scale) : natural.height());
        iMAP->setPixmap(picture);
    }
    TResults tables;
    SqlSelectRows(QStringLiteral("select ID, NAME, T_TOP, T_LEFT, T_WIDTH, T_HEIGHT, TABLE_SUM, RES, EMPLO, TIMER_CNT, "
                                 "TIMER_TYPE from FRONT_GET_GRAPHIC_TABLES(:ID, :SHIFT_ID, :EMPLOYEE_ID)"),
                  {id(hallId), id(GetLastOpenShift(0, FrontSubdivisionID())), CurrentSession().EmployeeID()}, tables);
    // These names follow the select list position by position; a column added or moved there must
    // be changed here too, along with the loop's count of 11.
    static const char* const names[] = {"ID",        "NAME", "T_TOP", "T_LEFT",    "T_WIDTH",   "T_HEIGHT",
                                        "TABLE_SUM", "RES",  "EMPLO", "TIMER_CNT", "TIMER_TYPE"};
    for (const QVariantList& r : tables) {
        QVariantMap row;
        for (int i = 0; i < 11; ++i)
            row.insert(QString::fromLatin1(names[i]), r.value(i));
        // Tables are created after iMAP, and later siblings stack on top, so they lie over the
        // picture.
        addTable(row);
    }
}

// Draws a table in one of two ways: a real button when TRANSPARENT_TABLES is 0, otherwise a label
// with text on a transparent image, so the plan shows through. Both carry the table's id and end
// in chooseTable.
void TfFRONT_TABLE_SELECT::addTable(const QVariantMap& row)
{
    const std::int64_t tableId = row.value(QStringLiteral("ID")).toLongLong();
    // The fallback is already in screen pixels and is not scaled. At scale 150 a T_WIDTH of 300
    // becomes 200, while a null one stays 100.
    const auto scaled = [this, &row](const char* field, int whenNull) {
        const QVariant v = row.value(QString::fromLatin1(field));
        return given(v) ? ScaledPlanValue(v.toInt(), m_scale) : whenNull;
    };
    const QRect bounds(scaled("T_LEFT", 0), scaled("T_TOP", 0), scaled("T_WIDTH", 100), scaled("T_HEIGHT", 100));
    const bool occupied = row.value(QStringLiteral("RES")).toInt() == 1;
    QColor color;
    QFont font = TableFont(occupied ? QStringLiteral("OCC") : QStringLiteral("FREE"), &color);
    const QString name = row.value(QStringLiteral("NAME")).toString();
    const QString sum = QString::number(row.value(QStringLiteral("TABLE_SUM")).toDouble(), 'f', 2);
    const QString timer = TimerText(row.value(QStringLiteral("TIMER_CNT")), row.value(QStringLiteral("TIMER_TYPE")));
    if (WsOptionInt(QStringLiteral("TRANSPARENT_TABLES")) == 0) {
        QString caption = name + QLatin1Char('\n') + QLatin1Char('(') + sum + QLatin1Char(')');
        if (!timer.isEmpty())
            caption += QLatin1Char('\n') + timer;
        auto* b = new TTableButton(pParent);
        b->setCaption(caption);
        b->setObjectName(QStringLiteral("table%1").arg(tableId));
        b->ID = tableId;
        b->setFont(font);
        QPalette pal = b->palette();
        pal.setColor(QPalette::ButtonText, color);
        pal.setColor(QPalette::WindowText, color);
        b->setPalette(pal);
        b->setGeometry(bounds);
        // A child added to a parent that is already visible stays hidden until shown, which is the
        // case when the user switches halls.
        b->show();
        connect(b, &QPushButton::clicked, this, [this, tableId] { chooseTable(tableId); });
        return;
    }
    auto* image = new TTableImage(pParent);
    image->setObjectName(QStringLiteral("table%1").arg(tableId));
    image->ID = tableId;
    image->setGeometry(bounds);
    // The image is a little smaller than the label: bounds of 100 by 100 give 90 by 88. The lower
    // limit of 1 keeps the image valid for tiny tables.
    const int w = std::max(1, bounds.width() - 10);
    const int h = std::max(1, RoundHalfEven(bounds.height() - 12.5));
    QImage canvas(w, h, QImage::Format_ARGB32);
    canvas.fill(Qt::white);
    {
        // The enclosing block ends the painter before the pixels are edited and copied to a
        // pixmap.
        QPainter g(&canvas);
        const QFontMetrics own(this->font());
        // Every line of text starts at this x, which centres the name as measured in the form's
        // font.
        const int x = bounds.width() / 2 - own.horizontalAdvance(name) / 2;
        const int y = bounds.height() / 2 - own.height() / 2;
        // Sets the line step: with 12, the lines start at y, y + 18, y + 36 and y + 54. The timer
        // keeps the fourth place even for a free table, which has no employee line.
        const int l = WsOptionInt(QStringLiteral("TABLE_FONT_SIZE_OCC"));
        g.setFont(font);
        g.setPen(color);
        const int ascent = QFontMetrics(font).ascent();
        // drawText expects the baseline, so the ascent is added to turn a top edge into one.
        const auto text = [&](int top, const QString& t) { g.drawText(x, top + ascent, t); };
        text(y, name);
        if (occupied) {
            // A strike-out style for occupied tables marks the name only, not the employee, sum or
            // timer.
            font.setStrikeOut(false);
            g.setFont(font);
            text(y + l + 6, row.value(QStringLiteral("EMPLO")).toString());
            text(y + 2 * l + 12, QLatin1Char('(') + sum + QLatin1Char(')'));
        } else {
            text(y + l + 6, QLatin1Char('(') + sum + QLatin1Char(')'));
        }
        if (!timer.isEmpty())
            text(y + 3 * l + 18, QLatin1Char('(') + timer + QLatin1Char(')'));
    }
    // White is the transparent colour, so only the text shows over the plan.
    for (int yy = 0; yy < canvas.height(); ++yy) {
        // The mask ignores alpha and matches exact white only; blended pixels at the edges of the
        // letters stay opaque. Zero in this format is fully transparent.
        auto* line = reinterpret_cast<QRgb*>(canvas.scanLine(yy));
        for (int xx = 0; xx < canvas.width(); ++xx)
            if ((line[xx] & 0xffffff) == 0xffffff)
                line[xx] = 0;
    }
    image->setPixmap(QPixmap::fromImage(canvas));
    // The image is smaller than the label, and the default vertical centring would shift the text
    // down.
    image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    image->show();
    connect(image, &TTableImage::clicked, this, [this, tableId] { chooseTable(tableId); });
}

// Returns 0 both when the dialog is left without a choice and when there are no halls; the message
// appears only in the latter case, if TABLE_REQUIRED is 1.
std::int64_t SelectTableOnMap(QWidget* owner)
{
    TfFRONT_TABLE_SELECT f(owner);
    if (!f.LoadHalls()) {
        if (WsOptionInt(QStringLiteral("TABLE_REQUIRED")) == 1)
            ShowErrorMessage(QStringLiteral("notablesavailable"));
        return 0;
    }
    return f.exec() == 1 ? f.ID : 0;
}

void InstallTableSelectOnMap()
{
    // The hook must be installed before the front asks for a table. Leaving the plan without a
    // choice returns the current value, so the earlier table is kept.
    frontWindows().selectTableOnMap = [](QWidget* owner, const QVariant& current) -> QVariant {
        const std::int64_t chosen = SelectTableOnMap(owner);
        return chosen > 0 ? QVariant::fromValue<qlonglong>(chosen) : current;
    };
}

} // namespace tarvik
