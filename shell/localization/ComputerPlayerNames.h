#pragma once
// The computer players' name lists of the current language, read from "Localization/Name/<folder>".
// The seat registry takes its Male and Female lists from here.
#include <string>
#include <vector>

namespace shell {

class ComputerPlayerNames {
public:
    std::vector<std::string> Male;
    std::vector<std::string> Female;

    static ComputerPlayerNames& GetInstance();

    // Every text resource of the current language's name folder; in each JSON object the "Male" and
    // "Female" arrays replace the lists (the last file read wins). No files: an error, lists kept.
    static void ReadNameFiles();
    // One file's JSON; false when it is not an object (the lists stay).
    static bool ApplyNameFile(const std::string& json, ComputerPlayerNames& names);
};

}  // namespace shell
