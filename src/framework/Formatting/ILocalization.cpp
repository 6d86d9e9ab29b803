/*
 * Keeps one process-wide pointer to the localization in use and answers with a key-echoing object
 * while that pointer is null.
 */
#include "framework/Formatting/ILocalization.h"

namespace Vorn {
namespace {

class KeyLocalization final : public ILocalization {
public:
    std::string GetValue(std::string_view key) const override { return std::string(key); }
};

// Has static storage, so the reference Current() returns to it does not dangle.
const KeyLocalization ShownKeys;
const ILocalization* gCurrent = nullptr;

} // namespace

const ILocalization& ILocalization::Current() {
    return gCurrent != nullptr ? *gCurrent : ShownKeys;
}

void ILocalization::SetCurrent(const ILocalization* localization) {
    gCurrent = localization;
}

} // namespace Vorn
