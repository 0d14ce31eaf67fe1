# Installing like a desktop game: the game and the simulator in bin/, the generated assets in
# share/reelhouse/ (where the installed game looks for them), the desktop entry, the icons and the
# AppStream metainfo. `cpack -G DEB` wraps the same tree into a Debian package.
include(GNUInstallDirs)

if(TARGET reelhouse)
  install(TARGETS reelhouse RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT game)
endif()
if(TARGET reelhouse-sim)
  install(TARGETS reelhouse-sim RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT game)
endif()
install(DIRECTORY "${REELHOUSE_ASSET_DIR}/" DESTINATION ${CMAKE_INSTALL_DATADIR}/reelhouse COMPONENT game)
if(DEFINED REELHOUSE_ICON_DIR)
  install(DIRECTORY "${REELHOUSE_ICON_DIR}/" DESTINATION ${CMAKE_INSTALL_DATADIR}/icons COMPONENT game)
endif()
install(FILES "${PROJECT_SOURCE_DIR}/packaging/io.github.reelhouse.Reelhouse.desktop"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT game)
configure_file("${PROJECT_SOURCE_DIR}/packaging/io.github.reelhouse.Reelhouse.metainfo.xml"
               "${CMAKE_BINARY_DIR}/packaging/io.github.reelhouse.Reelhouse.metainfo.xml" @ONLY)
install(FILES "${CMAKE_BINARY_DIR}/packaging/io.github.reelhouse.Reelhouse.metainfo.xml"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT game)

set(CPACK_PACKAGE_NAME "reelhouse")
set(CPACK_PACKAGE_VENDOR "Reelhouse")
set(CPACK_PACKAGE_CONTACT "Reelhouse developers <games@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Arcade video slot machines for play credits")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_COMPONENTS_ALL game)
set(CPACK_DEB_COMPONENT_INSTALL OFF)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
# The libraries come from the binaries themselves (dpkg-shlibdeps); the font is looked up at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_GENERATOR "DEB")
include(CPack)
