/*
 * Sorts what is submitted for one picture into lists that the device can draw in order. Meshes are
 * split by section into opaque, shadow-casting and blended instances, while flat shapes and
 * canvases are copied into one shared vertex and index buffer and referred to by index range.
 * Meshes and flat shapes out of view are dropped on entry, though such meshes may still cast
 * shadows. `Sort` must follow the last addition, as it also finds the boundary between
 * `AmongModels` and `InFront`.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <limits>
#include <tuple>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

}  // namespace

void DrawList::AddMesh(const MeshDrawing& drawing) {
    if (!_view.SeesLayer(drawing.layer) || drawing.materials.empty() || drawing.mesh.Indices().empty()) {
        return;
    }
    Instance instance{.mesh = &drawing.mesh,
                      .localToWorld = drawing.localToWorld,
                      .bounds = drawing.mesh.LocalBounds().Transformed(drawing.localToWorld),
                      .isMirrored = glm::determinant(glm::mat3{drawing.localToWorld}) < 0};
    // Being out of view does not end the method, because the shadow may still fall into the
    // picture.
    const bool isInView = _view.Sees(instance.bounds);

    for (; instance.section < drawing.mesh.SectionEnds().size(); ++instance.section) {
        // With three sections and two materials, the sections use materials 0, 1 and 1. An empty
        // material skips its section only.
        const Ref<Material>& material =
            drawing.materials[std::min<size_t>(instance.section, drawing.materials.size() - 1)];
        if (!material) {
            continue;
        }
        instance.surface = SurfaceIndexOf(*material);
        const Surface& surface = _surfaces[instance.surface];
        // Comes before the view test below, and after the surface index is set, since the list
        // stores a copy of the instance.
        if (drawing.castsShadows && surface.castsShadows) {
            _shadowCasters.push_back(instance);
        }
        if (!isInView) {
            continue;
        }
        if (!surface.isBlended) {
            _opaque.push_back(instance);
            continue;
        }
        // A lake is too large to sort by its centre, and everything else floats on it.
        const int order = surface.shader == Shader::Water ? std::numeric_limits<int>::min() : drawing.sortingOrder;
        _blended.push_back(
            {.instance = instance, .sortingOrder = order, .depth = _view.DepthOf(instance.bounds.center)});
    }
}

void DrawList::AddFlat(const FlatDrawing& drawing) {
    if (!_view.SeesLayer(drawing.layer) || drawing.indices.empty()) {
        return;
    }
    // Starts from a real vertex rather than the origin, which would stretch the bounds towards it.
    // Indices therefore require at least one vertex.
    Bounds bounds{drawing.vertices.front().position, Vector3{0}};
    for (const FlatVertex& vertex : drawing.vertices) {
        bounds.Encapsulate({vertex.position, Vector3{0}});
    }
    if (!_view.Sees(bounds)) {
        return;
    }

    const Surface surface = drawing.material ? Surface::Of(*drawing.material) : Surface{};
    const uint32_t firstIndex = AppendTriangles(drawing.vertices, drawing.indices);
    const Color tint{surface.color.r, surface.color.g, surface.color.b, surface.color.a};
    // Tints the copies just appended; the caller's vertices stay as they were.
    for (FlatVertex& vertex : std::span{_flatVertices}.last(drawing.vertices.size())) {
        vertex.color = Color32::From(vertex.color.ToColor() * tint);
    }
    // Reads the end of the shared buffer, so nothing may be appended between `AppendTriangles` and
    // this call.
    Blended item = PlaceLastVertices(drawing.vertices.size(), drawing.sortingOrder);
    item.flat = {.texture = drawing.texture ? drawing.texture.Get() : surface.texture,
                 .isAdditive = surface.shader == Shader::Additive,
                 .firstIndex = firstIndex,
                 .indexCount = static_cast<uint32_t>(drawing.indices.size())};
    _blended.push_back(item);
}

void DrawList::AddCanvas(const CanvasDrawing& canvas) {
    const bool isOverlay = canvas.space == CanvasSpace::Overlay;
    const bool isSeen = isOverlay || (_view.SeesLayer(canvas.layer) &&
                                      (canvas.space == CanvasSpace::World || canvas.camera == _view.camera));
    if (!isSeen || canvas.indices.empty()) {
        return;
    }

    uint32_t firstIndex = AppendTriangles(canvas.vertices, canvas.indices);
    // Vertices go to their final space here, before `PlaceLastVertices` measures their depth in
    // the world.
    for (FlatVertex& vertex : std::span{_flatVertices}.last(canvas.vertices.size())) {
        vertex.position = canvas.localToWorld * Vector4{vertex.position, 1};
    }
    Blended item{.sortingOrder = canvas.sortingOrder};
    if (!isOverlay) {
        item = PlaceLastVertices(canvas.vertices.size(), canvas.sortingOrder);
        // Sorts the canvas by its origin instead of the middle of its vertices. `farthestDepth`
        // still comes from the vertices, as `Sort` needs the true extent to tell whether a model
        // could hide it.
        item.depth = _view.DepthOf(canvas.localToWorld[3]);
        item.isCameraCanvas = canvas.space == CanvasSpace::Camera;
    }
    for (const CanvasBatch& batch : canvas.batches) {
        item.flat = {.texture = batch.texture.Get(),
                     .testsDepth = !isOverlay && !canvas.isAlwaysOnTop,
                     .firstIndex = firstIndex,
                     .indexCount = batch.indexCount};
        (isOverlay ? _overlay : _blended).push_back(item);
        // Batches take consecutive ranges: with a first index of 30, batches of 6 and 12 indices
        // start at 30 and 36. They share one sorting key unless a flag differs, so the stable sort
        // keeps them in order.
        firstIndex += batch.indexCount;
    }
}

void DrawList::Sort() {
    // What casts no shadow is mostly ground. Drawn last, its hidden pixels are never shaded.
    std::ranges::stable_sort(_opaque, {}, [this](const Instance& instance) {
        return std::tuple{!_surfaces[instance.surface].castsShadows, instance.surface, instance.mesh, instance.section,
                          instance.isMirrored};
    });
    std::ranges::stable_sort(_shadowCasters, {}, [](const Instance& instance) {
        return std::tuple{instance.surface, instance.mesh, instance.section, instance.isMirrored};
    });
    // Within a sorting order, things that test depth come first, then those that do not; the
    // negated depth puts the farthest first in each group.
    std::ranges::stable_sort(_blended, {}, [](const Blended& item) {
        return std::tuple{item.sortingOrder, !item.flat.testsDepth, -item.depth};
    });
    std::ranges::stable_sort(_overlay, {}, &Blended::sortingOrder);

    // The nearest front of any opaque model in view. Without one it stays infinite, so every flat
    // item with a finite depth counts as in front.
    float nearestModel = kInfinity;
    for (const Instance& instance : _opaque) {
        nearestModel =
            std::min(nearestModel, _view.DepthOf(instance.bounds.center) - _view.DepthExtentOf(instance.bounds));
    }
    const auto isInFront = [nearestModel](const Blended& item) {
        return item.instance.mesh == nullptr && (!item.flat.testsDepth || item.farthestDepth < nearestModel);
    };
    // Walks back from the end and stops at the first item that a model may hide or that is itself
    // a mesh. Given sprite, mesh, label, label, with both labels in front, the boundary is 2. An
    // item in front that precedes such a mesh stays among the models, or it would be drawn out of
    // order.
    for (_firstInFront = _blended.size(); _firstInFront > 0 && isInFront(_blended[_firstInFront - 1]);) {
        --_firstInFront;
    }
}

// Materials that look the same share one index, which lets their instances become neighbours in
// `Sort`. The map spares a known material both `Surface::Of` and the linear search.
uint32_t DrawList::SurfaceIndexOf(const Material& material) {
    const auto [entry, isNew] = _surfaceOfMaterial.try_emplace(&material);
    if (isNew) {
        const Surface surface = Surface::Of(material);
        entry->second = static_cast<uint32_t>(std::ranges::find(_surfaces, surface) - _surfaces.begin());
        // The search gave the end position, which is the index that the new surface is about to
        // take.
        if (entry->second == _surfaces.size()) {
            _surfaces.push_back(surface);
        }
    }
    return entry->second;
}

uint32_t DrawList::AppendTriangles(std::span<const FlatVertex> vertices, std::span<const uint32_t> indices) {
    const auto firstVertex = static_cast<uint32_t>(_flatVertices.size());
    const auto firstIndex = static_cast<uint32_t>(_flatIndices.size());
    _flatVertices.insert(_flatVertices.end(), vertices.begin(), vertices.end());
    for (const uint32_t index : indices) {
        // The source counts from its own first vertex. With 8 vertices already stored, its index 2
        // becomes 10.
        _flatIndices.push_back(firstVertex + index);
    }
    return firstIndex;
}

DrawList::Blended DrawList::PlaceLastVertices(size_t vertexCount, int sortingOrder) const {
    float nearest = kInfinity;
    float farthest = -kInfinity;
    for (const FlatVertex& vertex : std::span{_flatVertices}.last(vertexCount)) {
        const float depth = _view.DepthOf(vertex.position);
        nearest = std::min(nearest, depth);
        farthest = std::max(farthest, depth);
    }
    // Vertices between depths 4 and 10 sort at 7 and have a farthest depth of 10.
    return {.sortingOrder = sortingOrder, .depth = (nearest + farthest) / 2, .farthestDepth = farthest};
}

}  // namespace Engine
