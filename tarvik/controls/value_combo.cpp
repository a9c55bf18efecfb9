#include "tarvik/controls/value_combo.h"

#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/controls/value_compare.h"
#include "tarvik/core/main_sql.h"

#include <QCollator>
#include <QSignalBlocker>

#include <algorithm>
#include <stdexcept>

namespace tarvik {

TUComboBox::TUComboBox(QWidget* parent) : QComboBox(parent)
{
    setEditable(false);
}

TUComboBoxEx::TUComboBoxEx(QWidget* parent) : TUComboBox(parent)
{
    connect(this, &QComboBox::activated, this, [this](int) { Change(); });
}

int TUComboBoxEx::AddValue(const QString& text, const QVariant& value)
{
    addItem(text);
    m_values.append(value);
    return count() - 1;
}

void TUComboBoxEx::Clear()
{
    clear();
    m_values.clear();
}

void TUComboBoxEx::DeleteValueAndItem(int idx)
{
    if (idx < 0)
        throw std::out_of_range("list index out of bounds (" + std::to_string(idx) + ")");
    if (idx < m_values.size())
        m_values.removeAt(idx);
    if (idx < count())
        removeItem(idx);
}

QVariant TUComboBoxEx::Value() const
{
    const int idx = currentIndex();
    if (idx < 0 || m_values.isEmpty())
        return {};
    if (idx >= m_values.size())
        throw std::out_of_range("list index out of bounds (" + std::to_string(idx) + ")");
    return m_values.at(idx);
}

void TUComboBoxEx::SetValue(const QVariant& value)
{
    const int n = std::min(static_cast<int>(m_values.size()), count());
    for (int i = 0; i < n; ++i) {
        if (ValuesEqual(m_values.at(i), value)) {
            setCurrentIndex(i);
            Change();
            return;
        }
    }
}

QVariant TUComboBoxEx::GetValueOfIndex(int idx) const
{
    if (idx < 0 || idx >= count() || idx >= m_values.size())
        return {};
    return m_values.at(idx);
}

int TUComboBoxEx::SetValueOfIndex(int idx, const QVariant& value)
{
    if (idx < 0 || idx >= m_values.size())
        throw std::out_of_range("list index out of bounds (" + std::to_string(idx) + ")");
    m_values[idx] = value;
    return idx;
}

void TUComboBoxEx::SortEx()
{
    struct Entry {
        QString text;
        QVariant value;
    };
    QList<Entry> entries;
    for (int i = 0; i < count(); ++i)
        entries.append({itemText(i), GetValueOfIndex(i)});
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(entries.begin(), entries.end(),
                     [&](const Entry& a, const Entry& b) { return collator.compare(a.text, b.text) < 0; });
    const QSignalBlocker block(this);
    Clear();
    for (const Entry& e : entries)
        AddValue(e.text, e.value);
    setCurrentIndex(-1);
}

QString TUComboBoxEx::TextWithValues() const
{
    QStringList lines;
    for (int i = 0; i < count(); ++i)
        lines << itemText(i);
    return lines.join(QLatin1Char('\n'));
}

void TUComboBoxEx::SetTextWithValues(const QString& text)
{
    Clear();
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QString& line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        addItem(line);
    }
    ParseValues();
}

void TUComboBoxEx::ParseValues()
{
    for (int i = 0; i < count(); ++i) {
        const QString line = itemText(i);
        const int at = line.indexOf(QLatin1String("->"));
        if (at < 0)
            continue;
        const QString valueText = line.mid(at + 2);
        // Only the lower-case word stands for Null; numbers stay texts.
        m_values.append(valueText == QLatin1String("null") ? QVariant() : QVariant(valueText));
        setItemText(i, line.left(at));
    }
}

void TUComboBoxEx::Change()
{
    if (OnChange)
        OnChange();
}

TUDBComboBoxEx::TUDBComboBoxEx(QWidget* parent) : TUComboBoxEx(parent)
{
    disconnect(this, &QComboBox::activated, this, nullptr);
    connect(this, &QComboBox::activated, this, &TUDBComboBoxEx::userChose);
    m_link.onDataChange = [this] { DataChange(); };
    m_link.onUpdateData = [this] {
        auto f = m_link.field();
        if (f && !ValuesEqual(f->asVariant(), Value()))
            m_link.setValue(Value());
    };
}

TUDBComboBoxEx::~TUDBComboBoxEx()
{
    m_destroying = true;
    m_link.onDataChange = nullptr;
    m_link.onUpdateData = nullptr;
}

void TUDBComboBoxEx::DataChange()
{
    if (m_destroying)
        return;
    auto f = m_link.field();
    if (!f)
        return;
    try {
        SetValue(f->asVariant());
    } catch (const std::invalid_argument&) {
        // A field value no item can match keeps the previous selection.
    }
    m_shownIndex = currentIndex();
}

void TUDBComboBoxEx::Change()
{
    if (auto f = m_link.field()) {
        auto saved = std::move(m_link.onDataChange);
        m_link.onDataChange = nullptr;
        try {
            if (m_link.editing() && !ValuesEqual(f->asVariant(), Value()))
                f->setValue(Value());
        } catch (...) {
            m_link.onDataChange = std::move(saved);
            throw;
        }
        m_link.onDataChange = std::move(saved);
    }
    m_shownIndex = currentIndex();
    TUComboBoxEx::Change();
}

void TUDBComboBoxEx::userChose(int index)
{
    // A choice the record cannot take is not taken over: the field's value is shown again.
    if (m_link.field() && !m_link.edit()) {
        setCurrentIndex(m_shownIndex);
        DataChange();
        return;
    }
    setCurrentIndex(index);
    Change();
}

void TUDBComboBoxEx::showPopup()
{
    if (m_link.field() && !m_link.edit())
        return;
    TUComboBoxEx::showPopup();
}

void TUDBComboBoxEx::hidePopup()
{
    TUComboBoxEx::hidePopup();
    if (m_link.field() && !m_link.editing())
        DataChange();
}

void TUDBComboBoxEx::focusInEvent(QFocusEvent* e)
{
    const QLocale::Language lang = locale().language();
    const bool farEast = lang == QLocale::Chinese || lang == QLocale::Japanese || lang == QLocale::Korean;
    if (farEast && !isEditable() && m_link.field() && m_link.canModify())
        setEditable(true);
    TUComboBoxEx::focusInEvent(e);
}

TUDBUnitComboBox::TUDBUnitComboBox(QWidget* parent) : TUDBComboBoxEx(parent) {}

void TUDBUnitComboBox::SetGoodsID(const QVariant& goodsId)
{
    auto f = dataLink().field();
    const QVariant previous = f ? f->asVariant() : QVariant();
    Clear();
    m_goodsId = goodsId;
    if (IsNullValue(goodsId))
        return;
    {
        auto q = SqlOpenQuery(QStringLiteral("select * from GET_UNITS(:GOODS_ID)"), {goodsId});
        q->fetchAll();
        for (q->first(); !q->eof(); q->next())
            AddValue(q->field(QStringLiteral("NAME")).asString(), q->value(QStringLiteral("ID")));
    }
    if (count() > 0) {
        setCurrentIndex(0);
        Change();
    }
    if (!IsNullValue(previous))
        SetValue(previous);
}

void FillComboFromSQL(TUComboBoxEx* box, const QString& sql, const TParams& params, bool addCreateNew)
{
    box->Clear();
    box->AddValue(QString(), QVariant());
    {
        auto q = SqlOpenQuery(sql, params);
        q->fetchAll();
        for (q->first(); !q->eof(); q->next())
            box->AddValue(q->field(1).asString(), q->field(0).asVariant());
    }
    if (addCreateNew) {
        const TUDBDialogs* dlg = MainDialogs();
        const QString text = dlg ? dlg->GetMsg(QStringLiteral("createnew")) : TUDBDialogs::BuiltInMsg(QStringLiteral("createnew"));
        box->AddValue(text, QVariant(0));
    }
}

}  // namespace tarvik
