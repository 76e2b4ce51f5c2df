#pragma once

#include <memory>

#include "engine/service.h"
#include "platform/ad_mediation.h"
#include "platform/local_notifications.h"
#include "platform/reporting.h"
#include "platform/service_settings.h"
#include "platform/store.h"

namespace quenzel {

class StandInHost;

/// Every outside service that the game uses. It is made after the engine and before the first scene.
/// Which implementation serves each is settled in one place, `Platform::Services`.
class Platform : public Service<Platform> {
    struct Services;
    std::unique_ptr<Services> services;

public:
    /// Throws `BadInput` if the services' settings or the store's catalogue are malformed.
    Platform();
    ~Platform();

    const ServiceSettings settings;
    AdMediation& ads;
    Store& store;
    ProductAnalytics& analytics;
    Attribution& attribution;
    Social& social;
    PublisherAnalytics& publisher;
    LocalNotifications& notifications;

    /// Where tests say how the stand-ins answer.
    StandInHost& standIns;
};

}  // namespace quenzel
