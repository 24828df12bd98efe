/*
 * Declares the service that shows floating texts on the UI, in the world and in a conversation.
 * The public calls return nothing, so a caller is not told when a text appears. The tasks behind
 * them share one initialization and work from two templates, one for the UI and one for
 * conversations.
 */
#pragma once

#include "engine/scene/DataAsset.h"
#include "presentation/texts/UiFloatingText.h"

namespace VEK::Pelora {

class IPoolingService;

class FloatingTextService : public DataAsset, public IFloatingTextService {
public:
    static void Describe(Type<FloatingTextService>& type);

    void ShowOnUi(std::string text, Vector3 position) override;
    void ShowOnUi(std::string text, Vector3 position, UiFloatingTextAdditionalProperties properties) override;
    void ShowInWorld(std::string text, Vector3 position) override;
    void ShowInConversation(std::string text, Vector3 position, Ref<SceneObject> transform) override;

private:
    /// Every show shares the one that is running. A failed one is tried again.
    Task<> TryToInitializeAsync();
    Task<> LoadTemplatesAsync();
    Task<> ShowOnUiAsync(std::string text, Vector3 position,
                         std::optional<UiFloatingTextAdditionalProperties> properties);
    Task<> ShowInConversationAsync(std::string text, Vector3 position, Ref<SceneObject> transform);
    // UiFloatingText keeps no record of the template it came from, so the handler that receives it
    // tells the two kinds apart.
    void OnUiFloatingTextDone(Ref<UiFloatingText> instance);
    void OnConversationFloatingTextDone(Ref<UiFloatingText> instance);

    std::string _floatingTextUiTemplateRef;
    std::string _floatingTextConversationTemplateRef;

    Ref<IPoolingService> _poolingService;
    Ref<UiFloatingText> _floatingTextUiTemplate;
    Ref<UiFloatingText> _floatingTextConversationTemplate;
    // Empty while no task is stored.
    std::optional<Task<>> _initialization;
};

}  // namespace VEK::Pelora
