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

// A record and its case-folded copy, for reading many fields of one record.
// Folding keeps every byte in its place, so a tag written in lower case and
// found in the copy by a plain search stands where the field rules above
// find it in the record; the record is folded once instead of once for
// every tag.  The record must outlive this.
class FoldedRecord {
  public:
    explicit FoldedRecord(std::string_view record);

    // Where the tag (in lower case) first stands from `from` on, or npos.
    std::size_t find(std::string_view tag, std::size_t from = 0) const {
        return lower_.find(tag, from);
    }
    bool has(std::string_view tag) const { return find(tag) != std::string::npos; }
    // As fieldValue.
    std::optional<std::string> value(std::string_view tag) const;
    // The folded character at `i`, or 0 past the end.
    char at(std::size_t i) const { return i < lower_.size() ? lower_[i] : '\0'; }
    std::string_view record() const { return record_; }
    std::string_view lower() const { return lower_; }

  private:
    std::string_view record_;
    std::string lower_;
};

} // namespace qb
