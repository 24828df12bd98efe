#include "app/framework/CoreUtilities.h"

#include <filesystem>
#include "app/api/CoreLoggerFactory.h"

namespace VEK::Pelora {

void CoreFileUtil::RemoveCoreExtension(const std::string& folder) {
    namespace fs = std::filesystem;
    if (!fs::is_directory(folder)) return;
    const std::vector<fs::directory_entry> entries{fs::recursive_directory_iterator(folder), {}};
    for (const fs::directory_entry& entry : entries) {
        const std::string from = entry.path();
        if (!entry.is_regular_file() || !from.ends_with(CORE_EXTENSION)) continue;
        const std::string to = from.substr(0, from.size() - CORE_EXTENSION.size());
        CoreLoggerFactory::GetLogger("Core.CoreFileUtil")->Debug("Renaming: \n from - " + from + "\n to - " + to);
        if (fs::exists(to)) throw std::runtime_error(to + " exists already");
        fs::rename(from, to);
    }
}

}  // namespace VEK::Pelora
