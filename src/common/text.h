// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text in the Central European code page (Windows-1250).  Engine text is a
// std::string of those bytes, so a character position is a byte position;
// conversion to Unicode happens only at the screen or terminal edge.
#include <string>
#include <string_view>

namespace qb {

// Windows-1250 bytes to UTF-8.  Bytes the code page leaves unused become "?".
std::string toUtf8(std::string_view cp1250);
// UTF-8 to Windows-1250.  Characters the code page lacks (and broken UTF-8
// sequences) become "?".
std::string fromUtf8(std::string_view utf8);

// Case folding: ASCII and the code page's letters with accents fold to lower
// case; accents themselves are never folded ("Č" -> "č", never "c").
unsigned char foldCase(unsigned char c);
std::string lowerCase(std::string_view text);
std::string upperCase(std::string_view text);

bool equalsNoCase(std::string_view a, std::string_view b);
bool startsWithNoCase(std::string_view text, std::string_view prefix);
bool endsWithNoCase(std::string_view text, std::string_view suffix);
// Position of the first occurrence of needle at or after `from`, without
// regard to case; std::string::npos when there is none.  An empty needle is
// found at `from` (when from <= text.size()).
std::size_t findNoCase(std::string_view text, std::string_view needle, std::size_t from = 0);
bool containsNoCase(std::string_view text, std::string_view needle);

// Blanks (spaces and tabs) removed at both ends / at the left / at the right.
std::string_view trim(std::string_view text);
std::string_view trimLeft(std::string_view text);
std::string_view trimRight(std::string_view text);

} // namespace qb
