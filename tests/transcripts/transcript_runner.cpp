// SPDX-License-Identifier: GPL-3.0-or-later
// Runs one transcript file through the engine (see README.md).
//
//   quillbrook-transcript --source REPO --work DIR [--world DIR] [--dictionary DIR] [--tally] FILE
//
// --tally prints how many typed commands were understood (no clause of the
// command ended with an unknown word or without a verb, as the turn records
// it) and how many of those also passed every check that follows them; then
// how the clauses ended, kind by kind, and every command with a clause that
// did not run, with its kinds.
//
// --dictionary DIR gives the learner help the words of the dictionary data
// set in DIR (the folder that holds "Dictionary"), as the front-ends do when
// one is installed: real English words and Czech lines are then read as a
// player with the data set sees them.  Without it the help knows the
// world's words alone (the checked transcripts are written so).
//
// The world named in the file (relative to REPO, or --world DIR to override)
// is copied to DIR, so the game's log and state files never touch the
// original.  Exit status 0 when every check holds, 1 when one fails, 2 when
// the file, the arguments or the world are broken.
#include "common/data_error.h"
#include "common/files.h"
#include "common/text.h"
#include "frontends/dictionary_knowledge.h"
#include "frontends/text/text_session.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using qb::text::Session;
using qb::text::TurnReport;

namespace {

struct Failure {};

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i) out += "\n";
        out += lines[i];
    }
    return out;
}

class Runner {
  public:
    Runner(fs::path file, fs::path source, fs::path work, std::optional<fs::path> worldOverride,
           std::optional<fs::path> dictionary, bool tally)
        : file_(std::move(file)), source_(std::move(source)), work_(std::move(work)),
          worldOverride_(std::move(worldOverride)), dictionary_(std::move(dictionary)),
          tally_(tally) {}

    int run() {
        std::ifstream in(file_, std::ios::binary);
        if (!in) {
            std::cerr << file_.string() << ": cannot be read\n";
            return 2;
        }
        std::string line;
        int number = 0;
        try {
            while (std::getline(in, line)) {
                ++number;
                line_ = number;
                if (!line.empty() && line.back() == '\r') line.pop_back();
                step(line);
            }
        } catch (const qb::DataError& error) {
            std::cerr << where() << "the world cannot be loaded: " << error.what() << "\n";
            return 2;
        } catch (const std::regex_error& error) {
            std::cerr << where() << "bad pattern: " << error.what() << "\n";
            return 2;
        } catch (const std::invalid_argument& error) {
            std::cerr << where() << error.what() << "\n";
            return 2;
        }
        if (tally_) printTally();
        if (failures_ > 0) {
            std::cerr << file_.filename().string() << ": " << failures_ << " of " << checks_
                      << " checks failed\n";
            return 1;
        }
        if (checks_ == 0) {
            std::cerr << file_.filename().string() << ": no checks\n";
            return 2;
        }
        std::cout << file_.filename().string() << ": " << checks_ << " checks passed\n";
        return 0;
    }

  private:
    struct Typed {
        int line;
        std::string text;
        std::vector<qb::ClauseRecord> clauses; // how each clause of the command ended
        bool checkFailed = false;

        // No clause ended with its English not understood.
        bool understood() const {
            for (const auto& clause : clauses)
                if (qb::englishNotUnderstood(clause.outcome)) return false;
            return true;
        }
        bool allRan() const {
            for (const auto& clause : clauses)
                if (clause.outcome != qb::ClauseOutcome::Ran) return false;
            return true;
        }
        // "[unknown word "xyzzy"]", one bracket for every clause that did not run.
        std::string kinds() const {
            std::string out;
            for (const auto& clause : clauses) {
                if (clause.outcome == qb::ClauseOutcome::Ran) continue;
                out += std::string("  [") + qb::outcomeName(clause.outcome);
                if (!clause.word.empty()) out += " \"" + qb::toUtf8(clause.word) + "\"";
                out += "]";
            }
            return out;
        }
    };

    // Counted from the turn's record of every clause, never from the text of
    // a reply: a command is understood when none of its clauses ended with
    // an unknown word or without a verb.
    void printTally() const {
        int understood = 0, expected = 0;
        std::map<qb::ClauseOutcome, int> outcomes;
        for (const auto& typed : typed_) {
            understood += typed.understood();
            expected += typed.understood() && !typed.checkFailed;
            for (const auto& clause : typed.clauses)
                ++outcomes[clause.outcome];
        }
        const int all = static_cast<int>(typed_.size());
        auto percent = [all](int n) {
            return all == 0 ? std::string("-") : std::to_string((1000 * n / all + 5) / 10) + " %";
        };
        std::cout << "understood " << understood << " of " << all << " commands ("
                  << percent(understood) << "), understood and answered as the checks expect "
                  << expected << " (" << percent(expected) << ")\n";
        std::cout << "clauses:";
        for (auto outcome : {qb::ClauseOutcome::Ran, qb::ClauseOutcome::ThingNotHere,
                             qb::ClauseOutcome::Ambiguous, qb::ClauseOutcome::NoScript,
                             qb::ClauseOutcome::UnknownWord, qb::ClauseOutcome::NoVerb})
            std::cout << " " << qb::outcomeName(outcome) << " " << outcomes[outcome] << ";";
        std::cout << "\n";
        for (const auto& typed : typed_)
            if (!typed.allRan() || typed.checkFailed)
                std::cout << "  line " << typed.line << ": " << typed.text << typed.kinds()
                          << (typed.checkFailed ? "  [other reply]" : "") << "\n";
    }

    std::string where() const {
        return file_.filename().string() + ":" + std::to_string(line_) + ": ";
    }

    void step(const std::string& line) {
        const std::string_view text = qb::trim(line);
        if (text.empty() || text[0] == '#') return;
        if (text[0] == '>') {
            std::string command(line.substr(line.find('>') + 1));
            if (!command.empty() && command[0] == ' ') command.erase(0, 1);
            ensureStarted();
            last_ = session_->submit(qb::fromUtf8(command));
            if (counting_) typed_.push_back({line_, command, last_.clauses});
            return;
        }
        if (text[0] == '@') {
            action(std::string(text.substr(1)));
            return;
        }
        const std::size_t colon = text.find(':');
        if (colon == std::string::npos) throw std::invalid_argument("a line without \":\"");
        std::string key(qb::trim(text.substr(0, colon)));
        const std::string value(qb::trim(text.substr(colon + 1)));
        if (key == "world") {
            // A folder of the repository: nothing outside it.
            const fs::path world(value);
            for (const auto& part : world)
                if (part == "..")
                    throw std::invalid_argument("the world must lie inside the repository");
            if (world.is_absolute())
                throw std::invalid_argument("the world must lie inside the repository");
            world_ = value;
            return;
        }
        if (key == "help") {
            // The help for near misses; the rules are tested without it.
            if (value != "on" && value != "off")
                throw std::invalid_argument("help: takes on or off");
            help_ = value == "on";
            return;
        }
        if (key == "tally") {
            // Commands that only bring the game to a place (a route already
            // counted elsewhere) can be left out of the tally.
            if (value != "on" && value != "off")
                throw std::invalid_argument("tally: takes on or off");
            counting_ = value == "on";
            return;
        }
        if (key == "seed") {
            seed_ = static_cast<std::uint32_t>(std::stoul(value));
            return;
        }
        char mode = ' ';
        if (!key.empty() && (key.back() == '!' || key.back() == '~' || key.back() == '#')) {
            mode = key.back();
            key.pop_back();
        }
        ensureStarted();
        check(key, mode, value);
    }

    void action(const std::string& name) {
        if (name == "new") {
            started_ = false;
            ensureStarted();
        } else if (name == "inventory") {
            ensureStarted();
            last_ = session_->clickInventory();
        } else if (name == "refresh") {
            ensureStarted();
            last_ = session_->refresh();
        } else if (name == "save") {
            ensureStarted();
            session_->game().saveState();
        } else if (name == "load") {
            ensureStarted();
            last_ = session_->loadGame();
        } else if (name == "victory-opened") {
            ensureStarted();
            session_->victoryScreenOpened();
        } else if (name.rfind("scroll ", 0) == 0) {
            ensureStarted();
            session_->game().setScrollTop(std::stoi(name.substr(7)));
        } else {
            throw std::invalid_argument("unknown action @" + name);
        }
    }

    void ensureStarted() {
        if (started_) return;
        fs::path world = worldOverride_ ? *worldOverride_ : source_ / world_;
        if (world_.empty() && !worldOverride_) throw std::invalid_argument("no \"world:\" line");
        std::error_code ec;
        fs::remove_all(work_, ec);
        fs::create_directories(work_);
        fs::copy(world, work_, fs::copy_options::recursive);
        session_ = std::make_unique<Session>(work_, seed_);
        session_->setLearnerHelp(help_);
        if (dictionary_)
            session_->setWordKnowledge(std::make_shared<qb::DictionaryKnowledge>(
                std::make_shared<qb::DictionaryFiles>(*dictionary_)));
        last_ = session_->newGame();
        started_ = true;
    }

    std::vector<std::string> view(const std::string& key) {
        if (key == "reply") return last_.transcript;
        if (key == "raw") return last_.raw;
        if (key == "room") return session_->roomPanelLines();
        if (key == "state") return session_->stateLines();
        if (key == "events") return last_.events;
        if (key == "log") return last_.logLines;
        if (key == "transcript") return session_->game().transcript().lines;
        if (key == "screen") {
            std::vector<std::string> boxes;
            for (const auto& box : session_->game().visibleTranscript())
                boxes.push_back(qb::plainText(box));
            return boxes;
        }
        throw std::invalid_argument("unknown view \"" + key + "\"");
    }

    void check(const std::string& key, char mode, const std::string& value) {
        ++checks_;
        std::vector<std::string> lines = view(key);
        const std::string wanted = qb::fromUtf8(value);
        // The state view and the host requests are compared line by line;
        // the others are searched as one text.
        const bool byLine = key == "state" || key == "events";
        bool holds = false;
        if (mode == '#') {
            holds = static_cast<int>(lines.size()) == std::stoi(value);
        } else if (mode == '~') {
            const std::regex pattern(value);
            holds = std::regex_search(qb::toUtf8(joined(lines)), pattern);
        } else {
            if (byLine) {
                for (const auto& l : lines)
                    holds = holds || l == wanted;
            } else {
                holds = joined(lines).find(wanted) != std::string::npos;
            }
            if (mode == '!') holds = !holds;
        }
        if (holds) return;
        ++failures_;
        if (counting_ && !typed_.empty()) typed_.back().checkFailed = true;
        std::cerr << where() << key << (mode == ' ' ? "" : std::string(1, mode)) << ": " << value
                  << "\n    failed; the " << key << " view holds:\n";
        for (const auto& l : lines)
            std::cerr << "    | " << qb::toUtf8(l) << "\n";
    }

    fs::path file_, source_, work_;
    std::optional<fs::path> worldOverride_;
    std::optional<fs::path> dictionary_;
    std::string world_;
    std::optional<std::uint32_t> seed_ = 1;
    bool help_ = false;
    bool tally_ = false;
    bool counting_ = true;
    std::vector<Typed> typed_;
    std::unique_ptr<Session> session_;
    TurnReport last_;
    bool started_ = false;
    int line_ = 0;
    int checks_ = 0;
    int failures_ = 0;
};

} // namespace

int main(int argc, char** argv) {
    fs::path source = ".", work;
    std::optional<fs::path> world, dictionary;
    std::optional<fs::path> file;
    bool tally = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--source" && i + 1 < argc)
            source = argv[++i];
        else if (arg == "--work" && i + 1 < argc)
            work = argv[++i];
        else if (arg == "--tally")
            tally = true;
        else if (arg == "--world" && i + 1 < argc)
            world = fs::path(argv[++i]);
        else if (arg == "--dictionary" && i + 1 < argc)
            dictionary = fs::path(argv[++i]);
        else if (!file)
            file = arg;
        else
            file.reset(), i = argc;
    }
    if (!file || work.empty()) {
        std::cerr << "usage: quillbrook-transcript --source REPO --work DIR [--world DIR] "
                     "[--dictionary DIR] [--tally] FILE\n";
        return 2;
    }
    if (dictionary && !fs::is_directory(*dictionary / "Dictionary")) {
        std::cerr << "quillbrook-transcript: " << dictionary->string()
                  << " holds no Dictionary folder\n";
        return 2;
    }
    return Runner(*file, source, work, world, dictionary, tally).run();
}
