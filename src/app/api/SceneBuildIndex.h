/*
 * Numbers three scenes from 0 in the order they are listed.
 */
#pragma once

namespace VEK::Pelora {

enum class SceneBuildIndex { Bootstrap, StartupInit, Persistent };

}  // namespace VEK::Pelora
