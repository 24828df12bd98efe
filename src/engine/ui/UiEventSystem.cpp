/*
 * Lists the enabled components in the order in which they were enabled; the current one is the
 * latest still enabled, or null when there is none.
 */
#include "engine/ui/UiEventSystem.h"

#include "engine/core/Global.h"

namespace Engine {
namespace {

struct EnabledEventSystems {
    std::vector<Ref<UiEventSystem>> list;
};

}  // namespace

Ref<UiEventSystem> UiEventSystem::Current() {
    const auto& list = Global<EnabledEventSystems>().list;
    return list.empty() ? nullptr : list.back();
}

void UiEventSystem::OnEnabled() {
    Global<EnabledEventSystems>().list.emplace_back(this);
}

void UiEventSystem::OnDisabled() {
    std::erase(Global<EnabledEventSystems>().list, Ref(this));
}

}  // namespace Engine
