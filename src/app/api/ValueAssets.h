/*
 * Holds one private value per asset and hands it out by const reference, so readers see the
 * asset's own copy and cannot change it through the accessor. None of these classes has a setter.
 */
#pragma once

#include "app/api/AssetCallbacks.h"
#include "engine/scene/DataAsset.h"

namespace VEK::Pelora {

// One-value assets, so that several graphs and components can share a text or a GUID.

template <class T>
class AScriptableValue : public DataAsset {
public:
    // Value is registered as a property beside the stored field, so both names lead to the same
    // _value.
    static void Describe(Type<AScriptableValue>& type) {
        type.Field("_value", &AScriptableValue::_value).Property("Value", &AScriptableValue::Value);
    }

    const T& Value() const { return _value; }

private:
    // Value-initialised, so a T such as int starts at 0 instead of being indeterminate.
    T _value{};
};

class ScriptableString : public AScriptableValue<std::string> {};

class ScriptableAssetGuid : public DataAsset {
public:
    static void Describe(Type<ScriptableAssetGuid>& type);

    const std::string& AssetGUID() const { return _assetGuid; }

private:
    std::string _assetGuid;
};

class ScriptableSpriteGuid : public DataAsset {
public:
    static void Describe(Type<ScriptableSpriteGuid>& type);

    const std::string& AssetGUID() const { return _assetGuid; }

private:
    std::string _assetGuid;
};

class ScriptableViewGuid : public DataAsset, public IValidateAssetCallbackReceiver {
public:
    static void Describe(Type<ScriptableViewGuid>& type);

    const std::string& ViewGUID() const { return _viewGuid; }
    bool IsAssetValid(std::string& errorEncountered) override;

private:
    std::string _viewGuid;
};

}  // namespace VEK::Pelora
