/*
 * Lets graphs put a cover over the screen and wait for a tap on it. The first node creates the
 * cover and hands it on as an output, and the second takes a cover and polls for the tap.
 */
#include "tutorial/screens/CoverNodes.h"

#include <fmt/core.h>

#include "app/api/Toolbox.h"
#include "engine/graphs/Graph.h"
#include "presentation/api/IUiServiceNew.h"

namespace VEK::Pelora {

void BlockScreenInputNode::Describe(Type<BlockScreenInputNode>& type) {
    type.Field("InScreenCoverDialogGuid", &BlockScreenInputNode::InScreenCoverDialogGuid)
        .Field("OutScreenCover", &BlockScreenInputNode::OutScreenCover);
}

Task<bool> BlockScreenInputNode::OnExecuteAsync() {
    const auto views = Toolbox::Get<IUiServiceNew>();
    const Ref<SceneObject> runner = GetGraph()->Agent();
    const auto cover = co_await views->CreateViewAsync<ScreenCoverDialog>(InScreenCoverDialogGuid->ViewGUID());
    // The agent may have gone or been switched off while the view was loading.
    if (!runner || !runner->IsActiveInHierarchy()) {
        // Nobody is left to close it.
        views->Close(cover);
        co_return false;
    }
    cover->Show({});
    OutScreenCover.Set(cover);
    co_return true;
}

void WasCoverDialogClickedNode::Describe(Type<WasCoverDialogClickedNode>& type) {
    type.Field("InScreenCoverDialog", &WasCoverDialogClickedNode::InScreenCoverDialog).Shorthand("InScreenCoverDialog");
}

std::string WasCoverDialogClickedNode::Info() const {
    return fmt::format("{0} clicked", InScreenCoverDialog);
}

// The first check shows the cover with a callback and returns false. A tap sets _didClick, the
// next check returns true and clears it, and the check after that starts a new wait.
bool WasCoverDialogClickedNode::OnCheck() {
    if (std::exchange(_didClick, false)) return true;
    if (!std::exchange(_isWaiting, true))
        InScreenCoverDialog->Show({{this, &WasCoverDialogClickedNode::OnDialogClicked}});
    return false;
}

void WasCoverDialogClickedNode::OnDialogClicked() {
    // A tap counts only during a wait, so one that comes after a reset is ignored.
    if (std::exchange(_isWaiting, false)) _didClick = true;
}

}  // namespace VEK::Pelora
