/*
 * Checks composite formatting, culture lookup and the reading of the device's locale, mostly by
 * tables of input and expected text. Malformed formats and unknown cultures must throw. The
 * current culture is global, so the fixture destroys the globals after each test, and a culture
 * set in one does not reach the next.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>

#include "engine/core/Clock.h"
#include "engine/core/Global.h"
#include "engine/system/CompositeFormat.h"
#include "engine/system/DeviceLocale.h"

namespace Engine {
namespace {

// 2021-03-04 14:05:09.25
constexpr DateTime kMoment{1'614'866'709'250'000};

class Formatting : public testing::Test {
    void TearDown() override { DestroyGlobals(); }
};

TEST_F(Formatting, WritesArgumentsByCulture) {
    // Halves round away from zero, so 2.5 gives 3 and -0.5 gives -1, while -0.4 gives 0 without a
    // sign. 2.675 gives 2.68 although its binary value lies slightly below, so rounding goes by
    // the decimal digits. A positive width aligns right and a negative one left, counting
    // characters and not bytes: two umlauts in a width of 4 get two spaces.
    const struct {
        const char* culture;
        const char* format;
        FormatArgument argument;
        const char* expected;
    } cases[] = {
        {"en-US", "{0:N0}", 2.5, "3"},
        {"en-US", "{0:N0}", -0.5, "-1"},
        {"en-US", "{0:N0}", -0.4, "0"},
        {"en-US", "{0:N2}", 2.675, "2.68"},
        {"en-US", "{0:N2}", 999999.995, "1,000,000.00"},
        {"en-US", "{0:N1}", 0.004, "0.0"},
        {"en-US", "{0:N0}", std::numeric_limits<std::int64_t>::min(), "-9,223,372,036,854,775,808"},
        {"de-DE", "{0:N2}", 1234567.891, "1.234.567,89"},
        {"hi-IN", "{0:N0}", 12345678, "1,23,45,678"},
        {"en-US", "{0:C}", -1234.5, "-$1,234.50"},
        {"de-DE", "{0:C0}", 1234.5, "1.235\u00A0€"},
        {"en-US", "{0:P1}", 0.12345, "12.3%"},
        {"", "{0:F3}", 0.0625f, "0.063"},
        {"", "{0}", 0.1f, "0.1"},
        {"", "{0}", 1 / 3.0f, "0.3333333"},
        {"", "{0}", 30.0f, "30"},
        {"", "{0}", 12345678.0f, "1.234568E+07"},
        {"", "{0}", 0.00001, "1E-05"},
        {"", "{0}", std::numeric_limits<float>::quiet_NaN(), "NaN"},
        {"de-DE", "{0}", 1234.5, "1234,5"},
        {"", "{0:00}", 7, "07"},
        {"", "{0:00}", 123.5f, "124"},
        {"", "{0:#,##0.0# kg}", -1234.5, "-1,234.5 kg"},
        {"", "{0:0%}", 0.255, "26%"},
        {"", "{0:D4}", -42, "-0042"},
        {"", "{0:X2}", 11, "0B"},
        {"", "[{0,5:N2}]", 1, "[ 1.00]"},
        {"", "[{0,-4}]", "äö", "[äö  ]"},
        {"", "{{{0}}} %s", true, "{True} %s"},
        {"en-US", "{0}", kMoment, "3/4/2021 2:05:09\u00A0PM"},
        {"de-DE", "{0}", kMoment, "04.03.2021 14:05:09"},
        {"", "{0:HHómmpss\\m}", kMoment, "14ó05p09m"},
        {"", "{0:yyyy年MM月dd日 ss.fff 'h'}", kMoment, "2021年03月04日 09.250 h"},
        {"", "{0}", DateTime{}.AddSeconds(-0.5), "12/31/1969 23:59:59"},
        {"", "{0}", DateTime{}.AddSeconds(59.9996), "01/01/1970 00:01:00"},
        {"", "{0}", kMoment.AddSeconds(1e300), "12/31/9999 23:59:59"},
    };
    for (const auto& each : cases) {
        // For dates, half a second before 1970 shows second 59, as the fraction is cut off, but
        // 59.9996 seconds count as a full minute. A date beyond the range stays at the last second
        // of the year 9999.
        EXPECT_EQ(FormatComposite(each.format, {each.argument}, Culture::Named(each.culture)), each.expected)
            << each.format << " in " << each.culture;
    }
}

TEST_F(Formatting, RefusesMalformedFormats) {
    // The only argument is 1.5, so `{1}` has nothing to show, and `{0:D2}` fails because D takes
    // whole numbers. The longest index does not fit into a signed 64-bit number.
    for (const char* format : {"{", "}", "{0", "a}b", "{}", "{1}", "{-1}", "{name}", "{0,}", "{0,99999999}", "{0{0}}",
                               "{0:Q}", "{0:D2}", "{99999999999999999999}"}) {
        EXPECT_THROW(FormatComposite(format, {1.5}), FormatError) << format;
    }
}

TEST_F(Formatting, CulturesHaveCanonicalNames) {
    // Lookup ignores case, and the result carries the canonical spelling.
    EXPECT_EQ(Culture::Named("ZH-cn").name, "zh-CN");
    for (const char* name : {"xx-YY", "en-", "not a culture"}) {
        EXPECT_THROW(Culture::Named(name), UnknownCultureError) << name;
    }
}

TEST_F(Formatting, AChangedCultureBecomesCurrent) {
    // The time is 14:05:09 in UTC; the offset of 3600 seconds makes it 15:05:09 locally.
    Clock::UseManual(1'614'866'709, 3600);
    Culture polish = Culture::Named("pl-PL");
    polish.shortDatePattern = "yyyy";
    Culture::SetCurrent(polish);
    // No culture is passed, so the current one is used, with its changed date pattern and the
    // Polish decimal comma.
    EXPECT_EQ(FormatComposite("{0} {1}", {DateTime::LocalNow(), 0.5}), "2021 15:05:09 0,5");
}

TEST_F(Formatting, LocaleComesFromTheEnvironment) {
    const struct {
        const char* setting;
        const char* locale;
        const char* culture;
    } cases[] = {{"de_AT.UTF-8", "de-AT", "de-AT"}, {"fr_FR@euro", "fr-FR", "fr-FR"}, {"en", "en-", "en"},
                 {"xx_YY", "xx-YY", "en-US"},       {"POSIX", "en-US", "en-US"},      {"C.UTF-8", "en-US", "en-US"}};
    // A language without a country leaves the country empty, hence `en-`. An unknown culture such
    // as xx-YY is still reported as the locale, but formatting falls back to en-US.
    for (const auto& each : cases) {
        // The culture of the previous case would otherwise stay current and the new setting would
        // have no effect on it.
        DestroyGlobals();
        setenv("LC_ALL", each.setting, 1);
        const DeviceLocale locale = DeviceLocale::Read();
        EXPECT_EQ(locale.language + "-" + locale.country, each.locale);
        EXPECT_EQ(Culture::Current().name, each.culture);
    }
}

}  // namespace
}  // namespace Engine
