/*
 * Keeps a map from component kind to the function that reads it, filled with the built-in kinds on
 * construction and looked up by name while a template is built.
 */
#include "platform/engine/templates/ComponentReaders.h"

namespace platform {

ComponentReaders::ComponentReaders() {
    RegisterBuiltinReaders(*this);
}

void ComponentReaders::Register(std::string kind, Reader reader) {
    readers[std::move(kind)] = std::move(reader);
}

const ComponentReaders::Reader* ComponentReaders::Find(std::string_view kind) const {
    auto it = readers.find(kind);
    // The pointer leads into the map, so registering the same kind again changes the reader it
    // points to.
    return it == readers.end() ? nullptr : &it->second;
}

std::vector<std::string> ComponentReaders::Kinds() const {
    std::vector<std::string> kinds;
    for (const auto& [kind, reader] : readers) kinds.push_back(kind);
    return kinds;
}

}  // namespace platform
