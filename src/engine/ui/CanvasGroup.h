#pragma once

#include "engine/ui/UiComponent.h"

namespace Engine {

/// Fades or locks its object and all below it. What is faded out still takes the pointer, unless that is switched off.
class CanvasGroup : public UiComponent {
public:
    static void Describe(Type<CanvasGroup>& type);

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }
    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool isInteractable) { _isInteractable = isInteractable; }
    void SetBlocksPointer(bool blocks) { _blocksPointer = blocks; }

    void Affect(Placement& placement) const override;

protected:
    /// A group needs no rectangle, and may sit above a canvas.
    void OnCreated() override {}

private:
    float _alpha = 1;
    bool _isInteractable = true;
    bool _blocksPointer = true;
};

}  // namespace Engine
