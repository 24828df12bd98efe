/*
 * Runs one configured step of a start sequence: it waits, then asks the loading screen service to
 * show or hide, and finishes when the service has.
 */
#include "world/loading/LoadingScreenInitializer.h"

#include "app/api/Toolbox.h"
#include "world/api/ILoadingScreenService.h"

namespace VEK::Pelora {

void LoadingScreenInitializer::Describe(Type<LoadingScreenInitializer>& type) {
    type.Field("_mode", &LoadingScreenInitializer::_mode)
        .Field("_customLoadingScreenTemplate", &LoadingScreenInitializer::_customLoadingScreenTemplate)
        .Field("_waitTimeOnStartInMs", &LoadingScreenInitializer::_waitTimeOnStartInMs);
}

Task<std::string> LoadingScreenInitializer::InitializeAsync() {
    const auto loadingScreen = Toolbox::Get<ILoadingScreenService>();
    // The delay comes before hiding as well as before showing.
    co_await Delay(_waitTimeOnStartInMs);
    switch (_mode) {
        case LoadingScreenInitializerMode::Show:
            co_await loadingScreen->ShowAsync(_customLoadingScreenTemplate);
            co_return "";
        case LoadingScreenInitializerMode::Hide: co_await loadingScreen->HideAsync(); co_return "";
    }
    // Reached when `_mode` holds a number outside the enum, such as 2.
    throw std::out_of_range("The loading screen step has no such mode");
}

}  // namespace VEK::Pelora
