// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A game played over text: the Game, a host that records what the game asks
// for, and a report of what each turn added.  The terminal front-end and the
// transcript tests share it.
#include "engine/game.h"
#include "model/world_loader.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qb::text {

// Records the critical error as "critical error " + its message.
class RecordingHost : public GameHost {
  public:
    void criticalError(std::string_view message) override {
        events.push_back("critical error " + std::string(message));
        criticalMessage = std::string(message);
    }

    std::vector<std::string> events;
    std::string criticalMessage;
};

// "room 2", "alternative 12", "dark".
std::string describePicture(const PictureChoice& picture);
// "open map", "open quit", "open save", "open load", "open dictionary",
// "offer tip", "victory timer", "new game".
std::string describeScreen(ScreenRequest screen);

// What one call into the game added.
struct TurnReport {
    // The exchanges the turn recorded, oldest first, and text that
    // before-lines or the hands-full rule added to the newest exchange from
    // before: "> command" lines and reply paragraphs, markup removed.
    std::vector<std::string> transcript;
    // The same exchanges as stored: "> command" and the reply with markup.
    std::vector<std::string> raw;
    bool roomChanged = false; // TurnResult::roomPanelChanged
    // TurnResult's record of what changed on the panel.
    bool roomEntered = false;
    bool thingsChanged = false;
    bool lookedAround = false;
    std::vector<bool> newPanelParagraphs;
    int thingsParagraph = -1;
    // What the call asked of the screen, as short lines: "picture " and
    // each picture shown, then each screen asked for (describeScreen), then
    // the critical error (RecordingHost).
    std::vector<std::string> events;
    std::vector<std::string> logLines; // lines appended to the log
    std::vector<ClauseRecord> clauses; // how each clause the call ran ended
    bool stateChanged = false;         // TurnResult::stateChanged
};

// Paragraphs of marked-up text as plain lines: hidden spans removed (kept in
// analysis mode), highlight markers dropped, blanks around each paragraph
// trimmed, empty paragraphs left out.
std::vector<std::string> plainParagraphs(std::string_view text, bool keepHidden = false);

class Session {
  public:
    // `seed` makes item 108's draws repeatable; without it the time of day
    // seeds them.
    Session(std::filesystem::path root, std::optional<std::uint32_t> seed);
    ~Session();

    // A new game as "Start a new game" starts it.  Throws DataError.
    TurnReport newGame();
    // A game from the state file, as the load dialog restarts the game
    // screen, followed by the automatic "refresh".  Throws DataError (the
    // running game is kept then).
    TurnReport loadGame();
    // The same over `newGame`, this world just loaded for a new game (its
    // files are not read again).
    TurnReport loadGame(World newGame);

    TurnReport submit(std::string_view cp1250Line);
    TurnReport clickInventory();
    TurnReport refresh();
    void victoryScreenOpened();

    // The help for near misses in this and every later game (on by default).
    void setLearnerHelp(bool on) {
        learnerHelp_ = on;
        if (game_) game_->setLearnerHelp(on);
    }

    // What the learner help knows of English and Czech words, in this and
    // every later game (none by default: the world's words alone).
    void setWordKnowledge(std::shared_ptr<const WordKnowledge> knowledge) {
        wordKnowledge_ = knowledge;
        if (game_) game_->setWordKnowledge(std::move(knowledge));
    }

    Game& game() { return *game_; }
    const Game& game() const { return *game_; }
    bool hasGame() const { return game_ != nullptr; }
    RecordingHost& host() { return *host_; }
    const std::filesystem::path& root() const { return root_; }

    // The room panel as plain lines, one per paragraph.
    std::vector<std::string> roomPanelLines() const;
    // State values as "name value" lines (score, turns, room, previous,
    // counter, return, analysis, victory, item N at L, item N seen S,
    // room N known K, transcript lines N, scroll max N).
    std::vector<std::string> stateLines() const;

  private:
    template <class F> TurnReport observe(F&& call);
    std::unique_ptr<RandomSource> makeRandom();

    std::filesystem::path root_;
    std::optional<std::uint32_t> seed_;
    std::unique_ptr<RecordingHost> host_;
    std::unique_ptr<Game> game_;
    bool learnerHelp_ = true;
    std::shared_ptr<const WordKnowledge> wordKnowledge_;
};

} // namespace qb::text
