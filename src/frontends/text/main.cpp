// SPDX-License-Identifier: GPL-3.0-or-later
// quillbrook-text: the game over a terminal (or a pipe, or a screen reader).
//
//   quillbrook-text [--world DIR] [--seed N] [--strict] [--new] [--speak [--speak-rate WPM]]
//   quillbrook-text --prepare-play-dir PLAYDIR WORLD [DICTIONARY]
//
// Run in (or pointed at) the folder that holds "Quillbrook\data\..."; an
// installed program started elsewhere uses the per-user data folder
// (common/play_dir.h), prepared on the first start.  It
// starts a new game, prints the room panel, then reads commands line by
// line.  After each line it prints what the turn added to the transcript and
// the room panel when it changed (in the same room only its new paragraphs).  Lines starting with
// "/" are the game screen's buttons: /inventory, /map, /save, /load, /quit; "/note TEXT" keeps TEXT
// as the current room's note (shown by /map); /tips shows the next tip of the day and /help [page]
// a help page.  "look" prints the room panel again (on the game screen it is always in view).
// --strict turns off the help for near misses (engine/learner_help.h).  "again"/"g" and
// "restart" are line commands of the game (engine/line_commands.h); "restart" answered with
// yes starts a new game here.  After a won game the ending waits for Enter on a terminal.
//
// The game is kept in the autosave (model/autosave.h) after every turn that
// changed it and when the program ends (quit, end of input, SIGTERM or
// SIGHUP); the next start continues it, unless --new asks for a new game.
// "undo" takes back a turn (engine/undo.h).
// --speak reads the replies and the rooms aloud through espeak-ng, at a
// learner's 140 words a minute unless --speak-rate says otherwise.
//
// Exit status: 0 after the victory, a quit or the end of input; 1 after the
// critical error; 2 when the world's data is bad or missing.
#include "common/data_error.h"
#include "common/end_signals.h"
#include "common/files.h"
#include "common/numbers.h"
#include "common/paths.h"
#include "common/play_dir.h"
#include "common/record.h"
#include "common/text.h"
#include "dictionary/terminal_lookup.h"
#include "engine/autosave_keeper.h"
#include "engine/typed_line.h"
#include "frontends/dictionary_knowledge.h"
#include "frontends/text/help_text.h"
#include "frontends/text/line_editor.h"
#include "frontends/text/map_text.h"
#include "frontends/text/speaker.h"
#include "frontends/text/text_session.h"
#include "frontends/text/victory_text.h"
#include "frontends/text/wrap.h"
#include "model/autosave.h"
#include "model/save_slots.h"
#include "model/state_file.h"
#include "model/world_files.h"

#include <termios.h>
#include <unistd.h>

#include <cerrno>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>

namespace {

using qb::text::Session;
using qb::text::TurnReport;

struct Options {
    std::optional<std::string> world;
    std::optional<std::uint32_t> seed;
    bool strict = false;
    bool newGame = false;
    bool speak = false;
    int speakRate = qb::text::Speaker::learnerWordsPerMinute;
};

// std::getline that keeps at most what the longest typed line can take
// (four bytes a character in UTF-8, and a line end) and drops the rest of
// the line unread into memory: an endless line from a pipe cannot fill it.
bool readCappedLine(std::istream& in, std::string& line) {
    constexpr std::size_t kKept = 4 * qb::kMaxTypedLine + 1;
    line.clear();
    std::istream::sentry ok(in, true);
    if (!ok) return false;
    std::streambuf* buffer = in.rdbuf();
    bool any = false;
    for (;;) {
        const int c = buffer->sbumpc();
        if (c == std::char_traits<char>::eof()) {
            in.setstate(any ? std::ios::eofbit : std::ios::eofbit | std::ios::failbit);
            return any;
        }
        any = true;
        if (c == '\n') return true;
        if (line.size() < kKept) line.push_back(static_cast<char>(c));
    }
}

class Terminal {
  public:
    explicit Terminal(bool styled) : styled_(styled) {}

    // On a terminal (input and output) the lines are read through the line
    // editor; without it they are read plainly.
    void setEditor(qb::text::LineEditor* editor) { editor_ = editor; }
    // The lock on the game, held except while a line is awaited (a signal
    // to end keeps the game only then, never in the middle of a turn).
    void setGameLock(std::unique_lock<std::mutex>* lock) { gameLock_ = lock; }
    bool editing() const { return editor_ != nullptr; }

    // A line for the terminal: wrapped at blanks to its width there.
    std::string fitted(const std::string& line) const {
        return styled_ ? qb::text::wrapLine(line, qb::text::terminalWidth()) : line;
    }

    // Marked-up text as lines: highlights in bold colour on a terminal,
    // plain otherwise.
    void printMarkedUp(const std::vector<qb::StyledParagraph>& paragraphs) const {
        for (const auto& paragraph : paragraphs) {
            std::string line;
            for (const auto& run : paragraph) {
                const std::string text = qb::toUtf8(run.text);
                if (styled_ && run.style == qb::RunStyle::Highlighted)
                    line += "\033[1;33m" + text + "\033[0m";
                else
                    line += text;
            }
            const auto trimmed = qb::trim(line);
            if (!trimmed.empty()) std::cout << fitted(std::string(trimmed)) << "\n";
        }
    }

    // `typed` is the line the player typed: on a terminal it is on the
    // screen already, so its echo is left out when it is the only exchange.
    void printLines(const std::vector<std::string>& lines, const std::string& typed = {}) const {
        int echoes = 0;
        for (const auto& line : lines)
            echoes += line.rfind("> ", 0) == 0;
        std::string shown = typed; // the echo holds the line without the analysis mark
        if (!shown.empty() && shown.back() == '*') shown.pop_back();
        for (const auto& line : lines) {
            if (styled_ && echoes == 1 && line == "> " + shown) continue;
            if (line.rfind("> ", 0) == 0) {
                if (styled_)
                    std::cout << fitted("\033[2m" + qb::toUtf8(line) + "\033[0m") << "\n";
                else
                    std::cout << qb::toUtf8(line) << "\n";
            } else {
                printMarkedUp(qb::renderRoomPanel(line));
            }
        }
    }

    // `remember`: the line goes into the editor's history (game commands).
    bool ask(const std::string& question, std::string& answer, bool remember = false) const {
        if (gameLock_) gameLock_->unlock();
        const bool got = read(question, answer, remember);
        if (gameLock_) gameLock_->lock();
        return got;
    }

    bool styled() const { return styled_; }

  private:
    bool read(const std::string& question, std::string& answer, bool remember) const {
        if (editor_) {
            std::cout << std::flush;
            auto line = editor_->read(question, remember);
            if (!line) return false;
            answer = *line;
            return true;
        }
        std::cout << question << std::flush;
        if (!readCappedLine(std::cin, answer)) return false;
        if (!answer.empty() && answer.back() == '\r') answer.pop_back();
        return true;
    }

    bool styled_;
    qb::text::LineEditor* editor_ = nullptr;
    std::unique_lock<std::mutex>* gameLock_ = nullptr;
};

enum class Outcome { Continue, Quit, Victory, Critical };

// A line typed for the game (UTF-8 from the terminal) in the game's code
// page, cut to the longest line the game takes, with a note when it was cut.
std::string typedForTheGame(const std::string& line) {
    std::string typed = qb::fromUtf8(line);
    if (qb::capTypedLine(typed)) std::cout << qb::kTypedLineCut << std::endl;
    return typed;
}

class FrontEnd {
  public:
    FrontEnd(Session& session, Terminal& terminal, qb::AutosaveKeeper& keeper,
             std::optional<std::uint32_t> seed)
        : session_(session), terminal_(terminal), keeper_(keeper), seed_(seed) {}

    // Reads the replies and rooms aloud from now on.
    void setSpeaker(qb::text::Speaker* speaker) { speaker_ = speaker; }

    void printRoomPanel() {
        const auto panel = session_.game().roomPanel();
        std::cout << "\n";
        terminal_.printMarkedUp(panel);
        std::cout << std::endl;
        if (speaker_)
            for (const auto& paragraph : panel)
                speaker_->say(qb::toUtf8(qb::plainText(paragraph)));
    }

    // In the same room, only the paragraphs of the panel that are new (the
    // things here after one was taken, the room lit by the lantern): the
    // whole panel after every change buries the replies.  The sentence of
    // the things here changes its words once a thing has been looked at
    // ("I notice a skull" -> "I can only see the skull"); it is news only
    // when things came or went.
    void printPanelChanges(const TurnReport& report) {
        const auto panel = session_.game().roomPanel();
        std::vector<qb::StyledParagraph> fresh;
        for (std::size_t i = 0; i < panel.size(); ++i) {
            if (i >= report.newPanelParagraphs.size() || !report.newPanelParagraphs[i]) continue;
            if (!report.thingsChanged && static_cast<int>(i) == report.thingsParagraph) continue;
            fresh.push_back(panel[i]);
        }
        if (!fresh.empty()) {
            std::cout << "\n";
            terminal_.printMarkedUp(fresh);
            std::cout << std::endl;
        }
    }

    // Prints a turn and carries out what the game asked for.
    Outcome show(const TurnReport& report, const std::string& typed = {}) {
        stateChanged_ = stateChanged_ || report.stateChanged;
        terminal_.printLines(storedLines(report), typed);
        if (speaker_)
            for (const std::string& line : storedLines(report))
                if (line.rfind("> ", 0) != 0)
                    speaker_->say(qb::toUtf8(qb::plainText(qb::renderReplyLine(line, false))));
        // Looking around shows the room beside the reply on the game
        // screen; the terminal prints it.
        if (report.lookedAround)
            printRoomPanel();
        else if (report.roomChanged && !report.roomEntered)
            printPanelChanges(report);
        else if (report.roomChanged)
            printRoomPanel();
        for (const auto& event : report.events) {
            Outcome outcome = handle(event);
            if (outcome != Outcome::Continue) return outcome;
        }
        std::cout << std::flush;
        return Outcome::Continue;
    }

    // Whether the game changed since the last call (a turn, a load, a note).
    bool takeStateChanged() { return std::exchange(stateChanged_, false); }
    // A continued game: the tip of the day is for new games.
    void skipTip() { tipShown_ = true; }

    Outcome button(const std::string& name) {
        if (name == "/inventory") return show(session_.clickInventory());
        if (name == "/map") return saveThen("open map");
        if (name == "/save") return saveThen("open save");
        if (name == "/load") return saveThen("open load");
        if (name == "/quit") return handle("open quit");
        if (name == "/note" || name.rfind("/note ", 0) == 0) return note(name.substr(5));
        if (name == "/tips") {
            std::cout << terminal_.fitted(qb::text::nextTipText(session_.root())) << std::flush;
            return Outcome::Continue;
        }
        if (name == "/help" || name.rfind("/help ", 0) == 0) return helpPage(name.substr(5));
        std::cout << "Buttons: /inventory /map /save /load /quit /note TEXT /tips /help [page]\n"
                  << std::flush;
        return Outcome::Continue;
    }

  private:
    // The transcript lines of a report, with the markup kept for styling.
    std::vector<std::string> storedLines(const TurnReport& report) const {
        std::vector<std::string> lines;
        for (const auto& raw : report.raw) {
            if (raw.rfind("> ", 0) == 0) {
                lines.push_back(raw);
            } else {
                std::string text = raw[0] == '+' ? raw.substr(1) : raw;
                if (!session_.game().analysisMode()) text = qb::removeHiddenSpans(text);
                lines.push_back(text);
            }
        }
        return lines;
    }

    Outcome helpPage(const std::string& name) {
        auto page = qb::text::findHelpPage(name);
        if (!page) {
            std::cout << "Help pages: " << qb::text::helpPageNames() << "\n" << std::flush;
            return Outcome::Continue;
        }
        std::cout << terminal_.fitted(
                         qb::text::helpPageText(session_.root(), *page, terminal_.styled()))
                  << "(Other pages: /help " << qb::text::helpPageNames() << ")\n"
                  << std::flush;
        return Outcome::Continue;
    }

    Outcome saveThen(const std::string& event) {
        try {
            session_.game().saveState();
        } catch (const qb::DataError& error) {
            std::cout << "The game could not be written to disk: " << error.what() << std::endl;
            return Outcome::Continue;
        }
        return handle(event);
    }

    Outcome handle(const std::string& event) {
        if (event == "open map") return showMap();
        if (event == "open quit") return askQuit();
        if (event == "open save") return saveToSlot();
        if (event == "open load") return loadFromSlot();
        if (event == "open dictionary") return dictionary();
        if (event == "offer tip") {
            // The tip of the day at the start of a game, as the tips window
            // shows it when tips are on: once a run, not again after a load.
            if (!tipShown_)
                std::cout << "\n"
                          << terminal_.fitted(qb::text::nextTipText(session_.root())) << std::flush;
            tipShown_ = true;
            return Outcome::Continue;
        }
        if (event == "victory timer") {
            session_.victoryScreenOpened();
            std::unique_ptr<qb::RandomSource> random;
            if (seed_)
                random = std::make_unique<qb::SeededRandom>(*seed_);
            else
                random = std::make_unique<qb::TimeOfDayRandom>();
            std::cout << "\n"
                      << terminal_.fitted(qb::toUtf8(qb::text::plainVictoryText(*random)))
                      << std::flush;
            // In a window that closes with the program the ending would
            // vanish at once: on a terminal it stays until Enter.
            if (isatty(STDIN_FILENO)) {
                std::string line;
                terminal_.ask("\n" + terminal_.fitted("Press Enter to end the game.") + " ", line);
            }
            return Outcome::Victory;
        }
        if (event == "new game") return newGame();
        if (event.rfind("critical error", 0) == 0) {
            std::cerr << session_.host().criticalMessage << std::endl;
            return Outcome::Critical;
        }
        return Outcome::Continue;
    }

    // "restart" answered with yes: a new game in place of this one.
    Outcome newGame() {
        std::cout << "\n" << terminal_.fitted("A new game begins.") << std::endl;
        keeper_.startOver(session_.root()); // a new game on purpose
        TurnReport opening = session_.newGame();
        if (session_.game().stopped()) return handle("critical error");
        if (!opening.roomChanged) printRoomPanel();
        return show(opening);
    }

    Outcome showMap() {
        for (const auto& line : qb::text::mapListing(session_.game().world()))
            std::cout << line << "\n";
        std::cout << std::flush;
        return Outcome::Continue;
    }

    Outcome note(const std::string& text) {
        try {
            const std::string note = qb::fromUtf8(qb::trim(text));
            const std::string room = qb::text::setCurrentRoomNote(session_.game(), note);
            std::cout << (note.empty() ? "Note removed for " : "Note kept for ") << qb::toUtf8(room)
                      << "." << std::endl;
            stateChanged_ = true;
        } catch (const qb::DataError& error) {
            std::cout << "The note could not be written to disk: " << error.what() << std::endl;
        }
        return Outcome::Continue;
    }

    Outcome askQuit() {
        std::string answer;
        if (!terminal_.ask("Do you really want to quit? (yes/no) ", answer)) return Outcome::Quit;
        const std::string a = qb::lowerCase(qb::trim(answer));
        return (a == "y" || a == "yes") ? Outcome::Quit : Outcome::Continue;
    }

    // The slot the player types; Enter, or a line that is no slot number,
    // cancels and says so.
    std::optional<int> askSlot(bool loading) {
        const auto& root = session_.root();
        for (int slot = 1; slot <= qb::kSlotCount; ++slot)
            std::cout << "  " << slot << ": " << qb::toUtf8(qb::slotCaption(root, slot)) << "\n";
        std::string answer;
        const char* nothing = loading ? "nothing was loaded." : "nothing was saved.";
        if (!terminal_.ask(std::string(loading ? "Load which game?" : "Save as which game?") +
                               " Type 1\u20134, or press Enter to cancel. ",
                           answer)) {
            std::cout << "\n"
                      << terminal_.fitted("Cancelled: " + std::string(nothing)) << std::endl;
            return std::nullopt;
        }
        const std::string a(qb::trim(answer));
        if (a.size() == 1 && a[0] >= '1' && a[0] <= '4') return a[0] - '0';
        if (a.empty())
            std::cout << terminal_.fitted("Cancelled: " + std::string(nothing)) << std::endl;
        else
            std::cout << terminal_.fitted("\"" + a + "\" is not one of the numbers 1 to 4, so " +
                                          nothing)
                      << std::endl;
        return std::nullopt;
    }

    Outcome saveToSlot() {
        auto slot = askSlot(false);
        if (!slot) return Outcome::Continue;
        try {
            qb::saveStateToSlot(session_.root(), *slot);
            std::cout << "Game saved." << std::endl;
        } catch (const qb::DataError& error) {
            std::cout << "The game could not be saved: " << error.what() << std::endl;
        }
        return Outcome::Continue;
    }

    Outcome loadFromSlot() {
        auto slot = askSlot(true);
        if (!slot) return Outcome::Continue;
        if (qb::slotCaption(session_.root(), *slot) == qb::kEmptySlot) {
            std::cout << "There is no saved game in that place." << std::endl;
            return Outcome::Continue;
        }
        try {
            // The slot is checked against this world before the state file
            // is replaced, so that a broken slot leaves the running game alone.
            qb::loadSlotIntoStateFile(session_.root(), *slot, session_.game().world());
            TurnReport report = session_.loadGame();
            stateChanged_ = true; // the loaded game is the one to keep now
            std::cout << "Game loaded." << std::endl;
            if (!report.roomChanged) printRoomPanel();
            return show(report);
        } catch (const qb::DataError& error) {
            std::cout << "That saved game cannot be loaded: " << error.what() << std::endl;
            return Outcome::Continue;
        }
    }

    Outcome dictionary() {
        qb::DictionaryLookup lookup(session_.root());
        std::cout << "Dictionary: type a word (\"cz \" first for Czech), an empty line returns "
                     "to the game.\n";
        std::string line;
        while (terminal_.ask("dictionary> ", line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (qb::trim(line).empty()) break;
            std::cout << qb::terminalLookup(lookup, qb::fromUtf8(line)) << std::flush;
        }
        return Outcome::Continue;
    }

    Session& session_;
    Terminal& terminal_;
    qb::AutosaveKeeper& keeper_;
    bool tipShown_ = false;
    bool stateChanged_ = false;
    std::optional<std::uint32_t> seed_;
    qb::text::Speaker* speaker_ = nullptr;
};

// The game kept by the autosave, loaded as a slot is loaded, with its room's
// name; nothing when there is none.  A damaged one is put aside (and the
// player told so), and the program goes on as if there were none.
std::optional<TurnReport> continueAutosave(Session& session, std::string& roomName) {
    const auto& root = session.root();
    if (!qb::autosaveExists(root)) return std::nullopt;
    qb::World world = qb::loadWorld(root); // bad world data ends the program
    try {
        roomName = qb::loadAutosaveIntoStateFile(root, world).roomName;
    } catch (const qb::DataError& error) {
        std::string keptAs;
        try {
            keptAs = qb::setAutosaveAside(root);
        } catch (const qb::DataError& renaming) {
            keptAs = "it is (" + std::string(renaming.what()) + ")";
        }
        std::cout << qb::toUtf8(qb::damagedAutosaveNote(error.what(), keptAs)) << std::endl;
        return std::nullopt;
    }
    return session.loadGame(std::move(world));
}

int usage() {
    std::cerr << "usage: quillbrook-text [--world DIR] [--seed N] [--strict] [--new] "
                 "[--speak [--speak-rate WPM]]\n"
                 "       quillbrook-text --prepare-play-dir PLAYDIR WORLD [DICTIONARY]\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc >= 4 && argc <= 5 && std::string(argv[1]) == "--prepare-play-dir") {
        try {
            std::optional<std::filesystem::path> dictionary;
            if (argc == 5) dictionary = argv[4];
            qb::preparePlayDir(argv[2], argv[3], dictionary);
            return 0;
        } catch (const std::exception& e) {
            std::cerr << "quillbrook-text: " << e.what() << '\n';
            return 2;
        }
    }
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--world" && i + 1 < argc) {
            options.world = argv[++i];
        } else if (arg == "--seed" && i + 1 < argc) {
            try {
                options.seed = static_cast<std::uint32_t>(std::stoul(argv[++i]));
            } catch (const std::exception&) {
                return usage();
            }
        } else if (arg == "--strict") {
            options.strict = true;
        } else if (arg == "--new") {
            options.newGame = true;
        } else if (arg == "--speak") {
            options.speak = true;
        } else if (arg == "--speak-rate" && i + 1 < argc) {
            try {
                options.speakRate = std::stoi(argv[++i]);
            } catch (const std::exception&) {
                return usage();
            }
        } else {
            return usage();
        }
    }

    if (!options.world) {
        try {
            auto play = qb::choosePlayDir();
            options.world = play ? play->string() : std::string(".");
        } catch (const std::exception& e) {
            std::cerr << "quillbrook-text: " << e.what() << '\n';
            return 2;
        }
    }
    Terminal terminal(isatty(STDOUT_FILENO) != 0);
    Session session(*options.world, options.seed);
    session.setLearnerHelp(!options.strict);
    // The learner help knows real English and Czech words from the data set;
    // without one it knows the world's words alone.
    if (auto dictionary = qb::dictionaryRoot(*options.world))
        session.setWordKnowledge(std::make_shared<qb::DictionaryKnowledge>(
            std::make_shared<qb::DictionaryFiles>(*dictionary)));
    qb::AutosaveKeeper keeper;
    FrontEnd frontEnd(session, terminal, keeper, options.seed);
    termios terminalModes{};
    const bool haveTerminalModes =
        isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &terminalModes) == 0;
    qb::text::Speaker speaker;
    if (options.speak) {
        if (speaker.start(options.speakRate))
            frontEnd.setSpeaker(&speaker);
        else
            std::cout << "(--speak: espeak-ng could not be started, so the game goes on "
                         "silently.)\n";
    }
    std::unique_ptr<qb::text::LineEditor> editor;
    if (isatty(STDIN_FILENO) && isatty(STDOUT_FILENO)) {
        // Typed letters beyond ASCII, as the terminal's locale encodes them.
        std::setlocale(LC_CTYPE, "");
        editor = std::make_unique<qb::text::LineEditor>(std::filesystem::path(*options.world) /
                                                        "quillbrook-text.history");
        terminal.setEditor(editor.get());
    }

    // The game is locked except while a line is awaited.  SIGTERM and SIGHUP
    // are noted on a pipe; a thread of their own waits for the lock, keeps
    // the game, gives the terminal its settings back and ends the program.
    // The lock and its mutex are never given up at the end of the program,
    // so the thread cannot touch a game that is going away.
    static std::mutex& gameMutex = *new std::mutex;
    auto& gameLock = *new std::unique_lock<std::mutex>(gameMutex);
    terminal.setGameLock(&gameLock);
    auto report = [](const std::optional<std::string>& failure) {
        if (failure) std::cout << qb::toUtf8(*failure) << std::endl;
    };
    auto leave = [&](int status) {
        if (session.hasGame()) report(keeper.keep(session.game()));
        return status;
    };
    if (const int signals = qb::watchEndSignals(); signals >= 0) {
        std::thread([signals, &session, &keeper, haveTerminalModes, terminalModes] {
            unsigned char signal = 0;
            while (::read(signals, &signal, 1) != 1)
                if (errno != EINTR) return;
            std::lock_guard<std::mutex> lock(gameMutex);
            if (session.hasGame()) keeper.keep(session.game());
            std::cout << std::flush;
            if (haveTerminalModes) tcsetattr(STDIN_FILENO, TCSANOW, &terminalModes);
            qb::endAsSignalled(signal);
        }).detach();
    }

    try {
        std::string continuedRoom;
        std::optional<TurnReport> continued;
        if (options.newGame)
            keeper.startOver(session.root()); // a new game on purpose
        else
            continued = continueAutosave(session, continuedRoom);
        TurnReport opening = continued ? std::move(*continued) : session.newGame();
        if (session.game().stopped()) {
            std::cerr << session.host().criticalMessage << std::endl;
            return 1;
        }
        if (continued) {
            std::cout << "Continuing your game in " << qb::toUtf8(continuedRoom)
                      << ". Type RESTART for a new game." << std::endl;
            frontEnd.skipTip();
        }
        if (!opening.roomChanged) frontEnd.printRoomPanel();
        frontEnd.show(opening);
        report(keeper.afterCall(session.game(), frontEnd.takeStateChanged()));

        std::string line;
        while (true) {
            if (!terminal.ask(terminal.styled() ? "> " : "", line, true)) {
                // Ctrl+D on a terminal asks before the game is left; the end
                // of piped input ends the program as before.
                if (!terminal.editing()) break;
                std::cout << "\n";
                if (frontEnd.button("/quit") == Outcome::Quit) return leave(0);
                continue;
            }
            if (!line.empty() && line.back() == '\r') line.pop_back();
            Outcome outcome = (!line.empty() && line[0] == '/')
                                  ? frontEnd.button(std::string(qb::trim(line)))
                                  : frontEnd.show(session.submit(typedForTheGame(line)),
                                                  std::string(qb::trim(qb::fromUtf8(line))));
            report(keeper.afterCall(session.game(), frontEnd.takeStateChanged()));
            if (outcome == Outcome::Quit) return leave(0);
            if (outcome == Outcome::Victory) return 0;
            if (outcome == Outcome::Critical) return 1;
        }
        return leave(0); // the end of the input
    } catch (const qb::DataError& error) {
        std::cerr << error.what() << std::endl;
        return 2;
    }
}
