#pragma once

#include "app/api/Pelora.h"
#include "engine/core/Task.h"
#include "engine/scene/DataAsset.h"

namespace Engine {
class SceneObject;
class Sprite;
}  // namespace Engine

namespace VEK::Pelora {

class JournalTabStrip;

struct JournalTabIcon {
    static void Describe(Type<JournalTabIcon>& type);

    Ref<Sprite> Icon;
    Engine::Color Color = Engine::Color::White();
};

/// Names a journal view and the picture of its main tab, without loading either.
class JournalViewRef : public DataAsset {
public:
    static void Describe(Type<JournalViewRef>& type);

    const std::string& ViewGUID() const { return _viewGuid; }
    const std::string& IconGUID() const { return _iconGuid; }
    Color IconColor() const { return _iconColor; }

private:
    std::string _viewGuid;
    std::string _iconGuid;
    Color _iconColor = Color::White();
};

/// Fills the two pages of the journal. As an asset, it keeps its state from one opening to the next.
class AJournalView : public DataAsset {
public:
    virtual Task<> OpenAsync(Ref<SceneObject> pageLeft, Ref<SceneObject> pageRight) = 0;
    /// An override fills the strip of sub tabs first.
    virtual Task<> OpenWithTabStripAsync(Ref<SceneObject> pageLeft, Ref<SceneObject> pageRight,
                                         Ref<JournalTabStrip> tabStrip);
    /// Gives back what was opened, and ends an opening that is still under way.
    virtual void Dispose() = 0;
};

}  // namespace VEK::Pelora
