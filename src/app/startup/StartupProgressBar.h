#pragma once

#include "app/startup/StartupInitializer.h"
#include "presentation/api/IInitialLoadingBar.h"

namespace VEK::Pelora {

/// Shows the progress of a start-up tree in its share of the bar tagged "LoadingBar".
class StartupProgressBar : public Component {
public:
    static void Describe(Type<StartupProgressBar>& type);

private:
    void OnStarted() override;
    void OnFrame() override;

    Vector2 _loadingBarShare{0, 1};
    bool _resetOnStart = true;
    Ref<StartupInitializer> _startupInitializer;
    Ref<IInitialLoadingBar> loadingBarDisplay;
    int displayedProgressStep = -1;
};

}  // namespace VEK::Pelora
