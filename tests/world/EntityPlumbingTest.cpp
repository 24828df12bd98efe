/*
 * Checks how scene objects and entities are kept in step: queued changes, cached models, pooled
 * copies, conversions of placement and names, and animator values. Tests make objects from YAML or
 * the farm fixture, let frames pass with `Step`, and then compare the entity's records with the
 * object. Much of the work lands on a later frame, so several tests look before and after a step.
 * `SpawnModel` and the tests share the command queue of one world.
 */
#include "app/api/IPoolingService.h"
#include "app/api/ShaderIds.h"
#include "app/api/Toolbox.h"
#include "content/api/IAssetsLoader.h"
#include "engine/animation/Animator.h"
#include "engine/entities/TransformRecords.h"
#include "engine/render/MeshRenderer.h"
#include "farming/api/MonoInteractableSpot.h"
#include "farming/api/MonoMaterialPropertiesExposer.h"
#include "support/game/MeadowTest.h"
#include "world/animation/AnimatorSync.h"
#include "world/api/EntityTags.h"
#include "world/api/InstantiationUtility.h"
#include "world/api/SceneObjectToEcsLink.h"
#include "world/entities/ConvertEntityService.h"
#include "world/entities/TransformSync.h"

namespace VEK::Pelora {
namespace {

class EntityPlumbingTest : public Testing::MeadowTest {
protected:
    /// What a spawn system does for an entity without a model.
    InstantiationUtility::ModelHolder SpawnModel(const Ref<SceneObject>& spot, const std::string& model) {
        // A model that is not cached yet gives a holder without one, and loading is started
        // instead. The caller has to let frames pass and call again to get the instance.
        auto holder = InstantiationUtility(EntityOf(spot), queue).GetCachedModel(GuidOf(model));
        if (holder.HasModel) {
            holder.RecycleAndUpdateModelInstance(*world, spot);
        } else {
            ModelLoadingUtility(EntityOf(spot), *world, queue).LoadAssetBundle(GuidOf(model));
        }
        return holder;
    }

    Ref<DelayedPostUpdateCommandBuffer> queue = DelayedPostUpdateCommandBuffer::Of(*world);
};

TEST_F(EntityPlumbingTest, QueuedChangesLandAtTheStartOfTheNextFrameAndSkipTheDead) {
    const Entity entity = world->Create(Updated{});
    const Entity dead = world->Create();
    queue->AddComponentData<Spawned>(entity);
    queue->RemoveComponent<Updated>(entity);
    // Queued while the entity is still alive and carried out after it is destroyed. Playback has
    // to skip this one and still apply the command behind it.
    queue->AddComponentObject(dead, agent);
    queue->AddComponentObject(entity, player);
    world->Destroy(dead);
    // Queuing alone must not touch the world; the change shows after the step.
    EXPECT_FALSE(world->Has<Spawned>(entity));

    Step();
    // One query checks three commands: Spawned was added, Updated removed and the object attached,
    // and no other entity matches.
    EXPECT_EQ((world->With<Spawned, SceneObject>().Without<Updated>().Entities()), std::vector{entity});
    EXPECT_EQ(queue->CommandCount(), 0);
}

TEST_F(EntityPlumbingTest, AModelIsLoadedShownKeptAndSwapped) {
    const std::string model =
        "template: {SceneObjectToEcsLink: , MeshRenderer: , MonoMaterialPropertiesExposer: [^self], BoxCollider: "
        "{size: [1, 2, 5]}}";
    InstallContent({{"raw.yaml", model}, {"plowed.yaml", model}, {"broken.yaml", "asset: ScriptableString"}});
    const auto spot = AddSpot(1, {0, 0, 9});
    const Entity entity = EntityOf(spot);
    // The first request for a model finds nothing in the cache and starts loading. Ten frames
    // later the pending mark must be gone, which leaves both models cached for the requests below.
    for (const char* name : {"raw", "plowed"}) {
        EXPECT_FALSE(SpawnModel(spot, name).HasModel);
        Step(10);
        EXPECT_FALSE(world->Has<AssetLoadingPending>(entity));
    }

    const auto raw = SpawnModel(spot, "raw");
    EXPECT_TRUE(raw.UpdateInteractableDistance(*spot->GetComponent<MonoInteractableSpot>()));
    // 25 is the square of 5, the longest side of the model's box collider.
    EXPECT_EQ(spot->GetComponent<MonoInteractableSpot>()->InteractionDistanceSqrt(), 25);
    Step();
    EXPECT_TRUE(world->Has<Spawned>(entity));
    // Asking again for the model already shown must keep its instance, not replace it with another
    // copy.
    EXPECT_EQ(SpawnModel(spot, "raw").ModelInstance, raw.ModelInstance);

    // Added before the swap, so that the new model has to take the highlight over in the same
    // call, without waiting for a frame.
    world->Add<Highlighted>(entity);
    const auto plowed = SpawnModel(spot, "plowed").ModelInstance;
    EXPECT_FALSE(raw.ModelInstance->IsActiveSelf());
    EXPECT_EQ(plowed->GetComponent<MeshRenderer>()->SharedMaterial()->GetInt(ShaderIds::Highlight), 1);
    Step();
    // The link from the entity to the exposer is compared after a step, and must have moved from
    // the raw model to the plowed one.
    EXPECT_EQ(world->Get<MonoMaterialPropertiesExposer>(entity)->GetSceneObject(), plowed);

    // This asset is not a template, so it loads no model. The entity ends up disabled and an error
    // is reported, instead of the request staying pending.
    SpawnModel(spot, "broken");
    Step(10);
    EXPECT_TRUE(world->Has<Disabled>(entity));
    EXPECT_NE(TakeErrors(), "");
}

/// A copy in its pool is in no scene, so nothing may find it through an entity; back in use, it has a new one.
TEST_F(EntityPlumbingTest, APooledCopyGivesItsEntitiesUpAndIsConvertedAfreshWhenItComesBack) {
    InstallContent({{"person.yaml", "template: {ConvertToEntity: , children: [{name: Body, ConvertToEntity: }]}"}});
    const auto person = Await(Toolbox::Get<IAssetsLoader>()->LoadAssetByGuidAsync<SceneObject>(GuidOf("person")));
    const auto pools = Toolbox::Get<IPoolingService>();
    const Ref<SceneObject> place = SceneObject::Create("Place");
    const Ref<SceneObject> copy = pools->GetOrCreateObject(person, place);
    Step();
    // The entities are stored by value, so they can still be tested after the copy has lost them.
    const std::vector<Entity> before = {EntityOf(copy), EntityOf(copy->Find("Body"))};
    for (const Entity entity : before) EXPECT_TRUE(world->Exists(entity));

    pools->RecycleObject(person, copy);
    // There is no step in between: the child's entity has to go together with the root's within
    // the call itself.
    for (const Entity entity : before) EXPECT_FALSE(world->Exists(entity));
    // The rest means something just when the pool hands back the same copy, so the test stops here
    // if it does not.
    ASSERT_EQ(pools->GetOrCreateObject(person, place), copy);
    Step();
    for (const Ref<SceneObject>& object : {copy, copy->Find("Body")}) {
        EXPECT_TRUE(world->Exists(EntityOf(object)));
        EXPECT_EQ(world->Find<SceneObject>(EntityOf(object)), object);
    }
}

TEST_F(EntityPlumbingTest, OneShotConvertersLeaveOnlyTheirRecords) {
    const auto object = Spawn("{position: [1, 2, 3], EntityLink: , GoeToTrLocalToWorld: , GoeToCopyGoToTr: }");
    const Entity entity = object->GetComponent<EntityLink>()->GetEntity();
    Step();
    // The converter must be gone from both sides, the entity and the object, once it has done its
    // work.
    EXPECT_FALSE(world->Has<GoeToTrLocalToWorld>(entity));
    EXPECT_FALSE(object->GetComponent<GoeToTrLocalToWorld>());
    // Moving the object after the converters are gone shows that the records they left still carry
    // its position over.
    object->SetPosition({4, 5, 6});
    Step();
    EXPECT_EQ(TransformPoint(world->Get<LocalToWorld>(entity).Value, {}), Vector3(4, 5, 6));
}

TEST_F(EntityPlumbingTest, ConversionsRecordTheWorldPlacementOfAChild) {
    const auto child = Spawn("{position: [0, 0, 1], ConvertToEntity: , TranslationConversion: , RotationConversion: }",
                             Spawn("{position: [5, 0, 0], rotation: [0, 90, 0]}"));
    Step();
    // The parent's quarter turn about Y takes the child's offset (0, 0, 1) to (1, 0, 0), and
    // adding (5, 0, 0) gives (6, 0, 0). Recording the local position would give (0, 0, 1).
    EXPECT_TRUE(Approximately(world->Get<Translation>(EntityOf(child)).Value, {6, 0, 0}));
    EXPECT_LT(Angle(world->Get<Rotation>(EntityOf(child)).Value, child->Rotation()), 0.1f);
}

TEST_F(EntityPlumbingTest, AConstantRotationTurnsAboutTheWorldsAxes) {
    const auto object = Spawn("{rotation: [90, 0, 0], ConvertToEntity: , ConstantRotationConversion: }");
    RunFor(1);
    // The starting rotation tips the object's up axis forward, and a quarter turn about the
    // world's Y then takes it to the right. Turning about the object's own Y would leave it
    // pointing forward, so the check tells the two apart.
    EXPECT_LT(Angle(world->Get<Rotation>(EntityOf(object)).Value * kUp, kRight), 0.1f);
}

TEST_F(EntityPlumbingTest, NamedTemplateEntitiesLastUntilTheNextSet) {
    AddServiceAsset("{asset: ConvertEntityService}");
    AddContent({{"a.yaml", "template: {name: Print, CharacterConversion: }"}, {"b.yaml", "template: {name: Print}"}});
    // Both templates are named Print and just `a` gives a Character, so the check below shows that
    // the first of the list keeps the name.
    Spawn("{ConvertToEntity: , EntityServiceConversion: {_templatesToConvert: [a, b]}}");
    Step();
    const auto service = Toolbox::Get<IConvertEntityService>();
    const Entity first = service->GetEntityByName("Print");
    EXPECT_TRUE(world->Has<Character>(first));
    // Names are matched with their case, and an unknown one gives an entity that tests as false.
    EXPECT_FALSE(service->GetEntityByName("print"));
    // An empty set replaces the old one, and the entities made for the old one are destroyed with
    // it.
    service->SetEntities({}, {});
    EXPECT_FALSE(world->Exists(first));
}

TEST_F(EntityPlumbingTest, TheLastQueuedAnimatorValueWins) {
    using Integers = RecordBuffer<AnimatorKeyValueIntIntBufferElement>;
    // Two values for the same key 5 in one frame: they are applied in order, so 2 stays. The
    // buffer must be empty afterwards, or the values would be applied again on the next frame.
    world->Edit<Integers>(EntityOf(player)) = {{5, 1}, {5, 2}};
    Step();
    EXPECT_EQ(player->GetComponent<Animator>()->GetInteger(5), 2);
    EXPECT_TRUE(world->Get<Integers>(EntityOf(player)).empty());
}

}  // namespace
}  // namespace VEK::Pelora
