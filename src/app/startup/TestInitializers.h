/*
 * Provides one synchronous and one asynchronous trial step. Both take their settings from a common
 * template, whose parameter decides which kind of step it extends.
 */
#pragma once

#include "app/api/Initializers.h"

namespace VEK::Pelora {

/// A step for trying trees out: it takes some time, and fails if told to.
template <class Step>
class TestInitializer : public Step {
public:
    static void Describe(Type<TestInitializer>& type) {
        type.Field("testId", &TestInitializer::testId)
            .Field("simulatedWorkingTimeInSeconds", &TestInitializer::simulatedWorkingTimeInSeconds)
            .Field("isFailing", &TestInitializer::isFailing);
    }

protected:
    // Appears in the description and the log lines, to tell several trial steps apart.
    int testId = 0;
    float simulatedWorkingTimeInSeconds = 0;
    // Takes effect only after the simulated time, so a failing step still runs its full length.
    bool isFailing = false;
};

class TestSyncInitializer : public TestInitializer<SyncInitializer> {
public:
    std::string Description() const override;
    std::string Initialize() override;
};

class TestAsyncInitializer : public TestInitializer<AsyncInitializer> {
public:
    std::string Description() const override;
    Task<std::string> InitializeAsync() override;
};

}  // namespace VEK::Pelora
