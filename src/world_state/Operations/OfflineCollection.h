#pragma once
// Taking the offline earnings: the amount the offer shows, times the multiplier the player chose
// (1 plain, 2 after a reward, 3 paid with gems). PayTriple is the gem part, refused while the gems
// are short; Take adds the money, once per offer (the caller keeps "once"), silently: the window
// shows it and no money effect plays.

#include "world_state/Operations/OperationAnswer.h"

namespace Vorn::Common::Currency {
template <class T> class ICurrency;
}

namespace Game::Operations {

class OfflineCollection {
public:
    OfflineCollection(Vorn::Common::Currency::ICurrency<double>& money,
                      Vorn::Common::Currency::ICurrency<int>& gems)
        : _money(money), _gems(gems) {}

    OperationAnswer QueryTriple(int price) const;
    OperationAnswer PayTriple(int price);
    // A non-finite or non-positive amount pays nothing (and answers NoTarget).
    OperationAnswer Take(double amount, int multiplier);

private:
    Vorn::Common::Currency::ICurrency<double>& _money;
    Vorn::Common::Currency::ICurrency<int>& _gems;
};

} // namespace Game::Operations
