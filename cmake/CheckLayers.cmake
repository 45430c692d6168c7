# Checks that the library's folders depend one way: a file may include files
# of its own folder and of the folders below it, never of a folder above.
# Run as the test "layers" (the top CMakeLists.txt registers it):
#   cmake -DSOURCE_DIR=<repository> -DFOLDERS=<folder,...> -P cmake/CheckLayers.cmake
# FOLDERS are the library's folders as the build knows them; each must have
# a place in the order below, so that a new folder is given one.
#
# The order, lowest first. model/project/, the project hub that builds and
# edits every kind of object, stands above the rest of model/ and may reach
# up into every folder; the other sub-folders of a folder share its place.
# pcbpowermap/ includes nothing of the library; it sits below model/, whose
# net assembly reads power maps.
cmake_minimum_required(VERSION 3.25)

set(_order platform io core config properties datasets pcbpowermap model smartparts grid solution interface)
set(_hub model/project)

# Includes that still go up, one line each: "from -> to | why". The check
# fails on an include that goes up and is not listed here, and on a line
# here that no longer matches an include, so the list stays the record of
# what is left.
set(_exceptions
)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "CheckLayers: SOURCE_DIR is not set")
endif()

set(_problems "")

string(REPLACE "," ";" _folders "${FOLDERS}")
foreach(folder ${_folders})
  if(NOT folder IN_LIST _order)
    list(APPEND _problems "folder ${folder}/ has no place in the order of layers")
  endif()
endforeach()

# The rank of the folder a path lies in, twice its place in the order, or
# -1 when it is not a library folder. The hub ranks just above the rest of
# model/ when it is included, and above every folder when it includes.
function(_layer_rank path role out)
  if(path MATCHES "^${_hub}/")
    if(role STREQUAL "from")
      list(LENGTH _order n)
      math(EXPR rank "2 * ${n}")
    else()
      list(FIND _order model rank)
      math(EXPR rank "2 * ${rank} + 1")
    endif()
    set(${out} ${rank} PARENT_SCOPE)
    return()
  endif()
  string(REGEX MATCH "^[^/]+" top "${path}")
  list(FIND _order "${top}" rank)
  if(rank GREATER -1)
    math(EXPR rank "2 * ${rank}")
  endif()
  set(${out} ${rank} PARENT_SCOPE)
endfunction()

set(_found "")
foreach(folder ${_order})
  if(NOT IS_DIRECTORY ${SOURCE_DIR}/${folder})
    continue()
  endif()
  file(GLOB_RECURSE _files RELATIVE ${SOURCE_DIR}
    ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.hpp
    ${SOURCE_DIR}/${folder}/*.inl ${SOURCE_DIR}/${folder}/*.cpp)
  list(SORT _files)
  foreach(file ${_files})
    _layer_rank(${file} from from_rank)
    file(STRINGS ${SOURCE_DIR}/${file} _lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line ${_lines})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*$" "\\1" target "${line}")
      _layer_rank(${target} to to_rank)
      if(to_rank GREATER from_rank)
        list(APPEND _found "${file} -> ${target}")
      endif()
    endforeach()
  endforeach()
endforeach()

set(_listed "")
foreach(entry ${_exceptions})
  if(NOT entry MATCHES "^([^ ]+ -> [^ ]+) \\| .+$")
    list(APPEND _problems "exception without the form \"from -> to | why\": ${entry}")
    continue()
  endif()
  list(APPEND _listed "${CMAKE_MATCH_1}")
endforeach()

foreach(edge ${_found})
  if(NOT edge IN_LIST _listed)
    list(APPEND _problems "include of a higher folder: ${edge}")
  endif()
endforeach()
foreach(edge ${_listed})
  if(NOT edge IN_LIST _found)
    list(APPEND _problems "listed exception no longer found (remove it): ${edge}")
  endif()
endforeach()

list(LENGTH _found _found_count)
list(LENGTH _listed _listed_count)
if(_problems)
  list(JOIN _order ", " _order_text)
  list(JOIN _problems "\n  " _text)
  message(FATAL_ERROR "Layers of the library:\n  ${_text}\n"
    "Order, lowest first: ${_order_text} (${_hub}/ above the rest of model/, and may include any folder).")
endif()
if(_found_count EQUAL 0)
  message(STATUS "Layers of the library: no include goes up")
else()
  message(STATUS "Layers of the library: ${_found_count} includes go up, all listed as exceptions")
endif()
