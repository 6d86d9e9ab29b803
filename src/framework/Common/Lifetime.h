#pragma once

#include <memory>
#include <utility>

namespace Vorn::Common {

// Ties callbacks to the life of the object that made them. An event fires over the snapshot
// taken when it started, so a follower destroyed by an earlier handler of the same firing would
// otherwise still be called; a callback made by Guard does nothing once its Lifetime is gone.
// Followers keep one Lifetime as a member and wrap every callback they subscribe with it.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    template <class F> auto Guard(F callback) const {
        return [alive = std::weak_ptr<const bool>(_alive), callback = std::move(callback)](auto&&... args) {
            if (!alive.expired()) {
                callback(std::forward<decltype(args)>(args)...);
            }
        };
    }

private:
    std::shared_ptr<const bool> _alive = std::make_shared<const bool>(true);
};

} // namespace Vorn::Common
