# Run by `cmake --install`: writes the menu entry and the D-Bus service file for the prefix being
# installed into, which is known only now (--prefix ~/.local overrides the configured one).
# The service file needs the program's absolute path; the menu entry names it bare where PATH
# finds it, and by its absolute path elsewhere, where PATH may not reach before the next login
# (~/.local/bin) and launchers would hide the entry.
set(program "${CMAKE_INSTALL_PREFIX}/${PARLOTINE_BINDIR}/parlotine")
if(program STREQUAL "/usr/bin/parlotine" OR program STREQUAL "/usr/local/bin/parlotine")
  set(PARLOTINE_EXEC parlotine)
elseif(program MATCHES " ")
  # A desktop entry's Exec quotes an argument that holds a space.
  set(PARLOTINE_EXEC "\"${program}\"")
else()
  set(PARLOTINE_EXEC "${program}")
endif()
set(PARLOTINE_PROGRAM "${program}")
foreach(entry io.github.parlotine.Parlotine.desktop:applications
              io.github.parlotine.Parlotine.service:dbus-1/services)
  string(REPLACE ":" ";" entry "${entry}")
  list(GET entry 0 name)
  list(GET entry 1 folder)
  configure_file(${PARLOTINE_PACKAGING_DIR}/${name}.in ${PARLOTINE_ENTRIES_DIR}/${name} @ONLY)
  file(INSTALL ${PARLOTINE_ENTRIES_DIR}/${name}
       DESTINATION "${CMAKE_INSTALL_PREFIX}/${PARLOTINE_DATADIR}/${folder}")
endforeach()
