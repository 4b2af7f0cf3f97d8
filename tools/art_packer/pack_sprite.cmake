# Renders DRAWING to SPRITE.png. Its nine-slice borders, if it has any, go to SPRITE.slice.
cmake_path(GET SPRITE PARENT_PATH folder)
file(MAKE_DIRECTORY ${folder})
file(REMOVE ${SPRITE}.slice)

file(READ ${DRAWING} svg)
if(svg MATCHES "data-slice=[\"']([^\"']*)")
  set(borders ${CMAKE_MATCH_1})
  if(NOT borders MATCHES "^[0-9.]+ [0-9.]+ [0-9.]+ [0-9.]+$")
    message(FATAL_ERROR "${DRAWING}: data-slice must be \"left top right bottom\"")
  endif()
  file(WRITE ${SPRITE}.slice "${borders}\n")
endif()

execute_process(COMMAND ${RSVG_CONVERT} --output ${SPRITE}.png ${DRAWING}
  COMMAND_ERROR_IS_FATAL ANY)
