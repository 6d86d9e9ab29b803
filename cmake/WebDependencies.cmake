# The web build's libraries: built with Emscripten from Debian's source packages by scripts/web into
# IW_WEB_DEPS, under the same target names as the desktop's. Header-only ones (and fmt/spdlog, used
# header-only here) come as Debian installs them, copied into the prefix.
set(IW_WEB_DEPS "" CACHE PATH "The prefix scripts/web builds the web build's libraries into")
if(NOT IS_DIRECTORY "${IW_WEB_DEPS}/include")
  message(FATAL_ERROR "IW_WEB_DEPS ('${IW_WEB_DEPS}') holds no libraries: build with scripts/web")
endif()
set(web_inc ${IW_WEB_DEPS}/include)
set(web_lib ${IW_WEB_DEPS}/lib)

# Emscripten's own SDL2 package asks for its port, which cannot be downloaded: name ours.
add_library(SDL2::SDL2 INTERFACE IMPORTED)
target_include_directories(SDL2::SDL2 SYSTEM INTERFACE ${web_inc}/SDL2)
target_link_libraries(SDL2::SDL2 INTERFACE ${web_lib}/libSDL2.a)
add_library(SDL2_mixer::SDL2_mixer INTERFACE IMPORTED)
target_include_directories(SDL2_mixer::SDL2_mixer SYSTEM INTERFACE ${web_inc}/SDL2)
target_link_libraries(SDL2_mixer::SDL2_mixer INTERFACE ${web_lib}/libSDL2_mixer.a SDL2::SDL2)

add_library(OpenSSL::Crypto INTERFACE IMPORTED)
target_include_directories(OpenSSL::Crypto SYSTEM INTERFACE ${web_inc})
target_link_libraries(OpenSSL::Crypto INTERFACE ${web_lib}/libcrypto.a)

add_library(iw_web_headers INTERFACE)
target_include_directories(iw_web_headers SYSTEM INTERFACE ${CMAKE_SOURCE_DIR}/packaging/web/include ${web_inc})
target_compile_definitions(iw_web_headers INTERFACE FMT_HEADER_ONLY SPDLOG_HEADER_ONLY)
foreach(name nlohmann_json::nlohmann_json spdlog::spdlog fmt::fmt CLI11::CLI11 PkgConfig::STB)
  add_library(${name} INTERFACE IMPORTED)
  target_link_libraries(${name} INTERFACE iw_web_headers)
endforeach()
add_library(iw_tweeny INTERFACE)
target_include_directories(iw_tweeny SYSTEM INTERFACE ${web_inc}/tweeny)
target_include_directories(PkgConfig::STB SYSTEM INTERFACE ${web_inc}/stb)

add_library(iw_recast INTERFACE)
target_include_directories(iw_recast SYSTEM INTERFACE ${web_inc}/recastnavigation)
target_link_libraries(iw_recast INTERFACE ${web_lib}/libDetourCrowd.a ${web_lib}/libDetour.a ${web_lib}/libRecast.a)

# Dear ImGui and its SDL backends, from its source package.
set(web_imgui ${IW_WEB_DEPS}/imgui)
add_library(iw_web_imgui STATIC ${web_imgui}/imgui.cpp ${web_imgui}/imgui_draw.cpp ${web_imgui}/imgui_tables.cpp
  ${web_imgui}/imgui_widgets.cpp)
target_compile_options(iw_web_imgui PRIVATE -w)
target_include_directories(iw_web_imgui SYSTEM PUBLIC ${web_imgui})
add_library(PkgConfig::IMGUI INTERFACE IMPORTED)
target_link_libraries(PkgConfig::IMGUI INTERFACE iw_web_imgui)
add_library(iw_imgui_backend STATIC ${web_imgui}/backends/imgui_impl_sdl.cpp
  ${web_imgui}/backends/imgui_impl_sdlrenderer.cpp)
target_compile_options(iw_imgui_backend PRIVATE -w)
target_link_libraries(iw_imgui_backend PUBLIC iw_web_imgui SDL2::SDL2)
target_include_directories(iw_imgui_backend SYSTEM PUBLIC ${web_imgui}/backends)
