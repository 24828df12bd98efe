/*
 * Fills one quest row in two stages: the header in InitAsync, and the expanded part the first time
 * the row is open, so a row that stays collapsed loads none of it. Both stages wait on asset
 * loads, so each checks a ticket from _uses after its waits and gives up once Dispose has
 * invalidated it. Toggle and SetExpanded change _isExpanded, and ShowExpandedState brings border,
 * indicator, content and height in line with it. Dispose clears the row, so that InitAsync can
 * fill it again.
 */
#include "dialogue/journal/JournalQuestEntry.h"
#include "app/api/Log.h"
#include "app/api/Toolbox.h"
#include "content/api/IAssetsLoader.h"
#include "content/api/IBalancingService.h"
#include "content/api/QuestBalancingAsset.h"
#include "content/api/QuestTaskBalancingAsset.h"
#include "dialogue/api/IQuestService.h"
#include "dialogue/rewards/QuestRewardList.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutItem.h"
#include "presentation/api/ILocalizationService.h"
#include "presentation/api/TooltipController.h"

namespace VEK::Pelora {

void JournalQuestEntry::Describe(Type<JournalQuestEntry>& type) {
    type.Field("_header", &JournalQuestEntry::_header)
        .Field("_questInfo", &JournalQuestEntry::_questInfo)
        .Field("_taskProgress", &JournalQuestEntry::_taskProgress)
        .Field("_proportionalKey", &JournalQuestEntry::_proportionalKey)
        .Field("_expandButton", &JournalQuestEntry::_expandButton)
        .Field("_content", &JournalQuestEntry::_content)
        .Field("_expandIndicator", &JournalQuestEntry::_expandIndicator)
        .Field("_headerBorder", &JournalQuestEntry::_headerBorder)
        .Field("_questTaskTitle", &JournalQuestEntry::_questTaskTitle)
        .Field("_questDescription", &JournalQuestEntry::_questDescription)
        .Field("_rewardsHolder", &JournalQuestEntry::_rewardsHolder)
        .Field("_rewardList", &JournalQuestEntry::_rewardList)
        .Field("_tooltipController", &JournalQuestEntry::_tooltipController)
        .Field("_expandedColor", &JournalQuestEntry::_expandedColor)
        .Field("_collapsedColor", &JournalQuestEntry::_collapsedColor)
        .Field("_fullEntryCanvasGroup", &JournalQuestEntry::_fullEntryCanvasGroup)
        .Field("_fadeInTime", &JournalQuestEntry::_fadeInTime)
        .Field("_expandTime", &JournalQuestEntry::_expandTime)
        .Field("_layoutElement", &JournalQuestEntry::_layoutElement);
}

void JournalQuestEntry::OnCreated() {
    _expandButton->clicked.Add({this, &JournalQuestEntry::Toggle});
    // The heights are measured once and serve both states from then on: a header of 80 and a
    // content of 220 give 80 collapsed and 300 expanded.
    _headerHeight = _header->Size().y;
    _totalHeight = _headerHeight + _content->Size().y;
}

Task<> JournalQuestEntry::InitAsync(JournalQuestEntryProperties properties) {
    const RunTicket use = _uses.Begin();
    _properties = properties;
    _fadeTween.Kill();
    // The row stays invisible until its texts are in; the fade at the end raises this alpha to 1.
    _fullEntryCanvasGroup->SetAlpha(0);

    const QuestTaskInfo task =
        Toolbox::Get<IQuestService>()->GetQuestTaskInfo(properties.QuestTaskBalancingAsset->Id());
    const auto title = co_await properties.QuestBalancingAsset->GetTitleLocaKeyAsync(Toolbox::Get<IAssetsLoader>());
    // The row may have been disposed of during the load, and going on would write the old quest's
    // title into it.
    if (!_uses.IsCurrent(use)) co_return;
    const Ref<ILocalizationService> texts = Toolbox::Get<ILocalizationService>();
    _questInfo->SetText(texts->Text(title));
    // A task without a target amount gets an empty text, which also clears what an earlier use
    // left here.
    _taskProgress->SetText(
        task.HasTargetAmount() ? texts->Text(_proportionalKey, {task.CurrentAmount, task.TargetAmount}) : "");

    _isExpanded = properties.Expanded;
    // No animation here: the row is still transparent, so it can take its final height at once.
    ShowExpandedState(false);
    if (_isExpanded) co_await InitExpandedAsync();
    if (_uses.IsCurrent(use))
        _fadeTween = TweenProperty(_fullEntryCanvasGroup, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, 1, _fadeInTime);
}

void JournalQuestEntry::Toggle() {
    SetExpanded(!_isExpanded);
    // Runs after the change, so the listener gets the new state. SetExpanded does not call it, so
    // a listener can collapse other entries without being called back for them.
    _properties.OnExpandedChange(this, _isExpanded);
}

void JournalQuestEntry::SetExpanded(bool isExpanded) {
    _isExpanded = isExpanded;
    ShowExpandedState(true);
    // Not awaited, so the click returns at once; the wrapper logs a failure, which no caller would
    // see.
    if (isExpanded) InitExpandedAndLogAsync();
}

void JournalQuestEntry::ShowExpandedState(bool animates) {
    _headerBorder->SetColor(_isExpanded ? _expandedColor : _collapsedColor);
    _expandIndicator->GetSceneObject()->SetLocalScale({1, _isExpanded ? -1 : 1, 1});
    if (!_isExpanded) _tooltipController->Dispose();
    _content->GetSceneObject()->SetActive(_isExpanded);

    // The list gives the entry its preferred height.
    _expandingTween.Kill();
    // Only an animated expansion takes _expandTime; a collapse sets the header height at once.
    // With the old tween killed, a collapse halfway through an expansion is not overwritten by it.
    if (_isExpanded && animates) {
        _expandingTween = TweenProperty(_layoutElement, &LayoutItem::PreferredHeight, &LayoutItem::SetPreferredHeight,
                                        _totalHeight, _expandTime);
    } else {
        _layoutElement->SetPreferredHeight(_isExpanded ? _totalHeight : _headerHeight);
    }
}

Task<> JournalQuestEntry::InitExpandedAndLogAsync() {
    try {
        co_await InitExpandedAsync();
    } catch (...) {
        Log::Exception<JournalQuestEntry>(std::current_exception(), this);
    }
}

Task<> JournalQuestEntry::InitExpandedAsync() {
    // The flag is set before the first wait, so collapsing and expanding again during the load
    // does not start a second fill.
    if (std::exchange(_isExpandedInitialized, true)) co_return;
    const RunTicket use = _uses.Current();
    try {
        co_await FillExpandedAsync(use);
    } catch (...) {
        // Lets the next expansion try again. After a disposal the flag is left alone, as it may by
        // then belong to the fill of a later use.
        if (_uses.IsCurrent(use)) _isExpandedInitialized = false;
        throw;
    }
}

Task<> JournalQuestEntry::FillExpandedAsync(RunTicket use) {
    const Ref<IAssetsLoader> loader = Toolbox::Get<IAssetsLoader>();
    const Ref<ILocalizationService> texts = Toolbox::Get<ILocalizationService>();
    // Held locally because Dispose empties _properties while the loads below are still running.
    const Ref<Balancing::QuestTaskBalancingAsset> task = _properties.QuestTaskBalancingAsset;
    const auto quest =
        Toolbox::Get<IBalancingService>()->GetBalancingDataWithId<questType>(_properties.QuestBalancingAsset->Id());
    _expandedTitleTextTween.Kill();
    _expandedDescriptionTextTween.Kill();
    _questTaskTitle->SetAlpha(0);
    _questDescription->SetAlpha(0);

    const std::string title = co_await task->GetTitleTextAsync(loader, texts);
    const auto description = co_await task->GetDescriptionLocaKeyAsync(loader);
    // One check covers both loads, since neither label has been touched between them.
    if (!_uses.IsCurrent(use)) co_return;
    _expandedTitleTextTween = FadeIn(_questTaskTitle, title);
    _expandedDescriptionTextTween = FadeIn(_questDescription, texts->Text(description));

    co_await _rewardList->InitAsync(quest);
    if (!_uses.IsCurrent(use)) co_return;
    // The count is known only once the list is filled; a quest without rewards hides the whole
    // holder.
    _rewardsHolder->SetActive(_rewardList->ItemCount() > 0);

    const auto help = co_await task->GetHelpLocaKeyAsync(loader);
    if (_uses.IsCurrent(use)) _tooltipController->SetText(help);
}

Tween JournalQuestEntry::FadeIn(const Ref<Label>& label, std::string text) const {
    label->SetText(std::move(text));
    return TweenProperty(label, &Graphic::Alpha, &Graphic::SetAlpha, 1, _fadeInTime);
}

void JournalQuestEntry::Dispose() {
    // Pending loads stop at their next ticket check instead of writing into the cleared row.
    _uses.Invalidate();
    for (const Tween& tween : {_fadeTween, _expandingTween, _expandedTitleTextTween, _expandedDescriptionTextTween})
        tween.Kill();
    _tooltipController->Dispose();
    _rewardList->Dispose();
    _isExpanded = false;
    _isExpandedInitialized = false;
    // Also lets go of the assets and of the owner's callback.
    _properties = {};
}

}  // namespace VEK::Pelora
