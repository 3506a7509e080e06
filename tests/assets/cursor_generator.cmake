# The committed cursor files are exactly what the generator writes: regenerate
# them into WORK and compare byte for byte.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${Python3_EXECUTABLE} ${GENERATOR} ${WORK}
                RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cursor generator failed: ${rc}")
endif()
foreach(name point.cur nodrop1.cur)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/${name} ${COMMITTED}/${name}
                  RESULT_VARIABLE diff)
  if(NOT diff EQUAL 0)
    message(FATAL_ERROR "${COMMITTED}/${name} differs from what tools/cursorgen writes; run it again")
  endif()
endforeach()
