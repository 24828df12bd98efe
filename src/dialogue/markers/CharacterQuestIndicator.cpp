/*
 * Keeps a pooled quest marker under a character's holder object in step with what the quest
 * service reports for that character. Creation and later quest events run the same update, which
 * drops the old marker, loads the template for the new one and takes an instance from the pool.
 * The load is asynchronous, so a run counter tells a finished load whether its result is still
 * wanted.
 */
#include "dialogue/markers/CharacterQuestIndicator.h"

#include "app/api/IPoolingService.h"
#include "app/api/Log.h"
#include "app/api/Toolbox.h"
#include "content/api/CharacterBalancingAsset.h"
#include "content/api/IAssetsLoader.h"
#include "dialogue/api/AnyQuestUpdatedEvent.h"
#include "dialogue/api/IQuestService.h"

namespace VEK::Pelora {

void CharacterQuestIndicator::Describe(Type<CharacterQuestIndicator>& type) {
    type.Field("_characterBalancingAsset", &CharacterQuestIndicator::_characterBalancingAsset)
        .Field("_indicatorHolder", &CharacterQuestIndicator::_indicatorHolder);
}

void CharacterQuestIndicator::Dispose() {
    RemoveMarker();
    StopListening();
}

void CharacterQuestIndicator::OnCreated() {
    _eventsDispatcher = Toolbox::Get<IEventsDispatcher>();
    _eventsDispatcher->AddListener<AnyQuestUpdatedEvent>({this, &CharacterQuestIndicator::UpdateMarkerAsync});
    UpdateMarkerAsync();
}

void CharacterQuestIndicator::StopListening() {
    // Makes a load still under way drop its result, so that no marker appears after listening has
    // ended.
    _markers.Invalidate();
    if (_eventsDispatcher)
        _eventsDispatcher->RemoveListener<AnyQuestUpdatedEvent>({this, &CharacterQuestIndicator::UpdateMarkerAsync});
}

Task<> CharacterQuestIndicator::UpdateMarkerAsync() {
    try {
        const auto asset = Toolbox::Get<IQuestService>()->GetQuestIndicatorForCharacter(_characterBalancingAsset->Id());
        const bool isMarked = asset && !asset->AssetGuid.empty();
        // An unchanged kind of indicator keeps its marker, or its load in progress, so repeated
        // quest events do not start over.
        if (isMarked && asset->Indicator == _currentIndicator) co_return;
        RemoveMarker();
        _indicatorHolder->SetActive(isMarked);
        if (!isMarked) co_return;

        _currentIndicator = asset->Indicator;
        // Must be taken after RemoveMarker, which outdates earlier tickets; taken before it, the
        // check after the load would reject this very run.
        const RunTicket marker = _markers.Current();
        const auto pattern =
            co_await Toolbox::Get<IAssetsLoader>()->LoadAssetByGuidAsync<SceneObject>(asset->AssetGuid);
        if (!_markers.IsCurrent(marker)) co_return;
        _indicatorTemplate = pattern;
        _indicatorSceneObject = Toolbox::Get<IPoolingService>()->GetOrCreateObject(pattern, _indicatorHolder);
        _indicatorSceneObject->SetLocalPosition({});
    } catch (...) {
        Log::Exception<CharacterQuestIndicator>();
    }
}

void CharacterQuestIndicator::RemoveMarker() {
    _markers.Invalidate();
    _currentIndicator = QuestIndicatorType::None;
    // The member is cleared in the same step, so calling this twice in a row, as from an update
    // and then Dispose, recycles the object once.
    if (const auto marker = std::exchange(_indicatorSceneObject, nullptr))
        Toolbox::Get<IPoolingService>()->RecycleObject(_indicatorTemplate, marker);
}

void CharacterQuestIndicator::SetHolderActiveIfMarked(bool active) {
    if (_currentIndicator != QuestIndicatorType::None) _indicatorHolder->SetActive(active);
}

}  // namespace VEK::Pelora
