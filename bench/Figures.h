#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Bench {

struct Figure {
    std::string key;
    double value = 0;
    /// None for a figure that only explains another.
    std::optional<double> limit;
    std::string what;
};

using Figures = std::vector<Figure>;

Figures MeasureStart();
Figures MeasureLogic();
Figures MeasureFrame();
Figures MeasureGrowth();
Figures MeasureFields();
Figures MeasureEngine();

/// By the wall clock; the client's own clock is a manual one here.
double MillisecondsOf(const std::function<void()>& work);
/// `fraction` 0.5 is the median.
double Percentile(std::vector<double> samples, double fraction);
double MedianMillisecondsOf(int rounds, const std::function<void()>& work);

/// Lets a measurement stand on a fixture of the tests.
template <class Fixture>
class Stage : public Fixture {
private:
    void TestBody() override {}
};

}  // namespace Bench
