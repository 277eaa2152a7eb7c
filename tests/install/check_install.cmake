# Installs the build tree BUILD_DIR into a fresh PREFIX and checks that a desktop's
# application menu can start the program from there: its desktop entry is valid and names
# the installed program and the installed icon, and the program runs.

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE errors)
if(result)
  message(FATAL_ERROR "cmake --install failed: ${errors}")
endif()

set(entry ${PREFIX}/${DATADIR}/applications/velquins-conversions.desktop)
if(NOT EXISTS ${entry})
  message(FATAL_ERROR "no desktop entry at ${entry}")
endif()
# Looked for here, not when the tree is configured: a build without it still builds.
find_program(validator desktop-file-validate)
if(NOT validator)
  message(FATAL_ERROR "no desktop-file-validate (Debian package desktop-file-utils)")
endif()
# Hints are advice; warnings and errors are not.
execute_process(COMMAND ${validator} ${entry} RESULT_VARIABLE result
                OUTPUT_VARIABLE report ERROR_VARIABLE report)
if(result OR report MATCHES "(warning|error):")
  message(FATAL_ERROR "the desktop entry does not validate:\n${report}")
endif()

file(STRINGS ${entry} exec REGEX "^Exec=")
file(STRINGS ${entry} icon REGEX "^Icon=")
string(REGEX REPLACE "^Exec=([^ ]+).*" "\\1" program "${exec}")
string(REGEX REPLACE "^Icon=" "" icon "${icon}")

set(icon_file ${PREFIX}/${DATADIR}/icons/hicolor/scalable/apps/${icon}.svg)
if(NOT EXISTS ${icon_file})
  message(FATAL_ERROR "the entry's icon ${icon} is not installed at ${icon_file}")
endif()
file(READ ${icon_file} drawing LIMIT 200)
if(NOT drawing MATCHES "<svg ")
  message(FATAL_ERROR "${icon_file} is no SVG drawing")
endif()

set(program_file ${PREFIX}/${BINDIR}/${program})
if(NOT EXISTS ${program_file})
  message(FATAL_ERROR "the entry's program ${program} is not installed at ${program_file}")
endif()
# Without a display the installed program starts, says so and ends.
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=QT_QPA_PLATFORM --unset=DISPLAY
                        --unset=WAYLAND_DISPLAY ${program_file}
                RESULT_VARIABLE result ERROR_VARIABLE said)
if(NOT result EQUAL 1 OR NOT said MATCHES "no display to show the windows on")
  message(FATAL_ERROR "the installed program did not end for want of a display: ${result} ${said}")
endif()

file(REMOVE_RECURSE ${PREFIX})
