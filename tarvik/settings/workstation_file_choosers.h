#pragma once
class QWidget;

namespace tarvik {

// The buttons beside the option edits that hold a file: the HTML editor and the on-screen
// keyboard programs ("Browse...") and the attachment of the hotel's outgoing e-mail
// ("..."). Each opens a file dialog and puts the chosen file's path into its edit.
void AddWorkstationFileChoosers(QWidget* form);

} // namespace tarvik
