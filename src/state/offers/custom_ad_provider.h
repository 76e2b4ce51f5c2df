#pragma once

#include <string>

namespace quenzel {

enum class OverlayType;

/// Something of the game's own that can be advertised in place of a network's advert.
class CustomAdProvider {
public:
    virtual OverlayType GetOverlay() const = 0;
    virtual int GetWeight() const = 0;
    virtual void OnAdChosen() const {}
    virtual std::string GetId() const = 0;

protected:
    ~CustomAdProvider() = default;
};

}  // namespace quenzel
