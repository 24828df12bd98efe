#pragma once

#include "app/api/Pelora.h"
#include "engine/ui/Image.h"

namespace VEK::Pelora {

/// The first scene's one job: show the splash, then load the start-up scene beside it.
class Bootstrap : public Component {
public:
    static void Describe(Type<Bootstrap>& type);

private:
    void OnStarted() override;
    Task<> LoadStartupSceneAsync();

    Ref<Image> _bootstrapImage;
};

}  // namespace VEK::Pelora
