// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/rtf_reader.h"

#include "common/files.h"
#include "common/text.h"

#include <algorithm>
#include <array>

namespace qb {

namespace {

// Where the text of the current group goes.
enum class Destination { Text, Skip, ColourTable };

// What a group keeps and its closing brace restores.
struct GroupState {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int halfPoints = 24;
    int colourIndex = 0;
    RtfAlign align = RtfAlign::Left;
    int spaceBefore = 0;
    int spaceAfter = 0;
    int unicodeFallback = 1; // \uc
    Destination destination = Destination::Text;
};

// Groups whose content is not text of the document.
constexpr std::array<std::string_view, 32> kSkippedDestinations = {"fonttbl",
                                                                   "filetbl",
                                                                   "stylesheet",
                                                                   "listtable",
                                                                   "listoverridetable",
                                                                   "revtbl",
                                                                   "rsidtbl",
                                                                   "info",
                                                                   "pict",
                                                                   "object",
                                                                   "header",
                                                                   "headerl",
                                                                   "headerr",
                                                                   "headerf",
                                                                   "footer",
                                                                   "footerl",
                                                                   "footerr",
                                                                   "footerf",
                                                                   "footnote",
                                                                   "fldinst",
                                                                   "xe",
                                                                   "tc",
                                                                   "txe",
                                                                   "bkmkstart",
                                                                   "bkmkend",
                                                                   "generator",
                                                                   "themedata",
                                                                   "colorschememapping",
                                                                   "datastore",
                                                                   "latentstyles",
                                                                   "nonshppict",
                                                                   "userprops"};

// Windows-1252 bytes 0x80..0x9F (0 where the code page has no character);
// the bytes from 0xA0 are Latin-1.
constexpr std::array<char16_t, 32> kCp1252High = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Writes one to four bytes by the size of the code point: U+2014 becomes E2 80 94. Surrogates are
// not checked here; unicode() joins or replaces them before they arrive.
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
// Gives -1 for anything but a hex digit, which the callers test by sign.
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Makes one pass over the bytes with a stack of group states. Text from every route ends in
// appendText(), which stamps it with the state of the innermost group and adds it to the paragraph
// being built; endParagraph() moves that paragraph into the document.
class Reader {
  public:
    // The first state belongs to no brace and closeGroup() never pops it, so state() has an
    // element to return even when braces are unbalanced.
    explicit Reader(std::string_view in) : in_(in) { stack_.emplace_back(); }

    // The document is moved out at the end, so a Reader serves for one call.
    RtfDocument read() {
        while (pos_ < in_.size()) {
            const char c = in_[pos_++];
            switch (c) {
            case '{':
                fallbackToSkip_ = 0;
                openGroup();
                break;
            case '}':
                fallbackToSkip_ = 0;
                closeGroup();
                break;
            case '\\':
                controlSequence();
                break;
            case '\r':
            case '\n':
                // Raw line ends only wrap the file. They add no text and do not use up a fallback
                // character.
                break;
            default:
                if (fallbackToSkip_ > 0) {
                    --fallbackToSkip_;
                    break;
                }
                plainByte(static_cast<unsigned char>(c));
            }
        }
        // This has to come before the test for runs: a high surrogate still waiting becomes U+FFFD
        // and may be the only text of the last paragraph.
        flushSurrogate();
        // A last paragraph without \par keeps the alignment of its text.
        if (!paragraph_.runs.empty()) doc_.paragraphs.push_back(std::move(paragraph_));
        return std::move(doc_);
    }

  private:
    GroupState& state() { return stack_.back(); }

    void openGroup() {
        // The stack holds the base state and up to kRtfMaxGroupDepth groups. Deeper groups are
        // only counted, and they share the top state, which is saved when the first of them opens.
        if (static_cast<int>(stack_.size()) > kRtfMaxGroupDepth) {
            if (overflow_ == 0) overflowBase_ = stack_.back();
            ++overflow_;
            return;
        }
        // The new group starts as a copy of its parent, so popping it undoes whatever was changed
        // inside.
        stack_.push_back(stack_.back());
    }

    void closeGroup() {
        if (overflow_ > 0) {
            // The saved state comes back only when the outermost of the counted groups closes;
            // until then their changes are shared.
            if (--overflow_ == 0) stack_.back() = overflowBase_;
            return;
        }
        if (stack_.size() <= 1) return; // a brace that closes nothing
        // A last colour without its ";" is still entered. This must precede the pop, because the
        // destination is read from the closing group.
        if (state().destination == Destination::ColourTable && colourStarted_) endColour();
        stack_.pop_back();
    }

    void controlSequence() {
        if (pos_ >= in_.size()) return; // a lone backslash at the end
        const char c = in_[pos_];
        if (isLetter(c)) {
            controlWord();
            return;
        }
        ++pos_;
        if (c == '\'') {
            int hi = pos_ < in_.size() ? hexValue(in_[pos_]) : -1;
            int lo = pos_ + 1 < in_.size() ? hexValue(in_[pos_ + 1]) : -1;
            // In \'4x the 4 is dropped and the x is then read as ordinary text, since only the
            // valid first digit is stepped over.
            if (hi < 0 || lo < 0) {
                // A cut escape: its digits (if any) are dropped.
                if (hi >= 0) ++pos_;
                return;
            }
            pos_ += 2;
            if (fallbackToSkip_ > 0) {
                --fallbackToSkip_;
                return;
            }
            if (state().destination == Destination::Text) codePageByte(hi * 16 + lo);
            return;
        }
        // A control symbol also counts as one fallback character and then has no effect.
        if (fallbackToSkip_ > 0) {
            --fallbackToSkip_;
            return;
        }
        switch (c) {
        case '\\':
        case '{':
        case '}':
            if (state().destination == Destination::Text) codePoint(static_cast<char32_t>(c));
            return;
        case '~':
            codePoint(0x00A0);
            return;
        case '-':
            codePoint(0x00AD);
            return;
        case '_':
            codePoint(0x2011);
            return;
        case '*':
            // Everything up to the group's closing brace is skipped, including groups nested in
            // it, which inherit the destination.
            state().destination = Destination::Skip;
            return;
        case '\r':
        case '\n':
            // A backslash before a line end means \par. With "\r\n" the "\r" is taken here and
            // read() ignores the "\n", so only one paragraph ends.
            word("par", false, 0);
            return;
        default:
            return; // other control symbols mean nothing here
        }
    }

    void controlWord() {
        const std::size_t start = pos_;
        while (pos_ < in_.size() && isLetter(in_[pos_]))
            ++pos_;
        const std::string_view name = in_.substr(start, pos_ - start);
        bool hasParam = false;
        bool negative = false;
        long long value = 0;
        // The minus belongs to the parameter only when a digit follows; otherwise it stays in the
        // input and is read as text.
        if (pos_ + 1 < in_.size() && in_[pos_] == '-' && isDigit(in_[pos_ + 1])) {
            negative = true;
            ++pos_;
        }
        while (pos_ < in_.size() && isDigit(in_[pos_])) {
            hasParam = true;
            // The value stops growing once it reaches ten thousand million, which keeps it far
            // from overflow, but the remaining digits are still consumed so that they do not turn
            // into text.
            if (value < 10'000'000'000LL) value = value * 10 + (in_[pos_] - '0');
            ++pos_;
        }
        // Only one space belongs to the control word; a second one is text.
        if (pos_ < in_.size() && in_[pos_] == ' ') ++pos_; // the delimiter
        if (negative) value = -value;
        const int param =
            static_cast<int>(std::clamp<long long>(value, -2'147'483'647LL, 2'147'483'647LL));
        // Handled before the fallback count and the destination, because the raw bytes may contain
        // braces and backslashes that would upset the grouping. The jump is limited to what is
        // left of the input.
        if (name == "bin") {
            // Binary data: skipped whatever the destination.
            if (hasParam && param > 0)
                pos_ += std::min<std::size_t>(static_cast<std::size_t>(param), in_.size() - pos_);
            return;
        }
        // A control word in the fallback is counted as one character and not carried out, so even
        // a \par there ends no paragraph.
        if (fallbackToSkip_ > 0) {
            --fallbackToSkip_;
            return;
        }
        word(name, hasParam, param);
    }

    void word(std::string_view name, bool hasParam, int param) {
        GroupState& s = state();
        // \b and \b1 switch on, \b0 switches off.
        const bool on = !hasParam || param != 0;
        // Nothing inside a skipped group is carried out, so no word can turn it back into text.
        if (s.destination == Destination::Skip) return;
        if (s.destination == Destination::ColourTable) {
            // A component without a number counts as 0, since the parameter is then 0.
            const auto component = static_cast<std::uint8_t>(std::clamp(param, 0, 255));
            if (name == "red") {
                colour_.red = component;
                colourStarted_ = true;
            } else if (name == "green") {
                colour_.green = component;
                colourStarted_ = true;
            } else if (name == "blue") {
                colour_.blue = component;
                colourStarted_ = true;
            }
            return;
        }
        if (name == "colortbl") {
            s.destination = Destination::ColourTable;
            // A later table replaces the earlier one. Runs already built keep their colours,
            // because appendText() stores the colour itself and not its index.
            colours_.clear();
            colour_ = {};
            colourStarted_ = false;
            return;
        }
        if (std::find(kSkippedDestinations.begin(), kSkippedDestinations.end(), name) !=
            kSkippedDestinations.end()) {
            s.destination = Destination::Skip;
            return;
        }
        if (name == "par" || name == "sect" || name == "page" || name == "row") {
            endParagraph();
        } else if (name == "line") {
            codePoint('\n');
        } else if (name == "tab" || name == "cell") {
            codePoint('\t');
        } else if (name == "b") {
            s.bold = on;
        } else if (name == "i") {
            s.italic = on;
        } else if (name == "ul" || name == "uld" || name == "uldb" || name == "ulw" ||
                   name == "uldash" || name == "ulth" || name == "ulwave") {
            s.underline = on;
        } else if (name == "ulnone") {
            s.underline = false;
        } else if (name == "fs") {
            // \fs without a number, or with zero or less, gives the default of 24; \fs1 is raised
            // to 2 and \fs400 lowered to 288.
            s.halfPoints = hasParam && param > 0
                               ? std::clamp(param, kRtfMinHalfPoints, kRtfMaxHalfPoints)
                               : 24;
        } else if (name == "cf") {
            s.colourIndex = hasParam ? param : 0;
        } else if (name == "ql") {
            s.align = RtfAlign::Left;
        } else if (name == "qc") {
            s.align = RtfAlign::Centre;
        } else if (name == "qr") {
            s.align = RtfAlign::Right;
        } else if (name == "qj") {
            s.align = RtfAlign::Justify;
        } else if (name == "sb") {
            s.spaceBefore = std::clamp(param, 0, kRtfMaxParagraphSpace);
        } else if (name == "sa") {
            s.spaceAfter = std::clamp(param, 0, kRtfMaxParagraphSpace);
        } else if (name == "pard") {
            // \pard resets the paragraph format only and \plain the character format only, so bold
            // text stays bold across \pard.
            s.align = RtfAlign::Left;
            s.spaceBefore = s.spaceAfter = 0;
        } else if (name == "plain") {
            s.bold = s.italic = s.underline = false;
            s.halfPoints = 24;
            s.colourIndex = 0;
        } else if (name == "ansicpg") {
            // The code page belongs to the whole document and not to the group, so a closing brace
            // does not restore it. It applies to the bytes that follow.
            codePage_ = param;
        } else if (name == "uc") {
            s.unicodeFallback = hasParam ? std::clamp(param, 0, 16) : 1;
        } else if (name == "u") {
            if (hasParam) unicode(param);
            // Set even when unicode() drops the value, so the fallback of a character that cannot
            // be used is not shown either.
            fallbackToSkip_ = s.unicodeFallback;
        } else if (name == "emdash") {
            codePoint(0x2014);
        } else if (name == "endash") {
            codePoint(0x2013);
        } else if (name == "emspace") {
            codePoint(0x2003);
        } else if (name == "enspace") {
            codePoint(0x2002);
        } else if (name == "bullet") {
            codePoint(0x2022);
        } else if (name == "lquote") {
            codePoint(0x2018);
        } else if (name == "rquote") {
            codePoint(0x2019);
        } else if (name == "ldblquote") {
            codePoint(0x201C);
        } else if (name == "rdblquote") {
            codePoint(0x201D);
        }
        // Every other control word is ignored.
    }

    void endColour() {
        // An entry without components is kept as nothing so that the indexes stay right:
        // "\colortbl;\red255\green0\blue0;" gives nothing at 0 and red at 1, the one \cf1 selects.
        colours_.push_back(colourStarted_ ? std::optional<RtfColour>(colour_) : std::nullopt);
        colour_ = {};
        colourStarted_ = false;
    }

    // A byte of text as it stands in the file (not escaped).
    void plainByte(unsigned char c) {
        switch (state().destination) {
        case Destination::Skip:
            return;
        case Destination::ColourTable:
            // Only the ";" has a meaning between the components; other characters in the table are
            // ignored.
            if (c == ';') endColour();
            return;
        case Destination::Text:
            if (c == '\t')
                codePoint('\t');
            else if (c >= 0x20)
                codePageByte(c);
            return;
        }
    }

    void codePageByte(int byte) {
        if (byte < 0x80) {
            // Below 0x80 the code pages agree with ASCII. Control bytes other than the tab are
            // dropped, even when they come from an escape.
            if (byte >= 0x20 || byte == '\t') codePoint(static_cast<char32_t>(byte));
            return;
        }
        if (codePage_ == 1252) {
            // Byte 0x97 takes entry 0x17 of the table, U+2014. A zero entry has no character and
            // is shown as "?" so that the loss stays visible.
            const char32_t cp = byte < 0xA0 ? kCp1252High[byte - 0x80] : char32_t(byte);
            codePoint(cp ? cp : U'?');
            return;
        }
        const char b = static_cast<char>(byte);
        // Each byte is converted alone, which fits a code page with one byte per character.
        appendText(toUtf8(std::string_view(&b, 1)));
    }

    void unicode(int param) {
        char32_t cp = static_cast<char32_t>(param < 0 ? param + 65536 : param);
        if (param < -32768 || cp > 0xFFFF) return; // not a 16-bit value
        if (cp >= 0xD800 && cp <= 0xDBFF) {
            flushSurrogate();
            highSurrogate_ = cp;
            return;
        }
        if (cp >= 0xDC00 && cp <= 0xDFFF) {
            if (highSurrogate_) {
                const char32_t full = 0x10000 + ((highSurrogate_ - 0xD800) << 10) + (cp - 0xDC00);
                // Cleared before codePoint(), which would otherwise flush the half just used and
                // put a U+FFFD in front of the character.
                highSurrogate_ = 0;
                codePoint(full);
            } else {
                // A second half with no first half waiting becomes the replacement character.
                codePoint(0xFFFD);
            }
            return;
        }
        if (cp < 0x20 && cp != '\t') return;
        codePoint(cp);
    }

    void flushSurrogate() {
        if (!highSurrogate_) return;
        highSurrogate_ = 0;
        // The half is forgotten in either case, but the replacement is written only where text is
        // being collected.
        if (state().destination == Destination::Text) {
            std::string s;
            appendUtf8(s, 0xFFFD);
            appendText(s);
        }
    }

    void codePoint(char32_t cp) {
        // Tested before the flush, so that symbols inside a skipped group do not use up a
        // surrogate waiting from the text before it.
        if (state().destination != Destination::Text) return;
        flushSurrogate();
        std::string s;
        appendUtf8(s, cp);
        appendText(s);
    }

    void appendText(const std::string& utf8) {
        const GroupState& s = state();
        if (s.destination != Destination::Text) return;
        RtfCharStyle style;
        style.bold = s.bold;
        style.italic = s.italic;
        style.underline = s.underline;
        style.halfPoints = s.halfPoints;
        // The index is looked up when the text arrives, so the table must come before the text
        // that uses it. An index outside the table leaves the colour unset.
        if (s.colourIndex >= 0 && s.colourIndex < static_cast<int>(colours_.size()))
            style.colour = colours_[static_cast<std::size_t>(s.colourIndex)];
        // Taken again with each piece of text, because a last paragraph without \par may have its
        // group closed before the end, and the format would by then be lost.
        takeParagraphFormat();
        // Text arrives about one character at a time. Joining equal styles keeps the runs long,
        // and a new one starts only where the style changes.
        if (!paragraph_.runs.empty() && paragraph_.runs.back().style == style)
            paragraph_.runs.back().text += utf8;
        else
            paragraph_.runs.push_back({utf8, style});
    }

    // A paragraph has the paragraph format in force at its end (or at its
    // last text, when the document ends without \par).
    void takeParagraphFormat() {
        paragraph_.align = state().align;
        paragraph_.spaceBefore = state().spaceBefore;
        paragraph_.spaceAfter = state().spaceAfter;
    }

    void endParagraph() {
        // The flush comes first so that a replacement character lands in the paragraph where its
        // surrogate stood, not in the next one.
        flushSurrogate();
        takeParagraphFormat();
        // A paragraph without runs is added too, so a repeated \par keeps its blank line; only at
        // the end of the input is an empty paragraph left out.
        doc_.paragraphs.push_back(std::move(paragraph_));
        // Moving empties the runs but leaves the alignment and spacing as they were, so the
        // paragraph is reset as a whole.
        paragraph_ = {};
    }

    std::string_view in_;
    std::size_t pos_ = 0;
    std::vector<GroupState> stack_;
    // Number of open groups beyond the depth limit. While it is above zero, closing braces lower
    // it and leave the stack alone.
    int overflow_ = 0;
    GroupState overflowBase_;
    std::vector<std::optional<RtfColour>> colours_;
    RtfColour colour_;
    bool colourStarted_ = false;
    int codePage_ = 1250;
    int fallbackToSkip_ = 0;
    // First half of a surrogate pair waiting for its second; zero when none is waiting.
    char32_t highSurrogate_ = 0;
    RtfParagraph paragraph_;
    RtfDocument doc_;
};

bool looksLikeRtf(std::string_view bytes) {
    std::size_t i = 0;
    while (i < bytes.size() &&
           (bytes[i] == ' ' || bytes[i] == '\t' || bytes[i] == '\r' || bytes[i] == '\n'))
        ++i;
    // Only these five bytes are tested, after blanks and line ends. Any other leading byte sends
    // the input to readPlainText().
    return bytes.substr(i, 5) == "{\\rtf";
}

RtfDocument readPlainText(std::string_view bytes) {
    RtfDocument doc;
    for (const auto& line : splitLines(bytes)) {
        RtfParagraph p;
        std::string text;
        // Control bytes are removed before the conversion to UTF-8. A line left empty still gives
        // a paragraph, one without runs, so blank lines survive.
        for (unsigned char c : line)
            if (c >= 0x20 || c == '\t') text += static_cast<char>(c);
        if (!text.empty()) p.runs.push_back({toUtf8(text), RtfCharStyle{}});
        doc.paragraphs.push_back(std::move(p));
    }
    return doc;
}

} // namespace

RtfDocument readRtf(std::string_view bytes) {
    if (!looksLikeRtf(bytes)) return readPlainText(bytes);
    return Reader(bytes).read();
}

std::string RtfParagraph::plainText() const {
    std::string text;
    for (const auto& run : runs)
        text += run.text;
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The comparison is on UTF-8 bytes. The extra step here and the loop's own pass both
        // bytes; at the end of the text a shorter rest simply does not match.
        if (text.compare(i, 2, "\xC2\xAD") == 0) { // optional hyphen
            ++i;
        } else if (text.compare(i, 2, "\xC2\xA0") == 0) { // non-breaking space
            out += ' ';
            ++i;
        } else if (text.compare(i, 3, "\xE2\x80\x91") == 0) { // non-breaking hyphen
            out += '-';
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string RtfDocument::plainText() const {
    std::string out;
    for (const auto& p : paragraphs)
        out += p.plainText() + "\n";
    return out;
}

} // namespace qb
