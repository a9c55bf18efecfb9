#include "tarvik/integrations/umPOSexim.h"

#include "common/fbexception/fbexception.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/UPanel.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/controls/progress_windows.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/integrations/uPosClient.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace tarvik::integrations {

QString MposText(const QString& key)
{
    if (TUDBDialogs* d = MainDialogs())
        return d->GetMessage(key);
    return GetMessageText(key);
}

// A progress window of the exchange sits in the lower right corner of the main window.
void PlaceProgress(QWidget* dialog, QWidget* progress)
{
    QWidget* main = dialog ? dialog->parentWidget() : nullptr;
    if (!main)
        return;
    const QRect g = main->frameGeometry();
    progress->move(g.left() + g.width() - progress->width(), g.top() + g.height() - progress->height());
}

namespace {

QVariant v64(std::int64_t v)
{
    return QVariant::fromValue<qlonglong>(v);
}

QVariant column(dataset::Query& q, const char* name)
{
    return q.value(QString::fromLatin1(name));
}

} // namespace

std::unique_ptr<IConnection> NewPosConnection()
{
    return std::make_unique<TConnection>();
}

QString DigitsOnlyBarcode(const QString& text)
{
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return QStringLiteral("0");
    return text;
}

void SetRecordField(IRecordset& rs, const QString& name, const QVariant& value)
{
    rs.SetFieldValue(name, value);
}

QVariant GetRecordField(const IRecordset& rs, const QString& name)
{
    return rs.FieldValue(name);
}

void PrepareCardRecordset(IRecordset& rs, qint64 highest)
{
    for (qint64 step : {999, 1999, 4999, 9999, 19999, 49999, 99999, 199999, 499999, 999999, 1999999, 4999999}) {
        if (highest <= step)
            break;
        rs.MoveTo(int(step));
        rs.MoveNext();
    }
}

TfmPOSexim::TfmPOSexim(QWidget* owner) : TfDicEditor(owner)
{
    setObjectName(QStringLiteral("fmPOSexim"));
    setWindowTitle(MposText(QStringLiteral("mposexim")));
    resize(430, 250);
    btOk->hide();
    btCancel->setText(MposText(QStringLiteral("mposclose")));
    btCancel->setObjectName(QStringLiteral("btClose"));
    auto* lStation = new QLabel(MposText(QStringLiteral("mposstation")), p);
    lStation->setObjectName(QStringLiteral("lStation"));
    lStation->setGeometry(12, 12, 100, 21);
    cbMPOS = new QComboBox(p);
    cbMPOS->setObjectName(QStringLiteral("cbMPOS"));
    cbMPOS->setGeometry(116, 12, 300, 24);
    auto* lSection = new QLabel(MposText(QStringLiteral("mpossection")), p);
    lSection->setObjectName(QStringLiteral("lSection"));
    lSection->setGeometry(12, 44, 100, 21);
    lDBSection = new QLabel(p);
    lDBSection->setObjectName(QStringLiteral("lDBSection"));
    lDBSection->setGeometry(116, 44, 300, 21);
    auto* lAddress = new QLabel(MposText(QStringLiteral("mposaddress")), p);
    lAddress->setObjectName(QStringLiteral("lAddress"));
    lAddress->setGeometry(12, 68, 100, 21);
    lDBAddress = new QLabel(p);
    lDBAddress->setObjectName(QStringLiteral("lDBAddress"));
    lDBAddress->setGeometry(116, 68, 300, 21);
    btExportGoods = new QPushButton(MposText(QStringLiteral("mposexportgoods")), p);
    btExportGoods->setObjectName(QStringLiteral("btExportGoods"));
    btExportGoods->setGeometry(12, 100, 404, 27);
    btExportDiscountCards = new QPushButton(MposText(QStringLiteral("mposexportcards")), p);
    btExportDiscountCards->setObjectName(QStringLiteral("btExportDiscountCards"));
    btExportDiscountCards->setGeometry(12, 132, 404, 27);
    btImportProtocols = new QPushButton(MposText(QStringLiteral("mposimportprotocols")), p);
    btImportProtocols->setObjectName(QStringLiteral("btImportProtocols"));
    btImportProtocols->setGeometry(12, 164, 404, 27);
    pb = new QProgressBar(p);
    pb->setObjectName(QStringLiteral("pb"));
    pb->setGeometry(12, 196, 404, 14);
    pb->setTextVisible(false);
    pb->hide();
    connect(cbMPOS, &QComboBox::currentIndexChanged, this, [this] { cbMPOSChange(); });
    // An exchange that fails shows its error and leaves the dialog as it was.
    const auto guarded = [this](void (TfmPOSexim::*handler)()) {
        return [this, handler] {
            try {
                (this->*handler)();
            } catch (const UFBException& e) {
                SetBusy(false);
                MainDialogsOrOwn().Error(e.message(), e.NativMessage);
            }
        };
    };
    connect(btExportGoods, &QPushButton::clicked, this, guarded(&TfmPOSexim::btExportGoodsClick));
    connect(btExportDiscountCards, &QPushButton::clicked, this, guarded(&TfmPOSexim::btExportDiscountCardsClick));
    connect(btImportProtocols, &QPushButton::clicked, this, guarded(&TfmPOSexim::btImportProtocolsClick));
}

TfmPOSexim::~TfmPOSexim() = default;

// The controls are disabled rather than the window, so that the messages the exchange
// shows over it can still be answered.
void TfmPOSexim::SetBusy(bool busy)
{
    p->setEnabled(!busy);
    pDlg->setEnabled(!busy);
}

void TfmPOSexim::FormCreate()
{
    TfDicEditor::FormCreate();
    LoadStations();
    lDBSection->clear();
    lDBAddress->clear();
}

void TfmPOSexim::LoadStations()
{
    auto tr = CreateMainWriteTransaction();
    TResults rows;
    SqlSelectRows(
        QStringLiteral(
            "select ID, NAME, (select RESULT from WS_OPTION_GET('MPOS_SECTION_NAME', ID)) as MPOS_SECTION_NAME, "
            "(select RESULT from WS_OPTION_GET('MPOS_PASS', ID)) as MPOS_PASS, (select RESULT from "
            "WS_OPTION_GET('MPOS_IP', ID)) as MPOS_IP, (select RESULT from WS_OPTION_GET('MPOS_PORT', ID)) as "
            "MPOS_PORT, "
            "(select RESULT from WS_OPTION_GET('MPOS_TIMEOUT', ID)) as MPOS_TIMEOUT from SEC_WORKSTATIONS_LIST where "
            "(select "
            "RESULT from WS_OPTION_GET('IS_RESTAURANT_FRONT', ID)) = 2"),
        {}, rows, tr.get());
    tr->commit();
    const QSignalBlocker block(cbMPOS);
    cbMPOS->clear();
    m_stations.clear();
    for (const QVariantList& r : rows) {
        const QString port = r.value(5).toString().trimmed();
        const QString timeOut = r.value(6).toString().trimmed();
        if (port.isEmpty() || timeOut.isEmpty())
            continue;
        m_stations.push_back(std::make_unique<TmPOS>(r.value(0).toLongLong(), r.value(2).toString(),
                                                     r.value(3).toString(), r.value(4).toString(), port.toInt(),
                                                     timeOut.toInt()));
        cbMPOS->addItem(r.value(1).toString(), int(m_stations.size() - 1));
    }
    cbMPOS->setCurrentIndex(-1);
}

const TmPOS* TfmPOSexim::chosen() const
{
    const int i = cbMPOS->currentIndex();
    if (i < 0)
        return nullptr;
    return m_stations.at(std::size_t(cbMPOS->itemData(i).toInt())).get();
}

void TfmPOSexim::cbMPOSChange()
{
    const TmPOS* s = chosen();
    lDBSection->setText(s ? s->SECTION_NAME : QString());
    lDBAddress->setText(s ? s->Ip + QLatin1Char(':') + QString::number(s->Port) : QString());
}

void TfmPOSexim::btExportGoodsClick()
{
    const TmPOS* s = chosen();
    if (!s)
        return;
    const int n = ExportGoodsToStation(*s);
    MainDialogsOrOwn().Information(MposText(QStringLiteral("recexported")).replace(QStringLiteral("%d"), QString::number(n)));
}

void TfmPOSexim::btExportDiscountCardsClick()
{
    const TmPOS* s = chosen();
    if (!s)
        return;
    const int n = ExportCardsToStation(*s);
    MainDialogsOrOwn().Information(MposText(QStringLiteral("recexported")).replace(QStringLiteral("%d"), QString::number(n)));
}

void TfmPOSexim::btImportProtocolsClick()
{
    if (const TmPOS* s = chosen())
        ImportStationProtocols(*s);
}

int TfmPOSexim::ExportGoodsToStation(const TmPOS& station)
{
    auto tr = CreateMainWriteTransaction();
    auto q = SqlOpenQuery(QStringLiteral("select * from GET_GOODS_FOR_MPOS(:USER_ID, :WS_ID, :STATION_ID)"),
                          {v64(CurrentSession().UserID()), v64(CurrentSession().WSID()), v64(station.ID)}, tr.get());
    q->fetchAll();
    if (q->isEmpty())
        return 0;
    auto progress = std::make_unique<TfProgress>();
    progress->ShowFirstGauge();
    PlaceProgress(this, progress.get());
    progress->setWindowTitle(MposText(QStringLiteral("exportgoods")));
    SetBusy(true);
    progress->gFirstProgress->setMinimum(0);
    progress->gFirstProgress->setMaximum(
        SqlExecValue(
            QStringLiteral("select count(G.ID) from GET_CHILD_NODES('dic_price_list', 'SUBDIVISION_ID', "
                           "(select RESULT from WS_OPTION_GET('PRICE_LIST_ID', :WS_ID)), 1) GCN, DIC_GOODS G, "
                           "DIC_PRICE_LIST PL, DIC_PRICE_LIST_GRP PLG where GCN.ID <> 0 and PL.GOODS_ID = G.ID "
                           "and PLG.ID = PL.GRP_ID and GCN.ID = PL.GRP_ID and PL.IS_ACTIVE = 1"),
            {v64(station.ID)}, tr.get())
            .toInt());
    progress->gFirstProgress->setValue(0);
    progress->show();
    std::unique_ptr<IConnection> pos = NewPosConnection();
    int count = 0;
    try {
        pos->Connect1(station.SECTION_NAME, station.PASS, station.Ip, quint16(station.Port), station.TimeOut);
        pos->ConnectNow();
        std::shared_ptr<IRecordset> goods = pos->CreateRecordset(kPosGoodsList, QString());
        for (q->first(); !q->eof(); q->next()) {
            ++count;
            bool bad = false;
            for (int n = 0; n < 15; ++n) {
                const QVariant d = q->value(QStringLiteral("DISCOUNT%1").arg(n));
                if (!d.isNull() && d.toDouble() >= 100) {
                    MainDialogsOrOwn().Error(MposText(QStringLiteral("scalevalueerror")), column(*q, "NAME").toString());
                    bad = true;
                }
            }
            if (!bad && column(*q, "PRICE").toDouble() > 999999.99) {
                const bool goOn =
                    MainDialogsOrOwn().Confirm(MposText(QStringLiteral("wrongmposprice1")) + column(*q, "NAME").toString() +
                                      MposText(QStringLiteral("wrongmposprice2")) + column(*q, "ARTICLE").toString() +
                                      QStringLiteral("\r\n") + MposText(QStringLiteral("wrongmposprice3")));
                if (!goOn)
                    break;
                // Yes goes on with the next rows; the station cannot take this price.
                bad = true;
            }
            if (!bad) {
                goods->Append();
                {
                    auto own = CreateMainWriteTransaction();
                    SqlExecValue(QStringLiteral("update or insert into MPOS_GOODS(MPOS_ID, GOODS_ID, SUBDIVISION_ID) "
                                                "values(:MPOS_ID, :GOODS_ID, :SUBDIVISION_ID)"),
                                 {v64(station.ID), column(*q, "LOCALCODE"), column(*q, "SUBDIVISION_ID")}, own.get());
                    own->commit();
                }
                SetRecordField(*goods, QStringLiteral("Department"), column(*q, "DEPARTMENT").toInt());
                for (const char* f : {"Tax", "Dividable", "LocalCode"})
                    SetRecordField(*goods, QString::fromLatin1(f),
                                   q->value(QString::fromLatin1(f).toUpper()).toString());
                SetRecordField(*goods, QStringLiteral("BarCode"), DigitsOnlyBarcode(column(*q, "BARCODE").toString()));
                for (const char* f : {"Name", "Count", "Price", "Count0", "Price0", "Count1", "Price1"})
                    SetRecordField(*goods, QString::fromLatin1(f),
                                   q->value(QString::fromLatin1(f).toUpper()).toString());
                for (int n = 0; n < 15; ++n) {
                    const QVariant d = q->value(QStringLiteral("DISCOUNT%1").arg(n));
                    SetRecordField(*goods, QStringLiteral("Discount%1").arg(n),
                                   d.isNull() ? QString() : QString::number(qRound64(d.toDouble() * 100)));
                }
                goods->Post();
            }
            progress->gFirstProgress->setValue(progress->gFirstProgress->value() + 1);
            QCoreApplication::processEvents();
        }
        // Every row of the query counts, the skipped ones too.
        for (; !q->eof(); q->next())
            ++count;
        progress->gFirstProgress->setValue(progress->gFirstProgress->maximum());
        goods->SaveAs(QStringLiteral("Goods.Pgl"));
        pos->UploadGoodsList();
        pos->FinishTask();
        pos->Disconnect();
    } catch (...) {
        pos->Disconnect();
        SetBusy(false);
        throw;
    }
    q.reset();
    tr->commit();
    progress.reset();
    SetBusy(false);
    QApplication::setActiveWindow(this);
    MainDialogsOrOwn().Information(MposText(QStringLiteral("exportgoodsfinished")));
    return count;
}

int TfmPOSexim::ExportCardsToStation(const TmPOS& station)
{
    auto tr = CreateMainWriteTransaction();
    TResults rows;
    SqlSelectRows(QStringLiteral("select * from GET_CLIENTS_FOR_MPOS(:STATION_ID) order by NUM"), {v64(station.ID)},
                  rows, tr.get());
    tr->commit();
    if (rows.isEmpty())
        return 0;
    pb->setValue(0);
    pb->setMaximum(int(rows.size()));
    // The procedure's numbers are texts: the highest card is the highest whole number.
    qint64 highest = -1;
    for (const QVariantList& r : rows) {
        bool ok = false;
        const qint64 n = r.value(0).toString().trimmed().toLongLong(&ok);
        if (ok && n > highest)
            highest = n;
    }
    std::unique_ptr<IConnection> pos = NewPosConnection();
    try {
        pos->Connect1(station.SECTION_NAME, station.PASS, station.Ip, quint16(station.Port), station.TimeOut);
        pos->ConnectNow();
        std::shared_ptr<IRecordset> cards = pos->CreateRecordset(kPosDiscountCards, QString());
        if (highest >= 0)
            PrepareCardRecordset(*cards, highest);
        for (const QVariantList& r : rows) {
            const QString num = r.value(0).toString().trimmed();
            bool ok = false;
            const int n = num.toInt(&ok);
            bool moved = ok;
            if (ok) {
                try {
                    cards->MoveTo(n);
                } catch (const UFBException&) {
                    moved = false;
                }
            }
            if (!moved) {
                MainDialogsOrOwn().Error(MposText(QStringLiteral("clientuidnotnumber")) + QLatin1Char('"') + num +
                                QLatin1Char('"'));
                pos->Disconnect();
                return 0;
            }
            cards->Edit();
            SetRecordField(*cards, QStringLiteral("CardGroup"), r.value(1).toInt() - 1);
            cards->Post();
            pb->setValue(pb->value() + 1);
            QCoreApplication::processEvents();
        }
        cards->Save();
        pos->UploadDiscountCards();
        pos->FinishTask();
        pos->Disconnect();
    } catch (...) {
        pos->Disconnect();
        throw;
    }
    return int(rows.size());
}

void ShowPOSexim(QWidget* owner)
{
    auto w = std::make_unique<TfmPOSexim>(owner);
    w->exec();
}

} // namespace tarvik::integrations
