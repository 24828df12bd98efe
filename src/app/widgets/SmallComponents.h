#pragma once

#include "app/api/BezierCurve.h"
#include "app/api/ValueAssets.h"
#include "engine/particles/ParticleSystem.h"
#include "presentation/api/LocalizationKey.h"

namespace VEK::Pelora {

/// Makes the button on its object open a localized address, else a shared one, else its own.
class OpenUrlButton : public Component {
public:
    static void Describe(Type<OpenUrlButton>& type);

    void OpenURL() const;
    bool HasScriptableUrl() const { return _urlKey || _urlScriptable; }

private:
    void OnCreated() override;

    Ref<LocalizationKey> _urlKey;
    Ref<ScriptableString> _urlScriptable;
    std::string _url;
};

class ReorderSiblingsOnActivation : public Component {
public:
    enum class SiblingPosition { First, Last };

    static void Describe(Type<ReorderSiblingsOnActivation>& type);

    void Reorder() const;

private:
    void OnEnabled() override;

    bool _shouldRunOnEnable = true;
    SiblingPosition _siblingPosition = SiblingPosition::Last;
};

}  // namespace VEK::Pelora
