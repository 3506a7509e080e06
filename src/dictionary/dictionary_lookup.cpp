// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/dictionary_lookup.h"

#include "common/text.h"
#include "dictionary/lookup_help.h"
#include "dictionary/word_forms.h"

#include <algorithm>

namespace qb {

DictionaryLookup::DictionaryLookup(std::filesystem::path root)
    : files_(std::make_shared<DictionaryFiles>(std::move(root))) {}

DictionaryLookup::DictionaryLookup(std::shared_ptr<DictionaryFiles> files)
    : files_(std::move(files)) {}

DictEntry DictionaryLookup::noMatchEntry() {
    DictEntry e;
    e.translation = "v\xFDraz nenalezen"; // "výraz nenalezen"
    e.definition = "no match found";
    return e;
}

SearchOutcome DictionaryLookup::search(std::string& searchBox, DictDirection direction) {
    if (searchBox.empty()) return SearchOutcome::Nothing;
    suggestions_.clear();
    withoutAccents_ = false;
    if (direction == DictDirection::English) {
        searchBox = cleanEnglishSearch(searchBox);
        if (searchBox.empty()) return SearchOutcome::Nothing;
        lookUpEnglish(searchBox);
        return matchCount_ == 0 ? SearchOutcome::EnglishNoMatch : SearchOutcome::EnglishEntry;
    }
    lookUpCzech(searchBox);
    return matchCount_ == 0 ? SearchOutcome::CzechNoMatch : SearchOutcome::CzechEntry;
}

void DictionaryLookup::hideButtons() {
    for (auto& b : buttons_)
        b.visible = false;
}

// A new lookup's block: every block moves one older, the oldest falls off
// into the spill slot 100, and block 0 starts empty.
void DictionaryLookup::openBlock() {
    for (int n = 90; n >= 0; --n)
        history_[static_cast<std::size_t>(n + 10)] = history_[static_cast<std::size_t>(n)];
    for (int n = 0; n <= 10; ++n)
        history_[static_cast<std::size_t>(n)] = DictEntry{};
}

// Whether the lookup under way has stored this entry already (the stem and
// an irregular base can name the same headword, and a data set can repeat a
// record): a lookup offers one entry once.
bool DictionaryLookup::inCurrentBlock(const DictEntry& entry) const {
    const int stored = std::min(matchCount_, maxStored);
    for (int i = 1; i <= stored; ++i)
        if (history_[static_cast<std::size_t>(i)] == entry) return true;
    return false;
}

void DictionaryLookup::scanLetterFile(const std::string& searchKey) {
    scanned_.push_back(searchKey);
    for (const DictEntry* match : files_->scan(DictLanguage::English, searchKey)) {
        if (matchCount_ > 0 && inCurrentBlock(*match)) continue;
        if (matchCount_ == 0) openBlock();
        ++matchCount_;
        if (!history_[11].headword.empty()) prevEnabled_ = true;
        if (matchCount_ <= maxStored) history_[static_cast<std::size_t>(matchCount_)] = *match;
    }
}

void DictionaryLookup::tryWordForms(const std::string& word) {
    const std::string stem = wordStem(word);
    if (!equalsNoCase(stem, word)) scanLetterFile(stem);
    const std::string withE = stem + "e";
    if (!equalsNoCase(withE, word)) scanLetterFile(withE);
    for (auto file : {irregularFormsFile, irregularVerbsFile}) {
        IrregularLookup found = files_->irregularBase(file, word);
        if (!found.fileFound)
            installNotice_ = true;
        else if (found.base && !found.base->empty())
            scanLetterFile(*found.base);
    }
}

void DictionaryLookup::lookUpEnglish(const std::string& word) {
    hideButtons();
    matchCount_ = 0;
    scanned_.clear();
    scanLetterFile(word);
    tryWordForms(word);
    if (matchCount_ == 0) {
        openBlock();
        history_[1] = noMatchEntry();
        selectedEntry_ = 1;
        if (!history_[11].headword.empty()) prevEnabled_ = true;
        nextEnabled_ = false;
        if (help_.suggestions) suggestions_ = suggestHeadwords(*files_, word);
        return;
    }
    selectedEntry_ = 1;
    matchCount_ = std::min(matchCount_, maxStored);
    for (int i = 0; i < matchCount_; ++i)
        buttons_[static_cast<std::size_t>(i)] = {std::to_string(i + 1), true, true};
    buttons_[0].enabled = false;
    nextEnabled_ = false;
}

// A Czech lookup opens no block: its matches overwrite block 0 from slot 1,
// and the slots after them keep what they held.
void DictionaryLookup::storeCzechMatches(const std::vector<const DictEntry*>& matches) {
    for (const DictEntry* match : matches) {
        DictEntry e;
        e.headword = match->headword;
        e.translation = match->translation;
        e.soundField = match->soundField;
        e.czech = true;
        if (inCurrentBlock(e)) continue;
        ++matchCount_;
        if (matchCount_ <= maxStored)
            history_[static_cast<std::size_t>(matchCount_)] = std::move(e);
    }
}

void DictionaryLookup::lookUpCzech(const std::string& word) {
    hideButtons();
    matchCount_ = 0;
    scanned_.assign(1, word);
    storeCzechMatches(files_->scan(DictLanguage::Czech, word));
    if (matchCount_ == 0 && help_.accentFreeCzech) {
        storeCzechMatches(scanCzechWithoutAccents(*files_, word));
        withoutAccents_ = matchCount_ > 0;
    }
    if (matchCount_ == 0) return;
    selectedEntry_ = 1;
    matchCount_ = std::min(matchCount_, maxStored);
    for (int i = 0; i < matchCount_; ++i)
        buttons_[static_cast<std::size_t>(i)] = {std::to_string(i + 1), true, true};
    buttons_[0].enabled = false;
    // The selection is back in the newest block: there is nothing newer,
    // and "< Prev" leads to the block before it when there is one.  (Left
    // as they were, "Next >" after "< Prev" would step past slot 0.)
    nextEnabled_ = false;
    prevEnabled_ = !history_[11].headword.empty();
}

void DictionaryLookup::selectButton(int index) {
    if (index < 0 || index >= 9) return;
    if (!buttons_[static_cast<std::size_t>(index)].visible ||
        !buttons_[static_cast<std::size_t>(index)].enabled)
        return;
    for (auto& b : buttons_)
        b.enabled = true;
    selectedEntry_ = block() * 10 + index + 1;
    buttons_[static_cast<std::size_t>(index)].enabled = false;
}

void DictionaryLookup::showBlockButtons() {
    const int base = block() * 10;
    for (int i = 1; i <= 9; ++i) {
        auto& b = buttons_[static_cast<std::size_t>(i - 1)];
        if (!history_[static_cast<std::size_t>(base + i)].headword.empty())
            b = {std::to_string(i), true, true};
        else
            b.visible = false;
    }
    buttons_[0].enabled = false;
}

void DictionaryLookup::showOlder() {
    if (!prevEnabled_) return;
    selectedEntry_ = block() * 10 + 11;
    // The bound is tested first: from the oldest block (91) the slot of a
    // block beyond it would be 101, past the end of the history.
    if (selectedEntry_ > 90 ||
        history_[static_cast<std::size_t>(block() * 10 + 11)].headword.empty())
        prevEnabled_ = false;
    nextEnabled_ = true;
    showBlockButtons();
}

void DictionaryLookup::showNewer() {
    if (!nextEnabled_ || block() == 0) return;
    selectedEntry_ = block() * 10 - 9;
    if (selectedEntry_ <= 10) nextEnabled_ = false;
    prevEnabled_ = true;
    showBlockButtons();
}

} // namespace qb
