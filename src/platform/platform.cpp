#include "platform/platform.h"

#include "engine/engine.h"
#include "platform/local/local_ads.h"
#include "platform/local/local_reporting.h"
#include "platform/local/local_store.h"
#include "platform/local/notification_file.h"

namespace quenzel {

/// To publish with a real service, put its implementation in place of the stand-in on its line.
struct Platform::Services {
    std::filesystem::path dataFolder = Engine::Get().Options().dataFolder;
    // The host and the report file stand before the services that are constructed from them.
    StandInHost host;
    ReportFile reports{dataFolder / "analytics.jsonl"};

    LocalAds ads{host};
    LocalStore store{host};
    LocalProductAnalytics analytics{reports};
    LocalAttribution attribution{host, reports};
    LocalSocial social{host, reports};
    LocalPublisherAnalytics publisher{reports};
    NotificationFile notifications{dataFolder / "notifications.json"};
};

Platform::Platform()
    : services(std::make_unique<Services>()),
      settings(ServiceSettings::Load()),
      ads(services->ads),
      store(services->store),
      analytics(services->analytics),
      attribution(services->attribution),
      social(services->social),
      publisher(services->publisher),
      notifications(services->notifications),
      standIns(services->host) {}

// Defined here because `unique_ptr` needs the complete `Services` to delete it.
Platform::~Platform() = default;

}  // namespace quenzel
