/*
 * Puts a fold-out panel of font buttons on the front page, driven by the kFonts table. A click
 * runs chooseFont for one row of the table: the option names are made from the row, the stored
 * values preset the dialogs, and accepted choices go through write into the option manager.
 * Nothing is cached between clicks, so each click starts from what the options hold at that
 * moment. The option manager is held by reference and must outlive the buttons.
 */
#include "tarvik/settings/workstation_front_fonts.h"

#include "tarvik/core/stored_color.h"

#include "common/options/option_manager.h"
#include "tarvik/core/font_wrapper.h"

#include <QColorDialog>
#include <QFontDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tarvik {

namespace {

struct FrontFont {
    const char* button;
    const char* caption;
    const char* prefix; // the options are the prefix and _NAME, _SIZE, _STYLE (and _COLOR)
    const char* suffix; // after the part name: TABLE_FONT_NAME_FREE
    bool colour;
    bool noStrikeOut;
};

const FrontFont kFonts[] = {
    {"btFrontBtnGoodsFontSize", "Goods buttons", "FRONT_BTN_GOODS_FONT", "", false, false},
    {"btFrontBtnGrpFontSize", "Group buttons", "FRONT_BTN_GRP_FONT", "", false, false},
    {"btGridFontSize", "Grid", "FRONT_GRID_FONT", "", false, true},
    {"btTABLE_FONT_FREE", "Free tables", "TABLE_FONT", "_FREE", true, false},
    {"btTABLE_FONT_OCC", "Occupied tables", "TABLE_FONT", "_OCC", true, false},
};

// The part stands between prefix and suffix, so both table rows can share one prefix: the occupied
// tables' COLOR gives TABLE_FONT_COLOR_OCC.
QString optionName(const FrontFont& f, const char* part)
{
    return QString::fromLatin1(f.prefix) + QLatin1Char('_') + QLatin1String(part) + QLatin1String(f.suffix);
}

// A missing option and a Null one both give nullptr, so callers fall back to their default with a
// single test.
const TopValue* present(TOptionManager& options, const QString& name)
{
    const TopValue* v = options.GetOption(name);
    return v && !v->IsNull() ? v : nullptr;
}

void write(TOptionManager& options, const QString& name, const QVariant& value)
{
    if (TopValue* v = options.GetOption(name))
        v->setValue(value);
    else
        options.AddOption(name, value);
}

// Colours as the options store them: red in the low byte.
QColor colourOf(int v)
{
    return ColorFromTColor(v);
}
int valueOf(const QColor& c)
{
    return TColorFromColor(c);
}

void chooseFont(QWidget* owner, TOptionManager& options, const FrontFont& f)
{
    QFont preset;
    const TopValue* name = present(options, optionName(f, "NAME"));
    const QString family = name ? name->AsString().trimmed() : QString();
    preset.setFamily(family.isEmpty() ? QStringLiteral("Tahoma") : family);
    // QFont takes point sizes above zero only; a stored 0 or less leaves the preset at its default
    // size.
    if (const TopValue* size = present(options, optionName(f, "SIZE")); size && size->AsInteger() > 0)
        preset.setPointSize(size->AsInteger());
    if (const TopValue* style = present(options, optionName(f, "STYLE")))
        ApplyFontStyles(preset, IntToFontStyles(style->AsInteger()));

    QFontDialog d(preset, owner);
    d.setObjectName(QStringLiteral("fdFrontFont"));
    d.setOption(QFontDialog::DontUseNativeDialog);
    if (d.exec() != QDialog::Accepted)
        return;
    QFont chosen = d.selectedFont();
    // Cleared before the style is written, so the grid's STYLE option never gets strike-out from
    // here.
    if (f.noStrikeOut)
        chosen.setStrikeOut(false);
    write(options, optionName(f, "NAME"), chosen.family());
    write(options, optionName(f, "SIZE"), chosen.pointSize());
    write(options, optionName(f, "STYLE"), FontStylesToInt(FontStylesOf(chosen)));
    if (!f.colour)
        return;
    // The font dialog has no colour of its own: the colour dialog follows it.
    const TopValue* stored = present(options, optionName(f, "COLOR"));
    // Name, size and style are already written: cancelling this dialog keeps them and leaves the
    // colour as it was. Without a stored colour it starts from 0, black.
    QColorDialog c(colourOf(stored ? stored->AsInteger() : 0), owner);
    c.setObjectName(QStringLiteral("cdFrontFont"));
    c.setOption(QColorDialog::DontUseNativeDialog);
    if (c.exec() == QDialog::Accepted)
        write(options, optionName(f, "COLOR"), valueOf(c.selectedColor()));
}

} // namespace

void AddFrontFontButtons(QWidget* form, TOptionManager& options)
{
    auto* scroll = form->findChild<QScrollArea*>(QStringLiteral("tsFront"));
    auto* layout = scroll ? qobject_cast<QFormLayout*>(scroll->widget()->layout()) : nullptr;
    if (!layout)
        return;
    QWidget* body = layout->parentWidget();
    auto* open = new QPushButton(QStringLiteral("Front fonts"), body);
    open->setObjectName(QStringLiteral("btFrontFontOptions"));
    open->setCheckable(true);
    auto* panel = new QGroupBox(QStringLiteral("Front fonts"), body);
    panel->setObjectName(QStringLiteral("fwFrontFontOptions"));
    auto* v = new QVBoxLayout(panel);
    for (const FrontFont& f : kFonts) {
        auto* b = new QPushButton(QString::fromLatin1(f.caption), panel);
        b->setObjectName(QString::fromLatin1(f.button));
        v->addWidget(b);
        // f refers to an element of the static kFonts table, so the reference stays valid after
        // the loop.
        QObject::connect(b, &QPushButton::clicked, b, [b, &options, &f] { chooseFont(b->window(), options, f); });
    }
    // Hidden to match the unchecked button; from then on the toggled state drives the visibility.
    panel->setVisible(false);
    QObject::connect(open, &QPushButton::toggled, panel, &QWidget::setVisible);
    layout->addRow(open);
    layout->addRow(panel);
}

} // namespace tarvik
