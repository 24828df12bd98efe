/*
 * Keeps the player's scene, position and rotation as JSON text in the save store. The initializer
 * makes the service, which checks the services it needs, reads the stored text and then listens
 * for the application leaving the foreground. Each write refreshes the copy in memory together
 * with the store, so the getter agrees with what was last saved.
 */
#include "world/spawning/CharacterPositionSyncService.h"

#include <cmath>

#include "app/api/IApplicationLifecycleService.h"
#include "app/api/ISaveService.h"
#include "app/api/Log.h"
#include "app/api/Toolbox.h"
#include "engine/core/Strings.h"
#include "engine/system/Json.h"
#include "world/api/ISceneService.h"

namespace VEK::Pelora {

namespace {

Json ToJson(Vector3 vector) {
    return Json::Object().Set("x", vector.x).Set("y", vector.y).Set("z", vector.z);
}

Vector3 ToVector(const Json& json) {
    const Vector3 vector{json["x"].AsFloat(), json["y"].AsFloat(), json["z"].AsFloat()};
    // One NaN or infinity spoils the sum, and opposite infinities add up to NaN, so one test
    // covers all three. Finite values whose sum overflows are refused too.
    if (!std::isfinite(vector.x + vector.y + vector.z)) throw JsonError("The saved position is out of range");
    return vector;
}

template <class Service>
std::string LineIfMissing(const std::string& name) {
    return Toolbox::Get<Service>() ? "" : name + " - NULL\n";
}

}  // namespace

std::string CharacterPositionSyncService::Initialize() {
    const std::string missing =
        LineIfMissing<ISaveService>("_saveService") + LineIfMissing<ISaveKeyService>("_saveKeyService") +
        LineIfMissing<ISceneService>("_sceneService") + LineIfMissing<IEventsDispatcher>("eventsDispatcher");
    if (!missing.empty())
        return "Error initializing CharacterPositionSyncService, one of the required services is null:\n" + missing;
    Read();
    Toolbox::Get<IEventsDispatcher>()->AddListener<ApplicationDidExitForegroundEvent>(
        {this, &CharacterPositionSyncService::Write});
    return "";
}

void CharacterPositionSyncService::Read() {
    try {
        const std::string text =
            Toolbox::Get<ISaveService>()->GetString(Toolbox::Get<ISaveKeyService>()->KeyForLastPlayerPosition());
        // Blank text means that there is no position and is not logged, unlike text that fails to
        // parse.
        if (Trim(text).empty()) return;
        const Json json = Json::Parse(text);
        // The record is complete before it is assigned, so a field that throws leaves no half-read
        // position behind.
        _savedCharacterPosition = {json["SceneId"].AsInt(), ToVector(json["Position"]), ToVector(json["Rotation"])};
    } catch (...) {
        Log::Exception<CharacterPositionSyncService>();
    }
}

void CharacterPositionSyncService::Write() {
    const auto scenes = Toolbox::Get<ISceneService>();
    const Ref<SceneObject> player = scenes->FindPlayerCharacterTransform();
    // Without a player, the copy in memory and the stored text both keep their earlier values.
    if (!player) return;
    const CharacterSavedPosition saved{scenes->SceneProperties().SceneId, player->Position(), player->EulerAngles()};
    _savedCharacterPosition = saved;

    const auto store = Toolbox::Get<ISaveService>();
    store->SetString(Toolbox::Get<ISaveKeyService>()->KeyForLastPlayerPosition(),
                     Json::Object()
                         .Set("SceneId", saved.SceneId)
                         .Set("Position", ToJson(saved.Position))
                         .Set("Rotation", ToJson(saved.Rotation))
                         .ToText());
    // The exit time is on the disk already, and the process may be killed before anything else flushes.
    store->Save();
}

std::string CharacterPositionSyncServiceInitializer::Initialize() {
    const auto service = MakeOwned<CharacterPositionSyncService>();
    Toolbox::AddTool(service);
    return service->Initialize();
}

}  // namespace VEK::Pelora
