#include "tarvik/hotel/hotel_cheque_lines.h"

#include "common/dataset/update_sql.h"
#include "tarvik/catalogues/editor_controls.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/hotel/hotel_catalogues.h"
#include "tarvik/hotel/hotel_cheque_rules.h"
#include "tarvik/hotel/hotel_sum_dialog.h"
#include "tarvik/hotel/reservation_line_editor.h"
#include "tarvik/hotel/reservation_line_shared.h"
#include "tarvik/reports/report_hosts.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>


namespace tarvik {

using namespace reservation_line;

namespace {

uGeoGrid::TfrGrid* frameOn(QWidget* page, const char* name, const QRect& r)
{
    auto* f = new uGeoGrid::TfrGrid(page);
    f->setObjectName(QLatin1String(name));
    f->setGeometry(r);
    f->setCaptionVisible(false);
    return f;
}

QVariantList valuesOf(const QVariant& id, const QVariant& cheque, const QVariant& accom, std::int64_t sum,
                      std::int64_t base, std::int64_t sale, std::int64_t tt)
{
    return {id, cheque, accom, QVariant(), moneyText(sum), moneyText(base), moneyText(sale), moneyText(tt)};
}

} // namespace

HotelChequeLines::HotelChequeLines(TfJOR_HT_RESERVATION_DT_EDITOR* editor) : QObject(editor), m_editor(editor)
{
    QWidget* p = editor->tsChecks;
    catalogue_controls::label(p, "lOutstanding", FormMessage(QStringLiteral("outstandingservices")), 4, 4, 440);
    frHT_OUTSTANDING_SERVICE = frameOn(p, "frHT_OUTSTANDING_SERVICE", QRect(4, 22, 440, 330));
    catalogue_controls::label(p, "lOtherUnpayed", FormMessage(QStringLiteral("otherunpayedcheques")), 4, 358, 440);
    frUNPAYS_OTHER_SERV = frameOn(p, "frUNPAYS_OTHER_SERV", QRect(4, 376, 440, 208));
    editor->frJOR_HT_CHECKS->setGeometry(500, 4, 484, 286);
    catalogue_controls::label(p, "lChequeLines", FormMessage(QStringLiteral("chequelines")), 500, 294, 484);
    frJOR_HT_CHECKS_DT = frameOn(p, "frJOR_HT_CHECKS_DT", QRect(500, 312, 484, 272));
    auto button = [p](const char* name, const char* caption, int y) {
        auto* b = new QPushButton(QString::fromUtf8(caption), p);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(450, y, 44, 36);
        return b;
    };
    btAdd = button("btAdd_NTR", ">", 120);
    btAddAll = button("btAddAll_NTR", ">>", 162);
    btRemove = button("btRemove_NTR", "<", 220);
    btRemoveAll = button("btRemoveAll_NTR", "<<", 262);
    btAddOther = button("btAddOther_NTR", ">", 440);
    connect(btAddOther, &QPushButton::clicked, this, [this] { guarded([this] { AddOther(); }); });
    connect(btAdd, &QPushButton::clicked, this, [this] { guarded([this] { MoveOne(true); }); });
    connect(btAddAll, &QPushButton::clicked, this, [this] { guarded([this] { MoveAll(true); }); });
    connect(btRemove, &QPushButton::clicked, this, [this] { guarded([this] { MoveBack(); }); });
    acPrint = new QAction(QStringLiteral("acPrint"), this);
    acPrint->setObjectName(QStringLiteral("acPrint"));
    acPrint->setShortcut(QKeySequence(Qt::Key_F6));
    editor->frJOR_HT_CHECKS->pm->addAction(acPrint);
    connect(acPrint, &QAction::triggered, this, [this] { guarded([this] { PrintHotelCheque(4); }); });
    connect(btRemoveAll, &QPushButton::clicked, this, [this] { guarded([this] { MoveAllBack(); }); });
}

void HotelChequeLines::setUpFrames(fbsql::Transaction* work)
{
    m_work = work;
    for (uGeoGrid::TfrGrid* f : {frHT_OUTSTANDING_SERVICE, frJOR_HT_CHECKS_DT, frUNPAYS_OTHER_SERV}) {
        f->setTr(work);
        f->setTru(work);
        f->setAutoCommit(false);
        f->setCanInsert(false);
        f->setCanUpdate(false);
        f->setCanDelete(false);
    }
    frJOR_HT_CHECKS_DT->setDataTableName(QStringLiteral("JOR_HT_CHECKS"));
    frJOR_HT_CHECKS_DT->setGenerator(QStringLiteral("GEN_JOR_HT_CHECKS_DT_ID"));
    frHT_OUTSTANDING_SERVICE->BeforeOpen = [this](dataset::Query& q) {
        const QVariant line = m_editor->DataSource()->value(QStringLiteral("ID"));
        q.setParam(QStringLiteral("ID"), line);
        q.setParam(QStringLiteral("FILTER_"),
                   m_editor->IsGroupView() ? QVariant() : QVariant(QStringLiteral("ID = %1").arg(line.toLongLong())));
    };
    frUNPAYS_OTHER_SERV->BeforeOpen = [this](dataset::Query& q) {
        q.setParam(QStringLiteral("ID"), m_editor->DataSource()->value(QStringLiteral("ID")));
    };
    frJOR_HT_CHECKS_DT->BeforeOpen = [this](dataset::Query& q) {
        dataset::Query* cheques = m_editor->frJOR_HT_CHECKS->qr();
        q.setParam(QStringLiteral("ID"), cheques && cheques->isActive() && m_editor->frJOR_HT_CHECKS->hasRows()
                                             ? cheques->value(QStringLiteral("ID"))
                                             : QVariant::fromValue<qlonglong>(-1));
    };
    m_editor->frJOR_HT_CHECKS->AfterScroll = [this](dataset::Query&) {
        if (frJOR_HT_CHECKS_DT->qr() && frJOR_HT_CHECKS_DT->qr()->isActive())
            frJOR_HT_CHECKS_DT->Refresh();
    };
}

void HotelChequeLines::refresh()
{
    for (uGeoGrid::TfrGrid* f : {frHT_OUTSTANDING_SERVICE, frJOR_HT_CHECKS_DT, frUNPAYS_OTHER_SERV}) {
        if (f->qr() && f->qr()->isActive())
            f->Refresh();
        else
            f->Open();
    }
}

bool HotelChequeLines::chequeOpen() const
{
    uGeoGrid::TfrGrid* cheques = m_editor->frJOR_HT_CHECKS;
    return cheques->hasRows() && cheques->qr()->value(QStringLiteral("DOC_STATE")).toInt() < 1;
}

void HotelChequeLines::insertLine(const QVariant& accomId, std::int64_t sum, std::int64_t base, std::int64_t sale,
                                  std::int64_t touristFee)
{
    const QString sql = frJOR_HT_CHECKS_DT->qr()->updateObject()->insertSql();
    const QVariant id = QVariant::fromValue<qlonglong>(GenID(frJOR_HT_CHECKS_DT->Generator(), 1));
    SqlExecValue(sql,
                 valuesOf(id, m_editor->frJOR_HT_CHECKS->qr()->value(QStringLiteral("ID")), accomId, sum, base, sale,
                          touristFee),
                 m_work);
}

void HotelChequeLines::refreshAll()
{
    const QVariant cheque = m_editor->frJOR_HT_CHECKS->hasRows()
                                ? m_editor->frJOR_HT_CHECKS->qr()->value(QStringLiteral("ID"))
                                : QVariant();
    m_editor->frJOR_HT_CHECKS->Refresh();
    if (cheque.isValid())
        m_editor->frJOR_HT_CHECKS->qr()->locate(QStringLiteral("ID"), {cheque});
    frJOR_HT_CHECKS_DT->Refresh();
    frHT_OUTSTANDING_SERVICE->Refresh();
    frUNPAYS_OTHER_SERV->Refresh();
    m_editor->RefreshSaldo();
}

void HotelChequeLines::AddOther()
{
    if (!frUNPAYS_OTHER_SERV->hasRows() || !chequeOpen())
        return;
    dataset::Query* item = frUNPAYS_OTHER_SERV->qr();
    struct Refresh {
        HotelChequeLines* self;
        ~Refresh()
        {
            HotelManualChange = true;
            try {
                self->refreshAll();
            } catch (...) {
                // The lists keep what they show; the insert's own error is the one shown.
            }
        }
    } refreshAfter{this};
    TfJOR_HT_VAR_PAY dialog(m_editor);
    dialog.btClear->setVisible(false);
    dialog.edSum->setText(moneyText(moneyOf(item->value(QStringLiteral("SUM_")))));
    dialog.edSum->selectAll();
    if (dialog.exec() != QDialog::Accepted)
        return;
    const std::int64_t amount = *dialog.typedSum();
    const QString sql = frJOR_HT_CHECKS_DT->qr()->updateObject()->insertSql();
    const QVariant id = QVariant::fromValue<qlonglong>(GenID(frJOR_HT_CHECKS_DT->Generator(), 1));
    SqlExecValue(sql,
                 {id, m_editor->frJOR_HT_CHECKS->qr()->value(QStringLiteral("ID")), QVariant(),
                  item->value(QStringLiteral("ID")), moneyText(amount), moneyText(amount), moneyText(0), moneyText(0)},
                 m_work);
}

void HotelChequeLines::MoveOne(bool byOperator)
{
    if (!frHT_OUTSTANDING_SERVICE->hasRows() || !chequeOpen())
        return;
    dataset::Query* s = frHT_OUTSTANDING_SERVICE->qr();
    const hotel_cheque::ServiceSums service{
        moneyOf(s->value(QStringLiteral("SUM_"))), moneyOf(s->value(QStringLiteral("BASE_SUM"))),
        moneyOf(s->value(QStringLiteral("SALE_SUM"))), moneyOf(s->value(QStringLiteral("TT_SUM")))};
    hotel_cheque::ServiceSums line = service;
    if (byOperator) {
        struct Refresh {
            HotelChequeLines* self;
            ~Refresh()
            {
                try {
                    self->refreshAll();
                } catch (...) {
                    // The lists keep what they show; the insert's own error is the one shown.
                }
            }
        } refreshAfter{this};
        if (HasHotelRight(QStringLiteral("CAN_DIV_PAYMENT"))) {
            TfJOR_HT_VAR_PAY dialog(m_editor);
            dialog.btClear->setVisible(false);
            dialog.edSum->setText(moneyText(service.sum));
            dialog.edSum->selectAll();
            if (dialog.exec() != QDialog::Accepted)
                return;
            line = hotel_cheque::PartOfService(service, *dialog.typedSum());
        }
        insertLine(s->value(QStringLiteral("ID")), line.sum, line.base, line.sale, line.touristFee);
        HotelManualChange = true;
        return;
    }
    insertLine(s->value(QStringLiteral("ID")), line.sum, line.base, line.sale, line.touristFee);
    refreshAll();
}

void HotelChequeLines::MoveAll(bool byOperator)
{
    if (!frHT_OUTSTANDING_SERVICE->hasRows() || !chequeOpen())
        return;
    dataset::Query* s = frHT_OUTSTANDING_SERVICE->qr();
    s->fetchAll();
    std::vector<std::int64_t> sums;
    for (int r = 0; r < s->rowCount(); ++r)
        sums.push_back(moneyOf(s->cellValue(r, s->fieldIndex(QStringLiteral("SUM_")))));
    auto cell = [s](int r, const char* f) { return s->cellValue(r, s->fieldIndex(QLatin1String(f))); };
    for (int r : hotel_cheque::ServicesToMoveAll(sums))
        insertLine(cell(r, "ID"), sums[r], moneyOf(cell(r, "BASE_SUM")), moneyOf(cell(r, "SALE_SUM")),
                   moneyOf(cell(r, "TT_SUM")));
    refreshAll();
    if (byOperator)
        HotelManualChange = true;
}

void HotelChequeLines::MoveBack()
{
    if (!frJOR_HT_CHECKS_DT->hasRows() || !chequeOpen())
        return;
    dataset::Query* l = frJOR_HT_CHECKS_DT->qr();
    const QVariant fromCheque = l->value(QStringLiteral("CHECK_ID"));
    if (fromCheque.isValid() && !fromCheque.isNull())
        return;
    SqlExecValue(l->updateObject()->deleteSql(), {l->value(QStringLiteral("ID"))}, m_work);
    refreshAll();
    HotelManualChange = true;
}

void HotelChequeLines::MoveAllBack()
{
    if (!frJOR_HT_CHECKS_DT->hasRows() || !chequeOpen())
        return;
    dataset::Query* l = frJOR_HT_CHECKS_DT->qr();
    l->fetchAll();
    QVariantList ids;
    l->disableControls();
    for (int r = 0; r < l->rowCount(); ++r) {
        const QVariant c = l->cellValue(r, l->fieldIndex(QStringLiteral("CHECK_ID")));
        if (!c.isValid() || c.isNull())
            ids << l->cellValue(r, l->fieldIndex(QStringLiteral("ID")));
    }
    l->enableControls();
    const QString sql = l->updateObject()->deleteSql();
    for (const QVariant& id : ids)
        SqlExecValue(sql, {id}, m_work);
    refreshAll();
    HotelManualChange = true;
}

void HotelChequeLines::PrintHotelCheque(int repType)
{
    uGeoGrid::TfrGrid* cheques = m_editor->frJOR_HT_CHECKS;
    if (!cheques->hasRows())
        return;
    TUDBDialogs* d = MainGridFrameSources().dlg;
    TResults settings;
    SqlSelectRows(QStringLiteral("select PS.REP_ID, PS.PRINTER_NAME, PS.SUBDIVISION_ID from SYS_SESSIONS SS, "
                                 "CFG_PRINT_SETTINGS PS where SS.ID = current_connection and PS.WS_ID = SS.WS_ID and "
                                 "PS.REP_TYPE = :REP_TYPE order by PS.ID"),
                  {repType}, settings, m_work);
    if (settings.isEmpty()) {
        if (d && repType == 4)
            d->Warning(d->GetMessage(QStringLiteral("rephtcheckisnull")));
        else if (d && repType == 14)
            d->WarningConfirm(d->GetMessage(QStringLiteral("rephtbookingconfirmisnull")));
        return;
    }
    HotelManualChange = true;
    if (!d || !d->Confirm(d->GetMessage(QStringLiteral("htconfirmsave"))))
        return;
    const QVariant cheque = cheques->qr()->value(QStringLiteral("ID"));
    for (const QVariantList& s : settings)
        if (!s.value(0).isNull())
            PrintReportByID(cheque, m_work, s.value(0).toLongLong());
    if (repType == 4 || repType == 14)
        SqlExecValue(QStringLiteral("update JOR_HT_CHECKS set DOC_STATE = 1 where ID = :ID and DOC_STATE = 0"),
                     {cheque}, m_work);
    m_editor->ReloadEditedLine(true);
    refreshAll();
    cheques->qr()->locate(QStringLiteral("ID"), {cheque});
}

QString HotelChequeLines::FillCNT(double days) const
{
    return hotel_cheque::DurationText(days, m_editor->tr_day, m_editor->tr_hours);
}

} // namespace tarvik
