// SPDX-License-Identifier: GPL-3.0-or-later
// The common readers: lines, fields of the comma-and-line-end files, record
// fields, numbers, the code page, case folding, path resolution, the
// scrambler and the rich-text reader of the help pages.  The first byte of the input picks the
// reader; the second, for the field reader, is the sequence of reads.
#include "common/data_error.h"
#include "common/files.h"
#include "common/numbers.h"
#include "common/paths.h"
#include "common/record.h"
#include "common/rtf_reader.h"
#include "common/text.h"
#include "fuzz/fuzz_support.h"
#include "model/scramble.h"

#include <string>

using namespace qb;
namespace fs = std::filesystem;

namespace {

void lines(std::string_view text) {
    const auto split = splitLines(text);
    // Compares lists of lines, not bytes, so a text whose line ends are written back in another
    // form still passes.
    fuzz::require(splitLines(joinLines(split)) == split,
                  "lines written and read again are other lines");
}

void fields(std::string_view plan, std::string_view text) {
    FieldReader in{std::string(text), "fields.dat"};
    try {
        // The cap of 200 reads bounds the work on one input, and also ends the loop if a read does
        // not advance.
        for (std::size_t step = 0; !in.atEnd() && step < 200; ++step) {
            const int before = in.lineNumber();
            // The plan is repeated when the reads outnumber its bytes; an empty plan reads text
            // fields only. Where char is signed, a byte such as 0xFF is -1, its remainder is -1,
            // and the default case reads a whole line.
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
        // A DataError is an accepted answer to malformed fields, provided its line number counts
        // from 1. Any other exception leaves this function and fails the run.
        fuzz::require(error.line() >= 1, "a field error does not name its line");
    }
}

void record(std::string_view text) {
    // The results are dropped: these calls only have to survive any bytes, with ordinary tags, a
    // tag that includes its value and an empty tag.
    for (const char* tag : {"loc:", "nme:", "txt:", "chg:", "hid:1", ""}) {
        fieldValue(text, tag);
        fieldNumber(text, tag);
        hasMarker(text, tag);
    }
    const int n = parseNumber(text);
    // Starts from the parsed number, because the text itself may hold something other than the
    // form formatNumber writes.
    fuzz::require(parseNumber(formatNumber(n)) == n, "a number written and read is another");
}

void codePage(std::string_view text) {
    const std::string utf8 = toUtf8(text);
    const std::string back = fromUtf8(utf8);
    fuzz::require(back.size() == text.size(), "the code page round trip changed the length");
    // Here the raw input is taken as UTF-8, so malformed sequences reach the decoder; the result
    // is not checked.
    fromUtf8(text);
    const std::string lower = lowerCase(text);
    fuzz::require(equalsNoCase(lower, upperCase(text)), "case folding is not one case");
    if (!text.empty())
        fuzz::require(findNoCase(text, lower.substr(lower.size() / 2)) != std::string::npos,
                      "a part of a text is not found in it");
}

void path(std::string_view name) {
    // Copied on the first call and shared by all later inputs of the process.
    static const fs::path root = fuzz::privateCopy("tests/fixtures/mini-world");
    const auto found = resolvePath(root, name);
    if (!found) return;
    // Normalising folds ".." away by text alone, so a result like /tmp/w/../x becomes /tmp/x and
    // no longer begins with the root /tmp/w.
    const std::string inside = found->lexically_normal().string();
    const std::string base = root.lexically_normal().string();
    fuzz::require(inside.compare(0, base.size(), base) == 0, "a name reached outside the root");
    fuzz::require(found->lexically_normal().string().find("/../") == std::string::npos,
                  "a resolved path climbs out of a folder");
}

void scramble(std::string_view line) {
    fuzz::require(descrambleLine(scrambleLine(line)) == line,
                  "descrambling does not undo scrambling");
    // The input is also descrambled as it stands, since a line need not have come from
    // scrambleLine.
    descrambleLine(line);
}

// Well-formed UTF-8: no stray or missing continuation bytes, no overlong
// forms, no surrogates, nothing above U+10FFFF.
bool validUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int extra = -1;
        if (lead < 0x80)
            extra = 0;
        else if (lead >= 0xC2 && lead < 0xE0)
            extra = 1;
        else if (lead >= 0xE0 && lead < 0xF0)
            extra = 2;
        else if (lead >= 0xF0 && lead < 0xF5)
            extra = 3;
        // The last continuation byte is at i + extra and must lie inside the text. The negative
        // case is tested first, before extra is added to an unsigned index.
        if (extra < 0 || i + extra >= text.size()) return false;
        // The mask keeps the lead's payload: 0x1F, 0x0F or 0x07 for one, two or three more bytes.
        // E2 82 AC starts as 2, becomes 0x82, then 0x20AC.
        std::uint32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            code = (code << 6) | (next & 0x3F);
        }
        // Two-byte forms need no test, as a lead of 0xC2 already gives at least 0x80. E0 80 80
        // decodes to 0 and is refused here.
        if ((extra == 2 && code < 0x800) || (extra == 3 && (code < 0x10000 || code > 0x10FFFF)))
            return false;
        if (code >= 0xD800 && code <= 0xDFFF) return false;
        i += extra + 1;
    }
    return true;
}

// Any bytes give a document whose styles stay in their ranges, whose text
// is UTF-8 and whose size follows the input's (one pass, bounded memory).
void rtf(std::string_view bytes) {
    const RtfDocument document = readRtf(bytes);
    // The extra one allows for a single paragraph from empty input.
    fuzz::require(document.paragraphs.size() <= bytes.size() + 1,
                  "the rich text gave more paragraphs than it has bytes");
    std::size_t textBytes = 0;
    for (const RtfParagraph& paragraph : document.paragraphs) {
        fuzz::require(
            paragraph.spaceBefore >= 0 && paragraph.spaceBefore <= kRtfMaxParagraphSpace &&
                paragraph.spaceAfter >= 0 && paragraph.spaceAfter <= kRtfMaxParagraphSpace,
            "a paragraph's spacing is outside its range");
        for (const RtfRun& run : paragraph.runs) {
            fuzz::require(run.style.halfPoints >= kRtfMinHalfPoints &&
                              run.style.halfPoints <= kRtfMaxHalfPoints,
                          "a font size is outside its range");
            fuzz::require(validUtf8(run.text), "the rich text gave a run that is not UTF-8");
            textBytes += run.text.size();
        }
    }
    // Allows three bytes of UTF-8 for each input byte, so 10 bytes may give at most 30 bytes of
    // run text.
    fuzz::require(textBytes <= 3 * bytes.size(),
                  "the rich text gave more text than its bytes hold");
    // plainText() builds its own string from the document, so it is checked apart from the runs.
    fuzz::require(validUtf8(document.plainText()), "the plain text is not UTF-8");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    // Both leading bytes are dropped for every reader, including those that ignore the second.
    const std::string_view rest(reinterpret_cast<const char*>(data) + 2, size - 2);
    switch (data[0] % 7) {
    case 0:
        lines(rest);
        break;
    case 1: {
        // The second byte sets how many of the following bytes form the plan, 0 to 15: a value of
        // 20 gives 4. The minimum keeps the cut inside a short input.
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
    case 5:
        scramble(rest);
        break;
    default:
        rtf(rest);
        break;
    }
    return 0;
}
