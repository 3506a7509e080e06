// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tip of the day without a screen: the tips file, the settings file
// ini.dat as the tips window reads and rewrites it, and the window's state
// (which tip is shown, the show-tips setting).  The tips window of the Qt
// program and the terminal front-end's /tips both run on it.
#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace qb {

// One tip: English, and its Czech translation (Windows-1250 text).
struct Tip {
    std::string english;
    std::string czech;
};

// "Quillbrook\data\tips.dat": pairs of lines to the end of the file, English
// then Czech.  A missing or empty file gives no tips; a last line without its
// translation is left out.  At most kMaxTips are read.
std::vector<Tip> readTips(const std::filesystem::path& root);
inline constexpr int kMaxTips = 32767;

// The five values of "Quillbrook\data\ini.dat" (quotes dropped).  Values the
// file does not have (it is missing, or holds fewer than five) take the
// defaults "Quillbrook", "Yes", "0", "0", "0": tips on, no tip shown yet.
struct TipSettings {
    std::array<std::string, 5> fields{"Quillbrook", "Yes", "0", "0", "0"};
};
TipSettings readTipSettings(const std::filesystem::path& root);

// Rewrites ini.dat as five lines ending in CR LF, without quotes: field 1,
// the show-tips text, the tip number in decimal, fields 4 and 5.  The file is
// replaced atomically (a temporary file beside it, then a rename).  Throws
// DataError when it cannot be written.
void writeTipSettings(const std::filesystem::path& root, const TipSettings& settings,
                      const std::string& showTipsText, int tipNumber);

// The state of an open tips window.
class TipOfTheDay {
  public:
    // Reads ini.dat (show-tips text, number of the tip shown last) and the
    // tips; nothing is shown or written yet.
    explicit TipOfTheDay(std::filesystem::path root);

    // Opening: steps to the next tip and rewrites ini.dat so that it is
    // remembered.  Answers false when ini.dat could not be written (the tip
    // is shown all the same).
    bool open();

    void next();
    void previous();

    int tipCount() const { return static_cast<int>(tips_.size()); }
    // 1..tipCount once a tip is shown; with no tips it keeps the number read.
    int tipNumber() const { return tipNumber_; }
    // The tip on display, or nullptr when there are no tips.
    const Tip* current() const;
    // "Tip  3 of  20" (each number with its leading blank).
    std::string counterText() const;

    // The show-tips value as read ("Yes", "No" or anything else) or as last
    // set.  The check box is ticked only for exactly "Yes".
    const std::string& showTipsText() const { return showTipsText_; }
    bool showTipsTicked() const { return showTipsText_ == "Yes"; }
    // The check box changed: "Yes" or "No", and ini.dat is rewritten at once.
    bool setShowTips(bool on);
    // Rewrites ini.dat with the current values; false when it cannot be
    // written.
    bool save();

  private:
    std::filesystem::path root_;
    std::vector<Tip> tips_;
    TipSettings settings_;
    std::string showTipsText_;
    int tipNumber_ = 0;
};

} // namespace qb
