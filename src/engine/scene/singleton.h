#pragma once

#include "engine/scene/scene_object.h"

namespace quenzel {

/// A component of which one instance lives for the whole run, on a top-level object of its own.
template <class T>
class Singleton : public Component {
public:
    static inline Ref<T> Instance;

protected:
    /// The first thing `Awake` does. The first instance registers itself and outlives scene loads; a later one is
    /// destroyed and gets false.
    bool BecomeInstance() {
        if (Instance) {
            Object().SetActive(false).Destroy();
            return false;
        }
        Instance = static_cast<T*>(this);
        Object().SurviveSceneLoads();
        return true;
    }
};

}  // namespace quenzel
