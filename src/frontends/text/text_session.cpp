// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontends/text/text_session.h"

#include "common/data_error.h"
#include "common/files.h"
#include "common/paths.h"
#include "common/text.h"
#include "model/world_files.h"

#include <algorithm>
#include <cstdio>

namespace qb::text {

// Drives a Game over text and turns what each call returns into a TurnReport of plain lines.
// newGame and loadGame build the Game, hand it the learner settings kept in the Session and start
// it. They and the later turns go through observe, which empties the host's event list, runs the
// call and flattens its result. The host belongs to the Session and is shared with the Game, and
// the methods that use game_ need a game to have been created first.
std::string describePicture(const PictureChoice& picture) {
    switch (picture.kind) {
    case PictureChoice::Kind::Room:
        return "room " + std::to_string(picture.number);
    case PictureChoice::Kind::Alternative:
        return "alternative " + std::to_string(picture.number);
    case PictureChoice::Kind::Dark:
        return "dark";
    }
    return {};
}

std::string describeScreen(ScreenRequest screen) {
    switch (screen) {
    case ScreenRequest::Map:
        return "open map";
    case ScreenRequest::Quit:
        return "open quit";
    case ScreenRequest::Save:
        return "open save";
    case ScreenRequest::Load:
        return "open load";
    case ScreenRequest::Dictionary:
        return "open dictionary";
    case ScreenRequest::TipOfTheDay:
        return "offer tip";
    case ScreenRequest::VictoryTimer:
        return "victory timer";
    case ScreenRequest::NewGame:
        return "new game";
    }
    // The switch has no default, so a value without a case of its own ends up here and gives an
    // empty string.
    return {};
}

std::vector<std::string> plainParagraphs(std::string_view text, bool keepHidden) {
    std::vector<std::string> out;
    std::vector<StyledParagraph> paragraphs;
    if (keepHidden) {
        // The reply renderer keeps hidden spans in analysis mode; its line
        // feeds end the paragraphs.
        std::string current;
        for (const auto& run : renderReplyLine(text, true)) {
            if (run.style == RunStyle::ParagraphBreak) {
                out.push_back(current);
                current.clear();
            } else {
                current += run.text;
            }
        }
    } else {
        for (const auto& paragraph : renderRoomPanel(text)) {
            std::string line;
            for (const auto& run : paragraph)
                line += run.text;
            out.push_back(line);
        }
    }
    std::vector<std::string> kept;
    for (auto& line : out) {
        std::string_view trimmed = trim(line);
        // Stored as an owned string, because the text the view points at goes away when this
        // function returns.
        if (!trimmed.empty()) kept.emplace_back(trimmed);
    }
    return kept;
}

Session::Session(std::filesystem::path root, std::optional<std::uint32_t> seed)
    : root_(std::move(root)), seed_(seed), host_(std::make_unique<RecordingHost>()) {}

// host_ is declared before game_, so the members are destroyed in the order game, then host, and
// the host outlives the game that was given a reference to it.
Session::~Session() = default;

// Runs once for each Game built, so with a seed every new or loaded game starts from the same seed
// again instead of continuing the draws of the game before.
std::unique_ptr<RandomSource> Session::makeRandom() {
    if (seed_) return std::make_unique<SeededRandom>(*seed_);
    return std::make_unique<TimeOfDayRandom>();
}

// Text a later call appended to what an earlier call reported.
static void appendResult(TurnResult& into, TurnResult&& more) {
    // Late text belongs to the newest exchange so far: with two exchanges in `into` it joins the
    // second one's reply, and with none it is passed on as text for a still earlier exchange. This
    // has to come before the exchanges of `more` are added, or the text would land on the wrong
    // reply.
    if (!more.appendedToEarlier.empty()) {
        if (into.exchanges.empty())
            into.appendedToEarlier += more.appendedToEarlier;
        else
            into.exchanges.back().reply += more.appendedToEarlier;
    }
    for (auto& exchange : more.exchanges)
        into.exchanges.push_back(std::move(exchange));
    for (auto screen : more.screens)
        into.screens.push_back(screen);
    for (const auto& picture : more.pictures)
        into.pictures.push_back(picture);
    for (auto& line : more.logLines)
        into.logLines.push_back(std::move(line));
    // The later call's panel record, where it changed the panel, covers both.
    if (more.roomPanelChanged) {
        into.newPanelParagraphs = std::move(more.newPanelParagraphs);
        into.thingsParagraph = more.thingsParagraph;
    }
    into.roomPanelChanged = into.roomPanelChanged || more.roomPanelChanged;
    into.roomEntered = into.roomEntered || more.roomEntered;
    into.thingsChanged = into.thingsChanged || more.thingsChanged;
    into.lookedAround = more.lookedAround;
    into.roomPanelRebuilt = into.roomPanelRebuilt || more.roomPanelRebuilt;
    into.transcriptLayouts += more.transcriptLayouts;
    into.inputCleared = into.inputCleared || more.inputCleared;
    into.stateChanged = into.stateChanged || more.stateChanged;
}

template <class F> TurnReport Session::observe(F&& call) {
    // The host collects events while the call runs, so the list is emptied first; otherwise a
    // critical error from an earlier turn would be reported again.
    host_->events.clear();
    const TurnResult result = call();

    TurnReport report;
    // Read after the call, so that a mode switched by the call itself already applies to the text
    // it returned.
    const bool keepHidden = game_->analysisMode();
    if (!result.appendedToEarlier.empty()) {
        for (auto& line : plainParagraphs(result.appendedToEarlier, keepHidden))
            report.transcript.push_back(line);
        // The "+" tells added text apart from a command's "> " in the raw list, where the reply
        // follows its command as an entry of its own.
        report.raw.push_back("+" + result.appendedToEarlier);
    }
    for (const Exchange& exchange : result.exchanges) {
        report.transcript.push_back("> " + exchange.command);
        for (auto& line : plainParagraphs(exchange.reply, keepHidden))
            report.transcript.push_back(line);
        report.raw.push_back("> " + exchange.command);
        report.raw.push_back(exchange.reply);
    }
    report.roomChanged = result.roomPanelChanged;
    report.roomEntered = result.roomEntered;
    report.thingsChanged = result.thingsChanged;
    report.lookedAround = result.lookedAround;
    report.newPanelParagraphs = result.newPanelParagraphs;
    report.thingsParagraph = result.thingsParagraph;
    for (const PictureChoice& picture : result.pictures)
        report.events.push_back("picture " + describePicture(picture));
    for (ScreenRequest screen : result.screens)
        report.events.push_back(describeScreen(screen));
    for (const std::string& event : host_->events)
        report.events.push_back(event);
    report.logLines = result.logLines;
    report.clauses = result.clauses;
    report.stateChanged = result.stateChanged;
    return report;
}

TurnReport Session::newGame() {
    // The world is loaded before game_ is replaced, so when loading throws, the running game stays
    // in place.
    World world = loadWorld(root_, LoadMode::NewGame);
    game_ = std::make_unique<Game>(std::move(world), *host_, makeRandom());
    // The Game object is replaced as a whole, so the settings are handed over again from the
    // Session, and before start so that they hold for the opening turn too.
    game_->setLearnerHelp(learnerHelp_);
    game_->setWordKnowledge(wordKnowledge_);
    return observe([this] { return game_->start(); });
}

TurnReport Session::loadGame() {
    return loadGame(loadWorld(root_, LoadMode::NewGame));
}

TurnReport Session::loadGame(World newGame) {
    // Also done before game_ is replaced: an exception from here leaves the old game usable. The
    // world passed in is moved from and used up.
    World world = withSavedGame(std::move(newGame));
    game_ = std::make_unique<Game>(std::move(world), *host_, makeRandom());
    game_->setLearnerHelp(learnerHelp_);
    game_->setWordKnowledge(wordKnowledge_);
    return observe([this] {
        TurnResult result = game_->start();
        // Start and refresh are merged inside one observed call. Two observed calls would empty
        // the host's events in between and give two reports, and text the refresh adds to an
        // earlier exchange could no longer join the reply that start recorded.
        appendResult(result, game_->refreshAfterLoad());
        return result;
    });
}

TurnReport Session::submit(std::string_view cp1250Line) {
    // The view is captured without copying its text, which is enough because observe runs the
    // lambda before it returns.
    return observe([this, cp1250Line] { return game_->submitCommand(cp1250Line); });
}

TurnReport Session::clickInventory() {
    return observe([this] { return game_->clickInventory(); });
}

TurnReport Session::refresh() {
    // The same refresh that loadGame runs after start, here as a turn of its own.
    return observe([this] { return game_->refreshAfterLoad(); });
}

void Session::victoryScreenOpened() {
    // Goes past observe, so it gives no report and leaves the host's recorded events as they are.
    game_->victoryScreenOpened();
}

std::vector<std::string> Session::roomPanelLines() const {
    std::vector<std::string> lines;
    // Unlike plainParagraphs, nothing is trimmed or left out: an empty paragraph still gives an
    // empty line, so a line's index equals its paragraph's index in the panel.
    for (const auto& paragraph : game_->roomPanel()) {
        std::string line;
        for (const auto& run : paragraph)
            line += run.text;
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> Session::stateLines() const {
    const GameState& s = game_->state();
    const World& w = game_->world();
    std::vector<std::string> lines{
        "score " + std::to_string(s.score),
        "turns " + std::to_string(s.turnCount),
        "room " + std::to_string(s.currentRoom),
        "previous " + std::to_string(w.previousRoom),
        "counter " + std::to_string(s.itemLocation[kActionCounterItem]),
        "return " + game_->returnCode(),
        std::string("analysis ") + (game_->analysisMode() ? "on" : "off"),
        std::string("victory ") + (game_->victoryPending() ? "pending" : "no"),
        std::string("stopped ") + (game_->stopped() ? "yes" : "no"),
        "picture " + describePicture(game_->picture()),
        "transcript lines " + std::to_string(game_->transcript().lineCount()),
        "scroll max " + std::to_string(game_->transcript().scrollMaximum()),
        std::string("scroll bar ") + (game_->transcript().scrollBarVisible() ? "shown" : "hidden"),
    };
    // Both loops run from 0 up to and including the count, so the arrays need one cell more than
    // the count. With itemCount 2, items 0, 1 and 2 give six lines.
    for (int item = 0; item <= s.itemCount; ++item) {
        lines.push_back("item " + std::to_string(item) + " at " +
                        std::to_string(s.itemLocation[item]));
        // Prints the itemUnseen cell as it is stored, without turning its meaning round to fit the
        // word "seen".
        lines.push_back("item " + std::to_string(item) + " seen " +
                        std::to_string(s.itemUnseen[item]));
    }
    for (int room = 0; room <= s.roomCount; ++room)
        lines.push_back("room " + std::to_string(room) + " known " +
                        std::to_string(s.roomKnown[room]));
    return lines;
}

} // namespace qb::text
