/*
 * Provides a text edit that can retype its text in another keyboard layout, an address edit built
 * on it, and a version bound to a query field. The address edit keeps a chain of id and name
 * records beside the text, one per known address level, behind a first record that stays in place.
 * Releasing a key looks up suggestions below the level at the cursor, accepting one rewrites chain
 * and text, and saving inserts the text beyond the last known level as new rows. The bound version
 * exchanges the id of the last record with its field. Text and chain change separately, so code
 * that edits one must bring the other in line.
 */
#include "tarvik/controls/address_memo.h"

#include "common/dataset/data_link.h"
#include "common/dataset/query.h"
#include "common/fbsql/transaction.h"
#include "common/sql/sql_helpers.h"
#include "tarvik/core/input_layouts.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

namespace tarvik {

namespace {

// Side of the square buttons in pixels; placeButtons also measures the memo's height in it.
constexpr int kButton = 22;
constexpr int kGap = 6;

bool isModifierKey(int key)
{
    return key == Qt::Key_Control || key == Qt::Key_Shift || key == Qt::Key_Alt || key == Qt::Key_Meta;
}

// Takes the id and name lists of a chain apart in step, as GET_FULL_ADDRESS and
// GET_SIMILAR_ADDRESS give them.
std::vector<TAddrRec> splitChain(const QString& ids, const QString& names)
{
    std::vector<TAddrRec> out;
    const QStringList idList = ids.split(QLatin1Char(','));
    const QStringList nameList = names.split(QLatin1Char(','));
    // The id list sets the length. Ids "5,12,x" with names "A, B" give {5, A}, {12, B} and {-1,
    // empty}; surplus names are dropped. An empty id list still gives one record, with id -1.
    for (qsizetype i = 0; i < idList.size(); ++i) {
        bool ok = false;
        const qlonglong id = idList.at(i).trimmed().toLongLong(&ok);
        out.push_back(TAddrRec{ok ? id : -1, nameList.value(i).trimmed()});
    }
    return out;
}

} // namespace

// ---- memo with layout conversion --------------------------------------------------------

TUMemo::TUMemo(QWidget* parent) : QPlainTextEdit(parent)
{
}

void TUMemo::keyReleaseEvent(QKeyEvent* e)
{
    QPlainTextEdit::keyReleaseEvent(e);
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    if (ctrl && e->key() == Qt::Key_R) {
        ConvertLayout();
        // Returns before the reset below, so a repeated Ctrl+R goes on from the layout reached
        // last.
        return;
    }
    // Letting go of Ctrl between two Ctrl+R does not end the run; releasing another key does.
    if (!isModifierKey(e->key()))
        fcontinue_ = false;
    if (ctrl && e->key() == Qt::Key_A)
        selectAll();
}

// Retypes the selection, or the whole text without one, as if the same keys had been pressed in
// the next layout. With three layouts and the first active, repeated calls go 0 to 1, 1 to 2, 2 to
// 0.
void TUMemo::ConvertLayout()
{
    const QStringList layouts = InstalledInputLayouts();
    if (layouts.isEmpty())
        return;
    // An active layout missing from the list gives -1, which becomes the first layout.
    const int active = std::max(0, int(layouts.indexOf(ActiveInputLayout())));
    // During a run the text is already in layout fmi, while the active layout of the system has
    // not changed.
    const int source = fcontinue_ ? fmi : active;
    const int target = (source + 1) % int(layouts.size());
    QTextCursor cursor = textCursor();
    const bool selection = cursor.hasSelection();
    QString text = selection ? cursor.selectedText() : toPlainText();
    for (QChar& ch : text) {
        QChar key;
        bool shifted = false;
        // A character the source layout cannot type stays as it is, and so does one whose key
        // gives nothing in the target layout.
        if (!LayoutKeyOf(layouts.at(source), ch, key, shifted))
            continue;
        const QChar converted = LayoutChar(layouts.at(target), key, shifted);
        if (!converted.isNull())
            ch = converted;
    }
    if (selection) {
        cursor.insertText(text);
    } else {
        setPlainText(text);
        // setPlainText puts the cursor at the start, so it is moved to the end for further typing.
        cursor = textCursor();
        cursor.movePosition(QTextCursor::End);
        setTextCursor(cursor);
    }
    fmi = target;
    fcontinue_ = true;
}

// ---- address memo -----------------------------------------------------------------------

TUAddressMemo::TUAddressMemo(QWidget* parent) : TUMemo(parent)
{
    // 78 pixels hold exactly the three buttons in a column with their gaps: 3 * 22 + 2 * 6.
    resize(width(), 78);
    // The buttons are created without a parent because attachToParent makes them siblings of the
    // memo. Without focus of their own they leave the keyboard in the text when clicked.
    auto button = [this](const QString& name, const QString& caption) {
        auto* b = new QPushButton(caption);
        b->setObjectName(name);
        b->setFixedSize(kButton, kButton);
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoDefault(false);
        return b;
    };
    FBtnSelect = button(QStringLiteral("BtnSelect"), QStringLiteral("..."));
    FBtnClear = button(QStringLiteral("BtnClear"), QString());
    FBtnClear->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    FBtnSaveAddr = button(QStringLiteral("BtnSaveAddr"), QString());
    FBtnSaveAddr->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    FBtnSaveAddr->setEnabled(false);
    FBtnSaveAddr->setToolTip(QStringLiteral("Ctrl + Enter"));
    FLookList = new QListWidget;
    FLookList->setObjectName(QStringLiteral("LookList"));
    FLookList->setFocusPolicy(Qt::NoFocus);
    FLookList->setFrameShape(QFrame::StyledPanel);
    FLookList->setFrameShadow(QFrame::Sunken);
    FLookList->hide();
    connect(FBtnSelect, &QPushButton::clicked, this, [this] {
        SelectAddressClick();
        Change();
    });
    connect(FBtnClear, &QPushButton::clicked, this, [this] {
        ClearAddress();
        Change();
    });
    connect(FBtnSaveAddr, &QPushButton::clicked, this, [this] {
        SaveAddress();
        Change();
    });
    connect(FLookList, &QListWidget::itemDoubleClicked, this, [this] { AcceptSuggestion(); });
    for (QWidget* w : std::initializer_list<QWidget*>{FBtnSelect, FBtnClear, FBtnSaveAddr, FLookList})
        connect(w, &QObject::destroyed, this, [this, w] {
            // A part destroyed with its parent is forgotten here.
            if (w == FBtnSelect)
                FBtnSelect = nullptr;
            else if (w == FBtnClear)
                FBtnClear = nullptr;
            else if (w == FBtnSaveAddr)
                FBtnSaveAddr = nullptr;
            else if (w == FLookList)
                FLookList = nullptr;
        });
    attachToParent();
}

// The parts belong to the memo's parent and would outlive the memo, so they are deleted here.
// Disconnecting first keeps the destroyed handler from running during the deletion; parts that
// went earlier are already null.
TUAddressMemo::~TUAddressMemo()
{
    for (QWidget* w : std::initializer_list<QWidget*>{FBtnSelect, FBtnClear, FBtnSaveAddr, FLookList})
        if (w) {
            w->disconnect(this);
            delete w;
        }
}

// Moves the buttons and the list into the memo's current parent. Without a parent they stay
// hidden, since they would otherwise show as windows of their own.
void TUAddressMemo::attachToParent()
{
    QWidget* p = parentWidget();
    for (QWidget* w : std::initializer_list<QWidget*>{FBtnSelect, FBtnClear, FBtnSaveAddr, FLookList}) {
        if (!w)
            continue;
        const bool wasHidden = w == FLookList || isHidden();
        w->setParent(p);
        // setParent hides a widget, so the buttons have to be shown again to match the memo. The
        // list stays hidden until Suggest fills it.
        w->setVisible(p && !wasHidden);
    }
    placeButtons();
}

void TUAddressMemo::setDataBase(fbsql::Connection* db)
{
    FDataBase = db;
    // The memo's own transaction belongs to the old connection and goes before one is made on the
    // new. A transaction given through setTransaction is left as it is.
    trSelf.reset();
    if (db)
        trSelf = CreateWriteTransaction(*db);
}

// A transaction that was set takes precedence over the memo's own. The result is null when there
// is neither, as without a database.
fbsql::Transaction* TUAddressMemo::Transaction() const
{
    return FTransaction ? FTransaction : trSelf.get();
}

void TUAddressMemo::setTransaction(fbsql::Transaction* tr)
{
    FTransaction = tr;
}

QVariant TUAddressMemo::Value() const
{
    const QString t = toPlainText();
    return t.isEmpty() ? ValueIfEmpty : QVariant(t);
}

// Relies on the chain holding at least its first record, which cutChainAfter preserves. With no
// level known, the id of that first record is returned.
QVariant TUAddressMemo::LastAddressID() const
{
    return QVariant::fromValue<qlonglong>(FFindAddrIdn.back().id);
}

QVariantList TUAddressMemo::AddressIDs() const
{
    QVariantList ids;
    // Starts at 1 because the first record is the root of the chain and not a level of the
    // address.
    for (size_t i = 1; i < FFindAddrIdn.size(); ++i)
        ids << QVariant::fromValue<qlonglong>(FFindAddrIdn[i].id);
    return ids;
}

void TUAddressMemo::setLastAddressID(const QVariant& v)
{
    bool ok = false;
    // The value goes through text, so numbers and numeric strings are both taken. Null,
    // non-numeric, zero and negative values empty the memo.
    const qlonglong id = (v.isValid() && !v.isNull()) ? v.toString().trimmed().toLongLong(&ok) : 0;
    if (ok && id > 0) {
        LoadAddress(id);
        return;
    }
    cutChainAfter(0);
    clear();
}

void TUAddressMemo::LoadAddress(const QVariant& id)
{
    TParams row;
    if (FDataBase)
        DBSelectRow(*FDataBase, QStringLiteral("select ADDR_IDS, FULL_ADDRESS from GET_FULL_ADDRESS(:AID)"), {id}, row,
                    Transaction());
    // The old chain goes before the new levels are added. If the id list comes back null, the
    // first record alone remains.
    cutChainAfter(0);
    const QVariant ids = row.value(0);
    if (ids.isValid() && !ids.isNull())
        for (const TAddrRec& r : splitChain(ids.toString(), row.value(1).toString()))
            FFindAddrIdn.push_back(r);
    setPlainText(row.value(1).toString().trimmed());
    // Cursor at the end, because currentPart and commaCount read the text up to the cursor.
    QTextCursor c = textCursor();
    c.movePosition(QTextCursor::End);
    setTextCursor(c);
}

// Keeps the records 0 to index. With three records, index 1 leaves two, index 0 leaves one and
// index 7 changes nothing, so the chain neither grows nor becomes empty. It must not be empty on
// entry.
void TUAddressMemo::cutChainAfter(int index)
{
    FFindAddrIdn.resize(size_t(std::clamp(index, 0, int(FFindAddrIdn.size()) - 1)) + 1);
}

QString TUAddressMemo::currentPart() const
{
    const QString t = toPlainText();
    if (t.isEmpty())
        return {};
    // The cut takes in one character after the cursor. In "A, B" with the cursor after A, the
    // comma counts as passed and the part is empty. commaCount must use the same cut, or part and
    // level would not belong together.
    QString part = t.left(textCursor().position() + 1).trimmed();
    for (qsizetype i = part.indexOf(QLatin1Char(',')); i >= 0; i = part.indexOf(QLatin1Char(',')))
        part = part.mid(i + 1).trimmed();
    return part;
}

int TUAddressMemo::commaCount() const
{
    return int(toPlainText().left(textCursor().position() + 1).count(QLatin1Char(',')));
}

bool TUAddressMemo::readyForSuggestions() const
{
    const QString t = toPlainText();
    const QString last = t.mid(t.lastIndexOf(QLatin1Char(',')) + 1).trimmed();
    // The deeper the chain, the less text is needed: three characters with one record, two with
    // two, one with three, none from four on. The size is cast to int because an unsigned
    // subtraction would wrap around.
    return last.size() > 3 - int(FFindAddrIdn.size());
}

void TUAddressMemo::hideList()
{
    if (!FLookList)
        return;
    FLookList->hide();
    FLookList->clear();
}

void TUAddressMemo::Suggest()
{
    if (!FDataBase || !FLookList)
        return;
    // The level at the cursor picks the parent, limited to the levels known. In "A, B, C" with the
    // cursor at the end, two commas give record 2, that of B; if B is not in the chain, A is the
    // parent. The index is kept because AcceptSuggestion cuts the chain there.
    FCurPosAAddr = std::min(commaCount(), int(FFindAddrIdn.size()) - 1);
    const qlonglong parent = FFindAddrIdn[size_t(FCurPosAAddr)].id;
    const QString part = currentPart();
    TResults rows;
    DBSelectRows(*FDataBase, QStringLiteral("Select LAST_IDS, ADDRESS_ from GET_SIMILAR_ADDRESS (:ID, :F, :SA, :SP)"),
                 {QVariant::fromValue(parent), part, 1, 0}, rows, Transaction());
    const bool wasVisible = FLookList->isVisible();
    FLookList->clear();
    int width = 100;
    const QFontMetrics fm(FLookList->font());
    for (const TParams& r : rows) {
        auto* item = new QListWidgetItem(r.value(1).toString(), FLookList);
        // The ids travel with the item so that AcceptSuggestion can pair them with the names in
        // its text.
        item->setData(Qt::UserRole, r.value(0).toString());
        const int w = fm.horizontalAdvance(item->text());
        // A text 180 pixels wide makes the list 220 wide; the result stays between 100 and 500.
        if (w > width)
            width = w + 40;
    }
    FLookList->resize(std::min(width, 500), 100);
    if (FLookList->count() > 0)
        FLookList->setCurrentRow(0);
    // A list already on show keeps its position while the user types and goes away when nothing
    // matches.
    if (wasVisible) {
        FLookList->setVisible(FLookList->count() > 0);
        return;
    }
    QWidget* p = parentWidget();
    if (!p)
        return;
    // Placed in the parent's coordinates, as the list is the parent's child, and shifted left by
    // the width of the typed part to line up with its start.
    QPoint at = viewport()->mapTo(p, cursorRect().bottomLeft());
    at.rx() -= fm.horizontalAdvance(part);
    at.ry() += 14 - cursorRect().height();
    // If it would run past the parent's right edge, the list starts near the memo's left edge
    // instead.
    if (at.x() + FLookList->width() > p->width())
        at.setX(x() + 2);
    FLookList->move(at);
    if (FLookList->count() > 0) {
        FLookList->show();
        FLookList->raise();
    }
}

void TUAddressMemo::AcceptSuggestion()
{
    if (!FLookList || !FLookList->isVisible())
        return;
    // Levels below the one the list was asked for are replaced by the picked ones.
    cutChainAfter(FCurPosAAddr);
    if (QListWidgetItem* item = FLookList->currentItem()) {
        for (const TAddrRec& r : splitChain(item->data(Qt::UserRole).toString(), item->text()))
            FFindAddrIdn.push_back(r);
        // The text is rebuilt from the chain, so what was typed beyond it is replaced. Records
        // without a name are left out: names "", "Aland" and "Bor" give "Aland, Bor".
        QStringList names;
        for (const TAddrRec& r : FFindAddrIdn)
            if (!r.addr.isEmpty())
                names << r.addr;
        setPlainText(names.join(QStringLiteral(", ")));
    }
    // Clearing the list deletes its items, so this has to follow the last use of the picked item.
    hideList();
    QTextCursor c = textCursor();
    c.movePosition(QTextCursor::End);
    setTextCursor(c);
}

QString TUAddressMemo::textAfterLastLevel() const
{
    const QString t = toPlainText().trimmed();
    const QString& name = FFindAddrIdn.back().addr;
    if (FFindAddrIdn.size() == 1 || name.isEmpty())
        return t;
    const qsizetype at = t.indexOf(name);
    if (at < 0)
        return t;
    // The extra 1 skips the comma. With last level "Bor" in "Aland, Bor, New 5" the name is found
    // at 7, the rest starts at 11 and "New 5" is returned.
    return t.mid(at + name.size() + 1).trimmed();
}

// Inserts each part of the remaining text as a child of the part before it. With last id 40 and
// the rest "New, 5", the row for "New" gets parent 40, and the row for "5" gets the new id of
// "New". Empty parts between commas are skipped.
void TUAddressMemo::SaveAddress()
{
    const QString rest = textAfterLastLevel();
    if (!rest.isEmpty() && FDataBase) {
        for (const QString& raw : rest.split(QLatin1Char(','))) {
            const QString part = raw.trimmed();
            if (part.isEmpty())
                continue;
            const std::int64_t id = DBGenID(*FDataBase, QStringLiteral("GEN_DIC_ADDRESS_GRP_ID"), 1);
            DBExecValue(*FDataBase,
                        QStringLiteral("insert into DIC_ADDRESS_GRP(ID, PARENT_ID, NAME) values (:ID, :PID, :NAME)"),
                        {QVariant::fromValue<qlonglong>(id), QVariant::fromValue<qlonglong>(FFindAddrIdn.back().id),
                         part},
                        Transaction());
            // Only a row that was written joins the chain, so the last id always names one.
            FFindAddrIdn.push_back(TAddrRec{id, part});
            // Commits after each part, so with AutoCommit the levels already written stay stored
            // if a later one fails.
            if (AutoCommit && Transaction() && Transaction()->isActive())
                Transaction()->commit();
        }
    }
    if (FBtnSaveAddr)
        FBtnSaveAddr->setEnabled(false);
    setFocus();
}

void TUAddressMemo::updateSaveButton()
{
    if (!FBtnSaveAddr)
        return;
    const QString rest = textAfterLastLevel();
    // A second comma after the last level, as in "Aland,,", leaves just "," and is nothing to
    // save.
    FBtnSaveAddr->setEnabled(!rest.isEmpty() && rest != QLatin1String(","));
}

void TUAddressMemo::ClearAddress()
{
    cutChainAfter(0);
    clear();
    setFocus();
}

// One hook shared by all address memos. It receives the current last id and the memo, and its
// result is loaded as the new address; a null or non-positive result clears the memo.
std::function<QVariant(const QVariant&, QWidget*)> TUAddressMemo::SelectAddressHook;

void TUAddressMemo::SelectAddressClick()
{
    if (SelectAddressHook)
        setLastAddressID(SelectAddressHook(LastAddressID(), this));
    setFocus();
}

void TUAddressMemo::keyPressEvent(QKeyEvent* e)
{
    // Read once, before Escape can hide the list, so the checks below see the state at the time of
    // the key press.
    const bool listShown = FLookList && FLookList->isVisible();
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    if (listShown) {
        if (e->key() == Qt::Key_Escape) {
            hideList();
        } else if (e->key() == Qt::Key_Up) {
            FLookList->setCurrentRow(std::max(0, FLookList->currentRow() - 1));
        } else if (e->key() == Qt::Key_Down) {
            FLookList->setCurrentRow(std::min(FLookList->count() - 1, FLookList->currentRow() + 1));
        }
    }
    // Types no blank; the list is opened when the key is released.
    if (ctrl && e->key() == Qt::Key_Space)
        return;
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    // Enter accepts the suggestion and stops here. A comma accepts it and is then typed after the
    // new text, where the cursor now stands, which starts the next level.
    if (listShown && (enter || e->text() == QLatin1String(","))) {
        AcceptSuggestion();
        if (enter)
            return;
    }
    // Ctrl+Enter saves; it types no line break.
    if (enter && ctrl)
        return;
    TUMemo::keyPressEvent(e);
}

void TUAddressMemo::keyReleaseEvent(QKeyEvent* e)
{
    TUMemo::keyReleaseEvent(e);
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    const int k = e->key();
    const bool enter = k == Qt::Key_Return || k == Qt::Key_Enter;
    const bool navigation = k == Qt::Key_Up || k == Qt::Key_Down || k == Qt::Key_Escape;
    // Up and Down must not look up again, because Suggest puts the selection back on the first
    // row, and Escape would bring back the list it just closed.
    if (!navigation && !isModifierKey(k)) {
        const bool listShown = FLookList && FLookList->isVisible();
        // Ctrl+Space asks for suggestions however short the part is. Enter is left out so that
        // accepting one does not reopen the list.
        if ((ctrl && k == Qt::Key_Space) || ((listShown || readyForSuggestions()) && !enter))
            Suggest();
    }
    if (ctrl && enter && FBtnSaveAddr)
        FBtnSaveAddr->click();
    // Drops the levels being erased. In "Aland, Bo" one comma remains before the cursor, so the
    // first record and Aland stay and the record of Bor goes. This has to precede
    // updateSaveButton, which compares the text with the last level.
    if (k == Qt::Key_Backspace)
        cutChainAfter(commaCount());
    updateSaveButton();
}

// Lays the buttons out by the memo's height: up to 44 pixels all in a row, up to 66 Clear below
// Select with Save beside Clear, above that one column. right() is the last pixel inside the memo,
// hence the 1: a memo at x 10 with width 200 puts Select at 216.
void TUAddressMemo::placeButtons()
{
    if (FBtnSelect)
        FBtnSelect->move(geometry().right() + 1 + kGap, y());
    const bool clearBeside = height() <= 2 * kButton;
    if (FBtnClear && FBtnSelect)
        FBtnClear->move(clearBeside ? QPoint(FBtnSelect->x() + kButton + kGap, y())
                                    : QPoint(FBtnSelect->x(), FBtnSelect->y() + kButton + kGap));
    const bool saveBeside = height() <= 3 * kButton;
    if (FBtnSaveAddr && FBtnClear)
        FBtnSaveAddr->move(saveBeside ? QPoint(FBtnClear->x() + kButton + kGap, FBtnClear->y())
                                      : QPoint(FBtnClear->x(), FBtnClear->y() + kButton + kGap));
    // The list was placed for the old geometry, so it is closed rather than left behind.
    hideList();
}

void TUAddressMemo::resizeEvent(QResizeEvent* e)
{
    TUMemo::resizeEvent(e);
    placeButtons();
}

// Siblings do not move along with the memo, so their places are worked out again.
void TUAddressMemo::moveEvent(QMoveEvent* e)
{
    TUMemo::moveEvent(e);
    placeButtons();
}

bool TUAddressMemo::event(QEvent* e)
{
    switch (e->type()) {
    case QEvent::ParentChange:
        attachToParent();
        break;
    case QEvent::Show:
    case QEvent::Hide:
        for (QWidget* w : std::initializer_list<QWidget*>{FBtnSelect, FBtnClear, FBtnSaveAddr})
            if (w && parentWidget())
                w->setVisible(e->type() == QEvent::Show);
        if (e->type() == QEvent::Hide)
            hideList();
        break;
    case QEvent::EnabledChange:
        for (QWidget* w : std::initializer_list<QWidget*>{FBtnSelect, FBtnClear})
            if (w)
                w->setEnabled(isEnabled());
        // Disabling the memo switches Save off, but enabling it does not switch Save on; that is
        // left to updateSaveButton, which knows whether there is text to save.
        if (FBtnSaveAddr && !isEnabled())
            FBtnSaveAddr->setEnabled(false);
        break;
    case QEvent::LayoutDirectionChange:
        for (QWidget* w : std::initializer_list<QWidget*>{FBtnSelect, FBtnClear, FBtnSaveAddr})
            if (w)
                w->setLayoutDirection(layoutDirection());
        break;
    default:
        break;
    }
    return TUMemo::event(e);
}

// ---- data-aware address memo --------------------------------------------------------------

TUDBAddressMemo::TUDBAddressMemo(QWidget* parent)
    : TUAddressMemo(parent), FDataLink(std::make_unique<dataset::FieldDataLink>())
{
    FDataLink->onDataChange = [this] {
        if (m_writing || !FDataLink->field())
            return;
        // Loading the address changes the text, and without the flag the textChanged handler would
        // call Change and write the value straight back to the field.
        m_writing = true;
        setLastAddressID(FDataLink->value());
        m_writing = false;
    };
    FDataLink->onUpdateData = [this] {
        if (FDataLink->field())
            FDataLink->setValue(LastAddressID());
    };
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_writing)
            Change();
    });
}

TUDBAddressMemo::~TUDBAddressMemo()
{
    // The link is not told of our values while the memo goes.
    FDataLink->onUpdateData = nullptr;
    FDataLink->onDataChange = nullptr;
}

dataset::Query* TUDBAddressMemo::DataSource() const
{
    return FDataLink->dataSet();
}

void TUDBAddressMemo::setDataSource(dataset::Query* q)
{
    FDataLink->setDataSet(q);
}

QString TUDBAddressMemo::DataField() const
{
    return FDataLink->fieldName();
}

void TUDBAddressMemo::setDataField(const QString& f)
{
    FDataLink->setFieldName(f);
}

// Writes the id of the last known level, so typed text that is not yet saved as a level does not
// reach the field. Outside editing only the signal goes out.
void TUDBAddressMemo::Change()
{
    if (FDataLink->field() && FDataLink->editing()) {
        // A data change reported during setValue is ignored, which keeps the address from being
        // reloaded over the text being typed.
        m_writing = true;
        FDataLink->setValue(LastAddressID());
        m_writing = false;
    }
    emit changed();
}

} // namespace tarvik
