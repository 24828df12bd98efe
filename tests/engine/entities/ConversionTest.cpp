/*
 * Checks how scene objects are turned into entities: when it happens, which components the entity
 * gets, and whether object and entity outlive each other. The tests spawn objects from text, step
 * frames and query the default world. Conversion steps leave a Seed on the entity, which shows
 * that they ran and whether the object was kept.
 */
#include "engine/entities/Conversion.h"

#include "engine/entities/EntityRuntime.h"
#include "engine/entities/EntitySystem.h"
#include "engine/entities/TransformRecords.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

struct Seed {
    bool objectKept = false;
};
struct Seen {};

class SeedConversion : public Component, public IConversionStep {
    void Convert(Entity entity, EntityWorld& world) override {
        world.Add(entity, Seed{ConversionKeepsObject(*this)});
        // Comes last, since the component is gone afterwards. On a kept object this is what stops
        // the step from turning up among the entity's components.
        if (ConversionKeepsObject(*this)) DestroyNow();
    }
};

class Scarecrow : public Component {};

// Marks what has a Seed, so a query for both shows that a system has already seen the converted
// entity.
class SeedSystem : public EntitySystem {
public:
    SeedSystem() : EntitySystem(SystemPhase::Initialization) {}

private:
    void OnUpdate() override { With<Seed>().AddToAll<Seen>(); }
};

class ConversionTest : public Testing::EngineTest {
protected:
    ConversionTest() { Register<SeedConversion, Scarecrow, SeedSystem>(); }

    static EntityWorld& World() { return *Global<EntityRuntime>().CreateDefaultWorld(); }
};

TEST_F(ConversionTest, AKeptObjectWaitsForTheWorldAndTheNextFrame) {
    const auto object = Spawn("{position: [1, 2, 3], ConvertToEntity: , SeedConversion: , Scarecrow: }");
    Step(2);
    // Asking for the world creates it here, after two frames without one, so the conversion can
    // only happen in the next Step.
    EXPECT_TRUE(World().With<>().IsEmpty());
    Step();

    const Entity entity = World().With<Seed, Seen>().First();
    EXPECT_TRUE(World().Get<Seed>(entity).objectKept);
    EXPECT_EQ(World().Get<Translation>(entity).Value, Vector3(1, 2, 3));
    EXPECT_EQ(World().Get<SceneObject>(entity), object);
    EXPECT_FALSE(World().Has<SeedConversion>(entity));

    // Destroys the component while the query is visiting it. The reference has to stay usable to
    // the end of the callback.
    World().With<>().Each([&](Scarecrow& scarecrow) {
        scarecrow.DestroyNow();
        EXPECT_EQ(scarecrow.GetSceneObject(), object);
    });
    EXPECT_FALSE(object->GetComponent<Scarecrow>());
    EXPECT_TRUE(World().With<Scarecrow>().IsEmpty());
}

TEST_F(ConversionTest, AnEntitySurvivesDeactivationButNotItsObject) {
    World();
    const auto object = Spawn("{ConvertToEntity: , Scarecrow: }");
    // Spends one frame inactive and one active again, then tells which entities hold the
    // component.
    const auto comeBack = [&] {
        object->SetActive(false);
        Step();
        object->SetActive(true);
        Step();
        return World().With<Scarecrow>().Entities();
    };
    Step();
    const Entity first = World().With<Scarecrow>().First();
    EXPECT_EQ(comeBack(), std::vector{first});

    World().Destroy(first);
    // An entity destroyed by hand is replaced when its object comes back, by one and not several.
    EXPECT_EQ(comeBack().size(), 1u);

    object->DestroyNow();
    // No Step comes before this, so the entity has to go together with its object.
    EXPECT_TRUE(World().With<>().IsEmpty());
}

TEST_F(ConversionTest, AReplacedObjectLeavesOnlyItsEntity) {
    World();
    const auto object = Spawn("{scale: 2, ConvertToEntity: ReplaceObject, children: [{SeedConversion: }]}");
    Step(2);
    EXPECT_FALSE(object);
    const Entity entity = World().With<Seed>().First();
    EXPECT_FALSE(World().Get<Seed>(entity).objectKept);
    // The child has no scale of its own; the 2 comes from its parent, which no longer exists, and
    // turns (0, 1, 0) into (0, 2, 0).
    EXPECT_EQ(TransformPoint(World().Get<LocalToWorld>(entity).Value, kUp), Vector3(0, 2, 0));
}

TEST_F(ConversionTest, ATemplateIsConvertedUnchangedAndUnseen) {
    AddContent({{"seed.yaml", "template: {SeedConversion: }"}});
    const Entity entity = ConvertTemplate(World(), Load("seed"));
    EXPECT_TRUE(World().Has<Seed>(entity));
    // The entity can be reached through its handle only; even a query that includes disabled ones
    // passes it over.
    EXPECT_TRUE(World().With<Seed>().IncludingDisabled().IsEmpty());
    EXPECT_TRUE(Load("seed")->GetComponent<SeedConversion>());
}

TEST_F(ConversionTest, ALinkHoldsTheComponentsAtOnceAndRunsNoStep) {
    World();
    const auto object = Spawn("{EntityLink: , SeedConversion: }");
    // Queried with no Step after the spawn, so the link has to be in place at once, and the
    // missing Seed shows that Convert was not called.
    EXPECT_EQ(World().With<SeedConversion>().Without<Seed>().Entities(),
              std::vector{object->GetComponent<EntityLink>()->GetEntity()});
}

}  // namespace
}  // namespace Engine
