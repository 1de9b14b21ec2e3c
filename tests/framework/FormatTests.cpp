/*
 * Feeds fixed numbers to the amount and duration formatters and compares all their styles at once.
 * Each table row joins the styles into one string, so a failure shows them side by side.
 */
#include "framework/util/ZDoubleExtension.h"
#include "framework/util/ZTimeUtil.h"

#include <gmock/gmock.h>

namespace vantrel {
namespace {

TEST(Amounts, AreAbbreviatedInUnitsJustUnderAThousand) {
    using namespace ZDoubleExtension;
    // No unit appears below 1000 or on negatives, so 999.996 rounds to 1000.00 without a K. The
    // unit is chosen before rounding: 999'998 stays in K. Repeated steps just under 1000 add up,
    // which is why 1.7e308 gives 170.02DT and not 170.00DT.
    const std::pair<double, const char*> cases[] = {
        {5, "5.00 5.00 5.00"},
        {-2000, "-2000.00 -2000.00 -2000.00"},
        {999.996, "1000.00 1000.00 1000.00"},
        {1000, "1.00K 1.0K 1K"},
        {1500, "1.50K 1.5K 2K"},
        {999'998, "1000.00K 1000.0K 1000K"},
        {1'234'567, "1.23M 1.2M 1M"},
        {1e15, "1.00AA 1.0AA 1AA"},
        {1e93, "1.00BA 1.0BA 1BA"},
        {1.7e308, "170.02DT 170.0DT 170DT"},
    };
    for (const auto& [value, texts] : cases)
        EXPECT_EQ(fmt::format("{} {} {}", FormatDouble(value), FormatDoubleSingleFloating(value),
                              FormatDoubleWithoutFloating(value)),
                  texts);
}

TEST(Durations, AreWrittenInEachStyle) {
    using namespace ZTimeUtil;
    // At 90'061 seconds the first clock wraps 25 hours to 01, while the alternate keeps 25.
    const std::pair<double, const char*> cases[] = {
        {90'061, "25h 1m 1s|25h 1m |01:01:01|25:01:01"},
        {3600, "1h 0m 0s|1h |01:00:00|01:00:00"},
        {120, "2m 0s|2m |00:02:00|00:02:00"},
        {0.5, "0s||00:00:00|00:00:00"},
        {0, "||00:00:00|00:00:00"},
        {-75, "||00:00:00|00:00:00"},
    };
    for (const auto& [seconds, texts] : cases)
        EXPECT_EQ(fmt::format("{}|{}|{}|{}", Format(seconds, ZTimeFormatStyle::HH_MM_SS),
                              Format(seconds, ZTimeFormatStyle::HH_MM), FormatClock(seconds),
                              FormatClockAlternate(seconds)),
                  texts);
}

} // namespace
} // namespace vantrel
