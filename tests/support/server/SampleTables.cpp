/*
 * Reads the sample's tables and packs them into a temporary folder that the tests of one process
 * share.
 */
#include "support/server/SampleTables.h"

#include "engine/core/TypeRegistry.h"
#include "pack/Bundling.h"
#include "pack/Folders.h"
#include "server/game/ServerRules.h"
#include "support/Folders.h"
#include "support/TemporaryFolder.h"

namespace Testing {

std::map<std::string, std::string> SampleTableSources() {
    Pack::Files tables;
    Pack::ReadFolder(SourceFolder() + "/sample/tables", tables);
    Pack::Files sources;
    for (const auto& [name, text] : tables) sources["tables/" + name] = text;
    return sources;
}

const std::string& PackedSampleTables() {
    static const TemporaryFolder folder;
    // The static folder starts empty and lasts until the process ends, so only the first call
    // packs. The table types must be registered before that, and only the content half of the
    // result is written.
    if (std::filesystem::is_empty(folder.Path())) {
        Engine::TypeRegistry& types = Engine::TypeRegistry::Get();
        VEK::Pelora::RegisterBalancingTableTypes(types);
        types.Add<VEK::Pelora::LocalServer::ServerRules>();
        Pack::WriteFolder(folder.Path(), Pack::PackContent(SampleTableSources()).content);
    }
    return folder.Path();
}

}  // namespace Testing
