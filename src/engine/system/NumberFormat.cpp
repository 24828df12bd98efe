/*
 * Writes numbers as text by a letter with an optional precision or by a picture of digits, with
 * the culture's signs and separators. The value becomes a Decimal, and WriteDecimal sends it to
 * WriteFixed, WriteGeneral or WritePicture, each of which leaves rounding, padding, grouping and
 * sign to Write. FormatNumber handles "D" and hexadecimal for whole numbers itself, and WriteReal
 * deals with NaN and the infinities before a Decimal is made.
 */
#include "engine/system/NumberFormat.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>

namespace Engine {
namespace {

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
// The largest 64-bit value has 19 digits, so by default no whole number is rounded.
constexpr int kLongDigits = 19;

/// The number 0.digits x 10^point. Rounding happens here, in decimal, so that 2.675 counts as a half.
class Decimal {
public:
    explicit Decimal(std::int64_t value) : _digits(std::to_string(value)), _isNegative(value < 0) {
        // Taking the sign off the text avoids negating the value, which would overflow for the
        // smallest one.
        if (_isNegative) _digits.erase(0, 1);
        // Set before Trim removes zeros: 1200 becomes the digits "12" with the point at 4.
        _point = Count();
        Trim();
    }

    Decimal(double value, int significantDigits) : _isNegative(value < 0) {
        // 2.675 is stored slightly below its name, but 15 digits give 2.67500000000000. The digits
        // become "2675" with the point at 1, and rounding to two decimals finds a true 5 and gives
        // 2.68.
        const std::string scientific = fmt::format("{:.{}e}", std::abs(value), significantDigits - 1);
        const std::size_t exponent = scientific.find('e');
        _digits = scientific.substr(0, exponent);
        std::erase(_digits, '.');
        _point = std::stoi(scientific.substr(exponent + 1)) + 1;
        Trim();
    }

    // Zero has no digits, so -0.001 rounded to two decimals loses its minus sign. Ask after
    // rounding.
    bool IsNegative() const { return _isNegative && !_digits.empty(); }
    int Exponent() const { return _digits.empty() ? 0 : _point - 1; }
    void Shift(int places) { _point += _digits.empty() ? 0 : places; }
    void RoundToDecimals(int decimals) { RoundToSignificant(_point + decimals); }

    // The count kept may be zero or negative. For 0.006 at two decimals it is 0: the 6 rounds up,
    // Increment turns no digits into "1" and moves the point, and the result is 0.01. For 0.0004
    // it is -1, DigitAt answers '0', and nothing remains.
    void RoundToSignificant(int kept) {
        if (kept >= Count()) return;
        const bool roundsUp = DigitAt(kept) >= '5';
        _digits.resize(static_cast<std::size_t>(std::max(kept, 0)));
        if (roundsUp) Increment();
        Trim();
    }

    // Positions outside the stored digits read as '0', which does the padding: 123 with a minimum
    // of 5 starts at index -2 and gives "00123".
    std::string WholeDigits(int minimum) const { return DigitsBetween(std::min(0, _point - minimum), _point); }
    std::string FractionDigits(int minimum) const { return DigitsBetween(_point, std::max(Count(), _point + minimum)); }

private:
    int Count() const { return static_cast<int>(_digits.size()); }
    char DigitAt(int index) const {
        return index >= 0 && index < Count() ? _digits[static_cast<std::size_t>(index)] : '0';
    }

    std::string DigitsBetween(int first, int end) const {
        std::string out;
        for (int index = first; index < end; ++index) out += DigitAt(index);
        return out;
    }

    // Nines at the end carry over and would become zeros, so they are dropped. When all were
    // nines, as in 9.99 cut to "99", a single "1" remains and the point moves up, giving 10.
    void Increment() {
        while (_digits.ends_with('9')) _digits.pop_back();
        if (_digits.empty()) {
            _digits = "1";
            ++_point;
        } else {
            ++_digits.back();
        }
    }

    // Keeps the form that the rest relies on: no zeros at the end, and zero itself as no digits
    // with the point at 0.
    void Trim() {
        while (_digits.ends_with('0')) _digits.pop_back();
        if (_digits.empty()) _point = 0;
    }

    std::string _digits;
    int _point = 0;
    bool _isNegative = false;
};

/// One letter and up to two digits, as in "N2".
struct StandardFormat {
    // Nothing is returned for a text of another shape, such as "0.00", which WriteDecimal then
    // takes for a picture.
    static std::optional<StandardFormat> Parse(std::string_view format) {
        if (format.empty()) return StandardFormat{'G', std::nullopt};
        const auto letter = static_cast<unsigned char>(format[0]);
        const std::string digits(format.substr(1));
        if (!std::isalpha(letter) || digits.size() > 2 || digits.find_first_not_of("0123456789") != std::string::npos) {
            return std::nullopt;
        }
        return StandardFormat{static_cast<char>(std::toupper(letter)),
                              digits.empty() ? std::nullopt : std::optional(std::stoi(digits))};
    }

    char letter;
    std::optional<int> precision;
};

struct Layout {
    int minWholeDigits = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool isGrouped = false;
};

std::string Group(std::string digits, const NumberStyle& style) {
    if (style.firstGroupSize <= 0) return digits;
    // Goes from right to left, so insertions do not shift the positions still to come. Sizes 3 and
    // 2 turn 1234567 into 12,34,567. The second size must be above zero for the loop to advance.
    for (int at = static_cast<int>(digits.size()) - style.firstGroupSize; at > 0; at -= style.otherGroupSize) {
        digits.insert(static_cast<std::size_t>(at), style.groupSeparator);
    }
    return digits;
}

std::string Write(Decimal number, const Layout& layout, const NumberStyle& style) {
    // Rounding comes first, since it can add a whole digit, as from 9.99 to 10, or leave a zero
    // that carries no sign.
    number.RoundToDecimals(layout.maxDecimals);
    std::string text = number.WholeDigits(layout.minWholeDigits);
    if (layout.isGrouped) text = Group(std::move(text), style);
    const std::string fraction = number.FractionDigits(layout.minDecimals);
    if (!fraction.empty()) text += style.decimalSeparator + fraction;
    return number.IsNegative() ? style.negativePrefix + text + style.negativeSuffix
                               : style.positivePrefix + text + style.positiveSuffix;
}

std::string WriteFixed(const Decimal& number, const StandardFormat& format, const NumberStyle& style) {
    const int decimals = format.precision.value_or(style.decimals);
    return Write(number, {.minDecimals = decimals, .maxDecimals = decimals, .isGrouped = format.letter != 'F'}, style);
}

std::string WriteGeneral(Decimal number, int significantDigits, const NumberStyle& style) {
    constexpr int kSmallestPlainExponent = -4;
    // Enough decimals that Write does not round a second time: seven digits at the exponent -4, as
    // in 0.0001234567, take ten, and this allows eleven.
    const Layout layout{.maxDecimals = significantDigits - kSmallestPlainExponent};
    number.RoundToSignificant(significantDigits);
    // Read after rounding, which can raise it: 999.6 at three digits becomes 1000, whose exponent
    // 3 is no longer below 3, and is written as 1E+03.
    const int exponent = number.Exponent();
    if (exponent >= kSmallestPlainExponent && exponent < significantDigits) return Write(number, layout, style);
    number.Shift(-exponent);
    return fmt::format("{}E{:+03}", Write(number, layout, style), exponent);
}

std::string WritePicture(Decimal number, std::string_view picture, NumberStyle style) {
    std::size_t first = picture.find_first_of("0#");
    // A picture without a place for digits is written as it stands, and the number does not
    // appear.
    if (first == std::string_view::npos) return std::string(picture);
    // A point right before the first place belongs to the number, as in ".00".
    if (first > 0 && picture[first - 1] == '.') --first;
    const std::size_t end = picture.find_last_of("0#") + 1;
    const std::string_view body = picture.substr(first, end - first);
    if (body.find_first_not_of("0#.,") != std::string_view::npos) {
        throw FormatError(fmt::format("The number format \"{}\" has text between its digits", picture));
    }

    // "#,##0.00 kg" asks for one whole digit at least, exactly two decimals and grouping. The
    // comma only switches grouping on; where separators go is the culture's choice.
    const std::string_view whole = body.substr(0, body.find('.'));
    const std::string_view fraction = body.substr(std::min(whole.size() + 1, body.size()));
    const Layout layout{.minWholeDigits = static_cast<int>(std::ranges::count(whole, '0')),
                        .minDecimals = static_cast<int>(std::ranges::count(fraction, '0')),
                        .maxDecimals = static_cast<int>(fraction.size()),
                        .isGrouped = whole.find(',') != std::string_view::npos};
    // A percent sign anywhere multiplies by 100, so 0.256 under "0%" gives 26%.
    if (picture.find('%') != std::string_view::npos) number.Shift(2);
    // The style is this function's own copy, so the culture stays as it was. The culture's minus
    // sign goes before the picture's leading text.
    style.positivePrefix = picture.substr(0, first);
    style.negativePrefix += style.positivePrefix;
    style.positiveSuffix = style.negativeSuffix = picture.substr(end);
    return Write(number, layout, style);
}

std::string WriteDecimal(Decimal number, int significantDigits, std::string_view format, const Culture& culture) {
    const auto standard = StandardFormat::Parse(format);
    if (!standard) return WritePicture(number, format, culture.number);
    switch (standard->letter) {
        case 'G': {
            // A precision of 0 means the same as none: the default number of digits for the type.
            const int asked = standard->precision.value_or(0);
            return WriteGeneral(number, asked > 0 ? asked : significantDigits, culture.number);
        }
        case 'F':
        case 'N': return WriteFixed(number, *standard, culture.number);
        case 'C': return WriteFixed(number, *standard, culture.currency);
        case 'P': number.Shift(2); return WriteFixed(number, *standard, culture.percent);
        default: throw FormatError(fmt::format("The format \"{}\" does not apply to this number", format));
    }
}

std::string WriteReal(double value, int significantDigits, std::string_view format, const Culture& culture) {
    // These have no digits or exponent for Decimal to take apart, so they must return here.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    return WriteDecimal(Decimal(value, significantDigits), significantDigits, format, culture);
}

}  // namespace

std::string FormatNumber(std::int64_t value, std::string_view format, const Culture& culture) {
    if (const auto standard = StandardFormat::Parse(format)) {
        const int width = std::max(standard->precision.value_or(1), 1);
        if (standard->letter == 'D') return Write(Decimal(value), {.minWholeDigits = width}, culture.number);
        // Parse has raised the letter to upper case, so the case of the digits is taken from the
        // format itself. Negative values appear in two's complement: -1 gives sixteen F's.
        if (format.starts_with('X')) return fmt::format("{:0{}X}", static_cast<std::uint64_t>(value), width);
        if (format.starts_with('x')) return fmt::format("{:0{}x}", static_cast<std::uint64_t>(value), width);
    }
    return WriteDecimal(Decimal(value), kLongDigits, format, culture);
}

std::string FormatNumber(float value, std::string_view format, const Culture& culture) {
    return WriteReal(value, kFloatDigits, format, culture);
}

std::string FormatNumber(double value, std::string_view format, const Culture& culture) {
    return WriteReal(value, kDoubleDigits, format, culture);
}

}  // namespace Engine
