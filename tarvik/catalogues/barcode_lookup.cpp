/*
 * Splits weight labels into a goods code and a weight, and turns a barcode into one goods id. The
 * lookup by barcode asks the database and opens the choice window only when several goods come
 * back. That window keeps the current row's values in its own members, which callers read after
 * exec. Its catalogue button gives the same barcode to more goods and reloads the list. The last
 * function offers the window to other callers through a hook.
 */
#include "tarvik/catalogues/barcode_lookup.h"

#include "common/fbexception/fbexception.h"
#include "common/sql/sql_helpers.h"
#include "common/types/variant_values.h"
#include "tarvik/catalogues/goods_catalogues.h"
#include "tarvik/controls/UPanel.h"
#include "tarvik/controls/align.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/sounds.h"
#include "tarvik/core/window_services.h"

#include <QAction>
#include <QPushButton>
#include <QRegularExpression>

#include <cmath>
#include <memory>

namespace tarvik {

// The mask is laid over the barcode position by position; characters other than C and W are
// skipped. With mask XXCCCCCWWWWW, 220012301250 gives code 00123 and grams 01250, so the weight is
// 1.25. The code stays text and keeps its leading zeros.
bool ParseWeightBarcode(const QString& barcode, const QString& expression, const QString& mask, QString& goodsCode,
                        double& weight)
{
    // The results for a plain barcode are set first, so each early return leaves them valid.
    goodsCode = barcode;
    weight = 1;
    if (expression.isEmpty())
        return false;
    const QRegularExpression re(expression);
    if (!re.isValid())
        return false;
    const QRegularExpressionMatch m = re.match(barcode);
    // The expression may match anywhere in the barcode unless it anchors itself. An empty match,
    // such as a* can give, does not count.
    if (!m.hasMatch() || m.captured(0).isEmpty())
        return false;
    const QString upper = mask.toUpper();
    QString code;
    QString grams;
    for (qsizetype i = 0; i < upper.size(); ++i) {
        const QChar c = upper.at(i);
        if (c != QLatin1Char('C') && c != QLatin1Char('W'))
            continue;
        // A mask longer than the label makes it a plain barcode.
        if (barcode.size() <= i)
            return false;
        (c == QLatin1Char('C') ? code : grams) += barcode.at(i);
    }
    // A mask without W leaves the grams empty, which is no number and raises too.
    bool whole = false;
    const qlonglong g = grams.toLongLong(&whole);
    if (!whole)
        RaiseFBError(QString(), QStringLiteral("weightnotanumber"), grams);
    // Grams are tenths of the ten-thousandths the money type keeps: exact to 0.0001 kg.
    weight = static_cast<double>(g * 10) / 10000.0;
    goodsCode = code;
    return true;
}

bool ParseWeightBarcode(const QString& barcode, QString& goodsCode, double& weight)
{
    return ParseWeightBarcode(barcode, WsOption(QStringLiteral("WEIGTH_BARCODE")).toString(),
                              WsOption(QStringLiteral("WEIGTH_BARCODE_MASK")).toString(), goodsCode, weight);
}

// The sound is played only when the user has to choose. Callers must tell 0 from -1: both mean no
// goods, but only -1 means the choice was cancelled.
std::int64_t FindGoodsByBarcode(const QString& barcode, bool playSound)
{
    TParams ids;
    SqlSelectColumn(QStringLiteral("select ID from GET_GOODS_BY_BARCODE(:BARCODE)"), {barcode}, ids);
    if (ids.isEmpty())
        return 0;
    if (ids.size() == 1)
        return ids.at(0).toLongLong();
    if (playSound)
        PlayWaveResource(QStringLiteral("COOK_ORDER"));
    std::unique_ptr<TfGET_GOODS> picker(TfGET_GOODS::CreateWhithBarcode(nullptr, barcode));
    if (picker->exec() != QDialog::Accepted)
        return -1;
    return isSet(picker->FID) ? picker->FID.toLongLong() : 0;
}

TfGET_GOODS::TfGET_GOODS(QWidget* owner, const QString& barcode) : TfTemplateEx(owner), FBarcode(barcode)
{
    setObjectName(QStringLiteral("fGET_GOODS"));
    setWindowTitle(QStringLiteral("Choose the goods"));
    resize(520, 320);
    frGetGoods = new uGeoGrid::TfrGrid(this);
    frGetGoods->setObjectName(QStringLiteral("frGetGoods"));
    SetAlign(frGetGoods, TAlign::alClient);
    acDicExec = addFormAction(QStringLiteral("acDicExec"));
    acDicExec->setText(QStringLiteral("Dictonary"));
    connect(acDicExec, &QAction::triggered, this, &TfGET_GOODS::acDicExecExecute);
    CreateDlgPanel();
    InstallAligner(this);
}

// The caller owns the window; both callers here hold it in a unique_ptr.
TfGET_GOODS* TfGET_GOODS::CreateWhithBarcode(QWidget* owner, const QString& barcode)
{
    auto* f = new TfGET_GOODS(owner, barcode);
    f->ensureCreated();
    return f;
}

void TfGET_GOODS::FormCreate()
{
    TfTemplateEx::FormCreate();
    FID = 0;
    // Disabled as well as hidden, so that triggering them does nothing.
    for (QAction* a : {frGetGoods->acAdd, frGetGoods->acCopy, frGetGoods->acDel, frGetGoods->acEdit}) {
        a->setVisible(false);
        a->setEnabled(false);
    }
    frGetGoods->Editor = nullptr;
    frGetGoods->setCaptionVisible(false);
    if (pDlg) {
        btDic = new QPushButton(acDicExec->text(), pDlg);
        btDic->setObjectName(QStringLiteral("btDic"));
        // Centred vertically: a panel 36 high puts the button at 6.
        btDic->setGeometry(6, (pDlg->height() - 24) / 2, 75, 24);
        connect(btDic, &QPushButton::clicked, acDicExec, &QAction::trigger);
    }
    // The handlers must be in place before Open, because the query gets its barcode from the first
    // of them.
    frGetGoods->BeforeOpen = [this](dataset::Query& q) { q.setParam(QStringLiteral("BARCODE"), FBarcode); };
    frGetGoods->AfterOpen = [this](dataset::Query&) { keepChoice(); };
    frGetGoods->AfterScroll = [this](dataset::Query&) { keepChoice(); };
    // A double click counts as OK on the current row and suppresses the grid's own action.
    frGetGoods->GridOnDblClick = [this](QObject*, bool& allow) {
        allow = false;
        accept();
    };
    frGetGoods->Open();
    keepChoice();
}

// Copies the current row into the members. Without a row all three become null, so an earlier
// choice cannot outlive an emptied list.
void TfGET_GOODS::keepChoice()
{
    dataset::Query* q = frGetGoods->qr();
    if (!q || !q->isActive() || q->currentRow() < 0) {
        FID = QVariant();
        FGRP_ID = QVariant();
        FGRP_NAME = QVariant();
        return;
    }
    FID = q->value(QStringLiteral("ID"));
    FGRP_ID = q->value(QStringLiteral("GRP_ID"));
    FGRP_NAME = q->value(QStringLiteral("GRP_NAME"));
}

// Marked goods take precedence over the single returned one. Whatever happens, FID ends as the
// list's current row, so a cancelled catalogue does not leave its result there.
void TfGET_GOODS::acDicExecExecute()
{
    std::optional<TArVar> marks;
    const QVariant start = FID;
    FID = GetRecordEx(start, [] { return NewDicGoods(); }, &marks, QString(), false, nullptr, this, true);
    if (marks && !marks->isEmpty()) {
        for (const QVariant& id : *marks)
            SqlExecProcedure(QStringLiteral("ADD_BARCODE"), {id, FBarcode});
        frGetGoods->Refresh();
    } else if (isSet(FID) && FID.toLongLong() > 0) {
        // Copied before reopening, because the after-open handler overwrites FID with the row it
        // finds.
        const QString picked = FID.toString();
        SqlExecProcedure(QStringLiteral("ADD_BARCODE"), {FID, FBarcode});
        dataset::Query* q = frGetGoods->qr();
        q->disableControls();
        q->close();
        frGetGoods->Open();
        // Looks for the goods just added, comparing ids as text. If it is not in the list, the row
        // stays where Open left it.
        for (int r = 0; r < q->recordCount(); ++r) {
            if (q->cellValue(r, q->fieldIndex(QStringLiteral("ID"))).toString().compare(picked, Qt::CaseInsensitive) == 0) {
                q->moveTo(r);
                break;
            }
        }
        q->enableControls();
    }
    keepChoice();
    frGetGoods->GridDB()->setFocus();
}

void RegisterGoodsChoiceWindow()
{
    // Cancelling and accepting without a row both give nullopt here. The values are copied out
    // before the picker is destroyed.
    setGoodsChoiceWindow([](QWidget* owner, const QString& barcode) -> std::optional<TChosenGoods> {
        std::unique_ptr<TfGET_GOODS> picker(TfGET_GOODS::CreateWhithBarcode(owner, barcode));
        if (picker->exec() != QDialog::Accepted || !isSet(picker->FID))
            return std::nullopt;
        TChosenGoods c;
        c.goodsId = picker->FID.toLongLong();
        c.grpId = picker->FGRP_ID;
        c.grpName = picker->FGRP_NAME.toString();
        return c;
    });
}

} // namespace tarvik
