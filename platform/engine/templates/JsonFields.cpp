/*
 * Turns the values of one JSON object into typed engine values, checking type and size before
 * anything is written. Each Read overload looks its key up with Raw, returns false silently when
 * it is missing, and logs a wrong type through Complain. The output is assigned only after the
 * check has passed, so a caller can preload a default and keep it on failure. Plain reads refuse
 * numbers beyond kMaxMagnitude, while ReadWithin and ReadRangeWithin accept finite ones of any
 * size and clamp them. The object and the TemplateWhere are held by reference and must outlive the
 * JsonFields.
 */
#include "platform/engine/templates/JsonFields.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Integers are compared as doubles too, and the limit itself passes: 1000000 is accepted, 1000001
// is not.
bool FiniteNumber(const nlohmann::json& v) {
    return v.is_number() && std::isfinite(v.get<double>()) && std::fabs(v.get<double>()) <= JsonFields::kMaxMagnitude;
}

// The longest prefix of at most limit bytes that ends on a whole UTF-8 character.
std::size_t Utf8Cut(const std::string& text, std::size_t limit) {
    // A text within the limit is returned whole, as the loop below runs only when cut falls inside
    // the text. Otherwise it steps back while the first dropped byte is a continuation byte: a
    // two-byte character cut at limit 1 gives 0, not half a character.
    std::size_t cut = std::min(limit, text.size());
    while (cut > 0 && cut < text.size() && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return cut;
}

// Both sizes are inclusive, and one bad item refuses the whole array, so callers can index up to
// minSize without further checks.
bool NumberArray(const nlohmann::json& v, std::size_t minSize, std::size_t maxSize) {
    if (!v.is_array() || v.size() < minSize || v.size() > maxSize) return false;
    for (const auto& item : v)
        if (!FiniteNumber(item)) return false;
    return true;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

// The result points into the parsed document and is valid only as long as that document is. A key
// holding JSON null is found, so it is then treated as a wrong type rather than as missing.
const nlohmann::json* JsonFields::Raw(std::string_view key) const {
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// The problem continues the sentence begun by the key, as in "pivot" should be two numbers [x, y],
// skipped.
void JsonFields::Complain(std::string_view key, std::string_view problem) const {
    where.Report(fmt::format("\"{}\" {}, skipped", key, problem));
}

bool JsonFields::Read(std::string_view key, bool& out) const {
    const nlohmann::json* v = Raw(key);
    if (!v) return false;
    if (!v->is_boolean()) {
        Complain(key, "should be true or false");
        return false;
    }
    out = v->get<bool>();
    return true;
}

bool JsonFields::Read(std::string_view key, int& out) const {
    const nlohmann::json* v = Raw(key);
    if (!v) return false;
    if (!FiniteNumber(*v) || std::fabs(v->get<double>()) > 1e9) {
        Complain(key, "should be a whole number");
        return false;
    }
    // Fractions are rounded rather than refused, halves away from zero: 2.5 gives 3 and -2.5 gives
    // -3.
    out = static_cast<int>(std::lround(v->get<double>()));
    return true;
}

bool JsonFields::Read(std::string_view key, float& out) const {
    const nlohmann::json* v = Raw(key);
    if (!v) return false;
    if (!FiniteNumber(*v)) {
        // A number can fail only by its size here, so the log tells an oversized value from one of
        // the wrong type.
        const bool huge = v->is_number() && std::isfinite(v->get<double>());
        Complain(key, huge ? fmt::format("is beyond ±{}", kMaxMagnitude) : std::string("should be a number"));
        return false;
    }
    out = static_cast<float>(v->get<double>());
    return true;
}

// A finite number of any size, for the readers that cap rather than refuse.
bool AnyFinite(const nlohmann::json* v) {
    return v && v->is_number() && std::isfinite(v->get<double>());
}

// Returns true for a clamped value as well, so the caller applies it: 1.7 read within 0..1 gives 1
// and a log line. Only a missing key or a non-number gives false. least must not exceed most, as
// std::clamp requires.
bool JsonFields::ReadWithin(std::string_view key, float& out, float least, float most) const {
    const nlohmann::json* v = Raw(key);
    if (!v) return false;
    if (!AnyFinite(v)) {
        Complain(key, "should be a number");
        return false;
    }
    const double value = v->get<double>();
    // Compared before narrowing: 0.3 is within 0..1 even though no float equals it.
    const double kept = std::clamp(value, static_cast<double>(least), static_cast<double>(most));
    out = static_cast<float>(kept);
    if (kept != value)
        where.Report(fmt::format("\"{}\" {} is outside {}..{}; {} is used", key, value, least, most, out));
    return true;
}

bool JsonFields::ReadWithin(std::string_view key, int& out, int least, int most) const {
    const nlohmann::json* v = Raw(key);
    if (!v) return false;
    if (!AnyFinite(v)) {
        Complain(key, "should be a whole number");
        return false;
    }
    // Rounded before the bounds are tested, so 10.4 with a most of 10 gives 10 without a log line.
    // The clamp is done in double because a value such as 1e300 cannot be cast to int.
    const double value = std::round(v->get<double>());
    out = static_cast<int>(std::clamp(value, static_cast<double>(least), static_cast<double>(most)));
    if (out != value)
        where.Report(fmt::format("\"{}\" {} is outside {}..{}; {} is used", key, value, least, most, out));
    return true;
}

bool JsonFields::ReadRangeWithin(std::string_view key, float& least, float& most, float lowest, float highest) const {
    const nlohmann::json* v = Raw(key);
    if (!v) return false;
    // The size is tested before the items are indexed, and both ends are checked before either
    // output is written, so a half-valid pair changes nothing.
    if (!v->is_array() || v->size() != 2 || !AnyFinite(&(*v)[0]) || !AnyFinite(&(*v)[1])) {
        Complain(key, "should be two numbers [least, most]");
        return false;
    }
    const double ends[2] = {(*v)[0].get<double>(), (*v)[1].get<double>()};
    float clamped[2];
    for (int i = 0; i < 2; ++i)
        clamped[i] = static_cast<float>(std::clamp(ends[i], static_cast<double>(lowest), static_cast<double>(highest)));
    if (clamped[0] != ends[0] || clamped[1] != ends[1])
        where.Report(fmt::format("\"{}\" [{}, {}] is outside {}..{}; [{}, {}] is used", key, ends[0], ends[1], lowest,
                                 highest, clamped[0], clamped[1]));
    least = clamped[0];
    most = clamped[1];
    return true;
}

bool JsonFields::Read(std::string_view key, std::string& out) const {
    const nlohmann::json* v = Raw(key);
    if (!v) return false;
    if (!v->is_string()) {
        Complain(key, "should be a text");
        return false;
    }
    const std::string& text = v->get_ref<const std::string&>();
    if (text.size() > kMaxText) {
        where.Report(
            fmt::format("\"{}\" is a text of {} bytes; only the first {} are kept", key, text.size(), kMaxText));
        // A cut text still counts as read. The result can be up to three bytes shorter than
        // kMaxText when the limit falls inside a four-byte character.
        out = text.substr(0, Utf8Cut(text, kMaxText));
        return true;
    }
    out = text;
    return true;
}

bool JsonFields::Read(std::string_view key, Vec2& out) const {
    const nlohmann::json* v = Raw(key);
    if (!v) return false;
    if (!NumberArray(*v, 2, 2)) {
        Complain(key, "should be two numbers [x, y]");
        return false;
    }
    out = {(*v)[0].get<float>(), (*v)[1].get<float>()};
    return true;
}

bool JsonFields::Read(std::string_view key, Vec3& out) const {
    const nlohmann::json* v = Raw(key);
    if (!v) return false;
    // A lone number is tried before the array form, so 2 becomes (2, 2, 2).
    if (FiniteNumber(*v)) {
        const float s = v->get<float>();
        out = {s, s, s};
        return true;
    }
    if (!NumberArray(*v, 2, 3)) {
        Complain(key, "should be [x, y] or [x, y, z]");
        return false;
    }
    // With two numbers the old z is read back from out, so the caller must pass an initialised
    // vector, such as the element's present scale.
    out = {(*v)[0].get<float>(), (*v)[1].get<float>(), v->size() == 3 ? (*v)[2].get<float>() : out.z};
    return true;
}

bool JsonFields::Read(std::string_view key, LayoutRect& out) const {
    const nlohmann::json* v = Raw(key);
    if (!v) return false;
    if (!NumberArray(*v, 4, 4)) {
        Complain(key, "should be four numbers [x, y, width, height]");
        return false;
    }
    out = {(*v)[0].get<float>(), (*v)[1].get<float>(), (*v)[2].get<float>(), (*v)[3].get<float>()};
    return true;
}

bool JsonFields::Read(std::string_view key, Color& out) const {
    const nlohmann::json* v = Raw(key);
    if (!v) return false;
    if (!ParseColor(*v, out)) {
        Complain(key, "should be a colour \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a]");
        return false;
    }
    return true;
}

// Logs nothing itself and leaves out untouched on failure, so the caller decides how to report it.
bool JsonFields::ParseColor(const nlohmann::json& v, Color& out) {
    if (v.is_string()) {
        const std::string& s = v.get_ref<const std::string&>();
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
        // Alpha starts at 255, so the six-digit form is opaque.
        int bytes[4] = {0, 0, 0, 255};
        // i steps over digit pairs, with the pair's first digit at i + 1 because of the leading
        // '#'. For "#2E7D32" the pairs at i = 0, 2 and 4 give 46, 125 and 50, and the loop ends at
        // i = 6; nine characters add one more pass, which fills the alpha.
        for (std::size_t i = 0; i + 1 < s.size(); i += 2) {
            const int hi = HexDigit(s[i + 1]), lo = i + 2 < s.size() ? HexDigit(s[i + 2]) : -1;
            if (hi < 0 || lo < 0) return false;
            bytes[i / 2] = hi * 16 + lo;
        }
        out = Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
        return true;
    }
    if (!NumberArray(v, 3, 4)) return false;
    out = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v.size() == 4 ? v[3].get<float>() : 1.0f};
    return true;
}

}  // namespace platform
