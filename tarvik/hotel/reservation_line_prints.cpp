/*
 * Gives the reservation line editor two prints, each behind an action that its button triggers.
 * One opens a modal report chooser for the current line; the other prints the line at once with
 * the reports configured for this workstation. Both read the line from the editor's DataSource and
 * work in the transaction stored by setUpFrames(), which therefore has to come before the first
 * print.
 */
#include "tarvik/hotel/reservation_line_prints.h"

#include "tarvik/core/main_sql.h"
#include "tarvik/front_manager/uPRINT.h"
#include "tarvik/hotel/hotel_cheque_lines.h"
#include "tarvik/hotel/reservation_line_editor.h"
#include "tarvik/hotel/reservation_line_shared.h"
#include "tarvik/reports/report_hosts.h"

#include <QAction>
#include <QPushButton>

namespace tarvik {

using namespace reservation_line;

namespace {

// The hotel client card of the workstation's print settings.
constexpr int kClientCardDocument = 15;

} // namespace

ReservationLinePrints::ReservationLinePrints(TfJOR_HT_RESERVATION_DT_EDITOR* editor) : QObject(editor), m_editor(editor)
{
    QWidget* page = editor->tsClient;
    acPrintInfo = new QAction(QStringLiteral("acPrintInfo"), this);
    acPrintInfo->setObjectName(QStringLiteral("acPrintInfo"));
    acPrintInfo->setShortcut(QKeySequence(Qt::Key_F4));
    // F4 of the general page; the pay documents' list has its own F4, the cash order.
    acPrintInfo->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // This shortcut context works only while the focus is in a widget that holds the action or in
    // one of its children, so without this call F4 would do nothing.
    page->addAction(acPrintInfo);
    acPrintHotelClientCard = new QAction(QStringLiteral("acPrintHotelClientCard"), this);
    acPrintHotelClientCard->setObjectName(QStringLiteral("acPrintHotelClientCard"));
    btPrint = new QPushButton(QStringLiteral("btPrint"), page);
    btPrint->setObjectName(QStringLiteral("btPrint"));
    btPrint->setGeometry(296, 556, 140, 24);
    btPrintHotelClientCard = new QPushButton(QStringLiteral("btPrintHotelClientCard"), page);
    btPrintHotelClientCard->setObjectName(QStringLiteral("btPrintHotelClientCard"));
    btPrintHotelClientCard->setGeometry(444, 556, 148, 24);
    connect(btPrint, &QPushButton::clicked, acPrintInfo, &QAction::trigger);
    connect(btPrintHotelClientCard, &QPushButton::clicked, acPrintHotelClientCard, &QAction::trigger);
    connect(acPrintInfo, &QAction::triggered, this, [this] { guarded([this] { PrintInfo(); }); });
    connect(acPrintHotelClientCard, &QAction::triggered, this,
            [this] { guarded([this] { PrintLineDocument(kClientCardDocument); }); });
}

void ReservationLinePrints::PrintInfo()
{
    dataset::Query* line = m_editor->DataSource();
    if (!line || !line->isActive())
        return;
    // Declared before the dialog, so it lasts through the whole of exec() and is destroyed only
    // after the chooser.
    MainDefaultTransaction asDefault(m_work);
    TfPRINT chooser(m_editor);
    chooser.id = line->value(QStringLiteral("ID"));
    chooser.exec();
}

void ReservationLinePrints::PrintLineDocument(int repType)
{
    dataset::Query* line = m_editor->DataSource();
    if (!line || !line->isActive())
        return;
    fbsql::Transaction* work = m_work;
    TResults settings;
    // The join finds this connection's session and through it the workstation. Each row goes whole
    // to PrintHotelDocument(), so the order of the four columns matters; two settings rows print
    // two documents, in the order of PS.ID.
    SqlSelectRows(QStringLiteral("select PS.REP_ID, PS.PRINTER_NAME, PS.SUBDIVISION_ID, PS.USE_DEF_PRINTER from "
                                 "SYS_SESSIONS SS, CFG_PRINT_SETTINGS PS where SS.ID = current_connection and "
                                 "PS.WS_ID = SS.WS_ID and PS.REP_TYPE = :REP_TYPE order by PS.ID"),
                  {repType}, settings, work);
    const QVariant lineId = line->value(QStringLiteral("ID"));
    for (const QVariantList& s : settings)
        PrintHotelDocument(lineId, work, s, repType);
}

} // namespace tarvik
