// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Line editing for the terminal front-end on a real terminal, through
// libedit: Left/Right, Home/End, Ctrl+A/E/K/U, Up/Down through the commands
// typed before, Ctrl+R to search them; Ctrl+C clears the line being typed,
// Ctrl+D on an empty line ends the input.  The commands are kept in a file
// between runs.  Only for a terminal: piped input is read plainly.  From
// construction to destruction the terminal is in the editor's mode (no echo
// of its own, Ctrl+C, Ctrl+D and Ctrl+Z are keys, not signals or end of file),
// also while the game answers, so keys typed ahead reach the editor.
#include <termios.h>

#include <filesystem>
#include <optional>
#include <string>

struct editline;
struct history;

namespace qb::text {

class LineEditor {
  public:
    // `historyFile` is read now and written after every remembered line; a
    // file that cannot be read or written only means no history.
    explicit LineEditor(std::filesystem::path historyFile);
    ~LineEditor();
    LineEditor(const LineEditor&) = delete;
    LineEditor& operator=(const LineEditor&) = delete;

    // One line, without its end of line; nothing at the end of input
    // (Ctrl+D on an empty line).  `remember` adds a non-blank line to the
    // history (game commands are remembered, answers to questions are not).
    std::optional<std::string> read(const std::string& prompt, bool remember);

    const char* currentPrompt() const { return prompt_.c_str(); }

  private:
    std::filesystem::path historyFile_;
    editline* el_ = nullptr;
    history* history_ = nullptr;
    std::string prompt_;
    termios terminalModes_{};
    bool haveTerminalModes_ = false;
};

} // namespace qb::text
