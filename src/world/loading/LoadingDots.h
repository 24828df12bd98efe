#pragma once

#include "app/api/Pelora.h"
#include "engine/scene/Component.h"
#include "presentation/api/LocalizationKey.h"

namespace Engine {
class Label;
}  // namespace Engine

namespace VEK::Pelora {

/// Animates the label of its object: "Loading", "Loading.", "Loading.." and over again.
class LoadingDots : public Component {
public:
    static void Describe(Type<LoadingDots>& type);

private:
    void OnCreated() override;
    void OnFrame() override;

    Ref<LocalizationKey> _loadingKey;
    /// Seconds between steps.
    float _addSpeed = 0;
    std::string _addChar;
    int _addNumber = 0;
    /// Keeps the word in place while the dots come and go.
    bool _alignMidlineLeft = true;

    Ref<Label> _text;
    std::string _base = "Loading";
    double _addTime = 0;
    int _count = 0;
};

}  // namespace VEK::Pelora
