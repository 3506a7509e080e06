// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/field_ranges.h"

#include "common/data_error.h"
#include "common/numbers.h"
#include "common/record.h"
#include "common/text.h"

#include <string>

namespace qb {

namespace {

// Returns quietly when the number fits and throws otherwise: "32767" passes, "32768" is refused
// with the file, the line and the trimmed value in the message.
void requireField(std::string_view value, std::string_view tag, const char* file, int line) {
    const int number = parseNumber(value);
    if (!fitsField(number))
        throw DataError(file, line,
                        "\"" + std::string(tag) + "\" holds " + std::string(trim(value)) +
                            ", which does not fit a 16-bit field (-32768 to 32767)");
}

} // namespace

void checkItemNumbers(const std::vector<TableLine>& items, const char* file) {
    for (const TableLine& item : items)
        if (auto value = fieldValue(item.text, "loc:"))
            requireField(*value, "loc:", file, item.fileLine);
}

void checkScriptNumbers(const std::vector<TableLine>& lines, const char* file) {
    for (const TableLine& line : lines) {
        const FoldedRecord record(line.text);
        for (const char* tag : {"sco:", "mit:", "mmi:", "mal:"})
            if (auto value = record.value(tag)) requireField(*value, tag, file, line.fileLine);
        const auto changes = record.value("chg:");
        if (!changes) continue;
        std::string_view rest = *changes;
        while (!rest.empty()) {
            // The list is cut at colons: "12=3:7x2" gives "12=3", then "7x2". For the last element
            // `colon` is npos, so substr() takes all that is left and `rest` becomes empty, ending
            // the loop.
            const std::size_t colon = rest.find(':');
            const std::string_view element = rest.substr(0, colon);
            rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
            std::size_t op = element.find('=');
            // "=" is looked for first, and "x" in either case only when there is none. An element
            // with neither, such as an empty one between two colons, is skipped.
            if (op == std::string_view::npos) op = findNoCase(element, "x");
            if (op == std::string_view::npos) continue;
            requireField(element.substr(0, op), "chg:", file, line.fileLine);
            const std::string_view target = element.substr(op + 1);
            // These two words may stand where a number would, so of "12=ri" only the 12 is
            // checked.
            if (!equalsNoCase(target, "ri") && !equalsNoCase(target, "rm"))
                requireField(target, "chg:", file, line.fileLine);
        }
    }
}

} // namespace qb
