#include "tarvik/controls/more_controls.h"

#include "tarvik/core/stored_color.h"

#include "common/dataset/query.h"
#include "common/fbsql/connection.h"
#include "common/fbsql/transaction.h"
#include "common/fbexception/fbexception.h"
#include "common/sql/sql_helpers.h"

#include <QKeyEvent>
#include <QPixmap>
#include <QResizeEvent>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>

namespace tarvik {

namespace {

QColor colorOfValue(int v)
{
    return ColorFromTColor(v);
}

QIcon swatch(int v)
{
    QPixmap pm(16, 12);
    pm.fill(colorOfValue(v));
    return QIcon(pm);
}

}  // namespace

// --- TUDBColorBox -------------------------------------------------------------------

TUDBColorBox::TUDBColorBox(QWidget* parent) : QComboBox(parent)
{
    const struct {
        const char* name;
        int value;
    } standard[] = {{"Black", 0x000000}, {"Maroon", 0x000080}, {"Green", 0x008000}, {"Olive", 0x008080},
                    {"Navy", 0x800000},  {"Purple", 0x800080}, {"Teal", 0x808000},  {"Gray", 0x808080},
                    {"Silver", 0xC0C0C0}, {"Red", 0x0000FF},   {"Lime", 0x00FF00},  {"Yellow", 0x00FFFF},
                    {"Blue", 0xFF0000},  {"Fuchsia", 0xFF00FF}, {"Aqua", 0xFFFF00}, {"White", 0xFFFFFF}};
    // The colours' names in the user's language ("color" and the name as the key), the
    // English name where the texts have none.
    for (const auto& c : standard) {
        const QString name = QString::fromLatin1(c.name);
        addItem(swatch(c.value), GetMessageTextOr(QStringLiteral("color") + name, name), c.value);
    }
    connect(this, &QComboBox::activated, this, &TUDBColorBox::userChange);
    m_link.onDataChange = [this] { DataChange(); };
}

void TUDBColorBox::SetSelected(int colorValue)
{
    int idx = findData(colorValue);
    if (idx < 0) {
        // Named as colours are written everywhere else, red first (the value keeps red in
        // its low byte).
        addItem(swatch(colorValue), colorOfValue(colorValue).name().toUpper(), colorValue);
        idx = count() - 1;
    }
    setCurrentIndex(idx);
}

void TUDBColorBox::DataChange()
{
    auto f = m_link.field();
    if (!f)
        return;
    SetSelected(f->isNull() ? 0xFFFFFF : f->asInt());
}

void TUDBColorBox::userChange(int)
{
    if (auto f = m_link.field())
        f->setValue(Selected());
}

// --- TUDBLookupCombo ----------------------------------------------------------------

TUDBLookupCombo::TUDBLookupCombo(QWidget* parent) : QLineEdit(parent)
{
    m_button = new QToolButton(this);
    m_button->setText(QStringLiteral("..."));
    m_button->setFocusPolicy(Qt::NoFocus);
    m_clearBtn = new QToolButton(this);
    m_clearBtn->setText(QStringLiteral("x"));
    m_clearBtn->setFocusPolicy(Qt::NoFocus);
    connect(m_button, &QToolButton::clicked, this, [this] {
        if (OnBtnClick)
            OnBtnClick(m_button);
    });
    connect(m_clearBtn, &QToolButton::clicked, this, &TUDBLookupCombo::clearClick);
    connect(this, &QLineEdit::textEdited, this, [this] { m_flag = false; });
    m_link.onDataChange = [this] { DataChange(); };
    resize(150, 22);
}

void TUDBLookupCombo::resizeEvent(QResizeEvent* e)
{
    QLineEdit::resizeEvent(e);
    const int h = height();
    m_clearBtn->setGeometry(width() - h - 4, -1, h, h - 2);
    m_button->setGeometry(width() - 2 * h - 4, -1, h, h - 2);
    setTextMargins(0, 0, 2 * h + 4, 0);
}

QString TUDBLookupCombo::LookupResult() const
{
    auto f = m_link.field();
    if (LookupTable.isEmpty() || LookupResultField.isEmpty() || !f || f->isNull())
        return {};
    try {
        ++m_lookups;
        dataset::Query* q = m_link.dataSet();
        return DBSelectString(q->connection(),
                              QStringLiteral("select result from GET_LOOKUP_RESULT(:table_name, :id, :result_field)"),
                              {LookupTable, f->asVariant(), LookupResultField}, q->transaction());
    } catch (...) {
        // The display never raises: an unreadable record shows nothing.
        return {};
    }
}

void TUDBLookupCombo::DataChange()
{
    if (!m_link.field())
        return;
    setText(LookupResult());
    m_flag = true;
}

void TUDBLookupCombo::clearClick()
{
    if (!m_link.edit())
        return;
    m_link.setValue(QVariant());
    setText(QString());
    if (OnClearBtnClick)
        OnClearBtnClick();
}

void TUDBLookupCombo::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F2) {
        if (OnBtnClick)
            OnBtnClick(this);
        e->accept();
        return;
    }
    QLineEdit::keyPressEvent(e);
}

void TUDBLookupCombo::focusOutEvent(QFocusEvent* e)
{
    setText(LookupResult());
    m_flag = true;
    QLineEdit::focusOutEvent(e);
}

// --- date and time editors ----------------------------------------------------------

namespace {

const QDateTime& noDate()
{
    static const QDateTime d(QDate(100, 1, 1), QTime(0, 0), Qt::UTC);
    return d;
}

}  // namespace

TUDateTimeEditor::TUDateTimeEditor(QWidget* parent) : QDateTimeEdit(parent)
{
    setTimeSpec(Qt::UTC);
    setCalendarPopup(true);
    setMinimumDateTime(noDate());
    setSpecialValueText(QStringLiteral(" "));  // the cleared editor shows nothing
    resize(186, height());
    SetKind(TdtKind::dtDate);
    setDateTime(noDate());
}

void TUDateTimeEditor::SetKind(TdtKind k)
{
    m_kind = k;
    setDisplayFormat(k == TdtKind::dtDateTime ? QStringLiteral("dd.MM.yyyy HH:mm:ss") : QStringLiteral("dd.MM.yyyy"));
}

QVariant TUDateTimeEditor::Value() const
{
    const QDateTime v = dateTime();
    if (v == noDate())
        return {};
    if (m_kind == TdtKind::dtDate)
        return QDateTime(v.date(), QTime(0, 0), Qt::UTC);
    return v;
}

void TUDateTimeEditor::SetValue(const QVariant& v)
{
    if (!v.isValid() || v.isNull()) {
        setDateTime(noDate());
        return;
    }
    QDateTime dt = v.typeId() == QMetaType::QDate ? QDateTime(v.toDate(), QTime(0, 0), Qt::UTC) : v.toDateTime();
    dt.setTimeSpec(Qt::UTC);
    setDateTime(dt);
}

void TUDateTimeEditor::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_D && e->modifiers() == Qt::ControlModifier) {
        setDateTime(noDate());
        e->accept();
        return;
    }
    QDateTimeEdit::keyPressEvent(e);
}

TUDBDateTimeEditor::TUDBDateTimeEditor(QWidget* parent) : TUDateTimeEditor(parent)
{
    m_link.onDataChange = [this] {
        auto f = m_link.field();
        if (!f)
            return;
        m_showing = true;
        SetValue(f->asVariant());
        m_showing = false;
    };
    connect(this, &QDateTimeEdit::dateTimeChanged, this, [this] {
        if (m_showing || !m_link.field())
            return;
        if (m_link.edit()) {
            const QVariant v = Value();
            m_link.setValue(m_link.field()->type() == dataset::FieldType::Date && !v.isNull() ? QVariant(v.toDate()) : v);
        } else {
            m_link.onDataChange();
        }
    });
}

TUTimeEditor::TUTimeEditor(QWidget* parent) : QTimeEdit(parent)
{
    setDisplayFormat(QStringLiteral("HH:mm:ss"));
    setFrame(true);
}

TUDBTimeEditor::TUDBTimeEditor(QWidget* parent) : TUTimeEditor(parent)
{
    m_link.onDataChange = [this] {
        auto f = m_link.field();
        if (!f)
            return;
        m_showing = true;
        setTime(f->isNull() ? QTime(0, 0) : f->asVariant().toTime());
        m_showing = false;
    };
    connect(this, &QTimeEdit::timeChanged, this, [this](const QTime& t) {
        if (!m_showing && m_link.field() && m_link.edit())
            m_link.setValue(t);
    });
}

TUSpinEdit::TUSpinEdit(QWidget* parent) : QSpinBox(parent)
{
    setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

TUDBSpinEdit::TUDBSpinEdit(QWidget* parent) : TUSpinEdit(parent)
{
    m_link.onDataChange = [this] {
        auto f = m_link.field();
        if (!f)
            return;
        m_showing = true;
        setValue(f->asInt());
        m_showing = false;
    };
    connect(this, &QSpinBox::valueChanged, this, [this](int v) {
        if (!m_showing && m_link.field() && m_link.edit())
            m_link.setValue(v);
    });
}

// --- TULookupContainer / TULookupTree ----------------------------------------------

TULookupTreeView::TULookupTreeView(QWidget* parent) : QComboBox(parent)
{
    auto* view = new QTreeView(this);
    view->setHeaderHidden(true);
    setModel(new QStandardItemModel(this));
    setView(view);
}

QTreeView* TULookupTreeView::tree() const
{
    return static_cast<QTreeView*>(view());
}

TULookupContainer::TULookupContainer(TULookupTreeView* editor, QWidget* parent) : TUPanel(parent), m_editor(editor)
{
    setFrameShape(QFrame::NoFrame);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    m_editor->setParent(this);
    box->addWidget(m_editor);
    // The panel is as high as its editor.
    setFixedHeight(m_editor->sizeHint().height());
    setFocusProxy(m_editor);
    connect(m_editor, &QComboBox::activated, this, &TULookupContainer::picked);
}

void TULookupContainer::SetTableName(const QString& t)
{
    m_table = t;
    Reopen();
}

void TULookupContainer::SetDB(fbsql::Connection* db)
{
    m_db = db;
    Reopen();
}

void TULookupContainer::SetTransaction(fbsql::Transaction* tr)
{
    m_tr = tr;
    Reopen();
}

void TULookupContainer::Reopen()
{
    if (!m_db || !m_tr || m_table.isEmpty())
        return;
    TResults rows;
    DBSelectRows(*m_db, QStringLiteral("select id, parent_id, name from ") + m_table, {}, rows, m_tr);
    auto* m = static_cast<QStandardItemModel*>(m_editor->model());
    m->clear();
    QHash<qint64, QStandardItem*> byId;
    QList<QPair<QStandardItem*, QVariant>> items;
    for (const TParams& r : rows) {
        auto* it = new QStandardItem(r.value(2).toString());
        it->setData(r.value(0), Qt::UserRole);
        it->setEditable(false);
        byId.insert(r.value(0).toLongLong(), it);
        items.append({it, r.value(1)});
    }
    for (const auto& [it, parentId] : items) {
        QStandardItem* parent = parentId.isNull() ? nullptr : byId.value(parentId.toLongLong());
        (parent && parent != it ? parent : m->invisibleRootItem())->appendRow(it);
    }
    m_open = true;
    m_editor->tree()->expandAll();
    // An opened set stands on its first row.
    moveTo(m->index(0, 0));
}

QVariant TULookupContainer::Value() const
{
    return m_open && m_current.isValid() ? m_current.data(Qt::UserRole) : QVariant();
}

QString TULookupContainer::Text() const
{
    return m_current.isValid() ? m_current.data(Qt::DisplayRole).toString() : QString();
}

void TULookupContainer::SetValue(const QVariant& id)
{
    if (!m_open || !id.isValid() || id.isNull())
        return;
    QAbstractItemModel* m = m_editor->model();
    const QModelIndexList found =
        m->match(m->index(0, 0), Qt::UserRole, id, 1, Qt::MatchExactly | Qt::MatchRecursive);
    if (found.isEmpty())
        return;
    moveTo(found.first());
    if (OnValueChanged)
        OnValueChanged();
}

void TULookupContainer::moveTo(const QModelIndex& index)
{
    m_current = index;
    if (!index.isValid())
        return;
    // The combo's current item is a row under its root: show a nested row through its parent.
    m_editor->setRootModelIndex(index.parent());
    m_editor->setCurrentIndex(index.row());
    m_editor->setRootModelIndex(QModelIndex());
    m_editor->tree()->setCurrentIndex(index);
}

void TULookupContainer::picked()
{
    const QModelIndex index = m_editor->tree()->currentIndex();
    if (!m_open || !index.isValid() || index == QModelIndex(m_current))
        return;
    moveTo(index);
    if (OnValueChanged)
        OnValueChanged();
}

TULookupTree::TULookupTree(QWidget* parent) : TULookupContainer(new TULookupTreeView, parent) {}

}  // namespace tarvik
