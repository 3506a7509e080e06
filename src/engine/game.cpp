// Placeholder bodies: the turn is being written; the interface is final.
#include "engine/game.h"

namespace qb {

Game::Game(World world, GameHost& host, std::unique_ptr<RandomSource> random)
    : world_(std::move(world)), host_(host), random_(std::move(random)), lexicon_(world_) {
    if (!random_) random_ = std::make_unique<TimeOfDayRandom>();
}
Game::~Game() = default;

void Game::start() {}
void Game::submitCommand(std::string_view) {}
void Game::clickInventory() {}
void Game::refreshAfterLoad() { submitCommand("refresh"); }
void Game::victoryScreenOpened() { turn_.victoryScreenOpen = true; }
void Game::saveState() {}
bool Game::reloadNotes() { return false; }
std::vector<StyledLine> Game::visibleTranscript() const {
    return renderVisibleLines(transcript_, turn_.analysisMode);
}
StyledLine Game::transcriptLineRuns(int index) const {
    if (index < 0 || index >= transcript_.lineCount()) return {};
    return renderTranscriptLine(transcript_.lines[index], turn_.analysisMode);
}
std::vector<StyledParagraph> Game::roomPanel() const { return renderRoomPanel(turn_.room.panelText); }

} // namespace qb
