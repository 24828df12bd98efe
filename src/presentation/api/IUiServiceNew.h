#pragma once

#include "engine/scene/DataAsset.h"
#include "presentation/api/AUiViewNew.h"

namespace Engine {
class UiRect;
}  // namespace Engine

namespace VEK::Pelora {

/// Names one UI element, so that graphs can find it. It is compared by identity.
class UiElementIdentifier : public DataAsset {};

/// Opens, orders, caches and closes every view.
class IUiServiceNew : public Interface {
public:
    /// The view is open but inactive until its own show operation runs. Unless it comes from the cache, open views of
    /// that class are closed first, except those made from a template in `sparedGuids`. Empty, after a log line, when
    /// the template has no such component.
    template <class TUiView>
    Task<Ref<TUiView>> CreateViewAsync(std::string viewAssetGuid, std::vector<std::string> sparedGuids = {}) {
        const Ref<AUiViewNew> view =
            co_await OpenViewAsync({std::move(viewAssetGuid), WantedType::Of<TUiView>(), std::move(sparedGuids)});
        co_return view.As<TUiView>();
    }

    virtual Task<> CloseAsync(Ref<AUiViewNew> singleUiViewToClose) = 0;
    virtual Task<> CloseAsync(std::int64_t uiViewId) = 0;
    /// These start the close and log its failure.
    virtual void Close(std::int64_t uiViewId) = 0;
    virtual void Close(Ref<AUiViewNew> singleUiViewToClose) = 0;
    virtual Task<> CloseAllAsync() = 0;

    /// Whether a view of that template is open, shown or not.
    bool IsViewActive(const std::string& guid) const { return FindOpenView(guid) != nullptr; }
    template <class TUiView>
    Ref<TUiView> GetActiveView(const std::string& guid) const {
        return FindOpenView(guid).As<TUiView>();
    }

    /// Call it when the main camera has changed.
    virtual void RefreshCameraOfActiveViews() = 0;
    virtual bool IsConversationEnvironmentInUse() const = 0;
    /// The camera that the views were last bound to.
    virtual Ref<Engine::Camera> Camera() const = 0;

    virtual void RegisterUiElement(const Ref<UiElementIdentifier>& identifier, Ref<UiRect> element) = 0;
    virtual void UnregisterUiElement(const Ref<UiElementIdentifier>& identifier) = 0;
    virtual Ref<UiRect> GetTransformFromUiElement(const Ref<UiElementIdentifier>& identifier) const = 0;

protected:
    struct ViewRequest {
        std::string guid;
        WantedType wanted;
        std::vector<std::string> sparedGuids;
    };

    virtual Task<Ref<AUiViewNew>> OpenViewAsync(ViewRequest request) = 0;
    virtual Ref<AUiViewNew> FindOpenView(const std::string& guid) const = 0;
};

/// The template GUIDs of the dialogs that several features open.
class IUiTemplateLookupService : public Interface {
public:
    virtual const std::string& LevelUpStickerSelectionDialogTemplateRef() const = 0;
    virtual const std::string& QuestRewardDialogTemplateRef() const = 0;
    virtual const std::string& RankingDialogTemplateRef() const = 0;
    virtual const std::string& JournalDialogTemplateRef() const = 0;
};

}  // namespace VEK::Pelora
