// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/learner_help_words.h"

#include "common/text.h"
#include "engine/learner_help_people.h"
#include "engine/learner_help_phrases.h"
#include "language/parser_state.h"

#include <algorithm>
#include <set>

namespace qb::help {

// The words of a clause, lower case, at most the rules' kMaxWords.
std::vector<std::string> splitClause(std::string_view clause) {
    std::vector<std::string> words;
    std::string word;
    for (char c : clause) {
        if (c == ' ' || c == '\t' || c == ':' || c == ';') {
            if (!word.empty()) words.push_back(lowerCase(word));
            word.clear();
            if (words.size() == static_cast<std::size_t>(kMaxWords)) break;
        } else {
            word.push_back(c);
        }
    }
    if (!word.empty() && words.size() < static_cast<std::size_t>(kMaxWords))
        words.push_back(lowerCase(word));
    // End punctuation belongs to no word.
    while (!words.empty()) {
        std::string& last = words.back();
        while (!last.empty() && (last.back() == '.' || last.back() == '?' || last.back() == '!'))
            last.pop_back();
        if (!last.empty()) break;
        words.pop_back();
    }
    return words;
}

std::string joinWords(const std::vector<std::string>& words, std::size_t from, std::size_t to) {
    std::string out;
    to = std::min(to, words.size());
    for (std::size_t i = from; i < to; ++i) {
        if (!out.empty()) out += ' ';
        out += words[i];
    }
    return out;
}

bool isDeterminer(const Lexicon& lexicon, const std::string& word) {
    return equalsNoCase(lexicon.exactClass(word), kClassDeterminer);
}

bool hasVerb(const std::vector<std::string>& words, const Lexicon& lexicon) {
    for (const std::string& word : words)
        if (equalsNoCase(lexicon.exactClass(word), kClassVerb)) return true;
    return false;
}

// Short forms, with or without the apostrophe: "whats in the box",
// "where's the sheriff" -> "what is in the box", "where is the sheriff".
std::optional<std::vector<std::string>> shortFormsWritten(const std::vector<std::string>& words) {
    std::vector<std::string> changed;
    bool found = false;
    for (const std::string& word : words) {
        const auto at = kShortForms.find(word);
        found = found || at != kShortForms.end();
        changed.push_back(at == kShortForms.end() ? word : at->second);
    }
    if (!found) return std::nullopt;
    return splitClause(joinWords(changed));
}

namespace {

bool isVerb(const Lexicon& lexicon, const std::string& word) {
    return lexicon.lookUpVerb(word).has_value() ||
           equalsNoCase(lexicon.exactClass(word), kClassVerb);
}

// The verbs `form` may be a form of: an irregular past, or a regular -ing or
// -ed form ("going", "putting", "closed", "dropped", "tried").
std::vector<std::string> baseForms(const std::string& form) {
    std::vector<std::string> bases;
    if (const auto at = kPastForms.find(form); at != kPastForms.end()) bases.push_back(at->second);
    auto withStem = [&bases](const std::string& stem) {
        if (stem.size() < 2) return;
        bases.push_back(stem);
        bases.push_back(stem + "e");
        const std::size_t n = stem.size();
        if (n >= 3 && stem[n - 1] == stem[n - 2]) bases.push_back(stem.substr(0, n - 1));
    };
    if (form.size() > 4 && endsWithNoCase(form, "ing")) withStem(form.substr(0, form.size() - 3));
    if (form.size() > 3 && endsWithNoCase(form, "ied"))
        bases.push_back(form.substr(0, form.size() - 3) + "y");
    else if (form.size() > 3 && endsWithNoCase(form, "ed"))
        withStem(form.substr(0, form.size() - 2));
    return bases;
}

} // namespace

std::optional<std::vector<std::string>>
withoutFrameBeforeVerb(const std::vector<std::string>& words) {
    for (const PoliteFrame& frame : kPoliteFrames) {
        const std::size_t n = frame.words.size();
        if (frame.asksForAThing || words.size() <= n ||
            !std::equal(frame.words.begin(), frame.words.end(), words.begin()))
            continue;
        return std::vector<std::string>(words.begin() + static_cast<long>(n), words.end());
    }
    return std::nullopt;
}

std::optional<std::vector<std::string>> withoutChat(const std::vector<std::string>& words) {
    std::size_t from = 0, to = words.size();
    while (from < to) {
        if (from + 1 < to && words[from] == "excuse" && words[from + 1] == "me")
            from += 2;
        else if (kChatWords.count(words[from]))
            ++from;
        else
            break;
    }
    while (to > from && kChatWords.count(words[to - 1]))
        --to;
    if (from == 0 && to == words.size()) return std::nullopt;
    // Talk alone, or with "please" only ("excuse me please"): no command in it.
    if (from == to || (to == from + 1 && words[from] == "please")) return std::nullopt;
    return std::vector<std::string>(words.begin() + static_cast<long>(from),
                                    words.begin() + static_cast<long>(to));
}

std::optional<std::vector<std::string>>
withoutTrailingAdjunct(const std::vector<std::string>& words, const Lexicon& lexicon) {
    for (std::size_t at = 2; at < words.size(); ++at) {
        // The purpose: "go back to the canyon to find the bandits", "climb
        // up on the hill to look around"; "take the newspaper for the
        // sheriff".
        const bool toDo =
            words[at] == "to" && at + 1 < words.size() && words[0] != "i" &&
            isVerb(lexicon, words[0]) && isVerb(lexicon, words[at + 1]) &&
            !isDeterminer(lexicon, words[at + 1]) && !kWaysIn.count(words[at + 1]) &&
            std::find(kDirections.begin(), kDirections.end(), words[at + 1]) == kDirections.end();
        const bool forSomebody = words[at] == "for" && words.size() - at <= 4;
        if (toDo || forSomebody)
            return std::vector<std::string>(words.begin(), words.begin() + static_cast<long>(at));
        for (const std::vector<std::string>& adjunct : kTrailingAdjuncts) {
            // "because ..." takes the rest of the sentence with it; the
            // others end it.
            const bool reason = adjunct.size() == 1;
            if (!reason && at + adjunct.size() != words.size()) continue;
            if (at + adjunct.size() > words.size() ||
                !std::equal(adjunct.begin(), adjunct.end(), words.begin() + static_cast<long>(at)))
                continue;
            return std::vector<std::string>(words.begin(), words.begin() + static_cast<long>(at));
        }
    }
    return std::nullopt;
}

std::optional<std::vector<std::string>> withoutRemarkBefore(const std::vector<std::string>& words,
                                                            const Lexicon& lexicon) {
    bool feeling = false;
    for (std::size_t at = 0; at < words.size(); ++at) {
        const std::string& word = words[at];
        if (feeling && at > 0 && isVerb(lexicon, word) && !kRemarkFillers.count(word))
            return std::vector<std::string>(words.begin() + static_cast<long>(at), words.end());
        if (kRemarkFeelings.count(word))
            feeling = true;
        else if (!kRemarkFillers.count(word) && !kChatWords.count(word))
            return std::nullopt;
    }
    return std::nullopt;
}

std::optional<std::vector<std::string>>
withoutGreetingAndName(const std::vector<std::string>& words, const World& world,
                       const Lexicon& lexicon) {
    if (words.size() < 3 || !kGreetingWords.count(words[0])) return std::nullopt;
    std::size_t at = 1;
    while (at < words.size() && kTitles.count(words[at]))
        ++at;
    if (at + 1 >= words.size() || personNamed(world, lexicon, words[at]) == 0) return std::nullopt;
    return std::vector<std::string>(words.begin() + static_cast<long>(at) + 1, words.end());
}

bool meansAgain(std::string_view line) {
    std::vector<std::string> words = splitClause(line);
    if (auto bare = withoutChat(words)) words = *bare;
    while (!words.empty() && words.back() == "please")
        words.pop_back();
    if (!words.empty() && words.front() == "i") words.erase(words.begin());
    return kAgainPhrases.count(joinWords(words)) > 0;
}

std::string greetingJoined(const std::string& sentence) {
    const std::size_t comma = sentence.find(',');
    if (comma == std::string::npos) return sentence;
    if (!kGreetingPhrases.count(joinWords(splitClause(sentence.substr(0, comma))))) return sentence;
    const std::string rest = sentence.substr(comma + 1);
    const std::size_t next = rest.find_first_of(",.!?");
    const std::vector<std::string> name = splitClause(rest.substr(0, next));
    if (name.empty() || name.size() > 3) return sentence;
    return sentence.substr(0, comma) + rest;
}

bool withoutLeadingAnd(std::string& sentence) {
    const std::vector<std::string> words = splitClause(sentence);
    std::size_t drop = 0;
    while (drop < words.size() && (words[drop] == "and" || words[drop] == "then"))
        ++drop;
    if (drop == 0 || drop == words.size()) return false;
    // The words as typed after the conjunctions, end punctuation kept.
    std::size_t at = 0;
    for (std::size_t k = 0; k < drop; ++k) {
        at = sentence.find_first_not_of(" \t,", at);
        at = sentence.find_first_of(" \t,", at);
    }
    sentence = std::string(trim(std::string_view(sentence).substr(at)));
    return true;
}

std::string withoutAddress(const std::string& sentence) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = sentence.find(',', start);
        parts.push_back(sentence.substr(start, comma == std::string::npos ? comma : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    if (parts.size() < 2) return sentence;
    auto addressOnly = [](const std::string& part) {
        const std::vector<std::string> words = splitClause(part);
        return !words.empty() && std::all_of(words.begin(), words.end(), [](const auto& word) {
            return kAddressWords.count(word) > 0;
        });
    };
    std::size_t from = 0, to = parts.size();
    while (from < to && addressOnly(parts[from]))
        ++from;
    while (to > from && addressOnly(parts[to - 1]))
        --to;
    if (from == to || (from == 0 && to == parts.size())) return sentence;
    std::string out;
    for (std::size_t at = from; at < to; ++at)
        out += (at > from ? "," : "") + parts[at];
    // A sentence's end stays with it ("..., sir?").
    const std::size_t end = sentence.find_last_not_of(" \t");
    if (to < parts.size() && end != std::string::npos &&
        (sentence[end] == '?' || sentence[end] == '!' || sentence[end] == '.'))
        out += sentence[end];
    return std::string(trim(out));
}

std::optional<std::vector<std::string>> presentTense(const std::vector<std::string>& words,
                                                     const Lexicon& lexicon) {
    std::vector<std::string> changed = words;
    // "am going out": the form of "be" goes with the -ing form.
    // "keep going east": on with the -ing form too.
    if (changed.size() > 1 && (kBeForms.count(changed[0]) || changed[0] == "keep") &&
        endsWithNoCase(changed[1], "ing"))
        changed.erase(changed.begin());
    // "have found a note": the form of "have" goes with the past form.
    else if (changed.size() > 1 && kHaveForms.count(changed[0]) && !isVerb(lexicon, changed[1]) &&
             !baseForms(changed[1]).empty())
        changed.erase(changed.begin());
    if (changed.empty() || isVerb(lexicon, changed[0])) return std::nullopt;
    for (const std::string& base : baseForms(changed[0])) {
        if (!isVerb(lexicon, base)) continue;
        changed[0] = base;
        return changed;
    }
    return std::nullopt;
}

// True when `typed` is `word` with one letter changed, missing or extra, or
// two neighbouring letters swapped.
bool oneSlipApart(const std::string& typed, const std::string& word) {
    if (typed == word) return false;
    const std::size_t n = typed.size(), m = word.size();
    if (n == m) {
        std::size_t first = 0;
        while (typed[first] == word[first])
            ++first;
        if (typed.compare(first + 1, std::string::npos, word, first + 1) == 0) return true;
        return first + 1 < n && typed[first] == word[first + 1] &&
               typed[first + 1] == word[first] &&
               typed.compare(first + 2, std::string::npos, word, first + 2) == 0;
    }
    const std::string& longer = n > m ? typed : word;
    const std::string& shorter = n > m ? word : typed;
    if (longer.size() != shorter.size() + 1) return false;
    for (std::size_t skip = 0; skip < longer.size(); ++skip)
        if (longer.compare(0, skip, shorter, 0, skip) == 0 &&
            longer.compare(skip + 1, std::string::npos, shorter, skip) == 0)
            return true;
    return false;
}

// The part of a clause the rules read: its first kMaxWords words (a comma
// is one word more, as the rules read it as " and").  The help reads no
// further, so no line makes it work longer than a line of that many words.
std::string_view withinRulesCaps(std::string_view clause) {
    int words = 0;
    bool inWord = false;
    for (std::size_t at = 0; at < clause.size(); ++at) {
        const char c = clause[at];
        const bool blank = c == ' ' || c == '\t';
        if (!blank && !inWord && ++words > kMaxWords) return clause.substr(0, at);
        inWord = !blank && c != ',';
        if (c == ',' && ++words > kMaxWords) return clause.substr(0, at);
    }
    return clause;
}

// Where the first of several sentences ends ("Thank you, Pete. Where is
// the gold?"): the position of its full stop, question or exclamation mark,
// or npos.
std::size_t firstSentenceEnd(std::string_view clause) {
    for (std::size_t at = 0; at + 1 < clause.size(); ++at) {
        if (clause[at] != '.' && clause[at] != '?' && clause[at] != '!') continue;
        if (clause[at + 1] != ' ') continue;
        if (trim(clause.substr(at + 1)).empty()) return std::string_view::npos;
        return at;
    }
    return std::string_view::npos;
}

// The words of a clause up to its first conjunction or comma, lower case,
// without end punctuation.
std::vector<std::string> clauseWords(std::string_view clause, const Lexicon& lexicon) {
    std::vector<std::string> words;
    for (std::string& word : splitClause(clause)) {
        const std::size_t comma = word.find(',');
        if (comma != std::string::npos) word.resize(comma);
        if (equalsNoCase(lexicon.exactClass(word), kClassConjunction)) break;
        if (!word.empty()) words.push_back(std::move(word));
        if (comma != std::string::npos) break;
    }
    return words;
}

} // namespace qb::help
