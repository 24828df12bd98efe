/*
 * Stores saved values in the platform's preferences, except for the text of login tokens, which
 * goes to `Secrets`. A token is read from there first and from the preferences second, so a write
 * to one store also removes the key from the other. Before a token is forgotten, the account has
 * to be kept aside. `SaveRetry` flushes again while the preferences report failure.
 */
#include "app/save/PreferencesSaveService.h"

#include "app/api/Toolbox.h"
#include "app/save/DataAssetSaveService.h"
#include "app/save/SaveKeyServices.h"
#include "engine/core/Global.h"
#include "engine/core/Strings.h"
#include "engine/system/Preferences.h"
#include "engine/system/Secrets.h"

namespace VEK::Pelora {

namespace {

constexpr float kRetrySeconds = 5;

/// By prefix, because a key service may append the server's address.
bool IsSecret(const std::string& key) {
    return key.starts_with(SimpleSaveKeyService::kLoginTokenId);
}

void RemoveSecret(const std::string& key) {
    if (IsSecret(key)) Global<Secrets>().Remove(key);
}

/// An account that is forgotten may be the player's after all: a server that was wrong, or a hand-edited file. Its
/// token may also be a plain one that an earlier installation left. Returns false when it has to stay, as it could
/// not be kept aside.
bool KeepAccountIfAny(const std::string& key) {
    // True, with nothing kept, when the key is no token or neither store has it.
    if (!IsSecret(key) || !(Global<Secrets>().Get(key) || Global<Preferences>().Has(key))) return true;
    return Global<Secrets>().KeepBeforeForgetting();
}

class SaveRetry final : public Object, public IUpdateCallback {
public:
    void OnUpdate(float deltaTime) override {
        // Called with a `deltaTime` of 1, it flushes on the fifth failing call and counts from 0
        // again. A recovery in between also resets the count.
        _secondsFailing = Global<Preferences>().IsFailing() ? _secondsFailing + deltaTime : 0;
        if (_secondsFailing < kRetrySeconds) return;
        _secondsFailing = 0;
        Global<Preferences>().Flush();
    }

private:
    float _secondsFailing = 0;
};

}  // namespace

PreferencesSaveService::PreferencesSaveService() : _retry(MakeOwned<SaveRetry>()) {
    // Without a registered update service there are no retries, so that service has to be added
    // before this one is constructed.
    if (const auto ticker = Toolbox::Get<IUpdateService>()) ticker->AddUpdateCall(_retry, UpdateSchedule::EverySecond);
}

void ISaveService::SetLong(const std::string& key, std::int64_t value) {
    // Kept as text, which holds all 64 bits; `GetLong` parses it back and gives the default for
    // text that is no number.
    SetString(key, std::to_string(value));
}

std::int64_t ISaveService::GetLong(const std::string& key, std::int64_t defaultValue) {
    return ParseInt64(Trim(GetString(key))).value_or(defaultValue);
}

void PreferencesSaveService::SetInt(const std::string& key, int value) {
    // A protected value left under this key would win in `GetString` and hide the new one.
    RemoveSecret(key);
    Global<Preferences>().SetInt(key, value);
}

int PreferencesSaveService::GetInt(const std::string& key, int defaultValue) {
    return Global<Preferences>().GetInt(key, defaultValue);
}

void PreferencesSaveService::SetFloat(const std::string& key, float value) {
    RemoveSecret(key);
    Global<Preferences>().SetFloat(key, value);
}

float PreferencesSaveService::GetFloat(const std::string& key, float defaultValue) {
    return Global<Preferences>().GetFloat(key, defaultValue);
}

void PreferencesSaveService::SetString(const std::string& key, const std::string& value) {
    if (IsSecret(key)) {
        // Stored before the plain copy is removed, so that an exception here leaves the old token
        // in place.
        Global<Secrets>().Set(key, value);
        Global<Preferences>().Remove(key);  // an earlier installation may have left it in the clear
    } else {
        Global<Preferences>().SetText(key, value);
    }
}

std::string PreferencesSaveService::GetString(const std::string& key, const std::string& defaultValue) {
    const std::optional<std::string> secret = IsSecret(key) ? Global<Secrets>().Get(key) : std::nullopt;
    return secret ? *secret : Global<Preferences>().GetText(key, defaultValue);
}

bool PreferencesSaveService::HasKey(const std::string& key) {
    // Looks in both places, because `GetString` can answer from either.
    return Global<Preferences>().Has(key) || (IsSecret(key) && Global<Secrets>().Get(key));
}

void PreferencesSaveService::DeleteKey(const std::string& key) {
    // The key stays in both stores when the account could not be kept aside.
    if (!KeepAccountIfAny(key)) return;
    RemoveSecret(key);
    Global<Preferences>().Remove(key);
}

void PreferencesSaveService::DeleteAll() {
    // One token that could not be kept aside stops the whole clearing, including that of unrelated
    // keys.
    if (KeepAccountIfAny(SimpleSaveKeyService::kLoginTokenId)) Global<Preferences>().Clear();
}

void PreferencesSaveService::Save() {
    Global<Preferences>().Flush();
}

void MonoSaveServiceInitializer::Describe(Type<MonoSaveServiceInitializer>& type) {
    type.Field("_editorOnlySaveService", &MonoSaveServiceInitializer::_editorOnlySaveService);
}

std::string MonoSaveServiceInitializer::Initialize() {
    Toolbox::AddTool(MakeOwned<PreferencesSaveService>());
    return "";
}

}  // namespace VEK::Pelora
