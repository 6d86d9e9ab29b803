# The web build's page: idle-warden.html with its .js, .wasm and the preloaded .data file (the content
# and the two DejaVu faces the game reads from the system's font folder). scripts/web builds it.
set(web_dir ${CMAKE_SOURCE_DIR}/packaging/web)
set(web_font_dir /usr/share/fonts/truetype/dejavu)
set_target_properties(idle-warden PROPERTIES SUFFIX ".html")
target_link_options(idle-warden PRIVATE
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=67108864
  -sTOTAL_STACK=5242880
  -sEXIT_RUNTIME=0
  -sFORCE_FILESYSTEM=1
  -sMIN_WEBGL_VERSION=1
  -sMINIFY_HTML=0
  "-sEXPORTED_FUNCTIONS=_main,_iw_page_hidden,_iw_export_save,_iw_script_step"
  "-sEXPORTED_RUNTIME_METHODS=FS,IDBFS,ccall,UTF8ToString"
  "SHELL:--js-library ${web_dir}/library.js"
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=iw_web_library_deps
  -lidbfs.js
  "SHELL:--shell-file ${web_dir}/shell.html"
  "SHELL:--pre-js ${web_dir}/page.js"
  # (SHELL: keeps CMake from folding the repeated option into one.)
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/content@/content"
  "SHELL:--preload-file ${web_font_dir}/DejaVuSans.ttf@${web_font_dir}/DejaVuSans.ttf"
  "SHELL:--preload-file ${web_font_dir}/DejaVuSans-Bold.ttf@${web_font_dir}/DejaVuSans-Bold.ttf")
set_property(TARGET idle-warden APPEND PROPERTY LINK_DEPENDS ${web_dir}/shell.html ${web_dir}/page.js
  ${web_dir}/library.js)
