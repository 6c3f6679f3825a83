# cmake -P script over the includes of the folders of src/. The plain *_state.h records that
# ProgramState is built from and the headers at the top of src/ are open to every folder
# and count as no use.
#   -DSOURCE_DIR=<repo>/src -DFOLDER=<name> -DALLOWED=<a,b,...> -DSTAMP=<file to touch>
#     fails when a source or header of src/FOLDER includes a header of a folder that FOLDER
#     may not use (run by the build before FOLDER is compiled);
#   -DSOURCE_DIR=<repo>/src -DLAYERS=<folder=a,b,...|folder=...>
#     fails when a folder lists a use that none of its files includes (run as a test).
cmake_minimum_required(VERSION 3.20)

# Sets `out` to the other folders whose headers the files of src/folder include, and
# `out_lines` to the matching "file includes folder/header" lines.
function(included_folders folder out out_lines)
  file(GLOB files "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
  set(used "")
  set(shown_lines "")
  foreach(file IN LISTS files)
    file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS lines)
      # The folder is everything before the file name, so "cells/commands/x.h" belongs to
      # cells/commands and not to cells.
      if(NOT line MATCHES "\"([^\"]+)/([^\"/]+)\"")
        continue() # a top-level header such as program_state.h
      endif()
      set(other "${CMAKE_MATCH_1}")
      set(header "${CMAKE_MATCH_2}")
      if(other STREQUAL folder OR header MATCHES "_state\\.h$")
        continue()
      endif()
      list(APPEND used "${other}")
      file(RELATIVE_PATH shown "${SOURCE_DIR}" "${file}")
      list(APPEND shown_lines "src/${shown} includes ${other}/${header}")
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES used)
  set(${out} "${used}" PARENT_SCOPE)
  set(${out_lines} "${shown_lines}" PARENT_SCOPE)
endfunction()

if(DEFINED LAYERS)
  string(REPLACE "|" ";" layers "${LAYERS}")
  set(faults "")
  foreach(layer IN LISTS layers)
    string(REGEX MATCH "^([^=]+)=(.*)$" ignored "${layer}")
    set(folder "${CMAKE_MATCH_1}")
    string(REPLACE "," ";" listed "${CMAKE_MATCH_2}")
    included_folders("${folder}" used lines)
    foreach(entry IN LISTS listed)
      list(FIND used "${entry}" at)
      if(at EQUAL -1)
        string(APPEND faults "  src/${folder} lists ${entry}, but none of its files includes it\n")
      endif()
    endforeach()
  endforeach()
  if(faults)
    message(FATAL_ERROR "A layer list in CMakeLists.txt names a folder it does not use:\n"
                        "${faults}")
  endif()
  return()
endif()

string(REPLACE "," ";" allowed "${ALLOWED}")
included_folders("${FOLDER}" used lines)
set(faults "")
foreach(line IN LISTS lines)
  string(REGEX MATCH " includes ([^ ]+)/[^/ ]+$" ignored "${line}")
  list(FIND allowed "${CMAKE_MATCH_1}" at)
  if(at EQUAL -1)
    string(APPEND faults "  ${line}\n")
  endif()
endforeach()

if(faults)
  list(JOIN allowed ", " may)
  if(may STREQUAL "")
    set(may "no other folder")
  endif()
  message(FATAL_ERROR "src/${FOLDER} reaches past its layer (it may use ${may}):\n${faults}")
endif()
file(TOUCH "${STAMP}")
