// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/files.h"

#include "common/data_error.h"
#include "common/numbers.h"

#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qb {

// Reads, stamps, splits and writes whole files, and steps through comma-and-line-end text with
// FieldReader. The line end is decided once for a whole text: a single CR LF anywhere makes CR LF
// the only line end, and splitLines and FieldReader both follow that choice. FieldReader keeps one
// position and one line count; each read starts where the last one left off, so values must be
// read in the order they are stored. Opening for reading fails with an empty result, while
// writeFileAtomic and FieldReader throw DataError.
std::optional<FileStamp> regularFileStamp(const std::filesystem::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    // Seconds and nanoseconds become one count, so two writes within the same second can still
    // give different stamps.
    return FileStamp{static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 +
                         info.st_mtim.tv_nsec,
                     static_cast<std::uintmax_t>(info.st_size)};
}

std::optional<std::string> readFileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    // An empty file gives an empty string, which callers can tell from the empty optional of a
    // file that did not open.
    return buffer.str();
}

bool endsLinesAtCrLf(std::string_view text) {
    return text.find("\r\n") != std::string_view::npos;
}

std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    const bool crLf = endsLinesAtCrLf(text);
    const std::string_view lineEnd = crLf ? std::string_view("\r\n") : std::string_view("\n");
    std::size_t start = 0;
    // A line end that closes the text adds no empty line after it: "a\n\nb\n" gives "a", "" and
    // "b".
    while (start < text.size()) {
        std::size_t end = text.find(lineEnd, start);
        if (end == std::string::npos) {
            std::string_view last = text.substr(start);
            // A last line cut off between CR and LF would otherwise keep a stray CR.
            if (!last.empty() && last.back() == '\r') last.remove_suffix(1);
            lines.emplace_back(last);
            break;
        }
        lines.emplace_back(text.substr(start, end - start));
        start = end + lineEnd.size();
    }
    return lines;
}

std::optional<std::vector<std::string>> readLines(const std::filesystem::path& path) {
    auto bytes = readFileBytes(path);
    if (!bytes) return std::nullopt;
    return splitLines(*bytes);
}

std::string joinLines(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& line : lines) {
        out += line;
        out += "\r\n";
    }
    return out;
}

void writeFileAtomic(const std::filesystem::path& path, std::string_view content,
                     bool flushToDisk) {
    // One per thread: the autosave's writer thread writes while the screens
    // write their own files.
    thread_local std::mt19937 rng{std::random_device{}()};
    std::filesystem::path temp = path;
    // The temporary file sits in the target's own folder because a rename replaces a file in one
    // step only within one file system. The random number keeps writers of the same target apart.
    temp += ".tmp" + std::to_string(rng() % 1000000);
    const std::string name = path.string();
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) throw DataError(name, 0, "cannot be written");
    std::size_t done = 0;
    // write may take fewer bytes than it was offered, so the loop goes on from the count already
    // written.
    while (done < content.size()) {
        ssize_t n = ::write(fd, content.data() + done, content.size() - done);
        if (n <= 0) {
            ::close(fd);
            std::filesystem::remove(temp);
            throw DataError(name, 0, "cannot be written (disk full?)");
        }
        done += static_cast<std::size_t>(n);
    }
    if ((flushToDisk && ::fsync(fd) != 0) || ::close(fd) != 0) {
        std::filesystem::remove(temp);
        throw DataError(name, 0, "cannot be written");
    }
    std::error_code ec;
    // Until this step the old file at the path is untouched. The error-code form lets a failure be
    // reported as DataError, like the others.
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        std::filesystem::remove(temp);
        throw DataError(name, 0, "cannot be replaced: " + ec.message());
    }
}

bool appendToFile(const std::filesystem::path& path, std::string_view content) {
    std::ofstream out(path, std::ios::binary | std::ios::app);
    if (!out) return false;
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    return static_cast<bool>(out);
}

// crLf_ is worked out from the member text_, since the parameter has been moved from by then; this
// relies on text_ being declared before crLf_.
FieldReader::FieldReader(std::string text, std::string fileName)
    : text_(std::move(text)), fileName_(std::move(fileName)), crLf_(endsLinesAtCrLf(text_)) {}

// The length serves both as the test for a line end and as the distance to step over it. At the
// end of the text it is 0, so callers check for that themselves.
std::size_t FieldReader::lineEndAt(std::size_t pos) const {
    if (pos >= text_.size()) return 0;
    if (crLf_)
        return (text_[pos] == '\r' && pos + 1 < text_.size() && text_[pos + 1] == '\n') ? 2 : 0;
    return text_[pos] == '\n' ? 1 : 0;
}

std::size_t FieldReader::findLineEnd(std::size_t pos) const {
    return text_.find(crLf_ ? "\r\n" : "\n", pos);
}

void FieldReader::skipBlanks() {
    while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t'))
        ++pos_;
}

void FieldReader::requireMore(const char* what) {
    if (atEnd())
        throw DataError(fileName_, line_,
                        std::string("the file ends where ") + what + " should be");
}

// After a field: blanks, then one separator (a comma or a line end).
void FieldReader::finishField() {
    skipBlanks();
    if (pos_ >= text_.size()) return;
    // When neither separator follows, nothing is consumed. In "12 34" the blank alone ends the
    // first number, and the next read starts at the 3.
    if (text_[pos_] == ',') {
        ++pos_;
    } else if (std::size_t n = lineEndAt(pos_)) {
        pos_ += n;
        ++line_;
    }
}

std::string FieldReader::readText() {
    requireMore("a value");
    skipBlanks();
    std::string value;
    // A text field ends at a comma or at the file's line end; a bare line
    // feed in a file whose lines end in CR LF is part of the text.
    auto fieldEnd = [this](std::size_t from) {
        std::size_t end = from;
        while (end < text_.size() && text_[end] != ',' && !lineEndAt(end))
            ++end;
        return end;
    };
    // Inside quotes commas and line ends belong to the value: "a,b" in quotes is one field here,
    // while readPlainText would stop at the comma. Without a closing quote the field runs to the
    // end of the text.
    if (pos_ < text_.size() && text_[pos_] == '"') {
        std::size_t close = text_.find('"', pos_ + 1);
        std::size_t end = close == std::string::npos ? text_.size() : close;
        value = text_.substr(pos_ + 1, end - pos_ - 1);
        // Line ends inside the quotes are counted, so that later errors still name the right line.
        for (std::size_t at = findLineEnd(pos_ + 1); at < end; at = findLineEnd(at + 1))
            ++line_;
        pos_ = close == std::string::npos ? text_.size() : close + 1;
        // Anything between the closing quote and the separator is dropped.
        pos_ = fieldEnd(pos_);
    } else {
        value = readUnquoted();
    }
    finishField();
    return value;
}

std::string FieldReader::readPlainText() {
    requireMore("a value");
    skipBlanks();
    std::string value = readUnquoted();
    finishField();
    return value;
}

// The characters up to the next comma or line end.
std::string FieldReader::readUnquoted() {
    std::size_t end = pos_;
    while (end < text_.size() && text_[end] != ',' && !lineEndAt(end))
        ++end;
    std::string value = text_.substr(pos_, end - pos_);
    pos_ = end;
    return value;
}

int FieldReader::readNumber() {
    requireMore("a number");
    // Blank lines between numbers are skipped like blanks.
    while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t' ||
                                   text_[pos_] == '\r' || text_[pos_] == '\n')) {
        // Only a real line end raises the line count; a lone CR or LF in a CR LF file is passed
        // over as a blank.
        if (std::size_t n = lineEndAt(pos_)) {
            pos_ += n;
            ++line_;
        } else {
            ++pos_;
        }
    }
    // Checked again because the blanks just skipped may have been all that was left.
    requireMore("a number");
    // Kept because finishField may step onto the next line before readFieldNumber reports a bad
    // value.
    numberLine_ = line_;
    std::size_t end = pos_;
    while (end < text_.size() && text_[end] != ',' && text_[end] != ' ' && text_[end] != '\t' &&
           text_[end] != '\r' && text_[end] != '\n')
        ++end;
    std::string_view token = std::string_view(text_).substr(pos_, end - pos_);
    // Only the start must look like a number: an optional sign, an optional point, then a digit.
    // "-.5" and "12abc" pass, the latter read as 12; "-" and the empty field between two commas
    // throw.
    std::size_t digit = (!token.empty() && (token[0] == '-' || token[0] == '+')) ? 1 : 0;
    if (digit < token.size() && token[digit] == '.') ++digit;
    if (digit >= token.size() || token[digit] < '0' || token[digit] > '9')
        throw DataError(fileName_, line_,
                        "a number is expected here, not \"" + std::string(token) + "\"");
    int value = parseNumber(token);
    pos_ = end;
    finishField();
    return value;
}

int FieldReader::readFieldNumber() {
    const int value = readNumber();
    if (!fitsField(value))
        throw DataError(fileName_, numberLine_,
                        "the number " + std::to_string(value) +
                            " does not fit a 16-bit field (-32768 to 32767)");
    return value;
}

std::string FieldReader::readWholeLine() {
    requireMore("a line");
    // The search starts at the current position, so after a field that ended at a comma this gives
    // the rest of that line, and at a line end it gives an empty string.
    std::size_t end = findLineEnd(pos_);
    std::string line;
    if (end == std::string::npos) {
        line = text_.substr(pos_);
        pos_ = text_.size();
        if (!line.empty() && line.back() == '\r') line.pop_back();
    } else {
        line = text_.substr(pos_, end - pos_);
        pos_ = end + (crLf_ ? 2 : 1);
        ++line_;
    }
    return line;
}

} // namespace qb
