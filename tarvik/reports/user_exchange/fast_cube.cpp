/*
 * Runs a stored select as an interactive pivot window with a cross-grid, a bar chart and a grid of
 * source rows, and also provides the list and editor of such cubes. ExecuteFastCube loads the
 * definition, asks for the parameters and opens TfCUBE, whose FormCreate reads the result into
 * m_data. From then on m_scheme is the single description of the layout: the buttons change it and
 * hand it to setScheme, which refills the lists and calls refresh to rebuild the pivot, both grids
 * and the chart. Closing the window writes m_scheme back to the FAST_CUBE record, where the next
 * run finds it.
 */
#include "tarvik/reports/user_exchange/fast_cube.h"

#include "common/dataset/query.h"
#include "common/fbsql/transaction.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/forms/UfrGrid.h"
#include "tarvik/reports/uPRINT_NEW.h"
#include "tarvik/reports/user_exchange/definition_list.h"
#include "tarvik/reports/user_exchange/param_editors.h"
#include "tarvik/reports/user_exchange/user_exports.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QBarSeries>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHorizontalStackedBarSeries>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QValueAxis>
#include <QVBoxLayout>

namespace tarvik::reports {

namespace {

// Goes through qlonglong because std::int64_t is plain long on some platforms, and the bound value
// should have the same QVariant type on all of them.
QVariant id64(std::int64_t v) { return QVariant::fromValue<qlonglong>(v); }

// Text of a pivot cell. Null gives an empty cell rather than a zero, integers keep their plain
// digits, and anything else is shown with two decimals: 3 stays "3", while 2.5 becomes "2.50".
QString numberText(const QVariant& v)
{
    if (v.isNull() || !v.isValid())
        return {};
    if (v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int)
        return v.toString();
    return QString::number(v.toDouble(), 'f', 2);
}

// Indexed by the numeric value of CubeAggregate, so the order must follow the enum, and a new
// aggregate needs its label at the matching position.
const char* const AggregateLabels[] = {"Sum", "Count", "Min", "Max", "Average"};

// For a field QTY summed up this gives "Sum (QTY)". The measures list, the grid headers and the
// chart legend share this text.
QString measureTitle(const CubeMeasure& m)
{
    return QString::fromLatin1(AggregateLabels[static_cast<int>(m.aggregate)]) + QStringLiteral(" (") + m.field + u')';
}

} // namespace

// ---- list, editor and run ----------------------------------------------------------

TfFAST_CUBE_EDITOR::TfFAST_CUBE_EDITOR(QWidget* owner)
    : TfDefinitionEditorBase(owner, QStringLiteral("fFAST_CUBE_EDITOR"), QStringLiteral("Cube"))
{
    btClearScheme = new QPushButton(QStringLiteral("Clear Scheme"), this);
    btClearScheme->setObjectName(QStringLiteral("btClearScheme"));
    btClearScheme->setGeometry(8, 282, 160, 26);
    connect(btClearScheme, &QPushButton::clicked, this, &TfFAST_CUBE_EDITOR::btClearSchemeClick);
    ensureCreated();
}

// Sets the layout field of the edited record to null and issues no SQL itself. A cube run on a
// null FAST_SCHEME starts from an empty byte array instead of a saved layout.
void TfFAST_CUBE_EDITOR::btClearSchemeClick()
{
    if (DataSource())
        DataSource()->setValue(QStringLiteral("FAST_SCHEME"), QVariant());
}

bool OpenFastCubeList(QWidget* gridFrame)
{
    DefinitionListShape shape;
    shape.formName = QStringLiteral("fFAST_CUBE");
    shape.caption = QStringLiteral("Report cubes");
    shape.masterFrame = QStringLiteral("frFAST_CUBE");
    shape.masterGenerator = QStringLiteral("GEN_FAST_CUBE_ID");
    shape.detailFrame = QStringLiteral("frFAST_CUBE_PARAMS");
    shape.detailGenerator = QStringLiteral("GEN_FAST_CUBE_PARAMS_ID");
    // The same column by which ExecuteFastCube picks the parameter rows of a cube, so the two
    // places have to change together.
    shape.detailLink = QStringLiteral("CUBE_ID");
    shape.masterEditor = [](QWidget* o) -> QDialog* { return new TfFAST_CUBE_EDITOR(o); };
    shape.detailEditor = [](QWidget* o) -> QDialog* { return new TfFAST_CUBE_PARAMS_EDITOR(o); };
    shape.detailDefaults = {{QStringLiteral("ORDER_IDX"), 1}, {QStringLiteral("IS_ASK_USER"), 0},
                            {QStringLiteral("PARAM_TYPE_ID"), 0}};
    TfUserDefinitionList list(std::move(shape), UserExchangeFormKey(gridFrame), gridFrame);
    return list.Run();
}

// False means that no cube window was shown: no connection, no record with this id, or a cancelled
// parameter dialog. True comes after the window has been closed, whatever way the user closed it.
bool ExecuteFastCube(QWidget* gridFrame, std::int64_t id)
{
    auto* grid = qobject_cast<UfrGrid::TfrGrid*>(gridFrame);
    fbsql::Connection* db = mainConnection();
    if (!db)
        return false;
    TfUSER_EXECUTE_EXPORT_EX dlg(gridFrame);
    dlg.setObjectName(QStringLiteral("fUSER_EXECUTE_FAST_CUBE"));
    dlg.trExec = std::make_unique<fbsql::Transaction>(*db, fbsql::TransactionSet::Write);
    dlg.qrExec = std::make_unique<dataset::Query>(*db);
    dlg.qrExec->setTransaction(dlg.trExec.get());
    auto qrSQL = SqlOpenQuery(QStringLiteral("select * from FAST_CUBE where ID = :ID"), {id64(id)});
    if (qrSQL->isEmpty())
        return false;
    dlg.qrParam = ReadParameterDefinitions(QStringLiteral("FAST_CUBE_PARAMS"), QStringLiteral("CUBE_ID"), id);
    dlg.qrExec->setSql(qrSQL->field(QStringLiteral("SQL")).asString());
    dlg.setWindowTitle(qrSQL->field(QStringLiteral("NAME")).asString());
    dlg.CreatePanels(grid);
    if (dlg.exec() != QDialog::Accepted)
        return false;
    // The answers are taken over before the window is created, because CreateWithQr opens qrExec
    // at once through FormCreate.
    dlg.ReadParameters(grid);
    // The window keeps plain pointers to both queries and still needs qrSQL while closing. Being
    // declared last, cube is destroyed before qrSQL and dlg, and so before dlg could delete it as
    // its child.
    std::unique_ptr<TfCUBE> cube(TfCUBE::CreateWithQr(&dlg, qrSQL.get(), dlg.qrExec.get()));
    cube->exec();
    return true;
}

// ---- the cube window ---------------------------------------------------------------

TfCUBE* TfCUBE::CreateWithQr(QWidget* owner, dataset::Query* qrPrm, dataset::Query* my_qr)
{
    // The loading step runs after the constructor since it fills widgets made there. If it throws,
    // for instance on a failing select, the window still belongs to its owner, which deletes it.
    auto* w = new TfCUBE(owner, qrPrm, my_qr);
    w->FormCreate();
    return w;
}

// Builds the widgets and connections; no data is read yet. Both queries are borrowed and must
// outlive the window, and either may be null, which FormCreate checks.
TfCUBE::TfCUBE(QWidget* owner, dataset::Query* prm, dataset::Query* qr) : QDialog(owner), my_qr(qr), qrPrm(prm)
{
    setObjectName(QStringLiteral("fCUBE"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    resize(1000, 640);
    pcMain = new QTabWidget(this);
    pcMain->setObjectName(QStringLiteral("pcMain"));

    // The pivot: its fields on the left, the grid on the right.
    auto* cross = new QWidget;
    auto* crossLayout = new QHBoxLayout(cross);
    auto* side = new QVBoxLayout;
    auto list = [](const char* name) {
        auto* l = new QListWidget;
        l->setObjectName(QString::fromLatin1(name));
        l->setMaximumWidth(220);
        return l;
    };
    auto button = [this](const char* name, const QString& text) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    lbFields = list("lbFields");
    lbRows = list("lbRows");
    lbColumns = list("lbColumns");
    lbMeasures = list("lbMeasures");
    btToRows = button("btToRows", tr("To rows"));
    btToColumns = button("btToColumns", tr("To columns"));
    btToMeasures = button("btToMeasures", tr("Sum"));
    btCount = button("btCount", tr("Count"));
    btRemove = button("btRemove", tr("Remove"));
    btDesign = button("btDesign", QStringLiteral("D"));
    btDesign->setToolTip(tr("Design"));
    side->addWidget(new QLabel(tr("Fields")));
    side->addWidget(lbFields);
    auto* moves = new QHBoxLayout;
    for (QPushButton* b : {btToRows, btToColumns, btToMeasures, btCount})
        moves->addWidget(b);
    side->addLayout(moves);
    side->addWidget(new QLabel(tr("Rows")));
    side->addWidget(lbRows);
    side->addWidget(new QLabel(tr("Columns")));
    side->addWidget(lbColumns);
    side->addWidget(new QLabel(tr("Measures")));
    side->addWidget(lbMeasures);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(btRemove);
    bottom->addWidget(btDesign);
    side->addLayout(bottom);
    createSliceOptions(side);
    crossLayout->addLayout(side);
    MDGrid = new QTableWidget;
    MDGrid->setObjectName(QStringLiteral("MDGrid"));
    MDGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    crossLayout->addWidget(MDGrid, 1);
    pcMain->addTab(cross, tr("Cross-Grid"));

    auto* chart = new QWidget;
    auto* chartLayout = new QVBoxLayout(chart);
    cbUseChartEvent = new QCheckBox(QStringLiteral("UseChartEvent"));
    cbUseChartEvent->setObjectName(QStringLiteral("UseChartEvent"));
    fcChart1 = new QChartView;
    fcChart1->setObjectName(QStringLiteral("fcChart1"));
    fcChart1->setRenderHint(QPainter::Antialiasing);
    auto* chartRow = new QHBoxLayout;
    chartRow->addWidget(cbUseChartEvent);
    chartRow->addStretch(1);
    chartLayout->addLayout(chartRow);
    chartLayout->addWidget(fcChart1, 1);
    pcMain->addTab(chart, tr("Chart"));

    // Has to stay the third tab: the double click on the cross-grid switches to index 2 to show
    // the rows behind a cell.
    SourceGrid = new QTableWidget;
    SourceGrid->setObjectName(QStringLiteral("SourceGrid"));
    SourceGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    pcMain->addTab(SourceGrid, tr("Source-Grid"));
    createPrintMenus(bottom, chartRow);
    auto* root = new QVBoxLayout(this);
    root->addWidget(pcMain);

    connect(btToRows, &QPushButton::clicked, this, [this] { addTo(lbRows); });
    connect(btToColumns, &QPushButton::clicked, this, [this] { addTo(lbColumns); });
    connect(btToMeasures, &QPushButton::clicked, this, [this] { addTo(lbMeasures, CubeAggregate::Sum); });
    connect(btCount, &QPushButton::clicked, this, [this] { addTo(lbMeasures, CubeAggregate::Count); });
    connect(btRemove, &QPushButton::clicked, this, &TfCUBE::removeSelected);
    connect(btDesign, &QPushButton::clicked, this, &TfCUBE::acDesignExecute);
    connect(cbUseChartEvent, &QCheckBox::toggled, this, [this] { refresh(); });
    connect(MDGrid, &QTableWidget::cellDoubleClicked, this, [this](int r, int c) {
        // The last column of each row is its total; the drill-down is the cell's rows.
        const int measures = std::max(1, m_pivot.measureCount);
        DrillDown(r, c / measures);
        pcMain->setCurrentIndex(2);
    });
}

TfCUBE::~TfCUBE() = default;

std::int64_t TfCUBE::cubeId() const { return qrPrm ? qrPrm->field(QStringLiteral("ID")).asInt64() : 0; }

void TfCUBE::FormCreate()
{
    if (qrPrm) {
        setWindowTitle(qrPrm->field(QStringLiteral("NAME")).asString());
        // A blob that cannot be read leaves the window with an empty template or scheme.
        try {
            // The three reads share one try block, so the first that throws also leaves the ones
            // after it empty.
            RepTempl.setData(qrPrm->value(QStringLiteral("REP_TEMPL")).toByteArray());
            RepTemplChart.setData(qrPrm->value(QStringLiteral("REP_CHART_TEMPL")).toByteArray());
            FastScheme.setData(qrPrm->value(QStringLiteral("FAST_SCHEME")).toByteArray());
        } catch (const std::exception&) {
        }
    }
    if (my_qr) {
        // Closing first makes the select run again with the current parameter values, even if the
        // query was already open. The result is then held in m_data, from which refresh and
        // fillSource work without going back to the query.
        my_qr->close();
        my_qr->open();
        m_data = CubeData::fromQuery(*my_qr);
    }
    // Must come after m_data is filled, because setScheme ends in refresh, which builds the pivot
    // from it. The raw bytes are dropped afterwards, as storeScheme serialises m_scheme anew.
    setScheme(CubeScheme::fromBytes(FastScheme.data()));
    FastScheme.setData(QByteArray());
}

// The one way to change the layout on screen. It refills the lists in the order of the scheme, so
// a list row is also the index of its entry there, which removeSelected relies on. The argument
// may be m_scheme itself.
void TfCUBE::setScheme(const CubeScheme& s)
{
    m_scheme = s;
    lbRows->clear();
    lbColumns->clear();
    lbMeasures->clear();
    lbRows->addItems(s.rows);
    lbColumns->addItems(s.columns);
    for (const CubeMeasure& m : s.measures)
        lbMeasures->addItem(measureTitle(m));
    showSliceOptions();
    refresh();
}

// A field enters the rows once and the columns once, though it may stand in both; a repeated
// request just redraws. Measures may repeat, so that one field can be shown as Sum and as Count
// side by side.
void TfCUBE::addTo(QListWidget* list, CubeAggregate aggregate)
{
    QListWidgetItem* item = lbFields->currentItem();
    if (!item)
        return;
    const QString field = item->text();
    if (list == lbRows && !m_scheme.rows.contains(field))
        m_scheme.rows << field;
    else if (list == lbColumns && !m_scheme.columns.contains(field))
        m_scheme.columns << field;
    else if (list == lbMeasures)
        m_scheme.measures.push_back({field, aggregate});
    setScheme(m_scheme);
}

// One entry goes per click. If several lists have a current item, the rows come first, then the
// columns, then the measures.
void TfCUBE::removeSelected()
{
    if (QListWidgetItem* i = lbRows->currentItem())
        m_scheme.rows.removeAt(lbRows->row(i));
    else if (QListWidgetItem* c = lbColumns->currentItem())
        m_scheme.columns.removeAt(lbColumns->row(c));
    else if (QListWidgetItem* m = lbMeasures->currentItem())
        m_scheme.measures.erase(m_scheme.measures.begin() + lbMeasures->row(m));
    setScheme(m_scheme);
}

// Rebuilds everything shown from m_data and m_scheme. This also returns the source grid to the
// full set of rows, so an earlier drill-down is lost, even when just the chart checkbox was
// toggled.
void TfCUBE::refresh()
{
    m_pivot = BuildCubePivot(m_data, m_scheme);
    const int measures = m_pivot.measureCount;
    const int columns = static_cast<int>(m_pivot.columnKeys.size());
    MDGrid->clear();
    // One extra row at the bottom holds the totals, but only if there are measures; the "Total"
    // title below depends on the same condition. Without measures the grid has no columns.
    MDGrid->setRowCount(static_cast<int>(m_pivot.rowKeys.size()) + (measures ? 1 : 0));
    MDGrid->setColumnCount(columns * measures);
    QStringList header, rowTitles;
    // The nesting must match the cell positions below: measures run fastest within a column key. A
    // key of "2023" and "Q1" gives "2023 / Q1" above the measure title; an empty key, with no
    // column fields to name, leaves the title alone.
    for (const QStringList& ck : m_pivot.columnKeys)
        for (const CubeMeasure& m : m_scheme.measures)
            header << (ck.isEmpty() ? measureTitle(m) : ck.join(QStringLiteral(" / ")) + u'\n' + measureTitle(m));
    for (const QStringList& rk : m_pivot.rowKeys)
        rowTitles << (rk.isEmpty() ? tr("All") : rk.join(QStringLiteral(" / ")));
    if (measures)
        rowTitles << tr("Total");
    MDGrid->setHorizontalHeaderLabels(header);
    MDGrid->setVerticalHeaderLabels(rowTitles);
    for (int r = 0; r < static_cast<int>(m_pivot.rowKeys.size()); ++r)
        for (int c = 0; c < columns; ++c)
            for (int m = 0; m < measures; ++m) {
                auto* item = new QTableWidgetItem(numberText(m_pivot.value(r, c, m)));
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                // With 2 measures, measure 1 of pivot column 1 lands in grid column 1 * 2 + 1 = 3.
                MDGrid->setItem(r, c * measures + m, item);
            }
    // The totals run over the whole pivot, one per measure, and stand in the first cells of the
    // last row, not under each column key.
    if (measures && columns)
        for (int m = 0; m < measures; ++m) {
            auto* item = new QTableWidgetItem(numberText(m_pivot.total(m)));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            QFont bold = item->font();
            bold.setBold(true);
            item->setFont(bold);
            MDGrid->setItem(MDGrid->rowCount() - 1, m, item);
        }
    MDGrid->resizeColumnsToContents();

    // The chart: one bar set per pivot column of the first measure, a category per row.
    auto* chart = new QChart;
    chart->setTitle(windowTitle());
    if (measures && !m_pivot.rowKeys.empty()) {
        QStringList categories;
        // Cuts off the "Total" title, so the number of categories equals the number of values in
        // each bar set.
        for (const QString& t : rowTitles.mid(0, static_cast<qsizetype>(m_pivot.rowKeys.size())))
            categories << t;
        QAbstractBarSeries* series = cbUseChartEvent->isChecked()
                                         ? static_cast<QAbstractBarSeries*>(new QHorizontalStackedBarSeries)
                                         : static_cast<QAbstractBarSeries*>(new QBarSeries);
        for (int c = 0; c < columns; ++c) {
            const QStringList& ck = m_pivot.columnKeys[static_cast<std::size_t>(c)];
            auto* set = new QBarSet(ck.isEmpty() ? measureTitle(m_scheme.measures.front()) : ck.join(QStringLiteral(" / ")));
            // A cell without a value counts as 0 here, which keeps the later bars under their own
            // categories.
            for (int r = 0; r < static_cast<int>(m_pivot.rowKeys.size()); ++r)
                *set << m_pivot.value(r, c, 0).toDouble();
            series->append(set);
        }
        // The series must belong to the chart before axes are attached to it, and so must the
        // axes; hence addSeries, addAxis, attachAxis in this order.
        chart->addSeries(series);
        auto* axis = new QBarCategoryAxis;
        axis->append(categories);
        auto* values = new QValueAxis;
        // Horizontal bars swap the axes: the categories move to the left edge and the values to
        // the bottom.
        const bool horizontal = cbUseChartEvent->isChecked();
        chart->addAxis(axis, horizontal ? Qt::AlignLeft : Qt::AlignBottom);
        chart->addAxis(values, horizontal ? Qt::AlignBottom : Qt::AlignLeft);
        series->attachAxis(axis);
        series->attachAxis(values);
    }
    // QChartView hands the ownership of a replaced chart back to the caller, so the old one is
    // deleted here, after the view has let go of it.
    QChart* old = fcChart1->chart();
    fcChart1->setChart(chart);
    delete old;
    fillSource({});
}

// Shows the rows of m_data with the given indexes, in that order. An empty list stands for all
// rows, which is how refresh asks for the full source.
void TfCUBE::fillSource(const std::vector<int>& only)
{
    SourceGrid->clear();
    SourceGrid->setColumnCount(static_cast<int>(m_data.fields.size()));
    SourceGrid->setHorizontalHeaderLabels(m_data.fields);
    const bool all = only.empty();
    const int count = all ? static_cast<int>(m_data.rows.size()) : static_cast<int>(only.size());
    SourceGrid->setRowCount(count);
    for (int i = 0; i < count; ++i) {
        const auto& row = m_data.rows[static_cast<std::size_t>(all ? i : only[static_cast<std::size_t>(i)])];
        for (int c = 0; c < static_cast<int>(row.size()); ++c)
            SourceGrid->setItem(i, c, new QTableWidgetItem(row[static_cast<std::size_t>(c)].toString()));
    }
}

// The column is a pivot column, not a grid column; the double-click handler has already divided by
// the number of measures. A negative row brings back the full source.
void TfCUBE::DrillDown(int row, int column)
{
    if (row < 0)
        return fillSource({});
    fillSource(CubeCellRows(m_data, m_scheme, m_pivot, row, column));
}

void TfCUBE::acDesignExecute()
{
    QBuffer result;
    // The inner block ends the life of dm before the buffer it was given is read.
    result.open(QIODevice::ReadWrite);
    {
        // A cube without a template yet is designed from an empty report.
        const QByteArray body = RepTempl.data().isEmpty()
                                    ? QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<report name=\"Template\">\n"
                                                        " <page width=\"210\" height=\"297\"/>\n</report>\n")
                                    : RepTempl.data();
        TdmPRINT_NEW dm(this, body, QVariant(), QStringLiteral("Template"));
        dm.SetStream(&result);
        dm.DesignReport();
    }
    // Nothing came back from the designer, so the stored template stays as it is.
    if (result.data().isEmpty())
        return;
    try {
        auto tr = CreateMainWriteTransaction();
        SqlExecValue(QStringLiteral("update FAST_CUBE set REP_TEMPL = :REP_TEMPL where ID = :ID"),
                     {result.data(), id64(cubeId())}, tr.get());
        tr->commit();
    } catch (const std::exception& e) {
        QMessageBox::warning(this, windowTitle(), QString::fromUtf8(e.what()));
    }
}

// Writes the layout once per window. m_stored is set before the write, so a failed attempt is not
// repeated on a later call. Without a definition query there is no record to write to.
void TfCUBE::storeScheme()
{
    if (m_stored || !qrPrm)
        return;
    m_stored = true;
    auto tr = CreateMainWriteTransaction();
    SqlExecValue(QStringLiteral("update FAST_CUBE set FAST_SCHEME = :FAST_SCHEME where ID = :ID"),
                 {m_scheme.toBytes(), id64(cubeId())}, tr.get());
    tr->commit();
}

// QDialog leads accept, reject and the close button through here. An error while saving is
// reported but does not stop the window from closing.
void TfCUBE::done(int r)
{
    // Every close keeps the layout the user left for the next run.
    try {
        storeScheme();
    } catch (const std::exception& e) {
        if (MainDialogs())
            MainDialogs()->Error(QString::fromUtf8(e.what()));
    }
    QDialog::done(r);
}

} // namespace tarvik::reports
