/*
 * Turns numbers into text and back, and cuts, joins and compares strings, with letter case and
 * blanks taken as ASCII. The number parsers share one template, which trims the text and demands
 * that what is left be used up. FormatFixed works on a string of decimal digits and reads the
 * exponent back with ParseInt, and FormatGrouped puts commas into its result. The functions share
 * no state. Trim gives a view into its argument, so the characters behind that must outlive the
 * result.
 */
#include "engine/core/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace vantrel {
namespace {

constexpr std::string_view BLANKS = " \t\r\n";

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    // from_chars reads a leading minus but no plus, so a plus is taken off first. FormatFixed
    // needs this too, as its exponents look like "+02".
    if (text.starts_with('+'))
        text.remove_prefix(1);
    Number value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // Text after the number, as in "12px", leaves ptr short of the end; empty text and a number
    // out of range set ec.
    if (result.ec != std::errc() || result.ptr != end)
        return std::nullopt;
    return value;
}

// Carries from the last digit to the left: "199" becomes "200", and "999" grows to "1000". An
// empty string becomes "1", which is how 0.6 with no decimals rounds to "1".
void AddOne(std::string& digits) {
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return;
        }
        *digit = '0';
    }
    digits.insert(0, 1, '1');
}

} // namespace

std::string FormatFixed(double value, int decimals) {
    if (!std::isfinite(value))
        return std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity";

    // Round the 15 decimal digits that a double is good for: in binary, 2.675 lies just below the half.
    const std::string scientific = fmt::format("{:.14e}", std::abs(value));
    std::string digits = scientific.substr(0, 1) + scientific.substr(2, 14);
    // How many digits stay, counted from the first significant one. 2.675 has exponent 0, so two
    // decimals keep 0 + 1 + 2 = 3 of them: "267", and the 5 that follows rounds it to "268". A
    // count below zero means that the value lies too far under the last decimal to round up.
    const int kept = ParseInt(scientific.substr(17)).value_or(0) + 1 + decimals;
    const bool roundUp = kept >= 0 && kept < std::ssize(digits) && digits[kept] >= '5';
    // Zeros fill the places past the 15 digits when a large number or many decimals ask for more.
    digits.resize(std::max(kept, 0), '0');
    if (roundUp)
        AddOne(digits);

    // Checked after rounding, so that -0.004 with two decimals gives "0.00" and no minus.
    const bool isZero = digits.find_first_not_of('0') == std::string::npos;
    // Small numbers need zeros in front for the point to have a digit before it: 0.05 with two
    // decimals has the digits "5", padded to "005" and then "0.05".
    if (std::ssize(digits) <= decimals)
        digits.insert(0, decimals + 1 - digits.size(), '0');
    if (decimals > 0)
        digits.insert(digits.size() - decimals, 1, '.');
    return value < 0 && !isZero ? '-' + digits : digits;
}

std::string FormatGrouped(double value, int decimals) {
    std::string text = FormatFixed(value, decimals);
    if (!std::isfinite(value))
        return text;
    const int firstDigit = text.starts_with('-') ? 1 : 0;
    // Goes from the point, or the end, to the left, so an insertion does not shift the places
    // still to come. Stopping at the first digit keeps "-123" from turning into "-,123".
    for (int at = static_cast<int>(std::min(text.find('.'), text.size())) - 3; at > firstDigit; at -= 3)
        text.insert(at, 1, ',');
    return text;
}

std::optional<double> ParseDouble(std::string_view text) {
    return Parse<double>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return Parse<std::int64_t>(text);
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::string ToString(bool value) {
    return value ? "True" : "False";
}

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(BLANKS);
    // With nothing but blanks there is no position to cut from, and substr would throw.
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t at; (at = text.find(separator)) != std::string_view::npos; text.remove_prefix(at + 1))
        pieces.emplace_back(text.substr(0, at));
    // The rest is a piece even when empty, so the result has at least one entry, on which
    // ParsePixelSize relies.
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    while (!(text = Trim(text)).empty()) {
        words.emplace_back(text.substr(0, text.find_first_of(BLANKS)));
        text.remove_prefix(words.back().size());
    }
    return words;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    return fmt::to_string(fmt::join(pieces, separator));
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` is found at once without using up any text, and the loop would not end; the
    // text is then returned as it is. What `to` puts in is not searched again.
    for (size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

bool Contains(std::string_view text, std::string_view piece) {
    return text.find(piece) != std::string_view::npos;
}

std::string ToUpper(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Upper);
    return result;
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Lower);
    return result;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

} // namespace vantrel
