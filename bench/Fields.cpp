#include <ctime>

#include "bench/Figures.h"
#include "engine/entities/EntityWorld.h"
#include "farming/api/IBuildingService.h"
#include "farming/api/InteractableId.h"
#include "farming/api/Timed.h"
#include "farming/fields/FieldRecords.h"
#include "support/game/GameTest.h"

namespace Bench {

namespace {

using namespace VEK::Pelora;

constexpr int kFields = 100;
constexpr int kFieldsOfTheVillage = 4;
/// Through two changes of stage and the drying of the ground, and short of ripeness.
constexpr int kFrames = 2100;

/// Of processor time, which other work on the machine disturbs least.
double MillisecondsPerFrame(Testing::GameTest& game) {
    const std::clock_t start = std::clock();
    game.Step(kFrames);
    return static_cast<double>(std::clock() - start) * 1000 / CLOCKS_PER_SEC / kFrames;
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

}  // namespace

Figures MeasureFields() {
    Stage<Testing::GameTest> game;
    game.EnterGame();
    const double without = MillisecondsPerFrame(game);
    PlantFields(game);
    const double with = MillisecondsPerFrame(game);
    if (DefaultWorld()->With<FarmFieldPlant, Timed>().Count() != kFields)
        throw std::runtime_error("not every field is growing");
    return {{"fields_ms", with - without, 0.2, "what 100 growing fields with their plates add to a frame, not drawn"}};
}

}  // namespace Bench
