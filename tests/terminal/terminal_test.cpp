// SPDX-License-Identifier: GPL-3.0-or-later
// quillbrook-text on a pseudo-terminal 60 columns wide: line editing and
// recall, Ctrl+C and Ctrl+D, word wrap.  Every read has a time limit, so a
// program that stops answering fails the test instead of hanging it.
#include "engine/story_texts.h"
#include "frontends/text/text_session.h"
#include "support/scratch_dir.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Room 1's description in the test's world: about 200 characters.
const std::string kLongRoom =
    "I am on the main street of a small town where the stranger is leaving the "
    "saloon in a hurry while the sheriff watches from the porch and the dust "
    "settles slowly over the empty hitching rails outside.";

// The output as the screen shows it, roughly: escapes and carriage returns
// removed.
std::string visible(const std::string& raw) {
    std::string out;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] == '\033') {
            if (i + 1 < raw.size() && (raw[i + 1] == '[' || raw[i + 1] == ']')) {
                std::size_t j = i + 2;
                while (j < raw.size() && !(raw[j] >= '@' && raw[j] <= '~'))
                    ++j;
                i = j;
            } else {
                i += 2;
            }
        } else if (raw[i] != '\r') {
            out += raw[i];
        }
    }
    return out;
}

class Pty {
  public:
    Pty(const fs::path& world, int columns) {
        winsize size{};
        size.ws_col = static_cast<unsigned short>(columns);
        size.ws_row = 40;
        pid_ = forkpty(&fd_, nullptr, nullptr, &size);
        if (pid_ == 0) {
            setenv("TERM", "xterm", 1);
            setenv("LANG", "C.UTF-8", 1);
            execl(QB_TEXT_PROGRAM, QB_TEXT_PROGRAM, "--world", world.c_str(), "--seed", "1",
                  static_cast<char*>(nullptr));
            _exit(127);
        }
    }
    ~Pty() {
        if (pid_ > 0 && !exited_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (fd_ >= 0) close(fd_);
    }
    bool started() const { return pid_ > 0; }

    // The window's new width; the kernel tells the program (SIGWINCH).
    void resize(int columns) {
        winsize size{};
        size.ws_col = static_cast<unsigned short>(columns);
        size.ws_row = 40;
        ASSERT_EQ(ioctl(fd_, TIOCSWINSZ, &size), 0);
    }

    void send(const std::string& keys) {
        ASSERT_EQ(write(fd_, keys.data(), keys.size()), ssize_t(keys.size()));
    }

    // Reads until `text` has appeared `count` times in all output so far,
    // for at most twenty seconds (a bound for a busy machine, not a timing).
    bool waitFor(const std::string& text, int count = 1, int seconds = 20) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (occurrences(text) < count) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) return false;
            pollfd p{fd_, POLLIN, 0};
            if (poll(&p, 1, static_cast<int>(left.count())) <= 0) return false;
            char buffer[4096];
            const ssize_t n = read(fd_, buffer, sizeof buffer);
            if (n <= 0) return false;
            output_.append(buffer, static_cast<std::size_t>(n));
        }
        return true;
    }
    // Reads until the program waits at its prompt again: the output as the
    // screen shows it ends in "> ".  Keys such as Ctrl+D mean something only
    // to the line editor, so a test sends them once the editor has the
    // terminal, not while the program is still printing.
    bool waitForPrompt() {
        const auto atPrompt = [this] {
            const std::string shown = visible(output_);
            return shown.size() >= 2 && shown.compare(shown.size() - 2, 2, "> ") == 0;
        };
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!atPrompt()) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) return false;
            pollfd p{fd_, POLLIN, 0};
            if (poll(&p, 1, static_cast<int>(left.count())) <= 0) return false;
            char buffer[4096];
            const ssize_t n = read(fd_, buffer, sizeof buffer);
            if (n <= 0) return false;
            output_.append(buffer, static_cast<std::size_t>(n));
        }
        return true;
    }
    // Sends one Ctrl+D and reads until the quit question has been asked
    // `count` times in all.
    bool endOfInputAsks(int count) {
        send("\x04");
        return waitFor("Do you really want to quit?", count);
    }
    // The terminal's settings as the program left them (read through the
    // pseudo-terminal's other side).
    termios modes() const {
        termios t{};
        tcgetattr(fd_, &t);
        return t;
    }
    void signal(int number) { kill(pid_, number); }

    // The exit status, waiting at most five seconds; -1 when still running.
    int exitStatus() {
        for (int i = 0; i < 500; ++i) {
            int status = 0;
            char buffer[4096];
            while (read(fd_, buffer, sizeof buffer) > 0) {
            }
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                exited_ = true;
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
            }
            usleep(10000);
        }
        return -1;
    }
    // Still running now (the exit status is not collected).
    bool running() {
        int status = 0;
        return waitpid(pid_, &status, WNOHANG) == 0;
    }
    int occurrences(const std::string& text) const {
        int n = 0;
        for (auto at = output_.find(text); at != std::string::npos;
             at = output_.find(text, at + text.size()))
            ++n;
        return n;
    }
    const std::string& output() const { return output_; }

  private:
    pid_t pid_ = -1;
    int fd_ = -1;
    bool exited_ = false;
    std::string output_;
};

class TerminalFrontEnd : public ::testing::Test {
  protected:
    void SetUp() override {
        world_ = qb::testing::scratchCopyOfWorld("tests/fixtures/mini-world", "quill-terminal");
        const fs::path rooms = world_ / "Quillbrook/data/rooms.dat";
        std::stringstream text;
        text << std::ifstream(rooms, std::ios::binary).rdbuf();
        std::string data = text.str();
        const std::string from = "I am on the main street of a small town.";
        data.replace(data.find(from), from.size(), kLongRoom);
        std::ofstream(rooms, std::ios::binary) << data;
    }
    void TearDown() override { fs::remove_all(world_); }

    fs::path world_;
};

const std::string kUp = "\033[A";
const std::string kLeft = "\033[D";

TEST_F(TerminalFrontEnd, UpRecallsAndLeftEditsTheLastCommand) {
    Pty pty(world_, 60);
    ASSERT_TRUE(pty.started());
    ASSERT_TRUE(pty.waitFor("> "));
    pty.send("lok\r");
    ASSERT_TRUE(pty.waitFor("> ", 2));
    // Up brings "lok" back; Left moves before the "k", "o" goes in there.
    pty.send(kUp + kLeft + "o\r");
    ASSERT_TRUE(pty.waitFor("hitching", 2)) << visible(pty.output());
    // Ctrl+C throws away the line being typed (here a recalled and extended
    // one) and the prompt starts afresh: Ctrl+R then searches from the newest
    // command again and finds "look".
    ASSERT_TRUE(pty.waitForPrompt()) << visible(pty.output());
    pty.send(kUp + kUp + "xyz\x03" + "\x12" + "loo\r");
    ASSERT_TRUE(pty.waitFor("I look around.", 2)) << visible(pty.output());
    // Ctrl+D at an empty prompt asks first; "no" keeps the game.
    ASSERT_TRUE(pty.waitForPrompt()) << visible(pty.output());
    ASSERT_TRUE(pty.endOfInputAsks(1)) << visible(pty.output());
    pty.send("no\r");
    ASSERT_TRUE(pty.waitForPrompt()) << visible(pty.output());
    ASSERT_TRUE(pty.endOfInputAsks(2)) << visible(pty.output());
    pty.send("yes\r");
    EXPECT_EQ(pty.exitStatus(), 0);

    // The commands are kept in the play directory for the next run (the
    // answers to the question are not).
    std::stringstream history;
    history << std::ifstream(world_ / "quillbrook-text.history").rdbuf();
    EXPECT_NE(history.str().find("lok"), std::string::npos);
    EXPECT_NE(history.str().find("look"), std::string::npos);
    EXPECT_EQ(history.str().find("yes"), std::string::npos);

    Pty again(world_, 60);
    ASSERT_TRUE(again.waitFor("> "));
    again.send(kUp + "\r");
    EXPECT_TRUE(again.waitFor("hitching", 2)) << visible(again.output());
}

// A Ctrl+D pressed before the program is ready (the terminal still in its
// own line mode, where Ctrl+D is its end of file) is the player's Ctrl+D all
// the same: the question comes, the game is not left without it.
TEST_F(TerminalFrontEnd, CtrlDTypedAheadStillAsks) {
    Pty pty(world_, 60);
    ASSERT_TRUE(pty.started());
    pty.send("\x04");
    ASSERT_TRUE(pty.waitFor("Do you really want to quit?")) << visible(pty.output());
    pty.send("no\r");
    ASSERT_TRUE(pty.waitForPrompt()) << visible(pty.output());
    pty.send("look\r");
    EXPECT_TRUE(pty.waitFor("hitching", 2)) << visible(pty.output());
}

// While the game runs the terminal is in the editor's mode; a program ended
// by a signal gives the player the terminal's own settings back (echo, line
// mode, Ctrl+C as the interrupt key), not the editor's.
TEST_F(TerminalFrontEnd, EndedBySignalTheTerminalIsRestored) {
    Pty pty(world_, 60);
    ASSERT_TRUE(pty.waitForPrompt()) << visible(pty.output());
    const termios before = pty.modes();
    EXPECT_EQ(before.c_lflag & (ECHO | ICANON), 0u);
    pty.signal(SIGTERM);
    EXPECT_NE(pty.exitStatus(), 0);
    const termios after = pty.modes();
    EXPECT_EQ(after.c_lflag & (ECHO | ICANON | ISIG), tcflag_t(ECHO | ICANON | ISIG));
}

// The last room description on the screen, its lines joined by blanks
// again; every line of it must fit in `width` columns.
std::string lastDescription(const std::string& screen, std::size_t width) {
    std::istringstream in(screen.substr(screen.rfind("I am on the main street")));
    std::string joined;
    for (std::string line; std::getline(in, line);) {
        EXPECT_LE(line.size(), width) << line;
        joined += (joined.empty() ? "" : " ") + line;
        if (line.find("outside.") != std::string::npos) break;
    }
    return joined;
}

TEST_F(TerminalFrontEnd, RoomPanelWrapsAtBlanksToTheWidth) {
    Pty pty(world_, 60);
    ASSERT_TRUE(pty.waitFor("> "));
    // The description, joined again, comes back whole: no word was cut.
    EXPECT_EQ(lastDescription(visible(pty.output()), 60), kLongRoom) << visible(pty.output());

    // The window made narrower: the next panel follows the new width.
    ASSERT_TRUE(pty.waitForPrompt()) << visible(pty.output());
    pty.resize(40);
    pty.send("look\r");
    ASSERT_TRUE(pty.waitFor("hitching", 2)) << visible(pty.output());
    ASSERT_TRUE(pty.waitForPrompt()) << visible(pty.output());
    EXPECT_EQ(lastDescription(visible(pty.output()), 40), kLongRoom) << visible(pty.output());
}

// In the same room only what is new in the panel follows a reply; a new
// room, or "look", shows the whole panel.
TEST_F(TerminalFrontEnd, SameRoomShowsOnlyTheNewPartOfThePanel) {
    Pty pty(world_, 80);
    ASSERT_TRUE(pty.waitFor("> "));
    ASSERT_TRUE(pty.waitForPrompt()) << visible(pty.output());
    pty.send("east\r");
    ASSERT_TRUE(pty.waitFor("I am in a general store.")) << visible(pty.output());
    ASSERT_TRUE(pty.waitForPrompt()) << visible(pty.output());
    pty.send("take hat\r");
    ASSERT_TRUE(pty.waitFor("Okay, I take the hat.")) << visible(pty.output());
    ASSERT_TRUE(pty.waitForPrompt()) << visible(pty.output());
    const std::string shown = visible(pty.output());
    const std::string afterTake = shown.substr(shown.rfind("take hat"));
    EXPECT_NE(afterTake.find("I notice a brass lamp, an old lamp and some boots."),
              std::string::npos)
        << afterTake;
    EXPECT_EQ(afterTake.find("I am in a general store."), std::string::npos) << afterTake;
    EXPECT_EQ(afterTake.find("I can go back west."), std::string::npos) << afterTake;
    // Looking at a thing changes only the wording of the things' sentence.
    pty.send("look at boots\r");
    ASSERT_TRUE(pty.waitFor("I can't see anything special.")) << visible(pty.output());
    ASSERT_TRUE(pty.waitForPrompt()) << visible(pty.output());
    const std::string looked = visible(pty.output());
    EXPECT_EQ(looked.substr(looked.rfind("look at boots")).find("I can see"), std::string::npos)
        << looked;
    pty.send("look\r");
    ASSERT_TRUE(pty.waitFor("I am in a general store.", 2)) << visible(pty.output());
}

// The program with piped input and output: what it printed and how it ended.
struct PipedRun {
    std::string output;
    int status = -1;
};
PipedRun runPiped(const fs::path& world, const std::string& input,
                  const std::vector<std::string>& extra = {}) {
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0) return {};
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(in[0], STDIN_FILENO);
        dup2(out[1], STDOUT_FILENO);
        dup2(out[1], STDERR_FILENO);
        close(in[1]);
        close(out[0]);
        std::vector<const char*> args{QB_TEXT_PROGRAM, "--world", world.c_str(), "--seed", "1"};
        for (const auto& arg : extra)
            args.push_back(arg.c_str());
        args.push_back(nullptr);
        execv(QB_TEXT_PROGRAM, const_cast<char* const*>(args.data()));
        _exit(127);
    }
    close(in[0]);
    close(out[1]);
    (void)!write(in[1], input.data(), input.size());
    close(in[1]);
    PipedRun run;
    char buffer[4096];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        run.output.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return run;
}

std::string fileText(const fs::path& file) {
    std::stringstream text;
    text << std::ifstream(file, std::ios::binary).rdbuf();
    return text.str();
}

// The game is kept when the input ends and comes back at the next start;
// --new starts afresh (and the new game is the one kept then).
TEST_F(TerminalFrontEnd, TheNextRunContinuesTheGameAndNewDoesNot) {
    const PipedRun first = runPiped(world_, "east\ntake hat\n");
    ASSERT_EQ(first.status, 0) << first.output;
    EXPECT_EQ(first.output.find("Continuing"), std::string::npos) << first.output;
    const fs::path autosave = world_ / "Quillbrook/saved/autosave.sav";
    ASSERT_TRUE(fs::exists(autosave));
    EXPECT_EQ(fileText(autosave).rfind("Store\r\n", 0), 0u);

    const PipedRun second = runPiped(world_, "inventory\n");
    EXPECT_NE(second.output.find("Continuing your game in Store. Type RESTART for a new game.\n"),
              std::string::npos)
        << second.output;
    EXPECT_NE(second.output.find("I am in a general store."), std::string::npos);
    EXPECT_NE(second.output.find("a hat"), std::string::npos) << second.output;
    // A continued game has nothing to undo.
    const PipedRun third = runPiped(world_, "undo\n");
    EXPECT_NE(third.output.find("Nothing to undo."), std::string::npos) << third.output;

    const PipedRun fresh = runPiped(world_, "look\n", {"--new"});
    EXPECT_EQ(fresh.output.find("Continuing"), std::string::npos) << fresh.output;
    EXPECT_EQ(fresh.output.find("general store"), std::string::npos) << fresh.output;
    EXPECT_NE(fresh.output.find(kLongRoom.substr(0, 40)), std::string::npos) << fresh.output;
    EXPECT_EQ(fileText(autosave).rfind("Main Street\r\n", 0), 0u);
}

// Light in a dark room shows the things there, though none came or went
// while it was dark; an empty line after looking around prints nothing
// more.  The cellar is dark here until the hat is worn as well; the world's
// own lines wear the hat and drop the lamp there (the built-ins refuse in
// the dark).
TEST_F(TerminalFrontEnd, ALitRoomShowsWhatTheLightShows) {
    auto addBefore = [](const fs::path& file, const std::string& lines) {
        std::string text = fileText(file);
        text.insert(text.find("!end"), lines);
        std::ofstream(file, std::ios::binary) << text;
    };
    const fs::path data = world_ / "Quillbrook/data";
    addBefore(data / "beforecom.dat", "con:0=4:13x-99/dk:1/ret:5/\r\n");
    addBefore(data / "commands.dat", "601013/con:0=4/chg:13=-99/txt:I put on the hat./\r\n"
                                     "201012/con:0=4/chg:12=4/txt:I put the lamp down./\r\n");
    const PipedRun run =
        runPiped(world_,
                 "east\ntake brass lamp\ntake hat\ntake old lamp\nwest\nnorth\nwear hat\ndown\n"
                 "drop old lamp\ntake off hat\nwear hat\nlook\n\nup\n",
                 {"--new"});
    ASSERT_EQ(run.status, 0) << run.output;
    ASSERT_NE(run.output.find("Everything is dark."), std::string::npos) << run.output;
    const std::size_t worn = run.output.find("I put on the hat.");
    const std::size_t looked = run.output.find("> look");
    ASSERT_NE(worn, std::string::npos) << run.output;
    ASSERT_NE(looked, std::string::npos) << run.output;
    const std::string afterWearing = run.output.substr(worn, looked - worn);
    EXPECT_NE(afterWearing.find("I can only see the old lamp."), std::string::npos) << run.output;
    EXPECT_EQ(afterWearing.find("I am in a damp cellar."), std::string::npos) << run.output;
    // The room once, for "look"; not again for the empty line.
    const std::string afterLooking = run.output.substr(looked, run.output.find("> up") - looked);
    std::size_t rooms = 0;
    for (auto at = afterLooking.find("I am in a damp cellar."); at != std::string::npos;
         at = afterLooking.find("I am in a damp cellar.", at + 1))
        ++rooms;
    EXPECT_EQ(rooms, 1u) << run.output;
}

// Ten turns taken back one by one, newest first, then nothing is left.
TEST_F(TerminalFrontEnd, UndoTenTimes) {
    const std::vector<std::string> lines = {"east",  "take hat", "take lamp", "west", "north",
                                            "south", "east",     "drop hat",  "look", "west"};
    std::string input = "undo\n";
    for (const auto& line : lines)
        input += line + "\n";
    for (std::size_t i = 0; i <= lines.size(); ++i)
        input += "undo\n";
    input += "inventory\n";
    const PipedRun run = runPiped(world_, input, {"--new"});
    ASSERT_EQ(run.status, 0) << run.output;
    const std::string& out = run.output;
    const std::size_t firstNothing = out.find("Nothing to undo.");
    ASSERT_NE(firstNothing, std::string::npos) << out;
    std::size_t at = firstNothing;
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        at = out.find("(Undone: " + *line + ")", at);
        ASSERT_NE(at, std::string::npos) << *line << "\n" << out;
    }
    EXPECT_NE(out.find("Nothing to undo.", at), std::string::npos) << out;
    // Back where the game began: nothing carried but the letter.
    const std::string last = out.substr(out.rfind("> inventory"));
    EXPECT_NE(last.find("letter"), std::string::npos) << last;
    EXPECT_EQ(last.find("hat"), std::string::npos) << last;
}

// RESTART starts a game that is the one kept from then on, with nothing to
// undo; a won game leaves nothing to continue.
TEST_F(TerminalFrontEnd, RestartKeepsTheNewGameAndAWinRemovesTheKeptOne) {
    const fs::path autosave = world_ / "Quillbrook/saved/autosave.sav";
    const PipedRun restarted = runPiped(world_, "east\ntake hat\nrestart\nyes\nundo\n");
    ASSERT_EQ(restarted.status, 0) << restarted.output;
    const std::size_t begins = restarted.output.find("A new game begins.");
    ASSERT_NE(begins, std::string::npos) << restarted.output;
    EXPECT_NE(restarted.output.find("Nothing to undo.", begins), std::string::npos)
        << restarted.output;
    const std::string kept = fileText(autosave);
    EXPECT_EQ(kept.rfind("Main Street\r\n", 0), 0u) << kept;
    EXPECT_EQ(kept.find("take hat"), std::string::npos) << kept;
    const PipedRun next = runPiped(world_, "inventory\n");
    EXPECT_NE(next.output.find("Continuing your game in Main Street."), std::string::npos)
        << next.output;
    EXPECT_EQ(next.output.find("a hat"), std::string::npos) << next.output;

    const PipedRun won =
        runPiped(world_, "east\ntake brass lamp\nwest\nnorth\ngive letter to bartender\n"
                         "down\ntype 1234\ntake coins\n");
    ASSERT_EQ(won.status, 0) << won.output;
    ASSERT_NE(won.output.find("I can't believe my eyes"), std::string::npos) << won.output;
    EXPECT_FALSE(fs::exists(autosave));
    const PipedRun afterTheWin = runPiped(world_, "look\n");
    EXPECT_EQ(afterTheWin.output.find("Continuing"), std::string::npos) << afterTheWin.output;
}

// A damaged autosave is refused with a message that names it; it is kept
// under another name and a new game starts.
TEST_F(TerminalFrontEnd, ADamagedAutosaveIsPutAsideAndANewGameStarts) {
    const fs::path autosave = world_ / "Quillbrook/saved/autosave.sav";
    std::ofstream(autosave, std::ios::binary) << "Store\r\n 5\r\n 3\r\n";
    const PipedRun run = runPiped(world_, "look\n");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("cannot be continued: Quillbrook\\saved\\autosave.sav"),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("kept as Quillbrook\\saved\\autosave-damaged.sav"), std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find("Continuing"), std::string::npos) << run.output;
    EXPECT_EQ(fileText(world_ / "Quillbrook/saved/autosave-damaged.sav"), "Store\r\n 5\r\n 3\r\n");
    EXPECT_EQ(fileText(autosave).rfind("Main Street\r\n", 0), 0u); // the new game, kept
}

// SIGTERM or SIGHUP while the program waits for a line: the game is kept
// before the program ends.
TEST_F(TerminalFrontEnd, EndedBySignalTheGameIsKept) {
    for (int signal : {SIGTERM, SIGHUP}) {
        fs::remove(world_ / "Quillbrook/saved/autosave.sav");
        Pty pty(world_, 60);
        ASSERT_TRUE(pty.waitForPrompt()) << visible(pty.output());
        pty.send("east\r");
        ASSERT_TRUE(pty.waitFor("I am in a general store.")) << visible(pty.output());
        ASSERT_TRUE(pty.waitForPrompt()) << visible(pty.output());
        pty.send("take hat\r");
        ASSERT_TRUE(pty.waitFor("Okay, I take the hat.")) << visible(pty.output());
        ASSERT_TRUE(pty.waitForPrompt()) << visible(pty.output());
        // The turn has been kept already; without that file, only the
        // signal's own keeping can bring it back.
        fs::remove(world_ / "Quillbrook/saved/autosave.sav");
        pty.signal(signal);
        EXPECT_NE(pty.exitStatus(), 0);
        const std::string kept = fileText(world_ / "Quillbrook/saved/autosave.sav");
        EXPECT_EQ(kept.rfind("Store\r\n", 0), 0u) << signal;
        EXPECT_NE(kept.find("take hat"), std::string::npos) << signal;
    }
}

// The ending of a won game: laid out to the width like every reply (no
// word cut at the edge) and kept on the screen until Enter, so that a window
// which closes with the program does not take the victory code with it.
TEST_F(TerminalFrontEnd, TheEndingBreaksAtBlanksAndWaitsForEnter) {
    Pty pty(world_, 40);
    ASSERT_TRUE(pty.waitFor("> "));
    for (const char* command : {"east", "take brass lamp", "west", "north",
                                "give letter to bartender", "down", "type 1234", "take coins"}) {
        ASSERT_TRUE(pty.waitForPrompt()) << visible(pty.output());
        pty.send(std::string(command) + "\r");
    }
    ASSERT_TRUE(pty.waitFor("Press Enter to end the game.")) << visible(pty.output());
    EXPECT_TRUE(pty.running());

    const std::string shown = visible(pty.output());
    const std::size_t from = shown.find("I can't believe my eyes");
    const std::size_t to = shown.find("Press Enter to end the game.");
    ASSERT_NE(from, std::string::npos) << shown;
    std::istringstream ending(shown.substr(from, to - from));
    std::string joined;
    for (std::string line; std::getline(ending, line);) {
        EXPECT_LE(line.size(), 40u) << line;
        if (!line.empty()) joined += (joined.empty() ? "" : " ") + line;
    }
    std::string expected;
    for (const std::string& paragraph : qb::text::plainParagraphs(qb::victoryStoryText()))
        expected += (expected.empty() ? "" : " ") + paragraph;
    EXPECT_EQ(joined.rfind(expected, 0), 0u) << joined;
    EXPECT_NE(joined.find(qb::kVictoryCodePurpose), std::string::npos) << joined;

    pty.send("\r");
    EXPECT_EQ(pty.exitStatus(), 0);
}

} // namespace

// --speak hands every reply and room to espeak-ng, one line each, at the
// rate asked for; without espeak-ng it says so once and plays on.  A stand-in
// espeak-ng on PATH records what it was given, so no sound device is needed.
TEST_F(TerminalFrontEnd, SpeakReadsRepliesThroughEspeak) {
    const fs::path bin = world_ / "bin";
    fs::create_directories(bin);
    const fs::path heard = world_ / "heard.txt";
    {
        std::ofstream script(bin / "espeak-ng");
        script << "#!/bin/sh\necho \"args: $*\" > '" << heard.string() << "'\n/bin/cat >> '"
               << heard.string() << "'\n";
    }
    fs::permissions(bin / "espeak-ng", fs::perms::owner_all);
    const auto run = [&](const fs::path& path) {
        const fs::path out = world_ / "out.txt";
        const std::string command = "printf 'take the moon\\n' | PATH='" + path.string() + "' '" +
                                    QB_TEXT_PROGRAM + "' --world '" + world_.string() +
                                    "' --seed 1 --speak --speak-rate 120 > '" + out.string() +
                                    "' 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0);
        std::stringstream text;
        text << std::ifstream(out).rdbuf();
        return text.str();
    };
    const std::string shown = run(bin);
    std::stringstream text;
    text << std::ifstream(heard).rdbuf();
    std::vector<std::string> lines;
    for (std::string line; std::getline(text, line);)
        lines.push_back(line);
    ASSERT_GE(lines.size(), 3u) << text.str();
    EXPECT_EQ(lines[0], "args: -v en-us -s 120");
    EXPECT_EQ(lines[1], kLongRoom);
    // The reply, as printed (without the command's echo).
    EXPECT_NE(shown.find(lines.back()), std::string::npos) << shown;
    EXPECT_EQ(shown.find("--speak"), std::string::npos);

    const fs::path empty = world_ / "nothing";
    fs::create_directories(empty);
    const std::string silent = run(empty);
    EXPECT_NE(silent.find("(--speak: espeak-ng could not be started, so the game goes on "
                          "silently.)"),
              std::string::npos)
        << silent;
    EXPECT_NE(silent.find("I am on the main street"), std::string::npos);
}
