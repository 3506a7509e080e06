// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/scroll_back.h"

#include <algorithm>

namespace qb {

// Keeps the shown exchanges oldest first and turns them into transcript lines, newest exchange
// first, when asked. addHistory and add report the lowest index they touch through changedFrom,
// which shrinks the run of usable layouts and marks the joined lines stale. The next call of lines
// lays out the entries from there on and joins everything again.
void ScrollBack::changedFrom(std::size_t index) {
    validCount_ = std::min(validCount_, index);
    linesValid_ = false;
}

void ScrollBack::addHistory(const GameState& state) {
    std::vector<Exchange> history; // oldest first
    for (int entry = kHistorySize - 1; entry >= 0; --entry)
        if (!state.historyCommands[entry].empty())
            history.push_back({state.historyCommands[entry], state.historyReplies[entry]});
    // The game just left and now continued (or saved and loaded again)
    // brings back exchanges shown already: those stay once.
    std::size_t shown = std::min(history.size(), exchanges_.size());
    // Looks for the longest start of the history that equals the end of the kept list. With A B C
    // kept and B C D coming, length 3 fails, length 2 matches, and D alone is appended.
    while (shown > 0 && !std::equal(history.begin(), history.begin() + shown,
                                    exchanges_.end() - static_cast<std::ptrdiff_t>(shown)))
        --shown;
    changedFrom(exchanges_.size());
    exchanges_.insert(exchanges_.end(), history.begin() + static_cast<std::ptrdiff_t>(shown),
                      history.end());
}

void ScrollBack::add(const TurnResult& result) {
    if (!result.appendedToEarlier.empty() && !exchanges_.empty()) {
        exchanges_.back().reply += result.appendedToEarlier;
        changedFrom(exchanges_.size() - 1);
    }
    if (result.exchanges.empty()) return;
    changedFrom(exchanges_.size());
    exchanges_.insert(exchanges_.end(), result.exchanges.begin(), result.exchanges.end());
}

const std::vector<std::string>& ScrollBack::lines(const LineFits& fits, int measureKey,
                                                  bool analysisMode) {
    if (measureKey != measureKey_ || analysisMode != analysisMode_) {
        measureKey_ = measureKey;
        analysisMode_ = analysisMode;
        // Only the key is compared, never `fits` itself, so a caller whose `fits` measures
        // differently must pass another key.
        changedFrom(0);
    }
    if (linesValid_) return lines_;
    laidOut_.resize(exchanges_.size());
    for (std::size_t i = validCount_; i < exchanges_.size(); ++i)
        laidOut_[i] =
            layoutExchange(exchanges_[i].command, exchanges_[i].reply, fits, analysisMode);
    validCount_ = exchanges_.size();
    lines_.clear();
    for (auto it = laidOut_.rbegin(); it != laidOut_.rend(); ++it)
        lines_.insert(lines_.end(), it->begin(), it->end());
    linesValid_ = true;
    return lines_;
}

} // namespace qb
