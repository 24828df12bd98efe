#pragma once

#include "app/api/Initializers.h"

namespace VEK::Pelora {

/// Places the characters of the active scene: first as the current quest tasks say, then the others where they prefer
/// to be. A location takes one character.
class NpcLocationInitializer : public AsyncInitializer {
public:
    static void Describe(Type<NpcLocationInitializer>& type) {
        type.Field("_preferredNpcLocationGuid", &NpcLocationInitializer::_preferredNpcLocationGuid);
    }

    Task<std::string> InitializeAsync() override;

private:
    std::string _preferredNpcLocationGuid;
};

}  // namespace VEK::Pelora
