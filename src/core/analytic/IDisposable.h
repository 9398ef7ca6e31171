/*
 * Lets an owner release an object's resources by an explicit call.
 */
#pragma once

namespace core::analytic {

class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void dispose() = 0;
};

}  // namespace core::analytic
