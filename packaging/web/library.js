// Emscripten library functions that SDL's sound code calls but does not ask for (emcc --js-library):
// pulled in through iw_web_library_deps, which nothing calls (cmake/Web.cmake names it).
mergeInto(LibraryManager.library, {
  iw_web_library_deps__deps: ["$autoResumeAudioContext", "$dynCall"],
  iw_web_library_deps: function () {},
});
