/*
 * Passes the stored count to the engine in Awake; a later SetCountFPS only changes the field.
 */
#include "framework/Extensions/FPSInstaller.h"

#include "engine/time/Time.h"

namespace Vorn::Common::Extensions {

void FPSInstaller::Awake() {
    Engine::Time::SetTargetFrameRate(_countFPS);
}

} // namespace Vorn::Common::Extensions
