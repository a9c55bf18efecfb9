#include "tarvik/front/uFRONT_UNIVERSAL_SELECT.h"

#include <QRegularExpression>

#include "tarvik/controls/UDBGrid.h"
#include "tarvik/core/main_sql.h"

#include <QHeaderView>
#include <QPushButton>
#include <QResizeEvent>

namespace tarvik {

TfFRONT_UNIVERSAL_SELECT::TfFRONT_UNIVERSAL_SELECT(QWidget* owner) : TfFRONT_TEMPLATE(owner)
{
    setObjectName(QStringLiteral("fFRONT_UNIVERSAL_SELECT"));
    resize(640, 520);
    dbgSelect = new TUDBGrid(this);
    dbgSelect->setObjectName(QStringLiteral("dbgSelect"));
    dbgSelect->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgSelect->setSelectionMode(QAbstractItemView::SingleSelection);
    dbgSelect->horizontalHeader()->setStretchLastSection(true);
    auto button = [this](const char* name, const QString& text, int result) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setMinimumHeight(56);
        QFont f = b->font();
        f.setPixelSize(18);
        b->setFont(f);
        connect(b, &QPushButton::clicked, this, [this, result] { finish(result); });
        return b;
    };
    btOK = button("btOK", QStringLiteral("OK"), mrOk);
    btClear = button("btClear", QStringLiteral("Clear"), mrClear);
    btSkip = button("btSkip", QStringLiteral("Skip"), mrSkip);
    btCancel = button("btCancel", QStringLiteral("Cancel"), mrCancel);
    btClear->hide();
    btSkip->hide();
    connect(dbgSelect, &QAbstractItemView::doubleClicked, this, [this] { finish(mrOk); });
    placeButtons();
}

TfFRONT_UNIVERSAL_SELECT::~TfFRONT_UNIVERSAL_SELECT()
{
    CloseStatement();
}

void TfFRONT_UNIVERSAL_SELECT::resizeEvent(QResizeEvent* e)
{
    TfFRONT_TEMPLATE::resizeEvent(e);
    placeButtons();
}

// Each call shows or hides Skip and Clear, so the row of buttons is laid out at each show.
void TfFRONT_UNIVERSAL_SELECT::showEvent(QShowEvent* e)
{
    TfFRONT_TEMPLATE::showEvent(e);
    placeButtons();
}

// The buttons stand in a row at the bottom right, each 6 pixels left of its neighbour;
// hidden ones take no room.
void TfFRONT_UNIVERSAL_SELECT::placeButtons()
{
    const int h = 56, w = 130, gap = 6;
    int right = width() - 8;
    for (QPushButton* b : {btCancel, btOK, btClear, btSkip}) {
        if (b->isHidden())
            continue;
        b->setGeometry(right - w, height() - h - 8, w, h);
        right -= w + gap;
    }
    dbgSelect->setGeometry(8, 8, width() - 16, height() - h - 24);
}

fbsql::Transaction& TfFRONT_UNIVERSAL_SELECT::OwnTransaction()
{
    if (!m_tr || !m_tr->isActive())
        m_tr = CreateMainWriteTransaction();
    return *m_tr;
}

dataset::Query& TfFRONT_UNIVERSAL_SELECT::OpenStatement(const QString& sql, const TParams& params,
                                                         fbsql::Transaction* tr)
{
    CloseStatement();
    fbsql::Transaction& t = tr ? *tr : OwnTransaction();
    m_query = std::make_unique<dataset::Query>(*mainConnection());
    m_query->setTransaction(&t);
    m_query->setSql(sql);
    m_query->setParams(params);
    BaseStatement = sql;
    m_params = params;
    Filtered = false;
    dbgSelect->setDataSet(m_query.get());
    m_query->open();
    m_query->fetchAll();
    dbgSelect->clearColumns();
    return *m_query;
}

void TfFRONT_UNIVERSAL_SELECT::reopen(const QString& sql, const TParams& params)
{
    m_query->close();
    m_query->setSql(sql);
    m_query->setParams(params);
    m_query->open();
    m_query->fetchAll();
}

void TfFRONT_UNIVERSAL_SELECT::RefreshList()
{
    if (!m_query)
        return;
    Filtered = false;
    reopen(BaseStatement, m_params);
}

void TfFRONT_UNIVERSAL_SELECT::ExecFastFilter(const QString& typed, bool fromBegin)
{
    // The field comes from the grid's columns; only a plain column name is searched.
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z_][A-Za-z0-9_$]*$"));
    if (!m_query || FastFindField.isEmpty() || !plainName.match(FastFindField).hasMatch())
        return;
    if (FFastFindType == 1) {
        const QString wanted = typed.toUpper();
        const int field = m_query->fieldIndex(FastFindField);
        if (field < 0 || m_query->isEmpty())
            return;
        const int count = m_query->recordCount();
        const int start = fromBegin ? 0 : m_query->recNo();  // the row after the current one (recNo counts from 1)
        for (int i = 0; i < count; ++i) {
            const int row = (start + i) % count;
            if (fromBegin && start + i >= count)
                break;
            const QString value = m_query->cellValue(row, field).toString().toUpper();
            if (FSearchAnyEntry ? value.contains(wanted) : value.startsWith(wanted)) {
                m_query->setRecNo(row + 1);
                return;
            }
        }
        return;
    }
    QString text = typed;
    text.remove(QLatin1Char('\r'));
    text.remove(QChar(14));
    if (text.isEmpty()) {
        RefreshList();
        return;
    }
    // The typed text is a parameter's value, never part of the statement.
    const QString condition = QStringLiteral(" upper(%1) like upper(:FAST_FIND_VALUE_)").arg(FastFindField);
    const QString sql = BaseStatement +
                        (BaseStatement.contains(QLatin1String("where"), Qt::CaseInsensitive) ? QStringLiteral(" and")
                                                                                            : QStringLiteral(" where")) +
                        condition;
    TParams params = m_params;
    params << ((FSearchAnyEntry ? QStringLiteral("%") : QString()) + text + QStringLiteral("%"));
    try {
        reopen(sql, params);
        Filtered = true;
    } catch (const std::exception&) {
        // A filter the statement does not take falls back to the whole list.
        RefreshList();
    }
}

void TfFRONT_UNIVERSAL_SELECT::CloseStatement()
{
    if (!m_query)
        return;
    dbgSelect->setDataSet(nullptr);
    m_query->close();
    m_query.reset();
}

QVariant TfFRONT_UNIVERSAL_SELECT::ChosenKey(const QString& keyField) const
{
    if (!m_query || m_query->isEmpty())
        return {};
    const int field = m_query->fieldIndex(keyField);
    if (field < 0)
        return {};
    int row = dbgSelect->currentIndex().isValid() ? dbgSelect->currentIndex().row() : 0;
    if (row < 0 || row >= m_query->rowCount())
        row = 0;
    return m_query->cellValue(row, field);
}

TfFRONT_UNIVERSAL_SELECT& FrontUniversalSelectWindow()
{
    static QPointer<TfFRONT_UNIVERSAL_SELECT> window;
    if (!window)
        window = new TfFRONT_UNIVERSAL_SELECT();
    return *window;
}

}  // namespace tarvik
