/*
 * Lets graphs open, find, close and await UI views, and connect cameras to them. Actions reach the
 * views through IUiServiceNew and the main camera through ISceneService, and report by their
 * result whether they got what they looked for. The two view conditions join a direct question
 * about the present state with events heard through AEventCondition, so a view that changed before
 * the condition was enabled is still noticed. Opening the fade dialog is the one action here that
 * spans several frames, and it has to cope with being stopped in between.
 */
#include "app/api/Toolbox.h"
#include "app/api/ValueAssets.h"
#include "engine/core/TypeRegistry.h"
#include "engine/graphs/ActionNode.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "presentation/api/AEventCondition.h"
#include "presentation/api/IUiServiceNew.h"
#include "presentation/api/UiViewEvents.h"
#include "presentation/nodes/UiNodeFamilies.h"
#include "tutorial/api/FadeToColorDialog.h"
#include "world/api/ISceneService.h"

namespace VEK::Pelora {
namespace {

class CloseViewNodeNew : public ActionNode {
public:
    static void Describe(Type<CloseViewNodeNew>& type) {
        type.Field("InView", &CloseViewNodeNew::InView).Shorthand("InView");
    }

    std::string Info() const override { return fmt::format("Close {0}", InView); }

    Parameter<Ref<AUiViewNew>> InView;

private:
    void OnExecute() override {
        Toolbox::Get<IUiServiceNew>()->Close(InView.Get());
        EndAction(true);
    }
};

class GetUiViewInstanceNode : public ActionNode {
public:
    static void Describe(Type<GetUiViewInstanceNode>& type) {
        type.Field("InViewToGet", &GetUiViewInstanceNode::InViewToGet)
            .Field("OutView", &GetUiViewInstanceNode::OutView);
    }

    Parameter<Ref<ScriptableViewGuid>> InViewToGet;
    Output<Ref<AUiViewNew>> OutView;

private:
    void OnExecute() override {
        const auto view = Toolbox::Get<IUiServiceNew>()->GetActiveView<AUiViewNew>(InViewToGet->ViewGUID());
        // Set even when no view was found, so the output does not go on naming a view from an
        // earlier run.
        OutView.Set(view);
        // An inactive view makes the action fail, which lets a graph branch on it.
        EndAction(view != nullptr);
    }
};

/// Holds when the view is already in the awaited state at the first check, or has got there since the last.
class AViewStateCondition : public AEventCondition {
public:
    static void Describe(Type<AViewStateCondition>& type) {
        type.Field("InViewToWait", &AViewStateCondition::InViewToWait)
            .Field("InOnlyCheckDontWait", &AViewStateCondition::InOnlyCheckDontWait);
    }

    Parameter<Ref<ScriptableViewGuid>> InViewToWait;
    bool InOnlyCheckDontWait = false;

protected:
    // True waits for the view to be open, false for it to be closed. The derived class must listen
    // to the event that matches.
    explicit AViewStateCondition(bool awaitsOpening) : _awaitsOpening(awaitsOpening) {}

private:
    void OnEnable() override {
        AEventCondition::OnEnable();
        // Raised again on each enable, so a condition that is used once more looks at the present
        // state again.
        _firstCheck = true;
    }

    bool OnCheck() override {
        // Comparing with the awaited state serves both directions: for a closing condition, an
        // inactive view gives false == false, which is true.
        const bool isThere = Toolbox::Get<IUiServiceNew>()->IsViewActive(InViewToWait->ViewGUID()) == _awaitsOpening;
        // In this mode only the present state counts. Events received and the first-check flag are
        // neither used nor changed.
        if (InOnlyCheckDontWait) return isThere;
        // The events catch a change between two checks, even if the view has changed back since.
        // The present state counts only while the flag is up, which covers a view that was there
        // before listening began.
        const bool holds = AEventCondition::OnCheck() || (_firstCheck && isThere);
        // When awaiting opening, a true answer keeps the flag up, so the next check is true again
        // while the view stays open. Once a check fails, only a new event can make it hold. When
        // awaiting closing, the flag drops after the first check, so a view that was closed from
        // the start counts once.
        _firstCheck = holds && _awaitsOpening;  // an open view keeps answering true
        return holds;
    }

    bool _awaitsOpening;
    bool _firstCheck = false;
};

class EventListenUiViewOpenedNode : public AViewStateCondition {
public:
    EventListenUiViewOpenedNode() : AViewStateCondition(true) {}

    std::string Info() const override { return fmt::format("{0} is open", InViewToWait); }

private:
    const std::type_info& EventType() const override { return typeid(UiViewOpenedEvent); }
    bool Receive(const Owned<IGameEvent>& event) override {
        // The dispatcher delivers the opening of any view, so those with another GUID are turned
        // away here. The cast relies on EventType() naming this same class.
        return event.As<UiViewOpenedEvent>()->GuidOfOpenedView == InViewToWait->ViewGUID();
    }
};

class EventListenUiViewClosedNode : public AViewStateCondition {
public:
    EventListenUiViewClosedNode() : AViewStateCondition(false) {}

    std::string Info() const override { return fmt::format("{0} is closed", InViewToWait); }

private:
    const std::type_info& EventType() const override { return typeid(UiViewClosedEvent); }
    bool Receive(const Owned<IGameEvent>& event) override {
        // As with opening, only the awaited view counts, and the event must be of the class given
        // by EventType().
        return event.As<UiViewClosedEvent>()->GuidOfClosedView == InViewToWait->ViewGUID();
    }
};

class OpenFadeToColorDialog : public ActionNode {
public:
    static void Describe(Type<OpenFadeToColorDialog>& type) {
        type.Field("InFadeToColorGuid", &OpenFadeToColorDialog::InFadeToColorGuid)
            .Field("OutDialog", &OpenFadeToColorDialog::OutDialog)
            .Field("OutImage", &OpenFadeToColorDialog::OutImage);
    }

    std::string Info() const override { return fmt::format("{0} = Open {1}", OutDialog, InFadeToColorGuid); }

    Parameter<Ref<ScriptableViewGuid>> InFadeToColorGuid;
    Output<Ref<FadeToColorDialog>> OutDialog;
    Output<Ref<Image>> OutImage;

private:
    Task<bool> OnExecuteAsync() override {
        // Taken before the wait, to tell afterwards whether this run is still the current one.
        const RunTicket run = CurrentRun();
        const Ref<IUiServiceNew> views = Toolbox::Get<IUiServiceNew>();
        const auto dialog = co_await views->CreateViewAsync<FadeToColorDialog>(InFadeToColorGuid->ViewGUID());
        if (!IsRunning(run)) {
            // The dialog was created although its run has ended. No output will name it, so it is
            // closed here or nobody in the graph could close it.
            views->Close(dialog);
            co_return false;
        }
        // Both outputs are set before the dialog is shown, so anything that reacts to the showing
        // already finds them.
        OutImage.Set(dialog->Image());
        OutDialog.Set(dialog);
        dialog->Show();
        co_return true;
    }
};

class FindMainCameraNode : public ActionNode {
public:
    static void Describe(Type<FindMainCameraNode>& type) { type.Field("OutCamera", &FindMainCameraNode::OutCamera); }

    std::string Info() const override { return "Find main camera"; }

    Output<Ref<Camera>> OutCamera;

private:
    void OnExecute() override {
        const Ref<Camera> camera = Toolbox::Get<ISceneService>()->FindMainCamera();
        // When no camera is found the output keeps its earlier value, and only the failed result
        // tells the graph so.
        if (camera) OutCamera.Set(camera);
        EndAction(camera != nullptr);
    }
};

class RebindCameraNode : public ActionNodeOn<AUiViewNew> {
    void OnExecute() override {
        const Ref<Camera> camera = Toolbox::Get<ISceneService>()->FindMainCamera();
        // Without a main camera the view's canvases stay as they are and the action fails.
        if (camera) Agent()->SetupCanvases(camera);
        EndAction(camera != nullptr);
    }
};

class SetCanvasCameraNode : public ActionNodeOn<Canvas> {
public:
    static void Describe(Type<SetCanvasCameraNode>& type) { type.Field("InCamera", &SetCanvasCameraNode::InCamera); }

    std::string Info() const override { return fmt::format("Sets canvas worldCamera to {0}", InCamera); }

    Parameter<Ref<Camera>> InCamera;

private:
    void OnExecute() override {
        // Takes the camera from the graph, for instance from FindMainCameraNode, where
        // RebindCameraNode looks it up for itself.
        Agent()->SetCamera(InCamera.Get());
        EndAction(true);
    }
};

}  // namespace

void RegisterViewNodes(TypeRegistry& types) {
    // AViewStateCondition is not in the list, as content uses only its opened and closed forms.
    types
        .Add<CloseViewNodeNew, GetUiViewInstanceNode, EventListenUiViewOpenedNode, EventListenUiViewClosedNode,
             OpenFadeToColorDialog>()
        .Add<FindMainCameraNode, RebindCameraNode, SetCanvasCameraNode>();
}

}  // namespace VEK::Pelora
