#pragma once

#include "dialogue/journal/JournalTabStrip.h"
#include "engine/core/RunTicket.h"
#include "presentation/api/AUiViewNew.h"

namespace Engine {
class Button;
}  // namespace Engine

namespace VEK::Pelora {

struct JournalBookProperties {
    std::vector<Ref<JournalViewRef>> Views;
    std::string ActiveViewGuid;
    /// Optional: that view, already loaded.
    Ref<AJournalView> ActiveView;
};

/// The open book: two pages, a main tab for each view, and the current view's sub tabs. Of several requests for a view,
/// the latest wins.
class JournalBook : public Component {
public:
    static void Describe(Type<JournalBook>& type);

    Task<> Show(JournalBookProperties properties, Callback<> onCloseAction);
    static Task<Ref<AJournalView>> LoadViewAsync(std::string journalViewGuid);
    Task<> OpenViewAsync(Ref<AJournalView> journalView);
    void Dispose();
    void Close() { Dispose(); }
    /// Hides the close button while a dialog opened over the book is open, so that the player sees only that one's.
    Task<> MakeWayFor(Ref<AUiViewNew> dialog);

private:
    void OnCreated() override;
    Task<> OnTabMainClick(int index);
    void DisposeView();

    Ref<Button> _closeButton;
    Ref<SceneObject> _left;
    Ref<SceneObject> _right;
    Ref<JournalTabStrip> _tabStripMain;
    Ref<JournalTabStrip> _tabStripSub;

    Ref<AJournalView> _currentView;
    std::vector<Ref<JournalViewRef>> _views;
    Callback<> _onCloseAction;
    RunCounter _requests;
};

}  // namespace VEK::Pelora
