/*
 * Holds one coroutine for each macro name, differing in how it takes its parameters, captures or
 * object; a build picks one by defining that name, and with none defined only the include and the
 * using remain.
 */
#include "engine/core/Task.h"

using Engine::Task;

#if defined(ReferenceParameter)
Task<> Greet(const std::string& name) {
    co_return;
}
#elif defined(LaterReferenceParameter)
struct Greeter : Engine::Object {
    Task<> Greet(const std::string& name) { co_return; }
};
#elif defined(PointerParameter)
Task<> Greet(Engine::Object* whom) {
    co_return;
}
#elif defined(ViewParameter)
Task<> Greet(std::string_view name) {
    co_return;
}
#elif defined(CapturingLambda)
Task<int> Greet(int times) {
    return [times]() -> Task<int> { co_return times; }();
}
#elif defined(MemberOfPlainClass)
struct Greeter {
    Task<int> Greet() { co_return times; }
    int times = 0;
};
#endif
