# The catalogues: gettext's .mo for the engine and the CLI (po/<domain>/<lang>.po) and Qt's .qm
# for the desktop program (translations/tarnwick_<lang>.ts). They are built into <build>/locale
# and <build>/translations, where programs run from the build tree find them, and installed to
# share/locale and share/tarnwick/translations. Included from the top-level CMakeLists.txt.

find_program(MSGFMT_PROGRAM msgfmt)
set(TARNWICK_CATALOGUES "")
if(MSGFMT_PROGRAM)
  foreach(domain tarnwick-engine tarnwick-cli)
    file(GLOB po_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/po/${domain}/*.po)
    foreach(po ${po_files})
      get_filename_component(lang ${po} NAME_WE)
      set(mo ${CMAKE_BINARY_DIR}/locale/${lang}/LC_MESSAGES/${domain}.mo)
      add_custom_command(OUTPUT ${mo}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/locale/${lang}/LC_MESSAGES
        COMMAND ${MSGFMT_PROGRAM} --check -o ${mo} ${po}
        DEPENDS ${po} VERBATIM)
      list(APPEND TARNWICK_CATALOGUES ${mo})
      install(FILES ${mo} DESTINATION ${CMAKE_INSTALL_LOCALEDIR}/${lang}/LC_MESSAGES)
    endforeach()
  endforeach()
else()
  message(WARNING "msgfmt not found (Debian: gettext): the engine and the CLI stay English")
endif()

if(HAVE_GUI)
  # Debian ships lrelease without its CMake package (that one is in qt6-tools-dev).
  get_target_property(qmake_location Qt6::qmake IMPORTED_LOCATION)
  get_filename_component(qt_bin_dir "${qmake_location}" DIRECTORY)
  find_program(LRELEASE_PROGRAM NAMES lrelease lrelease-qt6 HINTS ${qt_bin_dir} /usr/lib/qt6/bin)
  if(LRELEASE_PROGRAM)
    file(GLOB ts_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/translations/tarnwick_*.ts)
    foreach(ts ${ts_files})
      get_filename_component(name ${ts} NAME_WE)
      set(qm ${CMAKE_BINARY_DIR}/translations/${name}.qm)
      add_custom_command(OUTPUT ${qm}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/translations
        COMMAND ${LRELEASE_PROGRAM} -silent ${ts} -qm ${qm}
        DEPENDS ${ts} VERBATIM)
      list(APPEND TARNWICK_CATALOGUES ${qm})
      install(FILES ${qm} DESTINATION ${CMAKE_INSTALL_DATADIR}/tarnwick/translations)
    endforeach()
  else()
    message(WARNING "lrelease not found (Debian: qt6-l10n-tools): the window stays English")
  endif()
endif()

add_custom_target(tarnwick_catalogues ALL DEPENDS ${TARNWICK_CATALOGUES})
# Whatever runs a program builds its catalogues with it.
foreach(program tarnwick tarnwick-cli)
  if(TARGET ${program})
    add_dependencies(${program} tarnwick_catalogues)
  endif()
endforeach()
