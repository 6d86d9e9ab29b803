# Libraries the engine layer links: the only layer (with app/) that sees SDL and Dear ImGui.
target_link_libraries(iw_engine PUBLIC
  SDL2::SDL2 SDL2_mixer::SDL2_mixer PkgConfig::IMGUI iw_imgui_backend PkgConfig::STB
  nlohmann_json::nlohmann_json spdlog::spdlog fmt::fmt iw_recast iw_tweeny)
