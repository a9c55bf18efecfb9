// The cube window's printing: the pivot grid on its own, or the cube's two report
// templates in the report preview.
#include "tarvik/reports/uPRINT_NEW.h"
#include "tarvik/reports/user_exchange/fast_cube.h"

#include <QBoxLayout>
#include <QCursor>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <QTextDocument>

namespace tarvik::reports {

namespace {

// Adds an entry to the menu, which owns it, and returns it so that the caller can connect its
// triggered signal in the same expression.
QAction* item(QMenu* menu, const char* name, const QString& text)
{
    QAction* a = menu->addAction(text);
    a->setObjectName(QString::fromLatin1(name));
    return a;
}

// Next to the button, or at the cursor when the click was on it.
void popUpAt(QMenu* menu, QPushButton* button)
{
    // The cursor position is global while rect() is in the button's own coordinates, so it is
    // mapped before the test. A press from the keyboard can leave the cursor anywhere; the menu
    // then opens at the button's lower left corner, local point (0, 24) for a button 24 high.
    const QPoint cursor = QCursor::pos();
    const bool onButton = button->rect().contains(button->mapFromGlobal(cursor));
    menu->popup(onButton ? cursor : button->mapToGlobal(QPoint(0, button->height())));
}

// A QTableWidget cell that was never filled has no item, so null gives an empty text. The escaping
// keeps a value such as "a<b" from being read as markup by setHtml.
QString escaped(const QTableWidgetItem* i)
{
    return i ? i->text().toHtmlEscaped() : QString();
}

} // namespace

void TfCUBE::createPrintMenus(QBoxLayout* gridRow, QBoxLayout* chartRow)
{
    const QString caption = QStringLiteral("Preview in FastReport");
    btGridPreview = new QPushButton(caption, this);
    btGridPreview->setObjectName(QStringLiteral("btGridPreview"));
    gridRow->addWidget(btGridPreview);
    btChartPreview = new QPushButton(caption, this);
    btChartPreview->setObjectName(QStringLiteral("btChartPreview"));
    chartRow->addWidget(btChartPreview);

    // The menus belong to the window and not to the click handler, because popup() returns at once
    // and the menu must outlive the call.
    pmGridPrint = new QMenu(this);
    pmGridPrint->setObjectName(QStringLiteral("pmGridPrint"));
    connect(item(pmGridPrint, "miGridOnly", QStringLiteral("Grid only (using TfcGridReport)")), &QAction::triggered, this,
            &TfCUBE::PrintGridOnly);
    // The lambda reads the member buffer when the entry is chosen, so a template changed while the
    // window is open is previewed in its current state.
    connect(item(pmGridPrint, "miGridReport", QStringLiteral("In report (using TfrcGrid)")), &QAction::triggered, this,
            [this] { PreviewTemplate(RepTempl); });
    connect(item(pmGridPrint, "miGridChartReport", QStringLiteral("In report grid with chart (using TfrcGrid and TfrcChart)")),
            &QAction::triggered, this, [this] { PreviewTemplate(RepTemplChart); });
    pmChartPrint = new QMenu(this);
    pmChartPrint->setObjectName(QStringLiteral("pmChartPrint"));
    connect(item(pmChartPrint, "miChartReport", QStringLiteral("In report (using TfrcChart)")), &QAction::triggered, this,
            [this] { PreviewTemplate(RepTempl); });
    connect(item(pmChartPrint, "miChartGridReport", QStringLiteral("In report grid with chart (using TfrcGrid and TfrcChart)")),
            &QAction::triggered, this, [this] { PreviewTemplate(RepTemplChart); });
    connect(btGridPreview, &QPushButton::clicked, this, [this] { popUpAt(pmGridPrint, btGridPreview); });
    connect(btChartPreview, &QPushButton::clicked, this, [this] { popUpAt(pmChartPrint, btChartPreview); });
}

void TfCUBE::PrintGridOnly()
{
    // The grid as the user sees it: its header row and its rows, as a table.
    QString html = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><tr>");
    for (int c = 0; c < MDGrid->columnCount(); ++c)
        html += QStringLiteral("<th>") + escaped(MDGrid->horizontalHeaderItem(c)) + QStringLiteral("</th>");
    html += QStringLiteral("</tr>");
    for (int r = 0; r < MDGrid->rowCount(); ++r) {
        html += QStringLiteral("<tr>");
        for (int c = 0; c < MDGrid->columnCount(); ++c)
            html += QStringLiteral("<td>") + escaped(MDGrid->item(r, c)) + QStringLiteral("</td>");
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table>");
    QTextDocument doc;
    doc.setHtml(html);
    QPrinter printer;
    QPrintPreviewDialog preview(&printer, this);
    preview.setObjectName(QStringLiteral("fcGridReport1"));
    preview.setWindowTitle(windowTitle());
    // The preview asks for its pages again whenever it has to redraw them, and each time the same
    // document is printed. Capturing the local by reference holds because exec() returns only
    // after the preview is closed.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [&doc](QPrinter* p) { doc.print(p); });
    preview.exec();
}

void TfCUBE::PreviewTemplate(const QBuffer& templ)
{
    TdmPRINT_NEW dm(this, templ.data(), QVariant(), QStringLiteral("Template"));
    // Set before RepPreview so that the variables are answered while the report is prepared. The
    // names are compared in upper case: "CubeCaption" gives "CUBECAPTION", while "Total" gives an
    // empty text.
    dm.Report().setValueHook([](const QString& name, QVariant& value) {
        static const QStringList own{QStringLiteral("CUBEDESCRIPTION"), QStringLiteral("SCHEMADESCRIPTION"),
                                     QStringLiteral("CUBECAPTION"), QStringLiteral("SCHEMACAPTION")};
        value = own.contains(name.toUpper()) ? name.toUpper() : QString();
        return true;
    });
    dm.RepPreview();
}

} // namespace tarvik::reports
