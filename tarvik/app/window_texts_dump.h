#pragma once
// For the program's walk under a virtual X server: with TARVIK_WINDOW_TEXTS naming a
// file, every window and MDI window shown writes what it shows there a second after it
// appeared: its title, the captions of its labels, buttons, tabs and group boxes, and the
// titles of its grids' visible columns with their field names, and for a walk that clicks
// and types the places of its buttons, edits, tabs, data frames and time grids' cells (a
// window is written again when another page of its tab widgets is chosen). Edit fields'
// texts are never written. Without the variable nothing is installed.
namespace tarvik {

void InstallWindowTextsDump();

} // namespace tarvik
