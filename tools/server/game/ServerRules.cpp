#include "server/game/ServerRules.h"

#include "server/game/Design.h"

namespace VEK::Pelora::LocalServer {

using Engine::Type;

void ServerRules::Well::Describe(Type<Well>& type) {
    type.Field("buildingId", &Well::buildingId)
        .Field("resourceId", &Well::resourceId)
        .Field("tickDuration", &Well::tickDuration)
        .Field("waterPerTick", &Well::waterPerTick)
        .Field("maxStoredWater", &Well::maxStoredWater);
}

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
        .Field("level", &UpgradeGoal::level);
}

void ServerRules::Rival::Describe(Type<Rival>& type) {
    type.Field("name", &Rival::name).Field("xp", &Rival::xp);
}

void ServerRules::Describe(Type<ServerRules>& type) {
    type.Field("balancing", &ServerRules::balancing)
        .Field("startingItems", &ServerRules::startingItems)
        .Field("startingStickerIds", &ServerRules::startingStickerIds)
        .Field("startingBuildingIds", &ServerRules::startingBuildingIds)
        .Field("startingDaytime", &ServerRules::startingDaytime)
        .Field("drops", &ServerRules::drops)
        .Field("rewateringInterval", &ServerRules::rewateringInterval)
        .Field("wells", &ServerRules::wells)
        .Field("fieldGoals", &ServerRules::fieldGoals)
        .Field("upgradeGoals", &ServerRules::upgradeGoals)
        .Field("shortestName", &ServerRules::shortestName)
        .Field("longestName", &ServerRules::longestName)
        .Field("blockedNames", &ServerRules::blockedNames)
        .Field("rivals", &ServerRules::rivals)
        .Check([](ServerRules& rules, Engine::ContentCheck& check) {
            try {
                CheckDesign(Design(rules));
            } catch (const Engine::ContentError&) {
                throw;  // it names the record at fault
            } catch (const std::exception& error) {
                check.Fail(error.what());
            }
        });
}

}  // namespace VEK::Pelora::LocalServer
