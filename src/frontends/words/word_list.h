// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The learner's own word list of the vocabulary manager, kept in the play
// directory as "Quillbrook\data\mywords.dat" (Windows-1250, CR LF), with the
// flashcard boxes of every word.  The file is the manager's alone: it is
// replaced atomically on every change, and the game never reads it.
//
// File layout: line 1 "Quillbrook words", line 2 the practice step counter,
// then one line a word: English, Czech, grammar note, definition, sound
// field, box, due step, separated by tabs.
#include "dictionary/dict_entry.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qb::words {

inline constexpr std::string_view wordListFileName = "Quillbrook\\data\\mywords.dat";

struct LearnerWord {
    std::string english;
    std::string czech;
    std::string grammarNote;
    std::string definition;
    std::string soundField;
    int box = 1;  // 1 (practise often) .. 5 (known well)
    long due = 0; // the practice step from which the card is due

    bool operator==(const LearnerWord&) const = default;
};

class WordList {
  public:
    static constexpr int capacity = 5000;
    static constexpr int boxes = 5;

    // Reads the list from the play directory; a missing file is an empty
    // list, and lines that do not hold a word are skipped.
    void load(const std::filesystem::path& root);
    // Writes the list atomically.  Throws DataError when it cannot.
    void save(const std::filesystem::path& root) const;

    // The word of a dictionary entry (an English entry, or a Czech one whose
    // headword is the Czech word when `czechEntry`).  Tabs and line breaks
    // in the entry become blanks.
    static LearnerWord fromEntry(const DictEntry& entry, bool czechEntry);

    // The index of a word with the same English, Czech and definition
    // (without regard to case), if the list holds one.
    std::optional<std::size_t> find(const LearnerWord& word) const;
    // Adds a word at the end; false when it is there already or the list is
    // full.
    bool add(LearnerWord word);
    void remove(std::size_t index);

    // The card to practise next: the lowest due step, then the lower box,
    // then the earlier place in the list.  Nothing when the list is empty.
    std::optional<std::size_t> nextCard() const;
    // The answer to a card: "known" moves it one box up and out of the way
    // for 2^box steps; "not yet" puts it back into box 1, due again after
    // two more cards.
    void answer(std::size_t index, bool known);

    const std::vector<LearnerWord>& words() const { return words_; }
    long step() const { return step_; }

  private:
    std::vector<LearnerWord> words_;
    long step_ = 0;
};

// The file's text for a list (for the tests and for save).
std::string wordListText(const std::vector<LearnerWord>& words, long step);

} // namespace qb::words
