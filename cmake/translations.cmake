# The editor's translations: translations/korvane_<lang>.ts, kept with lupdate, made into
# .qm files with lrelease and compiled into the editor's resources (:/i18n/), so the .deb,
# `cmake --install` and the Windows zip and installer all carry them without a file
# of their own. korvane_en.ts holds only the English plural forms ("1 reference").
#
# The tools are Debian's qt6-l10n-tools, run on the build machine also for a cross
# build, as moc and rcc are. Debian ships Qt6LinguistTools' CMake package only in
# qt6-tools-dev (with Designer and Assistant), so the programs are found by name.
#
#   cmake --build build --target korvane_lupdate    brings the .ts files up to date
set(KORVANE_LANGUAGES en de fr es)
find_program(KORVANE_LUPDATE NAMES lupdate lupdate-qt6 PATHS /usr/lib/qt6/bin
             NO_CMAKE_FIND_ROOT_PATH REQUIRED)
find_program(KORVANE_LRELEASE NAMES lrelease lrelease-qt6 PATHS /usr/lib/qt6/bin
             NO_CMAKE_FIND_ROOT_PATH REQUIRED)

# Only the editor's windows speak to the user through tr(); korvane-cli's output and
# the file library's texts stay as they are.
set(KORVANE_TR_DIRS src/ui src/app src/editors src/map_windows src/briefing_windows src/battle_windows
    src/render)
set(KORVANE_TS_DIR ${CMAKE_CURRENT_SOURCE_DIR}/translations)
# No line numbers in the files: they would change with every edit of a source.
set(KORVANE_LUPDATE_OPTIONS -locations none -no-ui-lines -silent -I ${CMAKE_CURRENT_SOURCE_DIR}/src)

set(qm_files)
set(qrc_lines)
foreach(lang ${KORVANE_LANGUAGES})
  set(ts ${KORVANE_TS_DIR}/korvane_${lang}.ts)
  set(qm ${CMAKE_CURRENT_BINARY_DIR}/i18n/korvane_${lang}.qm)
  add_custom_command(OUTPUT ${qm} COMMAND ${KORVANE_LRELEASE} -silent ${ts} -qm ${qm}
                     DEPENDS ${ts} VERBATIM)
  list(APPEND qm_files ${qm})
  string(APPEND qrc_lines "    <file>korvane_${lang}.qm</file>\n")
endforeach()
set(KORVANE_TRANSLATIONS_QRC ${CMAKE_CURRENT_BINARY_DIR}/i18n/translations.qrc)
file(WRITE ${KORVANE_TRANSLATIONS_QRC}.in
     "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n  <qresource prefix=\"/i18n\">\n${qrc_lines}  </qresource>\n</RCC>\n")
configure_file(${KORVANE_TRANSLATIONS_QRC}.in ${KORVANE_TRANSLATIONS_QRC} COPYONLY)
set(KORVANE_TRANSLATIONS_CPP ${CMAKE_CURRENT_BINARY_DIR}/i18n/qrc_translations.cpp)
# rcc by hand: the resource depends on the .qm files made above. No zstd: the host's rcc
# would use it, and a Qt built without it (the one for mingw) could not read it.
add_custom_command(OUTPUT ${KORVANE_TRANSLATIONS_CPP}
                   COMMAND Qt6::rcc --no-zstd --name translations -o ${KORVANE_TRANSLATIONS_CPP}
                           ${KORVANE_TRANSLATIONS_QRC}
                   DEPENDS ${qm_files} ${KORVANE_TRANSLATIONS_QRC} VERBATIM)
set_source_files_properties(${KORVANE_TRANSLATIONS_CPP} PROPERTIES SKIP_AUTOGEN ON)

set(lupdate_dirs)
foreach(dir ${KORVANE_TR_DIRS})
  list(APPEND lupdate_dirs ${CMAKE_CURRENT_SOURCE_DIR}/${dir})
endforeach()
set(lupdate_commands)
foreach(lang ${KORVANE_LANGUAGES})
  set(extra)
  if(lang STREQUAL "en")
    set(extra -pluralonly)
  endif()
  list(APPEND lupdate_commands COMMAND ${KORVANE_LUPDATE} ${KORVANE_LUPDATE_OPTIONS} -no-obsolete
       ${extra} ${lupdate_dirs} -ts ${KORVANE_TS_DIR}/korvane_${lang}.ts)
endforeach()
add_custom_target(korvane_lupdate ${lupdate_commands} VERBATIM)
