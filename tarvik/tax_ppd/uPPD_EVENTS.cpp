#include "tarvik/tax_ppd/uPPD_EVENTS.h"

#include "common/logging/event_viewer.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/controls/more_controls.h"
#include "tarvik/controls/progress_windows.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/screen_windows.h"
#include "tarvik/core/session.h"
#include "tarvik/forms/uDATE_FROM_TO.h"
#include "tarvik/tax_ppd/ppd_progress.h"
#include "tarvik/tax_ppd/uPPDExchange.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

#include <memory>

namespace tarvik::ppd {

namespace {

QString M(const QString& key)
{
    return PPDMessage(key);
}

// The server address of the global options.
QString serverAddress()
{
    return SqlExecValue(QStringLiteral("select URL_SERVER_PPD from CFG_GLOBAL_OPTIONS where ID = 1")).toString();
}

// Frees the progress window and lets the exchange forget it.
struct ProgressGuard {
    TfProgress* window;
    ~ProgressGuard()
    {
        setPPDProgress(nullptr);
        delete window;
    }
};

} // namespace

QString PPDDeviceCaption(const QString& name, const QString& showSerial)
{
    return name + QLatin1String("  (") + showSerial + QLatin1Char(')');
}

TfPPD_EVENTS::TfPPD_EVENTS(QWidget* owner) : TfTemplateEx(owner)
{
    setObjectName(QStringLiteral("fPPD_EVENTS"));
    setWindowTitle(M(QStringLiteral("ppddevices")));
    resize(420, 300);
    clbKasses = new QListWidget(this);
    clbKasses->setObjectName(QStringLiteral("clbKasses"));
}

void TfPPD_EVENTS::FormCreate()
{
    TfTemplateEx::FormCreate();
    CreateDlgPanel();
    btSelectAll = new QPushButton(M(QStringLiteral("ppdselectall")), pDlg);
    btSelectAll->setObjectName(QStringLiteral("btSelectAll"));
    btSelectAll->setGeometry(4, btOk->y(), 150, btOk->height());
    connect(btSelectAll, &QPushButton::clicked, this, &TfPPD_EVENTS::SelectAllDevices);
    clbKasses->setGeometry(0, 0, width(), height() - pDlg->height());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(clbKasses, 1);
    layout->addWidget(pDlg);
    pDlg->setFixedHeight(30);
    TreadStoped = false;
    ErrorCode = 0;
    ResultCode = 0;
}

void TfPPD_EVENTS::LoadDevices(bool greenListOnly)
{
    const QString sql = QStringLiteral("select ID, NAME, SERIAL_NUMBER, FISCAL_NUMBER, CONDITION, IS_ACTIVE, SHOW_SERIAL"
                                       " from CFG_PPD_DEVICES") +
                        (greenListOnly ? QStringLiteral(" where GREEN_LIST = 1") : QString());
    TResults rows;
    SqlSelectRows(sql, {}, rows);
    for (const QVariantList& r : rows) {
        TDevice d;
        d.ID = r.value(0).toInt();
        d.name = r.value(1).toString();
        d.SN = r.value(2).toString();
        d.FN = r.value(3).toString();
        d.COND = r.value(4).toString();
        d.ST = r.value(5).toInt();
        Devices << d;
        auto* item = new QListWidgetItem(PPDDeviceCaption(d.name, r.value(6).toString()), clbKasses);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
}

void TfPPD_EVENTS::SelectAllDevices()
{
    for (int i = 0; i < clbKasses->count(); ++i)
        clbKasses->item(i)->setCheckState(Qt::Checked);
}

QList<TDevice> TfPPD_EVENTS::CheckedDevices() const
{
    QList<TDevice> out;
    for (int i = 0; i < clbKasses->count() && i < Devices.size(); ++i)
        if (clbKasses->item(i)->checkState() == Qt::Checked)
            out << Devices.at(i);
    return out;
}

int TfPPD_EVENTS::ShowSelf()
{
    return exec();
}

TfProgress* ShowPPDProgress(const QString& messageKey, QWidget* owner)
{
    auto* p = new TfProgress(owner);
    p->setWindowTitle(M(messageKey));
    p->lMain->setText(M(messageKey));
    if (QWidget* main = owner ? owner->window() : nullptr)
        p->move(main->geometry().center() - p->rect().center());
    p->show();
    setPPDProgress(p);
    QCoreApplication::processEvents();
    return p;
}

void PPDGetChecks(QWidget* owner)
{
    TUDBDialogs& dlg = MainDialogsOrOwn();
    // The imported documents need an employee and a client.
    if (CurrentSession().EmployeeID().isNull()) {
        dlg.Error(M(QStringLiteral("curremploynull")));
        return;
    }
    if (SqlExecValue(QStringLiteral("select DEF_CLIENT from GLOBAL_OPTIONS_GET")).isNull()) {
        dlg.Error(M(QStringLiteral("defclientnull")));
        return;
    }
    CapturePPDConnection();
    TPPDContainer ppc(serverAddress(), PPDConnection());
    TfPPD_EVENTS devices(owner);
    devices.ensureCreated();
    devices.LoadDevices(true);
    if (devices.Devices.isEmpty()) {
        dlg.Warning(M(QStringLiteral("nocasessingreenlist")));
        return;
    }
    devices.SelectAllDevices();

    TfDATE_FROM_TO dates(owner);
    dates.ensureCreated();
    auto* choose = new QPushButton(M(QStringLiteral("ppdselectcass")), &dates);
    choose->setObjectName(QStringLiteral("btSelectCass"));
    const QRect to = dates.edDATETIME_TO->geometry();
    choose->setGeometry(to.left(), to.bottom() + 1 + 5, to.width(), to.height());
    QObject::connect(choose, &QPushButton::clicked, &devices, [&devices] { devices.ShowSelf(); });
    dates.resize(dates.width(), 147);
    QStringList ids;
    for (const TDevice& d : devices.CheckedDevices())
        ids << QString::number(d.ID);
    const QVariant last = SqlExecValue(QStringLiteral("select DATE_TIME from Z$PPD_GET_LAST_DATE(:PPD_IDS)"),
                                       {ids.join(QLatin1Char(','))});
    dates.edDATETIME_FROM->SetValue(last.isNull() ? QVariant() : last);
    dates.edDATETIME_TO->SetValue(QDateTime::currentDateTime());
    dates.setWindowTitle(M(QStringLiteral("ppdloadchecksdate")));
    if (dates.exec() != QDialog::Accepted)
        return;
    const QList<TDevice> chosen = devices.CheckedDevices();
    if (chosen.isEmpty())
        return;
    {
        ProgressGuard progress{ShowPPDProgress(QStringLiteral("loadingchecks"), owner)};
        ppc.GetChecksFromDevices(dates.edDATETIME_FROM->Value(), dates.edDATETIME_TO->Value(), chosen);
    }
    SendToEventViewer(QStringLiteral("закрытие окна"));
    if (PPDResultText() == QLatin1String("OK"))
        dlg.Information(M(QStringLiteral("getcheckok")));
    else
        dlg.Error(M(QStringLiteral("getcheckerr")), PPDResultText());
    SendToEventViewer(QStringLiteral("ОК"));
}

void PPDGetGreenList(QWidget* owner)
{
    CapturePPDConnection();
    TPPDContainer ppc(serverAddress(), PPDConnection());
    {
        ProgressGuard progress{ShowPPDProgress(QStringLiteral("checkinggreenlist"), owner)};
        ppc.GetGreenList();
    }
    TUDBDialogs& dlg = MainDialogsOrOwn();
    if (PPDResultText() == QLatin1String("notsimple"))
        dlg.Warning(M(QStringLiteral("difgreenlist")));
    else if (PPDResultText() == QLatin1String("simple"))
        dlg.Information(M(QStringLiteral("samegreenlist")));
    else
        dlg.Error(M(QStringLiteral("getgreenlisterr")), PPDResultText());
}

void PPDSendGoods(QWidget* owner)
{
    CapturePPDConnection();
    TPPDContainer ppc(serverAddress(), PPDConnection());
    TfPPD_EVENTS devices(owner);
    devices.ensureCreated();
    devices.LoadDevices(true);
    devices.SelectAllDevices();
    const QList<TDevice> chosen = devices.CheckedDevices();
    if (chosen.isEmpty())
        return;
    TfDATE_FROM_TO dates(owner);
    dates.ensureCreated();
    dates.edDATETIME_TO->hide();
    dates.lDATE_TIME_TO->hide();
    dates.resize(dates.width(), dates.height() - 25);
    dates.edDATETIME_FROM->SetValue(GetServerDateTime());
    dates.setWindowTitle(M(QStringLiteral("ppdnewgoodsdate")));
    if (dates.exec() != QDialog::Accepted)
        return;
    {
        ProgressGuard progress{ShowPPDProgress(QStringLiteral("sendingdicgoods"), owner)};
        ppc.SendGoodsList(chosen, dates.edDATETIME_FROM->Value().toDateTime());
    }
    if (PPDResultText() == QLatin1String("OK"))
        MainDialogsOrOwn().Information(M(QStringLiteral("sendgoodstok")));
    else
        MainDialogsOrOwn().Error(M(QStringLiteral("sendgoodsterr")), PPDResultText());
}

void PPDSendGreenList(QWidget* owner)
{
    CapturePPDConnection();
    TPPDContainer ppc(serverAddress(), PPDConnection());
    TfPPD_EVENTS devices(owner);
    devices.ensureCreated();
    devices.LoadDevices(false);
    devices.SelectAllDevices();
    {
        ProgressGuard progress{ShowPPDProgress(QStringLiteral("sendinggreenlist"), owner)};
        SendToEventViewer(QStringLiteral("ppc.SendGreenList(SendDevices)"));
        ppc.SendGreenList(devices.CheckedDevices());
        SendToEventViewer(QStringLiteral("fProgress.Close"));
    }
    if (PPDResultText() == QLatin1String("OK"))
        MainDialogsOrOwn().Information(M(QStringLiteral("sendgreenlistok")));
    else
        MainDialogsOrOwn().Error(M(QStringLiteral("sendgreenlisterr")), PPDResultText());
}

TfPPD_LOG_DATES::TfPPD_LOG_DATES(QWidget* owner) : TfTemplateEx(owner)
{
    setObjectName(QStringLiteral("fPPD_LOG_DATES"));
    setWindowTitle(M(QStringLiteral("ppdlogdates")));
    resize(640, 420);
    frPPD_LOG_DATES = new QTableWidget(this);
    frPPD_LOG_DATES->setObjectName(QStringLiteral("frPPD_LOG_DATES"));
    frPPD_LOG_DATES->setEditTriggers(QAbstractItemView::NoEditTriggers);
    frPPD_LOG_DATES->setSelectionBehavior(QAbstractItemView::SelectRows);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frPPD_LOG_DATES);
}

void TfPPD_LOG_DATES::FormCreate()
{
    TfTemplateEx::FormCreate();
    TResults rows;
    SqlSelectRows(QStringLiteral("select D.NAME, L.DATE_FROM, L.DATE_TO, L.IMPORT_TIME from PPD_LOG_CHECKS_DATES L"
                                 " left join CFG_PPD_DEVICES D on D.ID = L.DEVICE_ID order by L.DATE_FROM, L.ID"),
                  {}, rows);
    frPPD_LOG_DATES->setColumnCount(4);
    frPPD_LOG_DATES->setHorizontalHeaderLabels(
        {M(QStringLiteral("ppdlogdevice")), M(QStringLiteral("ppdlogfrom")), M(QStringLiteral("ppdlogto")),
         M(QStringLiteral("ppdlogimported"))});
    frPPD_LOG_DATES->setRowCount(int(rows.size()));
    const QLocale locale;
    for (int i = 0; i < rows.size(); ++i)
        for (int c = 0; c < 4; ++c) {
            const QVariant v = rows.at(i).value(c);
            const QString text = c == 0 ? v.toString() : locale.toString(v.toDateTime(), QLocale::ShortFormat);
            frPPD_LOG_DATES->setItem(i, c, new QTableWidgetItem(text));
        }
    frPPD_LOG_DATES->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
}

void TfPPD_LOG_DATES::ShowPPDLogDates(QWidget* owner)
{
    TfPPD_LOG_DATES f(owner);
    f.ensureCreated();
    f.exec();
}

void InstallPPDActions()
{
    MainMenuWindows& w = mainMenuWindows();
    if (w.ppdAction)
        return;
    w.ppdAction = [](QWidget* owner, const QString& action) {
        if (PPDExchangeRunning())
            return;
        if (action == QLatin1String("acPPR_SERVER_GetChecks"))
            PPDGetChecks(owner);
        else if (action == QLatin1String("acPPR_SERVER_GetGreenList"))
            PPDGetGreenList(owner);
        else if (action == QLatin1String("acPPR_SERVER_SendGoods"))
            PPDSendGoods(owner);
        else if (action == QLatin1String("acPPD_Server_SendGreenList"))
            PPDSendGreenList(owner);
        else if (action == QLatin1String("acSHOW_PPD_LOG_DATES"))
            TfPPD_LOG_DATES::ShowPPDLogDates(owner);
    };
}

} // namespace tarvik::ppd
