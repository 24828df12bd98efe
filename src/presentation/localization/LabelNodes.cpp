/*
 * Graph actions that write to a label or measure text for one. Some take the label as a parameter,
 * others act on the label that is their agent. Each does its work once inside OnExecute() and then
 * ends with success, so a label changes again through these nodes only when one of them runs
 * again.
 */
#include "presentation/localization/LabelNodes.h"

#include "app/api/ITimeService.h"
#include "app/api/Toolbox.h"
#include "presentation/api/ILocalizationService.h"

namespace VEK::Pelora {

void SetLabelKeyNode::Describe(Type<SetLabelKeyNode>& type) {
    type.Field("InLocalizationKey", &SetLabelKeyNode::InLocalizationKey).Field("InLabel", &SetLabelKeyNode::InLabel);
}

std::string SetLabelKeyNode::Info() const {
    return fmt::format("{0}.text = {1}", InLabel, InLocalizationKey);
}

void SetLabelKeyNode::OnExecute() {
    // The key is resolved to text at this moment; the node does not refresh the label afterwards.
    InLabel->SetText(Toolbox::Get<ILocalizationService>()->Text(InLocalizationKey.Get()));
    EndAction(true);
}

void SetLabelTextNode::Describe(Type<SetLabelTextNode>& type) {
    type.Field("InText", &SetLabelTextNode::InText).Field("InLabel", &SetLabelTextNode::InLabel);
}

// Makes the same write as SetTextToTextfield, but to a label given as a parameter instead of the
// agent.
void SetLabelTextNode::OnExecute() {
    InLabel->SetText(InText.Get());
    EndAction(true);
}

void SetTextToTextfield::Describe(Type<SetTextToTextfield>& type) {
    type.Field("InText", &SetTextToTextfield::InText);
}

void SetTextToTextfield::OnExecute() {
    Agent()->SetText(InText.Get());
    EndAction(true);
}

void SetTextSizeOfTextfield::Describe(Type<SetTextSizeOfTextfield>& type) {
    type.Field("InFontSize", &SetTextSizeOfTextfield::InFontSize);
}

void SetTextSizeOfTextfield::OnExecute() {
    Agent()->SetFontSize(InFontSize.Get());
    EndAction(true);
}

void SetTimerTextNode::Describe(Type<SetTimerTextNode>& type) {
    type.Field("InTimeLeft", &SetTimerTextNode::InTimeLeft)
        .Field("InTimeLeftIsTimestamp", &SetTimerTextNode::InTimeLeftIsTimestamp)
        .Field("InTimeLocaMs", &SetTimerTextNode::InTimeLocaMs)
        .Field("InTimeLocaHm", &SetTimerTextNode::InTimeLocaHm);
}

std::string SetTimerTextNode::Info() const {
    return fmt::format("{0}.text = {1}({2})", AgentInfo(), InTimeLeft.Get() < kOneHour ? InTimeLocaMs : InTimeLocaHm,
                       InTimeLeft);
}

void SetTimerTextNode::OnExecute() {
    float seconds = InTimeLeft.Get();
    // An end time of 5000 at game time 4910 leaves 90 seconds. One that has passed gives 0 instead
    // of a negative countdown; a plain duration is not clamped.
    if (InTimeLeftIsTimestamp.Get()) seconds = std::max(seconds - Toolbox::Get<ITimeService>()->Time(), 0.0f);
    const TimeSpan left = TimeSpan::FromSeconds(seconds);
    const auto localization = Toolbox::Get<ILocalizationService>();
    // Exactly 3600 seconds already uses the hour text, with 1 and 0. 5400 seconds gives 1 and 30
    // as hours and minutes, while 90 seconds gives 1 and 30 as minutes and seconds.
    Agent()->SetText(left.TotalSeconds() >= kOneHour
                         ? localization->Text(InTimeLocaHm.Get(), {left.Hours(), left.Minutes()})
                         : localization->Text(InTimeLocaMs.Get(), {left.Minutes(), left.Seconds()}));
    EndAction(true);
}

void GetTextPreferredValues::Describe(Type<GetTextPreferredValues>& type) {
    type.Field("InText", &GetTextPreferredValues::InText)
        .Field("InString", &GetTextPreferredValues::InString)
        .Field("InWidth", &GetTextPreferredValues::InWidth)
        .Field("InHeight", &GetTextPreferredValues::InHeight)
        .Field("OutWidth", &GetTextPreferredValues::OutWidth)
        .Field("OutHeight", &GetTextPreferredValues::OutHeight);
}

void GetTextPreferredValues::OnExecute() {
    // The height acts as a switch: its value is not read, but leaving it unbound makes the
    // measurement ignore `InWidth` too.
    const bool isLimited = InWidth.IsBound() && InHeight.IsBound();
    const Vector2 size = InText->PreferredSize(InString.Get(), isLimited ? InWidth.Get() : TextLayout::kUnlimited);
    OutWidth.Set(size.x);
    OutHeight.Set(size.y);
    EndAction(true);
}

}  // namespace VEK::Pelora
