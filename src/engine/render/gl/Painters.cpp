/*
 * Issues the draw calls for meshes and for flat triangles. The mesh painter uploads one matrix per
 * instance, then walks the instances in order, splitting them into runs that share a call; small
 * runs are set aside and drawn together before the surface changes. The flat painter holds back
 * one batch and extends it while the next continues it, so its last batch appears only on `Flush`.
 * Both set the OpenGL state they depend on before drawing and leave it changed afterwards.
 */
#include "engine/render/gl/Painters.h"

#include <array>
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/Mesh.h"
#include "engine/render/gl/MeshVertex.h"

namespace Engine::Gl {
namespace {

/// The three rows of a local-to-world matrix that are not constant.
using InstanceRows = glm::mat3x4;

// Mirroring has to match because the front face is set once per call.
bool CanShareCall(const DrawList::Instance& a, const DrawList::Instance& b) {
    return a.mesh == b.mesh && a.section == b.section && a.surface == b.surface && a.isMirrored == b.isMirrored;
}

uint32_t FeaturesOf(const Surface& surface, MeshPainter::Pass pass) {
    const auto when = [](bool condition, Feature feature) { return condition ? static_cast<uint32_t>(feature) : 0u; };
    const uint32_t movement = when(surface.shader == Shader::Foliage, kFoliage);
    // Depth needs no colours, so surfaces that differ only in looks share a variant here. Foliage
    // stays apart since its movement changes the shape of the shadow.
    if (pass == MeshPainter::Pass::ShadowMap) {
        return movement | kDepthOnly;
    }
    return movement | when(surface.IsLit(), kLit) |
           when(surface.IsLit() && pass == MeshPainter::Pass::WithShadows, kShadowed) |
           when(surface.shader == Shader::Water, kWater) | when(surface.shader == Shader::Additive, kAdditive) |
           when(surface.texture != nullptr, kTextured) | when(surface.cutoff > 0, kCutout) |
           when(surface.shines, kShine) | when(surface.isBlended, kBlended);
}

}  // namespace

void MeshPainter::Draw(std::span<const DrawList::Instance> instances, std::span<const Surface> surfaces, Pass pass) {
    std::vector<InstanceRows> rows;
    rows.reserve(instances.size() + 1);
    for (const DrawList::Instance& instance : instances) {
        // GLM stores columns, so after transposing, the three columns kept are the first three
        // rows of the matrix; the dropped one is the constant last row.
        rows.emplace_back(glm::transpose(instance.localToWorld));
    }
    rows.emplace_back(1.0f);  // for the merged meshes, which are in the world already
    Upload<InstanceRows>(GL_ARRAY_BUFFER, _instanceRows, rows, GL_STREAM_DRAW);

    glEnable(GL_DEPTH_TEST);
    // `end` carries over from run to run. An instance always matches itself, so each run has at
    // least one: meshes A, A, B of one surface give the runs 0 to 2 and 2 to 3.
    for (size_t first = 0, end = 0; first < instances.size(); first = end) {
        const DrawList::Instance& instance = instances[first];
        while (end < instances.size() && CanShareCall(instance, instances[end])) {
            ++end;
        }
        if (first == 0 || instances[first - 1].surface != instance.surface) {
            // What was set aside belongs to the previous surface, so it must be drawn while that
            // surface's program and uniforms are still in place.
            DrawMerged(instances.size());
            Use(surfaces[instance.surface], pass);
        }
        const auto run = instances.subspan(first, end - first);
        if (MergedMeshes::Suits(run, surfaces[instance.surface])) {
            for (const DrawList::Instance& each : run) _merged.Add(each);
        } else {
            DrawRun(instance, first, run.size());
        }
    }
    // The last surface has no successor to trigger this, and leftovers would otherwise be drawn
    // with the first surface of the next call.
    DrawMerged(instances.size());
}

void MeshPainter::Prepare(const DrawingVariant& variant) {
    // Zero uses still enters the variant in `_uses`, so it is listed as known without seeming
    // useful.
    Use(variant, 0);
    if (!_triangle) {
        _triangle = std::make_unique<Triangle>();
        glBindVertexArray(_triangle->array.Name());
        // With x to the right and y up these corners run clockwise, which matches the front face
        // set below.
        const std::array<MeshVertex, 3> corners{{{.position{0, 0, 0}}, {.position{0, 1, 0}}, {.position{1, 0, 0}}}};
        const std::array<uint32_t, 3> indices{0, 1, 2};
        Upload<MeshVertex>(GL_ARRAY_BUFFER, _triangle->vertices, corners, GL_STATIC_DRAW);
        Upload<uint32_t>(GL_ELEMENT_ARRAY_BUFFER, _triangle->indices, indices, GL_STATIC_DRAW);
        MeshVertex::SetAttributes();
    }
    glBindVertexArray(_triangle->array.Name());
    const InstanceRows identity{1.0f};
    // Replaces the rows of the last `Draw`, which does no harm as `Draw` uploads its own each
    // time.
    Upload<InstanceRows>(GL_ARRAY_BUFFER, _instanceRows, {&identity, 1}, GL_STREAM_DRAW);
    glEnable(GL_DEPTH_TEST);
    glFrontFace(GL_CW);
    DrawBound(0, 3, 0, 1);
}

const Program::Locations& MeshPainter::Use(const DrawingVariant& variant, uint64_t uses) {
    const Program::Locations& uniforms = _programs.Use(variant.features);
    _uses[variant] += uses;  // only once the driver has taken it
    SetEnabled(GL_CULL_FACE, !variant.isDoubleSided);
    SetEnabled(GL_BLEND, variant.isBlended);
    // Blended surfaces are tested against depth but do not write it, so they cannot hide what is
    // drawn after them. The mask stays as set, and `glClear` obeys it as well.
    glDepthMask(variant.isBlended ? GL_FALSE : GL_TRUE);
    return uniforms;
}

// Counts one use each time a surface is taken up, however many instances follow.
void MeshPainter::Use(const Surface& surface, Pass pass) {
    const Program::Locations& uniforms =
        Use(DrawingVariant{FeaturesOf(surface, pass), surface.isDoubleSided, surface.isBlended}, 1);
    if (pass == Pass::ShadowMap) {
        return;
    }
    glUniform4fv(uniforms.baseColor, 1, glm::value_ptr(surface.color));
    glUniform3fv(uniforms.emission, 1, glm::value_ptr(surface.emission));
    glUniform4fv(uniforms.textureTransform, 1, glm::value_ptr(surface.textureTransform));
    glUniform1f(uniforms.cutoff, surface.cutoff);
    glUniform1f(uniforms.skyBlend, surface.skyBlend);
    glUniform1f(uniforms.highlight, surface.isHighlighted ? 1 : 0);
    // The same condition sets `kTextured` in `FeaturesOf`, so a variant that has that feature
    // finds its texture bound.
    if (surface.texture != nullptr) {
        _assets.Bind(*surface.texture);
    }
}

void MeshPainter::DrawRun(const DrawList::Instance& instance, size_t firstInstance, size_t instanceCount) {
    _assets.Bind(*instance.mesh);
    glFrontFace(instance.isMirrored ? GL_CCW : GL_CW);
    const std::vector<uint32_t>& ends = instance.mesh->SectionEnds();
    // Sections lie end to end in the index buffer: with ends 6 and 18, section 1 starts at index 6
    // and has 12 indices.
    const uint32_t firstIndex = instance.section == 0 ? 0 : ends[instance.section - 1];
    DrawBound(firstIndex, ends[instance.section] - firstIndex, firstInstance, instanceCount);
}

// `identityInstance` is the row after those of the instances, which leaves the positions as they
// are. `Suits` refuses mirrored runs, so one winding fits all.
void MeshPainter::DrawMerged(size_t identityInstance) {
    if (_merged.IsEmpty()) return;
    glFrontFace(GL_CW);
    DrawBound(0, _merged.UploadAndBind(), identityInstance, 1);
}

// The mesh's vertex array must be bound already, since the attributes set here are stored in it.
void MeshPainter::DrawBound(uint32_t firstIndex, uint32_t indexCount, size_t firstInstance, size_t instanceCount) {
    glBindBuffer(GL_ARRAY_BUFFER, _instanceRows.Name());
    for (GLuint row = 0; row < 3; ++row) {
        // OpenGL ES 3.0 has no first instance for a draw call, so the offset stands in for it:
        // instance 2 starts at byte 96, as a row set takes 48.
        SetAttribute(kFirstInstanceRow + row, 4, GL_FLOAT, sizeof(InstanceRows),
                     firstInstance * sizeof(InstanceRows) + row * sizeof(Vector4));
        glVertexAttribDivisor(kFirstInstanceRow + row, 1);
    }
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                            Offset(firstIndex * sizeof(uint32_t)), static_cast<GLsizei>(instanceCount));
    // Counts triangles over all instances: 36 indices drawn 10 times make 120.
    _stats.CountCall(indexCount / 3 * instanceCount);
}

// The vertex array remembers the buffer and layout, so this is done once; later uploads replace
// the contents but keep the buffer's name.
FlatPainter::FlatPainter(AssetCopies& assets, DrawStats& stats) : _assets(assets), _stats(stats) {
    glBindVertexArray(_array.Name());
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Name());
    SetAttribute(kPosition, 3, GL_FLOAT, sizeof(FlatVertex), offsetof(FlatVertex, position));
    SetAttribute(kColor, 4, GL_UNSIGNED_BYTE, sizeof(FlatVertex), offsetof(FlatVertex, color));
    SetAttribute(kUv, 2, GL_FLOAT, sizeof(FlatVertex), offsetof(FlatVertex, uv));
}

void FlatPainter::SetTriangles(const DrawList& list) {
    // A batch still pending refers to the old indices, so it is dropped, not drawn.
    _pending = {};
    // The binding of the index buffer is part of the vertex array, so the array has to be bound
    // before the upload.
    glBindVertexArray(_array.Name());
    Upload(GL_ARRAY_BUFFER, _vertices, list.FlatVertices(), GL_STREAM_DRAW);
    Upload(GL_ELEMENT_ARRAY_BUFFER, _indices, list.FlatIndices(), GL_STREAM_DRAW);
}

void FlatPainter::Add(const DrawList::FlatBatch& batch, const Matrix4& transform) {
    // Joins only a batch whose indices follow directly, which keeps the drawing order: 6 indices
    // from 0 and 6 from 6 become 12 from 0.
    if (batch.firstIndex == _pending.firstIndex + _pending.indexCount && batch.texture == _pending.texture &&
        batch.isAdditive == _pending.isAdditive && batch.testsDepth == _pending.testsDepth && transform == _transform) {
        _pending.indexCount += batch.indexCount;
        return;
    }
    Flush();
    _pending = batch;
    _transform = transform;
}

void FlatPainter::Flush() {
    // Emptying `_pending` first makes a second `Flush` do nothing.
    const DrawList::FlatBatch batch = std::exchange(_pending, {});
    if (batch.indexCount == 0) {
        return;
    }
    const Program::Locations& uniforms = _programs.Use(batch.texture != nullptr ? kTextured : Feature{});
    glUniformMatrix4fv(uniforms.transform, 1, GL_FALSE, glm::value_ptr(_transform));
    glUniform1f(uniforms.opacity, batch.isAdditive ? 0 : 1);
    if (batch.texture != nullptr) {
        _assets.Bind(*batch.texture);
    }
    // Set for every batch, because `MeshPainter` changes the same switches in between.
    glEnable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    SetEnabled(GL_DEPTH_TEST, batch.testsDepth);
    glBindVertexArray(_array.Name());
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                   Offset(batch.firstIndex * sizeof(uint32_t)));
    _stats.CountCall(batch.indexCount / 3);
}

}  // namespace Engine::Gl
