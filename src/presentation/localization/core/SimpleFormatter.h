#pragma once

#include "presentation/api/LocalizeArguments.h"

namespace Core::Localization {

class ILocalizeFormatter {
public:
    virtual ~ILocalizeFormatter() = default;

    /// Called once the language's culture is the current one.
    virtual void Init() = 0;
    virtual std::string FormatNumber(double number, int decimalPrecision) const = 0;
    virtual std::string FormatCurrency(double number, int decimalPrecision) const = 0;
    virtual std::string FormatPercentage(double number, int decimalPrecision) const = 0;
    virtual std::string FormatDuration(Engine::TimeSpan duration, const FormattingOption& option) const = 0;
    virtual std::string FormatDateTime(Engine::DateTime dateTime, const FormattingOption& option) const = 0;
};

/// Formats by the current culture, with our own date and time patterns for a few cultures.
class SimpleFormatter final : public ILocalizeFormatter {
public:
    void Init() override;
    std::string FormatNumber(double number, int decimalPrecision) const override;
    std::string FormatCurrency(double number, int decimalPrecision) const override;
    std::string FormatPercentage(double number, int decimalPrecision) const override;
    std::string FormatDuration(Engine::TimeSpan duration, const FormattingOption&) const override;
    std::string FormatDateTime(Engine::DateTime dateTime, const FormattingOption&) const override;
};

}  // namespace Core::Localization
