# Reads the simulator's long-run table from README.md (the 10^9-hand runs) and writes it as C++ data
# for the tables' statistics panel and help pages, so the game shows the figures the README reports.
#   reelhouse_long_run_figures(<README> <output .inc>)
function(reelhouse_long_run_figures readme output)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${readme}")
  file(STRINGS "${readme}" rows ENCODING UTF-8 REGEX "^\\| [a-z]+ \\(G0[0-9]\\) \\|")
  set(entries "")
  foreach(row IN LISTS rows)
    if(row MATCHES "^\\| [a-z]+ \\((G0[0-9])\\) \\|[^|]*\\| ([0-9.]+)%[^|]*\\| ([0-9.]+)% \\|")
      string(APPEND entries "    {\"${CMAKE_MATCH_1}\", \"${CMAKE_MATCH_2}\", \"${CMAKE_MATCH_3}\"},\n")
    endif()
  endforeach()
  if(entries STREQUAL "")
    message(FATAL_ERROR "No simulator figures found in ${readme} (rows like | classic (G01) | ... | 97.5% ... | 33.4% |)")
  endif()
  file(CONFIGURE OUTPUT "${output}" CONTENT
       "// Generated from README.md by cmake/LongRunFigures.cmake; edit the README's table, not this.\n{\n${entries}}\n")
endfunction()
