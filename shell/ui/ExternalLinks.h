#pragma once
// The addresses the game sends the player to: the privacy page, the store page and the support mail.
// They are settings in "Configurations/ExternalLinks", never code, and only web and mail addresses are
// ever handed to the system.
#include <string>
#include <string_view>

namespace ui {

struct ExternalLinks {
    std::string privacyPageUrl;
    std::string storePageUrl;  // the app id is appended
    std::string appId;
    std::string supportEmail;

    // Read once from the resources; a missing or damaged file is logged and leaves the addresses empty.
    static const ExternalLinks& GetInstance();
    std::string StorePageAddress() const { return storePageUrl + appId; }
};

// True for http://, https:// and mailto: addresses (any letter case).
bool IsOpenableAddress(std::string_view address);

// Opens the address in the system's browser or mail program. Anything else, an empty address or a
// refusal by the system is logged and changes nothing: the game goes on.
bool OpenExternalPage(std::string_view address);

}  // namespace ui
