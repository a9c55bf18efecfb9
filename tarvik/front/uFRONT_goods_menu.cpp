// The order screen's goods menu: categories and goods buttons, their paging, the top and
// stop marks, and the lines a goods button adds.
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
#include "tarvik/front/goods_menu_faces.h"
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

// The marks of the top and stop lists through the palette and the font: a style sheet
// a button would make every opening of a group and every paint of it much slower.
void markTopStop(QPushButton* b, int topStop)
{
    // Colour values 255 and 32768: pure red and dark green.
    const QColor color = topStop < 0 ? QColor(Qt::black) : topStop == 1 ? QColor(0xff, 0, 0) : QColor(0, 0x80, 0);
    // A negative value means neither list and leaves the font alone. The value 1, for which
    // btGoodsClick asks a confirmation, gives bold red; any other value from 0 up gives bold
    // green.
    QPalette pal = b->palette();
    pal.setColor(QPalette::ButtonText, color);
    b->setPalette(pal);
    if (topStop >= 0) {
        QFont bold = b->font();
        bold.setBold(true);
        b->setFont(bold);
    }
}

// A goods name broken at its blanks into lines that fit the button.
QString wrapToWidth(const QString& text, const QFontMetrics& fm, int width)
{
    // Words join the line while the joined width still fits. With a width of 100, a blank of 5 and
    // words of 60, 30 and 50, the first two make 95 and the third would make 150, so it starts a
    // second line. A single word wider than the button stays whole on its own line, and several
    // blanks in a row count as one.
    QStringList lines;
    QString line;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString candidate = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (!line.isEmpty() && fm.horizontalAdvance(candidate) > width) {
            lines << line;
            line = word;
        } else {
            line = candidate;
        }
    }
    if (!line.isEmpty())
        lines << line;
    return lines.join(QLatin1Char('\n'));
}

}  // namespace

// --- goods menu ---

bool TfFRONT::priceListRoot(std::int64_t& root)
{
    // The root is written even when the test fails, so a caller may use it only after a true
    // result.
    root = asId(WsOption(QStringLiteral("PRICE_LIST_ID")));
    if (root > 0)
        return true;
    ShowErrorMessage(QStringLiteral("pricelisterror"));
    return false;
}

// The list follows the order in which the buttons were made, since new children are appended to
// the panel. Buttons nested deeper than the panel itself are left out.
QList<TGoodsBtn*> TfFRONT::goodsButtons() const
{
    return pGoods->findChildren<TGoodsBtn*>(Qt::FindDirectChildrenOnly);
}

// The order matters to ShowCategory: it compares indexes in this list to tell the buttons above
// the opened group from those below it.
QList<TCategBtn*> TfFRONT::categoryButtons() const
{
    return pCategories->findChildren<TCategBtn*>(Qt::FindDirectChildrenOnly);
}

void TfFRONT::ShowCategory(std::int64_t groupId)
{
    // Remembered for the paging handlers, which change only g_step and show the same group again.
    category = groupId;
    RestartAutoClose();
    // The buttons are freed at once, not later, so a pointer kept across a call of this method may
    // dangle; btGoodsClick holds a QPointer for this reason. The loop walks a list of its own,
    // which does not shrink with the panel's children.
    for (TGoodsBtn* b : goodsButtons())
        delete b;
    // The fields a button uses, named: the connection keeps the prepared statement of a
    // named list for the next opening (never of a `select *`).
    auto goods =
        SqlOpenQuery(QStringLiteral("select ID, PRICE_GRP_ID, GOODS_ID, GOODS_NAME, PRICE, UNIT_NAME, GOODS_DESCR, "
                                    "GOODS_PIC, SUBDIVISION_ID, PRINT_SUBDIVISION_ID, GOOD_ROUND_TO, IS_CERTIFICATE, "
                                    "IS_SALES_CONTROL, IS_DIVISIBLE, B_TABLE_ID, B_ROUND_TO, IS_MODEL, IS_TOP_STOP, "
                                    "NOT_PREPARED_COUNT, AVAILABLE_CNT "
                                    "from Z$DIC_PRICE_LIST_F_S(:CURR_USER_ID, :CURR_WS_ID, :IN_PARENT_ID)"),
                     {userId(), wsId(), id(groupId)});
    // The number of goods is needed before the first button is made, to clamp the step and size
    // the page.
    goods->fetchAll();
    const int count = goods->recordCount();
    const int page = g_cols * g_btn_per_page;
    // The step counts rows, not pages. With 4 columns, 5 rows a page and a clamped step of 2, 8
    // goods are skipped; of 25 goods 17 remain, fewer than the page of 20, so 17 buttons are made.
    g_step = ClampGoodsStep(g_step, g_cols, g_btn_per_page, count);
    const int skip = g_step * g_cols;
    const int make = std::max(0, std::min(page, count - skip));
    // Gaps of 5 surround each button: a panel 425 wide with 4 columns gives (425 - 20 - 5) / 4 =
    // 100, so buttons start at 5, 110, 215 and 320. Both grid sizes are divisors here and must be
    // above 0. The lower bound of 1 covers a panel too small for the grid.
    const int width = std::max(1, (pGoods->width() - g_cols * 5 - 5) / g_cols);
    const int height = std::max(1, (pGoods->height() - g_btn_per_page * 5 - 5) / g_btn_per_page);
    const bool showPrepared = WsOptionInt(QStringLiteral("SHOW_PRICE_PREPEARING_CNT")) != 0;
    const bool showAvailable = WsOptionInt(QStringLiteral("SHOW_AVAILABLE_CNT")) != 0;
    const bool showDescr = WsOptionInt(QStringLiteral("FRONT_SHOW_DESCR")) == 1;
    const int picturePlace = WsOptionInt(QStringLiteral("FRONT_SHOW_GOODS_PIC"));
    const bool hideText = WsOptionInt(QStringLiteral("FRONT_HIDE_TEXT")) != 0;
    const bool hideInfo = WsOptionInt(QStringLiteral("FRONT_HIDE_INFO")) != 0;
    const QFont goodsFont = MenuButtonFont(QStringLiteral("FRONT_BTN_GOODS_FONT"), pGoods->font());
    int row = 0;
    int n = 0;
    // The variable row counts records and n counts buttons made. A skipped record still advances
    // both the dataset and row through the loop header, and reading stops once the page is full.
    for (goods->first(); !goods->eof() && n < make; goods->next(), ++row) {
        if (row < skip)
            continue;
        auto* b = new TGoodsBtn(pGoods);
        b->setObjectName(QStringLiteral("goods%1").arg(n));
        b->Goods_ID = asId(goods->value(QStringLiteral("GOODS_ID")));
        b->ID = asId(goods->value(QStringLiteral("ID")));
        b->ParentID = asId(goods->value(QStringLiteral("PRICE_GRP_ID")));
        b->Goods_Name = goods->value(QStringLiteral("GOODS_NAME")).toString();
        b->origin_price = fiscal::moneyValue(goods->value(QStringLiteral("PRICE")));
        b->IsSalesControl = goods->value(QStringLiteral("IS_SALES_CONTROL")).toInt();
        b->IsDivisible = goods->value(QStringLiteral("IS_DIVISIBLE")).toInt();
        b->subdivision_id = goods->value(QStringLiteral("SUBDIVISION_ID"));
        b->print_subdivision_id = goods->value(QStringLiteral("PRINT_SUBDIVISION_ID"));
        b->GoodRoundTo = goods->value(QStringLiteral("GOOD_ROUND_TO"));
        b->BTableID = goods->value(QStringLiteral("B_TABLE_ID"));
        b->BRoundTo = goods->value(QStringLiteral("B_ROUND_TO"));
        b->IsModelGood = goods->value(QStringLiteral("IS_MODEL")).toInt() == 1;
        b->IsCertificate = goods->value(QStringLiteral("IS_CERTIFICATE")).toInt() == 1;
        b->TopStop = goods->value(QStringLiteral("IS_TOP_STOP")).toInt();
        b->setFont(goodsFont);
        markTopStop(b, b->TopStop);  // before the caption is wrapped: a bold name is wider
        QImage picture;
        if (picturePlace > 0)
            picture = GoodsPicture(goods->value(QStringLiteral("GOODS_PIC")).toByteArray());
        const bool withPicture = !picture.isNull();
        // A picture beside the text leaves the text half the button's width.
        const int textWidth = withPicture && (picturePlace == 3 || picturePlace == 4) ? width / 2 - 10 : width - 10;
        QString caption;
        // A text is hidden only where a picture stands in for it; a button without a picture keeps
        // its name and price whatever the options say.
        if (!(hideText && withPicture))
            caption = wrapToWidth(b->Goods_Name, b->fontMetrics(), textWidth) + QLatin1Char('\n');
        if (!(hideInfo && withPicture)) {
            const QString unit = goods->value(QStringLiteral("UNIT_NAME")).toString();
            // A unit of kg and a price of 12.5 give "kg, 12.50"; without a unit only "12.50" is
            // shown.
            caption += (unit.isEmpty() ? QString() : unit + QStringLiteral(", ")) +
                       QString::number(b->origin_price.toDouble(), 'f', 2);
        }
        if (showDescr)
            caption += QLatin1Char('\n') + goods->value(QStringLiteral("GOODS_DESCR")).toString();
        QStringList badges;
        const double notPrepared = goods->value(QStringLiteral("NOT_PREPARED_COUNT")).toDouble();
        if (showPrepared && notPrepared > 0)
            badges << CountText(notPrepared);
        const QVariant available = goods->value(QStringLiteral("AVAILABLE_CNT"));
        if (showAvailable && given(available) && available.toDouble() > 0)
            badges << CountText(available.toDouble());
        if (!badges.isEmpty())
            caption = QLatin1Char('[') + badges.join(QStringLiteral("] [")) + QStringLiteral("]\n") + caption;
        // The name ends in a line break meant for the price below it. When the price is hidden or
        // the description is empty, that break would leave a blank last line, so one is cut off.
        b->setText(caption.endsWith(QLatin1Char('\n')) ? caption.chopped(1) : caption);
        if (withPicture)
            b->setGlyph(picture, picturePlace);
        // Rows fill from left to right: with 4 columns the button with n = 5 stands in the second
        // column of the second row.
        b->setGeometry((n % g_cols) * (width + 5) + 5, (height + 5) * (n / g_cols) + 5, width, height);
        // The lambda can keep the bare pointer, because the connection ends when its sender, the
        // same button, is deleted.
        connect(b, &QPushButton::clicked, this, [this, b] { btGoodsClick(b); });
        b->show();
        ++n;
    }
    // From here on this flag decides whether the siblings in the category column stay or go.
    const bool goodsShown = n > 0;

    // The category column as a breadcrumb: ancestors stay pressed above the opened group,
    // whose subgroups follow; siblings stay while a group with goods is open.
    TCategBtn* opened = nullptr;
    for (TCategBtn* b : categoryButtons())
        if (b->Tag == groupId)
            opened = b;
    // When no button carries groupId, opened is null and the loop below removes the whole column,
    // unless goods are shown.
    const std::int64_t siblingKey = opened ? opened->ParentID : 0;
    auto groups =
        SqlOpenQuery(QStringLiteral("select ID, NAME, SUBDIVISION_ID from Z$DIC_PRICE_LIST_GRP_S_F(:U, :W, :P, "
                                    ":ROOT, 1)"),
                     {userId(), wsId(), id(groupId), id(asId(WsOption(QStringLiteral("PRICE_LIST_ID"))))});
    groups->fetchAll();
    const bool hasSubgroups = groups->recordCount() > 0;
    // Counts the buttons that stay from the top of the column down to the opened one; the
    // subgroups are placed in the slots after them.
    int keptSlots = 0;
    QList<TCategBtn*> existing = categoryButtons();
    const int openedIndex = opened ? static_cast<int>(existing.indexOf(opened)) : -1;
    // Runs from the end because the opened button still reads the entries above it in existing,
    // and those are deleted only in later passes.
    for (int i = static_cast<int>(existing.size()) - 1; i >= 0; --i) {
        TCategBtn* b = existing[i];
        if (b == opened) {
            // The column is scrolled back page by page until MoveButtons refuses, because the
            // positions of the new subgroups are counted from the unscrolled top.
            if (hasSubgroups)
                while (MoveButtons(pCategories, 0, true, 1)) {
                }
            b->setChecked(true);
            // Each sibling above is about to be deleted, so the opened button moves up one slot
            // for it: two siblings of height 50 move it by 110.
            for (int j = 0; j < i; ++j)
                if (existing[j]->ParentID == siblingKey && !goodsShown)
                    b->move(b->x(), b->y() - (b->height() + 5));
            ++keptSlots;
        } else if (opened && b->ParentID == siblingKey && i > openedIndex) {
            if (goodsShown)
                b->setChecked(false);
            else
                delete b;
        } else if (opened && i < openedIndex) {
            // Above the opened button, another parent than siblingKey marks an ancestor, which
            // keeps its place and its pressed state.
            if (b->ParentID != siblingKey) {
                ++keptSlots;
            } else if (goodsShown) {
                b->setChecked(false);
                ++keptSlots;
            } else {
                delete b;
            }
        } else if (!goodsShown) {
            // Reached by buttons below the opened one that are not its siblings, such as subgroups
            // left from an earlier opening, and by the whole column when there is no opened
            // button.
            delete b;
        }
    }
    // Only a null option gives 50. A value that is set but below 20 is raised to 20, so 0 gives 20
    // and not 50.
    const int height2 = WsOption(QStringLiteral("FRONT_BTN_GRP_SIZE")).isNull()
                            ? 50
                            : std::max(20, WsOptionInt(QStringLiteral("FRONT_BTN_GRP_SIZE")));
    const QFont groupFont = MenuButtonFont(QStringLiteral("FRONT_BTN_GRP_FONT"), pCategories->font());
    // The glyph leaves 16 for margins within fixed bounds: a height of 50 gives 34, cut to 32, and
    // a height of 20 gives 4, raised to 12.
    const int glyphSize = std::clamp(height2 - 16, 12, 32);
    int k = 0;
    for (groups->first(); !groups->eof(); groups->next(), ++k) {
        auto* b = new TCategBtn(pCategories);
        const std::int64_t gid = asId(groups->value(QStringLiteral("ID")));
        b->Tag = gid;
        // Later openings compare this value with siblingKey to tell a sibling from an ancestor.
        b->ParentID = groupId;
        b->GoodsExists = goodsShown;
        b->subdivision_id = asId(groups->value(QStringLiteral("SUBDIVISION_ID")));
        b->setCheckable(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setFont(groupFont);
        // The pseudo-groups carry their glyph at the left, the others none.
        if (gid == -1) {
            b->setText(msg("topgroup"));
            b->setIcon(TopGroupGlyph(glyphSize));
        } else if (gid < 0) {
            b->setText(msg("stopgroup"));
            b->setIcon(StopGroupGlyph(glyphSize));
        } else {
            b->setText(groups->value(QStringLiteral("NAME")).toString());
        }
        if (gid < 0)
            b->setIconSize(QSize(glyphSize, glyphSize));
        // With one ancestor and the opened group kept and a height of 50, the first subgroup
        // stands at 2 * 55 + 5 = 115.
        b->setGeometry(5, (k + keptSlots) * (height2 + 5) + 5, std::max(10, pCategories->width() - 10), height2);
        connect(b, &QPushButton::clicked, this, [this, b] { btCategClick(b); });
        b->show();
    }
}

// Moves all of the panel's buttons by dx and dy steps, a positive step going right or down. False
// means that nothing moved, which ends the scrolling loop in ShowCategory.
bool TfFRONT::MoveButtons(QWidget* panel, int dx, bool page, int dy)
{
    RestartAutoClose();
    QList<QPushButton*> buttons = panel->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly);
    // A single button gives no distance to measure a step by, so it is never moved.
    if (buttons.size() < 2)
        return false;
    int hs = 0;
    int vs = 0;
    if (page) {
        for (QPushButton* b : buttons)
            if (b->x() > 0) {
                hs = (panel->width() / (b->x() + b->width())) * (b->x() + b->width());
                break;
            }
        for (QPushButton* b : buttons)
            if (b->y() > 0) {
                // A page is a whole number of button pitches, so no button is cut differently
                // after the move. A button at y 5 with height 50 makes a pitch of 55; a panel of
                // 300 holds 5 of them, so the page is 275.
                vs = (panel->height() / (b->y() + b->height())) * (b->y() + b->height());
                break;
            }
    } else {
        // The step is the distance between the first two buttons, so it is 0 across a single
        // column and 0 down a single row.
        hs = buttons[1]->x() - buttons[0]->x();
        vs = buttons[1]->y() - buttons[0]->y();
    }
    const QPushButton* first = buttons.first();
    const QPushButton* last = buttons.last();
    // A move right or down is refused once the first button is already in view, and a move left or
    // up once the last one ends inside the panel. A direction given as 0 is not tested.
    if ((dx >= 1 && first->x() >= 1) || (dx < 0 && last->x() + last->width() <= panel->width()) ||
        (dy >= 1 && first->y() >= 1) || (dy < 0 && last->y() + last->height() <= panel->height()))
        return false;
    for (QPushButton* b : buttons)
        b->move(b->x() + dx * hs, b->y() + dy * vs);
    return true;
}

void TfFRONT::btCategClick(TCategBtn* button)
{
    RestartAutoClose();
    // Called before the group is shown, so the prices are read after it.
    TSysTasks::ApplyNewprices();
    g_step = 0;
    // Copied before ShowCategory rebuilds the column and stored after it, so the value does not
    // depend on the button outliving the call.
    const std::int64_t sub = button->subdivision_id;
    ShowCategory(button->Tag);
    subdivision_id = sub;
}

void TfFRONT::btGoodsFwdClick()
{
    // No upper bound is kept here: ShowCategory hands the raised step to ClampGoodsStep together
    // with the number of goods.
    ++g_step;
    ShowCategory(category);
}

void TfFRONT::btGoodsFwdPgClick()
{
    // A page is g_btn_per_page rows: with 5 rows a page, step 2 becomes 7 before it is clamped.
    g_step += g_btn_per_page;
    ShowCategory(category);
}

void TfFRONT::btGoodsBwClick()
{
    if (g_step > 0)
        --g_step;
    ShowCategory(category);
}

void TfFRONT::btGoodsBwPgClick()
{
    // The last jump back may be shorter than a page: step 3 with 5 rows a page goes to 0, not -2.
    if (g_step > 0)
        g_step = std::max(0, g_step - g_btn_per_page);
    ShowCategory(category);
}

void TfFRONT::bbtHomeClick()
{
    std::int64_t root = 0;
    if (priceListRoot(root))
        ShowCategory(root);
}

void TfFRONT::btGoodsClick(TGoodsBtn* b)
{
    // With no work of an earlier action pending, the guards read in the transaction the
    // line is then written in: one start and one commit for the whole press. A transaction
    // that already ran is not used: its view of the attachments (the lock) may be old.
    fbsql::Transaction* const pressTr = !NoCommit && !runningWorkTransaction() ? workTransaction() : nullptr;
    // A press that stops ends the transaction it started.
    const auto stop = [this, pressTr] {
        // Without pressTr this press started nothing, so an earlier action's pending work is left
        // as it is.
        if (pressTr)
            commitWork();
    };
    // True means that the press is finished, and nothing below runs for it.
    if (pressPlainGoods(*b, pressTr))
        return;
    if (!commandAllowed(pressTr))
        return stop();
    // A window shown meanwhile may rebuild the menu (its panel resized under it), which
    // frees this button.
    const QPointer<TGoodsBtn> button(b);
    if (b->TopStop == 1 && !ShowConfirmMessage(QStringLiteral("addstopprice")))
        return stop();
    if (!button)
        return stop();
    refreshButtonPrice(b);
    // Work an earlier action left pending is committed before the line; a transaction that
    // only read the guards goes on to write the line.
    if (!pressTr || b->IsModelGood || b->IsCertificate)
        commitWork();
    if (b->IsModelGood || b->IsCertificate) {
        // Models and certificates add no line here. The popup handlers do that later and find the
        // pressed button through this member.
        FLastButtonClicked = b;
        pmModels->clear();
        if (b->IsModelGood) {
            auto q = SqlOpenQuery(QStringLiteral("select * from FRONT_GET_GOOD_MODELS(:ID)"), {id(b->Goods_ID)});
            for (q->first(); !q->eof(); q->next()) {
                QAction* item = pmModels->addAction(q->value(QStringLiteral("MODEL_NAME")).toString());
                // The model's ID is handed on by popupModelClick as the goods ID of the new line.
                item->setData(q->value(QStringLiteral("MODEL_ID")));
                connect(item, &QAction::triggered, this, [this, item] { popupModelClick(item); });
            }
        } else {
            auto q = SqlOpenQuery(QStringLiteral("select * from DIC_CERTIFICATE_NOMINALS where IS_ACTIVE = 1"), {});
            if (q->isEmpty()) {
                if (TUDBDialogs* dlg = MainDialogs())
                    dlg->Warning(dlg->GetMessage(QStringLiteral("certtemplatelistisempty")));
                return;
            }
            for (q->first(); !q->eof(); q->next()) {
                QAction* item =
                    pmModels->addAction(QString::number(q->value(QStringLiteral("NOMINAL")).toDouble(), 'f', 2));
                item->setData(q->value(QStringLiteral("ID")));
                connect(item, &QAction::triggered, this, [this, item] { popupCertificateClick(item); });
            }
        }
        // The popup call returns at once, so the chosen item's handler runs after this method has
        // ended. That is why the handlers check the button and the command guards again.
        if (!pmModels->isEmpty())
            pmModels->popup(QCursor::pos());
        return;
    }
    if (button)
        addButtonLine(*b, b->origin_price, b->Goods_ID);
}

// Works only while force_get_price is set. The price is written into the button itself and so
// serves later presses until the menu is rebuilt; when the procedure gives no price, the old one
// stays.
void TfFRONT::refreshButtonPrice(TGoodsBtn* b)
{
    if (!force_get_price)
        return;
    const QVariant price = SqlExecValue(QStringLiteral("select CURR_PRICE from FRONT_GET_GOOD_CURR_PRICE(:CURR_WS_ID, "
                                                       ":IN_PARENT_ID, :PL_ID, :GOOD_ID)"),
                                        {wsId(), id(b->ParentID), id(b->ID), id(b->Goods_ID)});
    if (given(price))
        b->origin_price = fiscal::moneyValue(price);
}

// The goods ID comes apart from the button, so a chosen model replaces the goods while the name,
// price list row, rounding and subdivisions remain the button's. The count is 1.
std::int64_t TfFRONT::addButtonLine(const TGoodsBtn& b, Money price, std::int64_t goodsId)
{
    // Copies, not the button's own values: the windows the new line opens (the table plan,
    // a count) may free the button meanwhile.
    const QString code = QString::number(b.ID), name = b.Goods_Name, parent = QString::number(b.ParentID);
    const QVariant countStep = b.GoodRoundTo, printSubdivision = b.print_subdivision_id, subdivision = b.subdivision_id,
                   roundTo = b.BRoundTo, table = b.BTableID;
    const int divisible = b.IsDivisible, salesControl = b.IsSalesControl;
    return AddCheckLine(code, name, countStep, printSubdivision, subdivision, roundTo, table, divisible, salesControl,
                        1.0, price, parent, goodsId);
}

// Gives -1 when no button is remembered; popupCertificateClick treats any result of 0 or less as
// no line.
std::int64_t TfFRONT::addLastButtonLine(Money price, std::int64_t goodsId)
{
    return FLastButtonClicked ? addButtonLine(*FLastButtonClicked, price, goodsId) : -1;
}

void TfFRONT::popupModelClick(QAction* item)
{
    // The menu may have been rebuilt while the popup was open. The contains() test compares
    // pointers without reading the button, so it can be asked before the button is used.
    if (!item || !FLastButtonClicked || !goodsButtons().contains(FLastButtonClicked))
        return;
    if (!commandAllowed())
        return;
    TGoodsBtn* b = FLastButtonClicked;
    refreshButtonPrice(b);
    commitWork();
    addLastButtonLine(b->origin_price, asId(item->data()));
}

void TfFRONT::popupCertificateClick(QAction* item)
{
    if (!item || !FLastButtonClicked || !goodsButtons().contains(FLastButtonClicked))
        return;
    if (!commandAllowed())
        return;
    // Copied now, because the barcode window and the number pad may outlast the button.
    const std::int64_t goods = FLastButtonClicked->Goods_ID;
    commitWork();
    QString barcode;
    if (!TfFRONT_BARCODE_INPUT::GetBarcode(msg("scancertificatebarcode"), barcode, false))
        return;
    barcode = barcode.trimmed();
    if (barcode.isEmpty())
        return;
    TUDBDialogs* dlg = MainDialogs();
    auto warn = [dlg](const char* key) {
        if (dlg)
            dlg->Warning(dlg->GetMessage(QString::fromLatin1(key)));
    };
    std::int64_t certificate = 0;
    Money price;
    TParams found;
    SqlSelectRow(QStringLiteral("select ID, NOMINAL, SALE_CHECK_DT_ID from DIC_CERTIFICATES where BARCODE = :BARCODE"),
                 {barcode}, found, workTransaction());
    // A known barcode is sold at the nominal stored with it, unless a sale line is already tied to
    // it. An unknown barcode goes to the branch that creates a certificate.
    if (!found.isEmpty() && given(found.value(0))) {
        if (given(found.value(2))) {
            warn("certalreadysaled");
            return;
        }
        certificate = asId(found.value(0));
        price = fiscal::moneyValue(found.value(1));
    } else {
        if (!HasFrontRight(QStringLiteral("CAN_CREATE_CERTIFICATES"))) {
            warn("cantfindandcreatecertificate");
            return;
        }
        // The folder is checked before the nominal is asked, so the user does not enter a sum that
        // could not be stored.
        const std::int64_t folder = asId(WsOption(QStringLiteral("DEF_GRP_CERTIFICATE")));
        if (folder == 0) {
            ShowErrorMessage(QStringLiteral("defcertgrpisnull"));
            return;
        }
        TParams nominal;
        SqlSelectRow(QStringLiteral("select NOMINAL, WRITE_OFF_TYPE_ID, DEFAULT_VALIDITY_PERIOD from "
                                    "DIC_CERTIFICATE_NOMINALS where ID = :ID"),
                     {item->data()}, nominal, workTransaction());
        // The chosen template gives the starting sum. With the right to set it, the number pad may
        // change value in place, and cancelling ends the command before an ID is drawn.
        double value = fiscal::moneyValue(nominal.value(0)).toDouble();
        if (HasFrontRight(QStringLiteral("CAN_SET_NEW_CERT_NOMINAL")) &&
            !ShowFrontNumPad(value, false, true, msg("askcertnominal"), 0))
            return;
        price = Money::fromDouble(value);
        if (value <= 0)
            return;
        // The ID is drawn before the insert because the update that ties the certificate to its
        // line needs it too. A generator works outside transactions, so a number drawn for a
        // failed insert is not given back.
        certificate = GenID(QStringLiteral("GEN_DIC_CERTIFICATES_ID"), 1);
        try {
            SqlExecValue(QStringLiteral("execute procedure Z$DIC_CERTIFICATES_I(:ID, :GRP_ID, current_timestamp, :NOMINAL, "
                                        ":BARCODE, :WRITE_OFF_TYPE_ID, :VALIDITY_PERIOD, :CREATE_EMPL_ID)"),
                         {id(certificate), id(folder), fiscal::moneyParam(price), barcode, nominal.value(1),
                          nominal.value(2), employeeId()},
                         workTransaction());
            // The certificate is committed before its line is added. If no line follows, it
            // remains as an unsold certificate, which the next scan of the barcode finds by the
            // select above.
            commitWork();
        } catch (const std::exception& e) {
            // Only the screen's own transaction is rolled back; under NoCommit the pending work is
            // left to whoever holds it.
            if (!NoCommit && m_ownTr && m_ownTr->isActive())
                m_ownTr->rollback();
            ShowErrorMessage(QStringLiteral("cantchangecnt"), QString::fromUtf8(e.what()));
            return;
        }
    }
    // This also stops a certificate found by its barcode whose stored nominal is zero.
    if (price.toDouble() <= 0)
        return;
    // Only a line that stays ties the certificate: a cancelled count, a missing modifier or
    // a cheque that may not change leave it unsold.
    const std::int64_t line = addLastButtonLine(price, goods);
    // A positive ID alone does not show that the line remained, so the row is looked up in the
    // work transaction, where an uncommitted line is visible too.
    if (line <= 0 || !given(SqlExecValue(QStringLiteral("select first 1 1 from JOR_CHECKS_DT where ID = :ID"), {id(line)},
                                         workTransaction())))
        return;
    // This tie is what the sold test above reads, so a second scan of the same barcode is refused.
    SqlExecValue(QStringLiteral("update DIC_CERTIFICATES set SALE_CHECK_DT_ID = :CHECK_DT_ID where ID = :ID"),
                 {id(line), id(certificate)}, workTransaction());
    commitWork();
    reloadLines(line);
}

}  // namespace tarvik
