// SPDX-License-Identifier: GPL-3.0-or-later
// The author's readability check: how texts are cut into sentences and
// words, which words count as common, and what it reports on a small world
// (tests/fixtures/readability) and through the tool's --readability.
#include "tools/check/readability.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using qb::check::CommonWords;

const fs::path kFixture = fs::path(QUILLBROOK_SOURCE_DIR) / "tests" / "fixtures" / "readability";

using Sentences = std::vector<std::vector<std::string>>;

TEST(Readability, TextsAreCutIntoSentencesAndWords) {
    const struct {
        const char* text;
        Sentences sentences;
    } cases[] = {
        {"One. Two!", {{"One"}, {"Two"}}},
        // Speech: a "!" or "." before the closing quote ends a sentence.
        {"\"Stop, stranger!\" says the guard.", {{"Stop", "stranger"}, {"says", "the", "guard"}}},
        {"Wait... Nothing.", {{"Wait"}, {"Nothing"}}},
        // A full stop inside a word or number does not end the sentence.
        {"It costs 1.5 dollars.", {{"It", "costs", "1", "5", "dollars"}}},
        // Markup: "!p" breaks, "!i" ... "i!" is dropped, "<...>" is hidden;
        // an "i!" that closes nothing is text ("Hi!").
        {"!pPartner, we did it!!pVICTORY", {{"Partner", "we", "did", "it"}, {"VICTORY"}}},
        {"I see !ia lampi!.<hidden words> Hi! Go.", {{"I", "see", "a", "lamp"}, {"Hi"}, {"Go"}}},
        // Apostrophes and hyphens inside a word belong to it; quotes in
        // single marks do not.
        {"Joe's well-known 'coffee' isn't bad.",
         {{"Joe's", "well-known", "coffee", "isn't", "bad"}}},
        {"", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(qb::check::splitSentences(c.text), c.sentences);
    }
}

TEST(Readability, InflectedFormsAndFunctionWordsAreCommon) {
    const CommonWords common =
        CommonWords::fromRanking({"box", "stop", "happy", "run", "go", "late", "zebra"}, 6);
    for (const char* w : {"box", "boxes", "stopped", "stopping", "happily", "happier", "running",
                          "goes", "later", "would", "the", "nobody"})
        EXPECT_TRUE(common.contains(w)) << w;
    // "zebra" ranks seventh of a list of six; "went" needs the exception lists.
    for (const char* w : {"zebra", "zebras", "went", "frobnicator"})
        EXPECT_FALSE(common.contains(w)) << w;
}

class FakeDictionary final : public qb::check::EntryFinder {
  public:
    bool hasEntry(const std::string& word) const override { return word == "table"; }
};

TEST(Readability, SmallWorldGivesItsWarningsAndFigures) {
    const auto common = CommonWords::fromWordNet(kFixture / "frequencies.txt", 3000);
    ASSERT_TRUE(common.has_value());
    FakeDictionary dictionary;
    qb::check::ReadabilityOptions options;
    options.common = &*common;
    options.dictionary = &dictionary;
    qb::check::ReadabilityFigures figures;
    const auto findings = qb::check::checkReadability(kFixture, options, &figures);

    std::set<std::string> texts;
    for (const auto& f : findings) {
        EXPECT_EQ(f.severity, qb::check::Finding::Severity::Warning);
        texts.insert(f.text());
    }
    const std::set<std::string> expected = {
        "Quillbrook\\data\\rooms.dat:2: warning: a sentence of 22 words (more than 15): \"I am "
        "back in the hall of Castle Zorbek and this sentence has far too many words for a "
        "beginner to read\"",
        "Quillbrook\\data\\commands.dat:3: warning: \"frobnicator\" is not among the 3000 most "
        "common English words, and the dictionary has no entry for it"};
    EXPECT_EQ(texts, expected);

    // The two items share one text; the comment line is not read; "Castle"
    // and "Zorbek" are names; "table" is uncommon but explained.
    EXPECT_EQ(figures.texts, 5);
    EXPECT_EQ(figures.sentences, 10);
    EXPECT_EQ(figures.longSentences, 1);
    EXPECT_EQ(figures.uncommonWords, 2);
    EXPECT_EQ(figures.uncommonWithoutEntry, 1);
    EXPECT_EQ(figures.summary(options),
              "readability: 10 sentences in 5 texts, 1 over 15 words; " +
                  std::to_string(figures.words) +
                  " different words, 2 outside the 3000 most common English words, 1 of them "
                  "without a dictionary entry");
}

TEST(Readability, MissingFrequencyListGivesNothing) {
    EXPECT_FALSE(CommonWords::fromWordNet(kFixture / "no-such-list", 3000).has_value());
}

std::string runTool(const std::string& arguments, int& status) {
    const std::string command =
        std::string("\"") + QUILLBROOK_CHECK_TOOL + "\" " + arguments + " 2>&1";
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return output;
    std::array<char, 512> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe))
        output += buffer.data();
    const int raw = pclose(pipe);
    status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return output;
}

// The check is off unless asked for, and its warnings never fail a world;
// the tool looks words up in a real dictionary data set.
TEST(Readability, ToolMeasuresOnlyWhenAsked) {
    const std::string world = "\"" + kFixture.string() + "\"";
    int status = -1;
    const std::string plain = runTool(world, status);
    EXPECT_EQ(plain.find("readability:"), std::string::npos) << plain;
    EXPECT_EQ(plain.find("a sentence of"), std::string::npos) << plain;

    const fs::path dict =
        fs::path(QUILLBROOK_SOURCE_DIR) / "tests" / "fixtures" / "dict" / "Dictionary";
    const std::string measured =
        runTool("--readability --frequencies \"" + (kFixture / "frequencies.txt").string() +
                    "\" --dictionary \"" + dict.string() + "\" " + world,
                status);
    EXPECT_NE(measured.find("rooms.dat:2: warning: a sentence of 22 words"), std::string::npos)
        << measured;
    EXPECT_NE(measured.find("\"frobnicator\" is not among"), std::string::npos) << measured;
    EXPECT_EQ(measured.find("\"table\" is not among"), std::string::npos) << measured;
    EXPECT_NE(measured.find("1 of them without a dictionary entry"), std::string::npos) << measured;

    runTool("--readability --dictionary /no/such/folder " + world, status);
    EXPECT_EQ(status, 2);
}

} // namespace
