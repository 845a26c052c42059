# Cross-builds for 64-bit Windows with Debian's mingw-w64 (posix threads, which
# std::thread needs). With -DKORVANE_QT_MINGW=<folder holding bin/ lib/ plugins/> the
# Qt there is found (scripts/windows.sh unpacks one); moc, rcc and uic are the host's
# (Debian's qt6-base-dev-tools), and so are lupdate and lrelease (qt6-l10n-tools, found by
# cmake/translations.cmake outside the find root). Without it, build with -DKORVANE_GUI=OFF.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
# try_compile runs this file again in a project of its own: hand the Qt folder on.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES KORVANE_QT_MINGW)
if(KORVANE_QT_MINGW)
  list(APPEND CMAKE_FIND_ROOT_PATH ${KORVANE_QT_MINGW})
  list(APPEND CMAKE_PREFIX_PATH ${KORVANE_QT_MINGW})
  set(QT_HOST_PATH /usr CACHE PATH "")
  set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "")
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
if(NOT KORVANE_QT_MINGW)
  # Without Qt the programs run under wine without the compiler's DLLs beside them; with
  # Qt, whose DLLs need those anyway, they are copied beside the programs instead.
  set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
endif()
# ctest runs the test programs under wine.
find_program(KORVANE_WINE NAMES wine wine64 PATHS /usr/lib/wine)
if(KORVANE_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${KORVANE_WINE})
endif()
