#pragma once

#include <functional>

#include "engine/core/Strings.h"
#include "engine/core/TypeInfo.h"
#include "pack/Library.h"

namespace Pack {

/// Whether a reference read with its asset takes `asset` as `wanted`: it is one, or it is a template whose root has
/// one.
bool Holds(Engine::Object& asset, Engine::WantedType wanted);

/// Fails at `reference`, written in `field`, with the kind of asset that the field wants, the kind that `target` is,
/// and where assets of the wanted kind are found.
[[noreturn]] void RefuseKind(const Engine::Data& reference, const std::string& field, Engine::WantedType wanted,
                             const SourceAsset& target, const Library& library);

/// Fails at `path`, which places `target` as a template although it is another kind of asset, with where templates
/// are found.
[[noreturn]] void RefuseAsTemplate(const Engine::Data& path, const SourceAsset& target, const Library& library);

/// Refuses a GUID in a field of GUIDs of `type`, as written in `data`, that names an asset which the code that loads it
/// would not find of the field's kind. `load` gives an asset by its name.
void RefuseGuidsOfOtherKinds(const Engine::TypeInfo& type, const Engine::Data& data, const Library& library,
                             const std::map<std::string, std::string, Engine::LessIgnoringCase>& nameByGuid,
                             const std::function<Engine::Ref<Engine::Object>(const std::string&)>& load);

}  // namespace Pack
