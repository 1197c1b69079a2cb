# `cmake --install`: the game under the usual prefix, and CPack's Debian package of it.
#   bin/velmora
#   share/velmora/{assets,resources}       what the generator wrote (the game looks in ../share/velmora)
#   share/applications/velmora.desktop, share/icons/hicolor/<n>x<n>/apps/velmora.png,
#   share/metainfo/io.velmora.velmora.metainfo.xml, share/doc/velmora/ (the fonts' licence)
include(GNUInstallDirs)

install(TARGETS velmora RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${VELMORA_ASSET_DIR} ${VELMORA_RESOURCE_DIR} DESTINATION ${CMAKE_INSTALL_DATADIR}/velmora)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/velmora.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size 48 128 256)
  install(FILES ${VELMORA_ASSET_DIR}/icon/velmora-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME velmora.png)
endforeach()
configure_file(${PROJECT_SOURCE_DIR}/packaging/io.velmora.velmora.metainfo.xml
  ${PROJECT_BINARY_DIR}/io.velmora.velmora.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/io.velmora.velmora.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${VELMORA_ASSET_DIR}/fonts/LICENSE-DejaVu.txt DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/velmora)

# The Debian package (scripts/package.sh): its Depends come from dpkg-shlibdeps on the binary.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velmora)
set(CPACK_PACKAGE_VENDOR "Velmora")
set(CPACK_PACKAGE_CONTACT "Velmora <dev@velmora.local>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "dress-up game: dress the doll and win the fashion battles")
set(CPACK_PACKAGE_DESCRIPTION "A single-player dress-up game: dress an animated doll from a wardrobe
of seventeen categories, put the look on a background, save it and enter
themed fashion battles.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The GL drivers SDL loads at run time are not linked, so dpkg-shlibdeps cannot see them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libegl1, libgl1")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libegl-mesa0, libgl1-mesa-dri")
include(CPack)

if(VELMORA_TESTS)
  # Installed into a temporary prefix (DESTDIR), the game runs headless from another folder and finds
  # its assets from its own location.
  add_test(NAME install.headless
    COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${PROJECT_BINARY_DIR} -DWORK_DIR=${PROJECT_BINARY_DIR}/test-data/install
            -P ${PROJECT_SOURCE_DIR}/cmake/InstallCheck.cmake)
  set_tests_properties(install.headless PROPERTIES
    ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy;LP_NUM_THREADS=0" TIMEOUT 300)
endif()
