# Fails when a global symbol is defined in two object files of the project's libraries. The
# linker takes the first definition an archive offers and never looks at the second, so a
# function written twice builds and links without a word, and which copy runs depends on the
# order of the archives.
#   cmake -DNM=<nm> -DLIBS="<a.a>|<b.a>..." -P check_one_definition.cmake
string(REPLACE "|" ";" libs "${LIBS}")
set(owners)
foreach(lib ${libs})
  execute_process(COMMAND ${NM} -A --defined-only ${lib} OUTPUT_VARIABLE out RESULT_VARIABLE rc
                  ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${NM} failed on ${lib}: ${err}")
  endif()
  string(REPLACE "\n" ";" lines "${out}")
  foreach(line ${lines})
    # "<archive>:<object>:<value> <type> <symbol>"; strong global definitions only (weak ones,
    # inline functions and template instances, are meant to repeat).
    if(line MATCHES "^([^:]+:[^:]+):[0-9a-fA-F]* [TDBRGS] (.+)$")
      set(object "${CMAKE_MATCH_1}")
      set(symbol "${CMAKE_MATCH_2}")
      string(MAKE_C_IDENTIFIER "sym_${symbol}" key)
      if(DEFINED ${key} AND NOT "${${key}}" STREQUAL "${object}")
        list(APPEND owners "${symbol}: ${${key}} and ${object}")
      endif()
      set(${key} "${object}")
    endif()
  endforeach()
endforeach()
if(owners)
  list(JOIN owners "\n  " text)
  message(FATAL_ERROR "Defined in two object files:\n  ${text}")
endif()
