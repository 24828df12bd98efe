/*
 * Graph nodes that set or fade the alpha of a renderer or UI graphic, and one that emits
 * particles. The instant nodes end their action inside OnExecute. The fades share AFadeNode, which
 * reads the target alpha and duration, gets a tween from the subclass's StartFade and hands it to
 * Play.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"
#include "nodes/NodeFamilies.h"
#include "nodes/api/ATweenNode.h"

namespace VEK::Pelora::NodeGraph {
namespace {

void SetAlpha(Material& material, float alpha) {
    // Red, green and blue are kept: (1, 0.5, 0, 1) with alpha 0.25 becomes (1, 0.5, 0, 0.25).
    material.SetBaseColor(material.BaseColor().WithAlpha(alpha));
}

class SetRendererAlphaNode : public ActionNodeOn<Renderer> {
public:
    static void Describe(Type<SetRendererAlphaNode>& type) { type.Field("InAlpha", &SetRendererAlphaNode::InAlpha); }

    Parameter<float> InAlpha;

private:
    void OnExecute() override {
        SetAlpha(*Agent()->OwnMaterial(), InAlpha.Get());
        EndAction(true);
    }
};

class AFadeNode : public ATweenNode {
public:
    static void Describe(Type<AFadeNode>& type) { type.Base<ATweenNode>().Field("endValue", &AFadeNode::endValue); }

    Parameter<float> endValue;

private:
    void OnExecute() override {
        const Tween tween = StartFade(endValue.Get(), duration.Get());
        Play(IsFrom.Get() ? tween.From() : tween);
    }

    // Supplies the tween and leaves playing it to OnExecute, which may still apply From() first.
    virtual Tween StartFade(float alpha, float seconds) const = 0;
};

class TweenRendererAlphaNode : public NodeOn<Renderer, AFadeNode> {
    Tween StartFade(float alpha, float seconds) const override {
        // Fetched once and captured by value, because the tween needs both lambdas after this
        // method has returned; they read and write the same material.
        const Ref<Material> material = Agent()->OwnMaterial();
        return TweenValue(
            material, [material] { return material->BaseColor().a; },
            [material](float value) { SetAlpha(*material, value); }, alpha, seconds);
    }
};

class TweenUIFade : public NodeOn<Graphic, AFadeNode> {
    Tween StartFade(float alpha, float seconds) const override { return TweenAlpha(Agent(), alpha, seconds); }
};

class EmitParticleBurst : public ActionNode {
public:
    static void Describe(Type<EmitParticleBurst>& type) {
        type.Field("Particles", &EmitParticleBurst::Particles)
            .Field("EmissionCount", &EmitParticleBurst::EmissionCount);
    }
    std::string Info() const override {
        // The name is left blank while no particle system is set, so an unfinished node still has
        // a label.
        return fmt::format("<b>{}</b>.Emit(<b>{}</b>)", Particles.Get() ? Particles->Name() : "", EmissionCount.Get());
    }

    Parameter<Ref<ParticleSystem>> Particles;
    Parameter<int> EmissionCount;

private:
    void OnExecute() override {
        Particles->Emit(EmissionCount.Get());
        EndAction(true);
    }
};

}  // namespace

void RegisterFadeNodes(TypeRegistry& types) {
    // AFadeNode is not listed: it is abstract and serves only as a base.
    types.Add<SetRendererAlphaNode, TweenRendererAlphaNode, TweenUIFade, EmitParticleBurst>();
}

}  // namespace VEK::Pelora::NodeGraph
