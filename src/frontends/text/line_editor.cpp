// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontends/text/line_editor.h"

#include "frontends/text/wrap.h"

#include <histedit.h>

#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

namespace qb::text {

namespace {

constexpr int kHistorySize = 500;

// The terminal's settings from before the editor, for a program ended by a
// signal while the terminal is in edit mode.
termios savedModes;

void restoreAndDie(int signal) {
    tcsetattr(STDIN_FILENO, TCSANOW, &savedModes);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

char* promptOf(EditLine* el) {
    void* data = nullptr;
    el_get(el, EL_CLIENTDATA, &data);
    return const_cast<char*>(static_cast<LineEditor*>(data)->currentPrompt());
}

// A NUL byte is what the terminal leaves of a Ctrl+D pressed while it was
// not yet (or no longer) in edit mode: its end-of-file mark turns into a NUL
// once editing starts.  libedit would take it for "insert the next key
// literally" and swallow the player's next key, so on an empty line it ends
// the input like Ctrl+D, elsewhere it does nothing.
unsigned char endOfInputTypedAhead(EditLine* el, int) {
    const LineInfo* line = el_line(el);
    return line->lastchar == line->buffer ? CC_EOF : CC_NORM;
}

// Ctrl+C: the line being typed is thrown away and the prompt starts afresh,
// as if just shown: Up and Ctrl+R start again from the newest command (libedit
// would otherwise go on from the entry that Up had reached, and a search
// would miss the newer ones).  Two steps, so that the emptied line is on the
// screen before the prompt is drawn again: the key empties the line, then a
// private key it pushes resets the editor's state.
constexpr const char* kRestartKey = "\033[qb-restart~";
bool restartPending = false;

unsigned char clearLine(EditLine* el, int) {
    const LineInfo* line = el_line(el);
    el_cursor(el, static_cast<int>(line->lastchar - line->cursor));
    line = el_line(el);
    el_deletestr(el, static_cast<int>(line->lastchar - line->buffer));
    restartPending = true;
    el_push(el, kRestartKey);
    return CC_REFRESH;
}

unsigned char restartPrompt(EditLine* el, int) {
    if (!restartPending) return CC_NORM;
    restartPending = false;
    // The cursor goes back to where the prompt starts (rows up when a long
    // prompt fills more than one row of a narrow window); the prompt is
    // drawn there again over itself.
    FILE* out = nullptr;
    el_get(el, EL_GETFP, 1, &out);
    if (!out) return CC_FATAL;
    void* data = nullptr;
    el_get(el, EL_CLIENTDATA, &data);
    int columns = 0;
    for (const char* c = static_cast<LineEditor*>(data)->currentPrompt(); *c; ++c)
        columns += (static_cast<unsigned char>(*c) & 0xC0) != 0x80;
    const int width = terminalWidth();
    if (width > 0 && columns >= width) std::fprintf(out, "\033[%dA", columns / width);
    std::fputc('\r', out);
    return CC_FATAL;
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
    if (haveTerminalModes_) {
        savedModes = terminalModes_;
        for (int signal : {SIGTERM, SIGHUP})
            if (std::signal(signal, restoreAndDie) == SIG_IGN) std::signal(signal, SIG_IGN);
    }
    el_set(el_, EL_SETTY, "-d", "-isig", nullptr);
    el_set(el_, EL_SETTY, "-x", "-isig", nullptr);
    el_set(el_, EL_ADDFN, "qb-clear-line", "Clear the line being typed", clearLine);
    el_set(el_, EL_BIND, "^C", "qb-clear-line", nullptr);
    el_set(el_, EL_ADDFN, "qb-restart", "Start the prompt afresh", restartPrompt);
    el_set(el_, EL_BIND, kRestartKey, "qb-restart", nullptr);
    el_set(el_, EL_BIND, "^R", "em-inc-search-prev", nullptr);
    el_set(el_, EL_BIND, "^U", "em-kill-line", nullptr);
    // Home, End and Delete as the common terminals send them.
    for (const char* home : {"\033[H", "\033OH", "\033[1~", "\033[7~"})
        el_set(el_, EL_BIND, home, "ed-move-to-beg", nullptr);
    for (const char* end : {"\033[F", "\033OF", "\033[4~", "\033[8~"})
        el_set(el_, EL_BIND, end, "ed-move-to-end", nullptr);
    el_set(el_, EL_BIND, "\033[3~", "ed-delete-next-char", nullptr);
    el_set(el_, EL_ADDFN, "qb-typed-ahead-eof", "End of input typed ahead", endOfInputTypedAhead);
    el_set(el_, EL_BIND, "^@", "qb-typed-ahead-eof", nullptr);
    // The terminal stays in edit mode for the whole run, also while the game
    // answers: libedit writes its prompt before it turns edit mode on, and a
    // key pressed in between or while the game is still printing would be
    // taken by the terminal's own line editing instead (a Ctrl+D there is
    // the terminal's end of file, not the editor's key).
    el_set(el_, EL_PREP_TERM, 1);
}

LineEditor::~LineEditor() {
    el_end(el_);
    history_end(history_);
    if (haveTerminalModes_) {
        tcsetattr(STDIN_FILENO, TCSADRAIN, &terminalModes_);
        for (int signal : {SIGTERM, SIGHUP})
            if (std::signal(signal, SIG_DFL) == SIG_IGN) std::signal(signal, SIG_IGN);
    }
}

std::optional<std::string> LineEditor::read(const std::string& prompt, bool remember) {
    prompt_ = prompt;
    int count = 0;
    const char* got = el_gets(el_, &count);
    // el_gets leaves the terminal in its normal mode; back to edit mode at
    // once, so keys typed while the game answers wait for the editor.
    el_set(el_, EL_PREP_TERM, 1);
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
