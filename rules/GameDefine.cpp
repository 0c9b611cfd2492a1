/*
 * Supplies each contract level's value and its two sets of display texts. Values come straight
 * from a constant array, while each text set is built on first request and then cached in one
 * shared object. Replacing the lookup later leaves a set that is already built unchanged.
 */
#include "rules/GameDefine.h"

#include <optional>

#include "platform/core/Log.h"
#include "platform/core/Singleton.h"

namespace rules {
namespace {

// Held by the app context, so a fresh app builds the texts again in its own language.
struct ContractTexts {
    std::function<std::string(const std::string&)> lookup;
    std::optional<std::array<std::string, 11>> options;
    // Cached apart from the options because Generale uses a shorter key here.
    std::optional<std::array<std::string, 11>> values;

    std::string Text(const std::string& key) const { return lookup ? lookup(key) : key; }

    std::array<std::string, 11> Build(const std::string& capotKey, const std::string& generaleKey) const {
        std::array<std::string, 11> texts;
        // Levels 0 to 8 show their number, so level 4 becomes "120"; the last two get words in
        // place of 250 and 500.
        for (std::size_t level = 0; level < 9; ++level)
            texts[level] = std::to_string(GameDefine::CoincheScoreOptionsValue[level]);
        texts[static_cast<std::size_t>(BidScore::Capot)] = Text(capotKey);
        texts[static_cast<std::size_t>(BidScore::Generale)] = Text(generaleKey);
        return texts;
    }
};

ContractTexts& Texts() { return platform::Singleton<ContractTexts>::GetInstance(); }

}  // namespace

const std::array<std::string, 11>& GameDefine::CoincheScoreOptions() {
    auto& texts = Texts();
    if (!texts.options) texts.options = texts.Build("Capot", "General");
    return *texts.options;
}

const std::array<std::string, 11>& GameDefine::CoincheScoreValue() {
    auto& texts = Texts();
    if (!texts.values) texts.values = texts.Build("Capot", "Gen.");
    return *texts.values;
}

int GameDefine::ContractValue(BidScore bidScore) {
    // Guards the array index: Default is 11, one past the last slot, so it must not reach the
    // lookup below.
    if (!IsContract(bidScore)) {
        platform::LogError("Contract value asked for bid level " + std::to_string(BidScoreValue(bidScore)) +
                           ", which is no contract; counting 0");
        return 0;
    }
    return CoincheScoreOptionsValue[static_cast<std::size_t>(BidScoreValue(bidScore))];
}

void GameDefine::SetTextLookup(std::function<std::string(const std::string& key)> lookup) {
    Texts().lookup = std::move(lookup);
}

}  // namespace rules
