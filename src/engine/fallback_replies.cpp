// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/fallback_replies.h"

#include "common/files.h"
#include "common/numbers.h"
#include "common/paths.h"
#include "common/text.h"
#include "engine/builtin_verbs.h"
#include "engine/room_description.h"
#include "model/world_files.h"

namespace qb {

bool otherWordFound(const World& world, const ParserState& parser) {
    const int nouns = std::min(parser.nounCount, 2);
    if (nouns < 1) return false;
    auto path = resolvePath(world.root, files::kOtherWords);
    auto bytes = path ? readFileBytes(*path) : std::nullopt;
    if (!bytes) return false;
    FieldReader reader(std::move(*bytes), files::kOtherWords);
    while (!reader.atEnd()) {
        const std::string field = reader.readText();
        for (int k = 1; k <= nouns; ++k)
            if (equalsNoCase(field, parser.nounWords[k])) return true;
    }
    return false;
}

std::string withoutArticle(std::string_view text) {
    for (std::string_view article : {"the ", "a ", "an ", "some "})
        if (startsWithNoCase(text, article)) text.remove_prefix(article.size());
    return std::string(text);
}

std::string chooseFallbackReply(World& world, ParserState& p) {
    const bool other = otherWordFound(world, p);
    const int v = p.verbNumber;
    const int item1 = p.objectItems[1];
    const int item2 = p.objectItems[2];
    const std::string& scope1 = p.objectScope[1];
    const std::string& scope2 = p.objectScope[2];
    const bool clear1 = p.objectAmbiguous[1] == 0;
    const bool clear2 = p.objectAmbiguous[2] == 0;
    const bool twoObjects = p.objectCount == 2;
    const Item& first = world.item(item1);
    const Item& second = world.item(item2);
    auto name = [&world](int item) { return world.item(item).names.objectName; };
    auto in = [](const std::string& scope, std::initializer_list<const char*> names) {
        for (const char* n : names)
            if (scope == n) return true;
        return false;
    };
    auto unknownThing = [&in](const std::string& scope) {
        return in(scope, {kScopeNotFound, kScopeNonexistentNoun});
    };
    auto whichOne = [&p](int k) {
        p.objectTexts[k] = withoutArticle(p.objectTexts[k]);
        return "Which " + p.objectTexts[k] + " do you mean? Be more specific.";
    };

    std::string reply = "I don't understand.";
    if (v != kVerbUnknown && item1 != 0) reply = "I can't do that.";
    if (item1 > 0 && scope1 == kScopeElsewhere && clear1) {
        if (other)
            reply = "I can't.";
        else
            reply = "I can't, because " + name(item1) +
                    (first.plural ? " aren't here." : " isn't here.");
    }
    if (v == verbs::kUse && in(scope1, {kScopeHere, kScopeInventory}))
        reply = "Use " + name(item1) + " how? To do what? Please be more specific.";
    if (item2 > 0 && twoObjects && scope2 == kScopeElsewhere && clear2)
        reply = other ? "I can't." : "I can't, because " + name(item2) + " isn't here.";
    if (v == kVerbUnknown && p.objectCount >= 1)
        reply = "Sorry, I don't understand the command at all.";
    if (v == kVerbUnknown && p.objectCount == 0)
        reply = "Sorry, I don't understand that. Maybe if you try different words...";
    if (v == kVerbUnknown && p.objectCount == 1 && item1 > 0)
        reply = "Sorry, I don't understand that. Maybe if you try different words...";
    if (kHeldObjectVerbs.holds(v) && item1 > 0 &&
        world.state.itemLocation[item1] == world.state.currentRoom && first.getMarker &&
        scope1 == kScopeHere && clear1)
        reply = "First, I will have to pick " + name(item1) + " up, I think.";
    if (item2 > 0 && twoObjects && scope2 == kScopeHere && clear2 && second.getMarker)
        reply = "First, I will have to pick " + name(item2) + " up, I think.";
    if (kWearingVerbs.holds(v) && !first.wearMarker && clear1 &&
        in(scope1, {kScopeHere, kScopeInventory}))
        reply = "I can't put " + name(item1) + " on, sorry!";
    if (kTakingOffVerbs.holds(v) && first.wearMarker && clear1 && scope1 != kScopeWorn)
        reply = "I can't take " + name(item1) + " off. I am not wearing " +
                (first.plural ? "them." : "it.");
    if (p.objectAmbiguous[1] == 1 && in(scope1, {kScopeInventory, kScopeHere, kScopeWorn}))
        reply = whichOne(1);
    if (twoObjects && p.objectAmbiguous[2] == 1 &&
        in(scope2, {kScopeInventory, kScopeHere, kScopeWorn}))
        reply = whichOne(2);
    if (v == kVerbGoTo && p.objectAmbiguous[1] == 1) reply = whichOne(1);
    if (unknownThing(scope1)) reply = "I don't know what you're talking about.";
    if (unknownThing(scope2)) reply = "I don't know what you're talking about.";
    if (other && unknownThing(scope1) && v != kVerbUnknown) reply = "I can't.";
    if (other && unknownThing(scope2) && v != kVerbUnknown) reply = "I can't.";
    if (v != kVerbUnknown && item1 == 2) reply = "Please, be more specific.";
    if (other && v == verbs::kExamine) reply = "I can't see anything special.";

    world.actionCounter() = addWithinField(world.actionCounter(), -1);
    return reply;
}

} // namespace qb
