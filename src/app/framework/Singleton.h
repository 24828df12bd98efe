#pragma once

#include "app/api/CoreLoggerFactory.h"
#include "engine/core/Global.h"
#include "engine/scene/Scenes.h"

namespace VEK::Pelora {

/// Base of a component `T` of which there is one, found or created at first use.
template <class T>
class Singleton : public Component {
public:
    /// Empty for good once an instance was destroyed other than by `Dispose`.
    static Ref<T> Instance() {
        Shared& shared = Global<Shared>();
        if (shared.applicationIsQuitting) {
            Logger()->Warn("[Singleton] Instance '" + FullTypeName(typeid(T)) +
                           "' already destroyed on application quit. Won't create again - returning null.");
            return nullptr;
        }
        if (!shared._instance) shared._instance = FindOrCreate();
        return shared._instance;
    }

    virtual void Dispose() {
        Logger()->Warn("Modularity Singleton is going to be destroyed but is possible to recreate it afterwards");
        manualDestroy = true;
        GetSceneObject()->DestroyNow();
    }

protected:
    void OnDestroyed() override {
        Logger()->Debug("Destroying the singleton " + FullTypeName(typeid(T)));
        if (std::exchange(manualDestroy, false)) {
            Logger()->Debug("Singleton was destroyed on purpose, a new instance will be possible afterwards");
        } else {
            Global<Shared>().applicationIsQuitting = true;
        }
    }

private:
    struct Shared {
        Ref<T> _instance;
        bool applicationIsQuitting = false;
    };

    static Ref<ICoreLogger> Logger() { return CoreLoggerFactory::GetLogger("Core.Singleton"); }

    static Ref<T> FindOrCreate() {
        const std::vector<Ref<T>> found = Scenes::Get().FindComponents<T>();
        if (found.size() > 1) {
            Logger()->Error(
                "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
                "Reopening the scene might fix it.");
        } else if (found.size() == 1) {
            Logger()->Debug("[Singleton] Using instance already created: " + found.front()->Name());
        }
        if (!found.empty()) return found.front();

        const Ref<SceneObject> object = SceneObject::Create("(singleton) " + FullTypeName(typeid(T)));
        Scenes::Get().KeepAcrossLoads(object);
        Logger()->Debug("[Singleton] An instance was needed, so '" + object->Name() + "' was created.");
        return object->AddComponent<T>();
    }

    bool manualDestroy = false;
};

/// Runs something later, in frame time.
class RoutineHelper : public Singleton<RoutineHelper> {
public:
    /// Returns the routine.
    static Task<> DelayedCall(float delay, Callback<> action) {
        return Instance()->StartRoutine(CallAsync(delay, std::move(action)));
    }

    /// The same for a callee that is a routine itself, and runs on the helper too.
    static Task<> DelayedRoutine(float delay, Callback<Task<>()> routine) {
        return DelayedCall(delay, [routine] { Instance()->StartRoutine(routine()); });
    }

private:
    static Task<> CallAsync(float delay, Callback<> action) {
        co_await WaitSeconds(delay);
        action();
    }
};

}  // namespace VEK::Pelora
