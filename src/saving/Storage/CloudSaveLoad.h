#pragma once
// A remote save store's contract and its do-nothing form. The game makes neither; they keep the seam.

#include "framework/Events/Event.h"

#include <string>

namespace Vorn::Saving {

enum class SaveLoadState {
    InitializetionError = 0, // spelled as the stores report it
    AuthenticationError = 1,
    OpenFileError = 2,
    WrittenError = 3,
    ReadError = 4,
    Success = 5,
};

class ICloudSaveLoad {
public:
    virtual ~ICloudSaveLoad() = default;
    virtual Vorn::Sink<SaveLoadState>& Saved() = 0;
    virtual Vorn::Sink<SaveLoadState, const std::string&>& Loaded() = 0;
    virtual void SetState(bool isActive) = 0;
    virtual void Load() = 0;
    virtual void Save(const std::string& data) = 0;
};

class EmptyCloudSaveLoad final : public ICloudSaveLoad {
public:
    Vorn::Sink<SaveLoadState>& Saved() override { return _saved; }
    Vorn::Sink<SaveLoadState, const std::string&>& Loaded() override { return _loaded; }
    void SetState(bool) override {}
    void Load() override { _loaded.Invoke(SaveLoadState::AuthenticationError, std::string()); }
    void Save(const std::string&) override {}

private:
    Vorn::Event<SaveLoadState> _saved;
    Vorn::Event<SaveLoadState, const std::string&> _loaded;
};

} // namespace Vorn::Saving
