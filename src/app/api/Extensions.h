#pragma once

#include <limits>
#include "app/api/Pelora.h"
#include "engine/core/Random.h"
#include "engine/scene/Component.h"

namespace VEK::Pelora {

namespace SceneObjectExtensions {

/// The names from the root down, joined with " --> ".
std::string GetNameWithHierarchy(const SceneObject& sceneObject);

}  // namespace SceneObjectExtensions

namespace BehaviourExtensions {

/// Destroys the component's whole object, at the end of the frame.
void DestroyParentSceneObject(const Component& component);
/// Destroys the component at once, unless entity conversion is going to remove its whole object.
void DestroyBasedOnConversionMode(Component& component);

}  // namespace BehaviourExtensions

namespace ArrayExtensions {

template <class M>
void Shuffle(std::vector<M>& items) {
    const auto count = static_cast<int>(items.size());
    for (int i = 0; i < count; ++i) std::swap(items[i], items[Random::Range(i, count)]);
}

}  // namespace ArrayExtensions

namespace CollectionExtensions {

/// The items' texts; a separator is written only after some text.
template <class M>
std::string ContentToString(const std::vector<M>& list) {
    std::string text;
    for (const M& item : list) text += (text.empty() ? "" : ", ") + Value(item).ToString();
    return text;
}

}  // namespace CollectionExtensions

namespace VectorExtensions {

/// Stands for a missing position.
inline constexpr Vector3 NaNVector3{std::numeric_limits<float>::quiet_NaN()};

inline bool IsValid(Vector3 vector) {
    return !glm::any(glm::isnan(vector));
}

}  // namespace VectorExtensions

}  // namespace VEK::Pelora
