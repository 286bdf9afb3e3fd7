# What `cmake --install` puts in place besides the programs, and the Debian package CPack builds
# from it (scripts/package). Included from the top-level CMakeLists.txt.

set(TARNWICK_DATA ${CMAKE_SOURCE_DIR}/data)

install(FILES ${TARNWICK_DATA}/${TARNWICK_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${TARNWICK_DATA}/${TARNWICK_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${TARNWICK_DATA}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
# The key yt-dlp's releases are signed with, for checking a fetched yt-dlp.
if(EXISTS ${TARNWICK_DATA}/yt-dlp-release-key.asc)
  install(FILES ${TARNWICK_DATA}/yt-dlp-release-key.asc DESTINATION ${CMAKE_INSTALL_DATADIR}/tarnwick)
endif()

# The downloader tool's helper, which the engine finds beside the program's bin folder.
install(FILES ${CMAKE_SOURCE_DIR}/src/engine/tools/helper/tool_helper.py
        DESTINATION ${CMAKE_INSTALL_DATADIR}/tarnwick)

# Debian wants a copyright file and a changelog (changelog.gz: the package is its own upstream)
# in the package's documentation folder. The changelog carries the release's date (as the
# AppStream file does) and is compressed without a time stamp, so two builds give the same
# package.
set(TARNWICK_RELEASE_DATE "Mon, 14 Dec 2026 00:00:00 +0000")
set(TARNWICK_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/tarnwick)
set(TARNWICK_CHANGELOG ${CMAKE_BINARY_DIR}/package/changelog)
file(WRITE ${TARNWICK_CHANGELOG}
  "tarnwick (${PROJECT_VERSION}) unstable; urgency=medium\n\n"
  "  * Release ${PROJECT_VERSION}.\n\n"
  " -- TarnwickSoft <packages@tarnwicksoft.com>  ${TARNWICK_RELEASE_DATE}\n")
find_program(GZIP_PROGRAM gzip)
if(GZIP_PROGRAM)
  execute_process(COMMAND ${GZIP_PROGRAM} -9nf ${TARNWICK_CHANGELOG})
  install(FILES ${TARNWICK_CHANGELOG}.gz DESTINATION ${TARNWICK_DOC_DIR})
endif()
install(FILES ${TARNWICK_DATA}/copyright DESTINATION ${TARNWICK_DOC_DIR})
# Help and the About box open it while no publisher's server is configured.
install(FILES ${CMAKE_SOURCE_DIR}/README.md DESTINATION ${TARNWICK_DOC_DIR})

set(CPACK_PACKAGE_NAME tarnwick)
set(CPACK_PACKAGE_VENDOR TarnwickSoft)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "download manager for online video")
# Lines under 80 columns once Debian has indented them by one.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Tarnwick downloads online videos. Paste or drop a video page's address,\n"
  "choose music or video and a quality, and it reads the page itself,\n"
  "downloads the stream with live status, speed and percentage, and in music\n"
  "mode keeps the sound track as MP3, AAC or Ogg. Up to 30 downloads run at\n"
  "once. yt-dlp serves the sites Tarnwick does not read itself.\n"
  "\n"
  "The package holds the desktop program tarnwick, its command-line twin\n"
  "tarnwick-cli, and the host and manifests of its browser extension.")
set(CPACK_PACKAGE_CONTACT "TarnwickSoft <packages@tarnwicksoft.com>")
set(CPACK_GENERATOR DEB)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION video)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://updates.tarnwick.invalid/tarnwick/")
# The libraries come from the binaries themselves, but for libcurl, which the programs open
# when they first transfer (so the binaries do not name it; 7.85 brought the protocol options
# they set); the converter is needed for every music download, the downloader tool only where
# Tarnwick's own reading of a page fails.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "ffmpeg, libcurl4 (>= 7.85.0)")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "yt-dlp")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "7zip")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
