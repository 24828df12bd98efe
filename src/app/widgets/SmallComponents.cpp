/*
 * Implements three small components: one lays particles along a curve, one opens an address when
 * its button is clicked, and one moves its object among its siblings. Each reads its settings from
 * described fields and acts from an engine callback; the last two can also be run as named
 * operations.
 */
#include "app/widgets/SmallComponents.h"

#include <climits>
#include "app/api/Toolbox.h"
#include "engine/system/Url.h"
#include "engine/ui/Button.h"
#include "presentation/api/ILocalizationService.h"

namespace VEK::Pelora {

void ParticleFollowBezierCurve::Describe(Type<ParticleFollowBezierCurve>& type) {
    type.Field("_bezierCurve", &ParticleFollowBezierCurve::_bezierCurve)
        .Field("_particleSystem", &ParticleFollowBezierCurve::_particleSystem);
}

void ParticleFollowBezierCurve::OnLateFrame() {
    if (_particleSystem->ParticleCount() == 0) return;
    // Compiled once per frame for all particles, so they share one shape even while the control
    // points move.
    const BezierCurve::CompiledCurveByTime curve = _bezierCurve->GetCompiledCurveByTime();
    for (Particle& particle : _particleSystem->Particles()) {
        // The bounds run from the full lifetime down to 0, so a particle starts at 0 and ends at
        // 1: with 3 of 4 seconds left it is at 0.25 of the curve.
        particle.position = curve.Calculate(InverseLerp(particle.startLifetime, 0, particle.remainingLifetime));
    }
}

void OpenUrlButton::Describe(Type<OpenUrlButton>& type) {
    type.Field("_urlKey", &OpenUrlButton::_urlKey)
        .Field("_urlScriptable", &OpenUrlButton::_urlScriptable)
        .Field("_url", &OpenUrlButton::_url)
        .Operation("OpenURL", &OpenUrlButton::OpenURL);
}

void OpenUrlButton::OnCreated() {
    // Needs a Button on the same object.
    GetComponent<Button>()->clicked.Add({this, &OpenUrlButton::OpenURL});
}

void OpenUrlButton::OpenURL() const {
    // Chosen at each click, so a localized address is looked up at that moment.
    OpenUrlAsync(_urlKey          ? Toolbox::Get<ILocalizationService>()->Text(_urlKey)
                 : _urlScriptable ? _urlScriptable->Value()
                                  : _url);
}

void ReorderSiblingsOnActivation::Describe(Type<ReorderSiblingsOnActivation>& type) {
    type.Field("_shouldRunOnEnable", &ReorderSiblingsOnActivation::_shouldRunOnEnable)
        .Field("_siblingPosition", &ReorderSiblingsOnActivation::_siblingPosition)
        .Operation("Reorder", &ReorderSiblingsOnActivation::Reorder);
}

void ReorderSiblingsOnActivation::OnEnabled() {
    if (_shouldRunOnEnable) Reorder();
}

void ReorderSiblingsOnActivation::Reorder() const {
    switch (_siblingPosition) {
        case SiblingPosition::First: return GetSceneObject()->SetSiblingIndex(0);
        case SiblingPosition::Last: return GetSceneObject()->SetSiblingIndex(INT_MAX);
    }
    // Reached only by a value outside the enum, as both named positions return above.
    throw std::out_of_range("Unknown sibling position " + EnumName(_siblingPosition));
}

}  // namespace VEK::Pelora
