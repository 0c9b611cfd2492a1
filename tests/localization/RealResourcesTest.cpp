// Reads the shipped texts: every language holds the English key set with no empty text, every key the
// code asks for exists, and the name lists and rule texts are there.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/core/AppContext.h"
#include "shell/localization/ComputerPlayerNames.h"
#include "shell/localization/LanguageService.h"
#include "shell/localization/TextComposition.h"
#include "shell/localization/TextKeys.h"
#include "tests/support/FreshApp.h"

using shell::LanguageService;

namespace {

// Gathers one language's files into a single view. Keys from different files merge in the set, and
// a key with an empty text is in both members, so it is reported as empty and not as missing.
struct LanguageTexts {
    std::set<std::string> keys;
    std::vector<std::string> emptyKeys;
};

// Parses with exceptions switched off, so broken JSON comes back as a discarded value that is no
// object. That fails the expectation, the file is skipped and the other files of the folder still
// count. The expectation does not stop the caller.
LanguageTexts ReadLanguage(const std::string& folder) {
    LanguageTexts texts;
    for (const auto& file : platform::Resources().ReadAllTexts("Localization/Belote/" + folder + "/")) {
        const auto object = nlohmann::json::parse(file.text, nullptr, false);
        EXPECT_TRUE(object.is_object()) << folder << "/" << file.name << " is not a JSON object";
        if (!object.is_object()) continue;
        for (const auto& [key, value] : object.items()) {
            texts.keys.insert(key);
            // A number, null or nested object counts as an empty text. The type test has to come
            // first, because get<std::string>() throws on a value that is not a string.
            if (!value.is_string() || value.get<std::string>().empty()) texts.emptyKeys.push_back(key);
        }
    }
    return texts;
}

std::string Joined(const std::vector<std::string>& keys) {
    std::string text;
    for (const auto& key : keys) text += (text.empty() ? "" : ", ") + key;
    return text;
}

}  // namespace

class ShippedTexts : public testing_support::FreshApp {};

TEST_F(ShippedTexts, EveryLanguageHoldsTheEnglishKeysAndTheCodesKeys) {
    LanguageService& service = LanguageService::GetInstance();
    // Pins the number of languages, so adding or removing one means changing this number too. It
    // is fatal because the next line indexes the list.
    ASSERT_EQ(service.LanguageNames.size(), 13u);
    const LanguageTexts english = ReadLanguage(service.LanguageNames[shell::EN]);
    // Fatal, because with an empty English set no key could be missing and each translated key
    // would be reported as extra.
    ASSERT_FALSE(english.keys.empty()) << "no English texts under " << platform::Resources().Root();
    for (std::string_view key : shell::TextKeys::All)
        EXPECT_TRUE(english.keys.count(std::string(key))) << "English lacks the key " << key;

    // English passes through the loop as well. Its key comparison holds by itself, but the check
    // for empty texts still counts for it.
    for (const std::string& folder : service.LanguageNames) {
        const LanguageTexts texts = ReadLanguage(folder);
        // Two one-way differences, so a misspelt key shows up twice: the right spelling as missing
        // and the wrong one as extra.
        std::vector<std::string> missing, extra;
        for (const auto& key : english.keys)
            if (!texts.keys.count(key)) missing.push_back(key);
        for (const auto& key : texts.keys)
            if (!english.keys.count(key)) extra.push_back(key);
        EXPECT_TRUE(missing.empty()) << folder << " lacks: " << Joined(missing);
        EXPECT_TRUE(extra.empty()) << folder << " has keys English lacks: " << Joined(extra);
        EXPECT_TRUE(texts.emptyKeys.empty()) << folder << " has empty texts: " << Joined(texts.emptyKeys);
    }
}

TEST_F(ShippedTexts, EveryLanguageHasNamesAndRuleTexts) {
    LanguageService& service = LanguageService::GetInstance();
    for (int language = 0; language < static_cast<int>(service.LanguageNames.size()); ++language) {
        service.SetCurrentLanguage(language);
        const std::string folder = service.CurrentFolderName();
        auto& names = shell::ComputerPlayerNames::GetInstance();
        // Resets the shared instance through the reference, so that names left from the previous
        // language cannot satisfy the size checks for this one.
        names = shell::ComputerPlayerNames();
        shell::ComputerPlayerNames::ReadNameFiles();
        // Up to four names are taken when one is drawn, so each list needs at least five.
        EXPECT_GE(names.Male.size(), 5u) << folder;
        EXPECT_GE(names.Female.size(), 5u) << folder;
        EXPECT_FALSE(service.GetBasicRulesStr().empty()) << folder;
        EXPECT_FALSE(service.GetTerminologyStr().empty()) << folder;
    }
}

TEST_F(ShippedTexts, ArabicTextsArriveShapedForDisplay) {
    LanguageService& service = LanguageService::GetInstance();
    service.SetCurrentLanguage(shell::AR);
    const std::string shown = service.GetStringByKey("Localization", "Not Found");
    // Getting the fallback back would mean that the key was not found, and the byte check below
    // would then say nothing about shaping.
    ASSERT_NE(shown, "Not Found");
    bool presentationForms = false;
    // Looks at raw UTF-8 bytes. A lead byte EF followed by B0 or more means U+FC00 or higher, and
    // Arabic Presentation Forms-B, U+FE70 to U+FEFF, begin with EF B9 to EF BB. Writing the bound
    // as i + 2 < size keeps it from wrapping on a short string.
    for (std::size_t i = 0; i + 2 < shown.size(); ++i)
        presentationForms = presentationForms || (static_cast<unsigned char>(shown[i]) == 0xEF &&
                                                  (static_cast<unsigned char>(shown[i + 1]) & 0xF0) >= 0xB0);
    EXPECT_TRUE(presentationForms) << shown;
}

namespace {

// Decodes UTF-8 and expects valid input: a byte that fits no shorter pattern is taken as the lead
// of a four-byte sequence. For D8 A7, extra is 1, the mask 1F leaves 18, and 18 shifted by six
// bits with 27 added gives U+0627.
std::vector<std::int32_t> CodePoints(const std::string& text) {
    std::vector<std::int32_t> out;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const int extra = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : 3;
        std::int32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        // The length test ends a sequence cut off at the end of the text. Masking with 3F also
        // drops the sign bits of a negative char.
        for (int k = 1; k <= extra && i + k < text.size(); ++k) cp = (cp << 6) | (text[i + k] & 0x3F);
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

// Finds letters in their plain, unshaped code points. Presentation forms lie outside this range,
// so text that is already shaped gives false.
bool HasArabicLetters(const std::string& text) {
    for (std::int32_t c : CodePoints(text))
        if (c >= 0x0621 && c <= 0x064A) return true;
    return false;
}

// Shaped for display: every joining letter in its presentation form (hamza and the tatweel have
// none), digits Arabic-Indic except in a placeholder still to fill.
bool IsShaped(const std::string& text) {
    // Stays false until a presentation form is seen, so an empty text or one without Arabic does
    // not count as shaped.
    bool forms = false;
    const auto points = CodePoints(text);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const std::int32_t c = points[i];
        // Covers a single digit directly between braces: the 0 in "{0}" is exempt, while the
        // digits of "{10}" are not.
        const bool inPlaceholder = i > 0 && points[i - 1] == '{' && i + 1 < points.size() && points[i + 1] == '}';
        if ((c >= 0x0622 && c <= 0x064A && c != 0x0640) || (c >= '0' && c <= '9' && !inPlaceholder)) return false;
        // The range ends at the last lam-alef ligature and so leaves out U+FEFF, the byte order
        // mark.
        forms = forms || (c >= 0xFE70 && c <= 0xFEFC);
    }
    return forms;
}

// Collects the distinct numbered placeholders, braces included: "{0} of {1}, {0}" gives "{0}" and
// "{1}". Order and repetition are lost, which lets a translation rearrange them.
std::set<std::string> Placeholders(const std::string& text) {
    std::set<std::string> found;
    for (std::size_t at = text.find('{'); at != std::string::npos; at = text.find('{', at + 1)) {
        const std::size_t end = text.find('}', at);
        // The first non-digit after the brace must be the closing brace itself, which rejects
        // "{a}"; the length test rejects "{}".
        if (end != std::string::npos && end > at + 1 && text.find_first_not_of("0123456789", at + 1) == end)
            found.insert(text.substr(at, end - at + 1));
    }
    return found;
}

}  // namespace

// What a lookup, a rule file, a name list or a composition puts on screen is shaped in Arabic and is
// the text as written in the other twelve languages; no placeholder is left once a text is filled.
TEST_F(ShippedTexts, EveryShownTextIsShapedInArabicOnlyAndFilledEverywhere) {
    LanguageService& service = LanguageService::GetInstance();
    for (int language = 0; language < static_cast<int>(service.LanguageNames.size()); ++language) {
        service.SetCurrentLanguage(language);
        const std::string folder = service.CurrentFolderName();
        const bool arabic = language == shell::AR;
        // The table holds the texts as written, and the lookup returns them ready for display, so
        // raw and shown can be compared key by key.
        for (const auto& [key, raw] : service.LanguageKeyValue) {
            const std::string shown = service.GetStringByKey(key, "Not Found");
            // An Arabic word in another language's table (the language list) is shaped there too.
            if (HasArabicLetters(raw)) {
                EXPECT_TRUE(IsShaped(shown)) << folder << " " << key << ": " << shown;
            } else {
                EXPECT_EQ(shown, raw) << folder << " " << key;
            }
            // The same three values go to each text, whether or not it has a place for them.
            const std::string filled = service.GetStringByKey(key, "Not Found", {"501", "2", "3"});
            EXPECT_TRUE(Placeholders(filled).empty()) << folder << " " << key << ": " << filled;
            // Once filled, the digits have lost their braces and with them the exemption in
            // IsShaped, so a "501" left in Western digits fails here.
            if (arabic && !Placeholders(raw).empty()) {
                EXPECT_TRUE(IsShaped(filled)) << key << ": " << filled;
            }
        }
        const std::string rulesPath = "LanguageFile/" + folder + "/BasicRules";
        const std::string glossaryPath = "LanguageFile/" + folder + "/Terminology";
        for (const auto& [path, shown] :
             {std::pair{rulesPath, service.GetBasicRulesStr()}, std::pair{glossaryPath, service.GetTerminologyStr()}}) {
            const std::string raw = platform::Resources().ReadText(path).value_or("");
            if (arabic) {
                // Line by line: each paragraph keeps its place, shaped.
                EXPECT_EQ(std::count(shown.begin(), shown.end(), '\n'), std::count(raw.begin(), raw.end(), '\n'));
                std::size_t start = 0;
                // Walks the text line by line. After a final newline start equals the size and the
                // loop ends.
                for (std::size_t end = shown.find('\n'); start < shown.size();
                     start = end + 1, end = shown.find('\n', start)) {
                    const std::string line = shown.substr(start, end == std::string::npos ? end : end - start);
                    // Blank lines and lines without Arabic are passed over, since IsShaped would
                    // reject them for having no form. The two byte pairs stand for U+FE80 to
                    // U+FEFF and pick out shaped lines; the letter test brings in lines left
                    // unshaped, so that they fail.
                    if (HasArabicLetters(line) || line.find("\xEF\xBA") != std::string::npos ||
                        line.find("\xEF\xBB") != std::string::npos) {
                        EXPECT_TRUE(IsShaped(line)) << path << ": " << line;
                    }
                    // Must leave before the loop's step: npos + 1 wraps to 0 and would start again
                    // at the first line.
                    if (end == std::string::npos) break;
                }
            } else {
                EXPECT_EQ(shown, raw) << path;
            }
        }
        auto& names = shell::ComputerPlayerNames::GetInstance();
        shell::ComputerPlayerNames::ReadNameFiles();
        for (const auto* list : {&names.Male, &names.Female})
            for (const std::string& name : *list) {
                if (arabic) {
                    EXPECT_TRUE(IsShaped(shell::DisplayText(name))) << name;
                } else {
                    EXPECT_EQ(shell::DisplayText(name), name);
                }
            }
        // Joins two texts that are already filled, as in "Lv. 5 → Lv. 6", to check that composing
        // keeps the Arabic shaping.
        const std::string badge = shell::ComposeForCurrentLanguage(
            {service.GetStringByKey("Lv.", "Lv. {0}", {"5"}), " \u2192 ", service.GetStringByKey("Lv.", "", {"6"})});
        if (arabic) {
            EXPECT_TRUE(IsShaped(badge)) << badge;
        } else {
            // Requires the first part to end in its number, directly before the arrow.
            EXPECT_NE(badge.find("5 \u2192 "), std::string::npos) << folder << ": " << badge;
        }
    }
}

TEST_F(ShippedTexts, EveryLanguageKeepsTheEnglishPlaceholders) {
    LanguageService& service = LanguageService::GetInstance();
    service.SetCurrentLanguage(shell::EN);
    // A copy, because the table changes with each SetCurrentLanguage below.
    const auto english = service.LanguageKeyValue;
    for (int language = 0; language < static_cast<int>(service.LanguageNames.size()); ++language) {
        service.SetCurrentLanguage(language);
        for (const auto& [key, text] : service.LanguageKeyValue) {
            const auto source = english.find(key);
            if (source == english.end()) continue;  // the key test names it
            // Compares sets, so "{1} ... {0}" matches an English "{0} ... {1}", but a dropped or
            // added number does not.
            EXPECT_EQ(Placeholders(text), Placeholders(source->second)) << service.CurrentFolderName() << " " << key;
        }
    }
}
