#pragma once

#include <benchmark/benchmark.h>

/// Lets a benchmark stand on a fixture of the tests.
template <class Fixture>
class Bench : public Fixture {
private:
    void TestBody() override {}
};
