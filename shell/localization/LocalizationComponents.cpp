/*
 * Registers one reader per component kind; when a reader is called for an element, it adds that
 * component to it. Only LanguageText has fields to fill from the template, the other two ignore
 * theirs.
 */
#include "shell/localization/LocalizationComponents.h"

#include "platform/engine/Element.h"
#include "platform/engine/templates/ComponentReaders.h"
#include "shell/localization/EnglishOnlyWidget.h"
#include "shell/localization/LanguageText.h"
#include "shell/localization/RightToLeftLayout.h"

namespace shell {

// The registered names equal each component's KindName and are what templates write, so changing
// one means changing the templates that use it.
void RegisterLocalizationComponents(platform::ComponentReaders& readers) {
    readers.Register("LanguageText",
                     [](platform::Element& element, const platform::JsonFields& fields, platform::TemplateBuild&) {
                         auto* text = element.AddComponent<LanguageText>();
                         // Start uses these values for its first lookup, so they are filled in as
                         // soon as the component is added.
                         fields.Read("File", text->File);
                         fields.Read("Key", text->Key);
                         fields.Read("isToUpper", text->isToUpper);
                     });
    readers.Register("EnglishOnly", [](platform::Element& element, const platform::JsonFields&,
                                       platform::TemplateBuild&) { element.AddComponent<EnglishOnlyWidget>(); });
    readers.Register("RightToLeftLayout", [](platform::Element& element, const platform::JsonFields&,
                                             platform::TemplateBuild&) { element.AddComponent<RightToLeftLayout>(); });
}

}  // namespace shell
