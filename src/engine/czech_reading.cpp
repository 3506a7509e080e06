// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/czech_reading.h"

#include "common/text.h"
#include "engine/learner_help_people.h"
#include "engine/learner_help_phrases.h"
#include "engine/learner_help_vocabulary.h"
#include "engine/learner_help_words.h"
#include "language/noun_phrases.h"
#include "language/parser_state.h"

#include <algorithm>
#include <array>
#include <unordered_map>
#include <utility>

namespace qb::help {
namespace {

// Windows-1250 Czech letters with accents, lower and upper case.
constexpr std::pair<unsigned char, char> kAccented[] = {
    {0xe1, 'a'}, {0xc1, 'a'}, {0xe8, 'c'}, {0xc8, 'c'}, {0xef, 'd'}, {0xcf, 'd'},
    {0xe9, 'e'}, {0xc9, 'e'}, {0xec, 'e'}, {0xcc, 'e'}, {0xed, 'i'}, {0xcd, 'i'},
    {0xf2, 'n'}, {0xd2, 'n'}, {0xf3, 'o'}, {0xd3, 'o'}, {0xf8, 'r'}, {0xd8, 'r'},
    {0x9a, 's'}, {0x8a, 's'}, {0x9d, 't'}, {0x8d, 't'}, {0xfa, 'u'}, {0xda, 'u'},
    {0xf9, 'u'}, {0xd9, 'u'}, {0xfd, 'y'}, {0xdd, 'y'}, {0x9e, 'z'}, {0x8e, 'z'},
};

std::array<char, 256> makePlain() {
    std::array<char, 256> t{};
    for (int c = 0; c < 256; ++c)
        t[static_cast<std::size_t>(c)] = static_cast<char>(c);
    for (auto [c, plain] : kAccented)
        t[c] = plain;
    return t;
}
// Built on first use: the corrector's tables, built when the program
// starts, read it from another file.
const std::array<char, 256>& plainLetters() {
    static const std::array<char, 256> plain = makePlain();
    return plain;
}

// Whole lines, without accents.
const std::unordered_map<std::string, std::string> kPhrases = {
    {"kde jsem", "where am i"},
    {"kde to jsem", "where am i"},
    {"rozhledni se", "look"},
    {"podivej se", "look"},
    {"porozhledni se", "look"},
    {"co mam", "inventory"},
    {"co mam u sebe", "inventory"},
    {"co nesu", "inventory"},
    {"pomoc", "help"},
    {"napoveda", "help"},
    {"pomoz mi", "help"},
    {"jdi zpet", "go back"},
    {"co mam delat", "hint"},
    {"co ted", "hint"},
    {"co mam ted delat", "hint"},
    {"ahoj", "hello"},
    {"dobry den", "hello"},
    {"nazdar", "hello"},
    {"cau", "hello"},
    {"dekuji", "thanks"},
    {"dekuju", "thanks"},
    {"diky", "thanks"},
    {"dik", "thanks"},
    {"nevim", "i don't know"},
    {"ano", "yes"},
    {"ne", "no"},
    {"kam mam jit", "where can i go"},
    {"kam muzu jit", "where can i go"},
    {"kudy ven", "where can i go"},
};

// Verbs in the imperative and the infinitive, without accents.
const std::unordered_map<std::string, std::string> kVerbs = {
    {"vezmi", "take"},
    {"vem", "take"},
    {"vzit", "take"},
    {"seber", "take"},
    {"sebrat", "take"},
    {"zvedni", "take"},
    {"zvednout", "take"},
    {"dej", "give"},
    {"dat", "give"},
    {"podej", "give"},
    {"podat", "give"},
    {"poloz", "drop"},
    {"polozit", "drop"},
    {"odloz", "drop"},
    {"odlozit", "drop"},
    {"zahod", "drop"},
    {"otevri", "open"},
    {"otevrit", "open"},
    {"zavri", "close"},
    {"zavrit", "close"},
    {"jdi", "go"},
    {"jit", "go"},
    {"bez", "go"},
    {"bezet", "go"},
    {"pojd", "go"},
    {"chod", "go"},
    {"prozkoumej", "examine"},
    {"prozkoumat", "examine"},
    {"zkoumej", "examine"},
    {"prohledni", "examine"},
    {"prohlednout", "examine"},
    {"prohledej", "search"},
    {"prohledat", "search"},
    {"hledej", "search"},
    {"hledat", "search"},
    {"podivej", "look"},
    {"podivat", "look"},
    {"divej", "look"},
    {"koukni", "look"},
    {"rozhledni", "look"},
    {"cti", "read"},
    {"cist", "read"},
    {"precti", "read"},
    {"precist", "read"},
    {"mluv", "talk"},
    {"mluvit", "talk"},
    {"promluv", "talk"},
    {"promluvit", "talk"},
    {"rekni", "say"},
    {"rict", "say"},
    {"zeptej", "ask"},
    {"zeptat", "ask"},
    {"kup", "buy"},
    {"koupit", "buy"},
    {"zaplat", "pay"},
    {"zaplatit", "pay"},
    {"pouzij", "use"},
    {"pouzit", "use"},
    {"oblec", "wear"},
    {"oblect", "wear"},
    {"nasad", "wear"},
    {"nasadit", "wear"},
    {"sundej", "remove"},
    {"sundat", "remove"},
    {"pij", "drink"},
    {"pit", "drink"},
    {"napij", "drink"},
    {"vypij", "drink"},
    {"jez", "eat"},
    {"jist", "eat"},
    {"snez", "eat"},
    {"snist", "eat"},
    {"ukaz", "show"},
    {"ukazat", "show"},
    {"zazvon", "ring"},
    {"zazvonit", "ring"},
    {"hod", "throw"},
    {"hodit", "throw"},
    {"hraj", "play"},
    {"hrat", "play"},
    {"vylez", "climb"},
    {"vylezt", "climb"},
    {"lez", "climb"},
    {"napln", "fill"},
    {"naplnit", "fill"},
    {"zapal", "light"},
    {"zapalit", "light"},
    {"otoc", "turn"},
    {"otocit", "turn"},
    {"zatahni", "pull"},
    {"tahni", "pull"},
    {"tlac", "push"},
    {"zatlac", "push"},
    {"kopej", "dig"},
    {"kopat", "dig"},
    {"vykopej", "dig"},
    {"odemkni", "unlock"},
    {"odemknout", "unlock"},
    {"cekej", "wait"},
    {"pockej", "wait"},
    {"spi", "sleep"},
    {"skoc", "jump"},
    {"zpivej", "sing"},
    {"nakrm", "feed"},
    {"svaz", "tie"},
    {"privaz", "tie"},
    {"rozbij", "break"},
    {"padluj", "paddle"},
    {"vesluj", "row"},
    {"sedni", "sit"},
    {"uloz", "save"},
    {"konec", "quit"},
    {"mapa", "map"},
    {"slovnik", "dictionary"},
    {"inventar", "inventory"},
    {"pomoc", "help"},
    {"zaklepej", "knock"},
    {"klepej", "knock"},
    {"kopni", "kick"},
    {"uder", "hit"},
    {"pozdrav", "greet"},
    // more of the world's verbs
    {"vloz", "put"},
    {"vlozit", "put"},
    {"strc", "put"},
    {"strcit", "put"},
    {"nabidni", "give"},
    {"vejdi", "go in"},
    {"vstup", "go in"},
    {"vlez", "go in"},
    {"vyjdi", "go out"},
    {"odejdi", "go out"},
    {"vypadni", "go out"},
    {"vrat", "go back"},
    {"oblekni", "wear"},
    {"obleknout", "wear"},
    {"svlekni", "remove"},
    {"rozrizni", "cut"},
    {"rizni", "cut"},
    {"prerizni", "cut"},
    {"posun", "move"},
    {"pohni", "move"},
    {"oprav", "repair"},
    {"spravit", "repair"},
    {"sahni", "touch"},
    {"dotkni", "touch"},
    {"pohlad", "touch"},
    {"ukradni", "steal"},
    {"prodej", "sell"},
    {"jed", "ride"},
    {"prejdi", "cross"},
    {"vzbud", "wake"},
    {"probud", "wake"},
    {"zhasni", "extinguish"},
    {"uhas", "extinguish"},
    {"sfoukni", "extinguish"},
    {"plav", "swim"},
    {"premyslej", "think"},
    {"modli", "pray"},
    {"piskej", "whistle"},
    {"zapiskej", "whistle"},
    {"usmej", "smile"},
    {"tleskej", "clap"},
    {"kasli", "cough"},
    {"zivni", "yawn"},
    {"schovej", "hide"},
    {"bojuj", "fight"},
    {"zastrel", "shoot"},
    {"vystrel", "shoot"},
    {"strilej", "shoot"},
    {"odpocivej", "rest"},
    {"odpocin", "rest"},
    {"lehni", "rest"},
    {"pospes", "hurry"},
    {"smej", "laugh"},
    {"zasmej", "laugh"},
    {"plac", "cry"},
    {"kric", "shout"},
    {"zakric", "shout"},
    {"zavolej", "shout"},
    {"vstan", "stand"},
    {"stoupni", "stand"},
    {"tancuj", "dance"},
    {"zatancuj", "dance"},
    {"poslouchej", "listen"},
    {"poslechni", "listen"},
    {"cichej", "smell"},
    {"pricichni", "smell"},
    {"napis", "type"},
    {"zadej", "type"},
    {"zamavej", "wave"},
    {"mavej", "wave"},
    {"podekuj", "thank"},
    {"najdi", "search"},
    {"ochutnej", "eat"},
    {"nahraj", "load"},
    {"napovez", "hint"},
};

// Directions; "na sever": the little word before them is left out.
const std::unordered_map<std::string, std::string> kDirectionsCz = {
    {"sever", "north"}, {"severu", "north"}, {"jih", "south"},   {"jihu", "south"},
    {"vychod", "east"}, {"vychodu", "east"}, {"zapad", "west"},  {"zapadu", "west"},
    {"nahoru", "up"},   {"nahor", "up"},     {"dolu", "down"},   {"ven", "out"},
    {"dovnitr", "in"},  {"zpet", "back"},    {"zpatky", "back"},
};

// Little words; an empty English word is left out.
const std::unordered_map<std::string, std::string> kLittleWords = {
    {"na", "on"},       {"do", "in"},         {"s", "with"},     {"se", ""},
    {"si", ""},         {"mi", ""},           {"mu", ""},        {"ji", ""},
    {"jim", ""},        {"z", "from"},        {"ze", "from"},    {"v", "in"},
    {"ve", "in"},       {"k", "to"},          {"ke", "to"},      {"a", "and"},
    {"pak", "then"},    {"pod", "under"},     {"za", "behind"},  {"od", "from"},
    {"u", "at"},        {"o", "about"},       {"ten", "the"},    {"ta", "the"},
    {"to", "the"},      {"tu", "the"},        {"muj", "my"},     {"moje", "my"},
    {"jsem", "am"},     {"je", "is"},         {"kde", "where"},  {"co", "what"},
    {"kdo", "who"},     {"prosim", "please"}, {"ahoj", "hello"}, {"dekuji", "thanks"},
    {"diky", "thanks"}, {"ano", "yes"},       {"uvnitr", "in"},
};

// Case endings, the longest first, each with the shapes its word may have
// in the dictionary: "" the stem ("kufru" kufr), "o>u" the stem with its
// last o long ("stolem" stůl, "nože" nůž), or an ending put on the stem
// ("lavičkou" lavička, "lanem" lano).
struct CaseEnding {
    std::string_view ending;
    std::vector<std::string_view> shapes;
};
const CaseEnding kCaseEndings[] = {
    // adjectives ("starou mapu", "velkého kamene"): the dictionary has -ý
    {"eho", {"y"}},
    {"emu", {"y"}},
    {"ych", {"y"}},
    {"ym", {"y"}},
    {"ovi", {""}},
    {"ich", {"", "e", "a"}},
    {"ami", {"a", "", "o"}},
    {"emi", {"", "e", "o"}},
    {"ech", {"", "o", "a"}},
    {"ach", {"a", "o", ""}},
    {"em", {"", "o>u", "o", "e"}},
    {"ou", {"y", "a", "e"}},
    {"um", {"", "o", "a"}},
    {"u", {"", "o>u", "a", "o"}},
    {"a", {"", "o>u", "o", "y"}},
    {"e", {"", "o>u", "a", "e", "y"}},
    {"i", {"", "a", "e"}},
    {"y", {"a", ""}},
    {"o", {"", "a"}},
};

bool isVowel(char c) {
    return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u' || c == 'y';
}

bool isMovingVerb(const std::string& english) {
    return english == "go" || english == "paddle" || english == "swim" || english == "ride";
}

// Whether a word's class ("*n", or "?*vb*n" for a word of two sections)
// holds the section.
bool hasSection(const std::string& wordClass, std::string_view section) {
    for (std::size_t at = wordClass.find(section); at != std::string::npos;
         at = wordClass.find(section, at + 1)) {
        const std::size_t after = at + section.size();
        if (after == wordClass.size() || wordClass[after] == '*') return true;
    }
    return false;
}

// The endings of the case that says with what ("lopatou", "páčidlem").
bool instrumentals(std::string_view ending) {
    return ending == "em" || ending == "ou" || ending == "ami" || ending == "emi";
}

// English words of a translation that the world knows: "look at" needs
// both.
bool known(const HelpVocabulary& vocabulary, const std::string& english) {
    for (const std::string& word : splitClause(english))
        if (!vocabulary.knows(word)) return false;
    return !english.empty();
}

// The first translation of the dictionary the world knows, a verb first
// where a verb is wanted.
std::optional<std::string> translated(const HelpVocabulary& vocabulary, std::string_view czech,
                                      bool verb) {
    const std::vector<std::string> english = vocabulary.knowledge().czechToEnglish(czech);
    // The world's own word first ("suitcase" before its variant "case"),
    // of the class wanted first.
    std::optional<std::string> best;
    int bestRank = 4;
    for (const std::string& raw : english) {
        const std::string word = lowerCase(trim(raw));
        if (!known(vocabulary, word)) continue;
        const std::string head = splitClause(word).front();
        const int rank =
            (vocabulary.isVerb(head) == verb ? 0 : 2) + (vocabulary.isHeadWord(head) ? 0 : 1);
        if (rank < bestRank) {
            best = word;
            bestRank = rank;
        }
    }
    return best;
}

// Infinitives an imperative may come from: "prozkoumej" -> "prozkoumat",
// "kupuj" -> "kupovat", "zapal" -> "zapalit", "nos" -> "nosit".
std::vector<std::string> infinitives(const std::string& plain) {
    std::vector<std::string> out;
    auto endsWith = [&](std::string_view e) {
        return plain.size() > e.size() && plain.compare(plain.size() - e.size(), e.size(), e) == 0;
    };
    auto stem = [&](std::size_t cut) { return plain.substr(0, plain.size() - cut); };
    if (endsWith("uj")) out.push_back(stem(2) + "ovat");
    if (endsWith("ej")) {
        out.push_back(stem(2) + "at");
        out.push_back(stem(2) + "et");
    }
    if (endsWith("i")) {
        out.push_back(stem(1) + "it");
        out.push_back(stem(1) + "et");
        out.push_back(stem(1) + "out");
    }
    if (!plain.empty() && !isVowel(plain.back())) {
        out.push_back(plain + "it");
        out.push_back(plain + "at");
        out.push_back(plain + "ovat");
    }
    return out;
}

// The nominatives a word in a case may come from, with the ending taken
// off, in the order they are tried.
std::vector<std::pair<std::string, std::string_view>> nominatives(const std::string& plain,
                                                                  std::size_t shortestStem) {
    std::vector<std::pair<std::string, std::string_view>> out;
    for (const CaseEnding& c : kCaseEndings) {
        const std::string_view ending = c.ending;
        if (plain.size() < ending.size() + shortestStem ||
            plain.compare(plain.size() - ending.size(), ending.size(), ending) != 0)
            continue;
        const std::string stem = plain.substr(0, plain.size() - ending.size());
        for (std::string_view shape : c.shapes) {
            std::string nominative = stem;
            if (shape == "o>u") {
                const std::size_t o = stem.rfind('o');
                if (o == std::string::npos || o + 3 < stem.size()) continue;
                nominative[o] = 'u';
            } else {
                nominative += shape;
            }
            if (nominative.size() >= 2) out.emplace_back(nominative, ending);
            // The e that the other cases leave out: "orla" orel, "psa" pes.
            const std::size_t n = stem.size();
            if (shape.empty() && n >= 2 && !isVowel(stem[n - 1]) && !isVowel(stem[n - 2]))
                out.emplace_back(stem.substr(0, n - 1) + "e" + stem.substr(n - 1), ending);
        }
    }
    return out;
}

struct Meant {
    explicit Meant(std::string english, bool translated = false, bool dative = false,
                   std::string_view ending = {})
        : english(std::move(english)), translated(translated), dative(dative), ending(ending) {}
    std::string english;
    bool translated = false; // Czech read in English, not an English word typed
    bool dative = false;     // "Joeovi": to Joe
    std::string_view ending; // the case ending taken off ("strážci": "i")
};

// A Czech word of another part of the line.  `verb`: the word may be the
// line's verb.  Nothing when the game has no English for it.
std::optional<Meant> wordInEnglish(const std::string& word, const HelpVocabulary& vocabulary,
                                   bool verb) {
    const std::string plain = withoutAccents(word);
    if (verb) {
        if (auto at = kVerbs.find(plain); at != kVerbs.end()) return Meant{at->second};
        // Without accents a short Czech noun is too often an English slip
        // ("lok" is a gulp in Czech): the dictionary is asked only for a
        // word written with its accents, or for the infinitives of an
        // imperative.
        if (hasCzechLetters(word))
            if (auto english = translated(vocabulary, word, true)) return Meant{*english, true};
        for (const std::string& infinitive : infinitives(plain))
            if (auto english = translated(vocabulary, infinitive, true))
                return Meant{*english, true};
        return std::nullopt;
    }
    if (auto at = kDirectionsCz.find(plain); at != kDirectionsCz.end()) return Meant{at->second};
    if (auto english = translated(vocabulary, word, false)) return Meant{*english, true};
    // A name in a case: "Joea", "Joem", "Joeovi"; then a word in a case:
    // "klíčem", "kufru", "lana"; "nože" from "nůž".
    const auto forms = nominatives(plain, 2);
    for (const auto& [nominative, ending] : forms)
        if (vocabulary.knows(nominative)) return Meant{nominative, true, ending == "ovi", ending};
    for (const auto& [nominative, ending] : forms)
        if (auto english = translated(vocabulary, nominative, false))
            return Meant{*english, true, ending == "ovi", ending};
    // A name or a loan word that is the world's word but for a letter
    // ("salonu" saloon).
    for (const auto& [nominative, ending] : nominatives(plain, 4))
        if (auto near = vocabulary.nearestWord(nominative);
            near && near->sure && near->cost <= 1.0 && !vocabulary.isVerb(near->word))
            return Meant{near->word, true, ending == "ovi", ending};
    return std::nullopt;
}

} // namespace

char plainLetter(unsigned char c) {
    return plainLetters()[c];
}

std::string withoutAccents(std::string_view word) {
    std::string out(word);
    for (char& c : out)
        c = plainLetter(static_cast<unsigned char>(c));
    return out;
}

bool hasCzechLetters(std::string_view text) {
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x80 &&
            plainLetter(static_cast<unsigned char>(c)) != c)
            return true;
    return false;
}

namespace {

// The words that join two commands: "vezmi kufr a jdi na sever".
bool joinsCommands(const std::string& plain) {
    return plain == "a" || plain == "pak" || plain == "potom" || plain == "nebo";
}

// A verb of the Czech table: the word that begins a command.
bool czechVerb(const std::string& word) {
    return kVerbs.count(withoutAccents(word)) > 0;
}

// Where the next command begins after `from`: the word after a joining word
// that a Czech verb follows ("a jdi", "a pak jdi"); words.size() when none.
std::size_t nextCommand(const std::vector<std::string>& words, std::size_t from) {
    for (std::size_t at = from; at + 1 < words.size(); ++at) {
        if (!joinsCommands(withoutAccents(words[at]))) continue;
        std::size_t verb = at + 1;
        if (verb + 1 < words.size() && joinsCommands(withoutAccents(words[verb]))) ++verb;
        if (czechVerb(words[verb])) return at;
    }
    return words.size();
}

// "to", "ho": it, where no word of a thing follows ("vezmi to", "dej mu to",
// "otevři ho"); "to" before a noun is "the".
bool standsForAThing(const std::vector<std::string>& words, std::size_t at, std::size_t end,
                     const std::string& verb) {
    const std::string plain = withoutAccents(words[at]);
    const bool last = at + 1 == end;
    if (plain == "ho" || plain == "jej") return true;
    if (plain == "ji")
        return last && !kGivingVerbs.count(verb) && verb != "say" && verb != "ask" &&
               verb != "talk";
    if (plain != "to") return false;
    if (last || kLittleWords.count(withoutAccents(words[at + 1])) > 0) return true;
    // "dej to Joeovi", "dej to strážci": "to" before the one given to, in
    // the dative, is it.
    const std::string next = withoutAccents(words[at + 1]);
    auto endsWith = [&next](const char* ending) {
        const std::size_t n = std::char_traits<char>::length(ending);
        return next.size() > n + 1 && next.compare(next.size() - n, n, ending) == 0;
    };
    return endsWith("ovi") || endsWith("ci") || endsWith("ici");
}

// The person of the world, here or elsewhere, a noun names ("Joe", "the
// guard"), or 0.
int personOfWorld(const World& world, const Lexicon& lexicon, const std::string& word) {
    const std::optional<std::string> noun = canonicalNoun(lexicon, word);
    if (!noun) return 0;
    const int count =
        std::min<int>(world.state.itemCount, static_cast<int>(world.itemRecords.size()) - 1);
    for (int item = kFirstInventoryItem; item <= count; ++item) {
        const ItemWords& words = world.itemWordsOf(item);
        if (words.isPerson() && words.answersToNoun(*noun)) return item;
    }
    return 0;
}

// The endings of the case that names whom a thing is given ("strážci",
// "Joeovi", "kovbojovi"; "šerifu" is the accusative's "mapu" as well).
bool datives(std::string_view ending) {
    return ending == "ovi" || ending == "i";
}

// One command in Czech, its words from `begin` to `end`.
// `verb`: the English of its first word, where the caller looked it up.
CzechReading readCommand(const std::vector<std::string>& words, std::size_t begin, std::size_t end,
                         const HelpVocabulary& vocabulary, const World& world,
                         const Lexicon& lexicon, std::optional<std::string> verb = std::nullopt) {
    const std::string first = words[begin];
    const std::string firstPlain = withoutAccents(first);
    std::size_t rest = begin + 1;
    const std::string second = begin + 1 < end ? withoutAccents(words[begin + 1]) : "";
    // "kde je šerif": where is the sheriff; "co je v kufru": a look in it.
    if (verb) {
        // looked up already
    } else if (firstPlain == "kde" && begin + 2 < end &&
               (second == "je" || second == "jsou" || second == "najdu" || second == "bydli")) {
        verb = "where is";
        rest = begin + 2;
    } else if (firstPlain == "co" && begin + 3 < end &&
               ((second == "to" && withoutAccents(words[begin + 2]) == "je") ||
                (second == "je" && withoutAccents(words[begin + 2]) == "to"))) {
        // "co to je noviny", "co je to kufr": what is it -> examine.
        verb = "examine";
        rest = begin + 3;
    } else if (firstPlain == "co" && begin + 2 < end && (second == "je" || second == "jsou")) {
        const std::string third = withoutAccents(words[begin + 2]);
        const bool place = third == "v" || third == "ve" || third == "uvnitr" || third == "pod" ||
                           third == "za" || third == "na";
        verb = place ? "look" : "examine";
        rest = begin + 2;
    }
    if (!verb)
        if (auto meant = wordInEnglish(first, vocabulary, true)) verb = meant->english;
    if (!verb) {
        // A command that begins with a direction: "sever", "na sever".
        if (auto at = kDirectionsCz.find(firstPlain); at != kDirectionsCz.end())
            verb = "go " + at->second;
        else
            return CzechReading{{}, first};
    }

    std::vector<std::string> english = splitClause(*verb);
    const std::string verbWord = english.front();
    // The things named, for a command that gives a thing to a person: where
    // each begins in `english` and ends, and whether its Czech names the
    // one it is given to.
    struct Named {
        std::size_t from, to;
        bool recipient;
        bool person;
    };
    std::vector<Named> named;
    bool littleWordBetween = false;
    bool nounPhraseOpen = false; // "the" was put in front of the phrase already
    bool afterAdjective = false;
    bool afterPreposition = false; // "s", "na": a word of place or company before
    for (std::size_t at = rest; at < end; ++at) {
        const std::string& word = words[at];
        const std::string plain = withoutAccents(word);
        if (standsForAThing(words, at, end, verbWord)) {
            named.push_back({english.size(), english.size() + 1, false, false});
            english.push_back("it");
            nounPhraseOpen = afterAdjective = afterPreposition = false;
            continue;
        }
        if (auto little = kLittleWords.find(plain); little != kLittleWords.end()) {
            std::string meant = little->second;
            // "jdi na východ", "jdi do salonu": the way needs no word before it
            // or takes "to"; "zeptej se ho na šerifa": about.
            const bool next = at + 1 < end;
            const std::string nextPlain = next ? withoutAccents(words[at + 1]) : "";
            if ((plain == "na" || plain == "do" || plain == "k" || plain == "ke") &&
                isMovingVerb(verbWord))
                meant = next && kDirectionsCz.count(nextPlain) ? "" : "to";
            if ((plain == "na" || plain == "o") && verbWord == "ask") meant = "about";
            if (plain == "na" && verbWord == "look") meant = "at";
            // "zazvoň na zvon": ring the bell.
            if (plain == "na" && verbWord == "ring") meant = "";
            if ((plain == "s" || plain == "se") && next &&
                (verbWord == "talk" || verbWord == "speak"))
                meant = "to";
            if (plain == "do" && verbWord != "go") meant = "into";
            // "vejdi do salonu": go into the saloon.
            if (plain == "do" && english.size() == 2 && english[0] == "go" && english[1] == "in") {
                english[1] = "into";
                continue;
            }
            nounPhraseOpen = meant == "the" || meant == "my";
            afterAdjective = false;
            if (!meant.empty()) afterPreposition = !nounPhraseOpen;
            if (!meant.empty()) {
                if (!nounPhraseOpen) littleWordBetween = true;
                english.push_back(meant);
            }
            continue;
        }
        // "vyjdi ven": the way is in the verb already.
        if (auto way = kDirectionsCz.find(plain);
            way != kDirectionsCz.end() && english.size() == 2 && english[0] == "go" &&
            (english[1] == way->second || (english[1] == "into" && way->second == "in")))
            continue;
        std::optional<Meant> meant;
        if (vocabulary.knows(word))
            meant = Meant{word}; // a name or an English word
        else
            meant = wordInEnglish(word, vocabulary, false);
        if (!meant) return CzechReading{{}, word};
        const int personItem = personOfWorld(world, lexicon, meant->english);
        const bool person = personItem > 0;
        // A person is named with "the" as the world names them: "the
        // guard", but "Joe".
        const bool byName =
            person && !startsWithNoCase(world.item(personItem).names.definiteName, "the ");
        // "starou mapu": one thing of two words.
        const bool continues =
            afterAdjective && !named.empty() && named.back().to == english.size();
        // The thing begins with the article put before it ("to", "ten").
        const std::size_t from =
            nounPhraseOpen && !afterAdjective ? english.size() - 1 : english.size();
        // "ukaž mapu Joeovi": to Joe; "poděkuj Joeovi": thank Joe.
        const bool toWhom = kGivingVerbs.count(verbWord) || verbWord == "say" ||
                            verbWord == "sell" || verbWord == "throw" || verbWord == "put";
        if (meant->dative && toWhom && english.back() != "to") english.push_back("to");
        // English names a thing with its article: "TAKE THE SUITCASE".
        // A word of two classes is "?" and its sections ("?*n*adj" sheriff,
        // "?*vb*n" map): a noun among them names a thing.
        const std::string wordClass = lexicon.exactClass(meant->english);
        const bool noun = hasSection(wordClass, kClassNoun);
        const bool adjective = !noun && hasSection(wordClass, kClassAdjective);
        const bool thing = noun || adjective;
        // "kopej lopatou", "otevři truhlu páčidlem": with the shovel.
        if (instrumentals(meant->ending) && noun && !person && !afterAdjective &&
            !afterPreposition) {
            english.push_back("with");
            littleWordBetween = true;
        }
        // Words said are said as they stand: "řekni červený kojot".
        if (thing && meant->translated && !nounPhraseOpen && !byName && verbWord != "say" &&
            !isDeterminer(lexicon, english.back()))
            english.push_back("the");
        english.push_back(meant->english);
        const bool recipient = meant->dative || datives(meant->ending);
        if (continues) {
            named.back().to = english.size();
            named.back().recipient = named.back().recipient && recipient;
            named.back().person = named.back().person || person;
        } else {
            named.push_back({from, english.size(), recipient, person});
        }
        afterAdjective = adjective;
        nounPhraseOpen = adjective;
        afterPreposition = false;
    }
    // "hledej pod stolem": English looks under a thing.
    if (english.size() > 1 && english[0] == "search" && english[1] == "under") english[0] = "look";
    // "dej klobouk do kufru", "polož noviny na stůl": a thing given or laid
    // somewhere is put there.
    if ((verbWord == "give" || verbWord == "drop") && littleWordBetween)
        for (std::size_t k = 2; k < english.size(); ++k)
            if (english[k] == "into" || english[k] == "on" || english[k] == "in" ||
                english[k] == "under" || english[k] == "behind") {
                english[0] = "put";
                break;
            }
    // "dej jablko strážci", "dej Joeovi mapu": give the apple to the guard,
    // give the map to Joe.  The one given to is the person, or else the one
    // whose Czech says so while the other's does not.
    if (kGivingVerbs.count(verbWord) && named.size() == 2 && !littleWordBetween &&
        named[0].from == 1 && named[1].from == named[0].to && named[1].to == english.size()) {
        int to = -1;
        if (named[0].person != named[1].person)
            to = named[0].person ? 0 : 1;
        else if (named[0].recipient != named[1].recipient)
            to = named[0].recipient ? 0 : 1;
        if (to >= 0) {
            const Named& person = named[static_cast<std::size_t>(to)];
            const Named& thing = named[static_cast<std::size_t>(1 - to)];
            std::vector<std::string> given = {verbWord};
            given.insert(given.end(), english.begin() + static_cast<std::ptrdiff_t>(thing.from),
                         english.begin() + static_cast<std::ptrdiff_t>(thing.to));
            given.push_back("to");
            for (std::size_t k = person.from; k < person.to; ++k)
                if (english[k] != "to") given.push_back(english[k]);
            english = std::move(given);
        }
    }
    return CzechReading{joinWords(english), {}};
}

} // namespace

std::optional<CzechReading> readCzech(const std::vector<std::string>& words,
                                      const HelpVocabulary& vocabulary, const World& world,
                                      const Lexicon& lexicon) {
    if (words.empty()) return std::nullopt;
    const std::string line = joinWords(words);
    if (auto at = kPhrases.find(withoutAccents(line)); at != kPhrases.end())
        return CzechReading{at->second, {}};
    const std::string& first = words.front();
    // A word of the Czech tables is Czech even where English has it too
    // ("sever"), unless the world knows it.
    const std::string firstPlain = withoutAccents(first);
    const bool tabled = kVerbs.count(firstPlain) || kDirectionsCz.count(firstPlain);
    std::size_t begin = 0;
    std::vector<std::string> english;
    std::optional<std::string> firstVerb;
    if (vocabulary.knows(first) ||
        (!tabled && !hasCzechLetters(first) && vocabulary.isEnglish(first))) {
        // An English first word makes an English line ("take klobouk" is
        // left to the rules and the corrector), unless a Czech command
        // follows it: "take suitcase a jdi na sever".
        begin = nextCommand(words, 1);
        if (begin == words.size()) return std::nullopt;
        english.assign(words.begin(), words.begin() + static_cast<std::ptrdiff_t>(begin));
    } else if (!tabled) {
        // "lok at the map": the rest is English, the first word a slip.
        const bool restEnglish =
            words.size() > 1 && std::all_of(words.begin() + 1, words.end(), [&](const auto& word) {
                return vocabulary.knows(word);
            });
        if (restEnglish && !hasCzechLetters(line)) return std::nullopt;
        // A first word that is neither a Czech command nor written with
        // Czech letters is a slip of an English word: the corrector's.
        const std::string second = words.size() > 2 ? withoutAccents(words[1]) : "";
        const bool question = (firstPlain == "kde" || firstPlain == "co") &&
                              (second == "je" || second == "jsou" || second == "to");
        if (!question)
            if (auto meant = wordInEnglish(first, vocabulary, true)) firstVerb = meant->english;
        if (!question && !firstVerb && !hasCzechLetters(line)) return std::nullopt;
    }
    while (begin < words.size()) {
        // "a", "a pak" between two commands: and.
        while (begin < words.size() && joinsCommands(withoutAccents(words[begin])))
            ++begin;
        if (begin == words.size()) break;
        const std::size_t end = nextCommand(words, begin + 1);
        const CzechReading command =
            readCommand(words, begin, end, vocabulary, world, lexicon,
                        begin == 0 ? std::exchange(firstVerb, std::nullopt) : std::nullopt);
        if (!command.unknownWord.empty()) return command;
        if (!english.empty()) english.push_back("and");
        english.push_back(command.english);
        begin = end;
    }
    return CzechReading{joinWords(english), {}};
}

std::string inEnglishNote(std::string_view english) {
    return " (In English: " + upperCase(english) + ")";
}

std::string writeInEnglishReply(std::string_view word) {
    return "Please write in English. I don't know \"" + std::string(word) + "\".";
}

} // namespace qb::help
