/*
 * Loads a button template and a list of button definitions, then shows or hides one pooled icon
 * button per definition as DisplayHudButtonEvent arrives. Start-up hands each definition its two
 * trees and sets `_eventsDispatcher` last, so that field also tells the enable and disable hooks
 * whether start-up is done. Listening then asks the definitions to check their conditions, and the
 * answers come back to the handler as events. `_allButtons` records which buttons are out, so a
 * repeated answer changes nothing.
 */
#include "presentation/hud/HudButtonPanel.h"
#include <algorithm>
#include "app/api/IErrorService.h"
#include "app/api/IPoolingService.h"
#include "app/api/Toolbox.h"
#include "content/api/IAssetsLoader.h"
#include "engine/graphs/GraphOwner.h"
#include "engine/ui/Button.h"
#include "presentation/api/SimpleButtons.h"

namespace VEK::Pelora {

void HudButtonPanel::ButtonDefinitionsAndBehaviours::Describe(Type<ButtonDefinitionsAndBehaviours>& type) {
    type.Field("_buttonDefinition", &ButtonDefinitionsAndBehaviours::ButtonDefinition)
        .Field("_conditionToDisplayTreeOwner", &ButtonDefinitionsAndBehaviours::ConditionToDisplayTreeOwner)
        .Field("_actionOnPressTreeOwner", &ButtonDefinitionsAndBehaviours::ActionOnPressTreeOwner);
}

void HudButtonPanel::Describe(Type<HudButtonPanel>& type) {
    type.Base<AUiViewNew>()
        .Field("_buttonTemplateRef", &HudButtonPanel::_buttonTemplateRef)
        .Field("_transformWhereToSpawnButtons", &HudButtonPanel::_transformWhereToSpawnButtons)
        .Field("_buttonsAndBehaviours", &HudButtonPanel::_buttonsAndBehaviours);
}

Task<> HudButtonPanel::StartUpAsync() {
    co_await LoadButtonTemplateAsync();
    try {
        for (const ButtonDefinitionsAndBehaviours& entry : _buttonsAndBehaviours) {
            const auto definition = co_await Toolbox::Get<IAssetsLoader>()->LoadAssetByGuidAsync<HudButtonDefinition>(
                entry.ButtonDefinition);
            // The panel may have been destroyed during the load, so this check comes before its
            // members are used again.
            if (IsDestroyed()) co_return;
            definition->Initialize(entry.ConditionToDisplayTreeOwner, entry.ActionOnPressTreeOwner);
            _hudButtonDefinitions.push_back(definition);
        }
    } catch (...) {
        Toolbox::Get<IErrorService>()->OnFatalError<HudButtonPanel>(std::current_exception(),
                                                                    "Could not load button definitions", this);
        // Leaves `_eventsDispatcher` unset, so the panel does not listen, even for definitions
        // loaded before the failure.
        co_return;
    }
    _eventsDispatcher = Toolbox::Get<IEventsDispatcher>();
    // OnEnabled() skips Listen() while the dispatcher is unset, so a panel that is already enabled
    // has to start here; a disabled one starts on its next OnEnabled().
    if (IsActiveAndEnabled()) Listen();
}

Task<> HudButtonPanel::LoadButtonTemplateAsync() {
    try {
        const auto source =
            co_await Toolbox::Get<IAssetsLoader>()->LoadAssetByGuidAsync<SceneObject>(_buttonTemplateRef);
        _iconButtonTemplate = source->GetComponent<SimpleIconButton>();
        if (!_iconButtonTemplate) throw MissingObjectError(_buttonTemplateRef + " did not contain a SimpleIconButton");
    } catch (...) {
        Toolbox::Get<IErrorService>()->OnFatalError<HudButtonPanel>(std::current_exception(),
                                                                    "Could not load hud buttons", this);
    }
}

void HudButtonPanel::OnEnabled() {
    APlainView::OnEnabled();
    if (_eventsDispatcher) Listen();
}

void HudButtonPanel::OnDisabled() {
    APlainView::OnDisabled();
    if (_eventsDispatcher)
        _eventsDispatcher->RemoveListener<DisplayHudButtonEvent>({this, &HudButtonPanel::OnButtonWantsToBeDisplayed});
}

void HudButtonPanel::Listen() {
    // The listener goes in first, because an answer sent during the checks below would otherwise
    // be missed. Those checks also catch up on changes that went unheard while the panel was
    // disabled.
    _eventsDispatcher->AddListener<DisplayHudButtonEvent>({this, &HudButtonPanel::OnButtonWantsToBeDisplayed});
    for (const Ref<HudButtonDefinition>& definition : _hudButtonDefinitions) definition->CheckConditionsToDisplay();
}

void HudButtonPanel::OnButtonWantsToBeDisplayed(const Owned<DisplayHudButtonEvent>& gameEvent) {
    if (!gameEvent || !_iconButtonTemplate) return;
    const Ref<HudButtonDefinition> definition = gameEvent->Definition();
    if (std::ranges::count(_hudButtonDefinitions, definition) == 0) return;
    const auto shown = std::ranges::find(_allButtons, definition, &DisplayedButton::Definition);
    // Wanted and actual state agree: a "visible" answer for a button already shown must not take a
    // second one from the pool.
    if (gameEvent->ShouldBeVisible() == (shown != _allButtons.end())) return;

    const Ref<IPoolingService> pools = Toolbox::Get<IPoolingService>();
    if (gameEvent->ShouldBeVisible()) {
        const Ref<SimpleIconButton> button =
            pools->GetOrCreateObject(_iconButtonTemplate, _transformWhereToSpawnButtons);
        button->DisplayWithIcon(definition->IconImageRef());
        button->Button()->clicked.Add({definition, &HudButtonDefinition::RunOnPress});
        _allButtons.push_back({definition, button});
    } else {
        // Copied out first, since erasing invalidates `shown`.
        const Ref<SimpleIconButton> button = shown->Button;
        _allButtons.erase(shown);
        // The pool may hand this button out again for another definition, and a handler left on it
        // would still run the old press action.
        button->Button()->clicked.Clear();
        pools->RecycleObject(_iconButtonTemplate, button);
    }
}

}  // namespace VEK::Pelora
