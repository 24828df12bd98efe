#pragma once

#include "app/api/Pelora.h"
#include "engine/scene/Component.h"

namespace VEK::Pelora {

/// What the attribution service calls by name. Only a generated store link has an effect.
class PeloraAppsFlyerTrackerCallbacks : public Component {
public:
    static void Describe(Type<PeloraAppsFlyerTrackerCallbacks>& type);

    void onOpenStoreLinkGenerated(const std::string& link);

private:
    void Ignore() {}
};

}  // namespace VEK::Pelora
