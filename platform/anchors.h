// Anchors: which edges of its parent a child keeps its distance to when the
// parent is resized, as form designers have long offered for absolutely
// placed controls. A child anchored left and right stretches with the
// parent's width; one anchored right only moves with the right edge; one
// anchored left and top stays where it is.
//
// The distances are taken when Anchor() is called, so the form's own
// geometry (its .ui file) stays the layout at the design size.
#pragma once

#include <QFlags>

class QWidget;

namespace platform {

enum class Anchor { Left = 1, Top = 2, Right = 4, Bottom = 8 };
Q_DECLARE_FLAGS(Anchors, Anchor)
Q_DECLARE_OPERATORS_FOR_FLAGS(Anchors)

// Keeps `child` at its present distances to the edges of its parent named
// in `sides` whenever the parent is resized. Anchored to neither edge of an
// axis, it stays where it is on that axis.
void SetAnchors(QWidget& child, Anchors sides);

}  // namespace platform
