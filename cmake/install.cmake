# Installation (GNU layout), the desktop integration and the Debian package.
include(GNUInstallDirs)

set(VORNIC_SHARE_DIR "${CMAKE_INSTALL_DATADIR}/vornic-html")

install(TARGETS vornic-html RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The shipped data, read-only; the per-user program folder is seeded from it.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/ DESTINATION ${VORNIC_SHARE_DIR}
        FILE_PERMISSIONS OWNER_READ GROUP_READ WORLD_READ
        DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

install(FILES ${PROJECT_SOURCE_DIR}/dist/vornic-html.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/dist/vornic-html.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/dist/vornic-html.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The program icon: the SVG itself and PNGs rendered from it at build time.
set(VORNIC_ICON ${PROJECT_SOURCE_DIR}/src/shell/icons/vornic-html.svg)
set(VORNIC_ICON_SIZES 16 22 24 32 48 64 128 256)
add_executable(vornic-iconrender tools/iconrender/iconrender.cpp)
target_link_libraries(vornic-iconrender PRIVATE Qt6::Gui)
set(VORNIC_ICON_STAMP ${CMAKE_BINARY_DIR}/hicolor/256x256/apps/vornic-html.png)
add_custom_command(OUTPUT ${VORNIC_ICON_STAMP}
  COMMAND vornic-iconrender ${VORNIC_ICON} ${CMAKE_BINARY_DIR}/hicolor vornic-html ${VORNIC_ICON_SIZES}
  DEPENDS vornic-iconrender ${VORNIC_ICON}
  COMMENT "Rendering the program icon")
add_custom_target(vornic_icons ALL DEPENDS ${VORNIC_ICON_STAMP})
install(DIRECTORY ${CMAKE_BINARY_DIR}/hicolor/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${VORNIC_ICON} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# cpack -G DEB
set(CPACK_PACKAGE_NAME "vornic-html")
set(CPACK_PACKAGE_VENDOR "Vornic")
set(CPACK_PACKAGE_CONTACT "Vornic <support@vornic.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "HTML source editor with tag toolbars, wizards and macros")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "editors")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded as a plugin, so dpkg-shlibdeps cannot see it: the SVG icons. The page
# check's libraries by name, and its English dictionary (a data package).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6, libtidy5deb1, libhunspell-1.7-0, hunspell-en-us")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
include(CPack)
