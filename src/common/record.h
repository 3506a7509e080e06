// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Records: one text line of fields, each a three-letter tag, a colon, the
// value and "/".  A field is found by searching the whole line for its tag,
// first occurrence, without regard to case; the value runs from just after
// the tag to the next "/" (or the end of the line when no "/" follows).
#include <optional>
#include <string>
#include <string_view>

namespace qb {

// The value of `tag` (for instance "loc:") in `record`, or nothing when the
// tag does not occur.
std::optional<std::string> fieldValue(std::string_view record, std::string_view tag);

// The value of `tag`, or `fallback` when it is absent.
std::string fieldText(std::string_view record, std::string_view tag,
                      std::string_view fallback = {});

// The value of `tag` read as a number (leading number, rest ignored), or
// `fallback` when the tag is absent.
int fieldNumber(std::string_view record, std::string_view tag, int fallback = 0);

// A fixed tag-and-value text anywhere in the record ("hid:1"), without regard
// to case.
bool hasMarker(std::string_view record, std::string_view marker);

} // namespace qb
