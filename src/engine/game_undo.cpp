// SPDX-License-Identifier: GPL-3.0-or-later
// Undo: every turn that changed the game leaves a step behind, and "undo"
// puts the newest step back (see undo.h).
#include "common/text.h"
#include "engine/game.h"
#include "engine/undo.h"

namespace qb {

std::string undoneReply(std::string_view command) {
    return "(Undone: " + std::string(command) + ")";
}

bool isUndoCommand(std::string_view typedLine) {
    std::string_view word = trim(typedLine);
    while (!word.empty() && (word.back() == '.' || word.back() == '!'))
        word.remove_suffix(1);
    return equalsNoCase(trim(word), kUndoEcho);
}

UndoStep Game::undoStep(std::string_view typedLine) const {
    std::string command(trim(typedLine));
    // The analysis mark is no part of what the player asked for.
    if (!command.empty() && command.back() == '*') command.pop_back();
    return {std::move(command), world_.state, world_.previousRoom, parser_, turn_};
}

void Game::keepUndoStep(UndoStep step) {
    undoSteps_.push_back(std::move(step));
    if (undoSteps_.size() > kUndoTurns) undoSteps_.pop_front();
}

// The state as it was before the newest step's turn, the notes as they are
// now; the turn's own analysis is forgotten (the front-ends read the last
// clause's verb from it).
void Game::takeBack() {
    UndoStep step = std::move(undoSteps_.back());
    undoSteps_.pop_back();
    step.state.roomNotes = std::move(world_.state.roomNotes);
    world_.state = std::move(step.state);
    world_.previousRoom = step.previousRoom;
    parser_ = std::move(step.parser);
    static_cast<ClauseState&>(parser_) = ClauseState{};
    turn_ = std::move(step.turn);
    turn_.replyText = undoneReply(step.command);
}

// The reply is an exchange of its own on top of the history taken back; it
// counts no turn and no action.
void Game::runUndo() {
    log(kUndoEcho);
    if (undoSteps_.empty()) {
        turn_.replyText = kNothingToUndo;
    } else {
        takeBack();
        result_.roomPanelRebuilt = true;
        showPicture(turn_.picture);
    }
    GameState& s = world_.state;
    shiftHistory();
    s.historyCommands[0] = kUndoEcho;
    s.historyReplies[0] = " " + turn_.replyText;
    log("-----------" + s.historyReplies[0]);
    clearInputBox();
    transcriptStale_ = true;
}

} // namespace qb
