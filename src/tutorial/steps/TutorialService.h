/*
 * Holds at most one active tutorial object, and counts as running while that reference or the
 * spawning flag is set. The object can come from outside as well, since the interface lets a
 * caller put one in place. The initializers beside it are separate types and share none of the
 * service's fields.
 */
#pragma once

#include "app/api/Initializers.h"
#include "engine/core/RunTicket.h"
#include "tutorial/steps/ITutorialService.h"

namespace VEK::Pelora {

namespace Balancing {
class QuestBalancingAsset;
}

class TutorialService : public Component, public ITutorialService {
public:
    // The flag answers for the time when no object is held yet: with `_isSpawning` true and
    // `_instance` empty this is already true.
    bool IsRunning() const override { return _isSpawning || _instance; }
    void Initialize(Ref<TutorialQuestContainer> questContainer) override;
    Task<> SpawnTutorialWhenPossibleAsync() override;

    Ref<SceneObject> ActiveTutorial() const override { return _instance; }
    // Replaces only the reference and does nothing to the previous object. An empty step makes
    // `IsRunning` false unless the flag is set.
    void SetActiveTutorial(Ref<SceneObject> step) override { _instance = std::move(step); }

private:
    Ref<Balancing::QuestBalancingAsset> TryGetQuestToSpawn(int sceneId) const;
    Task<> SpawnQuestAsync(Ref<Balancing::QuestBalancingAsset> questBalancingAsset, int sceneId);
    Task<> OnAnyQuestUpdatedEvent();
    void OnSceneSwitch();

    Ref<TutorialQuestContainer> _questContainer;
    Ref<SceneObject> _instance;
    bool _isSpawning = false;
    RunCounter _loads;
    bool _hasAlreadyTrackedTutorialStart = false;
};

class MonoTutorialServiceInitializer : public FunnelStep<AsyncInitializer> {
public:
    static void Describe(Type<MonoTutorialServiceInitializer>& type);

    Task<std::string> InitializeAsync() override;

private:
    std::string _tutorialQuestRef;
};

/// Makes a scene's start wait until its tutorial step, if any, stands.
class MonoTutorialOnSceneInitializer : public AsyncInitializer {
public:
    std::string Description() const override { return "MonoTutorialServiceInitializer"; }
    Task<std::string> InitializeAsync() override;
};

}  // namespace VEK::Pelora
