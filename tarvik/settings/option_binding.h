#pragma once
// Controls tied to workstation options by name: a control whose object name contains
// "WOP_" edits the option named by the rest of the name (chWOP_FRONT_ASK_CARD_CODE edits
// FRONT_ASK_CARD_CODE). Settings windows bind hundreds of controls this way.
#include <QColor>
#include <QString>
#include <QToolButton>
#include <QVariant>

#include <optional>

namespace tarvik {

class TOptionManager;

// The option a component name binds to: the text after the first "WOP_"; none when the
// name holds no "WOP_".
std::optional<QString> ExtractOptionName(const QString& componentName);

// Fills every bound control of the manager's OptionForm from the options (nothing when
// no form is set). A value a control cannot take leaves the control as it was.
void SetOptionsInForm(TOptionManager& options);
// Reads every bound control of the OptionForm back into the options in memory; an
// option the set does not hold is added. Nothing is stored here: UpdateOptions does.
void UpdateOptionsFromForm(TOptionManager& options);

// A button showing a colour swatch; a click opens the colour dialog.
class TColorSelectButton : public QToolButton {
    Q_OBJECT
public:
    explicit TColorSelectButton(QWidget* parent = nullptr);
    // The colour as the program stores it: red in the low byte.
    int ColorValue() const { return m_value; }
    void SetColorValue(int v);
    // How often the swatch was drawn anew (it is redrawn only when the colour changes).
    int swatchUpdates() const { return m_swatchUpdates; }

private:
    void choose();
    int m_value = 0;
    int m_swatchUpdates = 0;
};

}  // namespace tarvik
