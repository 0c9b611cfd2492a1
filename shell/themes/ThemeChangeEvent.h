#pragma once
// Told when the player picks another table theme, with the new theme's index. Every screen that shows
// the table cloth (the hall, the table, the rule books) listens and shows ThemeBackgroundName(theme),
// so the style screen needs to know none of them. The listener list belongs to the app context.
#include <functional>
#include <string>

namespace themes {

class ThemeChangeEvent {
public:
    using Listener = std::function<void(int themeIndex)>;

    // Returns an id for Remove.
    static int Add(Listener listener);
    static void Remove(int id);
    static void Raise(int themeIndex);
};

// The theme picture of a table theme: "BGImage{0}".
std::string ThemeBackgroundName(int themeIndex);

}  // namespace themes
