/*
 * Declares a data asset that acts as the conversation service: callers start a conversation by
 * guid, get a bool through a callback, and can stop or close it. The work is split into tasks for
 * audio, dialog, tree preparation and actor set-up, which may have to wait, while running the
 * prepared tree is a plain call. Controllers are kept as a stack, so conversations can nest. The
 * dialog, the task that opens it and the run counter are state shared between these steps.
 */
#pragma once

#include "app/api/Initializers.h"
#include "dialogue/api/IConversationService.h"
#include "engine/core/RunTicket.h"
#include "engine/graphs/DialogueNotices.h"
#include "engine/scene/DataAsset.h"
#include "presentation/api/AudioAsset.h"

namespace VEK::Pelora {

class ConversationDialog;
class ConversationTreeController;

class ConversationService : public DataAsset, public IConversationService {
public:
    static void Describe(Type<ConversationService>& type);

    void Init() override;
    void RemoveListeners();
    Task<> StartConversationAsync(std::string conversationGuid, Callback<void(bool)> callback) override;
    void StopConversation() override;
    void Close() override;
    Ref<ConversationTree> GetConversationTree() const override;
    void MoveActor(const Ref<ConversationActor>& actor, int spotIndex) override;
    Ref<SceneObject> GetSpotTransform(int spotIndex) const override;

private:
    Task<> LoadAudioAsync();
    Task<> OpenDialogAsync();
    /// Empty when the dialog was closed meanwhile.
    Task<Owned<ConversationTree>> PrepareAsync(std::string conversationGuid);
    Task<> SetUpActorsAsync(Owned<ConversationTree> tree);
    void Run(const Owned<ConversationTree>& tree, const Callback<void(bool)>& callback);
    // The runner and the callback are taken by value because a coroutine can resume after its
    // caller's arguments are gone, when a reference would dangle.
    Task<> EndAsync(Ref<ConversationTreeController> runner, bool success, Callback<void(bool)> callback);
    void CloseDialog();

    /// No conversation outlives the dialog, which others can close too.
    void OnDialogClosing();
    void OnDialoguePaused();
    void OnDialogueFinished();
    void OnSubtitlesRequest(const SubtitlesRequest& request);
    void OnMultipleChoiceRequest(const ChoiceRequest& request);

    std::string _conversationDialogRef;
    std::string _conversationStartAudioAssetRef;
    std::string _conversationStopAudioAssetRef;
    std::string _conversationNextAudioAssetRef;
    Ref<ConversationTreeController> _controllerTemplate;

    Ref<AudioAsset> _conversationStartAudio;
    Ref<AudioAsset> _conversationStopAudio;
    Ref<AudioAsset> _conversationNextAudio;
    bool _isAudioLoaded = false;
    std::vector<Ref<ConversationTreeController>> _conversationStack;  ///< the innermost last
    int _loadingCount = 0;
    Ref<ConversationDialog> _conversationDialog;
    Task<> _dialogOpening;
    // A step that waited can compare its ticket with this counter to notice that the dialog closed
    // meanwhile.
    RunCounter _openings;  ///< moves on whenever the dialog closes
};

class ConversationServiceInitializer : public SyncInitializer {
public:
    std::string Initialize() override;
};

}  // namespace VEK::Pelora
