/*
 * Offers a console command that draws the paths of other characters as coloured lines.
 * `ShowNavPaths` collects the agents and prepares their lines, and `OnFrame` refreshes the points
 * until the command is switched off.
 */
#include "world/movement/NavPathVisualizer.h"

#include "engine/console/Console.h"
#include "engine/core/Global.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Scenes.h"
#include "world/terrain/IndexColor.h"

namespace VEK::Pelora {
namespace {

// Empty for an agent that has been destroyed as well as for one without a line.
Ref<LineRenderer> LineOf(const Ref<NavigationAgent>& agent) {
    return agent ? agent->GetComponent<LineRenderer>() : nullptr;
}

}  // namespace

void NavPathVisualizer::Describe(Type<NavPathVisualizer>& type) {
    type.Field("_material", &NavPathVisualizer::_material)
        .Operation("AddCheats", &NavPathVisualizer::AddCheats)
        .Operation("RemoveCheats", &NavPathVisualizer::RemoveCheats);
}

void NavPathVisualizer::AddCheats() {
    Global<Console>().Register("ShowNavPaths", this, &NavPathVisualizer::ShowNavPaths,
                               "Draws where other characters are going");
}

void NavPathVisualizer::RemoveCheats() {
    Global<Console>().Unregister("ShowNavPaths");
}

void NavPathVisualizer::ShowNavPaths(bool show) {
    if (!show) {
        // Emptying the list also ends the drawing in `OnFrame`.
        for (const Ref<NavigationAgent>& agent : std::exchange(_agents, {})) {
            if (const auto line = LineOf(agent)) line->DestroyNow();
        }
        return;
    }
    // Collected once: a character that appears later gets a line when the command is given again.
    _agents = Scenes::Get().FindComponents<NavigationAgent>();
    int index = 0;
    for (const Ref<NavigationAgent>& agent : _agents) {
        Ref<LineRenderer> line = LineOf(agent);
        // An existing line is reused, so showing twice adds no second renderer.
        if (!line) {
            line = agent->GetSceneObject()->AddComponent<LineRenderer>();
            if (_material) line->SetSharedMaterial(_material);
        }
        // Coloured on the line's own material, because the shared one would give the lines a
        // common colour.
        line->OwnMaterial()->SetBaseColor(IndexColor(index++));
    }
}

void NavPathVisualizer::OnFrame() {
    for (const Ref<NavigationAgent>& agent : _agents) {
        const auto line = LineOf(agent);
        // An agent without corners keeps the points last drawn.
        if (line && !agent->PathCorners().empty()) line->SetPoints(agent->PathCorners());
    }
}

}  // namespace VEK::Pelora
