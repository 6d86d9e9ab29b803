#pragma once
// A player setting that remembers whether the player ever chose it (the character animations).
//
// Supports: Set (the player's choice: clears IsAuto, then sets and fires on a change), SetDefaultValues
// (initialized, automatic, on), the saved record both ways.
// Does not support: choosing a value for the player when IsAuto is set (nothing decides one yet).

#include "framework/Values/BoolValue.h"
#include "saving/Records/SettingsRecords.h"

namespace Game::Settings {

class SettingsBoolValue final : public Vorn::Common::Values::BoolValue {
public:
    SettingsBoolValue() : BoolValue(true) {}

    // Takes the saved record (one never initialized gives the defaults: on, automatic); IsInitialized
    // is true afterwards either way. Fires on a change, so followers stay subscribed across a load.
    void Load(const Data::SettingsBoolValueData& data) {
        _isInitialized = true;
        _isAuto = data.IsInitialized ? data.IsAuto : true;
        BoolValue::Set(data.IsInitialized ? data.Value : true);
    }

    bool IsInitialized() const { return _isInitialized; }
    bool IsAuto() const { return _isAuto; }

    void Set(bool value) override {
        _isAuto = false;
        BoolValue::Set(value);
    }
    void SetDefaultValues() {
        _isInitialized = true;
        _isAuto = true;
        BoolValue::Set(true);
    }

    Data::SettingsBoolValueData GetData() const { return {_isInitialized, _isAuto, Value()}; }

private:
    bool _isInitialized = true;
    bool _isAuto = true;
};

} // namespace Game::Settings
