// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontends/text/help_text.h"

#include "common/files.h"
#include "common/paths.h"
#include "common/text.h"
#include "engine/tips.h"

#include <array>

namespace qb::text {

namespace {

struct PageName {
    const char* shortName;
    const char* caption;
    const char* key; // the caption folded: lower case, letters only, no accents
    const char* file;
};
// The order of the rows matters: a row's position plus one is the number findHelpPage accepts, and
// kPages[3] is its answer to an empty name. Both names in a row are compared with folded input, so
// they must hold only lower-case ASCII letters and digits.
constexpr std::array<PageName, 6> kPages = {{
    {"credits", "Credits", "credits", "Quillbrook\\data\\About.dat"},
    {"students", "For Students", "forstudents", "Quillbrook\\data\\ForStudents.dat"},
    {"studenty", "Pro studenty", "prostudenty", "Quillbrook\\data\\ProStudenty.dat"},
    {"play", "How to Play", "howtoplay", "Quillbrook\\data\\HowToPlay.dat"},
    {"hrat", "Jak hrát", "jakhrat", "Quillbrook\\data\\JakHrat.dat"},
    {"marrowell", "Marrowell", "marrowell", "Quillbrook\\data\\Marrowell.dat"},
}};

// Lower case, letters and digits only; "á" (as typed in UTF-8) counts as "a".
std::string foldName(std::string_view utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const char c = utf8[i];
        // Both bytes of "á" or "Á" become one "a", and the extra ++i steps over the second byte.
        // compare() stops at the end of the text, so a lone last byte is no problem. Other
        // non-ASCII bytes are dropped: "Jak hrát" gives "jakhrat", but "é" leaves nothing.
        if (utf8.compare(i, 2, "\xC3\xA1") == 0 || utf8.compare(i, 2, "\xC3\x81") == 0) {
            out += 'a';
            ++i;
        } else if (c >= 'A' && c <= 'Z') {
            out += static_cast<char>(c - 'A' + 'a');
        } else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
            out += c;
        }
    }
    return out;
}

} // namespace

std::string nextTipText(const std::filesystem::path& root) {
    TipOfTheDay tips(root);
    tips.open();
    const Tip* tip = tips.current();
    if (!tip) return "There are no tips.\n";
    return tips.counterText() + "\n" + toUtf8(tip->english) + "\n" + toUtf8(tip->czech) + "\n";
}

std::optional<HelpPage> findHelpPage(std::string_view name) {
    const std::string key = foldName(name);
    // A name of blanks or punctuation alone, such as "?", also folds to nothing and gets "How to
    // Play".
    if (key.empty()) return HelpPage{kPages[3].caption, kPages[3].file};
    for (std::size_t i = 0; i < kPages.size(); ++i) {
        const PageName& p = kPages[i];
        // "hrat", "Jak hrát" and "5" all find the fifth row (i = 4).
        if (key == p.shortName || key == p.key || key == std::to_string(i + 1))
            return HelpPage{p.caption, p.file};
    }
    return std::nullopt;
}

std::string helpPageNames() {
    std::string out;
    for (const auto& p : kPages)
        out += (out.empty() ? "" : ", ") + std::string(p.shortName);
    return out;
}

std::string helpPageText(const std::filesystem::path& root, const HelpPage& page, bool styled) {
    auto path = resolvePath(root, page.file);
    auto bytes = path ? readFileBytes(*path) : std::nullopt;
    // A path that does not resolve and a file that cannot be read end in the same message.
    if (!bytes) return "This page is missing (" + page.file + ").\n";
    const RtfDocument doc = readRtf(*bytes);
    std::string out;
    for (const auto& paragraph : doc.paragraphs) {
        if (!styled) {
            out += paragraph.plainText() + "\n";
            continue;
        }
        for (const auto& run : paragraph.runs) {
            // Each run is wrapped in a paragraph of its own to use plainText(), so the bold codes
            // enclose just that run and the reset keeps bold out of the next.
            RtfParagraph one;
            one.runs.push_back(run);
            out += run.style.bold ? "\033[1m" + one.plainText() + "\033[0m" : one.plainText();
        }
        out += "\n";
    }
    return out;
}

} // namespace qb::text
