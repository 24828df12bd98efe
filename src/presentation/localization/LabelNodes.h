#pragma once

#include "app/api/Pelora.h"
#include "engine/graphs/ActionNode.h"
#include "engine/ui/Label.h"
#include "presentation/api/LocalizationKey.h"

namespace VEK::Pelora {

class SetLabelKeyNode : public ActionNode {
public:
    static void Describe(Type<SetLabelKeyNode>& type);
    std::string Info() const override;

    Parameter<Ref<LocalizationKey>> InLocalizationKey;
    Parameter<Ref<Label>> InLabel;

private:
    void OnExecute() override;
};

class SetLabelTextNode : public ActionNode {
public:
    static void Describe(Type<SetLabelTextNode>& type);

    Parameter<std::string> InText;
    Parameter<Ref<Label>> InLabel;

private:
    void OnExecute() override;
};

class SetTextToTextfield : public ActionNodeOn<Label> {
public:
    static void Describe(Type<SetTextToTextfield>& type);

    Parameter<std::string> InText;

private:
    void OnExecute() override;
};

class SetTextSizeOfTextfield : public ActionNodeOn<Label> {
public:
    static void Describe(Type<SetTextSizeOfTextfield>& type);

    Parameter<float> InFontSize;

private:
    void OnExecute() override;
};

/// Writes a countdown of less than a day: hours and minutes, or below an hour minutes and seconds.
class SetTimerTextNode : public ActionNodeOn<Label> {
public:
    static void Describe(Type<SetTimerTextNode>& type);
    std::string Info() const override;

    /// In seconds.
    Parameter<float> InTimeLeft;
    /// `InTimeLeft` is the game time at which the countdown ends.
    Parameter<bool> InTimeLeftIsTimestamp;
    Parameter<Ref<LocalizationKey>> InTimeLocaMs;
    Parameter<Ref<LocalizationKey>> InTimeLocaHm;

private:
    static constexpr float kOneHour = 3600;

    void OnExecute() override;
};

/// Measures a text as a label would show it. It wraps only when both `InWidth` and `InHeight` are variables.
class GetTextPreferredValues : public ActionNode {
public:
    static void Describe(Type<GetTextPreferredValues>& type);

    Parameter<Ref<Label>> InText;
    Parameter<std::string> InString;
    Parameter<float> InWidth;
    Parameter<float> InHeight;
    Output<float> OutWidth;
    Output<float> OutHeight;

private:
    void OnExecute() override;
};

}  // namespace VEK::Pelora
