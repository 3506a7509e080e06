// SPDX-License-Identifier: GPL-3.0-or-later
// The common readers: lines, fields of the comma-and-line-end files, record
// fields, numbers, the code page, case folding, path resolution and the
// scrambler.  The first byte of the input picks the reader; the second, for
// the field reader, is the sequence of reads.
#include "common/data_error.h"
#include "common/files.h"
#include "common/numbers.h"
#include "common/paths.h"
#include "common/record.h"
#include "common/text.h"
#include "fuzz/fuzz_support.h"
#include "model/scramble.h"

#include <string>

using namespace qb;
namespace fs = std::filesystem;

namespace {

void lines(std::string_view text) {
    const auto split = splitLines(text);
    fuzz::require(splitLines(joinLines(split)) == split,
                  "lines written and read again are other lines");
}

void fields(std::string_view plan, std::string_view text) {
    FieldReader in{std::string(text), "fields.dat"};
    try {
        for (std::size_t step = 0; !in.atEnd() && step < 200; ++step) {
            const int before = in.lineNumber();
            switch (plan.empty() ? 0 : plan[step % plan.size()] % 3) {
            case 0:
                in.readText();
                break;
            case 1:
                in.readNumber();
                break;
            default:
                in.readWholeLine();
                break;
            }
            fuzz::require(in.lineNumber() >= before, "the line number went back");
        }
    } catch (const DataError& error) {
        fuzz::require(error.line() >= 1, "a field error does not name its line");
    }
}

void record(std::string_view text) {
    for (const char* tag : {"loc:", "nme:", "txt:", "chg:", "hid:1", ""}) {
        fieldValue(text, tag);
        fieldNumber(text, tag);
        hasMarker(text, tag);
    }
    const int n = parseNumber(text);
    fuzz::require(parseNumber(formatNumber(n)) == n, "a number written and read is another");
}

void codePage(std::string_view text) {
    const std::string utf8 = toUtf8(text);
    const std::string back = fromUtf8(utf8);
    fuzz::require(back.size() == text.size(), "the code page round trip changed the length");
    fromUtf8(text);
    const std::string lower = lowerCase(text);
    fuzz::require(equalsNoCase(lower, upperCase(text)), "case folding is not one case");
    if (!text.empty())
        fuzz::require(findNoCase(text, lower.substr(lower.size() / 2)) != std::string::npos,
                      "a part of a text is not found in it");
}

void path(std::string_view name) {
    static const fs::path root = fuzz::privateCopy("tests/fixtures/mini-world");
    const auto found = resolvePath(root, name);
    if (!found) return;
    const std::string inside = found->lexically_normal().string();
    const std::string base = root.lexically_normal().string();
    fuzz::require(inside.compare(0, base.size(), base) == 0, "a name reached outside the root");
    fuzz::require(found->lexically_normal().string().find("/../") == std::string::npos,
                  "a resolved path climbs out of a folder");
}

void scramble(std::string_view line) {
    fuzz::require(descrambleLine(scrambleLine(line)) == line,
                  "descrambling does not undo scrambling");
    descrambleLine(line);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const std::string_view rest(reinterpret_cast<const char*>(data) + 2, size - 2);
    switch (data[0] % 6) {
    case 0:
        lines(rest);
        break;
    case 1: {
        const std::size_t cut = std::min<std::size_t>(data[1] % 16, rest.size());
        fields(rest.substr(0, cut), rest.substr(cut));
        break;
    }
    case 2:
        record(rest);
        break;
    case 3:
        codePage(rest);
        break;
    case 4:
        path(rest);
        break;
    default:
        scramble(rest);
        break;
    }
    return 0;
}
