cmake_minimum_required(VERSION 3.25)

# Checks that each folder includes only its own headers and those of the folders it is
# built on:
#   catalog   the game data, on nothing;
#   controls  the helpers that make the windows' controls, on nothing;
#   planner   the build rules and the main window, on catalog and controls;
#   effects   the effect window, on catalog and controls;
#   app       the application shell, on all of them.
#   cmake -DSOURCE_DIR=<project root> -P check_layers.cmake
set(allowed_catalog catalog)
set(allowed_controls controls)
set(allowed_planner planner catalog controls)
set(allowed_effects effects catalog controls)
set(allowed_app app planner effects catalog controls)

set(faults "")
foreach(folder catalog controls planner effects app)
  file(GLOB sources "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
  foreach(source ${sources})
    file(STRINGS "${source}" includes REGEX "^#include \"[a-z_]+/")
    foreach(line ${includes})
      string(REGEX REPLACE "^#include \"([a-z_]+)/.*" "\\1" included "${line}")
      if(NOT included IN_LIST allowed_${folder})
        file(RELATIVE_PATH where "${SOURCE_DIR}" "${source}")
        string(APPEND faults "\n  ${where}: ${line}")
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "Includes that run against the layers:${faults}")
endif()
