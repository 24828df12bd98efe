#pragma once

#include "app/api/ISaveService.h"
#include "engine/scene/DataAsset.h"

namespace VEK::Pelora {

template <class T>
struct KeyValue {
    static void Describe(Type<KeyValue>& type) { type.Field("_key", &KeyValue::Key).Field("_value", &KeyValue::Value); }

    std::string Key;
    T Value{};
};

using KeyValueInt = KeyValue<int>;
using KeyValueString = KeyValue<std::string>;
using KeyValueFloat = KeyValue<float>;

struct EditorSaveStorage : DataAsset {
    /// The name under which the editing environment files it.
    static constexpr const char* kFileName = "EditorOnlyIgnoredSaveStorage.asset";

    static void Describe(Type<EditorSaveStorage>& type);

    std::vector<KeyValueString> Strings;
    std::vector<KeyValueInt> Ints;
    std::vector<KeyValueFloat> Floats;
};

/// A store in memory, for the editing environment. A key is in at most one of its three lists.
class DataAssetSaveService : public DataAsset, public ISaveService {
public:
    static constexpr int kIndexNotFound = -1;

    static void Describe(Type<DataAssetSaveService>& type);

    /// Created when none is assigned.
    EditorSaveStorage& Storage();

    void SetInt(const std::string& key, int value) override;
    int GetInt(const std::string& key, int defaultValue) override;
    void SetFloat(const std::string& key, float value) override;
    float GetFloat(const std::string& key, float defaultValue) override;
    void SetString(const std::string& key, const std::string& value) override;
    std::string GetString(const std::string& key, const std::string& defaultValue) override;
    bool HasKey(const std::string& key) override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    void Save() override {}

private:
    template <class T>
    void Set(std::vector<KeyValue<T>>& list, const std::string& key, const T& value);

    Ref<EditorSaveStorage> _editorSaveStorage;
    Owned<EditorSaveStorage> _ownStorage;
};

}  // namespace VEK::Pelora
