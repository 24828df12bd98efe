#include <ctime>

#include "Bench.h"
#include "engine/entities/EntityWorld.h"
#include "farming/api/IBuildingService.h"
#include "farming/api/InteractableId.h"
#include "farming/api/Timed.h"
#include "farming/fields/FieldRecords.h"
#include "support/game/GameTest.h"

namespace {

using namespace VEK::Pelora;

constexpr int kFields = 100;
constexpr int kFieldsOfTheVillage = 4;
/// Through two changes of stage and the drying of the ground, and short of ripeness.
constexpr int kFrames = 2100;

double MicrosecondsPerFrame(Testing::GameTest& game) {
    const std::clock_t start = std::clock();
    game.Step(kFrames);
    return static_cast<double>(std::clock() - start) * 1e6 / CLOCKS_PER_SEC / kFrames;
}

void PlantFields(Testing::GameTest& game) {
    for (int i = kFieldsOfTheVillage; i < kFields; i += kFieldsOfTheVillage)
        game.Load("world/village/fields")->Instantiate();
    game.Step(2);

    std::vector<Protobuf::FieldSpotParam> records;
    DefaultWorld()->With<>().Each([&](FarmFieldSpot& field, InteractableSpot& spot) {
        Protobuf::FieldSpotParam& record = records.emplace_back();
        field.Id = static_cast<int>(records.size());
        // Every plate then has to search to the end for its spot.
        if (field.Id <= kFields - kFieldsOfTheVillage) spot.Id = 0;
        record.set_spotid(field.Id);
        record.set_status(static_cast<decltype(record.status())>(FieldStatusType::Growing));
        record.set_recipeid(1);
        record.set_remaininggrowthtime(40);
        record.mutable_bonus()->set_nextbonustime(15);
    });
    game.Await(Toolbox::Get<IBuildingService>()->UpdateBuildingsAsync({std::nullopt, records}));
    game.RunFor(1);
}

/// What growing fields, with their plants and plates, add to a frame of the village with nothing drawn.
void HundredGrowingFields(benchmark::State& state) {
    Bench<Testing::GameTest> game;
    game.EnterGame();
    const double without = MicrosecondsPerFrame(game);
    PlantFields(game);

    for ([[maybe_unused]] auto round : state) state.counters["added us a frame"] = MicrosecondsPerFrame(game) - without;
    state.counters["growing"] = DefaultWorld()->With<FarmFieldPlant, Timed>().Count();
    state.SetLabel("budget 200 us");
}
BENCHMARK(HundredGrowingFields)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
