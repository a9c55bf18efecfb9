#pragma once
// The folder a record made in code goes into: the one the user chose and asked to keep for
// the catalogue, while it is still a folder without sub-folders; else the only folder there
// is; else the user's choice in the folder picker.
#include <QString>
#include <QVariant>

namespace tarvik {

// The catalogue's name (any case) must name a catalogue with a group table. With
// showRemember the picker offers to keep the choice. The node is Null when no folder was
// chosen.
void GetDefaultNode(const QString& catalogueName, bool showRemember, QVariant& node);

} // namespace tarvik
