#pragma once

#include "presentation/api/AUiViewNew.h"

namespace VEK::Pelora {

/// Base of the views that take no data and have nothing to release: their template does the rest.
class APlainView : public AUiViewNew {
public:
    void Show() { GetSceneObject()->SetActive(true); }
    Task<> OnClose() override { co_return; }
};

}  // namespace VEK::Pelora
