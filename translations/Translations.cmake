# The translations: lupdate finds every text the user reads in src/ and brings the .ts files of
# this folder up to date (the target update_translations); lrelease turns each .ts into a .qm,
# which the launcher's platform library embeds under :/i18n.
#
# A new language: add its code to PARLOTINE_LANGUAGES, build update_translations (which makes
# translations/parlotine_<code>.ts), translate every entry, write the language's fixed words in
# translations/glossary_<code>.md, and run the tests: translations_complete names each entry still
# unfinished and each word the glossary rules out.
set(PARLOTINE_LANGUAGES de fr es it pt_BR nl pl ru)

set(qt_tools_hints /usr/lib/qt6/bin)
if(DEFINED QT6_INSTALL_PREFIX)
  list(PREPEND qt_tools_hints ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS})
endif()
find_program(PARLOTINE_LUPDATE NAMES lupdate lupdate-qt6 HINTS ${qt_tools_hints} REQUIRED)
find_program(PARLOTINE_LRELEASE NAMES lrelease lrelease-qt6 HINTS ${qt_tools_hints} REQUIRED)

set(PARLOTINE_TRANSLATIONS_DIR ${CMAKE_CURRENT_LIST_DIR})
# The core marks its texts with PARLOTINE_TR and PARLOTINE_TR_NOOP (store/Translate.h): lupdate
# takes both for QT_TRANSLATE_NOOP, and PARLOTINE_TR_N_NOOP, a text with plural forms, for
# QT_TRANSLATE_N_NOOP. No line numbers in the .ts files, so that a change of code
# alone leaves them as they are.
set(PARLOTINE_LUPDATE_OPTIONS
    -silent -locations none -no-obsolete
    -tr-function-alias
    QT_TRANSLATE_NOOP+=PARLOTINE_TR,QT_TRANSLATE_NOOP+=PARLOTINE_TR_NOOP,QT_TRANSLATE_N_NOOP+=PARLOTINE_TR_N_NOOP)

# Embeds the .qm files in target and adds the target update_translations.
function(parlotine_add_translations target)
  set(ts_files "")
  set(qm_files "")
  foreach(language IN LISTS PARLOTINE_LANGUAGES)
    set(ts ${PARLOTINE_TRANSLATIONS_DIR}/parlotine_${language}.ts)
    set(qm ${CMAKE_CURRENT_BINARY_DIR}/i18n/parlotine_${language}.qm)
    list(APPEND ts_files ${ts})
    list(APPEND qm_files ${qm})
    add_custom_command(
      OUTPUT ${qm}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/i18n
      COMMAND ${PARLOTINE_LRELEASE} -silent ${ts} -qm ${qm}
      DEPENDS ${ts}
      COMMENT "Compiling the ${language} translation"
      VERBATIM)
  endforeach()
  set_source_files_properties(${qm_files} PROPERTIES GENERATED TRUE)
  qt_add_resources(${target} parlotine_translations PREFIX /i18n BASE
                   ${CMAKE_CURRENT_BINARY_DIR}/i18n FILES ${qm_files})
  add_custom_target(
    update_translations
    COMMAND ${PARLOTINE_LUPDATE} ${PARLOTINE_LUPDATE_OPTIONS} ${PROJECT_SOURCE_DIR}/src -ts
            ${ts_files}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Bringing translations/*.ts up to date with the texts in src/"
    VERBATIM)
endfunction()
