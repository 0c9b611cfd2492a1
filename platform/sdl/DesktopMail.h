#pragma once
// The support mail on a desktop: the mail is handed to the desktop's own mail program through
// xdg-email, started from an argument vector (never a shell, so a subject's quotes, "$()" or ";"
// reach it as typed) and left running while the game goes on.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The program searched on PATH.
inline constexpr const char* kDesktopMailProgram = "xdg-email";

// The arguments after the program's name: subject, body, attachment, then the recipients.
std::vector<std::string> DesktopMailArguments(const std::filesystem::path& attachment,
                                              const std::vector<std::string>& recipients, std::string_view title,
                                              std::string_view text);

// Starts the mail program without waiting for it; it is reaped when it ends. False and a log line
// when it cannot be started (no such program, no processes in a browser).
bool StartDesktopMail(const std::filesystem::path& attachment, const std::vector<std::string>& recipients,
                      std::string_view title, std::string_view text);

}  // namespace platform
