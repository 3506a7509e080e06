// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading and writing the system's small text files.  Files are read whole
// and closed at once; lines end in CR LF on writing.  On reading, a file that
// holds any CR LF ends its lines only at CR LF (a bare line feed inside a
// room note is part of the note); a file without CR LF ends its lines at LF
// (data written on Linux).  Files the program writes are replaced atomically.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qb {

// The whole file as bytes, or nothing when it cannot be opened.
std::optional<std::string> readFileBytes(const std::filesystem::path& path);

// When a regular file was last written and how long it is, from one look
// at it (a cache of a file's content is read again when its stamp changes).
struct FileStamp {
    std::int64_t writtenNs = 0;
    std::uintmax_t size = 0;
    bool operator==(const FileStamp&) const = default;
};
// The stamp of a regular file; nothing when there is none at `path` (or it
// is a folder or something else).
std::optional<FileStamp> regularFileStamp(const std::filesystem::path& path);

// Whether the lines of `text` end at CR LF (it holds at least one CR LF) or
// at LF (it holds none).
bool endsLinesAtCrLf(std::string_view text);

// A text split into lines at its line ends (see endsLinesAtCrLf; a last line
// without a line end counts; an empty text has no lines).
std::vector<std::string> splitLines(std::string_view text);

// The lines of a file, or nothing when it cannot be opened.
std::optional<std::vector<std::string>> readLines(const std::filesystem::path& path);

// Lines joined with CR LF after each one.
std::string joinLines(const std::vector<std::string>& lines);

// Replaces `path` with `content`: writes a temporary file beside it, flushes
// it to disk and renames it over the target, so that a crash or a full disk
// never leaves a half-written file.  Throws DataError naming the file when
// it cannot be written.
// Without the flush (`flushToDisk` false) the replacement is still whole
// for a program that is killed at any moment, but a machine that loses
// power may lose it; it costs microseconds instead of milliseconds.
void writeFileAtomic(const std::filesystem::path& path, std::string_view content,
                     bool flushToDisk = true);

// Appends `content` to the file (created when missing).  Returns false when
// the file cannot be written; the log is the only user and loses nothing
// else by a failure.
bool appendToFile(const std::filesystem::path& path, std::string_view content);

// Reads values the way the comma-and-line-end files of the system hold them
// (ini.dat, otherword.dat, the irregular-forms files, the state file):
// - a text field drops leading blanks and ends at a comma or the line end;
//   a field that starts with a double quote ends at the next double quote;
// - a number field is ended by a blank as well, and is read by the number
//   rules; a field that does not start like a number is an error (these
//   files are written by the program, so text there means a broken file);
// - a whole line is the rest of the current line, as it stands.
// Line ends follow the same rule as splitLines: CR LF in a file that holds
// one, LF otherwise.
// After a field, blanks up to the next comma or line end are skipped and that
// separator is consumed.  Reading past the end throws DataError naming
// `fileName`.
class FieldReader {
  public:
    FieldReader(std::string text, std::string fileName);

    bool atEnd() const { return pos_ >= text_.size(); }
    std::string readText();
    // A text field without the double-quote rule: the state file writes its
    // room name and notes as they stand, so a leading quote is part of them.
    std::string readPlainText();
    int readNumber();
    // A number for a 16-bit field: a value outside -32768..32767 is an error
    // naming the line.
    int readFieldNumber();
    std::string readWholeLine();
    // 1-based number of the line the next read starts on.
    int lineNumber() const { return line_; }
    const std::string& fileName() const { return fileName_; }

  private:
    void skipBlanks();
    void finishField();
    // The length of the line end at `pos` (0 when there is none).
    std::size_t lineEndAt(std::size_t pos) const;
    // Where the next line end at or after `pos` starts, or npos.
    std::size_t findLineEnd(std::size_t pos) const;
    void requireMore(const char* what);
    std::string readUnquoted();
    std::string text_;
    std::string fileName_;
    bool crLf_ = false;
    std::size_t pos_ = 0;
    int line_ = 1;
    int numberLine_ = 1; // the line of the last number read
};

} // namespace qb
