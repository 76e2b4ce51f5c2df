#pragma once

#include <string>

namespace quenzel {

/// Keys and addresses of the outside services, from `design/services.json`.
struct ServiceSettings {
    /// Throws `BadInput` if the file is malformed.
    static ServiceSettings Load();

    /// The package identifier and version under which the game is published.
    std::string appId;
    std::string clientVersion;
    std::string adAppKey;
    /// Goes with each purchase that is reported to the attribution service.
    std::string storeKey;
    std::string privacyPolicyUrl;
    std::string termsOfServiceUrl;
    /// A bare address, without "mailto".
    std::string supportMail;
};

}  // namespace quenzel
