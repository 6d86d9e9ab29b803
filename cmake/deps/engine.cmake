# Libraries the engine layer links: the only layer (with app/) that sees SDL and Dear ImGui.
target_link_libraries(iw_engine PUBLIC
  SDL2::SDL2 SDL2_mixer::SDL2_mixer PkgConfig::IMGUI iw_imgui_backend PkgConfig::STB
  nlohmann_json::nlohmann_json spdlog::spdlog fmt::fmt iw_recast iw_tweeny)

# The desktop's notifications go through libnotify where it is installed; without it the game
# builds and runs with no notification service (it says so in the log). The web build has none.
if(NOT EMSCRIPTEN)
  pkg_check_modules(LIBNOTIFY QUIET IMPORTED_TARGET libnotify)
endif()
if(LIBNOTIFY_FOUND)
  target_link_libraries(iw_engine PRIVATE PkgConfig::LIBNOTIFY)
  target_compile_definitions(iw_engine PRIVATE IW_HAVE_LIBNOTIFY)
endif()

# The window icon: the menu entry's SVG baked to a PNG by the build and compiled in (engine/platform/
# sdl/WindowIcon). Without rsvg-convert (librsvg2-bin) the content's small PNG icon stands in.
find_program(RSVG_CONVERT rsvg-convert)
set(IW_ICON_SVG ${CMAKE_SOURCE_DIR}/packaging/org.idlewarden.idlewarden.svg)
set(IW_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
if(RSVG_CONVERT)
  set(IW_ICON_PNG ${IW_GENERATED_DIR}/window-icon.png)
  add_custom_command(OUTPUT ${IW_ICON_PNG}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${IW_GENERATED_DIR}
                     COMMAND ${RSVG_CONVERT} --width 128 --height 128 --output ${IW_ICON_PNG} ${IW_ICON_SVG}
                     DEPENDS ${IW_ICON_SVG}
                     COMMENT "Baking the window icon from the SVG")
else()
  message(WARNING "rsvg-convert (librsvg2-bin, scripts/setup installs it) is missing: the window icon is "
                  "content/Icons/GameIcon.png")
  set(IW_ICON_PNG ${CMAKE_SOURCE_DIR}/content/Icons/GameIcon.png)
endif()
set(IW_ICON_INC ${IW_GENERATED_DIR}/engine/WindowIconPng.inc)
add_custom_command(OUTPUT ${IW_ICON_INC}
                   COMMAND ${CMAKE_COMMAND} -DIN=${IW_ICON_PNG} -DOUT=${IW_ICON_INC}
                           -P ${CMAKE_SOURCE_DIR}/cmake/EmbedBytes.cmake
                   DEPENDS ${IW_ICON_PNG} ${CMAKE_SOURCE_DIR}/cmake/EmbedBytes.cmake)
target_sources(iw_engine PRIVATE ${IW_ICON_INC})
target_include_directories(iw_engine PRIVATE ${IW_GENERATED_DIR})
