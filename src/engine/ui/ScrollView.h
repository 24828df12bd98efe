#pragma once

#include "engine/ui/ScrollArea.h"

namespace Engine {

/// Scrolls its first child, which is as wide as the view and as long as its content (or the other way round).
class ScrollView : public ScrollArea {
public:
    void Arrange() override;
};

}  // namespace Engine
