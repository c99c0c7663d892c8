# What ships with the programs, in three forms:
#  - beside them in the build's bin/ folder: the help page, the desktop entry,
#    the AppStream metadata, the icons, the manual pages and install.sh, which
#    installs from there (a bundle that the launcher zelvsetup starts
#    install.sh in);
#  - `cmake --install`, which installs the same files;
#  - a Debian package made by CPack, with the libraries it needs as
#    dependencies, and the copyright file and changelog Debian asks of every
#    package.
# Installed, the programs are in bin/ and everything else under share/; the
# converter finds its help page in either layout (platform/InstallLayout).

set(zelvane_bundle "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}")

# The maker's name, website and support address, from the one place the
# program keeps them; the metadata and the package's files are configured
# with them.
function(zelvane_maker_value constant variable)
  file(STRINGS "${PROJECT_SOURCE_DIR}/src/ui/MakerInfo.h" line REGEX "${constant}\\[\\] = ")
  string(REGEX REPLACE ".*\"(.+)\".*" "\\1" value "${line}")
  set(${variable} "${value}" PARENT_SCOPE)
endfunction()
zelvane_maker_value(kName ZELVANE_MAKER)
zelvane_maker_value(kWebsite ZELVANE_MAKER_WEBSITE)
zelvane_maker_value(kSupportAddress ZELVANE_SUPPORT_ADDRESS)

set(zelvane_icon_source "${PROJECT_SOURCE_DIR}/resources/bitmaps/128.svg")
# The sizes desktops look for; every other size is drawn from the scalable one.
set(zelvane_icon_sizes 16 22 24 32 48 64 128 256)

add_custom_target(zelvane_help ALL
  COMMAND "${CMAKE_COMMAND}" -E copy_directory "${PROJECT_SOURCE_DIR}/resources/help" "${zelvane_bundle}/help"
  COMMENT "Copying the help page beside the programs")

configure_file("${PROJECT_SOURCE_DIR}/resources/desktop/zelvane.desktop" "${zelvane_bundle}/zelvane.desktop" COPYONLY)
set(zelvane_metainfo example.orvelle.Zelvane.metainfo.xml)
configure_file("${PROJECT_SOURCE_DIR}/resources/desktop/${zelvane_metainfo}" "${zelvane_bundle}/${zelvane_metainfo}"
  @ONLY)
configure_file("${PROJECT_SOURCE_DIR}/tools/install.sh" "${zelvane_bundle}/install.sh" COPYONLY)

set(zelvane_icons "${zelvane_bundle}/icons/hicolor/scalable/apps/zelvane.svg")
configure_file("${zelvane_icon_source}" "${zelvane_icons}" COPYONLY)
find_program(ZELVANE_RSVG_CONVERT rsvg-convert)
if(ZELVANE_RSVG_CONVERT)
  foreach(size IN LISTS zelvane_icon_sizes)
    set(png "${zelvane_bundle}/icons/hicolor/${size}x${size}/apps/zelvane.png")
    add_custom_command(OUTPUT "${png}"
      COMMAND "${CMAKE_COMMAND}" -E make_directory "${zelvane_bundle}/icons/hicolor/${size}x${size}/apps"
      COMMAND "${ZELVANE_RSVG_CONVERT}" --width ${size} --height ${size} --output "${png}" "${zelvane_icon_source}"
      DEPENDS "${zelvane_icon_source}"
      VERBATIM)
    list(APPEND zelvane_icons "${png}")
  endforeach()
else()
  message(STATUS "No rsvg-convert found: the icon ships as scalable SVG only")
endif()
add_custom_target(zelvane_icons ALL DEPENDS ${zelvane_icons})

# Builds COMPRESSED (a path ending in .gz) from SOURCE as Debian compresses
# documentation: at the highest level, without the name and time stamp.
find_program(ZELVANE_GZIP gzip REQUIRED)
function(zelvane_compress source compressed)
  string(REGEX REPLACE "\\.gz$" "" uncompressed "${compressed}")
  add_custom_command(OUTPUT "${compressed}"
    COMMAND "${CMAKE_COMMAND}" -E copy "${source}" "${uncompressed}"
    COMMAND "${ZELVANE_GZIP}" -9nf "${uncompressed}"
    DEPENDS "${source}"
    VERBATIM)
endfunction()

# The manual pages, with the project's version in their headers.
set(zelvane_manual_pages)
foreach(page zelvane.1 kestrava.1)
  set(configured "${PROJECT_BINARY_DIR}/man/${page}")
  configure_file("${PROJECT_SOURCE_DIR}/resources/man/${page}" "${configured}" @ONLY)
  zelvane_compress("${configured}" "${zelvane_bundle}/man/man1/${page}.gz")
  list(APPEND zelvane_manual_pages "${zelvane_bundle}/man/man1/${page}.gz")
endforeach()
add_custom_target(zelvane_manual_pages ALL DEPENDS ${zelvane_manual_pages})

# Folders an install creates get the usual permissions, whatever the umask.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(zelvane_programs)
foreach(program zelvane kestrava)
  if(TARGET ${program})
    list(APPEND zelvane_programs ${program})
  endif()
endforeach()
install(TARGETS ${zelvane_programs} RUNTIME DESTINATION bin)
# The converter's Help command opens the page beside it, so building the
# converter alone brings the page too.
if(TARGET zelvane)
  add_dependencies(zelvane zelvane_help)
endif()
install(DIRECTORY "${PROJECT_SOURCE_DIR}/resources/help/" DESTINATION share/zelvane/help)
install(FILES "${PROJECT_SOURCE_DIR}/resources/desktop/zelvane.desktop" DESTINATION share/applications)
install(FILES "${zelvane_bundle}/${zelvane_metainfo}" DESTINATION share/metainfo)
install(DIRECTORY "${zelvane_bundle}/icons/" DESTINATION share/icons)
install(FILES ${zelvane_manual_pages} DESTINATION share/man/man1)

# Only the Debian package holds these: a component of its own that a plain
# `cmake --install` leaves out and the package asks for (below).
foreach(file copyright changelog)
  configure_file("${PROJECT_SOURCE_DIR}/resources/debian/${file}" "${PROJECT_BINARY_DIR}/debian-configured/${file}" @ONLY)
endforeach()
set(zelvane_debian_docs "${PROJECT_BINARY_DIR}/debian/changelog.gz")
zelvane_compress("${PROJECT_BINARY_DIR}/debian-configured/changelog" "${zelvane_debian_docs}")
add_custom_target(zelvane_debian_docs ALL DEPENDS "${zelvane_debian_docs}")
install(FILES "${PROJECT_BINARY_DIR}/debian-configured/copyright" "${zelvane_debian_docs}"
  DESTINATION share/doc/zelvane COMPONENT debian EXCLUDE_FROM_ALL)

# Installing and packaging take what the build made, as `cmake --install`
# always does: `cpack` after a build does not walk the whole build again.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(CPACK_GENERATOR DEB)
# Everything a plain install holds, and the Debian component.
set(CPACK_INSTALL_CMAKE_PROJECTS "${PROJECT_BINARY_DIR};${PROJECT_NAME};ALL;/;${PROJECT_BINARY_DIR};${PROJECT_NAME};debian;/")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PACKAGE_NAME zelvane)
set(CPACK_PACKAGE_VENDOR Zelvane)
set(CPACK_PACKAGE_CONTACT "${ZELVANE_MAKER} <${ZELVANE_SUPPORT_ADDRESS}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "batch video converter for the iPod and MP3")
# Debian shows the description as it is: lines of at most 80 characters.
set(CPACK_PACKAGE_DESCRIPTION [[
Converts a list of video files and DVD titles in one run, each with its own
profile: iPod MP4 with MPEG-4 or H.264 video and AAC audio, or MP3 audio only.]])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION video)
# The libraries the programs link come from dpkg-shlibdeps; Qt's X11 platform
# plugin is loaded at run time, so no linked library names it.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-qpa-plugins)
include(CPack)
