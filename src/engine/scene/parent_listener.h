#pragma once

namespace engine {

/// For a component that must know when `SetParent` has moved its own object.
class ParentListener {
public:
    virtual ~ParentListener() = default;
    virtual void OnParentChanged(bool keptWorldPose) = 0;
};

}  // namespace engine
