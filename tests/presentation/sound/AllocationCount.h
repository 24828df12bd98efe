#pragma once

namespace Testing {

/// How often this thread has called `new`.
int AllocationCount();

}  // namespace Testing
