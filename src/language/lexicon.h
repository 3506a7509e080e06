// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The vocabulary (word-class table) and the verb table of a world, indexed
// for the parser.  Every look-up gives exactly what a scan of the table from
// its first line to its end line ("*end") gives; the index only makes it
// fast.  Build it once after the world is loaded: the tables do not change
// while a game runs.  Item records are not indexed here (scripts never
// rewrite them, but the parser reads them from the world all the same).
#include "model/world.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace qb {

class Lexicon {
  public:
    // A lexicon of empty tables (only the end lines).
    Lexicon() : Lexicon(std::vector<std::string>{}, std::vector<std::string>{}) {}
    Lexicon(const std::vector<std::string>& wordTable, const std::vector<std::string>& verbTable);
    explicit Lexicon(const World& world) : Lexicon(world.wordTable, world.verbTable) {}

    // The class a word gets from the exact look-up: the section of every line
    // (a leading "+" removed) that equals it, combined in file order ("*n",
    // "?*vb*n", ...); empty when no line equals it.
    std::string exactClass(std::string_view word) const;

    // The class from every line that begins with `prefix` (the "+" or "*" of
    // a line included), combined in file order; nothing when no line does.
    // (Lines above the first section header add an empty class.)
    std::optional<std::string> prefixClass(std::string_view prefix) const;

    // The abbreviation expansion: every line (its "+" included) that begins
    // with the word while the section equals `wordClass` replaces the word,
    // later lines being compared with the word so replaced.
    std::string expandAbbreviation(std::string_view word, std::string_view wordClass) const;

    // The canonical form of `word` in the sections named `section` ("*n",
    // "*adj"): the first line there that equals it, or that is "+" and the
    // word, gives the nearest plain line at or above it in the section.
    // Nothing when no line matches (or a variant has no plain line above it).
    std::optional<std::string> canonicalForm(std::string_view word, std::string_view section) const;

    // The number of `word` in the first "*prep" section (plain lines counted
    // from 1; a "+" line has the number of the plain lines before it); 0 when
    // it is not there.
    int prepositionNumber(std::string_view word) const;

    // The verb table look-up: the verb number of `phrase` and its head (the
    // verb line of its number); nothing when the phrase is not in the table.
    struct VerbMatch {
        int verbNumber;
        std::string head;
    };
    std::optional<VerbMatch> lookUpVerb(std::string_view phrase) const;

    // The word table with its end line, as the scans see it.
    const std::vector<std::string>& wordLines() const { return wordLines_; }

  private:
    struct WordLine {
        std::string lowered; // the whole line, lower case
        int section;         // index into sectionNames_ of the section it stands in
    };
    std::vector<std::string> wordLines_;
    std::vector<WordLine> words_;
    // Indices into words_ in the order of their lowered lines, so that the
    // lines that begin with a prefix are found without reading them all.
    std::vector<std::uint32_t> byLowered_;
    // The lines of words_ that begin with `lowered`, in file order.
    void linesBeginningWith(const std::string& lowered, std::vector<std::uint32_t>& out) const;
    std::vector<std::string> sectionNames_; // [0] is the empty name before any header
    std::unordered_map<std::string, std::string> exactClasses_;
    // lowered section name -> lowered word -> canonical form
    std::unordered_map<std::string, std::unordered_map<std::string, std::string>> canonical_;
    std::unordered_map<std::string, int> prepositions_;
    std::unordered_map<std::string, std::optional<VerbMatch>> verbs_;
};

} // namespace qb
