#pragma once
// The thirteen interface languages, stored as their int value.
#include <string>
#include <vector>

namespace shell {

enum LanguageType { EN = 0, FR, AR, BU, CR, DU, GE, GR, IT, RO, RU, SE, TU };

constexpr int kLanguageCount = 13;

// The two-letter code of a language; any value outside 1..12 gives "en".
std::string LanguageCode(int type);

// The language chosen for a brand-new install from the device's primary language subtag ("el").
// Serbo-Croatian devices get CR; SE is never chosen automatically.
LanguageType LanguageForDevice(const std::string& primaryLanguage);
// The primary language subtags that choose a language of their own, "en" first.
std::vector<std::string> KnownDeviceLanguages();

}  // namespace shell
