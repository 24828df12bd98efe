#pragma once

#include "app/api/Pelora.h"
#include "engine/scene/DataAsset.h"

namespace VEK::Pelora {

// Annotations with which an editor presents a field. They only carry their arguments.

struct AssetGUIDAttribute {
    const std::type_info* AssetType;
};

struct AssetNameAttribute {
    const std::type_info* AssetType;
};

struct CommentAttribute {
    enum class EMessageType { None, Info, Warning, Error };

    std::string Message;
    EMessageType MessageType = EMessageType::None;
    int SizeFactor = 0;
};

struct ReorderableListAttribute {
    std::string ArrayPropertyName;
    bool Draggable = false;
    bool DisplayHeader = false;
    bool DisplayAddButton = false;
    bool DisplayRemoveButton = false;
};

struct SerializedInterfaceAttribute {
    const std::type_info* Interface;
};

struct TypeAttribute {
    const std::type_info* SubclasesOf;
    std::vector<std::string> Assemblies;
};

/// Paths that a content build leaves out.
class ScriptableIgnorePaths : public DataAsset {
public:
    static constexpr const char* DESCRIPTION_PROPERTY = "_description";

    static void Describe(Type<ScriptableIgnorePaths>& type);
    /// The client has no editor to load from.
    static Ref<ScriptableIgnorePaths> LoadDataAssetInEditor(const std::string& /*expectedFileName*/) { return nullptr; }

    const std::vector<std::string>& PathsToIgnore() const { return _pathsToIgnore; }

private:
    std::string _description;
    std::vector<std::string> _pathsToIgnore;
};

/// Progress as log lines, at most one in each `secondsDebounce`.
class EditorUtility {
public:
    static void DisplayProgressBar(const std::string& title, const std::string& info, float progress,
                                   float secondsDebounce);
    /// Never cancelled.
    static bool DisplayCancelableProgressBar(const std::string& title, const std::string& info, float progress,
                                             float secondsDebounce);
    static void LogProgressBar(const std::string& title, const std::string& info, float progress);

private:
    float _lastProgressBarDisplayTimestamp = 0;
};

struct DebugDataEntry {
    std::int64_t ElapsedMilliseconds = 0;
    std::int64_t TimeStampMilliseconds = 0;
    std::string Context;
};

struct DebugDataHolder {
    std::vector<DebugDataEntry> DebugData;
};

namespace DebugDataEntryUtils {

struct StopWatch {
    std::int64_t startMicroseconds = 0;
};

std::vector<DebugDataEntry>& DebugData();
/// None: profiling is off.
inline std::optional<StopWatch> StartStopWatch() {
    return std::nullopt;
}
void ProfileStopWatch(StopWatch watch, std::string context);

}  // namespace DebugDataEntryUtils

}  // namespace VEK::Pelora
