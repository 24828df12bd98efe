/*
 * Registers the fields of the tab icon and the view reference, and gives journal views their
 * default way to open with a tab strip.
 */
#include "dialogue/journal/AJournalView.h"
#include "dialogue/journal/JournalTabStrip.h"
#include "engine/render/Sprite.h"

namespace VEK::Pelora {

void JournalTabIcon::Describe(Type<JournalTabIcon>& type) {
    type.Field("Icon", &JournalTabIcon::Icon).Field("Color", &JournalTabIcon::Color).Shorthand("Icon");
}

void JournalViewRef::Describe(Type<JournalViewRef>& type) {
    type.Field("_viewGuid", &JournalViewRef::_viewGuid)
        .Field("_iconGuid", &JournalViewRef::_iconGuid)
        .Field("_iconColor", &JournalViewRef::_iconColor);
}

Task<> AJournalView::OpenWithTabStripAsync(Ref<SceneObject> pageLeft, Ref<SceneObject> pageRight,
                                           Ref<JournalTabStrip> /*tabStrip*/) {
    // A view without sub tabs needs to implement only OpenAsync; the book can call this for any
    // view, and the strip is ignored.
    return OpenAsync(std::move(pageLeft), std::move(pageRight));
}

}  // namespace VEK::Pelora
