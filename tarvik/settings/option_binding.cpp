#include "tarvik/settings/option_binding.h"

#include "tarvik/core/stored_color.h"

#include "common/options/option_manager.h"
#include "tarvik/controls/UButtonEdit.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/more_controls.h"
#include "tarvik/controls/value_combo.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTextEdit>

#include <exception>
#include <functional>

namespace tarvik {

namespace {

// The stored colour value (red in the low byte) and the screen colour.
QColor colorOf(int v)
{
    return ColorFromTColor(v);
}
int valueOf(const QColor& c)
{
    return TColorFromColor(c);
}

bool isNull(const QVariant& v)
{
    return v.isNull() || !v.isValid();
}

// An integer of the value; none for Null or text that is no number.
std::optional<int> asInt(const QVariant& v)
{
    if (isNull(v))
        return std::nullopt;
    if (v.typeId() == QMetaType::Bool)
        return v.toBool() ? 1 : 0;
    bool ok = false;
    const int i = v.toString().trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return i;
}

std::optional<double> asDouble(const QVariant& v)
{
    if (isNull(v))
        return std::nullopt;
    if (v.typeId() == QMetaType::Double)
        return v.toDouble();
    bool ok = false;
    const double d = QLocale::c().toDouble(v.toString().trimmed(), &ok);
    if (!ok)
        return std::nullopt;
    return d;
}

QString asText(const QVariant& v)
{
    return isNull(v) ? QString() : TopValue(QString(), v).storedText().toString();
}

// The kinds in the order a control is matched against them: the first it belongs to.
enum class Kind {
    None, Edit, ColorBox, RadioGroup, CheckBox, DateTime, Time, Picker, SpinEdit,
    CalcEdit, ValueCombo, Combo, Memo, ColorButton
};

Kind kindOf(QObject* o)
{
    if (qobject_cast<QLineEdit*>(o))
        return Kind::Edit;
    if (qobject_cast<TUDBColorBox*>(o))
        return Kind::ColorBox;
    if (qobject_cast<TUDBRadioGroup*>(o))
        return Kind::RadioGroup;
    if (qobject_cast<QCheckBox*>(o))
        return Kind::CheckBox;
    if (qobject_cast<TUDateTimeEditor*>(o))
        return Kind::DateTime;
    if (qobject_cast<TUTimeEditor*>(o))
        return Kind::Time;
    if (qobject_cast<TUButtonEdit*>(o))
        return Kind::Picker;
    if (qobject_cast<QSpinBox*>(o))
        return Kind::SpinEdit;
    if (qobject_cast<QDoubleSpinBox*>(o))
        return Kind::CalcEdit;
    if (qobject_cast<TUComboBoxEx*>(o))
        return Kind::ValueCombo;
    if (qobject_cast<QComboBox*>(o))
        return Kind::Combo;
    if (qobject_cast<QPlainTextEdit*>(o) || qobject_cast<QTextEdit*>(o))
        return Kind::Memo;
    if (qobject_cast<TColorSelectButton*>(o))
        return Kind::ColorButton;
    return Kind::None;
}

void setControlValue(QObject* o, Kind kind, const QVariant& v)
{
    switch (kind) {
    case Kind::Edit: static_cast<QLineEdit*>(o)->setText(asText(v)); break;
    case Kind::ColorBox: static_cast<TUDBColorBox*>(o)->SetSelected(asInt(v).value_or(0)); break;
    case Kind::RadioGroup:
        if (auto i = asInt(v))
            static_cast<TUDBRadioGroup*>(o)->SetItemIndex(*i);
        break;
    case Kind::CheckBox:
        static_cast<QCheckBox*>(o)->setChecked(v.typeId() == QMetaType::Bool ? v.toBool() : asInt(v) == 1);
        break;
    case Kind::DateTime: static_cast<TUDateTimeEditor*>(o)->SetValue(v); break;
    case Kind::Time: {
        if (isNull(v))
            break;
        QTime t = v.typeId() == QMetaType::QTime ? v.toTime() : QTime::fromString(v.toString().trimmed(), Qt::ISODate);
        if (!t.isValid() && v.typeId() == QMetaType::QDateTime)
            t = v.toDateTime().time();
        if (t.isValid())
            static_cast<TUTimeEditor*>(o)->setTime(t);
        break;
    }
    case Kind::Picker: static_cast<TUButtonEdit*>(o)->SetValue(v); break;
    case Kind::SpinEdit:
        if (auto i = asInt(v))
            static_cast<QSpinBox*>(o)->setValue(*i);
        break;
    case Kind::CalcEdit:
        if (auto d = asDouble(v))
            static_cast<QDoubleSpinBox*>(o)->setValue(*d);
        break;
    case Kind::ValueCombo: static_cast<TUComboBoxEx*>(o)->SetValue(asText(v)); break;
    case Kind::Combo:
        if (isNull(v))
            static_cast<QComboBox*>(o)->setCurrentIndex(0);
        else if (auto i = asInt(v))
            static_cast<QComboBox*>(o)->setCurrentIndex(*i);
        break;
    case Kind::Memo:
        if (auto* p = qobject_cast<QPlainTextEdit*>(o))
            p->setPlainText(asText(v));
        else
            static_cast<QTextEdit*>(o)->setPlainText(asText(v));
        break;
    case Kind::ColorButton:
        if (auto i = asInt(v))
            static_cast<TColorSelectButton*>(o)->SetColorValue(*i);
        break;
    case Kind::None: break;
    }
}

QVariant controlValue(QObject* o, Kind kind)
{
    switch (kind) {
    case Kind::Edit: {
        const QString t = static_cast<QLineEdit*>(o)->text();
        return t.isEmpty() ? QVariant() : QVariant(t);
    }
    case Kind::ColorBox: return static_cast<TUDBColorBox*>(o)->Selected();
    case Kind::RadioGroup: return static_cast<TUDBRadioGroup*>(o)->ItemIndex();
    case Kind::CheckBox: return static_cast<QCheckBox*>(o)->isChecked() ? 1 : 0;
    case Kind::DateTime: return static_cast<TUDateTimeEditor*>(o)->Value();
    case Kind::Time: return static_cast<TUTimeEditor*>(o)->time().toString(QStringLiteral("HH:mm:ss"));
    case Kind::Picker: return static_cast<TUButtonEdit*>(o)->Value();
    case Kind::SpinEdit: return static_cast<QSpinBox*>(o)->value();
    case Kind::CalcEdit: return static_cast<QDoubleSpinBox*>(o)->value();
    case Kind::ValueCombo: {
        auto* c = static_cast<TUComboBoxEx*>(o);
        return c->currentIndex() < 0 ? QVariant() : c->GetValueOfIndex(c->currentIndex());
    }
    case Kind::Combo: return static_cast<QComboBox*>(o)->currentIndex();
    case Kind::Memo:
        if (auto* p = qobject_cast<QPlainTextEdit*>(o))
            return QString(p->toPlainText()).append(QString());
        return static_cast<QTextEdit*>(o)->toPlainText().append(QString());
    case Kind::ColorButton: return static_cast<TColorSelectButton*>(o)->ColorValue();
    case Kind::None: break;
    }
    return {};
}

// The form's components in creation order; the controls of embedded frames belong to
// the frame and are left out, as are the inner parts of a bound control.
void forEachComponent(QObject* parent, const std::function<void(QObject*)>& visit)
{
    for (QObject* child : parent->children()) {
        visit(child);
        if (child->inherits("tarvik::TfrData") || child->inherits("tarvik::TfrTemplate"))
            continue;
        if (kindOf(child) != Kind::None)
            continue;
        forEachComponent(child, visit);
    }
}

}  // namespace

std::optional<QString> ExtractOptionName(const QString& componentName)
{
    const qsizetype at = componentName.indexOf(QLatin1String("WOP_"));
    if (at < 0)
        return std::nullopt;
    return componentName.mid(at + 4);
}

void SetOptionsInForm(TOptionManager& options)
{
    QObject* form = options.OptionForm();
    if (!form)
        return;
    forEachComponent(form, [&](QObject* o) {
        const auto name = ExtractOptionName(o->objectName());
        if (!name)
            return;
        const TopValue* opt = options.GetOption(*name);
        if (!opt)
            return;
        try {
            setControlValue(o, kindOf(o), opt->Value());
        } catch (const std::exception&) {
            // A value the control cannot take leaves its content as it was.
        }
    });
}

void UpdateOptionsFromForm(TOptionManager& options)
{
    QObject* form = options.OptionForm();
    if (!form)
        return;
    forEachComponent(form, [&](QObject* o) {
        const auto name = ExtractOptionName(o->objectName());
        const Kind kind = kindOf(o);
        if (!name || kind == Kind::None)
            return;
        QVariant v;
        try {
            v = controlValue(o, kind);
        } catch (const std::out_of_range&) {
            // A value combo item without a value gives no value.
        }
        if (TopValue* opt = options.GetOption(*name))
            opt->setValue(v);
        else
            options.AddOption(*name, v);
    });
}

TColorSelectButton::TColorSelectButton(QWidget* parent) : QToolButton(parent)
{
    setIconSize(QSize(32, 16));
    SetColorValue(0xFFFFFF);
    connect(this, &QToolButton::clicked, this, &TColorSelectButton::choose);
}

void TColorSelectButton::SetColorValue(int v)
{
    if (v == m_value && m_swatchUpdates > 0)
        return;
    m_value = v;
    QPixmap pm(iconSize());
    pm.fill(colorOf(v));
    setIcon(QIcon(pm));
    ++m_swatchUpdates;
}

void TColorSelectButton::choose()
{
    const QColor c = QColorDialog::getColor(colorOf(m_value), this);
    if (c.isValid())
        SetColorValue(valueOf(c));
}

}  // namespace tarvik
