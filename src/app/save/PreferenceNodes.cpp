/*
 * Runs the graph nodes that read, write and test one key through the registered `ISaveService`.
 * The nodes take the real key from `Key()` when they run, and the text that describes it from
 * `KeyInfo()`.
 */
#include "app/save/PreferenceNodes.h"

#include <climits>
#include "app/api/ISaveService.h"
#include "app/api/Toolbox.h"

namespace VEK::Pelora {

// Defined here and not in the header, so a node in another source file over a new base class would
// not link.
template <class Node>
std::string PreferenceNode<Node>::Key() const {
    return IsKeyOnlyForThisPlayer.Get() ? Toolbox::Get<ISaveKeyService>()->ToPlayerKey(InKey.Get()) : InKey.Get();
}

template <class Node>
std::string PreferenceNode<Node>::KeyInfo() const {
    // Shows a fixed suffix, where the real key comes from the key service.
    return fmt::format("Pref {}{}", InKey, IsKeyOnlyForThisPlayer.Get() ? "_PlayerId" : "");
}

void GetPreferenceIntValueNode::Describe(Type<GetPreferenceIntValueNode>& type) {
    type.Base<PreferenceNode>().Field("OutKeyValue", &GetPreferenceIntValueNode::OutKeyValue);
}

std::string GetPreferenceIntValueNode::Info() const {
    return fmt::format("{} = {}", OutKeyValue, KeyInfo());
}

void GetPreferenceIntValueNode::OnExecute() {
    // Passed as the default, it reveals a missing key in a single lookup. A stored INT_MIN
    // therefore counts as missing too.
    constexpr int kAbsent = INT_MIN;
    const int value = Toolbox::Get<ISaveService>()->GetInt(Key(), kAbsent);
    if (value != kAbsent) OutKeyValue.Set(value);
    EndAction(value != kAbsent);
}

void SetPreferenceIntValueNode::Describe(Type<SetPreferenceIntValueNode>& type) {
    type.Base<PreferenceNode>().Field("InValue", &SetPreferenceIntValueNode::InValue);
}

std::string SetPreferenceIntValueNode::Info() const {
    return fmt::format("{} = {}", KeyInfo(), InValue);
}

void SetPreferenceIntValueNode::OnExecute() {
    Toolbox::Get<ISaveService>()->SetInt(Key(), InValue.Get());
    EndAction(true);
}

std::string HasPreferenceKeyNode::Info() const {
    return KeyInfo() + " exists";
}

bool HasPreferenceKeyNode::OnCheck() {
    return Toolbox::Get<ISaveService>()->HasKey(Key());
}

}  // namespace VEK::Pelora
