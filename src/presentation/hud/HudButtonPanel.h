#pragma once

#include "presentation/api/APlainView.h"
#include "presentation/hud/HudButtonDefinition.h"

namespace VEK::Pelora {

class SimpleIconButton;

/// Holds the HUD's icon buttons. Which there are, when each shows and what it does is content.
class HudButtonPanel : public APlainView {
public:
    struct ButtonDefinitionsAndBehaviours {
        static void Describe(Type<ButtonDefinitionsAndBehaviours>& type);

        /// The GUID of a `HudButtonDefinition`.
        std::string ButtonDefinition;
        Ref<GraphOwner> ConditionToDisplayTreeOwner;
        Ref<GraphOwner> ActionOnPressTreeOwner;
    };

    static void Describe(Type<HudButtonPanel>& type);

    void OnButtonWantsToBeDisplayed(const Owned<DisplayHudButtonEvent>& gameEvent);

private:
    struct DisplayedButton {
        Ref<HudButtonDefinition> Definition;
        Ref<SimpleIconButton> Button;
    };

    void OnStarted() override { StartUpAsync(); }
    void OnEnabled() override;
    void OnDisabled() override;
    Task<> StartUpAsync();
    Task<> LoadButtonTemplateAsync();
    /// Subscribes, and checks every display condition.
    void Listen();

    std::string _buttonTemplateRef;
    Ref<SceneObject> _transformWhereToSpawnButtons;
    std::vector<ButtonDefinitionsAndBehaviours> _buttonsAndBehaviours;

    std::vector<Ref<HudButtonDefinition>> _hudButtonDefinitions;
    /// One for each definition that is visible.
    std::vector<DisplayedButton> _allButtons;
    Ref<SimpleIconButton> _iconButtonTemplate;
    /// Set once start-up has finished.
    Ref<IEventsDispatcher> _eventsDispatcher;
};

}  // namespace VEK::Pelora
