// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The verbs the engine answers itself when no command line of the world
// takes a command: moving, going back, going to a known place, taking and
// dropping (one thing or everything), wearing and taking off, examining, the
// inventory and the score, and the commands that open the map, the
// dictionary, the save and load screens and the quit question.
#include "engine/game_host.h"
#include "engine/room_description.h"
#include "language/parser_state.h"
#include "model/world.h"

#include <string>
#include <vector>

namespace qb {

// Verb numbers the built-ins answer.
namespace verbs {
constexpr int kTake = 101;
constexpr int kDrop = 201;
constexpr int kExamine = 301; // without an object: look around
constexpr int kLookAround = 302;
constexpr int kUse = 410; // bare "use" something
constexpr int kWear = 601;
constexpr int kTakeOff = 701;
} // namespace verbs

// The clause looks around the room: "look", or "examine" without an object.
bool looksAround(const ParserState& parser);

// Item 2 stands for "everything" ("take all", "drop everything").
constexpr int kEverythingItem = 2;

// Whole command codes the built-ins answer.  Most have a one-word form (the
// 800s) and a verb-and-object form.
namespace codes {
inline constexpr const char* kInventory = "801";
inline constexpr const char* kTakeInventory = "101001";
inline constexpr const char* kScore = "802";
inline constexpr const char* kScoreWords = "304003";
inline constexpr const char* kMap = "807";
inline constexpr const char* kMapWords = "304005";
inline constexpr const char* kQuit = "806";
inline constexpr const char* kQuitWords = "806004";
inline constexpr const char* kLoad = "803";
inline constexpr const char* kLoadWords = "803004";
inline constexpr const char* kSave = "804";
inline constexpr const char* kSaveWords = "804004";
inline constexpr const char* kDictionary = "808";
// Also a "use" code; it opens only the dictionary, never two screens at once.
inline constexpr const char* kDictionaryWords = "410006";
} // namespace codes

// The command that needs no words and leaves no trace in the transcript
// (the refresh after a load).
inline constexpr const char* kSilentCommandCode = "831";

// Direction codes: 503 up and 504 down (exits 11 and 12), 505 to 514 the
// exits 1 to 10, 515 back.
constexpr int kCodeUp = 503;
constexpr int kCodeDown = 504;
constexpr int kCodeFirstExit = 505;
constexpr int kCodeLastExit = 514;
constexpr int kCodeBack = 515;

// What the built-ins need from the engine around them.
class VerbHooks {
  public:
    virtual ~VerbHooks() = default;
    // Rebuild the room panel (after a thing was taken, dropped or put on).
    virtual void describeRoom() = 0;
    // The player has moved (previousRoom and currentRoom are set).
    virtual void enterRoom() = 0;
    // Write the state file before a screen that reads it opens; false when
    // it could not be written (the screen then stays closed).
    virtual bool writeStateFile() = 0;
    virtual void openMap() = 0;
    virtual void openQuitDialog() = 0;
    virtual void openSaveLoadDialog(SaveLoadMode mode) = 0;
    virtual void openDictionary() = 0;
};

struct BuiltInContext {
    World& world;
    ParserState& parser;  // the analysed command (objects, scopes, code)
    const RoomView& room; // the current room as last described
    bool roomIsDark;
    VerbHooks& hooks;
    bool fellBack = false; // set when the fallback reply answered
};

// The reply for a command no script took: a built-in verb's, or a fallback
// reply when no built-in answers.  " " (one blank) is the reply of a command
// that needs no words (one that opens a screen, and the silent command).
std::string runBuiltInVerb(BuiltInContext& context);

// Names highlighted and joined as the lists of the built-ins join them:
// "!ia lampi!, !ia ropei! and !ia knifei!".
std::string listNames(const std::vector<std::string>& names);

// The inventory sentence (also for the inventory picture of the game screen).
std::string showInventory(World& world);
// "Your score is!i 15i! out of 100, in 42 turns."
std::string showScore(const World& world);

} // namespace qb
