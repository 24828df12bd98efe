#pragma once

#include "app/api/Pelora.h"
#include "engine/core/RunTicket.h"
#include "engine/scene/Component.h"
#include "engine/tweens/Tween.h"
#include "presentation/api/LocalizationKey.h"

namespace Engine {
class Button;
class CanvasGroup;
class Image;
class Label;
class LayoutItem;
class UiRect;
}  // namespace Engine

namespace VEK::Pelora {

namespace Balancing {
class QuestBalancingAsset;
class QuestTaskBalancingAsset;
}  // namespace Balancing

class JournalQuestEntry;
class QuestRewardList;
class TooltipController;

struct JournalQuestEntryProperties {
    bool Expanded = false;
    Ref<Balancing::QuestBalancingAsset> QuestBalancingAsset;
    /// The quest's current task.
    Ref<Balancing::QuestTaskBalancingAsset> QuestTaskBalancingAsset;
    /// Called when the player expands or collapses the entry.
    Callback<void(Ref<JournalQuestEntry>, bool)> OnExpandedChange;
};

/// One quest in the journal: its title and progress, and when expanded its task, its rewards and a hint.
class JournalQuestEntry : public Component {
public:
    static void Describe(Type<JournalQuestEntry>& type);

    /// A disposal ends it early.
    Task<> InitAsync(JournalQuestEntryProperties properties);
    void SetExpanded(bool isExpanded);
    void Dispose();

private:
    void OnCreated() override;
    void Toggle();
    void ShowExpandedState(bool animates);
    /// Once for each use of the entry, unless it fails.
    Task<> InitExpandedAsync();
    Task<> InitExpandedAndLogAsync();
    Task<> FillExpandedAsync(RunTicket use);
    Tween FadeIn(const Ref<Label>& label, std::string text) const;

    Ref<UiRect> _header;
    Ref<Label> _questInfo;
    Ref<Label> _taskProgress;
    Ref<LocalizationKey> _proportionalKey;
    Ref<Button> _expandButton;
    Ref<UiRect> _content;
    Ref<Image> _expandIndicator;
    Ref<Image> _headerBorder;
    Ref<Label> _questTaskTitle;
    Ref<Label> _questDescription;
    Ref<SceneObject> _rewardsHolder;
    Ref<QuestRewardList> _rewardList;
    Ref<TooltipController> _tooltipController;
    Color _expandedColor;
    Color _collapsedColor;
    Ref<CanvasGroup> _fullEntryCanvasGroup;
    float _fadeInTime = 0.2f;
    float _expandTime = 0.2f;
    Ref<LayoutItem> _layoutElement;

    JournalQuestEntryProperties _properties;
    RunCounter _uses;
    bool _isExpanded = false;
    /// Set from the start of the fill on.
    bool _isExpandedInitialized = false;
    float _headerHeight = 0;
    float _totalHeight = 0;
    Tween _fadeTween;
    Tween _expandingTween;
    Tween _expandedTitleTextTween;
    Tween _expandedDescriptionTextTween;
};

}  // namespace VEK::Pelora
