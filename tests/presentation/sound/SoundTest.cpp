/*
 * Plays sounds through the audio service, the id mapping and the components that trigger them, and
 * checks which source of a pool of three gets them. The fixture installs the content, spawns the
 * pool and runs the audio initializer before a test begins. Plays by id or by component load their
 * sound first, so those tests call Step before they look at PlayingClips. Time passes by RunFor,
 * and the expected results rest on the clips' length of one second.
 */
#include <gmock/gmock.h>

#include "AllocationCount.h"
#include "app/api/IEventsDispatcher.h"
#include "app/api/Initializers.h"
#include "content/api/IAssetsLoader.h"
#include "engine/ui/Button.h"
#include "presentation/api/IAudioSystem.h"
#include "presentation/api/ISoundMappingService.h"
#include "presentation/audio/AmbientAudioPlayers.h"
#include "presentation/audio/SimpleAudioPlayer.h"
#include "support/game/ServiceTest.h"
#include "world/api/AnimationEvents.h"
#include "world/api/SceneSwitchEvents.h"

namespace VEK::Pelora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Each clip lasts one second.
constexpr const char* kClips = R"(
assets:
  a: {asset: AudioClip, sampleRate: 1, samples: [0]}
  b: {asset: AudioClip, sampleRate: 1, samples: [0]}
  c: {asset: AudioClip, sampleRate: 1, samples: [0]}
  music: {asset: AudioGroup}
  mapping: {asset: SoundMappingService, bake: all}
  stray: {asset: SoundMappingService, _references: [!guid clips#a], _audioAssetKeys: [a], _audioAssetValues: [7]}
  hit: {asset: ScriptableAnimationEvent}
  creak: {asset: PlaySoundAnimationEvent, _assetToPlayOnEvent: sounds#low}
)";

// A sound without `whenMultipleInstances` refuses a second play while it still sounds, as `once`
// shows. `tune` alone has a mixer group, which keeps it apart from the others.
constexpr const char* kSounds = R"(
sounds:
  once: {clips: [clips#a]}
  restart: {clips: [clips#a, clips#b, clips#c], whenMultipleInstances: OverrideExisting, pitchVariation: 12}
  low: {clips: [clips#b], whenMultipleInstances: AlwaysPlay, priority: 3}
  middle: {clips: [clips#a], priority: 4}
  high: {clips: [clips#c], priority: 5}
  tune: {clips: [clips#a], priority: 9, mixerGroup: clips#music}
)";

class Sound : public Testing::ServiceTest {
protected:
    Sound() {
        InstallContent({{"clips.yaml", kClips}, {"sounds.yaml", kSounds}});
        pool = AddServiceObject(R"({MonoAudioService: {_availableAudioSources: [^A, ^B, ^C]},
            children: [{name: A, AudioSource: }, {name: B, AudioSource: }, {name: C, AudioSource: }]})");
        EXPECT_EQ(Spawn("MonoAudioInitializer:")->GetComponent<ISyncInitializer>()->Initialize(), "");
        Toolbox::AddTool(Owned(Fetch<DataAsset>("clips#mapping")));
        audio = Toolbox::Get<IAudioSystem>();
    }

    template <class T>
    Ref<T> Fetch(const std::string& name) {
        return Await(Toolbox::Get<IAssetsLoader>()->LoadAssetByGuidAsync<T>(GuidOf(name)));
    }
    // A sound has two addresses: `sounds/definitions#x` is the AudioAsset itself, `sounds#x` the
    // AudioAssetReference, which carries the id.
    Ref<AudioAsset> Named(const std::string& name) { return Fetch<AudioAsset>("sounds/definitions#" + name); }
    static std::string Guid(const std::string& name) { return "'" + GuidOf(name) + "'"; }

    /// The name of the source that it got, or "-".
    std::string Play(const std::string& name) {
        const Ref<AudioSource> source = audio->Play(Named(name));
        return source ? source->Name() : "-";
    }

    // The names come in the order in which the scene search finds the sources, pool first, and the
    // ElementsAre checks rely on it.
    static std::vector<std::string> PlayingClips() {
        std::vector<std::string> names;
        for (const auto& source : Scenes::Get().FindComponents<AudioSource>()) {
            if (source->IsPlaying()) names.push_back(source->Clip()->Name());
        }
        return names;
    }

    Ref<SceneObject> pool;
    Ref<IAudioSystem> audio;
};

TEST_F(Sound, TheGamesOwnKindOfSoundPlaysLikeAnyOther) {
    AddContent({{"own.yaml", "{asset: PeloraAudioAsset, clips: [{asset: AudioClip, sampleRate: 1, samples: [0]}]}"}});
    EXPECT_TRUE(audio->Play(Load<AudioAsset>("own"))->IsPlaying());
}

TEST_F(Sound, APolicySaysWhatASecondPlayDoes) {
    EXPECT_EQ(Play("once"), "A");
    EXPECT_EQ(Play("once"), "-");
    EXPECT_EQ(Play("restart"), "B");
    EXPECT_EQ(Play("restart"), "B");
    // `restart` varies its pitch by up to 12 semitones. At half pitch its one-second clip lasts 2
    // s, so 2.1 s frees the whole pool.
    RunFor(2.1f);

    // `low` may overlap itself, but not at once: a play 0.05 s after the first is refused, one at
    // 0.15 s gets another source.
    EXPECT_EQ(Play("low"), "A");
    RunFor(0.05f);
    EXPECT_EQ(Play("low"), "-");
    RunFor(0.1f);
    EXPECT_EQ(Play("low"), "B");
    // Two instances sound here; Stop ends the one on A and leaves B.
    EXPECT_TRUE(audio->Stop(Named("low")));
    EXPECT_EQ(audio->GetPlayingInstance(Named("low"))->Name(), "B");
}

// `high` holds A, and two `low` plays, 0.15 s apart so that neither is refused, hold B and C. A
// third `low` has the same priority 3 and displaces nothing. `tune` has 9 but is in another group.
// `middle` has 4 and takes B, the older of the two `low` sounds.
TEST_F(Sound, AFullPoolGivesUpItsLeastImportantSoundOfTheSameGroup) {
    Play("high");
    for (int i = 0; i < 2; ++i) {
        Play("low");
        RunFor(0.15f);
    }
    EXPECT_EQ(Play("low"), "-");
    EXPECT_EQ(Play("tune"), "-");
    EXPECT_EQ(Play("middle"), "B");
}

TEST_F(Sound, VariationsNeverRepeatAClipAndPlayingAllocatesNothing) {
    const Ref<AudioAsset> sound = Named("restart");
    Ref<AudioClip> last;
    float lowest = 1;
    float highest = 1;
    bool hasRepeated = false;
    // This play stands before the count, so whatever only a first play allocates is left out. The
    // loop gathers its findings in plain variables, and the expectations follow after it.
    audio->Play(sound);
    const int before = Testing::AllocationCount();
    for (int i = 0; i < 500; ++i) {
        const Ref<AudioSource> source = audio->Play(sound, Vector3(i));
        hasRepeated |= std::exchange(last, source->Clip()) == source->Clip();
        lowest = std::min(lowest, source->pitch);
        highest = std::max(highest, source->pitch);
    }
    EXPECT_EQ(Testing::AllocationCount(), before);
    EXPECT_FALSE(hasRepeated);
    // Twelve semitones down and up are the factors 0.5 and 2, which 500 random pitches should
    // nearly reach.
    EXPECT_NEAR(lowest, 0.502f, 0.03f);
    EXPECT_NEAR(highest, 1.996f, 0.03f);
}

TEST_F(Sound, IsPlayedAndStoppedByTheIdOfItsReference) {
    const auto mapping = Toolbox::Get<ISoundMappingService>();
    const int id = Fetch<AudioAssetReference>("sounds#high")->Id();
    // An id that no sound has must not take a source, or `high` would miss the first one, whose
    // position is checked below.
    mapping->Play(-1, {});
    mapping->Play(id, {1, 2, 3});
    Step(2);
    EXPECT_THAT(PlayingClips(), ElementsAre("c"));
    EXPECT_EQ(pool->Child(0)->Position(), Vector3(1, 2, 3));
    EXPECT_EQ(mapping->GetIdForAudioAsset(Named("high")), id);
    mapping->Stop(id);
    EXPECT_THAT(PlayingClips(), IsEmpty());
}

TEST_F(Sound, AReferenceThatFailsToLoadIsLoggedAndTriedAgainLater) {
    const auto stray = Fetch<DataAsset>("clips#stray").As<ISoundMappingService>();
    EXPECT_FALSE(Await(stray->GetAudioAssetForIdAsync(7)));
    EXPECT_THAT(TakeErrors(), testing::HasSubstr("NOT found"));
    stray->Play(7, {});
    Step(2);
    EXPECT_THAT(PlayingClips(), IsEmpty());
    // A second error shows that the load was tried anew and not silently skipped.
    EXPECT_THAT(TakeErrors(), testing::HasSubstr("NOT found"));
}

TEST_F(Sound, AStopDuringTheLoadIsNotLost) {
    const auto simple = Spawn("SimpleAudioPlayer: {_audioToPlayRef: " + Guid("sounds/definitions#once") + "}");
    const auto chain = Spawn(
        "{AudioSource: {group: {asset: AudioGroup}}, MultipleAmbientAudioPlayer: "
        "{_audioSource: ^self, _clips: [" +
        Guid("clips#b") + "]}}");
    const auto loop = Spawn(
        "{AudioSource: {group: {asset: AudioGroup}, loop: true}, SingleAmbientAudioPlayer: "
        "{_audioSource: ^self, _clipGuid: " +
        Guid("clips#c") + "}}");
    chain->GetComponent<IUpdateCallback>()->OnUpdate(0);
    simple->GetComponent<SimpleAudioPlayer>()->Stop();
    for (const auto& ambient : {chain, loop}) ambient->GetComponent<AAmbientAudioPlayer>()->Stop();
    // Were a stop lost, the finished loads would start their clips within these steps.
    Step(5);
    EXPECT_THAT(PlayingClips(), IsEmpty());

    simple->GetComponent<SimpleAudioPlayer>()->Play();
    for (const auto& ambient : {chain, loop}) ambient->GetComponent<AAmbientAudioPlayer>()->Play();
    Step(2);
    EXPECT_THAT(PlayingClips(), ElementsAre("a", "b", "c"));
}

TEST_F(Sound, AChainOfClipsStartsWithItsSecondAndPausesBetweenThem) {
    Spawn(
        "{AudioSource: {group: {asset: AudioGroup}}, MultipleAmbientAudioPlayer: {_audioSource: ^self, "
        "_playModeWhenManyClips: PlaySequentially, _randomTimeBetweenClips: [1, 1], _clips: [" +
        Guid("clips#a") + ", " + Guid("clips#b") + ", " + Guid("clips#c") + "]}}");
    // Half a second in, each sample falls in the middle of a clip or a pause: b at 0.5 s, silence
    // at 1.5 s, c at 2.5 s, a at 4.5 s, and b again at 6.5 s.
    RunFor(0.5f);
    std::string heard;
    for (int second = 0; second < 7; ++second) {
        heard += PlayingClips().empty() ? "-" : PlayingClips().front();
        RunFor(1);
    }
    EXPECT_EQ(heard, "b-c-a-b");
}

TEST_F(Sound, ClicksEventsAndGraphsSound) {
    AddContent({{"clips.yaml", kClips}, {"sounds.yaml", kSounds}});
    const auto object = Spawn(R"(
Button:
PlaySoundOnClick: )" + Guid("sounds/definitions#high") +
                              R"(
AnimationEventHandler:
PlaySoundOnAnimationEvent: {_animationEventHandler: ^self, _playWhenEvents: [{WhenEvent: clips#hit, AudioToPlay: sounds#once}]}
BehaviourTreeOwner: {autoStart: true, root: [PlaySoundRefNode: {AudioAssetReference: sounds#high, DelayToPlay: 2}]}
)");
    object->GetComponent<AnimationEventHandler>()->AnimationEvent(Load<ScriptableAnimationEvent>("clips#hit"));
    Step(2);
    object->GetComponent<AnimationEventHandler>()->AnimationEvent(Load<ScriptableAnimationEvent>("clips#creak"));
    Step(2);
    object->GetComponent<Button>()->Click();
    Step(2);
    // `hit` is mapped to `once` and so to clip a, `creak` names `low` itself, which is clip b, and
    // the click plays `high`, clip c.
    EXPECT_THAT(PlayingClips(), ElementsAre("a", "b", "c"));
    // The clips end after 1 s, while the graph's delay of 2 s still runs. The last 0.2 s complete
    // it, and `high` sounds again.
    RunFor(1.8f);
    EXPECT_THAT(PlayingClips(), IsEmpty());
    RunFor(0.2f);
    EXPECT_THAT(PlayingClips(), ElementsAre("c"));
}

TEST_F(Sound, TheListenerFollowsUntilTheSceneSwitches) {
    const auto target =
        Spawn("{position: [1, 0, 0], AudioListenerOnTransformInitializer: {_attachAudioListenerToTransform: ^self}}");
    const auto step = target->GetComponent<ISyncInitializer>();
    EXPECT_EQ(step->Initialize(), "No audio listener found, did you forget to create one?");
    const auto listener = Spawn("{tag: AudioListener, TransformFollower: }");
    EXPECT_EQ(step->Initialize(), "");
    Step(2);
    Toolbox::Get<IEventsDispatcher>()->SendEvent<WillSwitchToSceneEvent>();
    target->SetPosition({2, 0, 0});
    Step(2);
    // The event has ended the following, so the listener stays at 1 until Initialize attaches it
    // again.
    EXPECT_EQ(listener->Position().x, 1);
    step->Initialize();
    Step();
    EXPECT_EQ(listener->Position().x, 2);
}

}  // namespace
}  // namespace VEK::Pelora
