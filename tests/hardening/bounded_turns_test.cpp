// SPDX-License-Identifier: GPL-3.0-or-later
// Before-lines cannot make a turn's work grow without bound: the transcript
// is laid out once per call into the game, and texts added to one reply stop
// at a clear cut.
#include "common/files.h"
#include "engine/game.h"
#include "frontends/text/text_session.h"
#include "model/world_loader.h"
#include "support/scratch_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

fs::path worldWithBeforeLines(const std::vector<std::string>& lines) {
    const fs::path root =
        qb::testing::scratchCopyOfWorld("tests/fixtures/mini-world", "bounded-turns");
    std::vector<std::string> file{"before-lines"};
    file.insert(file.end(), lines.begin(), lines.end());
    file.push_back("!end");
    qb::writeFileAtomic(root / "Quillbrook/data/beforecom.dat", qb::joinLines(file));
    return root;
}

TEST(BoundedTurns, TheTranscriptIsLaidOutOncePerCall) {
    const fs::path root = worldWithBeforeLines(
        {"txt:The wind blows./", "txt:A dog barks./", "txt:The sign creaks./"});
    qb::text::RecordingHost host;
    qb::Game game(qb::loadWorld(root), host, std::make_unique<qb::SeededRandom>(1));
    EXPECT_EQ(game.start().transcriptLayouts, 1);
    for (const char* line : {"look", "", "look and look", "inventory"}) {
        SCOPED_TRACE(line);
        EXPECT_EQ(game.submitCommand(line).transcriptLayouts, 1);
    }
    EXPECT_EQ(game.clickInventory().transcriptLayouts, 1);
    // What was laid out holds everything the before-lines added.
    const auto& lines = game.transcript().lines;
    std::string all;
    for (const auto& line : lines)
        all += line;
    EXPECT_NE(all.find("The sign creaks."), std::string::npos);
}

// An unguarded text line adds its text to the same reply on every empty
// Enter; the reply stops growing at a cut that says so.
TEST(BoundedTurns, AReplyThatKeepsGrowingIsCutOnce) {
    const fs::path root = worldWithBeforeLines(
        {"txt:The wind blows through the empty street and an old sign creaks above me./"});
    qb::text::Session session(root, 1u);
    session.newGame();
    session.submit("look");
    for (int enter = 0; enter < 300; ++enter)
        session.submit("");
    const std::string& reply = session.game().state().historyReplies[0];
    EXPECT_LE(reply.size(), qb::kMaxReplyBytes + std::string(qb::kReplyCut).size() + 3);
    EXPECT_TRUE(reply.ends_with(qb::kReplyCut));
    EXPECT_EQ(reply.find(qb::kReplyCut), reply.size() - std::string(qb::kReplyCut).size());
    // A new command starts a new reply.
    session.submit("look");
    EXPECT_EQ(session.game().state().historyReplies[0].find(qb::kReplyCut), std::string::npos);
}

} // namespace
