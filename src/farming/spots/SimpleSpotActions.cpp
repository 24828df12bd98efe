/*
 * The text component for reading spots and two simple actions, of which only the graph action does
 * work in Execute.
 */
#include "farming/spots/SimpleSpotActions.h"

#include "engine/graphs/GraphOwner.h"
#include "presentation/api/Localize.h"

namespace VEK::Pelora {

void MonoReadingSpot::Describe(Type<MonoReadingSpot>& type) {
    type.Field("descriptionLocaKey", &MonoReadingSpot::descriptionLocaKey)
        .Property("DescriptionText", &MonoReadingSpot::DescriptionText);
}

const std::string& MonoReadingSpot::DescriptionText() {
    // The key is looked up once and must be set by then; later calls return the stored text.
    if (!_descriptionText) _descriptionText = Localize::Text(descriptionLocaKey->Key());
    return *_descriptionText;
}

void MonoInteractableSpotReadAction::Describe(Type<MonoInteractableSpotReadAction>& type) {
    type.Base<AMonoInteractableSpotAction>().Field("_readingSpot", &MonoInteractableSpotReadAction::_readingSpot);
}

void MonoRunGraphSpotAction::Describe(Type<MonoRunGraphSpotAction>& type) {
    type.Base<AMonoInteractableSpotAction>().Field("_graphToRun", &MonoRunGraphSpotAction::_graphToRun);
}

void MonoRunGraphSpotAction::Execute() {
    // The graph's object may be inactive until now, so it is activated before the graph starts.
    _graphToRun->GetSceneObject()->SetActive(true);
    _graphToRun->StartBehaviour();
    // Once Selected is gone, SelectedInteractableSpotSystem closes an open menu.
    DeselectSelectedSpot(*DefaultWorld());
}

}  // namespace VEK::Pelora
