#pragma once
class QWidget;

namespace tarvik {

class TOptionManager;

// The front's fonts on the front page: the button "Front fonts" shows the panel of five
// font buttons (goods buttons, group buttons, grid, free and occupied tables). Each opens
// the font dialog preset from its options (Tahoma when no name is stored) and writes the
// chosen name, size and style, for the tables also the colour, into the options in
// memory; they are stored with the others when the window is confirmed.
void AddFrontFontButtons(QWidget* form, TOptionManager& options);

} // namespace tarvik
