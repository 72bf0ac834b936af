# Run by `cmake --install`: the menu entry, written for the prefix of this installation (which
# `--prefix` may change after configuring), and the link in bin/ to the installed program.
# VX_DESKTOP_TEMPLATE is set by the install rules before this script runs.
set(root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")

# bin/vastrode: the program stays in its own folder, beside the example pictures it reads there.
file(MAKE_DIRECTORY "${root}/bin")
message(STATUS "Installing: ${root}/bin/vastrode")
file(CREATE_LINK ../lib/vastrode/vastrode "${root}/bin/vastrode" SYMBOLIC)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${root}/bin/vastrode")

# The program's path as the Exec key needs it: quoted, with the characters that are reserved inside
# quotes escaped, then escaped once more as a string value; "%" doubled, as field codes take it.
set(exec "${CMAKE_INSTALL_PREFIX}/bin/vastrode")
string(REPLACE "\\" "\\\\" exec "${exec}")
foreach(reserved "\"" "`" "$")
  string(REPLACE "${reserved}" "\\${reserved}" exec "${exec}")
endforeach()
string(REPLACE "\\" "\\\\" exec "${exec}")
string(REPLACE "%" "%%" exec "${exec}")
set(VX_EXEC "\"${exec}\"")
set(entry "${root}/share/applications/vastrode.desktop")
message(STATUS "Installing: ${entry}")
configure_file("${VX_DESKTOP_TEMPLATE}" "${entry}" @ONLY)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${entry}")
