/*
 * Sums a cheque's lines, rounding rows and pay documents in SQL, books or removes its rounding,
 * and deletes its open payments. Rounding is a chain: ChequeRoundStep reads and parses the
 * workstation option, CalcRoundDiff finds what to take off, RoundCheque books that per
 * responsibility centre, and GetChequeSum can then subtract it. RoundCheque and several of the
 * sums take the caller's transaction, so they can work together before anything is committed. The
 * functions at the end rebuild panels of check boxes and labels, where a device box is known by
 * the device id stored in its property.
 */
#include "tarvik/front/cheque_sums.h"

#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/fiscal/cheque_pays.h"
#include "tarvik/fiscal/fiscal_context.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/front/front_check.h"
#include "tarvik/front/front_values.h"

#include <QCheckBox>
#include <QLabel>
#include <QRegularExpression>
#include <QSignalBlocker>

#include <stdexcept>

namespace tarvik {

using namespace front_values;

namespace {

// A SQL sum over no rows is null, so a cheque without matching lines ends up as 0 here.
double units(const QVariant& v)
{
    return v.isValid() && !v.isNull() ? v.toDouble() : 0.0;
}

// The statements below name journals from this list only.
bool isPayJournal(const QString& j)
{
    static const QStringList names{QStringLiteral("JOR_CASH"), QStringLiteral("JOR_CARD"), QStringLiteral("JOR_BANK"),
                                   QStringLiteral("JOR_BONUS"), QStringLiteral("JOR_CERTIFICATES")};
    return names.contains(j);
}

}  // namespace

Money GetChequeSum(bool subtractRounding, fbsql::Transaction* tr, std::int64_t chequeId)
{
    if (chequeId <= 0)
        return {};
    // Both coalesce calls matter: a null discount would drop its whole line from the sum, and a
    // cheque with no rounding rows would turn the entire difference null. The left join keeps
    // lines that have no rounding row, and it relies on at most one such row per line, since a
    // second would count that line's ORIG_SUM twice. Lines of 12.34 with a rounding of 0.04 give
    // 12.30.
    const QString sql = QStringLiteral("select sum(ORIG_SUM - coalesce(DISCOUNT_SUM, 0)) ") +
                        (subtractRounding ? QStringLiteral(" - sum(coalesce(R.ROUND_SUM, 0)) ") : QString()) +
                        QStringLiteral("from JOR_CHECKS_DT JCD left join JOR_CHECKS_DT_ROUND R on R.CHECK_DT_ID = "
                                       "JCD.ID where HD_ID = :ID and REFUSE_TIME is null");
    return fiscal::moneyValue(SqlExecValue(sql, {id(chequeId)}, tr));
}

Money GetChequeFiscalSum(std::int64_t chequeId)
{
    // The price list and its group are inner joined, so a line whose FISCAL_CODE finds no price
    // list entry falls out along with those of non-fiscal groups.
    return fiscal::moneyValue(SqlExecValue(
        QStringLiteral("select sum(JCD.ORIG_SUM) - sum(JCD.DISCOUNT_SUM) from JOR_CHECKS_DT JCD, DIC_PRICE_LIST PL, "
                       "DIC_PRICE_LIST_GRP PLG where JCD.HD_ID = :ID and JCD.REFUSE_TIME is null and JCD.SUM_ > 0 and "
                       "JCD.FISCAL_CODE = PL.ID and PLG.ID = PL.GRP_ID and PLG.FISCAL_GROUP > 0"),
        {id(chequeId)}));
}

// The filter differs from that of GetChequeFiscalSum: SUM_ is not tested and any nonzero
// FISCAL_GROUP counts, so the two can cover different lines.
double GetFiscalDiscountSum(std::int64_t chequeId)
{
    return units(SqlExecValue(
        QStringLiteral("select sum(JCD.DISCOUNT_SUM) from JOR_CHECKS_DT JCD, DIC_PRICE_LIST PL, DIC_PRICE_LIST_GRP "
                       "PLG where JCD.HD_ID = :HD_ID and JCD.DISCOUNT_SUM is not null and JCD.REFUSE_TIME is null and "
                       "JCD.FISCAL_CODE = PL.ID and PLG.ID = PL.GRP_ID and PLG.FISCAL_GROUP <> 0"),
        {id(chequeId)}));
}

double GetChequeDiscountSum(fbsql::Transaction* tr, std::int64_t chequeId)
{
    return units(SqlExecValue(
        QStringLiteral("select sum(DISCOUNT_SUM) from JOR_CHECKS_DT where HD_ID = :ID and REFUSE_TIME is null"),
        {id(chequeId)}, tr));
}

double GetPayedSum(std::int64_t chequeId)
{
    // With no current cheque the id becomes 0; an id of 0 passed in is used as it stands.
    if (chequeId < 0)
        chequeId = FrontCheck() ? FrontCheck()->ID() : 0;
    return units(SqlExecValue(QStringLiteral("select sum(RESULT) from GET_DOC_PAYS(0, :ID)"), {id(chequeId)}));
}

Money GetChequePaysTotal(std::int64_t chequeId)
{
    // The third argument, 1, is what narrows the procedure to posted documents; GetPayedSum leaves
    // it out.
    return fiscal::moneyValue(
        SqlExecValue(QStringLiteral("select sum(RESULT) from GET_DOC_PAYS(0, :ID, 1)"), {id(chequeId)}));
}

Money GetChequeBonusPaidSum(std::int64_t chequeId)
{
    // The test on JC.DOC_STATE also discards rows whose document is not found, so the left join
    // acts as an inner one.
    return fiscal::moneyValue(SqlExecValue(
        QStringLiteral("select sum(JCD.SUM_ROW) from JOR_BONUS_DT JCD left join JOR_BONUS JC on JC.ID = JCD.HD_ID  "
                       "where JCD.DOC_ID = :DOC_ID and JCD.DOC_TYPE = 0 and JC.DOC_STATE = 1 "),
        {id(chequeId)}));
}

double GetQuerySum(const QString& sql, const TParams& params, fbsql::Transaction* tr)
{
    return units(SqlExecValue(sql, params, tr));
}

bool ChequeHasNotOrdered(std::int64_t chequeId)
{
    return SqlExecValue(QStringLiteral("select RESULT from CHEQUE_HAS_NOT_ORDERED(:ID)"), {id(chequeId)})
               .toLongLong() != 0;
}

bool NeedPrintNonFiscalCheque(std::int64_t chequeId)
{
    // With the option at 0 the lines are not looked at, so even an empty cheque answers true.
    // Otherwise at least one line that is not refused must have IS_NONAME = 0, and an empty cheque
    // answers false.
    if (WsOptionInt(QStringLiteral("FP_DONT_PRINT_FISCAL_POSITION")) == 0)
        return true;
    return SqlExecValue(QStringLiteral("select count(ID) from JOR_CHECKS_DT where HD_ID = :ID and REFUSE_TIME is null "
                                       "and IS_NONAME = 0"),
                        {id(chequeId)})
               .toLongLong() > 0;
}

// Works on the digits as text, so no binary fraction can creep into the step. "0,1" becomes "0.1",
// its fraction is padded to "1000", and the raw value is 0 * 10000 + 1000 = 1000.
Money ParseRoundStep(const QString& text)
{
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    // No sign is accepted, and more than four decimals are refused rather than cut. Fourteen whole
    // digits times the scale still fit in 64 bits. "5." is valid, its empty fraction being padded
    // to "0000".
    static const QRegularExpression money(QStringLiteral("^(\\d{1,14})(?:\\.(\\d{0,4}))?$"));
    const auto m = money.match(t);
    if (!m.hasMatch())
        throw std::invalid_argument("the rounding step is not a sum: " + text.toStdString());
    const QString frac = m.captured(2).leftJustified(4, QLatin1Char('0'));
    return Money::fromRaw(m.captured(1).toLongLong() * Money::Scale + frac.toLongLong());
}

Money ChequeRoundStep()
{
    const QVariant v = WsOption(QStringLiteral("CHECK_ROUND_TO"));
    QString text = v.isValid() && !v.isNull() ? v.toString().trimmed() : QString();
    // Missing, null and blank options take the default here, before parsing, because
    // ParseRoundStep would throw on an empty text.
    if (text.isEmpty())
        text = QStringLiteral("0,1");
    Money step = ParseRoundStep(text);
    // A configured zero is replaced as well, so callers always get a step above zero.
    if (step == Money())
        step = ParseRoundStep(QStringLiteral("0,1"));
    return step;
}

// The result is subtracted from the sum, so a negative one raises it. With a step of 0.10 (s =
// 10), 12.34 gives v = 1234, q = 123, r = 4 and a result of 0.04, landing on 12.30; 12.35 gives r
// = 5 and a result of -0.05, landing on 12.40.
Money CalcRoundDiff(Money sum, Money step)
{
    constexpr std::int64_t hundredth = Money::Scale / 100;
    // Whole hundredths, in 64 bits so that no sum overflows.
    const std::int64_t s = step.raw() / hundredth;
    const std::int64_t v = sum.raw() / hundredth;
    // A step under a hundredth makes s zero, and leaving here also keeps the division below from
    // dividing by zero.
    if (sum == Money() || s == 0)
        return {};
    std::int64_t q = v / s;
    // Keeps a small sum from rounding away to nothing: 0.03 with a step of 0.10 has q = 0, and
    // taking q as 1 gives r = 3 - 10 = -7, so the result is -0.07 and the sum becomes 0.10.
    if (q == 0)
        q = 1;
    const std::int64_t r = v - s * q;
    if (r == 0)
        return {};
    if (r < s / 2)
        return Money::fromRaw(r * hundredth);
    return Money::fromRaw((r - s) * hundredth);
}

Money CalcRoundDiff(Money sum)
{
    return CalcRoundDiff(sum, ChequeRoundStep());
}

Money RoundUpToStep(Money value, Money step)
{
    if (step == Money())
        return value;
    // Integer division cuts toward zero, so r is the multiple at or below a positive value: 12.31
    // with a step of 0.10 gives 12.30, and one more step makes 12.40. An exact 12.30 stays. For a
    // negative value r is already the multiple at or above it, so nothing is added.
    const std::int64_t k = value.raw() / step.raw();
    const Money r = Money::fromRaw(step.raw() * k);
    return value > r ? r + step : r;
}

void RoundCheque(bool apply, fbsql::Transaction* tr, std::int64_t chequeId, const std::function<void()>& done)
{
    if (chequeId <= 0)
        return;
    // Read before the try block and before any statement, so an unreadable option throws with the
    // cheque untouched and without done being called.
    const Money step = ChequeRoundStep();
    std::unique_ptr<fbsql::Transaction> own;
    if (!tr) {
        own = CreateMainWriteTransaction();
        tr = own.get();
    }
    try {
        // Runs with or without apply: a plain removal ends here, and a new rounding starts from a
        // cheque that has none.
        SqlExecValue(QStringLiteral("execute procedure FRONT_UPDATE_CHECK_ROUND(:CHECK_ID, 0, 0, 0)"), {id(chequeId)},
                     tr);
        if (apply) {
            TResults centres;
            // One row per centre: its id, its sum not yet paid or printed, and the highest id
            // among its lines that are not service and are worth more than the step, or -1 if
            // there is none. Demanding more than one step leaves the chosen line above zero once
            // the difference is taken off.
            SqlSelectRows(
                QStringLiteral("select CENTER_RESP_ID, sum(ORIGIN_SUM - DISCOUNT_SUMM) as CHECK_SUM, max(case when "
                               "IS_SERVICE = 0 and (ORIGIN_SUM - DISCOUNT_SUMM) > :RoundSum then ID else -1 end) as "
                               "CHECK_DT_ID from GET_CHECK_F_GOODS_BY_DEVICE_EX(:CHECK_ID, :WS_ID, null, null, 0, 0) "
                               "where IS_PAYED = 0 and ALREADY_PRINTED = 0 group by 1"),
                {fiscal::moneyParam(step), id(chequeId), id(CurrentSession().WSID())}, centres, tr);
            for (const TParams& c : centres) {
                const std::int64_t line = c.value(2).toLongLong();
                // A centre without a suitable line is left unrounded; the others go on.
                if (line <= 0)
                    continue;
                const Money diff = CalcRoundDiff(fiscal::moneyValue(c.value(1)), step);
                SqlExecValue(QStringLiteral("execute procedure FRONT_UPDATE_CHECK_ROUND(:CHECK_ID, 1, :ROUND_SUM, "
                                            ":CHECK_DT_ID)"),
                             {id(chequeId), fiscal::moneyParam(diff), id(line)}, tr);
            }
        }
        // Work done in a caller's transaction is left for the caller to commit.
        if (own)
            own->commit();
    } catch (...) {
        // Here done runs while an owned transaction is still uncommitted, and the error then goes
        // on to the caller.
        if (done)
            done();
        throw;
    }
    // Kept outside the try block: if done throws here, the handler above does not call it a second
    // time.
    if (done)
        done();
}

void ShowChequeRoundState(QCheckBox* box, std::int64_t chequeId)
{
    if (!box)
        return;
    // Any single rounding row is enough to count as rounded, even one whose sum is zero.
    const bool rounded =
        SqlExecValue(QStringLiteral("select first 1 1 from JOR_CHECKS_DT_ROUND where CHECK_ID = :ID"), {id(chequeId)})
            .isValid();
    const QSignalBlocker quiet(box);
    box->setChecked(rounded);
}

void DeleteOpenPayDocs(const QString& journal, std::int64_t chequeId)
{
    // A table name cannot be a statement parameter, so the journal is joined into the SQL text.
    // This check must therefore come before either statement is built.
    if (!isPayJournal(journal))
        throw std::invalid_argument("not a money journal: " + journal.toStdString());
    TResults docs;
    // A document may have several detail rows for the same cheque; distinct lists it once.
    SqlSelectRows(QStringLiteral("select distinct JC.ID as ID from ") + journal + QStringLiteral("_DT JCD, ") + journal +
                      QStringLiteral(" JC where JC.DOC_STATE = 0 and JC.ID = JCD.HD_ID and JCD.DOC_TYPE = 0 and "
                                     "JCD.DOC_ID = :ID"),
                  {id(chequeId)}, docs);
    for (const TParams& d : docs) {
        auto tr = CreateMainWriteTransaction();
        // The state is tested again because a document may be posted between the select and this
        // delete; such a document stays.
        SqlExecValue(QStringLiteral("delete from ") + journal + QStringLiteral(" where ID = :ID and DOC_STATE = 0 "),
                     {d.value(0)}, tr.get());
        // Each deletion is final at once: an error on a later document does not bring back the
        // earlier ones.
        tr->commit();
    }
}

void DeleteOpenChequePays(std::int64_t chequeId)
{
    for (const char* j : {"JOR_CASH", "JOR_CARD", "JOR_BANK", "JOR_BONUS"})
        DeleteOpenPayDocs(QString::fromLatin1(j), chequeId);
}

TClientCredit GetClientAvailableCredit(std::int64_t clientId)
{
    TParams row;
    SqlSelectRow(QStringLiteral("select RESULT, SALDO from GET_CLIENT_AVALIBLE_CREDIT(:ID)"), {id(clientId)}, row);
    return {fiscal::moneyValue(row.value(0)), fiscal::moneyValue(row.value(1))};
}

namespace {

// Only direct children carrying the device id property count, so other check boxes in the panel
// are ignored. A null container gives an empty list.
QList<QCheckBox*> deviceBoxes(const QWidget* container)
{
    QList<QCheckBox*> boxes;
    if (!container)
        return boxes;
    for (QCheckBox* c : container->findChildren<QCheckBox*>(Qt::FindDirectChildrenOnly))
        if (c->property(fiscal::kFiscalDeviceIdProperty).isValid())
            boxes << c;
    return boxes;
}

}  // namespace

QList<TFiscalDevice> GetWsFiscalDevices(std::int64_t wsId)
{
    TResults rows;
    SqlSelectRows(QStringLiteral("select F.ID, F.NAME from CFG_WS_CENTER_RESP_MERCHANTS M inner join CFG_FISCALS F on "
                                 "F.ID = M.FP_DEVICE_ID where M.WS_ID = :WS_ID"),
                  {id(wsId)}, rows);
    QList<TFiscalDevice> devices;
    for (const TParams& r : rows)
        devices.append({r.value(0).toLongLong(), r.value(1).toString()});
    return devices;
}

void FillFiscalDeviceBoxes(QWidget* container, const std::function<void()>& onClick, std::int64_t wsId)
{
    if (!container)
        return;
    // Every direct child widget goes, not just device boxes. They are deleted at once so that a
    // later search finds none of the old ones, which also means this must not be called from
    // onClick, while the clicked box is still emitting its signal.
    for (QWidget* w : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        delete w;
    const QList<TFiscalDevice> devices = GetWsFiscalDevices(wsId);
    for (int i = 0; i < devices.size(); ++i) {
        auto* box = new QCheckBox(devices[i].Name, container);
        box->setObjectName(QStringLiteral("chbFiscalDevice%1").arg(i));
        box->setProperty(fiscal::kFiscalDeviceIdProperty, QVariant::fromValue<qlonglong>(devices[i].ID));
        box->setChecked(true);
        box->adjustSize();
        // The size must be settled by adjustSize first, since the height sets the row: boxes 20
        // high stand at 12, 44 and 76.
        box->move(8, i * (box->height() + 12) + 12);
        box->show();
        // clicked is emitted for the user's action and not by setChecked, and the container as
        // context ends the connection when it is destroyed.
        if (onClick)
            QObject::connect(box, &QCheckBox::clicked, container, [onClick] { onClick(); });
    }
}

void SetFiscalDeviceBoxesChecked(QWidget* container, bool state)
{
    for (QCheckBox* c : deviceBoxes(container))
        if (c->isChecked() != state) {
            const QSignalBlocker quiet(c);
            c->setChecked(state);
        }
}

bool AnyFiscalDeviceChecked(const QWidget* container)
{
    for (const QCheckBox* c : deviceBoxes(container))
        if (c->isChecked())
            return true;
    return false;
}

QList<TCenterRespSum> GetCenterRespSums(fbsql::Transaction* tr, std::int64_t chequeId)
{
    TResults rows;
    // Centres sharing a name are merged into one row.
    SqlSelectRows(QStringLiteral("select NAME, sum(SUM_) as SUM_ from FRONT_GET_CENTR_RESP_SUMS(:CHECK_ID) group by NAME"),
                  {id(chequeId)}, rows, tr);
    QList<TCenterRespSum> sums;
    for (const TParams& r : rows)
        sums.append({r.value(0).toString(), fiscal::moneyValue(r.value(1))});
    return sums;
}

void FillCenterRespSums(QWidget* container, std::int64_t chequeId)
{
    if (!container)
        return;
    for (QWidget* w : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        delete w;
    const QList<TCenterRespSum> sums = GetCenterRespSums(nullptr, chequeId);
    for (int i = 0; i < sums.size(); ++i) {
        auto* name = new QLabel(sums[i].Name, container);
        auto* sum = new QLabel(QString::number(sums[i].Sum.toDouble(), 'f', 2), container);
        name->setObjectName(QStringLiteral("lCenterRespName%1_NTR").arg(i));
        sum->setObjectName(QStringLiteral("lCenterRespSum%1_NTR").arg(i));
        for (QLabel* l : {name, sum}) {
            QFont f = l->font();
            f.setPointSize(18);
            l->setFont(f);
            // Must follow the font change, because the placement below uses the resulting width
            // and height.
            l->adjustSize();
        }
        name->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        sum->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        const int top = i * (name->height() + 12) + 12;
        name->move(8, top);
        // The position is worked out once: in a container 300 wide a sum 60 wide starts at 232. If
        // the container is resized later, the sums stay put until the next fill.
        sum->move(container->width() - 8 - sum->width(), top);
        name->show();
        sum->show();
    }
}

}  // namespace tarvik
