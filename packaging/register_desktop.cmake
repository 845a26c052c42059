# Run by `cmake --install` after the desktop files are in place: registers the file
# types, the menu entry and the icon with the tools that exist here. Not when staging into
# DESTDIR (the Debian package), where dpkg's triggers do the same on the user's machine.
if(NOT "$ENV{DESTDIR}" STREQUAL "")
  return()
endif()
set(share "${KORVANE_SHARE}")
if(NOT IS_ABSOLUTE "${share}")
  set(share "${CMAKE_INSTALL_PREFIX}/${share}")
endif()

function(korvane_register what tool)
  # A variable of each tool's own: find_program keeps what it found under its name.
  find_program(korvane_${tool} ${tool})
  set(program "${korvane_${tool}}")
  if(NOT program)
    message(STATUS "Not registered (no ${tool}): ${what}")
    return()
  endif()
  execute_process(COMMAND ${program} ${ARGN} RESULT_VARIABLE status)
  if(status EQUAL 0)
    message(STATUS "Registered: ${what}")
  else()
    message(WARNING "${tool} failed (${status}): ${what} not registered")
  endif()
endfunction()

korvane_register("file types" update-mime-database "${share}/mime")
korvane_register("menu entry" update-desktop-database -q "${share}/applications")
# Only a theme that has a cache needs it renewed (a stale one hides the new icon); without
# one, the icons are found by looking.
if(EXISTS "${share}/icons/hicolor/icon-theme.cache")
  korvane_register("icons" gtk-update-icon-cache -q -t -f "${share}/icons/hicolor")
endif()
