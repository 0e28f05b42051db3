# A library the programs load when they first need it (ui/modules/program_module.h): built beside the
# programs, installed where they look for it, and showing only its entry, so that nothing in it stands
# in for the program's own code.
#   mrv_program_module(NAME ENTRY_SOURCE LIBRARY)
function(mrv_program_module name entry library)
  add_library(${name} MODULE ${entry})
  target_link_libraries(${name} PRIVATE ${library})
  target_link_options(${name} PRIVATE -Wl,--exclude-libs,ALL -Wl,--no-undefined)
  set_target_properties(${name} PROPERTIES
    PREFIX ""
    LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON
  )
  install(TARGETS ${name} LIBRARY DESTINATION ${MRV_INSTALLED_MODULES_DIR})
endfunction()
