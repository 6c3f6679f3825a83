# cmake -P script: fails when a source or header of src/FOLDER includes a header of a folder
# that FOLDER may not use. The plain *_state.h records that ProgramState is built from and
# the headers at the top of src/ are open to every folder.
#   -DSOURCE_DIR=<repo>/src -DFOLDER=<name> -DALLOWED=<a,b,...> -DSTAMP=<file to touch>
cmake_minimum_required(VERSION 3.20)

file(GLOB files "${SOURCE_DIR}/${FOLDER}/*.h" "${SOURCE_DIR}/${FOLDER}/*.cpp")
string(REPLACE "," ";" allowed "${ALLOWED}")
set(faults "")
foreach(file IN LISTS files)
  file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS lines)
    # The folder is everything before the file name, so "cells/commands/x.h" belongs to
    # cells/commands and not to cells.
    if(NOT line MATCHES "\"([^\"]+)/([^\"/]+)\"")
      continue() # a top-level header such as program_state.h
    endif()
    set(folder "${CMAKE_MATCH_1}")
    set(header "${CMAKE_MATCH_2}")
    if(folder STREQUAL FOLDER OR header MATCHES "_state\\.h$")
      continue()
    endif()
    list(FIND allowed "${folder}" at)
    if(at EQUAL -1)
      file(RELATIVE_PATH shown "${SOURCE_DIR}" "${file}")
      string(APPEND faults "  src/${shown} includes ${folder}/${header}\n")
    endif()
  endforeach()
endforeach()

if(faults)
  list(JOIN allowed ", " may)
  if(may STREQUAL "")
    set(may "no other folder")
  endif()
  message(FATAL_ERROR "src/${FOLDER} reaches past its layer (it may use ${may}):\n${faults}")
endif()
file(TOUCH "${STAMP}")
