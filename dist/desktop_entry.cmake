# Run by the install step after the desktop entry is installed: for a prefix other than /usr, the
# entry's command becomes the full path of bin/quorvane. A bin folder made by the install
# (~/.local/bin, say) joins the PATH only at the next login; until then the menu entry and a double
# click on a document would not find the bare command.
# Set by the install code: QUORVANE_DESKTOP_ENTRY (the entry, relative to the prefix) and
# QUORVANE_BINDIR (the install's bin folder, relative to the prefix or absolute).
string(REGEX REPLACE "/+$" "" prefix "${CMAKE_INSTALL_PREFIX}")
if(prefix STREQUAL "/usr")
  return()
endif()
cmake_path(ABSOLUTE_PATH QUORVANE_BINDIR BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" NORMALIZE
           OUTPUT_VARIABLE program)
string(APPEND program "/quorvane")

# The command as the entry's Exec key takes it: quoted where the path has a character that the key
# reserves, with ", `, $ and \ escaped inside the quotes; % doubled; then the escapes of any value
# of an entry (a backslash doubled, line ends and tabs as \n, \t, \r).
set(command "${program}")
if(command MATCHES "[ \t\n\"'\\\\><~|&;$*?#()`]")
  foreach(special "\\" "\"" "`" "$")
    string(REPLACE "${special}" "\\${special}" command "${command}")
  endforeach()
  set(command "\"${command}\"")
endif()
string(REPLACE "%" "%%" command "${command}")
string(REPLACE "\\" "\\\\" command "${command}")
string(REPLACE "\n" "\\n" command "${command}")
string(REPLACE "\t" "\\t" command "${command}")
string(REPLACE "\r" "\\r" command "${command}")

set(entry "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${QUORVANE_DESKTOP_ENTRY}")
file(READ "${entry}" text)
# An entry without the bare command would keep a command that may not be found: the step fails.
string(FIND "${text}" "\nExec=quorvane " found)
if(found EQUAL -1)
  message(FATAL_ERROR "${entry} has no line \"Exec=quorvane ...\" whose command could become ${program}")
endif()
string(REPLACE "\nExec=quorvane " "\nExec=${command} " text "${text}")
file(WRITE "${entry}" "${text}")
message(STATUS "Desktop entry's command: ${program}")
