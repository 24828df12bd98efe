#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine {

class UnknownCultureError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// How one kind of number is written: what stands round the digits and between them.
struct NumberStyle {
    std::string positivePrefix;
    std::string positiveSuffix;
    std::string negativePrefix = "-";
    std::string negativeSuffix;
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";
    /// Digits in the group next to the decimal separator, and in each one further left.
    int firstGroupSize = 3;
    int otherGroupSize = 3;
    /// Decimals shown when a format names none.
    int decimals = 2;
};

/// The conventions of a language and region. A plain value: change a copy and make it current.
struct Culture {
    /// Belongs to no language; for texts that machines read.
    static const Culture& Invariant();
    /// By a name such as "de-AT" or "ja", in any letter case; "" is the invariant culture. Throws UnknownCultureError.
    static Culture Named(std::string_view name);

    /// The culture that formatting uses when given none. It starts as the device's, or en-US when that is unknown.
    static const Culture& Current();
    static void SetCurrent(Culture culture);

    /// Canonical: "zh-CN". Empty for the invariant culture.
    std::string name;
    /// "zh". The invariant culture has "iv".
    std::string languageCode = "iv";

    NumberStyle number;
    NumberStyle currency{.positivePrefix = "¤", .negativePrefix = "-¤"};
    NumberStyle percent{.positiveSuffix = " %", .negativeSuffix = " %"};

    /// Patterns as FormatDateTime reads them.
    std::string shortDatePattern = "MM/dd/yyyy";
    std::string longTimePattern = "HH:mm:ss";
    std::string amDesignator = "AM";
    std::string pmDesignator = "PM";
};

}  // namespace Engine
