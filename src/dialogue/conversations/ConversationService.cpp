/*
 * Loads conversation trees, runs them on pooled controllers and shows them in one shared dialog. A
 * start goes through PrepareAsync, which opens the dialog, clones the tree and sets up its actors,
 * and then Run, which pushes a runner on the stack; EndAsync takes it off again and either
 * restores the conversation below or closes the dialog. While a tree runs, global dialogue notices
 * bring its lines and choices to the dialog. Closing the dialog invalidates the ticket held by
 * starts that are still loading, so they end without running.
 */
#include "dialogue/conversations/ConversationService.h"

#include "app/api/IPoolingService.h"
#include "app/api/Log.h"
#include "app/api/Toolbox.h"
#include "content/api/IAssetsLoader.h"
#include "dialogue/api/ConversationActor.h"
#include "dialogue/conversations/ConversationDialog.h"
#include "dialogue/conversations/ConversationTree.h"
#include "presentation/api/IAudioSystem.h"
#include "presentation/api/IUiServiceNew.h"

namespace VEK::Pelora {
namespace {

void Play(const Ref<AudioAsset>& sound) {
    if (sound) Toolbox::Get<IAudioSystem>()->Play(sound);
}

}  // namespace

void ConversationService::Describe(Type<ConversationService>& type) {
    type.Field("_conversationDialogRef", &ConversationService::_conversationDialogRef)
        .Field("_conversationStartAudioAssetRef", &ConversationService::_conversationStartAudioAssetRef)
        .Field("_conversationStopAudioAssetRef", &ConversationService::_conversationStopAudioAssetRef)
        .Field("_conversationNextAudioAssetRef", &ConversationService::_conversationNextAudioAssetRef)
        .Field("_controllerTemplate", &ConversationService::_controllerTemplate);
}

// The notices are global, not bound to one runner, so the handlers pass on whatever arrives to the
// current dialog. Each pair added here has its counterpart in RemoveListeners; keep the two in
// step.
void ConversationService::Init() {
    DialogueNotices& notices = Global<DialogueNotices>();
    notices.paused.Add({this, &ConversationService::OnDialoguePaused});
    notices.finished.Add({this, &ConversationService::OnDialogueFinished});
    notices.subtitlesRequested.Add({this, &ConversationService::OnSubtitlesRequest});
    notices.choiceRequested.Add({this, &ConversationService::OnMultipleChoiceRequest});
}

void ConversationService::RemoveListeners() {
    DialogueNotices& notices = Global<DialogueNotices>();
    notices.paused.Remove({this, &ConversationService::OnDialoguePaused});
    notices.finished.Remove({this, &ConversationService::OnDialogueFinished});
    notices.subtitlesRequested.Remove({this, &ConversationService::OnSubtitlesRequest});
    notices.choiceRequested.Remove({this, &ConversationService::OnMultipleChoiceRequest});
}

Task<> ConversationService::StartConversationAsync(std::string conversationGuid, Callback<void(bool)> callback) {
    ++_loadingCount;
    const auto preparation = PrepareAsync(std::move(conversationGuid));
    // Only waits for the end; a failure surfaces at Result() inside the try. The count is thus
    // lowered after a failed preparation too, and the catch block sees only the other starts.
    co_await WhenEnded(preparation);
    --_loadingCount;
    try {
        const Owned<ConversationTree> tree = preparation.Result();
        // Null means that the dialog was closed during the loading. That counts as an end without
        // success, not as an error.
        if (!tree) co_return callback(false);
        Run(tree, callback);
    } catch (...) {
        // A failed start closes the dialog only if nobody else needs it. If A fails while B is
        // loading, the count is 1 and the dialog stays; if B then fails as well, the count is 0
        // and it closes.
        if (_conversationStack.empty() && _loadingCount == 0) CloseDialog();
        throw;
    }
}

void ConversationService::StopConversation() {
    // The temporary Owned holds the runner during the call, because its end takes it off the
    // stack.
    if (!_conversationStack.empty()) Owned(_conversationStack.back())->StopConversation(false);
}

// Relies on EndAsync erasing the stopped runner before its first wait, so that the next pass finds
// the conversation below on top.
void ConversationService::Close() {
    while (!_conversationStack.empty()) {
        const Ref<ConversationTreeController> top = _conversationStack.back();
        // A tree that has stopped but not yet said so must not keep this loop going.
        if (!top || !top->IsRunning()) return;
        StopConversation();
    }
}

Ref<ConversationTree> ConversationService::GetConversationTree() const {
    return _conversationStack.empty() ? nullptr : _conversationStack.back()->GetGraph().As<ConversationTree>();
}

void ConversationService::MoveActor(const Ref<ConversationActor>& actor, int spotIndex) {
    _conversationDialog->ConversationActorView()->SetActorSpot(actor, spotIndex);
    _conversationDialog->ConversationUi()->SetActorSpot(spotIndex, actor);
}

Ref<SceneObject> ConversationService::GetSpotTransform(int spotIndex) const {
    return _conversationDialog ? _conversationDialog->ConversationActorView()->GetSpotTransform(spotIndex) : nullptr;
}

// A failure is logged and not passed on, so a conversation can start without sound: Play skips
// what is null. The flag then stays false, and the next start tries again.
Task<> ConversationService::LoadAudioAsync() {
    try {
        const auto loader = Toolbox::Get<IAssetsLoader>();
        _conversationStartAudio = co_await loader->LoadAssetByGuidAsync<AudioAsset>(_conversationStartAudioAssetRef);
        _conversationStopAudio = co_await loader->LoadAssetByGuidAsync<AudioAsset>(_conversationStopAudioAssetRef);
        _conversationNextAudio = co_await loader->LoadAssetByGuidAsync<AudioAsset>(_conversationNextAudioAssetRef);
        _isAudioLoaded = true;
    } catch (...) {
        Log::Exception<ConversationService>();
    }
}

Task<> ConversationService::OpenDialogAsync() {
    _conversationDialog =
        co_await Toolbox::Get<IUiServiceNew>()->CreateViewAsync<ConversationDialog>(_conversationDialogRef);
    // Cleared first, so that this service is the only listener even if the view still has some
    // from an earlier opening.
    _conversationDialog->closing.Clear();
    _conversationDialog->closing.Add({this, &ConversationService::OnDialogClosing});
    _conversationDialog->Show();
    ConversationUi& box = *_conversationDialog->ConversationUi();
    // The box stays hidden until Run shows it, since the tree and actors are still to be loaded.
    box.SetHolderActive(false);
    box.SetText("");
    box.SetCloseAction({this, &ConversationService::Close});
}

Task<Owned<ConversationTree>> ConversationService::PrepareAsync(std::string conversationGuid) {
    if (!_isAudioLoaded) co_await LoadAudioAsync();
    Play(_conversationStartAudio);
    // Overlapping starts share the opening, or each would get a dialog and only one be closed.
    if (!_conversationDialog) {
        // An opening still in progress is joined; only a completed one is replaced by a new one.
        if (_dialogOpening.IsCompleted()) _dialogOpening = OpenDialogAsync();
        co_await Task<>(_dialogOpening);
    }

    // Taken once the dialog is there, so a close from here on makes it stale. It is tested both
    // before the actors are touched and after their set-up, as either wait can outlast the dialog.
    const RunTicket opening = _openings.Current();
    const auto asset =
        co_await Toolbox::Get<IAssetsLoader>()->LoadAssetByGuidAsync<ConversationTree>(std::move(conversationGuid));
    // Each run gets its own clone, so running it leaves the loaded asset alone.
    const auto tree = asset->Clone().As<ConversationTree>();
    if (tree->ActorParameters().empty())
        throw std::runtime_error("The conversation " + tree->Name() + " has no actors");
    if (_openings.IsCurrent(opening)) co_await SetUpActorsAsync(tree);
    co_return _openings.IsCurrent(opening) ? tree : nullptr;
}

Task<> ConversationService::SetUpActorsAsync(Owned<ConversationTree> tree) {
    const Ref<ConversationDialog> dialog = _conversationDialog;
    const ConversationActorView::Actors actors = tree->Actors();
    // Checked before anything is disposed: with 3 actors and 2 spots the loop below would read
    // past the end. Surplus spots are ignored.
    if (tree->ActorStartSpots.size() < actors.size())
        throw std::runtime_error("The conversation " + tree->Name() + " has fewer start spots than actors");

    // Has to precede the loop, because it resets the spots of the previous actors, who may be
    // among the new ones. With start spots {2, -1}, the first actor then goes to spot 2 and the
    // second to spot 1, its own index.
    dialog->ConversationActorView()->DisposeActors();
    for (std::size_t i = 0; i < actors.size(); ++i) actors[i]->SetActorSpot(tree->ActorStartSpots[i]);
    co_await dialog->ConversationActorView()->InitializeActorsAsync(actors);
    // The dialog may have been destroyed during the wait.
    if (!dialog) co_return;
    for (int i = 0; i < std::ssize(actors); ++i)
        dialog->ConversationUi()->SetActorSpot(actors[i]->SpotOr(i), actors[i]);
}

void ConversationService::Run(const Owned<ConversationTree>& tree, const Callback<void(bool)>& callback) {
    _conversationDialog->ConversationUi()->SetHolderActive(true);
    const auto runner = Toolbox::Get<IPoolingService>()->GetOrCreateObject(_controllerTemplate);
    runner->SetGraph(tree);
    // Pushed before the dialogue starts, so that a dialogue that ends at once is found on the
    // stack by EndAsync, and GetConversationTree already returns this tree.
    _conversationStack.push_back(runner);
    runner->StartDialogue(tree->Actors().front(),
                          {this, [this, runner, callback](bool success) { EndAsync(runner, success, callback); }});
}

// Started from the runner's callback, which does not wait for it, so exceptions are caught and
// logged here.
Task<> ConversationService::EndAsync(Ref<ConversationTreeController> runner, bool success,
                                     Callback<void(bool)> callback) {
    try {
        // Erased by value and not popped, so a runner that is not on top can end as well.
        std::erase(_conversationStack, runner);
        Toolbox::Get<IPoolingService>()->RecycleObject(_controllerTemplate, runner);
        if (_conversationStack.empty()) {
            Play(_conversationStopAudio);
            CloseDialog();
        } else {
            if (!_conversationDialog) co_return;  // the game is quitting
            // The ended conversation may have replaced the actors, so those of the one now on top
            // are set up again, at their start spots. The callback waits for this.
            co_await SetUpActorsAsync(Owned(GetConversationTree()));
        }
        callback(success);
    } catch (...) {
        Log::Exception<ConversationService>();
    }
}

void ConversationService::CloseDialog() {
    // Stops starts that are still loading. The member is emptied before the view is closed, so
    // OnDialogClosing and the finish handler no longer find this dialog in it.
    _openings.Invalidate();
    if (const auto dialog = std::exchange(_conversationDialog, nullptr)) Toolbox::Get<IUiServiceNew>()->Close(dialog);
}

void ConversationService::OnDialogClosing() {
    // The conversations end while the member is still set, since EndAsync gives up without a
    // dialog when others remain below. The invalidation that follows also covers an empty stack
    // with a start still loading.
    Close();
    _openings.Invalidate();
    _conversationDialog = nullptr;
}

void ConversationService::OnDialoguePaused() {
    _conversationDialog->ConversationUi()->OnDialoguePaused();
}

void ConversationService::OnDialogueFinished() {
    // The notice may come after CloseDialog has emptied the member; then there is no box left to
    // update.
    if (_conversationDialog) _conversationDialog->ConversationUi()->OnDialogueFinished();
}

void ConversationService::OnSubtitlesRequest(const SubtitlesRequest& request) {
    _conversationDialog->ConversationUi()->Say(request);
    Play(_conversationNextAudio);
}

void ConversationService::OnMultipleChoiceRequest(const ChoiceRequest& request) {
    _conversationDialog->ConversationUi()->MultipleChoice(request);
    Play(_conversationNextAudio);
}

std::string ConversationServiceInitializer::Initialize() {
    // The service must already be available from the Toolbox at this point.
    Toolbox::Get<IConversationService>()->Init();
    return "";
}

}  // namespace VEK::Pelora
