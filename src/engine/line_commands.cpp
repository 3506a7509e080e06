// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/line_commands.h"

#include "common/numbers.h"
#include "common/text.h"
#include "engine/game.h"
#include "engine/learner_help_words.h"

#include <utility>

namespace qb {
namespace {

// The typed line as one lower-case word, or empty when it is more.
std::string lineWord(std::string_view typedLine) {
    std::string_view text = trim(typedLine);
    while (!text.empty() && (text.back() == '.' || text.back() == '!' || text.back() == '?'))
        text.remove_suffix(1);
    text = trim(text);
    if (text.find_first_of(" \t") != std::string_view::npos) return {};
    return lowerCase(text);
}

bool verbTableHas(const World& world, const std::string& word) {
    for (const std::string& raw : world.verbTable) {
        std::string_view line = trim(raw);
        if (!line.empty() && line.front() == '+') line.remove_prefix(1);
        if (equalsNoCase(trim(line), word)) return true;
    }
    return false;
}

bool isYes(const std::string& word) {
    return word == "yes" || word == "y";
}
bool isNo(const std::string& word) {
    return word == "no" || word == "n";
}

} // namespace

LineCommand lineCommandOf(std::string_view typedLine, const World& world) {
    const std::string word = lineWord(typedLine);
    // A word of the verb table is the world's own command, never a line
    // command (only the line commands' words need looking up).
    LineCommand command = LineCommand::None;
    if (word == "again" || word == "g")
        command = LineCommand::Again;
    else if (word == "restart")
        command = LineCommand::Restart;
    if (command == LineCommand::None || verbTableHas(world, word)) return LineCommand::None;
    return command;
}

// The line commands, tried before a typed line becomes a turn.
bool Game::runLineCommand(std::string_view typedLine) {
    if (commandsBlocked()) return false; // the turn ignores the line
    // The question of "restart" is answered by the very next line only.
    if (std::exchange(turn_.newGameAsked, false) && !commandsBlocked()) {
        const std::string answer = lineWord(typedLine);
        if (isYes(answer)) {
            log(typedLine);
            openScreen(ScreenRequest::NewGame);
            return true;
        }
        if (isNo(answer)) {
            log(typedLine);
            recordLineReply(typedLine, line_replies::kGameGoesOn);
            return true;
        }
    }
    LineCommand command = lineCommandOf(typedLine, world_);
    // "try again", "omg again", "one more time": with the learner help,
    // more words for "again".
    if (command == LineCommand::None && learnerHelp_ && help::meansAgain(typedLine))
        command = LineCommand::Again;
    switch (command) {
    case LineCommand::Again:
        log(typedLine);
        if (turn_.lastTypedLine.empty())
            recordLineReply(typedLine, line_replies::kNothingToRepeat);
        else
            runTurn(turn_.lastTypedLine, false);
        return true;
    case LineCommand::Restart:
        log(typedLine);
        recordLineReply(typedLine, line_replies::kNewGameQuestion);
        turn_.newGameAsked = true;
        return true;
    case LineCommand::None:
        break;
    }
    if (!trim(typedLine).empty()) turn_.lastTypedLine = std::string(typedLine);
    return false;
}

// An exchange of a line command: its echo and reply in the history, like a
// command's, but no action and no before-line pass.
void Game::recordLineReply(std::string_view typedLine, std::string_view reply) {
    GameState& s = world_.state;
    turn_.replyText = " " + std::string(reply);
    shiftHistory();
    s.historyCommands[0] = std::string(trim(typedLine));
    s.historyReplies[0] = turn_.replyText;
    log("-----------" + turn_.replyText);
    s.turnCount = addWithinField(s.turnCount, 1);
    clearInputBox();
    transcriptStale_ = true;
}

} // namespace qb
