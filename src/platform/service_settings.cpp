/*
 * Turns the services' JSON asset into a `ServiceSettings`, with no defaults for absent members.
 */
#include "platform/service_settings.h"

#include "platform/settings_file.h"

namespace quenzel {

ServiceSettings ServiceSettings::Load() {
    return ReadSettingsFile(ServicesFile, [](const Json& file) {
        ServiceSettings settings;
        // `Required` throws from inside the reader, where `ReadSettingsFile` can catch it and put
        // the file's name before the message.
        settings.appId = Required<std::string>(file, "appId");
        settings.clientVersion = Required<std::string>(file, "clientVersion");
        settings.adAppKey = Required<std::string>(file, "adAppKey");
        settings.storeKey = Required<std::string>(file, "storeKey");
        settings.privacyPolicyUrl = Required<std::string>(file, "privacyPolicyUrl");
        settings.termsOfServiceUrl = Required<std::string>(file, "termsOfServiceUrl");
        settings.supportMail = Required<std::string>(file, "supportMail");
        return settings;
    });
}

}  // namespace quenzel
