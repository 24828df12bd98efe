/*
 * Keeps saved values in three typed lists and searches them by key, one entry after another. Reads
 * and writes both go through `Storage()`, so the first access of either kind creates the lists if
 * no asset is assigned. A read looks only in the list of its own type, and gives the default when
 * the key is held as another type.
 */
#include "app/save/DataAssetSaveService.h"

#include <algorithm>

namespace VEK::Pelora {

namespace {

template <class T>
int IndexOfKey(const std::string& key, const std::vector<KeyValue<T>>& list) {
    const auto found = std::ranges::find(list, key, &KeyValue<T>::Key);
    return found == list.end() ? DataAssetSaveService::kIndexNotFound : static_cast<int>(found - list.begin());
}

template <class T>
void RemoveKey(const std::string& key, std::vector<KeyValue<T>>& list) {
    if (const int index = IndexOfKey(key, list); index >= 0) list.erase(list.begin() + index);
}

template <class T>
T Get(const std::vector<KeyValue<T>>& list, const std::string& key, const T& defaultValue) {
    const int index = IndexOfKey(key, list);
    return index < 0 ? defaultValue : list[index].Value;
}

}  // namespace

void EditorSaveStorage::Describe(Type<EditorSaveStorage>& type) {
    type.Field("_strings", &EditorSaveStorage::Strings)
        .Field("_ints", &EditorSaveStorage::Ints)
        .Field("_floats", &EditorSaveStorage::Floats);
}

void DataAssetSaveService::Describe(Type<DataAssetSaveService>& type) {
    type.Field("_editorSaveStorage", &DataAssetSaveService::_editorSaveStorage);
}

EditorSaveStorage& DataAssetSaveService::Storage() {
    // `_ownStorage` owns a storage made here, while `_editorSaveStorage` refers to it or to an
    // assigned asset.
    if (!_editorSaveStorage) _editorSaveStorage = _ownStorage = MakeOwned<EditorSaveStorage>();
    return *_editorSaveStorage;
}

template <class T>
void DataAssetSaveService::Set(std::vector<KeyValue<T>>& list, const std::string& key, const T& value) {
    if (const int index = IndexOfKey(key, list); index >= 0) {
        list[index].Value = value;
    } else {
        // The key may be in another list. After SetInt("a", 1), SetString("a", "x") does not find
        // it in `Strings`, so it is removed from `Ints` before it is added. The reference `list`
        // stays valid, as only elements are erased.
        DeleteKey(key);
        list.push_back({key, value});
    }
}

void DataAssetSaveService::SetInt(const std::string& key, int value) {
    Set(Storage().Ints, key, value);
}

int DataAssetSaveService::GetInt(const std::string& key, int defaultValue) {
    return Get(Storage().Ints, key, defaultValue);
}

void DataAssetSaveService::SetFloat(const std::string& key, float value) {
    Set(Storage().Floats, key, value);
}

float DataAssetSaveService::GetFloat(const std::string& key, float defaultValue) {
    return Get(Storage().Floats, key, defaultValue);
}

void DataAssetSaveService::SetString(const std::string& key, const std::string& value) {
    Set(Storage().Strings, key, value);
}

std::string DataAssetSaveService::GetString(const std::string& key, const std::string& defaultValue) {
    return Get(Storage().Strings, key, defaultValue);
}

bool DataAssetSaveService::HasKey(const std::string& key) {
    // A value of any type counts, so this can be true while `GetInt` returns its default.
    return IndexOfKey(key, Storage().Strings) >= 0 || IndexOfKey(key, Storage().Ints) >= 0 ||
           IndexOfKey(key, Storage().Floats) >= 0;
}

void DataAssetSaveService::DeleteKey(const std::string& key) {
    RemoveKey(key, Storage().Strings);
    RemoveKey(key, Storage().Ints);
    RemoveKey(key, Storage().Floats);
}

void DataAssetSaveService::DeleteAll() {
    // The lists are emptied but the storage object stays, so an assigned asset remains assigned
    // and loses its contents.
    Storage().Strings.clear();
    Storage().Ints.clear();
    Storage().Floats.clear();
}

}  // namespace VEK::Pelora
