#pragma once
#include <QWidget>

namespace tarvik {

// How a control sits in its parent, as the stored layouts assume: aligned controls are
// stacked along the parent's edges in their order and the client-aligned one fills the
// rest; a control without alignment keeps its own bounds and follows its anchors.
enum class TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom };

enum TAnchorKind { akLeft = 1, akTop = 2, akRight = 4, akBottom = 8 };
constexpr int kDefaultAnchors = akLeft | akTop;

TAlign Align(const QWidget* control);
void SetAlign(QWidget* control, TAlign align);
int Anchors(const QWidget* control);
void SetAnchors(QWidget* control, int anchors);

// Lays out the aligned children of the parent once.
void AlignControls(QWidget* parent);
// Keeps the parent's children aligned and anchored while it is resized or its children
// are shown and hidden. Installing it twice does nothing more.
void InstallAligner(QWidget* parent);

} // namespace tarvik
