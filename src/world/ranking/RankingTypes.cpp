/*
 * Adds the ranking types to the type registry, among them a graph action that opens the ranking
 * dialog. The action awaits the view, publishes it through OutView, shows it and then reports
 * success.
 */
#include "world/ranking/RankingTypes.h"

#include "app/api/Toolbox.h"
#include "engine/core/TypeRegistry.h"
#include "engine/graphs/ActionNode.h"
#include "presentation/api/IUiServiceNew.h"
#include "world/api/RankingDialog.h"
#include "world/ranking/RankingEntry.h"

namespace VEK::Pelora {

class OpenRankingDialogNode : public ActionNode {
public:
    static void Describe(Type<OpenRankingDialogNode>& type) { type.Field("OutView", &OpenRankingDialogNode::OutView); }

    Output<Ref<RankingDialog>> OutView;

private:
    Task<bool> OnExecuteAsync() override {
        const Ref<RankingDialog> view = co_await Toolbox::Get<IUiServiceNew>()->CreateViewAsync<RankingDialog>(
            Toolbox::Get<IUiTemplateLookupService>()->RankingDialogTemplateRef());
        // Set before Show, so the output already holds the dialog when it appears.
        OutView.Set(view);
        view->Show();
        co_return true;
    }
};

void RegisterRankingTypes(TypeRegistry& types) {
    types.Add<RankingDialog, RankingEntry, OpenRankingDialogNode>();
}

}  // namespace VEK::Pelora
