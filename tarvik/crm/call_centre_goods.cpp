// The goods panel of the telephone order: groups and goods of the price list (or the
// client's earlier orders and their goods) as buttons, paged by rows, and the lines their
// presses add.
#include "tarvik/crm/call_centre_editor.h"

#include "common/types/variant_values.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/controls/message_helpers.h"
#include "common/report/page_output.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/front/front_routines.h"
#include "tarvik/front/uFRONT_TEMPLATE.h"

#include <QCursor>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace tarvik {

namespace {

// The gap in pixels between buttons and at the panel's edge. The positions, the sizes and the
// shift in ShowGroup all use it, so the slots stay aligned only if they share one value.
constexpr int kGap = 5;

// Null becomes 0, so an id of 0 means "none" for the callers.
std::int64_t asId64(const QVariant& v)
{
    return isSet(v) ? v.toLongLong() : 0;
}

// The style option is a sum of bits: 1 bold, 2 italic, 4 underline, 8 strike-out. A style of 5
// gives bold and underlined. An empty name falls back to Tahoma, and a size of 0 or less keeps the
// default size.
QFont buttonFont(const char* nameOption, const char* sizeOption, const char* styleOption)
{
    QFont f;
    const QString name = WsOption(QLatin1String(nameOption)).toString();
    f.setFamily(name.isEmpty() ? QStringLiteral("Tahoma") : name);
    if (const int size = WsOptionInt(QLatin1String(sizeOption)); size > 0)
        f.setPointSize(size);
    const int style = WsOptionInt(QLatin1String(styleOption));
    f.setBold(style & 1);
    f.setItalic(style & 2);
    f.setUnderline(style & 4);
    f.setStrikeOut(style & 8);
    return f;
}

} // namespace

// pCategories and pGoods get no layout of their own, because their buttons are placed by
// setGeometry and moved by ScrollButtons; a layout would put them back.
void TfJOR_CALL_CENTER_EDITOR_EX::buildGoodsPanel(QWidget* parent)
{
    auto* h = new QHBoxLayout(parent);
    h->setContentsMargins(0, 0, 0, 0);
    auto* groups = new QVBoxLayout;
    pCategories = new QWidget(parent);
    pCategories->setObjectName(QStringLiteral("pCategories"));
    pCategories->setFixedWidth(150);
    groups->addWidget(pCategories, 1);
    // These buttons belong to the outer panel and not to pCategories, so scrolling or rebuilding
    // the groups does not touch them.
    for (QAction* a : {acPrevReservs_NTR, acHomeGroup, acGroupUp, acGroupDown}) {
        auto* b = new QToolButton(parent);
        b->setObjectName(QStringLiteral("bt") + a->objectName().mid(2));
        b->setDefaultAction(a);
        b->setMinimumHeight(36);
        b->setFixedWidth(150);
        groups->addWidget(b);
    }
    h->addLayout(groups);
    auto* goods = new QVBoxLayout;
    pGoods = new QWidget(parent);
    pGoods->setObjectName(QStringLiteral("pGoods"));
    goods->addWidget(pGoods, 1);
    auto* paging = new QHBoxLayout;
    for (QAction* a : {acGoodsAllUp, acGoodsUp, acGoodsDown, acGoodsAllDown}) {
        auto* b = new QToolButton(parent);
        b->setObjectName(QStringLiteral("bt") + a->objectName().mid(2));
        b->setDefaultAction(a);
        b->setMinimumHeight(36);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        paging->addWidget(b);
    }
    goods->addLayout(paging);
    h->addLayout(goods, 1);
}

// Returns a copy of the current children in the order they were created, so the caller may delete
// the buttons while going through the list.
QList<TGoodsBtn*> TfJOR_CALL_CENTER_EDITOR_EX::goodsButtons() const
{
    QList<TGoodsBtn*> out;
    for (QObject* c : pGoods->children())
        if (auto* b = qobject_cast<TGoodsBtn*>(c))
            out << b;
    return out;
}

// ShowGroup relies on this order: children are listed as they were created, so a parent group
// comes before its subgroups.
QList<TCategBtn*> TfJOR_CALL_CENTER_EDITOR_EX::groupButtons() const
{
    QList<TCategBtn*> out;
    for (QObject* c : pCategories->children())
        if (auto* b = qobject_cast<TCategBtn*>(c))
            out << b;
    return out;
}

// Draws one page of goods from an open query, for the price list and for an earlier order alike.
// g_step counts rows of buttons and not pages, and it may be lowered here when it points past the
// data.
void TfJOR_CALL_CENTER_EDITOR_EX::goodsPage(dataset::Query& rows)
{
    // The old buttons are deleted at once, which also clears FLastButtonClicked if it pointed to
    // one of them.
    qDeleteAll(goodsButtons());
    // All rows must be loaded first, or the count would cover only the fetched part and the page
    // limits would be wrong.
    rows.fetchAll();
    const int count = rows.rowCount();
    const int page = g_cols * g_btn_per_page;
    // A page never starts past the data: paging on beyond the end falls back to the last
    // page that still shows rows.
    while (g_step > 0 && page + g_cols * (g_step - 1) >= count)
        --g_step;
    // With 4 columns and 5 rows a page holds 20. For 30 goods a step of 5 falls back to 3, so
    // first is 12 and 18 buttons are shown, the last row being partly filled. With no goods the
    // step ends at 0 and nothing is drawn.
    const int first = g_step * g_cols;
    const int shown = qMin(page, count - first);
    // The gaps are taken off before the division. A panel 425 wide with 4 columns gives (425 - 25)
    // / 4 = 100 for each button. A panel too small gives a negative size, which the qMax at
    // setGeometry raises to 1.
    const int w = (pGoods->width() - (g_cols + 1) * kGap) / g_cols;
    const int h = (pGoods->height() - (g_btn_per_page + 1) * kGap) / g_btn_per_page;
    const int showPic = WsOptionInt(QStringLiteral("FRONT_SHOW_GOODS_PIC"));
    // Hiding text or price counts only when pictures are switched on, and below only for a button
    // whose picture really loaded, so a button without a picture still says what it is.
    const bool hideText = WsOptionInt(QStringLiteral("FRONT_HIDE_TEXT")) != 0 && showPic != 0;
    const bool hideInfo = WsOptionInt(QStringLiteral("FRONT_HIDE_INFO")) != 0 && showPic != 0;
    const bool descr = WsOptionInt(QStringLiteral("FRONT_SHOW_DESCR")) == 1;
    const QFont base = buttonFont("FRONT_BTN_GOODS_FONT_Name", "FRONT_BTN_GOODS_FONT_SIZE", "FRONT_BTN_GOODS_FONT_STYLE");
    // The two procedures that feed this page need not return the same columns; a missing one reads
    // as empty and becomes 0 or an empty text.
    const auto field = [&rows](int row, const char* name) {
        const int i = rows.fieldIndex(QLatin1String(name));
        return i >= 0 ? rows.cellValue(row, i) : QVariant();
    };
    for (int k = 0; k < shown; ++k) {
        const int r = first + k;
        auto* b = new TGoodsBtn(pGoods);
        b->setObjectName(QStringLiteral("goods%1").arg(k));
        b->ID = asId64(field(r, "ID"));
        b->ParentID = asId64(field(r, "PRICE_GRP_ID"));
        b->Goods_ID = asId64(field(r, "GOODS_ID"));
        b->Goods_Name = field(r, "GOODS_NAME").toString();
        b->origin_price = Money::fromDouble(field(r, "PRICE").toDouble());
        b->IsSalesControl = field(r, "IS_SALES_CONTROL").toInt();
        b->IsDivisible = field(r, "IS_DIVISIBLE").toInt();
        b->subdivision_id = field(r, "SUBDIVISION_ID");
        b->print_subdivision_id = field(r, "PRINT_SUBDIVISION_ID");
        b->BTableID = field(r, "B_TABLE_ID");
        b->BRoundTo = field(r, "B_ROUND_TO");
        b->IsModelGood = field(r, "IS_MODEL").toInt() == 1;
        // Null is kept apart from 0 as -1. Below, -1 leaves the normal look, 0 is green and other
        // values are red; a value of 1 also makes GoodsBtnClick ask for confirmation.
        b->TopStop = isSet(field(r, "IS_TOP_STOP")) ? field(r, "IS_TOP_STOP").toInt() : -1;
        b->setFocusPolicy(Qt::NoFocus);
        // The index runs along the row first: with 4 columns, k = 6 lands in column 2 of row 1,
        // both counted from 0.
        b->setGeometry((k % g_cols) * (w + kGap) + kGap, (k / g_cols) * (h + kGap) + kGap, qMax(w, 1), qMax(h, 1));
        // Set only after the bytes decode into an image. Empty or unreadable data leaves it false
        // and the caption stays complete.
        bool hasPic = false;
        if (showPic > 0) {
            const QByteArray pic = field(r, "GOODS_PIC").toByteArray();
            QPixmap px;
            if (!pic.isEmpty() && px.loadFromData(pic)) {
                b->setIcon(QIcon(px));
                b->setIconSize(QSize(qMax(w, 1) / 2, qMax(h, 1) / 2));
                hasPic = true;
            }
        }
        // Boldness is decided by TopStop here, so the bold bit of the goods font option has no
        // effect on these buttons. Italic, underline and strike-out are kept.
        QFont f = base;
        if (b->TopStop < 0) {
            f.setBold(false);
        } else {
            f.setBold(true);
            b->setStyleSheet(b->TopStop == 0 ? QStringLiteral("color: rgb(0, 128, 0);")
                                             : QStringLiteral("color: rgb(255, 0, 0);"));
        }
        b->setFont(f);
        // Built in up to three parts: name, unit with price, description. Without a picture, a tea
        // at 2.5 reads "Tea", then "pcs, 2.50" on the next line.
        QString caption;
        if (!(hideText && hasPic))
            caption = b->Goods_Name + u'\n';
        if (!(hideInfo && hasPic))
            caption += field(r, "UNIT_NAME").toString() + QStringLiteral(", ") +
                       QString::number(field(r, "PRICE").toDouble(), 'f', 2);
        if (descr)
            caption += u'\n' + field(r, "GOODS_DESCR").toString();
        b->setText(caption);
        connect(b, &QPushButton::clicked, this, [this, b] { GoodsBtnClick(b); });
        b->show();
    }
}

// Shows the goods of a group and rebuilds the group column around it. The pressed group and the
// groups above it stay, its siblings stay only if the group has goods, and its subgroups are added
// below.
void TfJOR_CALL_CENTER_EDITOR_EX::ShowGroup(std::int64_t groupId)
{
    CurrentGrp = groupId;
    const std::int64_t user = CurrentSession().UserID();
    const std::int64_t ws = CurrentSession().WSID();
    bool goodsShown = false;
    {
        // The inner block ends the goods query before the groups are handled. goodsPage has then
        // already built the buttons, so their presence tells whether the group has goods.
        auto rows = SqlOpenQuery(QStringLiteral("select * from Z$DIC_PRICE_LIST_F_S(:CURR_USER_ID, :CURR_WS_ID, "
                                                ":IN_PARENT_ID)"),
                                 {id64(user), id64(ws), id64(groupId)}, workTr());
        goodsPage(*rows);
        goodsShown = !goodsButtons().isEmpty();
    }
    // The list is taken before anything is deleted, and each entry is visited once below, so a
    // deleted button is not touched again.
    QList<TCategBtn*> buttons = groupButtons();
    // Stays empty when the group has no button of its own, as for the root of the price list.
    // Since no number converts to an empty text, no button then counts as a sibling.
    QString parentKey;
    for (int i = buttons.size() - 1; i >= 0; --i)
        if (buttons[i]->Tag == groupId) {
            parentKey = QString::number(buttons[i]->ParentID);
            break;
        }
    TResults subGroups;
    SqlSelectRows(QStringLiteral("select ID, NAME, SUBDIVISION_ID from Z$DIC_PRICE_LIST_GRP_S_F(:U, :W, :P, :ROOT, 1)"),
                  {id64(user), id64(ws), id64(groupId), WsOption(QStringLiteral("PRICE_LIST_ID"))}, subGroups, workTr());
    // The walk goes from the last button to the first, so later buttons are met before the group's
    // own one and its ancestors after it. kept counts the slots that stay above the new subgroups.
    int kept = 0;
    TCategBtn* self = nullptr;
    for (int i = buttons.size() - 1; i >= 0; --i) {
        TCategBtn* b = buttons[i];
        const bool sibling = QString::number(b->ParentID) == parentKey;
        if (!self && b->Tag == groupId) {
            self = b;
            kept = 1;
            // The new buttons get absolute positions counted from the top, so the column must
            // first be scrolled fully back. Without subgroups nothing is placed and the scroll
            // position is left alone.
            if (!subGroups.isEmpty())
                while (ScrollButtons(pCategories, 0, true, 1)) {
                }
            b->setChecked(true);
            continue;
        }
        if (self) {
            // Walked after the group's own button: it lies before it.
            if (!sibling) {
                // Not a sibling but before the group, so a group higher up the path: it stays and
                // takes a slot.
                ++kept;
            } else if (goodsShown) {
                b->setChecked(false);
                ++kept;
            } else {
                // Removing an earlier sibling frees one slot, so the group moves up by one. With A
                // above B and C and C pressed without goods, B goes, C moves from slot 2 to slot 1
                // and kept ends at 2 for A and C.
                self->move(self->x(), self->y() - (self->height() + kGap));
                delete b;
            }
        } else if (sibling) {
            // A sibling that comes after the group. With goods on show it remains as a neighbour
            // to switch to; without goods it makes room for the subgroups.
            b->setChecked(false);
            if (!goodsShown)
                delete b;
        } else if (!goodsShown) {
            // What is left here comes after the group but is not its sibling, such as subgroups
            // opened below it earlier. If the group was not found at all, this clears the whole
            // column.
            delete b;
        }
    }
    // With no button for the group and no goods, the column is empty and the new buttons start at
    // slot 0. With goods, the remaining buttons are counted again and the new ones go below them.
    if (!self && !goodsShown)
        kept = 0;
    else if (!self)
        kept = groupButtons().size();
    const int height = qMax(24, WsOptionInt(QStringLiteral("FRONT_BTN_GRP_SIZE")));
    const QFont font = buttonFont("FRONT_BTN_GRP_FONT_NAME", "FRONT_BTN_GRP_FONT_SIZE", "FRONT_BTN_GRP_FONT_STYLE");
    for (int s = 0; s < subGroups.size(); ++s) {
        const TParams& g = subGroups[s];
        auto* b = new TCategBtn(pCategories);
        const std::int64_t gid = g.value(0).toLongLong();
        b->setObjectName(QStringLiteral("group%1").arg(gid));
        b->setCheckable(true);
        b->setFocusPolicy(Qt::NoFocus);
        // The slot is the button's index plus kept: with kept 2 and a height of 40, the first new
        // button is at 2 * 45 + 5 = 95.
        b->setGeometry(kGap, (s + kept) * (height + kGap) + kGap, qMax(pCategories->width() - 10, 40), height);
        // Negative ids are the special groups: -1 is the top group and the other negative ones the
        // stop group. Their captions come from the messages and not from the query's name column.
        if (gid < 0) {
            b->setText(message(gid == -1 ? QStringLiteral("topgroup") : QStringLiteral("stopgroup")));
            b->setProperty("ImageIndex", gid == -1 ? 48 : 49);
        } else {
            b->setText(g.value(1).toString());
        }
        b->Tag = gid;
        b->setFont(font);
        // The next ShowGroup tells siblings from ancestors by this id, so it has to be the group
        // that was opened and not the button's own id.
        b->ParentID = groupId;
        b->GoodsExists = goodsShown;
        b->subdivision_id = asId64(g.value(2));
        connect(b, &QPushButton::clicked, this, [this, b] { CategBtnClick(b); });
        b->show();
    }
}

// The step is reset before the group is shown, because goodsPage reads it; a newly chosen group
// thus starts at its first row.
void TfJOR_CALL_CENTER_EDITOR_EX::CategBtnClick(TCategBtn* button)
{
    g_step = 0;
    ShowGroup(button->Tag);
}

// Moves all child widgets of a panel together and returns false when nothing may move, which lets
// ShowGroup call it in a loop until the top is reached. A positive direction moves the buttons
// right or down, towards the start of the list.
bool TfJOR_CALL_CENTER_EDITOR_EX::ScrollButtons(QWidget* panel, int dx, bool page, int dy)
{
    QList<QWidget*> controls;
    for (QObject* c : panel->children())
        if (auto* w = qobject_cast<QWidget*>(c))
            controls << w;
    // One widget has nowhere to scroll, and the single-step branch below needs two of them.
    if (controls.size() < 2)
        return false;
    int hstep = 0;
    int vstep = 0;
    if (page) {
        for (QWidget* w : controls)
            if (w->x() > 0) {
                hstep = (panel->width() / (w->x() + w->width())) * (w->x() + w->width());
                break;
            }
        for (QWidget* w : controls)
            if (w->y() > 0) {
                // The integer division keeps the move to whole slots. In a panel 400 high, a
                // button at y 5 and 40 high gives 400 / 45 = 8, so the page is 360 and no button
                // stops halfway through a slot.
                vstep = (panel->height() / (w->y() + w->height())) * (w->y() + w->height());
                break;
            }
    } else {
        // A single step is the distance between the first two widgets, so it is 0 in a direction
        // in which they are aligned.
        hstep = controls[1]->x() - controls[0]->x();
        vstep = controls[1]->y() - controls[0]->y();
    }
    QWidget* first = controls.first();
    QWidget* last = controls.last();
    // The four tests stop at the ends: no move towards the start once the first widget is inside
    // the panel, and none towards the end once the last one fits in completely.
    if (dx >= 1 && first->x() >= 1)
        return false;
    if (dx < 0 && last->x() + last->width() < panel->width())
        return false;
    if (dy >= 1 && first->y() >= 1)
        return false;
    if (dy < 0 && last->y() + last->height() < panel->height())
        return false;
    // All widgets move by the same amount, hidden ones included, so their order and spacing
    // survive and ShowGroup can still compute with slots.
    for (QWidget* w : controls)
        w->move(w->x() + dx * hstep, w->y() + dy * vstep);
    return true;
}

// Going forward has no limit here; goodsPage pulls the step back when it passes the data. Going
// back stops at 0: with 5 rows a page, a page up from step 2 gives 0 and not -3.
void TfJOR_CALL_CENTER_EDITOR_EX::pageGoods(int delta, bool page)
{
    if (delta > 0)
        g_step += page ? g_btn_per_page : 1;
    else if (g_step > 0)
        g_step = qMax(0, g_step - (page ? g_btn_per_page : 1));
    // The page is read again from the database in the view that is open: the current group, or the
    // earlier order chosen last.
    if (PriceView)
        ShowGroup(CurrentGrp);
    else
        ShowPrevOrderGoods(LastCheckID);
}

void TfJOR_CALL_CENTER_EDITOR_EX::acPrevReservsExecute()
{
    // Without a data source the client counts as 0. The default client stands for no particular
    // person, so the switch does nothing for it.
    const std::int64_t client = asId64(DataSource() ? DataSource()->value(QStringLiteral("CLIENT_ID")) : QVariant());
    if (client == DefClient())
        return;
    PriceView = !PriceView;
    acPrevReservs_NTR->setText(message(PriceView ? QStringLiteral("showprevreserv") : QStringLiteral("showpricelist")));
    if (PriceView)
        ShowGroup(CurrentGrp);
    else
        ShowPrevOrders();
}

// Replaces the buttons of the group column with one button for each earlier order of the client.
// The goods panel keeps its content until one of them is pressed.
void TfJOR_CALL_CENTER_EDITOR_EX::ShowPrevOrders()
{
    TResults rows;
    SqlSelectRows(QStringLiteral("select ID, NUM, DATE_TIME from Z$JOR_CALL_CENTER_CHECKS_S(:CLIENT_ID, :USER_ID)"),
                  {DataSource()->value(QStringLiteral("CLIENT_ID")), id64(CurrentSession().UserID())}, rows, workTr());
    // deleteLater leaves the child list unchanged during the loop and frees the old buttons when
    // control is back in the event loop.
    for (QObject* c : pCategories->children())
        if (qobject_cast<QPushButton*>(c))
            c->deleteLater();
    const int height = qMax(24, WsOptionInt(QStringLiteral("FRONT_BTN_GRP_SIZE")));
    const QFont font = buttonFont("FRONT_BTN_GRP_FONT_NAME", "FRONT_BTN_GRP_FONT_SIZE", "FRONT_BTN_GRP_FONT_STYLE");
    for (int i = 0; i < rows.size(); ++i) {
        auto* b = new TCheckBtn(pCategories);
        b->setObjectName(QStringLiteral("order%1").arg(rows[i].value(0).toLongLong()));
        b->setFocusPolicy(Qt::NoFocus);
        b->setGeometry(kGap, i * (height + kGap) + kGap, qMax(pCategories->width() - 10, 40), height);
        b->setText(rows[i].value(1).toString() + u'\n' +
                   rows[i].value(2).toDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm")));
        b->Tag = rows[i].value(0).toLongLong();
        b->setFont(font);
        connect(b, &QPushButton::clicked, this, [this, b] { CheckBtnClick(b); });
        b->show();
    }
}

// Remembers the order in LastCheckID, which pageGoods needs to redraw the same order on another
// page. A null button means the first order the procedure returns, or 0 when there is none.
void TfJOR_CALL_CENTER_EDITOR_EX::CheckBtnClick(TCheckBtn* button)
{
    if (button)
        LastCheckID = button->Tag;
    else
        LastCheckID = asId64(SqlExecValue(QStringLiteral("select first 1 ID from Z$JOR_CALL_CENTER_CHECKS_S(:CLIENT_ID, "
                                                         ":USER_ID)"),
                                          {DataSource()->value(QStringLiteral("CLIENT_ID")),
                                           id64(CurrentSession().UserID())},
                                          workTr()));
    ShowPrevOrderGoods(LastCheckID);
}

// An earlier order's goods go through the same goodsPage as the price list, so pressing one adds a
// line to the current order in the same way.
void TfJOR_CALL_CENTER_EDITOR_EX::ShowPrevOrderGoods(std::int64_t chequeId)
{
    auto rows = SqlOpenQuery(QStringLiteral("select * from Z$JOR_CALL_CENTER_S_PREV(:CHECK_ID, :MAIN_GRP_ID, "
                                            ":CURR_WS_ID, :CURR_USER_ID)"),
                             {id64(chequeId), WsOption(QStringLiteral("PRICE_LIST_ID")), id64(CurrentSession().WSID()),
                              id64(CurrentSession().UserID())},
                             workTr());
    goodsPage(*rows);
}

// A stopped item needs a confirmation first. A goods with models opens a menu and adds nothing
// yet; other goods become a line at once with a count of 1.
void TfJOR_CALL_CENTER_EDITOR_EX::GoodsBtnClick(TGoodsBtn* b)
{
    if (b->TopStop == 1 && !ShowConfirmMessage(QStringLiteral("addstopprice")))
        return;
    if (b->IsModelGood) {
        // popup returns without waiting, so the button is remembered here and the line is added
        // later, when ModelItemClick runs.
        FLastButtonClicked = b;
        pmModels->clear();
        TResults rows;
        SqlSelectRows(QStringLiteral("select MODEL_ID, MODEL_NAME from FRONT_GET_GOOD_MODELS(:ID)"), {id64(b->Goods_ID)}, rows,
                      workTr());
        for (const TParams& r : rows) {
            const std::int64_t model = r.value(0).toLongLong();
            QAction* a = pmModels->addAction(r.value(1).toString());
            a->setData(id64(model));
            connect(a, &QAction::triggered, this, [this, model] { ModelItemClick(model); });
        }
        pmModels->popup(QCursor::pos());
        return;
    }
    AddOrderLine(QString::number(b->ID), b->Goods_Name, b->Goods_ID, QString::number(b->ParentID), b->origin_price, 1,
                 b->IsSalesControl, b->IsDivisible, b->BTableID, b->BRoundTo, b->subdivision_id, b->print_subdivision_id);
}

// The chosen model replaces only the goods id; code, price, group and subdivisions come from the
// button pressed before.
void TfJOR_CALL_CENTER_EDITOR_EX::ModelItemClick(std::int64_t modelId)
{
    // The field is a QPointer, so it reads null if the goods were redrawn and the button deleted
    // while the menu was open. Nothing is added then.
    TGoodsBtn* b = FLastButtonClicked;
    if (!b)
        return;
    AddOrderLine(QString::number(b->ID), b->Goods_Name, modelId, QString::number(b->ParentID), b->origin_price, 1,
                 b->IsSalesControl, b->IsDivisible, b->BTableID, b->BRoundTo, b->subdivision_id, b->print_subdivision_id);
}

std::int64_t TfJOR_CALL_CENTER_EDITOR_EX::AddOrderLine(const QString& code, const QString&, std::int64_t goodsId,
                                                       const QString& priceGroup, Money price, double count, int,
                                                       int divisible, const QVariant&, const QVariant& roundTo,
                                                       const QVariant& subdivision, const QVariant& printSubdivision)
{
    // The right to change the cheque is asked of the hidden front window, before the lines are
    // touched.
    if (!front().CanModifyCheque(CurrCheckID))
        return -1;
    dataset::Query* q = frDetail->qr();
    if (!q)
        return -1;
    std::int64_t result = -1;
    // Whatever happens, the lines are read again and the last one is current.
    struct Reread {
        TfJOR_CALL_CENTER_EDITOR_EX* e;
        dataset::Query* q;
        // Runs on each return after this point, success or failure. The exception is caught here
        // because one that leaves a destructor would end the program.
        ~Reread()
        {
            try {
                e->reopenLines({});
                q->last();
                q->enableControls();
            } catch (const std::exception& ex) {
                ShowErrorMessage(QStringLiteral("error"), QString::fromUtf8(ex.what()));
            }
        }
    } reread{this, q};
    // Keeps the grid from following the unfinished row; the guard above turns the updates on again
    // after the reread.
    q->disableControls();
    try {
        q->append();
        // The id is drawn before the post, so it is known here and can be returned without reading
        // the row back.
        const std::int64_t line = GenID(QStringLiteral("GEN_JOR_CHECKS_DT_ID"), 1);
        q->setValue(QStringLiteral("ID"), id64(line));
        q->setValue(QStringLiteral("HD_ID"), id64(CurrCheckID));
        q->setValue(QStringLiteral("GOODS_ID"), id64(goodsId));
        q->setValue(QStringLiteral("CODE_ID"), code);
        q->setValue(QStringLiteral("ADD_EMP_ID"), CurrentSession().EmployeeID());
        q->setValue(QStringLiteral("B_TB_ID"), QVariant());
        q->setValue(QStringLiteral("B_ROUND_TO_ID"), roundTo);
        // With the option on, the operator's count replaces the one passed in. Closing the pad
        // without a count, or a count of 0 or less, cancels the new row.
        if (WsOptionInt(QStringLiteral("FRONT_ASK_CNT")) > 0) {
            if (!ShowFrontNumPad(count, false, true, QString(), 3) || count <= 0) {
                q->cancel();
                return -1;
            }
        }
        // A fraction is accepted only for goods marked divisible: 1.5 with a divisible value of 0
        // is refused, while 2.0 passes.
        if (count != std::floor(count) && divisible != 1) {
            q->cancel();
            ShowErrorMessage(QStringLiteral("goodsisnotdiv"));
            return -1;
        }
        // The print subdivision is looked for in three places: the argument, then the price list
        // row, then that row's group. The code is the id of the price list row.
        QVariant print = printSubdivision;
        if (!isSet(print))
            print = SqlExecValue(QStringLiteral("select coalesce(PL.PRINT_SUBDIVISION_ID, PLG.PRINT_SUBDIVISION_ID) from "
                                                "DIC_PRICE_LIST PL left join DIC_PRICE_LIST_GRP PLG on PLG.ID = PL.GRP_ID "
                                                "where PL.ID = :ID"),
                                 {id64(code.toLongLong())}, workTr());
        // A line without its own subdivision takes the print subdivision, so this must come after
        // the lookup above.
        const QVariant sub = isSet(subdivision) ? subdivision : print;
        // The count is kept to four decimals, and the same rounded value goes into the line and
        // its sum: 0.33333 is stored as 0.3333.
        const double cnt = std::round(count * 10000.0) / 10000.0;
        q->setValue(QStringLiteral("CNT"), cnt);
        q->setValue(QStringLiteral("ORIGIN_PRICE_ID"), price.toDouble());
        q->setValue(QStringLiteral("PRICE_GROUP_ID"), id64(priceGroup.toLongLong()));
        q->setValue(QStringLiteral("SUBDIVISION_ID"), sub);
        q->setValue(QStringLiteral("PRINT_SUBDIVISION_ID"), print);
        q->setValue(QStringLiteral("IS_FROM_RESERV_ID"), 0);
        // The line's sum is its count times its price.
        q->setValue(QStringLiteral("ROW_SUM"), (Money::fromDouble(price.toDouble() * cnt)).toDouble());
        q->setValue(QStringLiteral("PRICE"), price.toDouble());
        q->post();
        // Set only after the post succeeded, so the caller gets an id only for a line that was
        // written.
        result = line;
    } catch (const std::exception& e) {
        // An unfinished row is dropped before the guard reads the lines again. If the failure left
        // the query in browse state there is nothing to cancel.
        if (q->state() != dataset::State::Browse)
            q->cancel();
        if (TUDBDialogs* d = MainDialogs())
            d->Error(QString::fromUtf8(e.what()));
        return -1;
    }
    return result;
}

// ---- printing ----------------------------------------------------------------------

void TfJOR_CALL_CENTER_EDITOR_EX::PrintDocument(int docType, bool preview, std::int64_t settingId,
                                                fbsql::Transaction* tr, std::int64_t chequeId)
{
    // An id of 0 means there is no order yet, so nothing is printed and PrintSubdivision keeps its
    // value.
    if (chequeId == 0)
        return;
    // Document type 2 without a particular setting goes to the kitchen routine; with setting 15,
    // say, the same type is printed through PrintCheck by that setting alone.
    TfFRONT_TEMPLATE& f = front();
    f.CallType = TCallType::ctCallCenter;
    // The kitchen learns of the lines of the order with their first cook state; lines
    // whose order printed nowhere lose it again.
    if (docType == 2 && settingId <= 0)
        f.OrderToKitchen(chequeId, tr);
    else
        f.PrintCheck(chequeId, docType, preview, tr, settingId);
    PrintSubdivision = PrintedSubdivisionID();
}

// True means a menu is open and the printing follows later from PrecheckClick. False means nothing
// was shown: the option is off or there are fewer than two printers to choose from.
bool TfJOR_CALL_CENTER_EDITOR_EX::ShowPrecheckPrinterMenu()
{
    if (WsOptionInt(QStringLiteral("SELECT_PRECHECK_PRINT")) == 0)
        return false;
    TResults rows;
    SqlSelectRows(QStringLiteral("select ID, PRINTER_NAME, USE_DEF_PRINTER from CFG_PRINT_SETTINGS where WS_ID = :WS_ID "
                                 "and REP_TYPE = 1 order by ID"),
                  {id64(CurrentSession().WSID())}, rows, workTr());
    if (rows.size() < 2)
        return false;
    pmPrinters->clear();
    for (const TParams& r : rows) {
        const std::int64_t setting = r.value(0).toLongLong();
        // A setting that uses the default printer shows that printer's actual name, since its own
        // name column is not what will be used.
        const QString caption = r.value(2).toInt() == 1 ? report::defaultPrinterName() : r.value(1).toString();
        QAction* a = pmPrinters->addAction(caption);
        a->setData(id64(setting));
        connect(a, &QAction::triggered, this, [this, setting] { PrecheckClick(setting); });
    }
    pmPrinters->popup(QCursor::pos());
    return true;
}

// The order is saved before the print, so the pre-cheque shows what is stored, and again after the
// print counter and time are updated. If the operator declines, nothing is saved or printed.
void TfJOR_CALL_CENTER_EDITOR_EX::PrecheckClick(std::int64_t settingId)
{
    if (!ShowConfirmMessage(QStringLiteral("saveafterprint")))
        return;
    SaveOrder();
    PrintDocument(1, false, settingId, workTr(), CurrCheckID);
    SqlExecValue(QStringLiteral("update JOR_CHECKS set PREPRINT_CNT = PREPRINT_CNT + 1, PREPRINT_TIME = "
                                "current_timestamp where ID = :ID"),
                 {id64(CurrCheckID)});
    SaveOrder();
}

} // namespace tarvik
