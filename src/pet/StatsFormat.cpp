#include "pet/StatsFormat.h"

#include <cfenv>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace vz {

namespace {
// Rounds a plain decimal digit string "ddd.dddd" (no sign) to `decimals`
// places, a dropped part starting with 5 or more rounding the magnitude up.
std::string RoundDecimalUp(const std::string& digits, int decimals, bool halfUpOnFirstDigit) {
    const auto dot = digits.find('.');
    std::string whole = digits.substr(0, dot);
    std::string frac = dot == std::string::npos ? std::string() : digits.substr(dot + 1);
    while (int(frac.size()) < decimals + 1) frac += '0';
    bool up = false;
    if (halfUpOnFirstDigit) {
        up = frac[std::size_t(decimals)] >= '5';
    }
    std::string kept = whole + frac.substr(0, std::size_t(decimals));
    if (up) {
        int i = int(kept.size()) - 1;
        while (i >= 0) {
            if (kept[std::size_t(i)] == '9') {
                kept[std::size_t(i)] = '0';
                --i;
            } else {
                ++kept[std::size_t(i)];
                break;
            }
        }
        if (i < 0) kept.insert(kept.begin(), '1');
    }
    const std::size_t split = kept.size() - std::size_t(decimals);
    std::string out = kept.substr(0, split);
    if (out.empty()) out = "0";
    // Drop leading zeros of the whole part, keeping one.
    std::size_t nz = 0;
    while (nz + 1 < out.size() && out[nz] == '0') ++nz;
    out = out.substr(nz);
    return out + "." + kept.substr(split);
}

bool IsZero(const std::string& s) {
    for (char c : s)
        if (c >= '1' && c <= '9') return false;
    return true;
}
}  // namespace

std::string FormatReal2(float value) {
    const double v = value;  // exact
    if (!std::isfinite(v)) return std::isnan(v) ? " NAN" : (v < 0 ? "-INF" : " INF");
    // The exact decimal expansion of the single value (every float has one of at most 150 digits);
    // to_chars, as printf writes the desktop's decimal comma once Qt has taken its locale.
    char buf[512];
    const auto written = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::fixed, 160);
    std::string text = RoundDecimalUp(std::string(buf, written.ptr), 2, true);
    if (std::signbit(v) && !IsZero(text)) text = "-" + text;
    while (text.size() < 4) text = " " + text;
    return text;
}

std::string FormatReport2(float value, char decimalPoint) {
    const double v = value;
    if (!std::isfinite(v)) return std::isnan(v) ? "NAN" : (v < 0 ? "-INF" : "INF");
    char buf[64];
    const auto written = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, 17);
    // Re-expand the 18-digit mantissa as a plain decimal.
    const std::string s(buf, written.ptr);
    const auto e = s.find('e');
    std::string mant = s.substr(0, e);
    const int exp = std::stoi(s.substr(e + 1));
    mant.erase(mant.find('.'), 1);
    std::string plain;
    if (exp >= 0) {
        if (int(mant.size()) <= exp + 1) mant += std::string(std::size_t(exp + 1) - mant.size(), '0');
        plain = mant.substr(0, std::size_t(exp + 1)) + "." + mant.substr(std::size_t(exp + 1));
    } else {
        plain = "0." + std::string(std::size_t(-exp - 1), '0') + mant;
    }
    std::string text = RoundDecimalUp(plain, 2, true);
    if (std::signbit(v) && !IsZero(text)) text = "-" + text;
    if (decimalPoint != '.') text[text.find('.')] = decimalPoint;
    return text;
}

std::int64_t RoundHalfEven(double value) {
    if (std::isnan(value)) return 0;
    constexpr double limit = 9.2e18;
    if (value >= limit) return std::numeric_limits<std::int64_t>::max();
    if (value <= -limit) return std::numeric_limits<std::int64_t>::min();
    const double r = std::nearbyint(value);  // the default rounding mode is to nearest, ties to even
    return static_cast<std::int64_t>(r);
}

std::int32_t CheckValue(std::int32_t happiness, std::int32_t age, std::int64_t weight, std::int64_t intelligence) {
    // Unsigned arithmetic throughout, so that every wrap is defined. Within the
    // ranges a pet reaches (happiness -16..15, age 0..511 half-years, weight
    // 0..1023 kg, intelligence -14..113) the mixed-radix number below is
    // one-to-one, and the scramble after it is a bijection of 32-bit words: no
    // two such records share a check value, so an edit that trades one line
    // against another is always seen.
    const auto h = std::uint32_t(happiness) + 16u, a = std::uint32_t(age);
    const auto w = std::uint32_t(std::uint64_t(weight)), i = std::uint32_t(std::uint64_t(intelligence)) + 14u;
    std::uint32_t c = ((h * 512u + a) * 1024u + w) * 128u + i;
    c ^= c >> 16;  // the finaliser of MurmurHash3: each step can be undone
    c *= 0x85EBCA6Bu;
    c ^= c >> 13;
    c *= 0xC2B2AE35u;
    c ^= c >> 16;
    return static_cast<std::int32_t>(c ^ 0x5A17B3u);
}

std::int32_t LegacyCheckValue(std::int32_t happiness, std::int32_t age, std::int64_t weight,
                              std::int64_t intelligence) {
    // Unsigned arithmetic so that the wrap is defined; then the two's-complement view.
    const auto h = std::uint32_t(happiness), a = std::uint32_t(age);
    const auto w = std::uint32_t(std::uint64_t(weight)), i = std::uint32_t(std::uint64_t(intelligence));
    std::uint32_t c = 0x5A17B3u;
    c += h * 7919u;
    c += a * 104729u;
    c += w * 31337u;
    c += i * 65537u;
    c += (h + 3u) * (a + 5u) * 977u;
    c += (w + 11u) * (i + 13u) * 131u;
    return static_cast<std::int32_t>(c);
}

std::optional<std::int32_t> ParseLeadingInt(const std::string& line) {
    std::size_t i = 0;
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    std::size_t start = i;
    if (i < line.size() && line[i] == '+') start = ++i;
    std::int32_t value = 0;
    const auto [end, err] = std::from_chars(line.data() + start, line.data() + line.size(), value);
    if (err != std::errc() || end == line.data() + start) return std::nullopt;
    return value;
}

std::optional<double> ParseLeadingReal(const std::string& line) {
    std::size_t i = 0;
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    if (i < line.size() && line[i] == '+') ++i;
    double value = 0;
    const auto [end, err] =
        std::from_chars(line.data() + i, line.data() + line.size(), value, std::chars_format::fixed);
    if (err != std::errc() || end == line.data() + i || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        auto nl = text.find('\n', start);
        if (nl == std::string::npos) nl = text.size();
        std::string line = text.substr(start, nl - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
        start = nl + 1;
    }
    return lines;
}

std::string WriteStatsText(int happiness, float weight, int age, float intelligence, int weekday,
                           const std::string& petName, std::int32_t* check) {
    const std::string w = FormatReal2(weight), i = FormatReal2(intelligence);
    // The whole numbers come from the very text written, so the file always
    // passes its own check when read back.
    auto whole = [](const std::string& text) { return RoundHalfEven(ParseLeadingReal(text).value_or(0.0)); };
    const std::int32_t c = CheckValue(happiness, age, whole(w), whole(i));
    if (check) *check = c;
    const char* crlf = "\r\n";
    return std::to_string(happiness) + crlf + w + crlf + std::to_string(age) + crlf + i + crlf +
           std::to_string(weekday) + crlf + petName + crlf + std::to_string(c) + crlf;
}

SavedStats ParseStatsText(const std::string& text) {
    SavedStats s;
    const std::vector<std::string> lines = SplitLines(text);
    auto line = [&](std::size_t n) -> const std::string* { return n < lines.size() ? &lines[n] : nullptr; };
    bool ok = lines.size() >= 7;
    auto readInt = [&](std::size_t n, std::int32_t& out) {
        const auto v = line(n) ? ParseLeadingInt(*line(n)) : std::nullopt;
        if (v) out = *v; else ok = false;
    };
    double w = 0, i = 0;
    auto readReal = [&](std::size_t n, double& out) {
        const auto v = line(n) ? ParseLeadingReal(*line(n)) : std::nullopt;
        if (v) out = *v; else ok = false;
    };
    readInt(0, s.Happiness);
    readReal(1, w);
    readInt(2, s.AgeHalfYears);
    readReal(3, i);
    readInt(4, s.Weekday);
    if (line(5)) {
        s.PetName = *line(5);
        s.NameRead = true;
    }
    readInt(6, s.StoredCheck);
    s.Weight = float(w);
    s.Intelligence = float(i);
    if (!std::isfinite(s.Weight) || !std::isfinite(s.Intelligence)) ok = false;  // beyond a single's range
    s.ComputedCheck = CheckValue(s.Happiness, s.AgeHalfYears, RoundHalfEven(w), RoundHalfEven(i));
    // Files written before the present check value still load; the next save moves them on.
    const bool matches = s.ComputedCheck == s.StoredCheck ||
                         LegacyCheckValue(s.Happiness, s.AgeHalfYears, RoundHalfEven(w), RoundHalfEven(i)) ==
                             s.StoredCheck;
    s.Valid = ok && matches;
    return s;
}

std::string WritePrefsText(const SavedPrefs& p) {
    const char* crlf = "\r\n";
    return p.WallpaperFile + crlf + std::to_string(p.EventRange) + crlf + std::to_string(p.NoisyButtons) + crlf +
           std::to_string(p.AlertMethod) + crlf;
}

std::optional<SavedPrefs> ParsePrefsText(const std::string& text) {
    const std::vector<std::string> lines = SplitLines(text);
    if (lines.size() < 4) return std::nullopt;
    SavedPrefs p;
    p.WallpaperFile = lines[0];
    const auto range = ParseLeadingInt(lines[1]), noisy = ParseLeadingInt(lines[2]), alert = ParseLeadingInt(lines[3]);
    if (!range || !noisy || !alert) return std::nullopt;
    p.EventRange = *range;
    p.NoisyButtons = *noisy;
    p.AlertMethod = *alert;
    return p;
}

}  // namespace vz
