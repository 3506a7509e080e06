// SPDX-License-Identifier: GPL-3.0-or-later
// The first answer the generated data set gives for common words: a learner
// who looks up "bed" must see "postel" first, not "základ", and "přítel"
// must give "friend", not "amigo".  Runs on the data set that
// QUILLBROOK_DICT_DIR names (the test scripts set it).
#include "dictionary/dictionary_lookup.h"

#include "common/text.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <sstream>

namespace qb {
namespace {
namespace fs = std::filesystem;

struct Expected {
    const char* word;       // UTF-8
    const char* acceptable; // UTF-8, "|" between the everyday answers
};

// English words outside the game's own vocabulary (whose hand-checked
// entries come first anyway): the first term of the first translation.
//
// Not yet right, and so not in the lists: happy (veselý before šťastný), see
// (navštívit), know (rozlišovat), write (zapsat), snow (koks), grass
// (trávník), morning (dopoledne), poor (špatný), beautiful (překrásný), sad
// (zarmoucený), start (spustit), wash (navlhčit); in the other direction
// chudý (impecunious) and smutný (melancholy).  The generator has no
// measure of how common a Czech word is beyond the dictionaries themselves.
const Expected englishWords[] = {
    {"cat", "kočka"},
    {"car", "auto|automobil|vůz"},
    {"day", "den"},
    {"night", "noc"},
    {"moon", "měsíc"},
    {"milk", "mléko"},
    {"school", "škola"},
    {"friend", "přítel|kamarád"},
    {"mother", "matka"},
    {"father", "otec|táta"},
    {"city", "město"},
    {"chair", "židle"},
    {"bed", "postel|lůžko"},
    {"fish", "ryba"},
    {"time", "čas"},
    {"year", "rok"},

    {"mountain", "hora"},
    {"king", "král"},
    {"love", "láska|milovat"},
    {"girl", "dívka|holka|děvče"},
    {"boy", "chlapec|kluk|hoch"},
    {"song", "píseň"},
    {"shoe", "bota"},
    {"shirt", "košile"},
    {"rain", "déšť"},
    {"sea", "moře"},
    {"flower", "květina|květ"},
    {"egg", "vejce"},
    {"cheese", "sýr"},
    {"meat", "maso"},
    {"sugar", "cukr"},
    {"salt", "sůl"},
    {"tea", "čaj"},
    {"wine", "víno"},
    {"beer", "pivo"},
    {"kitchen", "kuchyně|kuchyň"},
    {"room", "pokoj|místnost"},
    {"garden", "zahrada"},
    {"hospital", "nemocnice"},
    {"doctor", "lékař|doktor"},
    {"teacher", "učitel"},
    {"week", "týden"},
    {"month", "měsíc"},
    {"hour", "hodina"},
    {"evening", "večer"},
    {"summer", "léto"},
    {"winter", "zima"},
    {"autumn", "podzim"},
    {"yellow", "žlutý"},
    {"rich", "bohatý"},
    {"dirty", "špinavý"},
    {"hungry", "hladový"},
    {"learn", "učit se|naučit se"},
    {"teach", "učit"},
    {"want", "chtít"},
    {"need", "potřebovat"},
    {"cook", "vařit"},
    {"live", "žít"},
    {"die", "zemřít|umřít"},
};

// Czech words: the English word of the first match.  A game word with a
// hand-checked entry comes first by rule ("šťastný" is "lucky", "bota"
// "boot" in the game).
const Expected czechWords[] = {
    {"kočka", "cat"},
    {"auto", "car"},
    {"den", "day"},
    {"noc", "night"},
    {"měsíc", "month|moon"},
    {"mléko", "milk"},
    {"škola", "school"},
    {"přítel", "friend"},
    {"matka", "mother"},
    {"otec", "father"},
    {"město", "town|city"},
    {"židle", "chair"},
    {"postel", "bed"},
    {"ryba", "fish"},
    {"čas", "time"},
    {"rok", "year"},
    {"šťastný", "happy|lucky"},
    {"vidět", "see"},
    {"psát", "write"},
    {"vědět", "know"},
    {"hora", "mountain"},
    {"král", "king"},
    {"láska", "love"},
    {"dívka", "girl"},
    {"chlapec", "boy"},
    {"píseň", "song"},
    {"bota", "shoe|boot"},
    {"košile", "shirt"},
    {"sníh", "snow"},
    {"déšť", "rain"},
    {"moře", "sea"},
    {"květina", "flower"},
    {"tráva", "grass"},
    {"vejce", "egg"},
    {"sýr", "cheese"},
    {"maso", "meat"},
    {"cukr", "sugar"},
    {"sůl", "salt"},
    {"čaj", "tea"},
    {"víno", "wine"},
    {"pivo", "beer"},
    {"kuchyně", "kitchen"},
    {"pokoj", "room"},
    {"zahrada", "garden"},
    {"nemocnice", "hospital"},
    {"lékař", "doctor"},
    {"učitel", "teacher"},
    {"týden", "week"},
    {"hodina", "hour"},
    {"ráno", "morning"},
    {"večer", "evening"},
    {"léto", "summer"},
    {"zima", "winter|cold"},
    {"podzim", "autumn|fall"},
    {"bohatý", "rich"},
    {"krásný", "beautiful"},
    {"koupit", "buy"},
    {"jíst", "eat"},
    {"spát", "sleep"},
    {"mluvit", "speak|talk"},
    {"poklad", "treasure"},
    {"náčelník", "chief"},
};

bool acceptable(const std::string& answer, const char* list) {
    std::stringstream all(list);
    std::string one;
    while (std::getline(all, one, '|'))
        if (answer == one) return true;
    return false;
}

// "král ("kámen v šachu", monarcha), vládnout" -> "král"
std::string firstTerm(const std::string& translationUtf8) {
    std::string t = translationUtf8.substr(0, translationUtf8.find(", "));
    if (auto bracket = t.find(" ("); bracket != std::string::npos) t.resize(bracket);
    return t;
}

class CommonWords : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* env = std::getenv("QUILLBROOK_DICT_DIR");
        if (!env || !*env || !fs::is_directory(fs::path(env) / "Eng"))
            GTEST_SKIP() << "QUILLBROOK_DICT_DIR names no generated data set";
        const fs::path folder = env;
        if (equalsNoCase(folder.filename().string(), "Dictionary")) {
            root_ = folder.parent_path();
        } else {
            link_ = std::make_unique<test::TempDir>();
            fs::create_directory_symlink(fs::absolute(folder), link_->path() / "Dictionary");
            root_ = link_->path();
        }
    }

    // The first answer of a lookup as the screen does it (rules only), in
    // UTF-8; empty when nothing is found.
    std::string firstAnswer(const char* word, DictDirection direction) {
        DictionaryLookup d(root_);
        std::string box = fromUtf8(word);
        const SearchOutcome outcome = d.search(box, direction);
        if (outcome != SearchOutcome::EnglishEntry && outcome != SearchOutcome::CzechEntry)
            return {};
        return toUtf8(d.slot(1).translation);
    }

    fs::path root_;
    std::unique_ptr<test::TempDir> link_;
};

TEST_F(CommonWords, EnglishWordsGiveTheEverydayTranslationFirst) {
    std::string wrong;
    for (const auto& e : englishWords) {
        const std::string first = firstTerm(firstAnswer(e.word, DictDirection::English));
        if (!acceptable(first, e.acceptable))
            wrong += std::string("\n  ") + e.word + " -> " + first + " (want " + e.acceptable + ")";
    }
    EXPECT_TRUE(wrong.empty()) << "first translations that are not the everyday one:" << wrong;
}

TEST_F(CommonWords, CzechWordsGiveTheEverydayEnglishWordFirst) {
    std::string wrong;
    for (const auto& e : czechWords) {
        const std::string first = firstAnswer(e.word, DictDirection::CzechEnglish);
        if (!acceptable(first, e.acceptable))
            wrong += std::string("\n  ") + e.word + " -> " + first + " (want " + e.acceptable + ")";
    }
    EXPECT_TRUE(wrong.empty()) << "first English words that are not the everyday one:" << wrong;
}

} // namespace
} // namespace qb
