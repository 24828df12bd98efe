#pragma once

#include <vector>

#include "engine/render/DrawSource.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Base of the components that show something in the world, for as long as they are active and enabled.
class Renderer : public Component, public IDrawSource {
public:
    static void Describe(Type<Renderer>& type);

    /// The materials it is drawn with. Until it has its own, changing one changes every renderer that uses it.
    const std::vector<Ref<Material>>& SharedMaterials() const {
        return _ownMaterials.empty() ? _materials : _ownMaterials;
    }
    /// The first of them, if any.
    Ref<Material> SharedMaterial() const;
    /// Replaces all its materials, also its own.
    void SetSharedMaterial(Ref<Material> material);

    /// Copies of its materials that only this renderer uses, made at the first call. They go with the renderer.
    const std::vector<Ref<Material>>& OwnMaterials();
    /// The first of them. A renderer without a material gets a plain one.
    Ref<Material> OwnMaterial() { return OwnMaterials().front(); }

    /// Blended things are drawn by rising sorting order, then from far to near.
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    std::vector<Ref<Material>> _materials;
    int _sortingOrder = 0;
    std::vector<Ref<Material>> _ownMaterials;
    std::vector<Owned<Material>> _keptMaterials;
};

}  // namespace Engine
