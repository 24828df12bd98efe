#pragma once

#include "app/api/ValueAssets.h"
#include "engine/graphs/ActionNode.h"
#include "engine/graphs/ConditionNode.h"
#include "tutorial/screens/ScreenCoverDialog.h"

namespace VEK::Pelora {

/// Opens the cover, which the graph has to close again.
class BlockScreenInputNode : public ActionNode {
public:
    static void Describe(Type<BlockScreenInputNode>& type);

    Parameter<Ref<ScriptableViewGuid>> InScreenCoverDialogGuid;
    Output<Ref<ScreenCoverDialog>> OutScreenCover;

private:
    Task<bool> OnExecuteAsync() override;
};

/// True once for a tap on the cover after its first check.
class WasCoverDialogClickedNode : public ConditionNode {
public:
    static void Describe(Type<WasCoverDialogClickedNode>& type);
    std::string Info() const override;

    Parameter<Ref<ScreenCoverDialog>> InScreenCoverDialog;

private:
    void OnEnable() override { ResetNode(); }
    void OnDisable() override { ResetNode(); }
    bool OnCheck() override;
    void OnDialogClicked();
    void ResetNode() { _isWaiting = _didClick = false; }

    bool _isWaiting = false;
    bool _didClick = false;
};

}  // namespace VEK::Pelora
