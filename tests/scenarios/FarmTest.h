/*
 * Gives farm scenarios their shared steps: walking to a spot and opening its menu, choosing from
 * that menu, waiting for the player to be free, and building records as the server would send
 * them. A test opens the menu before it chooses, because Choose expects the button that OpenMenu
 * has waited for. The class holds no state of its own; its helpers read the running game or fill
 * the message they are given.
 */
#pragma once

#include <gmock/gmock.h>

#include "SampleWorld.h"
#include "engine/core/Clock.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Ui.h"
#include "farming/api/IInventoryService.h"
#include "net/schema/MessageEnums.pb.h"
#include "net/schema/SubMessages.pb.h"
#include "support/game/GameTest.h"
#include "world/api/InputReadingSystem.h"

namespace VEK::Pelora {

/// The village, played at its fields and buildings.
class FarmTest : public Testing::GameTest {
protected:
    static constexpr int kFarm = 1, kWell = 2;

    // Whole seconds; the integer division drops the rest, so 1'999'999 microseconds give 1.
    static std::int64_t Now() { return Clock::UtcMicroseconds() / 1'000'000; }
    static bool IsThere(const std::string& name) { return static_cast<bool>(Scenes::Get().FindObject(name)); }
    // Counts texts that are equal as a whole, not those that merely contain it.
    static auto CountShown(const std::string& text) { return std::ranges::count(Ui::VisibleTexts(), text); }

    /// Clicks the spot, and waits until the player stands there with that button on offer.
    void OpenMenu(const std::string& spot, const std::string& button) {
        ClickWorld(WaitForObject(spot)->Position() + kUp * 0.5f);
        WaitForObject("ContextMenu/" + button);
        RunFor(2);
    }

    void Choose(const std::string& action) { Press("ContextMenu/" + action); }

    void WaitUntilFree() {
        WaitFor("the end of the action", CanWalk);
        Step(3);
    }

    /// The server's record of field 1.
    static Protobuf::FieldSpotParam Record(Protobuf::FieldStatusType status, int recipeId = 0, int secondsLeft = 0) {
        // The spot id is fixed, so a test about another field must overwrite it.
        Protobuf::FieldSpotParam record;
        record.set_spotid(1);
        record.set_status(static_cast<decltype(record.status())>(status));
        record.set_recipeid(recipeId);
        record.set_remaininggrowthtime(secondsLeft);
        return record;
    }

    template <class TList>
    static void AddItem(TList& items, int typeId, std::int64_t amount) {
        auto& item = *items.Add();
        item.set_typeid_(typeId);
        item.set_amount(amount);
    }

    /// As an answer does that changes nothing.
    static void TouchInventory() { Toolbox::Get<IInventoryService>()->UpdateInventory({}, 0); }
};

}  // namespace VEK::Pelora
