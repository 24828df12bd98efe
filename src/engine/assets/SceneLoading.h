#pragma once

#include "engine/scene/Scenes.h"

namespace Engine {

/// Opens a scene of an open bundle or of the built-in store, under its asset name. Throws when there is none.
Ref<Scene> LoadScene(const std::string& name, LoadSceneMode mode);
Ref<Scene> LoadScene(int buildIndex, LoadSceneMode mode);

/// The same with the next frame's loads. The scene's components are created by then, and start later in that frame.
Task<Ref<Scene>> LoadSceneAsync(std::string name, LoadSceneMode mode);
Task<Ref<Scene>> LoadSceneAsync(int buildIndex, LoadSceneMode mode);

}  // namespace Engine
