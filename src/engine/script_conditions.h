// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Command lines and before-lines: which line answers a command, and whether
// a line's conditions hold.  The lines come decoded (model/script_records.h);
// the overloads taking a line's text decode it first, for tools and tests.
#include "language/parser_state.h"
#include "model/script_records.h"
#include "model/world.h"

#include <optional>
#include <string>
#include <string_view>

namespace qb {

// What the command under test is: its code, verb and resolved objects.
struct CommandUnderTest {
    std::string_view commandCode;
    int verbNumber = 0;
    int objectItem1 = 0;
    int objectItem2 = 0;
};

// The location of an item cell, or nothing for a number outside the item
// cells (such a subject matches no place).
std::optional<int> itemLocationOf(const World& world, int item);

// The "rgr:" value of the current room's record (0 when it has none).
int currentRoomGroup(const World& world);

// True when one pattern of the line's list matches the command.
bool matchCommandLine(const CommandLine& line, const CommandUnderTest& command, const World& world);
bool matchCommandLine(std::string_view line, const CommandUnderTest& command, const World& world);

// The "con:" conditions.  `testedItemCarried` is cleared first and set when
// a "ri" element found its item carried.  Subjects: an item (1 and up), 0
// the current room, -1 the previous room, -2 the current room's group.  An
// element with "ri", "rm" or "in" and a subject below 1, or with no operator
// at all, does not hold; a subject below -2 with a number is passed over.
bool testConditions(const Conditions& conditions, const World& world, bool& testedItemCarried);
bool testConditions(std::string_view line, const World& world, bool& testedItemCarried);

// Works out the entered code from the analysed sentence (it keeps its value
// when the sentence names none) and applies the line's "cde:" test.
void updateEnteredCode(const ParserState& parser, std::string& enteredCode);
bool codeTestPasses(const CodeTest& test, std::string_view enteredCode);
bool codeTestPasses(std::string_view line, std::string_view enteredCode);
bool isNumericCode(std::string_view code);

// "rbt:" (room visited) and "rbtx" (room never visited), when the line has them.
bool visitTestsHold(const VisitTests& tests, const World& world);
bool visitTestsHold(std::string_view line, const World& world);

// The first command line that matches the command and whose conditions, code
// test and visit tests hold; -1 when there is none.  Updates enteredCode and
// testedItemCarried as the tests go.
int findCommandLine(const World& world, const ParserState& parser, std::string& enteredCode,
                    bool& testedItemCarried);

// A before-line fires when its conditions and visit tests hold.
bool beforeLineFires(const BeforeLine& line, const World& world, bool& testedItemCarried);

} // namespace qb
