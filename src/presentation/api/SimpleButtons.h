/*
 * Two buttons that take their content either ready-made or by GUID. The GUID route starts a
 * coroutine and drops its task, so a caller cannot wait for the content or learn from the call
 * that loading failed.
 */
#pragma once

#include "app/api/Pelora.h"
#include "engine/core/RunTicket.h"
#include "engine/scene/Component.h"

namespace Engine {
class Button;
class Image;
class Sprite;
}  // namespace Engine

namespace VEK::Pelora {

/// A button that shows an icon, and appears once it has it.
class SimpleIconButton : public Component {
public:
    static void Describe(Type<SimpleIconButton>& type);

    // The type is written Engine::Button because inside this class plain Button names this method.
    const Ref<Engine::Button>& Button() const { return _button; }
    void DisplayWithIcon(std::string spriteGuid) { LoadIconAsync(std::move(spriteGuid)); }
    void DisplayWithIcon(Ref<Sprite> sprite);

private:
    void OnStarted() override;
    void OnDisabled() override;
    Task<> LoadIconAsync(std::string spriteGuid);

    std::string _spriteRef;
    bool _shouldDisplayIconOnStart = false;
    Ref<Image> _iconImage;
    Ref<Engine::Button> _button;

    // Belongs to the icon loads: a new request can arrive while an earlier one is still waiting
    // for its sprite.
    RunCounter _loads;
};

/// A button that shows a pooled copy of a template.
class SimpleEmptyButton : public Component {
public:
    static void Describe(Type<SimpleEmptyButton>& type);

    const Ref<SceneObject>& Root() const { return _root; }
    const Ref<Engine::Button>& Button() const { return _button; }
    void DisplayWithTemplate(std::string templateGuid) { LoadTemplateAsync(std::move(templateGuid)); }
    void TryRemoveSpawnedTemplate();

private:
    Task<> LoadTemplateAsync(std::string templateGuid);

    Ref<SceneObject> _root;
    Ref<Engine::Button> _button;

    Ref<SceneObject> _originalTemplate;
    Ref<SceneObject> _spawnedTemplate;
};

}  // namespace VEK::Pelora
