# The installed game: `cmake --install` lays out
#   bin/scratchworks
#   share/scratchworks/                  the data (assets/ and the generated atlases and sounds)
#   share/applications/, share/metainfo/ the desktop entry and the software centre's page
#   share/icons/hicolor/<N>x<N>/apps/    the icon at every size
# The game finds its data from bin/ as ../share/scratchworks (platform/framework/Resources), so
# these two folder names are fixed here and not taken from GNUInstallDirs.
# CPack makes a .deb of the same tree (scripts/package).
find_package(Python3 COMPONENTS Interpreter REQUIRED)

set(SW_APP_ID com.mirvane.scratchworks)
set(SW_RELEASE_DATE 2026-12-25 CACHE STRING "Date of this version's release, for the metainfo")
set(SW_DESKTOP_OUT ${PROJECT_BINARY_DIR}/generated/desktop)
set(SW_DESKTOP_FILES ${SW_DESKTOP_OUT}/${SW_APP_ID}.desktop ${SW_DESKTOP_OUT}/${SW_APP_ID}.metainfo.xml)
add_custom_command(OUTPUT ${SW_DESKTOP_FILES}
    COMMAND ${Python3_EXECUTABLE} -B ${PROJECT_SOURCE_DIR}/packaging/desktop_files.py
        --localization ${PROJECT_SOURCE_DIR}/assets/JsonData/Localization.json
        --version ${PROJECT_VERSION} --date ${SW_RELEASE_DATE} --out ${SW_DESKTOP_OUT}
    DEPENDS ${PROJECT_SOURCE_DIR}/packaging/desktop_files.py
        ${PROJECT_SOURCE_DIR}/assets/JsonData/Localization.json
    COMMENT "Writing the desktop entry and metainfo"
    VERBATIM)
add_custom_target(sw_desktop_files ALL DEPENDS ${SW_DESKTOP_FILES})
add_dependencies(scratchworks sw_icons sw_desktop_files)

install(TARGETS scratchworks RUNTIME DESTINATION bin)
# A build whose libraries are shared (the dev preset) installs them in lib/, where the installed
# game and each library look for the others.
if(SW_SHARED_LIBS)
    set(shared "")
    foreach(library ${SW_ALL_LIBRARIES})
        get_target_property(type ${library} TYPE)
        if(type STREQUAL "SHARED_LIBRARY")
            list(APPEND shared ${library})
        endif()
    endforeach()
    install(TARGETS ${shared} LIBRARY DESTINATION lib)
    set_target_properties(scratchworks ${shared} PROPERTIES INSTALL_RPATH "$ORIGIN/../lib")
endif()
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION share/scratchworks
    PATTERN "*.md" EXCLUDE PATTERN ".keep" EXCLUDE)
install(DIRECTORY ${PROJECT_BINARY_DIR}/generated/Atlases ${PROJECT_BINARY_DIR}/generated/Sounds
    DESTINATION share/scratchworks)
install(DIRECTORY ${PROJECT_BINARY_DIR}/generated/icons/hicolor DESTINATION share/icons)
install(FILES ${SW_DESKTOP_OUT}/${SW_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${SW_DESKTOP_OUT}/${SW_APP_ID}.metainfo.xml DESTINATION share/metainfo)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME scratchworks)
set(CPACK_PACKAGE_VENDOR Mirvane)
set(CPACK_PACKAGE_CONTACT "Mirvane <packages@mirvane.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "idle tycoon game of a scratch-card factory and lottery shop")
set(CPACK_PACKAGE_DESCRIPTION
    "Scratchworks (刮刮乐工坊): run a scratch-card factory and lottery shop, seen in 3D from above.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/package)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The shared libraries the game links, by the distribution's runtime package names.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What it loads by name rather than links: the GL and EGL entry points (SDL and libepoxy open
# them at run time), and the font every text is drawn in.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libegl1, libgl1, libgles2, fonts-wqy-microhei")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-color-emoji")
include(CPack)
