/*
 * Runs the open journal: Show loads the tab icons and the first view, a tab click loads another,
 * and both end in OpenViewAsync, which swaps the view on the shared pages. Each takes a ticket
 * from _requests and checks it after loading, so a slow load cannot replace a newer choice or fill
 * a book that was disposed of.
 */
#include "dialogue/journal/JournalBook.h"
#include "app/api/Toolbox.h"
#include "content/api/IAssetsLoader.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "presentation/api/IUiServiceNew.h"

namespace VEK::Pelora {

void JournalBook::Describe(Type<JournalBook>& type) {
    type.Field("_closeButton", &JournalBook::_closeButton)
        .Field("_left", &JournalBook::_left)
        .Field("_right", &JournalBook::_right)
        .Field("_tabStripMain", &JournalBook::_tabStripMain)
        .Field("_tabStripSub", &JournalBook::_tabStripSub);
}

Task<> JournalBook::MakeWayFor(Ref<AUiViewNew> dialog) {
    const Ref<SceneObject> close = _closeButton->GetSceneObject();
    close->SetActive(false);
    // Read before the first wait, since the dialog may be gone by the time the loop tests it
    // again.
    const std::string guid = dialog->InstanceInfo().TemplateAssetGuid;
    // Ends when the dialog is gone, the book is inactive, or the active view under this guid is
    // another one.
    while (dialog && IsActiveAndEnabled() && Toolbox::Get<IUiServiceNew>()->GetActiveView<AUiViewNew>(guid) == dialog)
        co_await NextFrame();
    if (close) close->SetActive(true);
}

void JournalBook::OnCreated() {
    // Looks up _onCloseAction at the click, so this one listener serves whichever action the
    // latest Show stored.
    _closeButton->clicked.Add({this, [this] { _onCloseAction(); }});
}

Task<> JournalBook::Show(JournalBookProperties properties, Callback<> onCloseAction) {
    const RunTicket request = _requests.Begin();
    _onCloseAction = std::move(onCloseAction);
    _views = properties.Views;

    int activeIndex = 0;
    std::vector<JournalTabIcon> icons;
    for (const Ref<JournalViewRef>& view : properties.Views) {
        // The size is the index the coming icon will get: with two icons stored, a match gives 2.
        // A guid that matches nothing leaves the first tab active.
        if (view->ViewGUID() == properties.ActiveViewGuid) activeIndex = static_cast<int>(icons.size());
        const auto icon = co_await Toolbox::Get<IAssetsLoader>()->LoadAssetByGuidAsync<Sprite>(view->IconGUID());
        icons.push_back({icon, view->IconColor()});
    }
    if (!_requests.IsCurrent(request)) co_return;
    _tabStripMain->Init(icons, {this, &JournalBook::OnTabMainClick}, activeIndex);

    if (!properties.ActiveView) properties.ActiveView = co_await LoadViewAsync(properties.ActiveViewGuid);
    if (_requests.IsCurrent(request)) co_await OpenViewAsync(properties.ActiveView);
}

Task<Ref<AJournalView>> JournalBook::LoadViewAsync(std::string journalViewGuid) {
    return Toolbox::Get<IAssetsLoader>()->LoadAssetByGuidAsync<AJournalView>(std::move(journalViewGuid));
}

Task<> JournalBook::OpenViewAsync(Ref<AJournalView> journalView) {
    // The old view goes first, as both use the same pages and strip. The new one is stored before
    // the wait so that a disposal also reaches a view that is still opening.
    DisposeView();
    _currentView = journalView;
    co_await journalView->OpenWithTabStripAsync(_left, _right, _tabStripSub);
}

Task<> JournalBook::OnTabMainClick(int index) {
    const RunTicket request = _requests.Begin();
    const Ref<AJournalView> view = co_await LoadViewAsync(_views.at(index)->ViewGUID());
    if (_requests.IsCurrent(request)) co_await OpenViewAsync(view);
}

void JournalBook::Dispose() {
    _requests.Invalidate();
    _tabStripMain->Dispose();
    DisposeView();
}

void JournalBook::DisposeView() {
    _tabStripSub->Dispose();
    // The field is emptied before the call, so a second disposal finds no view to dispose of
    // again.
    if (const Ref<AJournalView> view = std::exchange(_currentView, {})) view->Dispose();
}

}  // namespace VEK::Pelora
