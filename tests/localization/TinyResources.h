#pragma once
// A small resource tree in the test's data folder, for tests that must not depend on the real texts.
#include <map>
#include <string>

#include "platform/core/AppContext.h"
#include "platform/core/AtomicFile.h"

namespace testing_support {

// files: resource path (with extension) → contents.
inline void UseResources(const std::map<std::string, std::string>& files) {
    const auto root = platform::DataFolder() / "resources";
    for (const auto& [path, text] : files) {
        std::filesystem::create_directories((root / path).parent_path());
        platform::WriteFileAtomically(root / path, text);
    }
    platform::AppContext::Current().SetResourceRoot(root);
}

inline const char* ThreeLanguageConfig() { return R"({"EN": "English", "FR": "French", "AR": "Arabic"})"; }

}  // namespace testing_support
