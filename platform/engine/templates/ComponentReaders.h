#pragma once
// The component kinds a template may name, each with the reader that adds the component to an element
// and sets it from the template's fields. The engine's own kinds are there from the start; the game
// adds its own (a localized text, a card object) with Register.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Singleton.h"
#include "platform/engine/templates/JsonFields.h"
#include "platform/engine/templates/TemplateBuild.h"

namespace platform {

class Element;

class ComponentReaders : public Singleton<ComponentReaders> {
public:
    using Reader = std::function<void(Element& element, const JsonFields& fields, TemplateBuild& build)>;

    ComponentReaders();

    // A later registration of the same kind replaces the earlier one.
    void Register(std::string kind, Reader reader);
    const Reader* Find(std::string_view kind) const;
    std::vector<std::string> Kinds() const;

private:
    std::map<std::string, Reader, std::less<>> readers;
};

// Registers the engine's own kinds; called by the constructor.
void RegisterBuiltinReaders(ComponentReaders& readers);

// The template fields of a switch and of a scroll area, for readers of kinds built on them.
class Switch;
class ScrollArea;
void ReadSwitchFields(Switch& control, const JsonFields& fields);
void ReadScrollAreaFields(ScrollArea& scroll, const JsonFields& fields);

}  // namespace platform
