// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every exchange the game screen has shown since the program started, for
// scrolling back.  The game's own history (twenty exchanges, saved with the
// game) is untouched; this list only grows while the program runs, over new
// games and loaded ones alike.
#include "engine/game.h"

#include <vector>

namespace qb {

class ScrollBack {
  public:
    // The history a game screen starts with (a loaded game's, or whatever
    // the starting state holds), oldest first after what is already kept;
    // its oldest exchanges that are the newest ones kept already (the same
    // game continued) are not kept twice.
    void addHistory(const GameState& state);
    // What one call into the game recorded: text added to the newest
    // exchange, then the new exchanges.
    void add(const TurnResult& result);

    const std::vector<Exchange>& exchanges() const { return exchanges_; }

    // The transcript lines, newest exchange first, laid out by `fits`.  Each
    // exchange is laid out once and again only when it changed or the box's
    // measure (`measureKey`, e.g. its width in pixels) or the analysis mode
    // did.
    const std::vector<std::string>& lines(const LineFits& fits, int measureKey, bool analysisMode);

  private:
    void changedFrom(std::size_t index);

    std::vector<Exchange> exchanges_;               // oldest first
    std::vector<std::vector<std::string>> laidOut_; // per exchange, valid below validCount_
    std::size_t validCount_ = 0;
    std::vector<std::string> lines_;
    bool linesValid_ = false;
    int measureKey_ = -1;
    bool analysisMode_ = false;
};

} // namespace qb
