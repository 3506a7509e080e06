// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Styled paragraphs of the RTF reader as a Qt text document.
#include "common/rtf_reader.h"

class QTextDocument;

namespace qb {

// Replaces the document's content with the paragraphs: sizes in points as
// screen fonts (they grow with the screens), bold, italic, underline, colour
// (runs without one keep the box's text colour), each paragraph's alignment
// and the space before and after it.  Runs use the font family `family`.
void setRtfContent(QTextDocument* document, const RtfDocument& rtf, const char* family = "Arial");

} // namespace qb
