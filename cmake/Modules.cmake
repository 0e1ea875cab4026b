# zintra_add_plugin(<name> BINDING <class> HEADER <file> [USES <target>...])
#
# The plug-in class, compiled to derive from one binding.
function(zintra_add_plugin name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "BINDING;HEADER" "USES")
  set(sources ZintraSeries.cpp ZintraSeriesParameters.cpp ZintraSeriesProcessing.cpp)
  list(TRANSFORM sources PREPEND ${PROJECT_SOURCE_DIR}/plugin/)
  zintra_add_library(${name} SOURCES ${sources}
    USES zintra_product zintra_editor zintra_dsp ${ARG_USES})
  target_compile_definitions(${name} PUBLIC
    ZINTRA_BINDING=${ARG_BINDING} ZINTRA_BINDING_HEADER="${ARG_HEADER}")
endfunction()

# zintra_add_module(<name> FILE <file name> BINDING <class> HEADER <file>
#                   SOURCES <file>... [USES <target>...])
#
# A DLL that a host loads: the plug-in on one binding, with its images and version as resources.
# SOURCES holds the entry points and the .def file that exports them.
function(zintra_add_module name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "FILE;BINDING;HEADER" "SOURCES;USES")
  zintra_add_plugin(${name}_plugin BINDING ${ARG_BINDING} HEADER ${ARG_HEADER}
    USES zintra_graphics_win ${ARG_USES})

  set(resources ${CMAKE_CURRENT_BINARY_DIR}/${name}.rc)
  configure_file(${PROJECT_SOURCE_DIR}/resources/ZintraSeries.rc.in ${resources} @ONLY)
  file(GLOB images ${PROJECT_SOURCE_DIR}/resources/img/*.png)
  set_source_files_properties(${resources} PROPERTIES OBJECT_DEPENDS "${images}")

  add_library(${name} MODULE ${ARG_SOURCES} ${resources})
  # Whole, since the binding and the plug-in call each other.
  target_link_libraries(${name} PRIVATE $<LINK_LIBRARY:WHOLE_ARCHIVE,${name}_plugin>)
  set_target_properties(${name} PROPERTIES OUTPUT_NAME ${ARG_FILE} PREFIX "" SUFFIX "")
  add_dependencies(modules ${name})
  install(TARGETS ${name} DESTINATION .)
endfunction()

if(WIN32)
  enable_language(RC)
  add_custom_target(modules)
endif()
