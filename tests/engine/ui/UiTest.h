/*
 * Gives user interface tests a screen of fixed size and helpers that build a canvas from text,
 * find its objects by name and read their place on the screen. A test calls Show first, because
 * the lookups search the scene that it fills.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/input/Screen.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiRect.h"
#include "support/Hands.h"

namespace Engine {

// GoogleTest finds this by the namespace of Rect, so a failed comparison prints numbers instead of
// raw bytes.
inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << rect.x << ", " << rect.y << ", " << rect.width << " x " << rect.height;
}

/// A screen of 1920x1080, so that a unit is a pixel.
class UiTest : public Testing::EngineTest {
protected:
    UiTest() { Global<Screen>().SetSize(1920, 1080); }

    /// An overlay canvas with that list of children.
    Ref<SceneObject> Show(const std::string& children) {
        // The list is pasted in below the last key, so it must start its items at the left margin.
        const Ref<SceneObject> canvas = Spawn("name: Canvas\nCanvas:\nchildren:\n" + children);
        Step();
        return canvas;
    }

    static Ref<SceneObject> Named(const std::string& name) {
        return Scenes::Get().FindObject(name, Search::IncludeInactive);
    }

    template <class T>
    static Ref<T> Get(const std::string& name) {
        return Named(name)->GetComponent<T>();
    }

    /// In whole pixels.
    static Rect OnScreen(const std::string& name) {
        const auto corners = Get<UiRect>(name)->WorldCorners();
        const Vector3 min = glm::round(corners[0]);
        // The size is rounded from the exact corners, not from the rounded ones: edges at 0.4 and
        // 10.6 give a width of 10, not 11.
        const Vector3 size = glm::round(corners[2] - corners[0]);
        return {min.x, min.y, size.x, size.y};
    }

    Testing::Hands hands{*this};
};

}  // namespace Engine
