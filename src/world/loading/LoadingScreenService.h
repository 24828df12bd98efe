#pragma once

#include <map>
#include <optional>

#include "engine/scene/DataAsset.h"
#include "world/api/ILoadingScreenService.h"
#include "world/loading/ALoadingScreenView.h"

namespace VEK::Pelora {

class LoadingScreenService : public DataAsset, public ILoadingScreenService {
public:
    /// Above every view but the error dialogs.
    static constexpr int kForegroundSortOrder = 299;
    static constexpr int kBackgroundSortOrder = 298;

    Task<> InitializeDefaultLoadingScreenViewTemplateAsync(std::string guid) override;
    Task<> ShowAsync(std::string customLoadingScreenViewTemplateGuid) override;
    Task<> HideAsync() override;

private:
    Task<> LoadCustomViewInBackground(std::string guid, CancellationSource show);
    /// Keeps or destroys it.
    void RetireCustomView();

    Ref<ALoadingScreenView> _defaultLoadingScreenView;
    std::string _currentCustomLoadingScreenGuid;
    Ref<ALoadingScreenView> _currentCustomLoadingScreenView;
    /// Of the latest show.
    std::optional<CancellationSource> _cancellationTokenSource;
    /// By the GUID of their templates.
    std::map<std::string, Ref<ALoadingScreenView>> _cache;
};

}  // namespace VEK::Pelora
