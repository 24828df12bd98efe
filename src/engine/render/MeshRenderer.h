#pragma once

#include "engine/entities/Conversion.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace Engine {

/// Shows a mesh, with one material for each of its sections.
class MeshRenderer : public Renderer, public IConversionStep {
public:
    static void Describe(Type<MeshRenderer>& type);

    Ref<Engine::Mesh> Mesh() const { return _mesh; }
    void SetMesh(Ref<Engine::Mesh> mesh) { _mesh = std::move(mesh); }
    Bounds WorldBounds() const;

    void Submit(DrawList& list) override;
    /// An entity that replaces the object takes over showing the mesh.
    void Convert(Entity entity, EntityWorld& world) override;

private:
    Ref<Engine::Mesh> _mesh;
    bool _castsShadows = true;
};

}  // namespace Engine
