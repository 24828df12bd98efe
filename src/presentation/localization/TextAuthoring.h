#pragma once

#include "app/api/AssetCallbacks.h"
#include "engine/assets/TextAsset.h"
#include "engine/system/CompositeFormat.h"

// Data assets for the tools that make texts. The running game reads none of them.
namespace VEK::Pelora {

/// A pattern for text ids, such as "item.{0}.name".
class Affix : public DataAsset {
public:
    static void Describe(Type<Affix>& type) { type.Field("_format", &Affix::_format); }

    std::string Format(const FormatArguments& args) const { return FormatComposite(_format, args); }

private:
    std::string _format;
};

struct Affixes : DataAsset {
    static void Describe(Type<Affixes>& type) {
        type.Field("Description", &Affixes::Description)
            .Field("Title", &Affixes::Title)
            .Field("Name", &Affixes::Name)
            .Field("Icon", &Affixes::Icon)
            .Field("Banner", &Affixes::Banner)
            .Field("Message", &Affixes::Message);
    }

    Ref<Affix> Description;
    Ref<Affix> Title;
    Ref<Affix> Name;
    Ref<Affix> Icon;
    Ref<Affix> Banner;
    Ref<Affix> Message;
};

class IAffixesHolder : public Interface {
public:
    virtual Ref<Pelora::Affixes> Affixes() const = 0;
};

/// Accepts everything: the packer checks text ids itself.
struct LocalizationKeysValidator : DataAsset, IValidateAssetCallbackReceiver {
    static constexpr const char* kLabel = "Deprecated";

    static void Describe(Type<LocalizationKeysValidator>& type) {
        type.Field("LocalizationTextAsset", &LocalizationKeysValidator::LocalizationTextAsset);
    }

    bool IsAssetValid(std::string&) override { return true; }

    Ref<TextAsset> LocalizationTextAsset;
};

}  // namespace VEK::Pelora
