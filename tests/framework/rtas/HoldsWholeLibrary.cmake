# Usage: cmake -DNM=<program> -DMODULE=<file> -DLIBRARY=<file> -P HoldsWholeLibrary.cmake
# Fails unless the module holds every function that the library defines.

function(list_functions file result)
  execute_process(COMMAND ${NM} --defined-only ${file}
    OUTPUT_VARIABLE symbols COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX MATCHALL " T [^\n]+" functions "${symbols}")
  if(NOT functions)
    message(FATAL_ERROR "${file} has no functions")
  endif()
  set(${result} ${functions} PARENT_SCOPE)
endfunction()

list_functions(${LIBRARY} missing)
list_functions(${MODULE} held)
list(REMOVE_ITEM missing ${held})
if(missing)
  list(JOIN missing "\n" lines)
  message(FATAL_ERROR "${MODULE} lacks:\n${lines}")
endif()
