// The Maria-301's sale: the lines in pieces, the totals cut to the cheque's sum, the
// cash, change, bonus and cheque-number lines under the receipt, and the close.
#include "tarvik/fiscal/automation/Maria301mtm.h"

#include "common/logging/event_viewer.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/fiscal/automation/maria_lines.h"
#include "tarvik/fiscal/cheque_pays.h"
#include "tarvik/fiscal/fiscal_context.h"
#include "tarvik/fiscal/fiscal_device.h"
#include "tarvik/fiscal/fiscal_dispatch.h"

#include <stdexcept>

namespace tarvik::fiscal {

namespace {

QString text(dataset::Query& q, const char* name)
{
    const auto f = q.findField(QLatin1String(name));
    return f && !f->isNull() ? f->asString() : QString();
}

QVariant value(dataset::Query& q, const char* name)
{
    const auto f = q.findField(QLatin1String(name));
    return f && !f->isNull() ? QVariant(f->asString()) : QVariant();
}

int number(dataset::Query& q, const char* name)
{
    const auto f = q.findField(QLatin1String(name));
    return f && !f->isNull() ? f->asInt() : 0;
}

QVariant id(std::int64_t v)
{
    return QVariant::fromValue<qlonglong>(v);
}

QString n(qint64 v)
{
    return QString::number(v);
}

QString flag(bool v)
{
    return v ? QStringLiteral("True") : QStringLiteral("False");
}

[[noreturn]] void raise(const QString& message)
{
    throw std::runtime_error(message.toStdString());
}

// Everything the server is told about one line, as the sale and the return send it.
struct LineValues {
    int tg = 0;
    int addTg = 0;
    qint64 price = 0;
    qint64 discountKind = -1;
    qint64 discount = 0;
    int articleCode = 0;
};

} // namespace

bool MariaPrintCheck(dataset::Query& lines, const TTerminalTransaction* TerminalPayInfo, double cash, double card,
                     double credit, std::int64_t chequeId, std::int64_t deviceId, Money& ChangeSum, bool FitnessCheck)
{
    const bool note = fiscalOptionInt(QStringLiteral("FISCAL_PRINT_NOTE")) == 1;
    QString header, footer;
    if (deviceId <= 0) {
        header = fiscalOptionString(QStringLiteral("F_HEADER"));
        footer = fiscalOptionString(QStringLiteral("F_FOOTER"));
    }
    qint64 fiscalCount = 1, allCount = 1;
    if (!FitnessCheck) {
        fiscalCount =
            SqlExecValue(QStringLiteral("select count(PL.ID) from Z$JOR_CHECKS_DT_S_F(:US, :WS, :ID) DT, "
                                        "DIC_PRICE_LIST PL, DIC_PRICE_LIST_GRP PLG where DT.REFUSE_TIME is null and "
                                        "DT.CODE = PL.ID and PLG.FISCAL_GROUP > 0 and PLG.ID = PL.GRP_ID and "
                                        "(DT.ROW_SUM > 0 or DT.ORIGIN_PRICE = 0)"),
                         {id(CurrentSession().UserID()), id(CurrentSession().WSID()), id(chequeId)})
                .toLongLong();
        allCount =
            SqlExecValue(QStringLiteral("select count(ID) from JOR_CHECKS_DT where HD_ID = :HD_ID"), {id(chequeId)})
                .toLongLong();
    }
    MariaLog(QStringLiteral("MariaFiscalCnt=") + n(fiscalCount));
    MariaLog(QStringLiteral("MariaAllCnt=") + n(allCount));

    const TFiscalParams device = GetFiscalParams(deviceId);
    MariaLog(QStringLiteral("TMaria301mtm.Create(%1);").arg(device.comNum));
    TMaria301mtm maria(device.comNum, static_cast<std::uint8_t>(device.useTcp), device.ip);
    MariaLog(QStringLiteral("TMaria301mtm.Create(%1) after").arg(device.comNum));
    IMariaAutomation& m = maria.m();
    MariaReceipt receipt(m);
    const auto bottom = [&](int line, int attribute, const QString& t) {
        m.call(QStringLiteral("SetCheckBottomLineEx"), {n(line), QStringLiteral("0"), n(attribute), t});
    };
    try {
        try {
            lines.first();
            MariaLog(QStringLiteral("record count = ") + n(lines.rowCount()));
            const QVariant clientId = value(lines, "CLIENT_ID");
            const QString clientName = text(lines, "CLIENT_CODE_NAME");
            const QVariant bonusPercent = value(lines, "CLIENT_BONUS_PERCENT");
            const Money bonusSaldo = fieldMoney(lines, QStringLiteral("CLIENT_BONUS_SALDO"));
            const QString num = text(lines, "NUM");
            bool opened = false;
            for (; !lines.eof(); lines.next()) {
                LineValues v;
                v.tg = number(lines, "TG");
                v.addTg = number(lines, "ADD_TG");
                const Money cnt = fieldMoney(lines, QStringLiteral("CNT"));
                const Money originPrice = fieldMoney(lines, QStringLiteral("ORIGIN_PRICE"));
                MariaLog(QStringLiteral("tg=%1 cnt=%2 price=%3")
                             .arg(v.tg)
                             .arg(cnt.toPlainString(), originPrice.toPlainString()));
                if (v.tg <= 0 || cnt <= Money() || originPrice <= Money())
                    continue;
                MariaLog(QStringLiteral("tg=%1 new position").arg(v.tg));
                if (v.tg == 100)
                    v.tg = 0;
                if (!opened) {
                    QString subdivision = QStringLiteral(" ");
                    if (note && !value(lines, "SUBDIV_NAME").isNull())
                        subdivision = text(lines, "SUBDIV_NAME");
                    if (!maria.Init())
                        raise(QStringLiteral("Не удолось подключиться к OLE-серверу M301Manager"));
                    MariaLog(QStringLiteral("OK"));
                    MariaLog(QStringLiteral("Maria - DayClrReport - LockPrinter"));
                    if (m.number(QStringLiteral("LockPrinter"), {QStringLiteral("3000")}) != 1)
                        raise(QStringLiteral("Принтер занят другим приложением. Попоробуйте позже"));
                    if (note && !header.isEmpty())
                        m.call(QStringLiteral("SetCheckHeadLine"), {header});
                    m.call(QStringLiteral("SetCheckBottomLine"), {QString()});
                    m.call(QStringLiteral("SetTaxesCalcMode"), {QStringLiteral("1")});
                    m.call(QStringLiteral("SetTableMode"), {QStringLiteral("1")});
                    if (!receipt.open(false, subdivision))
                        raise(QStringLiteral("Не удается открыть чек"));
                    opened = true;
                }
                // DISCOUNT_SUMM is what the line was reduced by; the server takes a
                // reduction as kind 1 and a surcharge as kind 0, in a sale as in a return.
                const qint64 d = MariaKopecks(fieldMoney(lines, QStringLiteral("DISCOUNT_SUMM")));
                v.discountKind = d == 0 ? -1 : d > 0 ? 1 : 0;
                v.discount = d < 0 ? -d : d;
                v.price = MariaKopecks(originPrice);
                const QString name = text(lines, "GOODS_NAME");
                v.articleCode =
                    GetFiscalCode(MariaLookupName(name), static_cast<std::uint8_t>(v.tg), originPrice, deviceId);
                const std::vector<qint64> pieces = MariaPieces(MariaThousandths(cnt));
                const bool split = pieces.size() > 1;
                const QString p = split ? QStringLiteral("1") : QStringLiteral("2");
                bool registered = true;
                for (const qint64 q : pieces) {
                    if (v.addTg > 0) {
                        MariaLog(p + QStringLiteral("maria.m.SetDoubledTaxCalcMode(%1, %2)").arg(v.addTg).arg(v.tg));
                        m.call(QStringLiteral("SetDoubledTaxCalcMode"), {n(v.addTg), n(v.tg)});
                        MariaLog(p + QStringLiteral("SetDoubledTaxCalcMode.Result=True"));
                    }
                    MariaLog(p + QStringLiteral("FiscalLineEx"));
                    if (!FitnessCheck) {
                        auto excises =
                            SqlOpenQuery(QStringLiteral("select EXCISE_BARCODE from GET_FISCAL_EXCISES(:ID)"),
                                         {id(value(lines, "ID").toLongLong())});
                        for (excises->first(); !excises->eof(); excises->next()) {
                            const QString code = excises->value(QStringLiteral("EXCISE_BARCODE")).toString();
                            MariaLog((split ? QString() : QStringLiteral("2")) + QStringLiteral("AddExciseStamp(") +
                                     code + QStringLiteral(")"));
                            m.call(QStringLiteral("AddExciseStamp"), {code});
                        }
                    }
                    QStringList args{name,      n(q),         n(v.price),       QStringLiteral("1"),
                                     n(v.tg),   n(v.addTg),   n(v.articleCode), n(v.discountKind),
                                     QString(), n(v.discount)};
                    if (fiscalOptionBool(QStringLiteral("FP_PRINT_BARCODE")) && !value(lines, "BARCODE").isNull())
                        args << text(lines, "BARCODE");
                    registered = m.call(QStringLiteral("FiscalLineEx"), args).toDouble() != 0;
                    MariaLog(p + QStringLiteral("FiscalLineEx.Result = ") + flag(registered));
                    if (!registered)
                        break;
                }
                if (!registered) {
                    MariaLog(QStringLiteral("not mariaFlag"));
                    receipt.abort();
                    MariaLog(QStringLiteral("raise"));
                    raise(MariaSaleFailed(text(lines, "CODE"), name, cnt.toPlainString(), originPrice.toPlainString()));
                }
            }

            const qint64 total = m.number(QStringLiteral("CheckSumm"));
            MariaLog(QStringLiteral("maria.m.CheckSumm = ") + n(total));
            qint64 kCash = MariaKopecks(cash), kCard = MariaKopecks(card), kCredit = MariaKopecks(credit);
            MariaLog(QStringLiteral("oplati i t.d."));
            if (total < kCash + kCard + kCredit) {
                // The last kind paid is cut so that the three add up to the device's total.
                if (kCredit > 0)
                    kCredit = total - kCash - kCard;
                else if (kCard > 0)
                    kCard = total - kCash;
                else
                    kCash = total;
            }
            MariaLog(QStringLiteral("mariaCash=%1 mariaCard=%2 mariacredit=%3").arg(kCash).arg(kCard).arg(kCredit));

            if (fiscalCount != allCount) {
                bottom(0, 0, QString());
                bottom(1, 0, QString());
            } else {
                MariaLog(QStringLiteral("proverka sdachi, nal=%1 and suma checka z inshimi oplatami=%2")
                             .arg(cash)
                             .arg(static_cast<double>(total - kCard - kCredit) / 100));
                MariaLog(QStringLiteral("PrintNote=") + flag(note));
                if (ChangeSum > Money()) {
                    const double tendered = cash + ChangeSum.toDouble();
                    if (fiscalOptionInt(QStringLiteral("FP_MARIA_CASH")) == 1) {
                        MariaLog(QStringLiteral("vivodim sumu nala=") + QString::number(tendered, 'f', 2));
                        bottom(0, 3, MariaAmountLine(fiscalMessage(QStringLiteral("cash")), tendered, 21, 21));
                    } else {
                        bottom(0, 0, QString());
                    }
                    if (fiscalOptionInt(QStringLiteral("FP_MARIA_CHANGE")) == 1) {
                        MariaLog(QStringLiteral("vivodim sumu sdachi") + ChangeSum.toPlainString());
                        bottom(
                            1, 3,
                            MariaAmountLine(fiscalMessage(QStringLiteral("delivery")), ChangeSum.toDouble(), 21, 21));
                    } else {
                        bottom(1, 0, QString());
                    }
                    ChangeSum = Money();
                } else {
                    bottom(0, 0, QString());
                    bottom(1, 0, QString());
                }
            }

            SendToEventViewer(QStringLiteral("bonuses"));
            const FiscalGlobalOptions global = fiscalGlobalOptions();
            if (note && global.bonusAutoCalc == 1 && clientId.toLongLong() != global.defClient) {
                const double docType = FitnessCheck ? 3 : 0;
                const auto paid = [&](int type) {
                    return SqlExecValue(QStringLiteral("select PAY_SUM from FRONT_PAYS_GET(:USER_ID, :WS_ID, :TYPE_, "
                                                       ":ID, :NOT_RESERV, :DOC_TYPE)"),
                                        {id(CurrentSession().UserID()), id(CurrentSession().WSID()), type, id(chequeId),
                                         0, docType})
                        .toDouble();
                };
                const double percent = bonusPercent.isNull() ? global.bonusPercent : bonusPercent.toDouble();
                const double accrued = (paid(0) + paid(1)) * percent / 100;
                const double saldo = bonusSaldo.toDouble() - GetFrontPaySum(3, false, nullptr, chequeId) + accrued;
                bottom(2, 0, QString(21, QLatin1Char(' ')));
                bottom(3, 0, clientName.trimmed());
                bottom(4, 0, MariaAmountLine(fiscalMessage(QStringLiteral("bonusresived")), accrued, 43, 43));
                bottom(5, 0, MariaAmountLine(fiscalMessage(QStringLiteral("bonussaldo")), saldo, 43, 43));
            } else {
                for (int line = 2; line <= 5; ++line)
                    bottom(line, 0, QString());
            }
            if (note) {
                bottom(6, 0, QString(21, QLatin1Char(' ')));
                bottom(7, 0,
                       num.isEmpty() ? QString()
                                     : fiscalMessage(QStringLiteral("checknumber")) + QLatin1Char(' ') + num);
                bottom(8, 0, footer);
            } else {
                for (int line = 6; line <= 8; ++line)
                    bottom(line, 0, QString());
            }

            MariaLog(QStringLiteral("maria.m.CloseCheckEx(%1, %2, %3, 0)").arg(kCash).arg(kCard).arg(kCredit));
            QStringList closeArgs{n(kCash), n(kCard), n(kCredit)};
            if (kCard > 0 && TerminalPayInfo && !TerminalPayInfo->RRN.isEmpty())
                closeArgs << QStringLiteral("0") << TerminalPayInfo->RRN;
            const qint64 code = receipt.close(closeArgs, QStringLiteral("1")).trimmed().toLongLong();
            MariaLog(QStringLiteral("CloseCheckEx.Result = ") + flag(code != 0) + QStringLiteral("   Code=") + n(code));
            maria.OpenCashBox();
            if (code == 0) {
                MariaLog(QStringLiteral("AbortCheck"));
                QString reason;
                try {
                    reason = m.call(QStringLiteral("LastErrorCode"), {});
                    m.call(QStringLiteral("AbortCheck"), {});
                } catch (const std::exception&) {
                    // The refused close is what the operator is told.
                }
                raise(QStringLiteral("CloseCheckEx: ") + (reason.isEmpty() ? QStringLiteral("0") : reason));
            }
            MariaLog(QStringLiteral("UnlockPrinter"));
            try {
                m.call(QStringLiteral("UnlockPrinter"), {});
            } catch (const std::exception&) {
                // The cheque is closed; the printer frees itself on Done.
            }
        } catch (const std::exception& e) {
            MariaLog(QStringLiteral("Error=") + QString::fromUtf8(e.what()));
            throw;
        }
    } catch (const ReceiptOutcomeUnknown&) {
        SendToEventViewer(QStringLiteral("Done"));
        maria.Finish();
        throw;
    } catch (...) {
        receipt.release();
        SendToEventViewer(QStringLiteral("Done"));
        maria.Finish();
        throw;
    }
    SendToEventViewer(QStringLiteral("Done"));
    maria.Finish();
    return true;
}

} // namespace tarvik::fiscal
