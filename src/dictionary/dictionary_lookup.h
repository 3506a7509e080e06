// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lookup side of the dictionary screen, without the screen: the search
// box rules, the English and Czech lookups with word forms and irregular
// bases, the nine entry buttons, "< Prev" / "Next >" and the result history.
// The screen paints what this object holds and calls its operations from
// its events.
#include "dictionary/dict_entry.h"
#include "dictionary/dictionary_files.h"

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qb {

enum class DictDirection { English, CzechEnglish };

struct EntryButton {
    std::string caption;
    bool visible = false;
    bool enabled = false;
};

// What a search did, and so what the screen shows next.
enum class SearchOutcome {
    Nothing,        // empty search box: nothing at all happens
    EnglishEntry,   // matches: show slot selectedEntry in the English layout
    EnglishNoMatch, // a no-match block was opened: the English no-match display
    CzechEntry,     // matches: show slot selectedEntry in the Czech layout
    CzechNoMatch,   // "no match found"; history untouched
};

// Help beyond the lookup rules, used only where the rules find nothing (both
// off unless switched on): headwords one edit away after an English lookup
// without a match, and a Czech lookup without accents when the exact one
// finds nothing.
struct LookupHelp {
    bool suggestions = false;
    bool accentFreeCzech = false;
};

class DictionaryLookup {
  public:
    static constexpr int historySize = 101; // slots 0..100, ten blocks of ten and a spill slot
    static constexpr int maxStored = 9;

    explicit DictionaryLookup(std::filesystem::path root);
    explicit DictionaryLookup(std::shared_ptr<DictionaryFiles> files);

    // Search, on the content of the search box.  In the English direction
    // the trailing cleaning is written back into `searchBox`.  The display
    // that follows a match empties the box; the screen does that.
    SearchOutcome search(std::string& searchBox, DictDirection direction);

    // The entry buttons (index 0..8), "< Prev" and "Next >".  A button that
    // is disabled or hidden does nothing when called.
    void selectButton(int index);
    void setHelp(LookupHelp help) { help_ = help; }
    const LookupHelp& help() const { return help_; }
    // After an English lookup without a match (and with suggestions on):
    // up to five headwords one edit away from the searched word.
    const std::vector<std::string>& suggestions() const { return suggestions_; }
    // The last Czech lookup found its matches only with accents ignored.
    bool foundWithoutAccents() const { return withoutAccents_; }
    void showOlder();
    void showNewer();

    const DictEntry& selected() const { return history_[static_cast<std::size_t>(selectedEntry_)]; }
    const DictEntry& slot(int index) const { return history_.at(static_cast<std::size_t>(index)); }
    int selectedEntry() const { return selectedEntry_; }
    int matchCount() const { return matchCount_; }
    const std::array<EntryButton, 9>& buttons() const { return buttons_; }
    bool prevEnabled() const { return prevEnabled_; }
    bool nextEnabled() const { return nextEnabled_; }
    // The "Please install TUTORIX" notice: shown once an irregular-forms
    // file was missing, and kept until the screen closes.
    bool installNoticeShown() const { return installNotice_; }
    // The forms the last English lookup scanned, in order (for the trace
    // and the tests).
    const std::vector<std::string>& scannedForms() const { return scanned_; }

    static DictEntry noMatchEntry();

  private:
    void lookUpEnglish(const std::string& word);
    void lookUpCzech(const std::string& word);
    void scanLetterFile(const std::string& searchKey);
    bool inCurrentBlock(const DictEntry& entry) const;
    void storeCzechMatches(const std::vector<const DictEntry*>& matches);
    void tryWordForms(const std::string& word);
    void openBlock();
    void hideButtons();
    void showBlockButtons();
    int block() const { return selectedEntry_ / 10; }

    std::shared_ptr<DictionaryFiles> files_;
    std::array<DictEntry, historySize> history_;
    std::array<EntryButton, 9> buttons_;
    int selectedEntry_ = 1;
    int matchCount_ = 0;
    bool prevEnabled_ = false;
    bool nextEnabled_ = false;
    bool installNotice_ = false;
    std::vector<std::string> scanned_;
    LookupHelp help_;
    std::vector<std::string> suggestions_;
    bool withoutAccents_ = false;
};

} // namespace qb
