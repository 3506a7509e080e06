// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/word_corrector.h"

#include "engine/czech_reading.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace qb::help {
namespace {

// A spelling of an English sound that a Czech speaker writes another way:
// what was typed, what was meant, and what the slip costs.
struct SoundSpelling {
    std::string_view typed;
    std::string_view meant;
    double cost;
    bool afterConsonant = false; // only where a consonant was typed before
};

// At most three letters typed (the distance looks back no further).
constexpr SoundSpelling kSoundSpellings[] = {
    // vowels and diphthongs
    {"ej", "a", 0.45},
    {"ei", "a", 0.3},
    {"ai", "a", 0.4},
    {"ej", "ai", 0.2},
    {"ej", "ay", 0.3},
    {"ej", "ey", 0.3},
    {"ej", "ei", 0.3},
    {"ei", "ai", 0.3},
    {"ey", "ay", 0.3},
    {"aj", "i", 0.4},
    {"aj", "igh", 0.3},
    {"ajh", "igh", 0.3},
    {"i", "igh", 0.4},
    {"y", "igh", 0.4},
    {"ite", "ight", 0.3},
    {"aj", "y", 0.4},
    {"aj", "ie", 0.3},
    {"aj", "uy", 0.3},
    {"ai", "uy", 0.4},
    {"ai", "i", 0.4},
    {"ou", "o", 0.45},
    {"ou", "ow", 0.3},
    {"ou", "oa", 0.4},
    {"o", "ow", 0.5},
    {"au", "ow", 0.3},
    {"au", "ou", 0.3},
    {"o", "a", 0.5},
    {"a", "o", 0.4},
    {"a", "au", 0.4},
    {"o", "al", 0.4},
    {"u", "o", 0.5},
    {"a", "u", 0.4},
    {"a", "ou", 0.4},
    {"e", "a", 0.5},
    {"e", "ea", 0.5},
    {"ee", "ea", 0.3},
    {"ie", "ea", 0.3},
    {"ie", "ee", 0.3},
    {"ii", "ee", 0.3},
    {"ii", "ea", 0.3},
    {"i", "ee", 0.4},
    {"i", "ea", 0.3},
    {"y", "i", 0.3},
    {"i", "y", 0.3},
    {"ju", "u", 0.3},
    {"yu", "u", 0.3},
    {"u", "oo", 0.2},
    {"u", "ou", 0.4},
    {"u", "oe", 0.4},
    {"er", "ir", 0.5},
    {"er", "ur", 0.5},
    {"er", "re", 0.3},
    // vowels Czech leaves out before r, l and n ("dollr", "litl", "brokn")
    {"r", "er", 0.2, true},
    {"r", "ar", 0.3, true},
    {"r", "or", 0.3, true},
    {"l", "le", 0.2, true},
    {"l", "el", 0.3, true},
    {"l", "al", 0.3, true},
    {"n", "en", 0.3, true},
    // consonants
    {"w", "v", 0.3},
    {"v", "w", 0.3},
    {"w", "wh", 0.3},
    {"v", "wh", 0.4},
    {"j", "y", 0.3},
    {"z", "y", 0.4},
    {"y", "z", 0.4},
    {"j", "g", 0.6},
    {"g", "gu", 0.3},
    {"k", "c", 0.2},
    {"k", "ck", 0.3},
    {"c", "ck", 0.3},
    {"c", "k", 0.4},
    {"ks", "x", 0.3},
    {"cks", "x", 0.3},
    {"kv", "qu", 0.3},
    {"kw", "qu", 0.3},
    // letters English writes and does not say
    {"n", "kn", 0.2},
    {"r", "wr", 0.2},
    {"ku", "qu", 0.3},
    {"you", "u", 0.3},
    {"s", "sh", 0.5},
    {"sch", "sh", 0.3},
    {"c", "ch", 0.5},
    {"s", "c", 0.5},
    {"s", "ce", 0.3},
    {"f", "ph", 0.3},
    {"f", "gh", 0.3},
    {"s", "th", 0.4},
    {"z", "se", 0.3},
    {"d", "th", 0.5},
    {"t", "th", 0.4},
    // letters with accents
    {"\x9a", "sh", 0.2},
    {"\xe8", "ch", 0.2},
    {"\xe8", "tch", 0.2},
    {"\xe8", "dge", 0.3},
    {"\x9a", "ch", 0.5},
    {"\x9e", "s", 0.4},
    {"\x9e", "ge", 0.3},
    {"d\x9e", "j", 0.3},
    {"d\x9e", "g", 0.4},
    {"d\x9e", "dge", 0.2},
    {"\x9er", "sure", 0.3},
    {"\x9an", "tion", 0.2},
    {"\x9an", "sion", 0.3},
    {"\xed", "ee", 0.2},
    {"\xed", "ea", 0.3},
    {"\xfd", "ee", 0.2},
    {"\xfd", "ea", 0.3},
    {"\xfa", "oo", 0.2},
    {"\xf9", "oo", 0.2},
    {"\xfa", "oe", 0.3},
    {"\xf9", "oe", 0.3},
    {"\xf9", "o", 0.4},
    {"\xfa", "o", 0.4},
    {"\xf3", "al", 0.3},
    {"\xe1", "au", 0.3},
    {"\xe1", "a", 0.1},
    {"\xe9", "e", 0.1},
    {"\xec", "e", 0.1},
    {"\xf3", "o", 0.1},
    {"\xf8", "r", 0.2},
    {"\xf2", "n", 0.2},
};

// A long vowel spelt the Czech way before the last consonant is English's
// vowel, consonant and silent e: "tejk" take, "nout" note, "hajd" hide,
// "dajs" dice.  Only at the end of the word.
struct LongVowel {
    std::string_view typed;
    std::string_view meant;
};
constexpr LongVowel kLongVowels[] = {{"ej", "a"}, {"ei", "a"}, {"ai", "a"},   {"ay", "a"},
                                     {"ou", "o"}, {"aj", "i"}, {"\xfa", "u"}, {"you", "u"}};
constexpr double kLongVowelAndE = 0.2;

constexpr double kSubstituted = 1.0;
constexpr double kLongVowelShort = 0.5;
constexpr double kHacekLeftOn = 0.3;
constexpr double kNeighbourKey = 0.6;
constexpr double kOtherVowel = 0.8;
constexpr double kLeftOut = 0.8;  // a letter of the word not typed
constexpr double kPutIn = 0.8;    // a letter typed that the word does not have
constexpr double kDoubling = 0.3; // a doubled letter typed single, or a single one doubled
constexpr double kSilentE = 0.4;  // the final e left out
constexpr double kSwapped = 0.6;
constexpr double kFirstLetter = 0.3;   // a slip seldom touches the first letter
constexpr double kNotAVerbFirst = 0.3; // a clause begins with its verb
constexpr double kClearlyNearer = WordCorrector::kClearMargin;
constexpr double kFarMargin = 0.3;
constexpr double kTwiceAtLeast = 0.25;
constexpr std::size_t kLongest = 24;

// Key positions on the keyboard, the rows shifted as keys are.
struct Key {
    double x = -10, y = -10;
};
std::array<Key, 256> makeKeys() {
    std::array<Key, 256> keys{};
    const std::string_view rows[] = {"qwertyuiop", "asdfghjkl", "zxcvbnm"};
    const double shift[] = {0, 0.25, 0.75};
    for (int r = 0; r < 3; ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            keys[static_cast<unsigned char>(rows[r][c])] = {static_cast<double>(c) + shift[r],
                                                            static_cast<double>(r)};
    return keys;
}
const std::array<Key, 256>& keys() {
    static const std::array<Key, 256> positions = makeKeys();
    return positions;
}

bool neighbourKeys(char a, char b) {
    // A Czech keyboard has y and z the other way round.
    if ((a == 'y' && b == 'z') || (a == 'z' && b == 'y')) return true;
    const Key& p = keys()[static_cast<unsigned char>(a)];
    const Key& q = keys()[static_cast<unsigned char>(b)];
    return std::abs(p.y - q.y) <= 1 && std::abs(p.x - q.x) <= 1.01;
}

bool isVowel(char c) {
    return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u' || c == 'y';
}

double substitutedCost(char typed, char meant) {
    if (typed == meant) return 0;
    const char plainTyped = plainLetter(static_cast<unsigned char>(typed));
    // A háček a Czech keyboard added costs little; a long vowel is another
    // sound ("šút" is shoot rather than shut).
    if (plainTyped == meant) return isVowel(meant) ? kLongVowelShort : kHacekLeftOn;
    if (neighbourKeys(plainTyped, meant)) return kNeighbourKey;
    if (isVowel(plainTyped) && isVowel(meant)) return kOtherVowel;
    return kSubstituted;
}

// Every pair's cost, worked out once.
std::array<std::array<float, 256>, 256> makeSubstitutions() {
    std::array<std::array<float, 256>, 256> costs{};
    for (int a = 0; a < 256; ++a)
        for (int b = 0; b < 256; ++b)
            costs[a][b] =
                static_cast<float>(substitutedCost(static_cast<char>(a), static_cast<char>(b)));
    return costs;
}
// Built on first use, after the letters it reads (czech_reading.cpp).
double substituted(char typed, char meant) {
    static const std::array<std::array<float, 256>, 256> costs = makeSubstitutions();
    return costs[static_cast<unsigned char>(typed)][static_cast<unsigned char>(meant)];
}

// Whether the typed word ends in a long vowel and a consonant that the
// meant word spells with a silent e; its length in letters typed, or 0.
std::size_t longVowelEnd(std::string_view t, std::string_view m) {
    if (m.size() < 3 || m.back() != 'e' || t.size() < 3) return 0;
    const char consonant = t.back();
    if (isVowel(consonant)) return 0;
    for (const LongVowel& v : kLongVowels) {
        const std::size_t k = v.typed.size();
        if (t.size() < k + 1 || t.compare(t.size() - k - 1, k, v.typed) != 0) continue;
        // "...ake" for "...ejk"; "...ice" for "...ajs".
        const std::string_view end = m.substr(m.size() - 3);
        const bool same = end[1] == consonant || (consonant == 's' && end[1] == 'c') ||
                          (consonant == 'k' && end[1] == 'c') ||
                          (consonant == 'z' && end[1] == 's');
        if (same && end[0] == v.meant[0]) return k + 1;
    }
    return 0;
}

// A typed word with the spellings whose typed side ends at each of its
// positions, found once for every candidate it is measured against.
struct TypedWord {
    std::string_view text;
    std::array<std::array<const SoundSpelling*, 12>, kLongest + 1> rules;
    std::array<unsigned char, kLongest + 1> ruleCount{};

    explicit TypedWord(std::string_view t) : text(t) {
        for (const SoundSpelling& s : kSoundSpellings)
            for (std::size_t i = s.typed.size(); i <= t.size(); ++i)
                if (t.compare(i - s.typed.size(), s.typed.size(), s.typed) == 0 &&
                    ruleCount[i] < rules[i].size())
                    rules[i][ruleCount[i]++] = &s;
    }
};

double measure(const TypedWord& typed, std::string_view m, double limit) {
    const std::string_view t = typed.text;
    const std::size_t n = t.size(), w = m.size();
    if (n > kLongest || w > kLongest) return 99;
    const std::size_t longVowel = longVowelEnd(t, m);
    double d[kLongest + 1][kLongest + 1];
    double mins[kLongest + 1];
    for (std::size_t i = 0; i <= n; ++i) {
        double rowMin = 99;
        for (std::size_t j = 0; j <= w; ++j) {
            if (i == 0 && j == 0) {
                d[0][0] = 0;
                rowMin = 0;
                continue;
            }
            double best = 99;
            if (i > 0 && j > 0) {
                const double cost = t[i - 1] == m[j - 1] ? 0 : substituted(t[i - 1], m[j - 1]);
                best =
                    d[i - 1][j - 1] + cost + (i == 1 && j == 1 && cost >= 0.5 ? kFirstLetter : 0);
            }
            if (i > 0) {
                const bool doubled = i > 1 && t[i - 1] == t[i - 2];
                best = std::min(best, d[i - 1][j] + (doubled ? kDoubling : kPutIn) +
                                          (i == 1 ? kFirstLetter : 0));
            }
            if (j > 0) {
                double cost = kLeftOut;
                if (j > 1 && m[j - 1] == m[j - 2])
                    cost = kDoubling;
                else if (j > 1 && m[j - 1] == 'e' && (j == w || (j == w - 1 && m[w - 1] == 's')))
                    cost = kSilentE; // "clos"; "rops", before a plural's s
                best = std::min(best, d[i][j - 1] + cost + (j == 1 ? kFirstLetter : 0));
            }
            if (i > 1 && j > 1 && t[i - 1] == m[j - 2] && t[i - 2] == m[j - 1] &&
                t[i - 1] != t[i - 2])
                best = std::min(best, d[i - 2][j - 2] + kSwapped);
            for (std::size_t r = 0; r < typed.ruleCount[i]; ++r) {
                const SoundSpelling& s = *typed.rules[i][r];
                const std::size_t k = s.meant.size();
                if (s.afterConsonant && (i < 2 || isVowel(t[i - 2]))) continue;
                if (j < k || m[j - 1] != s.meant[k - 1]) continue;
                std::size_t same = 1;
                while (same < k && m[j - 1 - same] == s.meant[k - 1 - same])
                    ++same;
                if (same == k) best = std::min(best, d[i - s.typed.size()][j - k] + s.cost);
            }
            if (longVowel && i == n && j == w)
                best = std::min(best, d[n - longVowel][w - 3] + kLongVowelAndE);
            d[i][j] = best;
            rowMin = std::min(rowMin, best);
        }
        // A spelling reads back at most three typed letters: when three
        // rows are beyond the limit, so is the rest.
        mins[i] = rowMin;
        if (i > 1 && mins[i] > limit && mins[i - 1] > limit && mins[i - 2] > limit) return 99;
    }
    return d[n][w];
}

// The letters of a word as a set.
struct LetterSet {
    std::array<std::uint64_t, 4> bits{};
    void add(char c) {
        const auto u = static_cast<unsigned char>(c);
        bits[u >> 6] |= std::uint64_t{1} << (u & 63);
    }
    bool has(char c) const {
        const auto u = static_cast<unsigned char>(c);
        return (bits[u >> 6] >> (u & 63)) & 1;
    }
    bool meets(const LetterSet& other) const {
        return ((bits[0] & other.bits[0]) | (bits[1] & other.bits[1]) | (bits[2] & other.bits[2]) |
                (bits[3] & other.bits[3])) != 0;
    }
    bool within(const LetterSet& other) const {
        return ((bits[0] & ~other.bits[0]) | (bits[1] & ~other.bits[1]) |
                (bits[2] & ~other.bits[2]) | (bits[3] & ~other.bits[3])) == 0;
    }
};

LetterSet lettersOf(std::string_view word) {
    LetterSet set;
    for (char c : word)
        set.add(c);
    return set;
}

// What the measure of a typed word can cost at least, found without
// measuring: every edit of the measure uses up the typed letters it reads
// (one, none, or the typed side of a spelling), and a typed letter the
// candidate does not have at all is used up by an edit that costs
// something, a share of a spelling's cost at the least.  The sum of those
// least costs is never more than the measure.
class LeastCost {
  public:
    explicit LeastCost(const TypedWord& typed) : t_(typed.text) {
        for (std::size_t p = 0; p < t_.size(); ++p) {
            Letter& letter = letters_[p];
            // Typed where the word has no letter: a letter put in, or a
            // doubled one.
            letter.alone = p > 0 && t_[p] == t_[p - 1] ? kDoubling : kPutIn;
            // Typed for another letter of the word, by what that costs.
            for (int x = 0; x < 256; ++x) {
                if (static_cast<char>(x) == t_[p]) continue;
                const double cost = substituted(t_[p], static_cast<char>(x));
                auto tier =
                    std::find_if(letter.tiers.begin(), letter.tiers.begin() + letter.tierCount,
                                 [&](const Tier& k) { return k.cost == cost; });
                if (tier == letter.tiers.begin() + letter.tierCount) {
                    if (letter.tierCount == letter.tiers.size()) {
                        // More costs than tiers: the letter joins the
                        // cheapest tier, which then costs no more than it.
                        tier = std::min_element(
                            letter.tiers.begin(), letter.tiers.end(),
                            [](const Tier& a, const Tier& b) { return a.cost < b.cost; });
                        tier->cost = std::min(tier->cost, cost);
                    } else {
                        tier->cost = cost;
                        ++letter.tierCount;
                    }
                }
                tier->letters.add(static_cast<char>(x));
            }
            std::sort(letter.tiers.begin(), letter.tiers.begin() + letter.tierCount,
                      [](const Tier& a, const Tier& b) { return a.cost < b.cost; });
        }
        // A spelling read where its typed side ends: a share of its cost for
        // each typed letter, where the word has the letters it means.
        for (std::size_t end = 1; end <= t_.size(); ++end)
            for (std::size_t r = 0; r < typed.ruleCount[end]; ++r) {
                const SoundSpelling& rule = *typed.rules[end][r];
                const std::size_t k = rule.typed.size();
                spellings_.push_back(
                    {end - k, end, rule.cost / static_cast<double>(k), lettersOf(rule.meant)});
            }
    }

    // At least what measure(typed, word) gives; `letters` are the word's.
    // Stops counting past `above`.
    double of(std::string_view word, const LetterSet& letters, double above) const {
        const std::size_t longVowel = longVowelEnd(t_, word);
        double sum = 0;
        for (std::size_t p = 0; p < t_.size(); ++p) {
            if (letters.has(t_[p])) continue;
            const Letter& letter = letters_[p];
            double least = letter.alone;
            for (std::size_t k = 0; k < letter.tierCount && letter.tiers[k].cost < least; ++k)
                if (letter.tiers[k].letters.meets(letters)) {
                    least = letter.tiers[k].cost;
                    break;
                }
            for (const Spelling& s : spellings_) {
                if (p >= s.from && p < s.to && s.share < least && s.meant.within(letters))
                    least = s.share;
            }
            if (longVowel && p + longVowel >= t_.size())
                least = std::min(least, kLongVowelAndE / static_cast<double>(longVowel));
            sum += least;
            if (sum > above) break;
        }
        return sum;
    }

  private:
    struct Tier {
        double cost = 0;
        LetterSet letters;
    };
    struct Letter {
        double alone = 0;
        std::array<Tier, 8> tiers{};
        std::size_t tierCount = 0;
    };
    struct Spelling {
        std::size_t from = 0, to = 0; // the typed letters it reads
        double share = 0;
        LetterSet meant;
    };
    std::string_view t_;
    std::array<Letter, kLongest> letters_{};
    std::vector<Spelling> spellings_;
};

} // namespace

double WordCorrector::reach(std::size_t letters) {
    if (letters <= 2) return 0;
    if (letters == 3) return 1.0;
    if (letters == 4) return 1.6;
    return 2.0;
}

double WordCorrector::distance(std::string_view typed, std::string_view meant, double limit) {
    if (typed.size() > kLongest) return 99;
    return measure(TypedWord(typed), meant, limit);
}

double WordCorrector::leastDistance(std::string_view typed, std::string_view meant) {
    if (typed.size() > kLongest) return 99;
    const TypedWord prepared(typed);
    return LeastCost(prepared).of(meant, lettersOf(meant), 99);
}

WordCorrector::WordCorrector(std::vector<Candidate> candidates) {
    for (Candidate& c : candidates) {
        if (c.word.size() < 2 || c.word.size() > kLongest) continue;
        candidates_.push_back(std::move(c));
    }
    letters_.reserve(candidates_.size());
    for (const Candidate& c : candidates_)
        letters_.push_back(lettersOf(c.word).bits);
}

std::optional<WordCorrector::Result>
WordCorrector::correct(std::string_view typed, bool clauseStart, double farthest) const {
    const double limit = std::min(reach(typed.size()), farthest);
    if (limit <= 0 || typed.size() > kLongest) return std::nullopt;
    const TypedWord prepared(typed);
    const LeastCost least(prepared);
    struct Scored {
        const Candidate* candidate;
        double cost;
    };
    std::vector<Scored> near;
    // A word farther than both the nearest so far plus the clear margin and
    // twice the nearest decides nothing: the measure stops there.  Words of
    // the typed first letter are measured first, as the nearest mostly is one.
    double within = limit;
    auto consider = [&](const Candidate& candidate) {
        const std::size_t size = candidate.word.size();
        // No slip the corrector reads changes the length by more than two,
        // or three in a longer word ("trežr" treasure).
        const std::size_t gap = size > typed.size() ? size - typed.size() : typed.size() - size;
        if (gap > (typed.size() >= 5 ? 3u : 2u)) return;
        const double penalty = clauseStart && !candidate.verb ? kNotAVerbFirst : 0;
        // A word whose least cost is out of reach is not measured (a small
        // margin for the order the two sums add their terms in).
        LetterSet letters;
        letters.bits = letters_[static_cast<std::size_t>(&candidate - candidates_.data())];
        if (least.of(candidate.word, letters, within - penalty + 1e-6) > within - penalty + 1e-6)
            return;
        const double cost = measure(prepared, candidate.word, within - penalty) + penalty;
        if (cost > within) return;
        near.push_back({&candidate, cost});
        within = std::min(within, std::max(cost + kClearlyNearer, 2 * cost) + 1e-6);
    };
    const char first = plainLetter(static_cast<unsigned char>(typed[0]));
    for (const Candidate& candidate : candidates_)
        if (candidate.word[0] == first) consider(candidate);
    for (const Candidate& candidate : candidates_)
        if (candidate.word[0] != first) consider(candidate);
    if (near.empty()) return std::nullopt;
    std::sort(near.begin(), near.end(), [](const Scored& a, const Scored& b) {
        return a.cost < b.cost || (a.cost == b.cost && a.candidate->word < b.candidate->word);
    });
    const Scored& best = near.front();
    auto shares = [&](const Candidate& other) {
        for (const std::string& meaning : other.meanings)
            if (best.candidate->meanings.count(meaning)) return true;
        return false;
    };
    Result result{best.candidate->word, best.cost, true, {}, 0};
    for (std::size_t k = 1; k < near.size(); ++k) {
        if (shares(*near[k].candidate)) continue;
        const double next = near[k].cost;
        // Far slips need a wider margin: two words both a couple of edits
        // away are seldom told apart by a few tenths.
        const double margin = std::max(kClearlyNearer, kFarMargin * best.cost);
        result.sure = next - best.cost >= margin - 1e-9 ||
                      (next >= 2 * best.cost + 1e-9 && next - best.cost >= kTwiceAtLeast - 1e-9);
        result.next = near[k].candidate->word;
        result.nextCost = next;
        break;
    }
    return result;
}

} // namespace qb::help
