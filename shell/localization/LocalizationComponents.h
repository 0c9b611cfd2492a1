#pragma once
// Lets templates name the localization components: "LanguageText" with "File", "Key" and
// "isToUpper", "EnglishOnly" and "RightToLeftLayout". Call once at start-up, before templates are loaded.
namespace platform {
class ComponentReaders;
}

namespace shell {

void RegisterLocalizationComponents(platform::ComponentReaders& readers);

}  // namespace shell
