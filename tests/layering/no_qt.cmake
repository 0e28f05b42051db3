# Fails when an executable that must stay free of the toolkit links a Qt library.
execute_process(COMMAND ldd ${EXECUTABLE} OUTPUT_VARIABLE libraries RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "ldd could not read ${EXECUTABLE}")
endif()
if(libraries MATCHES "libQt")
  message(FATAL_ERROR "${EXECUTABLE} links Qt:\n${libraries}")
endif()
message(STATUS "${EXECUTABLE} links no Qt library")
