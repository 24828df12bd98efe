#pragma once

#include <functional>

#include "engine/core/Data.h"

namespace Pack {

/// Gives the packed root of the template that `path` names, or fails there.
using TemplateSource = std::function<const Engine::Data&(const Engine::Data& path)>;

/// Turns a list of objects as authors write them into the packed form that `Engine::TreeBuilder` reads: templates
/// placed, overrides applied, layers handed down, and links numbered.
Engine::Data ExpandTrees(std::span<const Engine::Data> roots, const TemplateSource& templates);

}  // namespace Pack
