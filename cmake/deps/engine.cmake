# Libraries the engine layer links: the only layer (with app/) that sees SDL and Dear ImGui.
target_link_libraries(iw_engine PUBLIC
  SDL2::SDL2 SDL2_mixer::SDL2_mixer PkgConfig::IMGUI iw_imgui_backend PkgConfig::STB
  nlohmann_json::nlohmann_json spdlog::spdlog fmt::fmt iw_recast iw_tweeny)

# The desktop's notifications go through libnotify where it is installed; without it the game
# builds and runs with no notification service (it says so in the log).
pkg_check_modules(LIBNOTIFY QUIET IMPORTED_TARGET libnotify)
if(LIBNOTIFY_FOUND)
  target_link_libraries(iw_engine PRIVATE PkgConfig::LIBNOTIFY)
  target_compile_definitions(iw_engine PRIVATE IW_HAVE_LIBNOTIFY)
endif()
