# The browser extension, packed for the user to add, and the native messaging host's manifests
# where Firefox and the Chromium-based browsers look for them. Included from the top-level
# CMakeLists.txt.

find_package(Python3 COMPONENTS Interpreter REQUIRED)
set(TARNWICK_EXTENSION_SOURCE ${CMAKE_SOURCE_DIR}/browser/extension)
file(GLOB_RECURSE TARNWICK_EXTENSION_FILES CONFIGURE_DEPENDS ${TARNWICK_EXTENSION_SOURCE}/*)
set(TARNWICK_EXTENSION_OUT ${CMAKE_BINARY_DIR}/browser)
add_custom_command(
  OUTPUT ${TARNWICK_EXTENSION_OUT}/tarnwick.xpi ${TARNWICK_EXTENSION_OUT}/tarnwick.zip
  COMMAND ${CMAKE_COMMAND} -E make_directory ${TARNWICK_EXTENSION_OUT}
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/browser/pack.py ${TARNWICK_EXTENSION_SOURCE}
          ${TARNWICK_EXTENSION_OUT}/tarnwick.xpi firefox
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/browser/pack.py ${TARNWICK_EXTENSION_SOURCE}
          ${TARNWICK_EXTENSION_OUT}/tarnwick.zip chromium
  DEPENDS ${TARNWICK_EXTENSION_FILES} ${CMAKE_SOURCE_DIR}/browser/pack.py
  COMMENT "Packing the browser extension")
add_custom_target(browser_extension ALL
  DEPENDS ${TARNWICK_EXTENSION_OUT}/tarnwick.xpi ${TARNWICK_EXTENSION_OUT}/tarnwick.zip)
install(FILES ${TARNWICK_EXTENSION_OUT}/tarnwick.xpi ${TARNWICK_EXTENSION_OUT}/tarnwick.zip
        DESTINATION ${CMAKE_INSTALL_DATADIR}/tarnwick/browser)

# The manifests name the host by its installed path, which is known only when installing (the
# package installs under /usr, `cmake --install` under its prefix): the host writes them then.
# Firefox's folder sits under the prefix's lib; Chromium's and Chrome's are in /etc, written only
# for an installation into /usr (the package), never by an install under /usr/local.
set(TARNWICK_HOST_MANIFESTS ${CMAKE_BINARY_DIR}/browser/manifests)
install(CODE "
  set(host \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/tarnwick-native-host\")
  file(MAKE_DIRECTORY \"${TARNWICK_HOST_MANIFESTS}\")
  foreach(browser firefox chromium)
    execute_process(COMMAND \"$<TARGET_FILE:tarnwick-native-host>\" --manifest \${browser} \"\${host}\"
      OUTPUT_FILE \"${TARNWICK_HOST_MANIFESTS}/\${browser}.json\" RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR \"tarnwick-native-host could not write the \${browser} manifest\")
    endif()
  endforeach()
  file(INSTALL \"${TARNWICK_HOST_MANIFESTS}/firefox.json\"
       DESTINATION \"\${CMAKE_INSTALL_PREFIX}/lib/mozilla/native-messaging-hosts\"
       RENAME ${TARNWICK_NATIVE_HOST_NAME}.json)
  if(CMAKE_INSTALL_PREFIX STREQUAL \"/usr\")
    foreach(folder /etc/chromium/native-messaging-hosts /etc/opt/chrome/native-messaging-hosts)
      file(INSTALL \"${TARNWICK_HOST_MANIFESTS}/chromium.json\" DESTINATION \"\${folder}\"
           RENAME ${TARNWICK_NATIVE_HOST_NAME}.json)
    endforeach()
  endif()
")

# The two files in /etc are the administrator's to change: dpkg keeps their changes (conffiles).
# Google Chrome reads system-wide hosts from /etc/opt/chrome alone, which Debian's policy keeps
# for programs installed outside the distribution: the package says so to lintian.
set(TARNWICK_CONFFILES ${CMAKE_BINARY_DIR}/package/conffiles)
file(WRITE ${TARNWICK_CONFFILES}
  "/etc/chromium/native-messaging-hosts/${TARNWICK_NATIVE_HOST_NAME}.json\n"
  "/etc/opt/chrome/native-messaging-hosts/${TARNWICK_NATIVE_HOST_NAME}.json\n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${TARNWICK_CONFFILES})
set(TARNWICK_LINTIAN_OVERRIDES ${CMAKE_BINARY_DIR}/package/lintian-overrides)
file(WRITE ${TARNWICK_LINTIAN_OVERRIDES}
  "# Google Chrome finds native messaging hosts in /etc/opt/chrome only.\n"
  "tarnwick: dir-or-file-in-etc-opt [etc/opt/chrome/*]\n")
install(FILES ${TARNWICK_LINTIAN_OVERRIDES} DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME tarnwick)
