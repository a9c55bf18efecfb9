/*
 * Three controls that let the user tick or unfold rows. The check list box reads rows and marks
 * from the database and turns a toggle into a link-table write followed by a fresh read;
 * m_refreshing tells its own mark changes from the user's. The combo box keeps its marks in the
 * item model and joins the text when it is next asked for. The tree runs one query per opened
 * level and marks unread levels with placeholder children.
 */
#include "tarvik/controls/check_lists.h"

#include "common/dataset/query.h"
#include "common/fbsql/connection.h"
#include "common/fbsql/transaction.h"
#include "common/sql/sql_helpers.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace tarvik {

// --- TUDBChecklistBox ---------------------------------------------------------------

TUDBChecklistBox::TUDBChecklistBox(QWidget* parent) : QListWidget(parent)
{
    m_link.onDataChange = [this] {
        if (m_link.field())
            Refresh();
    };
    connect(this, &QListWidget::itemChanged, this, &TUDBChecklistBox::itemToggled);
}

TUDBChecklistBox::~TUDBChecklistBox()
{
    m_link.onDataChange = nullptr;
}

void TUDBChecklistBox::SetDB(fbsql::Connection* db)
{
    m_db = db;
    // Auto-commit may have been switched on before a connection was known, or the control's own
    // transaction may belong to another connection; both cases need a new one before Refresh reads
    // through it.
    if (m_autoCommit && db && (!m_ownTr || &m_ownTr->connection() != db))
        SetAutoCommit(true);
    Refresh();
}

// Without a connection only the flag is stored, and SetDB makes the transaction later. Switching
// on replaces a transaction given through SetTransaction; switching off leaves m_tr as it is, but
// the control no longer commits.
void TUDBChecklistBox::SetAutoCommit(bool on)
{
    m_autoCommit = on;
    if (on && m_db) {
        m_ownTr = CreateDefaultTransaction(*m_db);
        m_tr = m_ownTr.get();
    }
}

qint64 TUDBChecklistBox::itemId(int i) const
{
    return item(i)->data(Qt::UserRole).toLongLong();
}

void TUDBChecklistBox::commitIfAuto()
{
    if (m_autoCommit && m_tr && m_tr->isActive())
        m_tr->commit();
}

// Rebuilds the list with one select for the rows and one more per row to find its mark. The old
// list stays when the connection, field or transaction is missing. Otherwise the items are
// replaced, so item pointers must not be kept across a call.
void TUDBChecklistBox::Refresh()
{
    auto f = m_link.field();
    if (!m_db || !f || !m_tr)
        return;
    const QVariant dataId = f->asVariant();
    const QString check = QStringLiteral("select first 1 1 from %1 where %2 = :DATA_ID and %3 = :LIST_ID")
                              .arg(LinkTable, LinkDataField, LinkListField);
    TResults rows;
    DBSelectRows(*m_db,
                 QStringLiteral("select ") + ListKeyField + QStringLiteral(", ") + ListField + QStringLiteral(" from ") +
                     ListTable + QLatin1Char(' ') + where + QStringLiteral(" order by 2"),
                 {}, rows, m_tr);
    // Setting flags and marks emits itemChanged; without this flag itemToggled would write the
    // marks just read back to the link table.
    m_refreshing = true;
    setUpdatesEnabled(false);
    clear();
    try {
        for (const TParams& row : rows) {
            auto* it = new QListWidgetItem(row.value(1).toString(), this);
            it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
            const qint64 id = row.value(0).isNull() ? 0 : row.value(0).toLongLong();
            it->setData(Qt::UserRole, id);
            const bool linked = DBExecValue(*m_db, check, {dataId, id}, m_tr).toInt() == 1;
            it->setCheckState(linked ? Qt::Checked : Qt::Unchecked);
        }
    } catch (...) {
        setUpdatesEnabled(true);
        m_refreshing = false;
        throw;
    }
    commitIfAuto();
    setUpdatesEnabled(true);
    m_refreshing = false;
}

// Writes or deletes one link row and then reads the list again, so the marks come from the
// database and not from the click. The matching clause makes a repeated check update the existing
// row instead of adding a duplicate.
void TUDBChecklistBox::WriteLink(int index, bool checked)
{
    if (!m_db)
        return;
    auto f = m_link.field();
    const QVariant dataId = f ? f->asVariant() : QVariant();
    const QVariant listId = itemId(index);
    const QString sql =
        checked ? QStringLiteral("update or insert into %1 (%2, %3) values (:DATA_ID, :LIST_ID) matching (%2, %3)")
                      .arg(LinkTable, LinkDataField, LinkListField)
                : QStringLiteral("delete from %1\nwhere %2= :DATA_ID and %3 = :LIST_ID").arg(LinkTable, LinkDataField, LinkListField);
    try {
        DBExecValue(*m_db, sql, {dataId, listId}, m_tr);
    } catch (...) {
        // The marks show what the database holds, also after a refused write.
        Refresh();
        throw;
    }
    Refresh();
    // With auto-commit a complete Refresh has already committed; this call covers a Refresh that
    // returned early because no field is bound.
    commitIfAuto();
}

void TUDBChecklistBox::itemToggled(QListWidgetItem* it)
{
    if (m_refreshing)
        return;
    // The row number is taken now because WriteLink rebuilds the list and deletes this item.
    const int index = row(it);
    dataset::Query* q = m_link.dataSet();
    if (q && q->state() == dataset::State::Insert) {
        // A new record has no key the link could name yet: post it first; the user checks
        // again once it exists.
        try {
            q->post();
            q->edit();
        } catch (...) {
        }
        // The item is looked up again by its row, and the flag keeps the unchecking from coming
        // back here as another toggle.
        m_refreshing = true;
        if (index < count()) {
            setCurrentRow(index);
            item(index)->setCheckState(Qt::Unchecked);
        }
        m_refreshing = false;
    } else {
        WriteLink(index, it->checkState() == Qt::Checked);
    }
    if (OnClickCheck)
        OnClickCheck();
}

// Ctrl+A checks what is unchecked, or unchecks everything when all is checked. With marks on rows
// 0 and 2 of four, firstUnchecked is 1 and links are written for rows 1 and 3; pressed again, all
// four links are deleted. WriteLink rebuilds the list each time, so the loops go by index.
void TUDBChecklistBox::keyPressEvent(QKeyEvent* e)
{
    QListWidget::keyPressEvent(e);
    if (e->key() != Qt::Key_A || e->modifiers() != Qt::ControlModifier)
        return;
    int firstUnchecked = -1;
    for (int i = 0; i < count() && firstUnchecked < 0; ++i)
        if (item(i)->checkState() != Qt::Checked)
            firstUnchecked = i;
    if (firstUnchecked >= 0) {
        for (int i = firstUnchecked; i < count(); ++i)
            if (item(i)->checkState() != Qt::Checked)
                WriteLink(i, true);
    } else {
        for (int i = 0; i < count(); ++i)
            WriteLink(i, false);
    }
}

// --- TUComboCheckListBox ------------------------------------------------------------

TUComboCheckListBox::TUComboCheckListBox(QWidget* parent) : QComboBox(parent)
{
    // Other methods cast model() to QStandardItemModel, so a model of another type must not be
    // set.
    setModel(new QStandardItemModel(this));
    view()->viewport()->installEventFilter(this);
    view()->installEventFilter(this);
    // Long items keep to one line and end in an ellipsis.
    view()->setTextElideMode(Qt::ElideRight);
    m_colorNotFocus = QApplication::palette().color(QPalette::ToolTipBase);
}

void TUComboCheckListBox::SetColorNotFocus(const QColor& c)
{
    m_colorNotFocus = c;
    update();
}

QColor TUComboCheckListBox::TextBackground() const
{
    return hasFocus() ? QColor(Qt::white) : m_colorNotFocus;
}

void TUComboCheckListBox::focusInEvent(QFocusEvent* e)
{
    QComboBox::focusInEvent(e);
    update();
    if (OnEnter)
        OnEnter();
}

void TUComboCheckListBox::focusOutEvent(QFocusEvent* e)
{
    QComboBox::focusOutEvent(e);
    update();
    if (OnExit)
        OnExit();
}

// Appends the item and its value together, which keeps m_values in step with the rows: the
// returned row number serves SetCheck, GetValue and SetValue alike.
int TUComboCheckListBox::AddChecked(const QString& text, bool checked, const QVariant& value)
{
    auto* model = static_cast<QStandardItemModel*>(this->model());
    auto* it = new QStandardItem(text);
    it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    it->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    model->appendRow(it);
    m_values.append(value);
    m_textValid = false;
    // QComboBox makes the first added item current by itself; -1 takes that back, as the marks
    // define the text here.
    setCurrentIndex(-1);
    update();
    return model->rowCount() - 1;
}

// Calls OnCheckClick for calls from code as well as for clicks, even when the mark stays the same.
// CheckAll changes the marks without that call.
void TUComboCheckListBox::SetCheck(int index, bool checked)
{
    if (index < 0 || index >= count())
        return;
    static_cast<QStandardItemModel*>(model())->item(index)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    m_textValid = false;
    update();
    if (OnCheckClick)
        OnCheckClick();
}

bool TUComboCheckListBox::IsChecked(int index) const
{
    if (index < 0 || index >= count())
        return false;
    return static_cast<QStandardItemModel*>(model())->item(index)->checkState() == Qt::Checked;
}

void TUComboCheckListBox::CheckAll(bool checked)
{
    auto* m = static_cast<QStandardItemModel*>(model());
    for (int i = 0; i < count(); ++i)
        m->item(i)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    m_textValid = false;
    update();
}

QVariant TUComboCheckListBox::GetValue(int index) const
{
    return index >= 0 && index < m_values.size() ? m_values.at(index) : QVariant();
}

void TUComboCheckListBox::SetValue(int index, const QVariant& value)
{
    if (index >= 0 && index < m_values.size())
        m_values[index] = value;
}

// Builds the text, the count and, if wanted, the hint in one go and keeps them until m_textValid
// is cleared. Code that changes a mark must clear that flag, or Text and CheckedCount go on
// returning the old state.
void TUComboCheckListBox::updateText() const
{
    if (m_textValid)
        return;
    QStringList parts;
    for (int i = 0; i < count(); ++i)
        if (IsChecked(i))
            parts << itemText(i);
    m_checkedCount = static_cast<int>(parts.size());
    m_text = parts.join(QLatin1Char(','));
    m_textValid = true;
    if (m_textAsHint)
        const_cast<TUComboCheckListBox*>(this)->setToolTip(m_text);
}

QString TUComboCheckListBox::JoinedText() const
{
    updateText();
    return m_text;
}

int TUComboCheckListBox::CheckedCount() const
{
    updateText();
    return m_checkedCount;
}

QString TUComboCheckListBox::Text() const
{
    updateText();
    if (m_text.isEmpty() || m_quoteStyle == TATCBQuoteStyle::qsNone)
        return m_text;
    const QString q = m_quoteStyle == TATCBQuoteStyle::qsSingle ? QStringLiteral("'") : QStringLiteral("\"");
    // The text serves as a list of SQL literals: a quote inside an item is doubled
    // before the separators become quoted ones.
    QString s = m_text;
    // With single quotes, the items it's and so go from it's,so to it''s,so, then to it''s','so,
    // and end as 'it''s','so'. Doubling after the separators were quoted would double their quotes
    // too.
    s.replace(q, q + q);
    s.replace(QLatin1Char(','), q + QLatin1Char(',') + q);
    return q + s + q;
}

void TUComboCheckListBox::hidePopup()
{
    // A release inside the list checks an item and keeps the list open.
    if (m_keepOpen) {
        m_keepOpen = false;
        return;
    }
    QComboBox::hidePopup();
}

bool TUComboCheckListBox::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == view()->viewport()) {
        if (e->type() == QEvent::MouseButtonPress) {
            auto* me = static_cast<QMouseEvent*>(e);
            const QModelIndex idx = view()->indexAt(me->position().toPoint());
            if (me->button() == Qt::LeftButton && idx.isValid())
                SetCheck(idx.row(), !IsChecked(idx.row()));
            return true;
        }
        if (e->type() == QEvent::MouseButtonRelease) {
            m_keepOpen = true;
            return true;
        }
    } else if (watched == view() && e->type() == QEvent::KeyPress) {
        auto* ke = static_cast<QKeyEvent*>(e);
        if (ke->key() == Qt::Key_Space) {
            // The row is -1 without a current item; IsChecked then says false and SetCheck returns
            // without a change.
            const int row = view()->currentIndex().row();
            SetCheck(row, !IsChecked(row));
            return true;
        }
    }
    return QComboBox::eventFilter(watched, e);
}

void TUComboCheckListBox::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    opt.currentText = JoinedText();
    painter.drawComplexControl(QStyle::CC_ComboBox, opt);
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this);
    // The background goes between frame and label, since filling later would cover the text.
    painter.fillRect(field, TextBackground());
    opt.palette.setColor(QPalette::ButtonText, QApplication::palette().color(QPalette::Text));
    painter.drawControl(QStyle::CE_ComboBoxLabel, opt);
}

// --- TUDBCheckTreeView --------------------------------------------------------------

TUDBCheckTreeView::TUDBCheckTreeView(QWidget* parent) : QTreeWidget(parent)
{
    setHeaderHidden(true);
    connect(this, &QTreeWidget::itemExpanded, this, &TUDBCheckTreeView::expanded);
    connect(this, &QTreeWidget::itemCollapsed, this,
            [this](QTreeWidgetItem* n) { n->setData(0, Qt::UserRole + 1, ImageIndexClosed); });
}

void TUDBCheckTreeView::Refresh()
{
    clear();
    LoadChildren(nullptr);
}

// Adds the rows below the node, or below RootID for the top level. The same query is closed and
// run again with a new parameter for each level. An item holds its id under UserRole and its image
// index under the next role.
void TUDBCheckTreeView::LoadChildren(QTreeWidgetItem* node)
{
    if (!m_query)
        return;
    ++m_loads;
    const int parentId = node ? nodeId(node) : RootID;
    m_query->close();
    m_query->setParam(FieldParent, parentId);
    m_query->open();
    m_query->fetchAll();
    setUpdatesEnabled(false);
    for (m_query->first(); !m_query->eof(); m_query->next()) {
        auto* it = node ? new QTreeWidgetItem(node) : new QTreeWidgetItem(this);
        it->setText(0, m_query->field(FieldData).asString());
        it->setData(0, Qt::UserRole, static_cast<int>(m_query->field(FieldID).asInt64()));
        it->setData(0, Qt::UserRole + 1, ImageIndexClosed);
        // The placeholder makes the node expandable before its children are read. Its id 0 is what
        // expanded looks for, so real rows need ids other than 0.
        if (m_query->field(FieldChildCnt).asInt64() > 0) {
            auto* placeholder = new QTreeWidgetItem(it);
            placeholder->setData(0, Qt::UserRole, 0);
        }
    }
    setUpdatesEnabled(true);
}

// Loads a level when it is first opened: the placeholder is removed and the real children take its
// place. Later expands find a child with another id and just switch the image.
void TUDBCheckTreeView::expanded(QTreeWidgetItem* node)
{
    if (node->childCount() > 0 && nodeId(node->child(0)) == 0) {
        qDeleteAll(node->takeChildren());
        LoadChildren(node);
    }
    node->setData(0, Qt::UserRole + 1, ImageIndexOpen);
}

}  // namespace tarvik
