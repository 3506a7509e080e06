// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontends/text/line_editor.h"

#include <histedit.h>

#include <termios.h>
#include <unistd.h>

#include <cstdio>

namespace qb::text {

namespace {

constexpr int kHistorySize = 500;

char* promptOf(EditLine* el) {
    void* data = nullptr;
    el_get(el, EL_CLIENTDATA, &data);
    return const_cast<char*>(static_cast<LineEditor*>(data)->currentPrompt());
}

// Ctrl+C: the line being typed is thrown away, the game goes on.
unsigned char clearLine(EditLine* el, int) {
    const LineInfo* line = el_line(el);
    el_cursor(el, static_cast<int>(line->lastchar - line->cursor));
    line = el_line(el);
    el_deletestr(el, static_cast<int>(line->lastchar - line->buffer));
    return CC_REFRESH;
}

} // namespace

LineEditor::LineEditor(std::filesystem::path historyFile) : historyFile_(std::move(historyFile)) {
    HistEvent event;
    history_ = history_init();
    history(history_, &event, H_SETSIZE, kHistorySize);
    history(history_, &event, H_SETUNIQUE, 1);
    history(history_, &event, H_LOAD, historyFile_.c_str());

    el_ = el_init("quillbrook-text", stdin, stdout, stderr);
    el_set(el_, EL_CLIENTDATA, this);
    el_set(el_, EL_PROMPT, promptOf);
    el_set(el_, EL_EDITOR, "emacs");
    el_set(el_, EL_HIST, history, history_);
    // libedit restores the terminal and follows the window's size.
    el_set(el_, EL_SIGNAL, 1);
    // Ctrl+C reaches the editor as a key instead of ending the program
    // (while editing and while the game answers); the terminal's own
    // settings come back at the end.
    haveTerminalModes_ = tcgetattr(STDIN_FILENO, &terminalModes_) == 0;
    el_set(el_, EL_SETTY, "-d", "-isig", nullptr);
    el_set(el_, EL_SETTY, "-x", "-isig", nullptr);
    el_set(el_, EL_ADDFN, "qb-clear-line", "Clear the line being typed", clearLine);
    el_set(el_, EL_BIND, "^C", "qb-clear-line", nullptr);
    el_set(el_, EL_BIND, "^R", "em-inc-search-prev", nullptr);
    el_set(el_, EL_BIND, "^U", "em-kill-line", nullptr);
    // Home, End and Delete as the common terminals send them.
    for (const char* home : {"\033[H", "\033OH", "\033[1~", "\033[7~"})
        el_set(el_, EL_BIND, home, "ed-move-to-beg", nullptr);
    for (const char* end : {"\033[F", "\033OF", "\033[4~", "\033[8~"})
        el_set(el_, EL_BIND, end, "ed-move-to-end", nullptr);
    el_set(el_, EL_BIND, "\033[3~", "ed-delete-next-char", nullptr);
}

LineEditor::~LineEditor() {
    el_end(el_);
    history_end(history_);
    if (haveTerminalModes_) tcsetattr(STDIN_FILENO, TCSADRAIN, &terminalModes_);
}

std::optional<std::string> LineEditor::read(const std::string& prompt, bool remember) {
    prompt_ = prompt;
    int count = 0;
    const char* got = el_gets(el_, &count);
    if (!got || count <= 0) return std::nullopt;
    std::string line(got, static_cast<std::size_t>(count));
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.pop_back();
    if (remember && line.find_first_not_of(" \t") != std::string::npos) {
        HistEvent event;
        history(history_, &event, H_ENTER, line.c_str());
        history(history_, &event, H_SAVE, historyFile_.c_str());
    }
    return line;
}

} // namespace qb::text
