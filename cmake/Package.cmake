# The Debian package of the desktop game (make package): CPack's DEB generator over the
# release build's own install rules, so the package is made from the build tree the tests ran
# in, with no second description of the build (debhelper would want a debian/ folder and a
# build of its own). The layout matches platform/ProgramFolder.h: the program in /usr/games,
# its modules in /usr/lib/games/zorbel, its assets and configuration in
# /usr/share/games/zorbel.

# The release's date, beside the version: the AppStream release and the changelog carry it.
set(ZORBEL_RELEASE_DATE "2027-01-04")

set(data_dir "share/games/zorbel")
install(TARGETS zorbel RUNTIME DESTINATION games)
install(TARGETS zorbel_video zorbel_http LIBRARY DESTINATION lib/games/zorbel)
install(DIRECTORY "${CMAKE_SOURCE_DIR}/assets/" DESTINATION "${data_dir}/assets")
# Made at build time (sounds, the intro clip); the browser's copy of the clip stays out.
install(DIRECTORY "${ZORBEL_GENERATED_ASSET_DIR}/" DESTINATION "${data_dir}/assets"
  PATTERN "WebVideo" EXCLUDE)
install(FILES "${CMAKE_SOURCE_DIR}/config/zorbel.json" DESTINATION "${data_dir}/config")

# What the desktop needs to list the game: its entry, icons, AppStream metadata, its manual,
# and what Debian wants of every package (copyright, changelog).
set(id "com.tarnix.zorbel")
set(out "${CMAKE_BINARY_DIR}/package-files")
install(FILES "${CMAKE_SOURCE_DIR}/packaging/${id}.desktop" DESTINATION share/applications)
install(FILES "${CMAKE_SOURCE_DIR}/assets/UI/Art/ICON/Zorbel.svg"
  DESTINATION share/icons/hicolor/scalable/apps RENAME "${id}.svg")
set(icon_sizes 16 22 24 32 48 64 128 256 512)
set(generated)
find_program(ZORBEL_RSVG_CONVERT rsvg-convert)
find_program(ZORBEL_HELP2MAN help2man)
foreach(size ${icon_sizes})
  set(icon "${out}/icons/${size}x${size}/${id}.png")
  add_custom_command(OUTPUT "${icon}"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${out}/icons/${size}x${size}"
    COMMAND "${ZORBEL_RSVG_CONVERT}" -w ${size} -h ${size} -o "${icon}"
            "${CMAKE_SOURCE_DIR}/assets/UI/Art/ICON/Zorbel.svg"
    DEPENDS "${CMAKE_SOURCE_DIR}/assets/UI/Art/ICON/Zorbel.svg"
    COMMENT "Icon ${size}x${size}" VERBATIM)
  list(APPEND generated "${icon}")
  install(FILES "${icon}" DESTINATION "share/icons/hicolor/${size}x${size}/apps")
endforeach()

configure_file("${CMAKE_SOURCE_DIR}/packaging/${id}.metainfo.xml.in" "${out}/${id}.metainfo.xml" @ONLY)
install(FILES "${out}/${id}.metainfo.xml" DESTINATION share/metainfo)

execute_process(COMMAND date -u -R -d "${ZORBEL_RELEASE_DATE}"
  OUTPUT_VARIABLE ZORBEL_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE)
configure_file("${CMAKE_SOURCE_DIR}/packaging/changelog.in" "${out}/changelog" @ONLY)
# gzip -n: no name or time stamp inside, so the same sources give the same package.
add_custom_command(OUTPUT "${out}/changelog.gz"
  COMMAND gzip -9 -n -f -k "${out}/changelog"
  DEPENDS "${out}/changelog" VERBATIM)
list(APPEND generated "${out}/changelog.gz")
install(FILES "${out}/changelog.gz" "${CMAKE_SOURCE_DIR}/packaging/copyright"
  DESTINATION share/doc/zorbel)

# The manual page, written from the program's own --help and --version.
add_custom_command(OUTPUT "${out}/zorbel.6.gz"
  COMMAND "${ZORBEL_HELP2MAN}" --no-info --no-discard-stderr --section=6
          "--name=an idle farm game" --output=${out}/zorbel.6 $<TARGET_FILE:zorbel>
  COMMAND gzip -9 -n -f "${out}/zorbel.6"
  DEPENDS zorbel VERBATIM)
list(APPEND generated "${out}/zorbel.6.gz")
install(FILES "${out}/zorbel.6.gz" DESTINATION share/man/man6)

# Not part of ALL: the tools that make them (scripts/packages-release.txt) are needed only for
# the package.
add_custom_target(zorbel_package_files DEPENDS ${generated})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zorbel)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "Tarnix Games")
set(CPACK_PACKAGE_CONTACT "Tarnix Games <games@tarnixgames.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "idle farm game of chickens, ducks and geese")
set(CPACK_PACKAGE_DESCRIPTION "Zorbel is an idle farm game. Buy production lines on your
chicken farm, upgrade them, and watch the coins roll in every second, even
while you are away. Research, missions, achievements, a lucky wheel and
three farms, in English, Simplified Chinese and Traditional Chinese.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_OUTPUT_FILE_PREFIX "${CMAKE_SOURCE_DIR}/build/dist")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.tarnixgames.com/zorbel/")
# The libraries come from dpkg-shlibdeps; the font is found at run time through fontconfig,
# which no tool can see in the program, so it is named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-cjk")
include(CPack)
