#pragma once
// The reward button's side that windows listen to: Watched(isWatched) fires when the player takes the
// reward. There are no ads in this game: the one implementation (rewards/AdsButtonsState) fires
// Watched(false) on a press and the window grants its reward at once, whatever the argument.

#include "framework/Events/Event.h"
#include "ui/Widgets/State.h"

namespace Vorn::Ads::UI {

class IAdsWatching {
public:
    virtual ~IAdsWatching() = default;
    virtual Vorn::Sink<bool>& Watched() = 0;
};

class AdsWatching : public Vorn::Switches::State, public IAdsWatching {};

} // namespace Vorn::Ads::UI
