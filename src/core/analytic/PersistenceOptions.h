#pragma once

namespace core::analytic {

// Flags for the form of stored events.
struct PersistenceOptions {
    static constexpr int Default = 0;
    static constexpr int Archived = 2;
    static constexpr int Encrypted = 4;
};

}  // namespace core::analytic
