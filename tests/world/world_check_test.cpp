// SPDX-License-Identifier: GPL-3.0-or-later
// The world checker on the demo world (clean) and on small broken worlds in
// tests/fixtures/broken-*, each of which must be reported with the right
// file, line and fault.
#include "tools/check/world_check.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using qb::check::Finding;

const fs::path kSource = QUILLBROOK_SOURCE_DIR;

// Joins the findings one to a line, in the order given. It explains a failed check, and some tests
// also search it for a message without caring which finding holds it.
std::string allFindings(const std::vector<Finding>& findings) {
    std::string text;
    for (const auto& f : findings)
        text += f.text() + "\n";
    return text;
}

TEST(WorldCheck, DemoWorldIsClean) {
    const auto findings = qb::check::checkWorld(kSource / "world");
    EXPECT_TRUE(findings.empty()) << allFindings(findings);
}

// One expected finding. A row that gives no severity expects an error, so only the warning rows
// name theirs.
struct BrokenCase {
    const char* fixture;
    const char* file;
    int line;
    // Only a part of the message has to match, so the checker may say more around it.
    const char* messagePart;
    Finding::Severity severity = Finding::Severity::Error;
};
constexpr auto kWarning = Finding::Severity::Warning;

// One row per fault that a fixture carries.
const BrokenCase kBrokenCases[] = {
    {"broken-end-marker", "Quillbrook\\data\\rooms.dat", 3, "end marker \"rm:00\" is missing"},
    {"broken-room-number", "Quillbrook\\data\\rooms.dat", 3,
     "says room \"03\" but stands in position 2"},
    {"broken-exits", "Quillbrook\\data\\rooms.dat", 2,
     "leads north to room 9, which does not exist"},
    {"broken-exits", "Quillbrook\\data\\commands.dat", 3,
     "\"chg:\" moves to room 7, which does not exist"},
    {"broken-exits", "Quillbrook\\data\\rooms.dat", 3, "room 2 is never reached"},
    {"broken-items", "Quillbrook\\data\\items.dat", 2, "has no \"nm3:\""},
    {"broken-items", "Quillbrook\\data\\items.dat", 3,
     "\"gtl:\" leads to room 12, which does not exist"},
    {"broken-tag-in-value", "Quillbrook\\data\\items.dat", 2, "\"exm:\" holds \"loc:\""},
    {"broken-tag-in-value", "Quillbrook\\data\\commands.dat", 3, "\"txt:\" holds \"ap:\""},
    {"broken-vocabulary", "Quillbrook\\data\\WordID.dat", 6,
     "\"box\" stands twice in the section \"*n\""},
    {"broken-vocabulary", "Quillbrook\\data\\items.dat", 2, "begins the noun \"lamp\""},
    {"broken-unreachable", "Quillbrook\\data\\rooms.dat", 4, "map code \"B0\" has no partner"},
    {"broken-unreachable", "Quillbrook\\data\\rooms.dat", 4, "room 3 is never reached"},
    {"broken-verb-group", "Quillbrook\\data\\verbs.dat", 1, "holds 100 verb lines"},
    {"broken-initial-state", "Quillbrook\\data\\initial.dat", 5,
     "counts 3 items, the item file holds 2"},
    {"broken-vocabulary", "Quillbrook\\data\\otherword.dat", 1,
     "\"lant\" is read as the vocabulary word \"lantern\"", kWarning},
    {"broken-map", "Quillbrook\\data\\rooms.dat", 3, "joins north of room 1 to north of room 2",
     kWarning},
    {"broken-map", "Quillbrook\\data\\rooms.dat", 3, "map squares of rooms 1 and 2 overlap",
     kWarning},
};

// A fixture with several faults has several rows and is checked afresh for each. Findings that no
// row names are accepted here; that a fault brings no others with it is tested on its own below.
TEST(WorldCheck, BrokenWorldsReportTheirFaults) {
    for (const auto& c : kBrokenCases) {
        SCOPED_TRACE(c.fixture);
        const auto findings = qb::check::checkWorld(kSource / "tests" / "fixtures" / c.fixture);
        // A warning row can't demand the opposite, because its fixture may hold errors as well:
        // "broken-vocabulary" has rows of both kinds.
        if (c.severity == Finding::Severity::Error) {
            EXPECT_TRUE(qb::check::hasErrors(findings));
        }
        // Severity, file, line and message must all match in the same finding. A right message on
        // the wrong line does not count.
        bool found = false;
        for (const auto& f : findings)
            found = found || (f.severity == c.severity && f.file == c.file && f.line == c.line &&
                              f.message.find(c.messagePart) != std::string::npos);
        EXPECT_TRUE(found) << "expected " << c.file << ":" << c.line << " \"" << c.messagePart
                           << "\"\nfound:\n"
                           << allFindings(findings);
    }
}

// "wind" is a "+" variant of the noun section typed in full: the classifier
// keeps it as typed, so it is an other word although "window" begins with it.
TEST(WorldCheck, ANounVariantTypedInFullIsAnOtherWord) {
    const auto findings =
        qb::check::checkWorld(kSource / "tests" / "fixtures" / "broken-vocabulary");
    for (const auto& f : findings)
        EXPECT_EQ(f.message.find("\"wind\""), std::string::npos) << f.text();
    // The warning about "lant" proves that the vocabulary check did run. Without it, an empty list
    // of findings would pass the loop above.
    EXPECT_NE(allFindings(findings).find("\"lant\" is read as"), std::string::npos);
}

// The checker finds items by the parser's rule: "boxcar" is found through
// the noun "box", which begins it.
TEST(WorldCheck, ANounFoundByItsBeginningIsNoFault) {
    const auto findings =
        qb::check::checkWorld(kSource / "tests" / "fixtures" / "broken-vocabulary");
    for (const auto& f : findings)
        EXPECT_EQ(f.message.find("boxcar"), std::string::npos) << f.text();
}

// A broken world reports only its own fault: no finding that follows from it
// (here: a missing room table must not make every "gtl:" look wrong).
TEST(WorldCheck, AMissingTableDoesNotCascade) {
    const auto findings =
        qb::check::checkWorld(kSource / "tests" / "fixtures" / "broken-end-marker");
    // The count is exact, so a second finding of either severity fails the test. The list is
    // printed to show which one came along.
    ASSERT_EQ(findings.size(), 1u) << allFindings(findings);
}

TEST(WorldCheck, AMissingWorldIsReportedNotThrown) {
    // The folder does not exist. The checker must turn that into findings, since an exception
    // leaving this call would fail the test.
    const auto findings = qb::check::checkWorld(kSource / "tests" / "fixtures" / "no-such-world");
    EXPECT_TRUE(qb::check::hasErrors(findings));
    EXPECT_NE(allFindings(findings).find("items.dat: error: the file is missing"),
              std::string::npos)
        << allFindings(findings);
}

// Runs the checker as a separate program and appends what it prints to the output. Gives its exit
// status, or -1 if the pipe can't be opened or the program did not end by itself, so -1 can't be
// mistaken for a status the tests expect.
int runTool(const fs::path& world, std::string& output) {
    // Both paths are quoted so that blanks in them don't split the arguments. The error stream is
    // joined to the normal one because the pipe carries only the latter.
    const std::string command =
        std::string("\"") + QUILLBROOK_CHECK_TOOL + "\" \"" + world.string() + "\" 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return -1;
    std::array<char, 512> buffer{};
    // A line longer than 511 characters arrives in pieces, which appending puts together again.
    // Reading goes on to the end before the pipe is closed, so the tool can finish writing.
    while (fgets(buffer.data(), buffer.size(), pipe))
        output += buffer.data();
    // pclose gives a wait status, not the exit code itself, so the code has to be taken out of it.
    const int status = pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(WorldCheck, ToolExitStatusFollowsTheErrors) {
    std::string clean, broken, warned;
    EXPECT_EQ(runTool(kSource / "world", clean), 0) << clean;
    EXPECT_NE(clean.find("0 error(s), 0 warning(s)"), std::string::npos) << clean;
    // This fixture has errors, so the status is 1. The text is checked too, because the status
    // alone would not tell which fault was found.
    EXPECT_EQ(runTool(kSource / "tests" / "fixtures" / "broken-exits", broken), 1) << broken;
    EXPECT_NE(broken.find("Quillbrook\\data\\rooms.dat:2: error:"), std::string::npos) << broken;
    // Warnings alone do not fail a world.
    EXPECT_EQ(runTool(kSource / "tests" / "fixtures" / "broken-map", warned), 0) << warned;
    // The two warnings are the two "broken-map" rows of the table above.
    EXPECT_NE(warned.find("0 error(s), 2 warning(s)"), std::string::npos) << warned;
}

} // namespace
