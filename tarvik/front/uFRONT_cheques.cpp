// The order screen's cheque strip: the buttons of the open cheques, their faces, and
// choosing one with its lines.
#include "tarvik/front/uFRONT.h"

#include "common/dataset/query.h"
#include "common/fbexception/fbexception.h"
#include "common/fbsql/statement.h"
#include "common/util/text.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/UDBGrid.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/controls/message_helpers.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/record_helpers.h"
#include "tarvik/core/screen_windows.h"
#include "tarvik/core/session.h"
#include "tarvik/fiscal/Fiscal.h"
#include "tarvik/fiscal/fiscal_context.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/front/front_routines.h"
#include "tarvik/front/front_services.h"
#include "tarvik/front/front_values.h"
#include "tarvik/front/order_screen_shared.h"
#include "tarvik/front/sync_indicator.h"
#include "tarvik/front/uASK_FOR_SALE_TYPE.h"
#include "tarvik/front/uFRONT_BARCODE_INPUT.h"
#include "tarvik/front/uFRONT_EXCISES_EDITOR.h"
#include "tarvik/front/uFRONT_SECOND_MONITOR.h"
#include "tarvik/devices/scales/magellan_scale.h"
#include "tarvik/devices/scales/scales.h"

#include <QAction>
#include <QApplication>
#include <QColor>
#include <QCursor>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QSettings>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace tarvik {

using namespace order_screen;

namespace {

using front_values::asId;
using front_values::given;
using front_values::id;
using front_values::wsId;
using front_values::userId;

// The lines of the current cheque, as the screen loads them before any title sorts them.
// Named columns (every one the procedure returns, in its order): the connection keeps the
// prepared statement of a named list, never of a `select *`, so neither a reload nor the
// read of one new line is prepared again.
constexpr const char* kLineColumns =
    "ID, HD_ID, NN, GOODS_ID, CODE, GOODS_ARTICLE, GOODS_NAME, CNT, ORIGIN_PRICE, PRICE, ROW_SUM, "
    "SUBDIVISION_ID, PRINT_SUBDIVISION_ID, PRICE_GROUP_ID, ORDER_TIME, REFUSE_TIME, ONLY_INFO_ID, IS_PREPARED, "
    "IS_PACKAGE, IS_PACKAGE_STARTED, IS_DIVISIBLE, GOOD_ROUND_TO, B_TB_ID, B_ROUND_TO, IS_FROM_RESERV, ADD_EMP_ID, "
    "NEED_PRINT_REFUSE, REFUSE_REASON_ID, IS_ON_TIMER";

// Ends right after the procedure call, so a caller can add its own tail: reloadLines appends an "
// order by", while lineWithFaceStatement wraps it with " where ID = :LINE". The three parameters
// are bound as user, workstation, cheque.
QString linesStatement()
{
    return QStringLiteral("select ") + QString::fromLatin1(kLineColumns) +
           QStringLiteral(" from Z$JOR_CHECKS_DT_S_F(:curr_user, :curr_ws, :id, 1, 1)");
}

// The strip's row of one cheque; the last open shift is read inside the same statement.
constexpr const char* kFaceSource = "Z$JOR_CHECKS_S_FF_ONE(:CURR_USER, :CURR_WS, null, null, null, (select ID from "
                                    "GET_LAST_OPEN_SHIFT_EX(:SUBDIVISION_ID, 0)), :EMPLOYEE_ID, :IN_ID)";

// A new line with its cheque's face: the line filtered first, so that the face is read
// once; the face's columns take names no line field has.
QString lineWithFaceStatement()
{
    // Prefixes the column names by text replacement: "ID, HD_ID, NN" becomes "L.ID, L.HD_ID,
    // L.NN". This relies on the list using a comma and one space between names; without the
    // prefix, ID would be ambiguous, as the F side has an ID too.
    static const QString lineColumns =
        QStringLiteral("L.") + QString::fromLatin1(kLineColumns).replace(QStringLiteral(", "), QStringLiteral(", L."));
    // The join condition 1 = 1 pairs the single line with the cheque's face, and the left join
    // keeps the line when no face row comes back; the FACE_ columns are then null, which
    // appendLine tests through FACE_ID.
    return QStringLiteral("select ") + lineColumns +
           QStringLiteral(", F.ID as FACE_ID, F.NUM as FACE_NUM, F.TABLE_NAME as FACE_TABLE_NAME, F.DESCR as "
                          "FACE_DESCR, F.PREPRINT_CNT as FACE_PREPRINT_CNT, F.IS_NOT_PREPARED as FACE_IS_NOT_PREPARED, "
                          "F.DOC_SUM as FACE_DOC_SUM from (") +
           linesStatement() +
           QStringLiteral(" where ID = :LINE) L left join (select ID, NUM, TABLE_NAME, "
                          "DESCR, PREPRINT_CNT, IS_NOT_PREPARED, DOC_SUM from ") +
           QString::fromLatin1(kFaceSource) + QStringLiteral(") F on 1 = 1");
}

}  // namespace

// --- cheque strip ---

QList<TChequeButton*> TfFRONT::chequeButtons() const
{
    // Direct children only, so widgets nested deeper in the panel are not picked up. The order is
    // that of the panel's child list, and RefreshCheckButton places a new button after the last of
    // them.
    return pChecks->findChildren<TChequeButton*>(Qt::FindDirectChildrenOnly);
}

// Rebuilds the strip from the database and selects a cheque on the page shown. A positive activeId
// moves to the page holding that cheque; with 0 the page in step is kept and its first cheque
// becomes the selected one.
void TfFRONT::PaintChecks(std::int64_t activeId)
{
    lDBClient->clear();
    lDBTable->clear();
    for (QObject* child : pChecks->children())
        if (auto* w = qobject_cast<QWidget*>(child))
            delete w;
    // The number of buttons that fit is also the page size and a divisor below, so zero has to
    // leave here. The strip is then empty and SelectCheck is not called.
    const int r = ChequeButtonsPerPage(pChecks->width());
    if (r == 0) {
        ShowErrorMessage(QStringLiteral("panelsmall"));
        return;
    }
    const std::int64_t shift = GetLastOpenShiftID(0, FrontSubdivisionID());
    const int call = static_cast<int>(CallType);
    QString sql = QStringLiteral("select CH.* ");
    TParams params;
    // Three row sources, tried in this order: a search by cur_uid within the last open shift,
    // reservations with null in place of the shift, and otherwise the cheques of that shift. Each
    // one fills params in the order its placeholders stand in the text.
    if (!cur_uid.isEmpty()) {
        sql += QStringLiteral("from Z$FRONT_FIND_CHECKS_BY_UID(:SHIFTS_ID, :UID) CH");
        params = {id(shift), cur_uid};
    } else if (CallType == TCallType::ctReservation) {
        sql += QStringLiteral("from Z$JOR_CHECKS_S_FF(:CURR_USER, :CURR_WS, :IN_GRP_ID, null, null, null, :EMPLOYEE_ID) CH");
        params = {userId(), wsId(), id(-1), employeeId()};
    } else {
        sql += QStringLiteral(
            "from Z$JOR_CHECKS_S_FF(:CURR_USER, :CURR_WS, :IN_GRP_ID, null, null, :SHIFTS_ID, :EMPLOYEE_ID) CH");
        params = {userId(), wsId(), id(-1), id(shift), employeeId()};
    }
    // For these call types the strip is narrowed to the current cheque, or to ID 0 when there is
    // none. The condition comes last in the text so far, so its value is appended last to params.
    if (call == 0 || call == 1 || call == 3 || call == 4) {
        sql += QStringLiteral(" where ID = :CH_ID");
        params << id(FrontCheck() ? FrontCheck()->ID() : 0);
    }
    sql += QStringLiteral(" order by ID");
    auto q = SqlOpenQuery(sql, params, workTransaction());
    q->fetchAll();
    const int rows = q->recordCount();
    // The row count may have shrunk since the last painting, and btCheckFwdClick raises step
    // without a check, so the page is brought into range before it is used.
    step = ClampChequeStep(step, r, rows);
    // Integer division turns the row position into a page: with 5 buttons a page, a cheque at
    // position 12 gives step 2, which shows positions 10 to 14. A cheque that isn't among the rows
    // leaves the clamped page as it was.
    if (activeId > 0) {
        int p = 0;
        for (q->first(); !q->eof(); q->next(), ++p) {
            if (asId(q->value(QStringLiteral("ID"))) == activeId) {
                step = p / r;
                break;
            }
        }
    }
    std::int64_t active = 0;
    int left = 5;
    int n = 0;
    int p = 0;
    for (q->first(); !q->eof() && n < r; q->next(), ++p) {
        // Rows of earlier pages are passed over but still counted in p; n counts the buttons made
        // and ends the loop once the page is full.
        if (p < step * r)
            continue;
        TChequeButton* b = AddCheckButton(*q, left, kChequeButtonWidth);
        left = b->x() + b->width() + 5;
        // The first button of the page is the default choice, replaced when activeId turns up
        // later on the page. With no rows, active stays 0 and SelectCheck is still called.
        if (n == 0 || b->Tag == activeId)
            active = b->Tag;
        ++n;
    }
    SelectCheck(active);
    // SelectCheck writes the guest count only when it finds the cheque's button, so the empty
    // strip needs its zero written here.
    if (active == 0)
        btChangePersCnt->setText(btChangePersCnt->toolTip() + QStringLiteral("\n0"));
}

// Builds one button from the row the query stands on. The panel is its parent and owns it; the
// caller chooses the position and width.
TChequeButton* TfFRONT::AddCheckButton(dataset::Query& row, int left, int width)
{
    auto* b = new TChequeButton(pChecks);
    b->setCheckable(true);
    b->setAutoExclusive(true);
    // Tag and geometry are set before the face is painted: the Tag is part of the caption that
    // paintChequeFace compares, and the pixmap is sized from the button.
    b->Tag = asId(row.value(QStringLiteral("ID")));
    b->setGeometry(left, 5, width, std::max(10, pChecks->height() - 10));
    paintChequeFace(b, row, false);
    connect(b, &QPushButton::clicked, this, [this, b] {
        RestartAutoClose();
        SelectCheck(b->Tag);
    });
    b->show();
    return b;
}

// Takes the face from the current row of a query, which must carry these six columns. appendLine,
// whose columns have other names, fills a ChequeFace itself and calls the other overload.
void TfFRONT::paintChequeFace(TChequeButton* b, dataset::Query& row, bool compact)
{
    paintChequeFace(
        b,
        ChequeFace{row.value(QStringLiteral("NUM")).toString(), row.value(QStringLiteral("TABLE_NAME")).toString(),
                   row.value(QStringLiteral("DESCR")).toString(), row.value(QStringLiteral("PREPRINT_CNT")).toInt(),
                   row.value(QStringLiteral("IS_NOT_PREPARED")).toInt(),
                   row.value(QStringLiteral("DOC_SUM")).toDouble()},
        compact);
}

void TfFRONT::paintChequeFace(TChequeButton* b, const ChequeFace& shown, bool compact)
{
    QString first = QStringLiteral("№ ") + shown.num;
    if (shown.preprintCount > 0)
        first += QStringLiteral(" (") + msg("precheck") + QLatin1Char(')');
    const QString& table = shown.table;
    const QString& descr = shown.descr;
    const double sum = shown.sum;
    // The caption serves as a key for the painted face and is not displayed. Number 15, Tag 812,
    // table "T4", no description and sum 120.5 give "№ 15812T4120.50"; when the button already
    // holds the same text, the drawing is skipped.
    const QString caption = first + QString::number(b->Tag) + table + descr + QString::number(sum, 'f', 2);
    if (caption == b->CaptionText)
        return;
    b->CaptionText = caption;
    // The face takes the active colour whatever the state of the window.
    QColor color = palette().color(QPalette::Active, QPalette::WindowText);
    // The configured colour applies when the not-prepared count is zero and the option has a
    // value; otherwise the palette's text colour stays.
    if (shown.notPrepared == 0 && given(WsOption(QStringLiteral("ALL_PREPARED_COLOR"))))
        color = ColorFromTColor(WsOptionInt(QStringLiteral("ALL_PREPARED_COLOR")));
    const QPixmap face = chequeFacePixmap(b, first, table, descr, sum, color, compact);
    // The number, table, description and sum are all drawn into the icon, so the button's own text
    // is kept empty.
    b->setText(QString());
    b->setIcon(QIcon(face));
    b->setIconSize(face.size());
    b->setToolTip(first + QLatin1Char('\n') + table);
}

QPixmap TfFRONT::chequeFacePixmap(TChequeButton* b, const QString& first, const QString& table, const QString& descr,
                                  double sum, const QColor& color, bool compact) const
{
    // The face is a little smaller than the button: 46 by 70 pixels gives 36 by 58, since 57.5
    // rounds up. The lower bound of 1 avoids a null pixmap, on which a QPainter can't draw.
    const int width = std::max(1, b->width() - 10);
    const int height = std::max(1, static_cast<int>(std::lround(b->height() - 12.5)));
    QPixmap face(width, height);
    face.fill(Qt::transparent);
    QPainter p(&face);
    p.setPen(color);
    p.setFont(b->font());
    // Top offsets of the number, table and description; the compact face sets the lower two rows
    // closer to the top.
    const int rows[3] = {0, compact ? 18 : 22, compact ? 40 : 45};
    const QString texts[3] = {first, table, descr};
    for (int i = 0; i < 3; ++i)
        p.drawText(QRect(0, rows[i], width, height - rows[i]), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, texts[i]);
    // The sum in large type, its left edge 11 pixels a digit of its whole part and 30 more
    // from the right edge.
    QFont big = b->font();
    big.setPointSize(16);
    p.setFont(big);
    // The smaller of two left edges wins. In a face 100 wide, if ChequeSumLeft gives 26 but the
    // text measures 90, the sum starts at 100 - 90 - 2 = 8; a text wider than the face starts at
    // 0.
    const QString sumText = QString::number(sum, 'f', 2);
    // A font wider than the rule's 11 pixels a digit keeps the sum inside the face.
    const int left = std::max(0, std::min(ChequeSumLeft(width, sum), width - QFontMetrics(big).horizontalAdvance(sumText) - 2));
    p.drawText(QRect(left, 15, width, height - 15), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
               sumText);
    return face;
}

// Rereads one cheque and updates its button without rebuilding the strip, so the page and the
// selection stay. If the procedure returns no row, the strip is left untouched.
void TfFRONT::RefreshCheckButton(std::int64_t chequeId, bool refreshDisplay)
{
    // The last open shift is read inside the same statement; its columns are named so that
    // the prepared statement is kept for the next refresh.
    auto q =
        SqlOpenQuery(QStringLiteral("select ID, NUM, DATE_TIME, TABLE_ID, TABLE_NAME, DESCR, DOC_SUM, PREPRINT_CNT, "
                                    "PRINT_CNT, IS_NOT_PREPARED, CLIENT_ID, EMPLOYEE_ID_, PERS_CNT from ") +
                         QString::fromLatin1(kFaceSource),
                     {userId(), wsId(), id(FrontSubdivisionID()), employeeId(), id(chequeId)}, workTransaction());
    if (q->isEmpty())
        return;
    q->first();
    TChequeButton* found = nullptr;
    for (TChequeButton* b : chequeButtons())
        if (b->Tag == chequeId)
            found = b;
    // A cheque without a button on the strip gets one after the last; on an empty strip it starts
    // at 5, the margin PaintChecks uses.
    if (!found) {
        const auto buttons = chequeButtons();
        const int left = buttons.isEmpty() ? 5 : buttons.last()->x() + 46 + 5;
        found = AddCheckButton(*q, left, 46);
    }
    if (m_secondMonitor && refreshDisplay)
        m_secondMonitor->RefreshCheck();
    paintChequeFace(found, *q, true);
}

void TfFRONT::SelectCheck(std::int64_t chequeId)
{
    // The current cheque is switched first, because the client and table names below and the lines
    // in reloadLines are read through FrontCheck(). The accumulated sum is cleared so that the
    // previous client's figure doesn't carry over.
    EnsureFrontCheck().SetCurrID(chequeId);
    client_accum_sum = 0;
    RestartAutoClose();
    bool found = false;
    QString persons;
    for (TChequeButton* b : chequeButtons()) {
        b->setChecked(b->Tag == chequeId);
        if (b->Tag != chequeId)
            continue;
        found = true;
        // The choice is stored under the employee's id, for example "LastOpenCheque/7", and just
        // when the cheque has a button on the strip.
        lastChequeSettings().setValue(QStringLiteral("LastOpenCheque/") + QString::number(asId(employeeId())),
                             static_cast<qint32>(chequeId));
        // The client's purchases, the promotions of the cheque and its guests in one look.
        const std::int64_t client = FrontCheck()->ClientID();
        TParams facts;
        // RDB$DATABASE is Firebird's one-row system table, so three unrelated lookups come back as
        // a single row, with null for whatever is not found. They are read below by position:
        // accumulated sum, promotions, guests.
        SqlSelectRow(QStringLiteral("select (select RESULT from GET_CLIENT_ACCUM_SUM(:CLIENT_ID)), (select STR_SALES from "
                                    "GET_STR_SALES_TO_CHEQUE(:ID)), (select PERS_CNT from JOR_CHECKS where ID = :ID2) from "
                                    "RDB$DATABASE"),
                     {id(client), id(chequeId), id(chequeId)}, facts);
        if (client > 0)
            client_accum_sum = facts.value(0).toDouble();
        QString clientText = FrontCheck()->ClientCodeName();
        if (given(facts.value(1)))
            clientText += QStringLiteral("\n(") + facts.value(1).toString() + QLatin1Char(')');
        lDBClient->setText(clientText);
        lDBTable->setText(FrontCheck()->TableName());
        persons = facts.value(2).toString();
    }
    // A negative argument asks for no positioning, unlike 0, which would go to the last line. The
    // reload also runs when no button matched, so the grid follows the current cheque in that case
    // too.
    reloadLines(-1);
    ShowCheckTimes();
    if (found && btChangePersCnt->isVisible())
        btChangePersCnt->setText(btChangePersCnt->toolTip() + QLatin1Char('\n') + persons);
}

void TfFRONT::btCheckBwClick()
{
    if (step > 0) {
        // The page is turned by changing step and repainting; passing 0 makes the first cheque of
        // the new page the current one.
        --step;
        PaintChecks(0);
    }
}

void TfFRONT::btCheckFwdClick()
{
    // No upper bound is tested here, as the row count is known only after the query in
    // PaintChecks, which clamps step.
    ++step;
    PaintChecks(0);
}

// Loads the current cheque's lines anew and sets the grid's position: a positive id goes to that
// line, or to the last one if it is gone; 0 goes to the last line; a negative value does no
// positioning.
void TfFRONT::reloadLines(std::int64_t locateLineId)
{
    // The grid lets go of the dataset before m_lines is reset, otherwise it would still point at a
    // destroyed query.
    dbgCheck->setDataSet(nullptr);
    m_lines.reset();
    const std::int64_t current = FrontCheck() ? FrontCheck()->ID() : 0;
    // Remembers which cheque the loaded lines belong to; appendLine refuses to add to them once
    // another cheque is current.
    m_linesCheque = current;
    if (current <= 0) {
        SetPackageButtons();
        return;
    }
    QString sql = linesStatement();
    if (!m_linesOrder.isEmpty())
        sql += QStringLiteral(" order by ") + m_linesOrder;
    m_lines = SqlOpenQuery(sql, {userId(), wsId(), id(current)}, workTransaction());
    m_lines->fetchAll();
    dbgCheck->setDataSet(m_lines.get());
    fitLineColumns();
    if (locateLineId > 0) {
        for (m_lines->first(); !m_lines->eof(); m_lines->next())
            if (asId(m_lines->value(QStringLiteral("ID"))) == locateLineId)
                break;
        if (m_lines->eof())
            m_lines->last();
    } else if (locateLineId == 0) {
        m_lines->last();
    }
    // The timer and package buttons follow the current line.
    m_lines->events.afterScroll = [this](dataset::Query&) {
        SetTimerButtons();
        SetPackageButtons();
    };
    // The scroll handler is attached after the positioning above, so it did not run for those
    // moves; the buttons are set once by hand. Each reload makes a new query, which needs its
    // handler again.
    SetTimerButtons();
    SetPackageButtons();
}

// Adds one new line to the loaded rows and repaints the cheque's button from the same statement,
// sparing a full reload. False means nothing was appended, so the caller has to bring the grid up
// to date another way. The transaction is dereferenced and must not be null.
bool TfFRONT::appendLine(std::int64_t lineId, fbsql::Transaction* tr)
{
    const std::int64_t current = FrontCheck() ? FrontCheck()->ID() : 0;
    // The row goes to the end of the loaded lines, which fits only while no title sort is set, and
    // only if those lines are the current cheque's.
    if (!m_lines || !m_lines->isActive() || current <= 0 || m_linesCheque != current || !m_linesOrder.isEmpty())
        return false;
    TChequeButton* button = nullptr;
    for (TChequeButton* b : chequeButtons())
        if (b->Tag == current)
            button = b;
    if (!button)
        return false;
    // The procedure numbers the lines of the whole cheque: the new one is picked from them.
    fbsql::Statement st(m_lines->connection(), *tr, lineWithFaceStatement(), fbsql::Statement::Prepare::Cached);
    // Values follow the placeholders through the text: user, workstation and cheque for the lines,
    // then the line id, then user, workstation, subdivision, employee and cheque for the face.
    st.bindAll({userId(), wsId(), id(current), id(lineId), userId(), wsId(), id(FrontSubdivisionID()), employeeId(),
                id(current)});
    st.execute();
    if (!st.fetch())
        return false;
    // Finds a column by its alias, so the face does not depend on the length of the line column
    // list. An unknown alias yields an empty QVariant.
    const auto face = [&st](const char* name) {
        for (int c = 0; c < st.columnCount(); ++c)
            if (st.column(c).alias == QLatin1String(name))
                return st.value(c);
        return QVariant();
    };
    const bool withFace = given(face("FACE_ID"));
    // The face is copied out while the statement still stands on its row, before appendRead uses
    // the statement and closeCursor ends it.
    const ChequeFace shown{face("FACE_NUM").toString(),          face("FACE_TABLE_NAME").toString(),
                           face("FACE_DESCR").toString(),        face("FACE_PREPRINT_CNT").toInt(),
                           face("FACE_IS_NOT_PREPARED").toInt(), face("FACE_DOC_SUM").toDouble()};
    const int article = linesArticleWidth();
    m_lines->appendRead(st);
    st.closeCursor();
    // The article width was measured before the append, so the columns are fitted again only when
    // the new row needs more room than the earlier ones.
    if (articleWidthOf(m_lines->currentRow()) > article)
        fitLineColumns();
    if (withFace)
        paintChequeFace(button, shown, true);
    return true;
}

}  // namespace tarvik
