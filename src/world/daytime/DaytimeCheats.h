#pragma once

#include "app/api/Pelora.h"
#include "engine/scene/Component.h"

namespace Engine {
class Label;
}  // namespace Engine

namespace VEK::Pelora {

/// A clock for developers.
class DaytimeDisplay : public Component {
public:
    static void Describe(Type<DaytimeDisplay>& type);

private:
    void OnFrame() override;

    Ref<Label> _text;
};

class DaytimeOverrideCheat : public Component {
public:
    static void Describe(Type<DaytimeOverrideCheat>& type);

    void AddCheats();
    void RemoveCheats();
    /// 1 or more is an hour, anything less a fraction of the day.
    void DaytimeOverrideStart(float daytime);
    void DaytimeOverrideStop();

private:
    float _transitionDuration = 1;
};

class DaytimeDisplayCheat : public Component {
public:
    static void Describe(Type<DaytimeDisplayCheat>& type);

    void AddCheats();
    void RemoveCheats();
    void ShowDaytime(bool show) { _daytimeDisplay->GetSceneObject()->SetActive(show); }

private:
    Ref<DaytimeDisplay> _daytimeDisplay;
};

}  // namespace VEK::Pelora
