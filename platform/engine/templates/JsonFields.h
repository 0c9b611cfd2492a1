#pragma once
// Typed reading of one JSON object of a template. A missing key leaves the value alone; a key of the
// wrong type is logged with where it was and also leaves the value alone.
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>

#include "platform/engine/Color.h"
#include "platform/engine/LayoutRect.h"
#include "platform/engine/Vec2.h"
#include "platform/engine/Vec3.h"
#include "platform/engine/templates/TemplateIssues.h"

namespace platform {

class JsonFields {
public:
    JsonFields(const nlohmann::json& object, const TemplateWhere& where) : object(object), where(where) {}

    bool Has(std::string_view key) const { return object.contains(key); }
    const nlohmann::json* Raw(std::string_view key) const;
    const TemplateWhere& Where() const { return where; }

    bool Read(std::string_view key, bool& out) const;
    bool Read(std::string_view key, int& out) const;
    bool Read(std::string_view key, float& out) const;
    // Texts longer than kMaxText bytes are cut (at a character boundary) with a log line.
    bool Read(std::string_view key, std::string& out) const;
    // A number brought into [least, most], logged when it had to be moved.
    bool ReadWithin(std::string_view key, float& out, float least, float most) const;
    bool ReadWithin(std::string_view key, int& out, int least, int most) const;
    // [least, most] pairs whose ends are each brought into the bounds.
    bool ReadRangeWithin(std::string_view key, float& least, float& most, float lowest, float highest) const;
    // [x, y]
    bool Read(std::string_view key, Vec2& out) const;
    // [x, y] or [x, y, z] (z kept when absent), or one number for all three
    bool Read(std::string_view key, Vec3& out) const;
    // [x, y, width, height]
    bool Read(std::string_view key, LayoutRect& out) const;
    // "#RRGGBB", "#RRGGBBAA", or [r, g, b] / [r, g, b, a] in 0..1
    bool Read(std::string_view key, Color& out) const;

    // A name from a fixed list.
    template <class E>
    bool ReadEnum(std::string_view key, std::initializer_list<std::pair<std::string_view, E>> names, E& out) const {
        std::string name;
        if (!Read(key, name)) return false;
        for (const auto& [n, value] : names)
            if (n == name) {
                out = value;
                return true;
            }
        Complain(key, "has no value named \"" + name + "\"");
        return false;
    }

    void Complain(std::string_view key, std::string_view problem) const;

    // Any number of a template, positions and sizes included, stays within this; beyond it the value is
    // refused, as no screen needs it and larger ones overflow the layout's integer pixels.
    static constexpr double kMaxMagnitude = 1e6;
    static constexpr std::size_t kMaxText = 16 * 1024;

    static bool ParseColor(const nlohmann::json& value, Color& out);

private:
    const nlohmann::json& object;
    const TemplateWhere& where;
};

}  // namespace platform
