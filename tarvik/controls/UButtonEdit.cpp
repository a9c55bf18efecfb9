/*
 * Shows the name of a referenced record in a line edit while keeping its key, with buttons to pick
 * and to clear it. Setting a key or a list of keys stores it, looks up the names by SQL and then
 * notifies the owner. The single key and the list share one text box, so each setter refreshes
 * both, and the order of the two refreshes decides whose text stays. In the data-aware class the
 * dataset link pushes the field's value in through SetValue, and the button handlers are what
 * writes to the field.
 */
#include "tarvik/controls/UButtonEdit.h"

#include <QMouseEvent>

#include "common/dataset/data_link.h"
#include "common/fbsql/connection.h"
#include "common/fbsql/statement.h"
#include "common/fbsql/transaction.h"
#include "common/types/variant_values.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace tarvik {

TUButtonEdit::TUButtonEdit(QWidget* parent) : TUPanel(parent)
{
    setFrameShape(QFrame::NoFrame);
    resize(121, 21);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    FEdit = new QLineEdit(this);
    FEdit->setObjectName(QStringLiteral("Editor"));
    FBtn = new QPushButton(QStringLiteral("..."), this);
    FBtn->setObjectName(QStringLiteral("btPick"));
    FClrBtn = new QPushButton(QStringLiteral("x"), this);
    FClrBtn->setObjectName(QStringLiteral("btClear"));
    for (QPushButton* b : {FBtn, FClrBtn}) {
        // The buttons take no focus, so clicking one does not pull it out of the edit.
        b->setFocusPolicy(Qt::NoFocus);
        b->setFixedWidth(24);
    }
    row->addWidget(FEdit, 1);
    row->addWidget(FClrBtn);
    row->addWidget(FBtn);
    setFocusProxy(FEdit);
    // Clicks, F2 and the loss of focus happen in the inner edit; this filter is how they reach the
    // control.
    FEdit->installEventFilter(this);
    // textEdited fires for typing but not for setText, so the refreshes do not mark the text as
    // modified.
    connect(FEdit, &QLineEdit::textEdited, this, [this] { Modified = true; });
    // Called through the virtual method, so the data-aware class gets its own version run on a
    // click.
    connect(FBtn, &QPushButton::clicked, this, [this] { PickButtonClick(); });
    connect(FClrBtn, &QPushButton::clicked, this, [this] { ClearButtonClick(); });
}

TUButtonEdit::~TUButtonEdit() = default;

// A key that reads as the number 0, also as the text "0", counts as no reference. 15 comes back as
// 15, and a key that is not a number is returned unchanged.
QVariant TUButtonEdit::Value() const
{
    if (!isSet(FValue))
        return {};
    bool ok = false;
    const qlonglong n = FValue.toLongLong(&ok);
    if (ok && n == 0)
        return {};
    return FValue;
}

QVariant TUButtonEdit::Values() const
{
    return isSet(FValues) ? FValues : QVariant();
}

QString TUButtonEdit::Text() const
{
    return FEdit->text();
}

// The list is refreshed last, so when a list is set its names stay in the box over the single
// key's name.
void TUButtonEdit::SetValue(const QVariant& v)
{
    FValue = v;
    RefreshValueText();
    RefreshValuesText();
    if (OnValueChanged)
        OnValueChanged(this);
}

// Here the single key is refreshed last: its name replaces the list's text if it is set, and an
// unset key leaves that text alone.
void TUButtonEdit::setValues(const QVariant& v)
{
    FValues = v;
    RefreshValuesText();
    RefreshValueText();
    if (OnValueChanged)
        OnValueChanged(this);
}

// No lookup runs until table, field and key field are all named. The key field is a plain member
// that refreshes nothing, so it should be set before the last of these setters.
void TUButtonEdit::setLookupTable(const QString& v)
{
    FLookupTable = v;
    RefreshValueText();
}

void TUButtonEdit::setLookupField(const QString& v)
{
    FLookupField = v;
    RefreshValueText();
}

// Forgets the names without a refresh: the text on screen stays as it is.
void TUButtonEdit::ClearLookupData()
{
    FLookupTable.clear();
    FLookupField.clear();
}

// Spaces and letter case are ignored, so " dic_goods " gives the alias too.
QString TUButtonEdit::GetDefaultTableAliasFitler() const
{
    return FLookupTable.trimmed().toUpper() == QLatin1String("DIC_GOODS") ? QStringLiteral("G.") : QString();
}

// Returns the first column of the first row, or null without a connection or a matching row. The
// owner's SQL replaces the built query; for DIC_GOODS, NAME and ID the built one is: select NAME
// from DIC_GOODS where ID = :ID.
QVariant TUButtonEdit::ExecLookupSQL(const QVariant& key)
{
    if (!db)
        return {};
    // Names come from the program's own configuration of the control, values are parameters.
    const QString sql = !SQL.isEmpty() ? SQL.join(QLatin1Char('\n'))
                                       : QStringLiteral("select ") + FLookupField + QStringLiteral(" from ") +
                                             FLookupTable + QStringLiteral(" where ") + LookupKeyField +
                                             QStringLiteral(" = :") + LookupKeyField;
    // A transaction of its own is made only when the owner gave none. The owner's is started if
    // needed but never committed here, as it may hold unsaved work.
    std::unique_ptr<fbsql::Transaction> own;
    fbsql::Transaction* tr = Transaction;
    if (!tr) {
        own = std::make_unique<fbsql::Transaction>(*db, fbsql::TransactionSet::Read);
        tr = own.get();
    }
    if (!tr->isActive())
        tr->start();
    QVariant result;
    {
        // The inner block destroys the statement before its transaction is committed.
        fbsql::Statement st(*db, *tr, sql);
        // The owner's SQL may have no parameters; otherwise the key goes into the first one.
        if (st.paramCount() > 0)
            st.bind(0, key);
        st.execute();
        if (st.fetch())
            result = st.value(0);
    }
    if (own)
        own->commit();
    return result;
}

void TUButtonEdit::RefreshValueText()
{
    if (FLookupField.isEmpty() || FLookupTable.isEmpty() || LookupKeyField.isEmpty())
        return;
    if (!isSet(Value())) {
        // An unset key clears the box only if no list is set, because the text then belongs to the
        // list.
        if (!isSet(FValues))
            FEdit->setText(QString());
    } else {
        // A key without a record shows an empty text, but the key itself is kept.
        const QVariant v = ExecLookupSQL(FValue);
        FEdit->setText(isSet(v) ? v.toString() : QString());
    }
    Modified = false;
}

void TUButtonEdit::RefreshValuesText()
{
    if (FLookupField.isEmpty() || FLookupTable.isEmpty() || LookupKeyField.isEmpty())
        return;
    if (isSet(FValues)) {
        QStringList names;
        // One query per key, names joined in the order of the list. A key without a record leaves
        // an empty place: "Tea, , Milk".
        if (FValues.metaType().id() == QMetaType::QVariantList) {
            for (const QVariant& k : FValues.toList()) {
                const QVariant v = ExecLookupSQL(k);
                names << (isSet(v) ? v.toString() : QString());
            }
        } else {
            const QVariant v = ExecLookupSQL(FValues);
            names << (isSet(v) ? v.toString() : QString());
        }
        FEdit->setText(names.join(QStringLiteral(", ")));
        Modified = false;
        return;
    }
    if (!isSet(Value()))
        FEdit->setText(QString());
    Modified = false;
}

// The owner can refuse twice: before the record is picked, or afterwards, when the new value is
// already set. That is why both old values are remembered and put back.
void TUButtonEdit::PickButtonClick()
{
    bool allow = true;
    if (OnValueChanging)
        OnValueChanging(this, ctSet, allow);
    const QVariant oldValue = FValue, oldValues = FValues;
    if (allow && OnGetValue)
        SetValue(OnGetValue(this));
    if (OnAfterValueChanging)
        OnAfterValueChanging(this, ctSet, allow);
    if (!allow) {
        SetValue(oldValue);
        setValues(oldValues);
    }
    FEdit->setFocus();
    FEdit->setCursorPosition(FEdit->text().size());
}

void TUButtonEdit::ClearButtonClick()
{
    const QVariant oldValue = FValue, oldValues = FValues;
    bool allow = true;
    if (OnValueChanging)
        OnValueChanging(this, ctClr, allow);
    if (allow) {
        // Both are cleared, since either one alone would still give the box a text.
        SetValue(QVariant());
        setValues(QVariant());
    }
    if (OnAfterValueChanging)
        OnAfterValueChanging(this, ctClr, allow);
    if (!allow) {
        SetValue(oldValue);
        setValues(oldValues);
    }
    FEdit->setFocus();
}

void TUButtonEdit::focusOutEvent(QFocusEvent* e)
{
    TUPanel::focusOutEvent(e);
}

bool TUButtonEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FEdit) {
        if (event->type() == QEvent::MouseButtonRelease && OnEditClick &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            OnEditClick(this);
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F2) {
            PickButtonClick();
            // F2 ends here and is not passed on to the edit.
            return true;
        }
        // Typed text that was not picked gives way to the stored key's name.
        if (event->type() == QEvent::FocusOut && !FBtn->underMouse() && !FClrBtn->underMouse() && Modified) {
            // Not reached while the mouse is over a button, whose handler will settle the text
            // itself. The refreshes also reset Modified.
            RefreshValueText();
            RefreshValuesText();
        }
    }
    return TUPanel::eventFilter(watched, event);
}

// ---- data-aware ----------------------------------------------------------------------

TUDBButtonEdit::TUDBButtonEdit(QWidget* parent) : TUButtonEdit(parent)
{
    FDataLink = std::make_unique<dataset::FieldDataLink>();
    FDataLink->onDataChange = [this] { dataChange(); };
}

TUDBButtonEdit::~TUDBButtonEdit() = default;

dataset::Query* TUDBButtonEdit::DataSource() const
{
    return FDataLink->dataSet();
}

void TUDBButtonEdit::setDataSource(dataset::Query* q)
{
    FDataLink->setDataSet(q);
    dataChange();
}

QString TUDBButtonEdit::DataField() const
{
    return FDataLink->fieldName();
}

void TUDBButtonEdit::setDataField(const QString& f)
{
    FDataLink->setFieldName(f);
    dataChange();
}

// Brings the field into the control. SetValue does not write to the link, so moving through
// records does not by itself edit them. Without a field, both the key and the list are dropped.
void TUDBButtonEdit::dataChange()
{
    if (FDataLink->field()) {
        SetValue(FDataLink->value());
    } else {
        SetValue(QVariant());
        setValues(QVariant());
    }
}

// A refusal in OnBeforeBtnClick ends the click at once, and OnAfterAllBtnClick is then not called
// either.
void TUDBButtonEdit::PickButtonClick()
{
    bool allow = true;
    if (OnBeforeBtnClick)
        OnBeforeBtnClick(allow);
    if (!allow)
        return;
    TUButtonEdit::PickButtonClick();
    // Written after the base has finished, so a pick refused at the last moment writes the
    // restored key. A key of 0 goes to the field as null.
    if (FDataLink->field())
        FDataLink->setValue(Value());
    if (OnAfterAllBtnClick)
        OnAfterAllBtnClick();
}

void TUDBButtonEdit::ClearButtonClick()
{
    bool allow = true;
    if (OnBeforeBtnClick)
        OnBeforeBtnClick(allow);
    if (!allow)
        return;
    TUButtonEdit::ClearButtonClick();
    if (FDataLink->field())
        FDataLink->setValue(0);
    if (OnAfterAllBtnClick)
        OnAfterAllBtnClick();
}

}  // namespace tarvik
