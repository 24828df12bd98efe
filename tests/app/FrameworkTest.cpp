#include <gmock/gmock.h>

#include "app/framework/CoreLoggers.h"
#include "app/framework/CoreLoggingSettings.h"
#include "app/framework/CoreUtilities.h"
#include "app/framework/Modularity.h"
#include "engine/core/Files.h"
#include "support/game/ServiceTest.h"

namespace {

using namespace VEK::Pelora;
using FrameworkTest = Testing::ServiceTest;

std::string trace;

struct Mill : CoreModule {
    void Initialize(IDependencyMapper&) override { trace += "+" + Name(); }
    void ResolveModuleDependencies(IDependencyProvider&) override { trace += "?" + Name(); }
    void UnInitialize(IDependencyUnmapper&) override { trace += "-" + Name(); }
};

TEST_F(FrameworkTest, ModulesGoThroughTheirLifeCycleAndAreFoundByExactTypeAndName) {
    trace.clear();
    const Ref<Mill> first = Modularity::InstallModule<Mill>("a");
    Modularity::InstallModule<Mill>("b");
    EXPECT_THROW(Modularity::InstallModule<Mill>("a"), std::logic_error);
    EXPECT_EQ(Modularity::GetService<Mill>("a"), first);
    EXPECT_FALSE(Modularity::HasService<ICoreModule>("a"));
    EXPECT_THROW(Modularity::GetService<Mill>(), std::runtime_error);

    Modularity::AddOnReadyCallback([] { trace += "!"; });
    RoutineHelper::DelayedCall(0.5f, [] { trace += "."; });
    RunFor(1);
    EXPECT_THROW(Modularity::AddOnReadyCallback([] {}), std::logic_error);
    Modularity::Instance()->Dispose();
    EXPECT_EQ(trace, "+a+b?a?b!.-b-a");

    EXPECT_FALSE(Modularity::Initialized());
    Modularity::Instance()->GetSceneObject()->DestroyNow();
    EXPECT_FALSE(Modularity::Instance());
}

TEST_F(FrameworkTest, FactoryLoggersStaySilentAndNamespacesGetTheirSharedParents) {
    CoreLoggingSettings settings;
    for (const char* name : {"X.Y.W", "X.Y.Z", "X.V"}) settings.RegisterLoggerNamespace(name);
    EXPECT_THAT(settings.Settings(), testing::SizeIs(6));
    EXPECT_TRUE(settings.Settings().contains("X.Y") && settings.Settings().contains("X"));

    settings.Settings()["X"] = {"X", true, CoreLogLevel::ALL};
    LoggingModuleInstaller::Instance().Configure(settings);
    CoreLoggerFactory::GetLogger("X")->Fatal("unheard");
    CoreLogger real("Y");
    real.SetLevel(CoreLogLevel::WARN);
    real.Info("too quiet");
    real.Warn("heard");
    EXPECT_EQ(LogText(), "Y: heard\n");
}

TEST_F(FrameworkTest, RemovesTheCoreEndingInEverySubfolder) {
    WriteFileAtomically(folder.Path("a/b/notes.txt.core"), "kept");
    CoreFileUtil::RemoveCoreExtension(folder.Path("a"));
    EXPECT_EQ(ReadFile(folder.Path("a/b/notes.txt")), "kept");
}

}  // namespace
