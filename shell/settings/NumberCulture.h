#pragma once
// The number culture of displayed texts. Players whose first start came with this version (and every
// installation flagged since) use the culture-independent form; older installations keep the device's
// separators. The game's files are always written culture-independently and read either way.
#include <string>

namespace shell {

class NumberCulture {
public:
    // The lobby's culture choice: flags and keeps the invariant form for a new user or an installation
    // already flagged under "is_Invariant_CultureUser_Key_0".
    static void SetInvariantCulture(bool isNewUser);
    static bool IsInvariant();

    // "{0:N2}": two decimals, half away from zero, with digit grouping, e.g. 1,234.50.
    static std::string FormatN2(double value);

    static char DecimalSeparator();
    static std::string GroupSeparator();
};

}  // namespace shell
