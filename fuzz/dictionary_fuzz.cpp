// SPDX-License-Identifier: GPL-3.0-or-later
// The dictionary: the first byte of the input picks what the rest is.
//   0: an English letter file    1: a Czech letter file
//   2: an irregular-forms file   3: an entry's sound and grammar fields
//   5: a sequence of steps on the small test data set, one a byte: the
//      byte modulo 5 picks an English lookup, a Czech lookup, an entry
//      button, "< Prev" or "Next >", the byte divided by 5 the word (from
//      a few words of the data set and a few it lacks) or the button; any
//      short series of clicks is a few bytes away from any other.
//   else: a sequence of lookups on the small test data set, one a line:
//         "e<word>" English search, "c<word>" Czech search, "b<n>" entry
//         button n, "<" older results, ">" newer results.
// After every step the selected entry is read as the screen reads it.
#include "common/data_error.h"
#include "common/text.h"
#include "dictionary/dictionary_lookup.h"
#include "dictionary/entry_display.h"
#include "dictionary/irregular_forms.h"
#include "dictionary/letter_files.h"
#include "dictionary/transcription.h"
#include "dictionary/word_forms.h"
#include "fuzz/fuzz_support.h"

#include <iterator>
#include <memory>
#include <string>

using namespace qb;
namespace fs = std::filesystem;

namespace {

void letterFile(std::string_view bytes, DictLanguage language) {
    const LetterFile file = parseLetterFile(bytes, language);
    std::size_t indexed = 0;
    for (const auto& [headword, records] : file.byHeadword) {
        for (std::uint32_t record : records) {
            fuzz::require(record < file.records.size(),
                          "the index names a record that is not there");
            fuzz::require(lowerCase(file.records[record].headword) == headword,
                          "the index files a record under another headword");
        }
        indexed += records.size();
    }
    fuzz::require(indexed == file.records.size(), "a record is missing from the index");
}

void entryFields(std::string_view bytes) {
    const std::string text(bytes);
    const SoundField sound = splitSoundField(text);
    recordingBaseName(sound, text);
    replayBaseName(text);
    irregularFormsOf(text);
    namesPicture(text);
    const std::string converted = convertTranscription(text);
    layoutGlyphs(converted, Notation::Ipa);
    layoutGlyphs(converted, Notation::Cfa);
    cleanEnglishSearch(text);
    wordStem(text);
}

std::shared_ptr<DictionaryFiles> testDataSet() {
    static const auto files =
        std::make_shared<DictionaryFiles>(fuzz::privateCopy("tests/fixtures/dict"));
    return files;
}

// After every step: the selection stays inside the history, and the
// selected entry can be read.
void checkSelection(const DictionaryLookup& lookup) {
    fuzz::require(lookup.selectedEntry() >= 0 &&
                      lookup.selectedEntry() < DictionaryLookup::historySize,
                  "the selection is outside the result history");
    const DictEntry shown = lookup.selected();
    (void)shown;
}

void lookups(std::string_view steps) {
    DictionaryLookup lookup(testDataSet());
    for (const std::string& step : fuzz::pieces(steps, '\n', 60, 40)) {
        if (step.empty()) continue;
        std::string word = step.substr(1);
        switch (step[0]) {
        case 'e':
            lookup.search(word, DictDirection::English);
            break;
        case 'c':
            lookup.search(word, DictDirection::CzechEnglish);
            break;
        case 'b':
            lookup.selectButton(step.size() > 1 ? step[1] - '1' : 0);
            break;
        case '<':
            lookup.showOlder();
            break;
        case '>':
            lookup.showNewer();
            break;
        default:
            continue;
        }
        checkSelection(lookup);
    }
}

void clicks(std::string_view steps) {
    // Words of the test data set (several entries, forms, one entry) and
    // words it does not hold; Czech in Windows-1250.
    static const char* const english[] = {"house", "set", "run", "table", "flies",
                                          "cats",  "tea", "qqq", "",      "go"};
    static const char* const czech[] = {"d\xF9m",
                                        "\xE8"
                                        "aj",
                                        "d\xEDt\xEC",
                                        "moucha",
                                        "dum",
                                        "zzz"};
    DictionaryLookup lookup(testDataSet());
    for (const char byte : steps.substr(0, 80)) {
        const auto b = static_cast<unsigned char>(byte);
        const unsigned arg = b / 5;
        std::string word;
        switch (b % 5) {
        case 0:
            word = english[arg % std::size(english)];
            lookup.search(word, DictDirection::English);
            break;
        case 1:
            word = czech[arg % std::size(czech)];
            lookup.search(word, DictDirection::CzechEnglish);
            break;
        case 2:
            lookup.selectButton(static_cast<int>(arg % 10));
            break;
        case 3:
            lookup.showOlder();
            break;
        default:
            lookup.showNewer();
            break;
        }
        checkSelection(lookup);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0]) {
    case 0:
        letterFile(rest, DictLanguage::English);
        break;
    case 1:
        letterFile(rest, DictLanguage::Czech);
        break;
    case 2:
        try {
            parseIrregularForms(rest, "irreg.dat");
        } catch (const DataError&) {
        }
        break;
    case 3:
        entryFields(rest);
        break;
    case 5:
        clicks(rest);
        break;
    default:
        lookups(rest);
        break;
    }
    return 0;
}
