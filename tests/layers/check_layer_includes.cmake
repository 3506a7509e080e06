# Checks that every file of the Qt-free core includes only its own layer and
# the layers below it:
#     common  <-  model  <-  language  <-  engine
#     common  <-  dictionary
# Run as: cmake -DSOURCE_DIR=<folder holding the layer folders> -P check_layer_includes.cmake
# Prints one line per include that reaches upwards (or sideways) and fails
# when there is any.
if(NOT SOURCE_DIR)
  message(FATAL_ERROR "SOURCE_DIR is not set")
endif()

set(_allowed_common common)
set(_allowed_model common model)
set(_allowed_language common model language)
set(_allowed_engine common model language engine)
set(_allowed_dictionary common dictionary)
set(_layers common model language engine dictionary)
set(_all_folders common model language engine dictionary app screens frontends tools)

set(_faults 0)
set(_files_seen 0)
foreach(_layer ${_layers})
  file(GLOB _files ${SOURCE_DIR}/${_layer}/*.h ${SOURCE_DIR}/${_layer}/*.cpp ${SOURCE_DIR}/${_layer}/*.inc)
  foreach(_file ${_files})
    math(EXPR _files_seen "${_files_seen} + 1")
    file(STRINGS ${_file} _includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(_line ${_includes})
      if(NOT _line MATCHES "\"([^/\"]+)/[^\"]+\"")
        continue() # a file of the same folder, or a generated one
      endif()
      set(_target ${CMAKE_MATCH_1})
      list(FIND _all_folders ${_target} _known)
      if(_known LESS 0)
        continue() # not a folder of the project
      endif()
      list(FIND _allowed_${_layer} ${_target} _ok)
      if(_ok LESS 0)
        file(RELATIVE_PATH _rel ${SOURCE_DIR} ${_file})
        string(STRIP "${_line}" _line)
        message("${_rel} (layer ${_layer}) includes layer ${_target}: ${_line}")
        math(EXPR _faults "${_faults} + 1")
      endif()
    endforeach()
  endforeach()
endforeach()

if(_files_seen EQUAL 0)
  message(FATAL_ERROR "no source files below ${SOURCE_DIR}")
endif()
if(_faults GREATER 0)
  message(FATAL_ERROR "${_faults} include(s) against the layer order")
endif()
message("layer includes: ${_files_seen} files, all in order")
