// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What screen readers are told about the screens' own kinds of control:
// labels that act as buttons and picture buttons are buttons (named by their
// text, or by their accessible name; an unnamed corner hot spot is "Close")
// that can be pressed; a picture that is no button is a graphic.
namespace qb {

// Registers the descriptions with Qt's accessibility (once, at start-up,
// before the first screen is made).
void installAccessibility();

} // namespace qb
