# Third-party libraries, all from Debian packages (scripts/setup installs them).
if(EMSCRIPTEN)
  # The web build takes them from the prefix scripts/web builds.
  include(cmake/WebDependencies.cmake)
  return()
endif()
find_package(PkgConfig REQUIRED)
find_package(SDL2 REQUIRED)
find_package(SDL2_mixer REQUIRED)
find_package(nlohmann_json 3.11 REQUIRED)
find_package(OpenSSL 3 REQUIRED)
find_package(spdlog REQUIRED)
find_package(fmt REQUIRED)
find_package(CLI11 REQUIRED)
pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)

# Recast/Detour ship libraries and headers without a CMake package.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(RECAST_LIB Recast REQUIRED)
find_library(DETOUR_LIB Detour REQUIRED)
find_library(DETOUR_CROWD_LIB DetourCrowd REQUIRED)
add_library(iw_recast INTERFACE)
target_include_directories(iw_recast SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(iw_recast INTERFACE ${RECAST_LIB} ${DETOUR_LIB} ${DETOUR_CROWD_LIB})

# Tweeny is header only.
find_path(TWEENY_INCLUDE_DIR tweeny/tweeny.h REQUIRED)
add_library(iw_tweeny INTERFACE)
target_include_directories(iw_tweeny SYSTEM INTERFACE ${TWEENY_INCLUDE_DIR}/tweeny)

# Dear ImGui's SDL backends ship as sources in the package's examples folder.
set(IMGUI_BACKEND_DIR /usr/share/doc/libimgui-dev/examples/backends)
add_library(iw_imgui_backend STATIC
  ${IMGUI_BACKEND_DIR}/imgui_impl_sdl.cpp
  ${IMGUI_BACKEND_DIR}/imgui_impl_sdlrenderer.cpp)
target_compile_options(iw_imgui_backend PRIVATE -w)
target_link_libraries(iw_imgui_backend PUBLIC PkgConfig::IMGUI SDL2::SDL2)
find_path(IMGUI_BACKENDS_INCLUDE_DIR imgui_impl_sdl.h PATH_SUFFIXES imgui/backends REQUIRED)
target_include_directories(iw_imgui_backend SYSTEM PUBLIC ${IMGUI_INCLUDE_DIRS} ${IMGUI_BACKENDS_INCLUDE_DIR})

find_package(GTest)
find_package(benchmark)
