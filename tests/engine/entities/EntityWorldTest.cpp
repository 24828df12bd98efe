/*
 * Exercises an entity world through its public calls: handles, queries, changes during a walk,
 * records that outlive their entity, deferred commands, change filters, system order and the
 * local-to-world matrix. The fixture owns a fresh world per test, and Frame drives it through its
 * three calls in a fixed order. Systems are Step instances whose body is a lambda set by the test,
 * so a test can look at the world from a chosen phase. Those lambdas write to locals of the test,
 * which are compared after the frames have run.
 */
#include "engine/entities/EntityWorld.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Log.h"
#include "engine/entities/EntitySystem.h"
#include "engine/entities/TransformRecords.h"

namespace Engine {
namespace {

struct Ripe {};
struct Watered {};
struct Height {
    int value = 0;
};
struct Model {
    // Keeps a Model on its handle after Destroy until it is removed by name; the test of state
    // records depends on this flag.
    static constexpr bool kOutlivesEntity = true;
    int id = 0;
};

using Entities = std::vector<Entity>;

/// A system that does what the test tells it. Its number puts it in order by name.
template <int kNumber, SystemPhase kPhase = SystemPhase::Simulation>
class Step : public EntitySystem {
public:
    Step() : EntitySystem(kPhase) {}

    using EntitySystem::PostUpdateCommands;
    using EntitySystem::Require;
    using EntitySystem::RunAfter;
    using EntitySystem::RunBefore;

    // Starts as an empty lambda because OnUpdate calls it without a check, and calling an unset
    // std::function throws.
    std::function<void()> update = [] {};

private:
    void OnUpdate() override { update(); }
};

class EntityWorldTest : public testing::Test {
protected:
    // Commands recorded for the start of the next frame land inside the next call of this method,
    // before the initialization systems run.
    void Frame() {
        world.BeginFrame();
        world.RunInitialization();
        world.RunSimulation();
    }

    // Must stay above world, which is bound to it: members are initialised in the order they are
    // declared.
    Owned<EntityWorld> owner = MakeOwned<EntityWorld>("Test");
    EntityWorld& world = *owner;
};

TEST_F(EntityWorldTest, AStaleHandleNeverReachesTheEntityThatTookItsSlot) {
    const Entity old = world.Create(Height{1});
    world.Destroy(old);
    const Entity young = world.Create(Height{2});
    // The rest proves something only if the slot was really reused, so the test stops here
    // otherwise.
    ASSERT_EQ(young.slot, old.slot);

    // Changes through a stale or an empty handle are ignored, while Get throws. If the slot alone
    // were compared, the Height of young would become 3 or disappear.
    world.Add(old, Height{3});
    world.Remove<Height>(old);
    world.Destroy(old);
    world.Add<Ripe>(Entity{});

    EXPECT_FALSE(world.Exists(old));
    EXPECT_FALSE(world.Find<Height>(old));
    EXPECT_THROW(world.Get<Height>(old), MissingObjectError);
    EXPECT_EQ(world.Get<Height>(young).value, 2);
    EXPECT_FALSE(world.Has<Ripe>(young));
}

TEST_F(EntityWorldTest, QueriesAnswerInCreationOrder) {
    // Frees a slot older than that of a for b to take, so the expected order a, b can come from
    // creation but not from slots.
    const Entity gone = world.Create();
    const Entity a = world.Create(Height{1});
    world.Destroy(gone);
    const Entity b = world.Create(Height{2}, Ripe{}, Watered{});
    const Entity c = world.Create(Watered{});
    const Entity hidden = world.Create(Height{4}, Ripe{}, Disabled{});
    world.Create(Height{5}, TemplateEntity{});
    // a gets Ripe later than b did and still comes first.
    world.Add<Ripe>(a);

    EXPECT_EQ(world.With<Ripe>().Entities(), (Entities{a, b}));
    EXPECT_EQ(world.With<Height>().Without<Watered>().Entities(), (Entities{a}));
    EXPECT_EQ((world.With<>().WithAny<Watered, Model>().Entities()), (Entities{b, c}));
    EXPECT_EQ((world.With<>().WithAny<Watered, Ripe>().Entities()), (Entities{a, b, c}));
    // Brings back the disabled entity but not the template with Height 5.
    EXPECT_EQ(world.With<Height>().IncludingDisabled().Entities(), (Entities{a, b, hidden}));
    EXPECT_EQ(world.With<Watered>().Records<Height>().at(0).value, 2);
    EXPECT_EQ(world.Get<Height>(hidden).value, 4);

    world.SetSingleton(Model{1});
    world.SetSingleton(Model{2});
    EXPECT_EQ(world.With<Model>().Count(), 1);
    EXPECT_EQ(world.Get<Model>(world.With<Model>().First()).id, 2);
}

TEST_F(EntityWorldTest, AWalkToleratesChanges) {
    const Entities plants{world.Create(Height{1}), world.Create(Height{2}), world.Create(Height{3}),
                          world.Create(Height{4})};
    std::vector<int> seen;
    // The first visit destroys the second plant and makes the third Ripe, so only the first and
    // fourth are seen. The 100 new entities match the query but do not join a walk under way.
    // Adding a Height again overwrites the record in place, and the reference stays readable after
    // Destroy, hence 10 and 40.
    world.With<>().Without<Ripe>().Each([&](Height& height, Entity entity) {
        world.Destroy(plants[1]);
        world.Add<Ripe>(plants[2]);
        for (int i = 0; i < 100; ++i) world.Create(Height{9});
        world.Add(entity, Height{height.value * 10});
        world.Destroy(entity);
        seen.push_back(height.value);
    });
    EXPECT_EQ(seen, (std::vector{10, 40}));
}

TEST_F(EntityWorldTest, AStateRecordOutlivesItsEntityUntilRemoved) {
    const Entity plant = world.Create(Height{1}, Model{7}, Disabled{});
    world.Destroy(plant);
    world.Add<Ripe>(plant);

    EXPECT_FALSE(world.Exists(plant));
    // Height and Disabled went with the entity, and Ripe was not accepted after its end, so a
    // plain query for Model finds the bare handle.
    EXPECT_EQ((world.With<Model>().Without<Height, Ripe>().Entities()), Entities{plant});
    world.Remove<Model>(plant);
    EXPECT_TRUE(world.With<>().IncludingDisabled().IsEmpty());
}

TEST_F(EntityWorldTest, EachBufferLandsAtItsOwnMoment) {
    std::string seen;
    const auto look = [&] {
        for (const Height& height : world.With<>().Records<Height>()) seen += std::to_string(height.value);
        seen += "|";
    };
    const auto recorder = world.System<Step<1>>();
    recorder->update = [&] {
        world.Create(Height{1});
        recorder->PostUpdateCommands().Create(Height{2});
        // The handle can be used by later commands of the same buffer before the entity exists.
        // They are played in order, so 0 is removed and only 3 is ever seen.
        const Entity late = world.AtEndOfSimulation().Create(Height{0});
        world.AtEndOfSimulation().Remove<Height>(late);
        world.AtEndOfSimulation().Add(late, Height{3});
        world.AtStartOfNextFrame().Create(Height{4});
        // Keeps the second frame from creating everything again; the update under way still runs
        // to its end, including look.
        recorder->SetEnabled(false);
        look();
    };
    world.System<Step<2, SystemPhase::AfterTransform>>()->update = look;
    world.System<Step<3, SystemPhase::Initialization>>()->update = look;

    Frame();
    look();
    Frame();
    // The looks come from initialization, the recorder, the phase after transforms and the test
    // itself, then twice from the second frame. So 2 lands after the recorder's update, 3 by the
    // end of the simulation and 4 before the next initialization.
    EXPECT_EQ(seen, "|1|12|123|1234|1234|");
}

TEST_F(EntityWorldTest, TheChangeFilterSeesAddsAndWritesOfOthersOnly) {
    Entities changed;
    world.System<Step<1>>()->update = [&] {
        changed.clear();
        // Taking Height by plain reference counts as a write, yet the second frame finds nothing:
        // a system does not see its own writes.
        world.With<>().Changed<Height>().Each([&](Entity entity, Height&) { changed.push_back(entity); });
    };
    const Entity a = world.Create(Height{});
    const Entity b = world.Create(Height{});
    Frame();
    EXPECT_EQ(changed, (Entities{a, b}));

    // Reading through Get or a const reference marks nothing as changed.
    world.Get<Height>(a);
    world.With<>().Each([](const Height&) {});
    Frame();
    EXPECT_EQ(changed, Entities{});

    world.Edit<Height>(b).value = 1;
    Frame();
    EXPECT_EQ(changed, Entities{b});

    world.With<>().Each([](Height&) {});
    Frame();
    EXPECT_EQ(changed, (Entities{a, b}));
}

TEST_F(EntityWorldTest, SystemsRunByConstraintsThenByNameAndSurviveAFailure) {
    std::string order;
    world.System<Step<5>>()->update = [&] { order += "5"; };
    world.System<Step<4>>()->update = [&] { order += "4"; };
    world.System<Step<3>>()->update = [&] { order += "3"; };
    world.System<Step<1>>()->update = [&] { order += "1"; };
    world.System<Step<2>>()->update = [] { throw std::runtime_error("broken"); };
    // Step 1 waits for 4, and 4 waits for 5, which leaves 2, 3, 5, 4, 1. Step 3 is skipped until
    // something is Ripe, and Step 2 throws, is logged as "!" and is tried again in the next frame.
    world.System<Step<1>>()->RunAfter<Step<4>>();
    world.System<Step<5>>()->RunBefore<Step<4>>();
    world.System<Step<3>>()->Require(world.With<Ripe>());
    const LogListener log([&](LogLevel, std::string_view) { order += "!"; });

    Frame();
    world.Create(Ripe{});
    Frame();
    EXPECT_EQ(order, "!541!3541");
}

TEST_F(EntityWorldTest, LocalToWorldFollowsTheTransformPhase) {
    const Entity entity = world.Create(Rotation{FromEuler({0, 90, 0})}, Scale{Vector3(2)}, LocalToWorld{});
    Frame();
    // The translation is added during the transform phase and must already count in the same
    // frame. Forward is turned onto the x axis, doubled by the scale and lifted by 5, which gives
    // (2, 5, 0).
    world.System<Step<1, SystemPhase::Transform>>()->update = [&] { world.Add(entity, Translation{{0, 5, 0}}); };
    Frame();
    EXPECT_TRUE(Approximately(TransformPoint(world.Get<LocalToWorld>(entity).Value, kForward), {2, 5, 0}));
}

}  // namespace
}  // namespace Engine
