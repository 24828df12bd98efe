#include <chrono>

#include "bench/Figures.h"
#include "content/api/IAssetsLoader.h"
#include "engine/navigation/NavigationSurface.h"
#include "farming/api/IBuildingService.h"
#include "farming/api/InteractableId.h"
#include "farming/fields/FieldRecords.h"
#include "net/api/ISendNetworkMessage.h"
#include "scenarios/FarmTest.h"
#include "world/api/SceneInfoMessage.h"

namespace Bench {
namespace {

using namespace VEK::Pelora;

constexpr int kVillage = 1;
constexpr int kFieldsOfTheVillage = 4;
constexpr int kPumpkinRecipe = 2;
constexpr int kPumpkinSeconds = 55;
constexpr int kHighestLevel = 10;
/// Far above the ids of the sample.
constexpr int kFirstSpareId = 100'000;

/// The village with a repaired farm, and a player who has all that farming takes and no level left to gain.
class Farm : public Stage<FarmTest> {
public:
    Farm() {
        EnterGame([](Player& player) {
            player.buildings[kFarm];
            for (int id = 1; id <= kFieldsOfTheVillage; ++id) player.fields[id] = {.status = FieldStatusType::Dormant};
            player.items[kCarrotSeeds] = player.items[kWater] = kFieldsOfTheVillage;
            player.level = kHighestLevel;
        });
    }

    /// Places further copies of a template of the village side by side, east of it.
    void AddCopies(const std::string& path, int count) {
        const auto source = Await(Toolbox::Get<IAssetsLoader>()->LoadAssetByGuidAsync<SceneObject>(GuidOf(path)));
        // The player must keep walking on the real village.
        if (const auto surface = source->GetComponent<NavigationSurface>()) surface->SetEnabled(false);
        const std::size_t spotsBefore = DefaultWorld()->With<InteractableSpot>().Count();
        for (int i = 1; i <= count; ++i) source->Instantiate(kRight * 500.0f * static_cast<float>(i), {});
        Step(2);

        EntityWorld& world = *DefaultWorld();
        const std::vector<Entity> spots = world.With<InteractableSpot>().Entities();
        for (const Entity spot : std::span(spots).subspan(spotsBefore)) {
            world.Add(spot, InteractableSpot{++_lastId});
            if (world.Has<FarmFieldSpot>(spot)) world.Edit<FarmFieldSpot>(spot).Id = _lastId;
        }
    }

    /// Tells the copies what the server would: gather spots are filled as their twins are, and fields grow pumpkins.
    void BringCopiesToLife() {
        Await(Toolbox::Get<ISendNetworkMessage>()->SendNetworkMessageAsync(SceneInfoMessage::Create(kVillage)));
        std::vector<Protobuf::FieldSpotParam> records;
        for (const FarmFieldSpot& field : DefaultWorld()->With<>().Records<FarmFieldSpot>()) {
            if (field.Id < kFirstSpareId) continue;
            Protobuf::FieldSpotParam& record = records.emplace_back();
            record.set_spotid(field.Id);
            record.set_status(static_cast<decltype(record.status())>(FieldStatusType::Growing));
            record.set_recipeid(kPumpkinRecipe);
            record.set_remaininggrowthtime(kPumpkinSeconds);
        }
        Await(Toolbox::Get<IBuildingService>()->UpdateBuildingsAsync({.FieldSpotParams = records}));
        RunFor(1);
        if (DefaultWorld()->With<FarmFieldPlant>().Count() != std::ssize(records))
            throw std::runtime_error("The copied fields do not grow");
    }

    /// The milliseconds of each frame that `play` runs, without the server's and the test's own work.
    std::vector<double> FrameTimesOf(const std::function<void()>& play) {
        using Stopwatch = std::chrono::steady_clock;
        std::vector<double> times;
        Stopwatch::time_point start;
        const auto serve = beforeFrame;
        beforeFrame = [&] {
            serve();
            start = Stopwatch::now();
        };
        afterFrame = [&] {
            times.push_back(std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count());
        };
        play();
        beforeFrame = serve;
        afterFrame = nullptr;
        return times;
    }

    /// Plows, sows and waters each field in turn, by which time the first is ripe, and harvests them.
    void WorkTheFields() {
        const std::vector<std::string> round{"Field1", "Field3", "Field4", "Field2"};
        for (const std::string& field : round) {
            OpenMenu(field, "PlowButton");
            Choose("PlowButton");
            Choose("SowButton");
            Press("Seed");
            Press("SowSeed");
            WaitForObject("ContextMenu/WaterButton");
            RunFor(0.6f);
            Choose("WaterButton");
            WaitForObject(field + "/WetGround");
            WaitUntilFree();
            ClickWorld(kMiddleOfTheFields);
            RunFor(1);
        }
        for (const std::string& field : round) {
            WaitForObject(field + "/Carrot4", 60);
            OpenMenu(field, "HarvestButton");
            Choose("HarvestButton");
            WaitForObject(field + "/RawGround");
            WaitUntilFree();
            ClickWorld(kMiddleOfTheFields);
            RunFor(1);
        }
    }

private:
    static constexpr Vector3 kMiddleOfTheFields{-24, 0, -1};

    int _lastId = kFirstSpareId;
};

std::vector<double> FarmingFrameTimes(int villages) {
    Farm farm;
    for (const char* part : {"scenery", "gathering", "fields"})
        farm.AddCopies(std::string("world/village/") + part, villages - 1);
    farm.BringCopiesToLife();
    return farm.FrameTimesOf([&] { farm.WorkTheFields(); });
}

}  // namespace

Figures MeasureLogic() {
    const std::vector<double> times = FarmingFrameTimes(1);
    const double median = Percentile(times, 0.5);
    return {{"logic_ms", median, 0.5, "an undrawn frame while walking and farming, median"},
            {"logic_p99_ms", Percentile(times, 0.99), 2, "its 99th percentile"},
            {"scale_ratio", Percentile(FarmingFrameTimes(10), 0.5) / median, 10,
             "logic_ms with ten times the spots, fields and props, over logic_ms"}};
}

}  // namespace Bench
