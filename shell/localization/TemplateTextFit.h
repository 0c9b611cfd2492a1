#pragma once
// The text-fit check of one screen template in one language: the template is made off screen, its
// labels fill themselves from that language's files, and every label is measured against its box.
#include <string_view>
#include <vector>

#include "platform/engine/text/TextFit.h"

namespace shell {

// Uses the engine's text measurer (install the window's fonts for a real answer). The language is
// left set; the instance is destroyed before returning. A template that does not load gives one
// problem naming it.
std::vector<platform::TextFitProblem> CheckTemplateTextFit(std::string_view templatePath, int language);

}  // namespace shell
