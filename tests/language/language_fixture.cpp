// SPDX-License-Identifier: GPL-3.0-or-later
#include "language_fixture.h"

#include "common/record.h"
#include "model/state_changes.h"
#include "model/world_loader.h"

namespace qb::test {

// Builds the world the parser tests share from the fixture's tables and runs typed lines through
// the parser against it. Loading fills the item records, vocabulary and verbs before decodeRecords
// works on them. parse then clears the per-line state, parses, and applies the requested changes,
// so that a test sees the world already updated.
World loadLanguageWorld() {
    const std::filesystem::path root =
        std::filesystem::path(QUILLBROOK_SOURCE_DIR) / "tests" / "fixtures" / "lang";
    World world;
    world.root = root;
    // Items are numbered from 1, so cell 0 gets an empty record; itemCount below leaves it out.
    world.itemRecords.push_back({});
    for (auto& line : readTableFile(root, itemFileRules()))
        world.itemRecords.push_back(line.text);
    for (auto& line : readTableFile(root, wordFileRules()))
        world.wordTable.push_back(line.text);
    for (auto& line : readTableFile(root, verbFileRules()))
        world.verbTable.push_back(line.text);
    world.state.itemCount = static_cast<int>(world.itemRecords.size()) - 1;
    world.state.currentRoom = 1;
    for (int item = 1; item <= world.state.itemCount; ++item) {
        world.state.itemLocation[item] = fieldNumber(world.itemRecords[item], "loc:", 0);
        world.state.itemUnseen[item] = kNeverMentioned;
    }
    decodeRecords(world);
    return world;
}

ParserState& ParserFixture::parse(const std::string& line) {
    clearForTypedInput(state);
    state.workText = line;
    parseCommand(state, world, lexicon, random);
    applyStateChanges(world, state.requestedChanges);
    return state;
}

} // namespace qb::test
