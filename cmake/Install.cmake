# The desktop install and its Debian package.
#
#   cmake --install build/release --prefix ~/.local     # or /usr/local, or a staging folder
#   cpack --config build/release/CPackConfig.cmake       # idle-warden_VERSION_amd64.deb
#
# <prefix>/bin/idle-warden finds its content at <prefix>/share/idle-warden (see engine/resources).
include(GNUInstallDirs)

set(IW_APP_ID org.idlewarden.idlewarden)
set(IW_PACKAGING_DIR ${CMAKE_SOURCE_DIR}/packaging)

install(TARGETS idle-warden RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The designers' tools, generator scripts and notes stay in the source tree.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/content/ DESTINATION ${CMAKE_INSTALL_DATADIR}/idle-warden
        PATTERN tools EXCLUDE
        PATTERN "*.py" EXCLUDE
        PATTERN "README.md" EXCLUDE)
# The menu entry names the installed binary by its full path: a prefix whose bin/ is not on the PATH
# (~/.local on some desktops, /opt/...) still starts from the menu. The prefix is the one given at
# install time (cmake --install --prefix, or /usr for the package).
install(CODE "
  set(entry_dir \"${CMAKE_BINARY_DIR}/install-desktop\")
  file(READ \"${IW_PACKAGING_DIR}/${IW_APP_ID}.desktop\" entry)
  string(REPLACE \"Exec=idle-warden\" \"Exec=\\\"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/idle-warden\\\"\"
         entry \"\${entry}\")
  file(WRITE \"\${entry_dir}/${IW_APP_ID}.desktop\" \"\${entry}\")
  file(INSTALL \"\${entry_dir}/${IW_APP_ID}.desktop\"
       DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\")
")
install(FILES ${CMAKE_SOURCE_DIR}/LICENSE ${IW_PACKAGING_DIR}/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/idle-warden)
install(FILES ${IW_PACKAGING_DIR}/${IW_APP_ID}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
configure_file(${IW_PACKAGING_DIR}/${IW_APP_ID}.metainfo.xml ${CMAKE_BINARY_DIR}/${IW_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/${IW_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The Debian package: the runtime libraries the binary links (found by dpkg-shlibdeps) and the font
# the game draws its text in. Build it from a Release build: a sanitizer build would depend on the
# sanitizers' runtimes.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME idle-warden)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Idle Warden developers")
set(CPACK_PACKAGE_CONTACT "The Idle Warden developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Idle prison-management game")
set(CPACK_PACKAGE_DESCRIPTION
    "Prisoners arrive by van, pass admission, are placed into cells and follow a daily schedule. Buy, build and upgrade rooms, open blocks and sectors, and keep earning while you are away.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The install runs with the prefix /usr (into a staging DESTDIR), which the menu entry then names.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")

include(CPack)
