# Installing like a desktop game: the game and the simulator in games/, the generated assets in
# share/reelhouse/ (where the installed game looks for them), the desktop entry, the icons, the
# AppStream metainfo, the manual pages, the bash completions and the package's copyright and changelog.
# `cpack -G DEB` wraps the same tree into two Debian packages: `reelhouse` (the programs) and
# `reelhouse-data` (the pictures and sounds, the same on every architecture).
include(GNUInstallDirs)

set(REELHOUSE_HOMEPAGE "https://github.com/reelhouse/reelhouse" CACHE STRING "Home page of the game")
set(REELHOUSE_MAINTAINER "Reelhouse developers <games@example.org>" CACHE STRING
    "Maintainer of the Debian packages (Name <address>)")
set(REELHOUSE_SCREENSHOTS "${REELHOUSE_HOMEPAGE}/raw/main" CACHE STRING
    "Address of the source tree whose README pictures the metainfo shows as screenshots")
set(REELHOUSE_INSTALL_GAMESDIR "games" CACHE STRING "Folder of the game and the simulator under the prefix")

set(_man_dir "${CMAKE_INSTALL_MANDIR}")
set(_doc_dir "${CMAKE_INSTALL_DATADIR}/doc")
set(_packaging "${PROJECT_SOURCE_DIR}/packaging")
set(_made "${CMAKE_BINARY_DIR}/packaging")

if(TARGET reelhouse)
  install(TARGETS reelhouse RUNTIME DESTINATION ${REELHOUSE_INSTALL_GAMESDIR} COMPONENT game)
endif()
if(TARGET reelhouse-sim)
  install(TARGETS reelhouse-sim RUNTIME DESTINATION ${REELHOUSE_INSTALL_GAMESDIR} COMPONENT game)
endif()
install(DIRECTORY "${REELHOUSE_ASSET_DIR}/" DESTINATION ${CMAKE_INSTALL_DATADIR}/reelhouse COMPONENT data)
if(DEFINED REELHOUSE_ICON_DIR)
  install(DIRECTORY "${REELHOUSE_ICON_DIR}/" DESTINATION ${CMAKE_INSTALL_DATADIR}/icons COMPONENT game)
endif()
install(FILES "${_packaging}/io.github.reelhouse.Reelhouse.desktop"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT game)
install(FILES "${_packaging}/completion/reelhouse" "${_packaging}/completion/reelhouse-sim"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions COMPONENT game)

# The release day in the changelog's form ("Fri, 25 Dec 2026 00:00:00 +0000").
execute_process(COMMAND env LC_ALL=C date -u -R -d "${REELHOUSE_RELEASE_DATE}"
                OUTPUT_VARIABLE REELHOUSE_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE
                RESULT_VARIABLE _date_failed)
if(_date_failed)
  message(FATAL_ERROR "REELHOUSE_RELEASE_DATE must be a date (YYYY-MM-DD), not ${REELHOUSE_RELEASE_DATE}")
endif()

configure_file("${_packaging}/io.github.reelhouse.Reelhouse.metainfo.xml"
               "${_made}/io.github.reelhouse.Reelhouse.metainfo.xml" @ONLY)
install(FILES "${_made}/io.github.reelhouse.Reelhouse.metainfo.xml"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT game)
configure_file("${_packaging}/copyright" "${_made}/copyright" @ONLY)
configure_file("${_packaging}/changelog.in" "${_made}/changelog" @ONLY)
configure_file("${_packaging}/man/reelhouse.6.in" "${_made}/reelhouse.6" @ONLY)
configure_file("${_packaging}/man/reelhouse-sim.6.in" "${_made}/reelhouse-sim.6" @ONLY)

# Manual pages and the changelog go compressed, without a time stamp (the same bytes every build).
set(_compressed)
foreach(_file changelog reelhouse.6 reelhouse-sim.6)
  add_custom_command(
    OUTPUT "${_made}/${_file}.gz"
    COMMAND gzip -9nkf "${_made}/${_file}"
    DEPENDS "${_made}/${_file}"
    VERBATIM)
  list(APPEND _compressed "${_made}/${_file}.gz")
endforeach()
add_custom_target(reelhouse_packaging ALL DEPENDS ${_compressed})
install(FILES "${_made}/reelhouse.6.gz" "${_made}/reelhouse-sim.6.gz" DESTINATION ${_man_dir}/man6 COMPONENT game)
foreach(_package reelhouse reelhouse-data)
  set(_component game)
  if(_package STREQUAL "reelhouse-data")
    set(_component data)
  endif()
  install(FILES "${_made}/copyright" "${_made}/changelog.gz" DESTINATION ${_doc_dir}/${_package}
          COMPONENT ${_component})
endforeach()

set(CPACK_PACKAGE_NAME "reelhouse")
set(CPACK_PACKAGE_VENDOR "Reelhouse")
set(CPACK_PACKAGE_CONTACT "${REELHOUSE_MAINTAINER}")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_HOMEPAGE_URL "${REELHOUSE_HOMEPAGE}")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_COMPONENTS_ALL game data)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${REELHOUSE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${REELHOUSE_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")

set(CPACK_DEBIAN_GAME_PACKAGE_NAME "reelhouse")
set(CPACK_DEBIAN_GAME_DESCRIPTION "Arcade video slot machines for play credits
Reelhouse is a free-to-play arcade video slot game: a classic fruit
machine, an Amazon jungle machine with a side lottery, a Halloween machine
and a horse-racing machine share one wallet of play credits, with bonus
games and progressive jackpots. Play in English, Portuguese or Spanish,
with the mouse, the keyboard or a game controller.

Play credits only: they have no cash value and cannot be won back or
exchanged.

The package also holds reelhouse-sim, the return simulator that plays
millions of hands of a machine and reports what it paid.")
# The libraries come from the binaries themselves (dpkg-shlibdeps); the font is looked up at run time;
# xdg-utils opens the ads' links in the browser.
set(CPACK_DEBIAN_GAME_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_GAME_PACKAGE_DEPENDS "reelhouse-data (= ${PROJECT_VERSION}), fonts-dejavu-core")
set(CPACK_DEBIAN_GAME_PACKAGE_RECOMMENDS "xdg-utils")

set(CPACK_DEBIAN_DATA_PACKAGE_NAME "reelhouse-data")
set(CPACK_DEBIAN_DATA_PACKAGE_ARCHITECTURE "all")
set(CPACK_DEBIAN_DATA_DESCRIPTION "Arcade video slot machines for play credits (pictures and sounds)
The pictures and sounds of Reelhouse, a free-to-play arcade video slot
game with four machines and their bonus games: the sprites of every table,
bonus screen and menu (PNG) and every sound clip (Ogg Vorbis).")
set(CPACK_GENERATOR "DEB")
include(CPack)
