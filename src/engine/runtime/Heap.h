#pragma once

namespace Engine {

/// Tunes the process's allocator for loading, much of whose time goes into touching fresh pages. Call it first in
/// `main`.
void PrepareHeap();

}  // namespace Engine
