// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's shared flags (the hidden control form frmControl): one
// instance that every screen reads and writes by name.  Text flags are
// compared without regard to case; check boxes are booleans; the IPA/CFA
// option pair is one choice.
#include <string>
#include <string_view>

namespace qb {

struct ControlFlags {
    // "1" while the start-up sequence runs, "0" back at the title, "2" once
    // the game screen has loaded.
    std::string lblIntro = "1";
    // The full-size screen activated last: "IntroScreen", "BegiScreen",
    // "GameEnvironment" or "EndScreen".
    std::string lblOpWin = "opened win";
    // Where the help pages were opened from: "Intro" or "Game".
    std::string lblFromWhere = "Label2";
    // "Load": open the load dialog once the game screen is up;
    // "Loading...": the game screen must read the state file.
    std::string lblHidden;
    // "yes": a saved game has just been loaded; the game screen refreshes once.
    std::string lblLoaded = "no";
    bool chkNotes = false;       // "Reload notes"
    bool chkTipShown = false;    // "TipShown"
    bool tutorixPresent = false; // "Tutorix present?"
    bool optCFA = false;         // option pair IPA (false) / CFA (true)

    bool optIPA() const { return !optCFA; }
};

// The one instance of the running program.
ControlFlags& frmControl();

// A text flag against a value, without regard to case ("Endscreen" matches
// "EndScreen").
bool flagIs(const std::string& flag, std::string_view value);

// A text flag taken as a number (the system's number rules: "1" is 1, empty 0).
int flagNumber(const std::string& flag);

} // namespace qb
