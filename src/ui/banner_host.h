#pragma once

namespace quenzel {

/// What the screens ask of the ads manager, which connects itself to `UIManager::banner` when it wakes.
class BannerHost {
public:
    virtual ~BannerHost() = default;

    virtual void SetCurrentUISupportsAds(bool /*supported*/) {}
    virtual bool IsBannerShowing() const { return false; }
};

}  // namespace quenzel
