/*
 * Tells the engine under which names the fields of the server rules are stored in content and
 * which lower limits some of them have. Once the single fields are described, a check across them
 * builds a `Design` from the rules and the tables they refer to, and runs `CheckDesign` on it.
 * Faults thus show up when the content is checked rather than during play.
 */
#include "server/game/ServerRules.h"

#include "server/game/Design.h"

namespace VEK::Pelora::LocalServer {

using Engine::AtLeast;
using Engine::Type;

void ServerRules::Well::Describe(Type<Well>& type) {
    type.Field("buildingId", &Well::buildingId)
        .Field("resourceId", &Well::resourceId)
        .Field("tickDuration", &Well::tickDuration)
        .Field("waterPerTick", &Well::waterPerTick, AtLeast(0))
        .Field("maxStoredWater", &Well::maxStoredWater, AtLeast(0));
}

// Picks the member by name and writes the value as it is. An unknown name changes nothing and
// returns false. The names here must stay in step with `kNumbers`, which tells others what can be
// set.
bool ServerRules::Well::Set(const std::string& name, int value) {
    int* number = name == "tickDuration"     ? &tickDuration
                  : name == "waterPerTick"   ? &waterPerTick
                  : name == "maxStoredWater" ? &maxStoredWater
                                             : nullptr;
    if (number) *number = value;
    return number != nullptr;
}

void ServerRules::FieldGoal::Describe(Type<FieldGoal>& type) {
    type.Field("taskId", &FieldGoal::taskId).Field("status", &FieldGoal::status);
}

void ServerRules::UpgradeGoal::Describe(Type<UpgradeGoal>& type) {
    type.Field("taskId", &UpgradeGoal::taskId)
        .Field("buildingId", &UpgradeGoal::buildingId)
        .Field("level", &UpgradeGoal::level, AtLeast(1));
}

void ServerRules::Rival::Describe(Type<Rival>& type) {
    type.Field("name", &Rival::name).Field("xp", &Rival::xp, AtLeast(0));
}

void ServerRules::Describe(Type<ServerRules>& type) {
    type.Field("balancing", &ServerRules::balancing)
        .Field("startingItems", &ServerRules::startingItems)
        .Field("startingStickerIds", &ServerRules::startingStickerIds)
        .Field("startingBuildingIds", &ServerRules::startingBuildingIds)
        .Field("startingDaytime", &ServerRules::startingDaytime, AtLeast(0))
        .Field("drops", &ServerRules::drops)
        .Field("rewateringInterval", &ServerRules::rewateringInterval, AtLeast(1))
        .Field("wells", &ServerRules::wells)
        .Field("fieldGoals", &ServerRules::fieldGoals)
        .Field("upgradeGoals", &ServerRules::upgradeGoals)
        .Field("shortestName", &ServerRules::shortestName, AtLeast(1))
        .Field("longestName", &ServerRules::longestName)
        .Field("blockedNames", &ServerRules::blockedNames)
        .Field("rivals", &ServerRules::rivals)
        .CheckAcross([](ServerRules& rules, Engine::ContentCheck& check) {
            // The tables cannot be checked by a list of them that is faulty; its own check says so.
            if (std::string fault; !rules.balancing->IsAssetValid(fault)) return;
            // The design is built just for the check and then thrown away; what counts is whether
            // building or checking it throws.
            try {
                CheckDesign(Design(rules));
            } catch (const Engine::ContentError&) {
                // This handler has to stand before the general one, which passes on nothing but
                // the message and would lose the record.
                throw;  // it names the record at fault
            } catch (const std::exception& error) {
                // Other exceptions carry no record, so their text is reported as a failure of the
                // rules as a whole.
                check.Fail(error.what());
            }
        });
}

}  // namespace VEK::Pelora::LocalServer
