// The goods catalogue's stock pop-up: the goods' stock on hand by subdivision.
#include "tarvik/catalogues/goods_catalogues.h"

#include "tarvik/controls/UDBGrid.h"
#include "tarvik/core/main_sql.h"

#include <QFrame>
#include <QLabel>
#include <QLocale>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tarvik {

namespace {

// Outer width in pixels, which the label positions below are laid out against: a full line covers
// 5 to 285, and the count column ends at 235 + 45 = 280.
constexpr int kWidth = 300;
constexpr int kMaxHeight = 500;

// The width is fixed before adjustSize, so a long text wraps and the label grows in height
// instead. ShowGoodsLeaves reads the resulting bottom edge to place the next line.
QLabel* line(QWidget* parent, const QString& text, int x, int y, int w, Qt::Alignment align)
{
    auto* l = new QLabel(text, parent);
    l->setWordWrap(true);
    l->setAlignment(align | Qt::AlignTop);
    l->setFixedWidth(w);
    l->adjustSize();
    l->move(x, y);
    return l;
}

} // namespace

void TfDIC_GOODS::createGoodsLeaves()
{
    // Qt::Popup makes the frame a window of its own that closes on a click outside it, so no code
    // here has to hide it.
    ppGoodsLeaves = new QFrame(this, Qt::Popup);
    ppGoodsLeaves->setObjectName(QStringLiteral("ppGoodsLeaves"));
    ppGoodsLeaves->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(ppGoodsLeaves);
    layout->setContentsMargins(0, 0, 0, 0);
    sbGoodsLeaves = new QScrollArea(ppGoodsLeaves);
    sbGoodsLeaves->setObjectName(QStringLiteral("sbGoodsLeaves"));
    sbGoodsLeaves->setFrameShape(QFrame::NoFrame);
    // The box keeps the size ShowGoodsLeaves computes for it, and a box higher than the area
    // scrolls.
    sbGoodsLeaves->setWidgetResizable(false);
    sbGoodsLeaves->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(sbGoodsLeaves);
    ppGoodsLeaves->resize(kWidth, 60);
    frMaster->GridCellClick = [this](int column) {
        // The column is recognised by its field name, whatever index the grid gives it.
        if (frMaster->GridDB()->fieldNameOfColumn(column).compare(QLatin1String("ACC_GOODS"), Qt::CaseInsensitive) == 0)
            ShowGoodsLeaves();
    };
}

void TfDIC_GOODS::ShowGoodsLeaves()
{
    dataset::Query* q = frMaster->qr();
    if (!q || !q->isActive() || q->currentRow() < 0)
        return;
    const QVariant goods = q->value(QStringLiteral("ID"));
    if (goods.isNull() || !goods.isValid())
        return;
    // The sum with group by gives one row per subdivision, even when the procedure returns several
    // for it.
    TResults rows;
    SqlSelectRows(
        QStringLiteral("select P.SUBDIVISION_NAME, sum(P.CNT) as CNT from Z$DIC_GOODS_S_BALANCE(:ID) P group by 1 "
                       "order by 1"),
        {goods}, rows);
    // The labels of the previous time go with their box.
    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("pGoodsLeaves"));
    QLabel* name = line(box, q->value(QStringLiteral("NAME")).toString(), 5, 5, 280, Qt::AlignLeft);
    name->setObjectName(QStringLiteral("lGoodsName"));
    QFont bold = name->font();
    bold.setBold(true);
    name->setFont(bold);
    // Bold text is wider and may wrap onto another line, so the label is measured again before its
    // bottom edge is used.
    name->adjustSize();
    int y = name->geometry().bottom() + 5;
    if (rows.isEmpty()) {
        QLabel* none = line(box, FormMessage(QStringLiteral("goodsacczero")), 5, y, 280, Qt::AlignLeft);
        none->setObjectName(QStringLiteral("lGoodsAccZero"));
        y = none->geometry().bottom() + 5;
    }
    int index = 0;
    for (const TParams& r : rows) {
        QLabel* sub = line(box, r.value(0).toString(), 5, y, 220, Qt::AlignLeft);
        sub->setObjectName(QStringLiteral("lSubdivision%1").arg(index));
        QLabel* cnt = line(box, QString::number(r.value(1).toDouble(), 'f', 3), 235, y, 45, Qt::AlignRight);
        cnt->setObjectName(QStringLiteral("lCount%1").arg(index));
        // The next row starts below the taller label: a name ending at 60 beside a count ending at
        // 40 gives 65.
        y = std::max(sub->geometry().bottom(), cnt->geometry().bottom()) + 5;
        ++index;
    }
    QLabel* spacer = line(box, QString(), 5, y, 280, Qt::AlignLeft);
    spacer->setFixedHeight(3);
    box->resize(kWidth - 2 * ppGoodsLeaves->frameWidth(), spacer->geometry().bottom() + 10);
    // The area takes ownership of the box, which therefore needs no parent and no delete.
    sbGoodsLeaves->setWidget(box);
    // With a frame 1 pixel wide, a box of 120 gives a pop-up of 122, and one of 700 is cut to 500.
    // The position below uses this size, so the resize has to come first.
    ppGoodsLeaves->resize(kWidth, std::min(box->height() + 2 * ppGoodsLeaves->frameWidth(), kMaxHeight));
    ppGoodsLeaves->move(
        mapToGlobal(QPoint(width() - ppGoodsLeaves->width() - 60, height() - ppGoodsLeaves->height() - 80)));
    ppGoodsLeaves->show();
}

} // namespace tarvik
