/*
 * Shows texts in the world from pooled instances of three templates, one for each WorldTextType.
 * ShowAsync finds the template, loads it, takes an instance from the pool and fills it. Giving the
 * instance back is left to whoever holds the returned text.
 */
#include "presentation/texts/WorldTextService.h"
#include "app/api/IPoolingService.h"
#include "app/api/Log.h"
#include "app/api/Toolbox.h"
#include "content/api/IAssetsLoader.h"
#include "engine/ui/Label.h"

namespace VEK::Pelora {

void WorldText::Describe(Type<WorldText>& type) {
    type.Field("Text", &WorldText::Text).Shorthand("Text").Operation("Hide", &WorldText::Hide);
}

void WorldText::Show(const WorldTextProperties& textProperties) {
    Text->SetText(textProperties.Text);
    GetSceneObject()->SetPosition(textProperties.Position);
    // Activated last, so a reused object does not appear with its former text or place.
    GetSceneObject()->SetActive(true);
}

// Only blanks the label: the object stays active and is not returned to the pool.
void WorldText::Hide() {
    Text->SetText("");
}

void WorldTextService::Describe(Type<WorldTextService>& type) {
    type.Field("_worldTextInfoRef", &WorldTextService::_worldTextInfoRef)
        .Field("_worldTextPersistentRef", &WorldTextService::_worldTextPersistentRef)
        .Field("_worldTextProximityRef", &WorldTextService::_worldTextProximityRef);
}

const std::string& WorldTextService::TemplateGuidOf(WorldTextType worldTextType) const {
    switch (worldTextType) {
        case WorldTextType::Timed: return _worldTextInfoRef;
        case WorldTextType::Proximity: return _worldTextProximityRef;
        case WorldTextType::Persistent: return _worldTextPersistentRef;
    }
    // Reached by a value outside the three cases, such as one cast from a number.
    throw std::invalid_argument("WorldTextService.OpenTypeAsync - no asset for type: " + EnumName(worldTextType));
}

Task<Ref<WorldText>> WorldTextService::ShowAsync(WorldTextType worldTextType, WorldTextProperties properties) {
    const auto source =
        co_await Toolbox::Get<IAssetsLoader>()->LoadAssetByGuidAsync<SceneObject>(TemplateGuidOf(worldTextType));
    source->SetActive(false);
    const Ref<WorldText> text = Toolbox::Get<IPoolingService>()->GetOrCreateObject(source->GetComponent<WorldText>());
    // CloseWorldTextNode hands this back to the pool together with the object.
    text->SourceTemplate = source;
    text->Show(properties);
    co_return text;
}

// Show drops the task, so an exception has to be caught and logged here; no caller would receive
// it.
Task<> WorldTextService::ShowAndLogAsync(WorldTextProperties properties) {
    try {
        co_await ShowAsync(std::move(properties));
    } catch (...) {
        Log::Exception<WorldTextService>();
    }
}

}  // namespace VEK::Pelora
