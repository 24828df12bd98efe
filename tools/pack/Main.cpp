/*
 * Reads the source folders as one set of files, packs them with the collected kinds and checks,
 * and writes one folder for the content server and one for the app. Types are registered and kinds
 * filled in before packing, which needs both. An exception on the way is printed to stderr and
 * gives exit code 1.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "client/GameTypes.h"
#include "engine/core/CommandLine.h"
#include "engine/core/ContentWarnings.h"
#include "engine/core/Global.h"
#include "engine/core/ScopeExit.h"
#include "engine/core/TypeRegistry.h"
#include "engine/runtime/Runtime.h"
#include "pack/Bundling.h"
#include "pack/Folders.h"
#include "pack/game/GameAssetKinds.h"
#include "server/game/ServerRules.h"

int main(int argc, char** argv) {
    std::vector<std::string> sourceFolders;
    std::string contentFolder;
    std::string appFolder;
    CLI::App command("Checks Pelora content and packs it into bundles.");

    const CLI::Validator folder(Engine::FolderOptionProblem, "FOLDER");
    command.add_option("source", sourceFolders, "Source folders, read as one")->required()->check(folder);
    command.add_option("--content", contentFolder, "Gets what a content server serves")->required()->check(folder);
    command.add_option("--app", appFolder, "Gets the built-in store and the shipped bundles")
        ->required()
        ->check(folder);
    Engine::CommandLine arguments(argc, argv);
    // Returns from `main` itself on a bad option or on --help, before the cleanup below is set up.
    CLI11_PARSE(command, arguments.Count(), arguments.Arguments());

    const Engine::ScopeExit cleanUp(Engine::DestroyGlobals);
    try {
        Engine::RegisterEngineTypes(Engine::TypeRegistry::Get());
        VEK::Pelora::RegisterGameTypes(Engine::TypeRegistry::Get());
        Engine::TypeRegistry::Get().Add<VEK::Pelora::LocalServer::ServerRules>();
        const Pack::Files sources = Pack::ReadFolders(sourceFolders);
        Pack::AssetKinds kinds = Pack::AllAssetKinds();
        Pack::AddTerrainKinds(kinds);
        Pack::AddPlaceChecks(kinds);
        Pack::AddQuestChecks(kinds);
        Pack::AddShownChecks(kinds);
        Pack::AddTextChecks(kinds);
        Pack::AddQuestWarnings(kinds);
        Pack::AddEconomyWarnings(kinds);
        Pack::AddConversationFlowChecks(kinds);
        Pack::AddJournalChecks(kinds);
        Pack::AddIconChecks(kinds);
        Pack::AddSoundWarnings(kinds);
        // Packing is done before either folder is written, so a fault in the content leaves both
        // as they were.
        const Pack::PackedFiles packed = Pack::PackContent(sources, kinds);
        Pack::WriteFolder(contentFolder, packed.content);
        Pack::WriteFolder(appFolder, packed.app);
        // Warnings leave the exit code at 0, and are printed only after both folders are written,
        // so a fault above keeps them from showing.
        for (const std::string& warning : Engine::Global<Engine::ContentWarnings>().Lines())
            std::cerr << warning << '\n';
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}
