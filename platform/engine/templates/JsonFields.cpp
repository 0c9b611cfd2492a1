#include "platform/engine/templates/JsonFields.h"

#include <fmt/format.h>

#include <cmath>

namespace platform {
namespace {

bool FiniteNumber(const nlohmann::json& v) {
    return v.is_number() && std::isfinite(v.get<double>());
}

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

const nlohmann::json* JsonFields::Raw(std::string_view key) const {
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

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
    out = static_cast<int>(std::lround(v->get<double>()));
    return true;
}

bool JsonFields::Read(std::string_view key, float& out) const {
    const nlohmann::json* v = Raw(key);
    if (!v) return false;
    if (!FiniteNumber(*v)) {
        Complain(key, "should be a number");
        return false;
    }
    out = static_cast<float>(v->get<double>());
    return true;
}

bool JsonFields::Read(std::string_view key, std::string& out) const {
    const nlohmann::json* v = Raw(key);
    if (!v) return false;
    if (!v->is_string()) {
        Complain(key, "should be a text");
        return false;
    }
    out = v->get<std::string>();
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
    if (FiniteNumber(*v)) {
        const float s = v->get<float>();
        out = {s, s, s};
        return true;
    }
    if (!NumberArray(*v, 2, 3)) {
        Complain(key, "should be [x, y] or [x, y, z]");
        return false;
    }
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

bool JsonFields::ParseColor(const nlohmann::json& v, Color& out) {
    if (v.is_string()) {
        const std::string& s = v.get_ref<const std::string&>();
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
        int bytes[4] = {0, 0, 0, 255};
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
